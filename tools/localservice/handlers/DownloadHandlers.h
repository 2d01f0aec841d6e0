#pragma once

#include <QByteArray>

namespace LocalService {

class Router;

// The nine package downloads, "/downloadSdk" to "/downloadTool" (samples packs at
// "/downloadSample") with the package id in the query item "id", for a signed-in client. They
// serve "downloads/<kind>/<id>.zip" of the data folder, where <kind> is the path's lower-cased
// tail ("sdk", "sample", ...). "Range: bytes=N-" (or "N-M") is answered 206 with "Content-Range";
// a range that starts at or past the end 416. Each file goes with its validators ("ETag",
// "Last-Modified"), and a range goes only with the file that "If-Range" names, when it names one:
// another gets the whole file (200). Unknown packages and missing ids are error envelopes. The
// switches IgnoreRange, Throttle and CloseAfter shape the transfer, Replace replaces the file, and
// WithoutValidators sends it without its validators.
void registerDownloadRoutes(Router &router);

// What a byte of a package is served as after `replacements` replacements of its file: each
// replacement changes every byte.
char replacementMask(int replacements);
// A package's contents as served after `replacements` replacements of its file.
QByteArray replacedContents(QByteArray original, int replacements);

} // namespace LocalService
