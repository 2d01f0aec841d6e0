/*
 * Implements the documentation page. A fetch from the session's provider is relayed through
 * fetches_ into onDocsResponseReceived, which fills the model from the catalogue alone, with no
 * merge with installed packages. The registry's added and removed signals are only re-emitted.
 * Service task and package slots go to flow_, which also carries out every removal, including
 * removal by version. Opening a manual joins the package's folder with a fixed file name.
 */
#include "DocPresenter.h"

#include "private/DocModel.h"

#include <browser/app/desktop/OpenOnDesktop.h>
#include <base/SoftAssert.h>
#include <browser/app/package/CatalogueMerge.h>
#include <browser/app/package/InstallError.h>
#include <fs/Utils.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/DocService.h>
#include <package/Task.h>
#include <utils/Version.h>

namespace App {
namespace {

// The manual's file name inside an installed package; open joins it to the package path.
const QString MANUAL_FILENAME = QStringLiteral("BrakmorManual.chm");

} // namespace

DocPresenter::DocPresenter(Pk::DocService &service, Pk::DocRegistry &registry,
                           Utils::INotifyService &notify, QObject *parent)
    : QObject(parent)
    , service_(service)
    , registry_(registry)
    , notify_(notify)
    , model_(std::make_unique<Private::DocModel>())
    , flow_(*this, service_, registry_)
{
    connect(&registry_, &Pk::Private::RegistrySignals::added, this, &DocPresenter::onPackageAdded);
    connect(&registry_, &Pk::Private::RegistrySignals::removed, this, &DocPresenter::onPackageRemoved);
}

// Requests the provider still holds fail as it goes; their results no longer reach the model.
DocPresenter::~DocPresenter()
{
    fetches_.endSession();
    provider_.reset();
}

void DocPresenter::init(std::unique_ptr<Pk::DocProvider> provider)
{
    provider_ = std::move(provider);
    service_.init();
}

DocPresenter::FetchResult DocPresenter::fetchDocs()
{
    // Without a provider the fetch completes at once with FetchFailed and the model is left as it
    // is.
    BASE_ASSERT(provider_, return Base::makeReadyFuture<CatalogueFetches::Outcome>(
                               tl::make_unexpected(Pk::Error::FetchFailed)));
    // Only fetches of the current session reach the model; endSession cuts off any still pending.
    return fetches_.relay(this, provider_->fetch(), [this](const Pk::Result<QVector<Pk::Doc>> &result) {
        onDocsResponseReceived(result);
    });
}

void DocPresenter::deinit()
{
    // Without a session there is nothing to save or drop: the tasks saved by the last one stay.
    if (!provider_)
        return;
    service_.deinit();
    fetches_.endSession();
    docs_.clear();
    model_->clear();
    provider_.reset();
}

QAbstractItemModel *DocPresenter::packageModel() const
{
    return model_.get();
}

void DocPresenter::install(const QVariant &doc_id)
{
    requestInstall(service_, notify_, QObject::tr("Documentation install error"),
                   findRecord(docs_, doc_id.toByteArray()));
}

void DocPresenter::uninstall(const QVariant &doc_id)
{
    flow_.uninstall(doc_id);
}

void DocPresenter::open(const QVariant &doc_id)
{
    const auto it = registry_.find(doc_id.toByteArray());
    BASE_ASSERT(it != registry_.end(), return);
    // If the file is missing or cannot be opened, openOnDesktop tells the user.
    openOnDesktop(Fs::join(it->path, MANUAL_FILENAME), notify_);
}

bool DocPresenter::isInstalled(const QVariant &doc_id) const
{
    return flow_.isInstalled(doc_id);
}

bool DocPresenter::isBlocked(const QVariant &doc_id) const
{
    return flow_.isBlocked(doc_id);
}

void DocPresenter::removeAllDocsForVersion(const QString &sdk_version)
{
    // The ids are all collected before any removal starts, so the walk over the registry is
    // finished before flow_.uninstall runs.
    QVector<QByteArray> ids;
    for (auto it = registry_.begin(); it != registry_.end(); ++it) {
        if (Utils::belongsToVersion(QString::fromLatin1(it->value.version), sdk_version))
            ids.append(it.key());
    }
    for (const QByteArray &id : std::as_const(ids))
        flow_.uninstall(id);
}

void DocPresenter::onDocsResponseReceived(const Pk::Result<QVector<Pk::Doc>> &result)
{
    // A failed fetch empties the model; installed manuals that the catalogue does not offer get no
    // card.
    docs_ = result ? *result : QVector<Pk::Doc>();
    model_->clear();
    for (const Pk::Doc &doc : std::as_const(docs_))
        model_->append(doc);
}

void DocPresenter::onPackageAdded(QByteArray id)
{
    // The model has no install flag here, so the change is only passed on.
    Q_EMIT installed(id);
}

void DocPresenter::onPackageRemoved(QByteArray id)
{
    Q_EMIT uninstalled(id);
}

void DocPresenter::onPackageInstalled(QByteArray id, QString path)
{
    // The flow works by path, so the id is not needed.
    Q_UNUSED(id)
    flow_.onPackageInstalled(path);
}

void DocPresenter::onPackageUninstalled(QByteArray id, QString path)
{
    Q_UNUSED(id)
    flow_.onPackageUninstalled(path);
}

void DocPresenter::onPackageEnqueued(const Pk::Task *task)
{
    flow_.onTaskEnqueued(task);
}

void DocPresenter::onPackageDequeued(const Pk::Task *task)
{
    flow_.onTaskDequeued(task);
}

} // namespace App
