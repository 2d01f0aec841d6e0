#pragma once

namespace LocalService {

class Router;
class Server;

// Registers every endpoint family of the service: the one place where a new family joins.
void registerRoutes(Router &router, Server &server);

} // namespace LocalService
