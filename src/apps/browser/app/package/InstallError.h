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

} // namespace App
