/*
 * Registers one route, which answers an empty ok envelope to signed-in clients.
 */
#include "HealthHandlers.h"

#include <localservice/Envelope.h>
#include <localservice/Router.h>

namespace LocalService {

void registerHealthRoutes(Router &router)
{
    router.get("/healthCheck", Access::SignedIn, [](Call &call) { Envelope::setOk(call.response); });
}

} // namespace LocalService
