#pragma once

#include <project/FileList.h>

#include <QString>

#include <functional>

namespace Pr::Private {

// Hands `use` the record of what a run of the project in the folder, killed before its end, placed
// there as its journal names it (the paths, with FileList::placed telling each as placed), the
// temporaries the kill left removed; then removes the journal. A run taken back before it starts
// takes back the killed run's files too, as its own rollback would have. An empty record where
// there is no journal of this project and folder.
void takeBackKilledRun(const QString &root, const QString &projectId,
                       const std::function<void(const FileList &placed)> &use);

} // namespace Pr::Private
