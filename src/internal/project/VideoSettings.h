#pragma once

// The application-wide video options handed to an engine start. They come from the application
// settings only and are never stored in a project.

#include <project/Enums.h>

#include <QMetaType>
#include <QSize>

namespace Pr {

struct VideoSettings
{
    Q_GADGET

public:
    // The only producer fills every field, so the enumerations start at zero.
    VideoApp videoApp = VideoApp::VideoAuto;
    ResolutionPreset resolutionPreset = ResolutionPreset::System;
    MonitorMode monitorMode = MonitorMode::Single;
    StereoMode stereoMode = StereoMode::Disabled;
    // Used with ResolutionPreset::Custom; invalid until set.
    QSize resolution;
    bool fullscreen = false;
    bool videoDebug = false;
    bool offscreen = false;
};

} // namespace Pr

Q_DECLARE_METATYPE(Pr::VideoSettings)
