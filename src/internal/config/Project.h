#pragma once

#include <QJsonValue>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

namespace Cf {

inline const QString PROJECTS_KEY = QStringLiteral("projects");

// One entry of the list of known projects. Either field may be empty.
struct Project
{
    Q_GADGET

public:
    QString id;
    QString filepath;

    // An object with the members "id" and "filepath".
    static QJsonValue toJsonValue(const Project &project);
    // The texts of the entries "id" and "filepath"; a missing entry gives an empty text.
    static Project fromMap(const QMap<QString, QVariant> &map);
};

bool operator==(const Project &left, const Project &right);
bool operator!=(const Project &left, const Project &right);

// Registers Project with Qt's type system, with its conversion to QJsonValue, so that a list of
// entries can be stored as one configuration value. Only the first call does anything.
void registerProjectMetaType();

} // namespace Cf

Q_DECLARE_METATYPE(Cf::Project)
