#pragma once

#include <package/Error.h>

#include <QString>
#include <QtGlobal>

namespace Utils {
class INotifyService;
}

namespace App {

// The warning of a package page whose install the service refused: the page's title and the
// package layer's text, which names the free space the package needs.
void showInstallError(Utils::INotifyService &notify, const QString &title, Pk::Error error,
                      quint64 size, quint64 uncompressedSize);

// Queues the install of a catalogue record; a refusal of the service warns under the page's title.
// Nothing happens without a record.
template <class Service, class Record>
void requestInstall(Service &service, Utils::INotifyService &notify, const QString &title,
                    const Record *record)
{
    if (!record)
        return;
    const Pk::Result<void> queued = service.install(*record);
    if (!queued)
        showInstallError(notify, title, queued.error(), record->size, record->uncompressedSize);
}

} // namespace App
