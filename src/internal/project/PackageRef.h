#pragma once

#include <project/Enums.h>
#include <project/Error.h>
#include <utils/OsType.h>

#include <tl/expected.hpp>

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <ostream>

namespace Pr {

// A package chosen for a project. Add-ons and assets share these fields but stay distinct types,
// so that one is never passed where the other is meant.
struct PackageRef
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString extern_plugin MEMBER extern_plugin)
    Q_PROPERTY(QUrl thumb_url MEMBER thumb_url)
    Q_PROPERTY(Utils::OsType os MEMBER os)
    Q_PROPERTY(Pr::Precision precision MEMBER precision)

public:
    QString id;
    QString version;
    QString name;
    QString title;
    QString description;
    QString extern_plugin;
    QUrl thumb_url;
    // Every producer sets the system; a default reference claims none.
    Utils::OsType os = Utils::OsType::Other;
    Precision precision = Precision::Float;
};

struct Addon : PackageRef
{
    Q_GADGET

public:
    // The elements of "addons" in project files; reading always succeeds.
    static QJsonObject toJson(const Addon &addon);
    static tl::expected<Addon, Error> fromJson(const QJsonObject &object);
};

struct Asset : PackageRef
{
    Q_GADGET

public:
    // The elements of "assets" in project files; reading always succeeds.
    static QJsonObject toJson(const Asset &asset);
    static tl::expected<Asset, Error> fromJson(const QJsonObject &object);
};

bool operator==(const Addon &lhs, const Addon &rhs);
bool operator!=(const Addon &lhs, const Addon &rhs);
bool operator==(const Asset &lhs, const Asset &rhs);
bool operator!=(const Asset &lhs, const Asset &rhs);
std::ostream &operator<<(std::ostream &out, const Addon &addon);
std::ostream &operator<<(std::ostream &out, const Asset &asset);

} // namespace Pr

Q_DECLARE_METATYPE(Pr::Addon)
Q_DECLARE_METATYPE(Pr::Asset)
