/*
 * Carries a single banner between C++ and QML through one attached object. show and dismiss emit
 * its signals, and a click in QML returns through invokeAction to the stored action. The attached
 * object belongs to the latest service made, and QML reaches it through a guarded global.
 */
#include "BannerNotifyService.h"

#include <utils/notify/private/QmlRegistration.h>

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace Utils {

namespace {

// QPointer turns null once the attached object is destroyed, so QML is then handed null rather
// than a dangling pointer.
QPointer<Private::BannerNotifyAttached> g_bannerAttached;

void registerBannerNotifyService()
{
    Private::registerNotifyService<BannerNotifyService>("BannerNotifyService");
}

// Registers the type at application start-up, so no caller has to.
Q_COREAPP_STARTUP_FUNCTION(registerBannerNotifyService)

} // namespace

void Private::BannerNotifyAttached::invokeAction()
{
    Q_EMIT actionInvoked();
}

BannerNotifyService::BannerNotifyService(QObject *parent)
    : QObject(parent)
    , attached_(new Private::BannerNotifyAttached(this))
{
    // A later service takes the global over, and QML then reaches only its attached object.
    g_bannerAttached = attached_;
    connect(attached_, &Private::BannerNotifyAttached::actionInvoked, this,
            &BannerNotifyService::runAction);
}

void BannerNotifyService::show(NotificationType type, const QString &text,
                               std::function<void()> action)
{
    // The action is replaced even when none is given, so a click on a new plain banner runs
    // nothing left from before.
    action_ = std::move(action);
    Q_EMIT attached_->showNotification(type, text);
}

void BannerNotifyService::dismiss()
{
    Q_EMIT attached_->dismissNotification();
    // A click arriving after dismissal finds an empty action and does nothing.
    action_ = nullptr;
}

Private::BannerNotifyAttached *BannerNotifyService::qmlAttachedProperties(QObject * /*object*/)
{
    return g_bannerAttached;
}

void BannerNotifyService::runAction()
{
    // A copy runs: an action commonly dismisses or replaces the banner, which drops the stored one.
    const std::function<void()> action = action_;
    if (action)
        action();
}

} // namespace Utils
