#include "ProjectFiles.h"

#include <base/SoftAssert.h>

namespace Pr::Private {

void processProjectFile(const QString &path, const Config &config, const Sdk &sdk,
                        const Fs::IFileSystem &fs)
{
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        processVcxProjectFile(path, config, sdk);
        return;
    case AppApi::Cpp_GnuMake:
        processMakeProjectFile(path, config, sdk);
        return;
    case AppApi::Cpp_QMake:
        processQMakeProjectFile(path, config, sdk);
        return;
    case AppApi::Cpp_CMake:
        processCMakeProjectFile(path, config, sdk, fs);
        return;
    case AppApi::Cpp_CMake_QtBased:
        processCMakeQtBasedProjectFile(path, config, sdk, fs);
        return;
    case AppApi::Cs_Dnc:
        processCsDncProjectFile(path, config, sdk);
        return;
    case AppApi::Cs_Vs:
        processCsVsProjectFile(path, config, sdk);
        return;
    default:
        BASE_ASSERT(false, return);
    }
}

} // namespace Pr::Private
