#pragma once

#include <project/Enums.h>
#include <project/Error.h>

#include <tl/expected.hpp>

#include <QJsonObject>

#include <QMetaType>
#include <QString>

#include <ostream>

namespace Pr {

// One installed engine SDK as a project refers to it; an empty id means none.
struct Sdk
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(quint16 internalVersion MEMBER internalVersion)
    Q_PROPERTY(Pr::Edition edition MEMBER edition)
    Q_PROPERTY(Pr::SdkType type MEMBER type)

public:
    QString id;
    QString name;
    QString version;
    QString path;
    quint16 internalVersion = 0;
    Edition edition = DEFAULT_EDITION;
    SdkType type = DEFAULT_SDKTYPE;

    // The "sdk" object of project files; reading always succeeds.
    static QJsonObject toJson(const Sdk &sdk);
    static tl::expected<Sdk, Error> fromJson(const QJsonObject &object);
};

bool operator==(const Sdk &lhs, const Sdk &rhs);
bool operator!=(const Sdk &lhs, const Sdk &rhs);
std::ostream &operator<<(std::ostream &out, const Sdk &sdk);

} // namespace Pr

Q_DECLARE_METATYPE(Pr::Sdk)
