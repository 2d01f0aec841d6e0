#pragma once

// What the built-in metadata and the SDK's files let one engine start use of the global video
// settings.

#include <project/Enums.h>
#include <project/Sdk.h>
#include <project/VideoSettings.h>
#include <project/sdkmeta/RunOpts.h>

#include <QSize>
#include <QString>

namespace Pr {

// The metadata lists the mode, and the SDK ships the plugin it names, if any.
bool isStereoModeAvailable(StereoMode mode, const Sdk &sdk);
bool isMonitorModeAvail(MonitorMode mode, const Sdk &sdk);

// Fills the video fields of the options from the settings, falling back where the SDK does not
// offer a choice. The window of the System preset is the primary screen's size.
void applyGlobalVideoSettings(RunOpts &opts, const Sdk &sdk, const VideoSettings &settings);
// The same with the screen size given; an invalid size leaves width and height as they were.
void applyGlobalVideoSettings(RunOpts &opts, const Sdk &sdk, const VideoSettings &settings,
                              QSize screenSize);

// The path below the source folder of the release's editor or engine plugin templates.
QString getEditorPluginSrcRoot(const QString &path, quint16 internalVersion);
QString getEnginePluginSrcRoot(const QString &path, quint16 internalVersion);

} // namespace Pr
