/*
 * Tests the Pr rule functions that decide what an SDK supports from its internal version, release
 * string, edition, type or the folders present under sdk.path. Version thresholds are gathered
 * into one table of Rule callables, each taking an internal version, so a single slot can probe
 * just below and at every threshold. Rules that read the disk get a fake SDK tree built in a
 * QTemporaryDir with Fakes::makeTree. There, entries ending in a slash stand for folders and the
 * rest for files, as the row names show.
 */
#include <project/SdkRules.h>

#include <fakes/fs/FileTree.h>

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Pr::AppTemplate;
using Pr::Edition;
using Pr::SdkType;
using Rule = std::function<bool(quint16)>;

// Registers Rule with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Rule)

namespace {

// Only internalVersion is set while path and version stay default, so rules tested through this
// depend on the version number alone.
Pr::Sdk sdkAt(quint16 internalVersion)
{
    Pr::Sdk sdk;
    sdk.internalVersion = internalVersion;
    return sdk;
}

} // namespace

class tst_SdkRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // below is the first internal version at which the rule returns fromThreshold, and one version
    // less must return the opposite. A false fromThreshold marks support that ends there: .NET
    // Framework holds at 48 but not from 49, and DX11 up to 56.
    void internalVersionThresholds_data()
    {
        QTest::addColumn<quint16>("below");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<bool>("fromThreshold");

        QTest::newRow("VS2015") << quint16(44) << Rule([](quint16 v) {
            return Pr::supportsVs2015(sdkAt(v));
        }) << true;
        QTest::newRow(".NET Core") << quint16(44) << Rule([](quint16 v) {
            return Pr::supportsDotNetCore(sdkAt(v));
        }) << true;
        QTest::newRow(".NET Framework") << quint16(49) << Rule([](quint16 v) {
            return Pr::supportsDotNetFramework(sdkAt(v));
        }) << false;
        QTest::newRow("Tessel double") << quint16(53) << Rule([](quint16 v) {
            return Pr::hasDoublePrecision(Edition::Tessel, v);
        }) << true;
        QTest::newRow("DX12 and Vulkan kept") << quint16(53) << Rule(Pr::allowsModernVideoApps)
                                              << true;
        QTest::newRow("experimental") << quint16(54) << Rule(Pr::areModernVideoAppsExperimental)
                                      << false;
        QTest::newRow("plugin folder") << quint16(54) << Rule([](quint16 v) {
            return Pr::formPluginDirectory("Foo", "/root", v) == "/root/Foo";
        }) << true;
        QTest::newRow("default Vulkan") << quint16(56) << Rule([](quint16 v) {
            return Pr::getDefaultVideoApp(sdkAt(v)) == Pr::VideoApp::Vulkan;
        }) << true;
        QTest::newRow("DX11") << quint16(57) << Rule(Pr::supportsDirectX11) << false;
        QTest::newRow("Revel double") << quint16(58) << Rule([](quint16 v) {
            return Pr::hasDoublePrecision(Edition::Revel, v);
        }) << true;
        // From 58 a Cs_Dnc project needs includes. Below that, includesBelowThreshold shows only
        // C++ or engine-plugin configs need them.
        QTest::newRow("includes") << quint16(58) << Rule([](quint16 v) {
            Pr::Config config;
            config.appApi = Pr::AppApi::Cs_Dnc;
            return Pr::needAddingIncludes(config, sdkAt(v));
        }) << true;
    }

    void internalVersionThresholds()
    {
        QFETCH(quint16, below);
        QFETCH(Rule, rule);
        QFETCH(bool, fromThreshold);

        // below - 1 is computed as int and narrowed back to quint16 by the Rule call; every
        // threshold here is above zero, so it cannot wrap.
        QCOMPARE(rule(below - 1), !fromThreshold);
        QCOMPARE(rule(below), fromThreshold);
    }

    void pluginDirectoryBelowFolders()
    {
        // Below 54 the plugin directory is just the plugin name, without the root.
        QCOMPARE(Pr::formPluginDirectory("Foo", "/root", 53), QStringLiteral("Foo"));
    }

    // OpenGL is allowed up to 2.18.1 and dropped from 2.18.2, and an unparsable version counts as
    // supported. Tessel and Gantry get the same answer.
    void openGL_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("supported");

        QTest::newRow("2.18.1") << "2.18.1" << true;
        QTest::newRow("2.18.0") << "2.18.0" << true;
        QTest::newRow("2.18.2") << "2.18.2" << false;
        QTest::newRow("no version") << "x" << true;
    }

    void openGL()
    {
        QFETCH(QString, version);
        QFETCH(bool, supported);

        QCOMPARE(Pr::supportsOpenGL(version, Edition::Tessel), supported);
        QCOMPARE(Pr::supportsOpenGL(version, Edition::Gantry), supported);
    }

    void doublePrecisionOfEditions()
    {
        // Gantry, Orrery and Cairn have double precision at any internal version, even 0.
        // Edition(3), which is not a single edition, has none even at 100.
        for (const Edition edition : {Edition::Gantry, Edition::Orrery, Edition::Cairn})
            QVERIFY(Pr::hasDoublePrecision(edition, 0));
        QVERIFY(!Pr::hasDoublePrecision(Edition(3), 100));
    }

    // Among these rows, only an edition to itself and Tessel BinPro to Revel are accepted. Tessel
    // Bin, the reverse direction and Tessel to Gantry are refused.
    void editionUpgrade_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<SdkType>("type");
        QTest::addColumn<Edition>("target");
        QTest::addColumn<bool>("compatible");

        QTest::newRow("Tessel BinPro to Revel") << Edition::Tessel << SdkType::BinPro
                                                << Edition::Revel << true;
        QTest::newRow("Tessel Bin to Revel") << Edition::Tessel << SdkType::Bin << Edition::Revel
                                             << false;
        QTest::newRow("Revel BinPro to Tessel") << Edition::Revel << SdkType::BinPro
                                                << Edition::Tessel << false;
        QTest::newRow("Tessel BinPro to Gantry") << Edition::Tessel << SdkType::BinPro
                                                 << Edition::Gantry << false;
        QTest::newRow("to itself") << Edition::Cairn << SdkType::Src << Edition::Cairn << true;
    }

    void editionUpgrade()
    {
        QFETCH(Edition, edition);
        QFETCH(SdkType, type);
        QFETCH(Edition, target);
        QFETCH(bool, compatible);

        QCOMPARE(Pr::isEditionCompatibleForUpgrade(edition, type, target), compatible);
    }

    // Below 58, includes are needed for the CMake C++ API, and for Cs_Dnc only once enginePlugin
    // is set. needAddingLibFolder is false for that Cs_Dnc engine plugin even at 60.
    void includesBelowThreshold()
    {
        Pr::Config config;
        config.appApi = Pr::AppApi::Cpp_CMake;
        QVERIFY(Pr::needAddingIncludes(config, sdkAt(50)));
        config.appApi = Pr::AppApi::Cs_Dnc;
        QVERIFY(!Pr::needAddingIncludes(config, sdkAt(50)));
        config.enginePlugin = true;
        QVERIFY(Pr::needAddingIncludes(config, sdkAt(50)));
        QVERIFY(!Pr::needAddingLibFolder(config, sdkAt(60)));
    }

    void smallAnswers()
    {
        // Demo names are matched case-sensitively, and a Cs_Dnc project gets Cpp_CMake as its
        // plugin API.
        QVERIFY(Pr::isCppOnlyDemo(u"vr_sample"));
        QVERIFY(!Pr::isCppOnlyDemo(u"VR_sample"));
        QCOMPARE(Pr::getPluginApiForProjectApi(Pr::AppApi::Cs_Dnc), Pr::AppApi::Cpp_CMake);
    }

    // Qt-based CMake needs release 2.18.1 or later plus a source/apps/main_qt folder. An
    // unparsable version, or a file of that name, gives false.
    void cmakeQtBased_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("supported");

        const QString folder = QStringLiteral("source/apps/main_qt/");
        QTest::newRow("2.18.1 with the folder") << "2.18.1" << folder << true;
        QTest::newRow("2.18.2 with the folder") << "2.18.2" << folder << true;
        QTest::newRow("2.18.0 with the folder") << "2.18.0" << folder << false;
        QTest::newRow("no version") << "x" << folder << false;
        QTest::newRow("without the folder") << "2.18.1" << "source/apps/main/" << false;
        QTest::newRow("a file of its name") << "2.18.1" << "source/apps/main_qt" << false;
    }

    void cmakeQtBased()
    {
        QFETCH(QString, version);
        QFETCH(QString, entry);
        QFETCH(bool, supported);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(Fakes::makeTree(dir.path(), {entry}));
        Pr::Sdk sdk = sdkAt(53);
        sdk.path = dir.path();
        sdk.version = version;
        QCOMPARE(Pr::supportsCMakeQtBased(sdk), supported);
    }

    // Templates are found as folders under utils/project/template, and a file with a template's
    // name does not count. IgVr needs both the ig and vr folders and internal version 54 or later.
    void appTemplates_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<AppTemplate>("appTemplate");
        QTest::addColumn<bool>("present");

        const QString root = QStringLiteral("utils/project/template/");
        const QStringList igVr{root + "ig/", root + "vr/"};
        QTest::newRow("default") << QStringList{root + "default/"} << quint16(53)
                                 << AppTemplate::Empty << true;
        QTest::newRow("missing") << QStringList{root + "default/"} << quint16(53)
                                 << AppTemplate::EmptyDnc << false;
        QTest::newRow("a file of its name") << QStringList{root + "vr"} << quint16(53)
                                            << AppTemplate::Vr << false;
        QTest::newRow("IG + VR at 53") << igVr << quint16(53) << AppTemplate::IgVr << false;
        QTest::newRow("IG + VR at 54") << igVr << quint16(54) << AppTemplate::IgVr << true;
        QTest::newRow("IG + VR without IG") << QStringList{root + "vr/"} << quint16(54)
                                            << AppTemplate::IgVr << false;
    }

    void appTemplates()
    {
        QFETCH(QStringList, entries);
        QFETCH(quint16, internalVersion);
        QFETCH(AppTemplate, appTemplate);
        QFETCH(bool, present);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(Fakes::makeTree(dir.path(), entries));
        Pr::Sdk sdk = sdkAt(internalVersion);
        sdk.path = dir.path();
        QCOMPARE(Pr::hasAppTemplate(sdk, appTemplate), present);
    }

    void apis()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // hasApi looks for the API's IDE folder. Cpp_CMake_QtBased shares the CMake folder,
        // GNUmake exists only as a file, and no C# folder is made, so only the two CMake APIs
        // pass.
        QVERIFY(Fakes::makeTree(dir.path(), {"utils/project/ide/CMake/", "utils/project/ide/GNUmake"}));
        Pr::Sdk sdk = sdkAt(53);
        sdk.path = dir.path();
        QVERIFY(Pr::hasApi(sdk, Pr::AppApi::Cpp_CMake));
        QVERIFY(Pr::hasApi(sdk, Pr::AppApi::Cpp_CMake_QtBased));
        QVERIFY(!Pr::hasApi(sdk, Pr::AppApi::Cpp_GnuMake));
        QVERIFY(!Pr::hasApi(sdk, Pr::AppApi::Cs_Dnc));
    }
};

QTEST_GUILESS_MAIN(tst_SdkRules)
#include "tst_sdkrules.moc"
