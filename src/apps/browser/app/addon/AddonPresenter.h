#pragma once

#include <browser/app/package/CatalogueFetches.h>
#include <browser/app/package/PackagePageFlow.h>
#include <package/Addon.h>
#include <package/Error.h>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Pk {
class AddonProvider;
class AddonRegistry;
class AddonService;
class Task;
} // namespace Pk
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class PkAddonModel;
}

// The add-on page ("Addon"): the catalogue of the session joined with the installed add-ons, the
// install and removal requests, and the rows locked while a task of the service holds them. Built
// once; each signed-in session hands it a catalogue provider through init and takes it back with
// deinit. The references belong to the composition root and outlive it.
class AddonPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *packageModel READ packageModel CONSTANT)

public:
    AddonPresenter(Pk::AddonService &service, Pk::AddonRegistry &registry,
                   Utils::INotifyService &notify, QObject *parent = nullptr);
    ~AddonPresenter() override;

    using FetchResult = CatalogueFetches::Result;

    void init(std::unique_ptr<Pk::AddonProvider> provider);
    // Completes once the model shows the fetched catalogue: with success or the fetch's error.
    FetchResult fetchAddons();
    void deinit();

    QAbstractItemModel *packageModel() const;

    Q_INVOKABLE void install(const QVariant &addon_id);
    Q_INVOKABLE void uninstall(const QVariant &addon_id);
    Q_INVOKABLE void openFolderById(const QVariant &addon_id);
    Q_INVOKABLE bool isInstalled(const QVariant &addon_id) const;
    Q_INVOKABLE bool isBlocked(const QVariant &addon_id) const;

Q_SIGNALS:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);

public Q_SLOTS:
    void onAddonsResponseReceived(const Pk::Result<QVector<Pk::Addon>> &result);
    void onPackageAdded(QByteArray id);
    void onPackageRemoved(QByteArray id);
    void onPackageInstalled(QByteArray id, QString path);
    void onPackageUninstalled(QByteArray id, QString path);
    void onServiceTaskEnqueued(const Pk::Task *task);
    void onServiceTaskDequeued(const Pk::Task *task);

private:
    void replaceCardImage(const QByteArray &id) const;

    Pk::AddonService &service_;
    Pk::AddonRegistry &registry_;
    std::unique_ptr<Pk::AddonProvider> provider_;
    Utils::INotifyService &notify_;
    QVector<Pk::Addon> addons_;
    std::unique_ptr<Private::PkAddonModel> model_;
    CatalogueFetches fetches_;
    PackagePageFlow<AddonPresenter, Pk::AddonService, Pk::AddonRegistry, Private::PkAddonModel> flow_;
};

} // namespace App
