/*
 * Tests the Pr::Private helpers that lay out an SDK on disk. They cover fixed folders under
 * sdk.path, template and IDE folders chosen by application API, plugin folders and suffixes that
 * change with the internal version, binary names by precision, editor plugin lists, random
 * identifiers and existence checks. Most cases use sdkOf, which fixes the path to /opt/sdk so
 * expected strings can be literal, and vary only internalVersion or version. Helpers that read the
 * disk run against a QTemporaryDir. Inputs with no defined folder return an empty string after a
 * soft assertion, which each test announces first.
 */
#include <project/SdkLayout.h>

#include <fakes/base/SoftAssertion.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Pr::Private;
using Pr::AppApi;
using Pr::AppTemplate;
using Pr::Precision;

namespace {

// Nothing here creates this folder, so the tests that use it check only the strings the helpers
// build.
const QString SDK_PATH = QStringLiteral("/opt/sdk");

// internalVersion selects the layout generation in the helpers below. version is the dotted
// release string used by version-dependent lists such as getEditorPlugins.
Pr::Sdk sdkOf(quint16 internalVersion, const QString &version = QStringLiteral("2.18.0.0"))
{
    Pr::Sdk sdk;
    sdk.path = SDK_PATH;
    sdk.version = version;
    sdk.internalVersion = internalVersion;
    return sdk;
}

} // namespace

class tst_SdkLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every folder is a fixed suffix of sdk.path; the brk and brs tools live in bin under _x64
    // names.
    void sdkFolders()
    {
        const Pr::Sdk sdk = sdkOf(56);
        QCOMPARE(getBinPath(sdk), "/opt/sdk/bin");
        QCOMPARE(getLibPath(sdk), "/opt/sdk/lib");
        QCOMPARE(getUtilsPath(sdk), "/opt/sdk/utils");
        QCOMPARE(getDataPath(sdk), "/opt/sdk/data");
        QCOMPARE(getIncludePath(sdk), "/opt/sdk/include");
        QCOMPARE(getExternPath(sdk), "/opt/sdk/extern");
        QCOMPARE(getAppFeaturesPath(sdk), "/opt/sdk/source/apps/features");
        QCOMPARE(getAppTemplatesPath(sdk), "/opt/sdk/utils/project");
        QCOMPARE(getUpgradeContentScriptsPath(sdk), "/opt/sdk/utils/upgrade");
        QCOMPARE(getUpgradeSourceScriptsPath(sdk), "/opt/sdk/utils/upgrade_project");
        QCOMPARE(getBrkPath(sdk), "/opt/sdk/bin/brk_x64");
        QCOMPARE(getBrsPath(sdk), "/opt/sdk/bin/brs_x64");
    }

    // With an empty sdk.path, getAppTemplatesPath returns an empty string and getApiDirPath yields
    // only the relative "ide/CMake". Each call raises its own assertion, so the expectation is
    // registered again before the second call.
    void templatesOfAnSdkWithoutPath()
    {
        Pr::Sdk sdk = sdkOf(56);
        sdk.path.clear();
        Fakes::expectSoftAssertion("!sdk.path.isEmpty()");
        QCOMPARE(getAppTemplatesPath(sdk), QString());
        Fakes::expectSoftAssertion("!sdk.path.isEmpty()");
        QCOMPARE(getApiDirPath(sdk, AppApi::Cpp_CMake), "ide/CMake");
    }

    // Release builds use bin directly, while Dev builds use its development subfolder.
    void engineBinPath()
    {
        Pr::Config config;
        config.binType = Pr::BinType::Release;
        QCOMPARE(getEngineBinPath(sdkOf(56), config), "/opt/sdk/bin");
        config.binType = Pr::BinType::Dev;
        QCOMPARE(getEngineBinPath(sdkOf(56), config), "/opt/sdk/bin/development");
    }

    // Only internal version 53 with floatFolder set looks for bin/float on disk, and it falls back
    // to bin when that folder is absent. At 54 the result is bin even when bin/float exists.
    void demoBinPath_data()
    {
        QTest::addColumn<bool>("hasFloat");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<bool>("floatFolder");
        QTest::addColumn<QString>("expected");

        QTest::newRow("53, float present") << true << quint16(53) << true << "bin/float";
        QTest::newRow("53, no float entry") << false << quint16(53) << true << "bin";
        QTest::newRow("53, flag clear") << true << quint16(53) << false << "bin";
        QTest::newRow("54 never looks") << true << quint16(54) << true << "bin";
    }

    void demoBinPath()
    {
        QFETCH(bool, hasFloat);
        QFETCH(quint16, internalVersion);
        QFETCH(bool, floatFolder);
        QFETCH(QString, expected);

        QTemporaryDir dir;
        // mkpath for bin/float also creates bin, so both layouts have a bin folder to fall back
        // to.
        QVERIFY(QDir().mkpath(dir.filePath(hasFloat ? "bin/float" : "bin")));
        Pr::Demo demo;
        demo.path = dir.path();
        QCOMPARE(getBinPath(demo, internalVersion, floatFolder), dir.filePath(expected));
    }

    // IgVr and values outside the enum, such as AppTemplate(42), have no folder: the result is
    // empty and a soft assertion "false" fires.
    void appTemplateFolders_data()
    {
        QTest::addColumn<AppTemplate>("appTemplate");
        QTest::addColumn<QString>("folder");

        QTest::newRow("Empty") << AppTemplate::Empty << "template/default";
        QTest::newRow("EmptyDnc") << AppTemplate::EmptyDnc << "template/csharp_default";
        QTest::newRow("Ig") << AppTemplate::Ig << "template/ig";
        QTest::newRow("Vr") << AppTemplate::Vr << "template/vr";
        QTest::newRow("VrDnc") << AppTemplate::VrDnc << "template/csharp_vr";
        QTest::newRow("IgVr") << AppTemplate::IgVr << "";
        QTest::newRow("outside") << AppTemplate(42) << "";
    }

    void appTemplateFolders()
    {
        QFETCH(AppTemplate, appTemplate);
        QFETCH(QString, folder);

        if (folder.isEmpty())
            Fakes::expectSoftAssertion("false");
        QCOMPARE(getAppTemplateRelDirPath(appTemplate), folder);
    }

    // ide is relative to utils/project, while logic and main are relative to the SDK root. BScript
    // has only an IDE folder. The C++ APIs share source/apps/common for logic but differ in their
    // main folder. Both C# APIs use one folder for logic and main. AppApi(0) and the two-bit value
    // have no folders.
    void apiFolders_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("ide");
        QTest::addColumn<QString>("logic");
        QTest::addColumn<QString>("main");

        const QString cpp = "source/apps/common";
        const QString cs = "source/csharp/apps/main";
        QTest::newRow("BScript") << AppApi::BScript << "template/default/data" << "" << "";
        QTest::newRow("Cpp_Vs2015") << AppApi::Cpp_Vs2015 << "ide/VSCpp" << cpp << "source/apps/main";
        QTest::newRow("Cpp_Vs2013") << AppApi::Cpp_Vs2013 << "ide/VSCpp" << cpp << "source/apps/main";
        QTest::newRow("Cpp_Sdl_Vs") << AppApi::Cpp_Sdl_Vs << "ide/VSSDL" << cpp << "source/apps/main_sdl";
        QTest::newRow("Cpp_GnuMake") << AppApi::Cpp_GnuMake << "ide/GNUmake" << cpp << "source/apps/main";
        QTest::newRow("Cpp_QMake") << AppApi::Cpp_QMake << "ide/QMakeCpp" << cpp << "source/apps/main_qt";
        QTest::newRow("Cpp_CMake") << AppApi::Cpp_CMake << "ide/CMake" << cpp << "source/apps/main";
        QTest::newRow("Cpp_CMake_QtBased") << AppApi::Cpp_CMake_QtBased << "ide/CMake" << cpp
                                           << "source/apps/main_qt";
        QTest::newRow("Cs_Dnc") << AppApi::Cs_Dnc << "ide/VSCSharpCore" << cs << cs;
        QTest::newRow("Cs_Vs") << AppApi::Cs_Vs << "ide/VSCSharp" << cs << cs;
        QTest::newRow("none") << AppApi(0) << "" << "" << "";
        QTest::newRow("two at once") << AppApi(64 | 128) << "" << "" << "";
    }

    void apiFolders()
    {
        QFETCH(AppApi, api);
        QFETCH(QString, ide);
        QFETCH(QString, logic);
        QFETCH(QString, main);

        const Pr::Sdk sdk = sdkOf(56);
        // Turns an empty relative part into an expected empty result and registers the matching
        // soft assertion. This way each of the three calls below arms its own expectation just
        // before it runs.
        const auto expected = [](const QString &base, const QString &relative) {
            if (relative.isEmpty()) {
                Fakes::expectSoftAssertion("false");
                return QString();
            }
            return base + "/" + relative;
        };
        QString path = expected("/opt/sdk/utils/project", ide);
        QCOMPARE(getApiDirPath(sdk, api), path);
        path = expected(SDK_PATH, logic);
        QCOMPARE(getEmptyTemplateLogicPath(sdk, api), path);
        path = expected(SDK_PATH, main);
        QCOMPARE(getAppMainPath(sdk, api), path);
    }

    // At 53, plugins sit straight in bin, with editor and editor_debug subfolders and no suffixes.
    // At 54 they are nested in bin/plugins/Brakmor/<name>, have no editor subfolders, take
    // _editorplugin or _plugin suffixes, and get a prefixed name.
    void pluginNamesByGeneration_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QString>("binPath");
        QTest::addColumn<QString>("editorDir");
        QTest::addColumn<QString>("editorDebugDir");
        QTest::addColumn<QString>("editorSuffix");
        QTest::addColumn<QString>("pluginSuffix");
        QTest::addColumn<QString>("name");

        QTest::newRow("53") << quint16(53) << "bin" << "editor" << "editor_debug" << "" << ""
                            << "Sql";
        QTest::newRow("54") << quint16(54) << "bin/plugins/Brakmor/Sql" << "" << "" << "_editorplugin"
                            << "_plugin" << "BrakmorSql";
    }

    void pluginNamesByGeneration()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(QString, binPath);
        QFETCH(QString, editorDir);
        QFETCH(QString, editorDebugDir);
        QFETCH(QString, editorSuffix);
        QFETCH(QString, pluginSuffix);
        QFETCH(QString, name);

        const Pr::Sdk sdk = sdkOf(internalVersion);
        QCOMPARE(getPluginRelativeBinPath(internalVersion, u"Sql"), binPath);
        QCOMPARE(getPluginRelativePath(internalVersion, u"Sql"), binPath);
        QCOMPARE(getPluginPath(sdk, u"Sql"), SDK_PATH + "/" + binPath);
        // Data and source folders use the nested plugins/Brakmor layout at both versions.
        QCOMPARE(getPluginRelativeDataPath(internalVersion, u"Sql"), "data/plugins/Brakmor/Sql");
        QCOMPARE(getPluginRelativeSourcePath(internalVersion, u"Sql"), "source/plugins/Brakmor/Sql");
        QCOMPARE(getEditorPluginSubdir(sdk, false), editorDir);
        QCOMPARE(getEditorPluginSubdir(sdk, true), editorDebugDir);
        QCOMPARE(getPluginSuffix(internalVersion, true), editorSuffix);
        QCOMPARE(getPluginSuffix(internalVersion, false), pluginSuffix);
        QCOMPARE(toBrakmorPluginName(internalVersion, u"Sql"), name);
    }

    void pluginCompanionFolders()
    {
        QCOMPARE(getPluginRelativeIncludePath(u"Sql"), "include/plugins/Brakmor/Sql");
        QCOMPARE(getPluginRelativeLibPath(u"Sql"), "lib/plugins/Brakmor/Sql");
        QCOMPARE(getPluginRelativeDocsPath(u"Sql"), "docs/plugins/Brakmor/Sql");
    }

    // At 54 the prefix is added unless the name already starts with it in exactly that case, so
    // "brakmorSql" gets a second prefix. At 53 names come back unchanged.
    void brakmorPluginName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::newRow("prefixed") << "BrakmorSql" << "BrakmorSql";
        QTest::newRow("plain") << "Sql" << "BrakmorSql";
        QTest::newRow("lower-case word") << "brakmorSql" << "BrakmorbrakmorSql";
    }

    void brakmorPluginName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);

        QCOMPARE(toBrakmorPluginName(54, name), expected);
        QCOMPARE(toBrakmorPluginName(53, name), name);
    }

    // At 50, Ig falls back to the SDK bin folder while Vr still uses its template bin; Ig uses its
    // template from 51. VrDnc shares the vr template folder and Empty uses the SDK bin. From 54
    // the nested plugins/Brakmor/<name> part is appended.
    void pluginTemplatePath_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<AppTemplate>("appTemplate");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Ig, 51") << quint16(51) << AppTemplate::Ig << "/opt/sdk/utils/project/template/ig/bin";
        QTest::newRow("Ig, 54") << quint16(54) << AppTemplate::Ig
                                << "/opt/sdk/utils/project/template/ig/bin/plugins/Brakmor/IG";
        QTest::newRow("Ig, 50 falls through") << quint16(50) << AppTemplate::Ig << "/opt/sdk/bin";
        QTest::newRow("Vr") << quint16(50) << AppTemplate::Vr << "/opt/sdk/utils/project/template/vr/bin";
        QTest::newRow("VrDnc uses the Vr folder")
            << quint16(54) << AppTemplate::VrDnc
            << "/opt/sdk/utils/project/template/vr/bin/plugins/Brakmor/IG";
        QTest::newRow("Empty") << quint16(54) << AppTemplate::Empty << "/opt/sdk/bin/plugins/Brakmor/IG";
    }

    void pluginTemplatePath()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(AppTemplate, appTemplate);
        QFETCH(QString, expected);

        QCOMPARE(getPluginTemplatePath(sdkOf(internalVersion), appTemplate, u"IG"), expected);
    }

    // Names take _double only for Double precision, then _x64, then d for debug; for example
    // "main", Double and debug give main_double_x64d. Both and Float add no precision part.
    // toBrakmorBinaryNames holds the release name at index 0 and the debug name at index 1.
    void binaryNames_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("name");

        QTest::newRow("both") << "main" << Precision::Both << false << "main_x64";
        QTest::newRow("float debug") << "main" << Precision::Float << true << "main_x64d";
        QTest::newRow("double debug") << "main" << Precision::Double << true << "main_double_x64d";
        QTest::newRow("editor") << "Editor" << Precision::Double << true << "Editor_double_x64d";
    }

    void binaryNames()
    {
        QFETCH(QString, base);
        QFETCH(Precision, precision);
        QFETCH(bool, debug);
        QFETCH(QString, name);

        QCOMPARE(toBrakmorBinaryName(base, precision, debug), name);
        QCOMPARE(toBrakmorBinaryNames(base, precision).at(debug ? 1 : 0), name);
    }

    // getPrecisionSuffix reads config.precision: Double gives "_double" and Both gives an empty
    // byte array.
    void precisionSuffix()
    {
        Pr::Config config;
        config.precision = Precision::Double;
        QCOMPARE(getPrecisionSuffix(config), "_double");
        config.precision = Precision::Both;
        QCOMPARE(getPrecisionSuffix(config), QByteArray());
    }

    void editorPlugins_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");

        QTest::newRow("2.19.1") << "2.19.1" << quint16(40) << "UsdExchanger" << 6;
        QTest::newRow("2.20") << "2.20" << quint16(40) << "UsdExchanger" << 6;
        QTest::newRow("2.19.0.2") << "2.19.0.2" << quint16(56) << "UsdExporter" << 6;
        QTest::newRow("unparsable, 48") << "next" << quint16(48) << "UsdExporter" << 6;
        QTest::newRow("unparsable, 47") << "next" << quint16(47) << "GLTFImporter" << 3;
    }

    void editorPlugins()
    {
        QFETCH(QString, version);
        QFETCH(quint16, internalVersion);
        QFETCH(QString, last);
        QFETCH(int, count);

        const QStringList plugins = getEditorPlugins(sdkOf(internalVersion, version));
        QCOMPARE(plugins.size(), count);
        // Six-entry lists put FbxExporter and Geodetics between the importers and the last entry.
        QCOMPARE(plugins.mid(0, 3), QStringList({"FbxImporter", "CadImporter", "GLTFImporter"}));
        QCOMPARE(plugins.last(), last);
        if (count == 6)
            QCOMPARE(plugins.mid(3, 2), QStringList({"FbxExporter", "Geodetics"}));
    }

    // All 2000 draws must be distinct lower-case hex strings of 20 to 40 characters.
    void randomIdentifiers()
    {
        const QRegularExpression hex(QStringLiteral("^[0-9a-f]{20,40}$"));
        QSet<QByteArray> seen;
        int shortest = 40;
        for (int draw = 0; draw < 2000; ++draw) {
            const QByteArray id = generateRandomSha1();
            QVERIFY2(hex.match(QString::fromLatin1(id)).hasMatch(), id.constData());
            shortest = qMin(shortest, id.size());
            seen.insert(id);
        }
        QCOMPARE(seen.size(), 2000);
        // Parts are drawn from at least 0x1000, so no draw loses its leading digits.
        QVERIFY(shortest >= 20);
    }

    void guids_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("plain") << QByteArray("abc") << QByteArray("guid://abc");
        QTest::newRow("already") << QByteArray("guid://abc") << QByteArray("guid://abc");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void guids()
    {
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, expected);

        QCOMPARE(guidToFileSystemString(id), expected);
    }

    // Both checks accept a folder and a file alike, reject missing and empty paths, and resolve
    // relative paths against the current directory.
    void existence()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("folder")));
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        for (const QString &name : {QStringLiteral("folder"), QStringLiteral("file")}) {
            QVERIFY(isFileExists(dir.filePath(name)));
            QVERIFY(isDirExists(dir.filePath(name)));
        }
        QVERIFY(!isFileExists(dir.filePath("missing")));
        QVERIFY(!isDirExists(dir.filePath("missing")));
        QVERIFY(!isFileExists(QString()));
        QVERIFY(!isDirExists(QString()));

        const QString current = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const bool relativeFound = isDirExists("folder");
        // The current directory is restored before QVERIFY. A failing QVERIFY returns from the
        // slot and would otherwise leave later tests running inside the temporary folder.
        QDir::setCurrent(current);
        QVERIFY(relativeFound);
    }
};

QTEST_GUILESS_MAIN(tst_SdkLayout)
#include "tst_sdklayout.moc"
