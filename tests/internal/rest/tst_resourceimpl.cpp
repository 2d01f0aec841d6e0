/*
 * Drives ResourceImpl over downloads from a local service set up by DownloadFixture. Each row
 * prepares the destination file, starts a download from a resume offset, and checks which ending
 * the resource emits and what the file holds afterwards. Outcome counts endings and received
 * bytes, and LogCapture collects soft asserts and critical logs. Separate tests check the critical
 * message for a part file shorter than the offset, and releasing the resource during a transfer.
 */
#include "DownloadFixture.h"

#include <rest/private/ResourceImpl.h>

#include <network/ThreadedDownloadService.h>

#include <fakes/base/LogCapture.h>

#include <QTest>


using Initial = DownloadFixture::Initial;
using After = DownloadFixture::After;
using End = Outcome::End;
using LocalService::Switch;
using Rest::Private::ResourceImpl;

class tst_ResourceImpl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // resuming(offset, initial) sets the offset and the starting file. The chained calls pick the
    // service's switch, the package and the destination, then the expected ending and the file
    // state after it.
    void outcomes_data()
    {
        QTest::addColumn<DownloadCase>("row");

        const qint64 resume = DownloadFixture::resumeOffset;
        const auto unknown = Rest::IOError::Unknown;
        const auto fresh = [](Initial initial) { return DownloadCase::resuming(0, initial); };
        QTest::newRow("whole file over an existing one") << fresh(Initial::Junk).endsOk(After::Archive);
        QTest::newRow("resume") << DownloadCase::resuming(resume, Initial::Prefix).endsOk(After::Archive);
        // A part file shorter than resumeOffset cannot be continued, so the row expects an IO
        // error and an unchanged file.
        QTest::newRow("resume, part file shorter than the offset")
            << DownloadCase::resuming(resume, Initial::ShortPrefix).endsWithIOError(unknown, After::Unchanged);
        QTest::newRow("service ignores the range")
            << DownloadCase::resuming(resume, Initial::Prefix).serving(Switch::ignoreRange()).endsOk(After::Archive);
        QTest::newRow("service error with HTTP 200")
            << fresh(Initial::Junk)
                   .serving(Switch::serviceError(1003, "Auth-Id not found"))
                   .endsWithNetworkError(1003, "Auth-Id not found", After::Unchanged);
        // Unlike the worker, the stream-backed download reads the error body of any status.
        QTest::newRow("service error with HTTP 500")
            << fresh(Initial::Junk)
                   .serving(Switch::serviceError(1003, "Auth-Id not found", 500))
                   .endsWithNetworkError(1003, "Auth-Id not found", After::Unchanged);
        QTest::newRow("HTML error page")
            << fresh(Initial::Junk).serving(Switch::nonJson(404)).endsWithNetworkError(1, "", After::Unchanged);
        QTest::newRow("empty body leaves the destination alone")
            << fresh(Initial::Junk).ofPackage("empty").endsOk(After::Unchanged);
        QTest::newRow("destination is a folder") << fresh(Initial::Folder).endsWithIOError(unknown, After::Unchanged);
        // Writes to /dev/full fail for lack of space, giving NoDiskSpaceLeft; the file state after
        // it is not checked.
        QTest::newRow("disk full") << fresh(Initial::Missing).into("/dev/full").endsWithIOError(
            Rest::IOError::NoDiskSpaceLeft, After::Anything);
        // Expects network error code 1 with an empty message, with the bytes written so far kept
        // as a prefix of the archive.
        QTest::newRow("connection closed in mid-body")
            << fresh(Initial::Missing).serving(Switch::closeAfter(100000)).endsWithNetworkError(1, "", After::ArchivePrefix);
    }

    void outcomes()
    {
        QFETCH(DownloadCase, row);
        DownloadFixture fixture;
        QVERIFY2(fixture.isReady(), qPrintable(fixture.errorString()));
        const QString path = row.prepare(fixture);
        Net::ThreadedDownloadService downloads;
        Fakes::LogCapture log;
        Outcome outcome;

        // The resource writes the reply into path starting at row.offset.
        ResourceImpl resource(downloads.get(fixture.packageRequest(row.offset, row.id)), path, row.offset);
        outcome.watch(resource, this);
        QTRY_COMPARE(outcome.ends, 1);
        // A short wait after the first ending gives any late ending or write time to arrive before
        // the checks.
        QTest::qWait(20);

        row.verify(fixture, outcome, path);
        // verify reports failures without returning from this function, so this return keeps the
        // remaining checks off a failed row.
        if (QTest::currentTestFailed())
            return;
        if (row.after == After::Archive)
            QCOMPARE(resource.size(), qint64(DownloadFixture::archiveSize));
        // No soft assert may be logged on any row.
        QCOMPARE(log.softAsserts(), QStringList());
    }

    void corruptPartFileIsLogged()
    {
        DownloadFixture fixture;
        QVERIFY(fixture.isReady());
        const QString path = fixture.workPath("picture.png");
        fixture.prepare(path, Initial::ShortPrefix);
        Net::ThreadedDownloadService downloads;
        Fakes::LogCapture log;
        Outcome outcome;

        ResourceImpl resource(downloads.get(fixture.packageRequest(DownloadFixture::resumeOffset)), path,
                              DownloadFixture::resumeOffset);
        outcome.watch(resource, this);
        QTRY_COMPARE(outcome.ends, 1);

        // Exactly one critical message under the Rest category, with the path filled in.
        QCOMPARE(log.texts(QtCriticalMsg, "Rest"),
                 QStringList{QString("Destionation file isn't exist or corrupted (%1)").arg(path)});
    }

    // Destroying the resource while data flows emits no ending. The bytes written so far stay a
    // prefix of the archive.
    void releaseInMidTransferEndsNothing()
    {
        DownloadFixture fixture;
        QVERIFY(fixture.isReady());
        // Slows the service so the transfer is still running when the resource is released.
        fixture.throttle();
        const QString path = fixture.workPath("picture.png");
        Net::ThreadedDownloadService downloads;
        Outcome outcome;

        auto resource = std::make_unique<ResourceImpl>(downloads.get(fixture.packageRequest(0)), path, 0);
        outcome.watch(*resource, this);
        QTRY_VERIFY(outcome.lastReceived > 0);
        resource.reset();
        QTest::qWait(50);

        QCOMPARE(outcome.ends, 0);
        const QString mismatch = fixture.mismatch(path, Initial::Missing, After::ArchivePrefix);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

QTEST_GUILESS_MAIN(tst_ResourceImpl)
#include "tst_resourceimpl.moc"
