/*
 * Lists the update depth first, recording each folder before descending into it, so that paths
 * come out parents first and in a stable order. collectFiles then moves the program file to the
 * very end.
 */
#include "Walk.h"

#include "Files.h"

#include <algorithm>

namespace Updater {

namespace {

QString described(const QString &path, const Files::Failure &failure)
{
    return path + QLatin1String(" (") + failure.message + QLatin1Char(')');
}

bool walk(const QString &root, const QString &prefix, PathList &files, PathList &folders, QString &failed)
{
    const QString folder = prefix.isEmpty() ? root : root + QLatin1Char('/') + prefix;
    QStringList names;
    Files::Failure failure;
    if (!Files::listFolder(folder, names, failure)) {
        failed = described(folder, failure);
        return false;
    }
    // QString's comparison orders by UTF-16 code units, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    for (const QString &name : qAsConst(names)) {
        const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
        // "redist" is tested on the whole relative path, so it leaves out only top-level entries
        // such as "redist" or "redist2" and all beneath them; the dot test applies at every level.
        if (name.startsWith(QLatin1Char('.')) || path.startsWith(QLatin1String("redist")))
            continue;
        const QString full = root + QLatin1Char('/') + path;
        Files::Type type = Files::Type::None;
        // Failing to read a type is a failure of its own, unlike an entry of type None, which is
        // skipped.
        if (!Files::typeOf(full, type, failure)) {
            failed = described(full, failure);
            return false;
        }
        switch (type) {
        case Files::Type::Folder:
            folders.push_back(path);
            if (!walk(root, path, files, folders, failed))
                return false;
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
    return true;
}

} // namespace

bool collectFiles(const QString &updateRoot, PathList &files, PathList &folders, QString &failure)
{
    if (!walk(updateRoot, QString(), files, folders, failure))
        return false;
    const auto program = std::find(files.begin(), files.end(), PROGRAM_PATH);
    if (program != files.end()) {
        files.erase(program);
        files.push_back(PROGRAM_PATH);
    }
    return true;
}

} // namespace Updater
