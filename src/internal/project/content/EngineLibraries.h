#pragma once

// The shared libraries that the engine, the editor and the application framework load at run
// time, queued into the project's "bin" folder: Qt, the geodata stack, sound, VR and the shader
// compiler, and the two copiers that other builders reuse. Missing optional files are skipped
// without a message.

#include <project/Config.h>
#include <project/Sdk.h>
#include <project/processing/IProjectProcessingTask.h>

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Pr::Private {

// The release and the debug variant of an engine-style library ("lib" name ".so" in the
// Config's precision): from the source folder, else from the SDK's "lib" without looking there.
void appendCopyLibrary(QStringView baseName, IProjectProcessingTask &task, const Config &config,
                       const Sdk &sdk, const QString &sourceFolder, const QString &tag);
// A library of fixed name (a subfolder in it stays in the destination below "bin"), from the
// first of lib/x64, bin/x64, lib and bin of the SDK that holds it; nothing when none does.
void appendCopyExternLibrary(const QString &fileName, IProjectProcessingTask &task, const Sdk &sdk,
                             QString tag);
// The Qt plugin folders and libraries that the SDK has: Qt 6 from internal version 58 on.
void appendQtLibTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
QStringList getQt5Libs();
QStringList getQt6Libs();
// The editor's geodata stack, for the editions that have the editor's geodata tools.
void appendEditorGdalTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
void appendSoundTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The VR runtime, from internal version 55 on.
void appendVrTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// The shader compiler.
void appendAuxLibTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);

} // namespace Pr::Private
