#pragma once

#include <QString>
#include <QStringList>

namespace Updater {

// The command line. The roots are cleaned and absolute once parsed.
struct Args
{
    bool privileged = false;
    QString browserPath; // the installation root, which holds "browser2"
    QString updatePath;  // the root of the downloaded update
    QString backupPath;  // where the private backup folder is made
    QString logPath;     // the folder of the log; the installation root when not given
    int lockFd = -1;     // the inherited descriptor of the installation's lock (InstallationLock)
};

// Fills `args` from the program's arguments (the first is the program). Asked for help, or given
// an unknown option or one without its value, the parser ends the process itself. False when a
// required root is missing or empty.
bool parseArgs(const QStringList &arguments, Args &args);

// Makes the path absolute against the current folder and cleaned, so that "a//b/./" and
// "a/b" name the same root; an empty path stays empty.
void cleanPath(QString &path);

// Why the roots cannot be used together, such as an installation inside its update; empty when
// they can.
QString nestingProblem(const Args &args);

// True when `path` is `folder` or lies below it. Both are cleaned absolute paths.
bool isSameOrInside(const QString &path, const QString &folder);

} // namespace Updater
