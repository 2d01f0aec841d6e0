#include "LaunchScripts.h"

#include <project/Logging.h>
#include <project/NameRules.h>
#include <project/PluginRules.h>
#include <project/SdkLayout.h>
#include <project/processing/CheckedStep.h>
#include <project/processing/ProjectFolders.h>
#include <project/processing/FileListTags.h>
#include <project/processing/IProjectProcessingTask.h>
#include <project/runner/CommandLine.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <project/sdkmeta/VideoRules.h>

#include <fs/Utils.h>

#include <QFileDevice>
#include <QStringList>

namespace Pr::Private {
namespace {

// The only kind of script the program writes.
const QString LAUNCH_SCRIPT_EXT = QStringLiteral("sh");
// The SDK internal version from which new projects start with the microprofile on.
constexpr quint16 LAST_VERSION_WITHOUT_MICROPROFILE = 58;

QString scriptFile(const QString &name)
{
    return Fs::setExtension(name, LAUNCH_SCRIPT_EXT);
}

// Every argument in single quotes, where the shell expands nothing; a quote inside one closes
// it, adds an escaped quote and opens it again. The script's argv is then exactly the list,
// whatever a world or plugin name holds, and an empty argument stays one.
QByteArray toShellString(const QStringList &args)
{
    QStringList quoted;
    quoted.reserve(args.size());
    for (QString arg : args)
        quoted << QLatin1Char('\'') + arg.replace(QLatin1Char('\''), QLatin1String("'\\''"))
                      + QLatin1Char('\'');
    return quoted.join(QLatin1Char(' ')).toUtf8();
}

QByteArray commandLine(RunOpts opts, const Config &config, const Sdk &sdk)
{
    if (config.videoSettings)
        applyGlobalVideoSettings(opts, sdk, *config.videoSettings);
    return toShellString(createArgs(opts));
}

// Copying keeps the template's mode, which need not let anyone run the script: the owner may,
// and so may whoever may read it.
QFileDevice::Permissions runnableBy(QFileDevice::Permissions present)
{
    QFileDevice::Permissions added = QFileDevice::ExeOwner;
    if (present & QFileDevice::ReadGroup)
        added |= QFileDevice::ExeGroup;
    if (present & QFileDevice::ReadOther)
        added |= QFileDevice::ExeOther;
    return added;
}

// False when the script is there and stays unrunnable; a script that is missing failed its copy
// already.
bool makeExecutable(const Fs::IFileSystem &fs, const QString &root, const QString &file)
{
    if (addProjectFilePermissions(root, file, fs, runnableBy, "Making a launch script executable"))
        return true;
    qCWarning(log_cat) << "Can't make the launch script executable:" << Fs::join(root, file);
    return false;
}

void appendScript(IProjectProcessingTask &task, const QString &templatesPath,
                  const QString &templateName, const QString &name, Replacements pairs,
                  const QByteArray &command)
{
    const QString file = scriptFile(name);
    pairs.append({QByteArrayLiteral("$(COMMAND_LINE)"), command});
    task.appendCopyFile(CopySource(templatesPath, scriptFile(templateName)), file,
                        LAUNCHER_CONSOLE_TAG);
    task.appendReplaceInFile(file, std::move(pairs));
    // A script whose copy went beside the user's version is made runnable there.
    task.append(std::make_unique<CheckedStep>([&fs = task.fs(), root = task.rootPath(), file, list = task.registry()] {
        return makeExecutable(fs, root, list ? list->writtenPath(file) : file);
    }));
}

} // namespace

QByteArray getRunner(bool dotnet)
{
    return dotnet ? QByteArrayLiteral("dotnet") : QByteArray();
}

QByteArray getExectutableExtenstion(bool dotnet)
{
    return dotnet ? QByteArrayLiteral(".dll") : QByteArray();
}

void appendConsoleLauncherTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk)
{
    // The name goes into the scripts as it stands, inside shell text the SDK's template chooses.
    if (!isWritableProjectName(config.name)) {
        qCWarning(log_cat) << "No launch scripts for a project name that cannot be written:"
                           << config.name;
        return;
    }
    const bool dotnet = config.appApi == AppApi::Cs_Dnc;
    const Replacements pairs = {
        {QByteArrayLiteral("$(RUNNER)"), getRunner(dotnet)},
        {QByteArrayLiteral("$(PROJECT_NAME)"), config.name.toUtf8()},
        {QByteArrayLiteral("$(DOUBLE)"), getPrecisionSuffix(config)},
        {QByteArrayLiteral("$(ARCH)"), QByteArrayLiteral("x64")},
        {QByteArrayLiteral("$(EXT)"), getExectutableExtenstion(dotnet)},
    };
    const QString templatesPath = getAppTemplatesPath(sdk);
    appendApplicationLauncherTask(task, config, sdk, templatesPath, pairs);
    appendEditorLauncherTask(task, config, sdk, templatesPath, pairs);
}

void appendApplicationLauncherTask(IProjectProcessingTask &task, const Config &config,
                                   const Sdk &sdk, const QString &templatesPath,
                                   const Replacements &pairs)
{
    for (const bool debug : {false, true}) {
        const QString name = debug ? QStringLiteral("launch_debug") : QStringLiteral("launch_release");
        appendScript(task, templatesPath, name, name, pairs,
                     commandLine(RunOpts::create(config, sdk, debug), config, sdk));
    }
}

void appendEditorLauncherTask(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                              const QString &templatesPath, const Replacements &pairs)
{
    appendScript(task, templatesPath, QStringLiteral("launch_editor_app"),
                 QStringLiteral("launch_editor"), pairs,
                 commandLine(RunOpts::create(config, sdk, false, RunOpts::RunEditorTag{}), config, sdk));
}

void appendCreateDefaultSettings(IProjectProcessingTask &, Config &config, const Sdk &sdk,
                                 const tl::optional<Demo> &demo)
{
    const bool microprofile = sdk.internalVersion > LAST_VERSION_WITHOUT_MICROPROFILE;
    RunSettings run;
    run.app = RunSettings::Default;
    run.microprofile = microprofile;
    EditSettings edit;
    edit.microprofile = microprofile;
    if (demo) {
        QStringList args;
        if (!demo->args.isEmpty())
            args << QLatin1Char('-') + demo->args;
        if (!demo->defines.isEmpty())
            args << QStringLiteral("-extern_define \"%1\"").arg(demo->defines);
        if (!demo->command.isEmpty())
            args << QStringLiteral("-console_command \"%1\"").arg(demo->command);
        run.args = args.join(QLatin1Char(' '));
        run.rpath = demo->envPaths;
    } else if (config.appTemplates.contains(AppTemplate::Ig)) {
        QStringList plugins = SdkMetaProvider::getTemplateInfo(sdk, AppTemplate::Ig).startupPlugins;
        toBrakmorPluginNames(sdk.internalVersion, plugins);
        run.args = QStringLiteral("-extern_plugin %1").arg(plugins.join(QLatin1Char(',')));
    }
    config.runSettings = run;
    config.editSettings = edit;
}

} // namespace Pr::Private
