/*
 * Converts the screen-related enumerations to and from the key strings that settings store, and
 * gives the user texts of the stereo and monitor modes. Each enumeration has one table of value,
 * key and, for stereo and monitor modes, display text. Parsing, key lookup and display lookup all
 * read that same table through the shared helpers, so a new value needs only a new row. Resolution
 * presets carry no display text.
 */
#include "DisplayKeys.h"

#include "private/KeyTable.h"

namespace Pr {
namespace {

using Private::Named;

// A row for every ResolutionPreset value. A size key is width, the letter x and height, spelled as
// the enumerator's name without its leading underscore, so _1920x1080 is stored as "1920x1080".
constexpr Named<ResolutionPreset> RESOLUTION_PRESETS[] = {
    {ResolutionPreset::System, "system"},
    {ResolutionPreset::Custom, "custom"},
    {ResolutionPreset::_960x540, "960x540"},
    {ResolutionPreset::_1024x576, "1024x576"},
    {ResolutionPreset::_1280x720, "1280x720"},
    {ResolutionPreset::_1366x768, "1366x768"},
    {ResolutionPreset::_1600x900, "1600x900"},
    {ResolutionPreset::_1920x1080, "1920x1080"},
    {ResolutionPreset::_2560x1440, "2560x1440"},
    {ResolutionPreset::_3840x2160, "3840x2160"},
    {ResolutionPreset::_960x600, "960x600"},
    {ResolutionPreset::_1024x640, "1024x640"},
    {ResolutionPreset::_1280x800, "1280x800"},
    {ResolutionPreset::_1440x900, "1440x900"},
    {ResolutionPreset::_1680x1050, "1680x1050"},
    {ResolutionPreset::_1920x1200, "1920x1200"},
    {ResolutionPreset::_2560x1600, "2560x1600"},
    {ResolutionPreset::_800x600, "800x600"},
    {ResolutionPreset::_1024x768, "1024x768"},
    {ResolutionPreset::_1280x960, "1280x960"},
    {ResolutionPreset::_1280x1024, "1280x1024"},
    {ResolutionPreset::_1600x1200, "1600x1200"},
    {ResolutionPreset::_2048x1536, "2048x1536"},
    {ResolutionPreset::_2560x2048, "2560x2048"},
};

// The second column is the key stored in settings and the third is the text shown to the user. The
// two differ for most rows: "vive", for example, is shown as "OpenVR".
constexpr Named<StereoMode> STEREO_MODES[] = {
    {StereoMode::Disabled, "disabled", "Disabled"},
    {StereoMode::Vision3d, "vision3d", "NVIDIA 3D Vision"},
    {StereoMode::Surround3D, "surround3d", "NVIDIA 3D Surround"},
    {StereoMode::Separate, "separate", "Dual Output"},
    {StereoMode::Oculus, "oculus", "Oculus"},
    {StereoMode::Vive, "vive", "OpenVR"},
    {StereoMode::OpenXR, "openxr", "OpenXR"},
    {StereoMode::Horizontal, "horizontal", "Side-by-Side"},
    {StereoMode::Vertical, "vertical", "Top-and-Bottom"},
    {StereoMode::Interlaced, "interlaced", "Interlaced"},
    {StereoMode::Anaglyph, "anaglyph", "Anaglyph"},
    {StereoMode::Varjo, "varjo", "Varjo"},
    {StereoMode::QuadBuffer, "quadbuffer", "Quad Buffer"},
};

// Keys are the enumerator names in lower case, such as Wall_2x1 stored as "wall_2x1".
constexpr Named<MonitorMode> MONITOR_MODES[] = {
    {MonitorMode::Single, "single", "Single"},
    {MonitorMode::Surround_3x1, "surround_3x1", "Surround 3x1"},
    {MonitorMode::WallAuto, "wallauto", "Wall Auto"},
    {MonitorMode::Wall_2x1, "wall_2x1", "Wall 2x1"},
    {MonitorMode::Wall_1x2, "wall_1x2", "Wall 1x2"},
    {MonitorMode::Wall_2x2, "wall_2x2", "Wall 2x2"},
    {MonitorMode::Wall_3x1, "wall_3x1", "Wall 3x1"},
    {MonitorMode::Wall_3x2, "wall_3x2", "Wall 3x2"},
    {MonitorMode::Wall_4x1, "wall_4x1", "Wall 4x1"},
    {MonitorMode::Wall_5x1, "wall_5x1", "Wall 5x1"},
    {MonitorMode::Projection, "projection", "Curved Screen"},
    {MonitorMode::PanoramaLinear_180, "panoramalinear_180", "Linear Panorama 180"},
    {MonitorMode::PanoramaLinear_360, "panoramalinear_360", "Linear Panorama 360"},
    {MonitorMode::PanoramaCurved_180, "panoramacurved_180", "Curved Panorama 180"},
    {MonitorMode::PanoramaCurved_360, "panoramacurved_360", "Curved Panorama 360"},
    {MonitorMode::PanoramaFisheye_180, "panoramafisheye_180", "Fisheye 180"},
    {MonitorMode::PanoramaFisheye_360, "panoramafisheye_360", "Fisheye 360"},
};

} // namespace

tl::optional<ResolutionPreset> toResolutionPreset(QStringView key)
{
    // Unlike the other two parsers, this one matches exactly, so "1920X1080" gives no preset.
    return Private::parseKey(RESOLUTION_PRESETS, key, Private::EXACT);
}

QString toString(ResolutionPreset preset)
{
    return Private::keyOf(RESOLUTION_PRESETS, preset);
}

tl::optional<StereoMode> toStereoMode(QStringView key)
{
    // The whole key is compared without regard to case, so "OpenXR" and "openxr" both give
    // StereoMode::OpenXR.
    return Private::parseKey(STEREO_MODES, key, Private::WHOLE_ANY_CASE);
}

QString toString(StereoMode mode)
{
    return Private::keyOf(STEREO_MODES, mode);
}

QString toDisplayString(StereoMode mode)
{
    return Private::displayOf(STEREO_MODES, mode);
}

tl::optional<MonitorMode> toMonitorMode(QStringView key)
{
    return Private::parseKey(MONITOR_MODES, key, Private::WHOLE_ANY_CASE);
}

QString toString(MonitorMode mode)
{
    return Private::keyOf(MONITOR_MODES, mode);
}

QString toDisplayString(MonitorMode mode)
{
    return Private::displayOf(MONITOR_MODES, mode);
}

} // namespace Pr
