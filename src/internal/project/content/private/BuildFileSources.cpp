/*
 * Gathers the files below a build file's folder as sorted relative paths and narrows them with
 * filters. listableFiles warns about each name that no build file can hold and drops it.
 */
#include "BuildFileSources.h"

#include <project/Logging.h>
#include <project/content/private/BuildFileEscaping.h>

#include <fs/Utils.h>

#include <QFileInfo>

#include <algorithm>

namespace Pr::Private {

QDir buildFileFolder(const QString &buildFile)
{
    return QFileInfo(buildFile).dir();
}

QStringList relativeSortedFiles(const QDir &folder, const QVector<QString> &files)
{
    QStringList relative;
    relative.reserve(files.size());
    for (const QString &file : files)
        relative << folder.relativeFilePath(file);
    // QStringList::sort compares case-sensitively, so a given tree always yields the same order,
    // whatever order the listing returned.
    relative.sort();
    return relative;
}

QStringList filesBelow(const QDir &folder)
{
    // The build file may be missing with its folder; its filling then only logs that.
    if (!folder.exists())
        return {};
    return relativeSortedFiles(folder, Fs::getFilesRecursively(folder.absolutePath()));
}

QStringList filtered(const QStringList &files, const std::function<bool(QStringView)> &keep)
{
    QStringList kept;
    // Kept files keep their input order, so a sorted list stays sorted.
    std::copy_if(files.cbegin(), files.cend(), std::back_inserter(kept),
                 [&keep](const QString &file) { return keep(file); });
    return kept;
}

QStringList listableFiles(const QStringList &files, const QString &buildFile, const QString &tool)
{
    // A refused file is dropped, not escaped, with one warning per file that names the tool and
    // the build file.
    return filtered(files, [&](QStringView file) {
        if (isListableName(file))
            return true;
        qCWarning(log_cat).noquote()
            << QStringLiteral("Source file left out of the %1 file \"%2\": %1 cannot name \"%3\"")
                   .arg(tool, buildFile, file);
        return false;
    });
}

QStringList toNativeSeparators(QStringList paths)
{
    // The list arrives by value and is converted in place.
    for (QString &path : paths)
        path = QDir::toNativeSeparators(path);
    return paths;
}

} // namespace Pr::Private
