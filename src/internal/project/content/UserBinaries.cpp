/*
 * Queues the copies that fill a project's bin folder: the prebuilt application renamed after the
 * project, a demo's application and editor configs, template editor plugins or legacy IG
 * libraries, and the chosen command-line tools. Shared helpers build binary names from a base
 * name, a precision and a debug flag. Each copy carries a tag that marks it as a user, template,
 * plugin or tool binary. Several copies test for their source when they are queued, so a file that
 * is absent then is skipped, with a warning only for editor plugins.
 */
#include "UserBinaries.h"

#include "EngineLibraries.h"

#include <package/PathComponent.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>
#include <project/Logging.h>
#include <project/SdkLayout.h>
#include <project/processing/FileListTags.h>
#include <project/sdkmeta/SdkMetaProvider.h>

#include <fs/Utils.h>
#include <utils/Host.h>

namespace Pr::Private {
namespace {

const QString BIN = QStringLiteral("bin");

QString exeName(const QString &name)
{
    return Utils::Host::toExecName(name);
}

QString soName(const QString &name)
{
    return Utils::Host::toSOName(name, {});
}

// The prebuilt application: from the template's own folder for C++ projects of a template with
// an application of its own, else the SDK's one for the API.
QPair<QString, QString> userBinSource(AppTemplate appTemplate, const Config &config, const Sdk &sdk)
{
    // The template's own bin folder is used only for C++ APIs with a non-Empty template: Ig takes
    // main_ig, and every other template takes main_vr.
    if (isCppApi(config.appApi) && appTemplate != AppTemplate::Empty) {
        const QString folder = Fs::join(
            {getAppTemplatesPath(sdk), getAppTemplateRelDirPath(appTemplate), BIN});
        return {folder, appTemplate == AppTemplate::Ig ? QStringLiteral("main_ig")
                                                       : QStringLiteral("main_vr")};
    }
    // Otherwise the SDK's bin folder is used, with a base chosen by API, e.g. Cpp_QMake gives
    // main_qt and Cpp_CMake falls through to main.
    switch (config.appApi) {
    case AppApi::Cpp_Sdl_Vs:
        return {getBinPath(sdk), QStringLiteral("main_sdl")};
    case AppApi::Cpp_QMake:
    case AppApi::Cpp_CMake_QtBased:
        return {getBinPath(sdk), QStringLiteral("main_qt")};
    case AppApi::Cs_Vs:
        return {getBinPath(sdk), QStringLiteral("main_csharp")};
    default:
        return {getBinPath(sdk), QStringLiteral("main")};
    }
}

// A file of the demo's binaries folder, copied under the given name when the demo has it.
void copyFromDemo(IProjectProcessingTask &task, const Demo &demo, const QString &demoFolder,
                  const QString &file, const QString &destination, bool binary, const QString &tag)
{
    // Tested when the copy is queued, so a demo without the file queues nothing and logs nothing.
    if (!isFileExists(Fs::join(demoFolder, file)))
        return;
    const CopySource source = CopySource::within(demo.path, Fs::join(demoFolder, file));
    // The flag picks the binary or the plain copy; the destination is always under bin with the
    // same tag.
    if (binary)
        task.appendCopyBinaryFile(source, Fs::join(BIN, destination), tag);
    else
        task.appendCopyFile(source, Fs::join(BIN, destination), tag);
}

void appendIgHost(IProjectProcessingTask &task, const Sdk &sdk, const Demo &demo)
{
    const QString demoFolder = getBinPath(demo, sdk.internalVersion, false);
    // The IG host names use Double precision for internal version 54 and up, and Float before
    // that, whatever the project's precision.
    const Precision precision = sdk.internalVersion >= 54 ? Precision::Double : Precision::Float;
    // Each host binary keeps its own name in the project.
    for (const QString &name : toBrakmorBinaryNames(u"ig_host", precision))
        copyFromDemo(task, demo, demoFolder, exeName(name), exeName(name), true, TEMPLATE_BINARIES_TAG);
}

// The IG template's plugins and run-time libraries of SDKs that had no IG editor plugin.
void appendLegacyIgLibraries(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                             const QString &igBin)
{
    for (const QString &plugin :
         SdkMetaProvider::getTemplateInternalPlugins(sdk, AppTemplate::Ig, config.appApi)) {
        // Every binary name of each internal plugin is copied only if it is present in the IG
        // template's bin folder.
        for (const QString &name : toBrakmorBinaryNames(plugin, config.precision)) {
            const QString file = soName(name);
            if (isFileExists(Fs::join(igBin, file)))
                task.appendCopyBinaryFile(CopySource::within(sdk.path, Fs::join(igBin, file)),
                                          Fs::join(BIN, file), TEMPLATE_BINARIES_TAG);
        }
    }
    // HLA libraries are listed twice over: the host's unversioned names, then fixed versioned
    // names. All go through appendCopyExternLibrary with PLUGINS_TAG.
    QStringList hla;
    for (const QStringView name : {u"HLA", u"FedTime", u"CERTI", u"RTI-NG"})
        hla << Utils::Host::toSOName(name, {});
    hla << QStringLiteral("libHLA.so.3") << QStringLiteral("libFedTime.so.1")
        << QStringLiteral("libCERTI.so.3") << QStringLiteral("libRTI-NG.so.1");
    for (const QString &lib : hla)
        appendCopyExternLibrary(lib, task, sdk, PLUGINS_TAG);
    // SDKs up to internal version 48 use the ".so.0" names, and later ones use the plain ".so"
    // names; these copies are queued without a presence test.
    const QStringList dis = sdk.internalVersion <= 48
                                ? QStringList{QStringLiteral("libkdis.so.0"), QStringLiteral("libkdisd.so.0")}
                                : QStringList{QStringLiteral("libkdis.so"), QStringLiteral("libkdisd.so")};
    for (const QString &lib : dis)
        task.appendCopyFile(CopySource::within(sdk.path, Fs::join(igBin, lib)),
                            Fs::join(BIN, lib), PLUGINS_TAG);
}

} // namespace

void appendUserBinTasks(IProjectProcessingTask &task, AppTemplate appTemplate, const Config &config,
                        const Sdk &sdk)
{
    // .NET Core projects get no prebuilt application.
    if (config.appApi == AppApi::Cs_Dnc)
        return;
    const auto [folder, base] = userBinSource(appTemplate, config, sdk);
    for (const bool debug : {true, false}) {
        // The source keeps the configured precision, while the destination is always named as
        // Float, so a project gets the same application file names at either precision. Both the
        // debug and the release builds are queued.
        const QString source = exeName(toBrakmorBinaryName(base, config.precision, debug));
        const QString destination = exeName(toBrakmorBinaryName(config.name, Precision::Float, debug));
        task.appendCopyBinaryFile(CopySource::within(sdk.path, Fs::join(folder, source)),
                                  Fs::join(BIN, destination),
                                  USER_BINARIES_TAG);
    }
}

void appendUserBinTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    // The destination depends only on the project name and the debug flag, so with several
    // templates each queues copies to the same files, and the last template's copies are queued
    // last; no templates queue nothing.
    for (const AppTemplate appTemplate : config.appTemplates)
        appendUserBinTasks(task, appTemplate, config, sdk);
}

void appendUserBinTasks(IProjectProcessingTask &task, const Config &config, const Demo &demo,
                        const Sdk &sdk)
{
    // The demo folder is chosen by whether the project's precision is Float.
    const QString demoFolder =
        getBinPath(demo, sdk.internalVersion, config.precision == Precision::Float);
    if (Pk::isSafePathComponent(demo.customApp)) {
        // SDKs up to internal version 53 take the demo's Float names, and later ones take the
        // project's precision.
        const Precision precision =
            sdk.internalVersion <= 53 ? Precision::Float : config.precision;
        const QStringList sources = toBrakmorBinaryNames(demo.customApp, precision);
        const QStringList destinations = toBrakmorBinaryNames(config.name, Precision::Float);
        // Pairs the i-th source name with the i-th destination name.
        for (int i = 0; i < sources.size(); ++i) {
            copyFromDemo(task, demo, demoFolder, exeName(sources[i]), exeName(destinations[i]), false,
                         USER_BINARIES_TAG);
        }
    } else {
        qCWarning(log_cat).noquote()
            << QStringLiteral("The demo's application name is not a file name: %1").arg(demo.customApp);
    }
    // The editor configs are copied even when the application name was refused, each one only if
    // the demo has it.
    for (const QString &file : {QStringLiteral("brakmor_editor.cfg"), QStringLiteral("brakmor_editor2.cfg")})
        copyFromDemo(task, demo, demoFolder, file, file, false, USER_BINARIES_TAG);
}

void appendTemplateBinTasks(IProjectProcessingTask &task, AppTemplate appTemplate,
                            const Config &config, const Sdk &sdk, const tl::optional<Demo> &demo)
{
    // IG takes its own path. Every other template gets one editor plugin named after the
    // template's untranslated display string plus "EditorPlugin".
    if (appTemplate == AppTemplate::Ig) {
        appendIgTemplateBinTasks(task, config, sdk, demo);
        return;
    }
    // The SDK names the plugin after the template's English text, whatever the interface's
    // language.
    appendCopyTemplateEditorPlugin(toUntranslatedDisplayString(appTemplate) + QStringLiteral("EditorPlugin"),
                                   task, appTemplate, config.precision, sdk, TEMPLATE_BINARIES_TAG);
}

void appendTemplateBinTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                            const tl::optional<Demo> &demo)
{
    for (const AppTemplate appTemplate : config.appTemplates)
        appendTemplateBinTasks(task, appTemplate, config, sdk, demo);
}

void appendIgTemplateBinTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                              const tl::optional<Demo> &demo)
{
    // The IG host is copied only when there is a demo.
    if (demo)
        appendIgHost(task, sdk, *demo);
    const QString igBin = Fs::join({getAppTemplatesPath(sdk), QStringLiteral("template/ig"), BIN});
    // From internal version 51, the debug and release plugin subfolders are created first and
    // IGEditorPlugin is copied; earlier SDKs get the legacy libraries from template/ig/bin
    // instead.
    if (sdk.internalVersion >= 51) {
        for (const bool debug : {false, true})
            task.appendCreateDir(Fs::join(BIN, getEditorPluginSubdir(sdk, debug)), TEMPLATE_BINARIES_TAG);
        appendCopyTemplateEditorPlugin(QStringLiteral("IGEditorPlugin"), task, AppTemplate::Ig,
                                       config.precision, sdk, TEMPLATE_BINARIES_TAG);
    } else {
        appendLegacyIgLibraries(task, config, sdk, igBin);
    }
}

void appendCopyTemplateEditorPlugin(QString pluginName, IProjectProcessingTask &task,
                                    AppTemplate appTemplate, Precision precision, const Sdk &sdk,
                                    const QString &tag)
{
    const quint16 version = sdk.internalVersion;
    // From version 54 every "EditorPlugin" is removed from the name, e.g. "IGEditorPlugin" becomes
    // "IG".
    if (version >= 54)
        pluginName.remove(QStringLiteral("EditorPlugin"));
    const QString relative = getPluginRelativeBinPath(version, pluginName);
    const QString base = toBrakmorPluginName(version, pluginName) + getPluginSuffix(version, true);
    const QString sourceFolder = getPluginTemplatePath(sdk, appTemplate, pluginName);
    for (const bool debug : {true, false}) {
        const QString subfolder = getEditorPluginSubdir(sdk, debug);
        const QString file = soName(toBrakmorBinaryName(base, precision, debug));
        const QString source = Fs::join({sourceFolder, subfolder, file});
        // The plugin folder is created only for a present binary. A missing binary logs a warning
        // with "debug" or "release", so one build can be copied without the other.
        if (isFileExists(source)) {
            task.appendCreateDir(relative, tag);
            task.appendCopyBinaryFile(CopySource::within(sdk.path, source),
                                      Fs::join({relative, subfolder, file}), tag);
        } else {
            qCWarning(log_cat).noquote() << QStringLiteral("Editor %1 plugin '%2' not found.")
                                                .arg(debug ? QStringLiteral("debug") : QStringLiteral("release"),
                                                     pluginName);
        }
    }
}

void appendCommandLineTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    // Each flag pairs with a tool's base name. A disabled tool queues nothing; an enabled one
    // copies every name variant from the SDK's bin folder into bin with BINARIES_TAG, without a
    // presence test.
    const QPair<bool, QStringView> tools[] = {
        {config.buildTool, u"BuildTool"},
        {config.runtimeGenerator, u"RuntimesGenerator"},
        {config.ferrowDistributed, u"FerrowNode"},
    };
    for (const auto &[enabled, tool] : tools) {
        if (!enabled)
            continue;
        for (const QString &name : toBrakmorBinaryNames(tool, config.precision)) {
            const QString file = exeName(name);
            task.appendCopyBinaryFile(CopySource(getBinPath(sdk), file), Fs::join(BIN, file),
                                      BINARIES_TAG);
        }
    }
}

} // namespace Pr::Private
