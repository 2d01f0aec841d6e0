#pragma once

namespace LocalService {

class Router;

// "/static/<path>": the files below "static" of the data folder, for pictures and pages that the
// catalogues link to. QML and picture downloads send none of the protocol's headers, so none are
// asked for.
void registerStaticRoutes(Router &router);

} // namespace LocalService
