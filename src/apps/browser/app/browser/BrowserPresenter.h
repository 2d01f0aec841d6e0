#pragma once

#include <package/Browser.h>
#include <package/Error.h>
#include <qtextras/TimerInterface.h>

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace Pk {
class BrowserProvider;
class BrowserRegistry;
class BrowserService;
class Task;
} // namespace Pk
namespace Utils {
class HeaderNotifyService;
class INotifyService;
} // namespace Utils

namespace App {

class Application;

// The self-update page ("Browser"): asks the service for the newest build of the program at every
// session start and then periodically, offers a newer one through the update dialog and the header
// banner, installs it as a package on request and hands the unpacked folder to the application
// object, which quits so that Updater can replace the program. At the next start it shows the
// notes of the installed update once and removes the spent package. Built once by the composition
// root; the references belong to it and outlive the presenter. GUI thread only.
class BrowserPresenter : public QObject
{
    Q_OBJECT
    // A write from QML only stores the value: the banner stays as it is.
    Q_PROPERTY(bool hasUpdate READ hasUpdate WRITE storeHasUpdate NOTIFY hasUpdateChanged)
    Q_PROPERTY(bool isUpdateBlocked READ isUpdateBlocked NOTIFY isUpdateBlockedChanged)

public:
    static constexpr std::chrono::milliseconds CHECK_INTERVAL{3600000};
    static constexpr std::chrono::milliseconds RETRY_INTERVAL{300000};
    // Where the update's own Updater lies in the unpacked package.
    static const QString UPDATER_PATH;

    // `makeTimer` makes the check timer; without it the timer is a QtExtras::Timer.
    BrowserPresenter(Application &app, Pk::BrowserService &service, Pk::BrowserRegistry &registry,
                     Utils::INotifyService &notify, Utils::HeaderNotifyService &header,
                     QObject *parent = nullptr, QtExtras::TimerInterface::Factory makeTimer = {});
    ~BrowserPresenter() override;

    // Starts the checks of a session with its provider; a provider of an earlier session goes.
    void init(std::unique_ptr<Pk::BrowserProvider> provider);
    // Ends them: the offer and its banner go, the block count stays.
    void deinit();
    // The notes of the update that is running, once; its package and older ones are removed,
    // those of newer builds, not installed yet, kept.
    void showReleaseNotes();
    // Counted: a project task blocks the update from its start to its end.
    void blockUpdate();
    void unblockUpdate();

    bool hasUpdate() const { return m_hasUpdate; }
    bool isUpdateBlocked() const { return m_blocks > 0; }

    // Shows or dismisses the banner with the value.
    void setHasUpdate(bool value);
    void checkUpdateRequired();
    void showUpdateNotification();
    void retranslateUpdateNotification();

    Q_INVOKABLE void installBrowser();

Q_SIGNALS:
    void showUpdateDialog();
    void hasUpdateChanged();
    void isUpdateBlockedChanged();

private Q_SLOTS:
    void onResponse(Pk::Result<Pk::Browser> browser);
    void onTaskEnqueued(const Pk::Task *task);
    void onPackageInstalled(QByteArray id, QString path);
    void onPackageUninstalled(QByteArray id, QString path);

private:
    void storeHasUpdate(bool value);
    void startTimer(std::chrono::milliseconds interval);
    // Removes an unpacked update that cannot run, telling the user why.
    void refuseIncomplete(const QByteArray &id, const QString &path);
    void requestUpdate();

    Application &m_app;
    Pk::BrowserService &m_service;
    Pk::BrowserRegistry &m_registry;
    Utils::INotifyService &m_notify;
    Utils::HeaderNotifyService &m_header;
    std::unique_ptr<Pk::BrowserProvider> m_provider;
    std::unique_ptr<QtExtras::TimerInterface> m_timer;
    Pk::Browser m_latest;
    bool m_hasUpdate = false;
    int m_blocks = 0;
    int m_bannerId = -1;
    // Answers to checks of an ended session are dropped.
    quint64 m_session = 0;
    // An update installed while blocked, handed over when the last block goes.
    QString m_heldUpdate;
};

} // namespace App
