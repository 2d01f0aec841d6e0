#pragma once

// The vocabulary of the project side. Every enumeration lives in this one header because Qt gives a
// namespace a single meta-object, and QML reaches all of them through it ("Pr.Enum.AppApi.Cs_Dnc").
// The underlying types are part of the binary forms that store these values: keep them.

#include <QFlags>
#include <QHashFunctions>
#include <QObject>

namespace Pr {
Q_NAMESPACE

// Floating-point precision of the engine binaries.
enum class Precision : quint8 {
    Float = 0,
    Double = 1,
    Both = 2,
};
Q_ENUM_NS(Precision)
inline constexpr Precision DEFAULT_PRECISION = Precision::Double;

inline uint qHash(Precision precision, uint seed = 0) noexcept
{
    return ::qHash(static_cast<quint8>(precision), seed);
}

// Which engine binaries a project uses.
enum class BinType : qint32 {
    Release = 0,
    Dev = 1,
};
Q_ENUM_NS(BinType)
inline constexpr BinType DEFAULT_BINTYPE = BinType::Dev;

enum class IdeType : quint8 {
    Default = 0,
    Custom = 1,
};
Q_ENUM_NS(IdeType)

enum class Edition : quint8 {
    Tessel = 1,
    Revel = 2,
    Gantry = 4,
    Orrery = 8,
    Cairn = 16,
};
Q_ENUM_NS(Edition)
Q_DECLARE_FLAGS(Editions, Edition)
Q_FLAG_NS(Editions)
inline constexpr Edition DEFAULT_EDITION = Edition::Tessel;

// Kind of SDK package; BinEditor is the editor-only package.
enum class SdkType : quint8 {
    Bin = 0,
    Src = 1,
    BinChannel = 2,
    BinPro = 3,
    BinEditor = 4,
    Evaluation = 5,
};
Q_ENUM_NS(SdkType)
inline constexpr SdkType DEFAULT_SDKTYPE = SdkType::Bin;

// Application template a project is built from. IgVr exists only as a choice of the dialogs:
// projects store Ig and Vr instead, so it has no key.
enum class AppTemplate : quint8 {
    Empty = 0,
    EmptyDnc = 1,
    Ig = 2,
    Vr = 3,
    VrDnc = 4,
    IgVr = 5,
};
Q_ENUM_NS(AppTemplate)

inline uint qHash(AppTemplate appTemplate, uint seed = 0) noexcept
{
    return ::qHash(static_cast<quint8>(appTemplate), seed);
}

// Build system and language of a project.
enum class AppApi : quint16 {
    BScript = 1,
    Cpp_Vs2015 = 2,
    Cpp_Vs2013 = 4,
    Cpp_Sdl_Vs = 8,
    Cpp_GnuMake = 16,
    Cpp_QMake = 32,
    Cpp_CMake = 64,
    Cpp_CMake_QtBased = 128,
    Cs_Dnc = 256,
    Cs_Vs = 512,

    CPP_APIS = Cpp_Vs2015 | Cpp_Vs2013 | Cpp_Sdl_Vs | Cpp_GnuMake | Cpp_QMake | Cpp_CMake
               | Cpp_CMake_QtBased,
    VS_APIS = Cpp_Vs2015 | Cpp_Vs2013 | Cpp_Sdl_Vs | Cs_Dnc | Cs_Vs,
    CS_APIS = Cs_Dnc | Cs_Vs,
    WIN_APIS = BScript | Cpp_Vs2015 | Cpp_Vs2013 | Cpp_Sdl_Vs | Cpp_QMake | Cpp_CMake
               | Cpp_CMake_QtBased | Cs_Dnc | Cs_Vs,
    LINUX_APIS = BScript | Cpp_GnuMake | Cpp_QMake | Cpp_CMake | Cpp_CMake_QtBased | Cs_Dnc,
};
Q_ENUM_NS(AppApi)
Q_DECLARE_FLAGS(AppApis, AppApi)
Q_FLAG_NS(AppApis)
inline constexpr AppApi DEFAULT_API = AppApi::Cs_Dnc;

inline uint qHash(AppApi api, uint seed = 0) noexcept
{
    return ::qHash(static_cast<quint16>(api), seed);
}

// Optional project components.
enum class Feature : qint32 {
    None = 0,
    ComponentSystem = 1,
    BuildTool = 2,
    RuntimesGenerator = 4,
    FerrowDistributed = 8,
    EditorPlugin = 16,
    EnginePlugin = 32,
    AiDocs = 64,
};
Q_ENUM_NS(Feature)
Q_DECLARE_FLAGS(Features, Feature)
Q_FLAG_NS(Features)

// Graphics API passed to the engine.
enum class VideoApp : qint32 {
    VideoAuto = 0,
    DirectX11 = 1,
    DirectX12 = 2,
    OpenGL = 3,
    Vulkan = 4,
    VideoNull = 5,
};
Q_ENUM_NS(VideoApp)

enum class SoundApp : qint32 {
    SoundAuto = 0,
    OpenAL = 1,
    SoundNull = 2,
};
Q_ENUM_NS(SoundApp)

enum class StereoMode : qint32 {
    Disabled = 0,
    Vision3d = 1,
    Surround3D = 2,
    Separate = 3,
    Oculus = 4,
    Vive = 5,
    OpenXR = 6,
    Horizontal = 7,
    Vertical = 8,
    Interlaced = 9,
    Anaglyph = 10,
    Varjo = 11,
    QuadBuffer = 12,
};
Q_ENUM_NS(StereoMode)

// Multi-monitor layout of the engine window.
enum class MonitorMode : qint32 {
    Single = 0,
    Surround_3x1 = 1,
    WallAuto = 2,
    Wall_2x1 = 3,
    Wall_1x2 = 4,
    Wall_2x2 = 5,
    Wall_3x1 = 6,
    Wall_3x2 = 7,
    Wall_4x1 = 8,
    Wall_5x1 = 9,
    Projection = 10,
    PanoramaLinear_180 = 11,
    PanoramaLinear_360 = 12,
    PanoramaCurved_180 = 13,
    PanoramaCurved_360 = 14,
    PanoramaFisheye_180 = 15,
    PanoramaFisheye_360 = 16,
};
Q_ENUM_NS(MonitorMode)

// Window size of an engine start: the primary screen, the custom size of the video settings, or
// a fixed size.
enum class ResolutionPreset : qint32 {
    System = 0,
    Custom = 1,
    _960x540 = 2,
    _1024x576 = 3,
    _1280x720 = 4,
    _1366x768 = 5,
    _1600x900 = 6,
    _1920x1080 = 7,
    _2560x1440 = 8,
    _3840x2160 = 9,
    _960x600 = 10,
    _1024x640 = 11,
    _1280x800 = 12,
    _1440x900 = 13,
    _1680x1050 = 14,
    _1920x1200 = 15,
    _2560x1600 = 16,
    _800x600 = 17,
    _1024x768 = 18,
    _1280x960 = 19,
    _1280x1024 = 20,
    _1600x1200 = 21,
    _2048x1536 = 22,
    _2560x2048 = 23,
};
Q_ENUM_NS(ResolutionPreset)

// What a migration to a newer SDK updates.
enum class MigrationFlags : qint32 {
    None = 0,
    Source = 1,
    VsCode = 2,
    CSProj = 4,
    Content = 8,
    SOURCE_MIGRATION_FLAGS = Source | VsCode | CSProj,
};
Q_ENUM_NS(MigrationFlags)

// A project's state with respect to the running OS.
enum class CrossOsStatus : quint8 {
    SingleOs = 0,
    CrossOsUpToDate = 1,
    OtherOs = 2,
    CrossOsNeedsUpgrade = 3,
};
Q_ENUM_NS(CrossOsStatus)

} // namespace Pr

Q_DECLARE_OPERATORS_FOR_FLAGS(Pr::Editions)
Q_DECLARE_OPERATORS_FOR_FLAGS(Pr::AppApis)
Q_DECLARE_OPERATORS_FOR_FLAGS(Pr::Features)
