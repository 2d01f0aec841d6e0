#include "Walk.h"

#include "Files.h"

#include <QDir>

#include <algorithm>

namespace Updater {

namespace {

void walk(const QString &root, const QString &prefix, PathList &files, PathList &folders)
{
    // Without QDir::Hidden, names that begin with a dot are left out; System keeps dangling links.
    QStringList names = QDir(root + QLatin1Char('/') + prefix)
                            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end());
    for (const QString &name : qAsConst(names)) {
        const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
        if (path.startsWith(QLatin1String("redist")))
            continue;
        switch (Files::typeOf(root + QLatin1Char('/') + path)) {
        case Files::Type::Folder:
            folders.push_back(path);
            walk(root, path, files, folders);
            break;
        case Files::Type::File:
        case Files::Type::Link:
            files.push_back(path);
            break;
        case Files::Type::None:
        case Files::Type::Other:
            break;
        }
    }
}

} // namespace

void collectFiles(const QString &updateRoot, PathList &files, PathList &folders)
{
    walk(updateRoot, QString(), files, folders);
    const auto program = std::find(files.begin(), files.end(), PROGRAM_PATH);
    if (program != files.end()) {
        files.erase(program);
        files.push_back(PROGRAM_PATH);
    }
}

} // namespace Updater
