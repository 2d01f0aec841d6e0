#pragma once

// Key strings of the graphics and sound APIs that the engine command line and the application
// settings carry. Keys are compared whole, without regard to letter case.

#include <project/Enums.h>

#include <tl/optional.hpp>

#include <QString>
#include <QStringView>

namespace Pr {

// Also reads the older spellings ("dx", "direct3d11", "opengl", ...).
tl::optional<VideoApp> toVideoApp(QStringView key);
QString toString(VideoApp app);
// DirectX12 and Vulkan are marked experimental on SDKs of internal version below 54.
QString toDisplayString(VideoApp app, unsigned short internalVersion);

tl::optional<SoundApp> toSoundApp(QStringView key);
QString toString(SoundApp app);

} // namespace Pr
