/*
 * Tests the header notification service, which keeps several notifications at once, each under the
 * integer id that notify returns. notify and dismiss reach QML as showNotification and
 * dismissNotification on the attached object, and invokeAction(id) runs the action stored for that
 * id. A notification may name an owner QObject. If the owner is destroyed before it dismisses the
 * notification, the service logs a critical message naming the owner's class and dismisses the
 * notification once posted events run. The notify helper fixes the title, text, icon and Info
 * level, so that tests vary only the owner and the action.
 */
#include <utils/notify/HeaderNotifyService.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Utils::HeaderNotifyService;
using Utils::Private::HeaderNotifyAttached;

namespace {

// An empty QObject subclass with Q_OBJECT, so that the critical message can name its class.
class UpdatesPage : public QObject
{
    Q_OBJECT
};

// Criticals counted by countCriticals; the test sets it to zero before installing the handler.
int g_criticals = 0;

// A message handler that counts critical messages and prints nothing.
void countCriticals(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtCriticalMsg)
        ++g_criticals;
}

} // namespace

class tst_HeaderNotifyService : public QObject
{
    Q_OBJECT

private:
    // The default action is a lambda that does nothing but is not empty, so a click on these
    // notifications finds an action to run.
    int notify(QObject *owner = nullptr, std::function<void()> action = [] {})
    {
        return service_->notify(QStringLiteral("Update"), QStringLiteral("Version 2.2 is out"),
                                owner, std::move(action), QStringLiteral("qrc:/icons/update.svg"),
                                HeaderNotifyService::Info);
    }

    std::unique_ptr<HeaderNotifyService> service_;
    HeaderNotifyAttached *attached_ = nullptr;

private Q_SLOTS:
    void init()
    {
        service_ = std::make_unique<HeaderNotifyService>();
        attached_ = HeaderNotifyService::qmlAttachedProperties(nullptr);
        QVERIFY(attached_);
    }
    void cleanup() { service_.reset(); }

    void notificationReachesQml()
    {
        QSignalSpy shown(attached_, &HeaderNotifyAttached::showNotification);
        const int id = service_->notify(QStringLiteral("Error"), QStringLiteral("Sign-in failed"),
                                        nullptr, [] {}, QStringLiteral("icon.svg"),
                                        HeaderNotifyService::Error);
        QCOMPARE(shown.count(), 1);
        // The signal carries the title, the text, the id, the icon and the level; Error reaches
        // QML as 1.
        QCOMPARE(shown.first(), (QVariantList{QStringLiteral("Error"),
                                              QStringLiteral("Sign-in failed"), id,
                                              QStringLiteral("icon.svg"), 1}));
    }

    // A late dismissal by an old producer must never hit a newer notification.
    void idsAreNotReusedAfterDismissal()
    {
        // Ids count up from 0 in a new service. After 0 is dismissed, the next id is still 2, not
        // 0.
        QCOMPARE(notify(), 0);
        QCOMPARE(notify(), 1);
        service_->dismiss(0);
        QCOMPARE(notify(), 2);
    }

    // Dismissal emits for a live id, for the same id again and for an id never handed out, which
    // makes three emissions.
    void dismissAlwaysReachesQml()
    {
        QSignalSpy dismissed(attached_, &HeaderNotifyAttached::dismissNotification);
        const int id = notify();
        service_->dismiss(id);
        service_->dismiss(id);
        service_->dismiss(42);
        QCOMPARE(dismissed.count(), 3);
        QCOMPARE(dismissed.at(1).first().toInt(), id);
    }

    // The ids are 0, 1 and 2. Id 2 has an empty action and 99 does not exist, so those clicks run
    // nothing, and neither does the click after first is dismissed.
    void clickRunsTheActionOfItsId()
    {
        QStringList ran;
        const int first = notify(nullptr, [&ran] { ran << QStringLiteral("first"); });
        const int second = notify(nullptr, [&ran] { ran << QStringLiteral("second"); });
        notify(nullptr, {});

        attached_->invokeAction(second);
        attached_->invokeAction(first);
        attached_->invokeAction(2);
        attached_->invokeAction(99);
        service_->dismiss(first);
        attached_->invokeAction(first);

        QCOMPARE(ran, (QStringList{"second", "first"}));
    }

    void actionMayDismissItsNotification()
    {
        auto state = std::make_shared<int>(0);
        // Captured by reference, because the id is known only after notify returns.
        int id = -1;
        id = notify(nullptr, [this, state, &id] {
            service_->dismiss(id);
            ++*state;
        });
        const std::weak_ptr<int> watch = state;
        state.reset();

        attached_->invokeAction(id);

        QVERIFY(watch.expired());
    }

    void ownerDestroyedFirstIsReportedAndDismissedLater()
    {
        // A plain notification comes first so that the owned one gets id 1, the id in the expected
        // message.
        auto *owner = new UpdatesPage;
        notify();
        const int id = notify(owner);
        QSignalSpy dismissed(attached_, &HeaderNotifyAttached::dismissNotification);

        // Deleting the owner emits nothing at once; the report and the dismissal come from a
        // posted event.
        delete owner;
        QCOMPARE(dismissed.count(), 0);

        QTest::ignoreMessage(QtCriticalMsg, "HeaderNotifyService: notification 1 was not dismissed "
                                            "by UpdatesPage before its destruction, dismissing it");
        QCoreApplication::sendPostedEvents();
        QCOMPARE(dismissed.count(), 1);
        QCOMPARE(dismissed.first().first().toInt(), id);
    }

    void ownerDestroyedAfterDismissalIsSilent()
    {
        // Dismissed before the owner goes, so its destruction must neither emit nor log a
        // critical.
        auto *owner = new UpdatesPage;
        const int id = notify(owner);
        service_->dismiss(id);
        QSignalSpy dismissed(attached_, &HeaderNotifyAttached::dismissNotification);
        g_criticals = 0;
        // A handler that counts, rather than ignoreMessage, because the test requires that no
        // critical appears. The previous handler is restored before the checks.
        const QtMessageHandler previous = qInstallMessageHandler(countCriticals);

        delete owner;
        QCoreApplication::sendPostedEvents();

        qInstallMessageHandler(previous);
        QCOMPARE(dismissed.count(), 0);
        QCOMPARE(g_criticals, 0);
    }

    // No checks of its own: it passes unless destroying the owner after the service, and running
    // posted events, fails.
    void serviceGoneBeforeTheOwnerReactsToNothing()
    {
        auto owner = std::make_unique<UpdatesPage>();
        notify(owner.get());
        service_.reset();
        owner.reset();
        QCoreApplication::sendPostedEvents();
    }
};

QTEST_GUILESS_MAIN(tst_HeaderNotifyService)
#include "tst_headernotifyservice.moc"
