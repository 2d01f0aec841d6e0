#pragma once

#include <package/Services/KindService.h>

namespace Pk {

struct Browser;

// New versions of the application, downloaded into the data location.
class BrowserService final : public Private::KindService<Private::BrowserDownloadTask>
{
    Q_OBJECT

public:
    using KindService::KindService;

    Result<void> install(const Browser &browser);
    // Nothing happens while a task of the package is queued.
    void uninstall(const Browser &browser, QString path);

    QString configKey() const override;
    QString subdirName() const override;
};

} // namespace Pk
