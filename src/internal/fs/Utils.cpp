/*
 * Path helpers that split a path by scanning back from its end for either separator, or for a dot
 * met before any separator, plus file listings built on QDirIterator, user texts for copy errors
 * and log rotation. getPath, getFilename and the extension functions share lastSeparator and
 * extensionDot, so they agree on where the last component starts. Listing a missing folder trips a
 * soft assertion and gives an empty result.
 */
#include "Utils.h"

#include <base/SoftAssert.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace Fs {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Index of the last '/' or '\', or -1 when there is none, so adding one always gives the start of
// the last component.
int lastSeparator(QStringView path)
{
    for (int i = int(path.size()) - 1; i >= 0; --i) {
        if (isSeparator(path[i]))
            return i;
    }
    return -1;
}

// The position of the dot that starts the extension of the last component, or -1.
int extensionDot(QStringView path)
{
    for (int i = int(path.size()) - 1; i >= 0; --i) {
        if (path[i] == QLatin1Char('.'))
            return i;
        // A separator reached before any dot means the last component has none: for "a.b/c" the
        // scan stops at index 3 and gives -1.
        if (isSeparator(path[i]))
            return -1;
    }
    return -1;
}

QVector<QString> listFiles(const QString &folder, QDirIterator::IteratorFlags flags)
{
    QVector<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, flags);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

} // namespace

QString join(const QString &first, const QString &second)
{
    // An empty first part returns the second as given, uncleaned, so no leading separator is
    // added.
    if (first.isEmpty())
        return second;
    return QDir::cleanPath(first + QDir::separator() + second);
}

QString join(const QVector<QString> &parts)
{
    return QDir::cleanPath(QStringList(parts.toList()).join(QDir::separator()));
}

QString getPath(QStringView path)
{
    const int separator = lastSeparator(path);
    // "a/b" gives "a", "/a" gives "" as its separator sits at index 0, and "a" gives "a".
    return separator < 0 ? path.toString() : path.left(separator).toString();
}

QString getFilename(QStringView path)
{
    // With no separator the index is -1, so mid(0) keeps the whole path.
    return path.mid(lastSeparator(path) + 1).toString();
}

QStringView getExtension(QStringView path)
{
    const int dot = extensionDot(path);
    return dot < 0 ? QStringView() : path.mid(dot + 1);
}

QString getExtensionLower(QStringView path)
{
    return getExtension(path).toString().toLower();
}

bool hasExtension(QStringView path, QStringView extension)
{
    return getExtension(path).compare(extension, Qt::CaseInsensitive) == 0;
}

QString setExtension(const QString &path, QStringView extension)
{
    // An empty extension trips a soft assertion and gives the path back unchanged.
    BASE_ASSERT(!extension.isEmpty(), return path);
    const int dot = extensionDot(path);
    // For "a/b.txt" and "md" the text before the dot at 3 gives "a/b.md"; "a.b/c" has no dot in
    // its last part and becomes "a.b/c.md".
    QString result = dot < 0 ? path : path.left(dot);
    return result.append(QLatin1Char('.')).append(extension);
}

QString appendExtension(const QString &path, QStringView extension)
{
    // No check for an existing extension: "a.txt" with "gz" gives "a.txt.gz".
    return QStringLiteral("%1.%2").arg(path, extension.toString());
}

bool staysBelow(QStringView path)
{
    QString slashed = path.toString();
    // Backslashes become slashes before the checks, so "\a" counts as absolute and "a\..\.." is
    // cleaned like "a/../..".
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (slashed.isEmpty() || QDir::isAbsolutePath(slashed))
        return false;
    const QString cleaned = QDir::cleanPath(slashed);
    // Cleaning folds inner ".." away, leaving only leading ones: "a/../../b" cleans to "../b" and
    // is refused.
    return cleaned != QLatin1String("..") && !cleaned.startsWith(QLatin1String("../"));
}

QString relativeTo(QStringView path, QStringView base)
{
    if (!path.startsWith(base))
        return path.toString();
    // The path equals the base, so nothing is left below it.
    if (path.size() == base.size())
        return QString();
    // The match must end at a folder boundary, either the next path character or the base's last
    // one being a separator: for "/a/b/c" under "/a/b" index 4 is '/', giving "c".
    const bool atBoundary = isSeparator(path[base.size()]) || (!base.isEmpty() && isSeparator(base.back()));
    if (!atBoundary)
        return path.toString();
    QStringView rest = path.mid(base.size());
    while (!rest.isEmpty() && isSeparator(rest.front()))
        rest = rest.mid(1);
    return rest.toString();
}

QVector<QString> getFiles(const QString &folder)
{
    const QDir dir(folder);
    BASE_ASSERT(dir.exists(), return {});
    return listFiles(folder, QDirIterator::NoIteratorFlags);
}

QVector<QString> getFilesRecursively(const QString &folder)
{
    const QDir dir(folder);
    BASE_ASSERT(dir.exists(), return {});
    return listFiles(folder, QDirIterator::Subdirectories);
}

tl::expected<QString, Error> findFileRecursively(const QString &folder,
                                                 const std::function<bool(const QString &)> &predicate)
{
    const QDir dir(folder);
    BASE_ASSERT(dir.exists(), return QString());
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // The first accepted file in QDirIterator's order ends the scan; that order is not sorted.
    while (it.hasNext()) {
        const QString file = it.next();
        if (predicate(file))
            return file;
    }
    return tl::make_unexpected(Error::SourceNotFound);
}

QString mapCopyError(Error code)
{
    switch (code) {
    case Error::SourceNotFound:
        return QCoreApplication::translate("Fs", "The source file does not exist.");
    case Error::DirectoryNotFound:
        return QCoreApplication::translate("Fs", "The destination directory is not exists.");
    case Error::SourceOpenFailed:
        return QCoreApplication::translate("Fs", "The source file could not be opened.");
    case Error::DestinationOpenFailed:
        return QCoreApplication::translate("Fs", "The destination file could not be opened.");
    case Error::ReadFailed:
        return QCoreApplication::translate("Fs", "An error occurred when reading from the file.");
    case Error::WriteFailed:
        return QCoreApplication::translate(
            "Fs",
            "An error occurred when writing to the file (Out of memory, permission denied, etc.).");
    case Error::NotEnoughSpace:
        return QCoreApplication::translate("Fs", "Not enough free disk space.");
    case Error::PermissionsFailed:
        return QCoreApplication::translate(
            "Fs", "Failed to set file permissions (due to access rights restrictions, the file is "
                  "unavailable, the access rights format is incorrect, or system errors)");
    }
    return QString();
}

QString prepareLogFile(const QString &folder, const QString &base, int count)
{
    // A count below one is reported and treated as one, which removes every matching log.
    BASE_ASSERT(count >= 1, count = 1);
    const QDir dir(folder);
    if (dir.exists()) {
        // Newest first; Qt orders files of equal times by name.
        const QStringList logs =
            dir.entryList({QStringLiteral("%1_*.log").arg(base)}, QDir::Files, QDir::Time);
        // Indexes count - 1 and up are past what is kept: with count 3 and five logs, those at 2,
        // 3 and 4 are removed.
        for (int i = count - 1; i < logs.size(); ++i)
            QFile::remove(dir.absoluteFilePath(logs[i]));
        // From the oldest kept log to the newest, so that each name is free before it is taken.
        for (int i = std::min(count - 1, int(logs.size())) - 1; i >= 0; --i) {
            // In that example index 1 becomes "<base>_2.log" first, then index 0 "<base>_1.log",
            // leaving "<base>_0.log" free.
            const QString target = QStringLiteral("%1_%2.log").arg(base, QString::number(i + 1));
            if (logs[i] != target)
                QFile::rename(dir.absoluteFilePath(logs[i]), dir.absoluteFilePath(target));
        }
    }
    // Also made when the folder was missing, so the returned log can be created there.
    QDir().mkpath(folder);
    return join(folder, QStringLiteral("%1_0.log").arg(base));
}

} // namespace Fs
