/*
 * Turns a card's image text into one the page may load: a catalogue address only when it is http
 * or https with a host, and an installed image only as the file URL of a regular, non-link file.
 */
#include "TemplateCardImage.h"

#include <browser/app/package/PackageImages.h>

#include <QFileInfo>
#include <QUrl>

namespace App {

QString catalogueCardImage(const QString &image)
{
    // StrictMode makes malformed text an invalid URL, which then gives the empty result.
    const QUrl url(image, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return image;
}

QString installedCardImage(const QString &folder, const QString &image)
{
    const QString path = localImagePath(folder, QUrl(image));
    if (path.isEmpty())
        return {};
    // A link could lead the page's picture out of the package folder.
    const QFileInfo file(path);
    if (file.isSymLink() || !file.isFile())
        return {};
    return QUrl::fromLocalFile(path).toString();
}

} // namespace App
