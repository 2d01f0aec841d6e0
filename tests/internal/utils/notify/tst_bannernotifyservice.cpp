/*
 * Tests the banner notification service through its QML attached object. show and dismiss reach
 * QML as showNotification and dismissNotification on that object, and a click, invokeAction, runs
 * the action stored by the latest show. init builds a new service before each test and fetches the
 * attached object with a null owner, and cleanup destroys the service. The tests cover how levels
 * are numbered, a later banner replacing the earlier one and its action, dismissal dropping the
 * action, clicks with no action, and an action that dismisses its own banner.
 */
#include <utils/notify/BannerNotifyService.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Utils::BannerNotifyService;
using Utils::Private::BannerNotifyAttached;

class tst_BannerNotifyService : public QObject
{
    Q_OBJECT

private:
    // Recreated by init, so no banner or stored action carries from one test into the next.
    std::unique_ptr<BannerNotifyService> service_;
    // Only fetched, never deleted by the test.
    BannerNotifyAttached *attached_ = nullptr;

private Q_SLOTS:
    void init()
    {
        service_ = std::make_unique<BannerNotifyService>();
        attached_ = BannerNotifyService::qmlAttachedProperties(nullptr);
        QVERIFY(attached_);
    }
    void cleanup() { service_.reset(); }

    // Each type reaches QML as an integer in the signal's first argument, from Success 0 up to
    // Error 3.
    void levelsReachQmlAsNumbers_data()
    {
        QTest::addColumn<BannerNotifyService::NotificationType>("type");
        QTest::addColumn<int>("level");

        QTest::newRow("success") << BannerNotifyService::Success << 0;
        QTest::newRow("info") << BannerNotifyService::Info << 1;
        QTest::newRow("warning") << BannerNotifyService::Warning << 2;
        QTest::newRow("error") << BannerNotifyService::Error << 3;
    }
    void levelsReachQmlAsNumbers()
    {
        QFETCH(BannerNotifyService::NotificationType, type);
        QFETCH(int, level);

        // The spy keeps each emission as a list of its arguments, here the level and then the
        // text.
        QSignalSpy shown(attached_, &BannerNotifyAttached::showNotification);
        service_->show(type, QStringLiteral("No connection"), {});
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first(), (QVariantList{level, QStringLiteral("No connection")}));
    }

    // Both clicks run the second action, so the first one was replaced rather than queued, and a
    // click leaves the action in place.
    void secondBannerReplacesTheFirstAndItsAction()
    {
        QStringList ran;
        QSignalSpy shown(attached_, &BannerNotifyAttached::showNotification);
        service_->show(BannerNotifyService::Warning, QStringLiteral("first"),
                       [&ran] { ran << QStringLiteral("first"); });
        service_->show(BannerNotifyService::Info, QStringLiteral("second"),
                       [&ran] { ran << QStringLiteral("second"); });

        attached_->invokeAction();
        attached_->invokeAction();

        QCOMPARE(shown.last().at(1).toString(), QStringLiteral("second"));
        QCOMPARE(ran, (QStringList{"second", "second"}));
    }

    // After dismiss, dismissNotification has been emitted once and the action is gone, so the
    // click runs nothing.
    void dismissClearsTheAction()
    {
        int ran = 0;
        QSignalSpy dismissed(attached_, &BannerNotifyAttached::dismissNotification);
        service_->show(BannerNotifyService::Error, QStringLiteral("text"), [&ran] { ++ran; });
        service_->dismiss();
        attached_->invokeAction();

        QCOMPARE(dismissed.count(), 1);
        QCOMPARE(ran, 0);
    }

    // actionInvoked is still emitted for a click before any banner exists and for a banner with an
    // empty action: two clicks, two emissions.
    void clickWithoutAnActionDoesNothing()
    {
        QSignalSpy invoked(attached_, &BannerNotifyAttached::actionInvoked);
        attached_->invokeAction();
        service_->show(BannerNotifyService::Info, QStringLiteral("text"), {});
        attached_->invokeAction();
        QCOMPARE(invoked.count(), 2);
    }

    // "Retry" banners dismiss themselves; the action must outlive its own removal.
    void actionMayDismissItsBanner()
    {
        // Once retries is reset, only the action's captured copy keeps the count alive. The action
        // dismisses its banner and then still uses that copy, and the expired watch shows that the
        // removed action was released after it returned.
        auto retries = std::make_shared<int>(0);
        service_->show(BannerNotifyService::Error, QStringLiteral("Offline"), [this, retries] {
            service_->dismiss();
            ++*retries;
        });
        const std::weak_ptr<int> watch = retries;
        retries.reset();

        attached_->invokeAction();

        QVERIFY(watch.expired());
    }
};

QTEST_GUILESS_MAIN(tst_BannerNotifyService)
#include "tst_bannernotifyservice.moc"
