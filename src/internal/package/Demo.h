/*
 * Declares the demo record as a Q_GADGET with constant properties for QML, registered as a
 * metatype for QVariant. args, defines, startingWorld, runWorkflow, projectTemplate, api,
 * products, envPaths and osType have no property and are reached from C++ only. images reaches QML
 * through a converting reader.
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

// A demo project. Its dependencies and plugins stay writable: the demo page fills them in.
struct Demo {
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QByteArray version MEMBER version CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString features MEMBER features CONSTANT)
    Q_PROPERTY(QString requirements MEMBER requirements CONSTANT)
    Q_PROPERTY(QByteArray command MEMBER command CONSTANT)
    Q_PROPERTY(QByteArray custom_app MEMBER custom_app CONSTANT)
    Q_PROPERTY(QByteArray precision MEMBER precision CONSTANT)
    Q_PROPERTY(QUrl cardImage MEMBER cardImage CONSTANT)
    Q_PROPERTY(QUrl thumbImage MEMBER thumbImage CONSTANT)
    Q_PROPERTY(QStringList dependencies MEMBER dependencies)
    Q_PROPERTY(QStringList plugins MEMBER plugins)
    Q_PROPERTY(QVariantList images READ imageVarList CONSTANT)
    Q_PROPERTY(qulonglong uncompressedSize MEMBER uncompressedSize CONSTANT)
    Q_PROPERTY(qulonglong size MEMBER size CONSTANT)

public:
    QByteArray id;
    QString title;
    QString name;
    QByteArray version;
    QString description;
    QString features;
    QString requirements;
    QByteArray command;
    // Bytes with no property, like defines and runWorkflow; all three take part in comparison and
    // printing.
    QByteArray args;
    QByteArray defines;
    QString startingWorld;
    QByteArray custom_app;
    QByteArray precision;
    QByteArray runWorkflow;
    QString projectTemplate;
    QStringList api;
    QUrl cardImage;
    QUrl thumbImage;
    QStringList dependencies;
    QStringList plugins;
    QStringList products;
    // Printed under the label rpath.
    QStringList envPaths;
    QVector<QUrl> images;
    // Zero when the catalogue text is not a plain decimal number.
    qulonglong uncompressedSize = 0;
    qulonglong size = 0;
    // Not a property: used in comparison, printing and host filtering.
    Utils::OsType osType = Utils::OsType::Other;

    QVariantList imageVarList() const;
};

// Requirements, starting world and API keys are left out of the comparison.
bool operator==(const Demo &lhs, const Demo &rhs);
bool operator!=(const Demo &lhs, const Demo &rhs);
std::ostream &operator<<(std::ostream &out, const Demo &demo);

} // namespace Pk

Q_DECLARE_METATYPE(Pk::Demo)
