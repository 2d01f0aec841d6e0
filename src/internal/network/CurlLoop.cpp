#include "CurlLoop.h"

#include <QHash>

#include "private/CurlErrors.h"

#include <network/Utils.h>

#include <QNetworkReply>

#include <curl/curl.h>
#include <pthread.h>
#include <sys/socket.h>

#include <algorithm>

namespace Net {

namespace {

std::mutex g_trustLock;
QByteArray g_trustedOnly;

QByteArray trustedOnly()
{
    const std::lock_guard<std::mutex> held(g_trustLock);
    return g_trustedOnly;
}

QByteArray withoutLineEnd(const char *data, size_t size)
{
    QByteArray line(data, static_cast<int>(size));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

// One hop on the network thread, from its start to its end.
struct CurlLoop::Exchange
{
    ~Exchange()
    {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    quint64 id = 0;
    QString host;
    Hop hop;
    std::shared_ptr<HopEvents> events;
    // Made on the network thread, which sets it up.
    CURL *easy = nullptr;
    curl_slist *headerList = nullptr;
    qint64 bodySize = 0;
    qint64 headerSize = 0;
    bool bodyTooLong = false;
    bool headerTooLong = false;
    HopEvents::Head head;
    // The spelling under which the head holds each field, by its name in small letters.
    QHash<QByteArray, QByteArray> fieldNames;
    char errorText[CURL_ERROR_SIZE] = {};
    // A background hop not handed to the library yet.
    bool waiting = false;
};

namespace {

size_t onHeaderLine(char *data, size_t size, size_t count, void *user)
{
    auto *exchange = static_cast<CurlLoop::Exchange *>(user);
    const size_t length = size * count;
    exchange->headerSize += static_cast<qint64>(length);
    if (exchange->headerSize > CurlLoop::MAX_HEADER_SIZE) {
        exchange->headerTooLong = true;
        return 0;
    }
    const QByteArray line = withoutLineEnd(data, length);
    HopEvents::Head &head = exchange->head;
    if (line.startsWith("HTTP/")) {
        // A new answer: an interim one such as "100 Continue" is forgotten.
        const QList<QByteArray> parts = line.split(' ');
        head = {};
        exchange->fieldNames.clear();
        head.httpCode = parts.size() > 1 ? parts.at(1).toInt() : 0;
        head.reason = line.mid(line.indexOf(' ', line.indexOf(' ') + 1) + 1);
        if (parts.size() < 3)
            head.reason.clear();
        return length;
    }
    if (line.isEmpty()) {
        if (head.httpCode >= 200)
            exchange->events->addHead(head);
        return length;
    }
    const int colon = line.indexOf(':');
    if (colon <= 0)
        return length;
    const QByteArray name = line.left(colon).trimmed();
    const QByteArray value = line.mid(colon + 1).trimmed();
    // A repeated field is one, its values joined, as Qt's own client hands it over, whatever the
    // letter case of each line's name; joined in place, since a host that repeats one name would
    // otherwise have the whole value copied at every line, and hold the network thread for every
    // request of the program.
    const QByteArray folded = name.toLower();
    auto spelling = exchange->fieldNames.constFind(folded);
    if (spelling == exchange->fieldNames.cend())
        spelling = exchange->fieldNames.insert(folded, name);
    QByteArray &joined = head.headers[*spelling];
    if (!joined.isEmpty())
        joined += ", ";
    joined += value;
    return length;
}

size_t onBody(char *data, size_t size, size_t count, void *user)
{
    auto *exchange = static_cast<CurlLoop::Exchange *>(user);
    const size_t length = size * count;
    if (exchange->bodySize + static_cast<qint64>(length) > exchange->hop.maxBodySize) {
        exchange->bodyTooLong = true;
        return 0;
    }
    // The library keeps the piece and hands it over again once the hop resumes.
    if (!exchange->events->addBody(data, length))
        return CURL_WRITEFUNC_PAUSE;
    exchange->bodySize += static_cast<qint64>(length);
    return length;
}

// Called once the connection is made, through any proxy on the way, and before the request goes
// out on it. For an https host that is after the TLS handshake with the host itself.
int onConnected(void *user, char *, char *, int, int)
{
    const auto *exchange = static_cast<CurlLoop::Exchange *>(user);
    if (exchange->hop.request.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        exchange->events->reachHost();
    return CURL_PREREQFUNC_OK;
}

int onSocket(void *user, curl_socket_t socket, curlsocktype purpose)
{
    const auto *exchange = static_cast<CurlLoop::Exchange *>(user);
    const int window = exchange->hop.receiveWindow;
    if (purpose == CURLSOCKTYPE_IPCXN && window > 0)
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    return CURL_SOCKOPT_OK;
}

// The failures of a transfer that may come before any word of the host asked: the ways to the
// proxy, the proxy's tunnel and the handshake through it. Not the host's certificate, which is a
// word of the host's.
bool isConnectionFailure(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_PROXY:
        return true;
    default:
        return false;
    }
}

HopEvents::End endOf(const CurlLoop::Exchange &exchange, CURLcode code)
{
    if (exchange.bodyTooLong || code == CURLE_FILESIZE_EXCEEDED)
        return {QNetworkReply::UnknownContentError, Private::answerTooLongMessage(exchange.hop.maxBodySize), true};
    if (exchange.headerTooLong)
        return {QNetworkReply::ProtocolFailure,
                QStringLiteral("The answer's header block is longer than %1 bytes").arg(CurlLoop::MAX_HEADER_SIZE),
                true};
    // The library's words name the proxy as the user's settings spell it, credentials and all.
    const QString libraryText = withoutUserInfo(
        code == CURLE_OK ? QString()
        : exchange.errorText[0] ? QString::fromUtf8(exchange.errorText)
                                : QString::fromUtf8(curl_easy_strerror(code)));
    // Its words for its idle limit name its own switches: said as the program says every time-out.
    const QString text = code == CURLE_OPERATION_TIMEDOUT ? Private::timedOutMessage(exchange.hop.transferTimeout)
                                                          : libraryText;
    long tunnelStatus = 0;
    const bool tunnelRefused = code != CURLE_OK
                               && curl_easy_getinfo(exchange.easy, CURLINFO_HTTP_CONNECTCODE, &tunnelStatus) == CURLE_OK
                               && tunnelStatus >= 300;
    // A proxy that found no way to the host, or waited on it in vain, tells of the host: that host
    // is the one to take out of service.
    const bool hostUnreachable = tunnelRefused && (tunnelStatus == 502 || tunnelStatus == 504);
    if (tunnelRefused && !hostUnreachable) {
        // Its words would name the proxy, as the user's settings spell it, credentials and all.
        return {quint16(tunnelStatus == 407 ? QNetworkReply::ProxyAuthenticationRequiredError
                                            : QNetworkReply::ProxyConnectionRefusedError),
                Private::proxyRefusedMessage(exchange.hop.request.url, int(tunnelStatus), true)};
    }
    // Only a proxy asks for its own credentials, and only before the host is reached through it:
    // once the tunnel to the host stands, every answer is the host's.
    if (exchange.head.httpCode == 407
        && !blamedProxy(exchange.hop.request.url, exchange.events->hostReached()).isEmpty())
        return {QNetworkReply::ProxyAuthenticationRequiredError,
                Private::proxyRefusedMessage(exchange.hop.request.url, 407, false)};
    // Through a proxy, a transfer that failed before the origin said a word failed at the proxy
    // (unreachable, silent, closing the tunnel, misspelt), unless it had reached the origin's host
    // through it: no word of that host's.
    if (exchange.head.httpCode == 0 && isConnectionFailure(code) && !hostUnreachable) {
        if (const QString proxy = blamedProxy(exchange.hop.request.url, exchange.events->hostReached());
            !proxy.isEmpty())
            return {quint16(code == CURLE_OPERATION_TIMEDOUT ? QNetworkReply::ProxyTimeoutError
                                                             : QNetworkReply::ProxyConnectionRefusedError),
                    Private::proxyFailedMessage(proxy, exchange.hop.request.url, text)};
    }
    if (code == CURLE_OPERATION_TIMEDOUT)
        return {QNetworkReply::OperationCanceledError, text};
    if (code != CURLE_OK)
        return {Private::errorOfCurl(code), text};
    if (const quint16 error = Private::errorOfStatus(exchange.head.httpCode)) {
        return {error, QStringLiteral("Error transferring %1 - server replied: %2")
                           .arg(loggedUrl(exchange.hop.request.url), QString::fromUtf8(exchange.head.reason))};
    }
    return {};
}

// The settings of one transfer, each taken or the transfer not sent: one the library refused
// would leave it without a bound (on its protocols, its size, its time, its peer's certificate)
// or without what the program reads it by.
class Settings
{
public:
    explicit Settings(CURL *easy)
        : m_easy(easy)
    {}

    template <class Value>
    void set(CURLoption option, const char *name, Value value)
    {
        if (m_refused.isEmpty() && curl_easy_setopt(m_easy, option, value) != CURLE_OK)
            m_refused = QString::fromLatin1(name);
    }

    // Empty when every setting was taken.
    QString refusal() const
    {
        return m_refused.isEmpty() ? QString()
                                   : QStringLiteral("Not sent: the network library refused its setting of %1").arg(m_refused);
    }

private:
    CURL *const m_easy;
    QString m_refused;
};

// Empty when the transfer is ready to go; otherwise why it cannot be sent.
QString setUp(CurlLoop::Exchange &exchange)
{
    const Hop &hop = exchange.hop;
    CURL *easy = exchange.easy = curl_easy_init();
    if (!easy)
        return QStringLiteral("Not sent: the network library could not make a transfer");
    Settings settings(easy);
    settings.set(CURLOPT_PRIVATE, "its owner", static_cast<void *>(&exchange));
    settings.set(CURLOPT_URL, "the address", hop.request.url.toEncoded().constData());
    settings.set(CURLOPT_PROTOCOLS_STR, "the protocols", "http,https");
    settings.set(CURLOPT_SSL_VERIFYPEER, "the check of the certificate", 1L);
    settings.set(CURLOPT_SSL_VERIFYHOST, "the check of the host's name", 2L);
    if (const QByteArray trusted = trustedOnly(); !trusted.isEmpty()) {
        curl_blob certificates{const_cast<char *>(trusted.constData()), static_cast<size_t>(trusted.size()),
                               CURL_BLOB_COPY};
        settings.set(CURLOPT_CAINFO_BLOB, "the trusted certificates", &certificates);
    }
    settings.set(CURLOPT_HTTP_VERSION, "the protocol version", long(CURL_HTTP_VERSION_1_1));
    settings.set(CURLOPT_NOSIGNAL, "the signals", 1L);
    // A transfer that ends while its host name is looked up leaves the lookup to end by itself:
    // waiting for it would hold the one network thread, and every request, as long as the name
    // server keeps silent.
    settings.set(CURLOPT_QUICK_EXIT, "the quick exit", 1L);
    // Redirects are the caller's, hop by hop, under its rules.
    settings.set(CURLOPT_FOLLOWLOCATION, "the redirects", 0L);
    // A proxy's answer to the tunnel it opens is no answer of the origin: taken for one, a 200
    // from the proxy would stand for the origin's error, its redirect or its range.
    settings.set(CURLOPT_SUPPRESS_CONNECT_HEADERS, "the proxy's own answers", 1L);
    settings.set(CURLOPT_PREREQFUNCTION, "the connection's watch", onConnected);
    settings.set(CURLOPT_PREREQDATA, "the connection's watch", static_cast<void *>(&exchange));
    settings.set(CURLOPT_ERRORBUFFER, "the error text", static_cast<char *>(exchange.errorText));
    settings.set(CURLOPT_HEADERFUNCTION, "the header reader", onHeaderLine);
    settings.set(CURLOPT_HEADERDATA, "the header reader", static_cast<void *>(&exchange));
    settings.set(CURLOPT_WRITEFUNCTION, "the body reader", onBody);
    settings.set(CURLOPT_WRITEDATA, "the body reader", static_cast<void *>(&exchange));
    settings.set(CURLOPT_MAXFILESIZE_LARGE, "the most of the answer", curl_off_t(hop.maxBodySize));
    const long idleSeconds = std::max<long>(1, static_cast<long>((hop.transferTimeout.count() + 999) / 1000));
    settings.set(CURLOPT_CONNECTTIMEOUT, "the time limit of the connection", idleSeconds);
    settings.set(CURLOPT_LOW_SPEED_LIMIT, "the idle limit", 1L);
    settings.set(CURLOPT_LOW_SPEED_TIME, "the idle limit", idleSeconds);
    if (hop.receiveWindow > 0) {
        settings.set(CURLOPT_FRESH_CONNECT, "a connection of its own", 1L);
        settings.set(CURLOPT_FORBID_REUSE, "a connection of its own", 1L);
        settings.set(CURLOPT_SOCKOPTFUNCTION, "the receive window", onSocket);
        settings.set(CURLOPT_SOCKOPTDATA, "the receive window", static_cast<void *>(&exchange));
    }
    if (hop.readSize > 0)
        settings.set(CURLOPT_BUFFERSIZE, "the read size", hop.readSize);
    if (hop.timeLimit.count() > 0)
        settings.set(CURLOPT_TIMEOUT_MS, "the time limit", long(hop.timeLimit.count()));
    if (hop.post) {
        settings.set(CURLOPT_POSTFIELDSIZE_LARGE, "the body", curl_off_t(hop.request.body.size()));
        settings.set(CURLOPT_COPYPOSTFIELDS, "the body", hop.request.body.constData());
    }

    HttpHeaders headers = hop.request.headers;
    // Answers come as they are, so that none is unpacked past its limit on the way.
    headers.setHeader("Accept-Encoding", "identity");
    if (!headers.containsHeader(KnownHeader::UserAgent))
        headers.setHeader(KnownHeader::UserAgent, "Mozilla/5.0");
    // The body goes at once, as Qt's client sends it, without waiting for the host's leave.
    headers.setHeader("Expect", QByteArray());
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        // A name with an empty value is sent as "Name;"; an empty "Expect" drops the field.
        const QByteArray field = it.value().isEmpty() && it.key() != "Expect" ? it.key() + ';'
                                                                              : it.key() + ": " + it.value();
        curl_slist *const appended = curl_slist_append(exchange.headerList, field.constData());
        if (!appended)
            return QStringLiteral("Not sent: the network library could not take its headers");
        exchange.headerList = appended;
    }
    settings.set(CURLOPT_HTTPHEADER, "the headers", exchange.headerList);
    return settings.refusal();
}

} // namespace

void CurlLoop::trustOnly(QByteArray pem)
{
    const std::lock_guard<std::mutex> held(g_trustLock);
    g_trustedOnly = std::move(pem);
}

std::shared_ptr<CurlLoop> CurlLoop::sharedLoop(std::weak_ptr<CurlLoop> &current, CurlLoop *(*make)())
{
    static std::mutex lock;
    const std::lock_guard<std::mutex> held(lock);
    std::shared_ptr<CurlLoop> loop = current.lock();
    if (!loop) {
        loop.reset(make());
        current = loop;
    }
    return loop;
}

std::shared_ptr<CurlLoop> CurlLoop::shared()
{
    static std::weak_ptr<CurlLoop> current;
    return sharedLoop(current,
                      [] { return new CurlLoop(MAX_CONNECTIONS_PER_HOST, MAX_CONNECTIONS, BUSY_POLL, "NetworkLoop"); });
}

std::shared_ptr<CurlLoop> CurlLoop::forDownloads()
{
    static std::weak_ptr<CurlLoop> current;
    return sharedLoop(current, [] { return new CurlLoop(0, 0, std::chrono::microseconds(0), "DownloadLoop"); });
}

CurlLoop::CurlLoop(long maxPerHost, long maxTotal, std::chrono::microseconds busyPoll, const char *threadName)
    : m_multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr)
    , m_busyPoll(busyPoll)
{
    // Without its bounds on connections the loop would open as many as hops come: it sends none.
    const bool bounded = m_multi && curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, maxPerHost) == CURLM_OK
                         && curl_multi_setopt(m_multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, maxTotal) == CURLM_OK
                         && curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, MAX_KEPT_CONNECTIONS) == CURLM_OK;
    if (!bounded) {
        m_unusable = QStringLiteral("Not sent: the network library could not start");
        return;
    }
    m_thread = std::thread([this, threadName] { run(threadName); });
}

CurlLoop::~CurlLoop()
{
    if (m_thread.joinable()) {
        {
            const std::lock_guard<std::mutex> held(m_lock);
            m_stopping = true;
        }
        curl_multi_wakeup(m_multi);
        m_thread.join();
    }
    if (m_multi)
        curl_multi_cleanup(m_multi);
}

CurlLoop::Sent CurlLoop::send(const Hop &hop, std::shared_ptr<HopEvents> events)
{
    auto exchange = std::make_unique<Exchange>();
    exchange->host = Private::originOf(hop.request.url);
    exchange->events = std::move(events);
    exchange->hop = hop;
    // Background hops are counted apart, so that pictures piling up refuse no request of the
    // service on the same host.
    const QString counted = hop.background ? QLatin1String("background ") + exchange->host : exchange->host;
    Sent sent;
    if (!m_unusable.isEmpty()) {
        sent.refusal = m_unusable;
        return sent;
    }
    {
        const std::lock_guard<std::mutex> held(m_lock);
        int &underWay = m_underWay[counted];
        if (underWay >= MAX_UNDER_WAY_PER_HOST) {
            sent.refusal = QStringLiteral("Not sent: %1 requests to %2 are still under way").arg(underWay).arg(exchange->host);
            return sent;
        }
        ++underWay;
        sent.id = exchange->id = ++m_lastId;
        m_counted.emplace(sent.id, counted);
        m_toAdd.push_back(std::move(exchange));
    }
    curl_multi_wakeup(m_multi);
    return sent;
}

void CurlLoop::cancel(quint64 id)
{
    {
        const std::lock_guard<std::mutex> held(m_lock);
        m_toCancel.push_back(id);
        uncount(id);
    }
    curl_multi_wakeup(m_multi);
}

void CurlLoop::resume(quint64 id)
{
    {
        const std::lock_guard<std::mutex> held(m_lock);
        m_toResume.push_back(id);
    }
    curl_multi_wakeup(m_multi);
}

void CurlLoop::run(const char *threadName)
{
    pthread_setname_np(pthread_self(), threadName);
    std::chrono::steady_clock::time_point busyUntil;
    for (;;) {
        {
            const std::lock_guard<std::mutex> held(m_lock);
            if (m_stopping)
                break;
        }
        const bool sent = takeCommands();
        int running = 0;
        curl_multi_perform(m_multi, &running);
        const bool ended = readEnds();
        const auto now = std::chrono::steady_clock::now();
        if (sent || ended)
            busyUntil = now + m_busyPoll;
        curl_multi_poll(m_multi, nullptr, 0, now < busyUntil ? 0 : 1000, nullptr);
    }
    while (!m_running.empty())
        finish(m_running.begin()->first, nullptr);
}

bool CurlLoop::takeCommands()
{
    std::vector<std::unique_ptr<Exchange>> toAdd;
    std::vector<quint64> toCancel;
    std::vector<quint64> toResume;
    {
        const std::lock_guard<std::mutex> held(m_lock);
        toAdd.swap(m_toAdd);
        toCancel.swap(m_toCancel);
        toResume.swap(m_toResume);
    }
    for (std::unique_ptr<Exchange> &exchange : toAdd) {
        if (const QString refusal = setUp(*exchange); !refusal.isEmpty()) {
            exchange->events->addEnd({NOT_SENT_ERROR, refusal, true});
            const std::lock_guard<std::mutex> held(m_lock);
            uncount(exchange->id);
            continue;
        }
        Exchange &added = *exchange;
        m_running.emplace(added.id, std::move(exchange));
        begin(added);
    }
    for (const quint64 id : toCancel)
        finish(id, nullptr);
    for (const quint64 id : toResume) {
        const auto found = m_running.find(id);
        if (found != m_running.end() && !found->second->waiting)
            curl_easy_pause(found->second->easy, CURLPAUSE_CONT);
    }
    return !toAdd.empty();
}

bool CurlLoop::readEnds()
{
    bool ended = false;
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Exchange *exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        const HopEvents::End end = endOf(*exchange, message->data.result);
        finish(exchange->id, &end);
        ended = true;
    }
    return ended;
}

void CurlLoop::finish(quint64 id, const HopEvents::End *end)
{
    const auto found = m_running.find(id);
    if (found == m_running.end())
        return;
    const std::unique_ptr<Exchange> exchange = std::move(found->second);
    m_running.erase(found);
    if (exchange->waiting) {
        const auto waiting = m_backgroundWaiting.find(exchange->host);
        waiting->second.erase(std::find(waiting->second.begin(), waiting->second.end(), id));
        if (waiting->second.empty())
            m_backgroundWaiting.erase(waiting);
    } else {
        // Removed before it ended, the transfer's connection is closed, never used again.
        curl_multi_remove_handle(m_multi, exchange->easy);
        if (exchange->hop.background)
            beginWaiting(exchange->host);
    }
    if (end)
        exchange->events->addEnd(*end);
    const std::lock_guard<std::mutex> held(m_lock);
    uncount(id);
}

void CurlLoop::begin(Exchange &exchange)
{
    if (exchange.hop.background) {
        const auto begun = m_backgroundBegun.find(exchange.host);
        exchange.waiting = (begun != m_backgroundBegun.end() && begun->second >= MAX_BACKGROUND_CONNECTIONS_PER_HOST)
                           || m_backgroundTotal >= MAX_BACKGROUND_CONNECTIONS;
        if (exchange.waiting) {
            m_backgroundWaiting[exchange.host].push_back(exchange.id);
            return;
        }
        ++m_backgroundBegun[exchange.host];
        ++m_backgroundTotal;
    }
    if (curl_multi_add_handle(m_multi, exchange.easy) != CURLM_OK) {
        const HopEvents::End refused{NOT_SENT_ERROR, QStringLiteral("Not sent: the network library did not take it"), true};
        finish(exchange.id, &refused);
    }
}

void CurlLoop::beginWaiting(const QString &host)
{
    if (--m_backgroundBegun[host] <= 0)
        m_backgroundBegun.erase(host);
    --m_backgroundTotal;
    // The ended hop's own host first, then any host with a place left.
    auto waiting = m_backgroundWaiting.find(host);
    if (waiting == m_backgroundWaiting.end())
        waiting = std::find_if(m_backgroundWaiting.begin(), m_backgroundWaiting.end(), [this](const auto &queued) {
            const auto begun = m_backgroundBegun.find(queued.first);
            return begun == m_backgroundBegun.end() || begun->second < MAX_BACKGROUND_CONNECTIONS_PER_HOST;
        });
    if (waiting == m_backgroundWaiting.end())
        return;
    const quint64 next = waiting->second.front();
    waiting->second.pop_front();
    if (waiting->second.empty())
        m_backgroundWaiting.erase(waiting);
    Exchange &exchange = *m_running.at(next);
    exchange.waiting = false;
    begin(exchange);
}

void CurlLoop::uncount(quint64 id)
{
    const auto counted = m_counted.find(id);
    if (counted == m_counted.end())
        return;
    const auto underWay = m_underWay.find(counted->second);
    if (--underWay->second <= 0)
        m_underWay.erase(underWay);
    m_counted.erase(counted);
}

} // namespace Net
