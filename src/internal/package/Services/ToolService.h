#pragma once

#include <package/Services/KindService.h>

namespace Pk {

struct Tool;

// Tools, installed in the data location.
class ToolService final : public Private::KindService<Private::ToolDownloadTask>
{
    Q_OBJECT

public:
    using KindService::KindService;

    Result<void> install(const Tool &tool);
    // Nothing happens while a task of the package is queued.
    void uninstall(const Tool &tool, QString path);
    using PackageService::replaceImage;

    QString configKey() const override;
    QString subdirName() const override;
};

} // namespace Pk
