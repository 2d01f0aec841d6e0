#pragma once

#include <statistics/Error.h>

#include <base/Future.h>
#include <qtextras/TimerInterface.h>

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

namespace Rest {
class Error;
class IRestService;
} // namespace Rest

namespace Statistics {
class IStorage;
class RootCollector;
class ScreenFacts;
} // namespace Statistics

namespace App {

// The timers, intervals and screens of a StatisticsPresenter; tests give their own.
struct StatisticsPresenterOptions
{
    QtExtras::TimerInterface::Factory flushTimer = defaultTimer;
    QtExtras::TimerInterface::Factory sendTimer = defaultTimer;
    std::chrono::milliseconds flushInterval{300000};
    std::chrono::milliseconds sendInterval{5000};
    // How long destruction waits for each running flush or send.
    std::chrono::milliseconds waitLimit{1500};
    // Copied on the GUI thread as each flush starts, for the display collector.
    std::shared_ptr<Statistics::ScreenFacts> screens;

    static std::unique_ptr<QtExtras::TimerInterface> defaultTimer(QtExtras::TimerInterface::Callback callback);
};

// Runs the usage-statistics cycle of one signed-in user: every few minutes a flush collects the
// report and merges it into the current batch; every few seconds one older batch is sent and,
// once the service has taken or refused it, deleted. Files, serialisation and collection run as
// jobs on worker threads, never on the GUI thread; at most one flush and one send are under way.
// Destruction waits a bounded time for both and makes a last flush.
class StatisticsPresenter : public QObject
{
    Q_OBJECT

public:
    using Options = StatisticsPresenterOptions;

    // `rest` must outlive the presenter. The jobs share the storage and the collector tree, so
    // that a job still running after a wait gave up finds both alive; the tree is deleted on the
    // GUI thread, where its event collectors live.
    StatisticsPresenter(std::shared_ptr<Statistics::IStorage> storage, Rest::IRestService &rest,
                        std::unique_ptr<Statistics::RootCollector> root, QObject *parent = nullptr,
                        Options options = {});
    ~StatisticsPresenter() override;

private:
    using Task = std::shared_ptr<Base::Future<void>>;

    void trigger_flush_if_needed();
    void process_queue_for_sending();
    Task flush_async();
    Task send_async(const QString &id);
    void process_send_result(const Statistics::Result<void> &result, const QString &id);
    Statistics::Error map_rest_error(const Rest::Error &error) const;
    void append_to_queue_for_sending_if_not_current(const QString &id);
    void wait_for(const Task &task) const;

    const Options m_options;
    const std::shared_ptr<Statistics::IStorage> m_storage;
    Rest::IRestService &m_rest;
    const std::shared_ptr<Statistics::RootCollector> m_root;
    const std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
    std::unique_ptr<QtExtras::TimerInterface> m_sendTimer;
    QList<QString> m_sendQueue;
    Task m_runningSend;
    std::unique_ptr<QtExtras::TimerInterface> m_flushTimer;
    Task m_runningFlush;
};

} // namespace App
