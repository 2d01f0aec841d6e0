#include "../../apps/browser/app/samples_pack/PackPresenterFixture.h"

#include <base/QmlModules.h>
#include <fakes/qml/QuickSetup.h>
#include <project/QmlRegistration.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <QUrl>
#include <QtQml>

#include <memory>

namespace {

// The samples pack page over its real presenter: the tests install SDKs that describe the
// default pack, offer it, give it a project and read what the presenter was asked ("Driver").
class Driver : public QObject
{
    Q_OBJECT

public:
    App::SamplesPackPresenter &presenter() { return *m_fixture.presenter; }

    // The SDK's id; with sources, its samples have source folders.
    Q_INVOKABLE QString installSdk(const QString &internalId, bool withSources)
    {
        // The sources are looked for as the SDK's manifests are read.
        if (withSources)
            QDir().mkpath(m_fixture.path(QStringLiteral("sdks/") + internalId + QStringLiteral("-2.19.1/source/render/fog")));
        const QString id = QString::fromLatin1(m_fixture.installSdk(internalId.toLatin1(), "2.19.1"));
        QImage thumbnail(8, 8, QImage::Format_RGB32);
        thumbnail.fill(Qt::gray);
        thumbnail.save(m_fixture.path(QStringLiteral("sdks/") + id + QStringLiteral("/render.png")));
        return id;
    }
    Q_INVOKABLE void removeSdk(const QString &id) { m_fixture.packages.sdks.remove(id.toLatin1()); }
    Q_INVOKABLE bool offer() { return m_fixture.offer({Fakes::PackSpec()}); }
    Q_INVOKABLE QString packId() const { return QString::fromLatin1(Fakes::PackSpec().id()); }
    Q_INVOKABLE QString link(const QString &sdkId)
    {
        return m_fixture.addProject(m_fixture.path(QStringLiteral("projects/basic")), QStringLiteral("basic"),
                                    sdkId.toLatin1(), Fakes::PackSpec().id());
    }
    Q_INVOKABLE QString folder(const QString &relative) const { return m_fixture.path(relative); }
    // The project tasks asked for, as "operation:project id".
    Q_INVOKABLE QStringList taskCalls() const
    {
        QStringList calls;
        for (const auto &call : m_fixture.tasks.calls)
            calls << call.operation + QLatin1Char(':') + call.projectId;
        return calls;
    }
    Q_INVOKABLE QStringList waitingInstallations() const
    {
        return m_fixture.packages.config.keys(QString()).filter(QStringLiteral("install_data"));
    }
    // The pack's download ended: a project asked for from now on is made at once.
    Q_INVOKABLE bool packDownloaded() { return !m_fixture.installPackFolder(Fakes::PackSpec()).isEmpty(); }
    // Every creation and project goes and the pack's download stops, as before the test.
    Q_INVOKABLE void reset()
    {
        for (const auto &call : m_fixture.creations()) {
            if (m_fixture.creator.isBeingCreated(call.config->id))
                m_fixture.cancelCreation(call);
        }
        for (const App::ProjectCreator::Queued &queued : m_fixture.creator.queued())
            m_fixture.creator.cancel(queued.projectId);
        const auto projects = m_fixture.projects->projects();
        for (const auto &pair : projects.value_or(QVector<Pr::IdProjectPair>()))
            m_fixture.projects->remove(pair.id);
        m_fixture.service.cancel(Fakes::PackSpec().id());
        // A download stops, and a downloaded pack goes, over some turns of the event loop: the
        // next test starts without them.
        static_cast<void>(QTest::qWaitFor([this] { return !downloading(); }, 10000));
    }
    Q_INVOKABLE bool downloading() const { return m_fixture.service.contains(Fakes::PackSpec().id()); }

private:
    Fakes::PackPresenterFixture m_fixture;
};

class PackSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        Pr::registerQmlTypes();
        m_driver = std::make_unique<Driver>();
        registerBrowserInstance("SamplesPack", &m_driver->presenter());
        registerBrowserInstance("Driver", m_driver.get());
        qmlRegisterSingletonType(
            QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../assetdemo/standins/Sdk.qml")),
            browser.uri, browser.versionMajor, browser.versionMinor, "Sdk");
        qmlRegisterSingletonType(
            QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../browser/standins/Browser.qml")),
            browser.uri, browser.versionMajor, browser.versionMinor, "Browser");
    }

private:
    std::unique_ptr<Driver> m_driver;
};

} // namespace

int main(int argc, char **argv)
{
    PackSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_samples_pack", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_samples_pack.moc"
