#pragma once

#include <package/DownloadTasks.h>
#include <package/PackageService.h>

namespace Pk::Private {

// What the package services of the kinds share beyond the base: a download task that fetches
// through the kind's own REST operation.
template <class Download>
class KindService : public PackageService
{
public:
    using PackageService::PackageService;

protected:
    std::unique_ptr<Task> createDownloadTask(QByteArray id, QString name, QString zipPath,
                                             qint64 current, qint64 total,
                                             ArchiveBound bound) override
    {
        return std::make_unique<Download>(std::move(id), std::move(name), std::move(zipPath),
                                          rest(), fs(), current, total, bound);
    }
};

} // namespace Pk::Private
