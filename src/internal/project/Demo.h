#pragma once

#include <project/Enums.h>

#include <QMap>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>

#include <ostream>

namespace Pr {

// A demo, a project template version or a samples-pack project used as the source of a project.
struct Demo
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString customApp MEMBER customApp)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QStringList dependencies MEMBER dependencies)
    Q_PROPERTY(QStringList plugins MEMBER plugins)
    Q_PROPERTY(QStringList product_ids MEMBER product_ids)
    Q_PROPERTY(Pr::Precision precision MEMBER precision)
    Q_PROPERTY(Pr::AppTemplate project_template MEMBER project_template)

public:
    QString id;
    QString version;
    QString name;
    // Empty for the standard application binary.
    QString customApp;
    QString startingWorld;
    QString command;
    QString args;
    QString defines;
    QString path;
    QStringList dependencies;
    QStringList plugins;
    QStringList product_ids;
    // Relative to the demo folder; put on the library search path when the demo runs.
    QStringList envPaths;
    Precision precision = Precision::Both;
    AppTemplate project_template = AppTemplate::Empty;
    QSet<AppApi> apis;
    bool dotnetWorkflow = false;
    bool qtWorkflow = false;
    bool fromSamplesPack = false;
};

// The starting world and the three flags are left out of the comparison.
bool operator==(const Demo &lhs, const Demo &rhs);
bool operator!=(const Demo &lhs, const Demo &rhs);
std::ostream &operator<<(std::ostream &out, const Demo &demo);

// The engine configuration file of a demo: "brakmor.cfg" in its folder, else the first "*.cfg"
// (any letter case) of the folder tree; empty when there is none.
QString findConfigFilepath(const Demo &demo);

// One installed version of a project template.
struct TemplateVersion
{
    QString id;
    QString name;
    QString version;
    QString customApp;
    QString startingWorld;
    QString args;
    QString path;
    QStringList plugins;
};

bool operator==(const TemplateVersion &lhs, const TemplateVersion &rhs);
bool operator!=(const TemplateVersion &lhs, const TemplateVersion &rhs);

// What the built-in SDK metadata says about one application template.
struct AppTemplateInfo
{
    AppTemplate appTemplate = AppTemplate::Empty;
    QStringList plugins;
    // Internal plugins of every API, then those of one API.
    QStringList internalPlugins;
    QMap<AppApi, QStringList> internalPluginsByApi;
    QStringList startupPlugins;
};

} // namespace Pr

Q_DECLARE_METATYPE(Pr::Demo)
Q_DECLARE_METATYPE(Pr::TemplateVersion)
