/*
 * Fills a project's build file with the processor of its API, either directly or as a queued
 * checked step whose result is the processor's success. The step holds the configuration and SDK
 * by value, but the file system by reference and the file list by pointer, so both must outlive
 * the run of the queue.
 */
#include "ProjectFiles.h"

#include "private/BuildFileFilling.h"

#include <project/processing/CheckedStep.h>
#include <project/processing/IProjectProcessingTask.h>

#include <base/SoftAssert.h>

namespace Pr::Private {

bool processProjectFile(const QString &root, const QString &relative, FileList &list,
                        const Config &request, const Sdk &sdk, const Fs::IFileSystem &fs)
{
    // Checked once for all the files and pairs: a refused name, one warning.
    Config config = request;
    // Only the copy gets the default world the build can use; the caller's request is left as it
    // is.
    config.defaultWorld = buildableDefaultWorld(request);
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        return processVcxProjectFile(root, relative, list, config, sdk);
    case AppApi::Cpp_GnuMake:
        return processMakeProjectFile(root, relative, list, config, sdk);
    case AppApi::Cpp_QMake:
        return processQMakeProjectFile(root, relative, list, config, sdk);
    case AppApi::Cpp_CMake:
        // Only the two CMake processors are given the file system.
        return processCMakeProjectFile(root, relative, list, config, sdk, fs);
    case AppApi::Cpp_CMake_QtBased:
        return processCMakeQtBasedProjectFile(root, relative, list, config, sdk, fs);
    case AppApi::Cs_Dnc:
        return processCsDncProjectFile(root, relative, list, config, sdk);
    case AppApi::Cs_Vs:
        return processCsVsProjectFile(root, relative, list, config, sdk);
    // An API without a build file processor, BScript for one, trips the assert and reports
    // failure.
    default:
        BASE_ASSERT(false, return false);
    }
}

void appendProjectFileProcessing(IProjectProcessingTask &task, const QString &relative,
                                 const Config &config, const Sdk &sdk)
{
    const Fs::IFileSystem &fs = task.fs();
    FileList *list = task.registry();
    // Without a registry no step is queued.
    BASE_ASSERT(list, return);
    task.append(std::make_unique<CheckedStep>([root = task.rootPath(), relative, config, sdk, &fs, list] {
        return processProjectFile(root, relative, *list, config, sdk, fs);
    }));
}

} // namespace Pr::Private
