/*
 * Records each signal of a project task manager as one text line in `seen`: the signal's word
 * first, then the project id, then any details. The constructor connects one handler per signal.
 * The task data and migration reports go to their own lists, so their indexes do not line up with
 * `seen`. The queries all read `seen` back: counting lines by first word, dropping or extracting
 * progress lines, and polling until starts balance ends.
 */
#include "ManagerSignals.h"

#include <QTest>

namespace Fakes {

ManagerSignals::ManagerSignals(Pr::IProjectTaskManager &manager)
{
    using M = Pr::IProjectTaskManager;
    // Builds the handler for the four signals that carry only an id and task data. It records
    // "<name> <id>" and appends the task, so `data` gains one entry for each of these signals
    // only.
    const auto word = [this](const char *name) {
        return [this, name](const QString &id, const Pr::ProjectTaskData &task) {
            seen.append(QStringLiteral("%1 %2").arg(QLatin1String(name), id));
            data.append(task);
            // `onEnd` runs after the line is recorded, so it already sees the end in `seen`;
            // taskIncomplete never triggers it.
            if (onEnd && (qstrcmp(name, "taskFinished") == 0 || qstrcmp(name, "taskCancelled") == 0))
                onEnd(QLatin1String(name), id);
        };
    };
    QObject::connect(&manager, &M::taskStarted, word("taskStarted"));
    QObject::connect(&manager, &M::taskFinished, word("taskFinished"));
    QObject::connect(&manager, &M::taskCancelled, word("taskCancelled"));
    QObject::connect(&manager, &M::taskIncomplete, word("taskIncomplete"));
    QObject::connect(&manager, &M::taskRefused, [this](const QString &id, const Pr::ProjectTaskData &, Pr::Error error) {
        // The error is written as its integer value.
        seen.append(QStringLiteral("taskRefused %1 %2").arg(id).arg(int(error)));
    });
    QObject::connect(&manager, &M::undeletedFiles, [this](const QString &id, const QStringList &paths) {
        // The paths are joined with '|', as in "undeletedFiles p-1 a.txt|b.txt".
        seen.append(QStringLiteral("undeletedFiles %1 %2").arg(id, paths.join(QLatin1Char('|'))));
    });
    QObject::connect(&manager, &M::changesKept,
                     [this](const QString &id, const Pr::ProjectTaskData &,
                            const QVector<QPair<QString, QString>> &kept) {
                         QStringList pairs;
                         // Each pair becomes "file=>side", and the pairs are joined with '|'.
                         for (const auto &[file, side] : kept)
                             pairs << file + QStringLiteral("=>") + side;
                         seen.append(QStringLiteral("changesKept %1 %2").arg(id, pairs.join(QLatin1Char('|'))));
                     });
    QObject::connect(&manager, &M::taskProgressChanged,
                     [this](const QString &id, const Pr::ProjectTaskData &, uint current, uint total) {
                         seen.append(QStringLiteral("progress %1 %2 %3").arg(id).arg(current).arg(total));
                     });
    QObject::connect(&manager, &M::migrationStarted, [this](const Pr::Config &config, const QString &from) {
        seen.append(QStringLiteral("migrationStarted %1 %2").arg(config.id, from));
    });
    QObject::connect(&manager, &M::migrationFinished,
                     [this](const QString &id, const Pr::MigrationReport &report) {
                         seen.append(QStringLiteral("migrationFinished %1").arg(id));
                         reports.append(report);
                     });
}

bool ManagerSignals::waitForEnds(int timeoutMs) const
{
    // Only finished and cancelled count as ends, not incomplete. Before any start, 0 == 0 holds
    // and the wait succeeds at once.
    const auto ended = [this] {
        return count(QStringLiteral("taskStarted"))
               == count(QStringLiteral("taskFinished")) + count(QStringLiteral("taskCancelled"));
    };
    // qWaitFor processes events between checks, so the manager's queued signals keep arriving
    // while it waits.
    return QTest::qWaitFor(ended, timeoutMs);
}

QStringList ManagerSignals::withoutProgress() const
{
    QStringList result;
    for (const QString &signal : seen) {
        if (!signal.startsWith(QLatin1String("progress ")))
            result.append(signal);
    }
    return result;
}

QVector<uint> ManagerSignals::progress(const QString &id) const
{
    QVector<uint> values;
    // The trailing space keeps id "p-1" from matching lines of "p-10".
    const QString prefix = QStringLiteral("progress %1 ").arg(id);
    for (const QString &signal : seen) {
        if (signal.startsWith(prefix))
            values.append(signal.mid(prefix.size()).section(QLatin1Char(' '), 0, 0).toUInt());
    }
    return values;
}

int ManagerSignals::count(const QString &word) const
{
    int n = 0;
    for (const QString &signal : seen)
        n += signal.section(QLatin1Char(' '), 0, 0) == word ? 1 : 0;
    return n;
}

} // namespace Fakes
