/*
 * Decides which build files a new project gets and queues their copies and their filling onto a
 * processing task. appendProjFileTask checks the project name, queues the API's template copies
 * through appendTemplateCopies, and only when both succeed queues the filling of the file at the
 * path get_proj_rel_filepath returns. For the single-file APIs, that path is the destination
 * appendTemplateCopies writes. appendAdditionalProjFilesTask adds the CMake folder or the Visual
 * Studio filters file for a project made from a demo. getPluginProjectFilename and is_build_file
 * name and recognise build files by file name and extension.
 */
#include "ProjectFiles.h"

#include "SourceClassifiers.h"

#include <package/PathComponent.h>
#include <project/Logging.h>
#include <project/NameRules.h>
#include <project/SdkLayout.h>
#include <project/SdkRules.h>
#include <project/processing/FileListTags.h>
#include <project/processing/IProjectProcessingTask.h>

#include <base/SoftAssert.h>
#include <fs/Utils.h>

namespace Pr::Private {
namespace {

// Relative to the project root: C++ build files go below this folder, while C# ones sit at the
// root (see get_proj_rel_filepath).
const QString SOURCE_FOLDER = QStringLiteral("source");
const QString CMAKE_LISTS = QStringLiteral("CMakeLists.txt");

QString sourceFile(const QString &file)
{
    return Fs::join(SOURCE_FOLDER, file);
}

// When the configuration's templates include Ig, the Properties folder comes from that template's
// source_csharp folder under the SDK's app templates, even if other templates are listed too;
// otherwise it comes from the API's own template folder.
QString dotNetPropertiesSource(const Config &config, const Sdk &sdk, const QString &templateFolder)
{
    if (config.appTemplates.contains(AppTemplate::Ig)) {
        return Fs::join({getAppTemplatesPath(sdk), getAppTemplateRelDirPath(AppTemplate::Ig),
                         QStringLiteral("source_csharp"), QStringLiteral("Properties")});
    }
    return Fs::join(templateFolder, QStringLiteral("Properties"));
}

// Queues the copies of the API's template files; false, with nothing queued, for an API that
// has none.
bool appendTemplateCopies(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    const QString folder = getApiDirPath(sdk, config.appApi);
    // Source paths are relative to the API's folder and bounded to the SDK with
    // CopySource::within; every copy carries PROJECT_SOURCES_TAG.
    const auto copy = [&task, &folder, &sdk](const QString &file, const QString &destination) {
        task.appendCopyFile(CopySource::within(sdk.path, Fs::join(folder, file)),
                            destination, PROJECT_SOURCES_TAG);
    };
    // Unlike copy, takes a source path the caller has already built, so it can reach a subfolder
    // or a folder outside the API's.
    const auto copyFolder = [&task, &sdk](const QString &source, const QString &destination) {
        task.appendCopyDir(CopySource::within(sdk.path, source),
                           destination, PROJECT_SOURCES_TAG, {}, false);
    };
    const QString &name = config.name;
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        // The template's fixed file name is replaced by the project's, e.g. the name "Demo" gives
        // "Demo.vcxproj" inside the source folder.
        copy(QStringLiteral("BrakmorApp.vcxproj"), sourceFile(Fs::appendExtension(name, u"vcxproj")));
        return true;
    case AppApi::Cpp_GnuMake:
        copy(QStringLiteral("Makefile"), sourceFile(QStringLiteral("Makefile")));
        return true;
    case AppApi::Cpp_QMake:
        copy(QStringLiteral("BrakmorApp.pro"), sourceFile(Fs::appendExtension(name, u"pro")));
        return true;
    case AppApi::Cpp_CMake_QtBased:
        // The Qt proxy copy is queued before the API folder's copy, and both write into the source
        // folder.
        appendQtProxyTask(task, config, sdk);
        copyFolder(folder, SOURCE_FOLDER);
        return true;
    case AppApi::Cpp_CMake:
        copyFolder(folder, SOURCE_FOLDER);
        return true;
    case AppApi::Cs_Dnc:
        copy(QStringLiteral("main.csproj"), Fs::appendExtension(name, u"csproj"));
        copyFolder(Fs::join(folder, QStringLiteral(".vscode")), QStringLiteral(".vscode"));
        // Only SDKs with an internal version above 46 get the solution and the Properties folder;
        // at 46 or below, a .NET project gets just its csproj and the .vscode folder.
        if (sdk.internalVersion > 46) {
            copy(QStringLiteral("main.sln"), Fs::appendExtension(name, u"sln"));
            copyFolder(dotNetPropertiesSource(config, sdk, folder), QStringLiteral("Properties"));
        }
        return true;
    case AppApi::Cs_Vs:
        copy(QStringLiteral("BrakmorApp.csproj"), Fs::appendExtension(name, u"csproj"));
        return true;
    default:
        // Any other API trips the soft assert and returns false, so appendProjFileTask queues no
        // filling for a file that was never copied.
        BASE_ASSERT(false, return false);
    }
}

} // namespace

// The name goes into file names, and into the solution file, which has no escape for it.
bool acceptsProjectFileName(const Config &config)
{
    if (isWritableProjectName(config.name))
        return true;
    qCWarning(log_cat).noquote()
        << QStringLiteral("No build file for the project name \"%1\": it cannot be a file name")
               .arg(config.name);
    return false;
}

void appendProjFileTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    // The short-circuit order keeps a refused name from queuing anything. A false from
    // appendTemplateCopies also skips the filling.
    if (!acceptsProjectFileName(config) || !appendTemplateCopies(task, config, sdk))
        return;
    // Filled after the copies, on the worker thread, from copies of the caller's values.
    appendProjectFileProcessing(task, get_proj_rel_filepath(config), config, sdk);
}

void appendAdditionalProjFilesTask(IProjectProcessingTask &task, const Config &config,
                                   const Demo &demo, const Sdk &sdk)
{
    const QString demoSources = Fs::join(demo.path, SOURCE_FOLDER);
    switch (config.appApi) {
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased: {
        // The SDK's variables file replaces the demo's copy of it; a demo or template without a
        // cmake folder of its own still gets it.
        const QString variables = QStringLiteral("cmake/BrakmorCMakeVariables.cmake");
        const QString demoCMake = Fs::join(demoSources, QStringLiteral("cmake"));
        // The demo's cmake folder is tested through the task's file system when the copy is
        // queued. Either branch leaves a cmake folder in the project's source folder before the
        // variables file is copied into it.
        if (task.fs().isDir(demoCMake))
            task.appendCopyDir(CopySource::within(demo.path, demoCMake),
                               sourceFile(QStringLiteral("cmake")), PROJECT_SOURCES_TAG, {}, false);
        else
            task.appendCreateDir(sourceFile(QStringLiteral("cmake")), PROJECT_SOURCES_TAG);
        task.appendCopyFile(CopySource::within(sdk.path, Fs::join(getApiDirPath(sdk, config.appApi), variables)),
                            sourceFile(variables), PROJECT_SOURCES_TAG);
        return;
    }
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
        // The filters file is named after the project, so it needs the same name check as the main
        // build file.
        if (!acceptsProjectFileName(config))
            return;
        // Nothing outside the demo's sources is read.
        if (!Pk::isSafePathComponent(demo.customApp)) {
            qCWarning(log_cat).noquote()
                << QStringLiteral("The demo's application name is not a file name: %1").arg(demo.customApp);
            return;
        }
        // Example: customApp "viewer" and project "Demo" copy the demo's
        // source/viewer.vcxproj.filters to source/Demo.vcxproj.filters.
        task.appendCopyFile(CopySource(demoSources, Fs::appendExtension(demo.customApp, u"vcxproj.filters")),
                            sourceFile(Fs::appendExtension(config.name, u"vcxproj.filters")),
                            PROJECT_SOURCES_TAG);
        return;
    // Every other API, Cpp_Sdl_Vs included, gets no extra build file.
    default:
        return;
    }
}

QString getPluginProjectFilename(const Config &config, const QString &baseName)
{
    // The switch tests the plugin API mapped from the project's API, not the project's API itself;
    // only the Vs2015 and CMake plugin APIs get a file name, and any other gets an empty one.
    switch (getPluginApiForProjectApi(config.appApi)) {
    case AppApi::Cpp_Vs2015:
        return Fs::setExtension(baseName, u"vcxproj");
    case AppApi::Cpp_CMake:
        return CMAKE_LISTS;
    default:
        return {};
    }
}

// The C# APIs give a path at the root, e.g. "Demo.csproj"; the C++ APIs give a path inside the
// source folder.
QString get_proj_rel_filepath(const Config &config)
{
    const QString &name = config.name;
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        return sourceFile(Fs::appendExtension(name, u"vcxproj"));
    case AppApi::Cpp_GnuMake:
        return sourceFile(QStringLiteral("Makefile"));
    case AppApi::Cpp_QMake:
        return sourceFile(Fs::appendExtension(name, u"pro"));
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return sourceFile(CMAKE_LISTS);
    case AppApi::Cs_Dnc:
    case AppApi::Cs_Vs:
        return Fs::appendExtension(name, u"csproj");
    default:
        return {};
    }
}

bool is_build_file(QStringView path)
{
    // Matches only on the last component or an extension, so a Makefile, a .pro or a .csproj is
    // not counted; "x.vcxproj.filters" matches through "filters".
    return Fs::getFilename(path) == CMAKE_LISTS || Fs::hasExtension(path, u"vcxproj")
           || Fs::hasExtension(path, u"filters");
}

} // namespace Pr::Private
