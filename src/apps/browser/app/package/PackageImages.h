#pragma once

#include <QString>
#include <QUrl>

namespace App {

// An installed package keeps its card image and pictures under ".meta/images" in its folder, under
// the file names that its manifest's URLs end in. A name that would lead out of that folder, or is
// no name at all, has no local picture.

// The file name of the URL, percent-decoded after it was cut from the path, so that an encoded
// "/" stays inside the name; empty when it cannot stand as one path component.
QString imageFileName(const QUrl &image);
// The path of the picture in the package folder; empty without a safe file name.
QString localImagePath(const QString &folder, const QUrl &image);
// The local file URL of the picture; empty without a safe file name.
QUrl localImageUrl(const QString &folder, const QUrl &image);

// Lets the service fetch the catalogue's card image into the installed package, unless the
// installed record names no safe file for it.
template <class Service>
void replaceCardImage(Service &service, const QUrl &catalogueImage, const QString &folder,
                      const QUrl &installedImage)
{
    const QString path = localImagePath(folder, installedImage);
    if (!path.isEmpty())
        service.replaceImage(catalogueImage, path);
}

} // namespace App
