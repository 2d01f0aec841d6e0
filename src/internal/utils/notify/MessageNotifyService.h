#pragma once

#include <utils/notify/INotifyService.h>

#include <QObject>
#include <QtQml/qqml.h>

namespace Utils {

namespace Private {

// Reached from QML as the attached property MessageNotifyService; one object for every QML file.
class MessageNotifyAttached : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // Levels: the values of BannerNotifyService::NotificationType (0 success to 3 error).
    void showMessage(int level, QString title, QString message);
};

} // namespace Private

class MessageNotifyService : public QObject, public INotifyService
{
    Q_OBJECT

public:
    explicit MessageNotifyService(QObject *parent = nullptr);

    void success(const QString &title, const QString &text) override;
    void info(const QString &title, const QString &text) override;
    void warning(const QString &title, const QString &text) override;
    void error(const QString &title, const QString &text) override;

    static Private::MessageNotifyAttached *qmlAttachedProperties(QObject *object);

private:
    Private::MessageNotifyAttached *attached_;
};

} // namespace Utils

QML_DECLARE_TYPEINFO(Utils::MessageNotifyService, QML_HAS_ATTACHED_PROPERTIES)
