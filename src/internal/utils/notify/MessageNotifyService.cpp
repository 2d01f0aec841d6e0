/*
 * Sends user messages at four levels to QML as showMessage signals on one attached object, using
 * the banner's level numbers. The attached object belongs to the latest service made, and QML
 * reaches it through a guarded global pointer. The type is registered at application start-up.
 */
#include "MessageNotifyService.h"

#include <utils/notify/BannerNotifyService.h>
#include <utils/notify/private/QmlRegistration.h>

#include <QCoreApplication>
#include <QPointer>

namespace Utils {

namespace {

// QPointer turns null once the attached object is destroyed, so QML then gets null rather than a
// dangling pointer.
QPointer<Private::MessageNotifyAttached> g_messageAttached;

// The popup reads the same levels as the banner.
using Level = BannerNotifyService::NotificationType;

void registerMessageNotifyService()
{
    Private::registerNotifyService<MessageNotifyService>("MessageNotifyService");
}

// Runs once the application object exists, so the type is registered without a call from
// elsewhere.
Q_COREAPP_STARTUP_FUNCTION(registerMessageNotifyService)

} // namespace

MessageNotifyService::MessageNotifyService(QObject *parent)
    : QObject(parent)
    , attached_(new Private::MessageNotifyAttached(this))
{
    // A second service would take the global over, and QML would then reach only its attached
    // object.
    g_messageAttached = attached_;
}

void MessageNotifyService::success(const QString &title, const QString &text)
{
    // Each level method only emits; any check of title or text is left to whatever QML listens to
    // showMessage.
    Q_EMIT attached_->showMessage(Level::Success, title, text);
}

void MessageNotifyService::info(const QString &title, const QString &text)
{
    Q_EMIT attached_->showMessage(Level::Info, title, text);
}

void MessageNotifyService::warning(const QString &title, const QString &text)
{
    Q_EMIT attached_->showMessage(Level::Warning, title, text);
}

void MessageNotifyService::error(const QString &title, const QString &text)
{
    Q_EMIT attached_->showMessage(Level::Error, title, text);
}

Private::MessageNotifyAttached *MessageNotifyService::qmlAttachedProperties(QObject * /*object*/)
{
    // This is null before any service is made and after the latest one's attached object is
    // destroyed.
    return g_messageAttached;
}

} // namespace Utils
