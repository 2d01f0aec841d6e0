// A second ./scripts/run while the first one's program or local service runs finds them before it
// changes anything: the real script runs from a copy of scripts/ whose build folder holds what an
// earlier run left running.
#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

const QString SCRIPTS = QStringLiteral(QUILLORY_SOURCE_DIR "/scripts");

// A process that stays until the test ends, started as the given program.
class Running
{
public:
    Running(const QString &program, const QStringList &arguments)
    {
        m_process.start(program, arguments);
        QVERIFY(m_process.waitForStarted(5000));
    }
    ~Running()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

// A copy of a program under another name, as the installed Quillory or the local service.
bool copyProgram(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
}

bool copyScripts(const QString &root)
{
    if (!QDir().mkpath(root + QStringLiteral("/scripts")))
        return false;
    for (const char *name : {"run", "common.sh", "running.sh", "packages.txt"}) {
        const QString file = QString::fromLatin1(name);
        if (!QFile::copy(SCRIPTS + u'/' + file, root + QStringLiteral("/scripts/") + file))
            return false;
    }
    return true;
}

// Waits until the process exists and has taken the lock (of a file or a folder), so that the run
// meets it.
bool lockHeld(const QString &lock)
{
    for (int i = 0; i < 100; ++i) {
        if (QProcess::execute(QStringLiteral("flock"),
                              {QStringLiteral("--nonblock"), QStringLiteral("--exclusive"), lock,
                               QStringLiteral("true")}) != 0)
            return true;
        QTest::qWait(50);
    }
    return false;
}

} // namespace

class tst_runscript : public QObject
{
    Q_OBJECT

private slots:
    void aSecondRunFindsWhatRunsAndChangesNothing_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("said");
        QTest::newRow("an earlier run still building") << "run" << "An earlier ./scripts/run of ";
        QTest::newRow("program holding the lock") << "lock" << "Quillory of ";
        QTest::newRow("program without the lock") << "program" << "Quillory of ";
        QTest::newRow("updater replacing the installation") << "updater" << "Quillory of ";
        QTest::newRow("local service") << "service" << "The local service of an earlier ./scripts/run";
    }

    void aSecondRunFindsWhatRunsAndChangesNothing()
    {
        QFETCH(QString, left);
        QFETCH(QString, said);
        QTemporaryDir temporary;
        const QString root = temporary.path();
        QVERIFY(copyScripts(root));
        const QString build = root + QStringLiteral("/build");
        QVERIFY(QDir().mkpath(build + QStringLiteral("/install/browser2")));
        QVERIFY(QDir().mkpath(build + QStringLiteral("/localservice-data/catalogue")));
        const QString lock = build + QStringLiteral("/install/quillory.lock");
        QFile lockFile(lock);
        QVERIFY(lockFile.open(QIODevice::WriteOnly));
        lockFile.close();

        std::unique_ptr<Running> running;
        if (left == u"run") {
            running = std::make_unique<Running>(
                QStringLiteral("flock"), QStringList{QStringLiteral("--shared"), build, QStringLiteral("sleep"),
                                                     QStringLiteral("60")});
            QVERIFY(lockHeld(build));
        } else if (left == u"lock") {
            running = std::make_unique<Running>(
                QStringLiteral("flock"), QStringList{QStringLiteral("--shared"), lock,
                                                     QStringLiteral("sleep"), QStringLiteral("60")});
            QVERIFY(lockHeld(lock));
        } else if (left == u"program") {
            const QString program = build + QStringLiteral("/install/browser2/Quillory");
            QVERIFY(copyProgram(QStringLiteral("/bin/sleep"), program));
            running = std::make_unique<Running>(program, QStringList{QStringLiteral("60")});
        } else if (left == u"updater") {
            // The arguments after the script are its own: the process is known by what it names.
            running = std::make_unique<Running>(
                QStringLiteral("bash"),
                QStringList{QStringLiteral("-c"), QStringLiteral("sleep 60; true"), QStringLiteral("Updater"),
                            QStringLiteral("--browser-path"), build + QStringLiteral("/install")});
        } else {
            const QString service = build + QStringLiteral("/tools/localservice/quillory-localservice");
            QVERIFY(copyProgram(QStringLiteral("/bin/sleep"), service));
            running = std::make_unique<Running>(service, QStringList{QStringLiteral("60")});
        }
        QTest::qWait(200);
        const QStringList before = Fakes::snapshotTree(root);

        QProcess run;
        run.setProcessChannelMode(QProcess::SeparateChannels);
        run.start(root + QStringLiteral("/scripts/run"), QStringList{});
        QVERIFY(run.waitForFinished(60000));
        const QString error = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(error.contains(said), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Nothing was changed.")), qPrintable(error));
        QCOMPARE(Fakes::snapshotTree(root), before);
    }

    // A system without flock cannot tell an earlier run: the run says that flock is missing, not
    // that an earlier run is under way, and changes nothing, not even a first build folder.
    void aRunWithoutFlockSaysItIsMissing_data()
    {
        QTest::addColumn<bool>("built");

        QTest::newRow("an earlier build folder") << true;
        QTest::newRow("no build folder yet") << false;
    }

    void aRunWithoutFlockSaysItIsMissing()
    {
        QFETCH(bool, built);
        QTemporaryDir temporary;
        const QString root = temporary.path();
        QVERIFY(copyScripts(root));
        if (built)
            QVERIFY(QDir().mkpath(root + QStringLiteral("/build")));
        // Every program of the system but flock.
        const QString bin = root + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(bin));
        for (const QString &folder : {QStringLiteral("/usr/bin"), QStringLiteral("/bin")}) {
            for (const QFileInfo &program : QDir(folder).entryInfoList(QDir::Files | QDir::System)) {
                if (program.fileName() != QLatin1String("flock") && !QFileInfo::exists(bin + u'/' + program.fileName()))
                    QVERIFY(QFile::link(program.absoluteFilePath(), bin + u'/' + program.fileName()));
            }
        }
        const QStringList before = Fakes::snapshotTree(root);

        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), bin);
        run.setProcessEnvironment(environment);
        run.start(root + QStringLiteral("/scripts/run"), QStringList{});
        QVERIFY(run.waitForFinished(60000));
        const QString error = QString::fromUtf8(run.readAllStandardError());
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(error.contains(QStringLiteral("flock is missing")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("Nothing was changed.")), qPrintable(error));
        QCOMPARE(Fakes::snapshotTree(root), before);
    }

    // The port the local service takes, held by any program, is named; with nothing of an earlier
    // run left the check says nothing.
    void thePortAndNothingLeft()
    {
        QTemporaryDir build;
        const auto check = [&](quint16 port, QString *said) {
            QProcess shell;
            shell.start(QStringLiteral("bash"),
                        {QStringLiteral("-c"),
                         QStringLiteral("source \"$1\" && already_running \"$2\" \"$3\""),
                         QStringLiteral("check"), SCRIPTS + QStringLiteral("/running.sh"), build.path(),
                         QString::number(port)});
            shell.waitForFinished(30000);
            *said = QString::fromUtf8(shell.readAllStandardError());
            return shell.exitCode();
        };
        QTcpServer listening;
        QVERIFY(listening.listen(QHostAddress::LocalHost));
        const quint16 port = listening.serverPort();
        QString said;
        QCOMPARE(check(port, &said), 0);
        QVERIFY2(said.contains(QStringLiteral("127.0.0.1:%1").arg(port)), qPrintable(said));
        listening.close();
        QCOMPARE(check(port, &said), 1);
        QCOMPARE(said, QString());
    }
};

QTEST_GUILESS_MAIN(tst_runscript)
#include "tst_runscript.moc"
