/*
 * Runs the shell QML tests with the StandIns.h classes as App, Session and Sdk, the program's
 * queue presenter, QML singletons for the remaining pages, and a NotifyDriver set as the context
 * property Notify. Through NotifyDriver a test raises messages, header notifications and banners
 * via the real notify services and reads back which actions fired. registerTypes creates the
 * driver and prepareEngine hands it to each engine, so the two must run in that order.
 */
#include "StandIns.h"

#include <browser/app/queue/QueuePresenter.h>
#include <browser/app/queue/QueueQmlRegistration.h>

#include <base/QmlModules.h>
#include <project/QmlRegistration.h>
#include <fakes/qml/QuickSetup.h>
#include <utils/notify/BannerNotifyService.h>
#include <utils/notify/HeaderNotifyService.h>
#include <utils/notify/MessageNotifyService.h>

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace {

// The three notify services, driven from the tests, with actions that record their calls.
class NotifyDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList headerInvoked MEMBER headerInvoked_ NOTIFY changed)
    Q_PROPERTY(int bannerInvoked MEMBER bannerInvoked_ NOTIFY changed)

public:
    Q_INVOKABLE void message(int level, const QString &title, const QString &text)
    {
        // Levels 0, 1 and 2 give success, info and warning. Any other value, negative ones
        // included, gives error.
        switch (level) {
        case 0: messages_.success(title, text); break;
        case 1: messages_.info(title, text); break;
        case 2: messages_.warning(title, text); break;
        default: messages_.error(title, text); break;
        }
    }
    Q_INVOKABLE int header(const QString &title, const QString &text, int type)
    {
        // The action lambda is built before notify returns the id, so the id sits in a shared_ptr
        // that the lambda reads only when it runs. An action run inside notify itself would record
        // -1.
        auto id = std::make_shared<int>(-1);
        *id = header_.notify(title, text, nullptr, [this, id] {
            headerInvoked_ << *id;
            Q_EMIT changed();
        }, QString(), Utils::HeaderNotifyService::NotificationType(type));
        return *id;
    }
    Q_INVOKABLE void dismissHeader(int id) { header_.dismiss(id); }
    Q_INVOKABLE void banner(int level, const QString &text)
    {
        // As with headers, level is cast straight to the banner service's NotificationType.
        banner_.show(Utils::BannerNotifyService::NotificationType(level), text, [this] {
            ++bannerInvoked_;
            Q_EMIT changed();
        });
    }
    Q_INVOKABLE void dismissBanner() { banner_.dismiss(); }
    // Clears only the record of fired actions; notifications the services already show remain
    // until dismissed.
    Q_INVOKABLE void reset()
    {
        headerInvoked_.clear();
        bannerInvoked_ = 0;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    Utils::MessageNotifyService messages_;
    Utils::BannerNotifyService banner_;
    Utils::HeaderNotifyService header_;
    // Ids of header notifications whose action fired, in firing order.
    QVariantList headerInvoked_;
    int bannerInvoked_ = 0;
};

class ShellSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        const char *uri = browser.uri;
        const int major = browser.versionMajor;
        const int minor = browser.versionMinor;
        qmlRegisterUncreatableType<StandInApplication>(uri, major, minor, "Application",
                                                       QStringLiteral("Enumerations only."));
        registerInstance(uri, "App", &app_);
        qmlRegisterUncreatableType<StandInSession>(uri, major, minor, "SessionPresenter",
                                                   QStringLiteral("Enumerations only."));
        registerInstance(uri, "Session", &session_);
        registerInstance(uri, "Sdk", &sdk_);
        Pr::registerQmlTypes();
        const QDir standIns(QStringLiteral(QUICK_TEST_SOURCE_DIR "/standins"));
        for (const char *name :
             {"Settings", "Rest", "Navigation", "ProjectModel", "Project", "Tools", "Sample", "Template"}) {
            qmlRegisterSingletonType(
                QUrl::fromLocalFile(standIns.filePath(QLatin1String(name) + ".qml")), uri, major,
                minor, name);
        }
        // The self-update page's stand-in, shared with the tests of its own QML.
        qmlRegisterSingletonType(
            QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../browser/standins/Browser.qml")), uri,
            major, minor, "Browser");
        // Hands the setup's own queue_ to the program's registration, so every engine sees this
        // one presenter.
        App::registerTaskQueue(queue_);
        // Until this line runs, notify_ is null, and prepareEngine would set Notify to null.
        notify_ = std::make_unique<NotifyDriver>();
    }

    void prepareEngine(QQmlEngine &engine) override
    {
        // Set on each engine's root context rather than registered as a singleton; the same driver
        // serves every engine.
        engine.rootContext()->setContextProperty(QStringLiteral("Notify"), notify_.get());
    }

private:
    // Every test file has an engine of its own; all of them get the one stand-in, as the program's
    // one engine gets the one object.
    template <typename T>
    static void registerInstance(const char *uri, const char *name, T *instance)
    {
        using Base::QmlModules::browser;
        qmlRegisterSingletonType<T>(uri, browser.versionMajor, browser.versionMinor, name,
                                    [instance](QQmlEngine *, QJSEngine *) -> QObject * {
                                        QQmlEngine::setObjectOwnership(instance,
                                                                       QQmlEngine::CppOwnership);
                                        return instance;
                                    });
    }

    StandInApplication app_;
    StandInSession session_;
    StandInSdk sdk_;
    App::QueuePresenter queue_;
    std::unique_ptr<NotifyDriver> notify_;
};

} // namespace

int main(int argc, char **argv)
{
    ShellSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_shell", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_shell.moc"
