#include "Settings.h"

#include "IConfigFile.h"

#include <algorithm>

namespace Cf {

Settings::Settings(IConfigFile &config)
    : m_config(config)
{
    registerProjectMetaType();
}

QVector<Project> Settings::getProjects() const
{
    // Read from the file the list holds maps; written in this run it holds the entries themselves.
    // Elements of another kind keep their place as empty entries.
    const QVariantList elements = m_config.getValue(PROJECTS_KEY).toList();
    QVector<Project> projects;
    projects.reserve(elements.size());
    for (const QVariant &element : elements) {
        if (element.userType() == QMetaType::QVariantMap)
            projects.append(Project::fromMap(element.toMap()));
        else
            projects.append(element.value<Project>());
    }
    return projects;
}

void Settings::addProject(Project project)
{
    QVector<Project> projects = getProjects();
    projects.append(std::move(project));
    setProjects(projects);
}

void Settings::removeProject(const QString &id)
{
    QVector<Project> projects = getProjects();
    projects.erase(std::remove_if(projects.begin(), projects.end(),
                                  [&id](const Project &project) { return project.id == id; }),
                   projects.end());
    setProjects(projects);
}

void Settings::setProjects(const QVector<Project> &projects)
{
    QVariantList elements;
    elements.reserve(projects.size());
    for (const Project &project : projects)
        elements.append(QVariant::fromValue(project));
    m_config.setValue(PROJECTS_KEY, elements);
}

} // namespace Cf
