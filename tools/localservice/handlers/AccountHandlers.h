#pragma once

namespace LocalService {

class Router;

// Sign-in and accounts: POST "/login", "/requestTessel" (sign-up), "/confirmEmail",
// "/confirmationCode/refresh" and "/users/current" (the CDN choice); GET "/getUserInfo", "/cdns"
// and "/countries". Forms are URL-encoded. A sign-up is confirmed with the code "confirmationCode"
// of accounts.json; its e-mail address becomes its login name.
void registerAccountRoutes(Router &router);

} // namespace LocalService
