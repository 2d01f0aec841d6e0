#pragma once

namespace LocalService {

class Router;

// POST "/statistics": takes a JSON body from a signed-in client and keeps nothing of it.
void registerStatisticsRoutes(Router &router);

} // namespace LocalService
