#pragma once

// C# projects: the engine's .NET assemblies next to the engine, and for .NET projects the edits of
// the user's C# project file and the build after the project is made or reconfigured.

#include <project/Config.h>
#include <project/Sdk.h>
#include <project/processing/IProjectProcessingTask.h>

namespace Pr::Private {

// A Visual Studio C# project: the wrapper library and the C# assembly, the debug one from the
// SDK's bin folder, the release one from the engine folder of the Config's build type.
void appendCSVSTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// A .NET project: the wrapper library, the C# assembly and the property generator, the ".NET
// Core" builds of both up to internal version 48. Queued without looking at the SDK.
void appendCSDNCTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);
// A .NET project: every apostrophe of its C# project file written as "&apos;", when the queue
// gets there.
void appendFixupCsprojTask(IProjectProcessingTask &task, const Config &config);
// A .NET project: the configurations it cannot build taken out of its C# project and solution
// files, the others built with "dotnet", when the queue gets there.
void appendCompileProjectTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk);

} // namespace Pr::Private
