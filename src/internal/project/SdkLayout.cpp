/*
 * Computes where things live inside an installed SDK and inside a demo folder: fixed subfolders,
 * per-API IDE and source folders, plugin folders and binary names. Many results depend on the
 * SDK's internalVersion generation. The thresholds below decide whether plugins get their own
 * folders, suffixes and prefix, and whether demos may use a float binary folder. Paths are joined
 * onto sdk.path or demo.path without checking that they exist; the one exception is the demo bin
 * path, which probes for the float folder. Unknown APIs or templates give an empty string after a
 * soft assertion.
 */
#include "SdkLayout.h"

#include <base/SoftAssert.h>
#include <fs/Utils.h>
#include <utils/Host.h>
#include <utils/Version.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator64>

namespace Pr::Private {

namespace {

// The generation from which plugins have folders, suffixes and the "Brakmor" prefix of their own.
constexpr quint16 PLUGIN_FOLDERS_VERSION = 54;
// The last generation whose demos may keep float binaries in a folder of their own.
constexpr quint16 LAST_FLOAT_FOLDER_VERSION = 53;
// From this generation on the IG template brings its own plugin builds.
constexpr quint16 IG_TEMPLATE_PLUGINS_VERSION = 51;
// Below this generation, when the version string also does not compare at or above 2.19.1, the
// editor gets only the importer plugins.
constexpr quint16 FULL_EDITOR_PLUGINS_VERSION = 48;
const QString PLUGIN_PREFIX = QStringLiteral("Brakmor");

QString sdkFolder(const Sdk &sdk, const QString &relative)
{
    return Fs::join(sdk.path, relative);
}

// For root "bin" and plugin "Foo" this gives "bin/plugins/Brakmor/Foo"; the result is relative to
// whatever folder the caller joins it onto.
QString pluginFolder(QStringView root, QStringView pluginName)
{
    return QStringLiteral("%1/plugins/Brakmor/%2").arg(root, pluginName);
}

// One row per API: the IDE folder, taken under the app templates path, and two source folders,
// taken relative to the SDK path. An empty member means the API has no such folder.
struct ApiFolders
{
    AppApi api;
    QString ide;
    QString emptyTemplateLogic;
    QString appMain;
};

// The table is built once, on the first call, and the returned pointer points into it, so it stays
// valid; the result is nullptr for an API with no row.
const ApiFolders *findApiFolders(AppApi api)
{
    static const QString cppLogic = QStringLiteral("source/apps/common");
    static const QString csMain = QStringLiteral("source/csharp/apps/main");
    static const ApiFolders table[] = {
        {AppApi::BScript, QStringLiteral("template/default/data"), {}, {}},
        {AppApi::Cpp_Vs2015, QStringLiteral("ide/VSCpp"), cppLogic, QStringLiteral("source/apps/main")},
        {AppApi::Cpp_Vs2013, QStringLiteral("ide/VSCpp"), cppLogic, QStringLiteral("source/apps/main")},
        {AppApi::Cpp_Sdl_Vs, QStringLiteral("ide/VSSDL"), cppLogic, QStringLiteral("source/apps/main_sdl")},
        {AppApi::Cpp_GnuMake, QStringLiteral("ide/GNUmake"), cppLogic, QStringLiteral("source/apps/main")},
        {AppApi::Cpp_QMake, QStringLiteral("ide/QMakeCpp"), cppLogic, QStringLiteral("source/apps/main_qt")},
        {AppApi::Cpp_CMake, QStringLiteral("ide/CMake"), cppLogic, QStringLiteral("source/apps/main")},
        {AppApi::Cpp_CMake_QtBased, QStringLiteral("ide/CMake"), cppLogic, QStringLiteral("source/apps/main_qt")},
        {AppApi::Cs_Dnc, QStringLiteral("ide/VSCSharpCore"), csMain, csMain},
        {AppApi::Cs_Vs, QStringLiteral("ide/VSCSharp"), csMain, csMain},
    };
    for (const ApiFolders &row : table) {
        if (row.api == api)
            return &row;
    }
    return nullptr;
}

// The SDK's path joined with the source folder of the API, or empty after a soft assertion for a
// script-only project or an unknown API.
QString apiSourceFolder(const Sdk &sdk, AppApi api, QString ApiFolders::*member)
{
    const ApiFolders *row = findApiFolders(api);
    // The member pointer picks which column to read. The script API has empty source columns, so
    // it falls through to the assertion just as an unknown API does.
    if (row && !(row->*member).isEmpty())
        return sdkFolder(sdk, row->*member);
    BASE_ASSERT(false, );
    return {};
}

} // namespace

QString getBinPath(const Sdk &sdk)
{
    return sdkFolder(sdk, QStringLiteral("bin"));
}

QString getLibPath(const Sdk &sdk)
{
    return sdkFolder(sdk, QStringLiteral("lib"));
}

QString getUtilsPath(const Sdk &sdk)
{
    return sdkFolder(sdk, QStringLiteral("utils"));
}

QString getDataPath(const Sdk &sdk)
{
    return sdkFolder(sdk, QStringLiteral("data"));
}

QString getIncludePath(const Sdk &sdk)
{
    return sdkFolder(sdk, QStringLiteral("include"));
}

QString getExternPath(const Sdk &sdk)
{
    return sdkFolder(sdk, QStringLiteral("extern"));
}

QString getAppFeaturesPath(const Sdk &sdk)
{
    return sdkFolder(sdk, QStringLiteral("source/apps/features"));
}

QString getAppTemplatesPath(const Sdk &sdk)
{
    // Unlike its neighbours, this returns empty after a soft assertion for an SDK with no path,
    // instead of a joined path.
    BASE_ASSERT(!sdk.path.isEmpty(), return {});
    return sdkFolder(sdk, QStringLiteral("utils/project"));
}

QString getUpgradeContentScriptsPath(const Sdk &sdk)
{
    return sdkFolder(sdk, QStringLiteral("utils/upgrade"));
}

QString getUpgradeSourceScriptsPath(const Sdk &sdk)
{
    return sdkFolder(sdk, QStringLiteral("utils/upgrade_project"));
}

QString getBrkPath(const Sdk &sdk)
{
    return Fs::join(getBinPath(sdk), Utils::Host::toExecName(u"brk_x64"));
}

QString getBrsPath(const Sdk &sdk)
{
    return Fs::join(getBinPath(sdk), Utils::Host::toExecName(u"brs_x64"));
}

QString getEngineBinPath(const Sdk &sdk, const Config &config)
{
    // Dev binaries sit in a development subfolder of bin; every other bin type uses bin itself.
    if (config.binType == BinType::Dev)
        return Fs::join(getBinPath(sdk), QStringLiteral("development"));
    return getBinPath(sdk);
}

QString getBinPath(const Demo &demo, quint16 internalVersion, bool floatFolder)
{
    const QString bin = Fs::join(demo.path, QStringLiteral("bin"));
    // The generation, the flag and the folder's presence are all needed. For generation 53 with
    // floatFolder set and demo/bin/float present, the result is that folder; generation 54 always
    // gives demo/bin.
    if (floatFolder && internalVersion <= LAST_FLOAT_FOLDER_VERSION) {
        const QString floatBin = Fs::join(bin, QStringLiteral("float"));
        if (isDirExists(floatBin))
            return floatBin;
    }
    return bin;
}

QString getAppTemplateRelDirPath(AppTemplate appTemplate)
{
    switch (appTemplate) {
    case AppTemplate::Empty:
        return QStringLiteral("template/default");
    case AppTemplate::EmptyDnc:
        return QStringLiteral("template/csharp_default");
    case AppTemplate::Ig:
        return QStringLiteral("template/ig");
    case AppTemplate::Vr:
        return QStringLiteral("template/vr");
    case AppTemplate::VrDnc:
        return QStringLiteral("template/csharp_vr");
    // IgVr has no template folder and ends at the same assertion as any value outside the switch.
    case AppTemplate::IgVr:
        break;
    }
    BASE_ASSERT(false, );
    return {};
}

QString getApiDirPath(const Sdk &sdk, AppApi api)
{
    // The IDE folder sits under utils/project, for example utils/project/ide/CMake for both CMake
    // APIs.
    if (const ApiFolders *row = findApiFolders(api))
        return Fs::join(getAppTemplatesPath(sdk), row->ide);
    BASE_ASSERT(false, );
    return {};
}

QString getEmptyTemplateLogicPath(const Sdk &sdk, AppApi api)
{
    return apiSourceFolder(sdk, api, &ApiFolders::emptyTemplateLogic);
}

QString getAppMainPath(const Sdk &sdk, AppApi api)
{
    return apiSourceFolder(sdk, api, &ApiFolders::appMain);
}

QString getPluginRelativeBinPath(quint16 internalVersion, QStringView pluginName)
{
    // Generation 53 gives plain "bin" for every plugin; generation 54 gives
    // "bin/plugins/Brakmor/Foo" for plugin "Foo".
    if (internalVersion < PLUGIN_FOLDERS_VERSION)
        return QStringLiteral("bin");
    return pluginFolder(u"bin", pluginName);
}

QString getPluginRelativePath(quint16 internalVersion, QStringView pluginName)
{
    return getPluginRelativeBinPath(internalVersion, pluginName);
}

QString getPluginRelativeDataPath(quint16 /*internalVersion*/, QStringView pluginName)
{
    // The data, source, include, lib and docs folders do not depend on the generation; they always
    // use the per-plugin layout.
    return pluginFolder(u"data", pluginName);
}

QString getPluginRelativeSourcePath(quint16 /*internalVersion*/, QStringView pluginName)
{
    return pluginFolder(u"source", pluginName);
}

QString getPluginRelativeIncludePath(QStringView pluginName)
{
    return pluginFolder(u"include", pluginName);
}

QString getPluginRelativeLibPath(QStringView pluginName)
{
    return pluginFolder(u"lib", pluginName);
}

QString getPluginRelativeDocsPath(QStringView pluginName)
{
    return pluginFolder(u"docs", pluginName);
}

QString getPluginPath(const Sdk &sdk, QStringView pluginName)
{
    return Fs::join(sdk.path, getPluginRelativeBinPath(sdk.internalVersion, pluginName));
}

QString getEditorPluginSubdir(const Sdk &sdk, bool debug)
{
    // From the plugin-folder generation on there is no editor subfolder; before it, debug and
    // release editor plugins sit in separate subfolders.
    if (sdk.internalVersion >= PLUGIN_FOLDERS_VERSION)
        return {};
    return debug ? QStringLiteral("editor_debug") : QStringLiteral("editor");
}

QString getPluginSuffix(quint16 internalVersion, bool editor)
{
    if (internalVersion < PLUGIN_FOLDERS_VERSION)
        return {};
    return editor ? QStringLiteral("_editorplugin") : QStringLiteral("_plugin");
}

QString toBrakmorPluginName(quint16 internalVersion, QStringView pluginName)
{
    // The prefix is added only once. At generation 54, "Foo" becomes "BrakmorFoo" and "BrakmorFoo"
    // stays as it is; below 54, names are never changed.
    if (internalVersion < PLUGIN_FOLDERS_VERSION || pluginName.startsWith(PLUGIN_PREFIX))
        return pluginName.toString();
    return PLUGIN_PREFIX + pluginName.toString();
}

QString getPluginTemplatePath(const Sdk &sdk, AppTemplate appTemplate, QStringView pluginName)
{
    const QString relativeBin = getPluginRelativeBinPath(sdk.internalVersion, pluginName);
    // The IG check comes first and needs generation 51 or later, so an IG project on an older SDK
    // falls through to the SDK's own plugin folder. Both VR templates read from the plain VR
    // template folder.
    if (sdk.internalVersion >= IG_TEMPLATE_PLUGINS_VERSION && appTemplate == AppTemplate::Ig) {
        return Fs::join({getAppTemplatesPath(sdk), getAppTemplateRelDirPath(AppTemplate::Ig),
                         relativeBin});
    }
    if (appTemplate == AppTemplate::Vr || appTemplate == AppTemplate::VrDnc) {
        return Fs::join({getAppTemplatesPath(sdk), getAppTemplateRelDirPath(AppTemplate::Vr),
                         relativeBin});
    }
    return getPluginPath(sdk, pluginName);
}

QString toBrakmorBinaryName(QStringView baseName, Precision precision, bool debug)
{
    // The parts go in the order base, precision, architecture, debug. "brk" with Double and debug
    // gives "brk_double_x64d"; any other precision in release gives "brk_x64".
    return QStringLiteral("%1%2_x64%3")
        .arg(baseName, precision == Precision::Double ? QStringLiteral("_double") : QString(),
             debug ? QStringLiteral("d") : QString());
}

QStringList toBrakmorBinaryNames(QStringView baseName, Precision precision)
{
    return {toBrakmorBinaryName(baseName, precision, false),
            toBrakmorBinaryName(baseName, precision, true)};
}

QByteArray getPrecisionSuffix(const Config &config)
{
    return config.precision == Precision::Double ? QByteArrayLiteral("_double") : QByteArray();
}

QStringList getEditorPlugins(const Sdk &sdk)
{
    QStringList plugins = {QStringLiteral("FbxImporter"), QStringLiteral("CadImporter"),
                           QStringLiteral("GLTFImporter")};
    // The version string decides first. If it does not compare (no value) or is lower, the
    // internal generation decides instead.
    const auto order = Utils::versionCompare(sdk.version, QStringLiteral("2.19.1"),
                                             Utils::VersionCompareMode::WithSuffix);
    if (order && *order >= 0) {
        plugins << QStringLiteral("FbxExporter") << QStringLiteral("Geodetics")
                << QStringLiteral("UsdExchanger");
    } else if (sdk.internalVersion >= FULL_EDITOR_PLUGINS_VERSION) {
        plugins << QStringLiteral("FbxExporter") << QStringLiteral("Geodetics")
                << QStringLiteral("UsdExporter");
    }
    return plugins;
}

QByteArray generateRandomSha1()
{
    QByteArray id;
    id.reserve(40);
    for (int part = 0; part < 5; ++part) {
        // Each number is at least 0x1000 and below 0xFFFFFFFF, so it prints as four to eight
        // lowercase hex digits without padding. The five parts together run from 20 to 40
        // characters, which the reservation covers.
        const quint32 number = QRandomGenerator64::global()->bounded(quint32(0x1000), quint32(0xFFFFFFFF));
        id += QByteArray::number(number, 16);
    }
    return id;
}

QByteArray guidToFileSystemString(const QByteArray &id)
{
    static const QByteArray scheme = QByteArrayLiteral("guid://");
    // An id that already carries the scheme comes back unchanged, so a second call adds nothing.
    // An empty id stays empty instead of becoming a bare scheme.
    if (id.isEmpty() || id.startsWith(scheme))
        return id;
    return scheme + id;
}

bool isFileExists(const QString &path)
{
    // An empty path counts as absent without asking the file system; isDirExists does the same.
    return !path.isEmpty() && QFile::exists(path);
}

bool isDirExists(const QString &path)
{
    return !path.isEmpty() && QDir().exists(path);
}

} // namespace Pr::Private
