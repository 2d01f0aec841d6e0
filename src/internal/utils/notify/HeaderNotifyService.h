#pragma once

#include <QHash>
#include <QObject>
#include <QtQml/qqml.h>

#include <functional>

namespace Utils {

namespace Private {

// Reached from QML as the attached property HeaderNotifyService; one object for every QML file.
class HeaderNotifyAttached : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Called when the user clicks a notification.
    Q_INVOKABLE void invokeAction(int notification_id);

Q_SIGNALS:
    void showNotification(QString title, QString message, int notification_id, QString icon_path,
                          int type);
    void actionRequested(int notification_id);
    void dismissNotification(int notification_id);
};

} // namespace Private

// Small notifications in the window header. Each is bound to an owner object: one that the owner
// leaves behind at its destruction is reported and dismissed.
class HeaderNotifyService : public QObject
{
    Q_OBJECT

public:
    enum NotificationType {
        Info = 0,
        Error = 1,
    };
    Q_ENUM(NotificationType)

    explicit HeaderNotifyService(QObject *parent = nullptr);

    // Returns the id to dismiss it with; ids are never reused.
    int notify(const QString &title, const QString &text, QObject *owner,
               std::function<void()> action, const QString &iconPath, NotificationType type);
    void dismiss(int id);

    static Private::HeaderNotifyAttached *qmlAttachedProperties(QObject *object);

private:
    int register_callback(QObject *owner, std::function<void()> action);
    void runAction(int id);

    Private::HeaderNotifyAttached *attached_;
    int nextId_ = 0;
    QHash<int, std::function<void()>> actions_;
};

} // namespace Utils

QML_DECLARE_TYPEINFO(Utils::HeaderNotifyService, QML_HAS_ATTACHED_PROPERTIES)
