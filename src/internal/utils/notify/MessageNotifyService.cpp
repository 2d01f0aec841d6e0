#include "MessageNotifyService.h"

#include <utils/notify/private/QmlRegistration.h>

#include <QCoreApplication>

namespace Utils {

namespace {

QPointer<Private::MessageNotifyAttached> g_attached;

enum Level { Success = 0, Info = 1, Warning = 2, Error = 3 };

void registerMessageNotifyService()
{
    Private::registerNotifyService<MessageNotifyService>("MessageNotifyService");
}

Q_COREAPP_STARTUP_FUNCTION(registerMessageNotifyService)

} // namespace

MessageNotifyService::MessageNotifyService(QObject *parent)
    : QObject(parent)
    , attached_(new Private::MessageNotifyAttached(this))
{
    g_attached = attached_;
}

void MessageNotifyService::success(const QString &title, const QString &text)
{
    Q_EMIT attached_->showMessage(Success, title, text);
}

void MessageNotifyService::info(const QString &title, const QString &text)
{
    Q_EMIT attached_->showMessage(Info, title, text);
}

void MessageNotifyService::warning(const QString &title, const QString &text)
{
    Q_EMIT attached_->showMessage(Warning, title, text);
}

void MessageNotifyService::error(const QString &title, const QString &text)
{
    Q_EMIT attached_->showMessage(Error, title, text);
}

Private::MessageNotifyAttached *MessageNotifyService::qmlAttachedProperties(QObject * /*object*/)
{
    return g_attached;
}

} // namespace Utils
