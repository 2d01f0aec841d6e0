#include "ConfigMigration.h"

#include "AppNamespace.h"

#include <config/IConfigFile.h>
#include <config/Project.h>

#include <QJsonValue>

namespace App {

namespace {

const QString VERSION_KEY = QStringLiteral("version");
constexpr int CURRENT_VERSION = 2;

// A list as this run stores it, or as the file gives it back.
bool isList(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QVariantList:
    case QMetaType::QJsonArray:
        return true;
    case QMetaType::QJsonValue:
        return value.value<QJsonValue>().isArray();
    default:
        return false;
    }
}

// The project file path of an old entry; a value that is not text gives none.
QString pathOf(const QVariant &value)
{
    return value.userType() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

void migrateConfig(Cf::IConfigFile &config)
{
    Cf::registerProjectMetaType();

    if (config.contains(VERSION_KEY)) {
        qCInfo(log_cat).noquote() << QStringLiteral("Configuration file has already migrated (version: %1)")
                                         .arg(config.getValue(VERSION_KEY).toString());
        return;
    }

    // A list written by a version that did not mark the file is already in the current form.
    if (!isList(config.getValue(Cf::PROJECTS_KEY))) {
        QVariantList projects;
        const QString group = Cf::PROJECTS_KEY + QLatin1Char('/');
        for (const QString &id : config.keys(Cf::PROJECTS_KEY))
            projects.append(QVariant::fromValue(Cf::Project{id, pathOf(config.getValue(group + id))}));
        config.remove(Cf::PROJECTS_KEY);
        config.setValue(Cf::PROJECTS_KEY, projects);
    }
    config.setValue(VERSION_KEY, CURRENT_VERSION);
    qCInfo(log_cat) << "Configuration file migration: migration completed successfully.";
}

} // namespace App
