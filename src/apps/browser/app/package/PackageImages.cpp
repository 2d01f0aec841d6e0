/*
 * Maps a manifest image URL to its file in the package's images folder, giving an empty path or
 * URL whenever the name fails the path-component check or the folder is empty.
 */
#include "PackageImages.h"

#include <fs/Utils.h>
#include <package/PathComponent.h>

namespace App {
namespace {

const QString IMAGES_FOLDER = QStringLiteral(".meta/images");

} // namespace

QString imageFileName(const QUrl &image)
{
    const QString name =
        QUrl::fromPercentEncoding(image.fileName(QUrl::FullyEncoded).toUtf8());
    return Pk::isSafePathComponent(name) ? name : QString();
}

QString localImagePath(const QString &folder, const QUrl &image)
{
    const QString name = imageFileName(image);
    // An empty folder also gives no path, so nothing is joined onto an empty base.
    if (name.isEmpty() || folder.isEmpty())
        return {};
    return Fs::join({folder, IMAGES_FOLDER, name});
}

QUrl localImageUrl(const QString &folder, const QUrl &image)
{
    const QString path = localImagePath(folder, image);
    // An empty QUrl stands for no local picture.
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

} // namespace App
