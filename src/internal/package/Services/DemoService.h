#pragma once

#include <package/Services/KindService.h>

namespace Pk {

struct Demo;

// Demo projects, installed in the data location.
class DemoService final : public Private::KindService<Private::DemoDownloadTask>
{
    Q_OBJECT

public:
    using KindService::KindService;

    Result<void> install(const Demo &demo);
    // Nothing happens while a task of the package is queued.
    void uninstall(const Demo &demo, QString path);
    using PackageService::replaceImage;

    QString configKey() const override;
    QString subdirName() const override;
};

} // namespace Pk
