/*
 * Builds the three migration subtasks, each of which runs one script through runMigration with its
 * own interpreter arguments, working folder and log file name. runMigration starts a
 * SubtaskProcess and attaches a ProcessOutputReader that writes the output to a log file in the
 * project root. It sends each line to the log and, for the content and template tasks, to
 * MigrationOutputHandler, which appends the meaningful error lines to the shared MigrationReport.
 * A failed end sets both report.failed and the task's own flag. The report is held by reference
 * and must outlive every task built on it.
 */
#include "MigrationTasks.h"

#include "ChildProcess.h"

#include <project/Logging.h>
#include <project/Rules.h>

#include <fs/Utils.h>

#include <QRegularExpression>

namespace Pr::Private {

namespace {

// A bare name shared by the content and source tasks; it is passed relative, so what it reaches
// depends on the working folder each task sets.
const QString UPGRADE_SCRIPT = QStringLiteral("upgrade.brs");

// Filters the error output of the content and template scripts: what they always print without
// anything being wrong is logged, but kept out of the report.
class MigrationOutputHandler
{
public:
    explicit MigrationOutputHandler(MigrationReport &report)
        : report_(report)
    {
    }

    // Every line is logged first; only non-empty lines on the error channel that are not noise
    // enter the report, so standard output never reaches it.
    void handle(const QString &line, ProcessOutputReader::Channel channel)
    {
        logProcessLine(line, channel);
        if (channel == ProcessOutputReader::Channel::StandardError && !line.isEmpty()
            && !is_noise(line))
            report_.errors.append(line);
    }

private:
    // "warning: x" is noise, and so is exactly `can't open "core/" file`; `can't open "core/a"
    // file` is not, since the pattern is anchored at both ends.
    bool is_noise(const QString &line) const
    {
        return line.startsWith(QLatin1String("warning:"))
               || line.startsWith(QLatin1String("NameSpace::check()"))
               || bogus_cant_open_regexp_.match(line).hasMatch();
    }

    // Built and optimized once per handler rather than once for each line matched.
    const QRegularExpression bogus_cant_open_regexp_ = [] {
        QRegularExpression expression(QStringLiteral(R"(^can't open "(?:core|scripts|editor2)/" file$)"));
        expression.optimize();
        return expression;
    }();
    MigrationReport &report_;
};

// Parameters of one script run; the two texts start log messages, and the failure text is followed
// by the exit status and code.
struct MigrationRun
{
    QString interpreter;
    QString workingFolder;
    QStringList arguments;
    MigrationLog::Kind kind;
    QString logPath;
    const char *failureText;
    const char *finishText;
};

// Runs one script and tells whether it failed; the report gets the log file, the failure and,
// with a handler, the error lines.
bool runMigration(const MigrationRun &migration, MigrationReport &report, bool reportErrors)
{
    SubtaskProcess process;
    process.setWorkingDirectory(migration.workingFolder);
    if (log_cat().isInfoEnabled()) {
        qCInfo(log_cat).noquote() << QStringLiteral("Command: %1; Args: %2, Cwd: %3")
                                         .arg(migration.interpreter,
                                              migration.arguments.join(QLatin1Char(' ')),
                                              migration.workingFolder);
    }
    MigrationOutputHandler handler(report);
    ProcessOutputReader reader(process);
    // Opened before runToEnd starts the process; a log file that fails to open is left out of
    // report.logs, and the run goes on.
    setMigrationLogFile(reader, migration.kind, migration.logPath, report);
    // Direct connection: the lambda runs at once on the emitting thread, using the handler and
    // flag that it captured by reference from this stack frame.
    QObject::connect(&reader, &ProcessOutputReader::lineRead, &reader,
                     [&](const QString &line, ProcessOutputReader::Channel channel) {
                         // With reportErrors false (the source task), lines are only logged and
                         // never reach report.errors.
                         if (reportErrors)
                             handler.handle(line, channel);
                         else
                             logProcessLine(line, channel);
                     },
                     Qt::DirectConnection);
    const ProcessEnd end = runToEnd(process, migration.interpreter, migration.arguments);
    // Flushed after the end so that buffered output still passes through the handler before the
    // result is judged.
    reader.flush();
    if (end.failed()) {
        qCWarning(log_cat).noquote() << migration.failureText << end.status << "Exit code:"
                                     << end.exitCode;
        // Only ever set to true here, so a later script that succeeds leaves an earlier failure in
        // place.
        report.failed = true;
        return true;
    }
    qCInfo(log_cat).noquote() << migration.finishText;
    return false;
}

// Log files sit directly in the project root; for example, root /p and "content_migration.log"
// give /p/content_migration.log.
QString logPathIn(const QString &root, const char *name)
{
    return Fs::join(root, QString::fromLatin1(name));
}

} // namespace

void setMigrationLogFile(ProcessOutputReader &reader, MigrationLog::Kind kind, const QString &path,
                         MigrationReport &report)
{
    if (reader.setOutputFile(path))
        report.logs.append(MigrationLog{kind, path});
}

void logProcessLine(const QString &line, ProcessOutputReader::Channel channel)
{
    if (channel == ProcessOutputReader::Channel::StandardError)
        qCWarning(log_cat).noquote() << line;
    else
        qCInfo(log_cat).noquote() << line;
}

UpgradeContentTask::UpgradeContentTask(QString interpreter, QString workingFolder, QString root,
                                       MigrationReport &report)
    : m_interpreter(std::move(interpreter))
    , m_workingFolder(std::move(workingFolder))
    , m_root(std::move(root))
    , m_report(report)
{
}

UpgradeContentTask::~UpgradeContentTask() = default;

bool UpgradeContentTask::programsMayRewrite(const QString &relative) const
{
    // For example, data/a.json passes, while datafile and source/x do not; the prefix test needs
    // the slash.
    return relative.startsWith(QLatin1String("data/"));
}

void UpgradeContentTask::run()
{
    // The content script gets the project's data folder as its only argument after the script
    // name, and it runs in the task's working folder, not in the project.
    m_failed = runMigration({m_interpreter, m_workingFolder,
                             {UPGRADE_SCRIPT, Fs::join(m_root, QStringLiteral("data"))},
                             MigrationLog::Kind::Content,
                             logPathIn(m_root, "content_migration.log"),
                             "Project's content migration failed. Exit status:",
                             "Project's content migration finished."},
                            m_report, true);
}

bool UpgradeContentTask::hasFailed() const
{
    return m_failed;
}

UpgradeSourceTask::UpgradeSourceTask(QString interpreter, QString workingFolder, QString root,
                                     MigrationFlags flags, MigrationReport &report)
    : m_interpreter(std::move(interpreter))
    , m_workingFolder(std::move(workingFolder))
    , m_root(std::move(root))
    , m_flags(flags)
    , m_report(report)
{
}

UpgradeSourceTask::~UpgradeSourceTask() = default;

bool UpgradeSourceTask::programsMayRewrite(const QString &relative) const
{
    // The flags form a bit set; asked tests one bit of it.
    const auto asked = [this](MigrationFlags flag) { return (int(m_flags) & int(flag)) != 0; };
    // A path without a slash names an entry directly in the project root.
    const bool besideProjectFile = !relative.contains(QLatin1Char('/'));
    // With only CSProj asked, App.csproj or APP.CSPROJ passes, but sub/App.csproj and main.cpp do
    // not; with Source asked, any root-level file and anything under source/ passes.
    return (asked(MigrationFlags::Source) && (relative.startsWith(QLatin1String("source/")) || besideProjectFile))
           || (asked(MigrationFlags::VsCode) && relative.startsWith(QLatin1String(".vscode/")))
           || (asked(MigrationFlags::CSProj) && besideProjectFile
               && relative.endsWith(QLatin1String(".csproj"), Qt::CaseInsensitive));
}

void UpgradeSourceTask::run()
{
    // Returns before any process starts when no source flag is set, leaving m_failed false, so the
    // task counts as succeeded.
    if ((int(m_flags) & int(MigrationFlags::SOURCE_MIGRATION_FLAGS)) == 0)
        return;
    // The chosen flags become extra arguments after the project directory.
    const QStringList arguments = QStringList{UPGRADE_SCRIPT, QStringLiteral("--project_directory"),
                                              m_root}
                                  + migrationFlagsToCommandLineArgs(m_flags);
    m_failed = runMigration({m_interpreter, m_workingFolder, arguments, MigrationLog::Kind::Source,
                             logPathIn(m_root, "source_migration.log"),
                             "Project's sources migration failed. Exit status:",
                             "Project's sources migration finished."},
                            m_report, false);
}

bool UpgradeSourceTask::hasFailed() const
{
    return m_failed;
}

UpgradeTemplateTask::UpgradeTemplateTask(QString interpreter, QString script, QString root,
                                         QString templateFolder, QString fromVersion,
                                         MigrationReport &report)
    : m_interpreter(std::move(interpreter))
    , m_script(std::move(script))
    , m_root(std::move(root))
    , m_templateFolder(std::move(templateFolder))
    , m_fromVersion(std::move(fromVersion))
    , m_report(report)
{
}

UpgradeTemplateTask::~UpgradeTemplateTask() = default;

void UpgradeTemplateTask::run()
{
    // Unlike the other tasks, it runs with the project root as its working folder and names the
    // script by its full path inside the template folder.
    m_failed = runMigration({m_interpreter, m_root,
                             {Fs::join(m_templateFolder, m_script), QStringLiteral("--from"),
                              m_fromVersion, QStringLiteral("--template_dir"), m_templateFolder},
                             MigrationLog::Kind::Template,
                             logPathIn(m_root, "template_migration.log"),
                             "Template migration failed. Exit status:", "Template migration finished."},
                            m_report, true);
}

bool UpgradeTemplateTask::hasFailed() const
{
    return m_failed;
}

} // namespace Pr::Private
