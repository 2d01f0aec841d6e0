/*
 * Converts the graphics and sound API enumerations to and from their key strings through one table
 * each. It also builds the graphics API's display text, marking the newer APIs as experimental on
 * older SDKs.
 */
#include "EngineKeys.h"

#include "private/KeyTable.h"

namespace Pr {
namespace {

using Private::Named;

// Several rows may share a value. The rows without display text add spellings that toVideoApp
// accepts.
constexpr Named<VideoApp> VIDEO_APPS[] = {
    {VideoApp::VideoAuto, "auto", "Auto"},
    {VideoApp::DirectX11, "dx11", "DirectX11"},
    {VideoApp::DirectX11, "dx"},
    {VideoApp::DirectX11, "direct3d11"},
    {VideoApp::DirectX12, "dx12", "DirectX12"},
    {VideoApp::DirectX12, "direct3d12"},
    {VideoApp::OpenGL, "gl", "OpenGL"},
    {VideoApp::OpenGL, "opengl"},
    {VideoApp::Vulkan, "vk", "Vulkan"},
    {VideoApp::Vulkan, "vulkan"},
    {VideoApp::VideoNull, "null", "Null"},
};

constexpr Named<SoundApp> SOUND_APPS[] = {
    {SoundApp::SoundAuto, "auto"},
    {SoundApp::OpenAL, "openal"},
    {SoundApp::SoundNull, "null"},
};

constexpr unsigned short STABLE_NEW_APIS_INTERNAL_VERSION = 54;

} // namespace

tl::optional<VideoApp> toVideoApp(QStringView key)
{
    return Private::parseKey(VIDEO_APPS, key, Private::WHOLE_ANY_CASE);
}

QString toString(VideoApp app)
{
    return Private::keyOf(VIDEO_APPS, app);
}

QString toDisplayString(VideoApp app, unsigned short internalVersion)
{
    const QString text = Private::displayOf(VIDEO_APPS, app);
    // Example: DirectX12 on internal version 53 shows as "DirectX12 (Experimental)" and on 54 as
    // "DirectX12". DirectX11 never gets the mark.
    const bool experimental = (app == VideoApp::DirectX12 || app == VideoApp::Vulkan)
                              && internalVersion < STABLE_NEW_APIS_INTERNAL_VERSION;
    return experimental ? text + QStringLiteral(" (Experimental)") : text;
}

tl::optional<SoundApp> toSoundApp(QStringView key)
{
    return Private::parseKey(SOUND_APPS, key, Private::WHOLE_ANY_CASE);
}

QString toString(SoundApp app)
{
    return Private::keyOf(SOUND_APPS, app);
}

} // namespace Pr
