/*
 * Keeps the tools page's cards in step with three sources: the offered records from the catalogue
 * provider, the registry of installed tools and the service's download queue. Signals from the
 * service and the registry either pass changes on to the registry or call rebuild, which
 * regenerates every card from scratch. fetchTools asks the provider, and onToolsReceived stores
 * the offered records by id in tools_ before rebuilding. init must hand over a provider before
 * fetchTools can do anything; deinit and the destructor end the fetch session before dropping the
 * state it would write into.
 */
#include "ToolsPresenter.h"

#include "private/ToolsModel.h"

#include <browser/app/desktop/OpenOnDesktop.h>
#include <base/SoftAssert.h>
#include <browser/app/package/InstallError.h>
#include <browser/app/package/PackageImages.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/ToolService.h>
#include <package/Task.h>
#include <utils/Version.h>
#include <utils/notify/INotifyService.h>

#include <QMap>
#include <QSet>

#include <algorithm>

namespace App {
namespace {

// Whether the offered record stands for its tool in place of the one held: a higher version, or,
// where the versions do not tell, a later timestamp.
bool supersedes(const Pk::Tool &offered, const Pk::Tool &held)
{
    // An empty optional (versions that cannot be compared) and a 0 (equal versions) both fall
    // through to the timestamps. The strict > means that on equal timestamps the record already
    // held stays.
    const tl::optional<qint8> order =
        Utils::versionCompare(QString::fromLatin1(offered.version), QString::fromLatin1(held.version),
                              Utils::VersionCompareMode::WithSuffix);
    if (order && *order != 0)
        return *order > 0;
    return offered.timestamp > held.timestamp;
}

} // namespace

ToolsPresenter::ToolsPresenter(Pk::ToolService &service, Pk::ToolRegistry &registry,
                               Utils::INotifyService &notify, QObject *parent)
    : QObject(parent)
    , service_(service)
    , registry_(registry)
    , notify_(notify)
    , model_(std::make_unique<Private::ToolsModel>())
{
    // A finished install is only handed to the registry here; the cards follow from the registry's
    // and the queue's own signals.
    connect(&service_, &Pk::ToolService::installed, this,
            [this](const QByteArray &, const QString &path) { registry_.import(path); });
    connect(&service_, &Pk::ToolService::uninstalled, this,
            [this](const QByteArray &id, const QString &) { onPackageUninstalled(id); });
    // Queue changes rebuild so that each card's blocked flag, taken from service_.contains,
    // follows the queue.
    connect(&service_, &Pk::ToolService::enqueued, this, [this] { rebuild(); });
    connect(&service_, &Pk::ToolService::dequeued, this, [this] { rebuild(); });
    connect(&registry_, &Pk::Private::RegistrySignals::added, this,
            [this](const QByteArray &id) { onPackageAdded(id); });
    connect(&registry_, &Pk::Private::RegistrySignals::removed, this, [this] { rebuild(); });
}

// Requests the provider still holds fail as it goes; their results no longer reach the model.
ToolsPresenter::~ToolsPresenter()
{
    // The session is ended first, so that results failing while the provider is reset cannot reach
    // onToolsReceived after tools_ and the model are gone.
    fetches_.endSession();
    tools_.clear();
    model_.reset();
    provider_.reset();
}

void ToolsPresenter::init(std::unique_ptr<Pk::ToolProvider> provider)
{
    // A null provider leaves the previous state untouched.
    BASE_ASSERT(provider, return);
    provider_ = std::move(provider);
    // Installed tools get their cards at once, before any catalogue has been fetched.
    rebuild();
    service_.init();
}

ToolsPresenter::FetchResult ToolsPresenter::fetchTools()
{
    // Without a provider the caller gets an already failed future, and the model is left
    // unchanged.
    BASE_ASSERT(provider_, return Base::makeReadyFuture<Pk::Result<QVector<Pk::Tool>>>(
                               tl::make_unexpected(Pk::Error::FetchFailed)));
    FetchResult fetched = provider_->fetch();
    fetches_.follow(this, fetched, [this](const Pk::Result<QVector<Pk::Tool>> &result) {
        onToolsReceived(result);
    });
    return fetched;
}

void ToolsPresenter::deinit()
{
    // Without a session there is nothing to save or drop: the tasks saved by the last one stay.
    if (!provider_)
        return;
    service_.deinit();
    // Ended before the clearing, so that a late fetch result cannot refill tools_. After this, a
    // rebuild caused by a registry or queue signal shows installed tools only.
    fetches_.endSession();
    model_->clear();
    tools_.clear();
    provider_.reset();
}

QAbstractItemModel *ToolsPresenter::model() const
{
    return model_.get();
}

void ToolsPresenter::install(const QVariant &tool_id)
{
    const QByteArray id = tool_id.toByteArray();
    // Install is only for an offered id that is not installed. The checks below work by tool name,
    // so that only one version of a tool is installed or downloading at a time.
    BASE_ASSERT(!registry_.contains(id), return);
    const auto offered = tools_.constFind(id);
    BASE_ASSERT(offered != tools_.cend(), return);
    const Pk::Tool &tool = *offered;
    if (const Pk::Tool *other = installedVersionOf(tool.name)) {
        notify_.warning(QObject::tr("Tool install error"),
                        QObject::tr("%1 %2 is already installed. Uninstall it to download another version.")
                            .arg(tool.title, QString::fromLatin1(other->version)));
        return;
    }
    // Only queued tasks whose id is among the offered records count here; any other task is
    // ignored.
    if (isDownloadingAVersionOf(tool.name)) {
        notify_.warning(QObject::tr("Tool install error"),
                        QObject::tr("Another version of %1 is already being downloaded.").arg(tool.title));
        return;
    }
    requestInstall(service_, notify_, QObject::tr("Tool install error"), &tool);
}

void ToolsPresenter::uninstall(const QVariant &tool_id)
{
    const auto it = registry_.find(tool_id.toByteArray());
    BASE_ASSERT(it != registry_.end(), return);
    // The registry entry is removed later, when the service's uninstalled signal reaches
    // onPackageUninstalled.
    service_.uninstall(it->value, it->path);
}

void ToolsPresenter::openFolderById(const QVariant &tool_id)
{
    const auto it = registry_.find(tool_id.toByteArray());
    BASE_ASSERT(it != registry_.end(), return);
    openOnDesktop(it->path, notify_);
}

void ToolsPresenter::onToolsReceived(const Pk::Result<QVector<Pk::Tool>> &result)
{
    // A failed fetch empties tools_, so the cards then show installed tools only.
    tools_.clear();
    if (result) {
        for (const Pk::Tool &tool : *result)
            tools_.insert(tool.id, tool);
    }
    // Installed tools whose id is also offered get their card image brought up to date from the
    // catalogue record.
    for (auto it = registry_.begin(); it != registry_.end(); ++it)
        replaceCardImage(it.key());
    rebuild();
}

void ToolsPresenter::onPackageUninstalled(const QByteArray &id)
{
    BASE_ASSERT(registry_.contains(id), return);
    registry_.remove(id);
}

void ToolsPresenter::onPackageAdded(const QByteArray &id)
{
    replaceCardImage(id);
    rebuild();
}

void ToolsPresenter::replaceCardImage(const QByteArray &id) const
{
    const auto offered = tools_.constFind(id);
    const auto it = registry_.find(id);
    // Needs the same id both offered and installed; in any other case nothing changes.
    if (offered == tools_.cend() || it == registry_.end())
        return;
    App::replaceCardImage(service_, offered->cardImage, it->path, it->value.cardImage);
}

void ToolsPresenter::rebuild()
{
    // Installed records come first, with their card image turned into a local one under the
    // install path. Offered records are skipped for any name that has an installed version, even a
    // different one; for each other name, only the record that wins supersedes is kept. Example:
    // installed A 1.0, offered A 2.0, B 1.0 and B 1.1 (later timestamp, same order) give the rows
    // A 1.0 and B 1.1.
    QVector<Pk::Tool> rows;
    QSet<QString> installedNames;
    for (auto it = registry_.begin(); it != registry_.end(); ++it) {
        Pk::Tool tool = it->value;
        tool.cardImage = localImageUrl(it->path, tool.cardImage);
        installedNames.insert(tool.name);
        rows.append(tool);
    }
    QMap<QString, Pk::Tool> newest;
    for (const Pk::Tool &tool : std::as_const(tools_)) {
        if (installedNames.contains(tool.name))
            continue;
        const auto held = newest.find(tool.name);
        if (held == newest.end())
            newest.insert(tool.name, tool);
        else if (supersedes(tool, *held))
            *held = tool;
    }
    for (const Pk::Tool &tool : std::as_const(newest))
        rows.append(tool);
    // The sort is stable, so for equal titles the installed rows stay ahead of the offered ones,
    // and the offered ones keep their name order from the QMap.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Pk::Tool &lhs, const Pk::Tool &rhs) { return lhs.title < rhs.title; });
    model_->clear();
    for (const Pk::Tool &tool : std::as_const(rows))
        model_->append(tool, registry_.contains(tool.id), service_.contains(tool.id));
}

const Pk::Tool *ToolsPresenter::installedVersionOf(const QString &name) const
{
    // Linear scan; the first registry record with that name wins.
    for (auto it = registry_.begin(); it != registry_.end(); ++it) {
        if (it->value.name == name)
            return &it->value;
    }
    return nullptr;
}

bool ToolsPresenter::isDownloadingAVersionOf(const QString &name) const
{
    const QVector<Pk::Task *> tasks = service_.tasks();
    return std::any_of(tasks.cbegin(), tasks.cend(), [&](const Pk::Task *task) {
        const auto offered = tools_.constFind(task->id());
        return offered != tools_.cend() && offered->name == name;
    });
}

} // namespace App
