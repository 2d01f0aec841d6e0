/*
 * Presents the add-on catalogue, joined with the installed add-ons, as a list model. Install
 * requests go to the service, while uninstall, row locking and task tracking go to the shared page
 * flow. init hands over a provider and starts the service. fetchAddons relays the provider's fetch
 * through fetches_, and each result rebuilds the model; deinit stops the service and forgets the
 * catalogue and the rows. The registry's add and remove signals change single rows in between.
 */
#include "AddonPresenter.h"

#include "private/PkAddonModel.h"

#include <browser/app/desktop/OpenOnDesktop.h>
#include <base/SoftAssert.h>
#include <browser/app/package/CatalogueMerge.h>
#include <browser/app/package/InstallError.h>
#include <browser/app/package/PackageImages.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/AddonService.h>
#include <package/Task.h>

namespace App {

// flow_ is declared after model_, so model_.get() already holds the new model when flow_ is built.
AddonPresenter::AddonPresenter(Pk::AddonService &service, Pk::AddonRegistry &registry,
                               Utils::INotifyService &notify, QObject *parent)
    : QObject(parent)
    , service_(service)
    , registry_(registry)
    , notify_(notify)
    , model_(std::make_unique<Private::PkAddonModel>())
    , flow_(*this, service_, registry_, model_.get())
{
    // These connections are made once here, not in init, so they hold across sessions.
    connect(&registry_, &Pk::Private::RegistrySignals::added, this, &AddonPresenter::onPackageAdded);
    connect(&registry_, &Pk::Private::RegistrySignals::removed, this, &AddonPresenter::onPackageRemoved);
}

// Requests the provider still holds fail as it goes; their results no longer reach the model.
AddonPresenter::~AddonPresenter()
{
    fetches_.endSession();
    provider_.reset();
}

void AddonPresenter::init(std::unique_ptr<Pk::AddonProvider> provider)
{
    provider_ = std::move(provider);
    service_.init();
}

AddonPresenter::FetchResult AddonPresenter::fetchAddons()
{
    // With no provider the caller still gets a future, already failed with FetchFailed.
    BASE_ASSERT(provider_, return Base::makeReadyFuture<CatalogueFetches::Outcome>(
                               tl::make_unexpected(Pk::Error::FetchFailed)));
    return fetches_.relay(this, provider_->fetch(), [this](const Pk::Result<QVector<Pk::Addon>> &result) {
        onAddonsResponseReceived(result);
    });
}

void AddonPresenter::deinit()
{
    // Without a session there is nothing to save or drop: the tasks saved by the last one stay.
    if (!provider_)
        return;
    service_.deinit();
    fetches_.endSession();
    addons_.clear();
    model_->clear();
    provider_.reset();
}

QAbstractItemModel *AddonPresenter::packageModel() const
{
    return model_.get();
}

void AddonPresenter::install(const QVariant &addon_id)
{
    requestInstall(service_, notify_, QObject::tr("Addon install error"),
                   findRecord(addons_, addon_id.toByteArray()));
}

void AddonPresenter::uninstall(const QVariant &addon_id)
{
    flow_.uninstall(addon_id);
}

void AddonPresenter::openFolderById(const QVariant &addon_id)
{
    const QByteArray id = addon_id.toByteArray();
    BASE_ASSERT(registry_.contains(id), return);
    openOnDesktop(registry_.element(id).path, notify_);
}

bool AddonPresenter::isInstalled(const QVariant &addon_id) const
{
    return flow_.isInstalled(addon_id);
}

bool AddonPresenter::isBlocked(const QVariant &addon_id) const
{
    return flow_.isBlocked(addon_id);
}

void AddonPresenter::onAddonsResponseReceived(const Pk::Result<QVector<Pk::Addon>> &result)
{
    // A failed fetch empties the catalogue instead of keeping the previous one.
    addons_ = result ? *result : QVector<Pk::Addon>();
    // Each installed id that the new catalogue also lists has its card picture passed to
    // App::replaceCardImage; the member replaceCardImage skips the other ids.
    for (auto it = registry_.begin(); it != registry_.end(); ++it)
        replaceCardImage(it.key());
    const QVector<Pk::Addon> records = mergeWithInstalled(addons_, registry_);
    // The model is rebuilt from scratch on every result. Each row's installed flag comes from the
    // registry, and its blocked flag from whether the service holds a task for that id.
    model_->clear();
    for (const Pk::Addon &addon : records)
        model_->append(addon, registry_.contains(addon.id), service_.contains(addon.id));
}

void AddonPresenter::onPackageAdded(QByteArray id)
{
    model_->setInstallFlag(id, true);
    replaceCardImage(id);
    Q_EMIT installed(id);
}

void AddonPresenter::onPackageRemoved(QByteArray id)
{
    // An add-on the catalogue still offers keeps its row, with the catalogue's uncompressed size
    // put back and the flag cleared. An add-on only the registry knew loses its row.
    if (const Pk::Addon *offered = findRecord(addons_, id)) {
        model_->setUncompressedSize(id, offered->uncompressedSize);
        model_->setInstallFlag(id, false);
    } else {
        model_->remove(id);
    }
    Q_EMIT uninstalled(id);
}

void AddonPresenter::onPackageInstalled(QByteArray id, QString path)
{
    Q_UNUSED(id)
    flow_.onPackageInstalled(path);
}

void AddonPresenter::onPackageUninstalled(QByteArray id, QString path)
{
    Q_UNUSED(id)
    flow_.onPackageUninstalled(path);
}

void AddonPresenter::onServiceTaskEnqueued(const Pk::Task *task)
{
    flow_.onTaskEnqueued(task);
}

void AddonPresenter::onServiceTaskDequeued(const Pk::Task *task)
{
    flow_.onTaskDequeued(task);
}

void AddonPresenter::replaceCardImage(const QByteArray &id) const
{
    const Pk::Addon *offered = findRecord(addons_, id);
    const auto it = registry_.find(id);
    // Both a catalogue record and an installed entry are needed; with either missing nothing
    // changes.
    if (!offered || it == registry_.end())
        return;
    App::replaceCardImage(service_, offered->cardImage, it->path, it->value.cardImage);
}

} // namespace App
