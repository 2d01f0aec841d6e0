#pragma once

#include "ISettings.h"

namespace Cf {

class IConfigFile;

// The project list under PROJECTS_KEY: an array of objects with "id" and "filepath", in list order.
// Every operation reads the current list and writes the whole list back.
class Settings final : public ISettings
{
public:
    explicit Settings(IConfigFile &config);

    QVector<Project> getProjects() const override;
    void addProject(Project project) override;
    void removeProject(const QString &id) override;
    void setProjects(const QVector<Project> &projects) override;

    IConfigFile &m_config;
};

} // namespace Cf
