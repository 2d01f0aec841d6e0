/*
 * Checks how one creation request's bar is computed and how a package task's percent is taken from
 * 64-bit counts. requestBar feeds each row either to App::prerequisiteProgress, while
 * prerequisites are still coming, or to App::projectTaskProgress, once the project task runs, and
 * compares the result with a CreationProgress. taskPercent checks App::Private::taskPercent on
 * unknown, zero and oversized totals. The last slot walks a total past 4 GiB to show the percent
 * never falls.
 */
#include <browser/app/project_creator/CreationProgress.h>
#include <browser/app/project_creator/Pipeline.h>

#include <QTest>

#include <limits>

using App::CreationProgress;

// Needed so QTest::addColumn and QFETCH can carry CreationProgress values in the data table.
Q_DECLARE_METATYPE(App::CreationProgress)

namespace QTest {
template <>
char *toString(const CreationProgress &progress)
{
    return qstrdup(QByteArray::number(progress.current) + '/' + QByteArray::number(progress.total));
}
} // namespace QTest

// How one request's bar moves: the prerequisites' share, the project task behind them, and the
// percent of a package task on 64-bit counts.
class tst_CreationProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestBar_data();
    void requestBar();
    void taskPercent_data();
    void taskPercent();
    void taskPercentRisesSteadilyBeyondFourGiB();
};

void tst_CreationProgress::requestBar_data()
{
    QTest::addColumn<bool>("inProjectTask");
    QTest::addColumn<uint>("pipelineCurrent");
    QTest::addColumn<uint>("pipelineTotal");
    QTest::addColumn<int>("taskCurrent");
    QTest::addColumn<int>("taskTotal");
    QTest::addColumn<CreationProgress>("expected");

    // The SDK is downloaded, the template was there: T = 200.
    QTest::newRow("SDK a quarter in") << false << 50u << 200u << 0 << 0 << CreationProgress{16, 100};
    // The expected values fit a prerequisite share of T out of T + 100: 200 × 100 / 300 = 66, and
    // 50 × 100 / 300 = 16 for the row above.
    QTest::newRow("SDK in place") << false << 200u << 200u << 0 << 0 << CreationProgress{66, 100};
    QTest::newRow("task starts at 66") << true << 200u << 200u << 0 << 100 << CreationProgress{66, 100};
    // The task's half adds 50 to T before the same division: (200 + 50) × 100 / 300 = 83.
    QTest::newRow("task halfway") << true << 200u << 200u << 50 << 100 << CreationProgress{83, 100};
    QTest::newRow("task ends at 100") << true << 200u << 200u << 100 << 100 << CreationProgress{100, 100};
    // SDK and template downloaded: T = 400.
    QTest::newRow("both, a quarter in") << false << 100u << 400u << 0 << 0 << CreationProgress{20, 100};
    // (400 + 50) × 100 / 500 = 90, so a larger T leaves less of the bar to the project task.
    QTest::newRow("both, task halfway") << true << 400u << 400u << 50 << 100 << CreationProgress{90, 100};
    // Nothing to download: the task's own numbers.
    QTest::newRow("pass-through") << true << 0u << 0u << 37 << 100 << CreationProgress{37, 100};
    QTest::newRow("pass-through of other units") << true << 0u << 0u << 3 << 7 << CreationProgress{3, 7};
    // 0x80000000 as an int is negative, and the row expects the task's own 5/10 as if nothing were
    // downloaded.
    QTest::newRow("total read as negative passes through")
        << true << 0u << 0x80000000u << 5 << 10 << CreationProgress{5, 10};
    // 600 × 100 / 500 = 120.
    QTest::newRow("120 clamped to 100") << false << 600u << 400u << 0 << 0 << CreationProgress{100, 100};
    // The largest uint with a total of 0 is expected to be held at 100 rather than overflowing
    // past it.
    QTest::newRow("largest report") << false << std::numeric_limits<uint>::max() << 0u << 0 << 0
                                    << CreationProgress{100, 100};
    QTest::newRow("task beyond its total") << true << 200u << 200u << 300 << 100
                                           << CreationProgress{100, 100};
    // A task total of -200 against T = 200 is expected to give 0/100, not a negative share.
    QTest::newRow("task total cancels the share") << true << 200u << 200u << 0 << -200
                                                  << CreationProgress{0, 100};
}

void tst_CreationProgress::requestBar()
{
    QFETCH(bool, inProjectTask);
    QFETCH(uint, pipelineCurrent);
    QFETCH(uint, pipelineTotal);
    QFETCH(int, taskCurrent);
    QFETCH(int, taskTotal);
    QFETCH(CreationProgress, expected);

    // Only one of the two functions runs per row; pipelineCurrent is unused on the task side and
    // the task columns on the prerequisite side.
    const CreationProgress progress = inProjectTask
                                          ? App::projectTaskProgress(pipelineTotal, taskCurrent, taskTotal)
                                          : App::prerequisiteProgress(pipelineCurrent, pipelineTotal);
    QCOMPARE(progress, expected);
}

void tst_CreationProgress::taskPercent_data()
{
    QTest::addColumn<qint64>("current");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<uint>("percent");

    // -1 is what an unreported count looks like; every row with an unknown or zero total expects
    // 0.
    QTest::newRow("not reported yet") << qint64(-1) << qint64(-1) << 0u;
    QTest::newRow("total unknown") << qint64(500) << qint64(-1) << 0u;
    QTest::newRow("total zero") << qint64(500) << qint64(0) << 0u;
    QTest::newRow("start") << qint64(0) << qint64(1000) << 0u;
    // 1 × 100 / 3 = 33.3, and the row expects truncation to 33.
    QTest::newRow("one third") << qint64(1) << qint64(3) << 33u;
    QTest::newRow("done") << qint64(1000) << qint64(1000) << 100u;
    QTest::newRow("beyond the total") << qint64(3000) << qint64(1000) << 100u;
    // 5 GiB is beyond 32 bits, so the percent has to be taken on 64-bit values: 5 × 100 / 6 = 83.
    QTest::newRow("5 GiB of 6 GiB") << (qint64(5) << 30) << (qint64(6) << 30) << 83u;
    // Half of the largest qint64 over the largest rounds down to just under one half, hence 49,
    // not 50.
    QTest::newRow("near the 64-bit limit")
        << std::numeric_limits<qint64>::max() / 2 << std::numeric_limits<qint64>::max() << 49u;
}

void tst_CreationProgress::taskPercent()
{
    QFETCH(qint64, current);
    QFETCH(qint64, total);
    QFETCH(uint, percent);

    QCOMPARE(App::Private::taskPercent(current, total), percent);
}

void tst_CreationProgress::taskPercentRisesSteadilyBeyondFourGiB()
{
    // The 12345 keeps the total from being a round multiple of the step, so the last step does not
    // land on it exactly.
    const qint64 total = (qint64(9) << 30) + 12345;
    uint previous = 0;
    // Steps of total / 1000 give about a thousand samples between 0 and the total.
    for (qint64 current = 0; current <= total; current += total / 1000) {
        const uint percent = App::Private::taskPercent(current, total);
        QVERIFY2(percent >= previous, qPrintable(QString::number(current)));
        QVERIFY(percent <= 100);
        // Never further than one percent from the exact share.
        QVERIFY(qAbs(double(percent) - double(current) * 100 / double(total)) < 1.0);
        previous = percent;
    }
    // The loop may stop short of the total, so the exact end is checked once more.
    QCOMPARE(App::Private::taskPercent(total, total), 100u);
}

QTEST_GUILESS_MAIN(tst_CreationProgress)
#include "tst_creationprogress.moc"
