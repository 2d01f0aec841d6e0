#pragma once

#include <package/Services/KindService.h>

namespace Pk {

struct Asset;

// Assets, installed in the data location. An asset download shows its total only once the
// transfer has reported it, a restored one included.
class AssetService final : public Private::KindService<Private::AssetDownloadTask>
{
    Q_OBJECT

public:
    using KindService::KindService;

    Result<void> install(const Asset &asset);
    // Nothing happens while a task of the package is queued.
    void uninstall(const Asset &asset, QString path);
    using PackageService::replaceImage;

    QString configKey() const override;
    QString subdirName() const override;

protected:
    std::unique_ptr<Task> createDownloadTask(QByteArray id, QString name, QString zipPath,
                                             qint64 current, qint64 total,
                                             ArchiveBound bound) override;
};

} // namespace Pk
