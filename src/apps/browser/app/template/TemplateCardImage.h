#pragma once

#include <QString>

// What a template card may show. Whatever else a card would name shows the page's placeholder
// picture instead, so a card never makes the page load a local file or run a script by its text.
namespace App {

// A catalogue card image as it is when it is a web picture (http or https, with a host);
// otherwise empty.
QString catalogueCardImage(const QString &image);

// The file URL text of an installed copy's card image under ".meta/images" of its folder, when
// the manifest names a file that can stand there and a regular file lies there; otherwise empty.
// Nothing is read.
QString installedCardImage(const QString &folder, const QString &image);

} // namespace App
