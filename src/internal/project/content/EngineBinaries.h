#pragma once

// The project's own copy of the engine: the engine library, the editor and its core library, the
// application launchers, the debug-information files of older SDKs, the engine headers, the
// debugger views, the SDL files, the script interpreter and the SDK's listed dependencies. Apart
// from the dependencies and appendCopyBrakmorBinary, the copies are queued without looking at the
// SDK: a missing source shows when its subtask runs.

#include <project/Config.h>
#include <project/Sdk.h>
#include <project/processing/IProjectProcessingTask.h>
#include <project/sdkmeta/SdkMetaRecords.h>

#include <QString>

namespace Pr::Private {

// The engine library (the release one from the Config's build type's folder), its debug files up
// to SDK 2.19.0.2, the debugger views of Visual Studio projects and the SDL files.
void appendEngineTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The ".debug" files of a release and a debug library.
void appendEngineDebugTasks(IProjectProcessingTask &task, const QString &releaseFolder,
                            const QString &releaseName, const QString &debugFolder,
                            const QString &debugName);
void appendNatvisTasks(IProjectProcessingTask &task, const Sdk &sdk);
void appendEditorTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
void appendBinLauncherTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The SDK's include folder, when the project builds against it.
void appendIncludeTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// Nothing: the SDL files come with the engine, and no runtime installer is copied on this system.
// The pipelines call them in the order of the SDK's parts.
void appendSDLTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
void appendMSRTTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The script interpreter, from internal version 56 on.
void appendBrsBinaryTask(IProjectProcessingTask &task, const Sdk &sdk);
// One dependency that the SDK metadata lists, when it is for the Config's OS, precision and API:
// to the same relative path in the project. A dependency the SDK lacks is logged.
void appendCopyDependency(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                          const Dependency &dependency);
// The library of an engine-style binary in the Config's precision, when the source folder holds
// it; nothing otherwise.
void appendCopyBrakmorBinary(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                             const QString &baseName, const QString &sourceFolder, bool debug,
                             const QString &tag);

} // namespace Pr::Private
