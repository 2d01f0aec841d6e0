/*
 * Checks the project enumerations in three ways: each enumerator prints to a key that its parser
 * reads back, QML can reach the values through the registered Pr.Enum namespace, and several types
 * are registered with Qt's metatype system under their qualified names. unreadableKeys walks each
 * enum's QMetaEnum, so a newly added enumerator is covered without editing the test. initTestCase
 * registers the module that qmlReachesTheEnumerations imports. The last test boxes a VideoSettings
 * in a QVariant and checks that every field survives.
 */
#include <base/QmlModules.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>
#include <project/DisplayKeys.h>
#include <project/EngineKeys.h>
#include <project/Enums.h>
#include <project/IdeKeys.h>
#include <project/LaunchSettings.h>
#include <project/Samples.h>
#include <project/SdkKeys.h>
#include <project/VideoSettings.h>

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Every enumerator, but those listed as having no key, is written as a key that reads back
// to the same value.
template <typename Enum>
QStringList unreadableKeys(const std::function<tl::optional<Enum>(const QString &)> &parse,
                           const QVector<Enum> &keyless = {},
                           const std::function<QString(Enum)> &print = [](Enum value) {
                               // This default printer is used for every enum except Sample::Type,
                               // which passes its own.
                               return Pr::toString(value);
                           })
{
    // Collects the QMetaEnum names of the enumerators that fail, so a failing row lists which ones
    // broke rather than only reporting a mismatch.
    QStringList failures;
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        // meta.value(i) is the integer of the i-th enumerator, cast back to the enum type.
        const auto value = static_cast<Enum>(meta.value(i));
        // Enumerators in keyless, such as the AppApi groups or Feature::None, are expected to have
        // no key and are skipped.
        if (keyless.contains(value))
            continue;
        const QString key = print(value);
        const tl::optional<Enum> parsed = parse(key);
        // A key fails if it is empty, if parse returns nothing, or if parse returns a different
        // enumerator.
        if (key.isEmpty() || !parsed || *parsed != value)
            failures << QString::fromLatin1(meta.key(i));
    }
    return failures;
}

} // namespace

class tst_ProjectEnums : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Registered the way the project page registers it.
        using Base::QmlModules::project;
        // Registers Pr's meta-object as an uncreatable type named Enum, so QML code that imports
        // the module as Pr reaches values as Pr.Enum.Type.Value.
        qmlRegisterUncreatableMetaObject(Pr::staticMetaObject, project.uri, project.versionMajor,
                                         project.versionMinor, "Enum",
                                         QStringLiteral("Exposes enums only"));
    }

    void everyEnumeratorHasAKeyThatReadsBack_data()
    {
        using namespace Pr;
        // Each row's failure list is computed while the data is built; the test function only
        // checks that it is empty.
        QTest::addColumn<QStringList>("failures");

        QTest::newRow("Precision") << unreadableKeys<Precision>(
            [](const QString &key) { return toPrecision(key); });
        QTest::newRow("BinType") << unreadableKeys<BinType>(
            [](const QString &key) { return toBinType(key); });
        QTest::newRow("IdeType") << unreadableKeys<IdeType>(
            [](const QString &key) { return toIdeType(key); });
        // The Edition and SdkType parsers take a byte array, so the key is converted to UTF-8
        // first.
        QTest::newRow("Edition") << unreadableKeys<Edition>(
            [](const QString &key) { return toEdition(key.toUtf8()); });
        QTest::newRow("SdkType") << unreadableKeys<SdkType>(
            [](const QString &key) { return toSdkType(key.toUtf8()); });
        // AppTemplate::IgVr is listed as having no key.
        QTest::newRow("AppTemplate") << unreadableKeys<AppTemplate>(
            [](const QString &key) { return toAppTemplate(key); }, {AppTemplate::IgVr});
        // These AppApi members are groups, with no key of their own.
        QTest::newRow("AppApi") << unreadableKeys<AppApi>(
            [](const QString &key) { return toAppApi(key); },
            {AppApi::CPP_APIS, AppApi::VS_APIS, AppApi::CS_APIS, AppApi::WIN_APIS,
             AppApi::LINUX_APIS});
        QTest::newRow("Feature") << unreadableKeys<Feature>(
            [](const QString &key) { return toFeature(key); }, {Feature::None});
        QTest::newRow("VideoApp") << unreadableKeys<VideoApp>(
            [](const QString &key) { return toVideoApp(key); });
        QTest::newRow("SoundApp") << unreadableKeys<SoundApp>(
            [](const QString &key) { return toSoundApp(key); });
        QTest::newRow("StereoMode") << unreadableKeys<StereoMode>(
            [](const QString &key) { return toStereoMode(key); });
        QTest::newRow("MonitorMode") << unreadableKeys<MonitorMode>(
            [](const QString &key) { return toMonitorMode(key); });
        QTest::newRow("RunSettings::AppType") << unreadableKeys<RunSettings::AppType>(
            [](const QString &key) { return toRunAppType(key); });
        // Sample types have no printer: their keys are their names in lower case.
        QTest::newRow("Sample::Type") << unreadableKeys<Sample::Type>(
            [](const QString &key) { return toSampleType(key); }, {}, [](Sample::Type type) {
                // valueToKey gives the enumerator's declared name, which is lower-cased to form
                // the key.
                return QString::fromLatin1(QMetaEnum::fromType<Sample::Type>().valueToKey(type))
                    .toLower();
            });
        QTest::newRow("ResolutionPreset") << unreadableKeys<ResolutionPreset>(
            [](const QString &key) { return toResolutionPreset(key); });
    }

    void everyEnumeratorHasAKeyThatReadsBack()
    {
        QFETCH(QStringList, failures);

        // Comparing against an empty list makes a failing row print the names of the unreadable
        // enumerators.
        QCOMPARE(failures, QStringList());
    }

    void qmlReachesTheEnumerations_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("value");

        // Each expression must evaluate in QML to the integer beside it; the api mask row shows
        // that group values are reachable too, even though they have no key.
        QTest::newRow("api") << "Pr.Enum.AppApi.Cs_Dnc" << 256;
        QTest::newRow("api mask") << "Pr.Enum.AppApi.LINUX_APIS" << 497;
        QTest::newRow("feature") << "Pr.Enum.Feature.EditorPlugin" << 16;
        QTest::newRow("edition") << "Pr.Enum.Edition.Gantry" << 4;
        QTest::newRow("stereo mode") << "Pr.Enum.StereoMode.QuadBuffer" << 12;
        QTest::newRow("monitor mode") << "Pr.Enum.MonitorMode.PanoramaFisheye_360" << 16;
        QTest::newRow("cross-OS status") << "Pr.Enum.CrossOsStatus.CrossOsNeedsUpgrade" << 3;
    }

    void qmlReachesTheEnumerations()
    {
        QFETCH(QString, expression);
        QFETCH(int, value);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The expression becomes a property binding. If the name cannot be resolved, create()
        // returns null and errorString explains why.
        component.setData(QStringLiteral("import QtQml 2.15\n"
                                         "import com.brakmor.project 1.0 as Pr\n"
                                         "QtObject { property int value: %1 }")
                              .arg(expression)
                              .toUtf8(),
                          QUrl());
        // The caller owns the object returned by create(), so unique_ptr deletes it when the row
        // ends.
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("value").toInt(), value);
    }

    void metaTypeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("name");

        QTest::newRow("VideoApp") << qMetaTypeId<Pr::VideoApp>() << QByteArray("Pr::VideoApp");
        QTest::newRow("ResolutionPreset")
            << qMetaTypeId<Pr::ResolutionPreset>() << QByteArray("Pr::ResolutionPreset");
        QTest::newRow("VideoSettings")
            << qMetaTypeId<Pr::VideoSettings>() << QByteArray("Pr::VideoSettings");
    }

    void metaTypeNames()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, name);

        // Checks both directions: from the type id to the name, and from the name back to the same
        // id.
        QCOMPARE(QByteArray(QMetaType::typeName(type)), name);
        QCOMPARE(QMetaType::type(name.constData()), type);
    }

    void videoSettingsTravelInAVariant()
    {
        Pr::VideoSettings settings;
        // Defaults: an invalid resolution and every flag false, so the values set below differ
        // from the defaults.
        QVERIFY(!settings.resolution.isValid());
        QVERIFY(!settings.fullscreen && !settings.videoDebug && !settings.offscreen);

        settings.videoApp = Pr::VideoApp::Vulkan;
        settings.resolutionPreset = Pr::ResolutionPreset::Custom;
        settings.monitorMode = Pr::MonitorMode::Wall_2x2;
        settings.stereoMode = Pr::StereoMode::OpenXR;
        settings.resolution = QSize(1280, 720);
        settings.offscreen = true;

        // The round trip goes through QVariant, which needs VideoSettings to be a registered
        // metatype.
        const auto copy = QVariant::fromValue(settings).value<Pr::VideoSettings>();
        QVERIFY(copy.videoApp == Pr::VideoApp::Vulkan);
        QVERIFY(copy.resolutionPreset == Pr::ResolutionPreset::Custom);
        QVERIFY(copy.monitorMode == Pr::MonitorMode::Wall_2x2);
        QVERIFY(copy.stereoMode == Pr::StereoMode::OpenXR);
        QCOMPARE(copy.resolution, QSize(1280, 720));
        // offscreen was set to true while the other two flags kept their false defaults, so each
        // flag is checked on its own.
        QVERIFY(!copy.fullscreen && !copy.videoDebug && copy.offscreen);
        // The gadget's meta-object declares no properties, which is why the fields are compared
        // one by one above.
        QCOMPARE(Pr::VideoSettings::staticMetaObject.propertyCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectEnums)
#include "tst_projectenums.moc"
