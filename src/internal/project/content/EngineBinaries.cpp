/*
 * Queues the engine's binaries, headers and tools from the SDK into the project's "bin",
 * "include", "utils" and "extern" folders. Checks on the SDK's internal version or version text
 * pick what each SDK generation ships, and the Config's precision and build tool pick the file
 * names and extras. Most copies are queued without looking at the SDK. appendCopyDependency and
 * appendCopyBrakmorBinary check the source first and queue nothing when it is missing.
 */
#include "EngineBinaries.h"

#include "EngineLibraries.h"

#include <project/Logging.h>
#include <project/SdkLayout.h>
#include <project/SdkRules.h>
#include <project/processing/FileListTags.h>

#include <fs/Utils.h>
#include <utils/Host.h>
#include <utils/Version.h>

namespace Pr::Private {
namespace {

const QString BIN = QStringLiteral("bin");

QString soName(const QString &name)
{
    // No version suffix, so the result is the host's plain shared-library name for the base name.
    return Utils::Host::toSOName(name, {});
}

// Whether the SDK still ships the engine's debug-information files; a version text that is no
// version counts as old.
bool shipsDebugFiles(const Sdk &sdk)
{
    const tl::optional<qint8> order = Utils::versionCompare(sdk.version, QStringLiteral("2.19.0.2"),
                                                            Utils::VersionCompareMode::WithSuffix);
    return !order || *order <= 0;
}

bool isVisualStudioCpp(AppApi api)
{
    return api == AppApi::Cpp_Vs2015 || api == AppApi::Cpp_Vs2013 || api == AppApi::Cpp_Sdl_Vs;
}

void appendSdlFiles(IProjectProcessingTask &task, const Sdk &sdk)
{
    const QString externFolder = getExternPath(sdk);
    // Each destination folder is created before the copy into it: the headers go under the
    // includes tag and the import library under the binaries tag.
    task.appendCreateDir(QStringLiteral("extern/include"), BRAKMOR_INCLUDES_TAG);
    task.appendCopyDir(CopySource::within(sdk.path, Fs::join(externFolder, QStringLiteral("include/SDL2"))),
                       QStringLiteral("extern/include/SDL2"), BRAKMOR_INCLUDES_TAG, {}, false);
    task.appendCreateDir(QStringLiteral("extern/lib/windows/x64"), BINARIES_TAG);
    task.appendCopyFile(CopySource::within(sdk.path, Fs::join(externFolder, QStringLiteral("lib/windows/x64/SDL2.lib"))),
                        QStringLiteral("extern/lib/windows/x64/SDL2.lib"), BINARIES_TAG);
}

} // namespace

void appendEngineTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    // The release library comes from the engine folder that the Config picks, and the debug one
    // always from the SDK's bin. Both land side by side in the project's "bin".
    const QString engineBin = getEngineBinPath(sdk, config);
    const QString sdkBin = getBinPath(sdk);
    const QString release = toBrakmorBinaryName(u"Brakmor", config.precision, false);
    const QString debug = toBrakmorBinaryName(u"Brakmor", config.precision, true);
    task.appendCopyBinaryFile(CopySource::within(sdk.path, Fs::join(engineBin, soName(release))),
                              Fs::join(BIN, soName(release)),
                              BINARIES_TAG);
    task.appendCopyBinaryFile(CopySource::within(sdk.path, Fs::join(sdkBin, soName(debug))),
                              Fs::join(BIN, soName(debug)),
                              BINARIES_TAG);
    // The debug files are looked up in the same two folders as the libraries they belong to.
    if (shipsDebugFiles(sdk))
        appendEngineDebugTasks(task, engineBin, release, sdkBin, debug);
    if (isVisualStudioCpp(config.appApi))
        appendNatvisTasks(task, sdk);
    if (config.appApi == AppApi::Cpp_Sdl_Vs)
        appendSdlFiles(task, sdk);
}

void appendEngineDebugTasks(IProjectProcessingTask &task, const QString &releaseFolder,
                            const QString &releaseName, const QString &debugFolder,
                            const QString &debugName)
{
    // The ".debug" ending goes into the name handed to the host's shared-library naming, not after
    // its result.
    const QString release = soName(releaseName + QStringLiteral(".debug"));
    const QString debug = soName(debugName + QStringLiteral(".debug"));
    task.appendCopyBinaryFile(CopySource(releaseFolder, release), Fs::join(BIN, release),
                              BINARIES_TAG);
    task.appendCopyBinaryFile(CopySource(debugFolder, debug), Fs::join(BIN, debug), BINARIES_TAG);
}

void appendNatvisTasks(IProjectProcessingTask &task, const Sdk &sdk)
{
    task.appendCreateDir(QStringLiteral("utils"), BRAKMOR_UTILS_TAG);
    task.appendCopyDir(CopySource::within(sdk.path, Fs::join(getUtilsPath(sdk), QStringLiteral("natvis"))),
                       QStringLiteral("utils/natvis"), BRAKMOR_UTILS_TAG, {}, false);
}

void appendEditorTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    const QString sdkBin = getBinPath(sdk);
    // Copies both precision variants that toBrakmorBinaryNames gives for the Config, named as host
    // executables. The core library is added from internal version 45 on.
    for (const QString &name : toBrakmorBinaryNames(u"Editor", config.precision)) {
        const QString file = Utils::Host::toExecName(name);
        task.appendCopyBinaryFile(CopySource::within(sdk.path, Fs::join(sdkBin, file)),
                                  Fs::join(BIN, file), BINARIES_TAG);
    }
    if (sdk.internalVersion >= 45)
        appendCopyLibrary(u"EditorCore", task, config, sdk, sdkBin, BINARIES_TAG);
}

void appendBinLauncherTasks(IProjectProcessingTask &task, const Config & /*config*/, const Sdk &sdk)
{
    if (sdk.internalVersion < 45)
        return;
    // Both launchers, release and debug, are copied whatever the Config's precision.
    for (const QStringView name : {u"ApplicationLauncher_x64", u"ApplicationLauncher_x64d"}) {
        const QString file = Utils::Host::toExecName(name);
        task.appendCopyFile(CopySource(getBinPath(sdk), file), Fs::join(BIN, file), BINARIES_TAG);
    }
}

void appendIncludeTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    if (needAddingIncludes(config, sdk)) {
        task.appendCopyDir(CopySource::within(sdk.path, getIncludePath(sdk)),
                           QStringLiteral("include"), BRAKMOR_INCLUDES_TAG, {},
                           false);
    }
}

void appendSDLTasks(IProjectProcessingTask & /*task*/, const Config & /*config*/,
                    const Sdk & /*sdk*/)
{
}

void appendMSRTTasks(IProjectProcessingTask & /*task*/, const Config & /*config*/,
                     const Sdk & /*sdk*/)
{
}

void appendBrsBinaryTask(IProjectProcessingTask &task, const Sdk &sdk)
{
    if (sdk.internalVersion < 56)
        return;
    // Only the file name is kept, so the interpreter lands directly in "bin" wherever the SDK
    // keeps it.
    const QString interpreter = getBrsPath(sdk);
    task.appendCopyFile(CopySource::within(sdk.path, interpreter),
                        Fs::join(BIN, Fs::getFilename(interpreter)), BINARIES_TAG);
}

void appendCopyDependency(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                          const Dependency &dependency)
{
    // Each filter has a wildcard: a cross-platform OS, Precision::Both or an absent API matches
    // any Config. The first mismatch queues nothing.
    if (dependency.os != Utils::OsType::Cross && dependency.os != config.os)
        return;
    if (dependency.precision != Precision::Both && dependency.precision != config.precision)
        return;
    if (dependency.api && *dependency.api != config.appApi)
        return;
    const CopySource source(sdk.path, dependency.path);
    // The source is checked as a folder first, then as a file, on the task's file system. The
    // destination keeps the same relative path.
    if (task.fs().isDir(source.path()))
        task.appendCopyDir(source, dependency.path, BINARIES_TAG, {}, false);
    else if (task.fs().isFile(source.path()))
        task.appendCopyFile(source, dependency.path, BINARIES_TAG);
    else
        qCWarning(log_cat).noquote() << QStringLiteral("Dependency is not found: %1").arg(dependency.path);
}

void appendCopyBrakmorBinary(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                             const QString &baseName, const QString &sourceFolder, bool debug,
                             const QString &tag)
{
    const QString file = soName(toBrakmorBinaryName(baseName, config.precision, debug));
    const QString source = Fs::join(sourceFolder, file);
    // Queued only when the file check passes.
    if (isFileExists(source))
        task.appendCopyBinaryFile(CopySource::within(sdk.path, source), Fs::join(BIN, file), tag);
}

} // namespace Pr::Private
