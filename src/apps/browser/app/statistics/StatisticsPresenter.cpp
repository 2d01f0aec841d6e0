#include "StatisticsPresenter.h"

#include <statistics/IStorage.h>
#include <statistics/JsonSerializer.h>
#include <statistics/Logging.h>
#include <statistics/collectors/RootCollector.h>
#include <statistics/collectors/ScreenFacts.h>

#include <base/SoftAssert.h>
#include <qtextras/Timer.h>
#include <rest/IRestService.h>
#include <tbb/CallableJob.h>
#include <tbb/ContinuationFuture.h>
#include <tbb/Queue.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <utility>

namespace App {

namespace {

using Report = std::pair<QVariant, QVariant>; // (stored, newly collected)

// The first step of a pipeline, as a job of the shared queue.
template <class F>
auto call_async(F f)
{
    using R = typename Base::FunctionTraits<F>::ReturnType;
    auto future = std::make_shared<Tbb::ContinuationFuture<R>>();
    Tbb::Queue::instance()->enqueue(std::make_shared<Tbb::CallableJob<F>>(std::move(f), future));
    return future;
}

// Event collectors are QObjects of the GUI thread; the last owner may be a job on a worker.
std::shared_ptr<Statistics::RootCollector> ownedOnGuiThread(std::unique_ptr<Statistics::RootCollector> root)
{
    return std::shared_ptr<Statistics::RootCollector>(root.release(), [](Statistics::RootCollector *tree) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread()) {
            delete tree;
            return;
        }
        QMetaObject::invokeMethod(app, [tree] { delete tree; }, Qt::QueuedConnection);
    });
}

} // namespace

std::unique_ptr<QtExtras::TimerInterface>
StatisticsPresenterOptions::defaultTimer(QtExtras::TimerInterface::Callback callback)
{
    return std::make_unique<QtExtras::Timer>(std::move(callback));
}

StatisticsPresenter::StatisticsPresenter(std::shared_ptr<Statistics::IStorage> storage, Rest::IRestService &rest,
                                         std::unique_ptr<Statistics::RootCollector> root, QObject *parent,
                                         Options options)
    : QObject(parent)
    , m_options(std::move(options))
    , m_storage(std::move(storage))
    , m_rest(rest)
    , m_root(ownedOnGuiThread(std::move(root)))
{
    for (const QString &id : m_storage->getIds())
        append_to_queue_for_sending_if_not_current(id);
    m_flushTimer = m_options.flushTimer([this] { trigger_flush_if_needed(); });
    m_flushTimer->callEach(m_options.flushInterval);
    m_sendTimer = m_options.sendTimer([this] { process_queue_for_sending(); });
    m_sendTimer->callEach(m_options.sendInterval);
}

StatisticsPresenter::~StatisticsPresenter()
{
    m_flushTimer->cancel();
    m_sendTimer->cancel();
    wait_for(m_runningFlush);
    wait_for(m_runningSend);
    wait_for(flush_async());
    m_alive->store(false);
}

void StatisticsPresenter::trigger_flush_if_needed()
{
    if (m_runningFlush)
        return;
    const Task flush = flush_async();
    m_runningFlush = flush;
    if (flush->isReady()) {
        m_runningFlush.reset();
        return;
    }
    flush->thenFuncImpl(this, [this] { m_runningFlush.reset(); });
}

void StatisticsPresenter::process_queue_for_sending()
{
    if (m_runningSend || m_sendQueue.isEmpty())
        return;
    const QString id = m_sendQueue.takeFirst();
    // A pipeline whose steps all ran before it returned (fast jobs, an answer at hand) has been
    // handled already; kept as running, it would block every later send.
    const Task send = send_async(id);
    if (!send->isReady())
        m_runningSend = send;
}

// Collection, merging and saving happen in one pass over the current batch; validation is left
// to the send.
StatisticsPresenter::Task StatisticsPresenter::flush_async()
{
    if (m_options.screens)
        m_options.screens->capture();
    const auto alive = m_alive;
    const auto storage = m_storage;
    const auto root = m_root;

    const auto loaded = call_async([alive, storage] { return *alive ? storage->loadCurrent() : QByteArray(); });
    const auto stored = loaded->continuationThenImpl(
        this, [](const QByteArray &bytes) { return Statistics::JsonSerializer().deserialize(bytes); });
    const auto collected = stored->continuationThenImpl(this, [alive, root](const QVariant &old_report) {
        return Report(old_report, *alive ? root->collect() : QVariant());
    });
    const auto merged = collected->continuationThenImpl(this, [alive, root](const Report &reports) {
        return *alive ? root->merge(reports.first, reports.second) : QVariant();
    });
    const auto serialized = merged->continuationThenImpl(
        this, [](const QVariant &report) { return Statistics::JsonSerializer().serialize(report); });
    const auto saved = serialized->continuationThenImpl(this, [alive, storage](const QByteArray &bytes) {
        if (*alive)
            storage->saveCurrent(bytes);
        return Statistics::Result<void>();
    });

    const auto done = std::make_shared<Base::Future<void>>();
    saved->thenFuncImpl(this, [promise = Base::Promise<void>(done)](const Statistics::Result<void> &) { promise.setValue(); });
    return done;
}

StatisticsPresenter::Task StatisticsPresenter::send_async(const QString &id)
{
    // Before the chain: when its jobs are quick, its GUI steps run before it is fully built, and a
    // failed upload puts the id back at the end of the queue, where it must stay.
    m_sendQueue.removeAll(id);
    const auto alive = m_alive;
    const auto storage = m_storage;
    const auto root = m_root;

    const auto loaded = call_async([alive, storage, id] { return *alive ? storage->load(id) : QByteArray(); });
    const auto stored = loaded->continuationThenImpl(
        this, [](const QByteArray &bytes) { return Statistics::JsonSerializer().deserialize(bytes); });
    const auto validated = stored->continuationThenImpl(
        this, [alive, root](const QVariant &report) { return *alive ? root->validate(report) : QVariant(); });
    const auto body = validated->continuationThenImpl(
        this, [](const QVariant &report) { return Statistics::JsonSerializer().serialize(report); });

    const auto done = std::make_shared<Base::Future<void>>();
    body->thenFuncImpl(this, [this, id, alive, promise = Base::Promise<void>(done)](const QByteArray &bytes) {
        // Nothing to send: the service would only refuse it, and an upload of nothing tells it
        // nothing. Kept, a damaged batch would come back after every renumbering.
        if (bytes.isEmpty()) {
            qCWarning(Statistics::log_cat) << "Statistics batch deleted unsent, it is empty, missing or not JSON:" << id;
            if (*alive)
                m_storage->remove(id);
            m_runningSend.reset();
            promise.setValue();
            return;
        }
        const auto answer = m_rest.sendStatistics(bytes);
        // The result is handled before the send counts as finished.
        answer->thenFuncImpl(this, [this, id, alive](const Rest::Result<void> &result) {
            if (!*alive)
                return;
            process_send_result(result ? Statistics::Result<void>() : tl::make_unexpected(map_rest_error(result.error())), id);
        });
        answer->thenFuncImpl(this, [promise](const Rest::Result<void> &) { promise.setValue(); });
    });
    return done;
}

void StatisticsPresenter::process_send_result(const Statistics::Result<void> &result, const QString &id)
{
    m_runningSend.reset();
    if (result || result.error() == Statistics::Error::Rejected)
        m_storage->remove(id);
    else
        m_sendQueue.append(id);
}

Statistics::Error StatisticsPresenter::map_rest_error(const Rest::Error &error) const
{
    switch (error.code) {
    case Rest::Error::FormatError:
    case Rest::Error::ApiValidationFailed:
        return Statistics::Error::Rejected;
    default:
        return Statistics::Error::SendFailed;
    }
}

void StatisticsPresenter::append_to_queue_for_sending_if_not_current(const QString &id)
{
    if (id != m_storage->getCurrentId())
        m_sendQueue.append(id);
}

// Delivers the GUI thread's queued calls while it waits, so that the pipeline's hand-overs and
// its GUI steps can run.
void StatisticsPresenter::wait_for(const Task &awaited) const
{
    const Task task = awaited;
    if (!task || task->isReady())
        return;
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < m_options.waitLimit.count()) {
        QThread::msleep(10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (task->isReady())
            break;
    }
    BASE_ASSERT(task->isReady(), return);
}

} // namespace App
