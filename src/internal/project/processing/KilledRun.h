#pragma once

#include <project/FileList.h>

#include <QString>
#include <QStringList>

#include <functional>

namespace Pr::Private {

// Hands `use` the record of what a run of the project in the folder, killed before its end, placed
// there as its journal names it (the paths, with FileList::placed telling each as placed), and the
// places of the temporaries the kill left (`cutShort`), removed by then; then removes the journal.
// A run taken back before it starts takes back the killed run's files too, as its own rollback
// would have. An empty record where there is no journal of this project and folder.
void takeBackKilledRun(const QString &root, const QString &projectId,
                       const std::function<void(const FileList &placed, const QStringList &cutShort)> &use);

} // namespace Pr::Private
