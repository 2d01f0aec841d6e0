/*
 * Tests host helpers on Linux: shared-library and program names, the no-disk-space check on errno,
 * adding folders to LD_LIBRARY_PATH in a process environment, and the screen resolution. One
 * screen read happens on a second thread. QTEST_MAIN is used because screen queries need a
 * QGuiApplication.
 */
#include <utils/Host.h>

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The variable that appendEnvRPath is expected to edit.
const QString libraryPathVariable = QStringLiteral("LD_LIBRARY_PATH");

} // namespace

class tst_Host : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The suite is expected to be built and run only on Linux.
    void systemIsLinux() { QCOMPARE(Utils::Host::osType(), Utils::OsType::Linux); }

    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("library");

        // The name is wrapped as "lib" + name + ".so", with "." + version added only when a
        // version is given.
        QTest::newRow("with version") << "Qt6Core" << "6" << "libQt6Core.so.6";
        QTest::newRow("without version") << "Qt6Core" << "" << "libQt6Core.so";
        QTest::newRow("dotted version") << "ssl" << "1.1" << "libssl.so.1.1";
        // "%1" and "%2" come out as plain text, so the name must not go through a QString::arg
        // substitution that would fill them in.
        QTest::newRow("markers stay text") << "a%2b" << "%1" << "liba%2b.so.%1";
    }

    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        QFETCH(QString, library);

        QCOMPARE(Utils::Host::toSOName(name, version), library);
        // On this system a program name is expected unchanged.
        QCOMPARE(Utils::Host::toExecName(name), name);
    }

    void noDiskSpaceAfterAFailedWrite()
    {
        // On Linux, every write to /dev/full fails with ENOSPC, which gives a real disk-full errno
        // without filling a disk.
        const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            QSKIP("/dev/full is not available");
        const bool failed = ::write(fd, "x", 1) < 0;
        // errno is read straight after the write, because close may overwrite it.
        const int error = errno;
        ::close(fd);
        QVERIFY(failed);
        QVERIFY(Utils::Host::isNoDiskSpace(error));
        // A spent quota clears as a full disk does, once room is made.
        QVERIFY(Utils::Host::isNoDiskSpace(EDQUOT));
        // Errors other than ENOSPC and EDQUOT must not be taken as lack of space.
        QVERIFY(!Utils::Host::isNoDiskSpace(EACCES));
        QVERIFY(!Utils::Host::isNoDiskSpace(EIO));
    }

    void libraryPathForStartedPrograms_data()
    {
        QTest::addColumn<QStringList>("dirs");
        QTest::addColumn<QString>("before"); // a null text: the variable is unset
        QTest::addColumn<QString>("after");

        // The new folders go in front, in the given order, joined by ":".
        QTest::newRow("in front of the existing path") << QStringList{"A", "B"} << "C" << "A:B:C";
        QTest::newRow("variable unset") << QStringList{"A", "B"} << QString() << "A:B";
        QTest::newRow("variable empty") << QStringList{"A"} << "" << "A";
        // Paths are neither normalized nor deduplicated, so "/y" appears twice.
        QTest::newRow("kept unaltered") << QStringList{"/x/../y", "/y"} << "/y" << "/x/../y:/y:/y";
        // Empty entries from both the folders and the existing value are dropped, including
        // leading, doubled and trailing ":".
        QTest::newRow("empty entries dropped") << QStringList{"", "A"} << ":C::D:" << "A:C:D";
        // When no entry remains, the variable must be absent, not set to an empty text. The check
        // on contains() tells these apart.
        QTest::newRow("nothing at all") << QStringList{} << QString() << QString();
        QTest::newRow("nothing but empty entries") << QStringList{""} << "::" << QString();
    }

    void libraryPathForStartedPrograms()
    {
        QFETCH(QStringList, dirs);
        QFETCH(QString, before);
        QFETCH(QString, after);

        // A default-built QProcessEnvironment starts empty, so only the entries inserted here
        // exist.
        QProcessEnvironment env;
        // OTHER checks that no unrelated variable is touched.
        env.insert(QStringLiteral("OTHER"), QStringLiteral("kept"));
        if (!before.isNull())
            env.insert(libraryPathVariable, before);

        Utils::Host::appendEnvRPath(env, dirs);
        QCOMPARE(env.contains(libraryPathVariable), !after.isNull());
        // A null default lets an absent variable compare equal to a null expected value.
        QCOMPARE(env.value(libraryPathVariable, QString()), after);
        QCOMPARE(env.value(QStringLiteral("OTHER")), QStringLiteral("kept"));
    }

    void screenResolutionIsThePrimaryScreenSize()
    {
        // Without a primary screen, the size comparison below would dereference null.
        QVERIFY(QGuiApplication::primaryScreen());
        QCOMPARE(Utils::Host::screenResolution(), QGuiApplication::primaryScreen()->size());
        QVERIFY(!Utils::Host::screenResolution().isEmpty());
    }

    void workerThreadsGetTheRecordedSize()
    {
        const QSize onGuiThread = Utils::Host::screenResolution();
        QSize onWorker;
        // The worker must report the same size the GUI thread read just before. join() makes sure
        // onWorker is written before it is compared.
        std::thread worker([&] { onWorker = Utils::Host::screenResolution(); });
        worker.join();
        QCOMPARE(onWorker, onGuiThread);
    }
};

QTEST_MAIN(tst_Host)
#include "tst_host.moc"
