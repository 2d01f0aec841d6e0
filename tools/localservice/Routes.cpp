/*
 * Collects every endpoint family's registration in one call, which the Server constructor makes.
 * Only the control routes receive the server itself, and only the statistics routes receive its
 * statistics store.
 */
#include "Routes.h"

#include "handlers/AccountHandlers.h"
#include "handlers/CatalogueHandlers.h"
#include "handlers/ControlHandlers.h"
#include "handlers/DownloadHandlers.h"
#include "handlers/HealthHandlers.h"
#include "handlers/StaticHandlers.h"
#include "handlers/StatisticsHandlers.h"
#include "Server.h"

namespace LocalService {

void registerRoutes(Router &router, Server &server)
{
    registerControlRoutes(router, server);
    registerHealthRoutes(router);
    registerAccountRoutes(router);
    registerCatalogueRoutes(router);
    registerStatisticsRoutes(router, server.statisticsStore());
    registerDownloadRoutes(router);
    registerStaticRoutes(router);
}

} // namespace LocalService
