#include <project/processing/private/FolderBackup.h>
#include <project/processing/FolderTasks.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/MountNamespace.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <fs/TreeBelow.h>
#include <fs/Utils.h>

#include <tbb/CallableJob.h>
#include <tbb/ContinuationFuture.h>
#include <tbb/Queue.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using Pr::Private::FileList;

namespace {

// Set in a child process: it ends right after a move to this name, or right before one, as a kill
// there would.
const char *g_endAfterMovingTo = nullptr;
const char *g_endBeforeMovingTo = nullptr;

} // namespace

// Stands in for the system's, for the code linked into this test, to end the child at one move.
extern "C" int renameat(int oldFolder, const char *oldName, int newFolder, const char *newName)
{
    if (g_endBeforeMovingTo && std::strcmp(newName, g_endBeforeMovingTo) == 0)
        ::_exit(0);
    const int moved = int(::syscall(SYS_renameat2, oldFolder, oldName, newFolder, newName, 0));
    if (moved == 0 && g_endAfterMovingTo && std::strcmp(newName, g_endAfterMovingTo) == 0)
        ::_exit(0);
    return moved;
}

namespace {

// Runs the backup in a child process that ends, as a kill would, at the given copy of a file or,
// with none (0), right after the move of the copy to the destination's name; or, given a name,
// right before the move to that name.
class EndingFileSystem : public Fakes::FileSystem
{
public:
    EndingFileSystem(Cf::IConfigFile &config, int endAtCopy, const char *endBeforeMovingTo = nullptr)
        : Fakes::FileSystem(config)
        , m_endAtCopy(endAtCopy)
        , m_endBeforeMovingTo(endBeforeMovingTo)
    {
    }

    tl::expected<void, Fs::Error> copyFileBelow(int folder, const QString &relative, int destinationFolder,
                                                const QString &name, QByteArray *digest,
                                                Fs::CopiedMode mode) const override
    {
        if (++m_copies == m_endAtCopy)
            ::_exit(0);
        return Fakes::FileSystem::copyFileBelow(folder, relative, destinationFolder, name, digest, mode);
    }

    // True when the child ended where it was to end.
    bool backUpUntilTheEnd(const QString &source, const QString &destination)
    {
        const QByteArray name = QFile::encodeName(QFileInfo(destination).fileName());
        const pid_t child = ::fork();
        if (child == 0) {
            if (m_endBeforeMovingTo)
                g_endBeforeMovingTo = m_endBeforeMovingTo;
            else if (m_endAtCopy == 0)
                g_endAfterMovingTo = name.constData();
            Pr::Private::backupFolder(source, destination, *this);
            ::_exit(1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    const int m_endAtCopy;
    const char *const m_endBeforeMovingTo;
    mutable int m_copies = 0;
};

// Ends the process, as a kill would, right after the file or folder of that name was removed.
class EndingAfterRemoval : public Fakes::FileSystem
{
public:
    EndingAfterRemoval(Cf::IConfigFile &config, const QString &name)
        : Fakes::FileSystem(config)
        , m_name(name)
    {
    }

    bool removeFileBelow(int folder, const QString &name) const override
    {
        return endAfter(name, Fakes::FileSystem::removeFileBelow(folder, name));
    }

    bool removeDirBelow(int folder, const QString &name) const override
    {
        return endAfter(name, Fakes::FileSystem::removeDirBelow(folder, name));
    }

private:
    bool endAfter(const QString &name, bool removed) const
    {
        if (removed && name == m_name)
            ::_exit(0);
        return removed;
    }

    const QString m_name;
};

// As soon as the partial copy is made, another account tries to put a file in it.
class PlantingFileSystem : public Fakes::FileSystem
{
public:
    using Fakes::FileSystem::FileSystem;

    bool mkPrivateDirBelow(int folder, const QString &name) const override
    {
        const bool made = Fakes::FileSystem::mkPrivateDirBelow(folder, name);
        tried = true;
        planted = made && plantAsAnotherAccount(Fs::shownPathBelow(folder, name) + "/planted");
        return made;
    }

    mutable bool tried = false;
    mutable bool planted = false;

private:
    static bool plantAsAnotherAccount(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(Fakes::UNPRIVILEGED_ID) != 0 || ::setuid(Fakes::UNPRIVILEGED_ID) != 0)
                ::_exit(2);
            ::_exit(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666) >= 0 ? 0 : 1);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// Runs the task and waits for its end; false when it never came.
bool runToEnd(Pr::AsyncTask &task)
{
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    return finished.wait(10000) && finished.size() == 1;
}

// At one copy of a file into the backup (counted from 1, before it or after it), an entry of the
// partial copy beside `destination` (the copy itself, or the one at `below` in it) is moved away
// and a link to `outside` (or a file, or a folder) takes its name; or a file is added at `below`.
class SwappingFileSystem : public Fakes::FileSystem
{
public:
    enum class Replacement { Link, File, Folder, Added };

    struct Swap
    {
        int atCopy;
        bool afterIt;
        QString below;
        Replacement with = Replacement::Link;
    };

    SwappingFileSystem(Cf::IConfigFile &config, const QString &destination, QString outside, QString movedTo,
                       Swap swap)
        : Fakes::FileSystem(config)
        , m_destination(destination)
        , m_outside(std::move(outside))
        , m_movedTo(std::move(movedTo))
        , m_swap(std::move(swap))
    {
    }

    tl::expected<void, Fs::Error> copyFile(const QString &source, const QString &destination) const override
    {
        return swappingAround([&] { return Fakes::FileSystem::copyFile(source, destination); });
    }

    tl::expected<void, Fs::Error> copyFileBelow(int folder, const QString &relative, int destinationFolder,
                                                const QString &name, QByteArray *digest,
                                                Fs::CopiedMode mode) const override
    {
        return swappingAround([&] {
            return Fakes::FileSystem::copyFileBelow(folder, relative, destinationFolder, name, digest, mode);
        });
    }

    mutable bool swapped = false;

private:
    template<typename Copy>
    tl::expected<void, Fs::Error> swappingAround(const Copy &copy) const
    {
        const bool now = ++m_copies == m_swap.atCopy;
        if (now && !m_swap.afterIt)
            swap();
        const auto copied = copy();
        if (now && m_swap.afterIt)
            swap();
        return copied;
    }

    void swap() const
    {
        const QFileInfo destination(m_destination);
        const QStringList partials =
            destination.dir().entryList({destination.fileName() + QStringLiteral(".partial-*")}, QDir::Dirs);
        if (partials.size() != 1)
            return;
        const QString entry = Fs::join({destination.path(), partials.first(), m_swap.below});
        if (m_swap.with == Replacement::Added) {
            swapped = Fakes::writeFile(entry, "added");
            return;
        }
        swapped = QDir().rename(entry, m_movedTo)
                  && (m_swap.with == Replacement::Link     ? QFile::link(m_outside, entry)
                      : m_swap.with == Replacement::Folder ? QDir().mkdir(entry)
                                                           : Fakes::writeFile(entry, "another"));
    }

    QString m_destination;
    QString m_outside;
    QString m_movedTo;
    Swap m_swap;
    mutable int m_copies = 0;
};

} // namespace

Q_DECLARE_METATYPE(SwappingFileSystem::Replacement)

class tst_FolderTasks : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    Fakes::FileSystem m_fs{m_config};
    std::unique_ptr<QTemporaryDir> m_tmp;

    QString path(const QString &relative) const { return m_tmp->filePath(relative); }

    // Makes the entries as Fakes::makeTree does, and besides "f:<s>" (or "<t>"), a file naming
    // the folder s (or t) as a backup's mark does, and "f = g", a second name of the file g; then
    // gives the entries othersOwn to another account.
    bool makeMarkedTree(const QStringList &entries, const QStringList &othersOwn) const
    {
        for (const QString &entry : entries) {
            const bool made =
                entry.contains(QLatin1Char(':'))
                    ? Fakes::writeFile(path(entry.section(QLatin1Char(':'), 0, 0)),
                                       path(entry.section(QLatin1Char(':'), 1) == "<s>" ? "s" : "t").toUtf8())
                : entry.contains(" = ") ? ::link(QFile::encodeName(path(entry.section(" = ", 1))).constData(),
                                                 QFile::encodeName(path(entry.section(" = ", 0, 0))).constData())
                                              == 0
                                        : Fakes::makeTree(m_tmp->path(), {entry});
            if (!made)
                return false;
        }
        QStringList arguments{QStringLiteral("%1:%1").arg(Fakes::UNPRIVILEGED_ID)};
        for (const QString &entry : othersOwn)
            arguments << path(entry);
        return othersOwn.isEmpty() || QProcess::execute("chown", arguments) == 0;
    }

private Q_SLOTS:
    void init() { m_tmp = std::make_unique<QTemporaryDir>(); }

    void backupEqualsItsSource_data()
    {
        QTest::addColumn<QStringList>("existing");

        QTest::newRow("new destination") << QStringList{};
        QTest::newRow("empty destination folder") << QStringList{"b/"};
    }

    void backupEqualsItsSource()
    {
        QFETCH(QStringList, existing);
        QVERIFY(Fakes::makeTree(m_tmp->path(),
                                QStringList{"s/f", "s/.hidden", "s/.h/inner", "s/d/e/deep", "s/empty/",
                                            "s/sibling -> ./f", "s/up -> ../../out", "s/abs -> out",
                                            "s/ro/f", "out"}
                                    + existing));
        QVERIFY(QFile::setPermissions(path("s/f"), QFile::ReadOwner | QFile::ExeOwner | QFile::ExeOther));
        QCOMPARE(::chmod(QFile::encodeName(path("s/ro")).constData(), 0555), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("s/d")).constData(), 0700), 0);
        // Taken before the fifo is made: reading one would wait for a writer.
        const QStringList expected = Fakes::snapshotTree(path("s"));
        QCOMPARE(::mkfifo(QFile::encodeName(path("s/fifo")).constData(), 0600), 0);
        const QStringList elsewhere = Fakes::snapshotTree(path("elsewhere"));

        Fakes::LogCapture log;
        Pr::Private::CopyDirAsyncTask task(path("s"), path("b"), m_fs);
        QVERIFY(runToEnd(task));
        QVERIFY(!task.hasFailed());
        QVERIFY(!QFileInfo::exists(path("b/fifo")));
        QCOMPARE(Fakes::readFile(path("b/") + Pr::Private::BACKUP_MARK), path("s").toUtf8());
        Pr::Private::removeBackupMark(path("b"), path("s"));
        QCOMPARE(Fakes::snapshotTree(path("b")), expected);
        QCOMPARE(Fakes::snapshotTree(path("elsewhere")), elsewhere);
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 QStringList{QStringLiteral("Special file left out of the copy (%1)").arg(path("s/fifo"))});
        QCOMPARE(Fakes::listTree(m_tmp->path()).filter(".partial-"), QStringList());
        ::chmod(QFile::encodeName(path("b/ro")).constData(), 0755);
        ::chmod(QFile::encodeName(path("s/ro")).constData(), 0755);
    }

    // The same backup asked for again (its request was cut short before it noted the end) finds
    // the finished one and leaves it; a folder that is not that backup is refused as it stands:
    // the mark naming another source, not a file made in that folder (a link, a pipe, a second
    // name of a file elsewhere), a folder or mark another account made (where others may write,
    // as in /tmp, one could plant a mark naming this user's project and so skip the backup), or
    // a link in place of the destination.
    void aFinishedBackupIsNotMadeAgain_data()
    {
        QTest::addColumn<QStringList>("destination");
        QTest::addColumn<QStringList>("othersOwn");
        QTest::addColumn<QString>("warning");

        const QString filled = QStringLiteral("Destination directory isn't empty (%1/b)");
        const QStringList marked{"b/old", "b/.quillory-backup:<s>"};
        QTest::newRow("its own finished backup") << marked << QStringList() << QString();
        QTest::newRow("the backup of another folder") << QStringList{"b/old", "b/.quillory-backup:<t>"}
                                                      << QStringList() << filled;
        QTest::newRow("a link in place of the mark")
            << QStringList{"b/old", "mark:<s>", "b/.quillory-backup -> ../mark"} << QStringList() << filled;
        QTest::newRow("a pipe in place of the mark") << QStringList{"b/old", "b/.quillory-backup |"}
                                                     << QStringList() << filled;
        QTest::newRow("a second name of a file elsewhere as the mark")
            << QStringList{"b/old", "mark:<s>", "b/.quillory-backup = mark"} << QStringList() << filled;
        QTest::newRow("a folder without mark") << QStringList{"b/old"} << QStringList() << filled;
        QTest::newRow("another account's mark") << marked << QStringList{"b/.quillory-backup"} << filled;
        QTest::newRow("another account's folder holding the mark")
            << marked << QStringList{"b", "b/old", "b/.quillory-backup"} << filled;
        QTest::newRow("another account's folder holding this user's mark") << marked << QStringList{"b"} << filled;
        QTest::newRow("a link in place of the destination")
            << QStringList{"elsewhere/old", "elsewhere/.quillory-backup:<s>", "b -> elsewhere"} << QStringList()
            << QStringLiteral("Destination directory is a link (%1/b)");
    }

    void aFinishedBackupIsNotMadeAgain()
    {
        QFETCH(QStringList, destination);
        QFETCH(QStringList, othersOwn);
        QFETCH(QString, warning);
        if (!othersOwn.isEmpty() && !Fakes::runsAsRoot())
            QSKIP("Another account's entries are made as root.");
        QVERIFY(makeMarkedTree(QStringList{"s/new"} + destination, othersOwn));
        const auto release = qScopeGuard([this] { Fakes::releasePipes(m_tmp->path()); });
        const QStringList before = Fakes::snapshotTree(m_tmp->path());

        Fakes::LogCapture log;
        Pr::Private::CopyDirAsyncTask task(path("s"), path("b"), m_fs);
        QVERIFY(runToEnd(task));
        QCOMPARE(task.hasFailed(), !warning.isEmpty());
        QCOMPARE(Fakes::snapshotTree(m_tmp->path()), before);
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 warning.isEmpty() ? QStringList() : QStringList{warning.arg(m_tmp->path())});
    }

    void failedBackupsLeaveNothing_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("readOnly");
        QTest::addColumn<QString>("failingSource");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("copyWarning");

        QTest::newRow("missing source") << QStringList{} << QString() << QString()
                                        << "Source directory isn't found (%1/s)" << QString();
        QTest::newRow("destination cannot be created")
            << QStringList{"s/a", "ro/"} << "ro" << QString()
            << "Destination directory isn't available (%1/ro/b)" << QString();
        QTest::newRow("third file fails")
            << QStringList{"s/a", "s/b", "s/c", "s/d"} << QString() << "s/c" << QString()
            << "Copying failed: An error occurred when reading from the file. (%1/s/c => %1/b/c)";
        QTest::newRow("destination holds a file")
            << QStringList{"s/a", "b/.mine"} << QString() << QString()
            << "Destination directory isn't empty (%1/b)" << QString();
        // The user's link is neither replaced nor written through.
        QTest::newRow("destination is a link to an empty folder")
            << QStringList{"s/a", "elsewhere/", "b -> elsewhere"} << QString() << QString()
            << "Destination directory is a link (%1/b)" << QString();
        QTest::newRow("destination is a link leading nowhere")
            << QStringList{"s/a", "b -> elsewhere"} << QString() << QString()
            << "Destination directory is a link (%1/b)" << QString();
    }

    void failedBackupsLeaveNothing()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, readOnly);
        QFETCH(QString, failingSource);
        QFETCH(QString, warning);
        QFETCH(QString, copyWarning);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        if (!readOnly.isEmpty())
            m_fs.setReadOnly(path(readOnly));
        if (!failingSource.isEmpty())
            m_fs.failCopiesOf(path(failingSource), Fs::Error::ReadFailed);
        const QStringList before = Fakes::snapshotTree(m_tmp->path());

        Fakes::LogCapture log;
        const QString destination = readOnly.isEmpty() ? path("b") : path("ro/b");
        Pr::Private::CopyDirAsyncTask task(path("s"), destination, m_fs);
        QVERIFY(runToEnd(task));
        QVERIFY(task.hasFailed());
        QCOMPARE(Fakes::snapshotTree(m_tmp->path()), before);
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 warning.isEmpty() ? QStringList() : QStringList{warning.arg(m_tmp->path())});
        QCOMPARE(log.texts(QtWarningMsg, "default"),
                 copyWarning.isEmpty() ? QStringList() : QStringList{copyWarning.arg(m_tmp->path())});
    }

    // A sub-folder the user cannot list fails the backup, which names it; nothing is left behind.
    // Root lists every folder: the backup then runs in a child that is an unprivileged user.
    void backupOfAnUnlistableFolderFails()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/a", "s/locked/f", "s/open/g"}));
        QCOMPARE(::chmod(QFile::encodeName(path("s/locked")).constData(), 0), 0);
        const auto unlock = qScopeGuard([this] { ::chmod(QFile::encodeName(path("s/locked")).constData(), 0755); });
        const QString expected = QStringLiteral("Source directory isn't readable (%1)").arg(path("s/locked"));
        const auto backUp = [&] {
            Fakes::LogCapture log;
            const bool copied = Pr::Private::backupFolder(path("s"), path("b"), m_fs);
            return !copied && log.texts(QtWarningMsg, "Project") == QStringList{expected};
        };
        const QStringList before = Fakes::snapshotTree(m_tmp->path());
        if (::geteuid() != 0) {
            QVERIFY(backUp());
        } else {
            QStringList opened;
            for (QDir folder(m_tmp->path()); !folder.isRoot(); folder.cdUp()) {
                if (!(QFileInfo(folder.path()).permissions() & QFile::ExeOther)) {
                    QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0711), 0);
                    opened << folder.path();
                }
            }
            const auto close = qScopeGuard([&opened] {
                for (const QString &folder : opened)
                    ::chmod(QFile::encodeName(folder).constData(), 0700);
            });
            QVERIFY(QProcess::execute("chown", {"-R", "65534:65534", m_tmp->path()}) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(2);
                ::_exit(backUp() ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        QCOMPARE(Fakes::snapshotTree(m_tmp->path()), before);
    }

    // Whoever may write the backup's folder moves the partial copy, or a folder in it, away and puts a
    // link to another folder in its place: the rest of the backup is made in the copy all the same,
    // nothing reaches the folder the link leads to (no file, no mark, no folder mode), and the backup
    // fails, naming the moved folder.
    void aCopySwappedForALinkWritesNothingWhereItLeads_data()
    {
        QTest::addColumn<int>("atCopy");
        QTest::addColumn<bool>("afterIt");
        QTest::addColumn<QString>("below");

        // The files are copied in this order: a, b, z, sub/c, sub/d; sub is made before z.
        QTest::newRow("the copy, before its first entry") << 1 << false << QString();
        QTest::newRow("the copy, in the middle") << 3 << false << QString();
        QTest::newRow("a folder in the copy, before its first entry") << 3 << true << QString("sub");
        QTest::newRow("a folder in the copy, in the middle") << 4 << false << QString("sub");
        QTest::newRow("the copy, before the mark") << 5 << true << QString();
        QTest::newRow("a folder in the copy, before the mark") << 5 << true << QString("sub");
    }

    void aCopySwappedForALinkWritesNothingWhereItLeads()
    {
        QFETCH(int, atCopy);
        QFETCH(bool, afterIt);
        QFETCH(QString, below);
        QVERIFY(Fakes::makeTree(m_tmp->path(),
                                {"s/a", "s/b", "s/sub/c", "s/sub/d", "s/z", "out/a", "out/sub/c", "out/d"}));
        QVERIFY(Fakes::writeFile(path("out/a"), "the user's own"));
        QCOMPARE(::chmod(QFile::encodeName(path("s/sub")).constData(), 0700), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("s")).constData(), 0700), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("out/sub")).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("out")).constData(), 0755), 0);
        const QStringList outside = Fakes::snapshotTree(path("out"));
        const int outsideMode = Fakes::modeOf(path("out"));
        SwappingFileSystem fs(m_config, path("b"), path("out"), path("moved"), {atCopy, afterIt, below});

        Fakes::LogCapture log;
        QVERIFY(!Pr::Private::backupFolder(path("s"), path("b"), fs));
        QVERIFY(fs.swapped);
        QCOMPARE(Fakes::snapshotTree(path("out")), outside);
        QCOMPARE(Fakes::modeOf(path("out")), outsideMode);
        QCOMPARE(Fakes::modeOf(path("out/sub")), 0755);
        QVERIFY(!QFileInfo::exists(path("b")));
        const QStringList warnings = log.texts(QtWarningMsg, "Project");
        QCOMPARE(warnings.size(), 1);
        const QRegularExpression reason(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(QStringLiteral("Backup copy was moved or replaced while it was made (%1")
                                           .arg(path("b.partial-")))
            + QStringLiteral("[0-9a-f]{16}") + QRegularExpression::escape(below.isEmpty() ? ")" : "/" + below + ")")));
        QVERIFY2(reason.match(warnings.first()).hasMatch(), qPrintable(warnings.first()));
    }

    // Whoever may write in the partial copy replaces an entry made in it, or adds one: the backup
    // does not hold what was copied, so it fails, naming that entry, and leaves nothing behind.
    void aCopyChangedWhileItIsMadeFails_data()
    {
        using Replacement = SwappingFileSystem::Replacement;
        QTest::addColumn<int>("atCopy");
        QTest::addColumn<QString>("below");
        QTest::addColumn<Replacement>("with");

        // The files are copied in this order: a, b, z, sub/c, sub/d; the link l is made before z.
        QTest::newRow("a copied file, for a link") << 2 << "a" << Replacement::Link;
        QTest::newRow("a copied file, for another file") << 2 << "a" << Replacement::File;
        QTest::newRow("a copied file, for a folder") << 2 << "a" << Replacement::Folder;
        QTest::newRow("a copied link, for a file") << 3 << "l" << Replacement::File;
        QTest::newRow("a file in a folder, before the mark") << 5 << "sub/d" << Replacement::Link;
        QTest::newRow("an entry added to the copy") << 2 << "new" << Replacement::Added;
        QTest::newRow("an entry added to a folder, before the mark") << 5 << "sub/new" << Replacement::Added;
    }

    void aCopyChangedWhileItIsMadeFails()
    {
        QFETCH(int, atCopy);
        QFETCH(QString, below);
        QFETCH(SwappingFileSystem::Replacement, with);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/a", "s/b", "s/l -> a", "s/sub/c", "s/sub/d", "s/z", "out/victim"}));
        const QStringList outside = Fakes::snapshotTree(path("out"));
        SwappingFileSystem fs(m_config, path("b"), path("out/victim"), path("moved"), {atCopy, true, below, with});

        Fakes::LogCapture log;
        QVERIFY(!Pr::Private::backupFolder(path("s"), path("b"), fs));
        QVERIFY(fs.swapped);
        QCOMPARE(Fakes::snapshotTree(path("out")), outside);
        QVERIFY(!QFileInfo::exists(path("b")));
        QCOMPARE(Fakes::listTree(m_tmp->path()).filter(".partial-"), QStringList());
        const QStringList warnings = log.texts(QtWarningMsg, "Project");
        QCOMPARE(warnings.size(), 1);
        const QRegularExpression reason(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(QStringLiteral("Backup copy was moved or replaced while it was made (%1")
                                           .arg(path("b.partial-")))
            + QStringLiteral("[0-9a-f]{16}") + QRegularExpression::escape("/" + below + ")")));
        QVERIFY2(reason.match(warnings.first()).hasMatch(), qPrintable(warnings.first()));
    }

    // Another account that may write the backup's folder finds the partial copy closed to it from
    // the moment it is made: what it tries to put there never reaches the backup.
    void anotherAccountCannotWriteInThePartialCopy()
    {
        if (!Fakes::runsAsRoot())
            QSKIP("Another account is played as root.");
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/a", "s/sub/b"}));
        const QStringList expected = Fakes::snapshotTree(path("s"));
        QCOMPARE(::chmod(QFile::encodeName(m_tmp->path()).constData(), 0777), 0);
        const Fakes::FoldersPassableAbove passable(m_tmp->path());
        const mode_t mask = ::umask(0);
        const auto restore = qScopeGuard([mask] { ::umask(mask); });
        PlantingFileSystem fs(m_config);

        QVERIFY(Pr::Private::backupFolder(path("s"), path("b"), fs));
        QVERIFY(fs.tried);
        QVERIFY(!fs.planted);
        Pr::Private::removeBackupMark(path("b"), path("s"));
        QCOMPARE(Fakes::snapshotTree(path("b")), expected);
    }

    // A copied file swapped for a link to a file of the user's, after its copy and before its mode is
    // set, passes no mode on to that file: the mode bits the umask took are set through the copy's
    // own descriptor.
    void aCopiedFileSwappedForALinkPassesNoModeOn()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/a", "s/b", "out/victim"}));
        QCOMPARE(::chmod(QFile::encodeName(path("s/a")).constData(), 0664), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("out/victim")).constData(), 0600), 0);
        const mode_t mask = ::umask(022);
        const auto restore = qScopeGuard([mask] { ::umask(mask); });
        const QStringList outside = Fakes::snapshotTree(path("out"));
        SwappingFileSystem fs(m_config, path("b"), path("out/victim"), path("moved"), {1, true, QString("a")});

        Pr::Private::backupFolder(path("s"), path("b"), fs);
        QVERIFY(fs.swapped);
        QCOMPARE(Fakes::snapshotTree(path("out")), outside);
    }

    // A backup cut short by a kill left its partial copy; the next backup of the project takes it
    // away, and only it: anything else of such a name (the user's folder, one that another account
    // renamed so, a link) stays and is named.
    void onlyThePartialCopyOfAKilledBackupGoes_data()
    {
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("othersOwn");
        QTest::addColumn<bool>("gone");

        QTest::newRow("the copy of a killed backup") << QStringList{} << false << true;
        QTest::newRow("a folder of the user's") << QStringList{"b.partial-0123456789abcdef/notes"} << false << false;
        QTest::newRow("a link to a folder holding the mark")
            << QStringList{"elsewhere/.quillory-partial-backup", "elsewhere/f", "b.partial-0123456789abcdef -> elsewhere"}
            << false << false;
        QTest::newRow("another account's folder holding the mark")
            << QStringList{"b.partial-0123456789abcdef/.quillory-partial-backup:<s>", "b.partial-0123456789abcdef/f"}
            << true << false;
        QTest::newRow("the copy of another folder")
            << QStringList{"b.partial-0123456789abcdef/.quillory-partial-backup:<t>", "b.partial-0123456789abcdef/f"}
            << false << false;
        QTest::newRow("a mark that is a pipe")
            << QStringList{"b.partial-0123456789abcdef/.quillory-partial-backup |", "b.partial-0123456789abcdef/f"}
            << false << false;
        QTest::newRow("a pipe of that name") << QStringList{"b.partial-0123456789abcdef |"} << false << false;
    }

    void onlyThePartialCopyOfAKilledBackupGoes()
    {
        QFETCH(QStringList, left);
        QFETCH(bool, othersOwn);
        QFETCH(bool, gone);
        if (othersOwn && ::geteuid() != 0)
            QSKIP("Another account's folder is made as root.");
        QVERIFY(makeMarkedTree(
            QStringList{"s/f", "s/sub/g", "s/h", "b.partial-mine/kept", "bb.partial-0123456789abcdef/kept"} + left, {}));
        if (othersOwn)
            QCOMPARE(QProcess::execute("chown", {"-R", "65534:65534", path("b.partial-0123456789abcdef")}), 0);
        if (left.isEmpty()) {
            EndingFileSystem killed(m_config, 2);
            QVERIFY(killed.backUpUntilTheEnd(path("s"), path("b")));
        }
        const QStringList partials = QDir(m_tmp->path()).entryList({"b.partial-????????????????"}, QDir::AllEntries | QDir::System);
        QCOMPARE(partials.size(), 1);
        const QStringList before = Fakes::snapshotTree(m_tmp->path());

        Fakes::LogCapture log;
        Pr::Private::CopyDirAsyncTask task(path("s"), path("b"), m_fs);
        QVERIFY(runToEnd(task));
        QVERIFY(!task.hasFailed());
        const auto besideTheBackup = [&partials, gone](const QStringList &tree) {
            QStringList beside;
            for (const QString &line : tree) {
                const QString entry = line.section(QLatin1Char(' '), 0, 0);
                const QString top = entry.section(QLatin1Char('/'), 0, 0);
                if (top != "b" && !(gone && top == partials.first()))
                    beside << line;
            }
            return beside;
        };
        QCOMPARE(besideTheBackup(Fakes::snapshotTree(m_tmp->path())), besideTheBackup(before));
        QCOMPARE(Fakes::listTree(path("b")), (QStringList{".quillory-backup", "f", "h", "sub/", "sub/g"}));
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 gone ? QStringList()
                      : QStringList{QStringLiteral("Not a partial backup of %1, left in place (%2)")
                                        .arg(path("s"), path(partials.first()))});
    }

    // A backup killed after its folders got their modes and before its mark left a copy holding a
    // read-only folder; the next backup opens it up and takes it away whole. Root passes any mode:
    // the case runs as an unprivileged user.
    void aKilledCopyWithAReadOnlyFolderGoes()
    {
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/f", "s/ro/g", "s/ro/inner/h"}));
        QCOMPARE(::chmod(QFile::encodeName(path("s/ro/inner")).constData(), 0500), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("s/ro")).constData(), 0555), 0);
        const auto writable = qScopeGuard([this] { QProcess::execute("chmod", {"-R", "u+rwx", m_tmp->path()}); });
        const QStringList expected = Fakes::snapshotTree(path("s"));
        EndingFileSystem killed(m_config, -1, Pr::Private::BACKUP_MARK);
        QVERIFY(killed.backUpUntilTheEnd(path("s"), path("b")));
        const QStringList partials = QDir(m_tmp->path()).entryList({"b.partial-????????????????"}, QDir::Dirs);
        QCOMPARE(partials.size(), 1);
        QCOMPARE(Fakes::modeOf(path(partials.first() + "/ro")), 0555);
        // The killed run was another program: the name of its copy is not the next this one draws.
        QRandomGenerator::global()->generate64();

        Fakes::LogCapture log;
        QVERIFY(Pr::Private::backupFolder(path("s"), path("b"), m_fs));
        QCOMPARE(QDir(m_tmp->path()).entryList({"b.partial-*"}, QDir::AllEntries | QDir::System), QStringList());
        Pr::Private::removeBackupMark(path("b"), path("s"));
        QCOMPARE(Fakes::snapshotTree(path("b")), expected);
        QCOMPARE(log.texts(QtWarningMsg, "Project"), QStringList());
    }

    // The next backup, killed while it removes a killed backup's copy, leaves what is left of that
    // copy still known by its mark: the backup after it takes it away.
    void aKilledRemovalOfAKilledCopyIsCompletedLater_data()
    {
        QTest::addColumn<QString>("endAfter");
        QTest::newRow("a file of its top gone") << "f";
        QTest::newRow("a file below gone") << "sub/g";
        QTest::newRow("its last folder gone") << "sub";
    }

    void aKilledRemovalOfAKilledCopyIsCompletedLater()
    {
        QFETCH(QString, endAfter);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/f", "s/sub/g", "s/h", "s/sub/deeper/i", "s/sub/deeper/j"}));
        EndingFileSystem killed(m_config, 4);
        QVERIFY(killed.backUpUntilTheEnd(path("s"), path("b")));
        const QStringList partials = QDir(m_tmp->path()).entryList({"b.partial-*"}, QDir::Dirs);
        QCOMPARE(partials.size(), 1);
        QVERIFY(QFileInfo::exists(path(partials.first() + '/' + endAfter)));
        // Each killed run was another program: the name of its copy is not the next this one draws.
        QRandomGenerator::global()->generate64();
        const pid_t child = ::fork();
        if (child == 0) {
            EndingAfterRemoval removing(m_config, QFileInfo(endAfter).fileName());
            Pr::Private::backupFolder(path("s"), path("b"), removing);
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFileInfo::exists(path(partials.first())));
        QRandomGenerator::global()->generate64();

        Fakes::LogCapture log;
        QVERIFY(Pr::Private::backupFolder(path("s"), path("b"), m_fs));
        QCOMPARE(QDir(m_tmp->path()).entryList({"b.partial-*"}, QDir::AllEntries | QDir::System), QStringList());
        QCOMPARE(log.texts(QtWarningMsg, "Project"), QStringList());
    }

    // A killed backup's copy in which a mount shows a folder of the user's goes but for the mount's
    // point and the folders that lead to it, and its mark, which a later backup knows it by: what
    // the mount shows stays as it was, modes too, and the point is named. Where the copy's own
    // place is a mount's point, nothing it shows goes.
    void aMountInAKilledCopyStaysWithWhatItShows_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("in the copy") << "mnt" << QStringList{".quillory-partial-backup", "mnt/"};
        QTest::newRow("deep in the copy") << "a/b/mnt"
                                          << QStringList{".quillory-partial-backup", "a/", "a/b/", "a/b/mnt/"};
        QTest::newRow("the copy itself") << "" << QStringList{};
    }

    void aMountInAKilledCopyStaysWithWhatItShows()
    {
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        QFETCH(QString, point);
        QFETCH(QStringList, left);
        const QString copy = QStringLiteral("b.partial-0123456789abcdef");
        const QString shown = point.isEmpty() ? copy : copy + '/' + point;
        QVERIFY(makeMarkedTree({"s/f", "s/sub/g", copy + "/.quillory-partial-backup:<s>", copy + "/a/b/x", copy + "/y",
                                shown + '/', "shared/notes.txt", "shared/deeper/d.txt", "shared/ro/keep.txt",
                                "shared/.quillory-partial-backup:<s>"},
                               {}));
        QCOMPARE(::chmod(QFile::encodeName(path("shared/ro")).constData(), 0555), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("shared/deeper")).constData(), 0751), 0);
        QVERIFY(Fakes::bindMount(path("shared"), path(shown)));
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(path(shown)).constData(), MNT_DETACH); });
        const QStringList shared = Fakes::snapshotTree(path("shared"));

        Fakes::LogCapture log;
        QVERIFY(Pr::Private::backupFolder(path("s"), path("b"), m_fs));

        QCOMPARE(Fakes::snapshotTree(path("shared")), shared);
        QCOMPARE(Fakes::listTree(path("b")), (QStringList{".quillory-backup", "f", "sub/", "sub/g"}));
        if (!point.isEmpty())
            QCOMPARE(Fakes::listTree(path(copy)).filter(QRegularExpression("^(?!" + point + "/.)")), left);
        const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Fs"));
        QVERIFY2(std::any_of(warnings.cbegin(), warnings.cend(),
                             [&](const QString &warning) {
                                 return warning.contains("mount point") && warning.endsWith(path(shown) + ")");
                             }),
                 qPrintable(warnings.join('\n')));
    }

    // A backup killed once its folders got their modes left a copy in which another account could
    // put entries; they are theirs: the copy goes but for them, the folders that hold them and its
    // mark, and each is named.
    void anotherAccountsEntryInAKilledCopyStays()
    {
        if (::geteuid() != 0)
            QSKIP("Another account's entries are made as root.");
        const QString copy = QStringLiteral("b.partial-0123456789abcdef");
        QVERIFY(makeMarkedTree({"s/f", copy + "/.quillory-partial-backup:<s>", copy + "/y", copy + "/open/mine",
                                copy + "/open/theirs", copy + "/open/theirdir/x"},
                               {copy + "/open/theirs", copy + "/open/theirdir", copy + "/open/theirdir/x"}));
        QCOMPARE(::chmod(QFile::encodeName(path(copy + "/open")).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(path(copy + "/open/theirdir")).constData(), 0750), 0);
        const QStringList theirs = Fakes::snapshotTree(path(copy)).filter(QRegularExpression("^open/their"));

        Fakes::LogCapture log;
        QVERIFY(Pr::Private::backupFolder(path("s"), path("b"), m_fs));

        QCOMPARE(Fakes::snapshotTree(path(copy)).filter(QRegularExpression("^open/.")), theirs);
        QCOMPARE(Fakes::listTree(path(copy)), (QStringList{".quillory-partial-backup", "open/", "open/theirdir/",
                                                           "open/theirdir/x", "open/theirs"}));
        QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Fs"))
                     .filter(QStringLiteral("another account's entry is left in place")),
                 (QStringList{QStringLiteral("Directory deleting failed, another account's entry is left in place (%1)")
                                  .arg(path(copy + "/open/theirs")),
                              QStringLiteral("Directory deleting failed, another account's entry is left in place (%1)")
                                  .arg(path(copy + "/open/theirdir"))}));
        QCOMPARE(Fakes::listTree(path("b")), (QStringList{".quillory-backup", "f"}));
    }

    // A backup ended (killed) right after its copy was moved into place is whole: its folders have
    // their modes already, and the next backup finds it complete.
    void aBackupEndedRightAfterItsMoveIsWhole()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/f", "s/d/e/g"}));
        QCOMPARE(::chmod(QFile::encodeName(path("s")).constData(), 0751), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("s/d")).constData(), 0750), 0);
        QCOMPARE(::chmod(QFile::encodeName(path("s/d/e")).constData(), 0755), 0);
        const QStringList expected = Fakes::snapshotTree(path("s"));
        EndingFileSystem killed(m_config, 0);
        QVERIFY(killed.backUpUntilTheEnd(path("s"), path("b")));

        QVERIFY(Pr::Private::backupFolder(path("s"), path("b"), m_fs));
        QCOMPARE(Fakes::modeOf(path("b")), 0751);
        Pr::Private::removeBackupMark(path("b"), path("s"));
        QCOMPARE(Fakes::snapshotTree(path("b")), expected);
    }

    // Once the request has gone on past its backup, the mark of that backup goes, and nothing
    // else: not the mark of another folder's backup, not another account's file or a link of
    // that name, nor anything where a folder on the way, swapped for a link, leads.
    void onlyTheMarkOfThisBackupIsRemoved_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QStringList>("othersOwn");
        QTest::addColumn<bool>("removed");

        QTest::newRow("the mark of this backup") << QStringList{"b/f", "b/.quillory-backup:<s>"} << "b"
                                                 << QStringList() << true;
        QTest::newRow("the mark of another folder's backup")
            << QStringList{"b/f", "b/.quillory-backup:<t>"} << "b" << QStringList() << false;
        QTest::newRow("another account's file of that name")
            << QStringList{"b/f", "b/.quillory-backup:<s>"} << "b" << QStringList{"b/.quillory-backup"} << false;
        QTest::newRow("a link of that name")
            << QStringList{"b/f", "mark:<s>", "b/.quillory-backup -> ../mark"} << "b" << QStringList() << false;
        QTest::newRow("a folder on the way swapped for a link")
            << QStringList{"elsewhere/b/f", "elsewhere/b/.quillory-backup:<t>", "on/way -> elsewhere"} << "on/way/b"
            << QStringList() << false;
    }

    void onlyTheMarkOfThisBackupIsRemoved()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, backup);
        QFETCH(QStringList, othersOwn);
        QFETCH(bool, removed);
        if (!othersOwn.isEmpty() && !Fakes::runsAsRoot())
            QSKIP("Another account's entries are made as root.");
        QVERIFY(makeMarkedTree(QStringList{"s/f"} + tree, othersOwn));
        QStringList expected = Fakes::snapshotTree(m_tmp->path());
        if (removed) {
            const QStringList marks = expected.filter(QRegularExpression(QStringLiteral("^b/\\.quillory-backup ")));
            QCOMPARE(marks.size(), 1);
            expected.removeOne(marks.first());
        }

        Pr::Private::removeBackupMark(path(backup), path("s"));
        QCOMPARE(Fakes::snapshotTree(m_tmp->path()), expected);
    }

    void backupIntoItsOwnSource()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/f", "p/sub/g"}));
        Pr::Private::CopyDirAsyncTask task(path("p"), path("p/backup"), m_fs);
        QVERIFY(runToEnd(task));
        QVERIFY(!task.hasFailed());
        QCOMPARE(Fakes::listTree(path("p")),
                 (QStringList{"backup/", "backup/.quillory-backup", "backup/f", "backup/sub/", "backup/sub/g", "f",
                              "sub/", "sub/g"}));
    }

    // Nothing of the task is read once it has gone: the queue, down to one thread, holds the
    // backup's job behind a waiting one while the task is destroyed (ASan shows a read).
    void taskGoneBeforeItsJobRunsLeavesTheBackupWhole()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/f", "s/sub/g"}));
        auto *queue = Tbb::Queue::instance();
        const int threads = queue->getMaximumNumberOfThreads();
        queue->setMaximumNumberOfThreads(1);
        const auto restore = qScopeGuard([queue, threads] { queue->setMaximumNumberOfThreads(threads); });
        QSemaphore started;
        QSemaphore release;
        const auto hold = [&started, &release] {
            started.release();
            release.acquire();
        };
        queue->enqueue(std::make_shared<Tbb::CallableJob<decltype(hold)>>(
            hold, std::make_shared<Tbb::ContinuationFuture<void>>()));
        QVERIFY(started.tryAcquire(1, 10000));

        auto task = std::make_unique<Pr::Private::CopyDirAsyncTask>(path("s"), path("b"), m_fs);
        task->run();
        task.reset();
        release.release();
        queue->finish();
        QCOMPARE(Fakes::listTree(path("b")), (QStringList{".quillory-backup", "f", "sub/", "sub/g"}));
    }

    void backupEstimateIsCached()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/abc"}));
        Pr::Private::CopyDirAsyncTask task(path("s"), path("b"), m_fs);
        QCOMPARE(task.diskSpaceUsage(), qint64(qstrlen("s/abc")));
        QVERIFY(Fakes::writeFile(path("s/more"), "more"));
        QCOMPARE(task.diskSpaceUsage(), qint64(qstrlen("s/abc")));
    }

    void untaggedRemovalProgress_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QVector<uint>>("values");

        QTest::newRow("four paths") << QStringList{"d", "d/a", "d/bb", "d/ccc"} << QVector<uint>{0, 25, 50, 75};
        QTest::newRow("none") << QStringList{} << QVector<uint>{};
    }

    void untaggedRemovalProgress()
    {
        QFETCH(QStringList, records);
        QFETCH(QVector<uint>, values);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/d/a", "p/d/bb", "p/d/ccc", "p/d/user", "p/kept"}));
        FileList list;
        for (const QString &record : records)
            list.add(record);
        list.add("kept", "t");

        Pr::Private::RmUntaggedAsyncTask task(path("p"), list, m_fs);
        QVector<uint> seen;
        connect(&task, &Pr::AsyncTask::progressChanged, this, [&] { seen.append(task.progress()); });
        QVERIFY(runToEnd(task));
        QVERIFY(!task.hasFailed());
        QCOMPARE(seen, values);
        QCOMPARE(task.progress(), values.isEmpty() ? 0u : values.last());
        QCOMPARE(task.total(), 100u);
        const QStringList left = records.isEmpty()
                                     ? QStringList{"d/", "d/a", "d/bb", "d/ccc", "d/user", "kept"}
                                     : QStringList{"d/", "d/user", "kept"};
        QCOMPARE(Fakes::listTree(path("p")), left);
    }

    // A recorded path that stays fails the removal, which names it; a folder kept for the user's
    // files and a path already gone do not.
    void untaggedRemovalNamesWhatStays()
    {
        // Root deletes what its owner may not.
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/locked/gen", "p/locked/empty/", "p/locked/link -> out",
                                                "p/open/gen", "p/open/user", "p/kept", "out"}));
        FileList list;
        for (const char *record : {"locked/gen", "locked/empty", "locked/link", "open/gen", "open", "gone"})
            list.add(record);
        list.add("kept", "t");
        QCOMPARE(::chmod(QFile::encodeName(path("p/locked")).constData(), 0555), 0);
        const auto unlock = qScopeGuard([this] { ::chmod(QFile::encodeName(path("p/locked")).constData(), 0755); });

        Pr::Private::RmUntaggedAsyncTask task(path("p"), list, m_fs);
        QVERIFY(runToEnd(task));
        QVERIFY(task.hasFailed());
        QCOMPARE(task.undeletedPaths(), (QStringList{"locked/empty", "locked/link", "locked/gen"}));
        QCOMPARE(Fakes::listTree(path("p")),
                 (QStringList{"kept", "locked/", "locked/empty/", "locked/gen", "locked/link", "open/", "open/user"}));
    }

    void folderRemoval()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/a/.h", "p/b/c", "q/x", "out/keep", "p/l -> out"}));
        Pr::Private::RmDirAsyncTask task(path("p"), m_fs);
        QVERIFY(runToEnd(task));
        QVERIFY(!task.hasFailed());
        Pr::Private::RmDirTask step(m_tmp->path(), "q", m_fs);
        step.run();
        QVERIFY(!step.hasFailed());
        QCOMPARE(Fakes::listTree(m_tmp->path()), (QStringList{"out/", "out/keep"}));
    }

    // A removal, keeping other projects' folders or with none to keep, counts as done only when
    // nothing is there; a folder it could not open stays, and the removal fails.
    void aFolderThatCannotBeOpenedIsNotRemoved_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("keeping");
        for (const bool keeping : {true, false}) {
            const char *kept = keeping ? "keeping another" : "none to keep";
            QTest::addRow("nothing there, %s", kept) << "gone/p" << false << keeping;
            QTest::addRow("a loop of links on the way, %s", kept) << "loop/p" << true << keeping;
            QTest::addRow("a holder that cannot be entered, %s", kept) << "locked/p" << true << keeping;
        }
    }

    void aFolderThatCannotBeOpenedIsNotRemoved()
    {
        QFETCH(QString, folder);
        QFETCH(bool, fails);
        QFETCH(bool, keeping);
        if (folder.startsWith("locked") && Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"gone/", "loop -> loop", "locked/p/f", "kept/f"}));
        const QStringList before = Fakes::snapshotTree(m_tmp->path());
        QCOMPARE(::chmod(QFile::encodeName(path("locked")).constData(), 0600), 0);
        auto unlock = qScopeGuard([this] { ::chmod(QFile::encodeName(path("locked")).constData(), 0755); });

        Pr::Private::RmDirAsyncTask task(path(folder), m_fs, keeping ? QStringList{path("kept")} : QStringList());
        QVERIFY(runToEnd(task));
        unlock.dismiss();
        QCOMPARE(::chmod(QFile::encodeName(path("locked")).constData(), 0755), 0);

        QCOMPARE(task.hasFailed(), fails);
        QCOMPARE(Fakes::snapshotTree(m_tmp->path()), before);
    }

    void folderRemovalRefusals_data()
    {
        QTest::addColumn<QString>("folder");

        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << "p";
        QTest::newRow("root") << "/";
        QTest::newRow("home") << QDir::homePath();
        QTest::newRow("home with a slash") << QDir::homePath() + "/";
        QTest::newRow("home's parent") << QDir::homePath() + "/..";
        QTest::newRow("configuration") << QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QTest::newRow("data") << data;
        QTest::newRow("cache") << QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QTest::newRow("application data") << "<data>";
        QTest::newRow("application cache") << "<data>/.tmp";
        QTest::newRow("documents") << "<documents>";
        QTest::newRow("ancestor of documents") << "<documents>/..";
        QTest::newRow("link to the home folder") << "<tmp>/home";
        QTest::newRow("desktop") << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // Named by a line of user-dirs.dirs with a comment after it.
        QTest::newRow("downloads") << QDir::homePath() + "/Downloads";
        QTest::newRow("pictures") << QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QTest::newRow("music") << QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        QTest::newRow("videos") << QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        QTest::newRow("templates of user-dirs.dirs") << "<tmp>/user/Templates";
        QTest::newRow("ancestor of the templates") << "<tmp>/user";
        QTest::newRow("public share of user-dirs.dirs") << QDir::homePath() + "/Public";
    }

    void folderRemovalRefusals()
    {
        QFETCH(QString, folder);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"docs/parent/documents/f", "appdata/.tmp/f", "user/Templates/f"}));
        // Qt names no location for the last two: the desktop's file of user folders does.
        const QString userDirs =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs";
        QVERIFY(Fakes::writeFile(userDirs, "# the user's folders\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\" # comment\n"
                                           "XDG_TEMPLATES_DIR=\"" + QFile::encodeName(path("user/Templates"))
                                               + "\"\nXDG_PUBLICSHARE_DIR=\"$HOME/Public\"\n"));
        const auto forget = qScopeGuard([&userDirs] { QFile::remove(userDirs); });
        for (const QString own : {"Desktop/f", "Downloads/f", "Pictures/f", "Music/f", "Videos/f", "Public/f"})
            QVERIFY(Fakes::writeFile(QDir::homePath() + "/" + own, "mine"));
        m_fs.setDataLocation(path("appdata"));
        m_fs.setDocumentsLocation(path("docs/parent/documents"));
        QVERIFY(QFile::link(QDir::homePath(), path("home")));
        QVERIFY(QDir().mkpath(QDir::homePath()));
        QVERIFY(Fakes::writeFile(QDir::homePath() + "/keep", "keep"));
        folder.replace("<data>", path("appdata")).replace("<documents>", path("docs/parent/documents"));
        folder.replace("<tmp>", m_tmp->path());
        const QStringList before = Fakes::snapshotTree(m_tmp->path());

        Fakes::LogCapture log;
        Pr::Private::RmDirAsyncTask task(folder, m_fs);
        QVERIFY(runToEnd(task));
        QVERIFY(task.hasFailed());
        Pr::Private::RmDirTask step(folder, QString(), m_fs);
        step.run();
        QVERIFY(step.hasFailed());
        QCOMPARE(Fakes::snapshotTree(m_tmp->path()), before);
        QVERIFY(QFile::exists(QDir::homePath() + "/keep"));
        for (const QString own : {"Desktop/f", "Downloads/f", "Pictures/f", "Music/f", "Videos/f", "Public/f"})
            QVERIFY2(QFile::exists(QDir::homePath() + "/" + own), qPrintable(own));
        const QString line = QStringLiteral("Folder removal refused (%1)").arg(folder);
        QCOMPARE(log.texts(QtWarningMsg, "Project"), (QStringList{line, line}));
    }

    // Without HOME, the home folder is the account's, as the password database names it.
    void aGuardWithoutHomeKeepsTheAccountsHome()
    {
        const passwd *account = ::getpwuid(::geteuid());
        QVERIFY(account && account->pw_dir && *account->pw_dir);
        const QString home = QFile::decodeName(account->pw_dir);
        const QByteArray saved = qgetenv("HOME");
        qputenv("HOME", QByteArray());
        const auto restore = qScopeGuard([&saved] { qputenv("HOME", saved); });

        // Asked only: nothing is removed of the account's real home.
        const Fs::FolderRemovalGuard guard(m_fs);
        QVERIFY(!guard.allows(home));
        QVERIFY(!guard.allows(home + "/"));
        QVERIFY(!guard.allows(home + "/Downloads"));
        QVERIFY(guard.allows(path("p")));
    }

    // A bind mount shows the downloads at a path that no link names: it is still the downloads.
    void aBindMountOfAProtectedFolderIsRefused()
    {
        // Where it is skipped, the link rows of folderRemovalRefusals stand in.
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        const QString downloads = QDir::homePath() + "/Downloads";
        QVERIFY(Fakes::writeFile(downloads + "/mine", "mine"));
        QVERIFY(QDir().mkpath(path("mounted")));
        QVERIFY(Fakes::bindMount(downloads, path("mounted")));
        const QStringList before = Fakes::snapshotTree(downloads);

        Pr::Private::RmDirAsyncTask task(path("mounted"), m_fs);
        QVERIFY(runToEnd(task));

        QVERIFY(task.hasFailed());
        QCOMPARE(Fakes::snapshotTree(downloads), before);
    }
};

QTEST_GUILESS_MAIN(tst_FolderTasks)

#include "tst_foldertasks.moc"
