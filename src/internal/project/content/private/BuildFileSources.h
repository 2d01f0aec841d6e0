#pragma once

// The files a build file lists: everything below the build file's folder at the time it is
// filled, as paths relative to that folder, in name order so that the same tree always gives the
// same file.

#include <QDir>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <functional>

namespace Pr::Private {

// The folder of the build file.
QDir buildFileFolder(const QString &buildFile);
// The listed files made relative to the folder, in name order.
QStringList relativeSortedFiles(const QDir &folder, const QVector<QString> &files);
// The files below the folder, as relativeSortedFiles gives them.
QStringList filesBelow(const QDir &folder);
QStringList filtered(const QStringList &files, const std::function<bool(QStringView)> &keep);
// The files whose names every build file can list (isListableName), in order; each other one
// left out with the warning
// "Source file left out of the <tool> file "<build file>": <tool> cannot name "<file>"".
QStringList listableFiles(const QStringList &files, const QString &buildFile, const QString &tool);
// Every "/" as the system's separator.
QStringList toNativeSeparators(QStringList paths);

} // namespace Pr::Private
