/*
 * Tests the message notification service through its INotifyService interface and its QML attached
 * object. Each of the four level calls emits showMessage with a level number, a title and a text.
 * qmlAttachedProperties gives the same object for different owners, parented to the live service,
 * and null once no service exists.
 */
#include <utils/notify/MessageNotifyService.h>

#include <QSignalSpy>
#include <QTest>

using Utils::INotifyService;
using Utils::MessageNotifyService;

using Notify = void (INotifyService::*)(const QString &, const QString &);
// Registers the member-function pointer type, so that a data column can carry which interface call
// each row makes.
Q_DECLARE_METATYPE(Notify)

class tst_MessageNotifyService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levels_data()
    {
        QTest::addColumn<Notify>("notify");
        QTest::addColumn<int>("level");

        QTest::newRow("success") << &INotifyService::success << 0;
        QTest::newRow("info") << &INotifyService::info << 1;
        QTest::newRow("warning") << &INotifyService::warning << 2;
        QTest::newRow("error") << &INotifyService::error << 3;
    }
    void levels()
    {
        QFETCH(Notify, notify);
        QFETCH(int, level);

        MessageNotifyService service;
        QSignalSpy shown(MessageNotifyService::qmlAttachedProperties(nullptr),
                         &Utils::Private::MessageNotifyAttached::showMessage);
        // Calls go through the interface reference, so each row exercises the service as an
        // INotifyService.
        INotifyService &notifier = service;
        (notifier.*notify)(QStringLiteral("SDK install error"), QStringLiteral("No space left"));

        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first(), (QVariantList{level, QStringLiteral("SDK install error"),
                                              QStringLiteral("No space left")}));
    }

    // Every QML file that uses the attached property must reach the one object the service
    // emits on.
    void everyQmlObjectGetsTheSameAttachedObject()
    {
        MessageNotifyService service;
        QObject first;
        QObject second;
        auto *attached = MessageNotifyService::qmlAttachedProperties(&first);
        QVERIFY(attached);
        QCOMPARE(MessageNotifyService::qmlAttachedProperties(&second), attached);
        // Parented to the service, so the attached object is destroyed along with it.
        QCOMPARE(attached->parent(), &service);
    }

    void noAttachedObjectOutlivesItsService()
    {
        {
            MessageNotifyService service;
        }
        // Once the service is gone, none is handed out, not even for a null owner.
        QVERIFY(!MessageNotifyService::qmlAttachedProperties(nullptr));
    }
};

QTEST_GUILESS_MAIN(tst_MessageNotifyService)
#include "tst_messagenotifyservice.moc"
