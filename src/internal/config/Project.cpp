/*
 * Turns a project entry into a JSON object for saving and rebuilds it from the map read back. It
 * also registers the type and converter with Qt so that lists of entries can be written.
 */
#include "Project.h"

#include <QJsonObject>

namespace Cf {

QJsonValue Project::toJsonValue(const Project &project)
{
    return QJsonObject{
        {QStringLiteral("id"), project.id},
        {QStringLiteral("filepath"), project.filepath},
    };
}

Project Project::fromMap(const QMap<QString, QVariant> &map)
{
    return Project{map.value(QStringLiteral("id")).toString(),
                   map.value(QStringLiteral("filepath")).toString()};
}

bool operator==(const Project &left, const Project &right)
{
    return left.id == right.id && left.filepath == right.filepath;
}

bool operator!=(const Project &left, const Project &right)
{
    return !(left == right);
}

void registerProjectMetaType()
{
    // Qt unregisters the converter itself when the process exits.
    static const bool registered = [] {
        // The static's initializer runs only once, even when first calls race.
        qRegisterMetaType<Project>("Cf::Project");
        return QMetaType::registerConverter<Project, QJsonValue>(&Project::toJsonValue);
    }();
    Q_UNUSED(registered)
}

} // namespace Cf
