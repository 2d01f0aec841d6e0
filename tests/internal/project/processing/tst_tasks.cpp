/*
 * Qt Test cases that check the base behaviour of the Pr task classes through small local
 * subclasses. One subclass only counts runs, one reports a fixed disk size, and one returns an
 * empty migration report. The checks go through both the C++ accessors and the meta-object system
 * (properties, notify signals, invokable methods), so names reached at run time are covered too.
 */
#include <project/MigrationReport.h>
#include <project/processing/Task.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

namespace {

class RunOnlyTask : public Pr::AsyncTask
{
    Q_OBJECT

public:
    // Counts calls so a test can tell that invoking run by name reached this override.
    void run() override { ++runs; }

    int runs = 0;
};

class SizedTask : public Pr::Task
{
    Q_OBJECT

public:
    void run() override {}
    // A value above the 32-bit range, so the property comparison fails if the value is narrowed to
    // 32 bits anywhere.
    qint64 diskSpaceUsage() const override { return 1234567890123; }
};

class ReportingTask : public Pr::MigrationTask
{
    Q_OBJECT

public:
    void run() override {}
    const Pr::MigrationReport &migrationReport() const override { return m_report; }

private:
    // Default-constructed and never changed, so migrationReport returns an empty report.
    Pr::MigrationReport m_report;
};

QMetaProperty propertyOf(const QObject &object, const char *name)
{
    const QMetaObject *meta = object.metaObject();
    // For an unknown name, indexOfProperty returns -1 and property(-1) yields an invalid
    // QMetaProperty, so the callers' checks fail.
    return meta->property(meta->indexOfProperty(name));
}

} // namespace

class tst_Tasks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsOfATaskThatOnlyRuns()
    {
        RunOnlyTask task;
        // Cancelling first shows that cancel on a task that is not cancellable leaves isCancelled
        // false.
        task.cancel();
        QCOMPARE(task.diskSpaceUsage(), 0);
        QCOMPARE(task.progress(), 0u);
        QCOMPARE(task.total(), 0u);
        QVERIFY(!task.isCancellable());
        QVERIFY(!task.isCancelled());
        QVERIFY(!task.hasFailed());
        QCOMPARE(task.property("failed"), QVariant(false));
        QCOMPARE(task.property("cancelled"), QVariant(false));
        QCOMPARE(task.property("progress"), QVariant(0u));
        QCOMPARE(task.property("total"), QVariant(0u));
        // invokeMethod returns false unless run can be reached by name through the meta-object.
        QVERIFY(QMetaObject::invokeMethod(&task, "run"));
        QCOMPARE(task.runs, 1);
    }

    void discSpaceUsageReadsDiskSpaceUsage()
    {
        SizedTask task;
        QCOMPARE(task.property("discSpaceUsage").toLongLong(), task.diskSpaceUsage());
        QVERIFY(propertyOf(task, "discSpaceUsage").isConstant());
    }

    void notifySignals()
    {
        RunOnlyTask task;
        // Both total and progress name progressChanged as their notify signal, so one emission
        // refreshes both properties.
        QCOMPARE(propertyOf(task, "total").notifySignal().name(), "progressChanged");
        QCOMPARE(propertyOf(task, "progress").notifySignal().name(), "progressChanged");
        QCOMPARE(propertyOf(task, "cancelled").notifySignal().name(), "cancelled");

        QSignalSpy progress(&task, &Pr::AsyncTask::progressChanged);
        QSignalSpy cancelled(&task, &Pr::AsyncTask::cancelled);
        emit task.progressChanged();
        emit task.cancelled();
        QCOMPARE(progress.count(), 1);
        QCOMPARE(cancelled.count(), 1);
    }

    void invokableControls()
    {
        RunOnlyTask task;
        bool value = true;
        // value starts true, so a false result shows the invoked method wrote it.
        QVERIFY(QMetaObject::invokeMethod(&task, "isCancellable", Q_RETURN_ARG(bool, value)));
        QVERIFY(!value);
        value = true;
        QVERIFY(QMetaObject::invokeMethod(&task, "isCancelled", Q_RETURN_ARG(bool, value)));
        QVERIFY(!value);
        QVERIFY(QMetaObject::invokeMethod(&task, "cancel"));
    }

    void reportOfATaskWithoutMigrations()
    {
        const ReportingTask task;
        QVERIFY(task.migrationReport().errors.isEmpty());
        QVERIFY(task.migrationReport().logs.isEmpty());
        QVERIFY(!task.migrationReport().failed);
        QCOMPARE(task.migrationReport(), Pr::MigrationReport());
    }

    void reportsTravelInQueuedSignals()
    {
        const ReportingTask task;
        Q_UNUSED(task)
        QVERIFY(QMetaType::type("Pr::MigrationReport") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("Pr::MigrationLog") != QMetaType::UnknownType);

        Pr::MigrationReport report;
        report.errors << "line";
        report.logs << Pr::MigrationLog{Pr::MigrationLog::Kind::Template, "/p/template_migration.log"};
        report.failed = true;
        const QVariant copy = QVariant::fromValue(report);
        QCOMPARE(copy.value<Pr::MigrationReport>(), report);
        // Pins the numeric value of Kind::Source for code that handles the enum as an int.
        QCOMPARE(int(Pr::MigrationLog::Kind::Source), 1);
    }
};

QTEST_GUILESS_MAIN(tst_Tasks)
#include "tst_tasks.moc"
