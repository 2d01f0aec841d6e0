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

// Whether a project card may show the file: a PNG whose header gives sides of at most 4096 pixels.
// The card decodes a picture whole, and 16,000 by 16,000 pixels took it 1 GB and 16 s. Only the
// header is read, as a PNG's, from a regular file opened without waiting and without following a
// link: a reader that picks its decoder by the content parsed a whole SVG to tell its size.
bool fitsACard(const QString &path);

} // namespace App::Private
