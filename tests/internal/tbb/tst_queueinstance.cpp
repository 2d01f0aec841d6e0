// The queue of an application object once it has gone, and of the next one. Each function makes
// its applications itself, one after the other, as a program that runs another in its process.
#include "TestJobs.h"

#include <tbb/Queue.h>
#include <tbb/State.h>

#include <QCoreApplication>
#include <QTest>

#include <atomic>

using Tbb::JobPtr;
using Tbb::Queue;
using Tbb::StateID;
using TbbTest::makeJob;

class tst_QueueInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What runs after the application, such as the destructors of the objects that outlive it,
    // finds a queue that has ended: it runs nothing, holds nothing and is idle.
    void afterTheApplicationTheQueueHasEnded()
    {
        std::atomic<int> runs{0};
        {
            QByteArray name = "tst_queueinstance";
            int argc = 1;
            char *argv[] = {name.data(), nullptr};
            QCoreApplication application(argc, argv);
            Queue::instance()->enqueue(makeJob([&runs] { ++runs; }));
        }
        // The application's queue ran what it held to its end as it went.
        QCOMPARE(runs.load(), 1);

        QTest::ignoreMessage(QtWarningMsg, "The job queue has ended with the application: jobs queued from now on "
                                           "do not run");
        Queue *ended = Queue::instance();
        QVERIFY(ended);
        QCOMPARE(Queue::instance(), ended);
        QCOMPARE(ended->getState()->ID(), StateID::Destructed);
        const JobPtr job = makeJob([&runs] { ++runs; });
        ended->enqueue(job);
        QVERIFY(!ended->dequeue(job));
        QVERIFY(ended->isIdle());
        QVERIFY(ended->isEmpty());
        ended->finish();
        QCOMPARE(runs.load(), 1);
    }

    // An application object made after another has gone gets a queue of its own, which runs what
    // it is given, not the ended one of the first.
    void aLaterApplicationHasAQueueOfItsOwn()
    {
        std::atomic<int> runs{0};
        for (int made = 1; made <= 2; ++made) {
            QByteArray name = "tst_queueinstance";
            int argc = 1;
            char *argv[] = {name.data(), nullptr};
            QCoreApplication application(argc, argv);
            Queue *queue = Queue::instance();
            QCOMPARE(queue->parent(), &application);
            QCOMPARE(queue->getState()->ID(), StateID::Working);
            queue->enqueue(makeJob([&runs] { ++runs; }));
            queue->finish();
            QCOMPARE(runs.load(), made);
        }
    }
};

QTEST_APPLESS_MAIN(tst_QueueInstance)
#include "tst_queueinstance.moc"
