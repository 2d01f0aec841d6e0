#include "SettingsFixture.h"

#include <fakes/base/SoftAssertion.h>
#include <project/DisplayKeys.h>
#include <project/EngineKeys.h>
#include <qtextras/modelview/KeyValueModel.h>

#include <QtTest>

using Fakes::SettingsFixture;
using QtExtras::KeyValueModelRoles;

class tst_SettingsPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void propertiesReachTheirKeys_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("showWelcomeScreen") << QByteArray("showWelcomeScreen") << QVariant(false)
                                           << "browser-settings/show-welcome-screen" << QVariant(false);
        QTest::newRow("closeToTray") << QByteArray("closeToTray") << QVariant(true) << "browser-settings/close-to-tray"
                                     << QVariant(true);
        QTest::newRow("qtPath") << QByteArray("qtPath") << QVariant("/opt/qt") << "browser-settings/qtpath"
                                << QVariant("/opt/qt");
        QTest::newRow("language") << QByteArray("language") << QVariant("ar") << "browser-settings/language"
                                  << QVariant("ar");
        QTest::newRow("fullscreen") << QByteArray("fullscreen") << QVariant(true) << "browser-settings/fullscreen"
                                    << QVariant(true);
        QTest::newRow("videoDebug") << QByteArray("videoDebug") << QVariant(true) << "browser-settings/video-debug"
                                    << QVariant(true);
        QTest::newRow("offscreen") << QByteArray("offscreen") << QVariant(true) << "browser-settings/offscreen"
                                   << QVariant(true);
        QTest::newRow("videoApp") << QByteArray("videoApp") << QVariant::fromValue(Pr::VideoApp::Vulkan)
                                  << "browser-settings/videoapp" << QVariant(Pr::toString(Pr::VideoApp::Vulkan));
        QTest::newRow("resolutionPreset")
            << QByteArray("resolutionPreset") << QVariant::fromValue(Pr::ResolutionPreset::_1920x1080)
            << "browser-settings/resolution-preset" << QVariant(Pr::toString(Pr::ResolutionPreset::_1920x1080));
        QTest::newRow("monitorMode") << QByteArray("monitorMode") << QVariant::fromValue(Pr::MonitorMode::Wall_2x1)
                                     << "browser-settings/monitor" << QVariant(Pr::toString(Pr::MonitorMode::Wall_2x1));
        QTest::newRow("stereoMode") << QByteArray("stereoMode") << QVariant::fromValue(Pr::StereoMode::QuadBuffer)
                                    << "browser-settings/stereo" << QVariant(Pr::toString(Pr::StereoMode::QuadBuffer));
        QTest::newRow("storagePath") << QByteArray("storagePath") << QVariant("/data/brakmor")
                                     << "config/storage/data" << QVariant("/data/brakmor");
    }

    void propertiesReachTheirKeys()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        SettingsFixture f;

        QVERIFY(f.presenter.setProperty(property, value));

        QCOMPARE(f.config.getValue(key).toString(), stored.toString());
        QCOMPARE(f.presenter.property(property), value);
        f.config.reopen();
        QCOMPARE(f.presenter.property(property), value);
    }

    void defaultsAndUnknownTexts()
    {
        SettingsFixture f;
        QCOMPARE(f.presenter.isShowWelcomeScreen(), true);
        QCOMPARE(f.presenter.getLanguage(), QString("en"));
        QVERIFY(f.presenter.getVideoApp() == Pr::VideoApp::OpenGL);
        f.config.setValue("browser-settings/videoapp", "glide");
        f.config.setValue("browser-settings/resolution-preset", "huge");
        f.config.setValue("browser-settings/monitor", "wall_9x9");
        f.config.setValue("browser-settings/stereo", "holo");
        QVERIFY(f.presenter.getVideoApp() == Pr::VideoApp::OpenGL);
        QVERIFY(f.presenter.getResolutionPreset() == Pr::ResolutionPreset::System);
        QVERIFY(f.presenter.getMonitorMode() == Pr::MonitorMode::Single);
        QVERIFY(f.presenter.getStereoMode() == Pr::StereoMode::Disabled);
        QCOMPARE(f.presenter.getResolution(), QSize(0, 0));
    }

    void customResolutionAndPresets()
    {
        SettingsFixture f;
        f.presenter.setProperty("resolution", QSize(1280, 1024));
        QVERIFY(f.presenter.getResolutionPreset() == Pr::ResolutionPreset::Custom);
        QCOMPARE(f.presenter.getResolution(), QSize(1280, 1024));
        QCOMPARE(f.config.getValue("browser-settings/resolution-width").toInt(), 1280);

        f.presenter.setProperty("resolutionPreset", QVariant::fromValue(Pr::ResolutionPreset::_800x600));
        QCOMPARE(f.presenter.getResolution(), QSize(0, 0));
        QVERIFY(!f.config.contains("browser-settings/resolution-height"));
        QVERIFY(f.presenter.toVideoSettings().resolutionPreset == Pr::ResolutionPreset::_800x600);
    }

    void emptyStoragePathIsRefused()
    {
        SettingsFixture f;
        f.presenter.setStoragePath("/data/packages");
        QCOMPARE(f.config.getValue("config/storage/data"), QVariant("/data/packages"));
        Fakes::expectSoftAssertion("!value.isEmpty()");
        f.presenter.setStoragePath("");
        QCOMPARE(f.presenter.getStoragePath(), QString("/data/packages"));
    }

    void defaultFolders()
    {
        SettingsFixture f;
        f.presenter.setDefaultProjectPath("/home/me/projects");
        f.presenter.setDefaultTemplateInstallationPath("/home/me/templates");
        QCOMPARE(f.config.getValue("project/default_path"), QVariant("/home/me/projects"));
        QCOMPARE(f.presenter.getDefaultProjectPath(), QString("/home/me/projects"));
        QCOMPARE(f.config.getValue("templates/default_installation_path"), QVariant("/home/me/templates"));
        QCOMPARE(f.presenter.getDefaultTemplateInstallationPath(), QString("/home/me/templates"));
    }

    void languagesInAFixedOrder()
    {
        SettingsFixture f;
        f.presenter.setLanguage("fr");
        std::unique_ptr<QAbstractItemModel> model(f.presenter.createLanguageModel());
        QVERIFY(!model->QObject::parent());
        const QStringList keys{"en", "ru", "zh_cn", "de", "fr", "ar"};
        const QStringList values{"EN - English", "RU - Русский", "ZH - 中文", "DE - Deutsch", "FR - Français",
                                 "AR - العربية"};
        QCOMPARE(model->rowCount(), 6);
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(model->index(row, 0).data(KeyValueModelRoles::KeyRole).toString(), keys[row]);
            QCOMPARE(model->index(row, 0).data(KeyValueModelRoles::ValueRole).toString(), values[row]);
        }
        std::unique_ptr<QAbstractItemModel> second(f.presenter.createLanguageModel());
        QVERIFY(second.get() != model.get());
    }
};

QTEST_GUILESS_MAIN(tst_SettingsPresenter)
#include "tst_settingspresenter.moc"
