#pragma once

#include <browser/app/package/CatalogueFetches.h>
#include <browser/app/package/PackagePageFlow.h>
#include <package/Demo.h>
#include <package/Error.h>
#include <project/Demo.h>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

namespace Pk {
class DemoProvider;
class DemoRegistry;
class DemoService;
class Task;
} // namespace Pk
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class PkDemoModel;
}

// The demo page ("Demo"): the catalogue of the session joined with the installed demos, their
// install and removal, the removal of every demo of an SDK version, the project API and precision
// that a copy of an installed demo starts with, and the card images worth loading ahead. Built
// once; each signed-in session hands it a catalogue provider through init and takes it back with
// deinit. The references belong to the composition root and outlive it.
class DemoPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *packageModel READ packageModel CONSTANT)

public:
    using FetchResult = CatalogueFetches::Result;

    DemoPresenter(Pk::DemoService &service, Pk::DemoRegistry &registry, Utils::INotifyService &notify,
                  QObject *parent = nullptr);
    ~DemoPresenter() override;

    void init(std::unique_ptr<Pk::DemoProvider> provider);
    // Completes once the model shows the fetched catalogue: with success or the fetch's error.
    FetchResult fetchDemos();
    void deinit();
    // Calls `callback` with the card image of every catalogue demo of the SDK version, in order.
    void precacheThumbnails(const QString &sdk_version,
                            const std::function<void(const QUrl &)> &callback) const;

    QAbstractItemModel *packageModel() const;

    Q_INVOKABLE void install(const QVariant &demo_id);
    Q_INVOKABLE void uninstall(const QVariant &demo_id);
    Q_INVOKABLE void openFolderById(const QVariant &demo_id);
    Q_INVOKABLE bool isInstalled(const QVariant &demo_id) const;
    Q_INVOKABLE bool isBlocked(const QVariant &demo_id) const;
    // Queues the removal of every installed demo that belongs to the SDK version.
    Q_INVOKABLE void removeAllDemosForVersion(const QString &sdk_version);
    // A Pr::AppApi value: the kind of project files in the demo's folder.
    Q_INVOKABLE int getDemoApi(const Pr::Demo &demo) const;
    // A Pr::Precision value: a demo built for both precisions is copied as a double one.
    Q_INVOKABLE int getDemoPrecision(const Pr::Demo &demo) const;

Q_SIGNALS:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);

public Q_SLOTS:
    void onDemosResponseReceived(const Pk::Result<QVector<Pk::Demo>> &re);
    void onPackageAdded(QByteArray id);
    void onPackageRemoved(QByteArray id);
    void onPackageInstalled(QByteArray id, QString path);
    void onPackageUninstalled(QByteArray id, QString path);
    void onServiceTaskEnqueued(const Pk::Task *task);
    void onServiceTaskDequeued(const Pk::Task *task);

private:
    void replace_card_image(const QByteArray &id) const;

    Pk::DemoService &m_service;
    Pk::DemoRegistry &m_registry;
    std::unique_ptr<Pk::DemoProvider> m_provider;
    Utils::INotifyService &m_notify;
    QVector<Pk::Demo> m_demos;
    std::unique_ptr<Private::PkDemoModel> m_model;
    CatalogueFetches m_fetches;
    PackagePageFlow<DemoPresenter, Pk::DemoService, Pk::DemoRegistry, Private::PkDemoModel> m_flow;
};

} // namespace App
