/*
 * Checks how a download reply judges what a server sends and how a resource reports its end. One
 * test makes a resource end three times and expects only the first end to count. The others are
 * table tests of free functions in Rest::Private: each _data slot fills rows, and its twin slot
 * takes one row through QFETCH, makes one call and compares the result with the row's expected
 * value. Fakes::LogCapture counts the soft asserts that a call is expected to raise.
 */
#include <rest/Resource.h>
#include <rest/ResumeFrom.h>
#include <rest/private/DownloadReply.h>

#include <fakes/base/LogCapture.h>

#include <QSignalSpy>
#include <QTest>

using Rest::Private::BodyVerdict;

// Without this, BodyVerdict could not be a QTest column or travel inside the QVariant that QFETCH
// reads from.
Q_DECLARE_METATYPE(BodyVerdict)

namespace {

// The end setters, open to the test.
class EndingResource : public Rest::Resource
{
public:
    // The test expects finishedOk to carry this path back when dstPath is passed to setFinishedOk.
    EndingResource()
        : Rest::Resource(QStringLiteral("/downloads/pkg.zip"), nullptr)
    {}
    using Rest::Resource::setFinishedIOError;
    using Rest::Resource::setFinishedNetworkError;
    using Rest::Resource::setFinishedOk;
};

} // namespace

class tst_DownloadReply : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The three setters run in this order, so only the ok end may take effect. The next two must
    // each be turned away with a soft assert and no signal.
    void resourceEndsOnce()
    {
        EndingResource resource;
        QSignalSpy ok(&resource, &Rest::Resource::finishedOk);
        QSignalSpy io(&resource, &Rest::Resource::finishedIOError);
        QSignalSpy network(&resource, &Rest::Resource::finishedNetworkError);
        // The capture is made before the setters run, so it sees the soft asserts they raise.
        Fakes::LogCapture log;

        resource.setFinishedOk(resource.dstPath);
        resource.setFinishedIOError(Rest::IOError::Unknown);
        resource.setFinishedNetworkError(Rest::Error(Rest::Error::NetworkError, {}));

        // One ok signal, carrying the path, and no signal from the two later ends.
        QCOMPARE(ok.size(), 1);
        QCOMPARE(ok.at(0).at(0).toString(), QString("/downloads/pkg.zip"));
        QCOMPARE(io.size() + network.size(), 0);
        // Two soft asserts, one for each end that came after the first.
        QCOMPARE(log.softAsserts().size(), 2);
        QVERIFY(log.softAsserts().at(0).startsWith("SOFT ASSERT: \"!finished_\" in file "));
        // The resource ended with no size learnt, so its size stays at -1.
        QCOMPARE(resource.size(), qint64(-1));
    }

    // Offset 0 is a fresh request and any other offset is a resume. A 206 on a resume is written
    // only when its Content-Range is in bytes, starts at the offset and has a last byte that is
    // neither before the first nor past the total. The total may be "*" or left out.
    void verdicts_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::addColumn<BodyVerdict>("verdict");
        QTest::newRow("fresh, 200") << qint64(0) << 200 << QByteArray() << BodyVerdict::Write;
        QTest::newRow("fresh, 203") << qint64(0) << 203 << QByteArray() << BodyVerdict::Write;
        // A range came back although none was asked for, so the body cannot be the whole file.
        QTest::newRow("fresh, 206 never asked for") << qint64(0) << 206 << QByteArray("bytes 0-9/10")
                                                    << BodyVerdict::Refuse;
        QTest::newRow("fresh, 404") << qint64(0) << 404 << QByteArray() << BodyVerdict::Refuse;
        // A redirect, or no status yet, leaves the choice to a later answer.
        QTest::newRow("redirect") << qint64(0) << 302 << QByteArray() << BodyVerdict::Wait;
        QTest::newRow("no status yet") << qint64(0) << 0 << QByteArray() << BodyVerdict::Wait;
        // Offset 1000 and range 1000-1999 line up, so the body joins the saved part.
        QTest::newRow("resume, 206 at the offset") << qint64(1000) << 206 << QByteArray("bytes 1000-1999/2000")
                                                   << BodyVerdict::Write;
        QTest::newRow("resume, 206 of unknown total") << qint64(1000) << 206 << QByteArray("bytes 1000-1999/*")
                                                      << BodyVerdict::Write;
        // The range starts at byte 0, not at 1000, so the body would not follow the bytes already
        // kept.
        QTest::newRow("resume, 206 elsewhere") << qint64(1000) << 206 << QByteArray("bytes 0-1999/2000")
                                               << BodyVerdict::Refuse;
        QTest::newRow("resume, 206 without range") << qint64(1000) << 206 << QByteArray() << BodyVerdict::Refuse;
        QTest::newRow("resume, 206 with another unit") << qint64(1000) << 206 << QByteArray("items 1000-1999/2000")
                                                       << BodyVerdict::Refuse;
        // A 200 on a resume is the whole file, so writing starts again from byte 0 rather than at
        // the offset.
        QTest::newRow("resume, whole file") << qint64(1000) << 200 << QByteArray() << BodyVerdict::Restart;
        QTest::newRow("resume, 500") << qint64(1000) << 500 << QByteArray() << BodyVerdict::Refuse;
        // A 416 is refused here. Its whole length is read instead by wholeLengthOfRefusedRange.
        QTest::newRow("resume, 416") << qint64(1000) << 416 << QByteArray("bytes */1000") << BodyVerdict::Refuse;
        // The last byte, 5, comes before the first, 1000.
        QTest::newRow("resume, 206 ending before it starts") << qint64(1000) << 206 << QByteArray("bytes 1000-5/7")
                                                             << BodyVerdict::Refuse;
        // The last byte, 2999, lies past a total of 2000.
        QTest::newRow("resume, 206 past its file's end") << qint64(1000) << 206
                                                         << QByteArray("bytes 1000-2999/2000") << BodyVerdict::Refuse;
        QTest::newRow("resume, 206 without its file's length") << qint64(1000) << 206 << QByteArray("bytes 1000-1999")
                                                               << BodyVerdict::Write;
        // A range with no last byte cannot be checked against the offset.
        QTest::newRow("resume, 206 without its last byte") << qint64(1000) << 206 << QByteArray("bytes 1000-/2000")
                                                           << BodyVerdict::Refuse;
    }

    void verdicts()
    {
        QFETCH(qint64, offset);
        QFETCH(int, httpCode);
        QFETCH(QByteArray, contentRange);
        QFETCH(BodyVerdict, verdict);
        QCOMPARE(Rest::Private::judgeBody(offset, httpCode, contentRange), verdict);
    }

    // The body is read as a JSON envelope, and data.code and data.message become the Rest::Error.
    // Where nothing usable is found, the code is 1 with an empty message. An empty or non-JSON
    // body also raises one soft assert, while an ok envelope raises none.
    void errorBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("softAsserts");
        // Status "ERROR" in capitals is read the same as "error" below, and the code 1003 is
        // passed through.
        QTest::newRow("service error")
            << QByteArray(R"({"status":"ERROR","httpResponseCode":401,"timestamp":"1","data":{"code":1003,"message":"Auth-Id not found"}})")
            << 1003 << "Auth-Id not found" << 0;
        // Code 3 in the body comes back as code 1, and its message is kept.
        QTest::newRow("client's own I/O code")
            << QByteArray(R"({"status":"error","data":{"code":3,"message":"Storage failed"}})") << 1
            << "Storage failed" << 0;
        QTest::newRow("ok envelope") << QByteArray(R"({"status":"ok","data":{}})") << 1 << "" << 0;
        QTest::newRow("empty body") << QByteArray() << 1 << "" << 1;
        QTest::newRow("not JSON") << QByteArray("<html></html>") << 1 << "" << 1;
    }

    void errorBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(int, softAsserts);
        // The capture is made before the call, so the soft asserts counted are only this row's.
        Fakes::LogCapture log;
        QCOMPARE(Rest::Private::errorFromBody(body), Rest::Error(code, message));
        QCOMPARE(log.softAsserts().size(), softAsserts);
    }

    // The result is the length the file will reach, or -1 when it cannot be known. A 200 uses
    // Content-Length unless the body is compressed, in chunks, or unreadable. A 206 uses the rest
    // of the file that Content-Range gives, total minus first byte, and falls back to
    // Content-Length when the total is "*".
    void announcedLengths_data()
    {
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<QByteArray>("contentLength");
        QTest::addColumn<QByteArray>("contentEncoding");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QByteArray>("transferEncoding");
        const QByteArray none;
        QTest::newRow("plain") << 200 << QByteArray("300000") << none << none << qint64(300000) << none;
        QTest::newRow("identity") << 200 << QByteArray("12") << QByteArray("identity") << none << qint64(12) << none;
        // With gzip, Content-Length counts bytes on the wire rather than bytes of the file, so
        // nothing is announced.
        QTest::newRow("compressed") << 200 << QByteArray("12") << QByteArray("gzip") << none << qint64(-1) << none;
        QTest::newRow("none") << 200 << none << none << none << qint64(-1) << none;
        // Digits followed by other characters are not taken as a length.
        QTest::newRow("garbage") << 200 << QByteArray("12a") << none << none << qint64(-1) << none;
        QTest::newRow("negative") << 200 << QByteArray("-5") << none << none << qint64(-1) << none;
        // The rest of the file is what makes it whole, however little of it one answer brings.
        const QByteArray rest("bytes 1000-1999/2000");
        // A total of 2000 minus a first byte of 1000 gives 1000, which matches the body here.
        QTest::newRow("the rest of the file") << 206 << QByteArray("1000") << none << rest << qint64(1000) << none;
        // Only 10 bytes arrive, but the rest of the file is still 2000 - 1000 = 1000.
        QTest::newRow("a range short of the end") << 206 << QByteArray("10") << none << QByteArray("bytes 1000-1009/2000")
                                                  << qint64(1000) << none;
        QTest::newRow("a range without a body length") << 206 << none << none << rest << qint64(1000) << none;
        // The total is "*", so the 10 of Content-Length is all there is to go on.
        QTest::newRow("a range of a file of unknown length") << 206 << QByteArray("10") << none
                                                             << QByteArray("bytes 1000-1009/*") << qint64(10) << none;
        QTest::newRow("a range, compressed") << 206 << QByteArray("10") << QByteArray("gzip") << rest << qint64(-1) << none;
        // A body in chunks ends with its last chunk: a length beside them says nothing.
        QTest::newRow("chunks beside a length") << 200 << QByteArray("1500") << none << none << qint64(-1)
                                                << QByteArray("chunked");
        // In chunks, a 206 still gets its length from the range, not from Content-Length.
        QTest::newRow("a range in chunks") << 206 << QByteArray("10") << none << rest << qint64(1000)
                                           << QByteArray("chunked");
        // On a 200 the range is ignored and Content-Length stands.
        QTest::newRow("a whole file that names a range") << 200 << QByteArray("2000") << none << rest << qint64(2000) << none;
    }

    void announcedLengths()
    {
        QFETCH(int, httpCode);
        QFETCH(QByteArray, contentLength);
        QFETCH(QByteArray, contentEncoding);
        QFETCH(QByteArray, contentRange);
        QFETCH(qint64, length);
        QFETCH(QByteArray, transferEncoding);
        QCOMPARE(Rest::Private::announcedLength(httpCode, contentLength, contentEncoding, contentRange, transferEncoding),
                 length);
    }

    // What names the file an answer sends, for a later request to name it back: a weak tag names
    // it only roughly, a date only once the second it names is over when the answer is sent, and
    // nothing goes back that a request may not carry.
    void validators_data()
    {
        QTest::addColumn<QByteArray>("entityTag");
        QTest::addColumn<QByteArray>("lastModified");
        // A date is taken only when this second is later than Last-Modified.
        QTest::addColumn<QByteArray>("sent"); // the answer's "Date"
        QTest::addColumn<QByteArray>("validator");
        const QByteArray date = "Wed, 21 Oct 2015 07:28:00 GMT";
        const QByteArray later = "Wed, 21 Oct 2015 07:28:01 GMT";
        QTest::newRow("a strong tag") << QByteArray("\"5f-2a\"") << date << date << QByteArray("\"5f-2a\"");
        // A weak tag can name the file only roughly, so a usable date goes back in its place.
        QTest::newRow("a weak tag") << QByteArray("W/\"5f-2a\"") << date << later << date;
        QTest::newRow("a weak tag alone") << QByteArray("W/\"5f-2a\"") << QByteArray() << later
                                          << QByteArray("W/\"5f-2a\"");
        // The date is not yet safe because its second had not passed, so the weak tag goes back
        // rather than nothing.
        QTest::newRow("a weak tag and a date of the second it was sent")
            << QByteArray("W/\"5f-2a\"") << date << date << QByteArray("W/\"5f-2a\"");
        // A line break rules the tag out, and with no date beside it nothing goes back.
        QTest::newRow("a weak tag with a line break") << QByteArray("W/\"a\"\nX: 1") << QByteArray() << later
                                                      << QByteArray();
        QTest::newRow("a date alone") << QByteArray() << date << later << date;
        QTest::newRow("a date of the second it was sent") << QByteArray() << date << date << QByteArray();
        // A Last-Modified later than the answer's own Date is not trusted.
        QTest::newRow("a date after the answer's") << QByteArray() << later << date << QByteArray();
        QTest::newRow("a date, the answer's unsaid") << QByteArray() << date << QByteArray() << QByteArray();
        QTest::newRow("a date, the answer's unreadable") << QByteArray() << date << QByteArray("soon") << QByteArray();
        QTest::newRow("neither") << QByteArray() << QByteArray() << later << QByteArray();
        // A strong tag with a line break is dropped as well, with no date to fall back on.
        QTest::newRow("a tag with a line break") << QByteArray("\"a\"\nX: 1") << QByteArray() << later << QByteArray();
        // MAX_VALIDATOR_SIZE characters plus the two quotes run past the limit, so the date is
        // used.
        QTest::newRow("a tag past the limit") << '"' + QByteArray(Rest::MAX_VALIDATOR_SIZE, 'a') + '"' << date
                                              << later << date;
    }

    void validators()
    {
        QFETCH(QByteArray, entityTag);
        QFETCH(QByteArray, lastModified);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, validator);
        QCOMPARE(Rest::Private::validatorOf(entityTag, lastModified, sent), validator);
    }

    // The validator kept from before is compared with the new answer's ETag or Last-Modified. A
    // tag is set against the tag, a date against the date, and a missing counterpart counts as
    // another file.
    void anotherFile_data()
    {
        QTest::addColumn<QByteArray>("validator");
        QTest::addColumn<QByteArray>("entityTag");
        QTest::addColumn<QByteArray>("lastModified");
        QTest::addColumn<bool>("another");
        const QByteArray date = "Wed, 21 Oct 2015 07:28:00 GMT";
        QTest::newRow("the same tag") << QByteArray("\"a\"") << QByteArray("\"a\"") << date << false;
        // Two different strong tags mean the file has changed.
        QTest::newRow("another tag") << QByteArray("\"a\"") << QByteArray("\"b\"") << date << true;
        // A service that honours ranges and not "If-Range" sends the rest of whatever file it has.
        QTest::newRow("a tag sent, none answered") << QByteArray("\"a\"") << QByteArray() << date << true;
        // A date validator is set against Last-Modified only; the tag beside it does not help.
        QTest::newRow("a date sent, none answered") << date << QByteArray("\"b\"") << QByteArray() << true;
        QTest::newRow("the same date") << date << QByteArray("\"b\"") << date << false;
        QTest::newRow("another date") << date << QByteArray() << QByteArray("Thu, 22 Oct 2015 07:28:00 GMT") << true;
        // Nothing was sent, so nothing in the answer can contradict it.
        QTest::newRow("none sent") << QByteArray() << QByteArray("\"b\"") << date << false;
        const QByteArray weak("W/\"a\"");
        QTest::newRow("the same weak tag") << weak << weak << QByteArray() << false;
        // The W/ prefix is not part of the comparison, so "a" matches "a".
        QTest::newRow("a strong tag of the weak one") << weak << QByteArray("\"a\"") << QByteArray() << false;
        QTest::newRow("another weak tag") << weak << QByteArray("W/\"b\"") << date << true;
        QTest::newRow("a weak tag kept, none answered") << weak << QByteArray() << date << true;
    }

    void anotherFile()
    {
        QFETCH(QByteArray, validator);
        QFETCH(QByteArray, entityTag);
        QFETCH(QByteArray, lastModified);
        QFETCH(bool, another);
        QCOMPARE(Rest::Private::namesAnotherFile(validator, entityTag, lastModified), another);
    }

    void refusedRanges_data()
    {
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::addColumn<qint64>("length");
        QTest::newRow("the whole length") << 416 << QByteArray("bytes */3000") << qint64(3000);
        QTest::newRow("no length") << 416 << QByteArray() << qint64(-1);
        // A real range in a 416 is not the unsatisfied form, so no length is read.
        QTest::newRow("a range") << 416 << QByteArray("bytes 0-1/3000") << qint64(-1);
        QTest::newRow("no refusal") << 206 << QByteArray("bytes */3000") << qint64(-1);
        QTest::newRow("not a number") << 416 << QByteArray("bytes */many") << qint64(-1);
    }

    void refusedRanges()
    {
        QFETCH(int, httpCode);
        QFETCH(QByteArray, contentRange);
        QFETCH(qint64, length);
        QCOMPARE(Rest::Private::wholeLengthOfRefusedRange(httpCode, contentRange), length);
    }
};

QTEST_GUILESS_MAIN(tst_DownloadReply)
#include "tst_downloadreply.moc"
