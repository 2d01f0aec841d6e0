#pragma once

#include <package/Services/KindService.h>

namespace Pk {

struct Addon;

// Add-ons of the engine, installed in the data location.
class AddonService final : public Private::KindService<Private::AddonDownloadTask>
{
    Q_OBJECT

public:
    using KindService::KindService;

    Result<void> install(const Addon &addon);
    // Nothing happens while a task of the package is queued.
    void uninstall(const Addon &addon, QString path);
    using PackageService::replaceImage;

    QString configKey() const override;
    QString subdirName() const override;
};

} // namespace Pk
