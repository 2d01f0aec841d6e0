// The QML types of the core runtime, used from QML the way the pages use them.
#include <qtextras/modelview/KeyValueModel.h>
#include <qtextras/qmlutils/FileDialogWrapper.h>
#include <utils/notify/BannerNotifyService.h>
#include <utils/notify/HeaderNotifyService.h>
#include <utils/notify/MessageNotifyService.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// What the application's services do, driven from the QML test.
class Fixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *choices READ choices CONSTANT)
    Q_PROPERTY(QObject *videoModes READ videoModes CONSTANT)
    Q_PROPERTY(int bannerActions MEMBER bannerActions_ NOTIFY actionsChanged)
    Q_PROPERTY(QVariantList headerActions MEMBER headerActions_ NOTIFY actionsChanged)
    Q_PROPERTY(Video video MEMBER video_ NOTIFY videoChanged)

public:
    // Q_ENUM makes the enumeration known to QML, so the video property and the videoModes keys
    // share one type.
    enum class Video { Auto, Vulkan, OpenGL };
    Q_ENUM(Video)

    QObject *choices() { return &choices_; }
    QObject *videoModes() { return &videoModes_; }

    Q_INVOKABLE void warn(const QString &title, const QString &text)
    {
        // Calls warning through the Utils::INotifyService interface type rather than the concrete
        // service type.
        static_cast<Utils::INotifyService &>(messages_).warning(title, text);
    }
    Q_INVOKABLE void showBanner(int level, const QString &text)
    {
        // The level number from QML is cast straight to the banner's notification type. Each call
        // of the callback adds one to bannerActions_ and emits actionsChanged, so QML bindings
        // reread the count.
        banner_.show(Utils::BannerNotifyService::NotificationType(level), text, [this] {
            ++bannerActions_;
            Q_EMIT actionsChanged();
        });
    }
    Q_INVOKABLE void dismissBanner() { banner_.dismiss(); }
    Q_INVOKABLE int notifyHeader(const QString &title, const QString &text)
    {
        // The callback is built before notify returns the id it belongs to, so the id lives in a
        // shared cell that the callback holds. The cell is -1 until notify returns and holds the
        // notification's id afterwards; that id is what the callback appends to headerActions_.
        auto id = std::make_shared<int>(-1);
        *id = header_.notify(
            title, text, this,
            [this, id] {
                headerActions_ << *id;
                Q_EMIT actionsChanged();
            },
            QStringLiteral("qrc:/icons/update.svg"), Utils::HeaderNotifyService::Info);
        return *id;
    }
    Q_INVOKABLE void dismissHeader(int id) { header_.dismiss(id); }

Q_SIGNALS:
    void actionsChanged();
    void videoChanged();

private:
    // Three string keys with display texts, for QML views of a KeyValueModel.
    QtExtras::KeyValueModel<QString, QString> choices_{{{QStringLiteral("sdk-x"), QStringLiteral("xAbc")},
                                                        {QStringLiteral("sdk-a"), QStringLiteral("abd")},
                                                        {QStringLiteral("sdk-c"), QStringLiteral("cd")}}};
    QtExtras::KeyValueModel<Video, QString> videoModes_{{{Video::Auto, QStringLiteral("Automatic")},
                                                         {Video::OpenGL, QStringLiteral("OpenGL")}}};
    Utils::MessageNotifyService messages_;
    Utils::BannerNotifyService banner_;
    Utils::HeaderNotifyService header_;
    int bannerActions_ = 0;
    QVariantList headerActions_;
    Video video_ = Video::Auto;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // The two types that the application shell registers itself; the others register on their own.
    void applicationAvailable()
    {
        // Runs once the application object exists and before any QML engine, so the registrations
        // are in place when the test's QML loads. The fixture is made here for qmlEngineAvailable
        // to expose.
        QtExtras::registerKeyValueModelRoles();
        QmlUtils::registerFileDialogWrapper();
        fixture_ = std::make_unique<Fixture>();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Each engine gets the same fixture as the context property "fixture".
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), fixture_.get());
    }
    // The fixture and its services are destroyed when the QML tests finish.
    void cleanupTestCase() { fixture_.reset(); }

private:
    std::unique_ptr<Fixture> fixture_;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qmltypes, Setup)
#include "tst_qmltypes.moc"
