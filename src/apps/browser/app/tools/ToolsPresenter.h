#pragma once

#include <browser/app/package/CatalogueFetches.h>
#include <package/Error.h>
#include <package/Tool.h>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Pk {
class ToolProvider;
class ToolRegistry;
class ToolService;
} // namespace Pk
namespace Utils {
class INotifyService;
}

namespace App {

namespace Private {
class ToolsModel;
}

// The tools page ("Tools"): one card per tool, the installed version when there is one, else the
// newest version offered; one version of a tool at a time is installed or downloading. Every
// change of the queue or the installed tools rebuilds the cards. Built once; each signed-in
// session hands it a catalogue provider through init and takes it back with deinit.
class ToolsPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model CONSTANT)

public:
    using FetchResult = std::shared_ptr<Base::Future<Pk::Result<QVector<Pk::Tool>>>>;

    ToolsPresenter(Pk::ToolService &service, Pk::ToolRegistry &registry,
                   Utils::INotifyService &notify, QObject *parent = nullptr);
    ~ToolsPresenter() override;

    void init(std::unique_ptr<Pk::ToolProvider> provider);
    // The provider's own future; the cards show the result by the time a waiter sees it.
    FetchResult fetchTools();
    void deinit();

    QAbstractItemModel *model() const;

    Q_INVOKABLE void install(const QVariant &tool_id);
    Q_INVOKABLE void uninstall(const QVariant &tool_id);
    Q_INVOKABLE void openFolderById(const QVariant &tool_id);

private:
    void onToolsReceived(const Pk::Result<QVector<Pk::Tool>> &result);
    void onPackageUninstalled(const QByteArray &id);
    void onPackageAdded(const QByteArray &id);
    void replaceCardImage(const QByteArray &id) const;
    void rebuild();
    const Pk::Tool *installedVersionOf(const QString &name) const;
    bool isDownloadingAVersionOf(const QString &name) const;

    Pk::ToolService &service_;
    Pk::ToolRegistry &registry_;
    std::unique_ptr<Pk::ToolProvider> provider_;
    Utils::INotifyService &notify_;
    std::unique_ptr<Private::ToolsModel> model_;
    QHash<QByteArray, Pk::Tool> tools_;
    CatalogueFetches fetches_;
};

} // namespace App
