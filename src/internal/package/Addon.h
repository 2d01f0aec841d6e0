/*
 * Declares the record shared by add-ons and assets as a Q_GADGET, so QML reads its fields as
 * constant properties. The two empty subtypes are registered as metatypes for use in QVariant. The
 * byte fields version and externPlugin, and the URL vector, are exposed through const readers that
 * convert them. osType has no property and only takes part in comparison, printing and host
 * filtering.
 */
#pragma once

#include <utils/OsType.h>

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVector>

#include <ostream>

namespace Pk {

// The fields that add-ons and assets share. They are two record types because they are
// installed, registered and shown separately; compare and print them through those types.
struct AddonFields {
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString version READ versionText CONSTANT)
    Q_PROPERTY(QStringList dependencies MEMBER dependencies CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString features MEMBER features CONSTANT)
    Q_PROPERTY(QString requirements MEMBER requirements CONSTANT)
    Q_PROPERTY(QString externPlugin READ externPluginText CONSTANT)
    Q_PROPERTY(QUrl cardImage MEMBER cardImage CONSTANT)
    Q_PROPERTY(QUrl thumbImage MEMBER thumbImage CONSTANT)
    Q_PROPERTY(QVariantList images READ imageVarList CONSTANT)
    Q_PROPERTY(qulonglong uncompressedSize MEMBER uncompressedSize CONSTANT)
    Q_PROPERTY(qulonglong size MEMBER size CONSTANT)

public:
    // The catalogue key, narrowed to Latin-1.
    QByteArray id;
    QString title;
    QString name;
    QByteArray version;
    QStringList dependencies;
    QString description;
    QString features;
    QString requirements;
    QByteArray externPlugin;
    QUrl cardImage;
    QUrl thumbImage;
    // Kept in the service's order with empty entries in place; QML sees it as a QVariantList
    // through imageVarList.
    QVector<QUrl> images;
    // Zero when the catalogue text is not a plain decimal number.
    qulonglong uncompressedSize = 0;
    qulonglong size = 0;
    // Not a property: read only from C++, for comparison, printing and host filtering.
    Utils::OsType osType = Utils::OsType::Other;

    QVariantList imageVarList() const;

private:
    // Private readers that decode the byte fields as UTF-8 for the version and externPlugin
    // properties.
    QString versionText() const;
    QString externPluginText() const;
};

// An add-on of the engine.
struct Addon : AddonFields {
    Q_GADGET
};

// An asset for engine projects.
struct Asset : AddonFields {
    Q_GADGET
};

bool operator==(const Addon &lhs, const Addon &rhs);
bool operator!=(const Addon &lhs, const Addon &rhs);
std::ostream &operator<<(std::ostream &out, const Addon &addon);

bool operator==(const Asset &lhs, const Asset &rhs);
bool operator!=(const Asset &lhs, const Asset &rhs);
std::ostream &operator<<(std::ostream &out, const Asset &asset);

} // namespace Pk

Q_DECLARE_METATYPE(Pk::Addon)
Q_DECLARE_METATYPE(Pk::Asset)
