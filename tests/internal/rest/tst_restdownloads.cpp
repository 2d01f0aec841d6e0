/*
 * Tests the download calls of RestService against one local service that serves the same
 * pseudo-random archive under every package kind. Each test gets a fresh host provider, work
 * folder and RestService. A test starts a download and watches its Resource through Ending until
 * one ending fires. It then checks the file on disk, the requests the service logged, the error
 * and hostFailed signals, and which hosts stay alive. Resume headers and validators are covered,
 * along with failures that do or do not pause the host, picture downloads outside the protocol,
 * and an offline service that starts nothing.
 */
#include <rest/RestService.h>
#include <rest/RestServiceOffline.h>

#include <base/Version.h>
#include <network/ThreadedNetworkService.h>
#include <network/ThreadedDownloadService.h>

#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/PackageFolder.h>
#include <fakes/network/StallProbe.h>
#include <fakes/network/TalkingServer.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>


#include <memory>

using LocalService::Switch;
using Rest::Resource;
using Fakes::LocalServiceRunner;
using Fakes::PackageFolder;

using Operation = std::shared_ptr<Resource> (Rest::IRestService::*)(QByteArray, const QString &, const Rest::ResumeFrom &,
                                                                    const Rest::ArchiveBound &);

// Makes the download member-pointer type usable as a QTest data column; Switch is registered for
// the QList<Switch> columns.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Switch)

namespace {

// Size of the archive every package serves; the mid-body failure message quotes it as 100000
// bytes.
constexpr int archiveSize = 100000;
// Bytes of the archive written into the part file before a resume; the Range header then starts at
// this offset.
constexpr qint64 resumeOffset = 1000;

// How a download handle ended.
struct Ending
{
    // Number of endings seen; tests wait until it reaches 1.
    int ends = 0;
    // One of "ok", "io", "disk full" or "network", taken from the latest ending.
    QString kind;
    // Set only by a network error.
    Rest::Error error;

    void watch(Resource &resource, QObject *context)
    {
        QObject::connect(&resource, &Resource::finishedOk, context, [this] { end("ok"); });
        QObject::connect(&resource, &Resource::finishedIOError, context, [this](Rest::IOError error) {
            // NoDiskSpaceLeft is kept apart from other IO errors so the disk-full row can expect
            // it.
            end(error == Rest::IOError::NoDiskSpaceLeft ? "disk full" : "io");
        });
        QObject::connect(&resource, &Resource::finishedNetworkError, context, [this](const Rest::Error &e) {
            end("network");
            error = e;
        });
    }

    void end(const QString &what)
    {
        ++ends;
        kind = what;
    }
};

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, which never equals the archive.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_RestDownloads : public QObject
{
    Q_OBJECT

    PackageFolder m_folder;
    QByteArray m_archive;
    std::unique_ptr<LocalServiceRunner> m_service;
    QByteArray m_authId;
    Net::ThreadedNetworkService m_network;
    Net::ThreadedDownloadService m_downloads;
    std::unique_ptr<QTemporaryDir> m_work;
    // RestService is constructed on a reference to this provider, so cleanup resets m_rest first.
    std::unique_ptr<Rest::IHostProvider> m_hosts;
    std::unique_ptr<Rest::RestService> m_rest;

    void useHosts(const QList<QUrl> &hosts)
    {
        // Clearing first makes the given list replace the hosts; each host's index is its
        // priority.
        m_hosts->clearHosts();
        for (int i = 0; i < hosts.size(); ++i)
            m_hosts->addHost(hosts.at(i), i);
    }

    QString workPath(const QString &name) const { return m_work->filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The same archive is filed under every package kind, and each addArchive result is
        // compared to show the bytes were stored unchanged.
        m_archive = PackageFolder::pseudoRandom(archiveSize);
        for (const QString kind : {"sdk", "demo", "addon", "doc", "browser", "asset", "sample", "template", "tool"})
            QCOMPARE(m_folder.addArchive(kind, "pkg", m_archive), m_archive);
        m_service = std::make_unique<LocalServiceRunner>(m_folder.path());
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
        // The Auth-Id returned here is what every test's RestService sends and what
        // packageDownloads expects in the header.
        m_authId = m_service->signIn();
    }

    void init()
    {
        // Switches and the request log belong to the service shared by all tests, so each test
        // starts with none.
        m_service->server().switches().clear();
        m_service->server().log().clear();
        m_work = std::make_unique<QTemporaryDir>();
        m_hosts = Rest::IHostProvider::create();
        useHosts({m_service->url()});
        // "MACHINE" and the version text come back as the X-RequestCode and X-BrowserVersion
        // headers checked in packageDownloads.
        m_rest = std::make_unique<Rest::RestService>(m_network, m_downloads, *m_hosts, "MACHINE",
                                                     Base::Version::text);
        m_rest->setMirrorId("local");
        m_rest->setAuthId(m_authId);
    }

    void cleanup()
    {
        m_rest.reset();
        m_hosts.reset();
    }

    // Each row pairs one download method with the path the service expects. Every row after the
    // first resumes from resumeOffset.
    void packageDownloads_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("offset");
        using S = Rest::IRestService;
        QTest::newRow("SDK") << Operation(&S::downloadSdk) << "/downloadSdk" << qint64(0);
        QTest::newRow("SDK resumed") << Operation(&S::downloadSdk) << "/downloadSdk" << resumeOffset;
        QTest::newRow("demo") << Operation(&S::downloadDemo) << "/downloadDemo" << resumeOffset;
        QTest::newRow("add-on") << Operation(&S::downloadAddon) << "/downloadAddon" << resumeOffset;
        QTest::newRow("doc") << Operation(&S::downloadDoc) << "/downloadDoc" << resumeOffset;
        QTest::newRow("application") << Operation(&S::downloadBrowser) << "/downloadBrowser" << resumeOffset;
        QTest::newRow("asset") << Operation(&S::downloadAsset) << "/downloadAsset" << resumeOffset;
        QTest::newRow("samples pack") << Operation(&S::downloadSamplesPack) << "/downloadSample" << resumeOffset;
        QTest::newRow("template") << Operation(&S::downloadTemplate) << "/downloadTemplate" << resumeOffset;
        QTest::newRow("tool") << Operation(&S::downloadTool) << "/downloadTool" << resumeOffset;
    }

    void packageDownloads()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, path);
        QFETCH(qint64, offset);
        const QString destination = workPath("pkg.zip.part");
        Rest::ResumeFrom from(offset);
        // A resume needs the file's validator. A full download fetches it first, then the log is
        // cleared so only the resumed request is counted. The first offset bytes of the archive
        // are written as the part file.
        if (offset > 0) {
            // The part file began the file the service names so.
            Ending first;
            const auto fresh = (m_rest.get()->*operation)("pkg", workPath("fresh.part"), 0, m_archive.size());
            first.watch(*fresh, this);
            QTRY_COMPARE(first.ends, 1);
            from.validator = fresh->validator();
            QVERIFY(!from.validator.isEmpty());
            m_service->server().log().clear();
            QFile part(destination);
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write(m_archive.left(int(offset)));
        }
        QList<const Resource *> startedHandles;
        QStringList startedUrls;
        // startedDownload must fire exactly once, with this handle and the full URL including its
        // id query.
        connect(m_rest.get(), &Rest::RestService::startedDownload, this,
                [&](qulonglong, const Resource &handle, const QString &url) {
                    startedHandles << &handle;
                    startedUrls << url;
                });
        Ending ending;

        const std::shared_ptr<Resource> resource =
            (m_rest.get()->*operation)("pkg", destination, from, m_archive.size());

        QVERIFY(resource);
        QCOMPARE(startedHandles, QList<const Resource *>{resource.get()});
        QCOMPARE(startedUrls, QStringList{m_service->url(path).toDisplayString() + "?id=pkg"});
        ending.watch(*resource, this);
        QTRY_COMPARE(ending.ends, 1);
        QCOMPARE(ending.kind, QString("ok"));
        QVERIFY(fileContents(destination) == m_archive);

        const auto requests = m_service->requests();
        QCOMPARE(requests.size(), 1);
        const auto &request = requests.at(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, path.toUtf8());
        QCOMPARE(request.query, QByteArray("id=pkg"));
        QCOMPARE(request.header("X-RequestCode"), QByteArray("MACHINE"));
        QCOMPARE(request.header("X-BrowserVersion"), QByteArray(Base::Version::text));
        QCOMPARE(request.header("X-Mirror"), QByteArray("local"));
        QCOMPARE(request.header("User-Agent"), QByteArray("Quillory v") + Base::Version::text);
        QCOMPARE(request.header("Auth-Id"), m_authId);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        // Range is present only on a resume, as "bytes=1000-" for the offset used here.
        QCOMPARE(request.hasHeader("Range"), offset > 0);
        if (offset > 0)
            QCOMPARE(request.header("Range"), "bytes=" + QByteArray::number(offset) + "-");
    }

    void aResumeNamesItsFile_data()
    {
        // "named" and "weak" are markers replaced in the test. The third row carries CR LF plus a
        // header line, which must not reach the request.
        QTest::addColumn<QByteArray>("validator"); // "named": the one the service named; "weak": it, weak
        QTest::addColumn<bool>("rangeSent");
        QTest::addColumn<bool>("validatorSent");
        QTest::newRow("the one the service named") << QByteArray("named") << true << true;
        QTest::newRow("none known") << QByteArray() << false << false;
        QTest::newRow("one that may not go into a request") << QByteArray("\"a\"\r\nX-Injected: 1") << false
                                                            << false;
        QTest::newRow("a weak tag of the file") << QByteArray("weak") << true << false;
    }

    // A resumed download asks for the rest of the file it names; without a validator, or with one
    // outside what a request carries, it asks for no rest at all, and the whole file comes. A weak tag asks for no
    // range ("If-Range"), and takes the rest of the file it names, weak or strong.
    void aResumeNamesItsFile()
    {
        QFETCH(QByteArray, validator);
        QFETCH(bool, rangeSent);
        QFETCH(bool, validatorSent);
        Ending first;
        const auto fresh = m_rest->downloadSdk("pkg", workPath("fresh.part"), 0, m_archive.size());
        first.watch(*fresh, this);
        QTRY_COMPARE(first.ends, 1);
        if (validator == "named")
            validator = fresh->validator();
        if (validator == "weak")
            validator = "W/" + fresh->validator();
        QVERIFY(!fresh->validator().isEmpty());
        const QString destination = workPath("pkg.zip.part");
        QFile part(destination);
        // Writes exactly resumeOffset bytes of the archive as the part file the resume continues.
        QVERIFY(part.open(QIODevice::WriteOnly) && part.write(m_archive.left(int(resumeOffset))) == resumeOffset);
        part.close();
        m_service->server().log().clear();
        Ending ending;

        const auto resource = m_rest->downloadSdk("pkg", destination, {resumeOffset, validator}, m_archive.size());
        // The rows expect restarted exactly when no Range was sent and the whole file came
        // instead.
        QSignalSpy restarts(resource.get(), &Resource::restarted);
        ending.watch(*resource, this);
        QTRY_COMPARE(ending.ends, 1);

        QCOMPARE(ending.kind, QString("ok"));
        QVERIFY(fileContents(destination) == m_archive);
        QCOMPARE(restarts.size(), rangeSent ? 0 : 1);
        const auto requests = m_service->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).hasHeader("Range"), rangeSent);
        // If-Range carries the validator only on the row where it is sent as given.
        QCOMPARE(requests.at(0).header("If-Range"), validatorSent ? validator : QByteArray());
        // The header line carried inside the validator never shows up as a header of its own.
        QVERIFY(!requests.at(0).hasHeader("X-Injected"));
        // The weak tag still names the file the part file began.
        QCOMPARE(resource->validator(), validator.startsWith("W/") ? validator : fresh->validator());
    }

    void packageIdIsOneQueryItem()
    {
        // The id holds &, =, a space and #, each of which could split or end a query. The service
        // must decode it back as one id item and nothing else.
        const std::shared_ptr<Resource> resource = m_rest->downloadSdk("a&b=c d#e", workPath("pkg.zip.part"), 0, -1);
        Ending ending;
        ending.watch(*resource, this);
        QTRY_COMPARE(ending.ends, 1);

        const auto requests = m_service->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).queryItems().queryItemValue("id", QUrl::FullyDecoded), QString("a&b=c d#e"));
        QCOMPARE(requests.at(0).queryItems().queryItems().size(), 1);
    }

    void failures_data()
    {
        // hostFailed marks rows whose failure pauses the host. answeredStatus is the status the
        // resource reports, 0 on rows without an error status.
        QTest::addColumn<QList<Switch>>("switches");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("errorMessage");
        QTest::addColumn<bool>("hostFailed");
        QTest::addColumn<int>("answeredStatus");
        QTest::newRow("service error") << QList<Switch>{Switch::serviceError(1003, "Auth-Id not found")} << ""
                                       << "network" << 1003 << "Auth-Id not found" << false << 0;
        // An error body under HTTP 500 becomes code 1 with an empty message and pauses the host.
        // The same body under HTTP 200 keeps code 1003 and its message.
        QTest::newRow("service error with HTTP 500")
            << QList<Switch>{Switch::serviceError(1003, "Auth-Id not found", 500)} << "" << "network" << 1 << ""
            << true << 500;
        QTest::newRow("broken transfer") << QList<Switch>{Switch::status(503)} << "" << "network" << 1 << ""
                                         << true << 503;
        QTest::newRow("connection closed in mid-body")
            << QList<Switch>{Switch::closeAfter(10)} << "" << "network" << 1
            << "The download stopped after 10 of 100000 bytes" << false << 0;
        QTest::newRow("HTML error page with HTTP 404")
            << QList<Switch>{Switch::nonJson(404)} << "" << "network" << 1 << "" << false << 404;
        // Local file failures end with code 3 and no message, and leave the host alone.
        QTest::newRow("disk full") << QList<Switch>() << "/dev/full" << "disk full" << 3 << "" << false << 0;
        QTest::newRow("destination is a folder") << QList<Switch>() << "folder" << "io" << 3 << "" << false << 0;
    }

    // A failure of the transfer or a 5xx answer takes the host out of service; an answer that
    // refuses this download, a file whose transfer broke off, and a failure of the local file, say
    // nothing about the host, which stays in service for the sign-in and every other request.
    void failures()
    {
        QFETCH(QList<Switch>, switches);
        QFETCH(QString, destination);
        QFETCH(QString, end);
        QFETCH(int, errorCode);
        QFETCH(QString, errorMessage);
        QFETCH(bool, hostFailed);
        QFETCH(int, answeredStatus);
        for (const Switch &item : switches)
            m_service->addSwitch(item);
        // "folder" and an empty string are markers, resolved to paths inside the work folder.
        if (destination == "folder") {
            destination = workPath("folder");
            QVERIFY(QDir().mkpath(destination));
        }
        if (destination.isEmpty())
            destination = workPath("pkg.zip.part");
        QSignalSpy failedHosts(m_hosts.get(), &Rest::IHostProvider::hostFailed);
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);
        Ending ending;

        const std::shared_ptr<Resource> resource = m_rest->downloadSdk("pkg", destination, 0, -1);
        ending.watch(*resource, this);
        QTRY_COMPARE(ending.ends, 1);

        QCOMPARE(ending.kind, end);
        // The service-wide error signal fires exactly once, with the expected code and message.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).value<Rest::Error>(), Rest::Error(errorCode, errorMessage));
        QCOMPARE(failedHosts.size(), hostFailed ? 1 : 0);
        if (hostFailed)
            QCOMPARE(failedHosts.at(0).at(0).toUrl(), m_service->url());
        // With a single host configured, the alive list is empty exactly when that host failed.
        QCOMPARE(m_hosts->getAliveHosts().isEmpty(), hostFailed);
        // The task tells an error answer from no answer at all.
        QCOMPARE(resource->answeredStatus(), answeredStatus);
    }

    // A download that gets its file is an answer of the service; an error page is not.
    void answeredDownloadCountsAsAnswer_data()
    {
        QTest::addColumn<QList<Switch>>("switches");
        // Argument of each requestFinished signal: a single true for a delivered archive, no
        // signal for a 500.
        QTest::addColumn<QList<bool>>("finished");
        QTest::newRow("archive") << QList<Switch>() << QList<bool>{true};
        QTest::newRow("HTTP 500") << QList<Switch>{Switch::status(500)} << QList<bool>();
    }

    void answeredDownloadCountsAsAnswer()
    {
        QFETCH(QList<Switch>, switches);
        QFETCH(QList<bool>, finished);
        for (const Switch &item : switches)
            m_service->addSwitch(item);
        QSignalSpy requests(m_rest.get(), &Rest::RestService::requestFinished);
        Ending ending;

        const auto resource = m_rest->downloadSdk("pkg", workPath("pkg.zip.part"), 0, -1);
        ending.watch(*resource, this);
        QTRY_COMPARE(ending.ends, 1);

        QList<bool> seen;
        for (const QList<QVariant> &signal : std::as_const(requests))
            seen << signal.at(0).toBool();
        QCOMPARE(seen, finished);
    }

    // The first download tries only the refusing host and fails, pausing it. The second download
    // skips that host and reaches the service, which therefore logs a single request.
    void failedHostIsPassedOverByTheNextDownload()
    {
        const QUrl refusing = Fakes::refusingUrl();
        useHosts({refusing, m_service->url()});
        QSignalSpy failedHosts(m_hosts.get(), &Rest::IHostProvider::hostFailed);
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);
        Ending first;
        Ending second;

        const auto failing = m_rest->downloadSdk("pkg", workPath("first.part"), 0, -1);
        first.watch(*failing, this);
        QTRY_COMPARE(first.ends, 1);
        const auto succeeding = m_rest->downloadSdk("pkg", workPath("second.part"), 0, -1);
        second.watch(*succeeding, this);
        QTRY_COMPARE(second.ends, 1);

        QCOMPARE(first.kind, QString("network"));
        QCOMPARE(failedHosts.size(), 1);
        QCOMPARE(failedHosts.at(0).at(0).toUrl(), refusing);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(second.kind, QString("ok"));
        QCOMPARE(m_service->requests().size(), 1);
    }

    // The service sends the download on to a mirror that refuses the connection: the service's
    // host stays in service for every other request, and the download says which address failed.
    void aFailingMirrorLeavesTheServiceInService()
    {
        // A path on the refusing address; the service redirects /downloadSdk there.
        const QUrl mirror = Fakes::refusingUrl().resolved(QUrl("/pkg.zip"));
        m_service->addSwitch(Switch::redirect(mirror.toEncoded()).onPath("/downloadSdk"));
        QSignalSpy failedHosts(m_hosts.get(), &Rest::IHostProvider::hostFailed);
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);
        Ending ending;

        const auto resource = m_rest->downloadSdk("pkg", workPath("pkg.zip.part"), 0, -1);
        ending.watch(*resource, this);
        QTRY_COMPARE(ending.ends, 1);
        // The health check after the failed download shows the service host still answers.
        const Rest::Result<void> health = Base::waitResult(m_rest->healthCheck());

        QCOMPARE(ending.kind, QString("network"));
        QVERIFY2(ending.error.message.startsWith("The download failed at " + mirror.toString() + ": "),
                 qPrintable(ending.error.message));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(failedHosts.size(), 0);
        QCOMPARE(m_hosts->getAliveHosts(), QVector<QUrl>{m_service->url()});
        QVERIFY(health);
    }

    void noAliveHostFailsTheDownload()
    {
        // An empty list leaves the provider with no host at all.
        useHosts({});
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);
        Ending ending;

        QSignalSpy started(m_rest.get(), &Rest::RestService::startedDownload);

        const auto resource = m_rest->downloadSdk("pkg", workPath("pkg.zip.part"), 0, -1);
        ending.watch(*resource, this);
        QTRY_COMPARE(ending.ends, 1);

        QCOMPARE(ending.kind, QString("network"));
        // A failed host, not a refusal: the download waits and is tried again.
        QCOMPARE(ending.error.code, ushort(Rest::Error::ApiConnection));
        QVERIFY(resource->isHostFailure());
        QCOMPARE(errors.size(), 1);
        // No request without a host is ever built or sent.
        QCOMPARE(started.size(), 0);
        QCOMPARE(m_service->requests().size(), 0);
    }

    // downloadImage gets a URL of the service itself, yet must send it as a plain web request.
    void picturesCarryNoProtocolHeaders()
    {
        int started = 0;
        connect(m_rest.get(), &Rest::RestService::startedDownload, this, [&started] { ++started; });
        QSignalSpy errors(m_rest.get(), &Rest::IRestService::error);
        QSignalSpy failedHosts(m_hosts.get(), &Rest::IHostProvider::hostFailed);
        QUrl url = m_service->url("/downloadSdk");
        url.setQuery("id=pkg");
        Ending ending;

        const auto resource = m_rest->downloadImage(url, workPath("picture.png"));
        QVERIFY(resource);
        ending.watch(*resource, this);
        QTRY_COMPARE(ending.ends, 1);

        const auto requests = m_service->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).path, QByteArray("/downloadSdk"));
        for (const char *name : {"X-RequestCode", "X-BrowserVersion", "X-Mirror", "Auth-Id", "Range"})
            QVERIFY2(!requests.at(0).hasHeader(name), name);
        QVERIFY(!requests.at(0).header("User-Agent").startsWith("Quillory"));
        // The service refuses a request without the protocol's headers: the picture's handle alone
        // hears of it.
        QCOMPARE(ending.kind, QString("network"));
        // The handle alone ends with code 1004. startedDownload, the error signal and hostFailed
        // all stay silent.
        QCOMPARE(ending.error.code, quint16(1004));
        QCOMPARE(started, 0);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(failedHosts.size(), 0);
    }

    // Each URL must be refused before any request: a local file, a qrc resource, a data URL, ftp,
    // and a URL with no scheme.
    void picturesComeOnlyFromTheWeb_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("local file") << QUrl::fromLocalFile(m_folder.archivePath("sdk", "pkg"));
        QTest::newRow("resource") << QUrl("qrc:/qml/main.qml");
        QTest::newRow("data") << QUrl("data:image/png;base64,iVBORw0KGgo=");
        QTest::newRow("ftp") << QUrl("ftp://127.0.0.1/picture.png");
        QTest::newRow("no scheme") << QUrl("picture.png");
    }

    void picturesComeOnlyFromTheWeb()
    {
        QFETCH(QUrl, url);
        const QString destination = workPath("picture.png");
        // QTest fails the row if no warning matching this text is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Picture not downloaded"));

        QVERIFY(!m_rest->downloadImage(url, destination));

        // Lets queued work run, so a file written late would still be found.
        QCoreApplication::processEvents();
        QVERIFY(!QFile::exists(destination));
    }

    // A picture host whose header block Qt takes many seconds to copy into its reply, on the thread
    // of the reply's manager: the caller's event loop keeps running meanwhile, and the picture ends
    // at its time limit, long before Qt is done, with no file.
    void aPictureHeaderFloodHoldsNoCaller()
    {
        const std::chrono::milliseconds limit(5000);
        // Download service whose picture time limit is the 5000ms above.
        Net::ThreadedDownloadService downloads(Net::DEFAULT_TRANSFER_TIMEOUT, Net::MAX_PICTURE_SIZE, limit);
        Rest::RestService rest(m_network, downloads, *m_hosts, "MACHINE", Base::Version::text);
        // Fake server that answers with a flood of header lines before its content headers.
        Fakes::TalkingServer server(Fakes::headerFlood(40000, true) + "Content-Type: image/png\r\nContent-Length: 0\r\n",
                                    {}, {}, 0);
        QVERIFY(server.isListening());
        // Records the longest gap between event-loop turns while the download runs.
        Fakes::StallProbe probe;
        Ending ending;

        const auto resource = rest.downloadImage(server.url(), workPath("picture.png"));
        QVERIFY(resource);
        ending.watch(*resource, this);
        // Allows up to 60000ms, far beyond the 5000ms limit the picture is expected to end at.
        QTRY_COMPARE_WITH_TIMEOUT(ending.ends, 1, 60000);

        QCOMPARE(ending.kind, QString("network"));
        QVERIFY(!QFile::exists(workPath("picture.png")));
        // Not a measure of speed: the loop was held for no more than the whole limit, where Qt's
        // copy alone takes many times as long.
        QVERIFY2(probe.longestGapMs() < limit.count(),
                 qPrintable(QString("the event loop was held for %1 ms").arg(probe.longestGapMs())));
    }

    // Every package download of the offline service returns null, and so does a picture. No file
    // is written and no request reaches the service.
    void offlineDownloadsStartNothing()
    {
        Rest::RestServiceOffline offline;
        const QString destination = workPath("pkg.zip.part");
        for (const Operation operation :
             {&Rest::IRestService::downloadSdk, &Rest::IRestService::downloadDemo, &Rest::IRestService::downloadAddon,
              &Rest::IRestService::downloadDoc, &Rest::IRestService::downloadBrowser,
              &Rest::IRestService::downloadAsset, &Rest::IRestService::downloadSamplesPack,
              &Rest::IRestService::downloadTemplate, &Rest::IRestService::downloadTool}) {
            QVERIFY(!(offline.*operation)("pkg", destination, 0, -1));
        }
        QVERIFY(!offline.downloadImage(m_service->url("/picture.png"), destination));
        QVERIFY(!QFile::exists(destination));
        QCOMPARE(m_service->requests().size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_RestDownloads)
#include "tst_restdownloads.moc"
