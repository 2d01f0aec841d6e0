#include <browser/InstanceMemory.h>
#include <browser/InstanceSocketAddress.h>
#include <browser/InstanceWire.h>
#include <fakes/base/MountNamespace.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/fs/Devices.h>
#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using App::Private::blockKey;
using App::Private::ConnectionType;
using App::Private::initMessage;

namespace {

// One started copy of the helper program, read line by line.
class Instance
{
public:
    Instance(const QStringList &arguments, const QString &program = QStringLiteral(INSTANCE_HELPER))
    {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.start();
    }

    ~Instance()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The next line printed, or an empty text when none comes in time.
    QString nextLine(int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && timer.elapsed() < timeoutMs) {
            if (!m_process.waitForReadyRead(int(timeoutMs - timer.elapsed())))
                break;
        }
        if (!m_process.canReadLine())
            return {};
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    // Ends a primary by closing its input; returns its exit code.
    int stop()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(5000);
        return m_process.exitCode();
    }

    bool waitForExit() { return m_process.waitForFinished(5000); }
    int exitCode() const { return m_process.exitCode(); }
    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

// "primary 0 <block name> <pid>"
struct Role
{
    QString role;
    quint32 id = 0;
    QString blockName;

    static Role parse(const QString &line)
    {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() != 4)
            return {};
        return {parts[0], parts[1].toUInt(), parts[2]};
    }
};

QString serverPath(const QString &blockName)
{
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(blockName);
}

QString messageLine(quint32 id, const QByteArray &bytes)
{
    return QStringLiteral("message %1 %2").arg(id).arg(QString::fromLatin1(bytes.toBase64()));
}

// The user "nobody", who stands for another local user.
constexpr uid_t OTHER_USER = 65534;

// Runs the action in a child that is another user; whether it went well.
bool asAnotherUser(const std::function<bool()> &action)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::setgid(OTHER_USER) != 0 || ::setuid(OTHER_USER) != 0)
            ::_exit(2);
        ::_exit(action() ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A child that is another user opens the file read-only and locks it, until this goes. The folders
// above the file are made passable for it meanwhile, as a home folder that others may enter is.
class LockedByAnotherUser
{
public:
    enum Kind { Flock, Posix, OpenFileDescription };

    explicit LockedByAnotherUser(const QString &path, Kind kind = Flock)
        : m_passable(path)
    {
        int locked[2];
        if (::pipe2(locked, O_CLOEXEC) != 0 || ::pipe2(m_release, O_CLOEXEC) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(m_release[1]);
            const QByteArray name = QFile::encodeName(path);
            const int fd = ::setgid(OTHER_USER) == 0 && ::setuid(OTHER_USER) == 0 ? ::open(name.constData(), O_RDONLY) : -1;
            struct flock record {};
            record.l_type = F_RDLCK;
            record.l_whence = SEEK_SET;
            const bool held = fd >= 0
                                && (kind == Flock  ? ::flock(fd, LOCK_EX | LOCK_NB) == 0
                                    : kind == Posix ? ::fcntl(fd, F_SETLK, &record) == 0
                                                    : ::fcntl(fd, F_OFD_SETLK, &record) == 0);
            const char done = held ? '1' : '0';
            char end = 0;
            ::_exit(::write(locked[1], &done, 1) == 1 && ::read(m_release[0], &end, 1) >= 0 ? 0 : 1);
        }
        ::close(locked[1]);
        ::close(m_release[0]);
        char done = 0;
        m_locked = m_child > 0 && ::read(locked[0], &done, 1) == 1 && done == '1';
        ::close(locked[0]);
    }

    ~LockedByAnotherUser()
    {
        ::close(m_release[1]);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }

    bool isLocked() const { return m_locked; }

private:
    const Fakes::FoldersPassableAbove m_passable;
    int m_release[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_locked = false;
};

// A FUSE file system whose server never answers, mounted at the folder while this lives: a look at
// a file of it waits for good, as one at a file of a network folder whose server is gone. Mounted
// only by root, in a mount namespace of the test's own.
class SilentFileSystem
{
public:
    explicit SilentFileSystem(const QString &point)
        : m_point(QFile::encodeName(point))
    {
        m_server = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        const QByteArray options = "fd=" + QByteArray::number(m_server) + ",rootmode=40000,user_id=0,group_id=0";
        m_mounted = m_server >= 0 && QDir().mkpath(point)
                    && ::mount("silent", m_point.constData(), "fuse", 0, options.constData()) == 0;
    }

    ~SilentFileSystem()
    {
        if (m_mounted)
            ::umount2(m_point.constData(), MNT_DETACH);
        if (m_server >= 0)
            ::close(m_server);
    }

    bool isMounted() const { return m_mounted; }

private:
    QByteArray m_point;
    int m_server = -1;
    bool m_mounted = false;
};

// Makes a subvolume beside the test's folders on btrfs and in it a file that bears the inode number
// of the file at the path, and locks that file through `file`, as a process of the user's may lock
// a file of its own.
bool lockSameInodeInAnotherSubvolume(const QString &path, QFile &file)
{
    struct stat target {};
    const QString subvolume = QDir(qEnvironmentVariable("TMPDIR")).filePath(QStringLiteral("subvolume"));
    QProcess making;
    making.start(QStringLiteral("btrfs"), {QStringLiteral("subvolume"), QStringLiteral("create"), subvolume});
    if (::stat(QFile::encodeName(path).constData(), &target) != 0 || !making.waitForFinished()
        || making.exitStatus() != QProcess::NormalExit || making.exitCode() != 0)
        return false;
    // A subvolume numbers its inodes itself, one after another from the same start.
    for (int n = 0;; ++n) {
        file.setFileName(QDir(subvolume).filePath(QString::number(n)));
        struct stat made {};
        if (!file.open(QIODevice::WriteOnly) || ::fstat(file.handle(), &made) != 0 || made.st_ino > target.st_ino)
            return false;
        if (made.st_ino == target.st_ino)
            return ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
        file.close();
    }
}

// Sets an environment variable until the end of the scope.
// A child built with the address sanitizer takes a library preloaded before its runtime.
QString withoutAsanLinkOrderCheck()
{
    const QString options = qEnvironmentVariable("ASAN_OPTIONS");
    return options + (options.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0");
}

class EnvironmentChange
{
public:
    EnvironmentChange(const char *name, const QString &value)
        : m_name(name)
        , m_previous(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentChange()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet;
};

// A folder that only its owner may enter, as a runtime folder is.
bool makePrivate(const QString &folder)
{
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class tst_InstanceGuard : public QObject
{
    Q_OBJECT

private:
    int m_counter = 0;

    // Names of their own for each test, so that parallel runs never meet.
    QStringList names()
    {
        return {QStringLiteral("guard%1_%2").arg(QCoreApplication::applicationPid()).arg(++m_counter),
                QStringLiteral("quillory-tests")};
    }

    // Starts a primary, or skips where the system refuses shared memory.
    bool startPrimary(Instance &instance, Role &role)
    {
        const QString line = instance.nextLine();
        role = Role::parse(line);
        if (role.role.isEmpty() && instance.waitForExit() && instance.exitCode() == 1
            && instance.errors().contains(QLatin1String("InstanceGuard:")))
            return false;
        return true;
    }

    // The names a program's starts use, from a primary that ends at once.
    bool learnNames(const QStringList &program, Role &role)
    {
        Instance first(program);
        return startPrimary(first, role) && first.stop() == 0;
    }

    // The lock that the primary of the helper started with these names holds on the user's data.
    static QString dataLockPath(const QStringList &program)
    {
        return QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
            .filePath(program[1] + QLatin1Char('/') + program[0] + QStringLiteral("/instance.lock"));
    }

    // Connects as the program does, however deep the socket's folder lies.
    static bool connectTo(QLocalSocket &socket, const QString &path)
    {
        const App::Private::InstanceSocketAddress address(QFileInfo(path).path(), QFileInfo(path).fileName());
        socket.connectToServer(address.address());
        return socket.waitForConnected(2000);
    }

    // A valid connection that sends "ping" and closes; the primary prints it when it ends.
    static void ping(const QString &blockName)
    {
        QLocalSocket socket;
        QVERIFY(connectTo(socket, serverPath(blockName)));
        socket.write(initMessage(blockName.toLatin1(), ConnectionType::Reconnect, 9) + "ping");
        QVERIFY(socket.waitForBytesWritten(2000));
        socket.disconnectFromServer();
    }

    // A later start hands its link to the running primary.
    static void aLaterStartForwards(Instance &primary, const QStringList &program, const QByteArray &link)
    {
        Instance secondary(program + QStringList{QString::fromUtf8(link)});
        QCOMPARE(Role::parse(secondary.nextLine()).role, QStringLiteral("secondary"));
        QCOMPARE(secondary.nextLine(), QStringLiteral("sent"));
        QCOMPARE(primary.nextLine(), QStringLiteral("started"));
        QCOMPARE(primary.nextLine(), messageLine(1, link));
    }

    // Starts the program held right after its n-th open of a lock, until release() ends the hold.
    static std::unique_ptr<Instance> startHeld(const QStringList &program, int occurrence, const QTemporaryDir &hold)
    {
        const EnvironmentChange preload("LD_PRELOAD", QStringLiteral(LOCK_HOLD_POINT));
        const EnvironmentChange sanitizer("ASAN_OPTIONS", withoutAsanLinkOrderCheck());
        const EnvironmentChange at("QUILLORY_HOLD_AFTER_OPEN", QStringLiteral("instance.lock"));
        const EnvironmentChange nth("QUILLORY_HOLD_OCCURRENCE", QString::number(occurrence));
        const EnvironmentChange marker("QUILLORY_HOLD_MARKER", hold.filePath(QStringLiteral("held")));
        const EnvironmentChange release("QUILLORY_HOLD_RELEASE", hold.filePath(QStringLiteral("release")));
        return std::make_unique<Instance>(program);
    }

    static bool isHeld(const QTemporaryDir &hold) { return QFileInfo::exists(hold.filePath(QStringLiteral("held"))); }
    static bool release(const QTemporaryDir &hold) { return QFile(hold.filePath(QStringLiteral("release"))).open(QIODevice::WriteOnly); }

    // Puts a new file, that a process locks as a live start does, at the path in one step.
    static bool putHeldFileAt(const QString &path, QFile &file)
    {
        file.setFileName(path + QStringLiteral(".new"));
        return file.open(QIODevice::WriteOnly) && file.write("another start's") > 0 && file.flush()
               && ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0
               && ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
    }

    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void aSecondStartForwardsItsLink()
    {
        const QStringList program = names();
        Instance primary(program);
        Role role;
        if (!startPrimary(primary, role))
            QSKIP("System V shared memory is refused here");
        QCOMPARE(role.role, QStringLiteral("primary"));
        QCOMPARE(role.id, 0u);
        QCOMPARE(role.blockName.size(), 44);

        const QByteArray link = "brakmorsdk://navigate?asset=a%20b";
        Instance secondary(program + QStringList{QString::fromUtf8(link)});
        const Role second = Role::parse(secondary.nextLine());
        QCOMPARE(second.role, QStringLiteral("secondary"));
        QCOMPARE(second.id, 1u);
        QCOMPARE(second.blockName, role.blockName);
        QCOMPARE(secondary.nextLine(), QStringLiteral("sent"));
        QVERIFY(secondary.waitForExit());
        QCOMPARE(secondary.exitCode(), 0);

        QCOMPARE(primary.nextLine(), QStringLiteral("started"));
        QCOMPARE(primary.nextLine(), messageLine(1, link));

        Instance third(program);
        QCOMPARE(Role::parse(third.nextLine()).id, 2u);
        QVERIFY(third.waitForExit());
        QCOMPARE(primary.nextLine(), QStringLiteral("started"));
        QCOMPARE(primary.nextLine(300), QString());
        QCOMPARE(primary.stop(), 0);
    }

    void aStartDecidedAtItsFirstTrySleepsNot_data()
    {
        QTest::addColumn<bool>("primaryRuns");
        QTest::newRow("first start") << false;
        QTest::newRow("start beside the primary") << true;
    }

    // Starts at one moment take turns by sleeping before they try again, never before their first
    // try: a start that becomes the primary, or reaches it, at once has slept for nothing.
    void aStartDecidedAtItsFirstTrySleepsNot()
    {
        QFETCH(bool, primaryRuns);
        const QStringList program = names();
        std::unique_ptr<Instance> primary;
        if (primaryRuns) {
            primary = std::make_unique<Instance>(program);
            Role role;
            if (!startPrimary(*primary, role))
                QSKIP("System V shared memory is refused here");
        }
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("sleeps"));
        const QByteArray link = "brakmorsdk://navigate?asset=at-once";
        std::unique_ptr<Instance> start;
        {
            const EnvironmentChange preload("LD_PRELOAD", QStringLiteral(LOCK_HOLD_POINT));
            const EnvironmentChange sanitizer("ASAN_OPTIONS", withoutAsanLinkOrderCheck());
            const EnvironmentChange sleeps("QUILLORY_SLEEP_RECORD", record);
            start = std::make_unique<Instance>(primaryRuns ? program + QStringList{QString::fromUtf8(link)} : program);
        }
        if (primaryRuns) {
            QCOMPARE(Role::parse(start->nextLine()).role, QStringLiteral("secondary"));
            QCOMPARE(start->nextLine(), QStringLiteral("sent"));
            QVERIFY(start->waitForExit());
            QCOMPARE(primary->nextLine(), QStringLiteral("started"));
            QCOMPARE(primary->nextLine(), messageLine(1, link));
            QCOMPARE(primary->stop(), 0);
        } else {
            Role role;
            if (!startPrimary(*start, role))
                QSKIP("System V shared memory is refused here");
            QCOMPARE(role.role, QStringLiteral("primary"));
            QCOMPARE(start->stop(), 0);
        }
        QCOMPARE(contentOf(record), QByteArray());
    }

    // A folder that lies too deep for a socket's path still holds the socket, and a second start
    // still reaches the first: the runtime folder, or without one the configuration folder, or,
    // where that is open to others, the temporary folder.
    void aFolderTooDeepForASocketsPathStillHoldsIt_data()
    {
        QTest::addColumn<QByteArray>("deepFolder"); // the variable that names it
        QTest::newRow("the runtime folder") << QByteArray("XDG_RUNTIME_DIR");
        QTest::newRow("the configuration folder") << QByteArray("XDG_CONFIG_HOME");
        QTest::newRow("the temporary folder") << QByteArray("TMPDIR");
    }

    void aFolderTooDeepForASocketsPathStillHoldsIt()
    {
        QFETCH(QByteArray, deepFolder);
        QTemporaryDir dir;
        const QString deep = dir.filePath(QString(120, QLatin1Char('d')));
        QVERIFY(QDir().mkpath(deep));
        QVERIFY(makePrivate(deep));
        const QString openHome = dir.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkpath(openHome));
        QVERIFY(::chmod(QFile::encodeName(openHome).constData(), 0777) == 0);
        const auto deepFor = [&](const char *name, const QString &otherwise) {
            return deepFolder == name ? deep : otherwise;
        };
        const EnvironmentChange runtime("XDG_RUNTIME_DIR", deepFor("XDG_RUNTIME_DIR", QString()));
        const EnvironmentChange config("XDG_CONFIG_HOME", deepFor("XDG_CONFIG_HOME", openHome));
        const EnvironmentChange temp("TMPDIR", deepFor("TMPDIR", qEnvironmentVariable("TMPDIR")));

        const QStringList program = names();
        Instance primary(program);
        Role role;
        if (!startPrimary(primary, role))
            QSKIP("System V shared memory is refused here");
        QCOMPARE(role.role, QStringLiteral("primary"));
        const QString folder = deepFolder == "XDG_CONFIG_HOME" ? QFileInfo(dataLockPath(program)).path() : deep;
        const QString socket = QDir(folder).filePath(role.blockName);
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(socket).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        aLaterStartForwards(primary, program, "brakmorsdk://navigate?asset=deep");
        QCOMPARE(primary.stop(), 0);
        QVERIFY(!QFileInfo::exists(socket));
    }

    // Another copy of the program runs on data of its own, and never on the first one's: the
    // configuration folder and the data folder each belong to one primary.
    void aCopyElsewhereIsAPrimaryOnlyOnDataOfItsOwn_data()
    {
        QTest::addColumn<bool>("ownConfiguration");
        QTest::addColumn<bool>("ownData");
        QTest::newRow("the same folders") << false << false;
        QTest::newRow("folders of its own") << true << true;
        QTest::newRow("another configuration folder, the same data folder") << true << false;
    }

    void aCopyElsewhereIsAPrimaryOnlyOnDataOfItsOwn()
    {
        QFETCH(bool, ownConfiguration);
        QFETCH(bool, ownData);
        const QStringList program = names();
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("instance_helper"));
        QVERIFY(QFile::copy(QStringLiteral(INSTANCE_HELPER), copy));

        Instance first(program);
        Role role;
        if (!startPrimary(first, role))
            QSKIP("System V shared memory is refused here");
        QCOMPARE(role.role, QStringLiteral("primary"));
        const EnvironmentChange config("XDG_CONFIG_HOME", ownConfiguration ? dir.filePath(QStringLiteral("config"))
                                                                           : qEnvironmentVariable("XDG_CONFIG_HOME"));
        const EnvironmentChange data("XDG_DATA_HOME", ownData ? dir.filePath(QStringLiteral("data"))
                                                              : qEnvironmentVariable("XDG_DATA_HOME"));
        Instance second(program, copy);
        const Role other = Role::parse(second.nextLine());
        QCOMPARE(other.role, ownData ? QStringLiteral("primary") : QStringLiteral("refused"));
        QVERIFY(other.blockName != role.blockName);
        if (ownData) {
            QCOMPARE(second.stop(), 0);
        } else {
            QVERIFY(second.waitForExit());
            QCOMPARE(second.exitCode(), 1);
        }
        QCOMPARE(first.stop(), 0);
    }

    // A lock whose owner cannot be read (a start killed between making it and writing it, or a
    // damaged file) is what an ended run left, unless a process still holds it.
    void aLockWithoutAReadableOwnerIsTakenOverOnlyWhenNoOneHoldsIt_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("silentFileOpen");
        QTest::newRow("an empty lock") << QStringLiteral("XDG_CONFIG_HOME") << QByteArray() << false << false;
        QTest::newRow("a damaged lock") << QStringLiteral("XDG_CONFIG_HOME") << QByteArray("x\0\xff", 3) << false
                                        << false;
        QTest::newRow("an empty lock in the data folder")
            << QStringLiteral("XDG_DATA_HOME") << QByteArray() << false << false;
        QTest::newRow("an empty lock that a process holds")
            << QStringLiteral("XDG_CONFIG_HOME") << QByteArray() << true << false;
        // The start looks at what the holder has open: a file whose look never ends holds it not.
        QTest::newRow("an empty lock that a process holds, with a file of a server that never answers open")
            << QStringLiteral("XDG_CONFIG_HOME") << QByteArray() << true << true;
    }

    void aLockWithoutAReadableOwnerIsTakenOverOnlyWhenNoOneHoldsIt()
    {
        QFETCH(QString, home);
        QFETCH(QByteArray, content);
        QFETCH(bool, held);
        QFETCH(bool, silentFileOpen);
        if (silentFileOpen) {
            QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        }
        const QStringList program = names();
        const QString path = QDir(qEnvironmentVariable(qPrintable(home)))
                                 .filePath(program[1] + QLatin1Char('/') + program[0] + QStringLiteral("/instance.lock"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Open before the lock, so that it comes first among the holder's descriptors.
        std::unique_ptr<SilentFileSystem> silent;
        int silentFile = -1;
        const auto closeSilentFile = qScopeGuard([&silentFile] {
            if (silentFile >= 0)
                ::close(silentFile);
        });
        if (silentFileOpen) {
            const QString point = QDir(qEnvironmentVariable("TMPDIR")).filePath(QStringLiteral("silent"));
            silent = std::make_unique<SilentFileSystem>(point);
            if (!silent->isMounted())
                QSKIP("No FUSE file system can be mounted here.");
            // Opened as a place only: that asks its server nothing.
            silentFile = ::open(QFile::encodeName(point).constData(), O_PATH | O_CLOEXEC);
            QVERIFY(silentFile >= 0);
        }
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        QCOMPARE(lock.write(content), qint64(content.size()));
        QVERIFY(lock.flush());
        if (held)
            QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);

        Instance next(program);
        Role after;
        if (!startPrimary(next, after))
            QSKIP("System V shared memory is refused here");
        if (held) {
            QCOMPARE(after.role, QStringLiteral("refused"));
            QVERIFY(next.waitForExit());
            QCOMPARE(next.exitCode(), 1);
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), content);
            return;
        }
        QCOMPARE(after.role, QStringLiteral("primary"));
        aLaterStartForwards(next, program, "brakmorsdk://navigate?asset=after");
        QCOMPARE(next.stop(), 0);
        QVERIFY(!QFileInfo::exists(path));
    }

    // A lock of an ended run that this user cannot remove, or one that this user may not open and so
    // cannot judge, keeps the program from running: the start says which file it is, and leaves it.
    void aLockThatCannotBeJudgedOrRemovedIsNamed_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("lockMode");
        QTest::addColumn<bool>("networkLocks");
        QTest::addColumn<QString>("said");
        const QString file = QStringLiteral("instance.lock");
        const QString notAFile = QStringLiteral("InstanceGuard: The lock is not a file: ");
        // The user may not change the folder's entries, as in a folder that another account made.
        QTest::newRow("in a folder the user may not change")
            << 0555 << file << 0644 << false << QStringLiteral("InstanceGuard: Cannot remove the lock that an ended run left: ");
        QTest::newRow("that the user may not open")
            << 0755 << file << 0 << false << QStringLiteral("InstanceGuard: Cannot open the lock to judge it: ");
        // Read only, it is never locked there; no start would run again if that counted as held.
        QTest::newRow("that the user may only read, on a network folder")
            << 0755 << file << 0444 << true << QStringLiteral("InstanceGuard: Cannot lock the lock to judge it: ");
        QTest::newRow("a folder that the user may not open")
            << 0755 << QStringLiteral("instance.lock/") << 0 << false << notAFile;
        QTest::newRow("a pipe that the user may not open")
            << 0755 << QStringLiteral("instance.lock |") << 0 << false << notAFile;
    }

    void aLockThatCannotBeJudgedOrRemovedIsNamed()
    {
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QFETCH(int, folderMode);
        QFETCH(QString, entry);
        QFETCH(int, lockMode);
        QFETCH(bool, networkLocks);
        QFETCH(QString, said);
        const QStringList program = names();
        const QString folder = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(program[1] + QLatin1Char('/') + program[0]);
        QVERIFY(Fakes::makeTree(folder, {entry}));
        const QString path = QDir(folder).filePath(QStringLiteral("instance.lock"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(lockMode)) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        const auto reopen = qScopeGuard([&folder] { ::chmod(QFile::encodeName(folder).constData(), 0755); });

        const EnvironmentChange preload("LD_PRELOAD", networkLocks ? QStringLiteral(LOCK_HOLD_POINT) : QString());
        const EnvironmentChange sanitizer("ASAN_OPTIONS", withoutAsanLinkOrderCheck());
        const EnvironmentChange network("QUILLORY_NETWORK_LOCKS", networkLocks ? QStringLiteral("1") : QString());
        Instance refused(program);
        QCOMPARE(Role::parse(refused.nextLine()).role, QStringLiteral("refused"));
        QVERIFY(refused.waitForExit());
        QCOMPARE(refused.exitCode(), 1);
        const QString errors = refused.errors();
        QVERIFY2(errors.contains(said + path), qPrintable(errors));
        QCOMPARE(Fakes::modeOf(path), lockMode);
    }

    // A lock that only another account holds is no primary of this user's: the start is refused at
    // once, naming the file, and leaves it. That account's start holds one where it may write the
    // folder; and an earlier build made its lock readable by all, so that another account that can
    // reach the folder may open such a file left by a killed run, read-only, and lock it. On btrfs
    // a file of another subvolume may bear the lock's inode number, and the table of locks names
    // both alike: a process of the user's that locks that one holds no lock of the user's.
    void aLockThatAnotherAccountHoldsIsNamed_data()
    {
        QTest::addColumn<bool>("usersOwnFile");
        QTest::addColumn<int>("kind");
        QTest::addColumn<Fakes::Devices>("devices");
        QTest::addColumn<bool>("sameInodeLockedElsewhere");
        // Who holds the user's own file is read in the system's table of locks.
        const auto row = [](const char *name, bool usersOwnFile, LockedByAnotherUser::Kind kind) {
            for (const Fakes::Devices devices : Fakes::devicesMet(usersOwnFile))
                QTest::newRow(qPrintable(Fakes::devicesRowName(name, devices)))
                    << usersOwnFile << int(kind) << devices << false;
        };
        row("a file of that account's", false, LockedByAnotherUser::Flock);
        row("the user's own file, opened read-only", true, LockedByAnotherUser::Flock);
        // The start's own look at the file, a flock of this user's, is no holder.
        row("the user's own file, under a record lock", true, LockedByAnotherUser::Posix);
        row("the user's own file, under an open file description's lock", true, LockedByAnotherUser::OpenFileDescription);
        QTest::newRow(qPrintable(Fakes::devicesRowName(
            "the user's own file, and one of its inode number in another subvolume that a process of the user's locks",
            Fakes::Devices::OnBtrfs)))
            << true << int(LockedByAnotherUser::Flock) << Fakes::Devices::OnBtrfs << true;
    }

    void aLockThatAnotherAccountHoldsIsNamed()
    {
        QFETCH(bool, usersOwnFile);
        QFETCH(int, kind);
        QFETCH(Fakes::Devices, devices);
        QFETCH(bool, sameInodeLockedElsewhere);
        if (!Fakes::runsAsRoot())
            QSKIP("Another account's file and process are made as root.");
        QUILLORY_MEET_DEVICES(devices);
        const EnvironmentChange renumbered(Fakes::RENUMBERED_DEVICES_VARIABLE,
                                           devices == Fakes::Devices::Renumbered ? QStringLiteral("1") : QString());
        const QStringList program = names();
        const QString folder = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(program[1] + QLatin1Char('/') + program[0]);
        QVERIFY(Fakes::makeTree(folder, {QStringLiteral("instance.lock")}));
        const QString path = QDir(folder).filePath(QStringLiteral("instance.lock"));
        const QByteArray name = QFile::encodeName(path);
        std::unique_ptr<LockedByAnotherUser> otherUsers;
        int held = -1;
        if (usersOwnFile) {
            QCOMPARE(::chmod(name.constData(), 0644), 0);
            otherUsers = std::make_unique<LockedByAnotherUser>(path, LockedByAnotherUser::Kind(kind));
            QVERIFY(otherUsers->isLocked());
        } else {
            QVERIFY(::chown(name.constData(), uid_t(Fakes::UNPRIVILEGED_ID), gid_t(Fakes::UNPRIVILEGED_ID)) == 0);
            // Held as that account's start holds it.
            held = ::open(name.constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(held >= 0);
            QVERIFY(::flock(held, LOCK_EX | LOCK_NB) == 0);
        }
        const auto release = qScopeGuard([held] {
            if (held >= 0)
                ::close(held);
        });
        QFile sameInode;
        if (sameInodeLockedElsewhere)
            QVERIFY(lockSameInodeInAnotherSubvolume(path, sameInode));
        const QStringList before = Fakes::snapshotTree(folder);

        Instance refused(program);
        QCOMPARE(Role::parse(refused.nextLine()).role, QStringLiteral("refused"));
        QVERIFY(refused.waitForExit());
        QCOMPARE(refused.exitCode(), 1);
        const QString errors = refused.errors();
        QVERIFY2(errors.contains(QLatin1String("InstanceGuard: The lock is held by another account: ") + path),
                 qPrintable(errors));
        QCOMPARE(Fakes::snapshotTree(folder), before);
    }

    // Something else than a file where a lock belongs keeps the program from running: the start
    // does not wait on it, says which it is, and leaves it and what it leads to as they were.
    void aLockThatIsNotAFileIsNamed_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("entry");
        QTest::newRow("a pipe") << QStringLiteral("XDG_CONFIG_HOME") << QStringLiteral("instance.lock |");
        QTest::newRow("a link to a file of the user's")
            << QStringLiteral("XDG_CONFIG_HOME") << QStringLiteral("instance.lock -> ../notes.txt");
        QTest::newRow("a link to nothing") << QStringLiteral("XDG_CONFIG_HOME") << QStringLiteral("instance.lock -> gone");
        QTest::newRow("a folder") << QStringLiteral("XDG_CONFIG_HOME") << QStringLiteral("instance.lock/kept.txt");
        QTest::newRow("a pipe in the data folder") << QStringLiteral("XDG_DATA_HOME") << QStringLiteral("instance.lock |");
    }

    void aLockThatIsNotAFileIsNamed()
    {
        QFETCH(QString, home);
        QFETCH(QString, entry);
        const QStringList program = names();
        const QString organisation = QDir(qEnvironmentVariable(qPrintable(home))).filePath(program[1]);
        const QString path = organisation + QLatin1Char('/') + program[0] + QStringLiteral("/instance.lock");
        QVERIFY(Fakes::makeTree(organisation, {program[0] + QLatin1Char('/') + entry, QStringLiteral("notes.txt")}));
        const QStringList before = Fakes::snapshotTree(organisation);
        const auto clear = qScopeGuard([&organisation, &program] {
            Fakes::releasePipes(organisation);
            QDir(organisation + QLatin1Char('/') + program[0]).removeRecursively();
        });

        Instance refused(program);
        const QString line = refused.nextLine();
        Fakes::releasePipes(organisation);
        QCOMPARE(Role::parse(line).role, QStringLiteral("refused"));
        QVERIFY(refused.waitForExit());
        QCOMPARE(refused.exitCode(), 1);
        const QString errors = refused.errors();
        QVERIFY2(errors.contains(QLatin1String("InstanceGuard: The lock is not a file: ") + path), qPrintable(errors));
        QCOMPARE(Fakes::snapshotTree(organisation), before);
    }

    // A pipe put at the lock's path after a start looked at it, here by a thread that keeps putting a
    // file and a pipe there in turn, holds no start: each one runs or is refused. A start that waits
    // on a pipe waits for good, and only then is the long wait for its first line used up.
    void aPipeSwappedInForTheLockHoldsNoStart()
    {
        const QStringList program = names();
        const QString path = dataLockPath(program);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        std::atomic<bool> swapping{true};
        std::thread swapper([&swapping, lock = QFile::encodeName(path)] {
            const QByteArray pipe = lock + ".pipe";
            const QByteArray file = lock + ".file";
            while (swapping) {
                ::mkfifo(pipe.constData(), 0600);
                ::rename(pipe.constData(), lock.constData());
                ::close(::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
                ::rename(file.constData(), lock.constData());
            }
        });
        const auto stop = qScopeGuard([&swapping, &swapper, &path] {
            swapping = false;
            swapper.join();
            QFile::remove(path);
        });

        for (int start = 0; start < 20; ++start) {
            Instance instance(program);
            const Role role = Role::parse(instance.nextLine(20000));
            QVERIFY2(!role.role.isEmpty(), qPrintable(QStringLiteral("start %1 waits on the lock").arg(start)));
            if (role.role == QLatin1String("primary"))
                QCOMPARE(instance.stop(), 0);
            else
                QVERIFY(instance.waitForExit());
        }
    }

    // The configuration folder reached by another path is the same folder: a start through it
    // reaches the primary.
    void aStartThroughAnotherPathToTheFolderForwardsItsLink_data()
    {
        QTest::addColumn<bool>("bindMount");
        QTest::newRow("a symbolic link") << false;
        QTest::newRow("a bind mount") << true;
    }

    void aStartThroughAnotherPathToTheFolderForwardsItsLink()
    {
        QFETCH(bool, bindMount);
        if (bindMount) {
            QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE()
        }
        const QStringList program = names();
        Instance primary(program);
        Role role;
        if (!startPrimary(primary, role))
            QSKIP("System V shared memory is refused here");
        QCOMPARE(role.role, QStringLiteral("primary"));

        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("config"));
        const QString source = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (bindMount) {
            QVERIFY(QDir().mkpath(other));
            QVERIFY(Fakes::bindMount(source, other));
        } else {
            QVERIFY(QFile::link(source, other));
        }

        const EnvironmentChange config("XDG_CONFIG_HOME", other);
        aLaterStartForwards(primary, program, "brakmorsdk://navigate?asset=spelled");
        QCOMPARE(primary.stop(), 0);
    }

    // A start that cannot take the user's data and reaches no primary of it says so and ends: it
    // never runs beside the primary, nor takes its socket away.
    void aStartThatCannotReachThePrimaryIsRefused_data()
    {
        QTest::addColumn<bool>("otherRuntime");
        QTest::newRow("another runtime folder") << true;
        QTest::newRow("the socket file gone") << false;
    }

    void aStartThatCannotReachThePrimaryIsRefused()
    {
        QFETCH(bool, otherRuntime);
        const QStringList program = names();
        Instance first(program);
        Role role;
        if (!startPrimary(first, role))
            QSKIP("System V shared memory is refused here");
        QCOMPARE(role.role, QStringLiteral("primary"));
        const QString socket = serverPath(role.blockName);
        if (!otherRuntime)
            QVERIFY(QFile::remove(socket));

        QTemporaryDir runtime;
        QVERIFY(makePrivate(runtime.path()));
        {
            const EnvironmentChange change("XDG_RUNTIME_DIR", otherRuntime ? runtime.path()
                                                                             : qEnvironmentVariable("XDG_RUNTIME_DIR"));
            Instance refused(program + QStringList{QStringLiteral("brakmorsdk://navigate?asset=lost")});
            const Role refusedRole = Role::parse(refused.nextLine());
            QCOMPARE(refusedRole.role, QStringLiteral("refused"));
            QCOMPARE(refusedRole.blockName, role.blockName);
            QVERIFY(refused.waitForExit());
            QCOMPARE(refused.exitCode(), 1);
            QCOMPARE(QDir(runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        }
        QCOMPARE(first.nextLine(300), QString());
        if (otherRuntime) {
            ping(role.blockName);
            QCOMPARE(first.nextLine(), messageLine(9, "ping"));
        }
        QCOMPARE(first.stop(), 0);

        // Once the primary has ended, a start from the other session takes its place.
        const EnvironmentChange change("XDG_RUNTIME_DIR", runtime.path());
        Instance next(program);
        QCOMPARE(Role::parse(next.nextLine()).role, QStringLiteral("primary"));
        QCOMPARE(next.stop(), 0);
    }

    // Without its lock nothing keeps a second start off the user's data: such a start ends.
    void aStartThatCannotMakeItsDataLockIsRefused()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file"));
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        const EnvironmentChange config("XDG_CONFIG_HOME", file + QStringLiteral("/config"));
        Instance refused(names());
        QCOMPARE(Role::parse(refused.nextLine()).role, QStringLiteral("refused"));
        QVERIFY(refused.waitForExit());
        QCOMPARE(refused.exitCode(), 1);
        QVERIFY(refused.errors().contains(QLatin1String("InstanceGuard: Cannot make the configuration folder")));
    }

    void theStartAfterACrashIsPrimary_data()
    {
        QTest::addColumn<bool>("networkLocks");
        QTest::newRow("on a local folder") << false;
        QTest::newRow("on a network folder") << true;
    }

    void theStartAfterACrashIsPrimary()
    {
        QFETCH(bool, networkLocks);
        const QStringList program = names();
        Role role;
        {
            Instance crashed(program);
            if (!startPrimary(crashed, role))
                QSKIP("System V shared memory is refused here");
            ::kill(pid_t(crashed.pid()), SIGKILL);
            QVERIFY(crashed.waitForExit());
        }
        QVERIFY(QFileInfo::exists(serverPath(role.blockName)));
        // What the killed run left is its user's alone: no other account may open it to lock it.
        QCOMPARE(Fakes::modeOf(dataLockPath(program)), 0600);

        const EnvironmentChange preload("LD_PRELOAD", networkLocks ? QStringLiteral(LOCK_HOLD_POINT) : QString());
        const EnvironmentChange sanitizer("ASAN_OPTIONS", withoutAsanLinkOrderCheck());
        const EnvironmentChange network("QUILLORY_NETWORK_LOCKS", networkLocks ? QStringLiteral("1") : QString());
        Instance next(program);
        const Role after = Role::parse(next.nextLine());
        QCOMPARE(after.role, QStringLiteral("primary"));
        QCOMPARE(after.id, 0u);
        ping(role.blockName);
        QCOMPARE(next.nextLine(), messageLine(9, "ping"));
        QCOMPARE(next.stop(), 0);
    }

    // A start that made its lock but lost it, before it locked it, to a start that judged it an ended
    // run's is no primary beside that one. Both guard one folder here, so that no second lock
    // stands between them.
    void aStartThatLostItsNewLockIsNotPrimary()
    {
        const QStringList program = names();
        const EnvironmentChange data("XDG_DATA_HOME", qEnvironmentVariable("XDG_CONFIG_HOME"));
        QTemporaryDir hold;
        const std::unique_ptr<Instance> held = startHeld(program, 1, hold);
        QTRY_VERIFY_WITH_TIMEOUT(isHeld(hold), 5000);

        Instance primary(program);
        Role role;
        if (!startPrimary(primary, role))
            QSKIP("System V shared memory is refused here");
        QCOMPARE(role.role, QStringLiteral("primary"));
        QVERIFY(release(hold));
        QCOMPARE(Role::parse(held->nextLine()).role, QStringLiteral("secondary"));
        QVERIFY(held->waitForExit());
        QCOMPARE(primary.nextLine(), QStringLiteral("started"));
        QCOMPARE(primary.stop(), 0);
    }

    // A live start's lock put at the path while a start judges the ended run's lock that stood
    // there is not removed with it.
    void aLockPutInPlaceOfAJudgedOneIsKept()
    {
        const QStringList program = names();
        const QString path = dataLockPath(program);
        QVERIFY(Fakes::makeTree(QFileInfo(path).path(), {QStringLiteral("instance.lock")}));
        QTemporaryDir hold;
        // Its first open of the lock finds it there; the second is the judge's.
        const std::unique_ptr<Instance> held = startHeld(program, 2, hold);
        QTRY_VERIFY_WITH_TIMEOUT(isHeld(hold), 5000);
        QFile other;
        QVERIFY(putHeldFileAt(path, other));
        QVERIFY(release(hold));

        QCOMPARE(Role::parse(held->nextLine()).role, QStringLiteral("refused"));
        QVERIFY(held->waitForExit());
        QCOMPARE(contentOf(path), QByteArray("another start's"));
    }

    // A file put at the path of a primary's lock while it runs is not its lock: the primary
    // leaves it when it ends.
    void aFilePutInPlaceOfTheLockOutlivesThePrimary()
    {
        const QStringList program = names();
        Instance primary(program);
        Role role;
        if (!startPrimary(primary, role))
            QSKIP("System V shared memory is refused here");
        QCOMPARE(role.role, QStringLiteral("primary"));
        QFile other;
        QVERIFY(putHeldFileAt(dataLockPath(program), other));
        QCOMPARE(primary.stop(), 0);
        QCOMPARE(contentOf(dataLockPath(program)), QByteArray("another start's"));
    }

    void brokenConnectionsAreClosedUnheard_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("closedByPrimary");

        const QByteArray name = QByteArrayLiteral("<block>");
        QByteArray wrongChecksum = initMessage(name, ConnectionType::Reconnect, 3);
        wrongChecksum[wrongChecksum.size() - 1] = char(wrongChecksum.back() ^ 0x5a);
        QTest::newRow("wrong checksum") << wrongChecksum + "link" << true;
        QTest::newRow("foreign name")
            << initMessage(QByteArrayLiteral("another program's block name, 44 characters"),
                           ConnectionType::Reconnect, 3)
                   + "link"
            << true;
        QTest::newRow("header of 2^40") << QByteArray::fromHex("0000010000000000") + "link" << true;
        QTest::newRow("70 KiB after the handshake")
            << initMessage(name, ConnectionType::Reconnect, 3) + QByteArray(70 * 1024, 'x') << true;
        const QByteArray valid = initMessage(name, ConnectionType::Reconnect, 3);
        QTest::newRow("half a body, then closed") << valid.left(8 + 20) << false;
    }

    void brokenConnectionsAreClosedUnheard()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, closedByPrimary);

        Instance primary(names());
        Role role;
        if (!startPrimary(primary, role))
            QSKIP("System V shared memory is refused here");
        bytes.replace("<block>", role.blockName.toLatin1());

        QLocalSocket socket;
        QVERIFY(connectTo(socket, serverPath(role.blockName)));
        socket.write(bytes);
        QVERIFY(socket.waitForBytesWritten(2000));
        if (closedByPrimary) {
            QVERIFY(socket.state() == QLocalSocket::UnconnectedState
                    || socket.waitForDisconnected(2000));
        } else {
            socket.disconnectFromServer();
        }

        ping(role.blockName);
        QCOMPARE(primary.nextLine(), messageLine(9, "ping"));
        QCOMPARE(primary.stop(), 0);
    }

    void anotherUsersConnectionIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to connect as another user");
        Instance primary(names());
        Role role;
        if (!startPrimary(primary, role))
            QSKIP("System V shared memory is refused here");

        // Open the way to the socket, so that only the primary's own check stands in between.
        const QString path = serverPath(role.blockName);
        const QStringList folders{QFileInfo(path).absolutePath(),
                                  QFileInfo(QFileInfo(path).absolutePath()).absolutePath()};
        for (const QString &folder : folders)
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0711) == 0);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);
        const auto restore = qScopeGuard([&folders] {
            for (const QString &folder : folders)
                ::chmod(QFile::encodeName(folder).constData(), 0700);
        });

        const QByteArray message = initMessage(role.blockName.toLatin1(), ConnectionType::Reconnect, 4)
                                   + "brakmorsdk://navigate?asset=evil";
        const QByteArray socketFolder = QFile::encodeName(QFileInfo(path).path());
        const QByteArray socketName = QFile::encodeName(QFileInfo(path).fileName());
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // From the socket's folder, however deep it lies.
            if (::chdir(socketFolder.constData()) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, socketName.constData(), sizeof address.sun_path - 1);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                ::_exit(3);
            const bool written = ::write(fd, message.constData(), size_t(message.size()))
                                 == message.size();
            ::close(fd);
            ::_exit(written ? 0 : 4);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // It reached the socket; the primary may close it before the bytes are all written.
        QVERIFY(WIFEXITED(status));
        QVERIFY2(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 4,
                 qPrintable(QString::number(WEXITSTATUS(status))));

        ping(role.blockName);
        QCOMPARE(primary.nextLine(), messageLine(9, "ping"));
        QCOMPARE(primary.stop(), 0);
        QVERIFY(primary.errors().contains(QLatin1String("InstanceGuard: Closed a connection of another user.")));
    }

    // System V objects under the block's key that are not this user's block: the program starts,
    // forwards links and leaves them as they were.
    void objectsAtTheBlocksKeyThatAreNotOursAreLeftAlone_data()
    {
        QTest::addColumn<bool>("otherUser");
        QTest::addColumn<int>("blockBytes"); // 0: no block
        QTest::addColumn<bool>("heldLock");
        QTest::newRow("a block of another user") << true << int(sizeof(App::Private::InstanceBlock)) << false;
        QTest::newRow("a lock of another user, held") << true << 0 << true;
        QTest::newRow("a block and a held lock of another user")
            << true << int(sizeof(App::Private::InstanceBlock)) << true;
        QTest::newRow("a block of another program") << false << 4096 << false;
        QTest::newRow("a lock held by a hung process") << false << 0 << true;
    }

    void objectsAtTheBlocksKeyThatAreNotOursAreLeftAlone()
    {
        QFETCH(bool, otherUser);
        QFETCH(int, blockBytes);
        QFETCH(bool, heldLock);
        if (otherUser && ::geteuid() != 0)
            QSKIP("needs root, to make objects as another user");
        const QStringList program = names();
        Role role;
        if (!learnNames(program, role))
            QSKIP("System V shared memory is refused here");
        const key_t key = blockKey(role.blockName);
        const QByteArray pattern(blockBytes, '\x5a');
        // Another user's objects let anyone in; the user's own are private, as a program makes them.
        const int mode = otherUser ? 0666 : 0600;
        const auto make = [key, blockBytes, heldLock, mode, &pattern] {
            if (blockBytes > 0) {
                const int id = ::shmget(key, size_t(blockBytes), IPC_CREAT | IPC_EXCL | mode);
                void *address = id < 0 ? reinterpret_cast<void *>(-1) : ::shmat(id, nullptr, 0);
                if (address == reinterpret_cast<void *>(-1))
                    return false;
                std::memcpy(address, pattern.constData(), size_t(pattern.size()));
                ::shmdt(address);
            }
            if (heldLock) {
                const int id = ::semget(key, 1, IPC_CREAT | IPC_EXCL | mode);
                // Held in either sense a lock may be read: neither free at 0 nor at 1.
                if (id < 0 || ::semctl(id, 0, SETVAL, 7) != 0)
                    return false;
            }
            return true;
        };
        QVERIFY(otherUser ? asAnotherUser(make) : make());
        const auto remove = qScopeGuard([key] {
            if (const int id = ::shmget(key, 0, 0); id >= 0)
                ::shmctl(id, IPC_RMID, nullptr);
            if (const int id = ::semget(key, 0, 0); id >= 0)
                ::semctl(id, 0, IPC_RMID);
        });

        Instance primary(program);
        QCOMPARE(Role::parse(primary.nextLine()).role, QStringLiteral("primary"));
        const QByteArray link = "brakmorsdk://navigate?asset=kept";
        Instance secondary(program + QStringList{QString::fromUtf8(link)});
        QCOMPARE(Role::parse(secondary.nextLine()).role, QStringLiteral("secondary"));
        QCOMPARE(secondary.nextLine(), QStringLiteral("sent"));
        QCOMPARE(primary.nextLine(), QStringLiteral("started"));
        QCOMPARE(primary.nextLine().section(QLatin1Char(' '), 2), messageLine(0, link).section(QLatin1Char(' '), 2));
        QCOMPARE(primary.stop(), 0);

        const uid_t owner = otherUser ? OTHER_USER : ::geteuid();
        if (blockBytes > 0) {
            const int id = ::shmget(key, 0, 0);
            QVERIFY(id >= 0);
            shmid_ds status{};
            QCOMPARE(::shmctl(id, IPC_STAT, &status), 0);
            QCOMPARE(status.shm_perm.uid, owner);
            QCOMPARE(qint64(status.shm_segsz), qint64(blockBytes));
            void *address = ::shmat(id, nullptr, SHM_RDONLY);
            QVERIFY(address != reinterpret_cast<void *>(-1));
            const QByteArray content(static_cast<const char *>(address), blockBytes);
            ::shmdt(address);
            QCOMPARE(content, pattern);
        }
        if (heldLock) {
            const int id = ::semget(key, 0, 0);
            QVERIFY(id >= 0);
            QCOMPARE(::semctl(id, 0, GETVAL), 7);
        }
    }

    // Without a runtime folder another user may listen first at the socket's name in the shared
    // temporary folder. The primary leaves that socket alone and greets no one there: a
    // configuration folder closed to others holds the socket instead, and a later start reaches the
    // primary; where that folder will not do, the socket stays in the temporary folder, and a later
    // start is refused.
    void aListenerOfAnotherUserAtTheSocketsNameIsNeitherTakenNorGreeted_data()
    {
        QTest::addColumn<QString>("configurationHome"); // below a short folder of the test's own
        QTest::addColumn<int>("folderMode"); // of the program's configuration folder; 0: as made
        QTest::addColumn<int>("homeMode"); // of the configuration home; 0: as made
        QTest::addColumn<bool>("reached");
        QTest::newRow("a configuration folder closed to others") << QString() << 0 << 0 << true;
        QTest::newRow("a configuration folder open to others") << QString() << 0777 << 0 << false;
        QTest::newRow("a folder above it open to others") << QString() << 0 << 0777 << false;
        QTest::newRow("a configuration folder too deep for a socket's path")
            << QString(60, QLatin1Char('c')) << 0 << 0 << true;
    }

    void aListenerOfAnotherUserAtTheSocketsNameIsNeitherTakenNorGreeted()
    {
        QFETCH(QString, configurationHome);
        QFETCH(int, folderMode);
        QFETCH(int, homeMode);
        QFETCH(bool, reached);
        if (::geteuid() != 0)
            QSKIP("needs root, to listen as another user");
        // Where the other user can reach: the test's own temporary folder is closed to them.
        QTemporaryDir shared(QStringLiteral("/tmp/quillory-shared-XXXXXX"));
        QVERIFY(shared.isValid());
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
        // The test's home lies too deep for a socket path.
        QTemporaryDir configuration(QStringLiteral("/tmp/quillory-config-XXXXXX"));
        QVERIFY(configuration.isValid());
        const QString home = QDir(configuration.path()).filePath(configurationHome);
        const EnvironmentChange config("XDG_CONFIG_HOME", home);
        const EnvironmentChange temp("TMPDIR", shared.path());
        const EnvironmentChange runtime("XDG_RUNTIME_DIR", QString());
        const QStringList program = names();
        Role role;
        if (!learnNames(program, role))
            QSKIP("System V shared memory is refused here");
        if (folderMode != 0)
            QVERIFY(::chmod(QFile::encodeName(QFileInfo(dataLockPath(program)).path()).constData(), mode_t(folderMode)) == 0);
        if (homeMode != 0)
            QVERIFY(::chmod(QFile::encodeName(home).constData(), mode_t(homeMode)) == 0);
        const QString path = QDir(shared.path()).filePath(role.blockName);
        QVERIFY(!QFileInfo::exists(path));

        // The other user's listener counts the bytes it is sent until it is told to stop.
        int stop[2];
        int result[2];
        QVERIFY(::pipe(stop) == 0 && ::pipe(result) == 0);
        const QByteArray socketPath = QFile::encodeName(path);
        const pid_t listener = ::fork();
        QVERIFY(listener >= 0);
        if (listener == 0) {
            ::close(stop[1]);
            ::close(result[0]);
            if (::setgid(OTHER_USER) != 0 || ::setuid(OTHER_USER) != 0)
                ::_exit(2);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
            if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0)
                ::_exit(3);
            ::chmod(socketPath.constData(), 0777);
            ::write(result[1], "L", 1);
            qint64 received = 0;
            QElapsedTimer timer;
            timer.start();
            std::vector<int> connections;
            while (timer.elapsed() < 30000) {
                std::vector<pollfd> fds{{stop[0], POLLIN, 0}, {fd, POLLIN, 0}};
                for (int connection : connections)
                    fds.push_back({connection, POLLIN, 0});
                if (::poll(fds.data(), fds.size(), 100) < 0)
                    break;
                if (fds[0].revents)
                    break;
                if (fds[1].revents & POLLIN)
                    connections.push_back(::accept(fd, nullptr, nullptr));
                for (size_t i = 2; i < fds.size(); ++i) {
                    if (!fds[i].revents)
                        continue;
                    char buffer[256];
                    const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                    if (n > 0)
                        received += n;
                }
            }
            const QByteArray count = QByteArray::number(received);
            ::write(result[1], count.constData(), size_t(count.size()));
            ::_exit(0);
        }
        ::close(stop[0]);
        ::close(result[1]);
        const auto end = qScopeGuard([&] {
            ::close(stop[1]);
            ::waitpid(listener, nullptr, 0);
            ::close(result[0]);
        });
        char ready = 0;
        QCOMPARE(::read(result[0], &ready, 1), ssize_t(1));
        struct stat before {};
        QCOMPARE(::lstat(socketPath.constData(), &before), 0);

        Instance primary(program);
        QCOMPARE(Role::parse(primary.nextLine()).role, QStringLiteral("primary"));
        if (reached) {
            aLaterStartForwards(primary, program, "brakmorsdk://navigate?asset=kept");
        } else {
            Instance refused(program + QStringList{QStringLiteral("brakmorsdk://navigate?asset=stolen")});
            QCOMPARE(Role::parse(refused.nextLine()).role, QStringLiteral("refused"));
            QVERIFY(refused.waitForExit());
            QCOMPARE(refused.exitCode(), 1);
        }
        QCOMPARE(primary.stop(), 0);

        struct stat after {};
        QCOMPARE(::lstat(socketPath.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_uid, OTHER_USER);
        ::close(stop[1]);
        stop[1] = -1;
        QByteArray count(32, '\0');
        const ssize_t n = ::read(result[0], count.data(), size_t(count.size()));
        QVERIFY(n > 0);
        QCOMPARE(count.left(int(n)), QByteArray("0"));
    }
};

QTEST_GUILESS_MAIN(tst_InstanceGuard)
#include "tst_instanceguard.moc"
