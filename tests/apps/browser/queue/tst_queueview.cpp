/*
 * Runs the queue view's QML tests against the real QueuePresenter, whose source is a TaskFeed that
 * the QML side drives through the context property Feed. QueueSetup builds the feed in
 * registerTypes, hands its ownership to the presenter and registers the presenter for QML.
 * prepareEngine then exposes that same feed object, and feed_ stays null until registerTypes has
 * run, so prepareEngine needs it to come first. Each Feed call makes, changes or drops a StubTask,
 * and emits enqueued or dequeued so that the presenter's models follow the change.
 */
#include "StubTask.h"

#include <browser/app/queue/IQueueAdapter.h>
#include <browser/app/queue/QueuePresenter.h>
#include <browser/app/queue/QueueQmlRegistration.h>

#include <fakes/qml/QuickSetup.h>

#include <QDateTime>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>
#include <vector>

namespace {

// Feeds the real presenter with tasks that the QML tests make and change.
class TaskFeed : public App::IQueueAdapter
{
    Q_OBJECT

public:
    // QML passes plain numbers, so category and actions arrive as int and disk usage as double,
    // and each is cast to the task's enum, flag or qint64 type. The task is announced through
    // enqueued before its pointer is returned, so the presenter already holds it when QML gets it
    // back.
    Q_INVOKABLE QObject *add(int category, const QString &name, int actions = 0,
                             double diskSpaceUsage = 0)
    {
        tasks_.push_back(std::make_unique<StubTask>(static_cast<App::ITaskAdapter::Category>(category),
                                                    name, App::ITaskAdapter::Actions(actions),
                                                    static_cast<qint64>(diskSpaceUsage)));
        Q_EMIT enqueued(tasks_.back().get());
        return tasks_.back().get();
    }
    Q_INVOKABLE void setProgress(QObject *task, double current, double total)
    {
        stub(task)->setProgress(static_cast<qint64>(current), static_cast<qint64>(total));
        stub(task)->flushProgress();
    }
    Q_INVOKABLE void setError(QObject *task, int error)
    {
        stub(task)->setError(static_cast<App::ITaskAdapter::Error>(error));
    }
    Q_INVOKABLE void setState(QObject *task, int state)
    {
        stub(task)->setState(static_cast<App::ITaskAdapter::State>(state));
    }
    // An undefined time clears it.
    Q_INVOKABLE void setRetryAt(QObject *task, const QVariant &at)
    {
        stub(task)->setRetryAt(at.toDateTime());
    }
    // Any name other than "pause" or "resume" reads the stop count.
    Q_INVOKABLE int calls(QObject *task, const QString &operation) const
    {
        const StubTask *t = stub(task);
        return operation == QLatin1String("pause")    ? t->pauses
               : operation == QLatin1String("resume") ? t->resumes
                                                     : t->stops;
    }
    // A task that is not in the list is ignored. Ownership is released before the erase, so the
    // vector does not destroy the task while dequeued is emitted. deleteLater frees it once
    // control is back in the event loop, after the receivers of dequeued have run.
    Q_INVOKABLE void remove(QObject *task)
    {
        const auto it = std::find_if(tasks_.begin(), tasks_.end(),
                                     [task](const auto &owned) { return owned.get() == task; });
        if (it == tasks_.end())
            return;
        StubTask *const left = it->release();
        tasks_.erase(it);
        Q_EMIT dequeued(left);
        left->deleteLater();
    }
    Q_INVOKABLE void clear()
    {
        // Removes from the front one task at a time, and each removal emits its own dequeued,
        // until the list is empty.
        while (!tasks_.empty())
            remove(tasks_.front().get());
    }

private:
    static StubTask *stub(QObject *task) { return static_cast<StubTask *>(task); }

    // Owns each task from add until remove hands it to deleteLater, kept in the order the tasks
    // were added.
    std::vector<std::unique_ptr<StubTask>> tasks_;
};

class QueueSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        auto feed = std::make_unique<TaskFeed>();
        feed_ = feed.get();
        // The presenter takes ownership of the feed. feed_ keeps a raw pointer for prepareEngine,
        // which stays valid as long as presenter_ lives.
        presenter_.add(std::move(feed));
        App::registerTaskQueue(presenter_);
    }
    void prepareEngine(QQmlEngine &engine) override
    {
        engine.rootContext()->setContextProperty(QStringLiteral("Feed"), feed_);
    }

private:
    App::QueuePresenter presenter_;
    TaskFeed *feed_ = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    QueueSetup setup;
    return Fakes::runQuickTests(argc, argv, "queueview", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_queueview.moc"
