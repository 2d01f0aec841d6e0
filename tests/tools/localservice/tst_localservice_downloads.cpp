/*
 * Drives a local download service over real HTTP to check how it serves package archives: whole
 * files, byte ranges, If-Range checks, a file replaced between tries, cut connections and JSON
 * error envelopes. initTestCase fills a PackageFolder with one pseudo-random archive under nine
 * kinds and starts a shared LocalServiceRunner on it. init clears that server's switches before
 * each test, so fault injections from one row don't leak into the next. Every request goes through
 * get(), which blocks in a local event loop and packs the status, body and headers of interest
 * into an Answer. Two tests start their own service: one on a private folder, one with no folder
 * path, for its catalogue data.
 */
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/PackageFolder.h>
#include <localservice/handlers/DownloadHandlers.h>

#include <QJsonValue>
#include <QTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

using LocalService::Switch;
using Fakes::HeaderList;
using Fakes::LocalServiceRunner;
using Fakes::PackageFolder;

namespace {

// The one archive size used for every kind; 300000 bytes keeps offsets such as 1000 and a cut at
// 100000 well inside the file.
constexpr int archiveSize = 300000;

// Snapshot of one HTTP reply; each header field is empty when the reply lacks that header.
struct Answer
{
    int httpStatus = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray contentRange;
    QByteArray contentLength;
    QByteArray entityTag;
    QByteArray lastModified;

    // Reads the envelope as {"data":{"code":N}}; a non-JSON body or a missing field gives 0, which
    // the HTML error row expects.
    int errorCode() const
    {
        return QJsonDocument::fromJson(body).object().value("data").toObject().value("code").toInt();
    }
};

// Replaces the whole query, so any query already in url is dropped.
QUrl withId(QUrl url, const QString &id)
{
    url.setQuery("id=" + id);
    return url;
}

// Sends one GET and waits for it in a local QEventLoop, so each test reads like straight-line
// code. Headers are set in order after Accept-Encoding, so a later header with the same name
// overwrites an earlier one.
Answer get(const QUrl &url, const HeaderList &headers)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Asking for identity keeps the body and Content-Length byte-for-byte equal to the stored
    // archive, so slices of m_archive can be compared.
    request.setRawHeader("Accept-Encoding", "identity");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // The reply is owned here and deleted on return, before the manager on the stack is destroyed.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->rawHeader("Content-Type"), reply->rawHeader("Content-Range"),
            reply->rawHeader("Content-Length"), reply->rawHeader("ETag"), reply->rawHeader("Last-Modified")};
}

} // namespace

// Lets Switch be used as a QTest data column in errorSwitches_data.
Q_DECLARE_METATYPE(Switch)

class tst_LocalServiceDownloads : public QObject
{
    Q_OBJECT

    PackageFolder m_folder;
    // The bytes stored under every kind; each body is compared with it or a slice of it.
    QByteArray m_archive;
    // Held by pointer so the service is created only after initTestCase has filled the folder.
    std::unique_ptr<LocalServiceRunner> m_service;

    // Signs in anew on each call and turns the result into the protocol headers that authenticated
    // requests carry.
    HeaderList signedIn() { return LocalServiceRunner::protocolHeaders(m_service->signIn()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_archive = PackageFolder::pseudoRandom(archiveSize);
        // Each archive is named "pkg-" plus its kind, matching the ids in
        // everyKindServesItsArchive_data; addArchive must hand back the same bytes it stored.
        for (const QString kind : {"sdk", "demo", "addon", "doc", "browser", "asset", "sample", "template", "tool"})
            QCOMPARE(m_folder.addArchive(kind, "pkg-" + kind, m_archive), m_archive);
        m_service = std::make_unique<LocalServiceRunner>(m_folder.path());
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
    }

    // Runs before each test function and each data row, on the shared server only.
    void init() { m_service->server().switches().clear(); }

    void everyKindServesItsArchive_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::newRow("sdk") << "/downloadSdk" << "pkg-sdk";
        QTest::newRow("demo") << "/downloadDemo" << "pkg-demo";
        QTest::newRow("add-on") << "/downloadAddon" << "pkg-addon";
        QTest::newRow("doc") << "/downloadDoc" << "pkg-doc";
        QTest::newRow("browser") << "/downloadBrowser" << "pkg-browser";
        QTest::newRow("asset") << "/downloadAsset" << "pkg-asset";
        QTest::newRow("samples pack") << "/downloadSample" << "pkg-sample";
        QTest::newRow("template") << "/downloadTemplate" << "pkg-template";
        QTest::newRow("tool") << "/downloadTool" << "pkg-tool";
    }

    void everyKindServesItsArchive()
    {
        QFETCH(QString, path);
        QFETCH(QString, id);
        const Answer answer = get(withId(m_service->url(path), id), signedIn());
        QCOMPARE(answer.httpStatus, 200);
        QCOMPARE(answer.contentType, QByteArray("application/zip"));
        QVERIFY(answer.body == m_archive);
    }

    void ranges_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<QList<Switch>>("switches");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("length");
        // With size 300000, "bytes=1000-" expects Content-Range "bytes 1000-299999/300000" and
        // 299000 body bytes starting at offset 1000.
        const QByteArray whole = QByteArray::number(archiveSize);
        const QByteArray last = QByteArray::number(archiveSize - 1);
        QTest::newRow("open range") << QByteArray("bytes=1000-") << QList<Switch>() << 206
                                    << "bytes 1000-" + last + "/" + whole << 1000 << archiveSize - 1000;
        QTest::newRow("closed range") << QByteArray("bytes=10-19") << QList<Switch>() << 206
                                      << "bytes 10-19/" + whole << 10 << 10;
        // An end of 300000 is past the last byte, so it is clamped to 299999 and 299990 bytes from
        // offset 10 come back.
        QTest::newRow("range past the end is cut") << QByteArray("bytes=10-" + whole) << QList<Switch>()
                                                   << 206 << "bytes 10-" + last + "/" + whole << 10
                                                   << archiveSize - 10;
        QTest::newRow("no range") << QByteArray() << QList<Switch>() << 200 << QByteArray() << 0
                                  << archiveSize;
        // The suffix form "bytes=-5" is treated as no range: the whole file, status 200, no
        // Content-Range.
        QTest::newRow("malformed range is ignored") << QByteArray("bytes=-5") << QList<Switch>() << 200
                                                    << QByteArray() << 0 << archiveSize;
        QTest::newRow("range ignored by switch") << QByteArray("bytes=1000-") << QList<Switch>{Switch::ignoreRange()}
                                                 << 200 << QByteArray() << 0 << archiveSize;
        // Throttling changes only the pacing; status, range and bytes must match the "open range"
        // row.
        QTest::newRow("throttled") << QByteArray("bytes=1000-")
                                   << QList<Switch>{Switch::throttle(65536, std::chrono::milliseconds(1))}
                                   << 206 << "bytes 1000-" + last + "/" + whole << 1000
                                   << archiveSize - 1000;
    }

    void ranges()
    {
        QFETCH(QByteArray, range);
        QFETCH(QList<Switch>, switches);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, contentRange);
        QFETCH(int, first);
        QFETCH(int, length);
        // Switches are added before the request; init() removes them before the next row.
        for (const Switch &item : switches)
            m_service->addSwitch(item);
        HeaderList headers = signedIn();
        // An empty range column means the header is left off entirely.
        if (!range.isEmpty())
            headers.append({"Range", range});

        const Answer answer = get(withId(m_service->url("/downloadSdk"), "pkg-sdk"), headers);

        QCOMPARE(answer.httpStatus, httpStatus);
        QCOMPARE(answer.contentRange, contentRange);
        // Rows answered with 200 use offset 0 and archiveSize, so the whole archive must arrive.
        QVERIFY(answer.body == m_archive.mid(first, length));
    }

    void ifRangeNamesTheFileARangeIsOf_data()
    {
        QTest::addColumn<QByteArray>("ifRange"); // "etag", "date" or the text itself
        QTest::addColumn<int>("httpStatus");
        QTest::newRow("its entity tag") << QByteArray("etag") << 206;
        QTest::newRow("its date") << QByteArray("date") << 206;
        QTest::newRow("another entity tag") << QByteArray("\"another\"") << 200;
        QTest::newRow("another date") << QByteArray("Thu, 01 Jan 1970 00:00:00 GMT") << 200;
    }

    // Each archive goes with its validators; a range goes only with the archive that "If-Range"
    // names, and another gets the whole archive.
    void ifRangeNamesTheFileARangeIsOf()
    {
        QFETCH(QByteArray, ifRange);
        QFETCH(int, httpStatus);
        // This unranged request only collects the validators the service sends for pkg-sdk.
        const Answer whole = get(withId(m_service->url("/downloadSdk"), "pkg-sdk"), signedIn());
        QVERIFY(whole.entityTag.startsWith('"') && whole.entityTag.endsWith('"'));
        QVERIFY(!whole.lastModified.isEmpty());
        HeaderList headers = signedIn();
        headers.append({"Range", QByteArray("bytes=1000-")});
        // "etag" and "date" stand for the validators from the first reply; any other text is sent
        // as it is, so it names no current file.
        headers.append({"If-Range", ifRange == "etag" ? whole.entityTag : ifRange == "date" ? whole.lastModified : ifRange});

        const Answer answer = get(withId(m_service->url("/downloadSdk"), "pkg-sdk"), headers);

        QCOMPARE(answer.httpStatus, httpStatus);
        // The validators must be the same on both 200 and 206 replies, since the file has not
        // changed.
        QCOMPARE(answer.entityTag, whole.entityTag);
        QCOMPARE(answer.lastModified, whole.lastModified);
        // mid with one argument runs to the end: 299000 bytes for a 206, the whole archive for a
        // 200.
        QVERIFY(answer.body == m_archive.mid(httpStatus == 206 ? 1000 : 0));
    }

    // A package replaced between two tries keeps its name and size and changes its bytes and its
    // validators: the rest of the file the client began is no longer to be had.
    void replaceSwitchPublishesAnotherFile()
    {
        // A private folder and service, so the replace switch cannot touch the archives of the
        // shared service.
        PackageFolder folder;
        QVERIFY(folder.isValid());
        QCOMPARE(folder.addArchive("sdk", "pkg", m_archive), m_archive);
        LocalServiceRunner service(folder.path());
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        const HeaderList signedIn = LocalServiceRunner::protocolHeaders(service.signIn());
        const Answer first = get(withId(service.url("/downloadSdk"), "pkg"), signedIn);
        // Added after the first request, so that one gets the original bytes; times(1) makes only
        // the second request see the replacement.
        service.addSwitch(Switch::replace().onPath("/downloadSdk").times(1));
        HeaderList resumed = signedIn;
        resumed.append({"Range", QByteArray("bytes=1000-")});
        resumed.append({"If-Range", first.entityTag});

        // If-Range still names the first file's tag, which no longer matches, so the whole
        // replaced file comes back with 200 instead of a range.
        const Answer second = get(withId(service.url("/downloadSdk"), "pkg"), resumed);
        // If-Range was appended last, so this swaps in the new tag; the third try then names the
        // current file and gets a 206.
        resumed.last().second = second.entityTag;
        const Answer third = get(withId(service.url("/downloadSdk"), "pkg"), resumed);

        // The expected bytes come from LocalService::replacedContents; the checks below require
        // the same size and a different first byte.
        const QByteArray replaced = LocalService::replacedContents(m_archive, 1);
        QCOMPARE(replaced.size(), m_archive.size());
        QVERIFY(replaced.at(0) != m_archive.at(0));
        QVERIFY(first.body == m_archive);
        QCOMPARE(second.httpStatus, 200);
        QVERIFY(second.body == replaced);
        QVERIFY(second.entityTag != first.entityTag);
        QVERIFY(second.lastModified != first.lastModified);
        QCOMPARE(third.httpStatus, 206);
        QCOMPARE(third.entityTag, second.entityTag);
        QVERIFY(third.body == replaced.mid(1000));
    }

    void closeAfterCutsTheTransfer()
    {
        // The service closes the connection after 100000 body bytes.
        m_service->addSwitch(Switch::closeAfter(100000));
        const Answer answer = get(withId(m_service->url("/downloadSdk"), "pkg-sdk"), signedIn());
        // The network layer does not always report the early close as an error; the length
        // that the service announced is what tells the client that the body is short.
        QCOMPARE(answer.contentLength, QByteArray::number(archiveSize));
        // Whatever arrives must be at most 100000 bytes and a prefix of the archive.
        QVERIFY(answer.body.size() <= 100000);
        QVERIFY(m_archive.startsWith(answer.body));
    }

    void failuresAreEnvelopes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<bool>("signIn");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<int>("errorCode");
        // A range starting at 300000 begins past the last byte, so the service answers 416; the
        // other rows keep HTTP 200 and carry the failure only in the JSON code.
        QTest::newRow("range at the end") << "/downloadSdk?id=pkg-sdk"
                                          << "bytes=" + QByteArray::number(archiveSize) + "-" << true << 416
                                          << 1000;
        QTest::newRow("unknown package") << "/downloadSdk?id=nothing" << QByteArray() << true << 200 << 1000;
        QTest::newRow("archive of another kind") << "/downloadDemo?id=pkg-sdk" << QByteArray() << true << 200
                                                 << 1000;
        // A path-like id must not reach an archive outside the kind's folder, even one that
        // exists.
        QTest::newRow("id leading out of the folder") << "/downloadSdk?id=../sdk/pkg-sdk" << QByteArray()
                                                      << true << 200 << 1000;
        QTest::newRow("no id") << "/downloadSdk" << QByteArray() << true << 200 << 1006;
        QTest::newRow("not signed in") << "/downloadSdk?id=pkg-sdk" << QByteArray() << false << 200 << 1002;
    }

    void failuresAreEnvelopes()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, range);
        QFETCH(bool, signIn);
        QFETCH(int, httpStatus);
        QFETCH(int, errorCode);
        // protocolHeaders() with no sign-in result gives headers without a session, for the "not
        // signed in" row.
        HeaderList headers = signIn ? signedIn() : LocalServiceRunner::protocolHeaders();
        if (!range.isEmpty())
            headers.append({"Range", range});

        // target carries its own query, so it is resolved against the base URL instead of going
        // through withId.
        const Answer answer = get(m_service->url().resolved(QUrl(target)), headers);

        QCOMPARE(answer.httpStatus, httpStatus);
        QCOMPARE(answer.contentType, QByteArray("application/json"));
        QCOMPARE(answer.errorCode(), errorCode);
    }

    // Every downloadable entry of the shipped catalogues has an archive to download.
    void demoDataHasAnArchivePerCatalogueEntry_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("path");
        QTest::newRow("SDKs") << "sdks" << "/downloadSdk";
        QTest::newRow("demos") << "demos" << "/downloadDemo";
        QTest::newRow("add-ons") << "addons" << "/downloadAddon";
        QTest::newRow("docs") << "docs" << "/downloadDoc";
        QTest::newRow("application versions") << "browsers" << "/downloadBrowser";
        QTest::newRow("assets") << "assets" << "/downloadAsset";
        QTest::newRow("samples packs") << "samples" << "/downloadSample";
        QTest::newRow("tools") << "tools" << "/downloadTool";
        QTest::newRow("templates") << "templates" << "/downloadTemplate";
    }

    void demoDataHasAnArchivePerCatalogueEntry()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, path);
        // Built with no folder path; the catalogues read below come from this service's own data.
        LocalServiceRunner service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        const QJsonDocument document = service.server().data().document(catalogue);
        // The id a client asks for: the entry's key, the internal id of an application version
        // (listed by system) or of a template version. An empty template ships inside the SDK.
        QStringList ids;
        // A catalogue is either an object keyed by entry or an array of entries; object() and
        // array() are empty for the other shape, so only one of the two loops adds ids.
        const QJsonObject dictionary = document.object();
        for (auto it = dictionary.begin(); it != dictionary.end(); ++it)
            ids << (catalogue == "browsers" ? it.value().toObject().value("internal_id").toString() : it.key());
        for (const QJsonValue &entry : document.array()) {
            if (entry.toObject().value("is_empty_template").toBool())
                continue;
            for (const QJsonValue &version : entry.toObject().value("versions").toArray())
                ids << version.toObject().value("internal_id").toString();
        }
        // Guards against a catalogue yielding no ids, which would let the loop below pass without
        // checking anything.
        QVERIFY(!ids.isEmpty());

        for (const QString &id : ids) {
            // Signs in afresh for each id.
            const Answer answer = get(withId(service.url(path), id), LocalServiceRunner::protocolHeaders(service.signIn()));
            // Each id must give 200 and a body starting with the archive's leading signature
            // bytes; the id is the failure message, so the bad entry is named.
            QVERIFY2(answer.httpStatus == 200 && answer.body.startsWith("PK\x03\x04"), qPrintable(id));
        }
    }

    void errorSwitches_data()
    {
        QTest::addColumn<Switch>("item");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<int>("errorCode");
        // With no status given the error rides on HTTP 200; the third argument sets the HTTP
        // status instead.
        QTest::newRow("service error with HTTP 200") << Switch::serviceError(1003, "Auth-Id not found") << 200
                                                     << QByteArray("application/json") << 1003;
        QTest::newRow("service error with HTTP 500") << Switch::serviceError(3, "Disk", 500) << 500
                                                     << QByteArray("application/json") << 3;
        // The page is HTML, so errorCode() finds no envelope and reads 0.
        QTest::newRow("HTML error page") << Switch::nonJson(503) << 503 << QByteArray("text/html") << 0;
    }

    void errorSwitches()
    {
        QFETCH(Switch, item);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, contentType);
        QFETCH(int, errorCode);
        m_service->addSwitch(item);
        // The request is signed in and well formed, so only the switch decides the failure.
        const Answer answer = get(withId(m_service->url("/downloadSdk"), "pkg-sdk"), signedIn());
        QCOMPARE(answer.httpStatus, httpStatus);
        QCOMPARE(answer.contentType, contentType);
        QCOMPARE(answer.errorCode(), errorCode);
    }
};

// Runs under a QCoreApplication, whose event loop get() depends on.
QTEST_GUILESS_MAIN(tst_LocalServiceDownloads)
#include "tst_localservice_downloads.moc"
