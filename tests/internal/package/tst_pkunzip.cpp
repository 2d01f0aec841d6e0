#include <package/private/Tasks/UnzipTask.h>
#include <package/private/UnzipJob.h>

#include <base/LocalTimeZone.h>
#include <fs/FileSystem.h>
#include <tbb/Queue.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/package/ArchiveWriter.h>

#include <archive.h>
#include <archive_entry.h>

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <functional>

#include <clocale>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

using Pk::Task;
using Pk::Private::openUnpackingFolders;
using Pk::Private::UnzipJob;
using Pk::Private::UnzipTask;
using Fakes::ArchiveWriter;
using Format = ArchiveWriter::Format;

namespace {

constexpr int WaitLimitMs = 60000;

// The file system service of every task and job of the test.
const Fs::IFileSystem &fileSystem()
{
    static Fakes::ConfigFile config;
    static const Fs::FileSystem fs(config);
    return fs;
}

// What the job does with the next block of an entry.
enum class Fault { None, DiskFull, Warning };

// Decides, from the number of entries already written, what happens to the next block.
using Hook = std::function<Fault(quint64 entries)>;

class HookedJob : public UnzipJob
{
public:
    HookedJob(int downloads, const QString &archive, const QString &folder, quint64 count, Hook hook,
              bool sharedWorkingFolder, int workers)
        : UnzipJob(fileSystem(), downloads, archive, folder, count, workers)
        , m_hook(std::move(hook))
        , m_sharedWorkingFolder(sharedWorkingFolder)
    {}

protected:
    // As where a sandbox refuses the call.
    bool unshareWorkingFolder() override
    {
        if (!m_sharedWorkingFolder)
            return UnzipJob::unshareWorkingFolder();
        errno = EPERM;
        return false;
    }

    qint64 writeBlock(archive *writer, const void *data, size_t size, qint64 offset) override
    {
        switch (m_hook(count())) {
        case Fault::DiskFull:
            UnzipJob::writeBlock(writer, data, size / 2, offset);
            archive_set_error(writer, ENOSPC, "No space left on device");
            return ARCHIVE_FATAL;
        case Fault::Warning:
            UnzipJob::writeBlock(writer, data, size, offset);
            archive_set_error(writer, 0, "Can't restore time");
            return ARCHIVE_WARN;
        case Fault::None:
            break;
        }
        return UnzipJob::writeBlock(writer, data, size, offset);
    }

private:
    const Hook m_hook;
    const bool m_sharedWorkingFolder;
};

// An unpacking of the archive into the destination through the folders the paths lead to.
class HookedUnzipTask : public UnzipTask
{
public:
    HookedUnzipTask(QByteArray id, QString name, const QString &archivePath, const QString &destination,
                    quint64 extractedEntries)
        : UnzipTask(std::move(id), std::move(name), archivePath, destination, extractedEntries,
                    openUnpackingFolders(archivePath, destination), fileSystem())
    {}

    Hook hook = [](quint64) { return Fault::None; };
    // Whether each job extracts without a working folder of its own.
    bool sharedWorkingFolder = false;
    // The hooks count entries in archive order, as one worker writes them.
    int workers = 1;
    // Called with each new job before it is queued.
    std::function<void(UnzipJob *)> created = [](UnzipJob *) {};
    mutable std::shared_ptr<UnzipJob> lastJob;

protected:
    std::shared_ptr<UnzipJob> createJob(const Fs::IFileSystem &, int downloads, const QString &archive,
                                        const QString &folder, quint64 count) const override
    {
        lastJob = std::make_shared<HookedJob>(downloads, archive, folder, count, hook, sharedWorkingFolder,
                                              workers);
        created(lastJob.get());
        return lastJob;
    }
};

// Holds the writer inside one entry (counted from 0) until the test lets it go on.
class Gate
{
public:
    explicit Gate(quint64 entry)
        : m_entry(entry)
    {}

    Hook hook()
    {
        return [this](quint64 entries) {
            if (entries == m_entry && !m_held.exchange(true)) {
                m_reached.release();
                m_release.acquire();
            }
            return Fault::None;
        };
    }

    void waitUntilHeld() { m_reached.acquire(); }
    void release() { m_release.release(); }

    // Waits until the writer is held, then lets it go on at the next turn of the event loop: the
    // one inside the wait of a pause called next, after it has asked the job to stop.
    void releaseInNextWait()
    {
        waitUntilHeld();
        QTimer::singleShot(0, [this] { release(); });
    }

private:
    const quint64 m_entry;
    std::atomic<bool> m_held{false};
    QSemaphore m_reached;
    QSemaphore m_release;
};

// The storage root of one test: the archive and the extraction folder in its ".tmp", the package
// folder in "sdks", and a folder outside that hostile archives aim at.
class Storage
{
public:
    Storage()
    {
        QDir(m_root.path()).mkpath("storage/.tmp");
        QDir(m_root.path()).mkpath("outside");
        QFile victim(outside() + "/victim.txt");
        victim.open(QIODevice::WriteOnly);
        victim.write("untouched");
    }

    bool isValid() const { return m_root.isValid(); }
    QString root() const { return m_root.path(); }
    QString archive() const { return m_root.filePath("storage/.tmp/pkg_1.zip"); }
    QString destination() const { return m_root.filePath("storage/sdks/pkg_1"); }
    QString extraction() const { return m_root.filePath("storage/.tmp/pkg_1"); }
    QString outside() const { return m_root.filePath("outside"); }

private:
    QTemporaryDir m_root;
};

QByteArray entryData(int index)
{
    return QByteArray("entry ").append(QByteArray::number(index)).append('\n').repeated(200);
}

QByteArray entryName(int index)
{
    return "pkg/e" + QByteArray::number(index) + ".txt";
}

// Ten plain files, one entry each, so that entry numbers are file numbers.
bool writeTenFiles(const QString &path)
{
    ArchiveWriter writer(path, Format::Zip);
    for (int i = 0; i < 10; ++i)
        writer.addFile(entryName(i), entryData(i));
    return writer.close();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file, folder and link below the folder, relative to it, sorted.
QStringList tree(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

bool waitForState(const Task &task, Task::State state)
{
    return QTest::qWaitFor([&] { return task.state() == state; }, WaitLimitMs);
}

// Unpacks the storage's archive for its destination; the state the task ends in.
Task::State unpack(const Storage &storage, int workers = 1)
{
    HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
    task.workers = workers;
    QSignalSpy finished(&task, &Task::finished);
    task.run();
    finished.wait(WaitLimitMs);
    return task.state();
}

// A zip archive of one stored file whose time is only the local date and time of its headers, as
// archivers without the extended time field write it: reading it converts to local time.
QByteArray zipWithLocalTimeOnly(const QByteArray &name, const QByteArray &data, const QDateTime &local)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    crc = ~crc;
    const QDate date = local.date();
    const QTime time = local.time();
    const auto dosTime = quint16(time.hour() << 11 | time.minute() << 5 | time.second() / 2);
    const auto dosDate = quint16((date.year() - 1980) << 9 | date.month() << 5 | date.day());
    QByteArray zip;
    QDataStream out(&zip, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // From the version needed on, the local header and the central directory's record agree.
    const auto sharedFields = [&] {
        out << quint16(10) << quint16(0) << quint16(0) << dosTime << dosDate << crc << quint32(data.size())
            << quint32(data.size()) << quint16(name.size()) << quint16(0);
    };
    out << quint32(0x04034b50);
    sharedFields();
    out.writeRawData(name.constData(), name.size());
    out.writeRawData(data.constData(), data.size());
    const auto directory = quint32(out.device()->pos());
    // Made on a Unix system: the mode is in the upper half of the external attributes.
    out << quint32(0x02014b50) << quint16(3 << 8 | 20);
    sharedFields();
    out << quint16(0) << quint16(0) << quint16(0) << quint32(0100644u << 16) << quint32(0);
    out.writeRawData(name.constData(), name.size());
    const auto directorySize = quint32(out.device()->pos()) - directory;
    out << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(1) << quint16(1) << directorySize
        << directory << quint16(0);
    return zip;
}

ino_t inode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

Q_DECLARE_METATYPE(Pk::Task::State)
Q_DECLARE_METATYPE(ArchiveWriter::Format)
Q_DECLARE_METATYPE(Fault)

struct HostileEntry
{
    char kind; // 'f' file, 'l' symbolic link, 'h' hard link, 'c' and 'b' devices, 'p' pipe
    QByteArray name;
    QByteArray target;
};
Q_DECLARE_METATYPE(QVector<HostileEntry>)

// The fallback to absolute paths, as logged by every job of this process (the log says it once).
std::atomic<int> g_fallbackWarnings{0};
QtMessageHandler g_previousHandler = nullptr;

void countFallbackWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("No working folder of its own")))
        ++g_fallbackWarnings;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

enum class Damage { None, Header, CentralDirectory, NotAnArchive };
Q_DECLARE_METATYPE(Damage)

class tst_PkUnzip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Under the test library's own handler, which it installs as the run begins.
    void initTestCase() { g_previousHandler = qInstallMessageHandler(countFallbackWarnings); }
    void unpacksIntoPlace_data();
    void unpacksIntoPlace();
    void relativePaths_data();
    void relativePaths();
    void hardLinkStaysInside();
    void metadataThatOutlivesThePackageIsDropped();
    void namesBeyondAsciiInTheCLocale_data();
    void namesBeyondAsciiInTheCLocale();
    void refusesHostileArchive_data();
    void refusesHostileArchive();
    void pauseKeepsEntriesAndResumeGoesOn_data();
    void pauseKeepsEntriesAndResumeGoesOn();
    void resumeStartsOverWhenFolderIsGone();
    void stopAndPauseReturnWithoutWaiting_data();
    void stopAndPauseReturnWithoutWaiting();
    void stopWhilePaused();
    void aStopWhileItsJobRunsWins_data();
    void aStopWhileItsJobRunsWins();
    void waitForEndedJob_data();
    void waitForEndedJob();
    void fullDiskSuspendsAndResumeRewritesEntry();
    void warningIsLoggedNotFailed();
    void refusedOperationsChangeNothing();
    void failures_data();
    void failures();
    void aStandingFolderOfThePackageIsKept_data();
    void aStandingFolderOfThePackageIsKept();
    void sharedWorkingFolderIsLoggedOncePerProcess();
    void workersFollowTheEntries_data();
    void workersFollowTheEntries();
    void workersFollowTheCoresAvailable_data();
    void workersFollowTheCoresAvailable();
    void entryTimesKeepTheLocalTimeZone_data();
    void entryTimesKeepTheLocalTimeZone();
};

void tst_PkUnzip::unpacksIntoPlace_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<bool>("sharedWorkingFolder");
    QTest::addColumn<int>("workers");
    for (const int workers : {1, 4}) {
        for (const bool shared : {false, true}) {
            const char *way = shared ? ", shared working folder" : "";
            QTest::addRow("zip%s, %d workers", way, workers) << Format::Zip << shared << workers;
            QTest::addRow("tar.gz%s, %d workers", way, workers) << Format::TarGz << shared << workers;
        }
    }
}

void tst_PkUnzip::unpacksIntoPlace()
{
    QFETCH(Format, format);
    QFETCH(bool, sharedWorkingFolder);
    QFETCH(int, workers);
    Storage storage;
    QVERIFY(storage.isValid());
    ArchiveWriter writer(storage.archive(), format);
    writer.addFolder("pkg/");
    writer.addFile("pkg/a.txt", "alpha");
    writer.addFolder("pkg/sub/");
    writer.addFile("pkg/sub/b.txt", "beta");
    writer.addFolder("pkg/bin/");
    writer.addFile("pkg/bin/tool", "#!/bin/sh\n", 0755);
    writer.addFolder("pkg/lib/");
    writer.addFile("pkg/lib/libx.so.1", "library");
    writer.addSymlink("pkg/lib/libx.so", "libx.so.1");
    writer.addSymlink("pkg/bin/lib", "../lib");
    QVERIFY(writer.close());
    const qint64 archiveSize = QFileInfo(storage.archive()).size();

    HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
    task.sharedWorkingFolder = sharedWorkingFolder;
    task.workers = workers;
    QSignalSpy finished(&task, &Task::finished);
    task.run();
    QCOMPARE(task.state(), Task::State::Running);
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Completed);
    const QString dst = storage.destination();
    QCOMPARE(tree(dst), (QStringList{"a.txt", "bin", "bin/lib", "bin/tool", "lib", "lib/libx.so",
                                     "lib/libx.so.1", "sub", "sub/b.txt"}));
    QCOMPARE(readFile(dst + "/a.txt"), QByteArray("alpha"));
    QCOMPARE(readFile(dst + "/sub/b.txt"), QByteArray("beta"));
    QVERIFY(QFileInfo(dst + "/bin/tool").permissions() & QFile::ExeOwner);
    QVERIFY(!(QFileInfo(dst + "/a.txt").permissions() & QFile::ExeOwner));
    QCOMPARE(QFile::symLinkTarget(dst + "/lib/libx.so"), dst + "/lib/libx.so.1");
    QCOMPARE(QFile::symLinkTarget(dst + "/bin/lib"), dst + "/lib");
    QCOMPARE(readFile(dst + "/bin/lib/libx.so"), QByteArray("library"));
    QVERIFY(!QFileInfo::exists(storage.archive()));
    QVERIFY(!QFileInfo::exists(storage.extraction()));
    QCOMPARE(task.total(), archiveSize);
    // Done is all of it, whichever way the entries were dealt out.
    QCOMPARE(task.current(), archiveSize);
}

void tst_PkUnzip::relativePaths_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<bool>("namedTwice");
    QTest::addColumn<int>("workers");
    for (const int workers : {1, 4}) {
        QTest::addRow("zip, %d workers", workers) << Format::Zip << false << workers;
        QTest::addRow("zip naming a path twice, %d workers", workers) << Format::Zip << true << workers;
        QTest::addRow("tar.gz, %d workers", workers) << Format::TarGz << false << workers;
    }
}

// The paths are taken relative to the working folder of the caller, which the threads that unpack
// leave for the destination folder.
void tst_PkUnzip::relativePaths()
{
    QFETCH(Format, format);
    QFETCH(bool, namedTwice);
    QFETCH(int, workers);
    Storage storage;
    QVERIFY(storage.isValid());
    ArchiveWriter writer(storage.archive(), format);
    writer.addFile("pkg/a.txt", "alpha");
    writer.addFile("pkg/sub/b.txt", namedTwice ? "first" : "beta");
    if (namedTwice)
        writer.addFile("pkg/sub/b.txt", "beta");
    QVERIFY(writer.close());
    const QString previous = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    QVERIFY(QDir::setCurrent(storage.root()));
    const QDir root(storage.root());

    HookedUnzipTask task("pkg", "Package", root.relativeFilePath(storage.archive()),
                         root.relativeFilePath(storage.destination()), 0);
    task.workers = workers;
    QSignalSpy finished(&task, &Task::finished);
    task.run();
    QVERIFY(finished.wait(WaitLimitMs));
    QCOMPARE(task.state(), Task::State::Completed);
    QCOMPARE(readFile(storage.destination() + "/a.txt"), QByteArray("alpha"));
    QCOMPARE(readFile(storage.destination() + "/sub/b.txt"), QByteArray("beta"));
}

void tst_PkUnzip::hardLinkStaysInside()
{
    Storage storage;
    QVERIFY(storage.isValid());
    ArchiveWriter writer(storage.archive(), Format::TarGz);
    writer.addFile("pkg/a.txt", "alpha");
    writer.addHardlink("pkg/sub/hard", "pkg/a.txt");
    QVERIFY(writer.close());

    QCOMPARE(unpack(storage), Task::State::Completed);
    const QString dst = storage.destination();
    QCOMPARE(readFile(dst + "/sub/hard"), QByteArray("alpha"));
    QCOMPARE(inode(dst + "/sub/hard"), inode(dst + "/a.txt"));
}

// A package needs no setuid or setgid bit, and a file flag such as immutable would keep its files
// from being removed by an uninstall.
void tst_PkUnzip::metadataThatOutlivesThePackageIsDropped()
{
    Storage storage;
    QVERIFY(storage.isValid());
    ArchiveWriter writer(storage.archive(), Format::TarGz);
    writer.addFile("pkg/setuid", "#!/bin/sh\n", 04755);
    writer.addFile("pkg/setgid", "#!/bin/sh\n", 02755);
    writer.addFlaggedFile("pkg/immutable", "kept", "schg");
    writer.addFlaggedFile("pkg/appendonly", "kept", "sappnd");
    QVERIFY(writer.close());

    QCOMPARE(unpack(storage), Task::State::Completed);
    const QString dst = storage.destination();
    for (const char *name : {"setuid", "setgid"}) {
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(dst + "/" + name).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0755));
    }
    QCOMPARE(readFile(dst + "/immutable"), QByteArray("kept"));
    QVERIFY(QDir(dst).removeRecursively());
}

void tst_PkUnzip::namesBeyondAsciiInTheCLocale_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<int>("workers");
    for (const int workers : {1, 4}) {
        QTest::addRow("zip, %d workers", workers) << Format::Zip << workers;
        QTest::addRow("tar.gz, %d workers", workers) << Format::TarGz << workers;
    }
}

// Names are UTF-8 on disk as in the archive, whatever the locale says.
void tst_PkUnzip::namesBeyondAsciiInTheCLocale()
{
    QFETCH(Format, format);
    QFETCH(int, workers);
    Storage storage;
    QVERIFY(storage.isValid());
    const QByteArray previous = setlocale(LC_ALL, nullptr);
    auto restore = qScopeGuard([&] { setlocale(LC_ALL, previous.constData()); });
    QVERIFY(setlocale(LC_ALL, "C.UTF-8"));
    {
        ArchiveWriter writer(storage.archive(), format);
        writer.addFile("pkg/façade.txt", "front");
        writer.addFolder("pkg/данные/");
        writer.addFile("pkg/данные/x.txt", "data");
        writer.addSymlink("pkg/ссылка", "данные/x.txt");
        QVERIFY(writer.close());
    }
    QVERIFY(setlocale(LC_ALL, "C"));
    Fakes::LogCapture log;

    QCOMPARE(unpack(storage, workers), Task::State::Completed);
    QCOMPARE(log.texts(QtCriticalMsg, "Pk"), QStringList());
    const QByteArray dst = QFile::encodeName(storage.destination());
    const auto contents = [&dst](const QByteArray &name) {
        QFile file;
        const int fd = ::open((dst + "/" + name).constData(), O_RDONLY);
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return QByteArray();
        return file.readAll();
    };
    QCOMPARE(contents("façade.txt"), QByteArray("front"));
    QCOMPARE(contents("данные/x.txt"), QByteArray("data"));
    QCOMPARE(contents("ссылка"), QByteArray("data"));
}

void tst_PkUnzip::refusesHostileArchive_data()
{
    // "@OUT@" stands for the absolute path of the folder outside the storage.
    QTest::addColumn<Format>("format");
    QTest::addColumn<QVector<HostileEntry>>("entries");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("sharedWorkingFolder");
    QTest::addColumn<int>("workers");

    struct Row
    {
        const char *name;
        Format format;
        QVector<HostileEntry> entries;
        Damage damage;
    };
    const HostileEntry first{'f', "pkg/a.txt", {}};
    const Row rows[] = {
        {"dot-dot entry", Format::TarGz, {first, {'f', "pkg/../../escaped.txt", {}}}, Damage::None},
        {"dot-dot entry in zip", Format::Zip, {first, {'f', "pkg/../../../escaped.txt", {}}}, Damage::None},
        {"absolute entry", Format::TarGz, {first, {'f', "@OUT@/absolute.txt", {}}}, Damage::None},
        {"absolute link out, then an entry through it", Format::TarGz,
         {{'l', "pkg/link", "@OUT@"}, {'f', "pkg/link/through.txt", {}}}, Damage::None},
        {"relative link out, then an entry through it", Format::Zip,
         {{'l', "pkg/link", "../../../outside"}, {'f', "pkg/link/through.txt", {}}}, Damage::None},
        {"entry through a link inside", Format::TarGz,
         {{'f', "pkg/sub/a.txt", {}}, {'l', "pkg/here", "sub"}, {'f', "pkg/here/b.txt", {}}}, Damage::None},
        // Links are made after the files: the check may not depend on where the link stands.
        {"link inside, then an entry through it, in zip", Format::Zip,
         {{'f', "pkg/sub/a.txt", {}}, {'l', "pkg/here", "sub"}, {'f', "pkg/here/b.txt", {}}}, Damage::None},
        {"entry, then a link inside in the way of its folder, in zip", Format::Zip,
         {{'f', "pkg/sub/a.txt", {}}, {'f', "pkg/here/b.txt", {}}, {'l', "pkg/here", "sub"}}, Damage::None},
        {"entry, then a link out in the way of its folder, in zip", Format::Zip,
         {{'f', "pkg/link/through.txt", {}}, {'l', "pkg/link", "../../../outside"}}, Damage::None},
        {"link climbing out through another link", Format::TarGz,
         {{'l', "pkg/self", "."}, {'l', "pkg/up", "self/.."}}, Damage::None},
        {"hard link to an absolute path", Format::Tar, {first, {'h', "pkg/hard", "@OUT@/victim.txt"}},
         Damage::None},
        {"hard link climbing out", Format::TarGz,
         {first, {'h', "pkg/hard", "pkg/../../../outside/victim.txt"}}, Damage::None},
        // At the top, a second name of "sub/up -> .." points out of the folder.
        {"hard link to a symbolic link inside", Format::TarGz,
         {{'l', "pkg/sub/up", ".."}, {'h', "pkg/h", "pkg/sub/up"}}, Damage::None},
        {"character device", Format::Tar, {first, {'c', "pkg/null", {}}}, Damage::None},
        {"block device", Format::Tar, {first, {'b', "pkg/disk", {}}}, Damage::None},
        {"named pipe", Format::Tar, {first, {'p', "pkg/pipe", {}}}, Damage::None},
        {"damaged header", Format::Tar, {first, {'f', "pkg/b.txt", {}}}, Damage::Header},
        {"zip cut in its central directory", Format::Zip, {first, {'f', "pkg/b.txt", {}}},
         Damage::CentralDirectory},
        {"not an archive", Format::Zip, {first}, Damage::NotAnArchive},
    };
    for (const int workers : {1, 4}) {
        for (const bool shared : {false, true}) {
            for (const Row &row : rows) {
                QTest::addRow("%s%s, %d workers", row.name, shared ? ", shared working folder" : "", workers)
                    << row.format << row.entries << row.damage << shared << workers;
            }
        }
    }
}

void tst_PkUnzip::refusesHostileArchive()
{
    QFETCH(Format, format);
    QFETCH(QVector<HostileEntry>, entries);
    QFETCH(Damage, damage);
    QFETCH(bool, sharedWorkingFolder);
    QFETCH(int, workers);
    Storage storage;
    QVERIFY(storage.isValid());
    const QByteArray outside = QFile::encodeName(storage.outside());
    {
        ArchiveWriter writer(storage.archive(), format);
        for (const HostileEntry &entry : entries) {
            const QByteArray name = QByteArray(entry.name).replace("@OUT@", outside);
            const QByteArray target = QByteArray(entry.target).replace("@OUT@", outside);
            if (entry.kind == 'l')
                writer.addSymlink(name, target);
            else if (entry.kind == 'h')
                writer.addHardlink(name, target);
            else if (entry.kind == 'c')
                writer.addSpecial(name, AE_IFCHR);
            else if (entry.kind == 'b')
                writer.addSpecial(name, AE_IFBLK);
            else if (entry.kind == 'p')
                writer.addSpecial(name, AE_IFIFO);
            else
                writer.addFile(name, "payload");
        }
        QVERIFY(writer.close());
    }
    QFile archive(storage.archive());
    QVERIFY(archive.open(QIODevice::ReadWrite));
    if (damage == Damage::Header) {
        // The second header follows the first header and the first file's data block.
        archive.seek(1024);
        archive.write("X");
    } else if (damage == Damage::CentralDirectory) {
        // The end record is 22 bytes long: a few more reach into the directory before it.
        archive.resize(archive.size() - 30);
    } else if (damage == Damage::NotAnArchive) {
        archive.resize(0);
        archive.write(QByteArray("\x01\x02 plainly not an archive \xfe\xff").repeated(40));
    }
    archive.close();
    const QStringList before = tree(storage.root());
    Fakes::LogCapture log;

    HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
    task.sharedWorkingFolder = sharedWorkingFolder;
    task.workers = workers;
    QSignalSpy finished(&task, &Task::finished);
    task.run();
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Failed);
    QCOMPARE(log.texts(QtCriticalMsg, "Pk").size(), 1);
    QStringList expected = before;
    expected.removeOne("storage/.tmp/pkg_1.zip");
    QCOMPARE(tree(storage.root()), expected);
    QCOMPARE(readFile(storage.outside() + "/victim.txt"), QByteArray("untouched"));
}

void tst_PkUnzip::pauseKeepsEntriesAndResumeGoesOn_data()
{
    // What the user does after the pause, while the job still writes its entry.
    QTest::addColumn<QString>("then");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("a resume") << "resume";
    QTest::newRow("a cancel") << "cancel";
}

// The pause returns while the job writes an entry; the job ends after it, and the entries written
// are kept. A resume meanwhile goes on once that job has ended, never beside it.
void tst_PkUnzip::pauseKeepsEntriesAndResumeGoesOn()
{
    QFETCH(QString, then);
    Storage storage;
    QVERIFY(storage.isValid());
    QVERIFY(writeTenFiles(storage.archive()));
    Gate gate(2);
    HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
    task.hook = gate.hook();
    std::vector<std::shared_ptr<UnzipJob>> jobs;
    bool besideAnother = false;
    task.created = [&](UnzipJob *) {
        for (const auto &job : jobs)
            besideAnother = besideAnother || !job->hasEnded();
        jobs.push_back(task.lastJob);
    };
    QSignalSpy settled(&task, &UnzipTask::settled);
    QSignalSpy finished(&task, &Task::finished);
    task.run();
    gate.waitUntilHeld();
    // A wait inside the pause would run this, and let the held writer go on.
    bool asking = true;
    bool waitedInside = false;
    QTimer::singleShot(0, this, [&] {
        waitedInside = asking;
        if (asking)
            gate.release();
    });

    task.pause();
    asking = false;

    QVERIFY(!waitedInside);
    QCOMPARE(task.state(), Task::State::Paused);
    if (then == "resume") {
        task.resume();
        QCOMPARE(task.state(), Task::State::Running);
        gate.release();
        QVERIFY(finished.wait(WaitLimitMs));
        QCOMPARE(task.state(), Task::State::Completed);
        QCOMPARE(jobs.size(), size_t(2));
        QVERIFY(!besideAnother);
        QCOMPARE(tree(storage.destination()).size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(readFile(storage.destination() + "/e" + QString::number(i) + ".txt"), entryData(i));
        return;
    }
    if (then == "cancel") {
        task.stop();
        gate.release();
        QTRY_COMPARE_WITH_TIMEOUT(task.state(), Task::State::Stopped, WaitLimitMs);
        QVERIFY(!QFileInfo::exists(storage.archive()));
        QVERIFY(!QFileInfo::exists(storage.extraction()));
        QVERIFY(!QFileInfo::exists(storage.destination()));
        return;
    }
    gate.release();
    QVERIFY(settled.wait(WaitLimitMs));
    QCOMPARE(task.state(), Task::State::Paused);
    QCOMPARE(task.extractedEntries(), quint64(3));
    QCOMPARE(tree(storage.extraction()), (QStringList{"e0.txt", "e1.txt", "e2.txt"}));
    QVERIFY(QFileInfo::exists(storage.archive()));

    // An entry written before the pause is not written again.
    QFile written(storage.extraction() + "/e0.txt");
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    written.write("kept");
    written.close();
    task.resume();
    QCOMPARE(task.state(), Task::State::Running);
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Completed);
    QCOMPARE(readFile(storage.destination() + "/e0.txt"), QByteArray("kept"));
    for (int i = 1; i < 10; ++i)
        QCOMPARE(readFile(storage.destination() + "/e" + QString::number(i) + ".txt"), entryData(i));
    QVERIFY(!QFileInfo::exists(storage.archive()));
}

void tst_PkUnzip::resumeStartsOverWhenFolderIsGone()
{
    Storage storage;
    QVERIFY(storage.isValid());
    QVERIFY(writeTenFiles(storage.archive()));

    UnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 7,
                   openUnpackingFolders(storage.archive(), storage.destination()), fileSystem());
    QSignalSpy finished(&task, &Task::finished);
    task.run();
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Completed);
    QCOMPARE(tree(storage.destination()).size(), 10);
    QCOMPARE(readFile(storage.destination() + "/e0.txt"), entryData(0));
}

void tst_PkUnzip::stopAndPauseReturnWithoutWaiting_data()
{
    QTest::addColumn<bool>("pause");
    // Whether the job is writing, or waits behind another one for the only worker thread.
    QTest::addColumn<bool>("started");
    QTest::addColumn<Task::State>("atOnce");
    QTest::addColumn<Task::State>("atEnd");
    QTest::newRow("stop while its job runs") << false << true << Task::State::Running << Task::State::Stopped;
    QTest::newRow("stop before its job starts") << false << false << Task::State::Stopped << Task::State::Stopped;
    QTest::newRow("pause before its job starts") << true << false << Task::State::Paused << Task::State::Paused;
}

void tst_PkUnzip::stopAndPauseReturnWithoutWaiting()
{
    QFETCH(bool, pause);
    QFETCH(bool, started);
    QFETCH(Task::State, atOnce);
    QFETCH(Task::State, atEnd);
    Tbb::Queue *queue = Tbb::Queue::instance();
    const int threads = queue->getMaximumNumberOfThreads();
    queue->setMaximumNumberOfThreads(1);
    const auto restore = qScopeGuard([&] { queue->setMaximumNumberOfThreads(threads); });
    Storage first;
    Storage second;
    QVERIFY(first.isValid() && second.isValid());
    QVERIFY(writeTenFiles(first.archive()));
    QVERIFY(writeTenFiles(second.archive()));
    Gate gate(4);
    HookedUnzipTask running("first", "First", first.archive(), first.destination(), 0);
    running.hook = gate.hook();
    HookedUnzipTask waiting("second", "Second", second.archive(), second.destination(), 0);
    running.run();
    gate.waitUntilHeld();
    waiting.run();
    HookedUnzipTask &asked = started ? running : waiting;
    HookedUnzipTask &other = started ? waiting : running;
    const Storage &storage = started ? first : second;
    QSignalSpy finished(&asked, &Task::finished);
    // A wait inside the call would run this, and let the held writer go on.
    bool asking = true;
    bool waitedInside = false;
    QTimer::singleShot(0, this, [&] {
        waitedInside = asking;
        gate.release();
    });

    if (pause)
        asked.pause();
    else
        asked.stop();
    asking = false;

    QVERIFY(!waitedInside);
    QCOMPARE(asked.state(), atOnce);
    QCOMPARE(finished.size(), atOnce == Task::State::Stopped ? 1 : 0);
    // Every end posted once the queue is idle.
    QTRY_VERIFY(queue->isIdle() && other.state() != Task::State::Running);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(asked.state(), atEnd);
    QCOMPARE(other.state(), Task::State::Completed);
    if (!started)
        QCOMPARE(asked.lastJob->getStatus(), Tbb::JobInterface::New);
    QCOMPARE(asked.extractedEntries(), quint64(0));
    QCOMPARE(finished.size(), pause ? 0 : 1);
    QCOMPARE(QFileInfo::exists(storage.archive()), pause);
    QVERIFY(!QFileInfo::exists(storage.extraction()));
    QVERIFY(!QFileInfo::exists(storage.destination()));
}

void tst_PkUnzip::stopWhilePaused()
{
    Storage storage;
    QVERIFY(storage.isValid());
    QVERIFY(writeTenFiles(storage.archive()));
    HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
    Gate gate(1);
    task.hook = gate.hook();
    QSignalSpy settled(&task, &UnzipTask::settled);
    task.run();
    gate.waitUntilHeld();
    task.pause();
    gate.release();
    QVERIFY(settled.wait(WaitLimitMs));
    QCOMPARE(task.state(), Task::State::Paused);
    task.lastJob.reset();

    task.stop();

    QCOMPARE(task.state(), Task::State::Stopped);
    QVERIFY(!task.lastJob);
    QVERIFY(!QFileInfo::exists(storage.archive()));
    QVERIFY(!QFileInfo::exists(storage.extraction()));
}

void tst_PkUnzip::aStopWhileItsJobRunsWins_data()
{
    // The entry (of ten, counted from 0) being written at the stop, and what it then meets.
    QTest::addColumn<quint64>("entry");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("pauseAfter");
    QTest::newRow("then a pause, as the session's end makes") << quint64(4) << Fault::None << true;
    QTest::newRow("while the disk fills") << quint64(4) << Fault::DiskFull << false;
}

// What the user cancelled is neither kept for a resume nor installed, whatever the job meets after
// the stop.
void tst_PkUnzip::aStopWhileItsJobRunsWins()
{
    QFETCH(quint64, entry);
    QFETCH(Fault, fault);
    QFETCH(bool, pauseAfter);
    Storage storage;
    QVERIFY(storage.isValid());
    QVERIFY(writeTenFiles(storage.archive()));
    Gate gate(entry);
    HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
    task.hook = [&gate, hold = gate.hook(), entry, fault](quint64 entries) {
        hold(entries);
        return entries == entry ? fault : Fault::None;
    };
    task.run();
    gate.waitUntilHeld();

    task.stop();
    QCOMPARE(task.state(), Task::State::Running);
    if (pauseAfter)
        task.pause();
    gate.release();

    QTRY_COMPARE_WITH_TIMEOUT(task.state(), Task::State::Stopped, WaitLimitMs);
    QVERIFY(!QFileInfo::exists(storage.archive()));
    QVERIFY(!QFileInfo::exists(storage.extraction()));
    QVERIFY(!QFileInfo::exists(storage.destination()));
}

void tst_PkUnzip::waitForEndedJob_data()
{
    QTest::addColumn<bool>("pause");
    // Asked from a queued call, as the creator's cancel is: the job's end is queued behind it.
    QTest::addColumn<bool>("queued");
    QTest::addColumn<Task::State>("state");
    // The job had written its last entry before being asked to stop: what the user cancelled
    // before it showed as installed is not installed.
    QTest::newRow("pause") << true << false << Task::State::Paused;
    QTest::newRow("stop") << false << false << Task::State::Stopped;
    QTest::newRow("pause from a queued call") << true << true << Task::State::Paused;
    QTest::newRow("stop from a queued call") << false << true << Task::State::Stopped;
}

void tst_PkUnzip::waitForEndedJob()
{
    QFETCH(bool, pause);
    QFETCH(bool, queued);
    QFETCH(Task::State, state);
    Storage storage;
    QVERIFY(storage.isValid());
    QVERIFY(writeTenFiles(storage.archive()));
    HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
    QSemaphore ended;
    task.created = [&](UnzipJob *job) {
        connect(job, &UnzipJob::done, this, [&] { ended.release(); }, Qt::DirectConnection);
    };
    const auto ask = [&] {
        if (pause)
            task.pause();
        else
            task.stop();
    };
    bool asking = false;
    bool waitedInside = false;
    bool looked = false;
    if (queued) {
        QMetaObject::invokeMethod(
            this,
            [&] {
                // A wait for the end inside this call never sees it: the end was posted before the
                // call began, and the event loop finds nothing new to deliver. This hands it over.
                // Not a call of the next turn: posted, it would wake the wait, and the end with it.
                QTimer::singleShot(1, this, [&] {
                    waitedInside = asking;
                    looked = true;
                    QCoreApplication::sendPostedEvents();
                });
                asking = true;
                ask();
                asking = false;
            },
            Qt::QueuedConnection);
    }
    task.run();
    // Without the event loop, the job's end waits, unhandled, for the pause or the stop; it has
    // been posted once the worker thread is back for work.
    ended.acquire();
    while (!Tbb::Queue::instance()->isIdle())
        QThread::yieldCurrentThread();
    QCOMPARE(task.state(), Task::State::Running);

    if (queued)
        QTRY_VERIFY(looked);
    else
        ask();

    QVERIFY(!waitedInside);
    QCOMPARE(task.state(), state);
    QCOMPARE(task.extractedEntries(), pause ? quint64(10) : quint64(0));
    QCOMPARE(QFileInfo::exists(storage.archive()), pause);
    QCOMPARE(QFileInfo::exists(storage.extraction()), pause);
    QVERIFY(!QFileInfo::exists(storage.destination()));
}

void tst_PkUnzip::fullDiskSuspendsAndResumeRewritesEntry()
{
    Storage storage;
    QVERIFY(storage.isValid());
    QVERIFY(writeTenFiles(storage.archive()));
    std::atomic<bool> failed{false};
    HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
    task.hook = [&](quint64 entries) {
        return entries == 5 && !failed.exchange(true) ? Fault::DiskFull : Fault::None;
    };

    task.run();
    QVERIFY(waitForState(task, Task::State::Suspended));

    QCOMPARE(task.error(), Task::Error::NoDiskSpace);
    QCOMPARE(task.extractedEntries(), quint64(5));
    QVERIFY(QFileInfo::exists(storage.archive()));
    // The interrupted entry is on disk, but not whole.
    const QByteArray interrupted = readFile(storage.extraction() + "/e5.txt");
    QVERIFY(interrupted.startsWith(entryData(5).left(100)));
    QVERIFY(interrupted != entryData(5));

    QSignalSpy finished(&task, &Task::finished);
    task.resume();
    QCOMPARE(task.error(), Task::Error::None);
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Completed);
    QCOMPARE(readFile(storage.destination() + "/e5.txt"), entryData(5));
    QCOMPARE(tree(storage.destination()).size(), 10);
}

void tst_PkUnzip::warningIsLoggedNotFailed()
{
    Storage storage;
    QVERIFY(storage.isValid());
    QVERIFY(writeTenFiles(storage.archive()));
    HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
    task.hook = [](quint64 entries) { return entries == 1 ? Fault::Warning : Fault::None; };
    Fakes::LogCapture log;
    QSignalSpy finished(&task, &Task::finished);

    task.run();
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Completed);
    const QStringList warnings = log.texts(QtWarningMsg, "Pk");
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains("e1.txt"));
    QVERIFY(warnings.first().contains("Can't restore time"));
    QCOMPARE(readFile(storage.destination() + "/e1.txt"), entryData(1));
}

void tst_PkUnzip::refusedOperationsChangeNothing()
{
    Storage storage;
    QVERIFY(storage.isValid());
    QVERIFY(writeTenFiles(storage.archive()));
    UnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0,
                   openUnpackingFolders(storage.archive(), storage.destination()), fileSystem());
    QSignalSpy changed(&task, &Task::stateChanged);
    Fakes::LogCapture log;

    task.pause();
    task.resume();
    task.stop();
    task.retry();
    QCOMPARE(task.state(), Task::State::New);
    QCOMPARE(log.softAsserts().size(), 3);

    QSignalSpy finished(&task, &Task::finished);
    task.run();
    task.resume();
    task.run();
    QCOMPARE(log.softAsserts().size(), 5);
    QVERIFY(finished.wait(WaitLimitMs));
    QCOMPARE(task.state(), Task::State::Completed);
    QCOMPARE(changed.size(), 2);
    task.stop();
    task.pause();
    QCOMPARE(task.state(), Task::State::Completed);
    QCOMPARE(log.softAsserts().size(), 7);
}

void tst_PkUnzip::failures_data()
{
    QTest::addColumn<bool>("archiveExists");
    QTest::addColumn<bool>("destinationExists");
    QTest::addColumn<bool>("emptyDestination");
    QTest::addColumn<int>("workers");
    for (const int workers : {1, 4}) {
        QTest::addRow("archive missing, %d workers", workers) << false << false << false << workers;
        QTest::addRow("package folder already there, %d workers", workers) << true << true << false << workers;
        QTest::addRow("no destination, %d workers", workers) << true << false << true << workers;
    }
}

void tst_PkUnzip::failures()
{
    QFETCH(bool, archiveExists);
    QFETCH(bool, destinationExists);
    QFETCH(bool, emptyDestination);
    QFETCH(int, workers);
    Storage storage;
    QVERIFY(storage.isValid());
    if (archiveExists)
        QVERIFY(writeTenFiles(storage.archive()));
    if (destinationExists) {
        QVERIFY(QDir().mkpath(storage.destination()));
        QFile installed(storage.destination() + "/installed.txt");
        QVERIFY(installed.open(QIODevice::WriteOnly));
    }
    // Nothing may land in the working folder, whatever the destination.
    QTemporaryDir workingFolder;
    const QString previousWorkingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingFolder.path()));
    auto restore = qScopeGuard([&] { QDir::setCurrent(previousWorkingFolder); });

    HookedUnzipTask task("pkg", "Package", storage.archive(),
                         emptyDestination ? QString() : storage.destination(), 0);
    task.workers = workers;
    QSignalSpy finished(&task, &Task::finished);
    task.run();
    QVERIFY(task.state() == Task::State::Failed || finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Failed);
    QCOMPARE(finished.size(), 1);
    // Without a destination there are no folders to go through: the unpacking touches nothing.
    QCOMPARE(QFileInfo::exists(storage.archive()), emptyDestination);
    QVERIFY(!QFileInfo::exists(storage.extraction()));
    QCOMPARE(tree(storage.destination()),
             destinationExists ? QStringList{"installed.txt"} : QStringList{});
    QCOMPARE(tree(workingFolder.path()), QStringList{});
}

void tst_PkUnzip::aStandingFolderOfThePackageIsKept_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a folder of the package") << "package" << true;
    QTest::newRow("a folder of another package") << "other" << false;
    QTest::newRow("a link to a folder of the package") << "link" << false;
    QTest::newRow("the package's manifest as a link") << "manifest link" << false;
    QTest::newRow("another account's folder of the package") << "others" << false;
}

// An install of the package that a cancel met at its end, or one whose record was lost, left its
// folder in the place: an unpacking of the same package keeps it as the install, with what the
// user put there, and removes its own copy. What is not this package's own folder there stays,
// and the unpacking fails.
void tst_PkUnzip::aStandingFolderOfThePackageIsKept()
{
    QFETCH(QString, standing);
    QFETCH(bool, kept);
    if (standing == "others" && ::geteuid() != 0)
        QSKIP("Another account's folder is made as root.");
    Storage storage;
    QVERIFY(storage.isValid());
    const QByteArray manifest = "<package id=\"pkg\"/>";
    ArchiveWriter writer(storage.archive(), Format::Zip);
    writer.addFile("pkg/manifest", manifest);
    writer.addFile("pkg/a.txt", "alpha");
    QVERIFY(writer.close());
    const QString elsewhere = storage.root() + "/elsewhere";
    const QString destination = storage.destination();
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(QDir().mkpath(elsewhere) && write(elsewhere + "/manifest", manifest));
    if (standing == "link") {
        QVERIFY(QDir().mkpath(QFileInfo(destination).path()));
        QVERIFY(QFile::link(elsewhere, destination));
    } else {
        QVERIFY(QDir().mkpath(destination));
        QVERIFY(write(destination + "/a.txt", "alpha, as the user changed it"));
        if (standing == "manifest link")
            QVERIFY(QFile::link(elsewhere + "/manifest", destination + "/manifest"));
        else
            QVERIFY(write(destination + "/manifest", standing == "other" ? "<package id=\"other\"/>" : manifest));
    }
    if (standing == "others")
        QCOMPARE(QProcess::execute("chown", {"-R", "65534:65534", destination}), 0);
    const QStringList before = tree(storage.root() + "/storage/sdks") + tree(elsewhere);

    Fakes::LogCapture log;
    HookedUnzipTask task("pkg", "Package", storage.archive(), destination, 0);
    QSignalSpy finished(&task, &Task::finished);
    task.run();
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), kept ? Task::State::Completed : Task::State::Failed);
    QCOMPARE(tree(storage.root() + "/storage/sdks") + tree(elsewhere), before);
    if (standing != "link")
        QCOMPARE(readFile(destination + "/a.txt"), QByteArray("alpha, as the user changed it"));
    QVERIFY(!QFileInfo::exists(storage.archive()));
    QVERIFY(!QFileInfo::exists(storage.extraction()));
    QCOMPARE(log.texts(QtCriticalMsg, "Pk").size(), kept ? 0 : 1);
}

// Whichever job of the process met the refusal first logged it; two more say nothing.
void tst_PkUnzip::sharedWorkingFolderIsLoggedOncePerProcess()
{
    for (int run = 0; run < 2; ++run) {
        Storage storage;
        QVERIFY(storage.isValid());
        ArchiveWriter writer(storage.archive(), Format::Zip);
        writer.addFile("pkg/a.txt", "alpha");
        QVERIFY(writer.close());
        HookedUnzipTask task("pkg", "Package", storage.archive(), storage.destination(), 0);
        task.sharedWorkingFolder = true;
        QSignalSpy finished(&task, &Task::finished);
        task.run();
        QVERIFY(finished.wait(WaitLimitMs));
        QCOMPARE(task.state(), Task::State::Completed);
    }
    QCOMPARE(g_fallbackWarnings.load(), 1);
}

void tst_PkUnzip::workersFollowTheEntries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("workers");
    const int parallel = UnzipJob::defaultWorkers();
    QTest::newRow("many small entries") << "small" << parallel;
    QTest::newRow("two large entries") << "large" << std::min(parallel, 2);
    QTest::newRow("one entry") << "one" << 1;
    QTest::newRow("no entries") << "empty" << 1;
    QTest::newRow("a large tar.gz") << "targz" << 1;
    QTest::newRow("not an archive") << "text" << 1;
}

// A zip archive is written by a worker per core, but never by more workers than it has entries.
void tst_PkUnzip::workersFollowTheEntries()
{
    QFETCH(QString, kind);
    QFETCH(int, workers);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("package"));
    QByteArray noise(256 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    if (kind == QLatin1String("small")) {
        QVERIFY(writeTenFiles(path));
    } else if (kind == QLatin1String("text")) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        QCOMPARE(text.write(noise), qint64(noise.size()));
    } else {
        ArchiveWriter writer(path, kind == QLatin1String("targz") ? Format::TarGz : Format::Zip);
        if (kind != QLatin1String("empty"))
            writer.addFile("pkg/a.bin", noise);
        if (kind == QLatin1String("large") || kind == QLatin1String("targz"))
            writer.addFile("pkg/b.bin", noise);
        QVERIFY(writer.close());
    }
    QFile archive(path);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QCOMPARE(UnzipJob::workersFor(archive.handle()), workers);
}

void tst_PkUnzip::workersFollowTheCoresAvailable_data()
{
    QTest::addColumn<int>("cores");
    QTest::newRow("one core") << 1;
    QTest::newRow("two cores") << 2;
    QTest::newRow("every core") << CPU_SETSIZE;
}

// The cores a process may use are fewer than the machine's under an affinity mask, as a container
// or `taskset` sets it: more workers than cores write no faster.
void tst_PkUnzip::workersFollowTheCoresAvailable()
{
    QFETCH(int, cores);
    cpu_set_t all;
    CPU_ZERO(&all);
    QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
    const auto restore = qScopeGuard([&] { sched_setaffinity(0, sizeof all, &all); });
    if (cores < CPU_COUNT(&all)) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&some) < cores; ++cpu) {
            if (CPU_ISSET(cpu, &all))
                CPU_SET(cpu, &some);
        }
        QCOMPARE(sched_setaffinity(0, sizeof some, &some), 0);
    }
    QCOMPARE(UnzipJob::defaultWorkers(), std::min({cores, CPU_COUNT(&all), UnzipJob::MAXIMUM_WORKERS}));
}

void tst_PkUnzip::entryTimesKeepTheLocalTimeZone_data()
{
    // TZ as the process starts, null when unset, and as it is once pinned.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QByteArray>("pinnedZone");
    QTest::newRow("TZ unset") << QByteArray() << QByteArray(":/etc/localtime");
    QTest::newRow("TZ empty") << QByteArray("") << QByteArray("");
    QTest::newRow("TZ nine hours east") << QByteArray("UTC-09") << QByteArray("UTC-09");
}

// Pinning the local time zone changes no time: a zip entry whose time is local time gets the same
// time on disk, and Qt names the same zone.
void tst_PkUnzip::entryTimesKeepTheLocalTimeZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, pinnedZone);
    const QString inChild = QStringLiteral("QUILLORY_TEST_TIME_ZONE_CHILD");
    if (!qEnvironmentVariableIsSet(qPrintable(inChild))) {
        // The C library reads the zone once per process and TZ may change only before any thread
        // starts: each row runs in a process of its own, started with TZ as the row gives it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(inChild, QStringLiteral("1"));
        environment.remove(QStringLiteral("TZ"));
        if (!zone.isNull())
            environment.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("entryTimesKeepTheLocalTimeZone:") + QString::fromLatin1(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(WaitLimitMs));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        return;
    }
    const QDateTime stamp(QDate(2021, 6, 15), QTime(10, 20, 30), Qt::LocalTime);
    const qint64 expected = stamp.toSecsSinceEpoch();
    const QByteArray zoneId = QTimeZone::systemTimeZoneId();
    Base::pinLocalTimeZone();
    QVERIFY(qEnvironmentVariableIsSet("TZ"));
    QCOMPARE(qgetenv("TZ"), pinnedZone);
    QCOMPARE(QTimeZone::systemTimeZoneId(), zoneId);
    // The programs it starts see TZ as it started.
    const QProcessEnvironment started = Base::startEnvironment();
    QCOMPARE(started.contains(QStringLiteral("TZ")), !zone.isNull());
    QCOMPARE(started.value(QStringLiteral("TZ")).toLatin1(), zone.isNull() ? QByteArray() : zone);

    Storage storage;
    QVERIFY(storage.isValid());
    QFile archive(storage.archive());
    QVERIFY(archive.open(QIODevice::WriteOnly));
    const QByteArray zip = zipWithLocalTimeOnly("pkg/a.txt", "alpha", stamp);
    QCOMPARE(archive.write(zip), qint64(zip.size()));
    archive.close();
    QCOMPARE(unpack(storage, UnzipJob::MAXIMUM_WORKERS), Task::State::Completed);
    const QFileInfo file(storage.destination() + "/a.txt");
    QCOMPARE(readFile(file.filePath()), QByteArray("alpha"));
    QCOMPARE(file.lastModified().toSecsSinceEpoch(), expected);
}

QTEST_GUILESS_MAIN(tst_PkUnzip)

#include "tst_pkunzip.moc"
