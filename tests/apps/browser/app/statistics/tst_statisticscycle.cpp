/*
 * Runs the statistics presenter end to end against a local service reached through a signed-in
 * client, with file storage on Fakes::FileSystem, the full set of collectors and
 * Fakes::SystemPrograms answering the lspci calls. init gives each slot a fresh file system, SDK
 * registry and app-data folder; signIn makes the client and yields the account's statistics
 * folder; makePresenter wires storage, collectors and hand-fired timers onto that folder. cleanup
 * finishes the Tbb queue and delivers posted events before releasing the client.
 */
#include <browser/app/statistics/StatisticsPresenter.h>

#include <statistics/FileStorage.h>
#include <statistics/StorageFolder.h>
#include <statistics/collectors/HardwareCollector.h>
#include <statistics/collectors/RootCollector.h>
#include <statistics/collectors/projects/ActiveProjectsCollector.h>
#include <statistics/collectors/projects/CopyDemoAsProjectCollector.h>
#include <statistics/collectors/projects/MirgratedProjectsCollector.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/SignedInClient.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/statistics/SystemPrograms.h>

#include <package/Registries.h>
#include <session/User.h>
#include <tbb/Queue.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

using App::StatisticsPresenter;
using LocalService::Switch;
using QtExtras::FakeTimer;

namespace {

// The signals of the project runner that the active-projects collector listens to.
class ProjectEvents : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    // Carries the project by value; makePresenter connects it to
    // ActiveProjectsCollector::appendProject only when a ProjectEvents object is passed.
    void projectRunned(Pr::Project project);
};

// Builds a report as it sits in a batch file, with the given active projects and fixed sections
// beside them; the same call gives the expected uploaded document, so storedReport({}) is what the
// expired batch must become once its only entry is dropped.
QJsonObject storedReport(const QJsonArray &activeProjects)
{
    return {{"active_projects", activeProjects},
            {"copy_demo_as_project", QJsonArray{QJsonObject{{"name", "demo-1"}}}},
            {"hardware", QJsonObject{{"cpu", QJsonArray{QJsonObject{{"name", "Acme"}}}},
                                     {"displays", QJsonArray()},
                                     {"gpu", QJsonArray()},
                                     {"ram", QJsonObject{{"memory_mb", 1024}}}}},
            {"migrated_projects", QJsonArray()},
            {"software", QJsonObject{{"os", QJsonObject{{"name", "debian"}, {"version", "12"}}}}},
            {"version", 1}};
}

} // namespace

// The whole cycle against the local service: the real REST client, file storage and collectors,
// with the programs that the system collectors start replaced by stand-ins.
class tst_StatisticsCycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Set once for all slots: one VGA device in the listing and a detail line with size=512M,
    // which the third report later shows as a gpu with memory_mb 512.
    void initTestCase()
    {
        QVERIFY(m_programs.isValid());
        m_programs.setListing("00:02.0 VGA compatible controller: Stand-in Graphics\n");
        m_programs.setDetail("00:02.0", "\tMemory at e0000000 (64-bit, prefetchable) [size=512M]\n");
    }

    void init()
    {
        m_fs = std::make_unique<Fakes::FileSystem>(m_config);
        m_registry = std::make_unique<Pk::SdkRegistry>(*m_fs, m_config, "sdk/installed");
        m_appData = std::make_unique<QTemporaryDir>();
    }

    // The queue is finished and posted events delivered before the hanging flag is cleared and the
    // client released, so no job from the slot is still running when the next one starts.
    void cleanup()
    {
        Tbb::Queue::instance()->finish();
        QCoreApplication::sendPostedEvents();
        m_programs.setHanging(false);
        m_client.reset();
    }

    // Two batches, the expired one 120 s old and the live one 60 s old; the older is sent first,
    // and the expired active entry (expires_at ten seconds ago) is stripped while the live one
    // loses its expires_at field.
    void earlierBatchesReachTheServiceOnce()
    {
        const auto folder = signIn("demo");
        QVERIFY(folder);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const QJsonObject expired = storedReport({QJsonObject{{"id", "old"}, {"expires_at", now - 10}}});
        const QJsonObject live = storedReport({QJsonObject{{"id", "live"}, {"expires_at", now + 3600}}});
        writeBatch(*folder + "/statistics_2.json", expired, 120);
        writeBatch(*folder + "/statistics.json", live, 60);

        auto presenter = makePresenter(*folder);
        QVERIFY(sendUntil(1));
        QVERIFY(sendUntil(2));
        const auto received = m_service->server().statistics();
        QCOMPARE(received.at(0).login, "demo");
        QCOMPARE(received.at(0).document, QJsonValue(storedReport({})));
        QCOMPARE(received.at(1).login, "demo");
        QCOMPARE(received.at(1).document, QJsonValue(storedReport({QJsonObject{{"id", "live"}}})));
        // Deletion follows the service's answer, so the empty folder is awaited rather than
        // checked at once.
        QTRY_COMPARE(Fakes::listTree(*folder), QStringList());

        // The last flush leaves this run's report, which the next run sends; a failing upload
        // keeps it for a later tick.
        presenter.reset();
        // Destroying the previous presenter flushed this run's report into statistics.json; the
        // new storage lists it as statistics_1.json.
        presenter = makePresenter(*folder);
        QCOMPARE(Fakes::listTree(*folder), QStringList{"statistics_1.json"});
        // The next /statistics request gets status 500 once: the request count rises by one and
        // the batch stays on disk for a later tick.
        m_service->addSwitch(Switch::status(500).onPath("/statistics").times(1));
        const int requests = m_service->requests().size();
        m_sendTimer->fire();
        QTRY_COMPARE(m_service->requests().size(), requests + 1);
        QVERIFY(QFile::exists(*folder + "/statistics_1.json"));
        // The third document is this run's own report: version 1, the gpu read from the lspci
        // output, and no active projects since none ran.
        QVERIFY(sendUntil(3));
        const QJsonObject report = m_service->server().statistics().at(2).document.toObject();
        QCOMPARE(report.value("version"), QJsonValue(1));
        QCOMPARE(report["hardware"]["gpu"],
                 QJsonValue(QJsonArray{QJsonObject{{"name", "Stand-in Graphics"}, {"memory_mb", 512}}}));
        QCOMPARE(report.value("active_projects"), QJsonValue(QJsonArray()));
        QTRY_COMPARE(Fakes::listTree(*folder), QStringList());

        // A refusal deletes the batch without keeping anything.
        presenter.reset();
        presenter = makePresenter(*folder);
        // A service error with code 5001 once: the batch is deleted and the server still holds
        // three documents, so the refused one was not counted.
        m_service->addSwitch(Switch::serviceError(5001, "invalid").onPath("/statistics").times(1));
        m_sendTimer->fire();
        QTRY_COMPARE(Fakes::listTree(*folder), QStringList());
        QCOMPARE(m_service->server().statistics().size(), 3);
    }

    // For this account signIn yields no folder, whether because the client is not ready, there is
    // no user info or storageFolderFor gives none.
    void anAccountWithoutStatisticsKeepsNone()
    {
        QVERIFY(!signIn("developer"));
    }

    // With the programs set to hang, a fired flush blocks inside the hardware probe; the slot
    // waits until lspci has been called with "0:" so the flush is surely under way, then requires
    // destruction to end within 4600 ms.
    void destructionWhileAFlushHangsIsBounded()
    {
        const auto folder = signIn("demo");
        QVERIFY(folder);
        m_programs.setHanging(true);
        ProjectEvents events;
        auto presenter = makePresenter(*folder, &events);
        m_flushTimer->fire();
        QTRY_VERIFY(m_programs.lspciCalls().contains("0:"));

        QElapsedTimer elapsed;
        elapsed.start();
        presenter.reset();
        // On failure the message gives the measured milliseconds.
        QVERIFY2(elapsed.elapsed() < 4600, qPrintable(QString::number(elapsed.elapsed())));

        // The collectors outlive the presenter while its jobs run, then go with the last of them.
        Pk::Sdk sdk;
        sdk.id = "sdk-a";
        QVERIFY(m_registry->insert("/sdks/a", sdk));
        Pr::Project project;
        project.id = "p1";
        Pr::Sdk projectSdk;
        projectSdk.id = "sdk-a";
        project.setHostSdk(projectSdk);
        // This emission reaches the active-projects collector after the presenter is gone, with
        // sdk-a in the registry as the project's host SDK; the second emission comes only after
        // the queue is finished and posted events delivered.
        Q_EMIT events.projectRunned(project);
        Tbb::Queue::instance()->finish();
        QCoreApplication::sendPostedEvents();
        project.id = "p2";
        Q_EMIT events.projectRunned(project);
    }

private:
    // Signs in and returns the account's statistics folder, if it keeps one.
    tl::optional<QString> signIn(const QString &login)
    {
        // A new client per sign-in; m_service points into it and so is valid only while m_client
        // lives.
        m_client = std::make_unique<Fakes::SignedInClient>(login, std::chrono::milliseconds(50));
        m_service = &m_client->service();
        // Blocks until the user-info request ends; a client that is not ready or an empty result
        // gives no folder.
        const auto user = Base::waitResult(m_client->rest().getUserInfo());
        if (!m_client->isReady() || !user)
            return tl::nullopt;
        return Statistics::storageFolderFor(Cr::User::fromRest(*user), m_appData->path());
    }

    // The modification time is set ageSeconds into the past, and the presenter sends older batches
    // first.
    void writeBatch(const QString &path, const QJsonObject &report, int ageSeconds)
    {
        QVERIFY(Fakes::writeFile(path, QJsonDocument(report).toJson()));
        QVERIFY(m_fs->setFileModificationTime(path, QDateTime::currentDateTimeUtc().addSecs(-ageSeconds)));
    }

    // One SystemProbes with a 2000 ms process timeout feeds both system collectors and the screens
    // option; FakeTimer::factory stores each timer the presenter creates into m_flushTimer or
    // m_sendTimer so the slots can fire them.
    std::unique_ptr<StatisticsPresenter> makePresenter(const QString &folder, ProjectEvents *events = nullptr)
    {
        Statistics::SystemProbes probes;
        probes.processTimeout = std::chrono::milliseconds(2000);
        auto active = std::make_unique<Statistics::ActiveProjectsCollector>(*m_registry);
        if (events)
            QObject::connect(events, &ProjectEvents::projectRunned, active.get(),
                             &Statistics::ActiveProjectsCollector::appendProject);
        Statistics::Collectors children;
        children.push_back(std::make_unique<Statistics::HardwareCollector>(probes));
        children.push_back(std::make_unique<Statistics::SoftwareCollector>(probes));
        children.push_back(std::move(active));
        children.push_back(std::make_unique<Statistics::CopyDemoAsProjectCollector>());
        children.push_back(std::make_unique<Statistics::MirgratedProjectsCollector>(*m_registry));
        StatisticsPresenter::Options options;
        options.flushTimer = FakeTimer::factory(m_flushTimer);
        options.sendTimer = FakeTimer::factory(m_sendTimer);
        options.screens = probes.screens;
        return std::make_unique<StatisticsPresenter>(std::make_shared<Statistics::FileStorage>(*m_fs, folder, "json"),
                                                     m_client->rest(),
                                                     std::make_unique<Statistics::RootCollector>(std::move(children)),
                                                     nullptr, options);
    }

    // Fires the send timer until the service holds `count` documents; a tick while a send is
    // under way does nothing.
    bool sendUntil(int count)
    {
        // Fires the send timer on each poll for up to 10000 ms and returns false on timeout; the
        // comparison uses ==, so overshooting the count also fails.
        return QTest::qWaitFor(
            [&] {
                m_sendTimer->fire();
                return m_service->server().statistics().size() == count;
            },
            10000);
    }

    Fakes::SystemPrograms m_programs;
    Fakes::ConfigFile m_config;
    std::unique_ptr<Fakes::SignedInClient> m_client;
    // Owned by m_client; reset together with it in cleanup.
    Fakes::LocalServiceRunner *m_service = nullptr;
    std::unique_ptr<Fakes::FileSystem> m_fs;
    std::unique_ptr<Pk::SdkRegistry> m_registry;
    std::unique_ptr<QTemporaryDir> m_appData;
    FakeTimer *m_flushTimer = nullptr;
    FakeTimer *m_sendTimer = nullptr;
};

QTEST_GUILESS_MAIN(tst_StatisticsCycle)
#include "tst_statisticscycle.moc"
