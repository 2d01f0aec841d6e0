#include <package/DownloadTasks.h>

#include <base/Future.h>
#include <network/CurlLoop.h>
#include <rest/Resource.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/localservice/PackageFolder.h>
#include <fakes/localservice/SignedInClient.h>
#include <fakes/network/LoopbackSockets.h>
#include <fakes/network/OfficeProxy.h>
#include <fakes/network/ProxyVariables.h>
#include <fakes/network/ThreadedHeadServer.h>
#include <fakes/network/TlsOrigin.h>
#include <localservice/handlers/DownloadHandlers.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using Fakes::ProxyVariables;
using LocalService::Switch;
using Pk::Task;
using State = Pk::Task::State;

Q_DECLARE_METATYPE(Pk::Task::State)
Q_DECLARE_METATYPE(Switch)
Q_DECLARE_METATYPE(Fakes::OfficeProxy::Mode)

namespace {

constexpr int ARCHIVE_SIZE = 3000000;
const QByteArray PICTURE = QByteArray("\x89PNG\r\n\x1a\n", 8) + Fakes::PackageFolder::pseudoRandom(5000, 7);

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool copyFile(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).path());
    return QFile::copy(from, to);
}

} // namespace

// The roads of a user behind an office's proxy: the program follows the proxy variables of the
// session, and an https request goes through the proxy's tunnel to an origin that the test alone
// trusts. A package download through the SDK download task over the REST client, the REST requests
// and card pictures beside it: what ends complete is what the service sent.
class tst_PkProxy : public QObject
{
    Q_OBJECT

    Fakes::PackageFolder m_folder;
    QByteArray m_archive;
    std::unique_ptr<Fakes::SignedInClient> m_client;
    std::unique_ptr<Fakes::TlsOrigin> m_origin;
    std::unique_ptr<QTemporaryDir> m_work;
    Fakes::ConfigFile m_config;
    std::unique_ptr<Fakes::FileSystem> m_fs;

    QString archivePath() const { return m_work->filePath("storage/.tmp/pkg.zip"); }
    QString partPath() const { return archivePath() + ".part"; }

    void useHost(const QUrl &host)
    {
        m_client->hosts().clearHosts();
        m_client->hosts().addHost(host, 0);
    }

    std::unique_ptr<Pk::Private::DownloadTask> downloadTask(qint64 current, const QByteArray &id = "pkg")
    {
        return std::make_unique<Pk::Private::SdkDownloadTask>(id, "Package", archivePath(), m_client->rest(), *m_fs,
                                                              current, m_archive.size(),
                                                              Pk::ArchiveBound{m_archive.size(), true});
    }

    // Runs the download until it ends, going on after each wait for a retry, as the service's
    // retries do; at most `tries` transfers.
    static void runToItsEnd(Pk::Private::DownloadTask &task, int tries)
    {
        task.run();
        for (int tried = 1;; ++tried) {
            QTRY_VERIFY_WITH_TIMEOUT(task.state() != State::Running, 60000);
            if (task.state() != State::WaitingForRetry || tried == tries)
                return;
            task.resume();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        for (const QString name : {"accounts.json", "sdks.json"})
            QVERIFY(copyFile(QDir(LocalService::Server::defaultDataDir()).filePath(name), QDir(m_folder.path()).filePath(name)));
        m_archive = m_folder.addArchive("sdk", "pkg", Fakes::PackageFolder::pseudoRandom(ARCHIVE_SIZE));
        QCOMPARE(m_archive.size(), ARCHIVE_SIZE);
        QCOMPARE(m_folder.addArchive("sdk", "replaced", m_archive), m_archive);
        QCOMPARE(m_folder.addArchive("sdk", "replaced-unnamed", m_archive), m_archive);
        QDir().mkpath(m_folder.path() + "/static");
        QFile picture(m_folder.path() + "/static/card.png");
        QVERIFY(picture.open(QIODevice::WriteOnly) && picture.write(PICTURE) == PICTURE.size());
        picture.close();
        m_client = std::make_unique<Fakes::SignedInClient>(QStringLiteral("developer"), Rest::DEFAULT_HOST_PAUSE,
                                                           m_folder.path());
        QVERIFY2(m_client->isReady(), qPrintable(m_client->errorString()));
        m_origin = std::make_unique<Fakes::TlsOrigin>(m_client->service().url().port());
        QVERIFY2(m_origin->isListening(), qPrintable(m_origin->errorString()));
        Net::CurlLoop::trustOnly(m_origin->certificate());
        m_fs = std::make_unique<Fakes::FileSystem>(m_config);
    }

    void cleanupTestCase()
    {
        Net::CurlLoop::trustOnly({});
    }

    void init()
    {
        m_client->service().server().switches().clear();
        m_client->service().server().log().clear();
        m_work = std::make_unique<QTemporaryDir>();
        useHost(m_origin->url());
    }

    void packageDownloads_data()
    {
        QTest::addColumn<QList<Switch>>("switches");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("plainOrigin");
        QTest::addColumn<QByteArray>("noProxy");
        QTest::addColumn<QByteArray>("proxied");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("errorMessage");
        const QList<Switch> none;
        QTest::newRow("fresh") << none << qint64(0) << false << QByteArray() << QByteArray("CONNECT")
                               << State::Completed << QString();
        QTest::newRow("resumed at an offset") << none << qint64(400000) << false << QByteArray()
                                              << QByteArray("CONNECT") << State::Completed << QString();
        QTest::newRow("resumed further on") << none << qint64(2400000) << false << QByteArray()
                                            << QByteArray("CONNECT") << State::Completed << QString();
        QTest::newRow("redirected")
            << QList<Switch>{Switch::redirect("/downloadSdk?id=pkg").onPath("/downloadSdk").times(1)} << qint64(0)
            << false << QByteArray() << QByteArray("CONNECT") << State::Completed << QString();
        QTest::newRow("answered with an error")
            << QList<Switch>{Switch::serviceError(1000, "Package not found").onPath("/downloadSdk")} << qint64(0)
            << false << QByteArray() << QByteArray("CONNECT") << State::Failed << QString("Package not found");
        QTest::newRow("cut mid-body, then resumed")
            << QList<Switch>{Switch::closeAfter(1000000).onPath("/downloadSdk").times(1)} << qint64(0) << false
            << QByteArray() << QByteArray("CONNECT") << State::Completed << QString();
        QTest::newRow("http origin through the proxy's forwarding")
            << none << qint64(400000) << true << QByteArray() << QByteArray("GET http://") << State::Completed
            << QString();
        QTest::newRow("no_proxy names the origin") << none << qint64(400000) << false << QByteArray("127.0.0.1")
                                                   << QByteArray() << State::Completed << QString();
    }

    void packageDownloads()
    {
        QFETCH(QList<Switch>, switches);
        QFETCH(qint64, offset);
        QFETCH(bool, plainOrigin);
        QFETCH(QByteArray, noProxy);
        QFETCH(QByteArray, proxied);
        QFETCH(State, state);
        QFETCH(QString, errorMessage);
        Fakes::OfficeProxy proxy;
        QVERIFY(proxy.isListening());
        QHash<QByteArray, QByteArray> variables{{"https_proxy", proxy.address()}, {"http_proxy", proxy.address()}};
        if (!noProxy.isEmpty())
            variables.insert("no_proxy", noProxy);
        const ProxyVariables session(variables);
        if (plainOrigin)
            useHost(m_client->service().url());
        for (const Switch &item : switches)
            m_client->service().addSwitch(item);
        if (offset > 0) {
            QDir().mkpath(QFileInfo(partPath()).path());
            QFile part(partPath());
            QVERIFY(part.open(QIODevice::WriteOnly) && part.write(m_archive.left(int(offset))) == offset);
        }
        const auto task = downloadTask(offset);

        runToItsEnd(*task, 2);

        QCOMPARE(task->state(), state);
        QCOMPARE(task->errorMessage(), errorMessage);
        if (state == State::Completed)
            QVERIFY2(contentsOf(archivePath()) == m_archive,
                     qPrintable(QString("%1 bytes, not the archive").arg(QFileInfo(archivePath()).size())));
        else
            QVERIFY(!QFileInfo::exists(archivePath()));
        const QList<QByteArray> lines = proxy.requestLines();
        if (proxied.isEmpty()) {
            QCOMPARE(lines, QList<QByteArray>());
        } else {
            QVERIFY(!lines.isEmpty());
            for (const QByteArray &line : lines)
                QVERIFY2(line.startsWith(proxied), line.constData());
        }
    }

    void aPackageReplacedBetweenTwoTriesStartsAgain_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("named"); // the service names its file by validators
        QTest::newRow("named by its validators") << QByteArray("replaced") << true;
        QTest::newRow("named by nothing") << QByteArray("replaced-unnamed") << false;
    }

    // The service replaces the package between two tries with one of the same length: the second
    // try gets the whole new file, and the download holds that alone. A file named by its
    // validators is asked for its rest only as long as it is the file named; one the service named
    // by nothing is asked for whole, as nothing could tell its rest from the new file's.
    void aPackageReplacedBetweenTwoTriesStartsAgain()
    {
        QFETCH(QByteArray, id);
        QFETCH(bool, named);
        Fakes::OfficeProxy proxy;
        QVERIFY(proxy.isListening());
        const ProxyVariables session({{"https_proxy", proxy.address()}});
        if (!named)
            m_client->service().addSwitch(Switch::withoutValidators().onPath("/downloadSdk"));
        m_client->service().addSwitch(Switch::closeAfter(1000000).onPath("/downloadSdk").times(1));
        const auto task = downloadTask(-1, id);
        runToItsEnd(*task, 1);
        QCOMPARE(task->state(), State::WaitingForRetry);
        QCOMPARE(QFileInfo(partPath()).size(), 1000000);
        QCOMPARE(task->validator().isEmpty(), !named);
        m_client->service().addSwitch(Switch::replace().onPath("/downloadSdk").times(1));

        task->resume();
        QTRY_VERIFY_WITH_TIMEOUT(task->state() != State::Running, 60000);

        QCOMPARE(task->state(), State::Completed);
        QVERIFY(contentsOf(archivePath()) == LocalService::replacedContents(m_archive, 1));
        const auto requests = m_client->service().requests();
        QCOMPARE(requests.size(), 2);
        QVERIFY(!requests.at(0).hasHeader("If-Range"));
        if (!named) {
            QVERIFY(!requests.at(1).hasHeader("Range"));
            QVERIFY(!requests.at(1).hasHeader("If-Range"));
            return;
        }
        QCOMPARE(requests.at(1).header("Range"), QByteArray("bytes=1000000-"));
        const QByteArray asked = requests.at(1).header("If-Range");
        QVERIFY2(asked.startsWith('"'), asked.constData());
        // The file the download holds now is another.
        QVERIFY(!task->validator().isEmpty());
        QVERIFY(task->validator() != asked);
    }

    void requestsAndPicturesThroughTheTunnel()
    {
        Fakes::OfficeProxy proxy;
        QVERIFY(proxy.isListening());
        const ProxyVariables session({{"https_proxy", proxy.address()}});
        const QString picturePath = m_work->filePath("card.png");

        const Rest::Result<Rest::SdkDict> sdks = Base::waitResult(m_client->rest().fetchSdks());
        const std::shared_ptr<Rest::Resource> picture = m_client->rest().downloadImage(m_origin->url("/static/card.png"),
                                                                                      picturePath);
        QVERIFY(picture);
        QSignalSpy pictureDone(picture.get(), &Rest::Resource::finishedOk);

        QVERIFY2(sdks, sdks ? "" : qPrintable(sdks.error().message));
        QVERIFY(!sdks->isEmpty());
        QVERIFY(pictureDone.wait(30000));
        QVERIFY(contentsOf(picturePath) == PICTURE);
        const QByteArray tunnel = "CONNECT 127.0.0.1:" + QByteArray::number(m_origin->url().port());
        QCOMPARE(proxy.requestLines().size(), 2);
        for (const QByteArray &line : proxy.requestLines())
            QVERIFY2(line.startsWith(tunnel), line.constData());
    }

    void aProxyThatFails_data()
    {
        QTest::addColumn<Fakes::OfficeProxy::Mode>("mode");
        QTest::addColumn<QByteArray>("scheme"); // of the proxy's address; empty: a port where none listens
        QTest::addColumn<QByteArray>("credentials"); // that the proxy wants and is not given
        QTest::addColumn<bool>("plainOrigin");        // the request goes through the proxy's forwarding
        const QByteArray http("http");
        const QByteArray none;
        const QByteArray wanted("office:s3cret-pass");
        QTest::newRow("refuses the tunnel") << Fakes::OfficeProxy::Mode::Refuse << http << none << false;
        QTest::newRow("closes the tunnel it opened") << Fakes::OfficeProxy::Mode::CloseTunnel << http << none << false;
        QTest::newRow("is down") << Fakes::OfficeProxy::Mode::Serve << none << none << false;
        QTest::newRow("is misspelt") << Fakes::OfficeProxy::Mode::Serve << QByteArray("socks9") << none << false;
        QTest::newRow("wants credentials for the tunnel") << Fakes::OfficeProxy::Mode::Serve << http << wanted << false;
        QTest::newRow("wants credentials to forward") << Fakes::OfficeProxy::Mode::Serve << http << wanted << true;
    }

    // A proxy that will not open the tunnel or forward the request, or that fails before the
    // origin says a word, is no failure of the service's host, nor its answer: it stays in
    // service, and each request fails as it comes, saying so.
    void aProxyThatFails()
    {
        QFETCH(Fakes::OfficeProxy::Mode, mode);
        QFETCH(QByteArray, scheme);
        QFETCH(QByteArray, credentials);
        QFETCH(bool, plainOrigin);
        Fakes::OfficeProxy proxy(mode, credentials);
        QVERIFY(proxy.isListening());
        quint16 closedPort = 0;
        ::close(Fakes::listenOnLoopback(closedPort, 1));
        const QByteArray address = scheme.isEmpty() ? "http://127.0.0.1:" + QByteArray::number(closedPort)
                                                    : scheme + proxy.address().mid(4);
        const QUrl origin = plainOrigin ? m_client->service().url() : m_origin->url();
        useHost(origin);
        const ProxyVariables session({{plainOrigin ? "http_proxy" : "https_proxy", address}});
        QSignalSpy errors(&m_client->rest(), &Rest::IRestService::error);
        const auto task = downloadTask(-1);

        runToItsEnd(*task, 1);
        const Rest::Result<Rest::SdkDict> sdks = Base::waitResult(m_client->rest().fetchSdks());

        QCOMPARE(task->state(), State::WaitingForRetry);
        QVERIFY(!task->answeredWithError());
        QVERIFY(!QFileInfo::exists(archivePath()));
        QVERIFY(!sdks);
        QCOMPARE(sdks.error().code, quint16(Rest::Error::NetworkError));
        QVERIFY(errors.size() >= 1);
        const QString said = errors.first().first().value<Rest::Error>().message;
        QVERIFY2(said.contains("proxy"), qPrintable(said));
        QCOMPARE(m_client->hosts().getAliveHosts(), QVector<QUrl>{origin});
        QCOMPARE(m_client->service().requests().size(), 0);
    }

    // Once the proxy's tunnel stands, every answer is the host's: one that asks for credentials
    // itself is the host's refusal of the download, and its failure for a request, which takes it
    // out of service. Nothing of it is laid on the proxy.
    void aHostsOwnDemandForCredentialsBehindTheTunnelIsTheHosts()
    {
        Fakes::OfficeProxy proxy;
        QVERIFY(proxy.isListening());
        const ProxyVariables session({{"https_proxy", proxy.address()}});
        m_client->service().addSwitch(Switch::status(407));
        QStringList said;
        const QObject listening;
        connect(&m_client->rest(), &Rest::IRestService::error, &listening,
                [&said](const Rest::Error &error) { said << error.message; });
        const auto task = downloadTask(-1);

        runToItsEnd(*task, 1);

        QCOMPARE(task->state(), State::WaitingForRetry);
        QVERIFY(task->answeredWithError());
        QCOMPARE(m_client->hosts().getAliveHosts(), QVector<QUrl>{m_origin->url()});

        const Rest::Result<Rest::SdkDict> sdks = Base::waitResult(m_client->rest().fetchSdks());

        QVERIFY(!sdks);
        QCOMPARE(m_client->hosts().getAliveHosts(), QVector<QUrl>());
        for (const QString &text : std::as_const(said))
            QVERIFY2(!text.contains("proxy"), qPrintable(text));
        QCOMPARE(m_client->service().requests().size(), 2);
        QCOMPARE(proxy.requestLines().size(), 2);
    }

    void theFailingPeerIsBlamed_data()
    {
        QTest::addColumn<QByteArray>("proxy"); // of https_proxy: "working", "down", "no way", or none
        QTest::addColumn<QByteArray>("noProxy");
        QTest::addColumn<bool>("proxyFailed");
        const QByteArray down("down");
        QTest::newRow("no proxy") << QByteArray() << QByteArray() << false;
        QTest::newRow("a proxy that is down") << down << QByteArray() << true;
        QTest::newRow("no_proxy names the host") << down << QByteArray("127.0.0.1") << false;
        QTest::newRow("no_proxy names its network") << down << QByteArray("127.0.0.0/8") << false;
        QTest::newRow("no_proxy names its address/32") << down << QByteArray("127.0.0.1/32") << false;
        QTest::newRow("no_proxy names another network") << down << QByteArray("10.0.0.0/8, 192.168.0.0/16") << true;
        // An address is never a domain of which another is a part.
        QTest::newRow("no_proxy ends like the address") << down << QByteArray(".0.0.1") << true;
        QTest::newRow("the host fails behind the open tunnel") << QByteArray("working") << QByteArray() << false;
        QTest::newRow("the proxy finds no way to the host") << QByteArray("no way") << QByteArray() << false;
    }

    // Whose failure it is, the service's host's or the proxy's, as the network library routed the
    // request: a broken host is taken out of service, and a proxy's failure keeps it in.
    void theFailingPeerIsBlamed()
    {
        QFETCH(QByteArray, proxy);
        QFETCH(QByteArray, noProxy);
        QFETCH(bool, proxyFailed);
        // The host completes its TLS handshakes, then closes without a word.
        Fakes::ThreadedHeadServer plainSide(Fakes::ThreadedHeadServer::Talk::HangUp);
        QVERIFY(plainSide.isListening());
        Fakes::TlsOrigin brokenHost(quint16(plainSide.url().port()));
        QVERIFY(brokenHost.isListening());
        Net::CurlLoop::trustOnly(brokenHost.certificate());
        useHost(brokenHost.url());
        Fakes::OfficeProxy office(proxy == "no way" ? Fakes::OfficeProxy::Mode::NoWay : Fakes::OfficeProxy::Mode::Serve);
        QVERIFY(office.isListening());
        QHash<QByteArray, QByteArray> variables;
        quint16 closedPort = 0;
        ::close(Fakes::listenOnLoopback(closedPort, 1));
        if (proxy == "working" || proxy == "no way")
            variables.insert("https_proxy", office.address());
        else if (proxy == "down")
            variables.insert("https_proxy", "http://127.0.0.1:" + QByteArray::number(closedPort));
        if (!noProxy.isEmpty())
            variables.insert("no_proxy", noProxy);
        const ProxyVariables session(variables);
        QSignalSpy errors(&m_client->rest(), &Rest::IRestService::error);
        const auto task = downloadTask(-1);

        runToItsEnd(*task, 1);
        Net::CurlLoop::trustOnly(m_origin->certificate());

        QCOMPARE(task->state(), State::WaitingForRetry);
        QVERIFY(errors.size() >= 1);
        const QString said = errors.first().first().value<Rest::Error>().message;
        QCOMPARE(m_client->hosts().getAliveHosts().isEmpty(), !proxyFailed);
        QVERIFY2(said.contains("proxy") == proxyFailed, qPrintable(said));
    }

    void proxyCredentialsStayUnsaid_data()
    {
        QTest::addColumn<QByteArray>("address"); // PORT stands for the proxy's port
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<State>("state");
        const QByteArray secret("s3cret");
        QTest::newRow("the proxy's") << QByteArray("http://office:s3cret-pass@127.0.0.1:PORT") << secret
                                     << State::Completed;
        QTest::newRow("wrong ones") << QByteArray("http://office:wr0ng-pass@127.0.0.1:PORT") << QByteArray("wr0ng")
                                    << State::WaitingForRetry;
        // As users write a password, unescaped: the address is not one the network library reads.
        QTest::newRow("@ in the password") << QByteArray("http://office:p@ss-s3cret@127.0.0.1:PORT") << secret
                                           << State::WaitingForRetry;
        QTest::newRow("# in the password") << QByteArray("http://office:pa#ss-s3cret@127.0.0.1:PORT") << secret
                                           << State::WaitingForRetry;
        QTest::newRow("/ in the password") << QByteArray("http://office:pa/ss-s3cret@127.0.0.1:PORT") << secret
                                           << State::WaitingForRetry;
        QTest::newRow("a space in the password") << QByteArray("http://office:pa ss-s3cret@127.0.0.1:PORT") << secret
                                                 << State::WaitingForRetry;
        QTest::newRow("a quote then a space") << QByteArray("http://office:it's s3cret@127.0.0.1:PORT") << secret
                                              << State::WaitingForRetry;
        QTest::newRow("an unknown scheme") << QByteArray("socks9://office:s3cret-pass@127.0.0.1:PORT") << secret
                                           << State::WaitingForRetry;
        QTest::newRow("socks5h, a space in the password")
            << QByteArray("socks5h://office:pa ss-s3cret@127.0.0.1:PORT") << secret << State::WaitingForRetry;
        // Without a scheme, as users often write it.
        QTest::newRow("no scheme, a port out of range") << QByteArray("office:s3cret-pass@127.0.0.1:99999") << secret
                                                        << State::WaitingForRetry;
        QTest::newRow("no scheme, an unclosed IPv6 literal") << QByteArray("office:s3cret-pass@[::1") << secret
                                                             << State::WaitingForRetry;
    }

    void proxyCredentialsStayUnsaid()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, secret);
        QFETCH(State, state);
        Fakes::OfficeProxy proxy(Fakes::OfficeProxy::Mode::Serve, "office:s3cret-pass");
        QVERIFY(proxy.isListening());
        const QByteArray port = proxy.address().mid(proxy.address().lastIndexOf(':') + 1);
        const ProxyVariables session({{"https_proxy", address.replace("PORT", port)}});
        QStringList said;
        // The connection goes with `said`.
        const QObject listening;
        connect(&m_client->rest(), &Rest::IRestService::error, &listening,
                [&said](const Rest::Error &error) { said << error.message; });
        Fakes::LogCapture log;
        const auto task = downloadTask(-1);

        runToItsEnd(*task, 1);
        const Rest::Result<Rest::SdkDict> sdks = Base::waitResult(m_client->rest().fetchSdks());

        QCOMPARE(task->state(), state);
        QCOMPARE(bool(sdks), state == State::Completed);
        if (!sdks)
            said << sdks.error().message;
        said << task->errorMessage();
        for (const Fakes::LogCapture::Message &message : log.messages())
            said << message.text;
        for (const QString &text : std::as_const(said))
            QVERIFY2(!text.contains(QString::fromUtf8(secret)), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(tst_PkProxy)
#include "tst_pkproxy.moc"
