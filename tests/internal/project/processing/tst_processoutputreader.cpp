/*
 * Tests ProcessOutputReader, which attaches to a QProcess, splits its standard output and standard
 * error into lines and emits lineRead with the channel of each. It can also copy every line to an
 * output file. Run starts the fake program with FAKE_* settings and records each emitted line in
 * order. flush() after the process ends is how the tests get an unterminated last line reported.
 */
#include <project/processing/ProcessOutputReader.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Pr::Private::ProcessOutputReader;
using Channel = ProcessOutputReader::Channel;

namespace {

// One lineRead emission, kept in arrival order so tests can compare order across channels.
struct Line
{
    QString text;
    Channel channel;
};

// Runs the fake program with the given environment and collects what the reader reports.
class Run
{
public:
    // Each setting is "NAME=value" split at the first '=', so "FAKE_STDOUT=a=b" sets FAKE_STDOUT
    // to "a=b".
    explicit Run(const QStringList &settings)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &setting : settings)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        process.setProcessEnvironment(environment);
        // The reader is the context object, so the connection goes when the reader is destroyed.
        QObject::connect(&reader, &ProcessOutputReader::lineRead, &reader,
                         [this](const QString &text, Channel channel) { lines.append({text, channel}); });
    }

    bool start()
    {
        process.start(Fakes::fakeProgramPath(), QStringList());
        // False when the fake program hasn't finished within 30 seconds.
        return process.waitForFinished(30000);
    }

    QStringList texts(Channel channel) const
    {
        QStringList result;
        for (const Line &line : lines) {
            if (line.channel == channel)
                result << line.text;
        }
        return result;
    }

    QProcess process;
    // Declared after process, so it is built after it and destroyed before it.
    ProcessOutputReader reader{process};
    QVector<Line> lines;
};

} // namespace

class tst_ProcessOutputReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A CR right before LF or at the very end is dropped, while a CR inside a line stays. An empty
    // line in the middle is kept as "", and no output yields no lines.
    void lines_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("crlf") << "a\r\nb\n" << QStringList{"a", "b"};
        QTest::newRow("empty line, unterminated end") << "a\n\nb" << QStringList{"a", "", "b"};
        QTest::newRow("stray carriage returns") << "a\r\r\nb\r" << QStringList{"a", "b"};
        QTest::newRow("carriage return inside") << "a\rb\n" << QStringList{"a\rb"};
        QTest::newRow("utf-8") << QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e\n")
                               << QStringList{QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e")};
        QTest::newRow("nothing") << "" << QStringList{};
    }

    void lines()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, lines);

        // Each row runs once per channel; comparing total counts also shows nothing landed on the
        // other channel.
        for (const char *variable : {"FAKE_STDOUT", "FAKE_STDERR"}) {
            Run run({QString::fromLatin1(variable) + "=" + output});
            QVERIFY(run.start());
            run.reader.flush();
            const Channel channel = QByteArray(variable) == "FAKE_STDOUT" ? Channel::StandardOutput
                                                                         : Channel::StandardError;
            QCOMPARE(run.texts(channel), lines);
            QCOMPARE(run.lines.size(), lines.size());
        }
    }

    void lineSplitAcrossReadsIsReportedWhole()
    {
        // The delay makes the output arrive in more than one read, yet the first line must still
        // come out whole.
        Run run({"FAKE_STDOUT=first half|second half\nnext\n", "FAKE_CHUNK_DELAY_MS=150"});
        run.process.start(Fakes::fakeProgramPath(), QStringList());
        QVERIFY(run.process.waitForReadyRead(30000));
        QVERIFY(run.process.waitForFinished(30000));
        run.reader.flush();
        QCOMPARE(run.texts(Channel::StandardOutput), QStringList({"first half|second half", "next"}));
    }

    // A second flush must not report the unterminated rest again.
    void flushTwiceReportsTheRestOnce()
    {
        Run run({"FAKE_STDOUT=a\nrest"});
        QVERIFY(run.start());
        run.reader.flush();
        run.reader.flush();
        QCOMPARE(run.texts(Channel::StandardOutput), QStringList({"a", "rest"}));
    }

    // The file gets each line in emission order with "\n" appended, e.g. "out 1\r\n" is written as
    // "out 1\n" and the unterminated "out 2" as "out 2\n".
    void bothChannelsGoToOneLogFile()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("out.log");
        Run run({"FAKE_STDOUT=out 1\r\nout 2", "FAKE_STDERR=err 1\n"});
        QVERIFY(run.reader.setOutputFile(log));
        QVERIFY(run.start());
        run.reader.flush();

        QCOMPARE(run.texts(Channel::StandardOutput), QStringList({"out 1", "out 2"}));
        QCOMPARE(run.texts(Channel::StandardError), QStringList({"err 1"}));
        QByteArray expected;
        for (const Line &line : run.lines)
            expected += line.text.toUtf8() + "\n";
        QCOMPARE(Fakes::readFile(log), expected);
    }

    // Setting the output file truncates it, so no part of the longer old content remains.
    void logFileIsTruncated()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("out.log");
        QVERIFY(Fakes::writeFile(log, "old content that is longer\n"));
        Run run({"FAKE_STDOUT=new\n"});
        QVERIFY(run.reader.setOutputFile(log));
        QVERIFY(run.start());
        run.reader.flush();
        QCOMPARE(Fakes::readFile(log), "new\n");
    }

    // A folder can't be opened: setOutputFile returns false and logs exactly one warning, but
    // lines are still emitted.
    void logPathThatIsAFolder()
    {
        QTemporaryDir dir;
        Fakes::LogCapture capture;
        Run run({"FAKE_STDOUT=still here\n"});
        QVERIFY(!run.reader.setOutputFile(dir.path()));
        QVERIFY(run.start());
        run.reader.flush();

        const QStringList warnings = capture.texts(QtWarningMsg, "Project");
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith("Can't open process output file " + dir.path() + " : "),
                 qPrintable(warnings.first()));
        QCOMPARE(run.texts(Channel::StandardOutput), QStringList({"still here"}));
    }

    // The symbolic link is replaced by a regular file and its target keeps its old bytes.
    void symbolicLinkAtTheLogPathIsReplaced()
    {
        QTemporaryDir dir;
        QVERIFY(Fakes::makeTree(dir.path(), {"target.txt", "out.log -> target.txt"}));
        const QByteArray target = Fakes::readFile(dir.filePath("target.txt"));
        Run run({"FAKE_STDOUT=line\n"});
        QVERIFY(run.reader.setOutputFile(dir.filePath("out.log")));
        QVERIFY(run.start());
        run.reader.flush();

        QCOMPARE(Fakes::readFile(dir.filePath("target.txt")), target);
        QVERIFY(!QFileInfo(dir.filePath("out.log")).isSymLink());
        QCOMPARE(Fakes::readFile(dir.filePath("out.log")), "line\n");
    }

    // Merged channels would lose which channel a line came from, so the constructor raises a soft
    // assertion.
    void mergedChannelsAreAMistake()
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        Fakes::expectSoftAssertion("process.processChannelMode() != QProcess::MergedChannels");
        ProcessOutputReader reader(process);
    }

    // With the process destroyed before the reader, flush must emit nothing and must not touch the
    // deleted process.
    void processDestroyedFirst()
    {
        auto process = std::make_unique<QProcess>();
        ProcessOutputReader reader(*process);
        QSignalSpy lines(&reader, &ProcessOutputReader::lineRead);
        process.reset();
        reader.flush();
        QCOMPARE(lines.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ProcessOutputReader)
#include "tst_processoutputreader.moc"
