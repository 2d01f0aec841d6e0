#include "MountNamespace.h"
#include "TestRerun.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <tl/optional.hpp>

#include <sys/mount.h>

namespace Fakes {

namespace {

const QString OWN_MOUNT_NAMESPACE = QStringLiteral("QUILLORY_OWN_MOUNT_NAMESPACE");
const QString ON_BTRFS = QStringLiteral("QUILLORY_ON_BTRFS");
// Room enough for what a test writes; sparse, so it costs only what is written.
constexpr qint64 BTRFS_IMAGE_BYTES = 160ll << 20;

// Mounts the image ($1) at the folder ($2), makes a subvolume there and runs the rest of the
// arguments with the test's folders on it; ends with 77 when the image cannot be mounted.
const char *const ON_BTRFS_SCRIPT = R"(
point=$2
mount -o loop "$1" "$point" 2>&1 && btrfs subvolume create "$point/files" >/dev/null 2>&1 || exit 77
shift 2
files=$point/files
mkdir "$files/home" "$files/config" "$files/data" "$files/cache" "$files/tmp" || exit 77
export HOME="$files/home" XDG_CONFIG_HOME="$files/config" XDG_DATA_HOME="$files/data"
export XDG_CACHE_HOME="$files/cache" TMPDIR="$files/tmp"
exec "$@"
)";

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

bool runsOnBtrfs()
{
    return qEnvironmentVariableIsSet(ON_BTRFS.toLatin1().constData());
}

namespace {

// An empty btrfs image in the folder, with a folder to mount it at: the image's path, or why none
// could be made.
tl::optional<QString> madeBtrfsImage(const QTemporaryDir &folder, QString *why)
{
    const QString image = folder.filePath(QStringLiteral("btrfs.img"));
    QFile file(image);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || !file.resize(BTRFS_IMAGE_BYTES)
        || !QDir().mkpath(folder.filePath(QStringLiteral("point")))) {
        *why = QStringLiteral("no btrfs image can be made in ") + folder.path();
        return tl::nullopt;
    }
    file.close();
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.btrfs"),
                                                        {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QProcess making;
    making.setProcessChannelMode(QProcess::MergedChannels);
    if (!mkfs.isEmpty())
        making.start(mkfs, {QStringLiteral("-q"), QStringLiteral("-K"), image});
    if (mkfs.isEmpty() || !making.waitForFinished(60000) || making.exitStatus() != QProcess::NormalExit
        || making.exitCode() != 0) {
        *why = QStringLiteral("no btrfs image can be made here (btrfs-progs): ")
               + QString::fromLocal8Bit(making.readAll()).trimmed();
        return tl::nullopt;
    }
    return image;
}

QStringList onBtrfsArguments(const QTemporaryDir &folder, const QString &image)
{
    return unshareArguments() + QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                            QString::fromLatin1(ON_BTRFS_SCRIPT), QStringLiteral("sh"), image,
                                            folder.filePath(QStringLiteral("point"))};
}

} // namespace

QString whyNoBtrfsImage()
{
    static const QString why = [] {
        if (!canMakeMountNamespace())
            return QStringLiteral("no mount namespace can be made here, so no btrfs image can be mounted");
        QTemporaryDir folder;
        QString reason;
        const tl::optional<QString> image = madeBtrfsImage(folder, &reason);
        if (!image)
            return reason;
        QProcess trying;
        trying.setProcessChannelMode(QProcess::MergedChannels);
        trying.start(QStringLiteral("unshare"), onBtrfsArguments(folder, *image) << QStringLiteral("true"));
        if (trying.waitForFinished(60000) && trying.exitStatus() == QProcess::NormalExit && trying.exitCode() == 0)
            return QString();
        return QStringLiteral("no btrfs image can be loop-mounted here: ")
               + QString::fromLocal8Bit(trying.readAll()).trimmed();
    }();
    return why;
}

bool passesOnBtrfs(int timeoutMs)
{
    QTemporaryDir folder;
    QString why;
    const tl::optional<QString> image = madeBtrfsImage(folder, &why);
    if (!image) {
        qWarning().noquote() << why;
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(OWN_MOUNT_NAMESPACE, QStringLiteral("1"));
    environment.insert(ON_BTRFS, QStringLiteral("1"));
    return passesAsRerun(QStringLiteral("unshare"), onBtrfsArguments(folder, *image), environment,
                         QStringLiteral("child on a btrfs subvolume"), timeoutMs);
}

bool bindMount(const QString &source, const QString &target)
{
    return runsInOwnMountNamespace()
        && ::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), nullptr, MS_BIND,
                   nullptr)
               == 0;
}

} // namespace Fakes
