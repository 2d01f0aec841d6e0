#include "BrowserPresenter.h"

#include <browser/AppNamespace.h>
#include <browser/Application.h>

#include <base/Future.h>
#include <base/SoftAssert.h>
#include <fs/Utils.h>
#include <package/ErrorText.h>
#include <package/PackageSize.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/BrowserService.h>
#include <package/Task.h>
#include <qtextras/Timer.h>
#include <utils/notify/HeaderNotifyService.h>
#include <utils/notify/INotifyService.h>

#include <QFileInfo>
#include <QPair>
#include <QVector>

#include <utility>

namespace App {

const QString BrowserPresenter::UPDATER_PATH = QStringLiteral("browser2/Updater");

namespace {

// A build text that is not a number reads as 0, which is never newer.
qulonglong buildOf(const QString &text)
{
    return text.toULongLong();
}

qulonglong buildOf(const QByteArray &text)
{
    return text.toULongLong();
}

std::unique_ptr<QtExtras::TimerInterface> makeCheckTimer(const QtExtras::TimerInterface::Factory &make,
                                                         QtExtras::TimerInterface::Callback callback)
{
    if (make)
        return make(std::move(callback));
    return std::make_unique<QtExtras::Timer>(std::move(callback));
}

// The shell starts nothing but a regular executable file: anything else would end the program
// without a successor.
bool hasRunnableUpdater(const QString &folder)
{
    const QFileInfo updater(Fs::join(folder, BrowserPresenter::UPDATER_PATH));
    return !updater.isSymLink() && updater.isFile() && updater.isExecutable();
}

bool isStoppedOrFailed(const Pk::Task &task)
{
    return task.state() == Pk::Task::State::Stopped || task.state() == Pk::Task::State::Failed;
}

} // namespace

BrowserPresenter::BrowserPresenter(Application &app, Pk::BrowserService &service,
                                   Pk::BrowserRegistry &registry, Utils::INotifyService &notify,
                                   Utils::HeaderNotifyService &header, QObject *parent,
                                   QtExtras::TimerInterface::Factory makeTimer)
    : QObject(parent)
    , m_app(app)
    , m_service(service)
    , m_registry(registry)
    , m_notify(notify)
    , m_header(header)
    , m_timer(makeCheckTimer(makeTimer, [this] { checkUpdateRequired(); }))
{
    connect(&m_service, &Pk::PackageService::enqueued, this, &BrowserPresenter::onTaskEnqueued);
    connect(&m_service, &Pk::PackageService::installed, this, &BrowserPresenter::onPackageInstalled);
    connect(&m_service, &Pk::PackageService::uninstalled, this, &BrowserPresenter::onPackageUninstalled);
    connect(&m_app, &Application::appLanguageChanged, this, &BrowserPresenter::retranslateUpdateNotification);
}

BrowserPresenter::~BrowserPresenter()
{
    // The provider fails its waiting checks as it goes: no answer may reach a presenter half gone.
    ++m_session;
    m_provider.reset();
    if (m_bannerId >= 0)
        m_header.dismiss(m_bannerId);
}

void BrowserPresenter::init(std::unique_ptr<Pk::BrowserProvider> provider)
{
    // The earlier provider fails what it still holds; those answers belong to no session now.
    ++m_session;
    m_provider = std::move(provider);
    // Started first, so that an answer already there sets the interval that follows it.
    startTimer(CHECK_INTERVAL);
    checkUpdateRequired();
    m_service.init();
}

void BrowserPresenter::deinit()
{
    ++m_session;
    m_service.deinit();
    m_timer->cancel();
    m_latest = Pk::Browser{};
    setHasUpdate(false);
}

void BrowserPresenter::checkUpdateRequired()
{
    BASE_ASSERT(m_provider, return);
    const quint64 session = m_session;
    m_provider->getLatestBrowser()->thenFuncImpl(this, [this, session](const Pk::Result<Pk::Browser> &result) {
        if (session == m_session)
            onResponse(result);
    });
}

void BrowserPresenter::onResponse(Pk::Result<Pk::Browser> browser)
{
    if (!browser || browser->build.isEmpty()) {
        startTimer(RETRY_INTERVAL);
        return;
    }
    if (buildOf(m_app.buildNumber()) >= buildOf(browser->build)) {
        startTimer(CHECK_INTERVAL);
        return;
    }
    m_timer->cancel();
    m_latest = *browser;
    if (!m_service.tasks().isEmpty())
        return;
    setHasUpdate(true);
    Q_EMIT showUpdateDialog();
}

void BrowserPresenter::setHasUpdate(bool value)
{
    if (value == m_hasUpdate)
        return;
    if (value) {
        showUpdateNotification();
    } else if (m_bannerId >= 0) {
        m_header.dismiss(m_bannerId);
        m_bannerId = -1;
    }
    storeHasUpdate(value);
}

void BrowserPresenter::storeHasUpdate(bool value)
{
    if (value == m_hasUpdate)
        return;
    m_hasUpdate = value;
    Q_EMIT hasUpdateChanged();
}

void BrowserPresenter::showUpdateNotification()
{
    // The banner asks first, as the offer does: an update ends the program.
    m_bannerId = m_header.notify(QObject::tr("NEW QUILLORY"), QObject::tr("Update Now"), this,
                                 [this] { Q_EMIT showUpdateDialog(); },
                                 QStringLiteral("qrc:/icons/install-icon.svg"),
                                 Utils::HeaderNotifyService::Info);
}

void BrowserPresenter::retranslateUpdateNotification()
{
    if (m_bannerId < 0)
        return;
    m_header.dismiss(m_bannerId);
    showUpdateNotification();
}

void BrowserPresenter::installBrowser()
{
    BASE_ASSERT(!m_latest.id.isEmpty(), return);
    const Pk::Result<void> queued = m_service.install(m_latest);
    if (queued)
        return;
    m_notify.warning(QObject::tr("Browser install error"),
                     Pk::mapInstallPackageError(queued.error(), Pk::roundUpPackageSize(Pk::addPackageSizes(
                                                                    m_latest.uncompressedSize, m_latest.size))));
}

void BrowserPresenter::onTaskEnqueued(const Pk::Task *task)
{
    setHasUpdate(false);
    connect(task, &Pk::Task::finished, this, [this, task] {
        // A stop is the user's own; a failure is not, and would otherwise only bring the banner back.
        if (task->state() == Pk::Task::State::Failed && task->type() != Pk::Task::Type::Uninstall)
            m_notify.error(QObject::tr("Browser install error"), QObject::tr("The update could not be installed."));
        setHasUpdate(isStoppedOrFailed(*task) && !m_latest.id.isEmpty());
    });
}

void BrowserPresenter::onPackageInstalled(QByteArray id, QString path)
{
    const Pk::Result<QByteArray> imported = m_registry.import(path);
    if (!imported)
        qCWarning(log_cat).noquote() << "The update in" << path << "was not recorded, error"
                                     << static_cast<int>(imported.error());
    if (!hasRunnableUpdater(path)) {
        refuseIncomplete(id, path);
        return;
    }
    m_heldUpdate = path;
    if (isUpdateBlocked()) {
        qCInfo(log_cat).noquote() << "Update ready in" << path << "waits for the running project tasks";
        return;
    }
    requestUpdate();
}

void BrowserPresenter::refuseIncomplete(const QByteArray &id, const QString &path)
{
    qCWarning(log_cat).noquote() << "The update in" << path << "has no" << UPDATER_PATH << "to run";
    m_notify.error(QObject::tr("Browser install error"), QObject::tr("The downloaded update is incomplete."));
    Pk::Browser record = m_registry.element(id).value;
    record.id = id;
    // The unpacking that reported it leaves the queue only after this signal.
    QMetaObject::invokeMethod(
        this, [this, record, path] { m_service.uninstall(record, path); }, Qt::QueuedConnection);
}

void BrowserPresenter::requestUpdate()
{
    const QString path = std::exchange(m_heldUpdate, QString());
    qCInfo(log_cat).noquote() << "Update ready in" << path << ", quitting for Updater";
    m_app.onUpdateRequested(path);
}

void BrowserPresenter::onPackageUninstalled(QByteArray id, QString path)
{
    Q_UNUSED(id)
    const auto it = m_registry.findByPath(path);
    m_registry.remove(it == m_registry.end() ? QByteArray() : it.key());
}

void BrowserPresenter::showReleaseNotes()
{
    // Every package here has had its turn: Updater installed it, failed to, or never ran. None is
    // started again, and its folder would block the download of the same update the next time.
    const qulonglong running = buildOf(m_app.buildNumber());
    bool shown = false;
    QVector<QPair<Pk::Browser, QString>> spent;
    for (auto it = m_registry.begin(); it != m_registry.end(); ++it) {
        if (buildOf(it->value.build) == running && !shown) {
            // The message text is styled text: the notes are shown as written.
            m_notify.success(QObject::tr("Release Notes"),
                             it->value.notes.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
            shown = true;
        }
        Pk::Browser record = it->value;
        record.id = it.key();
        spent.append({record, it->path});
    }
    for (const auto &[record, path] : spent)
        m_service.uninstall(record, path);
}

void BrowserPresenter::blockUpdate()
{
    if (++m_blocks == 1)
        Q_EMIT isUpdateBlockedChanged();
}

void BrowserPresenter::unblockUpdate()
{
    BASE_ASSERT(m_blocks > 0, return);
    if (--m_blocks > 0)
        return;
    Q_EMIT isUpdateBlockedChanged();
    if (!m_heldUpdate.isEmpty())
        requestUpdate();
}

void BrowserPresenter::startTimer(std::chrono::milliseconds interval)
{
    m_timer->callEach(interval);
}

} // namespace App
