#pragma once

#include <utils/OsType.h>

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <ostream>

namespace Pk {

// One downloadable version of a project template.
struct TemplateVersion {
    Q_GADGET

public:
    QByteArray id;
    QString name;
    QString version;
    Utils::OsType os = Utils::OsType::Other;
    QStringList dependencies;
    QString features;
    QString customApp;
    QString startingWorld;
    QStringList api;
    QString precision;
    QStringList binariesType;
    QStringList plugins;
    QByteArray args;
    qulonglong uncompressedSize = 0;
    qulonglong size = 0;
    bool isAvailable = false;
};

// A project template with the versions known so far.
struct Template {
    Q_GADGET

public:
    QString name;
    QString categoryName;
    QString title;
    QString description;
    QString cardImage;
    QStringList images;
    QVector<QByteArray> products;
    QVector<TemplateVersion> versions;
    int versionsCount = 0;
    bool isEmptyTemplate = false;
};

// The custom application text and the starting world are left out of the comparison.
bool operator==(const TemplateVersion &lhs, const TemplateVersion &rhs);
bool operator!=(const TemplateVersion &lhs, const TemplateVersion &rhs);
std::ostream &operator<<(std::ostream &out, const TemplateVersion &version);

// The empty-template flag is left out of the comparison.
bool operator==(const Template &lhs, const Template &rhs);
bool operator!=(const Template &lhs, const Template &rhs);
std::ostream &operator<<(std::ostream &out, const Template &templ);

} // namespace Pk
