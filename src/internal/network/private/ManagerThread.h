#pragma once

#include <network/Request.h>
#include <network/ThreadedNetworkService.h>
#include <network/Utils.h>

#include <QThread>

#include <atomic>
#include <memory>

namespace Net::Private {

// The thread of one request, which it sends through a manager made on it, so that everything Qt
// does with the answer happens here. Deletes itself on the thread that started it once it has
// ended.
class ManagerThread : public QThread
{
    Q_OBJECT

public:
    using Limits = TransferLimits;

    ~ManagerThread() override;

    // From any thread: the request is aborted as soon as its thread gets to it, and nothing more
    // is announced after that.
    void cancel();

    // Threads whose request ended or was released while they still ran. A host that sends header
    // lines without end keeps each of them reading inside Qt, where no abort reaches: past a few
    // of them, no new request is sent, so that no host can make the program's threads and
    // connections grow without end.
    static constexpr int MAX_HELD = 8;
    static bool tooManyHeld();
    static QString heldMessage();

protected:
    ManagerThread(ManagerFactory makeManager, const Limits &limits, Request request,
                  QNetworkAccessManager::Operation operation, const QString &name);

    bool isCancelled() const { return m_cancelled; }
    // Called on this thread.
    std::unique_ptr<QNetworkAccessManager> makeManager() const;

    const Limits m_limits;
    const Request m_request;
    const QNetworkAccessManager::Operation m_operation;

private:
    const ManagerFactory m_makeManager;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_countedHeld{false};
    static std::atomic<int> s_held;
};

} // namespace Net::Private
