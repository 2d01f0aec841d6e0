/*
 * Maps a project task type to its page category and offers Stop only for creations, passing the
 * click on as cancelClicked.
 */
#include "ProjectTaskAdapter.h"

#include <base/SoftAssert.h>

namespace App {

ProjectTaskAdapter::ProjectTaskAdapter(QString name, Pr::TaskType type, QObject *parent)
    : ITaskAdapter(parent)
    , m_name(std::move(name))
    , m_category(taskTypeToCategory(type).value_or(Category::ConfigureProject))
{
    BASE_ASSERT(taskTypeToCategory(type).has_value(), );
}

ITaskAdapter::Actions ProjectTaskAdapter::actions() const
{
    return m_category == Category::CreateProject ? Actions(Action::Stop) : Actions();
}

void ProjectTaskAdapter::stop()
{
    Q_EMIT cancelClicked();
}

tl::optional<ITaskAdapter::Category> ProjectTaskAdapter::taskTypeToCategory(Pr::TaskType type)
{
    switch (type) {
    case Pr::TaskType::New:
        return Category::CreateProject;
    case Pr::TaskType::Configure:
    case Pr::TaskType::CrossOsUpgrade:
        return Category::ConfigureProject;
    case Pr::TaskType::Remove:
        return Category::RemoveProject;
    case Pr::TaskType::Backup:
        // Backups and values outside the enumeration get no category.
        break;
    }
    return tl::nullopt;
}

} // namespace App
