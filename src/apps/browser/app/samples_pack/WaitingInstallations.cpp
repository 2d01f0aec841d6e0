#include "WaitingInstallations.h"

#include <config/IConfigFile.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <QVariantList>

namespace App {
namespace {

const QString INSTALL_DATA_KEY = QStringLiteral("samples_pack/install_data");
const QString PACK_ID_FIELD = QStringLiteral("pack_id");
const QString SDK_ID_FIELD = QStringLiteral("sdk_id");
const QString INSTALLATION_PATH_FIELD = QStringLiteral("installation_path");
const QString PROJECT_ID_FIELD = QStringLiteral("project_id");
const QString PROJECT_NAME_FIELD = QStringLiteral("project_name");

bool isCompleteInstallation(const WaitingInstallation &installation)
{
    return !installation.packId.isEmpty() && !installation.sdkId.isEmpty();
}

QVector<WaitingInstallation> readInstallationList(const QJsonArray &list)
{
    QVector<WaitingInstallation> installations;
    for (const QJsonValue &element : list) {
        const QJsonObject object = element.toObject();
        WaitingInstallation installation{object.value(PACK_ID_FIELD).toString().toUtf8(),
                                         object.value(SDK_ID_FIELD).toString().toUtf8(),
                                         object.value(INSTALLATION_PATH_FIELD).toString(),
                                         object.value(PROJECT_ID_FIELD).toString(),
                                         object.value(PROJECT_NAME_FIELD).toString()};
        if (isCompleteInstallation(installation))
            installations.append(std::move(installation));
    }
    return installations;
}

// One group per pack id, in the order the configuration lists them.
QVector<WaitingInstallation> readInstallationGroups(const Cf::IConfigFile &config)
{
    QVector<WaitingInstallation> installations;
    const QStringList packIds = config.childGroups(INSTALL_DATA_KEY);
    for (const QString &packId : packIds) {
        const QString group = INSTALL_DATA_KEY + QLatin1Char('/') + packId + QLatin1Char('/');
        WaitingInstallation installation{packId.toUtf8(),
                                         config.getValue(group + SDK_ID_FIELD).toString().toUtf8(),
                                         config.getValue(group + INSTALLATION_PATH_FIELD).toString(),
                                         QString(), QString()};
        if (isCompleteInstallation(installation))
            installations.append(std::move(installation));
    }
    return installations;
}

} // namespace

bool operator==(const WaitingInstallation &lhs, const WaitingInstallation &rhs)
{
    return lhs.packId == rhs.packId && lhs.sdkId == rhs.sdkId
           && lhs.installationPath == rhs.installationPath && lhs.projectId == rhs.projectId
           && lhs.projectName == rhs.projectName;
}

QVector<WaitingInstallation> readWaitingInstallations(const Cf::IConfigFile &config)
{
    const QVariant stored = config.getValue(INSTALL_DATA_KEY);
    if (!stored.isValid())
        return readInstallationGroups(config);
    return readInstallationList(QJsonValue::fromVariant(stored).toArray());
}

void writeWaitingInstallations(Cf::IConfigFile &config,
                               const QVector<WaitingInstallation> &installations)
{
    config.remove(INSTALL_DATA_KEY);
    if (installations.isEmpty())
        return;
    QVariantList list;
    for (const WaitingInstallation &installation : installations) {
        list.append(QVariant::fromValue(QJsonValue(QJsonObject{
            {PACK_ID_FIELD, QString::fromUtf8(installation.packId)},
            {SDK_ID_FIELD, QString::fromUtf8(installation.sdkId)},
            {INSTALLATION_PATH_FIELD, installation.installationPath},
            {PROJECT_ID_FIELD, installation.projectId},
            {PROJECT_NAME_FIELD, installation.projectName},
        })));
    }
    config.setValue(INSTALL_DATA_KEY, list);
    // A kill must not take a waiting installation with it.
    config.sync();
}

} // namespace App
