#include <fakes/base/Isolation.h>
#include <package/DownloadTasks.h>
#include <package/Registries.h>
#include <package/Sdk.h>
#include <package/SdkProvider.h>
#include <package/TemplateProvider.h>
#include <package/Services/SdkService.h>

#include <config/ConfigFile.h>
#include <fs/FileSystem.h>
#include <rest/Resource.h>
#include <tbb/Queue.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/localservice/PackageFolder.h>
#include <fakes/localservice/SignedInClient.h>
#include <fakes/network/TalkingServer.h>
#include <fakes/rest/HeldWrites.h>
#include <localservice/Switches.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The full SDK for this system in the local service's demo catalogue.
constexpr char DEMO_SDK_ID[] = "tier0_bin_linux-2.19.0";

QVector<QByteArray> ids(const QVector<Pk::TemplateVersion> &versions)
{
    QVector<QByteArray> ids;
    for (const Pk::TemplateVersion &version : versions)
        ids.append(version.id);
    return ids;
}

} // namespace

// The demo SDK of the local service's catalogue through the SDK service: downloaded, unpacked
// under "sdks", recorded by the SDK registry as the SDK page does on installed, and removed again.
class tst_PkInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Fakes::SignedInClient> m_client;
    Rest::RestService *m_rest = nullptr;
    std::unique_ptr<Cf::ConfigFile> m_config;
    std::unique_ptr<Fs::FileSystem> m_fs;

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
        m_client = std::make_unique<Fakes::SignedInClient>();
        QVERIFY2(m_client->isReady(), qPrintable(m_client->errorString()));
        m_rest = &m_client->rest();
        m_config = std::make_unique<Cf::ConfigFile>();
        m_config->remove({});
        m_fs = std::make_unique<Fs::FileSystem>(*m_config);
        m_fs->setDataLocation(m_dir.filePath("data"));
    }

    void cleanupTestCase()
    {
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        m_fs.reset();
        m_config.reset();
        m_client.reset();
    }

    // The service answers that it has no such package: the download fails with its word, and the
    // one host of the mirror stays in service for the catalogue.
    void unknownPackageLeavesTheHostInService()
    {
        Pk::SdkProvider provider(*m_rest);
        const Pk::Result<QVector<Pk::Sdk>> catalogue = Base::waitResult(provider.fetch());
        QVERIFY(catalogue && !catalogue->isEmpty());
        Pk::Sdk unknown = catalogue->first();
        unknown.id = "tier0_bin_linux-0.0.1";
        Pk::SdkService sdks(*m_fs, *m_config, *m_rest);
        QString failure;
        connect(&sdks, &Pk::PackageService::dequeued, this, [&failure](const Pk::Task *task) {
            if (task->state() == Pk::Task::State::Failed)
                failure = task->errorMessage();
        });
        QSignalSpy dequeued(&sdks, &Pk::PackageService::dequeued);

        QVERIFY(sdks.install(unknown, {}));
        QVERIFY(dequeued.wait(30000));

        QCOMPARE(failure, QStringLiteral("Package not found"));
        QCOMPARE(m_client->hosts().getAliveHosts().size(), 1);
        QVERIFY(Base::waitResult(provider.fetch()));
    }

    // The service replaces the package with bytes that are no archive while its download is
    // paused: the resumed download starts again, its unpacking fails and leaves nothing behind,
    // and a later install of the package asks the service for it anew, from its first byte.
    void aPackageReplacedByNoArchiveIsFetchedAnewByALaterInstall()
    {
        Pk::SdkProvider provider(*m_rest);
        const Pk::Result<QVector<Pk::Sdk>> catalogue = Base::waitResult(provider.fetch());
        QVERIFY(catalogue);
        const auto offered = std::find_if(catalogue->cbegin(), catalogue->cend(),
                                          [](const Pk::Sdk &sdk) { return sdk.id == "tier2_bin_pro_linux-2.21.0"; });
        QVERIFY(offered != catalogue->cend());
        const Pk::Sdk sdk = *offered;
        using LocalService::Switch;
        m_client->service().addSwitch(Switch::throttle(4096, std::chrono::milliseconds(20)).onPath("/downloadSdk").times(1));
        const auto downloads = [this] {
            QList<LocalService::LoggedRequest> requests = m_client->service().requests();
            requests.erase(std::remove_if(requests.begin(), requests.end(),
                                          [](const auto &request) { return request.path != "/downloadSdk"; }),
                           requests.end());
            return requests;
        };
        const int before = downloads().size();
        Pk::SdkService sdks(*m_fs, *m_config, *m_rest);
        QStringList ended;
        connect(&sdks, &Pk::PackageService::dequeued, this, [&ended](const Pk::Task *task) {
            ended << QStringLiteral("%1 %2").arg(int(task->type())).arg(int(task->state()));
        });
        const QString failed = QStringLiteral("%1 %2").arg(int(Pk::Task::Type::Unzip)).arg(int(Pk::Task::State::Failed));

        QVERIFY(sdks.install(sdk, {}));
        Pk::Task *download = sdks.tasks().value(0);
        QVERIFY(download);
        QTRY_VERIFY_WITH_TIMEOUT(download->total() > 0 && download->current() * 100 >= download->total() * 35, 30000);
        download->pause();
        m_client->service().addSwitch(Switch::replace().onPath("/downloadSdk").times(1));
        download->resume();
        QTRY_VERIFY_WITH_TIMEOUT(ended.contains(failed), 30000);
        QVERIFY(sdks.tasks().isEmpty());
        QCOMPARE(downloads().size(), before + 2);
        QVERIFY(!QFileInfo::exists(m_dir.filePath("data/.tmp")));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("data/sdks")));

        ended.clear();
        QVERIFY(sdks.install(sdk, {}));
        QTRY_VERIFY_WITH_TIMEOUT(ended.contains(failed), 30000);
        const auto requests = downloads();
        QCOMPARE(requests.size(), before + 3);
        QVERIFY(!requests.last().hasHeader("Range"));
    }

    void endlessAnswerWithoutADeclaredSize_data()
    {
        QTest::addColumn<quint64>("unpacked");
        QTest::addColumn<qint64>("space"); // -1: the disk's own
        QTest::addColumn<qint64>("bound");
        // What it unpacks to, an eighth more and a mebibyte for the archive's own headers.
        QTest::newRow("bound by what it unpacks to") << quint64(1 << 20) << qint64(-1) << qint64(2228224);
        QTest::newRow("bound by the free space of a small disk") << quint64(0) << qint64(1 << 20) << qint64(1 << 20);
    }

    // A package whose record declares no size, served as an answer without end and without a
    // length: the download ends failed at its bound, says why, and leaves nothing to resume.
    void endlessAnswerWithoutADeclaredSize()
    {
        QFETCH(quint64, unpacked);
        QFETCH(qint64, space);
        QFETCH(qint64, bound);
        const qint64 cap = qint64(64) << 20;
        Fakes::TalkingServer server("Content-Type: application/zip\r\n", {}, QByteArray(64 * 1024, 'z'), cap);
        QVERIFY(server.isListening());
        Rest::IHostProvider &hosts = m_client->hosts();
        hosts.clearHosts();
        hosts.addHost(server.url(), 0);
        const auto serviceBack = qScopeGuard([&] {
            hosts.clearHosts();
            hosts.addHost(m_client->service().url(), 0);
        });
        Fakes::FileSystem fs(*m_config);
        if (space >= 0)
            fs.setSpaceAvailable(space);
        Pk::Sdk sdk;
        sdk.id = "endless";
        sdk.name = QStringLiteral("Endless");
        sdk.edition = Pr::Edition::Tessel;
        sdk.osType = Utils::OsType::Linux;
        sdk.version = "1.0";
        sdk.size = 0;
        sdk.uncompressed_size = unpacked;
        Pk::SdkService sdks(fs, *m_config, *m_rest);
        Pk::Task::State state = Pk::Task::State::New;
        Pk::Task::Error error = Pk::Task::Error::None;
        connect(&sdks, &Pk::PackageService::dequeued, this, [&](const Pk::Task *task) {
            state = task->state();
            error = task->error();
        });
        QSignalSpy dequeued(&sdks, &Pk::PackageService::dequeued);
        Fakes::LogCapture log;

        QVERIFY(sdks.install(sdk, m_dir.filePath("endless")));
        QVERIFY(dequeued.wait(60000));
        server.wait();

        QCOMPARE(state, Pk::Task::State::Failed);
        QCOMPARE(error, Pk::Task::Error::TooLarge);
        QVERIFY2(server.bytesSent() < cap / 2, qPrintable(QString("sent %1").arg(server.bytesSent())));
        const QStringList refusals = log.texts(QtCriticalMsg, "Pk");
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals.first().endsWith(QStringLiteral(": the file is larger than the %1 bytes that a package "
                                                          "without a declared size may take here")
                                               .arg(bound)),
                 qPrintable(refusals.first()));
        // The part file went, and with it every folder the install made for it.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("endless")));
        QVERIFY(!m_config->contains("sdk/download/endless"));
    }

    // A resumed download paused while the disk holds a write, and resumed again at once: the
    // transfer let go appends its last bytes once the write returns, and the next one starts only
    // after that, from the size they left, so that the archive is the one served, byte for byte.
    // A write the disk never gives back holds no resume for good: the download ends as failed at
    // the wait's limit, asks the service no more, and leaves no part file for a later transfer.
    void aQuickResumeGoesOnWhereTheHeldWriteEnded_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::newRow("the write returns") << true;
        QTest::newRow("the write never returns") << false;
    }

    void aQuickResumeGoesOnWhereTheHeldWriteEnded()
    {
        QFETCH(bool, returns);
        Fakes::PackageFolder folder;
        const QByteArray served =
            folder.addArchive(QStringLiteral("sdk"), QStringLiteral("held"), Fakes::PackageFolder::pseudoRandom(1 << 20));
        Fakes::SignedInClient client(QStringLiteral("developer"), Rest::DEFAULT_HOST_PAUSE, folder.path());
        QVERIFY2(client.isReady(), qPrintable(client.errorString()));
        client.service().addSwitch(LocalService::Switch::throttle(16384, std::chrono::milliseconds(10)));
        const auto downloads = [&client] {
            const auto requests = client.service().requests();
            return std::count_if(requests.cbegin(), requests.cend(),
                                 [](const auto &request) { return request.path == "/downloadSdk"; });
        };
        Fakes::HeldWrites disk;
        if (!returns)
            disk.waitAtMost(std::chrono::milliseconds(500));
        const QString archive = m_dir.filePath("held/held.zip");
        Pk::Private::SdkDownloadTask task("held", QStringLiteral("Held"), archive, client.rest(), *m_fs, -1,
                                          served.size(), {served.size(), true});
        task.run();
        QTRY_VERIFY(task.current() > 0);
        task.pause();
        task.resume();
        const qint64 resumedAt = task.current();
        QTRY_VERIFY(task.current() > resumedAt);
        disk.holdNext();
        QTRY_VERIFY(disk.isHolding());

        task.pause();
        task.resume();
        if (!returns) {
            QTRY_COMPARE_WITH_TIMEOUT(task.state(), Pk::Task::State::Failed, 30000);
            QCOMPARE(downloads(), 2);
            QVERIFY(!QFile::exists(archive + ".part"));
            QVERIFY(!QFile::exists(archive));
            return;
        }
        // Time for a resume that did not wait to ask the service.
        QTest::qWait(300);
        QCOMPARE(downloads(), 2);
        disk.release();
        QTRY_COMPARE_WITH_TIMEOUT(task.state(), Pk::Task::State::Completed, 60000);

        QCOMPARE(downloads(), 3);
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray held = file.readAll();
        QCOMPARE(held.size(), served.size());
        QVERIFY(held == served);
    }

    void aRestoredDownloadGoesOnWhereTheHeldWriteEnded_data()
    {
        QTest::addColumn<bool>("resumedLater");
        QTest::newRow("started at once") << false;
        QTest::newRow("resumed once the write has landed") << true;
    }

    // A download let go while the disk holds a write, as the end of a session leaves it (paused,
    // then gone), and restored by the next session from the size its part file had then: the held
    // write still lands, and the transfer goes on from what the file holds once it has, so that
    // the archive is the one served, byte for byte.
    void aRestoredDownloadGoesOnWhereTheHeldWriteEnded()
    {
        QFETCH(bool, resumedLater);
        Fakes::PackageFolder folder;
        const QByteArray served = folder.addArchive(QStringLiteral("sdk"), QStringLiteral("restored"),
                                                    Fakes::PackageFolder::pseudoRandom(1 << 20));
        Fakes::SignedInClient client(QStringLiteral("developer"), Rest::DEFAULT_HOST_PAUSE, folder.path());
        QVERIFY2(client.isReady(), qPrintable(client.errorString()));
        client.service().addSwitch(LocalService::Switch::throttle(16384, std::chrono::milliseconds(10)));
        Fakes::HeldWrites disk;
        const QString archive = m_dir.filePath("restored/restored.zip");
        const Pk::ArchiveBound bound{served.size(), true};
        auto ended = std::make_unique<Pk::Private::SdkDownloadTask>("restored", QStringLiteral("Restored"), archive,
                                                                    client.rest(), *m_fs, -1, served.size(), bound);
        ended->run();
        QTRY_VERIFY(ended->current() > 0);
        disk.holdNext();
        QTRY_VERIFY(disk.isHolding());
        ended->pause();
        ended.reset();

        Pk::Private::SdkDownloadTask restored("restored", QStringLiteral("Restored"), archive, client.rest(), *m_fs,
                                              QFileInfo(archive + QStringLiteral(".part")).size(), served.size(),
                                              bound);
        if (resumedLater) {
            disk.release();
            bool landed = false;
            Rest::Resource::afterWritesTo(archive + QStringLiteral(".part"), this, [&landed](bool free) { landed = free; });
            QTRY_VERIFY(landed);
            restored.resume();
        } else {
            restored.run();
            disk.release();
        }
        QTRY_VERIFY_WITH_TIMEOUT(restored.state() == Pk::Task::State::Completed
                                     || restored.state() == Pk::Task::State::Failed,
                                 60000);

        QCOMPARE(restored.state(), Pk::Task::State::Completed);
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray held = file.readAll();
        QCOMPARE(held.size(), served.size());
        QVERIFY(held == served);
    }

    // The demo template holds versions of both systems, newest first, in three pages: each page
    // adds its versions for this system after the ones before, and the last one ends the paging.
    void demoTemplateVersionsPageByPage()
    {
        const QString name = QStringLiteral("first-person");
        Pk::TemplateProvider provider(*m_rest);
        const auto templates = Base::waitResult(provider.fetch());
        QVERIFY(templates);
        QVector<QVector<QByteArray>> pages{ids(provider.getTemplateVersions(name))};
        for (int round = 0; provider.hasMoreTemplateVersions(name); ++round) {
            QVERIFY2(round < 3, "paging does not end");
            QVERIFY(Base::waitResult(provider.fetchTemplateVersions(name)));
            pages.append(ids(provider.getTemplateVersions(name)));
        }

        const QVector<QByteArray> firstPage{"template_first-person2.0.0_12linux", "template_first-person2.0.0_9linux",
                                            "template_first-person2.0.0_5linux", "template_first-person2.0.0_3linux"};
        const QVector<QByteArray> secondPage = firstPage
                                               + QVector<QByteArray>{"template_first-person1.4.0_5linux",
                                                                     "template_first-person1.3.0_4linux",
                                                                     "template_first-person1.2.0_3linux",
                                                                     "template_first-person1.1.0_2linux"};
        QCOMPARE(pages, (QVector<QVector<QByteArray>>{
                            firstPage, secondPage, secondPage + QVector<QByteArray>{"template_first-person1.0.0_1linux"}}));
    }

    void demoSdkFromTheCatalogue()
    {
        Pk::SdkProvider provider(*m_rest);
        const Pk::Result<QVector<Pk::Sdk>> catalogue = Base::waitResult(provider.fetch());
        QVERIFY(catalogue);
        const auto offered = std::find_if(catalogue->cbegin(), catalogue->cend(),
                                          [](const Pk::Sdk &sdk) { return sdk.id == DEMO_SDK_ID; });
        QVERIFY(offered != catalogue->cend());
        const Pk::Sdk sdk = *offered;

        Pk::SdkService sdks(*m_fs, *m_config, *m_rest);
        Pk::SdkRegistry registry(*m_fs, *m_config, QStringLiteral("sdk/installed"));
        // What the SDK page does with the service's signals.
        connect(&sdks, &Pk::PackageService::installed, &registry,
                [&](const QByteArray &, const QString &path) { QVERIFY(registry.import(path)); });
        connect(&sdks, &Pk::PackageService::uninstalled, &registry,
                [&](const QByteArray &, const QString &path) {
                    const auto element = registry.findByPath(path);
                    QVERIFY(element != registry.end());
                    registry.remove(element.key());
                });
        QSignalSpy installed(&sdks, &Pk::PackageService::installed);
        QSignalSpy added(&registry, &Pk::SdkRegistry::added);
        QSignalSpy removed(&registry, &Pk::SdkRegistry::removed);
        const QString folder = m_dir.filePath("data/sdks/tessel_linux_2.19.0_bin");

        QVERIFY(sdks.install(sdk, {}));
        QVERIFY(added.wait(30000));
        QCOMPARE(installed.at(0).at(0).toByteArray(), sdk.id);
        QCOMPARE(installed.at(0).at(1).toString(), folder);
        QCOMPARE(added.at(0).at(0).toByteArray(), sdk.id);
        QCOMPARE(m_config->getValue("sdk/installed/" + QString::fromLatin1(DEMO_SDK_ID)).toString(), folder);
        // The record read from the installed folder is the SDK the catalogue offered.
        const Pk::Sdk recorded = registry.element(sdk.id).value;
        QCOMPARE(recorded.name, sdk.name);
        QCOMPARE(recorded.edition, sdk.edition);
        QCOMPARE(recorded.type, sdk.type);
        QCOMPARE(recorded.version, sdk.version);
        QCOMPARE(recorded.internalVersion, sdk.internalVersion);
        QCOMPARE(recorded.osType, sdk.osType);
        QVERIFY(QFileInfo(folder + "/utils/README.txt").isFile());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("data/.tmp")));

        QVERIFY(sdks.uninstall(sdk, folder));
        QVERIFY(removed.wait(30000));
        QVERIFY(!registry.contains(sdk.id));
        QVERIFY(!m_config->contains("sdk/installed/" + QString::fromLatin1(DEMO_SDK_ID)));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("data/sdks")));
    }
};

QTEST_GUILESS_MAIN(tst_PkInstall)
#include "tst_pkinstall.moc"
