#pragma once

#include <QDateTime>
#include <QString>

#include <tl/optional.hpp>

namespace App::Private {

// What a picture file was when it was judged: a refused file is judged again only once it changed.
struct PictureStamp
{
    qint64 size = 0;
    QDateTime modified;

    bool operator==(const PictureStamp &other) const
    {
        return size == other.size && modified == other.modified;
    }
};

// The stamp of the regular file at the path; none for a link, a folder, a pipe or nothing.
tl::optional<PictureStamp> pictureStamp(const QString &path);

// Whether a project card may show the file: a PNG whose header gives sides of at most 4096 pixels
// (Fs::startsAsSmallPng). Only the header is read, from a regular file opened without waiting and
// without following a link. The card's picture provider judges the file again as it decodes it.
bool fitsACard(const QString &path);

} // namespace App::Private
