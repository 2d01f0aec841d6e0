/*
 * Tests installUrlHandler and openUrl inside a temporary folder. initTestCase puts the fake
 * opener's folder first on PATH. init points XDG_CONFIG_HOME and XDG_DATA_HOME at new folders that
 * do not exist yet, so installUrlHandler writes its mimeapps.list and desktop entry there.
 * openAndRecord gives each call its own XDG_OPEN_RECORD file and waits for the fake to write what
 * it received: its argument count, its arguments and its LD_LIBRARY_PATH. The tests check that
 * installing twice changes nothing, that user entries stay, that no symlink is written through,
 * and that openUrl passes on only web pages and existing local paths.
 */
#include <utils/Desktop.h>

#include <fakes/standins/XdgOpen.h>

#include <QProcess>
#include <QTest>

namespace {

// The association the handler adds. addedBlock is its Added Associations twin, and bothBlocks,
// each block after a blank line, is what a file holding neither ends with.
const QByteArray defaultBlock =
    "[Default Applications]\nx-scheme-handler/brakmorsdk=brakmor_browser.desktop;\n";
const QByteArray addedBlock =
    "[Added Associations]\nx-scheme-handler/brakmorsdk=brakmor_browser.desktop;\n";
const QByteArray bothBlocks = '\n' + defaultBlock + '\n' + addedBlock;

// Returns "<missing>" for a file that cannot be opened, so that a failed comparison shows the
// absence.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed check here returns only from this helper; the failure is recorded and the caller goes
// on.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

} // namespace

class tst_Desktop : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_configFolder;
    QString m_applicationsFolder;
    // Numbers the record files so that no two calls in the run share one.
    int m_openCount = 0;

    QString mimeappsPath() const { return m_configFolder + QStringLiteral("/mimeapps.list"); }
    QString desktopEntryPath() const { return m_applicationsFolder + QStringLiteral("/brakmor_browser.desktop"); }

    // Opens the text through the stand-in opener and returns what it recorded.
    QByteArray openAndRecord(const QString &text)
    {
        const QString record = m_dir.filePath(QStringLiteral("opened-%1").arg(++m_openCount));
        qputenv("XDG_OPEN_RECORD", QFile::encodeName(record));
        const bool started = Utils::Host::openUrl(text);
        // Wrapped in lambdas because QVERIFY returns from its function, and this one returns a
        // QByteArray.
        [&] { QVERIFY(started); }();
        // Polls with the event loop running for up to 20 seconds, because the opener runs as a
        // separate process.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 20000); }();
        return readFile(record);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // First on PATH, so openUrl finds the fake before any other program of the same name.
        qputenv("PATH", QFile::encodeName(Fakes::xdgOpenFolder()) + ':' + qgetenv("PATH"));
    }

    void init()
    {
        // Folders that do not exist yet, fresh for every test.
        static int round = 0;
        // Static, so every test and data row gets new folder names inside the same temporary
        // folder.
        ++round;
        const QString config = m_dir.filePath(QStringLiteral("config-%1").arg(round));
        const QString data = m_dir.filePath(QStringLiteral("data-%1").arg(round));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        m_configFolder = config;
        m_applicationsFolder = data + QStringLiteral("/applications");
    }

    void mimeapps_data()
    {
        // A null array means no file is written, and an empty one means an empty file: the first
        // two rows differ only there.
        QTest::addColumn<QByteArray>("before"); // a null array: no file
        QTest::addColumn<QByteArray>("after");

        const QByteArray userEntries = "[Default Applications]\ntext/html=browser.desktop\n";
        QTest::newRow("no file") << QByteArray() << bothBlocks;
        QTest::newRow("empty file") << QByteArray("") << bothBlocks;
        QTest::newRow("user entries kept") << userEntries << userEntries + bothBlocks;
        QTest::newRow("only the default block")
            << userEntries + defaultBlock << userEntries + defaultBlock + bothBlocks;
        QTest::newRow("only the added block") << addedBlock << addedBlock + bothBlocks;
        // Both blocks are already present with other content between them, so the file stays
        // exactly as it was.
        const QByteArray registered = "# mine\n" + addedBlock + "[x]\ny=z\n" + defaultBlock + "\n";
        QTest::newRow("both blocks, any order") << registered << registered;
        // Upper-case headers and keys do not count as the blocks, so both blocks are still
        // appended.
        const QByteArray otherCase = defaultBlock.toUpper() + addedBlock.toUpper();
        QTest::newRow("blocks in other case") << otherCase << otherCase + bothBlocks;
    }

    void mimeapps()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);

        if (!before.isNull())
            writeFile(mimeappsPath(), before);

        // Run twice: the second call must leave the file as the first call left it.
        Utils::Host::installUrlHandler();
        QCOMPARE(readFile(mimeappsPath()), after);
        Utils::Host::installUrlHandler();
        QCOMPARE(readFile(mimeappsPath()), after);
    }

    void desktopEntryNamesThisProgram()
    {
        // An outdated entry is rewritten as a whole, with Exec set to this test program's path and
        // NoDisplay added.
        writeFile(desktopEntryPath(), "[Desktop Entry]\nType=Application\nExec=/old/place/quillory -- %u\n"
                                      "MimeType=x-scheme-handler/brakmorsdk;\nName=Old\n");

        const QByteArray expected = "[Desktop Entry]\n"
                                    "Type=Application\n"
                                    "Exec=" + QFile::encodeName(QCoreApplication::applicationFilePath()) + " -- %u\n"
                                    "MimeType=x-scheme-handler/brakmorsdk;\n"
                                    "Name=Quillory\n"
                                    "NoDisplay=true\n";
        Utils::Host::installUrlHandler();
        QCOMPARE(readFile(desktopEntryPath()), expected);
        Utils::Host::installUrlHandler();
        QCOMPARE(readFile(desktopEntryPath()), expected);
        // Exactly one file is left in the applications folder.
        QCOMPARE(QDir(m_applicationsFolder).entryList(QDir::Files), QStringList{"brakmor_browser.desktop"});
    }

    // A link where a file goes leads nowhere the program writes: the one at the associations is
    // the user's and stays; the one at the program's entry is replaced by the entry.
    void aLinkWhereAFileGoesIsNotWrittenThrough_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("target"); // a null array: no file where the link leads

        QTest::newRow("associations, to a file") << "mimeapps" << QByteArray("[Default Applications]\n");
        QTest::newRow("associations, to nothing") << "mimeapps" << QByteArray();
        QTest::newRow("entry, to a file") << "entry" << QByteArray("mine");
        QTest::newRow("entry, to nothing") << "entry" << QByteArray();
    }

    void aLinkWhereAFileGoesIsNotWrittenThrough()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, target);
        const QString path = file == "mimeapps" ? mimeappsPath() : desktopEntryPath();
        // Named after the data tag, so the rows never share a target.
        const QString victim = m_dir.filePath(QStringLiteral("elsewhere-%1").arg(QTest::currentDataTag()));
        if (!target.isNull())
            writeFile(victim, target);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The path becomes a symlink to victim, a dangling one when victim was never written.
        QVERIFY(QFile::link(victim, path));

        Utils::Host::installUrlHandler();
        // In every row the target keeps its contents or stays absent.
        QCOMPARE(readFile(victim), target.isNull() ? QByteArray("<missing>") : target);
        // The associations link stays a link, while the entry link is replaced by a regular file.
        QCOMPARE(QFileInfo(path).isSymLink(), file == "mimeapps");
        if (file == "entry")
            QVERIFY(readFile(path).startsWith("[Desktop Entry]\n"));
    }

    // Desktops that enforce the format ignore an entry that breaks it.
    void desktopEntryIsValid()
    {
        Utils::Host::installUrlHandler();

        // Needs desktop-file-validate on PATH; if the tool never starts, waitForFinished fails and
        // its error is shown.
        QProcess validator;
        validator.start(QStringLiteral("desktop-file-validate"), {desktopEntryPath()});
        QVERIFY2(validator.waitForFinished(), qPrintable(validator.errorString()));
        const QByteArray output = validator.readAllStandardOutput() + validator.readAllStandardError();
        QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0, output.constData());
        // Output counts as failure even with exit code 0, so warnings fail the test too.
        QVERIFY2(output.isEmpty(), output.constData());
    }

    void opensWhatTheDesktopShouldSee_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("argument");

        // The space makes the opener's one argument a file URL in which the space is
        // percent-encoded.
        const QString folder = m_dir.filePath(QStringLiteral("My SDKs/2.18"));
        QVERIFY(QDir().mkpath(folder));
        QTest::newRow("folder") << folder << QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
        QTest::newRow("web page") << "https://example.com/notes?v=2" << "https://example.com/notes?v=2";
    }

    void opensWhatTheDesktopShouldSee()
    {
        QFETCH(QString, text);
        QFETCH(QString, argument);

        const QByteArray record = openAndRecord(text);
        // The record must begin with exactly one argument, the expected one.
        QVERIFY2(record.startsWith("argc=1\narg=" + argument.toUtf8() + '\n'), record.constData());
    }

    void openerGetsNoLibrariesOfThisProgram()
    {
        const QString ownFolder = QCoreApplication::applicationDirPath();
        const QString other = m_dir.filePath(QStringLiteral("libs"));
        const QString linkToOwn = m_dir.filePath(QStringLiteral("own-link"));
        QVERIFY(QDir().mkpath(other));
        QVERIFY(QFile::link(ownFolder, linkToOwn));
        // Holds this program's folder, its lib subfolder, a link to the program's folder, a
        // non-canonical path to another folder, a missing folder and an empty entry. Only the
        // other folder, in canonical form, reaches the opener.
        const QByteArray libraryPath = QFile::encodeName(QStringList{ownFolder, ownFolder + "/lib", linkToOwn,
                                                                     other + "/../libs", "/no/such/folder", ""}
                                                             .join(':'));
        qputenv("LD_LIBRARY_PATH", libraryPath);

        const QByteArray record = openAndRecord(QStringLiteral("/opt"));
        QVERIFY2(record.endsWith("\nLD_LIBRARY_PATH=" + QFile::encodeName(QFileInfo(other).canonicalFilePath()) + '\n'),
                 record.constData());
        // Only the opener's environment is changed; this process keeps its own value.
        QCOMPARE(qgetenv("LD_LIBRARY_PATH"), libraryPath);

        // When no entry survives, the opener gets the variable unset rather than empty.
        qputenv("LD_LIBRARY_PATH", QFile::encodeName(ownFolder + "::"));
        QVERIFY(openAndRecord(QStringLiteral("/opt")).endsWith("\nLD_LIBRARY_PATH unset\n"));
        qunsetenv("LD_LIBRARY_PATH");
    }

    void refusesAnythingElse()
    {
        // Any process started for a refused text would write this record, so it must never exist.
        const QString refusedRecord = m_dir.filePath(QStringLiteral("refused"));
        qputenv("XDG_OPEN_RECORD", QFile::encodeName(refusedRecord));
        // "--help" is neither a web page nor a path. A missing local path is refused with a
        // message of its own.
        QTest::ignoreMessage(QtWarningMsg, "Not opened, neither a web page nor a local path: --help");
        QVERIFY(!Utils::Host::openUrl(QStringLiteral("--help")));
        const QString gone = m_dir.filePath(QStringLiteral("removed folder"));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Not opened, no such file or folder: ") + gone));
        QVERIFY(!Utils::Host::openUrl(gone));

        // Anything started for the refused text would have been started before this one.
        openAndRecord(QStringLiteral("/opt"));
        QVERIFY(!QFile::exists(refusedRecord));
    }
};

QTEST_GUILESS_MAIN(tst_Desktop)
#include "tst_desktop.moc"
