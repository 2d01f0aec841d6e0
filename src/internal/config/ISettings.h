#pragma once

#include "Project.h"

#include <QVector>

namespace Cf {

// The list of known projects, kept in the configuration file.
class ISettings
{
public:
    virtual ~ISettings() = default;

    virtual QVector<Project> getProjects() const = 0;
    // Appends the entry; an entry with the same identifier or path is not looked for.
    virtual void addProject(Project project) = 0;
    // Removes every entry with this identifier.
    virtual void removeProject(const QString &id) = 0;
    // Replaces the whole list.
    virtual void setProjects(const QVector<Project> &projects) = 0;
};

} // namespace Cf
