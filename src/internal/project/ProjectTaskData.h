#pragma once

#include <project/Config.h>

#include <tl/optional.hpp>

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace Pr {

// Kind of a project task. The numbers travel with the task signals: never renumber.
enum class TaskType : qint32 {
    New = 1,
    Configure = 2,
    Remove = 3,
    Backup = 4,
    CrossOsUpgrade = 5,
};

// What every signal of one project task carries: the same value from its start to its end.
struct ProjectTaskData
{
    // The project's name, shown with the task.
    QString name;
    // The request the task was made from; absent for removals.
    tl::optional<Config> config;
    // Only new-project tasks may be cancelled by the user.
    bool cancellable = false;
    TaskType type = TaskType::New;
    // The project file a new-project task writes; empty for the other kinds.
    QString projectFilePath;
};

} // namespace Pr

Q_DECLARE_METATYPE(Pr::ProjectTaskData)
