#pragma once

namespace LocalService {

class Router;

// "/healthCheck": answers ok to a signed-in client.
void registerHealthRoutes(Router &router);

} // namespace LocalService
