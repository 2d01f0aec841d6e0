#pragma once

#include "HopEvents.h"

#include <network/Request.h>

#include <QString>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

typedef void CURLM;

namespace Net {

// One hop of a request, as the network thread sends it, and its bounds.
struct Hop
{
    Request request;
    bool post = false;
    qint64 maxBodySize = 0;
    // No byte for this long ends the hop.
    std::chrono::milliseconds transferTimeout{0};
    // The hop ends at this time limit whatever it does; 0 for none (a download of any length).
    std::chrono::milliseconds timeLimit{0};
    // The most the library reads at once; 0 for its own. A large body takes fewer turns with more.
    long readSize = 0;
    // The most the system holds for the hop before the library reads it, on a connection of the
    // hop's own; 0 for the system's own, which grows to many mebibytes while a body streams in.
    int receiveWindow = 0;
    // A picture or the like, which gives way to the host's other requests (see CurlLoop).
    bool background = false;
};

// The process's network thread: every hop of every request is a transfer on it, through a client
// library whose transfers can be ended at any byte, so that no host can hold a thread or a
// connection past the moment its request is let go. Package downloads have a loop of their own
// (forDownloads). Connections to a host are kept and used again
// by the hops that follow, at most MAX_CONNECTIONS_PER_HOST at once to one host and MAX_CONNECTIONS
// at once to all hosts together, so that many slow hosts hold no more: further hops wait for one
// of them, each still ending at its caller's limit. A host to which MAX_UNDER_WAY_PER_HOST hops are
// under way or waiting gets no more until some end: those are refused at once with NOT_SENT_ERROR,
// and the refusal names the host. Background hops hold at most MAX_BACKGROUND_CONNECTIONS_PER_HOST
// of a host's connections and MAX_BACKGROUND_CONNECTIONS of all: the rest of them wait here, each
// still ending at its own limit, so that the service's requests never queue behind pictures that
// hang; they are under way apart from those requests, at most MAX_UNDER_WAY_PER_HOST of them too.
// An answer whose header block is longer than MAX_HEADER_SIZE ends with ProtocolFailure, one whose
// body is longer than the hop's limit with UnknownContentError. A hop whose bounds the library
// refuses to take is not sent: it ends with NOT_SENT_ERROR and the setting it refused, and so does
// every hop when the library could not start with the bounds on connections. The thread goes with the last
// holder of the loop.
class CurlLoop
{
public:
    static constexpr long MAX_CONNECTIONS_PER_HOST = 6;
    static constexpr long MAX_CONNECTIONS = 16;
    static constexpr int MAX_BACKGROUND_CONNECTIONS_PER_HOST = 4;
    static constexpr int MAX_BACKGROUND_CONNECTIONS = 8;
    static constexpr long MAX_KEPT_CONNECTIONS = 16;
    static constexpr int MAX_UNDER_WAY_PER_HOST = 128;
    static constexpr qint64 MAX_HEADER_SIZE = 256 * 1024;

    static std::shared_ptr<CurlLoop> shared();
    // The loop of package downloads, apart from the requests' one. A download holds its connection
    // for as long as its file takes, minutes or hours: among the requests, a few of them would
    // hold every place of their host, or of all hosts, and the service's requests would wait
    // for them until their limits. Each is a file the user asked for, on a connection of its own,
    // and never waits for a place, so that no limit on its answer runs while it waits.
    static std::shared_ptr<CurlLoop> forDownloads();
    ~CurlLoop();
    CurlLoop(const CurlLoop &) = delete;
    CurlLoop &operator=(const CurlLoop &) = delete;

    // From any thread. What the hop tells goes to `events`. The hop's number, or 0 and the reason
    // for a hop refused by the bound.
    struct Sent
    {
        quint64 id = 0;
        QString refusal;
    };
    Sent send(const Hop &hop, std::shared_ptr<HopEvents> events);
    // From any thread: the hop ends at once, its connection closed, and tells nothing more.
    void cancel(quint64 id);
    // From any thread: a hop that waits for its events to be taken (HopEvents::Taken::resume) goes on.
    void resume(quint64 id);

    // For tests, from any thread: the hops set up from now on trust the certificates of `pem`, a
    // test's own origin's; an empty one takes that trust back.
    static void trustOnly(QByteArray pem);

    // One hop on the network thread; its callbacks reach it through the library.
    struct Exchange;

private:
    // `maxPerHost` and `maxTotal`: the most connections at once, 0 for no bound.
    CurlLoop(long maxPerHost, long maxTotal, const char *threadName);
    // The loop that `current` names while anyone holds it, or a new one that `make` makes.
    static std::shared_ptr<CurlLoop> sharedLoop(std::weak_ptr<CurlLoop> &current, CurlLoop *(*make)());
    void run(const char *threadName);
    void takeCommands();
    void readEnds();
    // Ends the exchange on this thread; with `end`, tells it first.
    void finish(quint64 id, const HopEvents::End *end);
    // With the lock held.
    void uncount(quint64 id);
    // Hands the exchange to the library, or has it wait for a background place at its host.
    void begin(Exchange &exchange);
    // After a background exchange ended: the next one waiting for its host's place begins.
    void beginWaiting(const QString &host);

    CURLM *const m_multi;
    // Why no hop is sent: the library could not start, or not with its bounds. Empty when it did.
    QString m_unusable;
    std::mutex m_lock;
    // Under the lock.
    std::vector<std::unique_ptr<Exchange>> m_toAdd;
    std::vector<quint64> m_toCancel;
    std::vector<quint64> m_toResume;
    std::map<QString, int> m_underWay;
    // Where each hop counts in m_underWay (its host, or its host's background): a hop stops counting
    // as soon as it is let go.
    std::map<quint64, QString> m_counted;
    quint64 m_lastId = 0;
    bool m_stopping = false;
    // The network thread's own.
    std::map<quint64, std::unique_ptr<Exchange>> m_running;
    std::map<QString, int> m_backgroundBegun;
    int m_backgroundTotal = 0;
    std::map<QString, std::deque<quint64>> m_backgroundWaiting;
    std::thread m_thread;
};

} // namespace Net
