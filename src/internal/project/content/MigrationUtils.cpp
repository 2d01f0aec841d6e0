/*
 * Both functions queue one directory copy from the SDK's upgrade scripts folder, choose by the
 * SDK's internal version whether it runs at all, and pass the copy a filter that is asked about
 * each path later, when the queue runs. The plain copy filters by file name alone; the editor copy
 * filters by the path relative to the source folder, so only version folders pass.
 */
#include "MigrationUtils.h"

#include <base/SoftAssert.h>
#include <project/SdkLayout.h>
#include <project/processing/FileListTags.h>

#include <fs/Utils.h>
#include <utils/Host.h>
#include <utils/Version.h>

#include <QDir>

namespace Pr::Private {
namespace {

// Runs on the worker thread during the copy, with only the folder it holds.
bool isEditor2MigrationEntry(const QDir &source, QStringView path)
{
    // Relative to the source folder and split on the native separator, so the first part is the
    // top-level entry: "2.9/x.brs" gives "2.9", a file at the top gives its own name.
    const QString relative = QDir::toNativeSeparators(source.relativeFilePath(path.toString()));
    // The top-level script is refused by name before any version comparison.
    if (relative == QLatin1String("upgrade.brs"))
        return false;
    const QStringList dirs = relative.split(QDir::separator());
    // The split list is never expected to be empty; if it is, the entry stays out.
    BASE_ASSERT(!dirs.isEmpty(), return false);
    const tl::optional<qint8> order = Utils::versionCompare(dirs.first(), QStringLiteral("2.8"),
                                                            Utils::VersionCompareMode::WithSuffix);
    // An entry the comparison gives no order for is left out, as is one below 2.8: "2.7" fails,
    // "2.8" and "2.9" pass.
    return order && *order >= 0;
}

} // namespace

void appendCopyMigrationUtilsTasks(IProjectProcessingTask &task, const Sdk &sdk)
{
    if (sdk.internalVersion <= 55)
        return;
    const QString oldInterpreter = Utils::Host::toExecName(u"brs_2.5.0.1_x64");
    task.appendCopyDir(CopySource::within(sdk.path, getUpgradeContentScriptsPath(sdk)),
                       QStringLiteral("utils/upgrade"), MIGRATION_TAG,
                       [oldInterpreter](QStringView path) {
                           // Only the file name is compared, so the interpreter stays out in
                           // whatever subfolder it sits.
                           return Fs::getFilename(path) != oldInterpreter;
                       },
                       false);
}

void appendEditor2MigrationTasks(IProjectProcessingTask &task, const Sdk &sdk)
{
    if (sdk.internalVersion < 52 || sdk.internalVersion > 55)
        return;
    const QString source = getUpgradeContentScriptsPath(sdk);
    task.appendCopyDir(CopySource::within(sdk.path, source),
                       Fs::join({QStringLiteral("data"), QStringLiteral("editor2"),
                                         QStringLiteral("upgrade")}),
                       BRAKMOR_EDITOR2_DATA_TAG,
                       [folder = QDir(source)](QStringView path) {
                           return isEditor2MigrationEntry(folder, path);
                       },
                       false);
}

} // namespace Pr::Private
