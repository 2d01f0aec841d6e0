/*
 * Parses the updater's command line into Args, makes every root absolute and cleaned, and tells
 * why the installation, update and backup roots cannot be used together. parseArgs fills the
 * fields, falls back from the log folder to the installation root, and cleans all paths before it
 * checks that the required roots are present. nestingProblem then compares the roots twice: first
 * as written, and then through resolved(), so that two strings naming one folder through a link
 * still count as the same or nested.
 */
#include "Args.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace Updater {

namespace {

// The path with links resolved as far as it exists, the rest appended as written.
QString resolved(const QString &path)
{
    // Walks up until an ancestor exists, collecting the missing tail. For example, with "/a/b/c"
    // where only "/a" exists, rest becomes "c", then "b/c". The canonical form of "/a" then gets
    // "b/c" appended. The walk stops at the root, so a path with no existing ancestor still ends.
    QString existing = path;
    QString rest;
    while (!QFileInfo::exists(existing) && existing != QDir::rootPath()) {
        // Each missing name is put in front, so the tail keeps its original order.
        rest = QFileInfo(existing).fileName() + (rest.isEmpty() ? QString() : QLatin1Char('/') + rest);
        existing = QFileInfo(existing).path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath(rest.isEmpty() ? canonical : canonical + QLatin1Char('/') + rest);
}

// Nested as written or once links are resolved.
bool nested(const QString &path, const QString &folder)
{
    // A textual match is tried first, so resolving is only needed when the strings differ.
    return isSameOrInside(path, folder) || isSameOrInside(resolved(path), resolved(folder));
}

bool same(const QString &a, const QString &b)
{
    return a == b || resolved(a) == resolved(b);
}

} // namespace

bool parseArgs(const QStringList &arguments, Args &args)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption privileged(QStringLiteral("privileged"), QStringLiteral("run with superuser rights"));
    const QCommandLineOption browser(QStringLiteral("browser-path"), QStringLiteral("path to browser"),
                                     QStringLiteral("browser-path"));
    const QCommandLineOption update(QStringLiteral("update-path"), QStringLiteral("path to update"),
                                    QStringLiteral("update-path"));
    const QCommandLineOption backup(QStringLiteral("backup-path"), QStringLiteral("path to backup"),
                                    QStringLiteral("backup-path"));
    const QCommandLineOption log(QStringLiteral("log-path"), QStringLiteral("path to log"),
                                 QStringLiteral("log_file"));
    const QCommandLineOption lock(QStringLiteral("lock-fd"), QStringLiteral("inherited lock of the installation"),
                                  QStringLiteral("fd"));
    parser.addOptions({privileged, browser, update, backup, log, lock});
    parser.process(arguments);

    args.privileged = parser.isSet(privileged);
    args.browserPath = parser.value(browser);
    args.updatePath = parser.value(update);
    args.backupPath = parser.value(backup);
    args.logPath = parser.value(log);
    bool isNumber = false;
    const int lockFd = parser.value(lock).toInt(&isNumber);
    // A missing, non-numeric or negative value gives -1, meaning no inherited lock. For example,
    // "--lock-fd abc" yields -1.
    args.lockFd = isNumber && lockFd >= 0 ? lockFd : -1;
    // The fallback is set before cleaning, so the log folder is cleaned exactly like the
    // installation root it copies.
    if (args.logPath.isEmpty())
        args.logPath = args.browserPath;
    for (QString *path : {&args.browserPath, &args.updatePath, &args.backupPath, &args.logPath})
        cleanPath(*path);
    // The log path is not required, since it falls back to the installation root.
    return !args.browserPath.isEmpty() && !args.updatePath.isEmpty() && !args.backupPath.isEmpty();
}

void cleanPath(QString &path)
{
    if (!path.isEmpty())
        path = QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString nestingProblem(const Args &args)
{
    // Sameness is tested before nesting because nested() would also be true for one folder, and
    // this gives the more specific message.
    if (same(args.browserPath, args.updatePath))
        return QStringLiteral("the installation and the update are one folder");
    if (nested(args.browserPath, args.updatePath))
        return QStringLiteral("the installation lies inside the update");
    if (nested(args.backupPath, args.browserPath))
        return QStringLiteral("the backup folder lies inside the installation");
    if (nested(args.backupPath, args.updatePath))
        return QStringLiteral("the backup folder lies inside the update");
    return QString();
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    // The root folder holds every path, so no prefix test is needed for it.
    if (path == folder || folder == QDir::rootPath())
        return true;
    // The '/' check keeps "/opt/app2" from counting as inside "/opt/app". Because the path is
    // longer than the folder here, at(folder.size()) is in range.
    return path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/');
}

} // namespace Updater
