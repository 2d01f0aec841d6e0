#pragma once

#include <browser/app/package/CatalogueFetches.h>
#include <browser/app/package/PackagePageFlow.h>
#include <package/Doc.h>
#include <package/Error.h>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Pk {
class DocProvider;
class DocRegistry;
class DocService;
class Task;
} // namespace Pk
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class DocModel;
}

// The documentation page ("Doc"): the offered offline manuals, one per engine version, their
// installation and removal, and the manual of an installed package opened on the desktop. Built
// once; each signed-in session hands it a catalogue provider through init and takes it back with
// deinit. The references belong to the composition root and outlive it.
class DocPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *packageModel READ packageModel CONSTANT)

public:
    using FetchResult = CatalogueFetches::Result;

    DocPresenter(Pk::DocService &service, Pk::DocRegistry &registry, Utils::INotifyService &notify,
                 QObject *parent = nullptr);
    ~DocPresenter() override;

    void init(std::unique_ptr<Pk::DocProvider> provider);
    // Completes once the model shows the fetched catalogue: with success or the fetch's error.
    FetchResult fetchDocs();
    void deinit();

    QAbstractItemModel *packageModel() const;

    Q_INVOKABLE void install(const QVariant &doc_id);
    Q_INVOKABLE void uninstall(const QVariant &doc_id);
    // Hands the manual of the installed package to the desktop's opener.
    Q_INVOKABLE void open(const QVariant &doc_id);
    Q_INVOKABLE bool isInstalled(const QVariant &doc_id) const;
    Q_INVOKABLE bool isBlocked(const QVariant &doc_id) const;
    // Removes every installed manual that belongs to the engine version.
    Q_INVOKABLE void removeAllDocsForVersion(const QString &sdk_version);

Q_SIGNALS:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);

private Q_SLOTS:
    void onDocsResponseReceived(const Pk::Result<QVector<Pk::Doc>> &result);
    void onPackageAdded(QByteArray id);
    void onPackageRemoved(QByteArray id);
    void onPackageInstalled(QByteArray id, QString path);
    void onPackageUninstalled(QByteArray id, QString path);
    void onPackageEnqueued(const Pk::Task *task);
    void onPackageDequeued(const Pk::Task *task);

private:
    Pk::DocService &service_;
    Pk::DocRegistry &registry_;
    std::unique_ptr<Pk::DocProvider> provider_;
    Utils::INotifyService &notify_;
    QVector<Pk::Doc> docs_;
    std::unique_ptr<Private::DocModel> model_;
    CatalogueFetches fetches_;
    PackagePageFlow<DocPresenter, Pk::DocService, Pk::DocRegistry> flow_;
};

} // namespace App
