/*
 * Warns under the page's title with the package layer's install-error text, given the packed and
 * unpacked sizes added and then rounded up.
 */
#include "InstallError.h"

#include <package/ErrorText.h>
#include <package/PackageSize.h>
#include <utils/notify/INotifyService.h>

namespace App {

void showInstallError(Utils::INotifyService &notify, const QString &title, Pk::Error error,
                      quint64 size, quint64 uncompressedSize)
{
    notify.warning(title, Pk::mapInstallPackageError(
                              error, Pk::roundUpPackageSize(Pk::addPackageSizes(size, uncompressedSize))));
}

} // namespace App
