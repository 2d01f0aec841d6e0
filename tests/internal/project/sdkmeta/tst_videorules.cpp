/*
 * Checks how Pr::applyGlobalVideoSettings turns a VideoSettings, an Sdk and a screen size into
 * RunOpts: graphics API, window size and video mode, fullscreen level, monitor and stereo modes,
 * and copied flags. Each Sdk is rooted at a temporary directory, so whether a plugin counts as
 * present depends only on library files a test writes there with Fakes::makeTree. m_sdkDir stays
 * empty and is shared by tests that need no plugin files. initTestCase must run first, because
 * projection() relies on the plugin name it stores.
 */
#include <project/sdkmeta/SdkMetaProvider.h>
#include <project/sdkmeta/VideoRules.h>

#include <fakes/fs/FileTree.h>
#include <utils/Host.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using Pr::MonitorMode;
using Pr::ResolutionPreset;
using Pr::StereoMode;
using Pr::VideoApp;

namespace {

// Screen size handed to apply by default; the System preset rows expect exactly this size back.
const QSize SCREEN(2560, 1440);

// Below internal version 54 a plugin's library lies in "bin", named after the plugin as it is.
constexpr quint16 VERSION_53 = 53;

// Only the internal version and version string vary between callers; id and edition are fixed, and
// the path makes the temporary directory the SDK root.
Pr::Sdk sdkIn(const QTemporaryDir &dir, quint16 internalVersion,
              const QString &version = QStringLiteral("2.18.0"))
{
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("sdk");
    sdk.path = dir.path();
    sdk.version = version;
    sdk.internalVersion = internalVersion;
    sdk.edition = Pr::Edition::Orrery;
    return sdk;
}

// Builds the relative path where the version-53 layout expects a plugin library, e.g. plugin "Foo"
// gives "bin/libFoo_x64.so".
QString floatLibraryAt53(const QString &plugin)
{
    return QStringLiteral("bin/lib%1_x64.so").arg(plugin);
}

// Starts from a default RunOpts on every call, so no result from an earlier case can leak into the
// next comparison.
Pr::RunOpts apply(const Pr::Sdk &sdk, const Pr::VideoSettings &settings, QSize screen = SCREEN)
{
    Pr::RunOpts opts;
    Pr::applyGlobalVideoSettings(opts, sdk, settings, screen);
    return opts;
}

} // namespace

class tst_VideoRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reads the projection plugin name from the version-53 metadata once; if none is named, the
    // whole test object fails here.
    void initTestCase()
    {
        QVERIFY(m_sdkDir.isValid());
        const tl::optional<QString> projection = Pr::SdkMetaProvider::getMonitorModePlugin(
            sdkIn(m_sdkDir, VERSION_53), MonitorMode::Projection);
        QVERIFY2(projection && !projection->isEmpty(), "the release names a projection plugin");
        m_projectionPlugin = *projection;
    }

    // Both the internal version and the version string decide the result: Vulkan and DirectX 12
    // fall back to VideoAuto at 52 while Vulkan is kept at 53, OpenGL is kept on 2.18.1 but not on
    // 2.19.0, and DirectX 11 is kept at 56 but not at 57.
    void videoApi_data()
    {
        QTest::addColumn<VideoApp>("app");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QString>("version");
        QTest::addColumn<VideoApp>("used");

        QTest::newRow("Vulkan at 52") << VideoApp::Vulkan << quint16(52) << "2.17.0"
                                      << VideoApp::VideoAuto;
        QTest::newRow("DirectX 12 at 52") << VideoApp::DirectX12 << quint16(52) << "2.17.0"
                                          << VideoApp::VideoAuto;
        QTest::newRow("Vulkan at 53") << VideoApp::Vulkan << quint16(53) << "2.18.0"
                                      << VideoApp::Vulkan;
        QTest::newRow("OpenGL on 2.19.0") << VideoApp::OpenGL << quint16(56) << "2.19.0"
                                          << VideoApp::VideoAuto;
        QTest::newRow("OpenGL on 2.18.1") << VideoApp::OpenGL << quint16(54) << "2.18.1"
                                          << VideoApp::OpenGL;
        QTest::newRow("DirectX 11 at 56") << VideoApp::DirectX11 << quint16(56) << "2.19.0"
                                          << VideoApp::DirectX11;
        QTest::newRow("DirectX 11 at 57") << VideoApp::DirectX11 << quint16(57) << "2.20.0"
                                          << VideoApp::VideoAuto;
    }

    void videoApi()
    {
        QFETCH(VideoApp, app);
        QFETCH(quint16, internalVersion);
        QFETCH(QString, version);
        QFETCH(VideoApp, used);

        Pr::VideoSettings settings;
        settings.videoApp = app;
        QCOMPARE(apply(sdkIn(m_sdkDir, internalVersion, version), settings).videoApp, used);
    }

    // Fixed presets map to numeric video modes that skip 9, so _960x600 gives mode 10. System and
    // Custom give mode -1 with the screen or custom size, and an unusable input falls back to mode
    // 1 at 960x540.
    void windowSize_data()
    {
        QTest::addColumn<ResolutionPreset>("preset");
        QTest::addColumn<QSize>("custom");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");

        // Size expected when nothing can be derived; it equals the first fixed preset.
        const QSize unchanged(960, 540);
        QTest::newRow("first fixed") << ResolutionPreset::_960x540 << QSize() << SCREEN << 1
                                     << QSize(960, 540);
        QTest::newRow("1920x1080") << ResolutionPreset::_1920x1080 << QSize() << SCREEN << 6
                                   << QSize(1920, 1080);
        QTest::newRow("after the gap at 9") << ResolutionPreset::_960x600 << QSize() << SCREEN
                                            << 10 << QSize(960, 600);
        QTest::newRow("800x600") << ResolutionPreset::_800x600 << QSize() << SCREEN << 18
                                 << QSize(800, 600);
        QTest::newRow("last fixed") << ResolutionPreset::_2560x2048 << QSize() << SCREEN << 24
                                    << QSize(2560, 2048);
        QTest::newRow("System") << ResolutionPreset::System << QSize() << SCREEN << -1 << SCREEN;
        // An empty screen size cannot serve System, so the fallback size is expected instead.
        QTest::newRow("System, no screen") << ResolutionPreset::System << QSize() << QSize() << -1
                                           << unchanged;
        QTest::newRow("Custom") << ResolutionPreset::Custom << QSize(1234, 567) << SCREEN << -1
                                << QSize(1234, 567);
        QTest::newRow("unknown preset") << ResolutionPreset(24) << QSize() << SCREEN << 1
                                        << unchanged;
    }

    void windowSize()
    {
        QFETCH(ResolutionPreset, preset);
        QFETCH(QSize, custom);
        QFETCH(QSize, screen);
        QFETCH(int, mode);
        QFETCH(QSize, size);

        Pr::VideoSettings settings;
        settings.resolutionPreset = preset;
        settings.resolution = custom;
        // The version is pinned so that only the resolution inputs change between rows.
        const Pr::RunOpts opts = apply(sdkIn(m_sdkDir, VERSION_53), settings, screen);
        QCOMPARE(int(opts.videoMode), mode);
        QCOMPARE(QSize(opts.width, opts.height), size);
    }

    // fullscreen 2 marks an accepted projection mode; 1 means fullscreen stayed on but the mode
    // fell back to Single, either because no library file exists or because the metadata lists no
    // projection mode.
    void projection_data()
    {
        QTest::addColumn<bool>("pluginShipped");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<int>("fullscreen");
        QTest::addColumn<MonitorMode>("monitor");

        QTest::newRow("offered") << true << VERSION_53 << 2 << MonitorMode::Projection;
        QTest::newRow("plugin missing") << false << VERSION_53 << 1 << MonitorMode::Single;
        // The metadata of internal version 56 lists no projection mode at all.
        QTest::newRow("not listed") << true << quint16(56) << 1 << MonitorMode::Single;
    }

    void projection()
    {
        QFETCH(bool, pluginShipped);
        QFETCH(quint16, internalVersion);
        QFETCH(int, fullscreen);
        QFETCH(MonitorMode, monitor);

        // A fresh directory per row keeps one row's plugin file out of the other rows and out of
        // m_sdkDir.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (pluginShipped)
            QVERIFY(Fakes::makeTree(dir.path(), {floatLibraryAt53(m_projectionPlugin)}));
        Pr::VideoSettings settings;
        settings.fullscreen = true;
        settings.monitorMode = MonitorMode::Projection;
        const Pr::RunOpts opts = apply(sdkIn(dir, internalVersion), settings);
        QCOMPARE(int(opts.fullscreen), fullscreen);
        QCOMPARE(opts.monitorMode, monitor);

        // A windowed request is expected to give fullscreen 0 whatever the monitor mode and plugin
        // state.
        settings.fullscreen = false;
        QCOMPARE(int(apply(sdkIn(dir, internalVersion), settings).fullscreen), 0);
    }

    // A rejected stereo mode leaves fullscreen at 1; an accepted one raises it to 2, as projection
    // does.
    void stereo()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Pr::Sdk sdk = sdkIn(dir, VERSION_53);
        Pr::VideoSettings settings;
        settings.fullscreen = true;
        // Varjo is Windows-only: never offered here.
        settings.stereoMode = StereoMode::Varjo;
        Pr::RunOpts opts = apply(sdk, settings);
        QCOMPARE(opts.stereoMode, StereoMode::Disabled);
        QCOMPARE(int(opts.fullscreen), 1);

        // Internal version 56 does not list Oculus.
        settings.stereoMode = StereoMode::Oculus;
        QCOMPARE(apply(sdkIn(dir, 56), settings).stereoMode, StereoMode::Disabled);

        // If the version-53 metadata has no Oculus mode the test ends early and passes without
        // checking acceptance.
        if (!Pr::SdkMetaProvider::hasStereoMode(sdk, StereoMode::Oculus))
            return;
        const QString plugin = Pr::SdkMetaProvider::getStereoModePlugin(sdk, StereoMode::Oculus);
        // With an empty plugin name no file is written, and Oculus is still expected to be
        // accepted.
        if (!plugin.isEmpty())
            QVERIFY(Fakes::makeTree(dir.path(), {floatLibraryAt53(plugin)}));
        opts = apply(sdk, settings);
        QCOMPARE(opts.stereoMode, StereoMode::Oculus);
        QCOMPARE(int(opts.fullscreen), 2);
    }

    // The second call reuses the same opts, so it proves false values overwrite earlier true ones
    // instead of leaving them set.
    void flagsCopied()
    {
        Pr::VideoSettings settings;
        settings.videoDebug = true;
        settings.offscreen = true;
        Pr::RunOpts opts = apply(sdkIn(m_sdkDir, VERSION_53), settings);
        QCOMPARE(int(opts.videoDebug), 1);
        QCOMPARE(int(opts.offscreen), 1);
        settings.videoDebug = false;
        settings.offscreen = false;
        Pr::applyGlobalVideoSettings(opts, sdkIn(m_sdkDir, VERSION_53), settings, SCREEN);
        QCOMPARE(int(opts.videoDebug), 0);
        QCOMPARE(int(opts.offscreen), 0);
    }

    // The screen size is read on the GUI thread first; the later call runs on a std::thread
    // without a screen argument and must still yield that same size. Default settings are expected
    // to give mode -1, as the System rows do.
    void workerThreadGetsTheRecordedScreen()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QSize onGuiThread = Utils::Host::screenResolution();
        QCOMPARE(onGuiThread, screen->size());

        Pr::VideoSettings settings;
        const Pr::Sdk sdk = sdkIn(m_sdkDir, VERSION_53);
        Pr::RunOpts opts;
        // The lambda captures opts, sdk and settings by reference; join() keeps them alive until
        // it finishes and makes the write visible before the comparisons.
        std::thread worker([&] { Pr::applyGlobalVideoSettings(opts, sdk, settings); });
        worker.join();
        QCOMPARE(int(opts.videoMode), -1);
        QCOMPARE(QSize(opts.width, opts.height), onGuiThread);
    }

    // Scans internal versions from 40 upwards for the first whose metadata gives both editor and
    // engine source paths, failing if none appears below 100; each root is then that path plus
    // "/Foo".
    void pluginSourceRoots()
    {
        // The first release whose metadata gives both source folders.
        quint16 version = 40;
        while (version < 100
               && (Pr::SdkMetaProvider::getEditorPluginsSourcePath(version).isEmpty()
                   || Pr::SdkMetaProvider::getEnginePluginsSourcePath(version).isEmpty()))
            ++version;
        QVERIFY(version < 100);
        QCOMPARE(Pr::getEditorPluginSrcRoot(QStringLiteral("Foo"), version),
                 Pr::SdkMetaProvider::getEditorPluginsSourcePath(version) + "/Foo");
        QCOMPARE(Pr::getEnginePluginSrcRoot(QStringLiteral("Foo"), version),
                 Pr::SdkMetaProvider::getEnginePluginsSourcePath(version) + "/Foo");
    }

private:
    // Created once per test object and never written to.
    QTemporaryDir m_sdkDir;
    // Set by initTestCase before any test slot runs.
    QString m_projectionPlugin;
};

// A GUI application object is needed because workerThreadGetsTheRecordedScreen reads
// QGuiApplication::primaryScreen.
QTEST_MAIN(tst_VideoRules)
#include "tst_videorules.moc"
