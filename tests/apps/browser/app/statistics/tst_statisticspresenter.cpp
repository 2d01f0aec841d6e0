/*
 * Unit checks of StatisticsPresenter against Fakes::RestService, whose statistics call stays open
 * until a slot replies, with both timers fired by hand. makePresenter builds the presenter over a
 * GatedSection, an ActiveProjectsCollector whose clock returns NOW and a
 * CopyDemoAsProjectCollector, with a 1500 ms wait limit; writeBatches prepares numbered batch
 * files and sendNext fires one send tick and waits for the upload it starts. The slots cover send
 * order, what each answer does to a batch, ticks ignored while work runs, the destructor's last
 * flush and wait, damaged batches and expiry stripping.
 */
#include <browser/app/statistics/StatisticsPresenter.h>

#include <statistics/FileStorage.h>
#include <statistics/collectors/RootCollector.h>
#include <statistics/collectors/projects/ActiveProjectsCollector.h>
#include <statistics/collectors/projects/CopyDemoAsProjectCollector.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/rest/RestService.h>

#include <package/Registries.h>
#include <tbb/Queue.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>

using App::StatisticsPresenter;
using QtExtras::FakeTimer;

// Lets Rest::Result<void> serve as a QTest data column.
Q_DECLARE_METATYPE(Rest::Result<void>)

namespace {

// Fixed clock for the active-projects collector: an entry expiring at NOW counts as expired, one
// at NOW + 1 stays.
constexpr qint64 NOW = 1'700'000'000;

// A section whose collection can be held up by the test and counts how often it ran.
class GatedSection final : public Statistics::ICollector
{
public:
    // Counts each call and wakes waiters before blocking while the gate is closed, so the test can
    // see a collection has started while it is held; the returned list holds the call's count, so
    // the first report's "gated" section is [1].
    QVariant collect() override
    {
        std::unique_lock lock(m_mutex);
        ++m_collections;
        m_changed.notify_all();
        // The predicate form rechecks m_open after every wake-up, so only open() lets a held
        // collection go on.
        m_changed.wait(lock, [this] { return m_open; });
        return QVariantList{m_collections};
    }
    QString getName() const override { return QStringLiteral("gated"); }

    // Takes effect for the next collection; nothing waits to be told of a close, so no notify is
    // needed.
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
    }
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Read under the mutex because collect runs while the test polls this count.
    int collections() const
    {
        std::lock_guard lock(m_mutex);
        return m_collections;
    }

private:
    // Mutable so the const collections() can lock it.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = true;
    int m_collections = 0;
};

QByteArray batch(const QString &demo)
{
    return QStringLiteral(R"({"copy_demo_as_project":[{"name":"%1"}],"version":1})").arg(demo).toUtf8();
}

// The demo named by an uploaded body.
QString demoOf(const QByteArray &body)
{
    // Name of the first copy_demo_as_project entry, or an empty string when the body lacks it.
    return QJsonDocument::fromJson(body)["copy_demo_as_project"][0]["name"].toString();
}

} // namespace

class tst_StatisticsPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each slot gets a new temporary directory, so batches never carry over; m_gate is cleared
    // until makePresenter sets it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_folder = m_dir->filePath("statistics/demo");
        m_fs = std::make_unique<Fakes::FileSystem>(m_config);
        m_registry = std::make_unique<Pk::SdkRegistry>(*m_fs, m_config, "sdk/installed");
        m_rest = std::make_unique<Fakes::RestService>();
        m_gate = nullptr;
    }

    void cleanup()
    {
        Tbb::Queue::instance()->finish();
        QCoreApplication::sendPostedEvents();
    }

    void theOldestBatchIsSentFirst()
    {
        // After the renumbering these are statistics_3 (c), _2 (b) and _1 (a).
        writeBatches({"a", "b", "c"});
        auto presenter = makePresenter();
        // The presenter asks for a repeating 300000 ms flush timer and a repeating 5000 ms send
        // timer.
        QCOMPARE(m_flushTimer->interval(), std::chrono::milliseconds(300000));
        QCOMPARE(m_sendTimer->interval(), std::chrono::milliseconds(5000));
        QVERIFY(m_flushTimer->repeats() && m_sendTimer->repeats());

        // c was written 120 s in the past, b 60 s and a now, so the upload order is oldest first.
        for (const QString demo : {"c", "b", "a"}) {
            QVERIFY(sendNext());
            QCOMPARE(demoOf(m_rest->statisticsBodies.last()), demo);
            QVERIFY(m_rest->statistics.reply({}));
        }
        QTRY_COMPARE(Fakes::listTree(m_folder), QStringList());
        // With every batch answered and deleted, one more tick makes no call.
        m_sendTimer->fire();
        QCOMPARE(m_rest->statistics.calls(), 3);
    }

    // The row names give the meaning of each error code: taken, a validation failure and an
    // unreadable answer delete the batch, while a network error or an unknown session keeps it.
    void theAnswerDecidesTheBatchesFate_data()
    {
        QTest::addColumn<Rest::Result<void>>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("taken") << Rest::Result<void>() << true;
        QTest::newRow("validation failed") << Rest::Result<void>(tl::make_unexpected(Rest::Error(5001, "no"))) << true;
        QTest::newRow("unreadable answer") << Rest::Result<void>(tl::make_unexpected(Rest::Error(2, {}))) << true;
        QTest::newRow("network error") << Rest::Result<void>(tl::make_unexpected(Rest::Error(1, {}))) << false;
        QTest::newRow("session unknown") << Rest::Result<void>(tl::make_unexpected(Rest::Error(1003, "x"))) << false;
    }

    // b, 60 s old, goes first from statistics_2.json; whether the file survives depends on the
    // row's answer. If kept, b is sent again after a; if deleted, a further tick leaves the count
    // at two calls.
    void theAnswerDecidesTheBatchesFate()
    {
        QFETCH(Rest::Result<void>, answer);
        QFETCH(bool, deleted);
        writeBatches({"a", "b"});
        auto presenter = makePresenter();
        QVERIFY(sendNext());
        QCOMPARE(demoOf(m_rest->statisticsBodies.last()), "b");
        QVERIFY(m_rest->statistics.reply(answer));
        QTRY_COMPARE(QFile::exists(m_folder + "/statistics_2.json"), !deleted);

        // A kept batch goes to the end of the queue, behind the other one.
        QVERIFY(sendNext());
        QCOMPARE(demoOf(m_rest->statisticsBodies.last()), "a");
        QVERIFY(m_rest->statistics.reply({}));
        QTRY_VERIFY(!QFile::exists(m_folder + "/statistics_1.json"));
        if (deleted) {
            m_sendTimer->fire();
            QCOMPARE(m_rest->statistics.calls(), 2);
        } else {
            QVERIFY(sendNext());
            QCOMPARE(demoOf(m_rest->statisticsBodies.last()), "b");
            QVERIFY(m_rest->statistics.reply({}));
        }
    }

    // Every answer is a network error, so neither batch is dropped and they alternate b, a, b, a
    // instead of the older one blocking the queue.
    void twoFailingBatchesTakeTurns()
    {
        writeBatches({"a", "b"});
        auto presenter = makePresenter();
        QStringList sent;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(sendNext());
            sent.append(demoOf(m_rest->statisticsBodies.last()));
            QVERIFY(m_rest->statistics.reply(tl::make_unexpected(Rest::Error(1, {}))));
        }
        QCOMPARE(sent, QStringList({"b", "a", "b", "a"}));
    }

    // With one upload unanswered, three more send ticks start nothing. A flush held in the closed
    // gate likewise ignores two further flush ticks, leaving one collection once it is released
    // and statistics.json written.
    void ticksDuringARunningSendOrFlushDoNothing()
    {
        writeBatches({"a", "b"});
        auto presenter = makePresenter();
        QVERIFY(sendNext());
        for (int i = 0; i < 3; ++i)
            m_sendTimer->fire();
        // Gives any wrongly queued work time to run before the call count is checked.
        QTest::qWait(50);
        QCOMPARE(m_rest->statistics.calls(), 1);

        m_gate->close();
        m_flushTimer->fire();
        QTRY_COMPARE(m_gate->collections(), 1);
        m_flushTimer->fire();
        m_flushTimer->fire();
        m_gate->open();
        QTRY_VERIFY(QFile::exists(m_folder + "/statistics.json"));
        QTest::qWait(50);
        QCOMPARE(m_gate->collections(), 1);

        // Once answered and finished, the next ticks start work again.
        QVERIFY(m_rest->statistics.reply({}));
        QVERIFY(sendNext());
        m_flushTimer->fire();
        QTRY_COMPARE(m_gate->collections(), 2);
        QVERIFY(m_rest->statistics.reply({}));
    }

    void destructionRightAfterConstructionWritesTheCurrentBatch()
    {
        // The destructor's last flush writes the current report even though no timer fired, and
        // sends nothing.
        makePresenter().reset();
        const QJsonObject report = QJsonDocument::fromJson(Fakes::readFile(m_folder + "/statistics.json")).object();
        QCOMPARE(report.value("version"), QJsonValue(1));
        QCOMPARE(report.value("gated"), QJsonValue(QJsonArray{1}));
        QCOMPARE(m_rest->statistics.calls(), 0);
    }

    // An upload is left open and another thread answers it 100 ms later, inside the 1500 ms wait
    // limit: the destructor handles that answer, deleting statistics_1.json, and still writes the
    // final statistics.json.
    void anAnswerDuringTheDestructorsWaitIsHandledFirst()
    {
        writeBatches({"a"});
        auto presenter = makePresenter();
        QVERIFY(sendNext());
        std::thread answer([this] {
            QThread::msleep(100);
            m_rest->statistics.reply({});
        });
        presenter.reset();
        answer.join();
        QVERIFY(!QFile::exists(m_folder + "/statistics_1.json"));
        QVERIFY(QFile::exists(m_folder + "/statistics.json"));
    }

    // A batch with nothing to send is dropped with a warning, never uploaded; the next one goes on.
    void aDamagedBatchIsDeletedUnsent_data()
    {
        QTest::addColumn<QByteArray>("content"); // a null array: the file is gone
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("not JSON") << QByteArray("{\"copy_demo_as_project\": [");
    }

    // The older batch b is damaged after construction, so it is the first one a send tick takes: a
    // single warning in the "Statistics" category, the file deleted and no upload, then a goes out
    // as call number one.
    void aDamagedBatchIsDeletedUnsent()
    {
        QFETCH(QByteArray, content);
        writeBatches({"a", "b"});
        auto presenter = makePresenter();
        const QString damaged = m_folder + "/statistics_2.json";
        if (content.isNull())
            QVERIFY(QFile::remove(damaged));
        else
            QVERIFY(Fakes::writeFile(damaged, content));
        // Created before the tick so the warning is caught.
        Fakes::LogCapture log;
        m_sendTimer->fire();
        QTRY_COMPARE(log.texts(QtWarningMsg, "Statistics").size(), 1);
        QVERIFY(!QFile::exists(damaged));
        QVERIFY(sendNext());
        QCOMPARE(demoOf(m_rest->statisticsBodies.last()), "a");
        QCOMPARE(m_rest->statistics.calls(), 1);
        QVERIFY(m_rest->statistics.reply({}));
        QTRY_COMPARE(Fakes::listTree(m_folder), QStringList());
    }

    // Two active entries expire at NOW and NOW + 1; only the later survives, and the body carries
    // no expires_at field at all.
    void sentBodiesHoldNoExpiredEntryAndNoMoment()
    {
        QVERIFY(Fakes::writeFile(
            m_folder + "/statistics.json",
            QStringLiteral(R"({"active_projects":[{"id":"old","expires_at":%1},{"id":"live","expires_at":%2}],)"
                           R"("copy_demo_as_project":[{"name":"d"}],"version":1})")
                .arg(NOW)
                .arg(NOW + 1)
                .toUtf8()));
        auto presenter = makePresenter();
        QVERIFY(sendNext());
        const QJsonObject body = QJsonDocument::fromJson(m_rest->statisticsBodies.last()).object();
        QCOMPARE(body.value("active_projects"), QJsonValue(QJsonArray{QJsonObject{{"id", "live"}}}));
        QCOMPARE(body.value("version"), QJsonValue(1));
        QVERIFY(!m_rest->statisticsBodies.last().contains("expires_at"));
        QVERIFY(m_rest->statistics.reply({}));
    }

private:
    // Files with the given demos, newest first, a minute apart.
    void writeBatches(const QStringList &newestFirst)
    {
        // Index i becomes statistics_(i+1).json, 60·i seconds old: for {"a", "b"} a is
        // statistics_1.json (now) and b is statistics_2.json (60 s old).
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < newestFirst.size(); ++i) {
            const QString path = m_folder + QStringLiteral("/statistics_%1.json").arg(i + 1);
            QVERIFY(Fakes::writeFile(path, batch(newestFirst.at(i))));
            QVERIFY(m_fs->setFileModificationTime(path, now.addSecs(-60 * i)));
        }
    }

    // m_gate points into the collector that the presenter owns, so it is only usable while that
    // presenter lives.
    std::unique_ptr<StatisticsPresenter> makePresenter()
    {
        auto gate = std::make_unique<GatedSection>();
        m_gate = gate.get();
        Statistics::Collectors children;
        children.push_back(std::move(gate));
        children.push_back(std::make_unique<Statistics::ActiveProjectsCollector>(*m_registry, nullptr,
                                                                                 [] { return NOW; }));
        children.push_back(std::make_unique<Statistics::CopyDemoAsProjectCollector>());
        StatisticsPresenter::Options options;
        options.flushTimer = FakeTimer::factory(m_flushTimer);
        options.sendTimer = FakeTimer::factory(m_sendTimer);
        options.waitLimit = std::chrono::milliseconds(1500);
        return std::make_unique<StatisticsPresenter>(
            std::make_shared<Statistics::FileStorage>(*m_fs, m_folder, "json"), *m_rest,
            std::make_unique<Statistics::RootCollector>(std::move(children)), nullptr, options);
    }

    // Fires the send timer and waits for the upload that it starts.
    bool sendNext()
    {
        // Takes the call count before firing and waits up to 5000 ms for exactly one more call;
        // false on timeout.
        const int calls = m_rest->statistics.calls();
        m_sendTimer->fire();
        return QTest::qWaitFor([&] { return m_rest->statistics.calls() == calls + 1; }, 5000);
    }

    Fakes::ConfigFile m_config;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    std::unique_ptr<Fakes::FileSystem> m_fs;
    std::unique_ptr<Pk::SdkRegistry> m_registry;
    std::unique_ptr<Fakes::RestService> m_rest;
    FakeTimer *m_flushTimer = nullptr;
    FakeTimer *m_sendTimer = nullptr;
    // Set by each makePresenter call; not owned.
    GatedSection *m_gate = nullptr;
};

QTEST_GUILESS_MAIN(tst_StatisticsPresenter)
#include "tst_statisticspresenter.moc"
