#pragma once

#include "DataStore.h"
#include "RequestLog.h"
#include "StatisticsStore.h"
#include "Router.h"
#include "Switches.h"

#include <QString>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace LocalService {

// The local stand-in of the maker's web service. It listens on 127.0.0.1 only and serves on
// threads of its own, so a client may wait for it in a nested event loop of its own thread.
class Server
{
public:
    explicit Server(QString dataDir = defaultDataDir());
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    // The data folder shipped with the sources.
    static QString defaultDataDir();

    // Loads the data folder and listens on `port` (0: any free one); false, with the reason in
    // errorString(), when either fails.
    bool start(quint16 port = 0);
    // Releases every held request, closes the listening socket and waits for the serving threads.
    void stop();
    // How many requests one connection may carry, from the next start on. 1, the default, closes
    // each connection after its answer, so that stop() never waits for an idle one.
    void setRequestsPerConnection(int count);

    quint16 port() const;
    QUrl url() const;
    QString errorString() const;

    DataStore &data();
    RequestLog &log();
    const RequestLog &log() const;
    Switches &switches();
    Router &router();
    StatisticsStore &statisticsStore();
    // The statistics documents accepted so far, oldest first.
    QList<StatisticsBatch> statistics() const;

private:
    void handle(const httplib::Request &request, httplib::Response &response);
    // Answers a request to the protocol as the switches say; false when it must get no answer.
    bool answer(const httplib::Request &request, httplib::Response &response,
                const std::vector<Switch> &switches);
    // Waits, unless the service stops first; false when it stopped.
    bool waitFor(std::chrono::milliseconds wait);

    const QString m_dataDir;
    DataStore m_data;
    RequestLog m_log;
    int m_requestsPerConnection = 1;
    Switches m_switches;
    Router m_router;
    StatisticsStore m_statistics;

    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
    quint16 m_port = 0;
    QString m_error;

    std::mutex m_stopMutex;
    std::condition_variable m_stopCondition;
    bool m_stopping = false;
};

} // namespace LocalService
