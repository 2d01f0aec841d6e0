#pragma once

#include <package/Services/KindService.h>

namespace Pk {

struct SamplesPack;

// Samples packs, installed in a folder of the user's choice.
class SamplesPackService final : public Private::KindService<Private::SamplesPackDownloadTask>
{
    Q_OBJECT

public:
    using KindService::KindService;

    // An empty folder stands for the data location.
    Result<void> install(const SamplesPack &pack, const QString &folder);
    // Nothing happens while a task of the package is queued.
    void uninstall(const SamplesPack &pack, QString path);
    using PackageService::replaceImage;

    QString configKey() const override;
    QString subdirName() const override;
};

} // namespace Pk
