#include "Routes.h"

#include "handlers/AccountHandlers.h"
#include "handlers/CatalogueHandlers.h"
#include "handlers/ControlHandlers.h"
#include "handlers/DownloadHandlers.h"
#include "handlers/HealthHandlers.h"
#include "Server.h"
#include "handlers/StatisticsHandlers.h"

namespace LocalService {

void registerRoutes(Router &router, Server &server)
{
    registerControlRoutes(router, server);
    registerHealthRoutes(router);
    registerAccountRoutes(router);
    registerCatalogueRoutes(router);
    registerStatisticsRoutes(router, server.statisticsStore());
    registerDownloadRoutes(router);
}

} // namespace LocalService
