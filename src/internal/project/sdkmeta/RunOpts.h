#pragma once

// Everything one start of an engine program needs, fully resolved. The signed 8-bit fields whose
// default is -1 are "not set": the command line gets nothing for them.

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Project.h>
#include <project/Samples.h>
#include <project/Sdk.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Pr {

struct RunOpts
{
    // Selects the options of the editor instead of those of the application.
    struct RunEditorTag
    {};

    // The project's application in its folder root (empty for launch scripts).
    static RunOpts create(const Project &project, const QString &root, bool debug);
    static RunOpts create(const Project &project, const QString &root, bool debug, RunEditorTag);
    // A project that a request describes, for the launch scripts.
    static RunOpts create(const Config &config, const Sdk &sdk, bool debug);
    static RunOpts create(const Config &config, const Sdk &sdk, bool debug, RunEditorTag);
    static RunOpts create(const Sample &sample, const Sdk &sdk);
    static RunOpts create(const Sample &sample, const Sdk &sdk, RunEditorTag);
    static RunOpts create(const Demo &demo, const Sdk &sdk);

    QString binPath;
    QString binName;
    QStringList rpath;
    quint16 sdkVersion = 0;
    // What binName is. The .NET kinds start through the "dotnet" driver when binName is an
    // assembly or a project file.
    enum BinKind : quint8 {
        // An executable.
        Native = 0,
        // A C# project of the framework API.
        CsFramework = 1,
        // A .NET assembly.
        CsAssembly = 2,
        // An SDK's C# sample started from its project file.
        CsProject = 3,
    };
    quint8 binKind = Native;
    bool debug = false;
    VideoApp videoApp = VideoApp::VideoAuto;
    qint8 vsync = 0;
    qint8 videoRefresh = 0;
    qint8 videoMultisample = -1;
    qint8 videoDebug = 0;
    float videoGamma = 1.0f;
    // -1: width and height give the window size.
    qint8 videoMode = 1;
    qint16 width = 960;
    qint16 height = 540;
    qint8 resizable = 1;
    // 0 a window, 1 full screen, 2 the variant for projection, head-mounted stereo and plugins
    // that cannot go full screen.
    qint8 fullscreen = 0;
    qint8 offscreen = 0;
    SoundApp soundApp = SoundApp::SoundAuto;
    QString dataPath = QStringLiteral("../data/");
    QStringList externPackages;
    QStringList extraDataPaths;
    QStringList pluginPaths;
    QString cachePath;
    QString engineConfig;
    QString engineLog;
    QString systemScript;
    QString editorScript;
    QString guiPath;
    QString projectName;
    StereoMode stereoMode = StereoMode::Disabled;
    MonitorMode monitorMode = MonitorMode::Single;
    qint8 texturesQuality = -1;
    qint8 anisotropy = -1;
    qint8 filter = -1;
    qint8 shadersQuality = -1;
    qint8 dof = -1;
    qint8 motionBlur = -1;
    qint8 reflection = -1;
    qint8 refraction = -1;
    qint8 parallax = -1;
    qint8 shadowShafts = -1;
    qint8 ssao = -1;
    qint8 shadows = -1;
    qint8 taa = -1;
    qint8 fxaa = -1;
    qint8 antialiasing = -1;
    qint8 materialsLoadingMode = -1;
    // -1: not passed.
    qint8 microprofile = 0;
    // No automatic saving of the engine configuration.
    bool configReadOnly = true;
    QString world;
    QStringList extraArgs;
    QStringList consoleCommands;
    QStringList plugins;
    QStringList defines;
};

} // namespace Pr
