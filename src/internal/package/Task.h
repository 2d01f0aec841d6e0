#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <utility>

namespace Pk {

// One piece of queued package work. A task knows nothing of the queue that holds it: the package
// service decides when to call which operation and the task queue page shows it. Lives in the GUI
// thread.
class Task : public QObject
{
    Q_OBJECT
public:
    // The numbers are stored with the pending tasks: never renumber.
    enum class State {
        New = 0,
        Running = 1,
        WaitingForRetry = 2,
        Paused = 3,
        Stopped = 4,
        Completed = 5,
        Failed = 6,
        Suspended = 7,
    };
    // Equal to the numbers of the task queue page's error enumeration.
    enum class Error {
        None = 0,
        NoDiskSpace = 1,
        // The download was larger than the package may be.
        TooLarge = 2,
    };
    enum class Type {
        Download = 0,
        Unzip = 1,
        Uninstall = 2,
        Upgrade = 3,
    };
    Q_ENUM(Type)

    Task(QByteArray id, QString name, QObject *parent = nullptr);

    const QByteArray &id() const { return m_id; }
    const QString &name() const { return m_name; }
    State state() const { return m_state; }
    Error error() const { return m_error; }
    // The service's word when it refused the task's download for good; empty otherwise.
    const QString &errorMessage() const { return m_errorMessage; }
    // While waiting for the retry: the service answered the last try that reached it with an
    // error rather than not at all.
    bool answeredWithError() const { return m_answeredWithError; }
    // While waiting for the retry after a try that no host of the service could take: when the
    // retry comes that finds one again. Invalid otherwise: it goes as the task leaves the wait.
    const QDateTime &retryAt() const { return m_retryAt; }
    // Set before the state becomes WaitingForRetry, and by the queue's owner when the service is
    // back sooner. Emits retryAtChanged on a change.
    void setRetryAt(const QDateTime &at);
    // -1 until the task reports.
    qint64 current() const { return m_current; }
    qint64 total() const { return m_total; }
    // Bytes the package will occupy on disk, set by the service right after creation.
    qint64 diskSpaceUsage() const { return m_diskSpaceUsage; }
    void setDiskSpaceUsage(qint64 bytes);

    // Emits stateChanged on a change, then finished when the state, as the handlers of
    // stateChanged left it, is Stopped, Completed or Failed.
    void setState(State state);
    // Emits progressChanged when either value changes.
    void setProgress(qint64 current, qint64 total);

    virtual Type type() const = 0;
    // A stop was asked for and the task's state follows when its work ends: a new request for the
    // package goes beside it rather than joining it.
    virtual bool isStopping() const { return false; }

public Q_SLOTS:
    // The base operations do nothing: each kind overrides what it supports.
    virtual void run();
    virtual void stop();
    virtual void pause();
    virtual void resume();
    virtual void retry();

Q_SIGNALS:
    void stateChanged();
    void progressChanged();
    void finished();
    void retryAtChanged();

protected:
    void setError(Error error) { m_error = error; }
    void setErrorMessage(QString message) { m_errorMessage = std::move(message); }
    void setAnsweredWithError(bool answered) { m_answeredWithError = answered; }

private:
    const QByteArray m_id;
    const QString m_name;
    State m_state = State::New;
    Error m_error = Error::None;
    QString m_errorMessage;
    bool m_answeredWithError = false;
    QDateTime m_retryAt;
    qint64 m_diskSpaceUsage = 0;
    qint64 m_current = -1;
    qint64 m_total = -1;
};

} // namespace Pk

Q_DECLARE_METATYPE(const Pk::Task *)
