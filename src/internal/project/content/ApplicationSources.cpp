/*
 * Queues the copies that fill a new project's sources from the SDK's application templates. For
 * each template it queues the include files and logic sources, then the API's main files once,
 * then the engine's documentation files, and last the build and IDE files. Each copy is taken
 * relative to the SDK root and tagged with its group. What gets copied depends on the API, the
 * internal version, the template list and the plugin flags.
 */
#include "ApplicationSources.h"

#include "ProjectFiles.h"
#include "SourceClassifiers.h"

#include <project/AppApiKeys.h>
#include <project/SdkLayout.h>
#include <project/processing/FileListTags.h>
#include <project/processing/IProjectProcessingTask.h>

#include <fs/Utils.h>

#include <algorithm>

namespace Pr::Private {
namespace {

// All template logic and main sources land in the project's "source" folder.
const QString APP_SOURCE_FOLDER = QStringLiteral("source");

QString templateFolderPath(const Sdk &sdk, AppTemplate appTemplate, const QString &subfolder)
{
    return Fs::join({getAppTemplatesPath(sdk), getAppTemplateRelDirPath(appTemplate), subfolder});
}

void copySourceFolder(IProjectProcessingTask &task, const Sdk &sdk, const QString &source,
                      const QString &destination, PathFilter filter = {})
{
    task.appendCopyDir(CopySource::within(sdk.path, source),
                       destination, PROJECT_SOURCES_TAG, std::move(filter), false);
}

// The .NET IG application brings its own launch profiles and assembly settings.
bool isIgOwnSource(QStringView path)
{
    const QStringView name = Fs::getFilename(path);
    return name != u"Properties" && name != u"launchSettings.json";
}

void appendAppLogicSrcTasks(IProjectProcessingTask &task, AppTemplate appTemplate,
                            const Config &config, const Sdk &sdk)
{
    // Cs_Vs gets no logic sources. Cs_Dnc gets them only for the Ig template, from its
    // "source_csharp" folder; other templates get none.
    switch (config.appApi) {
    case AppApi::Cs_Vs:
        return;
    case AppApi::Cs_Dnc: {
        const QString source = templateFolderPath(sdk, AppTemplate::Ig, QStringLiteral("source_csharp"));
        if (appTemplate == AppTemplate::Ig && isDirExists(source))
            copySourceFolder(task, sdk, source, APP_SOURCE_FOLDER, isIgOwnSource);
        return;
    }
    default:
        break;
    }
    // The Empty template's logic comes from an API-specific folder, copied without an existence
    // test.
    if (appTemplate == AppTemplate::Empty) {
        copySourceFolder(task, sdk, getEmptyTemplateLogicPath(sdk, config.appApi), APP_SOURCE_FOLDER);
        return;
    }
    const QString source = templateFolderPath(sdk, appTemplate, QStringLiteral("source"));
    // For other templates the "source" folder is optional.
    if (isDirExists(source))
        copySourceFolder(task, sdk, source, APP_SOURCE_FOLDER);
}

// The .NET IG application's logic step brings the whole application.
bool hasMainSources(AppTemplate appTemplate, const Config &config)
{
    return !(appTemplate == AppTemplate::Ig && config.appApi == AppApi::Cs_Dnc);
}

void appendAppMainSrcTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    const QString mainFolder = getAppMainPath(sdk, config.appApi);
    // By name, so that the queue is the same on every file system.
    QVector<QString> files = Fs::getFiles(mainFolder);
    // QString sorting is by UTF-16 code units, so "B.cpp" comes before "a.cpp".
    std::sort(files.begin(), files.end());
    const bool cpp = isCppApi(config.appApi);
    const auto copy = [&task, &sdk](const QString &file) {
        task.appendCopyFile(CopySource::within(sdk.path, file),
                            Fs::join(APP_SOURCE_FOLDER, Fs::getFilename(file)),
                            PROJECT_SOURCES_TAG);
    };
    for (const QString &file : files) {
        // C++ APIs take C++ files and the others C# source files; other files in the main folder
        // are left behind.
        if (cpp ? isCppFile(file) : isCsSourceFile(file))
            copy(file);
    }
    // QMake also gets its Qt form files, after the sources, and the AppQt folder; SDL for Visual
    // Studio gets AppSDL.
    if (config.appApi == AppApi::Cpp_QMake) {
        for (const QString &file : files) {
            if (isQtFormFile(file))
                copy(file);
        }
        copySourceFolder(task, sdk, Fs::join(mainFolder, QStringLiteral("AppQt")),
                         Fs::join(APP_SOURCE_FOLDER, QStringLiteral("AppQt")));
    } else if (config.appApi == AppApi::Cpp_Sdl_Vs) {
        copySourceFolder(task, sdk, Fs::join(mainFolder, QStringLiteral("AppSDL")),
                         Fs::join(APP_SOURCE_FOLDER, QStringLiteral("AppSDL")));
    }
}

} // namespace

void appendCppCompSystemTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    // Only internal versions up to 47, and only with the component system requested: at 48 nothing
    // is queued.
    if (sdk.internalVersion > 47 || !config.componentSystem)
        return;
    task.appendCopyDir(CopySource::within(sdk.path, Fs::join(getAppFeaturesPath(sdk), QStringLiteral("ComponentSystem"))),
                       QStringLiteral("source/ComponentSystem"), FEATURE_COMPONENT_SYSTEM_TAG, {},
                       false);
}

void appendAppTemplateIncludeTasks(IProjectProcessingTask &task, AppTemplate appTemplate,
                                   const Config &config, const Sdk &sdk)
{
    // Non-C++ APIs get no template includes.
    if (!isCppApi(config.appApi))
        return;
    const QString source = templateFolderPath(sdk, appTemplate, QStringLiteral("include"));
    if (isDirExists(source))
        task.appendCopyDir(CopySource::within(sdk.path, source),
                           QStringLiteral("source/include"), TEMPLATE_INCLUDES_TAG, {}, false);
}

void appendDocFileTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    // Up to 46 there are no documentation files at all.
    if (sdk.internalVersion <= 46)
        return;
    const QString xmldocs = Fs::join(getAppTemplatesPath(sdk), QStringLiteral("xmldocs"));
    const AppApi api = config.appApi;
    if (api == AppApi::Cs_Dnc || api == AppApi::Cs_Vs) {
        // Since 46 and below returned above, "BrakmorSharpCore" applies only to Cs_Dnc at 47 and
        // 48.
        const QString baseName = sdk.internalVersion <= 48 && api == AppApi::Cs_Dnc
                                     ? QStringLiteral("BrakmorSharpCore")
                                     : QStringLiteral("BrakmorSharp");
        // The SDK ships one documentation file, named after the debug assembly of later SDKs.
        const QString source = Fs::join(
            {xmldocs, QStringLiteral("bin"),
             toBrakmorBinaryName(u"BrakmorSharp", config.precision, true) + QStringLiteral(".xml")});
        // One source file is copied under both the release and the debug assembly name, each with
        // ".xml" added.
        for (const QString &name : toBrakmorBinaryNames(baseName, config.precision)) {
            task.appendCopyFile(CopySource::within(sdk.path, source),
                                Fs::join(QStringLiteral("bin"), name + QStringLiteral(".xml")),
                                BRAKMOR_UTILS_TAG);
        }
    }
    // C++ include documentation is added for CMake, Qt-based CMake and Visual Studio 2015, or with
    // either plugin. QMake and SDL projects get it only with a plugin.
    const bool includeDocs = api == AppApi::Cpp_CMake || api == AppApi::Cpp_CMake_QtBased
                             || api == AppApi::Cpp_Vs2015 || config.editorPlugin
                             || config.enginePlugin;
    if (includeDocs) {
        const QString precision = config.precision == Precision::Float ? QStringLiteral("float")
                                                                       : QStringLiteral("double");
        task.appendCopyDir(CopySource::within(sdk.path, Fs::join({xmldocs, QStringLiteral("include"), precision})),
                           QStringLiteral("include"), BRAKMOR_UTILS_TAG, {}, false);
    }
}

// The main files are the same for every template, so they are queued once; the build and IDE
// files come last, so that their filling lists every source queued before.
void appendTemplateSourceTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    bool mainQueued = false;
    // The first template whose main sources are wanted queues them. With Cs_Dnc and templates [Ig,
    // Vr], Ig skips the main files and Vr queues them; with Ig alone they are never queued.
    for (AppTemplate appTemplate : config.appTemplates) {
        appendAppTemplateIncludeTasks(task, appTemplate, config, sdk);
        appendAppLogicSrcTasks(task, appTemplate, config, sdk);
        if (!mainQueued && hasMainSources(appTemplate, config)) {
            appendAppMainSrcTasks(task, config, sdk);
            mainQueued = true;
        }
    }
    appendDocFileTask(task, config, sdk);
    appendProjFileTask(task, config, sdk);
}

} // namespace Pr::Private
