#pragma once

// The stages of run options after RunOpts::create: the project's own run or edit settings, and
// the pieces of a demo's options.

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/LaunchSettings.h>
#include <project/Project.h>
#include <project/Sdk.h>
#include <project/sdkmeta/RunOpts.h>

#include <QString>

namespace Pr {

// A Custom application replaces binName by the settings' file name as it stands; the runner
// refuses names that are not one path component before it gets here.
void applyRunSettings(const RunSettings &settings, BinType binType, RunOpts &opts,
                      const QString &root);
void applyEditSettings(const EditSettings &settings, BinType binType, RunOpts &opts);

// A project made from the request with the SDK as its host SDK.
Project makeProjectForRun(const Config &config, const Sdk &sdk);

// The folder of the demo's binary: its "bin", the SDK's for a demo without an application of its
// own, "bin/float" for a demo of both precisions on an SDK without double precision.
QString computeCwd(const Demo &demo, const Sdk &sdk);
// The base name of the demo's binary; empty when its own application is not a plain file name.
QString computeExecFilename(const Demo &demo, const Sdk &sdk);

} // namespace Pr
