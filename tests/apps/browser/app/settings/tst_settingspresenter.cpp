/*
 * Tests that each settings property lands on its configuration key and survives a reopen, and that
 * missing or unreadable values fall back to defaults. Further tests cover the resolution and
 * storage rules and the option lists built for language, monitor layout and stereo output. For the
 * video lists, a test either names no installed SDK, or installs one on disk in a temporary
 * directory with the libraries of chosen plugins. The offered modes are then compared with what
 * the SDK metadata names. A German translation catalogue is loaded to check that option texts
 * reach the interface language.
 */
#include "SettingsFixture.h"

#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fs/Utils.h>
#include <project/DisplayKeys.h>
#include <project/EngineKeys.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <qtextras/modelview/KeyValueModel.h>

#include <browser/app/settings/ResolutionPresetModel.h>
#include <browser/app/settings/VideoOptionTexts.h>

#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>
#include <QScopeGuard>

#include <memory>

using Fakes::SettingsFixture;
using QtExtras::KeyValueModelRoles;
using Pr::MonitorMode;
using Pr::StereoMode;

namespace {

// At this internal version a plugin's library lies in "bin", named after the plugin as it is.
constexpr quint16 VERSION_53 = 53;
// The id under which the SDK written by installSdk is found, built from the manifest's internal id
// sdk_linux and version 2.16.
const QByteArray SDK_ID = "sdk_linux-2.16";

// An installed SDK of internal version 53 in its own folder, with the libraries of the plugins.
void installSdk(SettingsFixture &f, const QTemporaryDir &root, const QStringList &plugins)
{
    // Each plugin adds a library file named lib<plugin>_x64.so under sdk/bin; for example, plugin
    // "p" gives sdk/bin/libp_x64.so.
    QStringList tree{"sdk/", "sdk/data/", "sdk/include/", "sdk/source/", "sdk/utils/", "sdk/bin/"};
    for (const QString &plugin : plugins)
        tree << QStringLiteral("sdk/bin/lib%1_x64.so").arg(plugin);
    QVERIFY(Fakes::makeTree(root.path(), tree));
    // The manifest's internal_version 53 and edition gantry are the values metadataSdk uses for
    // its lookups.
    QVERIFY(Fakes::writeFile(root.filePath("sdk/manifest"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest><resource>sdk</resource>"
                             "<internal_id>sdk_linux</internal_id><version>2.16</version>"
                             "<internal_version>53</internal_version><edition>gantry</edition>"
                             "<type>bin_pro</type><os>linux</os></manifest>"));
    // QVERIFY in a void helper returns only from the helper on failure, so the calling test goes
    // on and may report further failures.
    QVERIFY(f.sdks.import(root.filePath("sdk")));
    QVERIFY(f.packages.findSdkById(QString::fromLatin1(SDK_ID)));
}

// The keys of a model created for the caller, which takes it over.
template <typename Mode>
QVector<Mode> keys(QAbstractItemModel *created)
{
    // Takes ownership at once, so the model is deleted on return even when it has zero rows.
    const std::unique_ptr<QAbstractItemModel> model(created);
    QVector<Mode> result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row, 0).data(KeyValueModelRoles::KeyRole).value<Mode>();
    return result;
}

// Metadata lookups in the tests get only this internal version and edition, matching the manifest
// written by installSdk.
Pr::Sdk metadataSdk()
{
    Pr::Sdk sdk;
    sdk.internalVersion = VERSION_53;
    sdk.edition = Pr::Edition::Gantry;
    return sdk;
}

} // namespace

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
        // Each row gives a Q_PROPERTY name, the value set through it, its config key and the
        // stored form. Enum values are stored as their Pr::toString text, not as numbers.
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
        // storagePath is stored under config/storage, outside the browser-settings group.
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

        // QObject::setProperty returns false for a property that is not declared or cannot be
        // written, so a renamed property fails here.
        QVERIFY(f.presenter.setProperty(property, value));

        // Compared as strings because enum values are stored as text.
        QCOMPARE(f.config.getValue(key).toString(), stored.toString());
        QCOMPARE(f.presenter.property(property), value);
        // Reading again after reopen shows that the property is taken from the stored
        // configuration, not only from memory.
        f.config.reopen();
        QCOMPARE(f.presenter.property(property), value);
    }

    void defaultsAndUnknownTexts()
    {
        SettingsFixture f;
        QCOMPARE(f.presenter.isShowWelcomeScreen(), true);
        QCOMPARE(f.presenter.getLanguage(), QString("en"));
        QVERIFY(f.presenter.getVideoApp() == Pr::VideoApp::OpenGL);
        // Unreadable stored texts fall back to each enum's default instead of failing: OpenGL,
        // System, Single and Disabled.
        f.config.setValue("browser-settings/videoapp", "glide");
        f.config.setValue("browser-settings/resolution-preset", "huge");
        f.config.setValue("browser-settings/monitor", "wall_9x9");
        f.config.setValue("browser-settings/stereo", "holo");
        QVERIFY(f.presenter.getVideoApp() == Pr::VideoApp::OpenGL);
        QVERIFY(f.presenter.getResolutionPreset() == Pr::ResolutionPreset::System);
        QVERIFY(f.presenter.getMonitorMode() == Pr::MonitorMode::Single);
        QVERIFY(f.presenter.getStereoMode() == Pr::StereoMode::Disabled);
        // The System preset reports a 0x0 resolution.
        QCOMPARE(f.presenter.getResolution(), QSize(0, 0));
    }

    void customResolutionAndPresets()
    {
        SettingsFixture f;
        // Setting a concrete resolution switches the preset to Custom and stores the width.
        f.presenter.setProperty("resolution", QSize(1280, 1024));
        QVERIFY(f.presenter.getResolutionPreset() == Pr::ResolutionPreset::Custom);
        QCOMPARE(f.presenter.getResolution(), QSize(1280, 1024));
        QCOMPARE(f.config.getValue("browser-settings/resolution-width").toInt(), 1280);

        // Choosing a named preset resets the resolution to 0x0 and removes the stored height.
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
        // Each call returns a new parentless model that the caller owns.
        std::unique_ptr<QAbstractItemModel> model(f.presenter.createLanguageModel());
        QVERIFY(!model->QObject::parent());
        // The order is fixed and does not follow the chosen language: "fr" stays fifth.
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

    // Without an SDK the lists offer the defaults and keep what is stored: a layout or an output
    // that the user chose stays chosen, and is stored again as it was.
    void videoListsWithoutAnSdk_data()
    {
        // Columns: the SDK id passed to the model factories, the stored stereo mode, the stored
        // monitor mode, and the expected monitor keys.
        QTest::addColumn<QByteArray>("sdkId");
        QTest::addColumn<StereoMode>("stored");
        QTest::addColumn<MonitorMode>("storedMonitors");
        QTest::addColumn<QVector<MonitorMode>>("monitors");
        // Single is first in each expected list, and a stored layout other than Single follows it.
        QTest::newRow("empty id") << QByteArray() << StereoMode::Disabled << MonitorMode::Single
                                  << QVector<MonitorMode>{MonitorMode::Single};
        QTest::newRow("unknown id, Anaglyph stored") << QByteArray("gone") << StereoMode::Anaglyph
                                                     << MonitorMode::Single << QVector<MonitorMode>{MonitorMode::Single};
        QTest::newRow("empty id, a panorama stored")
            << QByteArray() << StereoMode::Disabled << MonitorMode::PanoramaCurved_180
            << QVector<MonitorMode>{MonitorMode::Single, MonitorMode::PanoramaCurved_180};
        QTest::newRow("unknown id, surround stored")
            << QByteArray("gone") << StereoMode::Disabled << MonitorMode::Surround_3x1
            << QVector<MonitorMode>{MonitorMode::Single, MonitorMode::Surround_3x1};
    }

    void videoListsWithoutAnSdk()
    {
        QFETCH(QByteArray, sdkId);
        QFETCH(StereoMode, stored);
        QFETCH(MonitorMode, storedMonitors);
        QFETCH(QVector<MonitorMode>, monitors);
        SettingsFixture f;
        // Both modes are stored before the models are built, since the lists include what is
        // stored.
        f.presenter.setStereoMode(stored);
        f.presenter.setMonitorMode(storedMonitors);
        const std::unique_ptr<QAbstractItemModel> stereo(f.presenter.createStereoModeModel(sdkId));
        QVERIFY(!stereo->QObject::parent());
        // Row 0 of the stereo list is the stored mode, shown with its display text.
        QCOMPARE(stereo->index(0, 0).data(KeyValueModelRoles::ValueRole).toString(), Pr::toDisplayString(stored));
        QVERIFY(keys<MonitorMode>(f.presenter.createMonitorModeModel(sdkId)) == monitors);
        // Without an SDK the stereo list holds only the stored mode, even when that is Anaglyph.
        QVERIFY(keys<StereoMode>(f.presenter.createStereoModeModel(sdkId)) == QVector<StereoMode>{stored});
    }

    // Every option name reaches the translation files: a German user reads German options.
    void optionNamesInTheInterfaceLanguage()
    {
        QTranslator german;
        // The German catalogue is loaded from Qt resources. The scope guard removes it again when
        // the test returns, so later tests see English.
        QVERIFY(german.load(QStringLiteral(":/l10n/Quillory_de.qm")));
        QVERIFY(QCoreApplication::installTranslator(&german));
        const auto uninstall = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });

        QStringList untranslated;
        // Walks each value from Single to PanoramaFisheye_360 by its integer, treating the
        // enumerators in between as consecutive.
        for (int value = int(MonitorMode::Single); value <= int(MonitorMode::PanoramaFisheye_360); ++value) {
            const QString english = Pr::toDisplayString(MonitorMode(value));
            // QTranslator::translate returns an empty string when the catalogue has no entry for
            // the text in this context.
            if (german.translate(App::VIDEO_OPTIONS_CONTEXT, english.toUtf8().constData()).isEmpty())
                untranslated << english;
        }
        for (int value = int(StereoMode::Disabled); value <= int(StereoMode::QuadBuffer); ++value) {
            const QString english = Pr::toDisplayString(StereoMode(value));
            if (german.translate(App::VIDEO_OPTIONS_CONTEXT, english.toUtf8().constData()).isEmpty())
                untranslated << english;
        }
        // On failure, the message lists the English texts that lack a German entry.
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(", "))));

        SettingsFixture f;
        const std::unique_ptr<QAbstractItemModel> monitors(f.presenter.createMonitorModeModel({}));
        QCOMPARE(monitors->index(0, 0).data(KeyValueModelRoles::ValueRole).toString(), QStringLiteral("Einzeln"));
        const std::unique_ptr<QAbstractItemModel> stereo(f.presenter.createStereoModeModel({}));
        QCOMPARE(stereo->index(0, 0).data(KeyValueModelRoles::ValueRole).toString(), QStringLiteral("Deaktiviert"));
        // The preset model is built directly. Rows 0 and 1 are System and Custom, and a size
        // preset such as 960x540 reads the same in German.
        App::Private::ResolutionPresetModel presets;
        QCOMPARE(presets.index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("System"));
        QCOMPARE(presets.index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Benutzerdefiniert"));
        QCOMPARE(presets.index(2, 0).data(Qt::DisplayRole).toString(), QStringLiteral("960x540"));
    }

    void videoListsOfAnInstalledSdk()
    {
        const Pr::Sdk meta = metadataSdk();
        // Plugin names come from the SDK metadata. The test first checks that the metadata names
        // Vive, Projection and Oculus plugins, so a missing entry fails here instead of letting
        // the list checks pass without testing anything.
        const QString vive = Pr::SdkMetaProvider::getStereoModePlugin(meta, StereoMode::Vive);
        const tl::optional<QString> projection = Pr::SdkMetaProvider::getMonitorModePlugin(meta, MonitorMode::Projection);
        QVERIFY2(!vive.isEmpty() && projection && !projection->isEmpty(), "the release names both plugins");
        QVERIFY(!Pr::SdkMetaProvider::getStereoModePlugin(meta, StereoMode::Oculus).isEmpty());
        QTemporaryDir root;
        SettingsFixture f;
        // Only the Vive plugin's library is installed, so Projection and Oculus, whose libraries
        // are absent, must be left out.
        installSdk(f, root, {vive});
        f.presenter.setStereoMode(StereoMode::Anaglyph);

        const QVector<MonitorMode> monitors = keys<MonitorMode>(f.presenter.createMonitorModeModel(SDK_ID));
        QVERIFY(monitors.first() == MonitorMode::Single);
        QVERIFY(monitors.contains(MonitorMode::PanoramaFisheye_360));
        QVERIFY2(!monitors.contains(MonitorMode::Projection), "its plugin is missing");
        // Monitor keys follow the enumeration's order.
        QVERIFY(std::is_sorted(monitors.begin(), monitors.end()));

        // The metadata lists its modes in an order of its own; the list keeps the enumeration's.
        const QVector<StereoMode> stereo = keys<StereoMode>(f.presenter.createStereoModeModel(SDK_ID));
        QVERIFY(stereo.first() == StereoMode::Disabled);
        QVERIFY(stereo.indexOf(StereoMode::Vive) > 0);
        QVERIFY(stereo.last() == StereoMode::QuadBuffer);
        // adjacent_find with greater_equal finds any pair that does not strictly rise. Reaching
        // end means the stereo keys are strictly increasing, with no duplicates.
        QVERIFY(std::adjacent_find(stereo.begin(), stereo.end(), std::greater_equal<>()) == stereo.end());
        QVERIFY2(!stereo.contains(StereoMode::Oculus), "its plugin is missing");
    }

    // A stored layout or output that the SDK does not offer stays in its list, in its place.
    void storedModesStayInTheListsOfAnSdk()
    {
        // As above, only the Vive plugin's library is installed.
        const QString vive = Pr::SdkMetaProvider::getStereoModePlugin(metadataSdk(), StereoMode::Vive);
        QTemporaryDir root;
        SettingsFixture f;
        installSdk(f, root, {vive});
        // Projection and Oculus are stored even though their plugins are missing.
        f.presenter.setMonitorMode(MonitorMode::Projection);
        f.presenter.setStereoMode(StereoMode::Oculus);

        const QVector<MonitorMode> monitors = keys<MonitorMode>(f.presenter.createMonitorModeModel(SDK_ID));
        // Each stored mode appears exactly once, and both lists stay in enumeration order.
        QCOMPARE(monitors.count(MonitorMode::Projection), 1);
        QVERIFY(std::is_sorted(monitors.begin(), monitors.end()));
        const QVector<StereoMode> stereo = keys<StereoMode>(f.presenter.createStereoModeModel(SDK_ID));
        QCOMPARE(stereo.count(StereoMode::Oculus), 1);
        QVERIFY(stereo.contains(StereoMode::Vive));
        QVERIFY(std::is_sorted(stereo.begin(), stereo.end()));
    }
};

// Runs the tests under a QCoreApplication; the moc include supplies meta-object code for the
// Q_OBJECT class in this source file.
QTEST_GUILESS_MAIN(tst_SettingsPresenter)
#include "tst_settingspresenter.moc"
