#pragma once

#include <package/Services/KindService.h>

namespace Pk {

struct Sdk;

namespace Private {
class UpgradeTask;
}

// Engine SDKs, installed in a folder of the user's choice. An upgrade installs the new SDK and
// reports the link from the old one once that install has ended well.
class SdkService final : public Private::KindService<Private::SdkDownloadTask>
{
    Q_OBJECT

public:
    SdkService(Fs::IFileSystem &fs, Cf::IConfigFile &config, Rest::IRestService &rest,
               QObject *parent = nullptr,
               std::chrono::milliseconds retryInterval = DEFAULT_RETRY_INTERVAL,
               QtExtras::TimerInterface::Factory makeTimer = {});

    // Also queues the upgrade links saved by the last session behind their target's install; a
    // target linked from two SDKs takes neither link. A link whose target is no longer being
    // installed is reported as upgraded at once: the receiver finds whether its target stands.
    void init() override;
    // Also saves the pending upgrade links, which are kept from the moment an upgrade is queued
    // until it leaves the queue.
    void deinit() override;

    // An empty folder stands for the data location.
    Result<void> install(const Sdk &sdk, const QString &folder);
    // False when a task of the SDK is queued or the path is not an installed package.
    bool uninstall(const Sdk &sdk, QString path);
    // Installs the target in the data location and links the SDK `id` to it: while the target is
    // being installed, the SDK `id` can be neither installed nor uninstalled.
    Result<void> upgrade(QByteArray id, const Sdk &target);
    // Takes the queued upgrade of the SDK `id` out of the queue, and its link out of the
    // configuration, without upgraded: its target's install goes on as one of its own. For a
    // link that proves not to be one the program would make.
    void dropUpgrade(const QByteArray &id);
    const Private::UpgradeTask *findUpgradeTaskByTargetId(const QByteArray &target_id) const;
    // The link of an upgrade reported as upgraded, kept while its receiver cannot judge it yet:
    // the next session's init reports it again. Forgetting leaves the link of an upgrade queued.
    void keepEndedLink(const QByteArray &id, const QByteArray &target_id);
    void forgetEndedLink(const QByteArray &id);

    QString configKey() const override;
    QString subdirName() const override;

Q_SIGNALS:
    // On a later turn of the event loop than the target's installed signal; from init for a link
    // whose target's install is no longer queued.
    void upgraded(QByteArray id, QByteArray target_id);

private Q_SLOTS:
    void onDequeued(const Pk::Task *task);
    void onInstalled(QByteArray id, QString path);

private:
    // Writes the upgrade's link to its target into the configuration file at once.
    void keepLink(const Private::UpgradeTask &marker);
    void keepLink(const QByteArray &id, const QByteArray &target_id);
};

} // namespace Pk
