#pragma once

// The subtasks that run the SDK's migration scripts on a project with the SDK's script
// interpreter, keep a log file in the project and fill the task's migration report.

#include "ProcessOutputReader.h"

#include <project/Enums.h>
#include <project/MigrationReport.h>
#include <project/processing/Task.h>

namespace Pr::Private {

// Rewrites the project's data folder; runs in the SDK's content upgrade scripts folder.
class UpgradeContentTask : public Task
{
    Q_OBJECT

public:
    UpgradeContentTask(QString interpreter, QString workingFolder, QString root,
                       MigrationReport &report);
    ~UpgradeContentTask() override;

    void run() override;
    bool hasFailed() const override;
    bool letsProgramsWrite() const override { return true; }
    // Only the data folder, which the script is given.
    bool programsMayRewrite(const QString &relative) const override;

private:
    QString m_interpreter;
    QString m_workingFolder;
    QString m_root;
    MigrationReport &m_report;
    bool m_failed = false;
};

// Rewrites the project's sources and IDE files; does nothing when the flags ask for none of them.
// Its error output is only logged: it never reaches the report.
class UpgradeSourceTask : public Task
{
    Q_OBJECT

public:
    UpgradeSourceTask(QString interpreter, QString workingFolder, QString root, MigrationFlags flags,
                      MigrationReport &report);
    ~UpgradeSourceTask() override;

    void run() override;
    bool hasFailed() const override;
    bool letsProgramsWrite() const override { return true; }
    // What its flags let the script rewrite: the sources folder and the build files beside the
    // project file, the editor's settings folder, the C# project.
    bool programsMayRewrite(const QString &relative) const override;

private:
    QString m_interpreter;
    QString m_workingFolder;
    QString m_root;
    MigrationFlags m_flags;
    MigrationReport &m_report;
    bool m_failed = false;
};

// Runs the template version's own migration script in the project folder.
class UpgradeTemplateTask : public Task
{
    Q_OBJECT

public:
    // The script path is relative to the template folder.
    UpgradeTemplateTask(QString interpreter, QString script, QString root, QString templateFolder,
                        QString fromVersion, MigrationReport &report);
    ~UpgradeTemplateTask() override;

    void run() override;
    bool hasFailed() const override;
    bool letsProgramsWrite() const override { return true; }

private:
    QString m_interpreter;
    QString m_script;
    QString m_root;
    QString m_templateFolder;
    QString m_fromVersion;
    MigrationReport &m_report;
    bool m_failed = false;
};

// Opens the log file through the reader; records it in the report when that worked.
void setMigrationLogFile(ProcessOutputReader &reader, MigrationLog::Kind kind, const QString &path,
                         MigrationReport &report);
// A line of a started program in the log: error output as a warning, the rest as information.
void logProcessLine(const QString &line, ProcessOutputReader::Channel channel);

} // namespace Pr::Private
