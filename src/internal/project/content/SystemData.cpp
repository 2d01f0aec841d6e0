#include "SystemData.h"

#include "private/DirsSignature.h"
#include "MigrationUtils.h"

#include <project/SdkLayout.h>
#include <project/processing/FileListTags.h>

#include <fs/Utils.h>

namespace Pr::Private {
namespace {

const QString DATA = QStringLiteral("data");
const QString EDITOR2 = QStringLiteral("editor2");

// The SDK's ".cache" file for one state of the folders' content: the data folder's name, "_" and
// the first 16 hexadecimal digits of their signature.
QString getBrkCacheFilepath(const Sdk &sdk, const QString &name, const QVector<QString> &folders)
{
    const QString key = QString::fromLatin1(computeDirsSignature(folders).toHex().left(16));
    return Fs::join({sdk.path, QStringLiteral(".cache"), QStringLiteral("%1_%2.brk").arg(name, key)});
}

QString getDstBrkFilepath(const QString &name)
{
    return Fs::join(DATA, Fs::setExtension(name, u"brk"));
}

// Copies the archive that the SDK ships ready-made, when it has one.
bool appendShippedBrk(IProjectProcessingTask &task, const Sdk &sdk, const QString &name)
{
    const QString shipped = Fs::join(getDataPath(sdk), Fs::setExtension(name, u"brk"));
    if (!isFileExists(shipped))
        return false;
    task.appendCopyFile(CopySource::within(sdk.path, shipped),
                        getDstBrkFilepath(name), BRAKMOR_DATA_TAG);
    return true;
}

// The editor's data of these versions holds the migration scripts, so the archive is packed from
// the project's own copy of the folder.
bool editor2DataHoldsMigrationScripts(const Sdk &sdk)
{
    return sdk.internalVersion >= 52 && sdk.internalVersion <= 55;
}

void appendSystemDataDirTasks(IProjectProcessingTask &task, const Sdk &sdk, const QString &name)
{
    task.appendCopyDir(CopySource(getDataPath(sdk), name), Fs::join(DATA, name), BRAKMOR_DATA_TAG, {},
                       false);
}

void appendEngineDataTasks(IProjectProcessingTask &task, const Sdk &sdk, const QString &name)
{
    if (appendShippedBrk(task, sdk, name))
        return;
    const QString packer = getBrkPath(sdk);
    if (!isFileExists(packer)) {
        appendSystemDataDirTasks(task, sdk, name);
        return;
    }
    const QString archive = getDstBrkFilepath(name);
    const QString folder = Fs::join(getDataPath(sdk), name);
    const QString cache = getBrkCacheFilepath(sdk, name, {folder});
    if (isFileExists(cache))
        task.appendCopyFile(CopySource(cache), archive, BRAKMOR_DATA_TAG);
    else
        task.appendCompressFileTask(packer, folder, archive, BRAKMOR_DATA_TAG, cache);
}

void appendEditor2DataTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    if (appendShippedBrk(task, sdk, EDITOR2))
        return;
    const QString folder = Fs::join(getDataPath(sdk), EDITOR2);
    const QString projectFolder = Fs::join(DATA, EDITOR2);
    const QString packer = getBrkPath(sdk);
    if (!isFileExists(packer)) {
        task.appendCopyDir(CopySource::within(sdk.path, folder),
                           projectFolder, BRAKMOR_EDITOR2_DATA_TAG, {}, false);
        appendEditor2MigrationTasks(task, sdk);
        return;
    }
    // The archive of these versions holds the migration scripts too, so they count for its key.
    QVector<QString> signedFolders = {folder};
    if (editor2DataHoldsMigrationScripts(sdk))
        signedFolders << getUpgradeContentScriptsPath(sdk);
    const QString archive = getDstBrkFilepath(EDITOR2);
    const QString cache = getBrkCacheFilepath(sdk, EDITOR2, signedFolders);
    if (isFileExists(cache)) {
        task.appendCopyFile(CopySource(cache), archive, BRAKMOR_DATA_TAG);
    } else if (!editor2DataHoldsMigrationScripts(sdk)) {
        task.appendCompressFileTask(packer, folder, archive, BRAKMOR_DATA_TAG, cache);
    } else {
        task.appendCopyDir(CopySource::within(sdk.path, folder),
                           projectFolder, BRAKMOR_EDITOR2_DATA_TAG, {}, false);
        appendEditor2MigrationTasks(task, sdk);
        task.appendCompressFileTask(packer, Fs::join(config.path, projectFolder), archive,
                                    BRAKMOR_DATA_TAG, cache);
        // Only the archive stays: the unpacked copy loses its one tag and goes.
        task.appendRmTagTask(BRAKMOR_EDITOR2_DATA_TAG);
        task.appendRmUntaggedTask();
    }
}

} // namespace

void appendSystemDataTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    for (const QString &name : {QStringLiteral("core"), QStringLiteral("scripts")})
        appendEngineDataTasks(task, sdk, name);
    appendEditor2DataTasks(task, config, sdk);
    const QString mount = Fs::join(DATA, QStringLiteral("root_mount.bmount"));
    task.appendCopyFile(CopySource(sdk.path, mount), mount, BRAKMOR_DATA_TAG);
}

} // namespace Pr::Private
