#include <fakes/package/ServiceFixture.h>

#include <package/InternalName.h>
#include <package/Sdk.h>
#include <package/Services/AssetService.h>
#include <package/Services/DocService.h>
#include <package/Services/SamplesPackService.h>
#include <package/Services/SdkService.h>
#include <package/Services/TemplateService.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/HeldQueue.h>
#include <fs/Place.h>
#include <tbb/Queue.h>

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <cstdio>
#include <fcntl.h>

using namespace std::chrono_literals;
using Pk::Task;

namespace {

Pk::Sdk makeSdk(const QByteArray &id)
{
    Pk::Sdk sdk;
    sdk.id = id;
    sdk.name = QStringLiteral("SDK ") + QString::fromUtf8(id);
    sdk.edition = Pr::Edition::Tessel;
    sdk.osType = Utils::OsType::Linux;
    sdk.version = QByteArray::number(qHash(id));
    sdk.size = 1000;
    sdk.uncompressed_size = 3000;
    return sdk;
}

QJsonObject record(const Fakes::ConfigFile &config, const QString &key)
{
    return QJsonDocument::fromJson(config.getValue(key).toByteArray()).object();
}

int fileCount(const QString &folder)
{
    int count = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++count;
    return count;
}

enum class Kind { Sdk, Asset, Doc, Template, SamplesPack };

std::unique_ptr<Pk::PackageService> makeService(Kind kind, Fakes::ServiceFixture &f)
{
    switch (kind) {
    case Kind::Sdk:
        return std::make_unique<Pk::SdkService>(f.fs, f.config, f.rest, nullptr, 10ms);
    case Kind::Asset:
        return std::make_unique<Pk::AssetService>(f.fs, f.config, f.rest, nullptr, 10ms);
    case Kind::Doc:
        return std::make_unique<Pk::DocService>(f.fs, f.config, f.rest, nullptr, 10ms);
    case Kind::Template:
        return std::make_unique<Pk::TemplateService>(f.fs, f.config, f.rest, nullptr, 10ms);
    case Kind::SamplesPack:
        return std::make_unique<Pk::SamplesPackService>(f.fs, f.config, f.rest, nullptr, 10ms);
    }
    return {};
}

// The record of an unpacking under way, as the service saves it, under the package's key.
void writeUnpackingRecord(Cf::IConfigFile &config, const QString &archive, const QString &destination,
                          const QString &key = QStringLiteral("sdk-u"))
{
    config.setValue(QStringLiteral("sdk/unzip/") + key,
                    QJsonDocument(QJsonObject{{"name", "U"}, {"zip_path", archive}, {"dst_path", destination}})
                        .toJson(QJsonDocument::Compact));
}

// The record of a download under way, as the service saves it, under the package's key.
void writeDownloadRecord(Cf::IConfigFile &config, const QString &archive, const QString &destination,
                         const QString &key = QStringLiteral("sdk-d"))
{
    config.setValue(QStringLiteral("sdk/download/") + key,
                    QJsonDocument(QJsonObject{{"name", "D"},
                                              {"arch_path", archive},
                                              {"arch_curr_bytes", 0},
                                              {"arch_declared_bytes", 100000},
                                              {"dst_path", destination},
                                              {"state", int(Task::State::Running)}})
                        .toJson(QJsonDocument::Compact));
}

// The record that a removal leaves in the configuration as it starts, naming the folder as it is.
void writeRemovalRecord(Cf::IConfigFile &config, const Pk::PackageService &service, const QString &folder,
                        const QString &identity, const QString &place)
{
    const QString record = service.configKey() + QStringLiteral("/uninstall/pkg-x/");
    config.setValue(record + QStringLiteral("name"), QStringLiteral("X"));
    config.setValue(record + QStringLiteral("path"), folder);
    config.setValue(record + QStringLiteral("identity"), identity);
    config.setValue(record + QStringLiteral("place"), place);
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Fakes::ScriptedDownloads::Script)

// Unfinished package tasks from one session to the next: what deinit writes into the
// configuration file and what init makes of it.
class tst_PkPending : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fakes::ServiceFixture> f;
    std::unique_ptr<Pk::SdkService> service;

    // A new service over the same files, as the next session builds it.
    void restart()
    {
        service->deinit();
        f->config.reopen();
        service = std::make_unique<Pk::SdkService>(f->fs, f->config, f->rest, nullptr, 10ms);
    }

    // The record of a download "sdk-a" as an earlier session saved it, beside a part file of
    // `partBytes`; the next transfer holds.
    bool saveDownload(QJsonObject saved, int partBytes)
    {
        // In the data location: a saved download comes back only in a storage root of the program's.
        const QString zip = f->path("data/.tmp/a.zip");
        QFile part(zip + ".part");
        if (!QDir().mkpath(f->path("data/.tmp")) || !part.open(QIODevice::WriteOnly)
            || part.write(QByteArray(partBytes, 'x')) != partBytes)
            return false;
        saved["name"] = "A";
        saved["arch_path"] = zip;
        saved["arch_curr_bytes"] = partBytes;
        saved["dst_path"] = f->path("data/sdks/a");
        f->config.setValue("sdk/download/sdk-a", QJsonDocument(saved).toJson(QJsonDocument::Compact));
        f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        return true;
    }

    // An install of "sdk-a" whose one large entry is being written: its job runs on well after a
    // cancel. Gives the extraction folder.
    QString unpackLargeEntry(Pk::Sdk &sdk)
    {
        const QByteArray archive =
            Fakes::makePackageArchive(f->dir.path(), "pkg", {{"big", QByteArray(256 << 20, 'q')}});
        f->rest.archives["sdk-a"] = archive;
        sdk = makeSdk("sdk-a");
        sdk.size = archive.size();
        sdk.uncompressed_size = 300u << 20;
        if (!service->install(sdk, {}))
            return {};
        const QString extraction = f->dataLocation() + "/.tmp/" + Pk::internalName(sdk);
        for (;;) {
            const QVector<Task *> tasks = service->tasks();
            if (tasks.size() != 1 || (tasks[0]->type() == Task::Type::Unzip && tasks[0]->state() != Task::State::Running))
                return {};
            if (QFileInfo(extraction + "/big").size() > 0)
                return extraction;
            QTest::qWait(1);
        }
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<Pk::Task *>(); }

    void init()
    {
        f = std::make_unique<Fakes::ServiceFixture>();
        service = std::make_unique<Pk::SdkService>(f->fs, f->config, f->rest, nullptr, 10ms);
    }

    void cleanup()
    {
        // Jobs of deleted tasks may still be at work on the fixture's files.
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        service.reset();
        f.reset();
    }

    // The transfer has counted more than reached its file when the session ends: the record
    // keeps what the file holds and the file it is of, and the next session continues exactly
    // there, with the rest of that file.
    void runningDownload()
    {
        const QByteArray archive = Fakes::makeLargePackageArchive(f->dir.path(), 20);
        f->rest.archives["sdk-a"] = archive;
        f->rest.validators["sdk-a"] = "\"v1\"";
        f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        f->rest.partBytes = 100;
        f->rest.unflushedBytes = 40;
        QVERIFY(service->install(makeSdk("sdk-a"), f->path("lib")));
        QTRY_COMPARE(service->tasks().at(0)->current(), qint64(100));

        restart();
        QVERIFY(f->rest.lastTransfer() == nullptr);
        const QJsonObject saved = record(f->config, "sdk/download/sdk-a");
        const QString zip = f->path("lib/.tmp/") + Pk::internalName(makeSdk("sdk-a")) + ".zip";
        QCOMPARE(saved["name"].toString(), "SDK sdk-a " + QString::number(qHash(QByteArray("sdk-a"))));
        QCOMPARE(saved["arch_path"].toString(), zip);
        QCOMPARE(saved["arch_curr_bytes"].toInt(), 100);
        QCOMPARE(saved["arch_validator"].toString(), "\"v1\"");
        QCOMPARE(saved["arch_total_bytes"].toInt(), archive.size());
        QCOMPARE(saved["dst_path"].toString(),
                 f->path("lib/sdks/") + Pk::internalName(makeSdk("sdk-a")));
        QCOMPARE(saved["state"].toInt(), int(Task::State::Running));
        QCOMPARE(saved["disk_space_usage"].toInt(), 4400);

        f->rest.script = Fakes::ScriptedDownloads::Script::Complete;
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        service->init();
        // The restored download is kept again at once.
        QCOMPARE(f->config.keys("sdk"), QStringList{"download/sdk-a"});
        QCOMPARE(service->tasks().size(), 1);
        QCOMPARE(service->tasks().at(0)->diskSpaceUsage(), qint64(4400));
        QCOMPARE(f->rest.downloadCalls.last().offset, qint64(100));
        QCOMPARE(f->rest.downloadCalls.last().validator, QByteArray("\"v1\""));
        QTRY_COMPARE(installed.count(), 1);
        QCOMPARE(fileCount(installed.at(0).at(1).toString()), 21);
    }

    void fullDisk_data()
    {
        QTest::addColumn<quint64>("declaredSize");
        QTest::newRow("declared size") << quint64(1000);
        QTest::newRow("no declared size") << quint64(0);
    }

    // A download of a declared size waits on a full disk and goes on from its part file in the
    // next session. One without ends failed and leaves nothing to resume: waiting, it would fill
    // whatever room the user made.
    void fullDisk()
    {
        QFETCH(quint64, declaredSize);
        const bool declared = declaredSize > 0;
        f->rest.archives["sdk-a"] = Fakes::makeLargePackageArchive(f->dir.path(), 5);
        f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        f->rest.partBytes = 64;
        Pk::Sdk sdk = makeSdk("sdk-a");
        sdk.size = declaredSize;
        QVERIFY(service->install(sdk, {}));
        QTRY_COMPARE(service->tasks().at(0)->current(), qint64(64));
        const QString part = f->rest.downloadCalls.last().destination;
        QSignalSpy dequeued(service.get(), &Pk::PackageService::dequeued);

        f->rest.lastTransfer()->failIO(Rest::IOError::NoDiskSpaceLeft);

        QCOMPARE(dequeued.count(), declared ? 0 : 1);
        QCOMPARE(QFileInfo::exists(part), declared);
        if (!declared) {
            const auto *failed = dequeued.at(0).at(0).value<const Task *>();
            QCOMPARE(failed->state(), Task::State::Failed);
            QCOMPARE(failed->error(), Task::Error::NoDiskSpace);
        }
        restart();
        QCOMPARE(f->config.contains("sdk/download/sdk-a"), declared);
        service->init();
        QCOMPARE(service->tasks().size(), declared ? 1 : 0);
        QCOMPARE(f->rest.downloadCalls.size(), declared ? 2 : 1);
        if (declared)
            QCOMPARE(f->rest.downloadCalls.last().offset, qint64(64));
    }

    void savedDownloadWithoutADeclaredSize_data()
    {
        QTest::addColumn<QJsonObject>("saved");
        QTest::addColumn<qint64>("free"); // -1: as the disk has it
        QTest::addColumn<qint64>("bound"); // -1: not resumed
        const int suspended = int(Task::State::Suspended);
        const int running = int(Task::State::Running);
        const qint64 disk = -1;
        // What the version that set no bound saved of an answer without end on a full disk.
        QTest::newRow("suspended, no bound")
            << QJsonObject{{"arch_declared_bytes", -1}, {"arch_total_bytes", -1}, {"state", suspended}} << disk
            << qint64(-1);
        QTest::newRow("suspended, the answer's length known")
            << QJsonObject{{"arch_declared_bytes", -1}, {"arch_total_bytes", 5000}, {"state", suspended}} << disk
            << qint64(-1);
        QTest::newRow("running, no bound")
            << QJsonObject{{"arch_declared_bytes", -1}, {"arch_total_bytes", -1}, {"state", running}} << disk
            << qint64(-1);
        QTest::newRow("running, the answer's length known")
            << QJsonObject{{"arch_total_bytes", 5000}, {"state", running}} << disk << qint64(5000);
        QTest::newRow("running within its bound")
            << QJsonObject{{"arch_declared_bytes", -1}, {"arch_bound_bytes", 3000}, {"state", running}} << disk
            << qint64(3000);
        QTest::newRow("suspended with a declared size")
            << QJsonObject{{"arch_declared_bytes", 1000}, {"arch_total_bytes", -1}, {"state", suspended}} << disk
            << qint64(1000);
        // Without a declared size the bound is a share of the disk: no saved one is more than the
        // part file and the free space beside it.
        QTest::newRow("a bound beyond any disk")
            << QJsonObject{{"arch_declared_bytes", -1}, {"arch_bound_bytes", 9.0e18}, {"state", running}} << disk
            << qint64(-1);
        QTest::newRow("a bound past the part file and the free space")
            << QJsonObject{{"arch_declared_bytes", -1}, {"arch_bound_bytes", 64 + 1001}, {"state", running}}
            << qint64(1000) << qint64(-1);
        QTest::newRow("a bound of the part file and the free space")
            << QJsonObject{{"arch_declared_bytes", -1}, {"arch_bound_bytes", 64 + 1000}, {"state", running}}
            << qint64(1000) << qint64(64 + 1000);
        QTest::newRow("the answer's length past the part file and the free space")
            << QJsonObject{{"arch_total_bytes", 5000}, {"state", running}} << qint64(1000) << qint64(-1);
        QTest::newRow("a zero bound")
            << QJsonObject{{"arch_declared_bytes", -1}, {"arch_bound_bytes", 0}, {"state", running}} << disk
            << qint64(-1);
    }

    // A saved download resumes only within a bound, and never one that waited for room without a
    // declared size.
    void savedDownloadWithoutADeclaredSize()
    {
        QFETCH(QJsonObject, saved);
        QFETCH(qint64, free);
        QFETCH(qint64, bound);
        if (free >= 0)
            f->fs.setSpaceAvailable(free);
        QVERIFY(saveDownload(saved, 64));
        Fakes::LogCapture log;

        service->init();

        QCOMPARE(service->tasks().size(), bound < 0 ? 0 : 1);
        QCOMPARE(f->config.contains("sdk/download/sdk-a"), bound >= 0);
        if (bound < 0) {
            QVERIFY(f->rest.downloadCalls.isEmpty());
            QCOMPARE(log.texts(QtWarningMsg, "Pk").size(), 1);
            // What will not go on keeps no room: the part file of the program's download goes.
            QVERIFY(!QFileInfo::exists(f->path("data/.tmp/a.zip.part")));
            return;
        }
        QCOMPARE(QFileInfo(f->path("data/.tmp/a.zip.part")).size(), qint64(64));
        QCOMPARE(f->rest.downloadCalls.size(), 1);
        QCOMPARE(f->rest.downloadCalls[0].offset, qint64(64));
        QCOMPARE(f->rest.downloadCalls[0].size, bound);
    }

    void aPartFileAtOrPastItsBoundStartsOver_data()
    {
        QTest::addColumn<QJsonObject>("saved");
        QTest::addColumn<int>("partBytes");
        const int running = int(Task::State::Running);
        const QJsonObject declared{{"arch_declared_bytes", 3000}, {"arch_bound_bytes", 3000}, {"state", running}};
        const QJsonObject undeclared{{"arch_declared_bytes", -1}, {"arch_bound_bytes", 3000}, {"state", running}};
        QTest::newRow("declared size, past it") << declared << 5000;
        QTest::newRow("declared size, at it") << declared << 3000;
        QTest::newRow("no declared size, past the bound") << undeclared << 5000;
        QTest::newRow("no declared size, at the bound") << undeclared << 3000;
    }

    // No answer could take such a part file where it may go: the download begins again, in its bound.
    void aPartFileAtOrPastItsBoundStartsOver()
    {
        QFETCH(QJsonObject, saved);
        QFETCH(int, partBytes);
        QVERIFY(saveDownload(saved, partBytes));

        service->init();

        QCOMPARE(f->rest.downloadCalls.size(), 1);
        QCOMPARE(f->rest.downloadCalls[0].offset, qint64(0));
        QCOMPARE(f->rest.downloadCalls[0].size, qint64(3000));
    }

    // A download the user paused stays paused, however many sessions pass, until resumed.
    void pausedDownload()
    {
        f->rest.archives["sdk-a"] = Fakes::makeLargePackageArchive(f->dir.path(), 5);
        f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        f->rest.partBytes = 64;
        QVERIFY(service->install(makeSdk("sdk-a"), {}));
        QTRY_COMPARE(service->tasks().at(0)->current(), qint64(64));
        service->tasks().at(0)->pause();

        for (int session = 0; session < 2; ++session) {
            restart();
            QCOMPARE(record(f->config, "sdk/download/sdk-a")["state"].toInt(),
                     int(Task::State::Paused));
            QCOMPARE(record(f->config, "sdk/download/sdk-a")["arch_curr_bytes"].toInt(), 64);
            service->init();
            QCOMPARE(service->tasks().size(), 1);
            QCOMPARE(service->tasks().at(0)->state(), Task::State::Paused);
            QCOMPARE(service->tasks().at(0)->current(), qint64(64));
            QCOMPARE(f->rest.downloadCalls.size(), 1);
        }

        f->rest.script = Fakes::ScriptedDownloads::Script::Complete;
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        service->tasks().at(0)->resume();
        QTRY_COMPARE(installed.count(), 1);
        QCOMPARE(f->rest.downloadCalls.last().offset, qint64(64));
    }

    // An unpacking under way is paused and saved with its entries; downloads come back first.
    void pausedUnpackAfterDownloads()
    {
        f->rest.archives["sdk-a"] = Fakes::makeLargePackageArchive(f->dir.path(), 400);
        QSignalSpy enqueued(service.get(), &Pk::PackageService::enqueued);
        QVERIFY(service->install(makeSdk("sdk-a"), {}));
        // Back as soon as the unpacking is queued, before it can end.
        QVERIFY(enqueued.wait());
        QCOMPARE(enqueued.at(1).at(0).value<Task *>()->type(), Task::Type::Unzip);
        f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        QVERIFY(service->install(makeSdk("sdk-b"), {}));

        restart();
        const QJsonObject saved = record(f->config, "sdk/unzip/sdk-a");
        const QString folder = f->dataLocation() + "/sdks/" + Pk::internalName(makeSdk("sdk-a"));
        QCOMPARE(saved["name"].toString(), "SDK sdk-a " + QString::number(qHash(QByteArray("sdk-a"))));
        QCOMPARE(saved["dst_path"].toString(), folder);
        QVERIFY(QFileInfo(saved["zip_path"].toString()).isFile());
        QVERIFY(saved["extracted_entries"].toInt() <= 401);
        QCOMPARE(saved["disk_space_usage"].toInt(), 4400);
        QVERIFY(f->config.contains("sdk/download/sdk-b"));
        QVERIFY(!QFileInfo::exists(folder));

        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        service->init();
        QCOMPARE(service->tasks().size(), 2);
        QCOMPARE(service->tasks().at(0)->type(), Task::Type::Download);
        QCOMPARE(service->tasks().at(1)->type(), Task::Type::Unzip);
        QTRY_COMPARE(installed.count(), 1);
        QCOMPARE(installed.at(0).at(1).toString(), folder);
        QCOMPARE(fileCount(folder), 401);
        QCOMPARE(Fakes::readFile(folder + "/data/file399"), QByteArray(512, char('a' + 399 % 26)));
    }

    // Tasks whose ends still wait for the event loop when the session ends: an unpacking that has
    // ended is reported installed, not paused with every entry written, and a download whose
    // transfer waits goes on in the next session.
    void endsWaitingWhenTheSessionEnds()
    {
        f->rest.archives["sdk-a"] = Fakes::makeLargePackageArchive(f->dir.path(), 400);
        f->rest.archives["sdk-b"] = Fakes::makePackageArchive(f->dir.path(), "pkg", {{"b", "beta"}});
        f->rest.archives["sdk-c"] = Fakes::makePackageArchive(f->dir.path(), "pkg", {{"c", "gamma"}});
        QSignalSpy enqueued(service.get(), &Pk::PackageService::enqueued);
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        // Each back as soon as its unpacking is queued.
        QVERIFY(service->install(makeSdk("sdk-a"), {}));
        QVERIFY(enqueued.wait());
        QVERIFY(service->install(makeSdk("sdk-c"), {}));
        QVERIFY(enqueued.wait());
        QVERIFY(service->install(makeSdk("sdk-b"), {}));
        // The unpackings end on the workers while their ends, and the whole transfer of b, wait
        // for the event loop.
        for (int i = 0; i < 3000 && !Tbb::Queue::instance()->isIdle(); ++i)
            QThread::msleep(10);
        QCOMPARE(installed.count(), 0);
        QVector<QByteArray> queued;
        for (const Task *task : service->tasks())
            queued.append(task->id());
        QCOMPARE(queued, (QVector<QByteArray>{"sdk-a", "sdk-c", "sdk-b"}));

        restart();

        const QString folder = f->dataLocation() + "/sdks/";
        QCOMPARE(installed.count(), 2);
        QCOMPARE(installed.at(0).at(0).toByteArray(), QByteArray("sdk-a"));
        QCOMPARE(installed.at(1).at(0).toByteArray(), QByteArray("sdk-c"));
        QCOMPARE(installed.at(1).at(1).toString(), folder + Pk::internalName(makeSdk("sdk-c")));
        QCOMPARE(fileCount(installed.at(0).at(1).toString()), 401);
        QVERIFY(!f->config.contains("sdk/unzip/sdk-a"));
        QVERIFY(!f->config.contains("sdk/unzip/sdk-c"));
        QVERIFY(f->config.contains("sdk/download/sdk-b"));

        QSignalSpy restored(service.get(), &Pk::PackageService::installed);
        service->init();
        QTRY_COMPARE(restored.count(), 1);
        QCOMPARE(Fakes::readFile(folder + Pk::internalName(makeSdk("sdk-b")) + "/b"), QByteArray("beta"));
    }

    // The records are kept while the session runs, so that one cut short by a crash or a kill
    // still finds its tasks; the part file, not the saved count, says where a download goes on.
    void recordsKeptWithoutDeinit()
    {
        const QByteArray archive = Fakes::makeLargePackageArchive(f->dir.path(), 20);
        f->rest.archives["sdk-a"] = archive;
        f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        f->rest.partBytes = 100;
        QVERIFY(service->install(makeSdk("sdk-a"), {}));
        QCOMPARE(record(f->config, "sdk/download/sdk-a")["state"].toInt(), int(Task::State::Running));
        QTRY_COMPARE(service->tasks().at(0)->current(), qint64(100));
        // What a kill leaves: the record as written when the task entered the queue.
        QCOMPARE(record(f->config, "sdk/download/sdk-a")["arch_curr_bytes"].toInt(), 0);

        f->config.reopen();
        auto next = std::make_unique<Pk::SdkService>(f->fs, f->config, f->rest, nullptr, 10ms);
        f->rest.script = Fakes::ScriptedDownloads::Script::Complete;
        QSignalSpy installed(next.get(), &Pk::PackageService::installed);
        QSignalSpy enqueued(next.get(), &Pk::PackageService::enqueued);
        next->init();
        QCOMPARE(f->rest.downloadCalls.last().offset, qint64(100));
        QTRY_COMPARE(enqueued.count(), 2);
        QVERIFY(!f->config.contains("sdk/download/sdk-a"));
        QVERIFY(f->config.contains("sdk/unzip/sdk-a"));
        QTRY_COMPARE(installed.count(), 1);
        QCOMPARE(fileCount(installed.at(0).at(1).toString()), 21);
        QVERIFY(f->config.keys("sdk").isEmpty());
        next->deinit();
    }

    void savedCountBeyondThePartFile_data()
    {
        QTest::addColumn<int>("savedBytes");
        QTest::addColumn<int>("partBytes");
        QTest::addColumn<qint64>("offset");
        QTest::newRow("count stale, file longer") << 10 << 100 << qint64(100);
        QTest::newRow("count beyond the file") << 5000 << 100 << qint64(100);
        QTest::newRow("file beyond the total") << 100 << 100000 << qint64(0);
        QTest::newRow("no file") << 100 << -1 << qint64(0);
    }

    void savedCountBeyondThePartFile()
    {
        QFETCH(int, savedBytes);
        QFETCH(int, partBytes);
        QFETCH(qint64, offset);
        const QByteArray archive = Fakes::makeLargePackageArchive(f->dir.path(), 20);
        f->rest.archives["sdk-a"] = archive;
        const QString zip = f->path("data/.tmp/a.zip");
        QVERIFY(QDir().mkpath(f->path("data/.tmp")));
        if (partBytes >= 0) {
            QFile part(zip + ".part");
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write(archive.left(partBytes).leftJustified(partBytes, 'x'));
        }
        f->config.setValue("sdk/download/sdk-a",
                           QJsonDocument(QJsonObject{{"name", "A"},
                                                     {"arch_path", zip},
                                                     {"arch_curr_bytes", savedBytes},
                                                     {"arch_total_bytes", archive.size()},
                                                     {"dst_path", f->path("data/sdks/a")},
                                                     {"state", int(Task::State::Running)}})
                               .toJson(QJsonDocument::Compact));
        f->rest.script = Fakes::ScriptedDownloads::Script::Complete;
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);

        service->init();

        QCOMPARE(f->rest.downloadCalls.last().offset, offset);
        QTRY_COMPARE(installed.count(), 1);
        QCOMPARE(fileCount(f->path("data/sdks/a")), 21);
    }

    void upgradeMarker_data()
    {
        QTest::addColumn<bool>("targetSaved");
        // Whether the session ends with a kill, without a deinit, or as usual.
        QTest::addColumn<bool>("kill");
        // Whether the target is being unpacked, not downloaded, when the session ends.
        QTest::addColumn<bool>("unpacking");
        QTest::newRow("behind its download") << true << false << false;
        QTest::newRow("download record lost") << false << false << false;
        QTest::newRow("after a kill") << true << true << false;
        QTest::newRow("behind its unpacking") << true << false << true;
        QTest::newRow("after a kill during the unpacking") << true << true << true;
    }

    void upgradeMarker()
    {
        QFETCH(bool, targetSaved);
        QFETCH(bool, kill);
        QFETCH(bool, unpacking);
        const QString targetRecord = unpacking ? "unzip/sdk-new" : "download/sdk-new";
        QSignalSpy enqueued(service.get(), &Pk::PackageService::enqueued);
        if (unpacking) {
            f->rest.archives["sdk-new"] = Fakes::makeLargePackageArchive(f->dir.path(), 400);
        } else {
            f->rest.archives["sdk-new"] = Fakes::makePackageArchive(f->dir.path(), "pkg", {});
            f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        }
        QVERIFY(service->upgrade("sdk-old", makeSdk("sdk-new")));
        if (unpacking) {
            // Back as soon as the unpacking is queued, before it can end.
            QVERIFY(enqueued.wait());
            QCOMPARE(enqueued.last().at(0).value<Task *>()->type(), Task::Type::Unzip);
        }

        // What a kill leaves: the configuration as the queue wrote it.
        std::unique_ptr<Pk::SdkService> killed;
        if (kill && unpacking) {
            // The unpacking would go on in a service kept alive: it is stopped, and the records
            // are put back as they stood.
            const QByteArray left = f->config.toJson();
            restart();
            QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
            f->config.setJson(left);
        } else if (kill) {
            killed = std::move(service);
            f->config.reopen();
            service = std::make_unique<Pk::SdkService>(f->fs, f->config, f->rest, nullptr, 10ms);
        } else {
            restart();
        }
        QCOMPARE(f->config.getValue("sdk/upgrade/sdk-old").toByteArray(), QByteArray("sdk-new"));
        QVERIFY(f->config.contains("sdk/" + targetRecord));
        if (!targetSaved)
            f->config.remove("sdk/" + targetRecord);

        f->rest.script = Fakes::ScriptedDownloads::Script::Complete;
        QSignalSpy upgraded(service.get(), &Pk::SdkService::upgraded);
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        Fakes::LogCapture log;
        service->init();
        if (!targetSaved) {
            QCOMPARE(f->config.keys("sdk"), QStringList());
            QVERIFY(service->tasks().isEmpty());
            QVERIFY(log.texts(QtDebugMsg, "Pk").contains(
                "Upgrade task restoring failed - corresponding install task isn't found (from: "
                "sdk-old, to: sdk-new)"));
            // Reported all the same: the receiver finds whether its target stands.
            QCOMPARE(upgraded.count(), 1);
            return;
        }
        QVERIFY(f->config.keys("sdk").contains("upgrade/sdk-old"));
        QCOMPARE(service->tasks().size(), 2);
        QCOMPARE(service->tasks().at(1)->type(), Task::Type::Upgrade);
        QCOMPARE(service->tasks().at(1)->state(), Task::State::New);
        QVERIFY(service->contains("sdk-old"));
        // Kept again while it waits, for a session that ends without a deinit once more.
        QCOMPARE(f->config.getValue("sdk/upgrade/sdk-old").toByteArray(), QByteArray("sdk-new"));
        QTRY_COMPARE(upgraded.count(), 1);
        QCOMPARE(upgraded.at(0).at(0).toByteArray(), QByteArray("sdk-old"));
        QCOMPARE(installed.count(), 1);
        // The upgrade has left the queue, and its link the configuration.
        QVERIFY(service->tasks().isEmpty());
        QVERIFY(!f->config.contains("sdk/upgrade/sdk-old"));
    }

    // A saved configuration linking two SDKs to one target (copied or damaged): no record tells
    // which of them the user asked to replace, so the target's install replaces neither.
    void aTargetLinkedTwiceTakesNeitherLink()
    {
        f->rest.archives["sdk-new"] = Fakes::makePackageArchive(f->dir.path(), "pkg", {});
        f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        QVERIFY(service->upgrade("sdk-old", makeSdk("sdk-new")));
        restart();
        f->config.setValue("sdk/upgrade/sdk-other", QByteArray("sdk-new"));

        f->rest.script = Fakes::ScriptedDownloads::Script::Complete;
        QSignalSpy upgraded(service.get(), &Pk::SdkService::upgraded);
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        Fakes::LogCapture log;
        service->init();
        QCOMPARE(service->tasks().size(), 1);
        QVERIFY(f->config.keys("sdk/upgrade").isEmpty());
        QCOMPARE(log.texts(QtWarningMsg, "Pk"),
                 (QStringList{"Upgrade task restoring failed - its target is linked more than once (from: "
                              "sdk-old, to: sdk-new)",
                              "Upgrade task restoring failed - its target is linked more than once (from: "
                              "sdk-other, to: sdk-new)"}));
        QTRY_COMPARE(installed.count(), 1);
        QVERIFY(service->tasks().isEmpty());
        QCOMPARE(upgraded.count(), 0);
    }

    // The session ends (a sign-out or a quit) just as the target's unpacking has ended, before its
    // end was taken: the install is taken as the queue is saved, after the link, and the next
    // session reports the upgrade.
    void anUpgradeWhoseUnpackingEndsAsTheSessionEnds()
    {
        f->rest.archives["sdk-new"] = Fakes::makePackageArchive(f->dir.path(), "pkg", {});
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        {
            Fakes::HeldQueue held(5000);
            QVERIFY(held.isHolding());
            QVERIFY(service->upgrade("sdk-old", makeSdk("sdk-new")));
            const auto unpacking = [this] {
                const QVector<Task *> queued = service->tasks();
                return std::any_of(queued.cbegin(), queued.cend(),
                                   [](const Task *task) { return task->type() == Task::Type::Unzip; });
            };
            // Its job waits behind the held one.
            QTRY_VERIFY(unpacking());
            // The job ends on its worker; with no event served, its end is not taken.
            held.release();
            Tbb::Queue::instance()->finish();
            restart();
        }
        QCOMPARE(installed.count(), 1);
        QCOMPARE(f->config.getValue("sdk/upgrade/sdk-old").toByteArray(), QByteArray("sdk-new"));

        QSignalSpy upgraded(service.get(), &Pk::SdkService::upgraded);
        service->init();
        QCOMPARE(upgraded.count(), 1);
        QCOMPARE(upgraded.at(0), (QVariantList{QByteArray("sdk-old"), QByteArray("sdk-new")}));
        QVERIFY(service->tasks().isEmpty());
        QVERIFY(f->config.keys("sdk/upgrade").isEmpty());
    }

    void damagedRecords_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("assertion");

        const QByteArray valid = R"({"name":"n","arch_path":"/a.zip","zip_path":"/a.zip",)"
                                 R"("dst_path":"/d/sdks/a"})";
        QTest::newRow("download not json") << "sdk/download/a" << QByteArray("garbage")
                                           << "doc_js.isObject()";
        QTest::newRow("download without folder")
            << "sdk/download/a" << QByteArray(R"({"arch_path":"/a.zip"})") << "!dst_path.isEmpty()";
        QTest::newRow("unpack not json") << "sdk/unzip/a" << QByteArray("[]") << "json.isObject()";
        QTest::newRow("unpack without name")
            << "sdk/unzip/a" << QByteArray(R"({"zip_path":"/a.zip","dst_path":"/d"})") << QString();
        QTest::newRow("id with a slash") << "sdk/download/a/b" << valid << QString();
    }

    void damagedRecords()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, assertion);

        f->config.setValue(key, value);
        f->config.setValue("sdk/installed/kept", "/d/sdks/kept");
        QSignalSpy enqueued(service.get(), &Pk::PackageService::enqueued);
        Fakes::LogCapture log;
        service->init();
        QCOMPARE(enqueued.count(), 0);
        QVERIFY(!f->config.contains(key));
        QCOMPARE(f->config.keys("sdk"), QStringList{"installed/kept"});
        const QStringList asserts = log.softAsserts();
        QCOMPARE(asserts.size(), assertion.isEmpty() ? 0 : 1);
        if (!assertion.isEmpty())
            QVERIFY(asserts.first().contains('"' + assertion + '"'));
    }

    // An id of any characters comes back as the same bytes.
    void nonAsciiId()
    {
        const QByteArray id = QStringLiteral("sdk-\u00e9t\u00e9-\u4e2d").toUtf8();
        f->rest.archives[id] = Fakes::makePackageArchive(f->dir.path(), "pkg", {});
        f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        QVERIFY(service->install(makeSdk(id), {}));

        restart();
        f->rest.script = Fakes::ScriptedDownloads::Script::Complete;
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        service->init();
        QCOMPARE(service->tasks().at(0)->id(), id);
        QCOMPARE(f->rest.downloadCalls.last().id, id);
        QTRY_COMPARE(installed.count(), 1);
        QCOMPARE(installed.at(0).at(0).toByteArray(), id);
    }

    // Removals are not reported once their session has ended. A removal that goes on after it
    // keeps its record, so that a kill before its end is finished by the next session; a next
    // session that finds the folder gone drops the record and queues nothing.
    void uninstallNotSaved()
    {
        QVERIFY(Fakes::makeTree(f->path("sdks"), {"a/manifest", "a/bin/x"}));
        QSignalSpy uninstalled(service.get(), &Pk::PackageService::uninstalled);
        QVERIFY(service->uninstall(makeSdk("sdk-a"), f->path("sdks/a")));
        service->deinit();
        QTRY_VERIFY(!QFileInfo::exists(f->path("sdks/a")));
        QCOMPARE(uninstalled.count(), 0);

        restart();
        service->init();
        QCOMPARE(int(service->tasks().size()), 0);
        QVERIFY(f->config.keys("sdk").isEmpty());
    }

    // A removal cut short is finished at the next start only on a folder of the kind's folder in the
    // data location that is still the one it began on. Records naming anything else, each with the
    // device and inode found there, are dropped with one warning and the folders stay whole.
    void anUnfinishedRemovalGoesOnOnlyOnWhatTheProgramMade_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("madeAgain");
        QTest::addColumn<bool>("finished");
        // A link made at `link` to the folder, and the path that the record names when not the folder's.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("a project's textures") << Kind::Asset << "projects/Game/assets/textures"
                                              << QStringList{"wood.png", "stone.png"} << false << false
                                              << QString() << QString();
        QTest::newRow("a project's documentation") << Kind::Doc << "projects/Game/docs/api"
                                                   << QStringList{"index.html"} << false << false
                                                   << QString() << QString();
        QTest::newRow("a user's letters") << Kind::Template << "work/templates/letters"
                                          << QStringList{"june.txt"} << false << false
                                          << QString() << QString();
        QTest::newRow("a fork of an SDK") << Kind::Sdk << "src/sdks/my-fork"
                                          << QStringList{"manifest", "bin/engine"} << false << false
                                          << QString() << QString();
        QTest::newRow("a project holding a file named manifest")
            << Kind::Sdk << "projects/Tool" << QStringList{"manifest", "src/main.cpp"} << false << false
            << QString() << QString();
        QTest::newRow("a folder made again at a pack's path")
            << Kind::SamplesPack << "data/samples_packs/pack" << QStringList{"mine.txt"} << true << false
            << QString() << QString();
        QTest::newRow("the package's own folder") << Kind::Sdk << "data/sdks/pkg"
                                                  << QStringList{"bin/a", "bin/b", "lib/"} << false << true
                                                  << QString() << QString();
        QTest::newRow("a package named through a link and \"..\"")
            << Kind::Sdk << "data/sdks/engine-2.19" << QStringList{"bin/engine"} << false << false
            << "work/lnk" << "work/lnk/../engine-2.19";
    }
    void anUnfinishedRemovalGoesOnOnlyOnWhatTheProgramMade()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, folder);
        QFETCH(QStringList, entries);
        QFETCH(bool, madeAgain);
        QFETCH(bool, finished);
        QFETCH(QString, link);
        QFETCH(QString, recorded);
        const std::unique_ptr<Pk::PackageService> kindService = makeService(kind, *f);
        const QString path = f->path(folder);
        QVERIFY(QDir().mkpath(path));
        // The record is of the folder there now, or of the package folder that was there before.
        const QString identity = Fs::identityKey(path);
        const QString place = Fs::placeKey(path);
        QVERIFY(!identity.isEmpty());
        if (madeAgain)
            QVERIFY(QDir().rmdir(path) && QDir().mkdir(path));
        QVERIFY(Fakes::makeTree(path, entries));
        QVERIFY(Fakes::makeTree(f->dir.path(), {"projects/Game/Game.project", "work/notes.txt",
                                                "work/engine-2.19/my-notes.txt"}));
        if (!link.isEmpty())
            QVERIFY(QFile::link(path, f->path(link)));
        const QString recordPath = recorded.isEmpty() ? path : f->path(recorded);
        writeRemovalRecord(f->config, *kindService, recordPath, identity, place);
        const QStringList before = Fakes::snapshotTree(f->dir.path());

        Fakes::LogCapture log;
        QSignalSpy uninstalled(kindService.get(), &Pk::PackageService::uninstalled);
        kindService->init();
        QTRY_VERIFY(kindService->tasks().isEmpty());
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        QCOMPARE(f->config.childGroups(kindService->configKey()), QStringList());
        const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Pk"));
        if (finished) {
            QCOMPARE(uninstalled.count(), 1);
            QCOMPARE(uninstalled.at(0).at(1).toString(), path);
            QStringList expected = before;
            const QString kindFolder = folder.section('/', 0, 1);
            expected.erase(std::remove_if(expected.begin(), expected.end(),
                                          [&](const QString &line) { return line.startsWith(kindFolder); }),
                           expected.end());
            QCOMPARE(Fakes::snapshotTree(f->dir.path()), expected);
            QCOMPARE(warnings, QStringList());
            return;
        }
        QCOMPARE(uninstalled.count(), 0);
        QCOMPARE(Fakes::snapshotTree(f->dir.path()), before);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(recordPath), qPrintable(warnings.first()));
    }

    // A saved unpacking goes on only from the package's archive in the download folder of a storage
    // root of the program's into the kind's folder of that root. A record naming the user's files,
    // which the unpacking would delete as its archive or its extraction folder (".tmp" beside the
    // destination's parent) or write into through a link, is dropped with one warning, and nothing
    // on disk changes.
    void anUnfinishedUnpackingGoesOnOnlyOnWhatTheProgramMade_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("destination");
        // Entries made besides the common ones (Fakes::makeTree), links among them.
        QTest::addColumn<QStringList>("entries");
        // A folder that an earlier install was given.
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("restored");
        const QString own = "data/.tmp/pkg.zip";
        const QString ownDestination = "data/sdks/pkg";
        QTest::newRow("a user's file as the archive")
            << "work/notes.txt" << ownDestination << QStringList() << QString() << false;
        QTest::newRow("a user's folder as the destination")
            << own << "work/Photos" << QStringList() << QString() << false;
        QTest::newRow("\"..\" out of the download folder")
            << "data/.tmp/../../work/notes.txt" << ownDestination << QStringList() << QString() << false;
        QTest::newRow("a link on the way to the archive")
            << "data/.tmp/old/notes.txt" << ownDestination << QStringList{"data/.tmp/old -> work"} << QString()
            << false;
        QTest::newRow("the kind's folder a link leading out")
            << "data/.tmp/Photos.zip" << "data/sdks/Photos" << QStringList{"data/sdks -> work/Pictures"}
            << QString() << false;
        QTest::newRow("an archive in another kind's folder")
            << "data/addons/tool_addon_1/manifest" << ownDestination << QStringList() << QString() << false;
        QTest::newRow("a destination outside the storage roots")
            << "work/lib/.tmp/pkg.zip" << "work/lib/sdks/pkg" << QStringList() << QString() << false;
        QTest::newRow("a folder of the user's named like a storage root")
            << "lib/.tmp/pkg.zip" << "lib/sdks/pkg" << QStringList() << QString() << false;
        QTest::newRow("the package's own unpacking")
            << own << ownDestination << QStringList() << QString() << true;
        QTest::newRow("an unpacking into a folder an install was given")
            << "lib/.tmp/pkg.zip" << "lib/sdks/pkg" << QStringList() << "lib" << true;
    }
    void anUnfinishedUnpackingGoesOnOnlyOnWhatTheProgramMade()
    {
        QFETCH(QString, archive);
        QFETCH(QString, destination);
        QFETCH(QStringList, entries);
        QFETCH(QString, root);
        QFETCH(bool, restored);
        QVERIFY(Fakes::makeTree(f->dir.path(), {"work/notes.txt", "work/Photos/summer.jpg",
                                                "work/.tmp/Photos/beach.jpg", "work/Pictures/",
                                                "work/lib/.tmp/pkg.zip", "work/lib/.tmp/pkg/keep.txt",
                                                "data/addons/tool_addon_1/manifest", "lib/readme.txt"}));
        if (!root.isEmpty()) {
            f->rest.archives["sdk-r"] = Fakes::makePackageArchive(f->dir.path(), "pkg", {});
            f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
            QVERIFY(service->install(makeSdk("sdk-r"), f->path(root)));
            service->cancel("sdk-r");
            QTRY_VERIFY(service->tasks().isEmpty());
            restart();
        }
        const QByteArray package = Fakes::makePackageArchive(f->dir.path(), "pkg", {{"bin/engine", "engine"}});
        for (const char *own : {"data/.tmp/pkg.zip", "data/.tmp/Photos.zip", "lib/.tmp/pkg.zip"})
            QVERIFY(Fakes::writeFile(f->path(QString::fromLatin1(own)), package));
        QVERIFY(Fakes::makeTree(f->dir.path(), entries));
        writeUnpackingRecord(f->config, f->path(archive), f->path(destination));
        const QStringList before = Fakes::snapshotTree(f->dir.path());
        const QStringList usersBefore = Fakes::snapshotTree(f->path("work"));

        Fakes::LogCapture log;
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        service->init();
        QTRY_VERIFY(service->tasks().isEmpty());
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        QVERIFY(!f->config.contains("sdk/unzip/sdk-u"));
        const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Pk"));
        if (restored) {
            QCOMPARE(installed.count(), 1);
            QCOMPARE(installed.at(0).at(1).toString(), f->path(destination));
            QCOMPARE(Fakes::readFile(f->path(destination + "/bin/engine")), QByteArray("engine"));
            QCOMPARE(Fakes::snapshotTree(f->path("work")), usersBefore);
            QCOMPARE(warnings, QStringList());
            return;
        }
        QCOMPARE(installed.count(), 0);
        QCOMPARE(Fakes::snapshotTree(f->dir.path()), before);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(f->path(archive)), qPrintable(warnings.first()));
    }

    // A resumed removal takes the folder it checked: the user's folder put in the package's place
    // after the check, while the removal waits in the queue, stays whole.
    void aResumedRemovalTakesOnlyTheFolderItChecked()
    {
        const QString package = f->path("data/sdks/pkg");
        const QString photos = f->path("work/Photos");
        QVERIFY(Fakes::makeTree(package, {"manifest", "bin/engine"}));
        QVERIFY(Fakes::makeTree(photos, {"summer.jpg", "2023/beach.jpg"}));
        writeRemovalRecord(f->config, *service, package, Fs::identityKey(package), Fs::placeKey(package));
        const QStringList usersBefore = Fakes::snapshotTree(photos);
        connect(service.get(), &Pk::PackageService::enqueued, this, [&] {
            QCOMPARE(::renameat2(AT_FDCWD, QFile::encodeName(package).constData(), AT_FDCWD,
                                 QFile::encodeName(photos).constData(), RENAME_EXCHANGE),
                     0);
        });

        service->init();
        QTRY_VERIFY(service->tasks().isEmpty());
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        QCOMPARE(Fakes::snapshotTree(package), usersBefore);
    }

    // The download folder or the kind's folder is swapped for a link leading to the user's folder
    // after the unpacking was checked, while it waits to start: the unpacking goes on in the
    // folders it checked, and the user's files named like its archive, its extraction folder and
    // its package folder stay as they were.
    void anUnpackingActsOnlyInTheFoldersItChecked_data()
    {
        QTest::addColumn<QString>("swapped");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("validArchive");
        QTest::addColumn<bool>("completes");
        QTest::newRow("download folder, broken archive") << "data/.tmp" << "work" << false << false;
        QTest::newRow("download folder, good archive") << "data/.tmp" << "work" << true << true;
        QTest::newRow("kind's folder, good archive") << "data/sdks" << "work/Pictures" << true << false;
    }
    void anUnpackingActsOnlyInTheFoldersItChecked()
    {
        QFETCH(QString, swapped);
        QFETCH(QString, target);
        QFETCH(bool, validArchive);
        QFETCH(bool, completes);
        const QByteArray package = Fakes::makePackageArchive(f->dir.path(), "pkg", {{"bin/engine", "engine"}});
        QVERIFY(Fakes::makeTree(f->dir.path(), {"work/pkg/keep.txt", "work/Pictures/", "data/sdks/"}));
        QVERIFY(Fakes::writeFile(f->path("work/pkg.zip"), package));
        QVERIFY(Fakes::writeFile(f->path("data/.tmp/pkg.zip"), validArchive ? package : QByteArray("junk")));
        writeUnpackingRecord(f->config, f->path("data/.tmp/pkg.zip"), f->path("data/sdks/pkg"));
        const QStringList usersBefore = Fakes::snapshotTree(f->path("work"));
        connect(service.get(), &Pk::PackageService::enqueued, this, [&] {
            QVERIFY(QFile::rename(f->path(swapped), f->path(swapped + "-moved")));
            QVERIFY(QFile::link(f->path(target), f->path(swapped)));
        });
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);

        service->init();
        QTRY_VERIFY(service->tasks().isEmpty());
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        QCOMPARE(Fakes::snapshotTree(f->path("work")), usersBefore);
        QCOMPARE(installed.count(), completes ? 1 : 0);
        if (completes)
            QCOMPARE(Fakes::readFile(f->path("data/sdks/pkg/bin/engine")), QByteArray("engine"));
        // The archive and the extraction folder went from the folder that was checked.
        QCOMPARE(Fakes::snapshotTree(f->path("data/.tmp-moved")), QStringList());
    }

    // The record of one install copied under a second key, as an unpacking or as its download:
    // the package is unpacked once, whole, and the copy is dropped with one warning.
    void aDuplicatedUnpackingRecordRunsOnce_data()
    {
        QTest::addColumn<bool>("copyIsADownload");
        QTest::newRow("two unpacking records") << false;
        QTest::newRow("a download record and an unpacking record") << true;
    }
    void aDuplicatedUnpackingRecordRunsOnce()
    {
        QFETCH(bool, copyIsADownload);
        const QByteArray package = Fakes::makeLargePackageArchive(f->dir.path(), 300);
        QVERIFY(Fakes::writeFile(f->path("data/.tmp/pkg.zip"), package));
        QVERIFY(Fakes::makeTree(f->dir.path(), {"data/sdks/"}));
        writeUnpackingRecord(f->config, f->path("data/.tmp/pkg.zip"), f->path("data/sdks/pkg"));
        if (copyIsADownload) {
            f->rest.archives["sdk-v"] = package;
            writeDownloadRecord(f->config, f->path("data/.tmp/pkg.zip"), f->path("data/sdks/pkg"), "sdk-v");
        } else {
            writeUnpackingRecord(f->config, f->path("data/.tmp/pkg.zip"), f->path("data/sdks/pkg"), "sdk-v");
        }
        Fakes::LogCapture log;
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);

        service->init();
        QCOMPARE(service->tasks().size(), 1);
        QTRY_VERIFY(service->tasks().isEmpty());
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        QCOMPARE(installed.count(), 1);
        QCOMPARE(fileCount(f->path("data/sdks/pkg")), 301);
        QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Pk")).size(), 1);
        QVERIFY(!f->config.contains("sdk/unzip/sdk-u"));
        QVERIFY(!f->config.contains("sdk/unzip/sdk-v"));
        QVERIFY(!f->config.contains("sdk/download/sdk-v"));
    }

    // A saved download goes on only as the program records one, as a saved unpacking does: the
    // package's archive in the download folder of a storage root of the program's, the package
    // folder in that root's kind's folder. A record naming the user's files, which the download
    // would delete or write over as its archive and its unpacking would take as its extraction
    // folder and destination, is dropped with one warning, and nothing on disk changes.
    void aSavedDownloadGoesOnOnlyOnWhatTheProgramMade_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<Fakes::ScriptedDownloads::Script>("script");
        QTest::addColumn<bool>("validArchive");
        QTest::addColumn<bool>("restored");
        using Script = Fakes::ScriptedDownloads::Script;
        QTest::newRow("a user's file as the archive, the download held")
            << "work/notes.txt" << "data/sdks/pkg" << Script::Hold << true << false;
        QTest::newRow("a user's file as the archive, the download complete")
            << "work/notes.txt" << "data/sdks/pkg" << Script::Complete << true << false;
        QTest::newRow("a user's folder as the destination, a broken archive")
            << "data/.tmp/Photos.zip" << "work/Pictures/Photos" << Script::Complete << false << false;
        QTest::newRow("a user's folder as the destination, a good archive")
            << "data/.tmp/Photos.zip" << "work/Pictures/Photos" << Script::Complete << true << false;
        QTest::newRow("a destination outside the storage roots")
            << "work/.tmp/Photos.zip" << "work/sdks/Photos" << Script::Complete << true << false;
        QTest::newRow("the package's own download")
            << "data/.tmp/pkg.zip" << "data/sdks/pkg" << Script::Complete << true << true;
    }
    void aSavedDownloadGoesOnOnlyOnWhatTheProgramMade()
    {
        QFETCH(QString, archive);
        QFETCH(QString, destination);
        QFETCH(Fakes::ScriptedDownloads::Script, script);
        QFETCH(bool, validArchive);
        QFETCH(bool, restored);
        QVERIFY(Fakes::makeTree(f->dir.path(), {"work/notes.txt", "work/notes.txt.part", "work/Photos/summer.jpg",
                                                "work/.tmp/Photos/beach.jpg", "work/Pictures/", "data/sdks/"}));
        f->rest.archives["sdk-d"] = validArchive
            ? Fakes::makePackageArchive(f->dir.path(), "pkg", {{"bin/engine", "engine"}})
            : QByteArray("no archive at all");
        f->rest.script = script;
        writeDownloadRecord(f->config, f->path(archive), f->path(destination));
        const QStringList usersBefore = Fakes::snapshotTree(f->path("work"));
        Fakes::LogCapture log;
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);

        service->init();
        const int queued = service->tasks().size();
        QTRY_VERIFY(script == Fakes::ScriptedDownloads::Script::Hold || service->tasks().isEmpty());
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        QCOMPARE(Fakes::snapshotTree(f->path("work")), usersBefore);
        QCOMPARE(queued, restored ? 1 : 0);
        const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Pk"));
        if (restored) {
            QCOMPARE(installed.count(), 1);
            QCOMPARE(Fakes::readFile(f->path(destination + "/bin/engine")), QByteArray("engine"));
            QCOMPARE(warnings, QStringList());
            return;
        }
        QCOMPARE(installed.count(), 0);
        QVERIFY(f->rest.downloadCalls.isEmpty());
        QVERIFY(!f->config.contains("sdk/download/sdk-d"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(f->path(archive)), qPrintable(warnings.first()));
    }

    // A second deinit without an init between finds nothing to save and keeps the first records.
    // A request for the package right after a cancel, while the cancelled unpacking's job still
    // writes, gets an install of its own, which waits for that end: the end removes what lies under
    // the archive's name.
    void aCancelledUnpackingIsNeverJoined()
    {
        Pk::Sdk sdk;
        const QString extraction = unpackLargeEntry(sdk);
        QVERIFY(!extraction.isEmpty());
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        Task *cancelled = service->tasks().at(0);
        Task::State end = Task::State::Running;
        connect(cancelled, &Task::finished, this, [&] { end = cancelled->state(); });

        service->cancel("sdk-a");
        QVERIFY(service->install(sdk, {}));

        QCOMPARE(f->rest.downloadCalls.size(), 1);
        QCOMPARE(service->tasks().size(), 2);
        QCOMPARE(service->tasks().at(1)->state(), Task::State::New);
        QCOMPARE(record(f->config, "sdk/download/sdk-a")["state"].toInt(), int(Task::State::Running));
        QTRY_COMPARE_WITH_TIMEOUT(installed.count(), 1, 60000);
        QCOMPARE(end, Task::State::Stopped);
        QCOMPARE(f->rest.downloadCalls.size(), 2);
        QCOMPARE(QFileInfo(installed.at(0).at(1).toString() + "/big").size(), qint64(256 << 20));
    }

    void aCancelledUnpackingIsNeverResumed_data()
    {
        // Whether the session ends with a kill just after the cancel, or as usual.
        QTest::addColumn<bool>("kill");
        QTest::newRow("session end") << false;
        QTest::newRow("kill") << true;
    }

    // The cancel is kept at once: the next session removes what is left and installs nothing.
    void aCancelledUnpackingIsNeverResumed()
    {
        QFETCH(bool, kill);
        Pk::Sdk sdk;
        const QString extraction = unpackLargeEntry(sdk);
        QVERIFY(!extraction.isEmpty());
        const QString archive = extraction + ".zip";

        service->cancel("sdk-a");
        if (kill) {
            // What the kill leaves: the files and the configuration as they are now.
            const QByteArray saved = f->config.toJson();
            const QString left = f->path("left");
            QCOMPARE(QProcess::execute("cp", {"-a", f->dataLocation(), left}), 0);
            QTRY_VERIFY_WITH_TIMEOUT(service->tasks().isEmpty(), 60000);
            QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
            service.reset();
            QVERIFY(QDir(f->dataLocation()).removeRecursively());
            QVERIFY(QDir().rename(left, f->dataLocation()));
            QVERIFY(QFileInfo::exists(archive) && QFileInfo::exists(extraction));
            f->config.setJson(saved);
            service = std::make_unique<Pk::SdkService>(f->fs, f->config, f->rest, nullptr, 10ms);
        } else {
            restart();
            QVERIFY(!f->config.contains("sdk/unzip/sdk-a"));
        }
        QSignalSpy enqueued(service.get(), &Pk::PackageService::enqueued);
        service->init();

        QCOMPARE(enqueued.count(), 0);
        QVERIFY(!f->config.contains("sdk/unzip/sdk-a"));
        QVERIFY(!QFileInfo::exists(archive));
        QVERIFY(!QFileInfo::exists(extraction));
        QVERIFY(!QFileInfo::exists(f->dataLocation() + "/sdks/" + Pk::internalName(sdk)));
    }

    // The program's quit settles the unpacking of an ended session while the job queue runs: the
    // call returns once the job has written the entry it was at, with the record telling where the
    // unpacking stands, and the destruction that follows changes nothing.
    void theQuitSettlesAnUnpackingOfTheEndedSession()
    {
        Pk::Sdk sdk;
        const QString extraction = unpackLargeEntry(sdk);
        QVERIFY(!extraction.isEmpty());
        service->deinit();

        service->settleEndedUnpackings();
        QCOMPARE(QFileInfo(extraction + "/big").size(), qint64(256 << 20));
        const QJsonObject kept = record(f->config, "sdk/unzip/sdk-a");
        QVERIFY(!kept["cancelled"].toBool());
        QVERIFY(QFileInfo::exists(kept["zip_path"].toString()));
        const QByteArray settled = f->config.toJson();
        service.reset();
        QCOMPARE(f->config.toJson(), settled);
    }

    void deinitTwice()
    {
        f->rest.archives["sdk-a"] = Fakes::makePackageArchive(f->dir.path(), "pkg", {});
        f->rest.script = Fakes::ScriptedDownloads::Script::Hold;
        QVERIFY(service->install(makeSdk("sdk-a"), {}));
        service->deinit();
        const QByteArray saved = f->config.toJson();
        service->deinit();
        QCOMPARE(f->config.toJson(), saved);
        QVERIFY(f->config.contains("sdk/download/sdk-a"));
    }
};

QTEST_GUILESS_MAIN(tst_PkPending)
#include "tst_pkpending.moc"
