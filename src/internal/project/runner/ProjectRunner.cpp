/*
 * Turns a project id and its launch settings into a started process. The project folder comes from
 * the project manager, and RunOpts::create builds the options. applyCommonOptions adds the world
 * and the global video settings, the per-start settings are laid on top, and run starts the
 * binary. A start that fails because the binary is missing is then refined by looking for the
 * build of the other debug setting beside it. The IDE path instead picks a custom tool, VS Code or
 * the desktop's handler for the project's build file, asking xdg-mime, within a time limit, which
 * application owns the file's type.
 */
#include "ProjectRunner.h"

#include "CommandLine.h"
#include "Run.h"
#include "RunOptions.h"

#include <project/Logging.h>
#include <project/Rules.h>
#include <project/provider/PackageProvider.h>
#include <project/registry/ProjectManager.h>
#include <project/sdkmeta/RunOpts.h>
#include <project/sdkmeta/VideoRules.h>

#include <base/SoftAssert.h>
#include <fs/Utils.h>
#include <package/PathComponent.h>
#include <settings/Settings.h>
#include <utils/Desktop.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

namespace Pr {
namespace {

// Executable names tried in this order in each PATH folder; they are also the words that mark the
// desktop's default application for a file type as VS Code.
const QStringList VSCODE_NAMES = {
    QStringLiteral("code"),
    QStringLiteral("code-oss"),
    QStringLiteral("vscode"),
    QStringLiteral("vscode-oss"),
    QStringLiteral("visual-studio-code"),
    QStringLiteral("visual-studio-code-oss"),
};

// Unknown types and Qt's catch-all default type both give an empty name, which
// hasAssociatedNonVscodeApp reads as no association.
QString defaultMimeTypeOf(const QString &file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    return type.isValid() && !type.isDefault() ? type.name() : QString();
}

QString binaryPath(const RunOpts &opts)
{
    return Fs::join(opts.binPath, opts.binName);
}

// The path of the binary whose start failed: every kind that names one.
QString missingPath(const RunError &error)
{
    // Only ApplicationNotFound carries a path; for any other error the result is empty, and the
    // fill_*_error_details methods return the error unchanged.
    const auto *payload = error.as<ApplicationNotFoundPayload>();
    return payload ? payload->path : QString();
}

// The first VS Code executable: PATH folders first, names second. Empty and relative parts of PATH
// are skipped: they would find a program of the working folder.
QString findVscode()
{
    const QString path = QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH"));
    // Example: with PATH "/opt/bin:/usr/bin" and both /opt/bin/code-oss and /usr/bin/code present,
    // /opt/bin/code-oss is returned, because folder order wins over name order.
    for (const QString &folder : path.split(QLatin1Char(':'))) {
        if (folder.isEmpty() || QDir::isRelativePath(folder))
            continue;
        for (const QString &name : VSCODE_NAMES) {
            const QString candidate = QDir(folder).filePath(name);
            if (QFile::exists(candidate))
                return candidate;
        }
    }
    return {};
}

bool containsVscodeName(const QString &text)
{
    return std::any_of(VSCODE_NAMES.cbegin(), VSCODE_NAMES.cend(), [&text](const QString &name) {
        // The match is a case-insensitive substring, so an answer such as "code.desktop" or
        // "Code-OSS.desktop" matches.
        return text.contains(name, Qt::CaseInsensitive);
    });
}

} // namespace

// Production constructor: it uses the real MIME database and DEFAULT_MIME_QUERY_TIMEOUT.
ProjectRunner::ProjectRunner(const Fs::IFileSystem &fs, const ProjectManager &projects,
                             const PackageProvider &packages, const Sttgs::Settings &settings,
                             QObject *parent)
    : ProjectRunner(fs, projects, packages, settings, defaultMimeTypeOf,
                    DEFAULT_MIME_QUERY_TIMEOUT, parent)
{}

// All four services are held by reference, so the file system, project manager, package provider
// and settings must outlive the runner.
ProjectRunner::ProjectRunner(const Fs::IFileSystem &fs, const ProjectManager &projects,
                             const PackageProvider &packages, const Sttgs::Settings &settings,
                             MimeTypeOf mimeTypeOf, std::chrono::milliseconds mimeQueryTimeout,
                             QObject *parent)
    : QObject(parent)
    , m_fs(fs)
    , m_projects(projects)
    , m_packages(packages)
    , m_settings(settings)
    , m_mimeTypeOf(std::move(mimeTypeOf))
    , m_mimeQueryTimeout(mimeQueryTimeout)
{}

RunResult ProjectRunner::applyCommonOptions(RunOpts &opts, const Project &project,
                                            const QString &world) const
{
    if (!world.isEmpty()) {
        // Quoted as the command line quotes its own worlds. A name that could end the command and
        // start another one refuses the start: the project's own world in its place would be a
        // start the user did not ask for.
        if (!isPassableWorldName(world)) {
            qCWarning(log_cat) << "World name refused for the engine start:" << world;
            return makeRunError<WorldRefusedPayload>(world);
        }
        opts.consoleCommands << QStringLiteral("world_load \"%1\"").arg(world);
    }
    // An SDK that the package provider finds under the stored id is preferred; the project's
    // stored copy is used when none is found.
    const Sdk stored = project.getHostSdk();
    const Sdk sdk = m_packages.findSdkById(stored.id).value_or(stored);
    applyGlobalVideoSettings(opts, sdk, Sttgs::Settings::toVideoSettings(m_settings));
    return {};
}

RunResult ProjectRunner::runProject(const QString &id, const Project &project,
                                    const tl::optional<RunSettings> &settings,
                                    const QString &world) const
{
    const auto path = m_projects.findPath(id);
    // A project id the manager does not know returns UnknownError instead of starting without a
    // folder.
    BASE_ASSERT(path, return makeRunError<UnknownErrorPayload>());
    const QString &root = *path;

    // Options start from the project itself, with the debug flag of the settings or release when
    // there are none. The world and video options follow, then the per-start settings, whose
    // arguments can override both.
    RunOpts opts = RunOpts::create(project, root, settings ? settings->debug : false);
    if (RunResult applied = applyCommonOptions(opts, project, world); !applied)
        return applied;
    if (settings) {
        // This check comes before applyRunSettings because that call puts the file name straight
        // into binName, where a name with a folder part would reach outside binPath. The error
        // still names the path the file would have had.
        if (settings->app == RunSettings::Custom && !Pk::isSafePathComponent(settings->filename)) {
            qCWarning(log_cat) << "Custom application is not a file name:" << settings->filename;
            return makeRunError<CustomApplicationNotFoundPayload>(
                settings->filename, Fs::join(opts.binPath, settings->filename));
        }
        applyRunSettings(*settings, project.settings.binType, opts, root);
    }

    // Only a start failure is refined here; a refused world or custom name returned above goes to
    // the caller as it is.
    const RunResult result = run(opts, m_fs);
    if (!result)
        return tl::make_unexpected(
            fill_project_error_details(result.error(), project, root, settings));
    emit projectRunned(project);
    return {};
}

RunResult ProjectRunner::runEditor(const QString &id, const Project &project,
                                   const tl::optional<EditSettings> &settings,
                                   const QString &world) const
{
    const auto path = m_projects.findPath(id);
    BASE_ASSERT(path, return makeRunError<UnknownErrorPayload>());
    const QString &root = *path;

    const bool debug = settings ? settings->debug : false;
    RunOpts opts = RunOpts::create(project, root, debug, RunOpts::RunEditorTag{});
    if (RunResult applied = applyCommonOptions(opts, project, world); !applied)
        return applied;
    if (settings)
        applyEditSettings(*settings, project.settings.binType, opts);

    const RunResult result = run(opts, m_fs);
    if (!result)
        return tl::make_unexpected(fill_editor_error_details(result.error(), project, root, debug));
    emit projectRunned(project);
    return {};
}

RunError ProjectRunner::fill_project_error_details(const RunError &error, const Project &project,
                                                   const QString &root,
                                                   const tl::optional<RunSettings> &settings) const
{
    const QString missing = missingPath(error);
    if (missing.isEmpty())
        return error;
    // A Custom application keeps its own error kind: no build of the other configuration can stand
    // in for a file the user named.
    if (settings && settings->app == RunSettings::Custom)
        return RunError::make<CustomApplicationNotFoundPayload>(settings->filename, missing);

    const bool debug = settings ? settings->debug : false;
    // The options are rebuilt with the opposite debug flag only to learn that build's binary path.
    // Example: a release start misses its binary, but the debug binary exists, so the error
    // becomes ConfigurationMismatch naming both paths and the debug flag that was asked for.
    const QString other = binaryPath(RunOpts::create(project, root, !debug));
    if (m_fs.isFile(other))
        return RunError::make<ConfigurationMismatchPayload>(missing, other, debug);
    return error;
}

RunError ProjectRunner::fill_editor_error_details(const RunError &error, const Project &project,
                                                  const QString &root, bool debug) const
{
    const QString missing = missingPath(error);
    if (missing.isEmpty())
        return error;
    const QString other =
        binaryPath(RunOpts::create(project, root, !debug, RunOpts::RunEditorTag{}));
    if (m_fs.isFile(other))
        return RunError::make<ConfigurationMismatchPayload>(missing, other, debug);
    // Unlike the project case, a missing editor with no build of the other configuration is
    // reported as EditorNotFound with the path that was tried.
    return RunError::make<EditorNotFoundPayload>(missing);
}

void ProjectRunner::runIde(const QString &id, const Project &project,
                           const tl::optional<IdeSettings> &settings) const
{
    const auto path = m_projects.findPath(id);
    // Without the folder a relative file would be opened.
    BASE_ASSERT(path, return);
    const QString &root = *path;
    const QString file = getIdeProjectFilepath(project, root);

    if (settings && settings->tool == IdeSettings::Custom) {
        // The arguments are split before the placeholders are replaced, so a folder or file path
        // that contains spaces stays one argument.
        QStringList arguments = QProcess::splitCommand(settings->args);
        for (QString &argument : arguments) {
            argument.replace(IdeSettings::getFolderPlaceholder(), root);
            argument.replace(IdeSettings::getFilePlaceholder(), file);
        }
        // run only logs a failed start of the custom tool, so projectRunned is emitted regardless;
        // no other IDE branch emits it.
        run(settings->appName, arguments, root);
        emit projectRunned(project);
        return;
    }

    // When VS Code is wanted but not found on PATH, or its start fails, the file falls through to
    // the desktop's handler, as does every file VS Code is not wanted for.
    if (tryOpenInVscode(file)) {
        const QString vscode = findVscode();
        if (!vscode.isEmpty() && start(vscode, {root, file}, root))
            return;
    }
    Utils::Host::openUrl(file);
}

bool ProjectRunner::tryOpenInVscode(const QString &file) const
{
    // CMake and make build scripts always go to VS Code; the match is on the end of the path and
    // ignores case.
    if (file.endsWith(QLatin1String("CMakeLists.txt"), Qt::CaseInsensitive)
        || file.endsWith(QLatin1String("Makefile"), Qt::CaseInsensitive))
        return true;
    // Project and solution files go to VS Code only when the desktop does not already open their
    // type with another application.
    for (const auto extension : {u"csproj", u"vcxproj", u"sln"}) {
        if (Fs::hasExtension(file, extension))
            return !hasAssociatedNonVscodeApp(file);
    }
    return false;
}

bool ProjectRunner::hasAssociatedNonVscodeApp(const QString &file) const
{
    const QString type = m_mimeTypeOf(file);
    if (type.isEmpty())
        return false;
    // Generic type names, matched by their ending (for example "text/plain" or "application/xml"),
    // are not asked about and count as having no other application.
    for (const auto generic : {"plain", "empty", "octet-stream", "binary", "xml", "json"}) {
        if (type.endsWith(QLatin1String(generic), Qt::CaseInsensitive))
            return false;
    }

    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    QString answer;
    // The wait is bounded by m_mimeQueryTimeout. A query that fails to start or does not finish in
    // time gives no answer; a running one is killed and waited for, so the QProcess is not
    // destroyed while its child still runs.
    if (query.waitForFinished(int(m_mimeQueryTimeout.count())))
        answer = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    else if (query.state() != QProcess::NotRunning) {
        query.kill();
        query.waitForFinished();
    }
    if (answer.isEmpty())
        return false;
    // Only the final path part of the answer is matched against the VS Code names.
    return !containsVscodeName(Fs::getFilename(answer));
}

} // namespace Pr
