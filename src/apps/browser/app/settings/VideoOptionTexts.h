#pragma once

#include <project/DisplayKeys.h>

#include <QString>

namespace App {

// The translation context of the video options' names.
inline constexpr char VIDEO_OPTIONS_CONTEXT[] = "VideoOptions";

// An option's name in the language of the interface; the project library names it in English.
QString videoOptionText(Pr::MonitorMode mode);
QString videoOptionText(Pr::StereoMode mode);

} // namespace App
