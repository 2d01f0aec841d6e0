/*
 * Exercises Settings over a fake ConfigFile that every test shares. init clears the fake before
 * each test. Most tests write through Settings, call reopen(), then check both the stored value
 * and what Settings reads back. Table-driven tests reach many options through one body:
 * FLAG_OPTIONS pairs each boolean key with its setter, getter and default, and setByKey/getByKey
 * dispatch enumeration settings by their key. Other tests write raw values into the fake to see
 * how Settings parses stored text, wrong types, empty strings and unknown names, and how unset
 * paths fall back to the application data folder.
 */
#include <settings/Settings.h>

#include <fakes/config/ConfigFile.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

using Sttgs::Settings;

namespace {

// key refers to the library's key constant instead of copying it. byDefault is what an empty
// configuration must return.
struct FlagOption
{
    const QString &key;
    void (Settings::*set)(bool);
    bool (Settings::*get)() const;
    bool byDefault;
};

// Each entry becomes one data row of flags(), named after its key.
const FlagOption FLAG_OPTIONS[] = {
    {Sttgs::SHOW_WELCOME_SCREEN_KEY, &Settings::setShowWelcomeScreen, &Settings::isShowWelcomeScreen, true},
    {Sttgs::CLOSE_TO_TRAY_KEY, &Settings::setCloseToTray, &Settings::isCloseToTray, false},
    {Sttgs::FULLSCREEN_KEY, &Settings::setFullscreen, &Settings::isFullscreen, false},
    {Sttgs::VIDEO_DEBUG_KEY, &Settings::setVideoDebug, &Settings::isVideoDebug, false},
    {Sttgs::OFFSCREEN_KEY, &Settings::setOffscreen, &Settings::isOffsreen, false},
};

// Sets an enumeration setting by its key.
void setByKey(Settings &settings, const QString &key, int value)
{
    // QFAIL records the failure and returns from this helper only. The calling test goes on to its
    // own comparisons.
    if (key == Sttgs::VIDEOAPP_KEY)
        settings.setVideoApp(Pr::VideoApp(value));
    else if (key == Sttgs::RESOLUTION_PRESET_KEY)
        settings.setResolutionPreset(Pr::ResolutionPreset(value));
    else if (key == Sttgs::MONITOR_MODE_KEY)
        settings.setMonitorMode(Pr::MonitorMode(value));
    else if (key == Sttgs::STEREO_MODE_KEY)
        settings.setStereoMode(Pr::StereoMode(value));
    else
        QFAIL(qPrintable("no enumeration under " + key));
}

// Any key not listed here yields -1.
int getByKey(const Settings &settings, const QString &key)
{
    if (key == Sttgs::VIDEOAPP_KEY)
        return int(settings.getVideoApp());
    if (key == Sttgs::RESOLUTION_PRESET_KEY)
        return int(settings.getResolutionPreset());
    if (key == Sttgs::MONITOR_MODE_KEY)
        return int(settings.getMonitorMode());
    if (key == Sttgs::STEREO_MODE_KEY)
        return int(settings.getStereoMode());
    return -1;
}

// Expected and actual configurations are compared as parsed objects, so key order and whitespace
// in the raw literals do not matter. Text that fails to parse becomes an empty object.
QJsonObject jsonOf(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT

public:
    tst_Settings()
    {
        // These names make AppLocalDataLocation end in "/brakmor/browser", which
        // freshConfiguration asserts.
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
    }

private:
    Fakes::ConfigFile m_config;
    // Declared after m_config so the configuration exists when Settings receives it.
    Settings m_settings{m_config};

private Q_SLOTS:
    // Removing under an empty key clears the whole fake, so every test starts from the state
    // freshConfiguration checks.
    void init() { m_config.remove(QString()); }

    void freshConfiguration()
    {
        // Both the storage path and the template installation path fall back to this folder when
        // nothing is stored.
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QVERIFY(dataFolder.endsWith(QLatin1String("/brakmor/browser")));
        QCOMPARE(m_settings.isShowWelcomeScreen(), true);
        QCOMPARE(m_settings.isCloseToTray(), false);
        QCOMPARE(m_settings.getQtPath(), QString());
        QCOMPARE(m_settings.getLanguage(), QStringLiteral("en"));
        QCOMPARE(m_settings.getVideoApp(), Pr::VideoApp::OpenGL);
        QCOMPARE(m_settings.getResolutionPreset(), Pr::ResolutionPreset::System);
        QCOMPARE(m_settings.getResolution(), QSize(0, 0));
        QCOMPARE(m_settings.getMonitorMode(), Pr::MonitorMode::Single);
        QCOMPARE(m_settings.getStereoMode(), Pr::StereoMode::Disabled);
        QCOMPARE(m_settings.getDefaultProjectPath(), QString());
        QCOMPARE(m_settings.getStoragePath(), dataFolder);
        QCOMPARE(m_settings.getDefaultTemplateInstallationPath(), dataFolder);
        // Reading every default must not write any key.
        QVERIFY(m_config.keys(QString()).isEmpty());
    }

    void flags_data()
    {
        QTest::addColumn<int>("option");
        // The row carries an index into FLAG_OPTIONS rather than the struct itself, because only
        // registered types can be test data.
        for (int i = 0; i < int(std::size(FLAG_OPTIONS)); ++i)
            QTest::newRow(qPrintable(FLAG_OPTIONS[i].key)) << i;
    }

    void flags()
    {
        QFETCH(int, option);
        const FlagOption &flag = FLAG_OPTIONS[option];
        // Round trip for each flag: it starts at its default, is flipped and stored as a bool,
        // then set back so the default reads again after reopening.
        QCOMPARE((m_settings.*flag.get)(), flag.byDefault);
        (m_settings.*flag.set)(!flag.byDefault);
        m_config.reopen();
        QCOMPARE(m_config.getValue(flag.key), QVariant(!flag.byDefault));
        QCOMPARE((m_settings.*flag.get)(), !flag.byDefault);
        (m_settings.*flag.set)(flag.byDefault);
        m_config.reopen();
        QCOMPARE((m_settings.*flag.get)(), flag.byDefault);
    }

    void texts()
    {
        m_settings.setQtPath(QStringLiteral("/opt/qt"));
        m_settings.setLanguage(QStringLiteral("de"));
        m_settings.setDefaultProjectPath(QStringLiteral("/home/u/projects"));
        m_settings.setDefaultTemplateInstallationPath(QStringLiteral("/t"));
        m_config.reopen();
        // The setters group their keys into three sections: the Qt path and language under
        // "browser-settings", the project path under "project", and the template path under
        // "templates".
        QCOMPARE(jsonOf(m_config.toJson()),
                 jsonOf(R"({"browser-settings":{"qtpath":"/opt/qt","language":"de"},
                            "project":{"default_path":"/home/u/projects"},
                            "templates":{"default_installation_path":"/t"}})"));
        QCOMPARE(m_settings.getQtPath(), QStringLiteral("/opt/qt"));
        QCOMPARE(m_settings.getLanguage(), QStringLiteral("de"));
        QCOMPARE(m_settings.getDefaultProjectPath(), QStringLiteral("/home/u/projects"));
        QCOMPARE(m_settings.getDefaultTemplateInstallationPath(), QStringLiteral("/t"));
    }

    void emptyTexts()
    {
        m_settings.setQtPath(QStringLiteral("/opt/qt"));
        // An empty Qt path removes its key. An empty language is kept as a stored empty string and
        // read back as empty rather than as the default "en".
        m_settings.setQtPath(QString());
        QVERIFY(!m_config.contains(Sttgs::QT_PATH_KEY));
        m_settings.setLanguage(QString());
        QVERIFY(m_config.contains(Sttgs::LANGUAGE_KEY));
        QCOMPARE(m_settings.getLanguage(), QString());
    }

    void enumerationsAreStoredByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("read");
        // Enumerations are stored as short text, for example Vulkan as "vk" and VideoNull as
        // "null".
        QTest::newRow("vulkan") << Sttgs::VIDEOAPP_KEY << int(Pr::VideoApp::Vulkan) << "vk"
                                << int(Pr::VideoApp::Vulkan);
        QTest::newRow("no graphics") << Sttgs::VIDEOAPP_KEY << int(Pr::VideoApp::VideoNull) << "null"
                                     << int(Pr::VideoApp::VideoNull);
        // The out-of-range value 99 is stored as an empty string and read back as the default
        // OpenGL.
        QTest::newRow("unknown graphics API") << Sttgs::VIDEOAPP_KEY << 99 << "" << int(Pr::VideoApp::OpenGL);
        QTest::newRow("fixed size") << Sttgs::RESOLUTION_PRESET_KEY << int(Pr::ResolutionPreset::_1920x1080)
                                    << "1920x1080" << int(Pr::ResolutionPreset::_1920x1080);
        QTest::newRow("monitor wall") << Sttgs::MONITOR_MODE_KEY << int(Pr::MonitorMode::Wall_2x1)
                                      << "wall_2x1" << int(Pr::MonitorMode::Wall_2x1);
        QTest::newRow("stereo") << Sttgs::STEREO_MODE_KEY << int(Pr::StereoMode::QuadBuffer)
                                << "quadbuffer" << int(Pr::StereoMode::QuadBuffer);
    }

    void enumerationsAreStoredByKey()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(QString, stored);
        QFETCH(int, read);
        // The value goes through the real setter; reopen then shows the stored form before
        // getByKey parses it back.
        setByKey(m_settings, key, value);
        m_config.reopen();
        QCOMPARE(m_config.getValue(key), QVariant(stored));
        QCOMPARE(getByKey(m_settings, key), read);
    }

    void storedEnumerationTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        // Stored graphics API, monitor and stereo names are matched without regard to case, and
        // "Dx11" is accepted for DirectX11. Empty text or a non-string such as 2 falls back to
        // OpenGL.
        QTest::newRow("graphics API in capitals") << Sttgs::VIDEOAPP_KEY << QVariant("OPENGL")
                                                  << int(Pr::VideoApp::OpenGL);
        QTest::newRow("older graphics API name") << Sttgs::VIDEOAPP_KEY << QVariant("Dx11")
                                                 << int(Pr::VideoApp::DirectX11);
        QTest::newRow("empty graphics API") << Sttgs::VIDEOAPP_KEY << QVariant("") << int(Pr::VideoApp::OpenGL);
        QTest::newRow("graphics API of another kind") << Sttgs::VIDEOAPP_KEY << QVariant(2)
                                                      << int(Pr::VideoApp::OpenGL);
        // Resolution presets need an exact match: "Custom" with a capital reads as System.
        QTest::newRow("size preset must match exactly") << Sttgs::RESOLUTION_PRESET_KEY << QVariant("Custom")
                                                        << int(Pr::ResolutionPreset::System);
        QTest::newRow("monitor in capitals") << Sttgs::MONITOR_MODE_KEY << QVariant("PANORAMAFISHEYE_360")
                                             << int(Pr::MonitorMode::PanoramaFisheye_360);
        // An unknown monitor name such as "wall_9x9" falls back to Single.
        QTest::newRow("unknown monitor") << Sttgs::MONITOR_MODE_KEY << QVariant("wall_9x9")
                                         << int(Pr::MonitorMode::Single);
        QTest::newRow("stereo in capitals") << Sttgs::STEREO_MODE_KEY << QVariant("OpenXR")
                                            << int(Pr::StereoMode::OpenXR);
    }

    void storedEnumerationTexts()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        // Written straight into the fake, bypassing the setters, to test parsing alone.
        m_config.setValue(key, stored);
        QCOMPARE(getByKey(m_settings, key), read);
    }

    void customResolution()
    {
        // Setting a size stores the preset "custom" together with the width and height as numbers.
        m_settings.setResolution(QSize(1920, 1080));
        m_config.reopen();
        QCOMPARE(jsonOf(m_config.toJson()),
                 jsonOf(R"({"browser-settings":{"resolution-preset":"custom",
                            "resolution-width":1920,"resolution-height":1080}})"));
        QCOMPARE(m_settings.getResolutionPreset(), Pr::ResolutionPreset::Custom);
        QCOMPARE(m_settings.getResolution(), QSize(1920, 1080));

        // Choosing the Custom preset explicitly drops width and height. Only "resolution-preset"
        // remains in the section, and the size reads 0x0.
        m_settings.setResolutionPreset(Pr::ResolutionPreset::Custom);
        QCOMPARE(m_settings.getResolutionPreset(), Pr::ResolutionPreset::Custom);
        QCOMPARE(m_settings.getResolution(), QSize(0, 0));
        QCOMPARE(m_config.keys(QStringLiteral("browser-settings")), QStringList{"resolution-preset"});
    }

    void resolutionThatIsNotANumber()
    {
        // Width and height are parsed separately: the text "wide" becomes 0 while 600 survives,
        // giving 0x600.
        m_config.setValue(Sttgs::RESOLUTION_WIDTH_KEY, QStringLiteral("wide"));
        m_config.setValue(Sttgs::RESOLUTION_HEIGHT_KEY, 600);
        QCOMPARE(m_settings.getResolution(), QSize(0, 600));
    }

    void storagePath_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a folder") << QVariant("/srv/data") << "/srv/data";
        QTest::newRow("empty") << QVariant("") << "";
    }

    void storagePath()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        // An explicitly stored storage path, even an empty one, replaces the data-folder default.
        // The template path follows it until set on its own, and setting the template path leaves
        // the storage path unchanged.
        m_config.setValue(QStringLiteral("config/storage/data"), stored);
        QCOMPARE(m_settings.getStoragePath(), expected);
        QCOMPARE(m_settings.getDefaultTemplateInstallationPath(), expected);
        m_settings.setDefaultTemplateInstallationPath(QStringLiteral("/templates"));
        QCOMPARE(m_settings.getDefaultTemplateInstallationPath(), QStringLiteral("/templates"));
        QCOMPARE(m_settings.getStoragePath(), expected);
    }

    void videoSettingsCollectEveryOption()
    {
        m_settings.setVideoApp(Pr::VideoApp::DirectX12);
        m_settings.setResolution(QSize(800, 600));
        m_settings.setMonitorMode(Pr::MonitorMode::Projection);
        m_settings.setStereoMode(Pr::StereoMode::Anaglyph);
        m_settings.setFullscreen(true);
        m_settings.setOffscreen(true);
        m_config.reopen();
        // toVideoSettings gathers every option after reopen. The preset is Custom because
        // setResolution chose it, and videoDebug keeps its default false since it was never set.
        const Pr::VideoSettings video = Settings::toVideoSettings(m_settings);
        QCOMPARE(video.videoApp, Pr::VideoApp::DirectX12);
        QCOMPARE(video.resolutionPreset, Pr::ResolutionPreset::Custom);
        QCOMPARE(video.monitorMode, Pr::MonitorMode::Projection);
        QCOMPARE(video.stereoMode, Pr::StereoMode::Anaglyph);
        QCOMPARE(video.resolution, QSize(800, 600));
        QCOMPARE(video.fullscreen, true);
        QCOMPARE(video.videoDebug, false);
        QCOMPARE(video.offscreen, true);
    }
};

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
