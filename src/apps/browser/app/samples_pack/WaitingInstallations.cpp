/*
 * Keeps the samples pack installations that still wait in the configuration file, so they survive
 * a restart. Reading takes either the current form, one list of JSON objects under the install
 * data key, or the older form of one group per pack id. Both become raw stored records first, and
 * only then does one checking step drop, re-id or rename them. Writing replaces the whole key with
 * the list form, or removes it for an empty list, and syncs the file at once.
 */
#include "WaitingInstallations.h"

#include <browser/AppNamespace.h>

#include <config/IConfigFile.h>
#include <project/NameRules.h>
#include <project/Project.h>

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <utility>

namespace App {
namespace {

// The same key holds either the list or the older child groups; an invalid value under it is what
// selects the older reading.
const QString INSTALL_DATA_KEY = QStringLiteral("samples_pack/install_data");
const QString PACK_ID_FIELD = QStringLiteral("pack_id");
const QString SDK_ID_FIELD = QStringLiteral("sdk_id");
const QString INSTALLATION_PATH_FIELD = QStringLiteral("installation_path");
const QString PROJECT_ID_FIELD = QStringLiteral("project_id");
const QString PROJECT_NAME_FIELD = QStringLiteral("project_name");

// One record as the file holds it, before any of it is trusted.
struct StoredInstallation
{
    // Fields stay raw JSON values, so a missing or wrongly typed field reaches refusal unconverted
    // and is judged there instead of turning silently into an empty id.
    QJsonValue packId;
    QJsonValue sdkId;
    QJsonValue installationPath;
    QJsonValue projectId;
    QJsonValue projectName;
};

// Package ids become file names and configuration keys.
bool isPackageId(const QJsonValue &value)
{
    // "pack.v2-1" matches; ".hidden" and "a/b" do not, because the first character may not be '.'
    // or '-' and no slash is allowed anywhere. \z anchors at the very end, so a trailing newline
    // fails too.
    static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*\\z"));
    return value.isString() && id.match(value.toString()).hasMatch();
}

// Only the form that this program gives: the id names the project's requests and backups.
bool isProjectId(const QString &id)
{
    // Only the lowercase form without braces passes: a braced or uppercase id parses but fails the
    // round-trip comparison, so it counts as no id and is replaced.
    return !QUuid::fromString(id).isNull() && QUuid::fromString(id).toString(QUuid::WithoutBraces).toLower() == id;
}

// Returns an empty string to keep the record, otherwise the first failing reason for the log,
// checked in the order pack, SDK, folder.
QString refusal(const StoredInstallation &stored)
{
    if (!isPackageId(stored.packId))
        return QStringLiteral("its pack id is not a plain name");
    if (!isPackageId(stored.sdkId))
        return QStringLiteral("its SDK id is not a plain name");
    if (!stored.installationPath.isString() || !QDir::isAbsolutePath(stored.installationPath.toString()))
        return QStringLiteral("its folder is not an absolute path");
    return {};
}

// The checked list: see readWaitingInstallations.
QVector<WaitingInstallation> checked(const QVector<StoredInstallation> &stored)
{
    QVector<WaitingInstallation> installations;
    QSet<QString> projectIds;
    QSet<QPair<QByteArray, QByteArray>> packsAndSdks;
    // Only so many are read at all, so that a damaged file cannot flood the log either.
    const int beyond = std::max(0, int(stored.size()) - MAX_WAITING_INSTALLATIONS);
    for (const StoredInstallation &record : stored.mid(0, MAX_WAITING_INSTALLATIONS)) {
        QString reason = refusal(record);
        const QByteArray packId = record.packId.toString().toUtf8();
        const QByteArray sdkId = record.sdkId.toString().toUtf8();
        // Only records that passed refusal enter the set, so an invalid earlier record never
        // blocks a later valid one of the same pack and SDK; the first valid one wins.
        if (reason.isEmpty() && packsAndSdks.contains({packId, sdkId}))
            reason = QStringLiteral("the pack waits for that SDK already");
        if (!reason.isEmpty()) {
            qCWarning(log_cat).noquote() << QStringLiteral("Waiting samples pack installation %1 for %2 dropped: %3")
                                                .arg(record.packId.toString(), record.sdkId.toString(), reason);
            continue;
        }
        QString projectId = record.projectId.toString();
        // A bad or repeated project id costs the record only its id, not the installation; of two
        // records with one id, the later gets the new id.
        if (!isProjectId(projectId) || projectIds.contains(projectId))
            projectId = Pr::Project::generateProjectId();
        const QString projectName = record.projectName.toString();
        packsAndSdks.insert({packId, sdkId});
        projectIds.insert(projectId);
        // One a new project may not have (stored before the rule held for packs) is made again.
        installations.append({packId, sdkId, record.installationPath.toString(), projectId,
                              isPackProjectName(projectName) ? projectName : QString()});
    }
    if (beyond > 0)
        qCWarning(log_cat).noquote() << QStringLiteral("%1 waiting samples pack installations past the first %2 dropped")
                                            .arg(beyond)
                                            .arg(MAX_WAITING_INSTALLATIONS);
    return installations;
}

QVector<StoredInstallation> readInstallationList(const QJsonArray &list)
{
    QVector<StoredInstallation> stored;
    stored.reserve(list.size());
    for (const QJsonValue &element : list) {
        const QJsonObject object = element.toObject();
        stored.append({object.value(PACK_ID_FIELD), object.value(SDK_ID_FIELD), object.value(INSTALLATION_PATH_FIELD),
                       object.value(PROJECT_ID_FIELD), object.value(PROJECT_NAME_FIELD)});
    }
    return stored;
}

// One group per pack id, in the order the configuration lists them.
QVector<StoredInstallation> readInstallationGroups(const Cf::IConfigFile &config)
{
    QVector<StoredInstallation> stored;
    const QStringList packIds = config.childGroups(INSTALL_DATA_KEY);
    for (const QString &packId : packIds) {
        const QString group = INSTALL_DATA_KEY + QLatin1Char('/') + packId + QLatin1Char('/');
        // The older groups held no project id or name, so those fields stay undefined and checked
        // gives each record a newly generated project id.
        stored.append({QJsonValue(packId), QJsonValue::fromVariant(config.getValue(group + SDK_ID_FIELD)),
                       QJsonValue::fromVariant(config.getValue(group + INSTALLATION_PATH_FIELD)), QJsonValue(),
                       QJsonValue()});
    }
    return stored;
}

} // namespace

bool operator==(const WaitingInstallation &lhs, const WaitingInstallation &rhs)
{
    return lhs.packId == rhs.packId && lhs.sdkId == rhs.sdkId
           && lhs.installationPath == rhs.installationPath && lhs.projectId == rhs.projectId
           && lhs.projectName == rhs.projectName;
}

bool isPackProjectName(const QString &name)
{
    return Pr::isValidFileName(name) && !name.contains(QLatin1Char(' '));
}

QVector<WaitingInstallation> readWaitingInstallations(const Cf::IConfigFile &config)
{
    const QVariant stored = config.getValue(INSTALL_DATA_KEY);
    // Absent list key: the older groups are read instead, and the next write stores them in list
    // form.
    if (!stored.isValid())
        return checked(readInstallationGroups(config));
    return checked(readInstallationList(QJsonValue::fromVariant(stored).toArray()));
}

void writeWaitingInstallations(Cf::IConfigFile &config,
                               const QVector<WaitingInstallation> &installations)
{
    // Removing before writing means an empty list leaves nothing under the key.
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
