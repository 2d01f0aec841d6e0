#pragma once

#include <project/MigrationReport.h>

#include <QObject>
#include <QStringList>

namespace Pr {

// One unit of project work: a whole project task or a single step inside one. Tasks are owned
// through unique or shared pointers, never through the QObject tree.
class Task : public QObject
{
    Q_OBJECT
    // Spelled "disc" while the operation is spelled "disk": callers read it under this name.
    Q_PROPERTY(qlonglong discSpaceUsage READ diskSpaceUsage CONSTANT)
    Q_PROPERTY(bool failed READ hasFailed)

public:
    explicit Task(QObject *parent = nullptr);

    // Called exactly once. A subtask does its whole work on the calling thread; a task that
    // stands alone starts it in the background and returns at once.
    Q_INVOKABLE virtual void run() = 0;
    // Bytes the task will add to the disk; may be asked before and after run.
    virtual qint64 diskSpaceUsage() const;
    // A subtask: whether its run failed. An asynchronous task: whether it failed, readable when
    // finished arrives.
    virtual bool hasFailed() const;
    // A subtask: whether its run lets programs (the SDK's scripts, a build) rewrite files of the
    // project beside the door, so that what they leave of a file the run placed is the run's own.
    virtual bool letsProgramsWrite() const;
    // Whether they may rewrite the path, relative to the project folder: what they leave of a
    // file there that the run placed is the run's own, and any other change the user's. Every
    // path of the project, by default, for a subtask that lets programs write. Asked before the
    // subtask runs too, for the edits made before its programs start, which stay the user's: a
    // path it names once it ran must be one it named then.
    virtual bool programsMayRewrite(const QString &relative) const;
    // A subtask: the file or folder it places, relative to the project folder, which a run that
    // ends with failed steps names; empty for one that places no single entry.
    virtual QString placedPath() const;
};

// A task that works in the background and ends with exactly one of finished or cancelled, as its
// last act: a receiver may destroy it there.
class AsyncTask : public Task
{
    Q_OBJECT
    Q_PROPERTY(uint total READ total NOTIFY progressChanged)
    Q_PROPERTY(uint progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool cancelled READ isCancelled NOTIFY cancelled)

public:
    explicit AsyncTask(QObject *parent = nullptr);

    // Asks a running task to stop; never blocks, and does not check isCancellable.
    Q_INVOKABLE virtual void cancel();
    // Whether the user interface offers cancellation.
    Q_INVOKABLE virtual bool isCancellable() const;
    // May turn true once cancel was accepted, before cancelled is emitted.
    Q_INVOKABLE virtual bool isCancelled() const;
    // The work done and the amount that means complete; 0 of 0 when the task reports none.
    virtual quint32 progress() const;
    virtual quint32 total() const;
    // The paths, relative to its folder, that a removal was to delete and could not; readable when
    // finished arrives. Empty for the other tasks.
    virtual QStringList undeletedPaths() const;

signals:
    void progressChanged();
    void finished();
    void cancelled();
};

// A task that may migrate a project to another SDK and reports how that went.
class MigrationTask : public AsyncTask
{
    Q_OBJECT

public:
    explicit MigrationTask(QObject *parent = nullptr);

    // Owned by the task and valid while it lives; complete once the task has ended.
    virtual const MigrationReport &migrationReport() const = 0;
};

} // namespace Pr
