#pragma once

#include "Response.h"

#include <tl/optional.hpp>

#include <QUrl>

class QAbstractNetworkCache;

namespace Net {

// Whole answers kept in a cache of Qt's form, for clients that do not go through Qt's manager:
// the kept answer to `url` while it is fresh (within its expiry) and no longer than `maxBodySize`.
tl::optional<Response> keptAnswer(QAbstractNetworkCache &cache, const QUrl &url, qint64 maxBodySize);
// Keeps a complete 200 answer, with its expiry from "Cache-Control: max-age" or "Expires", unless
// the answer says it may not be kept ("no-store", "no-cache").
void keepAnswer(QAbstractNetworkCache &cache, const QUrl &url, const Response &response);

} // namespace Net
