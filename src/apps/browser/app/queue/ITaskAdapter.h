#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QFlags>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

namespace App {

// One task of the queue as QML sees it ("TaskAdapter"). Progress notifications are coalesced:
// downloads report every received chunk, and the page needs no more than about ten updates a
// second. The newest value is always announced before a state or error change and before the task
// leaves its queue (flushProgress).
class ITaskAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(Category category READ category CONSTANT)
    Q_PROPERTY(qlonglong current READ current NOTIFY progressChanged)
    Q_PROPERTY(qlonglong total READ total NOTIFY progressChanged)
    Q_PROPERTY(int actions READ actionBits NOTIFY stateChanged)
    // The sidebar tells a paused or waiting task from a running one.
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(Error error READ error NOTIFY errorChanged)
    // While the task waits for the service after a try that no host of it could take: when it
    // tries again. Invalid otherwise.
    Q_PROPERTY(QDateTime retryAt READ retryAt NOTIFY retryAtChanged)
    Q_PROPERTY(qlonglong getDiskSpaceUsage READ diskSpaceUsage CONSTANT)

public:
    // The least time between two progress notifications.
    static constexpr std::chrono::milliseconds PROGRESS_INTERVAL{100};

    // Each category has its group and its model on the page, in this order.
    enum class Category {
        Download = 0,
        Install = 1,
        Uninstall = 2,
        CreateProject = 3,
        ConfigureProject = 4,
        RemoveProject = 5,
    };
    Q_ENUM(Category)
    static constexpr int CATEGORY_COUNT = 6;

    enum class Error {
        None = 0,
        NoDiskSpace = 1,
        // The download was larger than the package may be.
        TooLarge = 2,
    };
    Q_ENUM(Error)

    enum class Action {
        Pause = 1,
        Resume = 2,
        Stop = 4,
    };
    Q_DECLARE_FLAGS(Actions, Action)
    Q_FLAG(Actions)

    enum class State {
        New = 0,
        Running = 1,
        Paused = 2,
        Stopped = 3,
        Completed = 4,
        Failed = 5,
        Suspended = 6,
        // Waits for the service to answer again and goes on by itself.
        Waiting = 7,
        // The service answered with an error; tried again like Waiting.
        ServiceError = 8,
    };
    Q_ENUM(State)

    explicit ITaskAdapter(QObject *parent = nullptr);
    ~ITaskAdapter() override;

    virtual QString name() const = 0;
    virtual Category category() const = 0;
    virtual Actions actions() const = 0;
    Q_INVOKABLE virtual void pause() = 0;
    Q_INVOKABLE virtual void resume() = 0;
    Q_INVOKABLE virtual void stop() = 0;

    State state() const { return m_state; }
    Error error() const { return m_error; }
    qint64 current() const { return m_current; }
    qint64 total() const { return m_total; }
    qint64 diskSpaceUsage() const { return m_diskSpaceUsage; }
    const QDateTime &retryAt() const { return m_retryAt; }
    int actionBits() const { return static_cast<int>(actions()); }

    // Each emits its signal only when the value changed; a progress change may be announced up to
    // PROGRESS_INTERVAL later.
    void setState(State state);
    void setError(Error error);
    void setRetryAt(const QDateTime &at);
    void setProgress(qint64 current, qint64 total);
    // Announces a progress change that is still held back.
    void flushProgress();

Q_SIGNALS:
    void stateChanged();
    void progressChanged();
    void errorChanged();
    void retryAtChanged();

protected:
    void setDiskSpaceUsage(qint64 bytes) { m_diskSpaceUsage = bytes; }

private:
    void announceProgress();

    State m_state = State::New;
    Error m_error = Error::None;
    qint64 m_current = 0;
    qint64 m_total = 0;
    qint64 m_diskSpaceUsage = 0;
    QDateTime m_retryAt;
    QElapsedTimer m_sinceProgress;
    QTimer m_heldProgress;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ITaskAdapter::Actions)

} // namespace App
