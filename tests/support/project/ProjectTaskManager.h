#pragma once

#include <project/pipelines/IProjectTaskManager.h>

#include <QStringList>

namespace Fakes {

// A project task manager whose tasks are its signals: a test emits them and reads the cancels.
class ProjectTaskManager : public Pr::IProjectTaskManager
{
    Q_OBJECT

public:
    using Pr::IProjectTaskManager::IProjectTaskManager;

    void cancelTask(QString project_id) override { cancelled.append(project_id); }

    // The ids of cancelTask calls, in order.
    QStringList cancelled;
};

} // namespace Fakes
