#include "../../apps/browser/app/sdk/SdkPageFixture.h"
#include "../shell/StandIns.h"

#include <base/QmlModules.h>
#include <fakes/qml/QuickSetup.h>

#include <package/Task.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml>

#include <memory>

namespace {

using SdkPageFixture::Spec;

// On this computer: a Tessel, a Gantry and a Cairn SDK; two of them of one version.
const QVector<Spec> INSTALLED{{"tessel", "2.18.1", "tessel"}, {"gantry", "2.19.0"}, {"cairn", "2.19.0", "cairn"}};
// Offered besides: newer Tessel and Gantry SDKs, a Cairn SDK newer than this build supports, two
// Orrery versions and an editor-only SDK of the newer Orrery version.
const QVector<Spec> OFFERED{{"tessel", "2.19.0", "tessel"},
                            {"gantry", "2.20.0"},
                            {"cairn", "2.23.0", "cairn"},
                            {"orrery", "2.20.0", "orrery"},
                            {"orrery", "2.21.0", "orrery"},
                            {"orrery-editor", "2.21.0", "orrery", "bin_editor"}};

// What the QML tests change around the SDK page: the service's newest SDK and held downloads.
class SdkDriver : public QObject
{
    Q_OBJECT

public:
    explicit SdkDriver(SdkPageFixture::Page &page)
        : m_page(page)
    {
    }

    // Downloads from now on stop after their first bytes and wait.
    Q_INVOKABLE void holdDownloads()
    {
        m_page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        m_page.f.rest.partBytes = 100;
    }

    // Pauses the downloads that run, as the queue's pause button does.
    Q_INVOKABLE int pauseDownloads()
    {
        int paused = 0;
        for (Pk::Task *task : m_page.service.tasks()) {
            if (task->type() == Pk::Task::Type::Download && task->state() == Pk::Task::State::Running) {
                task->pause();
                ++paused;
            }
        }
        return paused;
    }

    Q_INVOKABLE bool announceLatest(const QString &version)
    {
        const auto fetched = m_page.presenter->fetchLatestSdk();
        Rest::LatestSdk record;
        record.version = version;
        return m_page.f.rest.latestSdks.reply(record) && fetched->isReady();
    }

private:
    SdkPageFixture::Page &m_page;
};

// The SDK page's QML over the real presenter, package service and registry, the session, the
// self-update page and the project list being stand-ins.
class SdkPageSetup : public Fakes::QuickSetup
{
    Q_OBJECT

public Q_SLOTS:
    void cleanupTestCase()
    {
        m_driver.reset();
        m_page.reset();
    }

protected:
    void registerTypes() override
    {
        m_page = std::make_unique<SdkPageFixture::Page>();
        for (const Spec &spec : INSTALLED)
            m_page->installed(spec);
        m_page->start();
        m_page->catalogue(INSTALLED + OFFERED);
        m_driver = std::make_unique<SdkDriver>(*m_page);

        using Base::QmlModules::browser;
        App::SdkPresenter *presenter = m_page->presenter.get();
        qmlRegisterSingletonType<App::SdkPresenter>(browser.uri, browser.versionMajor, browser.versionMinor, "Sdk",
                                                    [presenter](QQmlEngine *, QJSEngine *) -> QObject * {
                                                        QQmlEngine::setObjectOwnership(presenter,
                                                                                       QQmlEngine::CppOwnership);
                                                        return presenter;
                                                    });
        StandInSession *session = &m_session;
        qmlRegisterUncreatableType<StandInSession>(browser.uri, browser.versionMajor, browser.versionMinor,
                                                   "SessionPresenter", QStringLiteral("Enumerations only."));
        qmlRegisterSingletonType<StandInSession>(browser.uri, browser.versionMajor, browser.versionMinor, "Session",
                                                 [session](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     QQmlEngine::setObjectOwnership(session,
                                                                                    QQmlEngine::CppOwnership);
                                                     return session;
                                                 });
        qmlRegisterSingletonType(
            QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../browser/standins/Browser.qml")),
            browser.uri, browser.versionMajor, browser.versionMinor, "Browser");
        qmlRegisterSingletonType(QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/standins/Project.qml")),
                                 browser.uri, browser.versionMajor, browser.versionMinor, "Project");
    }

    void prepareEngine(QQmlEngine &engine) override
    {
        engine.rootContext()->setContextProperty(QStringLiteral("SdkDriver"), m_driver.get());
    }

private:
    std::unique_ptr<SdkPageFixture::Page> m_page;
    std::unique_ptr<SdkDriver> m_driver;
    StandInSession m_session;
};

} // namespace

int main(int argc, char **argv)
{
    SdkPageSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_sdk", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_sdk.moc"
