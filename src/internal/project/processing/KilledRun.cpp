/*
 * Takes over a killed run's journal and hands the caller its record, or an empty record and list
 * when the takeover fails.
 */
#include "KilledRun.h"

#include "private/RunJournal.h"

namespace Pr::Private {

void takeBackKilledRun(const QString &root, const QString &projectId,
                       const std::function<void(const FileList &placed, const QStringList &cutShort)> &use)
{
    FileList placed;
    RunJournal journal(root, projectId);
    if (!journal.takeOver(placed)) {
        use(FileList(), {});
        return;
    }
    // The journal is captured by reference, so this lookup holds only while this call lasts.
    placed.setPlacedIdentity([&journal](const QString &path) { return journal.placed(path); });
    journal.close(RunJournal::Claims::Dropped);
    use(placed, journal.cutShort());
}

} // namespace Pr::Private
