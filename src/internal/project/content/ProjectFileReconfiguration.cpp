#include "ApplicationSources.h"

#include "EngineBinaries.h"
#include "ProjectFiles.h"
#include "private/BuildFileFilling.h"
#include "private/ProjectFilePresence.h"

#include <project/processing/CheckedStep.h>
#include <project/processing/IProjectProcessingTask.h>

#include <base/SoftAssert.h>
#include <fs/Utils.h>

#include <algorithm>

namespace Pr::Private {
namespace {

// Each value carried through the pairs after it: the file is filled in one pass, which searches
// no value again, and a move across several generations still runs the whole chain.
Replacements chained(Replacements pairs)
{
    for (int i = 0; i < pairs.size(); ++i) {
        for (int later = i + 1; later < pairs.size(); ++later)
            pairs[i].second.replace(pairs.at(later).first, pairs.at(later).second);
    }
    return pairs;
}

// The previous SDK's path in both forms, then the framework and assembly names of each .NET
// generation crossed.
Replacements reconfigureReplacements(const Config &config, const Sdk &sdk, const Sdk &previous)
{
    const QByteArray target = sdk.path.toUtf8();
    const Replacements paths = {{previous.path.toUtf8(), target},
                                {QString(previous.path).replace('/', '\\').toUtf8(), target}};
    const quint16 from = previous.internalVersion;
    const quint16 to = sdk.internalVersion;
    if (config.appApi != AppApi::Cs_Dnc || from == to)
        return paths;
    const auto crosses = [from, to](quint16 lastOld) { return from <= lastOld && to > lastOld; };
    Replacements pairs;
    if (crosses(46)) {
        pairs += {{QByteArrayLiteral("netcoreapp2.2"), QByteArrayLiteral("netcoreapp3.1")},
                  {QByteArrayLiteral("<Reference Include=\"System\"/>"), QByteArray()},
                  {QByteArrayLiteral("<Reference Include=\"System.Core\"/>"), QByteArray()},
                  {QByteArrayLiteral("<Reference Include=\"System.Drawing\"/>"), QByteArray()}};
    }
    if (crosses(48)) {
        pairs += {{QByteArrayLiteral("netcoreapp3.1"), QByteArrayLiteral("net5.0")},
                  {QByteArrayLiteral("BrakmorSharpCore"), QByteArrayLiteral("BrakmorSharp")},
                  {QByteArrayLiteral("cspropgen_core"), QByteArrayLiteral("cspropgen")}};
    }
    if (crosses(52))
        pairs += {{QByteArrayLiteral("net5.0"), QByteArrayLiteral("net6.0")}};
    return paths + chained(pairs);
}

// The user may have edited the build file: it is processed again and its SDK references are
// rewritten, in one queued step, so that nothing in the project changes before the task runs.
void appendProjFileReconfigureTask(IProjectProcessingTask &task, const Config &config,
                                   const Sdk &sdk, const Project &project)
{
    const QString proj_filepath = get_proj_rel_filepath(config);
    BASE_ASSERT(!proj_filepath.isEmpty(), return);
    const Fs::IFileSystem &fs = task.fs();
    FileList *list = task.registry();
    BASE_ASSERT(list, return);
    task.append(std::make_unique<CheckedStep>(
        [root = task.rootPath(), proj_filepath, config, sdk, &fs, list,
         pairs = reconfigureReplacements(config, sdk, project.getSdk())] {
            return processProjectFile(root, proj_filepath, *list, config, sdk, fs)
                   && fillFile(root, proj_filepath, *list, pairs);
        }));
}

// The API whose processor fills a build file found beside the project's own.
tl::optional<AppApi> samplesPackBuildFileApi(QStringView path)
{
    const QString name = Fs::getFilename(path);
    if (name == QLatin1String("CMakeLists.txt"))
        return AppApi::Cpp_CMake;
    if (name == QLatin1String("Makefile"))
        return AppApi::Cpp_GnuMake;
    if (Fs::hasExtension(path, u"vcxproj"))
        return AppApi::Cpp_Vs2015;
    if (Fs::hasExtension(path, u"pro"))
        return AppApi::Cpp_QMake;
    return tl::nullopt;
}

} // namespace

void appendProjFileTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                         const Project &project, const tl::optional<Demo> &demo,
                         bool regenerateCsProject)
{
    if (!regenerateCsProject) {
        if (has_file(task, get_proj_rel_filepath(config))) {
            appendProjFileReconfigureTask(task, config, sdk, project);
            return;
        }
        if (demo && hasDemoSources(config, *demo)) {
            appendDemoTemplateTasks(task, config, sdk, *demo, true);
            return;
        }
    }
    appendProjFileTask(task, config, sdk);
}

void appendSamplesPackProjFilesReconfigureTask(IProjectProcessingTask &task, const Config &config,
                                               const Sdk &sdk)
{
    const QString own = Fs::getFilename(get_proj_rel_filepath(config));
    bool natvis = false;
    // By name, so that the queue is the same on every file system.
    QVector<QString> files = Fs::getFiles(Fs::join(task.rootPath(), QStringLiteral("source")));
    std::sort(files.begin(), files.end());
    for (const QString &file : files) {
        if (Fs::getFilename(file) == own)
            continue;
        const tl::optional<AppApi> api = samplesPackBuildFileApi(file);
        if (!api)
            continue;
        Config fileConfig = config;
        fileConfig.appApi = *api;
        appendProjectFileProcessing(task, Fs::join(QStringLiteral("source"), Fs::getFilename(file)),
                                    fileConfig, sdk);
        natvis = natvis || *api == AppApi::Cpp_Vs2015;
    }
    if (natvis)
        appendNatvisTasks(task, sdk);
}

} // namespace Pr::Private
