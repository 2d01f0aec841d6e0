/*
 * Implements the demo page. A fetch from the session's provider is relayed through m_fetches into
 * onDemosResponseReceived, which rebuilds the model from the catalogue merged with the registry's
 * installed demos. The registry's added and removed signals update the install flag on the cards
 * and are re-emitted as installed and uninstalled. Service task and package slots go to m_flow,
 * which answers isInstalled and isBlocked and handles single removals. init must come before
 * fetchDemos; deinit drops the provider, pending fetches, catalogue and cards.
 */
#include "DemoPresenter.h"

#include "private/PkDemoModel.h"

#include <browser/app/desktop/OpenOnDesktop.h>
#include <base/SoftAssert.h>
#include <browser/app/package/CatalogueMerge.h>
#include <browser/app/package/InstallError.h>
#include <browser/app/package/PackageImages.h>
#include <fs/Utils.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/DemoService.h>
#include <package/Task.h>
#include <project/Enums.h>
#include <utils/Desktop.h>
#include <utils/Host.h>
#include <utils/Version.h>

namespace App {

// m_flow gets m_model.get() while members are still being built; this works because m_model is
// declared before m_flow and so exists first.
DemoPresenter::DemoPresenter(Pk::DemoService &service, Pk::DemoRegistry &registry,
                             Utils::INotifyService &notify, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_registry(registry)
    , m_notify(notify)
    , m_model(std::make_unique<Private::PkDemoModel>())
    , m_flow(*this, m_service, m_registry, m_model.get())
{
    connect(&m_registry, &Pk::Private::RegistrySignals::added, this, &DemoPresenter::onPackageAdded);
    connect(&m_registry, &Pk::Private::RegistrySignals::removed, this, &DemoPresenter::onPackageRemoved);
}

// Requests the provider still holds fail as it goes; their results no longer reach the model.
DemoPresenter::~DemoPresenter()
{
    m_fetches.endSession();
    m_provider.reset();
}

void DemoPresenter::init(std::unique_ptr<Pk::DemoProvider> provider)
{
    m_provider = std::move(provider);
    m_service.init();
}

DemoPresenter::FetchResult DemoPresenter::fetchDemos()
{
    // Without a provider (before init or after deinit) the fetch completes at once with
    // FetchFailed and the model is left as it is.
    BASE_ASSERT(m_provider, return Base::makeReadyFuture<CatalogueFetches::Outcome>(
                                tl::make_unexpected(Pk::Error::FetchFailed)));
    // The callback runs only for fetches of the current session; a fetch still pending when
    // endSession is called never rebuilds the model.
    return m_fetches.relay(this, m_provider->fetch(), [this](const Pk::Result<QVector<Pk::Demo>> &result) {
        onDemosResponseReceived(result);
    });
}

void DemoPresenter::deinit()
{
    // This runs even when no provider is held, so a second deinit calls the service's deinit
    // again.
    m_service.deinit();
    m_fetches.endSession();
    m_demos.clear();
    m_model->clear();
    m_provider.reset();
}

void DemoPresenter::precacheThumbnails(const QString &sdk_version,
                                       const std::function<void(const QUrl &)> &callback) const
{
    for (const Pk::Demo &demo : m_demos) {
        if (Utils::belongsToVersion(QString::fromUtf8(demo.version), sdk_version))
            callback(demo.cardImage);
    }
}

QAbstractItemModel *DemoPresenter::packageModel() const
{
    return m_model.get();
}

void DemoPresenter::install(const QVariant &demo_id)
{
    // The record is looked up in the session's catalogue, not in the registry.
    requestInstall(m_service, m_notify, tr("Demo install error"), findRecord(m_demos, demo_id.toByteArray()));
}

void DemoPresenter::uninstall(const QVariant &demo_id)
{
    m_flow.uninstall(demo_id);
}

void DemoPresenter::openFolderById(const QVariant &demo_id)
{
    const QByteArray id = demo_id.toByteArray();
    // An id that is not installed has no folder, so nothing is opened and the user is not
    // notified.
    BASE_ASSERT(m_registry.contains(id), return);
    openOnDesktop(m_registry.element(id).path, m_notify);
}

bool DemoPresenter::isInstalled(const QVariant &demo_id) const
{
    return m_flow.isInstalled(demo_id);
}

bool DemoPresenter::isBlocked(const QVariant &demo_id) const
{
    return m_flow.isBlocked(demo_id);
}

// The removal only queues tasks, so the registry stays as it is while it is walked.
void DemoPresenter::removeAllDemosForVersion(const QString &sdk_version)
{
    for (auto it = m_registry.begin(); it != m_registry.end(); ++it) {
        if (Utils::belongsToVersion(QString::fromLatin1(it->value.version), sdk_version))
            m_service.uninstall(it->value, it->path);
    }
}

int DemoPresenter::getDemoApi(const Pr::Demo &demo) const
{
    bool csproj = false;
    bool vcxproj = false;
    bool cmake = false;
    bool makefile = false;
    // The whole tree is scanned and each flag only ever turns on, so a match in any subfolder
    // counts.
    const QVector<QString> files = Fs::getFilesRecursively(demo.path);
    for (const QString &file : files) {
        csproj = csproj || Fs::hasExtension(file, u"csproj");
        vcxproj = vcxproj || Fs::hasExtension(file, u"vcxproj");
        const QString name = Fs::getFilename(file);
        cmake = cmake || name == QLatin1String("CMakeLists.txt");
        makefile = makefile || name == QLatin1String("Makefile");
    }
    // The first match wins: csproj, then vcxproj on Windows only, then CMake, then Makefile, else
    // BScript. Example: a folder with a .vcxproj and a CMakeLists.txt gives Cpp_Vs2015 on Windows
    // and Cpp_CMake elsewhere.
    Pr::AppApi api = Pr::AppApi::BScript;
    if (csproj)
        api = Pr::AppApi::Cs_Dnc;
    else if (vcxproj && Utils::Host::osType() == Utils::OsType::Win)
        api = Pr::AppApi::Cpp_Vs2015;
    else if (cmake)
        api = Pr::AppApi::Cpp_CMake;
    else if (makefile)
        api = Pr::AppApi::Cpp_GnuMake;
    return int(api);
}

int DemoPresenter::getDemoPrecision(const Pr::Demo &demo) const
{
    // Both becomes Double; Single or Double pass through unchanged.
    return int(demo.precision == Pr::Precision::Both ? Pr::Precision::Double : demo.precision);
}

void DemoPresenter::onDemosResponseReceived(const Pk::Result<QVector<Pk::Demo>> &re)
{
    // A failed fetch leaves an empty catalogue, so the rebuild below starts from the registry
    // alone.
    m_demos = re ? *re : QVector<Pk::Demo>();
    // Installed demos get their card images from the new catalogue before the cards are rebuilt.
    for (auto it = m_registry.begin(); it != m_registry.end(); ++it)
        replace_card_image(it.key());
    const QVector<Pk::Demo> records = mergeWithInstalled(m_demos, m_registry);
    m_model->clear();
    for (const Pk::Demo &demo : records)
        m_model->append(demo, m_registry.contains(demo.id), m_service.contains(demo.id));
}

void DemoPresenter::onPackageAdded(QByteArray id)
{
    // The flag is set before the card image is replaced and before listeners hear of the install.
    m_model->setInstallFlag(id, true);
    replace_card_image(id);
    Q_EMIT installed(id);
}

// A demo that the catalogue still offers keeps its card, no longer installed.
void DemoPresenter::onPackageRemoved(QByteArray id)
{
    // Otherwise the card existed only for the installed copy and is taken out.
    if (findRecord(m_demos, id))
        m_model->setInstallFlag(id, false);
    else
        m_model->remove(id);
    Q_EMIT uninstalled(id);
}

void DemoPresenter::onPackageInstalled(QByteArray id, QString path)
{
    // The flow works by path, so the id is not needed.
    Q_UNUSED(id)
    m_flow.onPackageInstalled(path);
}

void DemoPresenter::onPackageUninstalled(QByteArray id, QString path)
{
    Q_UNUSED(id)
    m_flow.onPackageUninstalled(path);
}

void DemoPresenter::onServiceTaskEnqueued(const Pk::Task *task)
{
    m_flow.onTaskEnqueued(task);
}

void DemoPresenter::onServiceTaskDequeued(const Pk::Task *task)
{
    m_flow.onTaskDequeued(task);
}

void DemoPresenter::replace_card_image(const QByteArray &id) const
{
    // A card image is replaced only when the demo is both offered and installed; otherwise nothing
    // happens.
    const Pk::Demo *offered = findRecord(m_demos, id);
    const auto it = m_registry.find(id);
    if (!offered || it == m_registry.end())
        return;
    App::replaceCardImage(m_service, offered->cardImage, it->path, it->value.cardImage);
}

} // namespace App
