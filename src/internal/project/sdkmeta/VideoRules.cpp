/*
 * Turns the global video settings into the video fields of one engine run's options, checking each
 * choice against the SDK and falling back to a default where the SDK does not offer it.
 * applyGlobalVideoSettings sets the fields in a fixed order: video API, window size, full-screen
 * mode, debug and offscreen flags, then monitor and stereo modes. A stereo or monitor mode counts
 * as available when the metadata provider lists it and the SDK ships its named plugin, if any, in
 * float precision. fullscreenMode uses both checks.
 */
#include "VideoRules.h"

#include "SdkMetaProvider.h"

#include <fs/Utils.h>
#include <project/PluginRules.h>
#include <project/SdkRules.h>
#include <utils/Host.h>

#include <array>

namespace Pr {

namespace {

// An engine video mode number paired with the window size that goes with it.
struct FixedSize
{
    qint8 mode;
    qint16 width;
    qint16 height;
};

// By preset, from the first fixed one; the engine's mode numbers skip 0, 9 and 17.
constexpr std::array<FixedSize, 22> FIXED_SIZES{{
    {1, 960, 540},    {2, 1024, 576},   {3, 1280, 720},   {4, 1366, 768},   {5, 1600, 900},
    {6, 1920, 1080},  {7, 2560, 1440},  {8, 3840, 2160},  {10, 960, 600},   {11, 1024, 640},
    {12, 1280, 800},  {13, 1440, 900},  {14, 1680, 1050}, {15, 1920, 1200}, {16, 2560, 1600},
    {18, 800, 600},   {19, 1024, 768},  {20, 1280, 960},  {21, 1280, 1024}, {22, 1600, 1200},
    {23, 2048, 1536}, {24, 2560, 2048},
}};

// The mode set whenever the size comes from the screen or from a custom resolution rather than
// from FIXED_SIZES.
constexpr qint8 EXPLICIT_SIZE_MODE = -1;

// Any video API not named here, VideoAuto included, is always offered.
bool offersVideoApp(VideoApp app, const Sdk &sdk)
{
    switch (app) {
    case VideoApp::DirectX12:
    case VideoApp::Vulkan:
        return allowsModernVideoApps(sdk.internalVersion);
    case VideoApp::OpenGL:
        return supportsOpenGL(sdk.version, sdk.edition);
    case VideoApp::DirectX11:
        return supportsDirectX11(sdk.internalVersion);
    default:
        return true;
    }
}

void setExplicitSize(RunOpts &opts, QSize size)
{
    opts.videoMode = EXPLICIT_SIZE_MODE;
    // The mode is set even when the size is invalid, and the previous width and height are then
    // kept.
    if (!size.isValid())
        return;
    opts.width = qint16(size.width());
    opts.height = qint16(size.height());
}

void applyWindowSize(RunOpts &opts, const VideoSettings &settings, QSize screenSize)
{
    switch (settings.resolutionPreset) {
    case ResolutionPreset::System:
        setExplicitSize(opts, screenSize);
        return;
    case ResolutionPreset::Custom:
        setExplicitSize(opts, settings.resolution);
        return;
    default:
        break;
    }
    // Presets from _960x540 onward must follow FIXED_SIZES order. For example, the third preset
    // after _960x540 gives index 3, which is mode 4 at 1366x768. An index outside the table leaves
    // the options untouched.
    const int index = int(settings.resolutionPreset) - int(ResolutionPreset::_960x540);
    if (index < 0 || index >= int(FIXED_SIZES.size()))
        return;
    const FixedSize &fixed = FIXED_SIZES[size_t(index)];
    opts.videoMode = fixed.mode;
    opts.width = fixed.width;
    opts.height = fixed.height;
}

bool isHeadMounted(StereoMode mode)
{
    return mode == StereoMode::Oculus || mode == StereoMode::Vive || mode == StereoMode::Varjo;
}

qint8 fullscreenMode(const VideoSettings &settings, const Sdk &sdk)
{
    if (!settings.fullscreen)
        return 0;
    // Returns 0 when the window is not full screen. Returns 2 when the chosen projection monitor
    // mode or head-mounted stereo mode is available. Returns 1 otherwise.
    qint8 mode = settings.monitorMode == MonitorMode::Projection
                         && isMonitorModeAvail(MonitorMode::Projection, sdk)
                     ? 2
                     : 1;
    if (isHeadMounted(settings.stereoMode) && isStereoModeAvailable(settings.stereoMode, sdk))
        mode = 2;
    return mode;
}

} // namespace

bool isStereoModeAvailable(StereoMode mode, const Sdk &sdk)
{
    if (!SdkMetaProvider::hasStereoMode(sdk, mode))
        return false;
    const QString plugin = SdkMetaProvider::getStereoModePlugin(sdk, mode);
    // An empty plugin name means the mode needs no plugin.
    return plugin.isEmpty() || hasBrakmorPlugin(plugin, sdk, Precision::Float);
}

bool isMonitorModeAvail(MonitorMode mode, const Sdk &sdk)
{
    // No value means the metadata does not list the mode; an empty name means the mode needs no
    // plugin.
    const tl::optional<QString> plugin = SdkMetaProvider::getMonitorModePlugin(sdk, mode);
    if (!plugin)
        return false;
    return plugin->isEmpty() || hasBrakmorPlugin(*plugin, sdk, Precision::Float);
}

void applyGlobalVideoSettings(RunOpts &opts, const Sdk &sdk, const VideoSettings &settings)
{
    applyGlobalVideoSettings(opts, sdk, settings, Utils::Host::screenResolution());
}

void applyGlobalVideoSettings(RunOpts &opts, const Sdk &sdk, const VideoSettings &settings,
                              QSize screenSize)
{
    opts.videoApp = offersVideoApp(settings.videoApp, sdk) ? settings.videoApp
                                                           : VideoApp::VideoAuto;
    applyWindowSize(opts, settings, screenSize);
    opts.fullscreen = fullscreenMode(settings, sdk);
    opts.videoDebug = settings.videoDebug;
    opts.offscreen = settings.offscreen;
    // Unavailable modes fall back to Single or Disabled, and Disabled skips the availability
    // check.
    opts.monitorMode = isMonitorModeAvail(settings.monitorMode, sdk) ? settings.monitorMode
                                                                     : MonitorMode::Single;
    opts.stereoMode = settings.stereoMode != StereoMode::Disabled
                              && isStereoModeAvailable(settings.stereoMode, sdk)
                          ? settings.stereoMode
                          : StereoMode::Disabled;
}

QString getEditorPluginSrcRoot(const QString &path, quint16 internalVersion)
{
    return Fs::join(SdkMetaProvider::getEditorPluginsSourcePath(internalVersion), path);
}

QString getEnginePluginSrcRoot(const QString &path, quint16 internalVersion)
{
    return Fs::join(SdkMetaProvider::getEnginePluginsSourcePath(internalVersion), path);
}

} // namespace Pr
