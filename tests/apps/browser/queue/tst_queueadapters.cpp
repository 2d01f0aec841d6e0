/*
 * Tests drive fake package tasks and services, and a fake project task manager, through their
 * setters and signals. They then read what the adapters report: state, action bits, error,
 * progress, and the enqueued and dequeued signals caught by QSignalSpy. Adapters removed from a
 * queue are deleted later, so tests hold them in QPointer and call runDeferredDeletes before
 * checking that they are gone. Soft assertions are caught through LogCapture, and each expected
 * one is announced with expectSoftAssertion before the event that raises it.
 */
#include "FakeTasks.h"

#include <browser/app/queue/ITaskAdapter.h>
#include <browser/app/queue/PackageTaskAdapter.h>
#include <browser/app/queue/PkServiceAdapter.h>
#include <browser/app/queue/ProjectTaskAdapter.h>
#include <browser/app/queue/ProjectTaskQueueAdapter.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/project/ProjectTaskManager.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// These declarations let QTest::addColumn and QFETCH carry the enums as data columns.
Q_DECLARE_METATYPE(Pk::Task::State)
Q_DECLARE_METATYPE(Pk::Task::Error)
Q_DECLARE_METATYPE(App::ITaskAdapter::State)
Q_DECLARE_METATYPE(Pr::TaskType)

using App::ITaskAdapter;
using Type = Pk::Task::Type;
using TaskState = Pk::Task::State;

namespace {

// Runs the deletions that were posted for later turns of the event loop.
void runDeferredDeletes()
{
    // A null receiver delivers the posted deletions to every object, so each adapter whose
    // deletion was deferred is destroyed here and the QPointers watching it turn null. The tests
    // never spin an event loop, so this is what makes those deletions happen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// spy.at(i) is the argument list of the i-th emission; its first argument is the adapter. Reading
// it as ITaskAdapter * needs the registration in initTestCase.
ITaskAdapter *adapterAt(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(0).value<ITaskAdapter *>();
}

Pr::ProjectTaskData taskData(Pr::TaskType type, const QString &name = QStringLiteral("demo"))
{
    Pr::ProjectTaskData data;
    data.name = name;
    data.type = type;
    // Only New data is marked cancellable, so the project adapter's actions can differ by type:
    // the New row expects 4, every other row 0.
    data.cancellable = type == Pr::TaskType::New;
    return data;
}

} // namespace

// The queue adapters turn the tasks of the package services and of the project task manager into
// what the page shows, and a stop into a cancel of whoever owns the task.
class tst_QueueAdapters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QSignalSpy can record the ITaskAdapter * argument of enqueued and dequeued only once the
    // type is registered.
    void initTestCase() { qRegisterMetaType<ITaskAdapter *>(); }

    // The actions column is the adapter's action bit mask. For downloads, every state that can go
    // on gives 6 and Running gives 5. An unzip offers nothing while New, and an uninstall offers
    // nothing in any listed state.
    void packageAdapterFollowsItsTask_data()
    {
        QTest::addColumn<Type>("type");
        QTest::addColumn<TaskState>("state");
        QTest::addColumn<ITaskAdapter::State>("adapterState");
        QTest::addColumn<int>("actions");

        using S = ITaskAdapter::State;
        QTest::newRow("download new") << Type::Download << TaskState::New << S::New << 6;
        QTest::newRow("download waiting") << Type::Download << TaskState::WaitingForRetry << S::Waiting << 6;
        QTest::newRow("download paused") << Type::Download << TaskState::Paused << S::Paused << 6;
        QTest::newRow("download suspended") << Type::Download << TaskState::Suspended << S::Suspended << 6;
        QTest::newRow("download running") << Type::Download << TaskState::Running << S::Running << 5;
        QTest::newRow("download stopped") << Type::Download << TaskState::Stopped << S::Stopped << 0;
        QTest::newRow("download failed") << Type::Download << TaskState::Failed << S::Failed << 0;
        QTest::newRow("unzip running") << Type::Unzip << TaskState::Running << S::Running << 5;
        QTest::newRow("unzip paused") << Type::Unzip << TaskState::Paused << S::Paused << 6;
        QTest::newRow("unzip suspended") << Type::Unzip << TaskState::Suspended << S::Suspended << 6;
        QTest::newRow("unzip new") << Type::Unzip << TaskState::New << S::New << 0;
        QTest::newRow("unzip completed") << Type::Unzip << TaskState::Completed << S::Completed << 0;
        QTest::newRow("uninstall new") << Type::Uninstall << TaskState::New << S::New << 0;
        QTest::newRow("uninstall running") << Type::Uninstall << TaskState::Running << S::Running << 0;
    }

    void packageAdapterFollowsItsTask()
    {
        QFETCH(Type, type);
        QFETCH(TaskState, state);
        QFETCH(ITaskAdapter::State, adapterState);
        QFETCH(int, actions);

        FakeTask task(type, "sdk", QStringLiteral("Tessel SDK"));
        task.setDiskSpaceUsage(1234);
        task.setProgress(10, 100);
        App::PackageTaskAdapter adapter(&task);
        QCOMPARE(adapter.name(), QStringLiteral("Tessel SDK"));
        QCOMPARE(adapter.diskSpaceUsage(), qint64(1234));
        QCOMPARE(adapter.current(), qint64(10));
        QCOMPARE(adapter.total(), qint64(100));
        // Compared as ints: for each listed type, the adapter's category has the same value as the
        // task type.
        QCOMPARE(int(adapter.category()), int(type));

        task.setState(state);
        QCOMPARE(adapter.state(), adapterState);
        QCOMPARE(adapter.actionBits(), actions);
        // A fresh adapter copies the same from a task already in that state.
        App::PackageTaskAdapter late(&task);
        QCOMPARE(late.state(), adapterState);
        QCOMPARE(late.actionBits(), actions);

        adapter.pause();
        adapter.resume();
        // Stop is not forwarded to the task: stops stays 0 while pause and resume each arrive
        // once.
        adapter.stop();
        QCOMPARE(task.pauses, 1);
        QCOMPARE(task.resumes, 1);
        QCOMPARE(task.stops, 0);
    }

    void waitingForRetryKeepsTheRowWithOtherActions()
    {
        FakeTask task(Type::Download, "sdk");
        task.setState(TaskState::Running);
        App::PackageTaskAdapter adapter(&task);
        QSignalSpy state(&adapter, &ITaskAdapter::stateChanged);
        QSignalSpy error(&adapter, &ITaskAdapter::errorChanged);
        QSignalSpy progress(&adapter, &ITaskAdapter::progressChanged);

        // Only the state changes here: the row stays, with one stateChanged and no error or
        // progress signal.
        task.setState(TaskState::WaitingForRetry);
        QCOMPARE(adapter.state(), ITaskAdapter::State::Waiting);
        QCOMPARE(adapter.actionBits(), 6);
        QCOMPARE(state.count(), 1);
        QCOMPARE(error.count(), 0);
        QCOMPARE(progress.count(), 0);
    }

    // A retry after the service's error answer is not a lost connection.
    void errorAnswerWaitsAsServiceError()
    {
        FakeTask task(Type::Download, "sdk");
        task.setState(TaskState::Running);
        App::PackageTaskAdapter adapter(&task);

        // The flag is set before the state change, because the adapter decides between Waiting and
        // ServiceError when that change arrives.
        task.setAnsweredWithError(true);
        task.setState(TaskState::WaitingForRetry);
        QCOMPARE(adapter.state(), ITaskAdapter::State::ServiceError);
        QCOMPARE(adapter.actionBits(), 6);
        App::PackageTaskAdapter late(&task);
        QCOMPARE(late.state(), ITaskAdapter::State::ServiceError);

        // Once the flag is cleared and the task runs again, the adapter shows Running rather than
        // a leftover ServiceError.
        task.setAnsweredWithError(false);
        task.setState(TaskState::Running);
        QCOMPARE(adapter.state(), ITaskAdapter::State::Running);
    }

    void errorFollowsTheStateChange()
    {
        FakeTask task(Type::Download, "sdk");
        App::PackageTaskAdapter adapter(&task);
        QSignalSpy error(&adapter, &ITaskAdapter::errorChanged);
        // Setting the error alone emits nothing. The adapter reads the error on the next state
        // change, here Paused.
        task.setError(Pk::Task::Error::NoDiskSpace);
        QCOMPARE(error.count(), 0);
        task.setState(TaskState::Paused);
        QCOMPARE(error.count(), 1);
        QCOMPARE(adapter.error(), ITaskAdapter::Error::NoDiskSpace);
    }

    void serviceAdapterShowsDownloadsUnzipsAndUninstalls()
    {
        ServiceParts parts;
        QueueService service(parts);
        App::PkServiceAdapter queue(service);
        QSignalSpy enqueued(&queue, &App::IQueueAdapter::enqueued);

        // Of four queued tasks, only three enqueue an adapter. The upgrade gets none, and the
        // unzip shows under Install.
        service.queue(Type::Download, "a");
        service.queue(Type::Upgrade, "b");
        service.queue(Type::Unzip, "c");
        service.queue(Type::Uninstall, "d");
        QCOMPARE(enqueued.count(), 3);
        QCOMPARE(adapterAt(enqueued, 0)->category(), ITaskAdapter::Category::Download);
        QCOMPARE(adapterAt(enqueued, 1)->category(), ITaskAdapter::Category::Install);
        QCOMPARE(adapterAt(enqueued, 2)->category(), ITaskAdapter::Category::Uninstall);
    }

    void dequeuedAdapterIsReadableUntilLaterTurn()
    {
        ServiceParts parts;
        QueueService service(parts);
        App::PkServiceAdapter queue(service);
        QSignalSpy enqueued(&queue, &App::IQueueAdapter::enqueued);
        FakeTask *task = service.queue(Type::Download, "a");
        QPointer<ITaskAdapter> adapter = adapterAt(enqueued, 0);

        QString nameInside;
        // The handler runs while the dequeued signal is being emitted, which proves the adapter
        // can still be read at that point.
        connect(&queue, &App::IQueueAdapter::dequeued, this,
                [&](ITaskAdapter *left) { nameInside = left->name(); });
        service.leave(task);
        QCOMPARE(nameInside, QStringLiteral("Task"));
        // Still alive after leave; it is destroyed only when the deferred deletions run.
        QVERIFY(adapter);
        runDeferredDeletes();
        QVERIFY(!adapter);

        // The end of an upgrade, which has no adapter, leaves nothing behind.
        QSignalSpy dequeued(&queue, &App::IQueueAdapter::dequeued);
        // The upgrade is queued and left in one step; no adapter ever existed for it, so nothing
        // is dequeued.
        service.leave(service.queue(Type::Upgrade, "b"));
        QCOMPARE(dequeued.count(), 0);
    }

    void stopCancelsThePackageAndLeavesTheTaskAlone()
    {
        ServiceParts parts;
        QueueService service(parts);
        App::PkServiceAdapter queue(service);
        QSignalSpy enqueued(&queue, &App::IQueueAdapter::enqueued);
        // The service stops the first queued task of a package: here a hidden upgrade, so a stop
        // of the shown removal through anything but the service would show on the removal.
        FakeTask *upgrade = service.queue(Type::Upgrade, "pkg");
        FakeTask *removal = service.queue(Type::Uninstall, "pkg");

        // Index 0 is the removal, because the upgrade queued before it got no adapter. The stop
        // lands on the upgrade, so it went through the service.
        adapterAt(enqueued, 0)->stop();
        QCOMPARE(upgrade->stops, 1);
        QCOMPARE(removal->stops, 0);
    }

    void failedDownloadKeepsItsReasonUntilClosed_data()
    {
        QTest::addColumn<Pk::Task::Error>("error");
        QTest::addColumn<bool>("kept");
        // Without a reason, a failed download is dequeued like any other.
        QTest::newRow("no reason") << Pk::Task::Error::None << false;
        QTest::newRow("full disk") << Pk::Task::Error::NoDiskSpace << true;
        QTest::newRow("larger than the package") << Pk::Task::Error::TooLarge << true;
    }

    // A download that failed for a reason keeps its row, saying why, until Stop closes it; the
    // close touches no task of the service, a new one of the same package included.
    void failedDownloadKeepsItsReasonUntilClosed()
    {
        QFETCH(Pk::Task::Error, error);
        QFETCH(bool, kept);
        ServiceParts parts;
        QueueService service(parts);
        App::PkServiceAdapter queue(service);
        QSignalSpy enqueued(&queue, &App::IQueueAdapter::enqueued);
        QSignalSpy dequeued(&queue, &App::IQueueAdapter::dequeued);
        FakeTask *task = service.queue(Type::Download, "pkg");
        QPointer<ITaskAdapter> adapter = adapterAt(enqueued, 0);

        // The error is set before Failed, so that the adapter takes the reason along with the
        // state change.
        task->setError(error);
        task->setState(TaskState::Failed);
        service.leave(task);
        // The deferred deletions run, so a dequeued adapter is already gone when the checks below
        // run.
        runDeferredDeletes();

        QCOMPARE(dequeued.count(), kept ? 0 : 1);
        QCOMPARE(bool(adapter), kept);
        if (!kept)
            return;
        QCOMPARE(adapter->state(), ITaskAdapter::State::Failed);
        QCOMPARE(int(adapter->error()), int(error));
        QCOMPARE(adapter->actionBits(), int(ITaskAdapter::Action::Stop));
        // A new download of the same package is queued before the stop, to show that the close
        // does not stop it.
        FakeTask *again = service.queue(Type::Download, "pkg");

        adapter->stop();
        // The stop alone dequeues the kept adapter, and it stays readable until the deferred
        // deletions run.
        QCOMPARE(dequeued.count(), 1);
        QCOMPARE(adapterAt(dequeued, 0), adapter.data());
        QCOMPARE(again->stops, 0);
        runDeferredDeletes();
        QVERIFY(!adapter);
    }

    void taskDestroyedBeforeItsAdapterIsNeverTouched()
    {
        ServiceParts parts;
        auto service = std::make_unique<QueueService>(parts);
        App::PkServiceAdapter queue(*service);
        QSignalSpy enqueued(&queue, &App::IQueueAdapter::enqueued);
        service->queue(Type::Download, "a")->setState(TaskState::Running);
        ITaskAdapter *adapter = adapterAt(enqueued, 0);
        QCOMPARE(adapter->actionBits(), 5);
        // Watching starts after Running, so the one stateChanged below comes from the service's
        // destruction.
        QSignalSpy state(adapter, &ITaskAdapter::stateChanged);

        // The service deletes its queue without dequeued signals.
        service.reset();
        // The adapter's one stateChanged comes from the task's destruction. Afterwards it offers
        // no actions but still gives the name it had.
        QCOMPARE(state.count(), 1);
        QCOMPARE(adapter->actionBits(), 0);
        QCOMPARE(adapter->name(), QStringLiteral("Task"));
        // These calls must reach nothing now that the task is gone; the test passes if they
        // return.
        adapter->pause();
        adapter->resume();
        adapter->stop();
    }

    void projectAdapterShowsCreateConfigureAndRemove_data()
    {
        QTest::addColumn<Pr::TaskType>("type");
        QTest::addColumn<ITaskAdapter::Category>("category");
        QTest::addColumn<int>("actions");
        using C = ITaskAdapter::Category;
        QTest::newRow("new") << Pr::TaskType::New << C::CreateProject << 4;
        QTest::newRow("configure") << Pr::TaskType::Configure << C::ConfigureProject << 0;
        // A cross-OS upgrade is shown as configuring the project.
        QTest::newRow("cross-os upgrade") << Pr::TaskType::CrossOsUpgrade << C::ConfigureProject << 0;
        QTest::newRow("remove") << Pr::TaskType::Remove << C::RemoveProject << 0;
    }

    void projectAdapterShowsCreateConfigureAndRemove()
    {
        QFETCH(Pr::TaskType, type);
        QFETCH(ITaskAdapter::Category, category);
        QFETCH(int, actions);

        Fakes::ProjectTaskManager manager;
        App::ProjectTaskQueueAdapter queue(manager);
        QSignalSpy enqueued(&queue, &App::IQueueAdapter::enqueued);
        QSignalSpy dequeued(&queue, &App::IQueueAdapter::dequeued);

        // Tasks are tracked by id: the progress and cancel below carry the default name, yet they
        // reach this adapter, whose name stays Demo.
        Q_EMIT manager.taskStarted(QStringLiteral("p1"), taskData(type, QStringLiteral("Demo")));
        QCOMPARE(enqueued.count(), 1);
        QPointer<ITaskAdapter> adapter = adapterAt(enqueued, 0);
        QCOMPARE(adapter->name(), QStringLiteral("Demo"));
        QCOMPARE(adapter->category(), category);
        QCOMPARE(adapter->actionBits(), actions);
        QCOMPARE(adapter->state(), ITaskAdapter::State::New);

        Q_EMIT manager.taskProgressChanged(QStringLiteral("p1"), taskData(type), 42, 100);
        QCOMPARE(adapter->current(), qint64(42));
        QCOMPARE(adapter->total(), qint64(100));

        // Stop asks the manager, which decides whether the task can be cancelled.
        adapter->stop();
        // The fake manager records each id it was asked to cancel. The adapter leaves on
        // taskCancelled, not on its own stop.
        QCOMPARE(manager.cancelled, QStringList{QStringLiteral("p1")});

        // Dequeued at once, but the adapter stays alive until the deferred deletions run.
        Q_EMIT manager.taskCancelled(QStringLiteral("p1"), taskData(type));
        QCOMPARE(dequeued.count(), 1);
        QVERIFY(adapter);
        runDeferredDeletes();
        QVERIFY(!adapter);
    }

    // A task that serves a queued request shows the request's figure from its start on, as the
    // request's card does; any other task its own numbers.
    void aRequestsTaskShowsTheRequestsFigure()
    {
        using Progress = App::ProjectTaskQueueAdapter::Progress;
        Fakes::ProjectTaskManager manager;
        App::ProjectTaskQueueAdapter queue(manager);
        Progress request{66, 100};
        // The callback gives a figure only for p1. For any other id it gives nullopt, and that
        // task's own progress is used.
        queue.followRequests([&request](const QString &id) {
            return id == QLatin1String("p1") ? tl::make_optional(request) : tl::nullopt;
        });
        QSignalSpy enqueued(&queue, &App::IQueueAdapter::enqueued);
        const auto type = Pr::TaskType::New;

        Q_EMIT manager.taskStarted(QStringLiteral("p1"), taskData(type));
        Q_EMIT manager.taskStarted(QStringLiteral("p2"), taskData(type));
        QPointer<ITaskAdapter> served = adapterAt(enqueued, 0);
        QPointer<ITaskAdapter> own = adapterAt(enqueued, 1);
        QCOMPARE(served->current(), qint64(66));
        QCOMPARE(served->total(), qint64(100));
        // p2 has had no progress yet, so its total is 0.
        QCOMPARE(own->total(), qint64(0));

        // Changing the request is not enough by itself. The progress signal for p1 makes the
        // adapter ask the callback again, so it shows 83 and ignores the 50.
        request = {83, 100};
        Q_EMIT manager.taskProgressChanged(QStringLiteral("p1"), taskData(type), 50, 100);
        Q_EMIT manager.taskProgressChanged(QStringLiteral("p2"), taskData(type), 7, 9);
        QCOMPARE(served->current(), qint64(83));
        QCOMPARE(own->current(), qint64(7));
        QCOMPARE(own->total(), qint64(9));
    }

    void projectAdapterIgnoresBackupsRepeatsAndStrangers()
    {
        Fakes::ProjectTaskManager manager;
        App::ProjectTaskQueueAdapter queue(manager);
        QSignalSpy enqueued(&queue, &App::IQueueAdapter::enqueued);
        QSignalSpy dequeued(&queue, &App::IQueueAdapter::dequeued);
        Fakes::LogCapture log;

        const auto backup = taskData(Pr::TaskType::Backup);
        // Backups are dropped at every step without a soft assertion, so neither their progress
        // nor their finish counts as being for a stranger.
        Q_EMIT manager.taskStarted(QStringLiteral("b"), backup);
        Q_EMIT manager.taskProgressChanged(QStringLiteral("b"), backup, 5, 100);
        Q_EMIT manager.taskFinished(QStringLiteral("b"), backup);
        QCOMPARE(enqueued.count(), 0);
        QCOMPARE(dequeued.count(), 0);
        QCOMPARE(log.softAsserts(), QStringList());

        Q_EMIT manager.taskStarted(QStringLiteral("p"), taskData(Pr::TaskType::New));
        // A second start for an id already shown is ignored, whatever its type, and raises no
        // assertion.
        Q_EMIT manager.taskStarted(QStringLiteral("p"), taskData(Pr::TaskType::Remove));
        QCOMPARE(enqueued.count(), 1);
        QCOMPARE(log.softAsserts(), QStringList());

        // Progress for an id that never started raises exactly this one soft assertion.
        Fakes::expectSoftAssertion("it != id2task_.end()");
        Q_EMIT manager.taskProgressChanged(QStringLiteral("unknown"),
                                           taskData(Pr::TaskType::Configure), 1, 100);
        QCOMPARE(log.softAsserts().size(), 1);

        // A type this page does not know is refused once, at its start.
        log.clear();
        Fakes::expectSoftAssertion("isKnown(data.type)");
        Q_EMIT manager.taskStarted(QStringLiteral("q"), taskData(static_cast<Pr::TaskType>(9)));
        QCOMPARE(enqueued.count(), 1);
        QCOMPARE(log.softAsserts().size(), 1);
        // Later events for the refused id raise no further assertion and dequeue nothing.
        Q_EMIT manager.taskProgressChanged(QStringLiteral("q"),
                                           taskData(static_cast<Pr::TaskType>(9)), 1, 100);
        Q_EMIT manager.taskFinished(QStringLiteral("q"), taskData(static_cast<Pr::TaskType>(9)));
        QCOMPARE(log.softAsserts().size(), 1);
        QCOMPARE(dequeued.count(), 0);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_QueueAdapters)
#include "tst_queueadapters.moc"
