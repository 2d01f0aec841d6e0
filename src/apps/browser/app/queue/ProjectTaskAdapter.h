#pragma once

#include "ITaskAdapter.h"

#include <project/ProjectTaskData.h>

#include <tl/optional.hpp>

namespace App {

// A running project task on the page: its name, its category and the progress its manager
// reports. Its state stays New and its error None.
class ProjectTaskAdapter : public ITaskAdapter
{
    Q_OBJECT

public:
    // `type` is one of the shown types (taskTypeToCategory has a value for it).
    ProjectTaskAdapter(QString name, Pr::TaskType type, QObject *parent = nullptr);

    QString name() const override { return m_name; }
    Category category() const override { return m_category; }
    // Only the creation of a project can be stopped.
    Actions actions() const override;
    void pause() override {}
    void resume() override {}
    void stop() override;

    // The category a project task is shown in; none for backups and for unknown types.
    static tl::optional<Category> taskTypeToCategory(Pr::TaskType type);

Q_SIGNALS:
    void cancelClicked();

private:
    const QString m_name;
    const Category m_category;
};

} // namespace App
