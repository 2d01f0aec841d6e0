/*
 * Tests the download tasks against a fake REST client whose download calls are recorded and
 * answered by a Fakes::Resource handle that the test drives. Each test builds a Fixture, then
 * starts a task with start, withHandle or bringTo so the task receives a fresh handle. It then
 * feeds that handle progress, restart and finish events and checks the task's state, counters,
 * error, log lines and the part and archive files. The test holds each handle only as a weak_ptr,
 * so expired() shows whether the task let it go. releaseDroppedHandles must run after any
 * finishing event and before those checks, because releases made inside a handle's own signal are
 * posted.
 */
#include <package/DownloadTasks.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/rest/Resource.h>
#include <fakes/rest/RestService.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using Pk::Task;
using Pk::Private::DownloadTask;
using State = Pk::Task::State;

// Registering these enums as metatypes lets QTest::addColumn and QFETCH carry them in data rows,
// and lets QSignalSpy record them.
Q_DECLARE_METATYPE(Pk::Task::State)
Q_DECLARE_METATYPE(Pk::Task::Error)
Q_DECLARE_METATYPE(Rest::IOError)

namespace {

using Handle = std::weak_ptr<Fakes::Resource>;

// A storage root with the archive in its ".tmp" folder, and a REST client whose downloads get
// handles that the test drives.
class Fixture
{
public:
    // Members are built in declaration order. root precedes archive and part, and config precedes
    // fs, so each initializer here reads an already-built member.
    Fixture()
        : fs(config)
        , archive(root.filePath("storage/.tmp/pkg_1.zip"))
        , part(archive + ".part")
    {}

    // With -1 for current and total there is no resume point, and the first transfer asks from
    // byte 0 (startsFromCurrent). The bound's number becomes the size of the download call
    // (kinds). Its flag tells whether the size was declared, which decides TooLarge wording and
    // out-of-space handling (fileLargerThanItsBoundFails, ioErrors).
    template <class Kind = Pk::Private::SdkDownloadTask>
    std::unique_ptr<DownloadTask> makeTask(qint64 current = -1, qint64 total = -1,
                                           Pk::ArchiveBound bound = {9500, true})
    {
        // The same id, archive path and clients go to every kind; only the Kind template argument
        // varies.
        return std::make_unique<Kind>("pkg-7", "Package", archive, rest, fs, current, total, bound);
    }

    // Runs `call` with a fresh handle for the download it starts; the task keeps the only strong
    // reference, so the handle expires when the task drops it.
    Handle withHandle(const std::function<void()> &call)
    {
        // The resource is made for the part path, the destination the task hands to the download
        // call.
        auto handle = std::make_shared<Fakes::Resource>(part);
        rest.downloadHandle = handle;
        call();
        // Clearing the fake's copy right after the call leaves the task's copy as the only strong
        // one. A handle the task never took has already expired when it is returned.
        rest.downloadHandle.reset();
        return handle;
    }

    // Resumes the task, a new one included, with a fresh handle.
    Handle start(Task &task)
    {
        return withHandle([&] { task.resume(); });
    }

    qint64 lastOffset() const
    {
        // -1 means no download call was made, which keeps it apart from a real offset of 0.
        return rest.downloadCalls.isEmpty() ? -1 : rest.downloadCalls.last().offset;
    }

    bool writePart(int bytes) const { return writeFile(part, bytes); }

    static bool writeFile(const QString &path, int bytes)
    {
        // The parent folder is made first so a part or archive can be written before any run
        // created storage/.tmp. mkpath's result is not checked; a failure shows up as open
        // failing.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // Truncate sets the exact size on every write. For example, writePart(200) over a 300-byte
        // part leaves 200 bytes, as aResumeNamesTheFileItContinues needs.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(QByteArray(bytes, 'x')) == bytes;
    }

    QTemporaryDir root;
    Fakes::ConfigFile config;
    Fakes::FileSystem fs;
    Fakes::RestService rest;
    // The finished archive; the transfer writes to part, and completes shows the part renamed here
    // once the download ends well.
    const QString archive;
    const QString part;
};

// Handles released from inside their own signals go on the next turn of the event loop.
void releaseDroppedHandles()
{
    // Delivers what was posted, so a handle the task dropped from inside its own finish signal is
    // gone before the test asks expired() or looks at files.
    QCoreApplication::sendPostedEvents();
}

template <class Kind>
std::unique_ptr<DownloadTask> makeKind(Fixture &fixture)
{
    // Each kind gets a resume point of 5000 of 9000 and a declared bound of 9500, which kinds then
    // finds as the call's offset and size.
    return fixture.makeTask<Kind>(5000, 9000, {9500, true});
}

using KindFactory = std::unique_ptr<DownloadTask> (*)(Fixture &);

// The index order must match the operations array in kinds_data: one row index picks both the
// factory and the expected operation name.
const KindFactory kindFactories[] = {
    makeKind<Pk::Private::SdkDownloadTask>,     makeKind<Pk::Private::AddonDownloadTask>,
    makeKind<Pk::Private::DemoDownloadTask>,    makeKind<Pk::Private::DocDownloadTask>,
    makeKind<Pk::Private::BrowserDownloadTask>, makeKind<Pk::Private::AssetDownloadTask>,
    makeKind<Pk::Private::SamplesPackDownloadTask>, makeKind<Pk::Private::TemplateDownloadTask>,
    makeKind<Pk::Private::ToolDownloadTask>,
};

// Brings a fresh task to the state through the operations and events that lead there; the part
// file then holds 300 bytes.
Handle bringTo(Fixture &fixture, Task &task, State state)
{
    // A New task has no handle; the empty weak_ptr counts as expired, so the stop row for New
    // passes that check too.
    if (state == State::New)
        return {};
    const Handle handle = fixture.start(task);
    // 300 bytes in the part give Paused and Suspended something to keep and Stopped something it
    // must delete.
    fixture.writePart(300);
    switch (state) {
    case State::WaitingForRetry:
        // A network error leaves the task waiting for a retry (networkErrorWaitsForRetry).
        handle.lock()->finishNetworkError(Rest::Error(Rest::Error::NetworkError, {}));
        break;
    case State::Paused:
        task.pause();
        break;
    case State::Suspended:
        // Out of space with the default declared bound suspends the task; without a declared size
        // it would fail instead (ioErrors).
        handle.lock()->finishIOError(Rest::IOError::NoDiskSpaceLeft);
        break;
    case State::Completed:
        handle.lock()->finishOk();
        break;
    case State::Failed:
        // An unknown I/O error fails the task and keeps no error code.
        handle.lock()->finishIOError(Rest::IOError::Unknown);
        break;
    // Running needs nothing more than the start.
    default:
        break;
    }
    // Finishing events release the handle through posted events, so they are delivered before the
    // state is returned to the caller.
    releaseDroppedHandles();
    return handle;
}

} // namespace

class tst_PkDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot feeds the slot of the same name that follows it; QTest runs the private
    // slots in this declared order.
    void kinds_data();
    void kinds();
    void startsFromCurrent_data();
    void startsFromCurrent();
    void progressCountsTheOffset_data();
    void progressCountsTheOffset();
    void restartedTransferCountsFromTheFirstByte();
    void completes();
    void aStalePartFileStartsAgain();
    void downloadNotStartedFails();
    void renameFailureFails();
    void networkErrorWaitsForRetry_data();
    void networkErrorWaitsForRetry();
    void refusalOfTheServiceFails_data();
    void refusalOfTheServiceFails();
    void fileLargerThanItsBoundFails_data();
    void fileLargerThanItsBoundFails();
    void errorAnswerShowsWhatArrived_data();
    void errorAnswerShowsWhatArrived();
    void aPartTheServiceCannotContinueStartsAgain();
    void networkErrorKeepsState_data();
    void networkErrorKeepsState();
    void ioErrors_data();
    void ioErrors();
    void stop_data();
    void stop();
    void refusedOperations_data();
    void refusedOperations();
    void runPreparation_data();
    void runPreparation();
    void aFolderSwappedForALinkLeadsNothingOut_data();
    void aFolderSwappedForALinkLeadsNothingOut();
    void processedBytes();
    void aResumeNamesTheFileItContinues();
};

void tst_PkDownload::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("operation");
    // The order must match kindFactories: row index kind selects the factory at that index.
    const char *operations[] = {"downloadSdk",         "downloadAddon",    "downloadDemo",
                                "downloadDoc",         "downloadBrowser",  "downloadAsset",
                                "downloadSamplesPack", "downloadTemplate", "downloadTool"};
    for (int kind = 0; kind < int(std::size(operations)); ++kind)
        QTest::newRow(operations[kind]) << kind << QByteArray(operations[kind]);
}

void tst_PkDownload::kinds()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, operation);
    Fixture fixture;
    const auto task = kindFactories[kind](fixture);

    fixture.start(*task);

    QCOMPARE(task->type(), Task::Type::Download);
    QCOMPARE(task->state(), State::Running);
    QCOMPARE(fixture.rest.downloadCalls.size(), 1);
    const auto &call = fixture.rest.downloadCalls.first();
    QCOMPARE(call.operation, operation);
    QCOMPARE(call.id, QByteArray("pkg-7"));
    // The transfer targets the part file, never the archive itself.
    QCOMPARE(call.destination, fixture.archive + ".part");
    // 5000 is the resume point given at construction by makeKind; 9500 below is the bound.
    QCOMPARE(call.offset, 5000);
    QCOMPARE(call.size, 9500);
}

void tst_PkDownload::startsFromCurrent_data()
{
    QTest::addColumn<qint64>("current");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("offset");

    // No resume point: nothing counted as processed and the first request starts at byte 0.
    QTest::newRow("fresh install") << qint64(-1) << qint64(-1) << qint64(0);
    QTest::newRow("restored download") << qint64(5000) << qint64(9000) << qint64(5000);
}

void tst_PkDownload::startsFromCurrent()
{
    QFETCH(qint64, current);
    QFETCH(qint64, total);
    QFETCH(qint64, offset);
    Fixture fixture;
    const auto task = fixture.makeTask(current, total);

    // A restored task shows its saved progress before any transfer starts.
    QCOMPARE(task->current(), current);
    QCOMPARE(task->total(), total);
    QCOMPARE(task->processedBytes(), offset);
    fixture.start(*task);
    QCOMPARE(fixture.lastOffset(), offset);
}

void tst_PkDownload::progressCountsTheOffset_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("shownCurrent");
    QTest::addColumn<qint64>("shownTotal");

    // The task resumes at 1000 of 1400, so the handle reports bytes of the rest. For example, 100
    // of 400 is shown as 1000+100 = 1100 of 1000+400 = 1400.
    QTest::newRow("known total") << qint64(100) << qint64(400) << qint64(1100) << qint64(1400);
    // A total of 0 drops the whole report: current stays at the resume point 1000 and total keeps
    // its 1400.
    QTest::newRow("total of 0 ignored") << qint64(100) << qint64(0) << qint64(1000) << qint64(1400);
    // An unknown total still shifts current by the offset (1100) but shows the total as unknown.
    QTest::newRow("unknown total") << qint64(100) << qint64(-1) << qint64(1100) << qint64(-1);
}

void tst_PkDownload::progressCountsTheOffset()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(qint64, shownCurrent);
    QFETCH(qint64, shownTotal);
    Fixture fixture;
    const auto task = fixture.makeTask(1000, 1400);
    const Handle handle = fixture.start(*task);

    handle.lock()->progress(received, total);

    QCOMPARE(task->current(), shownCurrent);
    QCOMPARE(task->total(), shownTotal);
}

void tst_PkDownload::restartedTransferCountsFromTheFirstByte()
{
    Fixture fixture;
    const auto task = fixture.makeTask(1000, 1400);
    const Handle handle = fixture.start(*task);

    // The service sent the whole file from byte 0 instead of the rest, so the offset no longer
    // applies and current falls to 0.
    handle.lock()->restart();
    QCOMPARE(task->current(), 0);
    handle.lock()->progress(100, 1400);
    // written counts bytes in the part since byte 0, so processedBytes is 100 rather than
    // 1000+100.
    handle.lock()->written = 100;

    QCOMPARE(task->current(), 100);
    QCOMPARE(task->total(), 1400);
    QCOMPARE(task->processedBytes(), 100);
}

void tst_PkDownload::completes()
{
    Fixture fixture;
    const auto task = fixture.makeTask();
    QSignalSpy finished(task.get(), &Task::finished);
    const Handle handle = fixture.start(*task);
    // These 1200 bytes are what the archive must hold after the rename.
    QVERIFY(fixture.writePart(1200));

    handle.lock()->finishOk();
    releaseDroppedHandles();

    QCOMPARE(task->state(), State::Completed);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(QFileInfo(fixture.archive).size(), 1200);
    QVERIFY(!QFileInfo::exists(fixture.part));
    // A completed task keeps no handle.
    QVERIFY(handle.expired());
}

// The transfer found that the part file holds no part of the service's file as it is now: the
// next try starts from the first byte.
void tst_PkDownload::aStalePartFileStartsAgain()
{
    Fixture fixture;
    QVERIFY(fixture.writePart(300));
    const auto task = fixture.makeTask(300, 9000);
    const Handle handle = fixture.start(*task);

    // The stale flag turns an ordinary network error into a restart: the part goes even though the
    // task was built with a resume point of 300.
    handle.lock()->partFileStale = true;
    handle.lock()->finishNetworkError(Rest::Error(Rest::Error::NetworkError, {}));
    releaseDroppedHandles();

    QCOMPARE(task->state(), State::WaitingForRetry);
    QVERIFY(!QFileInfo::exists(fixture.part));
    fixture.start(*task);
    QCOMPARE(fixture.lastOffset(), 0);
}

void tst_PkDownload::downloadNotStartedFails()
{
    Fixture fixture;
    const auto task = fixture.makeTask();
    Fakes::LogCapture log;

    // The offline client starts no download and gives no handle.
    task->run();

    // No handle was set, so the fake returns none; the call is still recorded, which is why one
    // call is counted.
    QCOMPARE(task->state(), State::Failed);
    QCOMPARE(fixture.rest.downloadCalls.size(), 1);
    QCOMPARE(log.texts(QtCriticalMsg, "Pk"),
             QStringList{QString("Download could not be started (%1)").arg(fixture.archive)});
}

void tst_PkDownload::renameFailureFails()
{
    Fixture fixture;
    const auto task = fixture.makeTask();
    const Handle handle = fixture.start(*task);
    QVERIFY(fixture.writePart(1200));
    // Something took the archive's name since the download started.
    QVERIFY(Fixture::writeFile(fixture.archive + "/occupied", 1));
    Fakes::LogCapture log;

    handle.lock()->finishOk();
    releaseDroppedHandles();

    QCOMPARE(task->state(), State::Failed);
    QCOMPARE(log.texts(QtCriticalMsg, "Pk"),
             QStringList{QString("File creating failed (%1)").arg(fixture.archive)});
    // A failed completion also deletes what arrived.
    QVERIFY(!QFileInfo::exists(fixture.part));
    QVERIFY(handle.expired());
}

void tst_PkDownload::networkErrorWaitsForRetry_data()
{
    // These codes, the session ones included, are taken as passing trouble: the task waits for a
    // retry and keeps its part.
    QTest::addColumn<int>("code");
    QTest::newRow("network error") << int(Rest::Error::NetworkError);
    QTest::newRow("format error") << int(Rest::Error::FormatError);
    QTest::newRow("session expired") << int(Rest::Error::ApiExpiredAuthId);
    QTest::newRow("session unknown") << int(Rest::Error::AuthIdNotFound);
    QTest::newRow("no session") << int(Rest::Error::AuthIdWasntSet);
    QTest::newRow("session invalid") << int(Rest::Error::ApiInvalidAuthId);
}

void tst_PkDownload::refusalOfTheServiceFails_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("unknown package") << int(Rest::Error::ApiUnexpected);
    QTest::newRow("request refused") << int(Rest::Error::ApiRequiredParameter);
    // A code outside the client's known set is treated as a refusal, not as a passing error.
    QTest::newRow("code the client does not know") << 4031;
}

void tst_PkDownload::refusalOfTheServiceFails()
{
    QFETCH(int, code);
    Fixture fixture;
    Fakes::LogCapture log;
    const auto task = fixture.makeTask();
    const Handle handle = fixture.start(*task);
    QVERIFY(fixture.writePart(300));

    // The error's text becomes both the task's errorMessage and the tail of the critical log line.
    handle.lock()->finishNetworkError(Rest::Error(code, "Package not found"));
    releaseDroppedHandles();

    QCOMPARE(task->state(), State::Failed);
    QCOMPARE(task->errorMessage(), QString("Package not found"));
    QVERIFY(handle.expired());
    QVERIFY(!QFileInfo::exists(fixture.part));
    QCOMPARE(log.texts(QtCriticalMsg, "Pk"),
             QStringList{QString("Download refused by the service (%1): Package not found").arg(fixture.archive)});
}

void tst_PkDownload::fileLargerThanItsBoundFails_data()
{
    QTest::addColumn<bool>("declared");
    QTest::addColumn<QString>("reason");
    // Both rows use a bound of 300 bytes; only the declared flag changes the wording.
    QTest::newRow("declared size") << true << "the file is larger than the package's declared size of 300 bytes";
    QTest::newRow("no declared size")
        << false << "the file is larger than the 300 bytes that a package without a declared size may take here";
}

// A file larger than the package may be is not the package: fetching it again would bring the
// same file, and what arrived of it goes. The log and the task say why.
void tst_PkDownload::fileLargerThanItsBoundFails()
{
    QFETCH(bool, declared);
    QFETCH(QString, reason);
    Fixture fixture;
    Fakes::LogCapture log;
    const auto task = fixture.makeTask(-1, -1, {300, declared});
    const Handle handle = fixture.start(*task);
    // The bound is passed as the call's size whether it was declared or not.
    QCOMPARE(fixture.rest.downloadCalls.last().size, 300);
    QVERIFY(fixture.writePart(300));

    // FormatError alone would only wait for a retry (networkErrorWaitsForRetry); with the
    // past-size flag set it fails the task as TooLarge.
    handle.lock()->pastDeclaredSize = true;
    handle.lock()->finishNetworkError(Rest::Error(Rest::Error::FormatError, {}));
    releaseDroppedHandles();

    QCOMPARE(task->state(), State::Failed);
    QCOMPARE(task->error(), Task::Error::TooLarge);
    QVERIFY(handle.expired());
    QVERIFY(!QFileInfo::exists(fixture.part));
    QCOMPARE(log.texts(QtCriticalMsg, "Pk"), QStringList{QString("Download refused (%1): %2").arg(fixture.archive, reason)});
}

void tst_PkDownload::networkErrorWaitsForRetry()
{
    QFETCH(int, code);
    Fixture fixture;
    const auto task = fixture.makeTask();
    const Handle handle = fixture.start(*task);
    QVERIFY(fixture.writePart(300));

    handle.lock()->finishNetworkError(Rest::Error(code, "down"));
    releaseDroppedHandles();

    QCOMPARE(task->state(), State::WaitingForRetry);
    QVERIFY(handle.expired());
    // processedBytes comes from the 300 bytes kept in the part, and the retry asks from there.
    QCOMPARE(task->processedBytes(), 300);
    fixture.start(*task);
    QCOMPARE(task->state(), State::Running);
    QCOMPARE(fixture.lastOffset(), 300);
}

void tst_PkDownload::errorAnswerShowsWhatArrived_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("partBytes");
    QTest::addColumn<qint64>("total");
    // Status 0 stands for no answer at all, so answeredWithError must stay false in that row.
    QTest::newRow("HTTP 500 before the first byte") << 500 << 0 << qint64(9000);
    QTest::newRow("HTTP 503 after a resume") << 503 << 300 << qint64(9000);
    QTest::newRow("no answer, total unknown") << 0 << 0 << qint64(-1);
}

// The transfer counts the bytes of an error page too; none of them is the package's.
void tst_PkDownload::errorAnswerShowsWhatArrived()
{
    QFETCH(int, status);
    QFETCH(int, partBytes);
    QFETCH(qint64, total);
    Fixture fixture;
    QVERIFY(fixture.writePart(partBytes));
    const auto task = fixture.makeTask(partBytes, total);
    const Handle handle = fixture.start(*task);

    handle.lock()->status = status;
    // The 512 bytes are of the error page: current stays at the part's size and total keeps its
    // value, as checked below.
    handle.lock()->progress(512, 512);
    handle.lock()->finishNetworkError(Rest::Error(Rest::Error::NetworkError, {}));
    releaseDroppedHandles();

    QCOMPARE(task->state(), State::WaitingForRetry);
    QCOMPARE(task->current(), qint64(partBytes));
    QCOMPARE(task->total(), total);
    QCOMPARE(task->answeredWithError(), status > 0);

    // The host is out of service after the error: a retry that no host takes keeps the
    // service's word; the next one that reaches the service and gets no answer replaces it.
    const Handle unsent = fixture.start(*task);
    // A request no host took says nothing new about the service, so the earlier answeredWithError
    // is kept.
    unsent.lock()->sent = false;
    unsent.lock()->finishNetworkError(Rest::Error(Rest::Error::ApiConnection, {}));
    releaseDroppedHandles();
    QCOMPARE(task->state(), State::WaitingForRetry);
    QCOMPARE(task->answeredWithError(), status > 0);

    const Handle unanswered = fixture.start(*task);
    // The third try ends in a network error on a handle left as made, and answeredWithError is
    // cleared.
    unanswered.lock()->finishNetworkError(Rest::Error(Rest::Error::NetworkError, {}));
    releaseDroppedHandles();
    QCOMPARE(task->state(), State::WaitingForRetry);
    QVERIFY(!task->answeredWithError());
}

// The service cannot continue the part file (HTTP 416): it holds the whole file, or more than the
// service's file has now. Asked for the same rest again, the service would answer the same every
// ten seconds for good: what the part holds goes, and the next try starts from the first byte.
void tst_PkDownload::aPartTheServiceCannotContinueStartsAgain()
{
    Fixture fixture;
    QVERIFY(fixture.writePart(300));
    const auto task = fixture.makeTask(300, 9000);
    const Handle handle = fixture.start(*task);
    QCOMPARE(fixture.lastOffset(), 300);

    handle.lock()->status = 416;
    // Registered before the finish so the expected warning is consumed; an unmatched expected
    // message fails the test at its end.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("The service cannot continue %1 from byte 300; starting again")
                                                      .arg(fixture.archive)));
    handle.lock()->finishNetworkError(Rest::Error(Rest::Error::NetworkError, {}));
    releaseDroppedHandles();

    QCOMPARE(task->state(), State::WaitingForRetry);
    QVERIFY(!QFileInfo::exists(fixture.part));
    // The restart also resets progress, so the next request's offset is 0 instead of 300.
    QCOMPARE(task->current(), 0);
    fixture.start(*task);
    QCOMPARE(task->state(), State::Running);
    QCOMPARE(fixture.lastOffset(), 0);
}

void tst_PkDownload::networkErrorKeepsState_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<State>("state");
    // An I/O error code coming through the network-error path changes nothing and raises one soft
    // assert.
    QTest::newRow("I/O error code") << int(Rest::Error::IOError) << State::Running;
    // A network error reaching a task that is not Running is ignored the same way.
    QTest::newRow("not running") << int(Rest::Error::NetworkError) << State::Suspended;
}

void tst_PkDownload::networkErrorKeepsState()
{
    QFETCH(int, code);
    QFETCH(State, state);
    Fixture fixture;
    const auto task = fixture.makeTask();
    const Handle handle = fixture.start(*task);
    // setState forces the state without the events that would lead to it.
    task->setState(state);
    Fakes::LogCapture log;

    handle.lock()->finishNetworkError(Rest::Error(code, {}));
    releaseDroppedHandles();

    QCOMPARE(task->state(), state);
    QCOMPARE(log.softAsserts().size(), 1);
    QVERIFY(handle.expired());
}

void tst_PkDownload::ioErrors_data()
{
    QTest::addColumn<Rest::IOError>("error");
    QTest::addColumn<bool>("declared");
    QTest::addColumn<State>("state");
    QTest::addColumn<Task::Error>("taskError");
    QTest::addColumn<qint64>("partLeft"); // -1: none
    // With a declared size, running out of room suspends and keeps the 300 bytes for the resume.
    QTest::newRow("no disk space") << Rest::IOError::NoDiskSpaceLeft << true << State::Suspended
                                   << Task::Error::NoDiskSpace << qint64(300);
    // Nothing tells how much room it would wait for: resumed, it would fill the room made.
    QTest::newRow("no disk space, no declared size")
        << Rest::IOError::NoDiskSpaceLeft << false << State::Failed << Task::Error::NoDiskSpace << qint64(-1);
    // Any other I/O error fails but keeps the part and sets no task error.
    QTest::newRow("other") << Rest::IOError::Unknown << true << State::Failed << Task::Error::None << qint64(300);
}

void tst_PkDownload::ioErrors()
{
    QFETCH(Rest::IOError, error);
    QFETCH(bool, declared);
    QFETCH(State, state);
    QFETCH(Task::Error, taskError);
    QFETCH(qint64, partLeft);
    Fixture fixture;
    const auto task = fixture.makeTask(-1, -1, {4096, declared});
    const Handle handle = fixture.start(*task);
    QVERIFY(fixture.writePart(300));

    handle.lock()->finishIOError(error);
    releaseDroppedHandles();

    QCOMPARE(task->state(), state);
    QCOMPARE(task->error(), taskError);
    // -1 stands for no part file.
    QCOMPARE(QFileInfo::exists(fixture.part) ? QFileInfo(fixture.part).size() : -1, partLeft);
    QVERIFY(handle.expired());
    // Only a suspended task is resumed here: the resume clears NoDiskSpace and continues from the
    // kept 300 bytes.
    if (state == State::Suspended) {
        fixture.start(*task);
        QCOMPARE(task->state(), State::Running);
        QCOMPARE(task->error(), Task::Error::None);
        QCOMPARE(fixture.lastOffset(), 300);
    }
}

void tst_PkDownload::stop_data()
{
    QTest::addColumn<State>("from");
    // Each state a task can still leave by stopping; every row must end Stopped with one finished
    // signal, no part and no handle.
    QTest::newRow("new") << State::New;
    QTest::newRow("running") << State::Running;
    QTest::newRow("waiting for retry") << State::WaitingForRetry;
    QTest::newRow("paused") << State::Paused;
    QTest::newRow("suspended") << State::Suspended;
}

void tst_PkDownload::stop()
{
    QFETCH(State, from);
    Fixture fixture;
    const auto task = fixture.makeTask();
    const Handle handle = bringTo(fixture, *task, from);
    QCOMPARE(task->state(), from);
    QSignalSpy finished(task.get(), &Task::finished);

    task->stop();

    QCOMPARE(task->state(), State::Stopped);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!QFileInfo::exists(fixture.part));
    QVERIFY(handle.expired());
}

void tst_PkDownload::refusedOperations_data()
{
    QTest::addColumn<State>("from");
    QTest::addColumn<QByteArray>("operation");
    // Each row pairs a state with an operation not allowed from it.
    QTest::newRow("pause while paused") << State::Paused << QByteArray("pause");
    QTest::newRow("pause before the start") << State::New << QByteArray("pause");
    QTest::newRow("resume while running") << State::Running << QByteArray("resume");
    QTest::newRow("resume a failed download") << State::Failed << QByteArray("resume");
    QTest::newRow("retry while suspended") << State::Suspended << QByteArray("retry");
    QTest::newRow("retry while waiting") << State::WaitingForRetry << QByteArray("retry");
    QTest::newRow("stop a completed download") << State::Completed << QByteArray("stop");
    QTest::newRow("stop a failed download") << State::Failed << QByteArray("stop");
    QTest::newRow("run while running") << State::Running << QByteArray("run");
    QTest::newRow("run a completed download") << State::Completed << QByteArray("run");
}

void tst_PkDownload::refusedOperations()
{
    QFETCH(State, from);
    QFETCH(QByteArray, operation);
    Fixture fixture;
    const auto task = fixture.makeTask();
    bringTo(fixture, *task, from);
    // Calls and files are recorded before the operation so the checks below can show it touched
    // neither.
    const auto calls = fixture.rest.downloadCalls.size();
    const bool hadArchive = QFileInfo::exists(fixture.archive);
    const bool hadPart = QFileInfo::exists(fixture.part);
    QSignalSpy changed(task.get(), &Task::stateChanged);
    Fakes::LogCapture log;

    // The operation is called by name, so each must be invokable through the meta-object; a
    // missing one returns false and fails here.
    QVERIFY(QMetaObject::invokeMethod(task.get(), operation.constData()));

    QCOMPARE(task->state(), from);
    QCOMPARE(changed.size(), 0);
    // Each refusal raises exactly one soft assert and nothing else.
    QCOMPARE(log.softAsserts().size(), 1);
    QCOMPARE(fixture.rest.downloadCalls.size(), calls);
    QCOMPARE(QFileInfo::exists(fixture.archive), hadArchive);
    QCOMPARE(QFileInfo::exists(fixture.part), hadPart);
}

void tst_PkDownload::runPreparation_data()
{
    QTest::addColumn<QString>("file"); // relative to the storage root; a trailing "/" makes a folder
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("message"); // %1: the storage root

    QTest::newRow("missing folder") << QString() << State::Running << QString();
    // A leftover archive is removed by the run, as checked below.
    QTest::newRow("stale archive") << "storage/.tmp/pkg_1.zip" << State::Running << QString();
    // A leftover part is not resumed: with no resume point the run asks from byte 0.
    QTest::newRow("part file of an earlier download")
        << "storage/.tmp/pkg_1.zip.part" << State::Running << QString();
    QTest::newRow("a file in the folder's place")
        << "storage/.tmp" << State::Failed
        << "Error: unable to create destination dir (%1/storage/.tmp)";
    QTest::newRow("a folder in the archive's place")
        << "storage/.tmp/pkg_1.zip/inside" << State::Failed
        << "Error: destination filepath is invalid (%1/storage/.tmp/pkg_1.zip)";
}

void tst_PkDownload::runPreparation()
{
    QFETCH(QString, file);
    QFETCH(State, state);
    QFETCH(QString, message);
    Fixture fixture;
    // An empty file name leaves storage/.tmp missing, and the run must create it.
    if (!file.isEmpty())
        QVERIFY(Fixture::writeFile(fixture.root.filePath(file), 10));
    const auto task = fixture.makeTask();
    Fakes::LogCapture log;

    // withHandle gives the run a handle in case it gets as far as the download call.
    fixture.withHandle([&] { task->run(); });

    QCOMPARE(task->state(), state);
    if (state == State::Running) {
        QVERIFY(QFileInfo(fixture.archive).dir().exists());
        QVERIFY(!QFileInfo::exists(fixture.archive));
        // Only a resume point given at construction continues a part file.
        QCOMPARE(fixture.lastOffset(), 0);
        QCOMPARE(log.texts(QtCriticalMsg, "Pk"), QStringList{});
    } else {
        // A failed preparation makes no download call.
        QCOMPARE(fixture.rest.downloadCalls.size(), 0);
        QCOMPARE(log.texts(QtCriticalMsg, "Pk"), QStringList{message.arg(fixture.root.path())});
    }
}

void tst_PkDownload::aFolderSwappedForALinkLeadsNothingOut_data()
{
    QTest::addColumn<bool>("before"); // the link is there before the run, else put there after it
    QTest::addColumn<QByteArray>("then"); // what ends the download once the link is there
    QTest::newRow("a link before the run") << true << QByteArray();
    QTest::newRow("swapped, then completed") << false << QByteArray("complete");
    QTest::newRow("swapped, then stopped") << false << QByteArray("stop");
    QTest::newRow("swapped, then refused") << false << QByteArray("refuse");
    QTest::newRow("swapped, then no room without a declared size") << false << QByteArray("no room");
}

// The archive's folder in the storage root (".tmp") may be replaced by a link to a folder of the
// user's, before the download or while it runs: the download deletes, writes and renames nothing
// there, though the user keeps files of the archive's and the part file's names in it.
void tst_PkDownload::aFolderSwappedForALinkLeadsNothingOut()
{
    QFETCH(bool, before);
    QFETCH(QByteArray, then);
    Fixture fixture;
    const QString outside = fixture.root.filePath("outside");
    // The outside folder holds files named like the archive and the part: the names a removal or
    // rename through the link would hit.
    QVERIFY(Fakes::makeTree(outside, {"pkg_1.zip", "pkg_1.zip.part"}));
    const QString folder = QFileInfo(fixture.archive).path();
    const auto putLink = [&] {
        // QFile::link fails where a file or folder already exists, which is why the real folder is
        // moved away first in the swapped rows.
        return QFile::link(outside, folder);
    };
    if (before)
        QVERIFY(Fakes::makeTree(fixture.root.path(), {"storage/"}) && putLink());
    const QStringList kept = Fakes::snapshotTree(outside);
    // The no room row uses an undeclared bound, so out of space fails the task and deletes the
    // part, as ioErrors shows; that is the deletion that must not reach outside.
    const auto task = fixture.makeTask(-1, -1, {9500, then != "no room"});
    Fakes::LogCapture log;

    const Handle handle = fixture.withHandle([&] { task->run(); });
    if (!before) {
        QCOMPARE(task->state(), State::Running);
        QVERIFY(fixture.writePart(1200));
        // The written part moves away with the real folder, then the link stands where .tmp was.
        QVERIFY(QDir().rename(folder, fixture.root.filePath("storage/moved")));
        QVERIFY(putLink());
    }
    if (then == "complete")
        handle.lock()->finishOk();
    else if (then == "stop")
        task->stop();
    else if (then == "refuse")
        handle.lock()->finishNetworkError(Rest::Error(Rest::Error::ApiUnexpected, "Package not found"));
    else if (then == "no room")
        handle.lock()->finishIOError(Rest::IOError::NoDiskSpaceLeft);
    releaseDroppedHandles();

    // Every row must leave the outside folder exactly as snapshotted.
    QCOMPARE(Fakes::snapshotTree(outside), kept);
    if (before) {
        // With the link already in place the run fails before any download call.
        QCOMPARE(task->state(), State::Failed);
        QCOMPARE(fixture.rest.downloadCalls.size(), 0);
    }
}

void tst_PkDownload::processedBytes()
{
    Fixture fixture;
    const auto task = fixture.makeTask(1000, 5000);
    const Handle handle = fixture.start(*task);
    handle.lock()->written = 300;
    // While running, processed bytes are the resume point plus what the handle wrote: 1000 + 300 =
    // 1300.
    QCOMPARE(task->processedBytes(), 1300);

    QVERIFY(fixture.writePart(1700));
    task->pause();

    QVERIFY(handle.expired());
    // After a pause, processed bytes come from the part file's size, 1700, and the next start
    // continues from there.
    QCOMPARE(task->processedBytes(), 1700);
    fixture.start(*task);
    QCOMPARE(fixture.lastOffset(), 1700);
}

// A resumed transfer names the file the part file began, as the transfer before told it; a
// transfer from the first byte, or one after the service sent a whole file again, begins anew.
void tst_PkDownload::aResumeNamesTheFileItContinues()
{
    Fixture fixture;
    const auto task = fixture.makeTask();
    const Handle first = fixture.start(*task);
    // A transfer from byte 0 names no file.
    QCOMPARE(fixture.rest.downloadCalls.last().validator, QByteArray());
    // The first transfer tells the name of the file it receives, and the task takes it as its
    // validator.
    first.lock()->named = "\"v1\"";
    QVERIFY(fixture.writePart(300));
    QCOMPARE(task->validator(), QByteArray("\"v1\""));

    task->pause();
    const Handle second = fixture.start(*task);
    QCOMPARE(fixture.lastOffset(), 300);
    QCOMPARE(fixture.rest.downloadCalls.last().validator, QByteArray("\"v1\""));
    // The handle of a resume knows the file only as it was told: the task keeps it.
    QCOMPARE(task->validator(), QByteArray("\"v1\""));
    // A restart on a resumed transfer means the service sent a whole file again, so the newly told
    // name v2 replaces v1.
    second.lock()->restart();
    second.lock()->named = "\"v2\"";
    QVERIFY(fixture.writePart(200));
    task->pause();
    QCOMPARE(task->validator(), QByteArray("\"v2\""));
    fixture.start(*task);
    // The offset is the part's new size of 200 bytes, not the 300 before the restart.
    QCOMPARE(fixture.lastOffset(), 200);
    QCOMPARE(fixture.rest.downloadCalls.last().validator, QByteArray("\"v2\""));

    task->stop();
    QVERIFY(!QFileInfo::exists(fixture.part));
    const auto again = fixture.makeTask();
    // A validator with no resume point is not used: the new task asks from byte 0 and names no
    // file.
    again->setValidator("\"v2\"");
    fixture.start(*again);
    QCOMPARE(fixture.lastOffset(), 0);
    QCOMPARE(fixture.rest.downloadCalls.last().validator, QByteArray());
}

// QTEST_GUILESS_MAIN creates the QCoreApplication that releaseDroppedHandles needs for posted
// events.
QTEST_GUILESS_MAIN(tst_PkDownload)

#include "tst_pkdownload.moc"
