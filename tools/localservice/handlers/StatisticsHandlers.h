#pragma once

namespace LocalService {

class Router;
class StatisticsStore;

// POST "/statistics": takes a JSON body from a signed-in client and keeps it in `store` with the
// client's login and the time of arrival.
void registerStatisticsRoutes(Router &router, StatisticsStore &store);

} // namespace LocalService
