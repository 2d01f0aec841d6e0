#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Pr::Private {

// SHA-1 over the file names, sizes and modification times below each folder, read from the
// folders' metadata alone: one line "path|size|milliseconds" per regular file, its path relative
// to its folder; the lines of a folder sorted, then one line feed. Links are neither listed nor
// followed, hidden files count, a missing folder gives only its line feed. The order in which the
// file system lists entries plays no part.
QByteArray computeDirsSignature(const QVector<QString> &folders);

} // namespace Pr::Private
