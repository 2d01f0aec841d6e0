#pragma once

namespace LocalService {

class Router;
class Server;

// The test controls under "/_local/", for tests that run the service as a program:
// GET /_local/requests (the request log as {"requests": [...]}), DELETE /_local/requests,
// POST /_local/switches (one switch as JSON), DELETE /_local/switches, GET /_local/statistics (the
// statistics documents kept, as {"batches": [...]}) and DELETE /_local/statistics.
void registerControlRoutes(Router &router, Server &server);

} // namespace LocalService
