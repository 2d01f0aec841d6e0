/*
 * Tests for Tbb::QJob: the status and signals a run leaves behind, queued delivery of its signals
 * to other threads, casting by class name, how an executor frames a run, and how queue policies
 * are kept and consulted. OutcomeJob ends its run with a chosen status, FakePolicy logs every call
 * into a shared Record and can refuse to run, RecordingExecutor logs each step of a run with the
 * job's status, and recordSignals logs the QJob signals. Most tests build a job, hand it to a
 * Tbb::Scheduler, wait with finish() or a timed poll, and then compare the Record's entries in
 * order.
 */
#include "TestJobs.h"

#include <tbb/DefaultExecutor.h>
#include <tbb/QJob.h>
#include <tbb/QueuePolicy.h>
#include <tbb/Scheduler.h>
#include <tbb/Thread.h>

#include <QTest>
#include <QThread>

#include <atomic>

using Tbb::JobInterface;
using TbbTest::Record;

namespace {

// Ends its run with the status it was given (0: leaves it alone).
class OutcomeJob : public Tbb::QJob
{
public:
    explicit OutcomeJob(int statusToSet)
        : m_statusToSet(statusToSet)
    {}

    void run(Tbb::JobPtr, Tbb::Thread *) override
    {
        // The raw int is cast to the status enum, so the data rows of outcome can name statuses by
        // number.
        if (m_statusToSet)
            setStatus(JobInterface::JobStatus(m_statusToSet));
    }

private:
    int m_statusToSet;
};

// Queue policy that logs each call into a shared Record as "<name> <call>" and answers canRun from
// a flag that the test can turn on later with allow().
class FakePolicy : public Tbb::QueuePolicy
{
public:
    explicit FakePolicy(const QString &name, Record &record, bool allows = true)
        : m_name(name)
        , m_record(record)
        , m_allows(allows)
    {}

    void allow() { m_allows = true; }
    int refusals() const { return m_refusals; }

    bool canRun(const Tbb::JobPtr &) override
    {
        // The flag is read once, so the logged answer and the returned one agree even if allow()
        // runs in between.
        const bool allows = m_allows;
        m_record.add(m_name + (allows ? " canRun yes" : " canRun no"));
        if (!allows)
            ++m_refusals;
        return allows;
    }
    void free(const Tbb::JobPtr &) override { m_record.add(m_name + " free"); }
    void cancel(const Tbb::JobPtr &) override { m_record.add(m_name + " cancel"); }
    // Only policies still on a job's list get this call when the job is destroyed, as
    // policyListKeepsOneEntryEach checks.
    void destructed(Tbb::Job *) override { m_record.add(m_name + " destructed"); }

private:
    QString m_name;
    // Held by reference, so the Record must outlive the policy.
    Record &m_record;
    // Atomic because the test thread reads and flips these while the scheduler consults the
    // policy.
    std::atomic<bool> m_allows;
    std::atomic<int> m_refusals{0};
};

// Records the frame of a run and the status the job has at each step.
class RecordingExecutor : public Tbb::DefaultExecutor
{
public:
    explicit RecordingExecutor(Record &record)
        : m_record(record)
    {}

    void begin(const Tbb::JobPtr &job, Tbb::Thread *thread) override
    {
        note("begin", job);
        DefaultExecutor::begin(job, thread);
    }
    void execute(const Tbb::JobPtr &job, Tbb::Thread *thread) override
    {
        note("execute", job);
        DefaultExecutor::execute(job, thread);
    }
    void end(const Tbb::JobPtr &job, Tbb::Thread *thread) override
    {
        note("end", job);
        DefaultExecutor::end(job, thread);
    }
    void cleanup(const Tbb::JobPtr &job, Tbb::Thread *) override { note("cleanup", job); }

private:
    void note(const char *step, const Tbb::JobPtr &job)
    {
        // The status is read before the base step runs, so each entry shows what the job held on
        // entering that step, e.g. "execute 3".
        m_record.add(QStringLiteral("%1 %2").arg(QLatin1String(step)).arg(job->getStatus()));
    }

    Record &m_record;
};

// Direct connections add each entry in the emitting thread at the moment of emission, so the order
// is exact; the job is the context object, so the connections end with it.
void recordSignals(Tbb::QJob *job, Record &record)
{
    const auto add = [&record](const char *name) {
        // The outer lambda makes one slot per name; the name points to a string literal, so the
        // captured pointer stays valid.
        return [&record, name](Tbb::JobPtr) { record.add(QLatin1String(name)); };
    };
    QObject::connect(job, &Tbb::QJob::started, job, add("started"), Qt::DirectConnection);
    QObject::connect(job, &Tbb::QJob::succeed, job, add("succeed"), Qt::DirectConnection);
    QObject::connect(job, &Tbb::QJob::failed, job, add("failed"), Qt::DirectConnection);
    QObject::connect(job, &Tbb::QJob::done, job, add("done"), Qt::DirectConnection);
}

} // namespace

class tst_Job : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A run that sets nothing ends with status 4 and success; statuses 5 and 6 set by run stay as
    // they are, fail the job and both emit failed before done.
    void outcome_data()
    {
        QTest::addColumn<int>("statusSetByRun");
        QTest::addColumn<int>("finalStatus");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QStringList>("signalOrder");
        QTest::newRow("left alone") << 0 << 4 << true << QStringList{"started", "succeed", "done"};
        QTest::newRow("failed") << 5 << 5 << false << QStringList{"started", "failed", "done"};
        QTest::newRow("aborted") << 6 << 6 << false << QStringList{"started", "failed", "done"};
    }

    void outcome()
    {
        QFETCH(int, statusSetByRun);
        QFETCH(int, finalStatus);
        QFETCH(bool, success);
        QFETCH(QStringList, signalOrder);

        // A shared pointer is needed because the scheduler and the signals take a JobPtr.
        auto job = std::make_shared<OutcomeJob>(statusSetByRun);
        QCOMPARE(job->getStatus(), JobInterface::New);
        Record record;
        recordSignals(job.get(), record);
        Tbb::Scheduler scheduler;
        scheduler.enqueue({job});
        // finish() returns only after the job has run, so the checks below see its final status
        // and all its signals.
        scheduler.finish();

        QCOMPARE(int(job->getStatus()), finalStatus);
        QVERIFY(job->isFinished());
        QCOMPARE(job->isSuccess(), success);
        QCOMPARE(record.entries(), signalOrder);
    }

    // done is emitted on a worker thread; with the default connection and a receiver in the test
    // thread the slot is queued, so it runs inside QTRY's event processing on the test thread.
    void signalsReachReceiversInOtherThreadsQueued()
    {
        auto job = std::make_shared<OutcomeJob>(0);
        // Both spellings must give the registered JobPtr metatype, which a queued connection needs
        // to copy the argument.
        QCOMPARE(QMetaType::type("Tbb::JobPtr"), qMetaTypeId<Tbb::JobPtr>());
        QCOMPARE(QMetaType::type("tbb::JobPtr"), qMetaTypeId<Tbb::JobPtr>());
        QObject receiver;
        Tbb::JobPtr received;
        QThread *receivedOn = nullptr;
        connect(job.get(), &Tbb::QJob::done, &receiver, [&](Tbb::JobPtr self) {
            received = self;
            receivedOn = QThread::currentThread();
        });
        Tbb::Scheduler scheduler;
        scheduler.enqueue({job});
        QTRY_VERIFY_WITH_TIMEOUT(received != nullptr, 30000);
        // The argument carries the same shared pointer as the job itself.
        QCOMPARE(received, Tbb::JobPtr(job));
        QCOMPARE(receivedOn, QThread::currentThread());
    }

    void castsByClassName()
    {
        OutcomeJob job(0);
        // Pointers are compared as void* after casting to each base, since with several bases the
        // subobject addresses can differ; the bare name "Job" is matched too.
        QCOMPARE(job.qt_metacast("Tbb::QJob"), static_cast<void *>(static_cast<Tbb::QJob *>(&job)));
        QCOMPARE(job.qt_metacast("Job"), static_cast<void *>(static_cast<Tbb::Job *>(&job)));
    }

    // execute is called directly with a null thread and no scheduler, so only the executor frames
    // the run.
    void executorFramesTheRun()
    {
        Record record;
        RecordingExecutor executor(record);
        auto job = std::make_shared<OutcomeJob>(0);
        QCOMPARE(job->getExecutor(), Tbb::defaultExecutor());
        job->setExecutor(&executor);
        QCOMPARE(job->getExecutor(), &executor);

        job->execute(job, nullptr);
        // Each entry shows the status on entering the step: begin moves it from 1 to 3, execute to
        // 4 (the status outcome shows for a job left alone), and end leaves it at 4.
        QCOMPARE(record.entries(), (QStringList{"begin 1", "execute 3", "end 4", "cleanup 4"}));

        // A null executor is not stored; the job falls back to the default one.
        job->setExecutor(nullptr);
        QCOMPARE(job->getExecutor(), Tbb::defaultExecutor());
    }

    void policyListKeepsOneEntryEach()
    {
        Record record;
        FakePolicy first("first", record), second("second", record);
        auto job = std::make_shared<OutcomeJob>(0);
        job->addQueuePolicy(&first);
        // Adding the same policy twice keeps one entry, and removing one that is not on the list
        // changes nothing.
        job->addQueuePolicy(&first);
        job->removeQueuePolicy(&second);
        QCOMPARE(job->queuePolicies(), (QVector<Tbb::QueuePolicy *>{&first}));
        job->addQueuePolicy(&second);
        job->removeQueuePolicy(&first);
        QCOMPARE(job->queuePolicies(), (QVector<Tbb::QueuePolicy *>{&second}));
        // The job is its only owner here, so reset destroys it; only second, still on the list, is
        // told.
        job.reset();
        QCOMPARE(record.entries(), QStringList{"second destructed"});
    }

    void refusingPolicyHoldsJobBackAndCancelsTheOthers()
    {
        Record record;
        // second refuses until allow() is called.
        FakePolicy first("first", record), second("second", record, false);
        auto job = std::make_shared<OutcomeJob>(0);
        job->addQueuePolicy(&first);
        job->addQueuePolicy(&second);
        Tbb::Scheduler scheduler;
        scheduler.enqueue({job});

        // Waits until the scheduler has asked second at least once and been refused.
        QTRY_VERIFY_WITH_TIMEOUT(second.refusals() > 0, 30000);
        QCOMPARE(job->getStatus(), JobInterface::Queued);
        QCOMPARE(scheduler.queueLength(), 1);
        const QStringList refusedAttempt = record.entries().mid(0, 3);
        // Policies are asked in the order they were added; when second refuses, first, which had
        // said yes, is cancelled, and the job stays queued.
        QCOMPARE(refusedAttempt, (QStringList{"first canRun yes", "second canRun no", "first cancel"}));

        second.allow();
        // reschedule makes the scheduler try the held job again now that second allows it.
        scheduler.reschedule();
        scheduler.finish();
        QCOMPARE(job->getStatus(), JobInterface::Succeeded);
        QVERIFY(job->queuePolicies().isEmpty());
        const QStringList entries = record.entries();
        // More refused attempts may be logged before the last one, so only the first three and the
        // last four entries are compared; on success each policy is freed in order and the list is
        // emptied.
        QCOMPARE(entries.mid(entries.size() - 4),
                 (QStringList{"first canRun yes", "second canRun yes", "first free", "second free"}));
    }
};

QTEST_MAIN(tst_Job)
#include "tst_job.moc"
