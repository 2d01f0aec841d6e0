#pragma once

#include <project/Enums.h>
#include <utils/OsType.h>

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <ostream>

namespace Pk {

// One engine SDK build. An empty record is a binary SDK of the default edition for no known OS.
struct Sdk {
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QByteArray internalId MEMBER internalId CONSTANT)
    Q_PROPERTY(QByteArray productId MEMBER productId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(Pr::Edition edition MEMBER edition CONSTANT)
    Q_PROPERTY(QByteArray resource MEMBER resource CONSTANT)
    Q_PROPERTY(Pr::SdkType type MEMBER type CONSTANT)
    Q_PROPERTY(QByteArray version MEMBER version CONSTANT)
    Q_PROPERTY(QByteArray editionId MEMBER editionId CONSTANT)
    Q_PROPERTY(qulonglong uncompressed_size MEMBER uncompressed_size CONSTANT)
    Q_PROPERTY(qulonglong size MEMBER size CONSTANT)
    Q_PROPERTY(ushort internalVersion MEMBER internalVersion CONSTANT)
    Q_PROPERTY(Utils::OsType osType MEMBER osType CONSTANT)

public:
    QByteArray id;
    QByteArray internalId;
    QByteArray productId;
    QString name;
    Pr::Edition edition = Pr::DEFAULT_EDITION;
    QByteArray resource;
    Pr::SdkType type = Pr::DEFAULT_SDKTYPE;
    QByteArray version;
    QByteArray editionId;
    QString samplesMetaPath;
    qulonglong uncompressed_size = 0;
    qulonglong size = 0;
    quint16 internalVersion = 0;
    Utils::OsType osType = Utils::OsType::Other;
};

// The resource text and the samples list path are left out of the comparison.
bool operator==(const Sdk &lhs, const Sdk &rhs);
bool operator!=(const Sdk &lhs, const Sdk &rhs);
std::ostream &operator<<(std::ostream &out, const Sdk &sdk);

// An editor-only package: it has none of the folders of a full SDK.
bool isVirtualPackage(const Sdk &sdk);

} // namespace Pk

Q_DECLARE_METATYPE(Pk::Sdk)
