#include "Routes.h"

#include "handlers/ControlHandlers.h"
#include "handlers/HealthHandlers.h"

namespace LocalService {

void registerRoutes(Router &router, Server &server)
{
    registerControlRoutes(router, server);
    registerHealthRoutes(router);
}

} // namespace LocalService
