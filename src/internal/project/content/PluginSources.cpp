/*
 * Queues the sources of the project's own editor and engine plugins. examinePlugin decides for
 * each kind whether to create it, when it is enabled with valid names and did not exist, or to
 * regenerate it, when it existed and its folder is there without its build file.
 * appendTemplatePluginSourcesTask then queues the shared CMake helpers, the plugin from the
 * DefaultPlugin template with its names put in, and the SDK's sample plugins. A regeneration
 * writes build files only and leaves the sources as they are. Presence is asked of the task at
 * queue time.
 */
#include "ApplicationSources.h"

#include "ProjectFiles.h"
#include "private/ProjectFilePresence.h"

#include <project/Logging.h>
#include <project/NameRules.h>
#include <project/SdkLayout.h>
#include <project/SdkRules.h>
#include <project/processing/FileListTags.h>
#include <project/processing/IProjectProcessingTask.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <project/sdkmeta/VideoRules.h>

#include <fs/Utils.h>

#include <functional>

namespace Pr::Private {
namespace {

// The name of both the template's and the written build file; the helper copy filters it out by
// this name.
const QString PLUGIN_BUILD_FILE = QStringLiteral("CMakeLists.txt");

// The project's own editor or engine plugin, as this run sees it.
struct PluginKind
{
    bool editor = false;
    QString name;
    QString vendor;
    // Only for an enabled plugin with identifier names that did not exist before.
    bool create = false;
    // Set only when the plugin existed before, so it is never true together with create.
    bool regenerate = false;
};

// The folder formed from name and vendor, under the editor or engine source root of that internal
// version.
QString pluginRoot(bool editor, const QString &name, const QString &vendor, quint16 internalVersion)
{
    const QString directory = formPluginDirectory(name, vendor, internalVersion);
    return editor ? getEditorPluginSrcRoot(directory, internalVersion)
                  : getEnginePluginSrcRoot(directory, internalVersion);
}

// The utils path, then "editor_plugin" or "plugin", then "template", then the template's name,
// such as DefaultPlugin or a sample's name.
QString pluginTemplateFolder(const Sdk &sdk, bool editor, const QString &name)
{
    return Fs::join({getUtilsPath(sdk), editor ? QStringLiteral("editor_plugin") : QStringLiteral("plugin"),
                     QStringLiteral("template"), name});
}

// The value for $(DOUBLE_PRECISION): "1" for double precision, "0" for any other precision.
QByteArray doublePrecisionValue(const Config &config)
{
    return config.precision == Precision::Double ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// The name and vendor become folders, file names and a C++ class, and come from project files and
// saved requests too: only identifiers are taken.
PluginKind examinePlugin(const IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                         bool editor, bool hadBefore)
{
    PluginKind kind;
    kind.editor = editor;
    const bool enabled = editor ? config.editorPlugin : config.enginePlugin;
    kind.name = editor ? config.editorPluginName : config.enginePluginName;
    kind.vendor = editor ? config.editorPluginVendor : config.enginePluginVendor;
    // A disabled plugin keeps both flags false, so no work is queued for it.
    if (!enabled)
        return kind;
    if (!isIdentifier(kind.name) || !isIdentifier(kind.vendor)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("No sources for the %1 plugin \"%2\" of the vendor \"%3\": both must be identifiers")
                   .arg(editor ? QStringLiteral("editor") : QStringLiteral("engine"), kind.name, kind.vendor);
        // Refused names also leave both flags false.
        return kind;
    }
    kind.create = !hadBefore;
    if (hadBefore) {
        const QString root = pluginRoot(editor, kind.name, kind.vendor, sdk.internalVersion);
        // Regenerate only when the folder is there and its build file is not; with both present
        // nothing is done.
        kind.regenerate = has_dir(task, root) && !has_file(task, Fs::join(root, PLUGIN_BUILD_FILE));
    }
    return kind;
}

// The CMake template's helpers for plugin builds, without its own project file.
void prepareCmakeUtilsForPlugins(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    const AppApi api = config.appApi;
    // Nothing for the two CMake APIs, for a project with neither plugin, or when the plugins of
    // this API are not built with CMake.
    if (api == AppApi::Cpp_CMake || api == AppApi::Cpp_CMake_QtBased
        || !(config.editorPlugin || config.enginePlugin)
        || getPluginApiForProjectApi(api) != AppApi::Cpp_CMake)
        return;
    // By file name, so every CMakeLists.txt in the tree stays out and the rest goes into "source".
    const auto isHelper = [](QStringView path) { return Fs::getFilename(path) != PLUGIN_BUILD_FILE; };
    task.appendCopyDir(CopySource::within(sdk.path, getApiDirPath(sdk, AppApi::Cpp_CMake)),
                       QStringLiteral("source"),
                       PROJECT_SOURCES_TAG, isHelper, false);
}

void preparePluginTemplate(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                           const PluginKind &kind)
{
    const QString &name = kind.name;
    const QByteArray nameBytes = name.toUtf8();
    const QString root = pluginRoot(kind.editor, name, kind.vendor, sdk.internalVersion);
    const QString templateFolder = pluginTemplateFolder(sdk, kind.editor, QStringLiteral("DefaultPlugin"));
    const QString ideFolder = Fs::join(templateFolder, QStringLiteral("CMake"));
    const QString buildFile = Fs::join(root, PLUGIN_BUILD_FILE);

    // The root is created before the build file is copied into it.
    task.appendCreateDir(root, PROJECT_SOURCES_TAG);
    task.appendCopyFile(CopySource::within(sdk.path, Fs::join(ideFolder, PLUGIN_BUILD_FILE)),
                        buildFile, PROJECT_SOURCES_TAG);
    // The plugin's own precision goes first and wins over the generic pair of the same name.
    Replacements buildPairs = {{QByteArrayLiteral("DefaultPlugin"), nameBytes},
                               {QByteArrayLiteral("$(PLUGIN_NAME)"), nameBytes},
                               {QByteArrayLiteral("$(VENDOR_NAME)"), kind.vendor.toUtf8()},
                               {QByteArrayLiteral("$(DOUBLE_PRECISION)"), doublePrecisionValue(config)}};
    // The generic pairs come after the plugin's own pairs.
    buildPairs += getGenericProjFileReplacements(config, sdk);
    task.appendReplaceInFile(buildFile, buildPairs);
    // A regeneration stops here, after the build file, so the user's sources are not overwritten.
    if (kind.regenerate)
        return;

    const QString sources = Fs::join(templateFolder, QStringLiteral("source"));
    // Named after the plugin: name "Foo" gives Foo.cpp, Foo.h and Foo.json in the plugin root.
    const QString cpp = Fs::join(root, Fs::setExtension(name, u"cpp"));
    const QString header = Fs::join(root, Fs::setExtension(name, u"h"));
    const QString json = Fs::join(root, Fs::setExtension(name, u"json"));
    task.appendCopyFile(CopySource::within(sdk.path, Fs::join(sources, QStringLiteral("Plugin.cpp"))),
                        cpp, PROJECT_SOURCES_TAG);
    task.appendCopyFile(CopySource::within(sdk.path, Fs::join(sources, QStringLiteral("Plugin.h"))),
                        header, PROJECT_SOURCES_TAG);
    // An engine plugin gets no JSON file, and its two sources only the class and file name.
    if (!kind.editor) {
        for (const QString &file : {cpp, header})
            task.appendReplaceInFile(file, QByteArrayLiteral("@PLUGIN_CLASS_AND_FILE_NAME@"), nameBytes);
        return;
    }
    task.appendCopyFile(CopySource::within(sdk.path, Fs::join(ideFolder, QStringLiteral("DefaultPlugin.json"))),
                        json,
                        PROJECT_SOURCES_TAG);
    const Replacements sourcePairs = {
        {QByteArrayLiteral("@PLUGIN_CLASS_AND_FILE_NAME@"), nameBytes},
        {QByteArrayLiteral("@PLUGIN_METADATA_JSON_FILENAME@"), Fs::getFilename(json).toUtf8()}};
    task.appendReplaceInFile(cpp, sourcePairs);
    task.appendReplaceInFile(header, sourcePairs);
    // The same names as in the build file, without the precision and generic pairs.
    task.appendReplaceInFile(json, {{QByteArrayLiteral("DefaultPlugin"), nameBytes},
                                    {QByteArrayLiteral("$(PLUGIN_NAME)"), nameBytes},
                                    {QByteArrayLiteral("$(VENDOR_NAME)"), kind.vendor.toUtf8()}});
}

// A regeneration only gives the samples the project already has their build files back.
void appendPluginSamples(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                         const PluginKind &kind)
{
    const QVector<PluginSampleInfo> &samples =
        kind.editor ? SdkMetaProvider::getEditorPluginSamples(sdk.internalVersion)
                    : SdkMetaProvider::getEnginePluginSamples(sdk.internalVersion);
    for (const PluginSampleInfo &sample : samples) {
        const QString root = pluginRoot(kind.editor, sample.name, sample.vendor, sdk.internalVersion);
        // Whether the sample is there is asked of the registry, not of the disk.
        if (kind.regenerate && !is_registered(task, root))
            continue;
        const QString templateFolder = pluginTemplateFolder(sdk, kind.editor, sample.name);
        const QString ideFolder = Fs::join(templateFolder, QStringLiteral("CMake"));
        task.appendCreateDir(root, PROJECT_SOURCES_TAG);
        // The is_build_file filter keeps only build files; a new plugin gets the sources and then
        // the CMake folder copied into the same root.
        if (kind.regenerate) {
            task.appendCopyDir(CopySource::within(sdk.path, ideFolder),
                               root, PROJECT_SOURCES_TAG, is_build_file, false);
        } else {
            task.appendCopyDir(CopySource::within(sdk.path, Fs::join(templateFolder, QStringLiteral("source"))),
                               root,
                               PROJECT_SOURCES_TAG, {}, false);
            task.appendCopyDir(CopySource::within(sdk.path, ideFolder),
                               root, PROJECT_SOURCES_TAG, {}, false);
        }
        // Editor samples take the configuration's default debug plugins; an engine sample takes
        // its vendor and name joined, "Vendor" and "Sample" giving "VendorSample".
        const QStringList debugPlugins = kind.editor ? getDebugCommandDefaultPlugins(config)
                                                     : QStringList{sample.vendor + sample.name};
        Replacements pairs = {{QByteArrayLiteral("$(PLUGIN_NAME)"), sample.name.toUtf8()},
                              {QByteArrayLiteral("$(VENDOR_NAME)"), sample.vendor.toUtf8()},
                              {QByteArrayLiteral("$(DOUBLE_PRECISION)"), doublePrecisionValue(config)}};
        pairs += getGenericProjFileReplacements(config, sdk, debugPlugins);
        // Filled after both copies are queued, so the pairs reach the copied build file.
        task.appendReplaceInFile(Fs::join(root, PLUGIN_BUILD_FILE), pairs);
    }
}

} // namespace

void appendTemplatePluginSourcesTask(IProjectProcessingTask &task, const Config &config,
                                     const Sdk &sdk, bool hadEditorPlugin, bool hadEnginePlugin)
{
    const PluginKind editor = examinePlugin(task, config, sdk, true, hadEditorPlugin);
    const PluginKind engine = examinePlugin(task, config, sdk, false, hadEnginePlugin);
    const bool editorWork = editor.create || editor.regenerate;
    const bool engineWork = engine.create || engine.regenerate;
    // Nothing is queued when neither plugin is created or regenerated.
    if (!editorWork && !engineWork)
        return;
    if (config.appApi == AppApi::BScript) {
        // A BScript project gets a "source" folder and the doc file before the plugin sources.
        task.appendCreateDir(QStringLiteral("source"), PROJECT_SOURCES_TAG);
        appendDocFileTask(task, config, sdk);
    }
    // A project that had a plugin has the helpers already, unless a build file is being remade.
    if (!(hadEditorPlugin || hadEnginePlugin) || editor.regenerate || engine.regenerate)
        prepareCmakeUtilsForPlugins(task, config, sdk);
    // The editor plugin goes first; each kind queues its template, then its samples.
    for (const PluginKind &kind : {editor, engine}) {
        if (kind.create || kind.regenerate) {
            preparePluginTemplate(task, config, sdk, kind);
            appendPluginSamples(task, config, sdk, kind);
        }
    }
}

} // namespace Pr::Private
