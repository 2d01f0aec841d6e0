#include "FolderSize.h"

#include <QDir>
#include <QFileInfo>

namespace Pr::Private {

qint64 getDirSize(const QString &folder)
{
    qint64 size = 0;
    // Without QDir::Hidden hidden entries are not listed, so hidden folders are not entered.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            size += getDirSize(entry.filePath());
        else if (entry.isFile())
            size += entry.size();
    }
    return size;
}

} // namespace Pr::Private
