#pragma once

// Key strings and display texts of how the engine fills the screens: window size, stereo output
// and monitor layout.

#include <project/Enums.h>

#include <tl/optional.hpp>

#include <QString>
#include <QStringView>

namespace Pr {

// The key must match letter for letter: "system", "custom", or a size such as "1920x1080".
tl::optional<ResolutionPreset> toResolutionPreset(QStringView key);
QString toString(ResolutionPreset preset);

// Compared whole, without regard to letter case.
tl::optional<StereoMode> toStereoMode(QStringView key);
QString toString(StereoMode mode);
QString toDisplayString(StereoMode mode);

// Compared whole, without regard to letter case.
tl::optional<MonitorMode> toMonitorMode(QStringView key);
QString toString(MonitorMode mode);
QString toDisplayString(MonitorMode mode);

} // namespace Pr
