#pragma once

#include <project/Error.h>

#include <tl/expected.hpp>

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace Pr {

// The summary of a project file shown before the user imports it.
struct ImportInfo
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString sdkName MEMBER sdkName)
    Q_PROPERTY(QString sdkVersion MEMBER sdkVersion)
    Q_PROPERTY(QString sdkType MEMBER sdkType)
    Q_PROPERTY(QString sdkEdition MEMBER sdkEdition)
    Q_PROPERTY(int precision MEMBER precision)

public:
    QString name;
    QString sdkName;
    QString sdkVersion;
    // The type and edition as their key strings.
    QString sdkType;
    QString sdkEdition;
    // -1 when the file names none.
    int precision = -1;

    // From a whole project file; InvalidFormat unless "project_settings" and "sdk" are objects,
    // so a cross-OS file is refused.
    static tl::expected<ImportInfo, Error> fromJson(const QJsonObject &object);
};

bool operator==(const ImportInfo &lhs, const ImportInfo &rhs);
bool operator!=(const ImportInfo &lhs, const ImportInfo &rhs);

} // namespace Pr

Q_DECLARE_METATYPE(Pr::ImportInfo)
