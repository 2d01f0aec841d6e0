/*
 * Tests the network request type and its helpers. They check that ids repeat after 256 requests,
 * that equality ignores the id, and that header names are stored case-sensitively. They also check
 * the names of known headers and methods, and that the debug form hides credentials. The rest
 * covers which redirects are followed and which headers they keep, and how the proxy for a host is
 * chosen from the environment. Each data function feeds rows to the test slot of the same name.
 * The anonymous helpers build the requests those rows need.
 */
#include <network/HttpMethod.h>
#include <network/Request.h>
#include <network/Utils.h>

#include <fakes/network/ProxyVariables.h>

#include <QRegularExpression>
#include <QTest>

#include <set>
#include <sstream>

using Net::HttpHeaders;
using Net::KnownHeader;
using Net::Request;

namespace {

// Renders the request through its stream operator, the same text the debug-form rows spell out.
std::string debugForm(const Request &request)
{
    std::ostringstream stream;
    stream << request;
    return stream.str();
}

// Each call constructs a new Request, which draws its own id from the counter that the first test
// exercises. Headers and body are then overwritten wholesale.
Request requestWith(const QString &url, const HttpHeaders &headers, const QByteArray &body)
{
    Request request{QUrl(url)};
    request.headers = headers;
    request.body = body;
    return request;
}

// Pairs are set in order, so a later pair with exactly the same name replaces an earlier one.
// Names differing only in case stay as separate entries.
HttpHeaders headersOf(std::initializer_list<std::pair<QByteArray, QByteArray>> pairs)
{
    HttpHeaders headers;
    for (const auto &[name, value] : pairs)
        headers.setHeader(name, value);
    return headers;
}

} // namespace

// QTest::addColumn and QFETCH need these enum types registered as metatypes.
Q_DECLARE_METATYPE(KnownHeader)
Q_DECLARE_METATYPE(Net::HttpMethod)

class tst_Request : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Temporaries still consume ids, so 256 constructions in a row must yield 256 distinct ids,
    // and the 257th must come back to the first.
    void idsRepeatAfter256Requests()
    {
        const Request first{QUrl()};
        std::set<quint64> ids{first.id};
        quint64 last = first.id;
        // 255 more plus the first gives 256 requests.
        for (int i = 0; i < 255; ++i) {
            last = Request{QUrl()}.id;
            ids.insert(last);
        }
        QCOMPARE(ids.size(), std::size_t(256));
        // 256 distinct values all below 256 can only be exactly 0 to 255.
        QVERIFY(*ids.rbegin() < 256);
        QCOMPARE(Request{QUrl()}.id, first.id);
    }

    void equality_data()
    {
        QTest::addColumn<Request>("other");
        QTest::addColumn<bool>("equal");
        const HttpHeaders headers = headersOf({{"X-Mirror", "local"}});
        QTest::newRow("only the id differs") << requestWith("http://h/p", headers, "b") << true;
        QTest::newRow("header value") << requestWith("http://h/p", headersOf({{"X-Mirror", "eu"}}), "b") << false;
        QTest::newRow("header name case") << requestWith("http://h/p", headersOf({{"x-mirror", "local"}}), "b")
                                          << false;
        QTest::newRow("url") << requestWith("http://h/q", headers, "b") << false;
        QTest::newRow("body") << requestWith("http://h/p", headers, "c") << false;
    }

    void equality()
    {
        QFETCH(Request, other);
        QFETCH(bool, equal);
        const Request request = requestWith("http://h/p", headersOf({{"X-Mirror", "local"}}), "b");
        // Confirms that the two requests really differ in id, so an equal result proves the id is
        // left out of the comparison.
        QVERIFY(request.id != other.id);
        QCOMPARE(request == other, equal);
        QCOMPARE(request != other, !equal);
    }

    // The known-header enum and its literal name address the same entry, so the second set
    // replaces the first. A lowercase spelling is a different name: it is not found, and the
    // lookup returns an empty QByteArray.
    void headersKeepOneCaseSensitiveValuePerName()
    {
        HttpHeaders headers;
        headers.setHeader(KnownHeader::ContentType, "text/plain");
        headers.setHeader("Content-Type", "application/json");
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.getHeader(KnownHeader::ContentType), QByteArray("application/json"));
        QVERIFY(!headers.containsHeader("content-type"));
        QCOMPARE(headers.getHeader("content-type"), QByteArray());
        QVERIFY(!headers.containsHeader(KnownHeader::Range));
    }

    void knownHeaderNames_data()
    {
        QTest::addColumn<KnownHeader>("header");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("content type") << KnownHeader::ContentType << QByteArray("Content-Type");
        QTest::newRow("range") << KnownHeader::Range << QByteArray("Range");
        QTest::newRow("request code") << KnownHeader::RequestCode << QByteArray("X-RequestCode");
        QTest::newRow("browser version") << KnownHeader::BrowserVersion << QByteArray("X-BrowserVersion");
        QTest::newRow("mirror") << KnownHeader::Mirror << QByteArray("X-Mirror");
        QTest::newRow("auth id") << KnownHeader::AuthId << QByteArray("Auth-Id");
        QTest::newRow("user agent") << KnownHeader::UserAgent << QByteArray("User-Agent");
    }

    // Each known header maps to its exact wire spelling, such as X-RequestCode for RequestCode.
    void knownHeaderNames()
    {
        QFETCH(KnownHeader, header);
        QFETCH(QByteArray, name);
        QCOMPARE(Net::Private::knownHeaderToByteArray(header), name);
    }

    // An enum value outside the known headers triggers a soft assertion printed as a debug
    // message, then yields an empty name. ignoreMessage swallows that message, and the test fails
    // if the message never appears.
    void unknownHeaderHasNoNameAfterSoftAssertion()
    {
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^SOFT ASSERT: \"false\" in file .*network/Utils\\.cpp, line \\d+$"));
        QCOMPARE(Net::Private::knownHeaderToByteArray(static_cast<KnownHeader>(42)), QByteArray());
    }

    void methodNames_data()
    {
        QTest::addColumn<Net::HttpMethod>("method");
        QTest::addColumn<QString>("name");
        QTest::newRow("get") << Net::HttpMethod::GET << "GET";
        QTest::newRow("post") << Net::HttpMethod::POST << "POST";
        QTest::newRow("put") << Net::HttpMethod::PUT << "PUT";
        QTest::newRow("delete") << Net::HttpMethod::DELETE << "DELETE";
        // The value 4 names none of the four methods above, and its name is the empty string.
        QTest::newRow("out of range") << static_cast<Net::HttpMethod>(4) << "";
    }

    void methodNames()
    {
        QFETCH(Net::HttpMethod, method);
        QFETCH(QString, name);
        QCOMPARE(Net::methodName(method), name);
    }

    // The debug form reads "{url: …, headers: {Name: value}, body: …}". An Auth-Id value is
    // redacted whatever the case of its name. A form-urlencoded body is redacted, while a JSON
    // body is shown as is.
    void debugFormHidesCredentials_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << requestWith("http://127.0.0.1:8080/sdks", headersOf({{"X-Mirror", "local"}}),
                                              "payload")
                               << "{url: http://127.0.0.1:8080/sdks, headers: {X-Mirror: local}, body: payload}";
        QTest::newRow("auth id") << requestWith("https://h/cdns", headersOf({{"Auth-Id", "secret-id"}}), "")
                                 << "{url: https://h/cdns, headers: {Auth-Id: <redacted>}, body: }";
        QTest::newRow("auth id in other case")
            << requestWith("https://h/cdns", headersOf({{"auth-id", "secret-id"}}), "")
            << "{url: https://h/cdns, headers: {auth-id: <redacted>}, body: }";
        QTest::newRow("form body")
            << requestWith("https://h/login",
                           headersOf({{"Content-Type", "application/x-www-form-urlencoded"}}),
                           "username=dev&password=hunter2")
            << "{url: https://h/login, headers: {Content-Type: application/x-www-form-urlencoded}, "
               "body: <redacted>}";
        QTest::newRow("json body")
            << requestWith("https://h/statistics", headersOf({{"Content-Type", "application/json"}}), "{}")
            << "{url: https://h/statistics, headers: {Content-Type: application/json}, body: {}}";
        // An invalid URL is printed as QUrl's own error string in angle brackets. Building the
        // expected text from errorString keeps the row independent of its wording.
        QTest::newRow("invalid url") << requestWith("http://[zz/", {}, "")
                                     << QString("{url: <%1>, headers: {}, body: }").arg(QUrl("http://[zz/").errorString());
    }

    void debugFormHidesCredentials()
    {
        QFETCH(Request, request);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(debugForm(request)), expected);
    }

    void redirectedRequest_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("keepsCredentials");
        QTest::newRow("same origin") << "https://cdn.example:8443/b" << "https://cdn.example:8443/b" << true;
        QTest::newRow("relative") << "/files/b" << "https://cdn.example:8443/files/b" << true;
        QTest::newRow("host case") << "https://CDN.example:8443/b" << "https://cdn.example:8443/b" << true;
        QTest::newRow("other host") << "https://mirror.example:8443/b" << "https://mirror.example:8443/b"
                                    << false;
        QTest::newRow("other port") << "https://cdn.example/b" << "https://cdn.example/b" << false;
    }

    void redirectedRequest()
    {
        QFETCH(QString, location);
        QFETCH(QString, target);
        QFETCH(bool, keepsCredentials);
        // The lowercase "x-requestcode" checks that the request-code header is dropped even when
        // not spelt as the known header. Range stands for a header that must survive every
        // redirect.
        const Request original = requestWith(
            "https://cdn.example:8443/a",
            headersOf({{"Auth-Id", "a"}, {"x-requestcode", "m"}, {"Range", "bytes=5-"}}), "");
        const auto redirected = Net::Private::redirectedRequest(original, QUrl(location));
        QVERIFY(redirected);
        QCOMPARE(redirected->url, QUrl(target));
        // A redirected request keeps the original's id and Range header, whatever the target.
        QCOMPARE(redirected->id, original.id);
        QCOMPARE(redirected->headers.getHeader("Range"), QByteArray("bytes=5-"));
        QCOMPARE(redirected->headers.containsHeader("Auth-Id"), keepsCredentials);
        QCOMPARE(redirected->headers.containsHeader("x-requestcode"), keepsCredentials);
    }

    // A downgrade from https to http, and any target scheme other than http or https, yields an
    // empty result.
    void redirectNotFollowed_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("location");
        QTest::newRow("https to http") << "https://cdn.example/a" << "http://cdn.example/a";
        QTest::newRow("to a file") << "http://cdn.example/a" << "file:///etc/passwd";
        QTest::newRow("to ftp") << "http://cdn.example/a" << "ftp://cdn.example/a";
        QTest::newRow("to a resource") << "https://cdn.example/a" << "qrc:/a";
        QTest::newRow("to data") << "https://cdn.example/a" << "data:,abc";
    }

    void redirectNotFollowed()
    {
        QFETCH(QString, from);
        QFETCH(QString, location);
        const Request original = requestWith(from, {}, "");
        QVERIFY(!Net::Private::redirectedRequest(original, QUrl(location)));
    }

    void redirectFromHttpToHttpsIsFollowed()
    {
        const Request original = requestWith("http://cdn.example/a", {}, "");
        // An upgrade from http to https is followed. QUrl lowercases the uppercase scheme, so the
        // result reads "https".
        const auto redirected = Net::Private::redirectedRequest(original, QUrl("HTTPS://cdn.example/a"));
        QVERIFY(redirected);
        QCOMPARE(redirected->url.scheme(), QString("https"));
    }

    // The host is reached without the proxy exactly where the network library goes without it, so
    // that a failure is laid at the door of the peer it met.
    void theProxyOfAHost_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("noProxy");
        QTest::addColumn<bool>("proxied");
        const QString ip("https://127.0.0.1:2/");
        const QString name("https://sub.localhost:2/");
        QTest::newRow("an address") << ip << QByteArray("127.0.0.1") << false;
        QTest::newRow("its network") << ip << QByteArray("127.0.0.0/8") << false;
        // Characters after the prefix length are ignored, so "8x" counts as /8.
        QTest::newRow("its network, more after the count") << ip << QByteArray("127.0.0.0/8x") << false;
        QTest::newRow("the address/32") << ip << QByteArray("127.0.0.1/32") << false;
        QTest::newRow("a count of 0: the whole address") << ip << QByteArray("127.0.0.2/0") << true;
        // A prefix length above 32 matches nothing.
        QTest::newRow("a count past 32") << ip << QByteArray("127.0.0.1/33") << true;
        QTest::newRow("another network") << ip << QByteArray("128.0.0.0/1") << true;
        // Entries may be separated by spaces, commas or tabs.
        QTest::newRow("among others, spaced") << ip << QByteArray("10.0.0.0/8 192.168.0.0/16,\t127.0.0.1") << false;
        // Addresses match only in full or by network, never by a trailing piece.
        QTest::newRow("the end of the address") << ip << QByteArray(".0.0.1") << true;
        QTest::newRow("the address with a dot") << ip << QByteArray("127.0.0.1.") << true;
        QTest::newRow("a star alone") << ip << QByteArray("*") << false;
        // A star exempts every host only when it is the whole list.
        QTest::newRow("a star among others") << ip << QByteArray("example.com,*") << true;
        QTest::newRow("the name") << name << QByteArray("sub.localhost") << false;
        QTest::newRow("its domain") << name << QByteArray("localhost") << false;
        // Names match by whole labels from the end, ignoring case and leading or trailing dots.
        QTest::newRow("its domain with dots") << name << QByteArray(".LOCALHOST.") << false;
        QTest::newRow("the end of a word of it") << name << QByteArray("host") << true;
        // Wildcard patterns are not supported, so "*.localhost" matches nothing.
        QTest::newRow("a pattern") << name << QByteArray("*.localhost") << true;
        QTest::newRow("an IPv6 address as it stands") << "https://[::1]:2/" << QByteArray("::1") << false;
        // IPv6 addresses are compared as text, so another spelling of ::1 misses.
        QTest::newRow("an IPv6 address otherwise spelt") << "https://[::1]:2/" << QByteArray("0:0::1") << true;
    }

    void theProxyOfAHost()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, noProxy);
        QFETCH(bool, proxied);
        // Supplies an https_proxy carrying user info, with no_proxy taken from the row.
        const Fakes::ProxyVariables session({{"https_proxy", "office:pa ss@127.0.0.1:9"}, {"no_proxy", noProxy}});
        // The expected proxy is the host and port with user info dropped and an http scheme. An
        // empty string means the host is reached directly.
        QCOMPARE(Net::proxyFor(QUrl(url)), proxied ? QString("http://127.0.0.1:9") : QString());
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_Request)
#include "tst_request.moc"
