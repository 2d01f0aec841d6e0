#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include <functional>

namespace Utils {

namespace Private {

// Reached from QML as the attached property BannerNotifyService; one object for every QML file.
class BannerNotifyAttached : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Called when the user clicks the banner.
    Q_INVOKABLE void invokeAction();

Q_SIGNALS:
    void showNotification(int level, QString message);
    void actionInvoked();
    void dismissNotification();
};

} // namespace Private

// One banner across the main window, with an optional action run when the user clicks it.
class BannerNotifyService : public QObject
{
    Q_OBJECT

public:
    enum NotificationType {
        Success = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
    };
    Q_ENUM(NotificationType)

    explicit BannerNotifyService(QObject *parent = nullptr);

    // Replaces the banner and its action.
    void show(NotificationType type, const QString &text, std::function<void()> action = {});
    void dismiss();

    static Private::BannerNotifyAttached *qmlAttachedProperties(QObject *object);

private:
    void runAction();

    Private::BannerNotifyAttached *attached_;
    std::function<void()> action_;
};

} // namespace Utils

QML_DECLARE_TYPEINFO(Utils::BannerNotifyService, QML_HAS_ATTACHED_PROPERTIES)
