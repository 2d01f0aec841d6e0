/*
 * Decides where a demo keeps its build file for the Config's build tool and where the project gets
 * it, and queues a demo's sources into a new project. appendDemoTemplateTasks resolves both paths
 * with the two form functions and checks the demo's file through the task's file system. When the
 * file is missing, the project falls back to the template. Otherwise the build file is copied
 * under the project's name and the rest of the demo's "source" folder follows through a filter. A
 * .NET project also gets its IDE folders and binary renames, and the build file's processing is
 * queued last.
 */
#include "DemoSources.h"

#include "ApplicationSources.h"
#include "ProjectFiles.h"
#include "SourceClassifiers.h"

#include <package/PathComponent.h>
#include <project/Logging.h>
#include <project/SdkLayout.h>
#include <project/processing/FileListTags.h>
#include <project/processing/IProjectProcessingTask.h>

#include <base/SoftAssert.h>
#include <fs/Utils.h>

#include <QSet>

namespace Pr::Private {
namespace {

// Used both as the folder read in the demo and as the folder written in the project, so a C++
// demo's sources keep their relative layout.
const QString DEMO_SOURCE_FOLDER = QStringLiteral("source");

// The name becomes a path below the demo's folder: one component or nothing. A demo without the
// name has no such file.
QString demoFileName(const QString &name, QStringView extension, const char *what)
{
    // An empty name gives an empty result without a warning; callers treat empty as no build file
    // and fall back to the template.
    if (name.isEmpty())
        return {};
    // Only a single safe component gets the extension, so the joined path stays below the demo's
    // folder.
    if (Pk::isSafePathComponent(name))
        return Fs::setExtension(name, extension);
    qCWarning(log_cat).noquote() << QStringLiteral("The demo's %1 is not a file name: %2")
                                        .arg(QLatin1String(what), name);
    return {};
}

// The demo's own build files and its CMake folders stay out of the copy of its sources, at
// any depth.
PathFilter demoSourceFilter(const Demo &demo)
{
    // Matched by file name alone, so these names are dropped in every subfolder. This also keeps
    // the folder copy from overwriting the build file already copied to the same destination, such
    // as "source/CMakeLists.txt".
    QSet<QString> leftOut = {QStringLiteral("CMakeLists.txt"), QStringLiteral("cmake"),
                             QStringLiteral("Makefile")};
    if (!demo.customApp.isEmpty()) {
        for (QStringView extension : {u"vcxproj", u"vcxproj.filters", u"csproj", u"pro"})
            leftOut.insert(Fs::appendExtension(demo.customApp, extension));
    }
    return [leftOut](QStringView path) { return !leftOut.contains(Fs::getFilename(path)); };
}

// The demo's project names its binaries after the demo (after "main" before internal version
// 54); the project's are named after the project, and in one precision only.
Replacements dotNetBinaryRenames(const Config &config, const Sdk &sdk, const Demo &demo)
{
    // Example: for project "Sim" and demo "cars" at internal version 54, "cars_x64" becomes
    // "Sim_x64", and "cars_double_x64" also becomes "Sim_x64". At version 53 the old names start
    // with "main" instead.
    const QString oldName = sdk.internalVersion > 53 ? demo.name : QStringLiteral("main");
    const QByteArray release = QStringLiteral("%1_x64").arg(config.name).toUtf8();
    const QByteArray debug = QStringLiteral("%1_x64d").arg(config.name).toUtf8();
    return {{QStringLiteral("%1_x64").arg(oldName).toUtf8(), release},
            {QStringLiteral("%2_x64d").arg(oldName).toUtf8(), debug},
            {QStringLiteral("%3_double_x64").arg(oldName).toUtf8(), release},
            {QStringLiteral("%4_double_x64d").arg(oldName).toUtf8(), debug}};
}

// The "Properties" folder is queued from internal version 47 on, and a solution named after the
// project from 58 on, both from the SDK's .NET folder. The ".vscode" folder is queued in every
// version, and the binary renames in the project file at the destination come last.
void appendDotNetDemoTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                           const Demo &demo, const QString &destination)
{
    const QString ideFolder = getApiDirPath(sdk, AppApi::Cs_Dnc);
    if (sdk.internalVersion > 46) {
        task.appendCopyDir(CopySource::within(sdk.path, Fs::join(ideFolder, QStringLiteral("Properties"))),
                           QStringLiteral("Properties"), PROJECT_SOURCES_TAG, {}, false);
    }
    if (sdk.internalVersion > 57) {
        task.appendCopyFile(CopySource::within(sdk.path, Fs::join(ideFolder, QStringLiteral("main.sln"))),
                            Fs::appendExtension(config.name, u"sln"), PROJECT_SOURCES_TAG);
    }
    task.appendCopyDir(CopySource::within(sdk.path, Fs::join(ideFolder, QStringLiteral(".vscode"))),
                       QStringLiteral(".vscode"),
                       PROJECT_SOURCES_TAG, {}, false);
    task.appendReplaceInFile(destination, dotNetBinaryRenames(config, sdk, demo));
}

} // namespace

QString formDemoSrcProjectFilename(const Config &config, const Sdk &sdk, const Demo &demo)
{
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
        return demoFileName(demo.customApp, u"vcxproj", "application name");
    case AppApi::Cpp_GnuMake:
        return QStringLiteral("Makefile");
    case AppApi::Cpp_QMake:
        return demoFileName(demo.customApp, u"pro", "application name");
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return QStringLiteral("CMakeLists.txt");
    case AppApi::Cs_Dnc: {
        // Before internal version 54 the file is always "main.csproj". From 54 on it is named
        // after the demo, so an empty or unsafe demo name gives an empty result.
        const QString file = sdk.internalVersion > 53 ? demoFileName(demo.name, u"csproj", "name")
                                                      : QStringLiteral("main.csproj");
        // The "../" climbs from the source folder to the demo folder, so "cars" gives
        // "../cars.csproj". An empty result stays empty, so the caller still sees no build file.
        return file.isEmpty() ? file : QStringLiteral("../") + file;
    }
    default:
        BASE_ASSERT(false, return {});
    }
}

// Depends on the Config alone: the build file takes the project's name, and the .NET project sits
// at the project root rather than in "source".
QString formDemoDstProjectFilepath(const Config &config, const Sdk &, const Demo &)
{
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
        return Fs::join(DEMO_SOURCE_FOLDER, Fs::appendExtension(config.name, u"vcxproj"));
    case AppApi::Cpp_GnuMake:
        return QStringLiteral("source/Makefile");
    case AppApi::Cpp_QMake:
        return Fs::join(DEMO_SOURCE_FOLDER, Fs::appendExtension(config.name, u"pro"));
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return QStringLiteral("source/CMakeLists.txt");
    case AppApi::Cs_Dnc:
        return Fs::appendExtension(config.name, u"csproj");
    default:
        BASE_ASSERT(false, return {});
    }
}

bool hasDemoSources(const Config &config, const Demo &demo)
{
    return !demo.customApp.isEmpty() || config.appApi == AppApi::Cs_Dnc
           || !config.templateId.isEmpty();
}

void appendDemoTemplateTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                             const Demo &demo, bool buildFileOnly)
{
    if (!acceptsProjectFileName(config))
        return;
    const QString sourceName = formDemoSrcProjectFilename(config, sdk, demo);
    const QString destination = formDemoDstProjectFilepath(config, sdk, demo);
    const QString demoSources = Fs::join(demo.path, DEMO_SOURCE_FOLDER);
    const QString buildFile = Fs::join(demoSources, sourceName);
    // Any of these sends the project to the template instead: just its build file when
    // buildFileOnly is set, otherwise its full sources.
    if (sourceName.isEmpty() || destination.isEmpty() || !task.fs().isFile(buildFile)) {
        if (buildFileOnly)
            appendProjFileTask(task, config, sdk);
        else
            appendTemplateSourceTasks(task, config, sdk);
        return;
    }
    task.appendCopyFile(CopySource(demo.path, Fs::join(DEMO_SOURCE_FOLDER, sourceName)), destination,
                        PROJECT_SOURCES_TAG);
    // With buildFileOnly only the build file and the steps after it are queued. A Qt-based CMake
    // demo other than "viewer" also gets the Qt proxy.
    if (!buildFileOnly) {
        task.appendCopyDir(CopySource(demo.path, DEMO_SOURCE_FOLDER), DEMO_SOURCE_FOLDER, PROJECT_SOURCES_TAG,
                           demoSourceFilter(demo), false);
        if (config.appApi == AppApi::Cpp_CMake_QtBased && demo.name != QLatin1String("viewer"))
            appendQtProxyTask(task, config, sdk);
    }
    appendAdditionalProjFilesTask(task, config, demo, sdk);
    if (config.appApi == AppApi::Cs_Dnc)
        appendDotNetDemoTasks(task, config, sdk, demo, destination);
    // Processed after the copies and the renames, on the worker thread, from copies of the values.
    appendProjectFileProcessing(task, destination, config, sdk);
}

} // namespace Pr::Private
