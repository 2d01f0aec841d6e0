/*
 * Checks the base task's observable behaviour through a minimal subclass, and checks that an
 * upgrade task ignores every control call. It covers the values a new task starts with, which
 * state changes emit stateChanged and finished, and when setProgress reports a change. It also
 * checks which types the meta-object system knows by name and by value. Each test builds its own
 * task and watches its signals with QSignalSpy, so no state passes from one test to the next.
 */
#include <package/Task.h>
#include <package/private/Tasks/UpgradeTask.h>

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

using Pk::Task;

// Declaring State as a metatype lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Pk::Task::State)

namespace {

// The base class leaves type() to subclasses; this one fixes it to Download so that only the base
// class's own behaviour is under test.
class PlainTask : public Task
{
public:
    using Task::Task;
    Type type() const override { return Type::Download; }
};

} // namespace

class tst_PkTask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialValues();
    void setState_data();
    void setState();
    void finishedFollowsTheStateHandlersLeave_data();
    void finishedFollowsTheStateHandlersLeave();
    void setProgress_data();
    void setProgress();
    void metaTypes();
    void upgradeTaskDoesNothing();
};

void tst_PkTask::initialValues()
{
    PlainTask task("sdk-1", "SDK");

    QCOMPARE(task.id(), QByteArray("sdk-1"));
    QCOMPARE(task.name(), QString("SDK"));
    QCOMPARE(task.state(), Task::State::New);
    QCOMPARE(task.error(), Task::Error::None);
    // Current and total both start at -1, which setProgress_data relies on as the unchanged pair.
    QCOMPARE(task.current(), -1);
    QCOMPARE(task.total(), -1);
    QCOMPARE(task.diskSpaceUsage(), 0);
    task.setDiskSpaceUsage(4096);
    QCOMPARE(task.diskSpaceUsage(), 4096);
}

void tst_PkTask::setState_data()
{
    QTest::addColumn<Task::State>("state");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("finishes");

    // Setting the state a task already has emits nothing. Any other state emits stateChanged once,
    // and only Stopped, Completed and Failed also emit finished.
    QTest::newRow("same state") << Task::State::New << 0 << 0;
    QTest::newRow("running") << Task::State::Running << 1 << 0;
    QTest::newRow("waiting for retry") << Task::State::WaitingForRetry << 1 << 0;
    QTest::newRow("paused") << Task::State::Paused << 1 << 0;
    QTest::newRow("suspended") << Task::State::Suspended << 1 << 0;
    QTest::newRow("stopped") << Task::State::Stopped << 1 << 1;
    QTest::newRow("completed") << Task::State::Completed << 1 << 1;
    QTest::newRow("failed") << Task::State::Failed << 1 << 1;
}

void tst_PkTask::setState()
{
    QFETCH(Task::State, state);
    QFETCH(int, changes);
    QFETCH(int, finishes);
    PlainTask task("id", "name");
    QSignalSpy changed(&task, &Task::stateChanged);
    QSignalSpy finished(&task, &Task::finished);

    task.setState(state);

    QCOMPARE(task.state(), state);
    QCOMPARE(changed.size(), changes);
    QCOMPARE(finished.size(), finishes);
}

void tst_PkTask::finishedFollowsTheStateHandlersLeave_data()
{
    QTest::addColumn<Task::State>("set");
    QTest::addColumn<Task::State>("handlerSets");
    QTest::addColumn<int>("finishes");

    // Finished follows the state the stateChanged handler leaves, not the state first set.
    // Completed that the handler turns into Running gives no finished, while Running turned into
    // Failed gives one.
    QTest::newRow("moved away from a final state") << Task::State::Completed << Task::State::Running << 0;
    QTest::newRow("moved to a final state") << Task::State::Running << Task::State::Failed << 1;
    QTest::newRow("moved between final states") << Task::State::Completed << Task::State::Failed << 1;
}

void tst_PkTask::finishedFollowsTheStateHandlersLeave()
{
    QFETCH(Task::State, set);
    QFETCH(Task::State, handlerSets);
    QFETCH(int, finishes);
    PlainTask task("id", "name");
    connect(&task, &Task::stateChanged, this, [&] {
        // The handler changes the state only when it sees the first value, so its own nested
        // setState does not trigger it again.
        if (task.state() == set)
            task.setState(handlerSets);
    });
    QSignalSpy finished(&task, &Task::finished);

    task.setState(set);

    QCOMPARE(task.state(), handlerSets);
    QCOMPARE(finished.size(), finishes);
}

void tst_PkTask::setProgress_data()
{
    QTest::addColumn<qint64>("current");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("changes");

    // Passing the starting -1 and -1 changes nothing and emits nothing. Changing either value, or
    // both at once, emits progressChanged exactly once.
    QTest::newRow("unchanged") << qint64(-1) << qint64(-1) << 0;
    QTest::newRow("current only") << qint64(10) << qint64(-1) << 1;
    QTest::newRow("total only") << qint64(-1) << qint64(100) << 1;
    QTest::newRow("both") << qint64(10) << qint64(100) << 1;
}

void tst_PkTask::setProgress()
{
    QFETCH(qint64, current);
    QFETCH(qint64, total);
    QFETCH(int, changes);
    PlainTask task("id", "name");
    QSignalSpy changed(&task, &Task::progressChanged);

    task.setProgress(current, total);

    QCOMPARE(changed.size(), changes);
    QCOMPARE(task.current(), current);
    QCOMPARE(task.total(), total);
}

void tst_PkTask::metaTypes()
{
    const PlainTask task("id", "name");

    // The pointer type is looked up by its spelled name, so it must be registered under exactly
    // this string. The QVariant round trip then checks that the same address comes back.
    const int type = QMetaType::type("const Pk::Task *");
    QVERIFY(type != QMetaType::UnknownType);
    QCOMPARE(type, qMetaTypeId<const Pk::Task *>());
    QCOMPARE(QVariant::fromValue<const Pk::Task *>(&task).value<const Pk::Task *>(), &task);
    // The type is the only enumeration that the meta-object knows.
    QCOMPARE(Task::staticMetaObject.enumeratorCount(), 1);
    const QMetaEnum types = QMetaEnum::fromType<Task::Type>();
    // The Type keys must keep the values 0 to 3 in this order.
    QCOMPARE(types.keyToValue("Download"), 0);
    QCOMPARE(types.keyToValue("Unzip"), 1);
    QCOMPARE(types.keyToValue("Uninstall"), 2);
    QCOMPARE(types.keyToValue("Upgrade"), 3);
}

void tst_PkTask::upgradeTaskDoesNothing()
{
    Pk::Private::UpgradeTask task("sdk-old", "sdk-new");
    QSignalSpy changed(&task, &Task::stateChanged);

    // Every control call is made in turn; none may change the state or emit stateChanged.
    task.run();
    task.pause();
    task.resume();
    task.retry();
    task.stop();

    QCOMPARE(task.type(), Task::Type::Upgrade);
    QCOMPARE(task.id(), QByteArray("sdk-old"));
    QCOMPARE(task.targetId(), QByteArray("sdk-new"));
    // The second constructor argument is the target id, not a name, so the name stays empty.
    QCOMPARE(task.name(), QString());
    QCOMPARE(task.state(), Task::State::New);
    QCOMPARE(changed.size(), 0);
}

QTEST_GUILESS_MAIN(tst_PkTask)

#include "tst_pktask.moc"
