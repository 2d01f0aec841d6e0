/*
 * Builds a temporary tree of home, XDG and temporary folders owned by the user nobody, lets every
 * user pass through the folders above it, and reruns the current test through setpriv as that
 * user. FoldersPassableAbove restores the modes it changed when it is destroyed, which here
 * happens after the rerun has finished.
 */
#include "UnprivilegedChild.h"
#include "TestRerun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace Fakes {

FoldersPassableAbove::FoldersPassableAbove(const QString &path)
{
    // It climbs until it reaches /, so it expects an absolute path: "/tmp/a/b/x" visits
    // "/tmp/a/b", "/tmp/a" and "/tmp". Folders that others can already pass, or that stat cannot
    // read, are left alone.
    for (QString above = QFileInfo(path).path(); above != QLatin1String("/"); above = QFileInfo(above).path()) {
        const QByteArray name = QFile::encodeName(above);
        struct stat status {};
        if (::stat(name.constData(), &status) != 0 || (status.st_mode & S_IXOTH))
            continue;
        // 07777 keeps the permission and special bits and drops the file-type bits. Only a
        // successful change is recorded, so the destructor never restores a mode it did not alter.
        if (::chmod(name.constData(), (status.st_mode & 07777) | S_IXOTH) == 0)
            m_opened.append({name, mode_t(status.st_mode & 07777)});
    }
}

FoldersPassableAbove::~FoldersPassableAbove()
{
    for (const auto &[name, mode] : m_opened)
        ::chmod(name.constData(), mode);
}

bool runsAsRoot()
{
    return ::geteuid() == 0;
}

bool passesAsUnprivilegedChild(int timeoutMs)
{
    QTemporaryDir root;
    if (!root.isValid())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QList<QPair<const char *, const char *>> folders{
        {"HOME", "home"},         {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"}, {"XDG_RUNTIME_DIR", "runtime"}, {"TMPDIR", "tmp"}};
    for (const auto &[variable, name] : folders) {
        const QString folder = root.filePath(QLatin1String(name));
        if (!QDir().mkpath(folder))
            return false;
        environment.insert(QLatin1String(variable), folder);
    }
    // XDG_RUNTIME_DIR must be owned by its user and have mode 0700.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString id = QString::number(UNPRIVILEGED_ID);
    if (QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-hR"), id + QLatin1Char(':') + id, root.path()}) != 0)
        return false;
    const FoldersPassableAbove passable(root.path());

    return passesAsRerun(QStringLiteral("setpriv"),
                         {QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                          QStringLiteral("--clear-groups"), QStringLiteral("--")},
                         environment, QStringLiteral("unprivileged child"), timeoutMs);
}

} // namespace Fakes
