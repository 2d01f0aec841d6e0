#pragma once

#include <package/Services/KindService.h>

namespace Pk {

struct TemplateVersion;

// Versions of project templates, installed in a folder of the user's choice.
class TemplateService final : public Private::KindService<Private::TemplateDownloadTask>
{
    Q_OBJECT

public:
    using KindService::KindService;

    // An empty folder stands for the data location.
    Result<void> install(const TemplateVersion &version, const QString &title,
                         const QString &folder);
    // Nothing happens while a task of the package is queued.
    void uninstall(const TemplateVersion &version, QString path);

    QString configKey() const override;
    QString subdirName() const override;
};

} // namespace Pk
