/*
 * Gives the base task types their defaults: no disk use, no failure, no program writes and no
 * placed path, and for a background task no cancellation and 0 of 0 progress, so a subclass
 * overrides only what it reports.
 */
#include "Task.h"

namespace Pr {

Task::Task(QObject *parent)
    : QObject(parent)
{
}

qint64 Task::diskSpaceUsage() const
{
    return 0;
}

bool Task::hasFailed() const
{
    return false;
}

bool Task::programsMayRewrite(const QString & /*relative*/) const
{
    // By default every path follows the subtask's single answer.
    return letsProgramsWrite();
}

bool Task::letsProgramsWrite() const
{
    return false;
}

QString Task::placedPath() const
{
    return {};
}

AsyncTask::AsyncTask(QObject *parent)
    : Task(parent)
{
}

void AsyncTask::cancel() {}

bool AsyncTask::isCancellable() const
{
    return false;
}

bool AsyncTask::isCancelled() const
{
    return false;
}

quint32 AsyncTask::progress() const
{
    return 0;
}

quint32 AsyncTask::total() const
{
    return 0;
}

QStringList AsyncTask::undeletedPaths() const
{
    return {};
}

MigrationTask::MigrationTask(QObject *parent)
    : AsyncTask(parent)
{
    // The function-local static runs the registration once, at the first MigrationTask made, and
    // C++ makes its initialisation thread-safe.
    static const int registered = registerMigrationMetaTypes();
    Q_UNUSED(registered)
}

} // namespace Pr
