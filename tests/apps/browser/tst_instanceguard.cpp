#include <browser/InstanceWire.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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

    // A valid connection that sends "ping" and closes; the primary prints it when it ends.
    static void ping(const QString &blockName)
    {
        QLocalSocket socket;
        socket.connectToServer(serverPath(blockName));
        QVERIFY(socket.waitForConnected(2000));
        socket.write(initMessage(blockName.toLatin1(), ConnectionType::Reconnect, 9) + "ping");
        QVERIFY(socket.waitForBytesWritten(2000));
        socket.disconnectFromServer();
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

    // A runtime folder whose socket path would not fit a socket address: the socket goes to Qt's
    // own place, and a second start still reaches the first.
    void aRuntimeFolderTooLongForASocketStillForwards()
    {
        QTemporaryDir dir;
        const QString runtime = dir.filePath(QString(120, QLatin1Char('r')));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const auto restore = qScopeGuard([&previous] { qputenv("XDG_RUNTIME_DIR", previous); });

        const QStringList program = names();
        Instance primary(program);
        Role role;
        if (!startPrimary(primary, role))
            QSKIP("System V shared memory is refused here");
        QCOMPARE(role.role, QStringLiteral("primary"));
        const QByteArray link = "brakmorsdk://navigate?asset=long";
        Instance secondary(program + QStringList{QString::fromUtf8(link)});
        QCOMPARE(Role::parse(secondary.nextLine()).role, QStringLiteral("secondary"));
        QCOMPARE(secondary.nextLine(), QStringLiteral("sent"));
        QCOMPARE(primary.nextLine(), QStringLiteral("started"));
        QCOMPARE(primary.nextLine(), messageLine(1, link));
        QCOMPARE(primary.stop(), 0);
    }

    void aCopyElsewhereIsAPrimaryOfItsOwn()
    {
        const QStringList program = names();
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("instance_helper"));
        QVERIFY(QFile::copy(QStringLiteral(INSTANCE_HELPER), copy));

        Instance first(program);
        Role role;
        if (!startPrimary(first, role))
            QSKIP("System V shared memory is refused here");
        Instance second(program, copy);
        const Role other = Role::parse(second.nextLine());
        QCOMPARE(role.role, QStringLiteral("primary"));
        QCOMPARE(other.role, QStringLiteral("primary"));
        QVERIFY(other.blockName != role.blockName);
        QCOMPARE(first.stop(), 0);
        QCOMPARE(second.stop(), 0);
    }

    // A block that names a running primary which no socket of this session reaches, as when
    // another session's block shares the key: the start is a primary of its own, later starts of
    // its session reach it, and the other session's primary keeps its block.
    void aPrimaryOutOfReachIsNotWaitedFor()
    {
        const QStringList program = names();
        Instance first(program);
        Role role;
        if (!startPrimary(first, role))
            QSKIP("System V shared memory is refused here");
        QCOMPARE(role.role, QStringLiteral("primary"));

        QTemporaryDir otherRuntime;
        QVERIFY(QFile::setPermissions(otherRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(otherRuntime.path()));
        auto restore = qScopeGuard([&previous] { qputenv("XDG_RUNTIME_DIR", previous); });
        Instance own(program);
        const Role ownRole = Role::parse(own.nextLine());
        QCOMPARE(ownRole.role, QStringLiteral("primary"));
        QString errors;
        QTRY_VERIFY2((errors += own.errors()).contains(QLatin1String("cannot be reached")), qPrintable(errors));
        const QByteArray link = "brakmorsdk://navigate?asset=own";
        Instance ownSecond(program + QStringList{QString::fromUtf8(link)});
        QCOMPARE(Role::parse(ownSecond.nextLine()).role, QStringLiteral("secondary"));
        QCOMPARE(ownSecond.nextLine(), QStringLiteral("sent"));
        QCOMPARE(own.nextLine(), QStringLiteral("started"));
        QCOMPARE(own.nextLine().section(QLatin1Char(' '), 2), messageLine(0, link).section(QLatin1Char(' '), 2));
        QCOMPARE(own.stop(), 0);
        restore.dismiss();
        qputenv("XDG_RUNTIME_DIR", previous);

        // The first session's primary still holds the block, and is reached.
        Instance firstSecond(program + QStringList{QStringLiteral("brakmorsdk://navigate?asset=first")});
        QCOMPARE(Role::parse(firstSecond.nextLine()).role, QStringLiteral("secondary"));
        QCOMPARE(firstSecond.nextLine(), QStringLiteral("sent"));
        QCOMPARE(first.nextLine(), QStringLiteral("started"));
        QCOMPARE(first.stop(), 0);
    }

    void theStartAfterACrashIsPrimary()
    {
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

        Instance next(program);
        const Role after = Role::parse(next.nextLine());
        QCOMPARE(after.role, QStringLiteral("primary"));
        QCOMPARE(after.id, 0u);
        ping(role.blockName);
        QCOMPARE(next.nextLine(), messageLine(9, "ping"));
        QCOMPARE(next.stop(), 0);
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
        socket.connectToServer(serverPath(role.blockName));
        QVERIFY(socket.waitForConnected(2000));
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
        const QByteArray socketPath = QFile::encodeName(path);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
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
};

QTEST_GUILESS_MAIN(tst_InstanceGuard)
#include "tst_instanceguard.moc"
