/*
 * Tests TaskModel, a list model with one row per task, and QueuePresenter, which sorts the tasks
 * of its adapters into one model per category. Each test makes StubTask objects, adds them to a
 * model directly or starts them through a StubQueue given to a presenter, changes them, and
 * watches the model's signals with QSignalSpy. The checks cover which roles each change reports,
 * the size, active-item and error signals, how progress is held back and coalesced, and how clear
 * empties the models and destroys the adapters together with their tasks.
 */
#include "StubTask.h"

#include <browser/app/queue/IQueueAdapter.h>
#include <browser/app/queue/QueuePresenter.h>
#include <browser/app/queue/private/TaskModel.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/qtextras/ModelChecks.h>

#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using App::ITaskAdapter;
using App::Private::TaskModel;
using Category = ITaskAdapter::Category;

namespace {

// Reads the role list of the i-th dataChanged emission, which is argument 2, after topLeft and
// bottomRight.
QVector<int> rolesOf(const QSignalSpy &dataChanged, int i)
{
    return dataChanged.at(i).at(2).value<QVector<int>>();
}

// A queue adapter that hands out the tasks the test gives it.
class StubQueue : public App::IQueueAdapter
{
    Q_OBJECT

public:
    // The queue keeps ownership of the task. enqueued is emitted with the new task before its
    // pointer is returned.
    StubTask *start(Category category, const QString &name)
    {
        tasks.push_back(std::make_unique<StubTask>(category, name));
        Q_EMIT enqueued(tasks.back().get());
        return tasks.back().get();
    }
    // Only announces the removal; the task stays owned in tasks until the queue itself is
    // destroyed.
    void end(StubTask *task) { Q_EMIT dequeued(task); }

    std::vector<std::unique_ptr<StubTask>> tasks;
};

} // namespace

// The models of the page: one row per task, the one role a change touches, the size, the first
// row and the error flag; and the presenter that sorts the tasks into them.
class tst_TaskModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsShowTheirTask()
    {
        TaskModel model;
        const auto tester = Fakes::startModelTester(&model);
        StubTask task(Category::Download, QStringLiteral("SDK"),
                      ITaskAdapter::Action::Pause | ITaskAdapter::Action::Stop, 77);
        task.setProgress(5, 10);
        model.add(&task);
        const QModelIndex row = model.index(0, 0);
        QCOMPARE(model.data(row, TaskModel::ItemRole).value<ITaskAdapter *>(), &task);
        QCOMPARE(model.data(row, TaskModel::NameRole).toString(), QStringLiteral("SDK"));
        QCOMPARE(model.data(row, TaskModel::CategoryRole).toInt(), 0);
        QCOMPARE(model.data(row, TaskModel::CurrentRole).toLongLong(), 5);
        QCOMPARE(model.data(row, TaskModel::TotalRole).toLongLong(), 10);
        QCOMPARE(model.data(row, TaskModel::ActionsRole).toInt(), 5);
        QCOMPARE(model.data(row, TaskModel::ErrorRole).toInt(), 0);
        QCOMPARE(model.data(row, TaskModel::DiskSpaceUsageRole).toLongLong(), 77);
        // The model gives no DisplayRole value; its data is read through the named roles.
        QVERIFY(!model.data(row, Qt::DisplayRole).isValid());
        QCOMPARE(int(TaskModel::ItemRole), 264);
        QCOMPARE(model.roleNames().value(TaskModel::DiskSpaceUsageRole), QByteArray("diskSpaceUsage"));
        model.remove(&task);
        QVERIFY(model.empty());
    }

    void eachChangeRefreshesItsRoles()
    {
        TaskModel model;
        StubTask first(Category::Download, QStringLiteral("a"));
        StubTask second(Category::Download, QStringLiteral("b"));
        model.add(&first);
        model.add(&second);
        // The spy is made after both adds, so only the changes below are counted.
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);

        const QDateTime retryAt(QDate(2031, 5, 6), QTime(14, 3, 33));
        // All of these changes touch only the second task, so every emission names row 1. The
        // progress change reports two roles in one emission, and each of the other changes reports
        // one role.
        second.setProgress(1, 2);
        second.setActions(ITaskAdapter::Action::Resume);
        second.setError(ITaskAdapter::Error::NoDiskSpace);
        second.setRetryAt(retryAt);
        // Setting the same retry time a second time emits nothing, which gives four emissions for
        // five calls.
        second.setRetryAt(retryAt);
        QCOMPARE(dataChanged.count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(dataChanged.at(i).at(0).toModelIndex().row(), 1);
        QCOMPARE(rolesOf(dataChanged, 0), (QVector<int>{267, 268}));
        QCOMPARE(rolesOf(dataChanged, 1), QVector<int>{269});
        QCOMPARE(rolesOf(dataChanged, 2), QVector<int>{270});
        QCOMPARE(rolesOf(dataChanged, 3), QVector<int>{272});
        const QModelIndex row = model.index(1, 0);
        QCOMPARE(model.data(row, TaskModel::RetryAtRole).toDateTime(), retryAt);
        QCOMPARE(model.roleNames().value(TaskModel::RetryAtRole), QByteArray("retryAt"));
        // No time while the task does not wait for the service.
        second.setRetryAt({});
        // Clearing the time reports the same single role that setting it did, as a fifth emission.
        QCOMPARE(rolesOf(dataChanged, 4), QVector<int>{272});
        QVERIFY(!model.data(row, TaskModel::RetryAtRole).isValid());
        // The first task never had a time, so its RetryAtRole is invalid as well.
        QVERIFY(!model.data(model.index(0, 0), TaskModel::RetryAtRole).isValid());
    }

    void sizeFirstRowAndErrorFlag()
    {
        TaskModel model;
        QSignalSpy size(&model, &TaskModel::sizeChanged);
        QSignalSpy active(&model, &TaskModel::activeItemChanged);
        QSignalSpy hasError(&model, &TaskModel::hasErrorChanged);
        StubTask first(Category::Install, QStringLiteral("a"));
        StubTask second(Category::Install, QStringLiteral("b"));
        QVERIFY(model.empty());

        model.add(&first);
        model.add(&second);
        QCOMPARE(model.size(), 2);
        QCOMPARE(size.count(), 2);
        // The two adds give two size changes but only one active-item change, because the first
        // row's task stays active when the second one arrives.
        QCOMPARE(active.count(), 1);

        second.setError(ITaskAdapter::Error::NoDiskSpace);
        QVERIFY(model.hasError());
        // Only a lower bound is checked on the hasErrorChanged count; the point is that the flag
        // is now on.
        QVERIFY(hasError.count() >= 3);
        model.remove(&second);
        QVERIFY(!model.hasError());
        // Removing a row that is not the first leaves the active item alone, so the count stays at
        // 1.
        QCOMPARE(active.count(), 1);

        // The page shows the first row's task: when it leaves, the next one becomes active.
        model.add(&second);
        model.remove(&first);
        // The second task is now the only other row, so it takes over as active when the first
        // leaves, and the count becomes 2.
        QCOMPARE(active.count(), 2);
        QCOMPARE(model.data(model.index(0, 0), TaskModel::ItemRole).value<ITaskAdapter *>(),
                 static_cast<ITaskAdapter *>(&second));
    }

    // A failed task keeps its row until closed: the task that the group follows is the first one
    // that has not failed, and a failed one only when no other is left.
    void theActiveItemIsTheFirstThatHasNotFailed()
    {
        TaskModel model;
        QSignalSpy active(&model, &TaskModel::activeItemChanged);
        StubTask failed(Category::Download, QStringLiteral("a"));
        StubTask again(Category::Download, QStringLiteral("a"));
        // These are pointers of the adapter type, so they compare directly with what activeItem
        // returns.
        ITaskAdapter *const first = &failed;
        ITaskAdapter *const second = &again;
        model.add(&failed);
        QCOMPARE(model.activeItem(), first);
        failed.setState(ITaskAdapter::State::Failed);
        // With no other row to fall back on, the failed task stays active and no change is
        // emitted.
        QCOMPARE(model.activeItem(), first);
        QCOMPARE(active.count(), 1);

        model.add(&again);
        // The first task has failed, so the newly added one becomes active even though its row
        // comes second.
        QCOMPARE(model.activeItem(), second);
        QCOMPARE(active.count(), 2);
        again.setState(ITaskAdapter::State::Failed);
        QCOMPARE(model.activeItem(), first);
        again.setState(ITaskAdapter::State::Running);
        QCOMPARE(model.activeItem(), second);
        // Two more changes happen here: activity falls back to the failed task when the second
        // fails, then returns to the second when it runs again. That makes four in all.
        QCOMPARE(active.count(), 4);

        model.remove(&again);
        QCOMPARE(model.activeItem(), first);
        model.remove(&failed);
        QVERIFY(!model.activeItem());
        // Removing the active task hands activity to the failed one, and removing that one leaves
        // none, which gives six changes in all.
        QCOMPARE(active.count(), 6);
    }

    void progressIsCoalesced()
    {
        TaskModel model;
        StubTask task(Category::Download, QStringLiteral("a"));
        model.add(&task);
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);

        // A thousand updates in a row produce at most one immediate emission; the rest are held
        // and coalesced.
        for (int i = 1; i <= 1000; ++i)
            task.setProgress(i, 1000);
        QVERIFY(dataChanged.count() <= 1);
        // The latest value, 1000, must appear within a second, once the held update goes out.
        QTRY_COMPARE_WITH_TIMEOUT(model.data(model.index(0, 0), TaskModel::CurrentRole).toLongLong(),
                                  1000, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(dataChanged.count() >= 1, 1000);
        // After two more progress intervals there is still no flood: at most two emissions cover
        // the thousand calls.
        QTest::qWait(2 * int(ITaskAdapter::PROGRESS_INTERVAL.count()));
        QVERIFY(dataChanged.count() <= 2);
        QCOMPARE(task.current(), qint64(1000));
    }

    void heldProgressComesBeforeStateAndError()
    {
        TaskModel model;
        StubTask task(Category::Download, QStringLiteral("a"));
        model.add(&task);
        // This first update goes out before the spy exists. The next one falls inside the interval
        // and is held, so the spy sees nothing yet.
        task.setProgress(1, 10);
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        task.setProgress(2, 10);
        QCOMPARE(dataChanged.count(), 0);
        // A state change first sends the held progress and then its own role, giving two emissions
        // with the progress roles first.
        task.setState(ITaskAdapter::State::Paused);
        QCOMPARE(dataChanged.count(), 2);
        QCOMPARE(rolesOf(dataChanged, 0), (QVector<int>{267, 268}));
        QCOMPARE(rolesOf(dataChanged, 1), QVector<int>{269});

        task.setProgress(3, 10);
        // An error change behaves the same way: the held progress of 3 goes out before the error's
        // role.
        task.setError(ITaskAdapter::Error::NoDiskSpace);
        QCOMPARE(dataChanged.count(), 4);
        QCOMPARE(rolesOf(dataChanged, 2), (QVector<int>{267, 268}));
        QCOMPARE(rolesOf(dataChanged, 3), QVector<int>{270});
    }

    void presenterSortsTasksByCategory()
    {
        App::QueuePresenter presenter;
        auto owned = std::make_unique<StubQueue>();
        StubQueue &queue = *owned;
        presenter.add(std::move(owned));
        // A null adapter raises a soft assertion, which the test expects, and the queue added
        // before it keeps working.
        Fakes::expectSoftAssertion("adapter");
        presenter.add(nullptr);

        // The list is in category order, so models[i] is the model for category i.
        const QList<QAbstractItemModel *> models = {
            presenter.downloadTaskModel(),     presenter.installTaskModel(),
            presenter.uninstallTaskModel(),    presenter.createProjectTaskModel(),
            presenter.configureProjectTaskModel(), presenter.removeProjectTaskModel()};
        // Starts one task per category, named by its number, and then a second Install task.
        for (int category = 0; category < ITaskAdapter::CATEGORY_COUNT; ++category)
            queue.start(static_cast<Category>(category), QString::number(category));
        StubTask *second = queue.start(Category::Install, QStringLiteral("second"));
        for (int category = 0; category < ITaskAdapter::CATEGORY_COUNT; ++category) {
            // Only the Install model, at index 1, holds two rows. The first row of every model is
            // the task started first in its category.
            QCOMPARE(models[category]->rowCount(), category == 1 ? 2 : 1);
            QCOMPARE(models[category]->index(0, 0).data(TaskModel::NameRole).toString(),
                     QString::number(category));
        }
        // Ending the second task takes its row out of the Install model.
        queue.end(second);
        QCOMPARE(models[1]->rowCount(), 1);
    }

    void clearEmptiesTheModelsAndForgetsTheSources()
    {
        App::QueuePresenter presenter;
        auto owned = std::make_unique<StubQueue>();
        // Both QPointers turn null when their objects are destroyed, which is how the test sees
        // what clear deletes.
        QPointer<StubQueue> queue = owned.get();
        presenter.add(std::move(owned));
        QPointer<StubTask> task = queue->start(Category::Download, QStringLiteral("a"));
        auto *model = qobject_cast<TaskModel *>(presenter.downloadTaskModel());
        QSignalSpy size(model, &TaskModel::sizeChanged);

        // clear empties the model with a single size change, and destroys the adapter along with
        // the task it owned.
        presenter.clear();
        QVERIFY(model->empty());
        QCOMPARE(size.count(), 1);
        QVERIFY(!queue);
        QVERIFY(!task);
    }
};

QTEST_GUILESS_MAIN(tst_TaskModel)
#include "tst_taskmodel.moc"
