#include "DownloadFixture.h"

#include <rest/private/WorkerDownloader.h>
#include <rest/private/WorkerResourceImpl.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/network/EndlessHeadServer.h>
#include <fakes/network/OfficeProxy.h>
#include <fakes/network/OneAnswerServer.h>
#include <fakes/network/ProxyVariables.h>
#include <fakes/network/StallProbe.h>
#include <fakes/network/TalkingServer.h>
#include <fakes/network/ThreadCount.h>
#include <fakes/network/ThreadedHeadServer.h>
#include <fakes/network/TlsOrigin.h>
#include <fakes/rest/HeldWrites.h>
#include <fakes/rest/SlowDisk.h>

#include <QRegularExpression>
#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

using Initial = DownloadFixture::Initial;
using After = DownloadFixture::After;
using End = Outcome::End;
using LocalService::Switch;
using Rest::Private::WorkerResourceImpl;

namespace {

// A download from the URL whose thread may be held, and whose headers may take, half a second.
std::unique_ptr<WorkerResourceImpl> briefDownload(const QUrl &url, const QString &path)
{
    return std::make_unique<WorkerResourceImpl>(Net::Request(url), path, 0, -1, nullptr,
                                                WorkerResourceImpl::DEFAULT_RELEASE_WAIT,
                                                std::chrono::milliseconds(500));
}

// Takes the one answer of a host that sends `answer` and closes into `path`, from its first byte,
// until the download ends: what names the file begun there, as a later try would go on with it.
Rest::ResumeFrom takeFirstAnswer(const QByteArray &answer, const QString &path, Outcome &outcome)
{
    Fakes::OneAnswerServer server(answer);
    QObject watching;
    WorkerResourceImpl resource(Net::Request(server.url()), path, 0, -1);
    outcome.watch(resource, &watching);
    // Not ended: the caller finds no end in `outcome`.
    if (!QTest::qWaitFor([&outcome] { return outcome.ends > 0; }, 30000))
        return {};
    server.wait();
    return {QFileInfo(path).size(), resource.validator(), resource.fileLength()};
}

} // namespace

class tst_WorkerResource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcomes_data()
    {
        QTest::addColumn<DownloadCase>("row");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<qint64>("size"); // -1: not checked

        const qint64 resume = DownloadFixture::resumeOffset;
        const qint64 whole = DownloadFixture::archiveSize;
        const auto unknown = Rest::IOError::Unknown;
        const auto fresh = [](Initial initial) { return DownloadCase::resuming(0, initial); };
        QTest::newRow("fresh over an existing file") << fresh(Initial::Junk).endsOk(After::Archive) << true << whole;
        QTest::newRow("resume") << DownloadCase::resuming(resume, Initial::Prefix).endsOk(After::Archive) << true
                                << whole - resume;
        QTest::newRow("resume, part file missing")
            << DownloadCase::resuming(resume, Initial::Missing).endsWithIOError(unknown, After::Unchanged) << false
            << qint64(0);
        QTest::newRow("resume, part file shorter than the offset")
            << DownloadCase::resuming(resume, Initial::ShortPrefix).endsWithIOError(unknown, After::Unchanged)
            << false << qint64(0);
        QTest::newRow("resume, part file is a folder")
            << DownloadCase::resuming(resume, Initial::Folder).endsWithIOError(unknown, After::Unchanged) << false
            << qint64(0);
        QTest::newRow("fresh into a folder") << fresh(Initial::Folder).endsWithIOError(unknown, After::Unchanged)
                                             << false << qint64(0);
        QTest::newRow("service error with HTTP 200")
            << DownloadCase::resuming(resume, Initial::Prefix)
                   .serving(Switch::serviceError(1003, "Auth-Id not found"))
                   .endsWithNetworkError(1003, "Auth-Id not found", After::Unchanged)
            << true << qint64(0);
        QTest::newRow("service error with HTTP 500")
            << DownloadCase::resuming(resume, Initial::Prefix)
                   .serving(Switch::serviceError(1003, "Auth-Id not found", 500))
                   .endsWithNetworkError(1, "", After::Unchanged)
            << true << qint64(0);
        // A fresh download empties its file before it asks.
        QTest::newRow("service error with the client's own I/O code")
            << fresh(Initial::Junk)
                   .serving(Switch::serviceError(3, "Storage failed"))
                   .endsWithNetworkError(1, "Storage failed", After::Empty)
            << true << qint64(0);
        QTest::newRow("unknown package")
            << fresh(Initial::Missing).ofPackage("nothing").endsWithNetworkError(1000, "Package not found", After::Anything)
            << true << qint64(0);
        QTest::newRow("service ignores the range")
            << DownloadCase::resuming(resume, Initial::Prefix).serving(Switch::ignoreRange()).endsOk(After::Archive)
            << true << whole;
        QTest::newRow("HTML error page on resume")
            << DownloadCase::resuming(resume, Initial::Prefix)
                   .serving(Switch::nonJson(500))
                   .endsWithNetworkError(1, "", After::Unchanged)
            << true << qint64(0);
        QTest::newRow("HTML error page with HTTP 404")
            << fresh(Initial::Junk).serving(Switch::nonJson(404)).endsWithNetworkError(1, "", After::Empty) << true
            << qint64(0);
        QTest::newRow("disk full")
            << fresh(Initial::Missing).into("/dev/full").endsWithIOError(Rest::IOError::NoDiskSpaceLeft, After::Anything)
            << true << qint64(0);
        QTest::newRow("empty body over an existing file") << fresh(Initial::Junk).ofPackage("empty").endsOk(After::Empty)
                                                          << true << qint64(0);
        QTest::newRow("connection closed in mid-body")
            << fresh(Initial::Missing)
                   .serving(Switch::closeAfter(100000))
                   .endsWithNetworkError(1, "The download stopped after 100000 of 300000 bytes", After::ArchivePrefix)
            << true << qint64(-1);
        QTest::newRow("connection closed in mid-body on resume")
            << DownloadCase::resuming(resume, Initial::Prefix)
                   .serving(Switch::closeAfter(100000))
                   .endsWithNetworkError(1, "The download stopped after 100000 of 299000 bytes", After::ArchivePrefix)
            << true << qint64(-1);
    }

    void outcomes()
    {
        QFETCH(DownloadCase, row);
        QFETCH(bool, sent);
        QFETCH(qint64, size);
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        const QString path = row.prepare(fixture);
        Fakes::LogCapture log;
        Outcome outcome;

        {
            WorkerResourceImpl resource(fixture.packageRequest(row.offset, row.id), path, row.offset, -1);
            outcome.watch(resource, this);
            QTRY_COMPARE(outcome.ends, 1);
            // A second end would have to pass the event loop as well.
            QTest::qWait(20);
            if (size >= 0)
                QCOMPARE(resource.size(), size);
        }

        row.verify(fixture, outcome, path);
        if (QTest::currentTestFailed())
            return;
        if (row.end == End::Ok && size > 0)
            QCOMPARE(outcome.lastReceived, size);
        QCOMPARE(log.softAsserts(), QStringList());
        // The network layer may send a request again itself when a connection drops early.
        const auto requests = fixture.service().requests();
        QCOMPARE(!requests.isEmpty(), sent);
        for (const auto &request : requests) {
            QCOMPARE(request.header("Accept-Encoding"), QByteArray("identity"));
            QCOMPARE(request.header("Range"),
                     row.offset > 0 ? "bytes=" + QByteArray::number(row.offset) + "-" : QByteArray());
        }
    }

    void ignoredRangeIsReportedAsARestart_data()
    {
        QTest::addColumn<DownloadCase>("row");
        QTest::addColumn<int>("restarts");
        const qint64 resume = DownloadFixture::resumeOffset;
        QTest::newRow("range ignored")
            << DownloadCase::resuming(resume, Initial::Prefix).serving(Switch::ignoreRange()).endsOk(After::Archive)
            << 1;
        QTest::newRow("range honoured") << DownloadCase::resuming(resume, Initial::Prefix).endsOk(After::Archive)
                                        << 0;
    }

    void ignoredRangeIsReportedAsARestart()
    {
        QFETCH(DownloadCase, row);
        QFETCH(int, restarts);
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        const QString path = row.prepare(fixture);
        Outcome outcome;

        WorkerResourceImpl resource(fixture.packageRequest(row.offset, row.id), path, row.offset, -1);
        outcome.watch(resource, this);
        QTRY_COMPARE(outcome.ends, 1);

        QCOMPARE(outcome.restarts, restarts);
        QCOMPARE(outcome.end, End::Ok);
    }

    // A declared size is the size of the whole file: a service whose file is shorter ends the
    // download to go on later, the host in service, and going on finds the part file to hold all
    // the service has: it keeps it and waits again, rather than fetching the same file anew. A
    // bound that no record declares is only a bound.
    void aFileShortOfItsDeclaredSizeIsNotWhole_data()
    {
        QTest::addColumn<qint64>("declaredSize");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<QString>("message"); // empty: the download ends well
        const qint64 whole = DownloadFixture::archiveSize;
        QTest::newRow("short of the declared size")
            << whole + 1000 << true << QString("The download stopped after %1 of %2 bytes").arg(whole).arg(whole + 1000);
        QTest::newRow("at the declared size") << whole << true << QString();
        QTest::newRow("within a bound no record declares") << whole + 1000 << false << QString();
    }

    void aFileShortOfItsDeclaredSizeIsNotWhole()
    {
        QFETCH(qint64, declaredSize);
        QFETCH(bool, declared);
        QFETCH(QString, message);
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        const QString path = fixture.workPath("pkg.zip.part");
        Outcome outcome;

        WorkerResourceImpl resource(fixture.packageRequest(0), path, 0, {declaredSize, declared});
        outcome.watch(resource, this);
        QTRY_COMPARE(outcome.ends, 1);

        QCOMPARE(outcome.end, message.isEmpty() ? End::Ok : End::NetworkError);
        QCOMPARE(outcome.networkError.message, message);
        if (!message.isEmpty())
            QVERIFY(!resource.isHostFailure());
        QVERIFY(!resource.isPartFileStale());
        QCOMPARE(fixture.mismatch(path, Initial::Missing, After::Archive), QString());
        if (message.isEmpty())
            return;

        Outcome resumed;
        const qint64 held = DownloadFixture::archiveSize;
        WorkerResourceImpl again(fixture.packageRequest(held), path, held, {declaredSize, declared});
        resumed.watch(again, this);
        QTRY_COMPARE(resumed.ends, 1);

        QCOMPARE(resumed.end, End::NetworkError);
        QCOMPARE(resumed.networkError.message, message);
        QCOMPARE(again.answeredStatus(), 0);
        QVERIFY(!again.isHostFailure());
        QVERIFY(!again.isPartFileStale());
        QCOMPARE(fixture.mismatch(path, Initial::Missing, After::Archive), QString());
    }

    // A download tells the file it began by the validator its answer named; resumed with it, it
    // gets the rest of that file, and with another it gets the whole file anew.
    void aResumeGoesOnOnlyWithTheFileItNames()
    {
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        QByteArray named;
        {
            Outcome outcome;
            const QString path = fixture.workPath("fresh.part");
            WorkerResourceImpl fresh(fixture.packageRequest(0), path, 0, -1);
            outcome.watch(fresh, this);
            // Told before the first byte reaches the file, so that a record of it can be kept first.
            QList<QVariantList> namings;
            connect(&fresh, &Rest::Resource::fileNamed, this, [&] {
                namings.append({fresh.validator(), fresh.fileLength(), QFileInfo(path).size()});
            });
            QTRY_COMPARE(outcome.ends, 1);
            QCOMPARE(outcome.end, End::Ok);
            named = fresh.validator();
            QCOMPARE(namings, (QList<QVariantList>{{named, DownloadFixture::archiveSize, qint64(0)}}));
        }
        QVERIFY2(named.startsWith('"') && named.endsWith('"'), named.constData());
        const qint64 resume = DownloadFixture::resumeOffset;

        for (const QByteArray &validator : {named, QByteArray("\"another\"")}) {
            const QString path = fixture.workPath("resumed.part");
            QFile::remove(path);
            fixture.prepare(path, Initial::Prefix);
            Net::Request request = fixture.packageRequest(resume);
            request.headers.setHeader("If-Range", validator);
            Outcome outcome;

            WorkerResourceImpl resource(request, path, {resume, validator}, -1);
            outcome.watch(resource, this);
            QTRY_COMPARE(outcome.ends, 1);

            QCOMPARE(outcome.end, End::Ok);
            QCOMPARE(outcome.restarts, validator == named ? 0 : 1);
            QCOMPARE(resource.validator(), named);
            QCOMPARE(fixture.mismatch(path, Initial::Prefix, After::Archive), QString());
        }
    }

    void failuresAreLogged_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<Initial>("initial");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("line");
        QTest::newRow("part file of another size") << DownloadFixture::resumeOffset << Initial::ShortPrefix << ""
                                                   << "Destination file isn't exist or corrupted (%1)";
        QTest::newRow("destination cannot be opened") << qint64(0) << Initial::Folder << ""
                                                      << "File open error (%1)";
        QTest::newRow("write fails") << qint64(0) << Initial::Missing << "/dev/full" << "File write error (%1)";
    }

    void failuresAreLogged()
    {
        QFETCH(qint64, offset);
        QFETCH(Initial, initial);
        QFETCH(QString, destination);
        QFETCH(QString, line);
        DownloadFixture fixture;
        QVERIFY(fixture.isReady());
        const QString path = destination.isEmpty() ? fixture.workPath("pkg.zip.part") : destination;
        fixture.prepare(path, initial);
        Fakes::LogCapture log;
        Outcome outcome;

        WorkerResourceImpl resource(fixture.packageRequest(offset), path, offset, -1);
        outcome.watch(resource, this);
        QTRY_COMPARE(outcome.ends, 1);

        QCOMPARE(log.texts(QtCriticalMsg, "Rest"), QStringList{line.arg(path)});
    }

    // The part file lies in a folder the user may have chosen: a link put in its place, or in
    // its folder's place however the path spells that folder, is never followed, whether it
    // leads to a file the user keeps or to a name nothing holds yet; nor is a file written that
    // has a second name elsewhere.
    void aPartFileThatIsALinkIsNeverWritten_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("placed"); // what stands where the download goes
        QTest::addColumn<QString>("destination");
        const qint64 resume = DownloadFixture::resumeOffset;
        const QString plain = "downloads/pkg.zip.part";
        const QString link = "downloads/pkg.zip.part -> %1/outside/";
        QTest::newRow("fresh, to a file") << qint64(0) << link + "kept.bin" << plain;
        QTest::newRow("fresh, to a name nothing holds") << qint64(0) << link + "new.bin" << plain;
        QTest::newRow("resumed, to a file of the resume size") << resume << link + "kept.bin" << plain;
        QTest::newRow("fresh, a hard link of a file") << qint64(0) << "hard" << plain;
        QTest::newRow("resumed, a hard link of a file of the resume size") << resume << "hard" << plain;
        QTest::newRow("fresh, its folder a link to one with a file of its name")
            << qint64(0) << "downloads -> %1/outside" << plain;
        QTest::newRow("resumed, its folder a link to one with a file of its name")
            << resume << "downloads -> %1/outside" << plain;
        // Another spelling of the same folder, which the system would follow a link at.
        QTest::newRow("fresh, its folder a link, named with a doubled slash")
            << qint64(0) << "downloads -> %1/outside" << "downloads//pkg.zip.part";
        QTest::newRow("fresh, its folder a link, named with a dot after it")
            << qint64(0) << "downloads -> %1/outside" << "downloads/./pkg.zip.part";
    }

    void aPartFileThatIsALinkIsNeverWritten()
    {
        QFETCH(qint64, offset);
        QFETCH(QString, placed);
        QFETCH(QString, destination);
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        const QString root = QFileInfo(fixture.workPath("downloads")).path();
        const QByteArray kept = fixture.archive().left(int(DownloadFixture::resumeOffset));
        QVERIFY(Fakes::writeFile(root + "/outside/kept.bin", kept));
        QVERIFY(Fakes::writeFile(root + "/outside/pkg.zip.part", kept));
        if (placed == "hard") {
            QVERIFY(QDir().mkpath(root + "/downloads"));
            QCOMPARE(::link(QFile::encodeName(root + "/outside/kept.bin").constData(),
                            QFile::encodeName(root + "/downloads/pkg.zip.part").constData()),
                     0);
        } else {
            QVERIFY(Fakes::makeTree(root, {placed.arg(root)}));
        }
        const QStringList before = Fakes::snapshotTree(root);
        Outcome outcome;

        {
            WorkerResourceImpl resource(fixture.packageRequest(offset), root + "/" + destination, offset, -1);
            outcome.watch(resource, this);
            QTRY_COMPARE(outcome.ends, 1);
        }

        QCOMPARE(outcome.end, End::IOError);
        QCOMPARE(outcome.ioError, Rest::IOError::Unknown);
        QCOMPARE(Fakes::snapshotTree(root), before);
        QVERIFY(fixture.service().requests().isEmpty());
    }

    // A redirect is followed; credentials go along only while it stays with the same origin.
    void redirects_data()
    {
        QTest::addColumn<bool>("otherOrigin");
        QTest::addColumn<qint64>("offset");
        QTest::newRow("same origin") << false << qint64(0);
        QTest::newRow("same origin, resumed") << false << DownloadFixture::resumeOffset;
        QTest::newRow("other origin") << true << qint64(0);
        QTest::newRow("other origin, resumed") << true << DownloadFixture::resumeOffset;
    }

    void redirects()
    {
        QFETCH(bool, otherOrigin);
        QFETCH(qint64, offset);
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        Fakes::LocalServiceRunner other;
        QVERIFY2(other.isRunning(), qPrintable(other.errorString()));
        auto &target = otherOrigin ? other : fixture.service();
        fixture.service().addSwitch(
            Switch::redirect(target.url(QStringLiteral("/downloadSdk")).toEncoded() + "?id=pkg")
                .onPath("/downloadSdk")
                .times(1));
        const QString path = fixture.workPath("pkg.zip.part");
        fixture.prepare(path, offset > 0 ? DownloadFixture::Initial::Prefix : DownloadFixture::Initial::Missing);
        Outcome outcome;

        WorkerResourceImpl resource(fixture.packageRequest(offset), path, offset, -1);
        outcome.watch(resource, this);
        QTRY_COMPARE(outcome.ends, 1);

        const auto followed = target.requests();
        QVERIFY(!followed.isEmpty());
        const auto &last = followed.last();
        QCOMPARE(last.hasHeader("Auth-Id"), !otherOrigin);
        QCOMPARE(last.hasHeader("X-RequestCode"), !otherOrigin);
        QCOMPARE(last.header("Range"), offset > 0 ? "bytes=" + QByteArray::number(offset) + "-" : QByteArray());
        if (otherOrigin) {
            // The other service wants a sign-in it never got: its refusal ends the download.
            QCOMPARE(outcome.end, End::NetworkError);
        } else {
            QCOMPARE(outcome.end, End::Ok);
            const QString mismatch = fixture.mismatch(
                path, offset > 0 ? DownloadFixture::Initial::Prefix : DownloadFixture::Initial::Missing,
                DownloadFixture::After::Archive);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }

    // The service sends the download on to another host (a mirror) that fails: the failure is that
    // host's, whose address the download names, and not the service's.
    void aMirrorThatFailsIsNoFailureOfTheService_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("the mirror refuses the connection") << false;
        QTest::newRow("the mirror sends no head within the limit") << true;
    }

    void aMirrorThatFailsIsNoFailureOfTheService()
    {
        QFETCH(bool, silent);
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        Fakes::ThreadedHeadServer silentMirror(Fakes::ThreadedHeadServer::Talk::Silent);
        QVERIFY(silentMirror.isListening());
        const QUrl mirror = silent ? silentMirror.url("/pkg.zip") : Fakes::refusingUrl().resolved(QUrl("/pkg.zip"));
        fixture.service().addSwitch(Switch::redirect(mirror.toEncoded() + "?token=t0ken-123").onPath("/downloadSdk"));
        const QString path = fixture.workPath("pkg.zip.part");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Download of .* ended: The download failed at "
                                                              + QRegularExpression::escape(mirror.toString())));
        Outcome outcome;

        WorkerResourceImpl resource(fixture.packageRequest(0), path, 0, -1, nullptr,
                                    WorkerResourceImpl::DEFAULT_RELEASE_WAIT, std::chrono::milliseconds(500));
        outcome.watch(resource, this);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 30000);

        QCOMPARE(outcome.end, End::NetworkError);
        QCOMPARE(outcome.networkError.code, Rest::Error::NetworkError);
        QVERIFY2(outcome.networkError.message.startsWith("The download failed at " + mirror.toString() + ": "),
                 qPrintable(outcome.networkError.message));
        QVERIFY(!outcome.networkError.message.contains("t0ken-123"));
        QVERIFY(!resource.isHostFailure());
        QCOMPARE(resource.answeredStatus(), 0);
    }

    void aSilenceIsBlamedOnWhoKeptIt_data()
    {
        QTest::addColumn<bool>("proxySilent");
        QTest::newRow("a proxy that takes the request") << true;
        QTest::newRow("a host behind the proxy's open tunnel") << false;
    }

    // A proxy on the way that takes the request and never answers: the silence is the proxy's,
    // which the download names, and the service's host stays in service. A host that keeps silent
    // once the proxy's tunnel reached it is the one that failed.
    void aSilenceIsBlamedOnWhoKeptIt()
    {
        QFETCH(bool, proxySilent);
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        Fakes::ThreadedHeadServer silent(Fakes::ThreadedHeadServer::Talk::Silent);
        QVERIFY(silent.isListening());
        Fakes::TlsOrigin silentHost(quint16(silent.url().port()));
        QVERIFY(silentHost.isListening());
        Fakes::OfficeProxy tunnel;
        QVERIFY(tunnel.isListening());
        const QByteArray proxy = proxySilent ? silent.url().toEncoded(QUrl::RemovePath) : tunnel.address();
        const QByteArray credentials = "http://office:s3cret@";
        const Fakes::ProxyVariables session({{proxySilent ? "http_proxy" : "https_proxy",
                                              credentials + proxy.mid(int(strlen("http://")))}});
        const Net::Request request = proxySilent ? fixture.packageRequest(0) : Net::Request(silentHost.url("/pkg.zip"));
        Net::CurlLoop::trustOnly(silentHost.certificate());
        const QString path = fixture.workPath("pkg.zip.part");
        Fakes::LogCapture log;
        Outcome outcome;
        bool hostFailure = true;

        {
            WorkerResourceImpl resource(request, path, 0, -1, nullptr, WorkerResourceImpl::DEFAULT_RELEASE_WAIT,
                                        std::chrono::milliseconds(500));
            outcome.watch(resource, this);
            QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 30000);
            hostFailure = resource.isHostFailure();
        }
        Net::CurlLoop::trustOnly({});

        QCOMPARE(outcome.end, End::NetworkError);
        QCOMPARE(hostFailure, !proxySilent);
        if (proxySilent)
            QVERIFY2(outcome.networkError.message.startsWith("The proxy " + QString::fromLatin1(proxy) + " failed"),
                     qPrintable(outcome.networkError.message));
        else
            QCOMPARE(outcome.networkError.message, QString());
        QVERIFY(!outcome.networkError.message.contains("s3cret"));
        QVERIFY(fixture.service().requests().isEmpty());
    }

    // A redirect's address may carry a token in its query, which the log never shows.
    void endlessRedirectsEndTheDownload()
    {
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        fixture.service().addSwitch(Switch::redirect("/downloadSdk?id=pkg&token=t0ken-123").onPath("/downloadSdk"));
        const QString path = fixture.workPath("pkg.zip.part");
        Fakes::LogCapture log;
        Outcome outcome;

        WorkerResourceImpl resource(fixture.packageRequest(0), path, 0, -1);
        outcome.watch(resource, this);
        QTRY_COMPARE(outcome.ends, 1);
        QCOMPARE(outcome.end, End::NetworkError);
        QCOMPARE(fixture.service().requests().size(), 1 + Rest::Private::WorkerDownloader::MAX_REDIRECTS);
        QVERIFY(!log.messages().isEmpty());
        for (const Fakes::LogCapture::Message &message : log.messages())
            QVERIFY2(!message.text.contains("t0ken-123"), qPrintable(message.text));
    }

    // The file never grows past the size that the package's catalogue record declares, however
    // much the service sends and whatever redirect leads there: the download ends as refused.
    void bodiesPastTheDeclaredSizeAreRefused_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("redirects");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<bool>("refused");
        const qint64 whole = DownloadFixture::archiveSize;
        const qint64 resume = DownloadFixture::resumeOffset;
        const qint64 mebibyte = 1024 * 1024;
        QTest::newRow("archive of the declared size") << false << 0 << 0 << qint64(0) << whole << false;
        QTest::newRow("archive larger than declared") << false << 0 << 0 << qint64(0) << whole - 1 << true;
        QTest::newRow("resumed archive larger than declared") << false << 0 << 0 << resume << whole - 1 << true;
        QTest::newRow("body without end") << true << 0 << 0 << qint64(0) << mebibyte << true;
        QTest::newRow("body without end behind redirects") << true << 2 << 0 << qint64(0) << mebibyte << true;
        QTest::newRow("body without end for a resume") << true << 0 << 0 << resume << mebibyte << true;
        QTest::newRow("drip past the declared size") << true << 1 << 10 << qint64(0) << qint64(3000) << true;
    }

    void bodiesPastTheDeclaredSizeAreRefused()
    {
        QFETCH(bool, endless);
        QFETCH(int, redirects);
        QFETCH(int, pauseMs);
        QFETCH(qint64, offset);
        QFETCH(qint64, declared);
        QFETCH(bool, refused);
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        const qint64 cap = qint64(256) * 1024 * 1024;
        const QByteArray filler(pauseMs > 0 ? 1000 : 64 * 1024, 'z');
        std::unique_ptr<Fakes::TalkingServer> server;
        Net::Request request = fixture.packageRequest(offset);
        if (endless) {
            server = std::make_unique<Fakes::TalkingServer>("Content-Type: application/zip\r\n", QList<QByteArray>{},
                                                            filler, cap, redirects,
                                                            std::chrono::milliseconds(pauseMs));
            QVERIFY(server->isListening());
            request.url = server->url();
        }
        const QString path = fixture.workPath("pkg.zip.part");
        fixture.prepare(path, offset > 0 ? Initial::Prefix : Initial::Missing);
        Outcome outcome;

        {
            WorkerResourceImpl resource(request, path, offset, declared);
            outcome.watch(resource, this);
            QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 60000);
        }
        if (server)
            server->wait();

        QCOMPARE(outcome.end, refused ? End::NetworkError : End::Ok);
        if (refused)
            QCOMPARE(outcome.networkError.code, quint16(Rest::Error::FormatError));
        const qint64 held = QFileInfo(path).size();
        QVERIFY2(held <= declared, qPrintable(QString("%1 bytes of %2 declared").arg(held).arg(declared)));
        if (server)
            QVERIFY2(server->bytesSent() < cap / 2, qPrintable(QString("sent %1").arg(server->bytesSent())));
    }

    // A resumed part file may already be past the bound: whatever the answer, the download never
    // ends well holding more than its bound. A whole file sent again starts the file over.
    void aFilePastItsBoundNeverEndsWell_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<qint64>("held");
        const QByteArray head = "Content-Type: application/zip\r\nConnection: close\r\n";
        const auto partial = [&head](qint64 first, const QByteArray &body) {
            return "HTTP/1.1 206 Partial Content\r\n" + head
                   + QString("Content-Range: bytes %1-%2/%3\r\nContent-Length: %4\r\n\r\n")
                         .arg(first)
                         .arg(first + body.size() - 1)
                         .arg(first + body.size())
                         .arg(body.size())
                         .toLatin1()
                   + body;
        };
        QTest::newRow("nothing more, past the bound") << partial(5000, {}) << qint64(5000) << true << qint64(5000);
        QTest::newRow("more, past the bound") << partial(5000, "0123456789") << qint64(5000) << true << qint64(5000);
        QTest::newRow("nothing more, at the bound") << partial(3000, {}) << qint64(3000) << false << qint64(3000);
        QTest::newRow("the whole file again")
            << QByteArray("HTTP/1.1 200 OK\r\n" + head + "Content-Length: 100\r\n\r\n" + QByteArray(100, 'w'))
            << qint64(5000) << false << qint64(100);
    }

    void aFilePastItsBoundNeverEndsWell()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, offset);
        QFETCH(bool, refused);
        QFETCH(qint64, held);
        const qint64 bound = 3000;
        DownloadFixture fixture;
        const QString path = fixture.workPath("pkg.zip.part");
        QFile part(path);
        QVERIFY(part.open(QIODevice::WriteOnly));
        QCOMPARE(part.write(QByteArray(int(offset), 'p')), offset);
        part.close();
        Fakes::OneAnswerServer server(answer);
        QVERIFY(server.isListening());
        Net::Request request(server.url());
        request.headers.setHeader(Net::KnownHeader::Range, "bytes=" + QByteArray::number(offset) + "-");
        Outcome outcome;
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Download of .* refused: larger than its bound"));
        else if (held < offset)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The service sent all of .* starting again"));

        {
            WorkerResourceImpl resource(request, path, offset, bound);
            outcome.watch(resource, this);
            QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 30000);
        }
        server.wait();

        QCOMPARE(outcome.end, refused ? End::NetworkError : End::Ok);
        if (refused)
            QCOMPARE(outcome.networkError.code, quint16(Rest::Error::FormatError));
        QCOMPARE(QFileInfo(path).size(), held);
    }

    // An answer to a resumed download that brings less than the rest of the file, by its range or
    // by a connection closed where no body length was announced, is no whole file: the download
    // stopped there, keeps what it wrote, and goes on from there later. A range that names no
    // place in the file is not written. The rest of another file than the one the download names
    // (a service that does not heed "If-Range": its answer names another validator or none, or
    // another length of the whole file), or more than the answer announced, is no rest of it: the
    // download starts again.
    void aResumedAnswerThatIsNotTheRestIsNoWholeFile_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("length"); // of the file the download began; -1: not known
        QTest::addColumn<QString>("message"); // empty: refused
        QTest::addColumn<qint64>("held");
        QTest::addColumn<bool>("stale");
        const qint64 resume = DownloadFixture::resumeOffset;
        const qint64 whole = DownloadFixture::archiveSize;
        const QByteArray head = "HTTP/1.1 206 Partial Content\r\nContent-Type: application/zip\r\nConnection: close\r\n"
                                "ETag: \"mine\"\r\n";
        const QByteArray untagged = "HTTP/1.1 206 Partial Content\r\nContent-Type: application/zip\r\n"
                                    "Connection: close\r\nLast-Modified: Thu, 22 Oct 2015 07:28:00 GMT\r\n";
        const QString changed("The service's file changed since the download began");
        const auto range = [](qint64 first, qint64 last, qint64 total) {
            return QString("Content-Range: bytes %1-%2/%3\r\n").arg(first).arg(last).arg(total).toLatin1();
        };
        QTest::newRow("a range short of the end")
            << head + range(resume, resume + 999, whole) + "Content-Length: 1000\r\n\r\n" + QByteArray(1000, 'r') << whole
            << QString("The download stopped after 1000 of %1 bytes").arg(whole - resume) << resume + 1000 << false;
        QTest::newRow("the rest of the file without a body length, cut short")
            << head + range(resume, whole - 1, whole) + "\r\n" + QByteArray(5000, 'r') << whole
            << QString("The download stopped after 5000 of %1 bytes").arg(whole - resume) << resume + 5000 << false;
        QTest::newRow("a range that ends before it starts")
            << head + range(resume, 5, 7) + "Content-Length: 10\r\n\r\n" + QByteArray(10, 'r') << qint64(-1) << QString()
            << resume << false;
        const QByteArray theRest = range(resume, whole - 1, whole) + "Content-Length: " + QByteArray::number(whole - resume)
                                   + "\r\n\r\n" + QByteArray(int(whole - resume), 'r');
        QTest::newRow("the rest of a file of another entity tag")
            << QByteArray(head).replace("mine", "another") + theRest << whole << changed << resume << true;
        QTest::newRow("the rest of a file that names no entity tag") << untagged + theRest << whole << changed << resume
                                                                     << true;
        const QByteArray shorter = range(resume, whole - 2, whole - 1) + "Content-Length: "
                                   + QByteArray::number(whole - 1 - resume) + "\r\n\r\n"
                                   + QByteArray(int(whole - 1 - resume), 'r');
        QTest::newRow("the rest of a file of another length") << head + shorter << whole << changed << resume << true;
        QTest::newRow("more than the answer announced")
            << head + range(resume, resume + 999, resume + 1000) + "\r\n" + QByteArray(1500, 'r') << qint64(-1)
            << QString("The answer brought 1500 bytes where it announced 1000") << resume + 1500 << true;
    }

    void aResumedAnswerThatIsNotTheRestIsNoWholeFile()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, length);
        QFETCH(QString, message);
        QFETCH(qint64, held);
        QFETCH(bool, stale);
        const qint64 resume = DownloadFixture::resumeOffset;
        DownloadFixture fixture;
        const QString path = fixture.workPath("pkg.zip.part");
        fixture.prepare(path, Initial::Prefix);
        Fakes::OneAnswerServer server(answer);
        QVERIFY(server.isListening());
        Net::Request request(server.url());
        request.headers.setHeader(Net::KnownHeader::Range, "bytes=" + QByteArray::number(resume) + "-");
        Fakes::LogCapture log;
        Outcome outcome;
        bool hostFailure = true;
        bool partFileStale = false;

        {
            WorkerResourceImpl resource(request, path, {resume, "\"mine\"", length}, DownloadFixture::archiveSize);
            outcome.watch(resource, this);
            QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 30000);
            hostFailure = resource.isHostFailure();
            partFileStale = resource.isPartFileStale();
        }
        server.wait();

        QCOMPARE(outcome.end, End::NetworkError);
        QVERIFY(!hostFailure);
        QCOMPARE(partFileStale, stale);
        QCOMPARE(outcome.networkError.code, quint16(Rest::Error::NetworkError));
        QCOMPARE(outcome.networkError.message, message);
        QCOMPARE(QFileInfo(path).size(), held);
    }

    void aFileNamedByAWeakTagGoesOnOnlyWithIt_data()
    {
        QTest::addColumn<QByteArray>("tag"); // of the second answer's file
        QTest::addColumn<QByteArray>("held");
        QTest::newRow("the same weak tag") << QByteArray("W/\"one\"") << QByteArray("AAAAAAAAAABBBBBBBBBB");
        QTest::newRow("another weak tag, the same length") << QByteArray("W/\"two\"") << QByteArray();
    }

    // A host that names its files by weak entity tags alone: the tag of the file a download began
    // is kept to compare, and the rest of a file of another tag is no rest of it.
    void aFileNamedByAWeakTagGoesOnOnlyWithIt()
    {
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, held);
        DownloadFixture fixture;
        const QString path = fixture.workPath("pkg.zip.part");
        Outcome first;
        const Rest::ResumeFrom named = takeFirstAnswer("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\n"
                                                       "Connection: close\r\nETag: W/\"one\"\r\n"
                                                       "Content-Length: 20\r\n\r\nAAAAAAAAAA",
                                                       path, first);
        QCOMPARE(first.end, End::NetworkError);
        QCOMPARE(named.validator, QByteArray("W/\"one\""));
        QCOMPARE(named.offset, qint64(10));
        Fakes::OneAnswerServer second("HTTP/1.1 206 Partial Content\r\nContent-Type: application/zip\r\n"
                                      "Connection: close\r\nETag: " + tag + "\r\nContent-Range: bytes 10-19/20\r\n"
                                      "Content-Length: 10\r\n\r\nBBBBBBBBBB");
        QVERIFY(second.isListening());
        Net::Request request(second.url());
        request.headers.setHeader(Net::KnownHeader::Range, "bytes=10-");
        Outcome outcome;
        bool partFileStale = false;

        {
            WorkerResourceImpl resource(request, path, named, -1);
            outcome.watch(resource, this);
            QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 30000);
            partFileStale = resource.isPartFileStale();
        }
        second.wait();

        QCOMPARE(outcome.end, held.isEmpty() ? End::NetworkError : End::Ok);
        QCOMPARE(partFileStale, held.isEmpty());
        if (!held.isEmpty())
            QCOMPARE(Fakes::readFile(path), held);
    }

    void aFileNamedByItsDateAloneOnceThatSecondIsOver_data()
    {
        QTest::addColumn<QByteArray>("sent"); // the answer's "Date"; empty: none
        QTest::addColumn<QByteArray>("named");
        const QByteArray modified("Thu, 22 Oct 2015 07:28:00 GMT");
        QTest::newRow("a second later") << QByteArray("Thu, 22 Oct 2015 07:28:01 GMT") << modified;
        QTest::newRow("in the same second") << modified << QByteArray();
        QTest::newRow("no date of the answer's") << QByteArray() << QByteArray();
    }

    // A host that names its files by their modification date alone: another file of the same
    // length put in place within the second the answer was sent bears the same date, and its rest
    // would be taken for this one's. Such a date names nothing, so the download starts again
    // rather than go on.
    void aFileNamedByItsDateAloneOnceThatSecondIsOver()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, named);
        DownloadFixture fixture;
        const QString path = fixture.workPath("pkg.zip.part");
        Outcome outcome;

        const Rest::ResumeFrom from =
            takeFirstAnswer("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nConnection: close\r\n"
                                + (sent.isEmpty() ? QByteArray() : "Date: " + sent + "\r\n")
                                + "Last-Modified: Thu, 22 Oct 2015 07:28:00 GMT\r\nContent-Length: 20\r\n\r\n"
                                  "AAAAAAAAAA",
                            path, outcome);

        QCOMPARE(outcome.end, End::NetworkError);
        QCOMPARE(from.offset, qint64(10));
        QCOMPARE(from.validator, named);
    }

    // A body in chunks ends with its last chunk, whatever length a field beside them announces.
    void anAnswerInChunksEndsWithItsLastChunk()
    {
        DownloadFixture fixture;
        const QString path = fixture.workPath("pkg.zip.part");
        QByteArray body;
        for (int i = 0; i < 2000; ++i)
            body.append(char('a' + i % 23));
        Fakes::OneAnswerServer server("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nConnection: close\r\n"
                                      "Content-Length: 1500\r\nTransfer-Encoding: chunked\r\n\r\n"
                                      "4b0\r\n" + body.left(1200) + "\r\n320\r\n" + body.mid(1200) + "\r\n0\r\n\r\n");
        QVERIFY(server.isListening());
        Outcome outcome;

        WorkerResourceImpl resource(Net::Request(server.url()), path, 0, -1);
        outcome.watch(resource, this);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 30000);
        server.wait();

        QCOMPARE(outcome.end, End::Ok);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == body);
    }

    void releaseInMidTransferEndsNothing()
    {
        DownloadFixture fixture;
        QVERIFY(fixture.isReady());
        fixture.throttle();
        const QString path = fixture.workPath("pkg.zip.part");
        Outcome outcome;

        auto resource = std::make_unique<WorkerResourceImpl>(fixture.packageRequest(0), path, 0, -1);
        outcome.watch(*resource, this);
        QTRY_VERIFY(outcome.lastReceived > 0);
        resource.reset();
        QTest::qWait(50);

        QCOMPARE(outcome.ends, 0);
        const QString mismatch = fixture.mismatch(path, Initial::Missing, After::ArchivePrefix);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(Fakes::threadsNamed("WorkerDownloader"), 0);
    }

    // A download let go while the system holds its write goes on writing once the write returns:
    // a new download of the same file starts only after it has closed the file, however early it
    // is asked for, so that the two never write into each other.
    void aDownloadWaitsForTheWriterLetGoBefore()
    {
        Fakes::HeldWrites disk;
        DownloadFixture fixture;
        QVERIFY(fixture.isReady());
        fixture.throttle();
        const QString path = fixture.workPath("pkg.zip.part");
        Outcome first;
        Outcome second;
        auto released = std::make_unique<WorkerResourceImpl>(fixture.packageRequest(0), path, 0, -1);
        first.watch(*released, this);
        QTRY_VERIFY(first.lastReceived > 0);
        disk.holdNext();
        QTRY_VERIFY(disk.isHolding());
        released.reset();

        WorkerResourceImpl again(fixture.packageRequest(0), path, 0, -1);
        second.watch(again, this);
        // Time for a download that did not wait to ask the service.
        QTest::qWait(300);
        QCOMPARE(fixture.service().requests().size(), 1);
        disk.release();
        QTRY_COMPARE(second.ends, 1);

        QCOMPARE(second.end, End::Ok);
        QCOMPARE(first.ends, 0);
        const QString mismatch = fixture.mismatch(path, Initial::Missing, After::Archive);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QTRY_COMPARE(Fakes::threadsNamed("WorkerDownloader"), 0);
    }

    // A disk slower for each byte than the network: the transfer waits while HAND_OFF_SIZE of
    // it waits for the disk, so that what the download holds at once stays within twice that
    // (what waits, and what the network read meanwhile), however long the file. A disk slow for
    // each write alone would not tell: each write would take whatever came meanwhile, in as
    // little time as the last.
    void aSlowDiskHoldsTheTransferBack()
    {
        const qint64 fileSize = 16 << 20;
        Fakes::SlowDisk disk(32 << 20);
        Fakes::TalkingServer server("Content-Type: application/zip\r\nContent-Length: " + QByteArray::number(fileSize)
                                        + "\r\n",
                                    {}, QByteArray(64 * 1024, 'z'), fileSize);
        QVERIFY(server.isListening());
        QTemporaryDir work;
        const QString path = work.filePath("pkg.zip.part");
        Outcome outcome;

        WorkerResourceImpl resource(Net::Request(server.url()), path, 0, -1);
        outcome.watch(resource, this);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 60000);

        QCOMPARE(outcome.end, End::Ok);
        QCOMPARE(QFileInfo(path).size(), fileSize);
        const qint64 bound = 2 * Rest::Private::WorkerDownloader::HAND_OFF_SIZE;
        QVERIFY2(disk.largestWrite() <= bound,
                 qPrintable(QString("%1 bytes held at once, past %2").arg(disk.largestWrite()).arg(bound)));
    }

    // A download that the network library cannot be given its settings for (here an address
    // longer than it takes) is never sent: it ends without blaming the host, which stays in service.
    void aDownloadNeverSentIsNoFailureOfItsHost()
    {
        DownloadFixture fixture;
        QVERIFY(fixture.isReady());
        Outcome outcome;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Download of .* ended: Not sent: the network library refused its "
                                                "setting of the address$"));

        WorkerResourceImpl resource(fixture.packageRequest(0, QString(8 * 1000 * 1000, QLatin1Char('a'))),
                                    fixture.workPath("pkg.zip.part"), 0, -1);
        outcome.watch(resource, this);
        QTRY_COMPARE(outcome.ends, 1);

        QCOMPARE(outcome.end, End::NetworkError);
        QVERIFY(!resource.isHostFailure());
        QVERIFY(fixture.service().requests().isEmpty());
    }

    // A pipe nobody reads put in the part file's place would hold the worker, and its release,
    // for as long as nobody reads: the download ends at once instead, without asking the service.
    // (A thread that Qt holds is left to end on its own: aHeaderFloodHoldsNoCaller.)
    void aPipeInThePartFilesPlaceHoldsNothing_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::newRow("fresh") << qint64(0);
        QTest::newRow("resumed") << DownloadFixture::resumeOffset;
    }

    void aPipeInThePartFilesPlaceHoldsNothing()
    {
        QFETCH(qint64, offset);
        DownloadFixture fixture;
        QVERIFY(fixture.isReady());
        QTRY_COMPARE(Fakes::threadsNamed("WorkerDownloader"), 0);
        const QString root = QFileInfo(fixture.workPath("downloads")).path();
        QVERIFY(Fakes::makeTree(root, {"downloads/pkg.zip.part |"}));
        const QStringList before = Fakes::snapshotTree(root);
        Outcome outcome;

        auto resource = std::make_unique<WorkerResourceImpl>(fixture.packageRequest(offset),
                                                             root + "/downloads/pkg.zip.part", offset, -1, nullptr,
                                                             std::chrono::milliseconds(50));
        outcome.watch(*resource, this);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 3000);
        Fakes::releasePipes(root);

        QCOMPARE(outcome.end, End::IOError);
        QCOMPARE(outcome.ioError, Rest::IOError::Unknown);
        resource.reset();
        QTRY_COMPARE(Fakes::threadsNamed("WorkerDownloader"), 0);
        QCOMPARE(Fakes::snapshotTree(root), before);
        QCOMPARE(fixture.service().requests().size(), 0);
    }

    // A host whose header block is far longer than any answer's: the download ends as the host's
    // failure, at a limit of the program's, and releasing the handle waits for nothing.
    void aHeaderFloodHoldsNoCaller()
    {
        DownloadFixture fixture;
        QVERIFY(fixture.isReady());
        Fakes::TalkingServer server(Fakes::headerFlood(40000, true) + "Content-Length: 0\r\n", {}, {}, 0);
        QVERIFY(server.isListening());
        Fakes::LogCapture log;
        Outcome outcome;
        auto resource = briefDownload(server.url(), fixture.workPath("pkg.zip.part"));
        outcome.watch(*resource, this);
        Fakes::StallProbe probe;
        // Whichever comes first ends it: the header block's bound, or its time limit.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Download of .* ended: (The answer's header block is "
                                                              "longer|no answer within)"));

        QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 60000);
        QCOMPARE(outcome.end, End::NetworkError);
        QCOMPARE(outcome.networkError.code, Rest::Error::NetworkError);
        QVERIFY(resource->isHostFailure());
        resource.reset();
        QTest::qWait(10);

        QCOMPARE(outcome.ends, 1);
        // Not a measure of speed: neither the download nor its release waited out the host, which
        // sends its header lines for many times as long.
        QVERIFY2(probe.longestGapMs() < 1000,
                 qPrintable(QString("the event loop was held for %1 ms").arg(probe.longestGapMs())));
        // The released download says nothing more.
        QTRY_COMPARE_WITH_TIMEOUT(Fakes::threadsNamed("WorkerDownloader"), 0, 60000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(log.texts(QtWarningMsg, "Rest").filter("ended without the file"), QStringList());
    }

    // A host whose header block never ends, sent fast or dripped: no body comes to bound, yet the
    // download ends once, as the host's failure, when its headers pass their bound or have not
    // come within the limit.
    void aHeaderBlockWithoutEndEndsTheDownload_data()
    {
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("as fast as it goes") << 0;
        QTest::newRow("dripped") << 20;
    }

    void aHeaderBlockWithoutEndEndsTheDownload()
    {
        QFETCH(int, pauseMs);
        DownloadFixture fixture;
        QVERIFY(fixture.isReady());
        Fakes::EndlessHeadServer server{std::chrono::milliseconds(pauseMs)};
        QVERIFY(server.isListening());
        Outcome outcome;
        auto resource = briefDownload(server.url(), fixture.workPath("pkg.zip.part"));
        outcome.watch(*resource, this);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Download of .* ended: (The answer's header block is "
                                                              "longer|no answer within)"));

        QTRY_COMPARE_WITH_TIMEOUT(outcome.ends, 1, 30000);
        QCOMPARE(outcome.end, End::NetworkError);
        QCOMPARE(outcome.networkError.code, Rest::Error::NetworkError);
        QVERIFY(resource->isHostFailure());
        QTest::qWait(1000);
        QCOMPARE(outcome.ends, 1);
    }
};

QTEST_GUILESS_MAIN(tst_WorkerResource)
#include "tst_workerresource.moc"
