/*
 * An HTTP server bound to the loopback address sends every method and path to handle(). Control
 * routes go straight to the router. Every other request is logged and takes the test switches for
 * its path. Those switches may delay it, hold it, replace the routed answer or rewrite its body.
 * start() loads the data folder, binds and runs the listener on its own thread. stop() sets the
 * shared stop flag under m_stopMutex and wakes every waiting request through m_stopCondition, then
 * stops the server and joins the thread.
 */
#include "Server.h"

#include "Envelope.h"
#include "Routes.h"
#include "ServiceCodes.h"

#include <httplib.h>

#include <sys/socket.h>

#include <algorithm>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <atomic>

namespace LocalService {

namespace {

const char *const loopback = "127.0.0.1";
// Held requests (hang, delay) each keep a thread; a test may hold many at once.
constexpr std::size_t SERVICE_THREADS = 32;

// Sends the headers, then closes the connection: the client sees the host die mid-reply.
void closeConnection(httplib::Response &response)
{
    // The declared length is 1 byte and the provider fails at once. The status and headers go out,
    // then the connection drops before that byte.
    response.set_content_provider(1, "application/octet-stream",
                                  [](std::size_t, std::size_t, httplib::DataSink &) { return false; });
}

// The provider promises the full length but writes only the first half before failing. For a
// 10-byte body the client is told 10 and gets 5. An empty body promises 1 byte and sends none.
// Content-Type moves from the headers to the provider so that it is sent once.
void cutBody(httplib::Response &response)
{
    const std::string full = std::move(response.body);
    response.body.clear();
    const std::string type = response.get_header_value("Content-Type");
    response.headers.erase("Content-Type");
    const std::size_t half = full.size() / 2;
    response.set_content_provider(std::max<std::size_t>(full.size(), 1), type,
                                  [full, half](std::size_t offset, std::size_t, httplib::DataSink &sink) {
                                      if (offset == 0 && half > 0)
                                          sink.write(full.data(), half);
                                      return false;
                                  });
}

// The server would apply a request's "Range" to any body; only package downloads serve ranges,
// and they apply them themselves. Every other answer goes out whole.
void keepWholeBody(httplib::Response &response)
{
    if (response.body.empty())
        return;
    const std::string body = std::move(response.body);
    response.body.clear();
    const std::string type = response.get_header_value("Content-Type");
    response.headers.erase("Content-Type");
    // The provider declares no length, so the length header is set by hand from the moved body.
    response.set_header("Content-Length", std::to_string(body.size()));
    response.set_content_provider(type, [body](std::size_t, httplib::DataSink &sink) {
        sink.write(body.data(), body.size());
        sink.done();
        return true;
    });
}

// The start of an envelope whose list goes on: a client sees no end before `limit` bytes.
void endlessBody(httplib::Response &response, qint64 limit)
{
    // The status and body from the handler are discarded. The provider receives the count of bytes
    // already sent. At 0 it writes the envelope head; after that it writes 32768-byte chunks of
    // filler. It ends once the count reaches `limit`, so a limit of 0 or less sends an empty body.
    // A failed write stops it.
    response.status = 200;
    response.body.clear();
    response.headers.erase("Content-Type");
    const std::string head = R"({"status":"ok","httpResponseCode":200,"data":[)";
    std::string filler;
    for (int i = 0; i < 16384; ++i)
        filler += "0,";
    response.set_chunked_content_provider(
        "application/json", [head, filler, limit](std::size_t offset, httplib::DataSink &sink) {
            if (static_cast<qint64>(offset) >= limit) {
                sink.done();
                return true;
            }
            const std::string &piece = offset == 0 ? head : filler;
            return sink.write(piece.data(), piece.size());
        });
}

const Switch *findKind(const std::vector<Switch> &switches, Switch::Kind kind)
{
    const auto it = std::find_if(switches.begin(), switches.end(),
                                 [kind](const Switch &item) { return item.kind == kind; });
    return it == switches.end() ? nullptr : &*it;
}

// When several replacing switches are in force, the earliest added wins: status(503) added before
// nonJson() yields the error envelope.
const Switch *findReplacement(const std::vector<Switch> &switches)
{
    const auto replaces = [](const Switch &item) {
        return item.kind == Switch::Kind::Status || item.kind == Switch::Kind::NonJson
               || item.kind == Switch::Kind::Redirect;
    };
    const auto it = std::find_if(switches.begin(), switches.end(), replaces);
    return it == switches.end() ? nullptr : &*it;
}

bool hasKind(const std::vector<Switch> &switches, Switch::Kind kind)
{
    return findKind(switches, kind) != nullptr;
}

} // namespace

// Routes are registered once, here, so they survive restarts. This is done after every member
// exists, because the statistics routes take m_statistics.
Server::Server(QString dataDir)
    : m_dataDir(std::move(dataDir))
{
    registerRoutes(m_router, *this);
}

StatisticsStore &Server::statisticsStore()
{
    return m_statistics;
}

QList<StatisticsBatch> Server::statistics() const
{
    return m_statistics.entries();
}

Server::~Server()
{
    stop();
}

QString Server::defaultDataDir()
{
    return QStringLiteral(QUILLORY_LOCALSERVICE_DEFAULT_DATA);
}

bool Server::start(quint16 port)
{
    stop();
    if (!m_data.load(m_dataDir, &m_error))
        return false;
    {
        std::lock_guard lock(m_stopMutex);
        // stop() leaves m_stopping true. Without this reset, every Delay would end at once and
        // every Hang would return immediately.
        m_stopping = false;
    }

    m_http = std::make_unique<httplib::Server>();
    m_http->new_task_queue = [] { return new httplib::ThreadPool(SERVICE_THREADS); };
    // Read only here, so setRequestsPerConnection takes effect at the next start.
    m_http->set_keep_alive_max_count(static_cast<size_t>(m_requestsPerConnection));
    // Without the library's SO_REUSEPORT: a port in use must be refused, not shared.
    m_http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        // Taken over by every connection: an answer's head and body, written apart, go at once.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    });
    const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
        handle(request, response);
    };
    m_http->Get(".*", handler);
    m_http->Post(".*", handler);
    m_http->Put(".*", handler);
    m_http->Delete(".*", handler);

    if (port == 0) {
        const int bound = m_http->bind_to_any_port(loopback);
        m_port = bound > 0 ? static_cast<quint16>(bound) : 0;
    } else {
        m_port = m_http->bind_to_port(loopback, port) ? port : 0;
    }
    // 0 marks a failure of either bind. The unbound server is dropped, so stop() finds nothing to
    // stop.
    if (m_port == 0) {
        m_error = QStringLiteral("Cannot listen on %1:%2").arg(QLatin1String(loopback)).arg(port);
        m_http.reset();
        return false;
    }
    // The thread clears this when listen_after_bind returns, so the wait below also ends when
    // listening fails at once.
    auto listening = std::make_shared<std::atomic<bool>>(true);
    m_thread = std::thread([http = m_http.get(), listening] {
        http->listen_after_bind();
        *listening = false;
    });
    // stop() only reaches a server that has begun to listen.
    while (*listening && !m_http->is_running())
        std::this_thread::yield();
    return true;
}

void Server::stop()
{
    {
        std::lock_guard lock(m_stopMutex);
        // The flag is set under the mutex so no waiter misses it between its check and its wait.
        // Each released Delay or Hang then answers nothing, and its connection closes.
        m_stopping = true;
    }
    m_stopCondition.notify_all();
    if (m_http)
        m_http->stop();
    if (m_thread.joinable())
        m_thread.join();
    m_http.reset();
}

quint16 Server::port() const
{
    return m_port;
}

QUrl Server::url() const
{
    return QUrl(QStringLiteral("http://%1:%2").arg(QLatin1String(loopback)).arg(m_port));
}

QString Server::errorString() const
{
    return m_error;
}

DataStore &Server::data()
{
    return m_data;
}

RequestLog &Server::log()
{
    return m_log;
}

const RequestLog &Server::log() const
{
    return m_log;
}

Switches &Server::switches()
{
    return m_switches;
}

Router &Server::router()
{
    return m_router;
}

void Server::setRequestsPerConnection(int count)
{
    m_requestsPerConnection = std::max(count, 1);
}

void Server::handle(const httplib::Request &request, httplib::Response &response)
{
    // Control requests are not logged and take no switches, so a test can inspect and set switches
    // without using them up.
    const Router::Route *route = m_router.find(request.method, request.path);
    if (route && route->access == Access::Control) {
        m_router.dispatch(request, response, m_data);
        return;
    }
    m_log.append(LoggedRequest::fromHttp(request));
    // Taking a switch counts it against its times even when the request then gets no answer.
    const std::vector<Switch> switches = m_switches.take(QByteArray::fromStdString(request.path));
    if (!answer(request, response, switches)) {
        closeConnection(response);
        return;
    }
    // Extra headers are added to replaced and rewritten answers too. emplace adds a second value
    // instead of replacing one with the same name.
    for (const Switch &item : switches) {
        if (item.kind == Switch::Kind::Header)
            response.headers.emplace(item.headerName.toStdString(), item.headerValue.toStdString());
    }
    // Only one body rewrite applies: Endless first, then CloseMidBody, then whole-body range
    // handling.
    if (const Switch *endless = findKind(switches, Switch::Kind::Endless))
        endlessBody(response, endless->bytes);
    else if (hasKind(switches, Switch::Kind::CloseMidBody))
        cutBody(response);
    else if (!request.ranges.empty())
        keepWholeBody(response);
}

bool Server::answer(const httplib::Request &request, httplib::Response &response,
                    const std::vector<Switch> &switches)
{
    // Delays run in turn, so two 100 ms delays hold the request about 200 ms. A stop during any of
    // them ends it unanswered.
    for (const Switch &item : switches) {
        if (item.kind == Switch::Kind::Delay && !waitFor(item.wait))
            return false;
    }
    if (hasKind(switches, Switch::Kind::Hang)) {
        std::unique_lock lock(m_stopMutex);
        m_stopCondition.wait(lock, [this] { return m_stopping; });
        return false;
    }
    const Switch *replacement = findReplacement(switches);
    if (!replacement) {
        // The switches also reach the handlers, which read kinds that this method leaves alone,
        // such as the download-only ones.
        m_router.dispatch(request, response, m_data, switches);
        return true;
    }
    switch (replacement->kind) {
    case Switch::Kind::NonJson:
        response.status = replacement->httpStatus > 0 ? replacement->httpStatus : 200;
        response.set_content("<html><body>Service unavailable</body></html>", "text/html");
        break;
    case Switch::Kind::Redirect:
        response.set_redirect(replacement->location.toStdString(), replacement->httpStatus);
        break;
    default:
        // serviceError switches carry their own code. A plain status(503) gives Code::Unexpected
        // with the message "Switched to HTTP 503".
        if (replacement->errorCode != 0) {
            Envelope::setHttpError(response, replacement->httpStatus, replacement->errorCode,
                                   replacement->errorMessage);
        } else {
            Envelope::setHttpError(response, replacement->httpStatus, Code::Unexpected,
                                   QStringLiteral("Switched to HTTP %1").arg(replacement->httpStatus));
        }
        break;
    }
    return true;
}

bool Server::waitFor(std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_stopMutex);
    // The predicate form returns true only when stopping. So the result is true after the full
    // wait and false on stop; a zero wait returns at once.
    return !m_stopCondition.wait_for(lock, wait, [this] { return m_stopping; });
}

} // namespace LocalService
