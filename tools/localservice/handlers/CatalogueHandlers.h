#pragma once

namespace LocalService {

class Router;

// The catalogues, for signed-in clients: GET "/sdks", "/sdks/revoked", "/sdks/latest", "/demos",
// "/addOns", "/docs", "/tools", "/assets", "/samples", "/templates", "/templates/<name>?limit=&skip="
// (one page of a template's versions) and "/latestBrowser?os=". Each serves the JSON file of the
// data folder named after it. The template list carries the first page of each template's
// versions, as many as a page of versions holds.
void registerCatalogueRoutes(Router &router);

} // namespace LocalService
