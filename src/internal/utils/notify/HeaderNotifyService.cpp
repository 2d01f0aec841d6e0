/*
 * Keeps header notifications as ids mapped to their actions. notify stores the action and emits
 * showNotification, and a click returns through invokeAction and actionRequested to runAction.
 * dismiss drops the entry and tells QML. An owner's destruction is watched through a queued
 * connection, which dismisses any notification that the owner left behind.
 */
#include "HeaderNotifyService.h"

#include <utils/notify/private/QmlRegistration.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace Utils {

namespace {

// QPointer turns null once the attached object is destroyed, so QML then gets null rather than a
// dangling pointer.
QPointer<Private::HeaderNotifyAttached> g_headerAttached;

void registerHeaderNotifyService()
{
    Private::registerNotifyService<HeaderNotifyService>("HeaderNotifyService");
}

Q_COREAPP_STARTUP_FUNCTION(registerHeaderNotifyService)

} // namespace

void Private::HeaderNotifyAttached::invokeAction(int notification_id)
{
    Q_EMIT actionRequested(notification_id);
}

HeaderNotifyService::HeaderNotifyService(QObject *parent)
    : QObject(parent)
    , attached_(new Private::HeaderNotifyAttached(this))
{
    g_headerAttached = attached_;
    connect(attached_, &Private::HeaderNotifyAttached::actionRequested, this,
            &HeaderNotifyService::runAction);
}

int HeaderNotifyService::notify(const QString &title, const QString &text, QObject *owner,
                                std::function<void()> action, const QString &iconPath,
                                NotificationType type)
{
    // The action is stored before QML hears of the id, so a click on the notification finds it.
    const int id = register_callback(owner, std::move(action));
    Q_EMIT attached_->showNotification(title, text, id, iconPath, type);
    return id;
}

void HeaderNotifyService::dismiss(int id)
{
    // Removing an unknown or already dismissed id changes nothing, but QML is told anyway.
    actions_.remove(id);
    Q_EMIT attached_->dismissNotification(id);
}

Private::HeaderNotifyAttached *HeaderNotifyService::qmlAttachedProperties(QObject * /*object*/)
{
    return g_headerAttached;
}

int HeaderNotifyService::register_callback(QObject *owner, std::function<void()> action)
{
    // Post-increment means the first notification gets 0 and the next gets 1.
    const int id = nextId_++;
    actions_.insert(id, std::move(action));
    // With a null owner nothing is watched, and the notification stays until dismiss is called.
    if (owner) {
        // The class name is read now because the lambda runs after the owner is gone and uses only
        // its own copies.
        const QString className = QString::fromLatin1(owner->metaObject()->className());
        connect(
            owner, &QObject::destroyed, this,
            [this, id, className] {
                // A dismissed id was removed from actions_, so only a notification the owner left
                // behind gets reported.
                if (!actions_.contains(id))
                    return;
                qCritical().noquote() << QStringLiteral("HeaderNotifyService: notification %1 was "
                                                        "not dismissed by %2 before its "
                                                        "destruction, dismissing it")
                                             .arg(id)
                                             .arg(className);
                dismiss(id);
            },
            Qt::QueuedConnection);
    }
    return id;
}

void HeaderNotifyService::runAction(int id)
{
    // A copy runs: the action's producer may dismiss the notification from inside it.
    const std::function<void()> action = actions_.value(id);
    if (action)
        action();
}

} // namespace Utils
