#pragma once

#include <package/Services/KindService.h>

namespace Pk {

struct Doc;

// Offline documentation, installed in the data location.
class DocService final : public Private::KindService<Private::DocDownloadTask>
{
    Q_OBJECT

public:
    using KindService::KindService;

    Result<void> install(const Doc &doc);
    // Nothing happens while a task of the package is queued.
    void uninstall(const Doc &doc, QString path);

    QString configKey() const override;
    QString subdirName() const override;
};

} // namespace Pk
