#pragma once

#include <network/Utils.h>

#include <QString>

#include <chrono>
#include <memory>

class QQmlNetworkAccessManagerFactory;

namespace Fs {
class IFileSystem;
}

namespace Utils {

// The HTTP disk cache of the QML engine: every network access manager that the engine makes
// through the factory fetches under the bounds of card pictures, `requestTimeout` across all hops
// of a request, and keeps its replies in "thumbnails" of the cache location, one day when the
// server states no caching rule of its own. A cache left behind by a change of the data location is
// removed when the Cacher goes. GUI thread only, except the factory (see there).
class Cacher
{
public:
    // Largest size of the disk cache.
    static constexpr qint64 MAXIMUM_CACHE_SIZE = 104857600;
    static inline const QString THUMBNAILS_FOLDER = QStringLiteral("thumbnails");

    explicit Cacher(Fs::IFileSystem &fs, std::chrono::milliseconds requestTimeout = Net::DEFAULT_REQUEST_TIMEOUT);
    ~Cacher();
    Cacher(const Cacher &) = delete;
    Cacher &operator=(const Cacher &) = delete;

    // Still owned by the Cacher; give it to the engine before the engine loads its first file.
    QQmlNetworkAccessManagerFactory *getCachedNAMFactory() const;

private:
    Fs::IFileSystem &fs_;
    const QString cache_location_;
    std::unique_ptr<QQmlNetworkAccessManagerFactory> factory_;
};

} // namespace Utils
