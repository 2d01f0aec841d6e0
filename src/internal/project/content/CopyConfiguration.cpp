/*
 * Queues the copies that a folder's copy manifest lists, and the meta file of a samples pack.
 * appendCopyConfigurationTasks reads the manifest at once through the task's file system, up to a
 * size cap. It then hands the bytes to the manifest routine, which queues the copies.
 * appendSamplesPackTasks only queues the meta copy.
 */
#include "CopyConfiguration.h"

#include "private/CopyManifest.h"

#include <package/PathComponent.h>
#include <project/Logging.h>
#include <project/processing/FileListTags.h>
#include <project/processing/IProjectProcessingTask.h>

#include <fs/Utils.h>

namespace Pr::Private {
namespace {

const QString COPY_MANIFEST_FILENAME = QStringLiteral("manifest");
// Far above any package manifest; the file is read whole while the task is assembled.
constexpr qint64 MAX_COPY_MANIFEST_SIZE = 4 * 1024 * 1024;
const QString SAMPLES_PACK_META_EXT = QStringLiteral("sample");

} // namespace

void appendCopyConfigurationTasks(IProjectProcessingTask &task, const Config &config,
                                  const QString &folder)
{
    const QString path = Fs::join(folder, COPY_MANIFEST_FILENAME);
    const tl::expected<QByteArray, Fs::Error> manifest =
        task.fs().readFile(path, MAX_COPY_MANIFEST_SIZE);
    // Any read error queues nothing and logs nothing, so a folder without a manifest is not an
    // error.
    if (manifest)
        appendCopyManifestTasks(task, config, folder, path, *manifest);
}

void appendSamplesPackTasks(IProjectProcessingTask &task, const Demo &demo)
{
    appendSamplesPackCopyMetaTask(task, demo);
}

void appendSamplesPackCopyMetaTask(IProjectProcessingTask &task, const Demo &demo)
{
    // A name that is not a single path component could place the meta file somewhere other than
    // the project root, so it is refused with a warning.
    if (!Pk::isSafePathComponent(demo.name)) {
        qCWarning(log_cat) << "No samples pack file for a name that is not one path component:"
                           << demo.name;
        return;
    }
    const QString file = Fs::appendExtension(demo.name, SAMPLES_PACK_META_EXT);
    // The same relative name is used on both sides: a demo "ros" copies "ros.sample" from its
    // folder into the root.
    task.appendCopyFile(CopySource(demo.path, file), file, SAMPLES_PACKS_TAG);
}

} // namespace Pr::Private
