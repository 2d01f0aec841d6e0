#include <browser/app/queue/ITaskAdapter.h>
#include <browser/app/queue/PkServiceAdapter.h>
#include <browser/app/queue/QueuePresenter.h>
#include <browser/app/queue/private/TaskModel.h>

#include <fakes/base/Isolation.h>
#include <fakes/localservice/SignedInClient.h>
#include <fakes/qtextras/FakeTimer.h>

#include <package/Sdk.h>
#include <package/SdkProvider.h>
#include <package/Services/SdkService.h>

#include <config/ConfigFile.h>
#include <fs/FileSystem.h>
#include <tbb/Queue.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using App::ITaskAdapter;
using App::Private::TaskModel;

namespace {

constexpr char DEMO_SDK_ID[] = "tier0_bin_linux-2.19.0";

QVariant firstRow(const QAbstractItemModel *model, int role)
{
    return model->index(0, 0).data(role);
}

QStringList partFilesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.part")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

int partFiles(const QString &folder)
{
    return partFilesBelow(folder).size();
}

} // namespace

// An SDK of the local service installed through the real SDK service, watched on the queue page:
// its download, paused and resumed, its unpacking, and its end; a download stopped on the page; and
// a download resumed while the service is out of reach.
class tst_QueueInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Fakes::SignedInClient> m_client;
    Rest::RestService *m_rest = nullptr;
    std::unique_ptr<Cf::ConfigFile> m_config;
    std::unique_ptr<Fs::FileSystem> m_fs;
    Pk::Sdk m_sdk;

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
        m_client = std::make_unique<Fakes::SignedInClient>();
        QVERIFY2(m_client->isReady(), qPrintable(m_client->errorString()));
        m_rest = &m_client->rest();
        // Small pieces far apart, so that the page sees the download running.
        m_client->service().addSwitch(
            LocalService::Switch::throttle(256, std::chrono::milliseconds(40)).onPath("/downloadSdk"));
        m_config = std::make_unique<Cf::ConfigFile>();
        m_config->remove({});
        m_fs = std::make_unique<Fs::FileSystem>(*m_config);
        m_fs->setDataLocation(m_dir.filePath("data"));

        Pk::SdkProvider provider(*m_rest);
        const Pk::Result<QVector<Pk::Sdk>> catalogue = Base::waitResult(provider.fetch());
        QVERIFY(catalogue);
        const auto offered = std::find_if(catalogue->cbegin(), catalogue->cend(),
                                          [](const Pk::Sdk &sdk) { return sdk.id == DEMO_SDK_ID; });
        QVERIFY(offered != catalogue->cend());
        m_sdk = *offered;
    }

    void cleanupTestCase()
    {
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        m_fs.reset();
        m_config.reset();
        m_client.reset();
    }

    void installShownFromDownloadToEnd()
    {
        Pk::SdkService sdks(*m_fs, *m_config, *m_rest);
        App::QueuePresenter page;
        page.add(std::make_unique<App::PkServiceAdapter>(sdks));
        QAbstractItemModel *downloads = page.downloadTaskModel();
        QAbstractItemModel *installs = page.installTaskModel();

        QVERIFY(sdks.install(m_sdk, {}));
        QCOMPARE(downloads->rowCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(firstRow(downloads, TaskModel::CurrentRole).toLongLong() > 0, 10000);
        const qint64 first = firstRow(downloads, TaskModel::CurrentRole).toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(firstRow(downloads, TaskModel::CurrentRole).toLongLong() > first,
                                 10000);
        QCOMPARE(firstRow(downloads, TaskModel::ActionsRole).toInt(), 5);

        auto *task = firstRow(downloads, TaskModel::ItemRole).value<ITaskAdapter *>();
        task->pause();
        QTRY_COMPARE_WITH_TIMEOUT(firstRow(downloads, TaskModel::ActionsRole).toInt(), 6, 10000);
        QCOMPARE(task->state(), ITaskAdapter::State::Paused);
        task->resume();
        QTRY_COMPARE_WITH_TIMEOUT(downloads->rowCount(), 0, 30000);
        // The unpacking follows, then the queue is empty.
        QTRY_VERIFY_WITH_TIMEOUT(installs->rowCount() == 1 || QFileInfo::exists(installedFolder()),
                                 30000);
        QTRY_COMPARE_WITH_TIMEOUT(installs->rowCount(), 0, 30000);
        QVERIFY(QFileInfo(installedFolder()).isDir());
        QVERIFY(sdks.uninstall(m_sdk, installedFolder()));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(installedFolder()), 30000);
    }

    void downloadStoppedOnThePage()
    {
        Pk::SdkService sdks(*m_fs, *m_config, *m_rest);
        App::QueuePresenter page;
        page.add(std::make_unique<App::PkServiceAdapter>(sdks));
        QAbstractItemModel *downloads = page.downloadTaskModel();

        QVERIFY(sdks.install(m_sdk, {}));
        QTRY_VERIFY_WITH_TIMEOUT(firstRow(downloads, TaskModel::CurrentRole).toLongLong() > 0, 10000);
        QCOMPARE(partFiles(m_dir.path()), 1);
        firstRow(downloads, TaskModel::ItemRole).value<ITaskAdapter *>()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(downloads->rowCount(), 0, 10000);
        QCOMPARE(page.installTaskModel()->rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(partFiles(m_dir.path()), 0, 10000);
        QVERIFY(!sdks.contains(m_sdk.id));
    }

    void resumeWithoutAServiceHostSaysWhenItTriesAgain_data()
    {
        QTest::addColumn<bool>("serviceRetries");
        QTest::newRow("the service's retry goes on") << true;
        QTest::newRow("the user's resume goes on") << false;
    }

    // After an error answer the service's only host is out of service for a while: a resume on
    // the page then starts nothing, and the row says that it waits for the service and when the
    // service's retry tries again, sooner once the service answers again, until a try starts.
    void resumeWithoutAServiceHostSaysWhenItTriesAgain()
    {
        QFETCH(bool, serviceRetries);
        const std::chrono::milliseconds interval = Pk::PackageService::DEFAULT_RETRY_INTERVAL;
        const std::chrono::milliseconds pause = Rest::DEFAULT_HOST_PAUSE;
        // Whatever a row leaves behind, the next one starts afresh: the host in service and no
        // download saved.
        const auto afresh = qScopeGuard([this] {
            m_client->hosts().addHost(m_client->service().url(), 0);
            m_config->remove({});
        });
        QtExtras::FakeTimer *retry = nullptr;
        Pk::SdkService sdks(*m_fs, *m_config, *m_rest, nullptr, interval,
                            QtExtras::FakeTimer::factory(retry));
        sdks.init();
        App::QueuePresenter page;
        page.add(std::make_unique<App::PkServiceAdapter>(sdks));
        QAbstractItemModel *downloads = page.downloadTaskModel();
        const int retryAtRole = downloads->roleNames().key("retryAt", -1);

        const QDateTime before = QDateTime::currentDateTime();
        m_client->service().addSwitch(LocalService::Switch::status(503).onPath("/downloadSdk").times(1));
        QVERIFY(sdks.install(m_sdk, {}));
        auto *task = firstRow(downloads, TaskModel::ItemRole).value<ITaskAdapter *>();
        QTRY_COMPARE_WITH_TIMEOUT(task->state(), ITaskAdapter::State::ServiceError, 10000);
        QVERIFY(!firstRow(downloads, retryAtRole).isValid());

        QTest::ignoreMessage(QtWarningMsg, "Download not started: no service host is available");
        task->resume();
        QTRY_VERIFY_WITH_TIMEOUT(firstRow(downloads, retryAtRole).isValid(), 10000);
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(task->state(), ITaskAdapter::State::ServiceError);
        QCOMPARE(firstRow(downloads, TaskModel::ActionsRole).toInt(), 6);
        // The first retry after the host's pause, which began with the error answer.
        const QDateTime retryAt = firstRow(downloads, retryAtRole).toDateTime();
        QVERIFY2(retryAt >= before.addMSecs(pause.count())
                     && retryAt <= after.addMSecs((pause + interval).count()),
                 qPrintable(retryAt.toString(Qt::ISODateWithMs)));

        // The health check finds the service back before the pause ends: the next retry goes on;
        // out of service again before it, the first retry after the new pause. A health check then
        // finds it back again.
        QDateTime sooner;
        for (int flap = 0; flap < 2; ++flap) {
            const QDateTime checked = QDateTime::currentDateTime();
            QVERIFY(Base::waitResult(m_rest->healthCheck()));
            const QDateTime answered = QDateTime::currentDateTime();
            sooner = firstRow(downloads, retryAtRole).toDateTime();
            QVERIFY2(sooner >= checked && sooner <= answered.addMSecs(interval.count()),
                     qPrintable(sooner.toString(Qt::ISODateWithMs)));
            if (flap == 1)
                break;
            const QDateTime failed = QDateTime::currentDateTime();
            m_client->hosts().onHostFailed(m_client->service().url());
            const QDateTime later = firstRow(downloads, retryAtRole).toDateTime();
            QVERIFY2(later >= failed.addMSecs(pause.count())
                         && later <= QDateTime::currentDateTime().addMSecs((pause + interval).count()),
                     qPrintable(later.toString(Qt::ISODateWithMs)));
        }
        if (serviceRetries)
            retry->fire();
        else
            task->resume();
        QCOMPARE(task->state(), ITaskAdapter::State::Running);
        QVERIFY(!firstRow(downloads, retryAtRole).isValid());

        task->stop();
        QTRY_COMPARE_WITH_TIMEOUT(downloads->rowCount(), 0, 10000);
        sdks.deinit();
    }

    void aRestoredDownloadReadsAsItStood_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<ITaskAdapter::State>("state");
        QTest::newRow("paused") << true << ITaskAdapter::State::Paused;
        QTest::newRow("waiting for the connection") << false << ITaskAdapter::State::Waiting;
    }

    // A download that the last session ended with comes back as it stood, with the figure it had
    // reached, from its first row: paused until resumed, or waiting for the service, with when it
    // tries again; either offers Resume.
    void aRestoredDownloadReadsAsItStood()
    {
        QFETCH(bool, paused);
        QFETCH(ITaskAdapter::State, state);
        const auto afresh = qScopeGuard([this] {
            m_client->hosts().addHost(m_client->service().url(), 0);
            m_config->remove({});
        });
        qint64 saved = 0;
        qint64 savedTotal = 0;
        {
            Pk::SdkService sdks(*m_fs, *m_config, *m_rest);
            sdks.init();
            QVERIFY(sdks.install(m_sdk, {}));
            Pk::Task *download = sdks.tasks().value(0);
            QTRY_VERIFY_WITH_TIMEOUT(download->current() > 0, 10000);
            download->pause();
            if (!paused) {
                // The service out of reach: the resume waits for it.
                QTest::ignoreMessage(QtWarningMsg, "Download not started: no service host is available");
                m_client->hosts().onHostFailed(m_client->service().url());
                download->resume();
                QTRY_COMPARE_WITH_TIMEOUT(download->state(), Pk::Task::State::WaitingForRetry, 10000);
            }
            saved = download->current();
            savedTotal = download->total();
            sdks.deinit();
        }

        Pk::SdkService sdks(*m_fs, *m_config, *m_rest);
        App::QueuePresenter page;
        page.add(std::make_unique<App::PkServiceAdapter>(sdks));
        QAbstractItemModel *downloads = page.downloadTaskModel();
        QVector<ITaskAdapter::State> shown;
        connect(downloads, &QAbstractItemModel::rowsInserted, this, [&] {
            shown << firstRow(downloads, TaskModel::ItemRole).value<ITaskAdapter *>()->state();
        });
        if (!paused)
            QTest::ignoreMessage(QtWarningMsg, "Download not started: no service host is available");
        sdks.init();
        QCOMPARE(downloads->rowCount(), 1);
        auto *task = firstRow(downloads, TaskModel::ItemRole).value<ITaskAdapter *>();
        QTRY_COMPARE_WITH_TIMEOUT(task->state(), state, 10000);
        if (paused)
            QCOMPARE(shown, QVector<ITaskAdapter::State>{ITaskAdapter::State::Paused});
        else
            QVERIFY(firstRow(downloads, downloads->roleNames().key("retryAt", -1)).isValid());
        QCOMPARE(firstRow(downloads, TaskModel::ActionsRole).toInt(), 6);
        // A pause lets the download's thread finish the write it holds, so the figure restored is
        // what the part file holds, never less than what was shown.
        const QStringList parts = partFilesBelow(m_fs->getDataLocation());
        QCOMPARE(parts.size(), 1);
        const qint64 kept = QFileInfo(parts.first()).size();
        QVERIFY(kept >= saved);
        QCOMPARE(firstRow(downloads, TaskModel::CurrentRole).toLongLong(), kept);
        QCOMPARE(firstRow(downloads, TaskModel::TotalRole).toLongLong(), savedTotal);

        m_client->hosts().addHost(m_client->service().url(), 0);
        task->resume();
        QCOMPARE(task->state(), ITaskAdapter::State::Running);
        task->stop();
        QTRY_COMPARE_WITH_TIMEOUT(downloads->rowCount(), 0, 10000);
        sdks.deinit();
    }

private:
    QString installedFolder() const
    {
        return m_dir.filePath(QStringLiteral("data/sdks/tessel_linux_2.19.0_bin"));
    }
};

QTEST_GUILESS_MAIN(tst_QueueInstall)
#include "tst_queueinstall.moc"
