#include "SdkService.h"

#include <package/InternalName.h>
#include <package/Logging.h>
#include <package/PathComponent.h>
#include <package/Sdk.h>
#include <package/private/Names.h>
#include <package/private/TaskRecords.h>
#include <package/private/Tasks/UpgradeTask.h>

#include <config/IConfigFile.h>
#include <fs/Utils.h>

#include <QHash>
#include <QPair>

#include <algorithm>

namespace Pk {

namespace {

constexpr char UPGRADE_GROUP[] = "sdk/upgrade";

QString upgradeLinkKey(const QByteArray &sourceId)
{
    return Fs::join(QString::fromLatin1(UPGRADE_GROUP), Private::idToKey(sourceId));
}

// The queue lists one task per SDK version: the name alone would not tell them apart.
QString sdkTaskName(const Sdk &sdk)
{
    return Private::computeShortSdkName(sdk.name) + QLatin1Char(' ') + QString::fromUtf8(sdk.version);
}

} // namespace

SdkService::SdkService(Fs::IFileSystem &fs, Cf::IConfigFile &config, Rest::IRestService &rest,
                       QObject *parent, std::chrono::milliseconds retryInterval,
                       QtExtras::TimerInterface::Factory makeTimer)
    : KindService(fs, config, rest, parent, retryInterval, std::move(makeTimer))
{
    connect(this, &PackageService::dequeued, this, &SdkService::onDequeued);
    // Queued, so that every direct receiver of installed has recorded the new SDK before the
    // upgrade is reported.
    connect(this, &PackageService::installed, this, &SdkService::onInstalled,
            Qt::QueuedConnection);
}

void SdkService::init()
{
    PackageService::init();
    const QString group = QString::fromLatin1(UPGRADE_GROUP);
    const QStringList keys = config().keys(group);
    QHash<QByteArray, int> linksTo;
    for (const QString &key : keys)
        ++linksTo[config().getValue(Fs::join(group, key)).toByteArray()];
    QVector<const Private::UpgradeTask *> restored;
    QVector<QPair<QByteArray, QByteArray>> ended;
    for (const QString &key : keys) {
        const QByteArray target_id = config().getValue(Fs::join(group, key)).toByteArray();
        // One install replaces one SDK, and no record tells which of two links to one target
        // (a copied or damaged configuration) the user made: neither is taken.
        if (linksTo.value(target_id) > 1) {
            qCWarning(log_cat).noquote()
                << QStringLiteral("Upgrade task restoring failed - its target is linked more than "
                                  "once (from: %1, to: %2)")
                       .arg(key, QString::fromUtf8(target_id));
            continue;
        }
        const QVector<Task *> queued = tasks();
        // A session may end at any stage of the target's install: while it downloads or while it
        // unpacks.
        const bool installing = std::any_of(queued.cbegin(), queued.cend(), [&](const Task *task) {
            return task->id() == target_id
                   && (task->type() == Task::Type::Download || task->type() == Task::Type::Unzip);
        });
        const QByteArray id = Private::keyToId(key);
        if (!installing || !isSafePathComponent(id)) {
            qCDebug(log_cat).noquote()
                << QStringLiteral("Upgrade task restoring failed - corresponding install task "
                                  "isn't found (from: %1, to: %2)")
                       .arg(key, QString::fromUtf8(target_id));
            // The last session may have ended as the target's unpacking did: its install was
            // taken while the queue was being saved, after the link.
            if (isSafePathComponent(id))
                ended.append({id, target_id});
            continue;
        }
        auto marker = std::make_unique<Private::UpgradeTask>(id, target_id);
        restored << marker.get();
        enqueue(std::move(marker), false);
    }
    config().remove(group);
    // What came back is kept again at once, as the downloads are.
    for (const Private::UpgradeTask *marker : std::as_const(restored))
        keepLink(*marker);
    for (const auto &[id, target_id] : std::as_const(ended))
        Q_EMIT upgraded(id, target_id);
}

void SdkService::deinit()
{
    for (const Task *task : tasks()) {
        if (task->type() == Task::Type::Upgrade)
            keepLink(static_cast<const Private::UpgradeTask &>(*task));
    }
    PackageService::deinit();
}

Result<void> SdkService::install(const Sdk &sdk, const QString &folder)
{
    return installPackage(sdk.id, internalName(sdk), sdkTaskName(sdk),
                          sdk.size, sdk.uncompressed_size, folder);
}

bool SdkService::uninstall(const Sdk &sdk, QString path)
{
    return uninstallPackage(sdk.id, sdkTaskName(sdk), std::move(path));
}

Result<void> SdkService::upgrade(QByteArray id, const Sdk &target)
{
    // The source id becomes a configuration key of the saved link.
    if (!isSafePathComponent(id))
        return tl::make_unexpected(Error::InvalidPackage);
    // The new SDK goes to the data location wherever the old one lies.
    auto installing = installPackage(target.id, internalName(target), sdkTaskName(target),
                                     target.size, target.uncompressed_size, {});
    if (!installing)
        return installing;
    auto marker = std::make_unique<Private::UpgradeTask>(std::move(id), target.id);
    // Kept at once, as the target's download is: a session cut short without a deinit, as by a
    // kill, would bring the download back as an install of its own, and the upgrade would never
    // replace its SDK.
    keepLink(*marker);
    enqueue(std::move(marker), false);
    return {};
}

void SdkService::keepLink(const Private::UpgradeTask &marker)
{
    keepLink(marker.id(), marker.targetId());
}

void SdkService::keepLink(const QByteArray &id, const QByteArray &target_id)
{
    config().setValue(upgradeLinkKey(id), target_id);
    config().sync();
}

void SdkService::keepEndedLink(const QByteArray &id, const QByteArray &target_id)
{
    // The id becomes a configuration key.
    if (isSafePathComponent(id))
        keepLink(id, target_id);
}

void SdkService::forgetEndedLink(const QByteArray &id)
{
    const QVector<Task *> queued = tasks();
    const bool linked = std::any_of(queued.cbegin(), queued.cend(), [&id](const Task *task) {
        return task->type() == Task::Type::Upgrade && task->id() == id;
    });
    if (linked || !isSafePathComponent(id))
        return;
    config().remove(upgradeLinkKey(id));
    config().sync();
}

void SdkService::dropUpgrade(const QByteArray &id)
{
    for (const Task *task : tasks()) {
        if (task->type() != Task::Type::Upgrade || task->id() != id)
            continue;
        qCWarning(log_cat).noquote()
            << QStringLiteral("Upgrade task dropped - its target cannot replace the SDK (from: %1, to: %2)")
                   .arg(QString::fromUtf8(id),
                        QString::fromUtf8(static_cast<const Private::UpgradeTask *>(task)->targetId()));
        dequeue(*task);
        return;
    }
}

const Private::UpgradeTask *SdkService::findUpgradeTaskByTargetId(const QByteArray &target_id) const
{
    for (const Task *task : tasks()) {
        if (task->type() != Task::Type::Upgrade)
            continue;
        const auto *marker = static_cast<const Private::UpgradeTask *>(task);
        if (marker->targetId() == target_id)
            return marker;
    }
    return nullptr;
}

QString SdkService::configKey() const
{
    return QStringLiteral("sdk");
}

QString SdkService::subdirName() const
{
    return QStringLiteral("sdks");
}

void SdkService::onDequeued(const Task *task)
{
    if (task->type() == Task::Type::Upgrade) {
        config().remove(upgradeLinkKey(task->id()));
        config().sync();
    }
    if (task->state() == Task::State::Completed)
        return;
    const Private::UpgradeTask *marker = findUpgradeTaskByTargetId(task->id());
    if (!marker)
        return;
    qCDebug(log_cat).noquote()
        << QStringLiteral("Upgrade task dequeued due to installation abort. (from: %1, to: %2)")
               .arg(QString::fromUtf8(marker->id()), QString::fromUtf8(task->id()));
    dequeue(*marker);
}

void SdkService::onInstalled(QByteArray id, QString path)
{
    Q_UNUSED(path)
    // Every link to the target ends with its install: one left behind would stay queued for ever
    // and keep its SDK blocked.
    while (const Private::UpgradeTask *marker = findUpgradeTaskByTargetId(id)) {
        const QByteArray source_id = marker->id();
        dequeue(*marker);
        Q_EMIT upgraded(source_id, id);
    }
}

} // namespace Pk
