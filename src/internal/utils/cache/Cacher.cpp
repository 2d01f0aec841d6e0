#include "Cacher.h"

#include "private/ThumbnailDiskCache.h"

#include <fs/IFileSystem.h>
#include <fs/Utils.h>

namespace Utils {

Cacher::Cacher(Fs::IFileSystem &fs, std::chrono::milliseconds requestTimeout)
    : fs_(fs)
    , cache_location_(fs.getCacheLocation())
    , factory_(std::make_unique<Private::CachedNAMFactory>(Fs::join(cache_location_, THUMBNAILS_FOLDER),
                                                           MAXIMUM_CACHE_SIZE, requestTimeout))
{
}

Cacher::~Cacher()
{
    // The former cache location also holds the part files and archives of saved package tasks:
    // only the thumbnails go, and the folder itself only when nothing else is left in it.
    if (fs_.getCacheLocation() != cache_location_) {
        fs_.removeDirRecursively(Fs::join(cache_location_, THUMBNAILS_FOLDER));
        if (fs_.isDirEmpty(cache_location_))
            fs_.removeDir(cache_location_);
    }
}

QQmlNetworkAccessManagerFactory *Cacher::getCachedNAMFactory() const
{
    return factory_.get();
}

} // namespace Utils
