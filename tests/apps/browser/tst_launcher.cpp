// The composition root run in this process, where a test needs to reach inside.
#include <browser/Launcher.h>

#include <fakes/base/Isolation.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {

// The program's start with a file system service whose installation folder is read-only, and the
// critical message recorded instead of shown.
class RecordingLauncher : public App::Launcher
{
public:
    using Launcher::Launcher;
    using Launcher::launchUpdater;

    // Title and text of each critical message, appended in pairs, in call order.
    QStringList messages;

protected:
    void showCriticalMessage(const QString &title, const QString &text) override { messages << title << text; }
    // Wraps the configuration in a fake file system that treats the running binary's folder as
    // read-only, so the installation-folder check at start fails.
    std::unique_ptr<Fs::FileSystem> createFileSystem(Cf::IConfigFile &config) override
    {
        auto fs = std::make_unique<Fakes::FileSystem>(config);
        fs->setReadOnly(QCoreApplication::applicationDirPath());
        return fs;
    }
};

// Reads the JSON configuration the launcher writes; a missing or unreadable file gives an empty
// object, and so does invalid JSON.
QJsonObject readConfig()
{
    QFile file(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                   .filePath(QStringLiteral("brakmor/browser.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Updater's stand-in: writes its arguments, one a line, beside itself.
const QByteArray RECORDING_UPDATER = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.tmp\"\n"
                                     "mv \"$(dirname \"$0\")/arguments.tmp\" \"$(dirname \"$0\")/arguments\"\n";

} // namespace

class tst_Launcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Gates the whole case before any test writes under the user's configuration location.
    void initTestCase() { QUILLORY_REQUIRE_ISOLATED_HOME(); }

    void unwritableInstallationEndsWithTheMessage()
    {
        // The launcher's application folder is then the test binary's own folder, the one
        // createFileSystem marks read-only, so exec ends with 1.
        QByteArray program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toUtf8();
        char *argv[] = {program.data(), nullptr};
        auto launcher = std::make_unique<RecordingLauncher>(1, argv);
        QCOMPARE(launcher->exec(), 1);
        const QString folder = QDir::toNativeSeparators(QFileInfo(program).absolutePath());
        // The path is wrapped in U+2066 and U+2069, the Unicode left-to-right isolate and pop
        // directional isolate marks.
        QCOMPARE(launcher->messages,
                 QStringList({"BRAKMOR Quillory",
                              QStringLiteral("Cannot write to the installation directory %1. Reinstall Quillory "
                                             "into a writable location.")
                                  .arg(QChar(0x2066) + folder + QChar(0x2069))}));
        launcher.reset();
        // Migrated before the check, and written when the configuration file goes.
        QCOMPARE(readConfig().value("version").toInt(), 2);
    }

    // A lock that this user may not open, as one that a run under another account left, cannot be
    // judged: the start names it instead of saying that Quillory runs.
    void aLockThatCannotBeOpenedIsNamed()
    {
        // Root can open a file of mode 0, so under root this process cannot show the case, and the
        // result of Fakes::passesAsUnprivilegedChild is what gets checked.
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        const QString lock = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                 .filePath(QStringLiteral("brakmor/browser/instance.lock"));
        QVERIFY(Fakes::writeFile(lock, {}));
        // An empty lock file with mode 0; the guard below removes it even when a QVERIFY returns
        // early.
        QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0) == 0);
        const auto remove = qScopeGuard([&lock] { QFile::remove(lock); });

        QByteArray program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toUtf8();
        char *argv[] = {program.data(), nullptr};
        auto launcher = std::make_unique<RecordingLauncher>(1, argv);
        QCOMPARE(launcher->exec(), 1);
        QCOMPARE(launcher->messages,
                 QStringList({"BRAKMOR Quillory",
                              QStringLiteral("An earlier run of Quillory left the lock file %1, and Quillory cannot "
                                             "remove it. Remove the file, and start Quillory again.")
                                  .arg(QChar(0x2066) + QDir::toNativeSeparators(lock) + QChar(0x2069))}));
        // The start reports the lock without changing its mode.
        QCOMPARE(Fakes::modeOf(lock), 0);
    }

    // Only a regular file with the owner execute bit counts; a symlink to an executable, a file
    // without that bit and a missing file must not start.
    void updaterStartsOnlyAsARegularExecutable_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("started");
        QTest::newRow("executable file") << "file" << true;
        QTest::newRow("link to an executable") << "link" << false;
        QTest::newRow("file without execute permission") << "plain" << false;
        QTest::newRow("missing") << "none" << false;
    }
    void updaterStartsOnlyAsARegularExecutable()
    {
        QFETCH(QString, form);
        QFETCH(bool, started);
        QTemporaryDir dir;
        const QString update = dir.filePath(QStringLiteral("update"));
        // Layout: dir/update/browser2/Updater; for the link row, the script lives at
        // dir/real-updater and Updater is a symlink to it.
        const QString folder = update + QStringLiteral("/browser2");
        QVERIFY(QDir().mkpath(folder));
        const QString real = dir.filePath(QStringLiteral("real-updater"));
        QFile script(form == "link" ? real : folder + QStringLiteral("/Updater"));
        if (form != "none") {
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The script's own folder is replaced by browser2's absolute path, so its output lands
            // there wherever the script file sits.
            script.write(QByteArray(RECORDING_UPDATER).replace("$(dirname \"$0\")", folder.toUtf8()));
            script.close();
            if (form != "plain")
                QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
            if (form == "link")
                QVERIFY(QFile::link(real, folder + QStringLiteral("/Updater")));
        }

        // The recorded order shows the mapping: the first argument goes to --update-path, the
        // second to --browser-path, the third to --backup-path and the fourth to --log-path.
        QCOMPARE(RecordingLauncher::launchUpdater(update, "/opt/install", "/home/u/data/update-backup",
                                                  "/home/u/data"),
                 started);
        const QString recorded = folder + QStringLiteral("/arguments");
        if (!started) {
            // The updater is not awaited, so a short wait gives any started script time to write
            // before the absence of its output is checked.
            QTest::qWait(100);
            QVERIFY(!QFile::exists(recorded));
            return;
        }
        // The script writes arguments.tmp and then renames it, so once arguments exists it is
        // complete.
        QTRY_VERIFY(QFile::exists(recorded));
        QFile arguments(recorded);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        // printf ends every argument with a newline, so empty parts are dropped.
        QCOMPARE(QString::fromUtf8(arguments.readAll()).split('\n', Qt::SkipEmptyParts),
                 QStringList({"--browser-path", "/opt/install", "--update-path", update, "--backup-path",
                              "/home/u/data/update-backup", "--log-path", "/home/u/data"}));
    }
};

// The test main creates no application object; each launcher is built from argc and argv and runs
// its own exec.
QTEST_APPLESS_MAIN(tst_Launcher)

#include "tst_launcher.moc"
