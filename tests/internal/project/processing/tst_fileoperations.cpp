#include <project/pipelines/private/CreationFolder.h>
#include <project/processing/CopyWorkers.h>
#include <project/processing/EntryOwner.h>
#include <project/processing/FileOperations.h>
#include <project/processing/FileTimes.h>
#include <project/processing/FolderTasks.h>
#include <project/processing/PlacedFiles.h>
#include <project/processing/ProjectFolders.h>
#include <project/processing/private/AfterSourceCheck.h>
#include <project/processing/private/CopyTasks.h>
#include <project/processing/private/FileListTasks.h>
#include <project/processing/private/Links.h>
#include <project/processing/private/RunJournal.h>

#include <fs/ContentDigest.h>
#include <fs/Place.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/MountNamespace.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

using Pr::Private::FileList;
using Utils::OsType;

namespace {

const QString TAG = QStringLiteral("t");

// "path tags os", sorted: what the list records, in a form a comparison shows at a glance.
QStringList records(const FileList &list)
{
    QStringList lines;
    for (auto it = list.begin(); it != list.end(); ++it) {
        QStringList tags(it.value().tags.begin(), it.value().tags.end());
        tags.sort();
        QString os;
        if (it.value().os.contains(OsType::Win))
            os += 'W';
        if (it.value().os.contains(OsType::Linux))
            os += 'L';
        lines.append(QStringLiteral("%1 %2 %3").arg(it.key(), tags.join(','), os).trimmed());
    }
    lines.sort();
    return lines;
}

const QDateTime OLD_TIME = QDateTime::fromString(QStringLiteral("2001-02-03T04:05:06Z"), Qt::ISODate);

// The tree's entries in name order, a link shown with its target as written.
QStringList linksShown(const QString &root)
{
    QStringList entries;
    for (const QString &entry : Fakes::listTree(root)) {
        const auto target = Pr::Private::readLink(QDir(root).filePath(entry));
        entries << (target ? entry + " -> " + *target : entry);
    }
    return entries;
}

// "path=content" of each file below the root, in name order; makeTree gives each file its own
// path as content, which tells where a copy came from.
QStringList contentsOf(const QString &root)
{
    QStringList lines;
    for (const QString &entry : Fakes::listTree(root)) {
        if (!entry.endsWith('/'))
            lines << entry + '=' + QString::fromUtf8(Fakes::readFile(QDir(root).filePath(entry)));
    }
    return lines;
}

// What a copy subtask does: the copy, then its record; false when it failed.
template <class Copy>
bool copyAndRecord(const Pr::Private::CopySource &source, const QString &root, const QString &relative,
                   FileList &list, const Fs::IFileSystem &fs, OsType os)
{
    Copy copy(source, root, relative, list, TAG, fs, os);
    copy.run();
    return !copy.hasFailed();
}

using Pr::Private::CopyFileNoReplaceTask;
using Pr::Private::CopyFileTask;

// Puts a link in the place of one source as its copy begins, as another program could once the
// source was listed or placed.
class SwappingCopies : public Fakes::FileSystem
{
public:
    SwappingCopies(Cf::IConfigFile &config, QString swapped, QString target)
        : Fakes::FileSystem(config)
        , m_swapped(std::move(swapped))
        , m_target(std::move(target))
    {
    }

    tl::expected<void, Fs::Error> copyFileBelow(int folder, const QString &relative, int destinationFolder,
                                                const QString &name, QByteArray *digest,
                                                Fs::CopiedMode mode) const override
    {
        const QString source = pathBelow(folder, relative);
        if (source == m_swapped && (!QFile::remove(source) || !QFile::link(m_target, source)))
            return tl::make_unexpected(Fs::Error::SourceNotFound);
        return Fakes::FileSystem::copyFileBelow(folder, relative, destinationFolder, name, digest, mode);
    }

private:
    QString m_swapped;
    QString m_target;
};

// Tells the action of each removal asked of it, by the path of what goes, before it goes: for the
// steps that ask the service to remove, the moment between an entry's check and its removal.
class WatchedRemovals : public Fakes::FileSystem
{
public:
    using Fakes::FileSystem::FileSystem;

    void setBeforeRemoval(std::function<void(const QString &path)> action) { m_beforeRemoval = std::move(action); }

    bool removeFile(const QString &path) const override
    {
        if (m_beforeRemoval)
            m_beforeRemoval(path);
        return Fakes::FileSystem::removeFile(path);
    }

    bool removeFileBelow(int folder, const QString &name) const override
    {
        if (m_beforeRemoval)
            m_beforeRemoval(pathBelow(folder, name));
        return Fakes::FileSystem::removeFileBelow(folder, name);
    }

private:
    std::function<void(const QString &path)> m_beforeRemoval;
};

// A step whose programs (the SDK's scripts) may rewrite every file of the project.
class RewritingStep : public Pr::Task
{
public:
    void run() override {}
    bool letsProgramsWrite() const override { return true; }
};

} // namespace

class tst_FileOperations : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    Fakes::FileSystem m_fs{m_config};
    std::unique_ptr<QTemporaryDir> m_tmp;

    QString path(const QString &relative) const { return m_tmp->filePath(relative); }
    QString root() const { return path(QStringLiteral("project")); }
    QString source() const { return path(QStringLiteral("source")); }

    // The work's result; false, once whatever waits on a pipe is released, when it does not end
    // in time.
    bool endsInTime(const std::function<bool()> &work) const
    {
        std::future<bool> result = std::async(std::launch::async, work);
        const bool ended = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        Fakes::releasePipes(m_tmp->path());
        return result.get() && ended;
    }

    // A run of the project killed once it placed "abc" at the name as the door places it (written
    // under a temporary name, journaled with the digest, renamed) and `then` ran with its journal:
    // the journal stays. False where that could not be done.
    bool placedBeforeAKill(const QString &id, const QString &name, const QByteArray &digest,
                           const std::function<void(Pr::Private::RunJournal &)> &then = {}) const
    {
        FileList list;
        Pr::Private::RunJournal killed(root(), id);
        const QString temporary = path("project/.quillory-0123456789abcdef");
        if (!killed.takeOver(list) || !Fakes::writeFile(temporary, "abc"))
            return false;
        killed.notePlacements(FileList::PlacementStage::Written,
                              {FileList::Placement{name, temporary, digest, -1, QString()}});
        const QByteArray placed = QFile::encodeName(path("project/" + name));
        if (::rename(QFile::encodeName(temporary).constData(), placed.constData()) != 0)
            return false;
        if (then)
            then(killed);
        return true;
    }

private Q_SLOTS:
    void init() { m_tmp = std::make_unique<QTemporaryDir>(); }

    // A run killed after it journaled a folder it went to make: Keep Data, with the project's
    // record, takes the folder for the program's only while it is the one the run made. The
    // user's, made as the run looked (between its look and its making) or made after the kill
    // where the run's folder was removed (its inode given again), stays. A journal line of the
    // version before, without the folder's birth time, is still read. Where the line has no birth
    // time (that version's, or on a file system that keeps none), only what the run left in the
    // folder makes it the run's: an empty one stays, as the user's folder given the inode again
    // would look the same; a file the run placed there that still holds what it placed, touched
    // since, tells as well. A folder the run was making inside when it was killed is judged with
    // the one that holds it: the user's folder holds no folder of the run's.
    void aFolderAtAJournaledPlaceIsTheProgramsOnlyAsTheRunMadeIt_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("holdsAFile");
        QTest::addColumn<bool>("makingInside");
        QTest::addColumn<bool>("onExt4");
        QTest::addColumn<bool>("taken");
        for (const bool onExt4 : {false, true}) {
            const auto row = [onExt4](const QString &name, const QString &moment, bool holdsAFile, bool taken,
                                      bool makingInside = false) {
                QTest::newRow(qPrintable(onExt4 ? name + QStringLiteral("; on ext4 without birth times") : name))
                    << moment << holdsAFile << makingInside << onExt4 << taken;
            };
            row("the run's folder", "none", false, !onExt4);
            row("the run's folder holding a file it placed", "none", true, true);
            row("the run's folder holding a file it placed, touched since", "touched", true, true);
            if (!onExt4) {
                row("the run's folder, journaled without its birth time", "earlier line", false, false);
                row("the run's folder holding a file it placed, journaled without its birth time", "earlier line",
                    true, true);
            }
            row("the user's, made between the look and the making", "between", false, false);
            row("the user's, made after the kill where the run's went", "reused", false, false);
            row("the run's folder, killed while making one inside", "none", false, !onExt4, true);
            row("the user's, made after the kill where the run's went, with one of the user's where the run was "
                "making one inside",
                "reused", false, false, true);
        }
    }

    void aFolderAtAJournaledPlaceIsTheProgramsOnlyAsTheRunMadeIt()
    {
        QFETCH(QString, moment);
        QFETCH(bool, holdsAFile);
        QFETCH(bool, makingInside);
        QFETCH(bool, onExt4);
        QFETCH(bool, taken);
        if (onExt4) {
            QUILLORY_RUN_ON_IMAGE(Fakes::ImageFileSystem::Ext4WithoutBirthTimes)
        }
        const QString id = QStringLiteral("p-1");
        const QString journalPath = path("project/") + Pr::Private::RUN_JOURNAL;
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"project/x"}));
        {
            FileList list;
            Pr::Private::RunJournal journal(root(), id);
            QVERIFY(journal.takeOver(list));
            list.setFolderJournal([&](FileList::PlacementStage stage, const QString &folder, int holder) {
                if (moment == "between" && stage == FileList::PlacementStage::Writing)
                    QVERIFY(QDir().mkdir(path("project/d")));
                journal.noteFolder(stage, folder, holder);
            });
            QStringList made;
            QVERIFY(Pr::Private::makeProjectFolder(root(), "d", m_fs, "copyDirectory", &made, &list));
            QCOMPARE(made, moment == "between" ? QStringList() : QStringList{"d"});
            list.setFolderJournal({});
            struct statx folder {};
            QCOMPARE(::statx(AT_FDCWD, QFile::encodeName(path("project/d")).constData(), 0, STATX_BTIME, &folder), 0);
            if (onExt4)
                QVERIFY2(!(folder.stx_mask & STATX_BTIME), "this ext4 keeps birth times");
            else if (!(folder.stx_mask & STATX_BTIME))
                QSKIP("this file system keeps no birth time: the rows on ext4 show that case");
            if (holdsAFile) {
                // As the door places it: written under a temporary name, journaled, renamed.
                const QString temporary = path("project/d/.quillory-0123456789abcdef");
                QVERIFY(Fakes::writeFile(temporary, "abc"));
                const QByteArray digest = Fs::contentDigest(QByteArray("abc"));
                journal.notePlacements(FileList::PlacementStage::Written,
                                       {FileList::Placement{"d/e", temporary, digest, -1, {}}});
                QCOMPARE(::rename(QFile::encodeName(temporary).constData(),
                                  QFile::encodeName(path("project/d/e")).constData()),
                         0);
            }
            if (makingInside) {
                journal.noteFolder(FileList::PlacementStage::Writing, "d/f", -1);
                QVERIFY(QDir().mkdir(path("project/d/f")));
            }
            // Killed here: the journal stays.
        }
        if (moment == "earlier line") {
            // "made <device> <inode> <path>", as the version before wrote it.
            const QRegularExpression made(QStringLiteral("^(made [0-9]+ [0-9]+)( [0-9.]+)? "),
                                          QRegularExpression::MultilineOption);
            QString journal = QString::fromUtf8(Fakes::readFile(journalPath));
            QVERIFY(made.match(journal).hasMatch());
            QVERIFY(Fakes::writeFile(journalPath, journal.replace(made, "\\1 ").toUtf8()));
        }
        if (moment == "touched") {
            const timespec later[2] = {{0, UTIME_OMIT}, {QDateTime::currentSecsSinceEpoch() + 100, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path("project/d/e")).constData(), later, 0), 0);
        }
        if (moment == "reused") {
            struct stat was {}, now {};
            QCOMPARE(::stat(QFile::encodeName(path("project/d")).constData(), &was), 0);
            QVERIFY(QDir(path("project/d")).removeRecursively());
            QVERIFY(QDir().mkdir(path("project/d")));
            QCOMPARE(::stat(QFile::encodeName(path("project/d")).constData(), &now), 0);
            if (now.st_ino != was.st_ino)
                QSKIP("this file system gave the user's folder another inode");
            if (makingInside)
                QVERIFY(QDir().mkdir(path("project/d/f")));
        }
        // Keep Data with the project's record, which holds nothing at d.
        Pr::Private::RmUntaggedJob(root(), FileList(), m_fs, id).run({}, nullptr);
        QCOMPARE(QFileInfo(path("project/d")).isDir(), !taken);
        if (makingInside)
            QCOMPARE(QFileInfo(path("project/d/f")).isDir(), !taken);
    }

    // A run killed after it placed a file, which another file put in its place within the same
    // millisecond (the file system's clock stood still) has taken: Keep Data, which takes the
    // killed run's journal over, removes the program's and keeps the user's whatever its stamp, in
    // the folder itself, by a journal line without a digest, and in a copy made with its times.
    void aFileReplacedWithinTheMillisecondBeforeAKill_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QByteArray>("now");
        QTest::addColumn<bool>("removed");
        for (const char *journal : {"own", "without digest", "copied"}) {
            QTest::addRow("%s: the run's file as placed", journal) << journal << QByteArray() << true;
            QTest::addRow("%s: the user's, of the same size", journal) << journal << QByteArray("xyz") << false;
        }
        // The copy's file stands at the inode number the journal names, with its times, as one the
        // copy was given again once the user's replacement freed it would.
        QTest::newRow("copied, at the placed inode: the user's, of the same size")
            << "copied, at the placed inode" << QByteArray("xyz") << false;
        QTest::newRow("own: another holding what was placed") << "own" << QByteArray("abc") << true;
        QTest::newRow("own, a name with a backslash: another holding what was placed")
            << "own, backslash" << QByteArray("abc") << true;
    }

    void aFileReplacedWithinTheMillisecondBeforeAKill()
    {
        QFETCH(QString, journal);
        QFETCH(QByteArray, now);
        QFETCH(bool, removed);
        const QString id = QStringLiteral("p-1");
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"project/x"}));
        const QString name = journal.endsWith("backslash") ? QStringLiteral("e\\f") : QStringLiteral("e");
        const QString entry = path("project/" + name);
        QVERIFY(placedBeforeAKill(id, name,
                                  journal == "without digest" ? QByteArray() : Fs::contentDigest(QByteArray("abc"))));
        const bool atPlacedInode = journal == "copied, at the placed inode";
        if (atPlacedInode) {
            struct stat placed {};
            QCOMPARE(::lstat(QFile::encodeName(entry).constData(), &placed), 0);
            QFile file(entry);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(now) == now.size());
            file.close();
            const timespec times[2] = {{0, UTIME_OMIT}, placed.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(entry).constData(), times, 0), 0);
        } else if (!now.isEmpty()) {
            struct stat placed {};
            QCOMPARE(::lstat(QFile::encodeName(entry).constData(), &placed), 0);
            const QString beside = path("project/e.new");
            QVERIFY(Fakes::writeFile(beside, now));
            const timespec times[2] = {{0, UTIME_OMIT}, placed.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(beside).constData(), times, 0), 0);
            QCOMPARE(::rename(QFile::encodeName(beside).constData(), QFile::encodeName(entry).constData()), 0);
        }
        QString folder = root();
        FileList record;
        if (journal.startsWith("copied")) {
            folder = path("copy");
            QCOMPARE(QProcess::execute("cp", {"-a", root(), folder}), 0);
            if (atPlacedInode) {
                const QByteArray copied = QFile::encodeName(folder + "/" + name);
                QCOMPARE(::unlink(copied.constData()), 0);
                QCOMPARE(::link(QFile::encodeName(entry).constData(), copied.constData()), 0);
            }
            // The project file the copy carries records e as the program's from an earlier run.
            record.add("e");
            record.setHash("e", "1700000000000003");
        }
        const QStringList before = Fakes::snapshotTree(folder);

        Pr::Private::RmUntaggedJob(folder, record, m_fs, id).run({}, nullptr);

        // The killed run's journal goes with the run that took it over.
        QStringList kept;
        for (const QString &line : before) {
            if (!line.startsWith(QLatin1String(Pr::Private::RUN_JOURNAL) + ' ') && !(removed && line.startsWith(name + ' ')))
                kept << line;
        }
        QCOMPARE(Fakes::snapshotTree(folder), kept);
    }

    // A run killed after the programs of one of its steps rewrote a file it placed, the file then
    // touched (a copy, a restore): Keep Data, which takes the killed run's journal over, removes
    // the rewritten file as the program's by the content the run took again after the programs,
    // at the project's top and under a name holding a backslash, which the door writes as one.
    void aFileTheProgramsRewroteBeforeAKillIsTheProgramsByItsContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("in a folder") << "d/e";
        QTest::newRow("at the project's top") << "e";
        QTest::newRow("a name with a backslash") << "d/e\\f";
    }

    void aFileTheProgramsRewroteBeforeAKillIsTheProgramsByItsContent()
    {
        QFETCH(QString, name);
        const QString id = QStringLiteral("p-1");
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"project/x", "project/d/"}));
        const QString entry = path("project/" + name);
        const auto rewrittenByTheStepsPrograms = [&entry](Pr::Private::RunJournal &killed) {
            const RewritingStep step;
            const QSet<QString> changedBefore = killed.changedSincePlaced(step);
            Fakes::writeFile(entry, "the programs' rewrite");
            killed.retakePlaced(changedBefore, step);
        };
        QVERIFY(placedBeforeAKill(id, name, Fs::contentDigest(QByteArray("abc")), rewrittenByTheStepsPrograms));
        QCOMPARE(Fakes::readFile(entry), "the programs' rewrite");
        const timespec later[2] = {{0, UTIME_OMIT}, {QDateTime::currentSecsSinceEpoch() + 3600, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(entry).constData(), later, AT_SYMLINK_NOFOLLOW), 0);
        const QStringList before = Fakes::snapshotTree(root());

        Pr::Private::RmUntaggedJob(root(), FileList(), m_fs, id).run({}, nullptr);

        QStringList kept;
        for (const QString &line : before) {
            if (!line.startsWith(QLatin1String(Pr::Private::RUN_JOURNAL) + ' ') && !line.startsWith(name + ' '))
                kept << line;
        }
        QCOMPARE(Fakes::snapshotTree(root()), kept);
    }

    void copyFileReplacesAndStampsTheCopyTime()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"source/f", "project/a/f"}));
        QVERIFY(m_fs.setFileModificationTime(path("source/f"), OLD_TIME));
        QVERIFY(Fakes::writeFile(path("project/a/f"), "older and longer content"));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-2);

        FileList list;
        // What an earlier run placed there.
        list.add("a/f");
        QVERIFY(copyAndRecord<CopyFileTask>(Pr::Private::CopySource(path("source/f")), root(), "a/f", list, m_fs, OsType::Linux));

        QCOMPARE(Fakes::readFile(path("project/a/f")), QByteArray("source/f"));
        QVERIFY(QFileInfo(path("project/a/f")).lastModified() >= before);
        QCOMPARE(records(list), QStringList{"a/f t L"});
    }

    // The program's folder may hold the user's files: a file the next run brings at its place goes
    // beside it, and nothing of theirs goes.
    void aFileGoesBesideAFolderInItsPlace()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"source/f", "project/d/mine.h"}));
        FileList list;
        list.add("d");
        const QStringList mine = Fakes::snapshotTree(path("project/d"));

        QVERIFY(copyAndRecord<CopyFileTask>(Pr::Private::CopySource(path("source/f")), root(), "d", list, m_fs,
                                            OsType::Linux));

        QCOMPARE(Fakes::snapshotTree(path("project/d")), mine);
        QCOMPARE(Fakes::readFile(path("project/d.new")), QByteArray("source/f"));
        QCOMPARE(list.diversions(), (QVector<QPair<QString, QString>>{{"d", "d.new"}}));
    }

    // A folder the program makes where its record held a file of its own is its folder: no stamp
    // of that file is left to take it for the user's later.
    void aFolderTheProgramMakesHoldsNoStamp()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"source/f", "project/"}));
        FileList list;
        list.add("d", "t");
        list.setHash("d", "17000000000003");

        QVERIFY(Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "d", list, TAG, m_fs, {}, false,
                                           OsType::Linux, 1));

        QCOMPARE(list.getHash("d").value(), QString());
        const Fs::Descriptor project(::open(QFile::encodeName(root()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        QCOMPARE(Pr::Private::ownerOf(project.get(), "d", list), Pr::Private::Owner::Program);
    }

    void copyFileFailureRecordsNothing()
    {
        QVERIFY(QDir().mkpath(root()));
        Fakes::LogCapture log;
        FileList list;
        QVERIFY(!copyAndRecord<CopyFileTask>(Pr::Private::CopySource(path("missing")), root(), "f", list, m_fs, OsType::Linux));
        QVERIFY(list.isEmpty());
        QCOMPARE(log.texts(QtWarningMsg, "default"),
                 QStringList{QStringLiteral("Copying failed: The source file does not exist. (%1 => %2)")
                                 .arg(path("missing"), path("project/f"))});
    }

    void copyFileNoReplace_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("kept");

        QTest::newRow("existing destination kept") << QStringList{"source/f", "project/f"}
                                                   << QByteArray("project/f") << true;
        QTest::newRow("missing destination copied") << QStringList{"source/f", "project/"}
                                                    << QByteArray("source/f") << false;
        QTest::newRow("missing source gives an empty file") << QStringList{"project/"} << QByteArray()
                                                            << false;
    }

    // What the copy wrote loses its stamp and is journaled as this run's write; a kept file is neither.
    void copyFileNoReplace()
    {
        QFETCH(QStringList, tree);
        QFETCH(QByteArray, content);
        QFETCH(bool, kept);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        if (QFile::exists(path("project/f")))
            QVERIFY(m_fs.setFileModificationTime(path("project/f"), OLD_TIME));

        FileList list;
        list.add("f", "earlier");
        list.setHash("f", "before");
        QStringList landing;
        list.setPlacementJournal([&landing](FileList::PlacementStage stage, const QString &path, const QString &) {
            if (stage == FileList::PlacementStage::Written)
                landing << path;
        });
        QVERIFY(copyAndRecord<CopyFileNoReplaceTask>(Pr::Private::CopySource(path("source/f")), root(), "f", list, m_fs,
                                                     OsType::Win));

        QCOMPARE(Fakes::readFile(path("project/f")), content);
        QCOMPARE(QFileInfo(path("project/f")).isSymLink(), false);
        if (kept)
            QCOMPARE(QFileInfo(path("project/f")).lastModified(), OLD_TIME);
        QCOMPARE(records(list), QStringList{"f earlier,t W"});
        QCOMPARE(list.getHash("f").value(), kept ? QStringLiteral("before") : QString());
        QCOMPARE(landing, kept ? QStringList() : QStringList{"f"});
    }

    // Links never let a copy reach or write outside the folders it was given, and nothing waits
    // on a pipe; what is left out fails the copy, which goes on with the rest.
    void copiesKeepLinksInside_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("recorded");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<int>("workers");
        for (const int workers : {1, 4}) {
            const auto row = [workers](const char *name) -> QTestData & {
                return QTest::addRow("%s, %d workers", name, workers);
            };

            row("link to a sibling")
                << QStringList{"source/f", "source/l -> ./f"}
                << QStringList{"d/", "d/f", "d/l -> ./f"}
                << QStringList{"d t L", "d/f t L", "d/l t L"} << 0 << true << workers;
            row("link into a subfolder")
                << QStringList{"source/s/f", "source/l -> ./s"}
                << QStringList{"d/", "d/l -> ./s", "d/s/", "d/s/f"}
                << QStringList{"d t L", "d/l t L", "d/s t L", "d/s/f t L"} << 0 << true << workers;
            row("relative link leading out")
                << QStringList{"outside/secret", "source/s/l -> ../../outside"}
                << QStringList{"d/", "d/s/"}
                << QStringList{"d t L", "d/s t L"} << 1 << false << workers;
            row("absolute link")
                << QStringList{"outside/secret", "source/l -> outside/secret"}
                << QStringList{"d/"} << QStringList{"d t L"} << 1 << false << workers;
            // Each text stays inside, but "up" stands for the source folder itself, two levels higher.
            row("chain of links climbing out")
                << QStringList{"outside/secret", "source/a/b/up -> ../..",
                               "source/a/b/m -> ./up/../outside/secret"}
                << QStringList{"d/", "d/a/", "d/a/b/", "d/a/b/up -> ../.."}
                << QStringList{"d t L", "d/a t L", "d/a/b t L", "d/a/b/up t L"} << 1 << false << workers;
            // Inside where it comes from, out of the project through what the project holds. The
            // user's link stays, and the folder the copy brings goes beside it.
            row("link leading out where it lands")
                << QStringList{"outside/secret", "source/p/", "source/outside/secret",
                               "source/m -> ./p/../outside/secret", "project/d/p -> ./.."}
                << QStringList{"d/", "d/outside/", "d/outside/secret", "d/p -> ./..", "d/p.new/"}
                << QStringList{"d t L", "d/outside t L", "d/outside/secret t L", "d/p t L", "d/p.new t L"} << 1
                << false << workers;
            row("destination link replaced")
                << QStringList{"outside/f", "source/f", "d/f -> outside/f"}
                << QStringList{"d/", "d/f"}
                << QStringList{"d t L", "d/f t L"} << 0 << true << workers;
            // Not even listed.
            row("pipe left out")
                << QStringList{"source/f", "source/p |"}
                << QStringList{"d/", "d/f"}
                << QStringList{"d t L", "d/f t L"} << 0 << true << workers;
        }
    }

    void copiesKeepLinksInside()
    {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, recorded);
        QFETCH(int, warnings);
        QFETCH(bool, copied);
        QFETCH(int, workers);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        const QStringList outside = Fakes::snapshotTree(path("outside"));

        Fakes::LogCapture log;
        FileList list;
        QCOMPARE(endsInTime([&] {
                     return Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "d", list, TAG, m_fs, {},
                                                       false, OsType::Linux, workers);
                 }),
                 copied);

        QCOMPARE(linksShown(root()), expected);
        QCOMPARE(records(list), recorded);
        QCOMPARE(Fakes::snapshotTree(path("outside")), outside);
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), warnings);
    }

    // A link an earlier copy placed, inside where it landed, leads out once a later copy puts a
    // link on its way: the later copy removes it, with one worker as with four.
    void aRecordedLinkLedOutByALaterCopyIsRemoved_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("1 worker") << 1;
        QTest::newRow("4 workers") << 4;
    }

    void aRecordedLinkLedOutByALaterCopyIsRemoved()
    {
        QFETCH(int, workers);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"secret", "source/secret", "source/k/x/", "source/k/p -> ./x",
                                                "source/k/m -> ./p/../../secret", "later/k/p -> ./.."}));
        FileList list;
        QVERIFY(Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "d", list, TAG, m_fs, {}, false,
                                           OsType::Linux, workers));
        QCOMPARE(linksShown(root()),
                 (QStringList{"d/", "d/k/", "d/k/m -> ./p/../../secret", "d/k/p -> ./x", "d/k/x/", "d/secret"}));

        Fakes::LogCapture log;
        QVERIFY(!Pr::Private::copyDirectory(Pr::Private::CopySource(path("later")), root(), "d", list, TAG, m_fs, {},
                                            false, OsType::Linux, workers));

        QCOMPARE(linksShown(root()), (QStringList{"d/", "d/k/", "d/k/p -> ./..", "d/k/x/", "d/secret"}));
        QVERIFY(list.getTags("d/k/m").value_or(QSet<QString>()).isEmpty());
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter("Link leading out of the project removed").size(), 1);
    }

    // Two source folders that land in one place through a link the project holds: the copies into
    // it keep their order, so the folder listed later wins every name, with four workers as with
    // one.
    void foldersMeetingInOnePlaceKeepTheirOrder()
    {
        QStringList tree{"project/d/b -> ./a"};
        for (int i = 0; i < 50; ++i)
            tree << QStringLiteral("source/a/f%1").arg(i) << QStringLiteral("source/b/f%1").arg(i);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        const auto copyWith = [&](int workers) {
            QDir(path("project/d/a")).removeRecursively();
            FileList list;
            QStringList contents;
            if (!Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "d", list, TAG, m_fs, {}, false, OsType::Linux,
                                            workers))
                return contents;
            for (int i = 0; i < 50; ++i)
                contents << Fakes::readFile(path(QStringLiteral("project/d/a/f%1").arg(i)));
            return contents;
        };
        const QStringList oneWorker = copyWith(1);
        QCOMPARE(oneWorker.size(), 50);
        const QString winner = oneWorker.first().section('/', 1, 1);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(oneWorker.at(i), QStringLiteral("source/%1/f%2").arg(winner).arg(i));
        QCOMPARE(copyWith(4), oneWorker);
    }

    // A source given with its folder stays in it; none is waited on.
    void copyFileTakesOnlyWhatStaysInItsFolder_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("confined");
        QTest::addColumn<bool>("copied");

        QTest::newRow("file") << QStringList{"source/f"} << "f" << true << true;
        QTest::newRow("link inside") << QStringList{"source/real", "source/f -> ./real"} << "f" << true
                                     << true;
        QTest::newRow("link leading out")
            << QStringList{"outside/f", "source/f -> ../outside/f"} << "f" << true << false;
        QTest::newRow("folder link leading out")
            << QStringList{"outside/s/f", "source/s -> ../outside/s"} << "s/f" << true << false;
        QTest::newRow("link leading out, no folder given")
            << QStringList{"outside/f", "source/f -> ../outside/f"} << "f" << false << true;
        QTest::newRow("pipe") << QStringList{"source/f |"} << "f" << true << false;
        QTest::newRow("link to a pipe elsewhere")
            << QStringList{"outside/p |", "source/f -> ../outside/p"} << "f" << false << false;
        // ".." climbs from where the link led, not from the link's own name.
        QTest::newRow("climbing after a link inside")
            << QStringList{"source/x/y/", "source/a -> ./x/y", "source/x/f"} << "a/../f" << true << true;
    }

    void copyFileTakesOnlyWhatStaysInItsFolder()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, file);
        QFETCH(bool, confined);
        QFETCH(bool, copied);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree + QStringList{"project/"}));
        const Pr::Private::CopySource from = confined ? Pr::Private::CopySource(source(), file)
                                                      : Pr::Private::CopySource(path("source/" + file));
        for (const bool replacing : {true, false}) {
            FileList list;
            QCOMPARE(endsInTime([&] {
                         return replacing
                                    ? copyAndRecord<CopyFileTask>(from, root(), "f", list, m_fs, OsType::Linux)
                                    : copyAndRecord<CopyFileNoReplaceTask>(from, root(), "g", list, m_fs,
                                                                           OsType::Linux);
                     }),
                     copied);
            QCOMPARE(list.isEmpty(), !copied);
        }
        QCOMPARE(Fakes::listTree(root()), copied ? QStringList({"f", "g"}) : QStringList());
        if (copied) {
            QVERIFY(!Fakes::readFile(path("project/f")).isEmpty());
            QCOMPARE(Fakes::readFile(path("project/g")), Fakes::readFile(path("project/f")));
        }
    }

    // The copy opens what was placed, never a link put there since.
    void sourceSwappedForALinkIsRefused_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }

    void sourceSwappedForALinkIsRefused()
    {
        QFETCH(bool, folder);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"outside/secret", "source/a", "source/b", "project/"}));
        const QStringList outside = Fakes::snapshotTree(path("outside"));
        const SwappingCopies fs(m_config, path("source/a"), path("outside/secret"));
        FileList list;
        Fakes::LogCapture log;

        QVERIFY(folder ? !Pr::Private::copyDirectory(Pr::Private::CopySource(m_tmp->path(), "source"), root(), "d",
                                                      list, TAG, fs, {}, false, OsType::Linux, 1)
                       : !Pr::Private::copyFile(Pr::Private::CopySource(m_tmp->path(), "source/a"), root(),
                                                "a", list, fs));

        QCOMPARE(log.texts(QtWarningMsg, "default").filter("Copying failed").size(), 1);
        QCOMPARE(Fakes::listTree(root()), folder ? QStringList({"d/", "d/b"}) : QStringList());
        QCOMPARE(records(list), folder ? QStringList({"d t L", "d/b t L"}) : QStringList());
        QCOMPARE(Fakes::snapshotTree(path("outside")), outside);
    }

    // What a source given with its folder names is found one component at a time from that folder,
    // and the copy reads what was found there: never the path cleaned as text, nor a folder on it
    // swapped for a link since.
    void aSourceIsReadWhereItWasFound_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QStringList>("expected");

        const QStringList afterLink{"sdk/x/y/", "sdk/a -> ./x/y", "sdk/x/b/f", "outside/f", "sdk/b -> ../outside"};
        const QStringList deep{"sdk/s/t/f", "outside/t/f"};
        for (const bool folder : {true, false}) {
            const auto row = [folder](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", name, folder ? "folder" : "file");
            };
            const QString f = folder ? QString() : QStringLiteral("/f");
            row("'..' after a link") << afterLink << "a/../b" + f << false << folder
                                     << QStringList{"d/f=sdk/x/b/f"};
            row("'..' past the folder") << afterLink << "x/../../outside" + f << false << folder
                                        << QStringList{};
            row("a link in the middle staying inside")
                << QStringList{"sdk/x/b/f", "sdk/m -> ./x"} << "m/b" + f << false << folder
                << QStringList{"d/f=sdk/x/b/f"};
            row("a link in the middle leading out")
                << QStringList{"outside/b/f", "sdk/m -> ../outside"} << "m/b" + f << false << folder
                << QStringList{};
            row("a folder swapped for a link between check and open")
                << deep << "s/t" + f << true << folder << QStringList{"d/f=sdk/s/t/f"};
            row("a hard link") << QStringList{"outside/f", "sdk/h/"} << "h" + f << false << folder
                               << QStringList{"d/f=outside/f"};
        }
    }

    void aSourceIsReadWhereItWasFound()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, relative);
        QFETCH(bool, swapped);
        QFETCH(bool, folder);
        QFETCH(QStringList, expected);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree + QStringList{"project/d/"}));
        if (relative.startsWith("h"))
            QCOMPARE(::link(QFile::encodeName(path("outside/f")).constData(),
                            QFile::encodeName(path("sdk/h/f")).constData()), 0);
        const QStringList outside = Fakes::snapshotTree(path("outside"));
        if (swapped) {
            Pr::Private::setAfterSourceCheck([this] {
                QVERIFY(QDir().rename(path("sdk/s"), path("sdk/s.old")));
                QVERIFY(QFile::link(path("outside"), path("sdk/s")));
            });
        }
        FileList list;

        const Pr::Private::CopySource source(path("sdk"), relative);
        const bool copied = folder ? Pr::Private::copyDirectory(source, root(), "d", list, TAG, m_fs, {}, false,
                                                                OsType::Linux, 1)
                                   : bool(Pr::Private::copyFile(source, root(), "d/f", list, m_fs));
        Pr::Private::setAfterSourceCheck({});

        QCOMPARE(copied, !expected.isEmpty());
        QCOMPARE(contentsOf(root()), expected);
        QCOMPARE(Fakes::snapshotTree(path("outside")), outside);
    }

    // A folder the listing cannot read, or whose name the copy could only write as another name,
    // fails the copy with a warning naming it: it is never copied as an empty folder nor under a
    // name of its own. The rest is copied.
    void unreadableFoldersFailTheCopy_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("locked");
        QTest::newRow("folder this user cannot read") << QByteArray("locked") << true;
        QTest::newRow("folder name that is no UTF-8") << QByteArray("d\xff") << false;
        QTest::newRow("file name that is no UTF-8") << QByteArray("f\xff") << false;
    }

    void unreadableFoldersFailTheCopy()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, locked);
        if (locked && Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"source/open/f", "project/"}));
        // Names are read as a user's system reads them, where a byte that is no UTF-8 has no text.
        QTextCodec *const locale = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        const auto restore = qScopeGuard([locale] { QTextCodec::setCodecForLocale(locale); });
        const QByteArray entry = QFile::encodeName(source()) + '/' + name;
        const bool folder = !name.startsWith('f');
        // Made by its bytes: the name has no text to make it by.
        if (folder)
            QCOMPARE(::mkdir(entry.constData(), 0755), 0);
        const QByteArray file = folder ? entry + "/f" : entry;
        const int made = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        QVERIFY(made >= 0);
        QCOMPARE(::write(made, "inside", 6), ssize_t(6));
        ::close(made);
        if (locked)
            QCOMPARE(::chmod(entry.constData(), 0), 0);
        FileList list;
        Fakes::LogCapture log;

        const bool copied = Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "d", list, TAG,
                                                       m_fs, {}, false, OsType::Linux, 1);
        if (locked)
            QCOMPARE(::chmod(entry.constData(), 0755), 0);

        QVERIFY(!copied);
        QCOMPARE(contentsOf(root()), QStringList{"d/open/f=source/open/f"});
        QCOMPARE(Fakes::listTree(root()), (QStringList{"d/", "d/open/", "d/open/f"}));
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 QStringList{QStringLiteral("Entry of the copied folder can't be read or named (%1)")
                                 .arg(QFile::decodeName(entry))});
    }

    // The copy writes into the folder of the project that the door found, whatever its path leads
    // to by then, and never through a link put at its temporary name: nothing outside changes.
    void aCopyWritesOnlyWhereItsDestinationWasFound_data()
    {
        QTest::addColumn<bool>("folderSwapped");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("destination folder swapped for a link leading out")
            << true << QStringList{"sub.old/t=source/f"};
        QTest::newRow("link put at the temporary name") << false << QStringList{};
    }

    void aCopyWritesOnlyWhereItsDestinationWasFound()
    {
        QFETCH(bool, folderSwapped);
        QFETCH(QStringList, expected);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"source/f", "project/sub/", "outside/victim"}));
        const QStringList outside = Fakes::snapshotTree(path("outside"));
        FileList list;
        QString temporary;
        list.setPlacementJournal(
            [&temporary](FileList::PlacementStage, const QString &, const QString &written) { temporary = written; });
        Pr::Private::setAfterDestinationCheck([&] {
            if (folderSwapped) {
                QVERIFY(QDir().rename(path("project/sub"), path("project/sub.old")));
                QVERIFY(QFile::link(path("outside"), path("project/sub")));
            } else {
                QVERIFY(QFile::link(path("outside/victim"), temporary));
            }
        });

        const bool copied =
            bool(Pr::Private::copyFile(Pr::Private::CopySource(source(), "f"), root(), "sub/t", list, m_fs));
        Pr::Private::setAfterDestinationCheck({});
        if (folderSwapped)
            QVERIFY(QFile::remove(path("project/sub")));

        QCOMPARE(copied, !expected.isEmpty());
        QCOMPARE(contentsOf(root()), expected);
        QCOMPARE(Fakes::snapshotTree(path("outside")), outside);
    }

    // Every entry a step makes, removes or reads to rewrite is reached through the folder opened
    // from the project root, no link followed: a folder swapped for a link leading out between the
    // check and the use (the hook, or the first removal in it asked of the service), or exchanged
    // with one all along by another thread, fails the step or leaves it in the project, and nothing
    // outside is touched or read into the project. The removals: of what the list no longer tags,
    // of what a failed creation made, of the temporaries a killed run left, of a whole project.
    void everyEntryActsThroughItsFolder_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("exchanging");
        for (const char *operation : {"link copy", "folder creation", "removal", "fill", "creation rollback",
                                      "temporaries take-over", "project removal"}) {
            QTest::addRow("%s, swapped between check and use", operation) << operation << false;
            QTest::addRow("%s, exchanged all along", operation) << operation << true;
        }
    }

    void everyEntryActsThroughItsFolder()
    {
        QFETCH(QString, operation);
        QFETCH(bool, exchanging);
        const QString id = QStringLiteral("d1e0a6f0-0000-4000-8000-000000000088");
        const int runs = exchanging ? 10 : 1;
        const int entries = 100;
        // What a killed run left in the folder, and a file of that name outside.
        const auto temporary = [entries](int run, int i) {
            return QStringLiteral(".quillory-%1").arg(run * entries + i + 1, 16, 16, QLatin1Char('0'));
        };
        QStringList tree{"source/x", "project/dl -> ../outside", "project/d/f"};
        for (int i = 0; i < entries; ++i)
            tree << QStringLiteral("source/f%1 -> ./x").arg(i) << QStringLiteral("outside/f%1").arg(i);
        for (int run = 0; run < runs; ++run) {
            for (int i = 0; i < entries; ++i) {
                tree << QStringLiteral("project/d/r%1_%2").arg(run).arg(i) << QStringLiteral("outside/r%1_%2").arg(run).arg(i);
                if (operation == "temporaries take-over")
                    tree << "project/d/" + temporary(run, i) << "outside/" + temporary(run, i);
            }
        }
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        QVERIFY(Fakes::writeFile(path("project/d/f"), "v0"));
        QVERIFY(Fakes::writeFile(path("outside/f"), "secret v0 v1 v2 v3 v4 v5 v6 v7 v8 v9 v10"));
        const QStringList outside = Fakes::snapshotTree(path("outside"));
        FileList list;
        for (int run = 0; run < runs; ++run) {
            for (int i = 0; i < entries; ++i)
                list.add(QStringLiteral("d/r%1_%2").arg(run).arg(i));
        }
        WatchedRemovals fs(m_config);
        tl::optional<Pr::Private::CreationFolder> creation;
        if (operation == "creation rollback") {
            QVERIFY(Fakes::writeFile(path("project/") + Pr::Private::CREATION_MARKER, id.toUtf8()));
            const auto prepared = Pr::Private::CreationFolder::prepare(root(), id, fs);
            QVERIFY(prepared);
            creation = *prepared;
        }
        Pr::Private::setCopyWorkers(1);
        const auto restore = qScopeGuard([] {
            Pr::Private::setCopyWorkers(0);
            Pr::Private::setAfterDestinationCheck({});
        });
        std::atomic<bool> swapped{false};
        if (!exchanging) {
            // The fill's own file goes: the folder it is in stays.
            const auto swap = [&] {
                if (swapped.exchange(true))
                    return;
                if (operation == "fill") {
                    QVERIFY(QFile::remove(path("project/d/f")));
                    QVERIFY(QFile::link(path("outside/f"), path("project/d/f")));
                } else {
                    QVERIFY(QDir().rename(path("project/d"), path("project/d.old")));
                    QVERIFY(QFile::link(path("outside"), path("project/d")));
                }
            };
            Pr::Private::setAfterDestinationCheck(swap);
            const QStringList inFolder{path("project/d/"), QFileInfo(root()).canonicalFilePath() + "/d/"};
            fs.setBeforeRemoval([swap, inFolder](const QString &removed) {
                if (removed.startsWith(inFolder.first()) || removed.startsWith(inFolder.last()))
                    swap();
            });
        }
        std::atomic<bool> stop{false};
        std::mutex exchanges;
        std::thread exchanger;
        if (exchanging) {
            exchanger = std::thread([&] {
                const QByteArray d = QFile::encodeName(path("project/d"));
                const QByteArray dl = QFile::encodeName(path("project/dl"));
                while (!stop.load()) {
                    const std::lock_guard<std::mutex> one(exchanges);
                    // A removal that took the link meets another in its place.
                    if (::renameat2(AT_FDCWD, d.constData(), AT_FDCWD, dl.constData(), RENAME_EXCHANGE) != 0
                        && errno == ENOENT) {
                        ::symlink("../outside", d.constData());
                        ::symlink("../outside", dl.constData());
                    }
                }
            });
        }

        for (int run = 0; run < runs; ++run) {
            FileList one;
            for (int i = 0; i < entries; ++i)
                one.add(QStringLiteral("d/r%1_%2").arg(run).arg(i));
            if (operation == "link copy") {
                Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "d", list, TAG, fs, {}, false,
                                           OsType::Linux, 1);
            } else if (operation == "folder creation") {
                Pr::Private::CreateDirTask(root(), QStringLiteral("d/new%1/deep").arg(run), TAG, list, OsType::Linux,
                                           fs)
                    .run();
            } else if (operation == "removal") {
                Pr::Private::RmUntaggedTask(root(), one, fs).run();
            } else if (operation == "creation rollback") {
                creation->undo(one, QString(), fs);
            } else if (operation == "temporaries take-over") {
                QByteArray journal = "quillory-journal 2\nproject " + id.toUtf8().toPercentEncoding() + "\nfolder "
                    + Fs::placeKey(root()).toUtf8().toPercentEncoding() + '\n';
                for (int i = 0; i < entries; ++i)
                    journal += QStringLiteral("writing d/r%1_%2 %3\n").arg(run).arg(i).arg(temporary(run, i)).toUtf8();
                QVERIFY(Fakes::writeFile(path("project/") + Pr::Private::RUN_JOURNAL, journal));
                FileList taken;
                QVERIFY(Pr::Private::RunJournal(root(), id).takeOver(taken));
            } else if (operation == "project removal") {
                // A whole project each run, made again for the next while the exchanges wait.
                Pr::Private::RmDirJob(root(), fs).run({}, nullptr);
                if (run + 1 < runs) {
                    const std::lock_guard<std::mutex> waiting(exchanges);
                    QVERIFY(QDir(root()).removeRecursively());
                    QVERIFY(Fakes::makeTree(m_tmp->path(), tree.filter(QRegularExpression("^project/"))));
                }
            } else {
                Pr::Private::replaceInProjectFile(root(), "d/f", list,
                                                  {{QStringLiteral("v%1").arg(run).toUtf8(),
                                                    QStringLiteral("v%1").arg(run + 1).toUtf8()}});
            }
        }
        stop = true;
        if (exchanger.joinable())
            exchanger.join();

        // A step that never came between a check and its use would show nothing.
        QVERIFY(exchanging || swapped);
        QCOMPARE(Fakes::snapshotTree(path("outside")), outside);
        QStringList readFromOutside;
        for (const QString &entry : Fakes::listTree(root())) {
            if (Fakes::readFile(QDir(root()).filePath(entry)).contains("secret") && !QFileInfo(QDir(root()).filePath(entry)).isSymLink())
                readFromOutside << entry;
        }
        QCOMPARE(readFromOutside, QStringList());
    }

    // A recorded file the user changed stays theirs and its copy goes beside it: to "<file>.new",
    // or, where that name holds something that is not the program's own, to the next free name.
    void copyOverAChangedFileGoesBeside_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("programsOwn");
        QTest::addColumn<QString>("written");

        QTest::newRow("unchanged file written over") << QStringList{"project/f"} << false << QStringList{} << "f";
        QTest::newRow("changed file kept") << QStringList{"project/f"} << true << QStringList{} << "f.new";
        QTest::newRow("the program's side file written again")
            << QStringList{"project/f", "project/f.new"} << true << QStringList{"f.new"} << "f.new";
        QTest::newRow("a side file of the user's kept")
            << QStringList{"project/f", "project/f.new"} << true << QStringList{} << "f.new.2";
        QTest::newRow("a changed side file kept")
            << QStringList{"project/f", "project/f.new", "project/f.new.2"} << true
            << QStringList{"f.new.2"} << "f.new.3";
    }

    void copyOverAChangedFileGoesBeside()
    {
        QFETCH(QStringList, tree);
        QFETCH(bool, changed);
        QFETCH(QStringList, programsOwn);
        QFETCH(QString, written);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree << "source/f"));
        FileList list;
        list.add("f", "earlier");
        list.setHash("f", changed ? QStringLiteral("1") : Pr::Private::ComputeHashesTask::stampOf(path("project/f")));
        for (const QString &file : programsOwn) {
            list.add(file, TAG);
            list.setHash(file, Pr::Private::ComputeHashesTask::stampOf(path("project/" + file)));
        }
        // The side file the program wrote before and the user changed since.
        if (programsOwn.contains("f.new.2"))
            QVERIFY(Fakes::writeFile(path("project/f.new.2"), "the user's own text"));
        const QStringList before = Fakes::snapshotTree(root());

        QVERIFY(copyAndRecord<CopyFileTask>(Pr::Private::CopySource(path("source/f")), root(), "f", list, m_fs,
                                            OsType::Linux));

        QCOMPARE(Fakes::readFile(path("project/" + written)), QByteArray("source/f"));
        // Every file but the one written stays as it was, the user's above all.
        const auto others = [&written](const QStringList &lines) {
            return lines.filter(QRegularExpression("^(?!" + QRegularExpression::escape(written) + " )"));
        };
        QCOMPARE(others(Fakes::snapshotTree(root())), others(before));
        using Diversions = QVector<QPair<QString, QString>>;
        QCOMPARE(list.diversions(), (written == "f" ? Diversions() : Diversions{{"f", written}}));
        QCOMPARE(list.writtenPath("f"), written);
        QVERIFY(list.getTags(written).value_or(QSet<QString>()).contains(TAG));
        QCOMPARE(list.getHash(written).value(), QString());
    }

    void singleFileCopiesReplaceALinkAndTakeALinkedSource()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"outside/f", "source/real", "source/f -> ./real",
                                                "project/f -> outside/f", "project/g -> outside/f"}));
        FileList list;
        // Links of the program's own, as a run that failed after placing them leaves them.
        list.add("f");
        list.add("g");
        QVERIFY(copyAndRecord<CopyFileTask>(Pr::Private::CopySource(path("source/f")), root(), "f", list, m_fs, OsType::Linux));
        QVERIFY(copyAndRecord<CopyFileNoReplaceTask>(Pr::Private::CopySource(path("source/f")), root(), "g", list, m_fs,
                                                     OsType::Linux));
        for (const char *name : {"project/f", "project/g"}) {
            QVERIFY(!QFileInfo(path(name)).isSymLink());
            QCOMPARE(Fakes::readFile(path(name)), QByteArray("source/real"));
        }
        QCOMPARE(Fakes::readFile(path("outside/f")), QByteArray("outside/f"));
    }

    void copyDirectoryRecords_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<bool>("contentOnly");
        QTest::addColumn<bool>("skipSub");
        QTest::addColumn<QStringList>("recorded");
        QTest::addColumn<int>("workers");
        for (const int workers : {1, 4}) {
            const auto row = [workers](const char *name) -> QTestData & {
                return QTest::addRow("%s, %d workers", name, workers);
            };

            row("empty source") << QStringList{"source/"} << false << false
                                          << QStringList{"a t L", "a/b t L"} << workers;
            row("empty source, content only") << QStringList{"source/"} << true << false
                                                        << QStringList{} << workers;
            row("hidden entries") << QStringList{"source/.h/.f", "source/f"} << true << false
                                            << QStringList{"a/b/.h t L", "a/b/.h/.f t L", "a/b/f t L"} << workers;
            row("filtered folder") << QStringList{"source/sub/deep/f", "source/f"} << true
                                             << true << QStringList{"a/b/f t L"} << workers;
        }
    }

    void copyDirectoryRecords()
    {
        QFETCH(QStringList, tree);
        QFETCH(bool, contentOnly);
        QFETCH(bool, skipSub);
        QFETCH(QStringList, recorded);
        QFETCH(int, workers);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        const QString sub = path("source/sub");
        const Pr::Private::PathFilter filter = [&](QStringView entry) { return entry != sub; };

        FileList list;
        QVERIFY(Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "a/b", list, TAG, m_fs,
                                           skipSub ? filter : Pr::Private::PathFilter(), contentOnly,
                                           OsType::Linux, workers));
        QVERIFY(QFileInfo(path("project/a/b")).isDir());
        QVERIFY(!QFile::exists(path("project/a/b/sub")));
        QCOMPARE(records(list), recorded);
    }

    // A folder copy journals its files a run at a time, each file named with its temporary name
    // before any file of its run is written, and named again, written, before any of them lands.
    void aFolderCopyJournalsEachRunInTwoWrites_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("1 worker") << 1;
        QTest::newRow("4 workers") << 4;
    }

    void aFolderCopyJournalsEachRunInTwoWrites()
    {
        QFETCH(int, workers);
        const int files = 300;
        QStringList tree;
        for (int i = 0; i < files; ++i)
            tree << QStringLiteral("source/d%1/f%2").arg(i % 3).arg(i);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        FileList list;
        int singles = 0;
        list.setPlacementJournal([&singles](FileList::PlacementStage, const QString &, const QString &) { ++singles; });
        std::mutex guard;
        int writes = 0;
        // Each path with the times it was named before its file was written, and while its file
        // was written but not yet in place.
        QHash<QString, int> beforeWriting;
        QHash<QString, int> beforeLanding;
        list.setPlacementsJournal([&](FileList::PlacementStage stage, const QVector<FileList::Placement> &placements) {
            const std::lock_guard<std::mutex> lock(guard);
            ++writes;
            for (const auto &[relative, temporary, identity, folder, source] : placements) {
                if (stage == FileList::PlacementStage::Writing && !QFileInfo::exists(temporary))
                    ++beforeWriting[relative];
                else if (stage == FileList::PlacementStage::Written
                         && Fakes::readFile(temporary) == "source/" + relative.mid(2).toUtf8()
                         && !QFileInfo::exists(path("project/" + relative)))
                    ++beforeLanding[relative];
            }
        });

        QVERIFY(Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "a", list, TAG, m_fs, {},
                                           true, OsType::Linux, workers));

        QCOMPARE(singles, 0);
        QCOMPARE(beforeWriting.size(), files);
        QCOMPARE(beforeLanding.size(), files);
        for (const QString &relative : beforeWriting.keys()) {
            QCOMPARE(beforeWriting.value(relative), 1);
            QCOMPARE(beforeLanding.value(relative), 1);
            QCOMPARE(Fakes::readFile(path("project/" + relative)), "source/" + relative.mid(2).toUtf8());
        }
        // Two writes a run, of several files each.
        QVERIFY2(writes <= files / 2, qPrintable(QString::number(writes)));
    }

    void copyDirectoryFailures()
    {
        Fakes::LogCapture log;
        FileList list;
        QVERIFY(!Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "a", list, TAG, m_fs, {}, false,
                                            OsType::Linux, 1));
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"source/f", "project/"}));
        m_fs.setReadOnly(root());
        QVERIFY(!Pr::Private::copyDirectory(Pr::Private::CopySource(source()), root(), "a", list, TAG, m_fs, {}, false,
                                            OsType::Linux, 1));
        QVERIFY(list.isEmpty());
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 (QStringList{QStringLiteral("Source directory isn't found (%1)").arg(source()),
                              QStringLiteral("Destination directory isn't available (%1)")
                                  .arg(path("project/a"))}));
    }

    void replacements_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");

        // A value put in is never searched again: a name holding a placeholder stays that name.
        QTest::newRow("long by short leaves no tail") << QByteArray("xxLONGLONGyyLONGLONG")
                                                      << QByteArray("xxLyyL");
        QTest::newRow("empty search skipped") << QByteArray("aLONGLONGb") << QByteArray("aLb");
        QTest::newRow("the first pair wins where two start") << QByteArray("LONGLONGL") << QByteArray("Ls");
        QTest::newRow("nothing to replace") << QByteArray("abc") << QByteArray("abc");
    }

    void replacements()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        QVERIFY(Fakes::writeFile(path("f"), content));
        Pr::Private::FileList list;
        list.add("f");
        QVERIFY(Pr::Private::replaceInProjectFile(m_tmp->path(), "f", list,
                                                  {{QByteArray(), "zzz"}, {"LONGLONG", "L"}, {"L", "s"}}));
        QCOMPARE(Fakes::readFile(path("f")), expected);
        QCOMPARE(QFileInfo(path("f")).size(), qint64(expected.size()));
    }

    void regExpReplacementKeepsEveryUtf8Byte()
    {
        // What follows a NUL byte is content too.
        const QByteArray replaced = Pr::Private::replacedByRegExp(QByteArray("name = old;\0tail = more", 23),
                                                                  R"(=\s*(\w+))", "= «\\1» ü");
        const QByteArray expected = QStringLiteral("name = «old» ü;").toUtf8() + '\0'
                                    + QStringLiteral("tail = «more» ü").toUtf8();
        QCOMPARE(replaced, expected);
    }

    void readExistingFileReadsOnlyRegularFiles()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"f", "folder/", "p |", "l -> p"}));
        QCOMPARE(Pr::Private::readExistingFile(path("f")), tl::optional<QByteArray>("f"));
        for (const char *name : {"folder", "p", "l"})
            QVERIFY(!endsInTime([&] { return Pr::Private::readExistingFile(path(name)).has_value(); }));
    }

    // Nor does it fail: the file an SDK lacks is left missing.
    void replacingAMissingFileCreatesNothing()
    {
        Fakes::LogCapture log;
        Pr::Private::FileList list;
        QVERIFY(Pr::Private::replaceInProjectFile(m_tmp->path(), "f", list, {{"a", "b"}}));
        QVERIFY(!QFile::exists(path("f")));
        const QString line = QStringLiteral("Can't open file (%1)").arg(path("f"));
        QCOMPARE(log.texts(QtWarningMsg, "Project"), (QStringList{line}));
    }

    void replacingWhatIsNoFileFails()
    {
        QVERIFY(QDir().mkpath(path("f")));
        Pr::Private::FileList list;
        QVERIFY(!Pr::Private::replaceInProjectFile(m_tmp->path(), "f", list, {{"a", "b"}}));
        QVERIFY(QFileInfo(path("f")).isDir());
    }

    void touchFileCreatesButNeverTruncates()
    {
        QVERIFY(Fakes::writeFile(path("f"), "content"));
        Pr::Private::touchFile(path("f"), OLD_TIME, QFileDevice::FileModificationTime);
        Pr::Private::touchFile(path("g"), OLD_TIME, QFileDevice::FileModificationTime);
        QCOMPARE(Fakes::readFile(path("f")), QByteArray("content"));
        QCOMPARE(QFileInfo(path("f")).lastModified(), OLD_TIME);
        QCOMPARE(QFileInfo(path("g")).size(), 0);
        QCOMPARE(QFileInfo(path("g")).lastModified(), OLD_TIME);
    }
};

QTEST_GUILESS_MAIN(tst_FileOperations)

#include "tst_fileoperations.moc"
