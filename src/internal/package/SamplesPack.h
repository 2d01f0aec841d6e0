/*
 * Declares the SamplesPack record: the catalogue and manifest fields of one samples pack. A
 * read-only subset is exposed to QML as gadget properties, and equality and printing are declared
 * alongside.
 */
#pragma once

#include <utils/OsType.h>

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <ostream>

namespace Pk {

// A pack of sample projects for one SDK version.
struct SamplesPack {
    // Q_GADGET gives the struct a meta-object without making it a QObject. Values stay copyable,
    // and QML can read their CONSTANT properties.
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString version READ versionText CONSTANT)
    Q_PROPERTY(QStringList dependencies MEMBER dependencies CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QUrl cardImage MEMBER cardImage CONSTANT)
    Q_PROPERTY(qulonglong uncompressedSize MEMBER uncompressedSize CONSTANT)
    Q_PROPERTY(qulonglong size MEMBER size CONSTANT)

public:
    QByteArray id;
    QString title;
    QString name;
    QString customApp;
    // Raw bytes; QML reads the version through versionText.
    QByteArray version;
    QStringList dependencies;
    QString api;
    QString binType;
    QString precision;
    QString appTemplates;
    QStringList plugins;
    QString description;
    QUrl cardImage;
    qulonglong uncompressedSize = 0;
    qulonglong size = 0;
    // The value a pack holds when no system is set.
    Utils::OsType osType = Utils::OsType::Other;

private:
    QString versionText() const;
};

// The custom application text is left out of the comparison.
bool operator==(const SamplesPack &lhs, const SamplesPack &rhs);
bool operator!=(const SamplesPack &lhs, const SamplesPack &rhs);
std::ostream &operator<<(std::ostream &out, const SamplesPack &pack);

} // namespace Pk
