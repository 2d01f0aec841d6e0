#pragma once

#include <project/pipelines/IProjectTaskManager.h>

#include <QStringList>

#include <functional>

// What the pipeline tests see of a project task manager: every signal in order, as a word with
// the project id ("taskStarted p-1", "progress p-1 33", ...).
namespace Fakes {

class ManagerSignals
{
public:
    explicit ManagerSignals(Pr::IProjectTaskManager &manager);

    // Waits until every started task has ended; false when one never did.
    bool waitForEnds(int timeoutMs = 60000) const;
    // The signals without the progress ones.
    QStringList withoutProgress() const;
    // The progress values of the id, in order.
    QVector<uint> progress(const QString &id) const;
    int count(const QString &word) const;

    QStringList seen;
    QVector<Pr::ProjectTaskData> data;
    QVector<Pr::MigrationReport> reports;
    // Runs in the handler of each end (finished or cancelled), before the next signal.
    std::function<void(const QString &word, const QString &id)> onEnd;
};

} // namespace Fakes
