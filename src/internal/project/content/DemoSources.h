#pragma once

// Where a demo keeps its build file for a build tool, and where the project gets it.

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Sdk.h>

#include <QString>

namespace Pr::Private {

// Relative to the demo's "source" folder; the .NET project lies one level above it. Empty for an
// API without one (after a soft assertion), and, with a warning, when the demo name it is made
// of could lead out of the demo's folder.
QString formDemoSrcProjectFilename(const Config &config, const Sdk &sdk, const Demo &demo);
// Relative to the project root; empty for an API without one, after a soft assertion.
QString formDemoDstProjectFilepath(const Config &config, const Sdk &sdk, const Demo &demo);

} // namespace Pr::Private
