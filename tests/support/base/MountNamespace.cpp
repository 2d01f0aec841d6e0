#include "MountNamespace.h"
#include "TestRerun.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/mount.h>

namespace Fakes {

namespace {

const QString OWN_MOUNT_NAMESPACE = QStringLiteral("QUILLORY_OWN_MOUNT_NAMESPACE");

QStringList unshareArguments()
{
    return {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
            QStringLiteral("--")};
}

} // namespace

bool runsInOwnMountNamespace()
{
    return qEnvironmentVariableIsSet(OWN_MOUNT_NAMESPACE.toLatin1().constData());
}

bool canMakeMountNamespace()
{
    return QProcess::execute(QStringLiteral("unshare"), unshareArguments() << QStringLiteral("true")) == 0;
}

bool passesInOwnMountNamespace(int timeoutMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(OWN_MOUNT_NAMESPACE, QStringLiteral("1"));
    return passesAsRerun(QStringLiteral("unshare"), unshareArguments(), environment,
                         QStringLiteral("child in its own mount namespace"), timeoutMs);
}

bool bindMount(const QString &source, const QString &target)
{
    return runsInOwnMountNamespace()
        && ::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), nullptr, MS_BIND,
                   nullptr)
               == 0;
}

} // namespace Fakes
