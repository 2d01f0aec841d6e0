#pragma once

#include <network/HttpHeaders.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

namespace Net {

// What one hop of a request told so far, handed from the network thread to the thread that
// waits for it. The network thread adds; the waiting thread takes everything at once, on a turn
// of its event loop that the first addition since the last take asked for, or only the end when
// the taker wants the whole answer. Once detached, what is added goes nowhere and no turn is asked
// for. With a limit, no more body is added while that much waits to be taken: the hop then waits
// until the taker resumes it.
class HopEvents
{
public:
    struct Head
    {
        int httpCode = 0;
        QByteArray reason;
        HttpHeaders headers;
    };
    struct End
    {
        quint16 error = 0;
        QString message;
        // Ended by a bound of the program's (size, time, number) rather than by the host: what
        // arrived is no answer.
        bool cutOff = false;
    };
    struct Taken
    {
        tl::optional<Head> head;
        QByteArray body;
        tl::optional<End> end;
        // A body piece was turned away since the last take: the hop waits to be resumed.
        bool resume = false;
    };

    // When the taker gets a turn. A whole answer is taken once: its head and body come in pieces
    // from the host, and a turn for each would wake the taker's thread for nothing it can use.
    enum class Turns { AsItComes, AtTheEnd };

    // `take` runs on `receiver`'s thread, and only while `receiver` lives; it gets the events that
    // asked for it, which may be gone since and are only to be compared.
    using Take = std::function<void(const HopEvents *asking)>;
    // `heldBodyLimit`: the most body held for the taker; 0 for no limit.
    HopEvents(QObject *receiver, Take take, qint64 heldBodyLimit = 0, Turns turns = Turns::AsItComes);

    // From the waiting thread, before the receiver goes.
    void detach();
    // `spare`: an emptied body taken before, whose memory the next body fills again.
    Taken take(QByteArray spare = {});

    // From the network thread.
    void addHead(Head head);
    // False, and nothing added, while the body held has reached the limit.
    bool addBody(const char *data, size_t size);
    void addEnd(End end);
    // The transfer reached the host itself, through any proxy on its way: the TLS handshake with
    // the host is done, and what fails after is the host's.
    void reachHost() { m_hostReached = true; }

    // From either thread.
    bool hostReached() const { return m_hostReached; }

private:
    // With the lock held.
    void ask();

    std::mutex m_lock;
    QObject *m_receiver;
    const Take m_take;
    const qint64 m_heldBodyLimit;
    const Turns m_turns;
    bool m_asked = false;
    Taken m_pending;
    std::atomic<bool> m_hostReached{false};
};

} // namespace Net
