#pragma once

namespace LocalService {

class Router;

// The nine package downloads, "/downloadSdk" to "/downloadTool" (samples packs at
// "/downloadSample") with the package id in the query item "id", for a signed-in client. They
// serve "downloads/<kind>/<id>.zip" of the data folder, where <kind> is the path's lower-cased
// tail ("sdk", "sample", ...). "Range: bytes=N-" (or "N-M") is answered 206 with "Content-Range";
// a range that starts at or past the end 416. Unknown packages and missing ids are error
// envelopes. The switches IgnoreRange, Throttle and CloseAfter shape the transfer.
void registerDownloadRoutes(Router &router);

} // namespace LocalService
