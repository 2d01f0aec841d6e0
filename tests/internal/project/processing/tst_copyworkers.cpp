/*
 * Checks the two index-sharing helpers for 1, 2 and 4 workers. Both shareInRuns and
 * shareAmongWorkers are checked without a stop condition. shareAmongWorkers is then given a stop
 * condition, and the indices that ran must be exactly those below its return value.
 */
#include <project/processing/CopyWorkers.h>

#include <QTest>

#include <atomic>
#include <vector>

// The sharing that the copies, stamps and removals of a project task rely on: every index runs
// exactly once, and after a stop the count returned is exactly what ran.
class tst_CopyWorkers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyIndexRunsOnce_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("count");
        for (const int workers : {1, 2, 4}) {
            // The counts include 0, and counts smaller than the number of workers, so some workers
            // get no index.
            for (const int count : {0, 1, 3, 1000})
                QTest::addRow("%d workers, %d indices", workers, count) << workers << count;
        }
    }

    void everyIndexRunsOnce()
    {
        QFETCH(int, workers);
        QFETCH(int, count);
        // Atomic because workers may call the function at the same time.
        std::vector<std::atomic_int> shared(static_cast<size_t>(count));
        std::vector<std::atomic_int> inRuns(static_cast<size_t>(count));
        QCOMPARE(Pr::Private::shareAmongWorkers(workers, count, [&](int i) { ++shared[size_t(i)]; }), count);
        Pr::Private::shareInRuns(workers, count, [&](int i) { ++inRuns[size_t(i)]; });
        for (int i = 0; i < count; ++i) {
            QCOMPARE(shared[size_t(i)].load(), 1);
            QCOMPARE(inRuns[size_t(i)].load(), 1);
        }
    }

    void aStopLeavesExactlyTheIndicesBelowTheCount_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("1 worker") << 1;
        QTest::newRow("4 workers") << 4;
    }

    void aStopLeavesExactlyTheIndicesBelowTheCount()
    {
        QFETCH(int, workers);
        constexpr int COUNT = 1000;
        std::vector<std::atomic_int> ran(COUNT);
        std::atomic_int done{0};
        // With several workers, indices already taken when the stop is seen still run, so taken
        // may pass 100 but must stay below 1000.
        const int taken = Pr::Private::shareAmongWorkers(
            workers, COUNT,
            [&](int i) {
                ++ran[size_t(i)];
                ++done;
            },
            [&] { return done.load() >= 100; });
        QVERIFY(taken >= 100 && taken < COUNT);
        // What ran must be the prefix 0 to taken - 1, each index once, and nothing beyond it.
        for (int i = 0; i < COUNT; ++i)
            QCOMPARE(ran[size_t(i)].load(), i < taken ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(tst_CopyWorkers)
#include "tst_copyworkers.moc"
