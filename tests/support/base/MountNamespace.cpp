/*
 * Reruns the current test in a child started through unshare in a private mount namespace, either
 * bare or with a newly made file-system image loop-mounted to hold the child's home, XDG and
 * temporary folders. Environment markers tell the child where it already runs, so the header's
 * macros run the test body there instead of rerunning. whyNoImage probes each file system once by
 * making an image and mounting it around a no-op command. passesOnImage makes a fresh image for
 * the real rerun and hands it to passesAsRerun.
 */
#include "MountNamespace.h"
#include "TestRerun.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <tl/optional.hpp>

#include <sys/mount.h>

namespace Fakes {

namespace {

// Set to 1 in every child started here, bare or on an image, so that runsInOwnMountNamespace() and
// bindMount() see it.
const QString OWN_MOUNT_NAMESPACE = QStringLiteral("QUILLORY_OWN_MOUNT_NAMESPACE");
// Set, to the file system's name, in the child that runs on an image.
const QString ON_IMAGE = QStringLiteral("QUILLORY_ON_IMAGE");
// Room enough for what a test writes; sparse, so it costs only what is written.
constexpr qint64 IMAGE_BYTES = 160ll << 20;

// Mounts the image ($1) at the folder ($2), makes the folder "files" there as %1 and runs the rest
// of the arguments with the test's folders in it; ends with 77 when the image cannot be mounted.
const char *const ON_IMAGE_SCRIPT = R"(
point=$2
mount -o loop "$1" "$point" 2>&1 && %1 || exit 77
shift 2
files=$point/files
mkdir "$files/home" "$files/config" "$files/data" "$files/cache" "$files/tmp" || exit 77
export HOME="$files/home" XDG_CONFIG_HOME="$files/config" XDG_DATA_HOME="$files/data"
export XDG_CACHE_HOME="$files/cache" TMPDIR="$files/tmp"
exec "$@"
)";

// How an image of a file system is made and given its folder of files.
struct ImageKind
{
    QString name;
    // The package whose program makes it.
    QString package;
    QString mkfs;
    QStringList mkfsArguments;
    // The shell command that makes "$point/files".
    QString filesFolder;
};

ImageKind kindOf(ImageFileSystem fileSystem)
{
    switch (fileSystem) {
    case ImageFileSystem::Btrfs:
        return {QStringLiteral("btrfs"), QStringLiteral("btrfs-progs"), QStringLiteral("mkfs.btrfs"),
                {QStringLiteral("-q"), QStringLiteral("-K")},
                QStringLiteral(R"(btrfs subvolume create "$point/files" >/dev/null 2>&1)")};
    case ImageFileSystem::Ext4WithoutBirthTimes:
        // -F lets mkfs.ext4 write to a regular file rather than to a block device.
        return {QStringLiteral("ext4 with 128-byte inodes"), QStringLiteral("e2fsprogs"), QStringLiteral("mkfs.ext4"),
                {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"), QStringLiteral("128")},
                QStringLiteral(R"(mkdir "$point/files")")};
    }
    return {};
}

QStringList unshareArguments()
{
    // Private propagation keeps mounts made in the child from reaching the namespace the tests
    // started in.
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

bool runsOnImage(ImageFileSystem fileSystem)
{
    return qEnvironmentVariable(ON_IMAGE.toLatin1().constData()) == kindOf(fileSystem).name;
}

namespace {

// An empty image of the file system in the folder, with a folder to mount it at: the image's path,
// or why none could be made.
tl::optional<QString> madeImage(const ImageKind &kind, const QTemporaryDir &folder, QString *why)
{
    // When any step fails, *why is filled and nullopt is returned. The image and the folder named
    // point both live in the caller's temporary folder and are removed with it.
    const QString image = folder.filePath(QStringLiteral("files.img"));
    QFile file(image);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || !file.resize(IMAGE_BYTES)
        || !QDir().mkpath(folder.filePath(QStringLiteral("point")))) {
        *why = QStringLiteral("no %1 image can be made in %2").arg(kind.name, folder.path());
        return tl::nullopt;
    }
    file.close();
    const QString mkfs =
        QStandardPaths::findExecutable(kind.mkfs, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QProcess making;
    making.setProcessChannelMode(QProcess::MergedChannels);
    if (!mkfs.isEmpty())
        making.start(mkfs, kind.mkfsArguments + QStringList{image});
    // A missing tool, a run past 60 s, a crash or a nonzero exit all count as failure, and the
    // merged output ends the reason.
    if (mkfs.isEmpty() || !making.waitForFinished(60000) || making.exitStatus() != QProcess::NormalExit
        || making.exitCode() != 0) {
        *why = QStringLiteral("no %1 image can be made here (%2): ").arg(kind.name, kind.package)
               + QString::fromLocal8Bit(making.readAll()).trimmed();
        return tl::nullopt;
    }
    return image;
}

QStringList onImageArguments(const ImageKind &kind, const QTemporaryDir &folder, const QString &image)
{
    // Yields unshare's own options, then /bin/sh -c with the script, "sh", the image and
    // folder/point. Callers append the command that runs after the mount.
    return unshareArguments() + QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                            QString::fromLatin1(ON_IMAGE_SCRIPT).arg(kind.filesFolder),
                                            QStringLiteral("sh"), image, folder.filePath(QStringLiteral("point"))};
}

QString whyNoImageOf(const ImageKind &kind)
{
    if (!canMakeMountNamespace())
        return QStringLiteral("no mount namespace can be made here, so no %1 image can be mounted").arg(kind.name);
    QTemporaryDir folder;
    QString reason;
    const tl::optional<QString> image = madeImage(kind, folder, &reason);
    if (!image)
        return reason;
    QProcess trying;
    trying.setProcessChannelMode(QProcess::MergedChannels);
    trying.start(QStringLiteral("unshare"), onImageArguments(kind, folder, *image) << QStringLiteral("true"));
    if (trying.waitForFinished(60000) && trying.exitStatus() == QProcess::NormalExit && trying.exitCode() == 0)
        return QString();
    return QStringLiteral("no %1 image can be loop-mounted here: ").arg(kind.name)
           + QString::fromLocal8Bit(trying.readAll()).trimmed();
}

} // namespace

QString whyNoImage(ImageFileSystem fileSystem)
{
    // The answer for each file system is kept for the life of the process, an empty one included,
    // so the costly probe runs at most once for each.
    static QMap<ImageFileSystem, QString> why;
    const auto known = why.constFind(fileSystem);
    return known != why.cend() ? *known : why.insert(fileSystem, whyNoImageOf(kindOf(fileSystem))).value();
}

bool passesOnImage(ImageFileSystem fileSystem, int timeoutMs)
{
    const ImageKind kind = kindOf(fileSystem);
    QTemporaryDir folder;
    QString why;
    const tl::optional<QString> image = madeImage(kind, folder, &why);
    if (!image) {
        qWarning().noquote() << why;
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(OWN_MOUNT_NAMESPACE, QStringLiteral("1"));
    // Both markers are set: the child counts as being in its own namespace, so bindMount works
    // there, and runsOnImage finds the kind's name.
    environment.insert(ON_IMAGE, kind.name);
    return passesAsRerun(QStringLiteral("unshare"), onImageArguments(kind, folder, *image), environment,
                         QStringLiteral("child on %1").arg(kind.name), timeoutMs);
}

bool bindMount(const QString &source, const QString &target)
{
    // Outside a marked child it returns false without calling mount(), so no bind mount lands in
    // the namespace the tests started in.
    return runsInOwnMountNamespace()
        && ::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), nullptr, MS_BIND,
                   nullptr)
               == 0;
}

} // namespace Fakes
