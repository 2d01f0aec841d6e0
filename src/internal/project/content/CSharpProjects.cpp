#include "CSharpProjects.h"

#include "EngineBinaries.h"
#include "EngineLibraries.h"

#include <project/SdkLayout.h>
#include <project/content/private/DotNetProject.h>
#include <project/processing/CheckedStep.h>
#include <project/processing/DestinationGuard.h>
#include <project/processing/FileListTags.h>

#include <fs/Utils.h>

#include <algorithm>
#include <memory>

namespace Pr::Private {
namespace {

const QString WRAPPER = QStringLiteral("BrakmorWrapper");
const QString ASSEMBLY = QStringLiteral("BrakmorSharp");
// Internal version 48 and older build the .NET Core assembly and property generator.
constexpr quint16 LAST_CORE_ASSEMBLY_VERSION = 48;

// An assembly's "dll" and "deps.json" files, and its "runtimeconfig.json" for a program.
void appendCopyAssembly(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                        const QString &name, const QString &folder, bool debug, bool program)
{
    const QString binaryName = toBrakmorBinaryName(name, config.precision, debug);
    QStringList extensions = {QStringLiteral("dll"), QStringLiteral("deps.json")};
    if (program)
        extensions << QStringLiteral("runtimeconfig.json");
    for (const QString &extension : extensions) {
        const QString file = Fs::setExtension(binaryName, extension);
        task.appendCopyFile(CopySource::within(sdk.path, Fs::join(folder, file)),
                            Fs::join(QStringLiteral("bin"), file),
                            BINARIES_TAG);
    }
}

} // namespace

void appendCSVSTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    if (config.appApi != AppApi::Cs_Vs)
        return;
    appendCopyLibrary(WRAPPER, task, config, sdk, getBinPath(sdk), BINARIES_TAG);
    appendCopyBrakmorBinary(task, config, sdk, ASSEMBLY, getBinPath(sdk), true, BINARIES_TAG);
    appendCopyBrakmorBinary(task, config, sdk, ASSEMBLY, getEngineBinPath(sdk, config), false,
                            BINARIES_TAG);
}

void appendCSDNCTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    if (config.appApi != AppApi::Cs_Dnc)
        return;
    appendCopyLibrary(WRAPPER, task, config, sdk, getBinPath(sdk), BINARIES_TAG);
    const bool core = sdk.internalVersion <= LAST_CORE_ASSEMBLY_VERSION;
    const QString assembly = core ? QStringLiteral("BrakmorSharpCore") : ASSEMBLY;
    const QString tool = core ? QStringLiteral("cspropgen_core") : QStringLiteral("cspropgen");
    appendCopyAssembly(task, config, sdk, assembly, getEngineBinPath(sdk, config), false, false);
    appendCopyAssembly(task, config, sdk, assembly, getBinPath(sdk), true, false);
    appendCopyAssembly(task, config, sdk, tool, getBinPath(sdk), true, true);
    appendCopyAssembly(task, config, sdk, tool, getBinPath(sdk), false, true);
}

void appendFixupCsprojTask(IProjectProcessingTask &task, const Config &config)
{
    if (config.appApi != AppApi::Cs_Dnc)
        return;
    // The project file may be a link the user made: it is rewritten only while it stays in the project.
    task.append(std::make_unique<CheckedStep>([root = task.rootPath(), &list = *task.registry(),
                                               csproj = Fs::appendExtension(config.name, u"csproj")] {
        return placeInsideRoot(root, list.writtenPath(csproj), Fs::LastLink::Followed, "C# project fix-up")
               && CsProj::escapeApostrophes(root, csproj, list);
    }));
}

void appendCompileProjectTasks(IProjectProcessingTask &task, const Config &config, const Sdk & /*sdk*/)
{
    if (config.appApi != AppApi::Cs_Dnc)
        return;
    // The build writes its output into the folder of each configuration it builds, for its
    // platform, below the binaries folder and into the intermediate folder, over files the run may
    // have placed there; the engine's own files beside the output and in the other folders there
    // are only read, and nothing else it leaves changed is its own. Which configurations and
    // platform those are the build finds in the project file as it stands when it starts: before,
    // an edit anywhere below the binaries folder is looked at, as its folder may be one of them.
    const auto built = std::make_shared<tl::optional<QStringList>>();
    task.append(std::make_unique<CheckedStep>(
        [root = task.rootPath(), name = config.name, &list = *task.registry(), built] {
            built->emplace();
            return CsProj::compileProject(root, name, list, CsProj::DOTNET_TIME_LIMIT_MS, &**built);
        },
        CheckedStep::Programs::MayWrite,
        [built](const QString &relative) {
            if (relative.startsWith(QLatin1String("obj/")))
                return true;
            if (!*built)
                return relative.startsWith(QLatin1String("bin/"));
            return std::any_of((*built)->cbegin(), (*built)->cend(), [&relative](const QString &output) {
                return relative.startsWith(output + QLatin1Char('/'));
            });
        }));
}

} // namespace Pr::Private
