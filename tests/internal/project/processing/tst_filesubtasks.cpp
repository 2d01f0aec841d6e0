#include <project/processing/CopyWorkers.h>
#include <project/processing/FileOperations.h>
#include <project/processing/FileTimes.h>
#include <project/processing/PlacedFiles.h>
#include <project/processing/private/AfterSourceCheck.h>
#include <project/processing/private/CopyTasks.h>
#include <project/processing/private/FileListTasks.h>
#include <project/processing/private/SaveProjectTask.h>
#include <project/processing/private/UntaggedRemoval.h>
#include <project/processing/private/XmlAttributeTask.h>

#include <fs/ContentDigest.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <QDateTime>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <project/processing/EntryOwner.h>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>

#include <memory>

using Pr::Private::FileList;
using Utils::OsType;

class tst_FileSubtasks : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    Fakes::FileSystem m_fs{m_config};
    std::unique_ptr<QTemporaryDir> m_tmp;

    QString path(const QString &relative) const { return m_tmp->filePath(relative); }
    QString root() const { return path(QStringLiteral("p")); }
    // Gives the entry, a link itself where it is one, the modification time.
    static bool setTimeOf(const QString &entry, const timespec &modified)
    {
        const timespec times[2] = {{0, UTIME_OMIT}, modified};
        return ::utimensat(AT_FDCWD, QFile::encodeName(entry).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    }

private Q_SLOTS:
    void init() { m_tmp = std::make_unique<QTemporaryDir>(); }

    void estimatesAreComputedOnce()
    {
        FileList list;
        Pr::Private::CopyFileTask file(Pr::Private::CopySource(path("s/f")), root(), "f", list, "t", m_fs, OsType::Linux);
        Pr::Private::CopyDirTask dir(Pr::Private::CopySource(path("s")), root(), "d", list, "t", m_fs, {}, false, OsType::Linux, 1);
        QCOMPARE(file.diskSpaceUsage(), 0);
        QCOMPARE(dir.diskSpaceUsage(), 0);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/f"}));
        QCOMPARE(file.diskSpaceUsage(), 0);
        QCOMPARE(dir.diskSpaceUsage(), 0);

        Pr::Private::CopyDirTask tree(Pr::Private::CopySource(path("s")), root(), "d", list, "t", m_fs, {}, false, OsType::Linux, 1);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/a/b/deep", "s/.hidden", "s/.h/f", "s/l -> s/f",
                                                "s/dl -> s/a"}));
        QCOMPARE(tree.diskSpaceUsage(), qint64(qstrlen("s/f") + qstrlen("s/a/b/deep")));
    }

    void failedSubtasksSaySo()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"s/f", "p/file"}));
        FileList list;
        Pr::Private::CopyFileTask copied(Pr::Private::CopySource(path("s/f")), root(), "f", list, "t", m_fs, OsType::Linux);
        Pr::Private::CopyFileTask missing(Pr::Private::CopySource(path("s/none")), root(), "g", list, "t", m_fs, OsType::Linux);
        Pr::Private::CopyDirTask dir(Pr::Private::CopySource(path("none")), root(), "d", list, "t", m_fs, {}, false, OsType::Linux, 1);
        Pr::Private::CreateDirTask created(root(), "a/b", "t", list, OsType::Linux, m_fs);
        Pr::Private::CreateDirTask blocked(root(), "file/x", "t", list, OsType::Linux, m_fs);
        for (Pr::Task *task : std::initializer_list<Pr::Task *>{&copied, &missing, &dir, &created, &blocked})
            task->run();
        QVERIFY(!copied.hasFailed());
        QVERIFY(missing.hasFailed());
        QVERIFY(dir.hasFailed());
        QVERIFY(!created.hasFailed());
        QVERIFY(blocked.hasFailed());
        QVERIFY(QFileInfo(path("p/a/b")).isDir());
        QCOMPARE(list.size(), 2);
        QVERIFY(list.getTags("f") && list.getTags("a/b"));
    }

    // RmTagTask drops the tag "gone"; RmUntaggedTask then deletes what no other tag claims, and
    // never anything outside the project.
    void tagRemovalDeletes_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("left");

        QTest::newRow("one tag") << QStringList{"p/f"} << QStringList{"f"} << QStringList{"p/"};
        QTest::newRow("two tags") << QStringList{"p/f"} << QStringList{"f:kept"}
                                  << QStringList{"p/", "p/f"};
        QTest::newRow("recorded folder with a user file")
            << QStringList{"p/d/f", "p/d/user"} << QStringList{"d", "d/f"}
            << QStringList{"p/", "p/d/", "p/d/user"};
        QTest::newRow("file before its recorded parent")
            << QStringList{"p/d/e/f"} << QStringList{"d", "d/e", "d/e/f"} << QStringList{"p/"};
        QTest::newRow("the root itself") << QStringList{"p/"} << QStringList{""} << QStringList{"p/"};
        QTest::newRow("folder linked outside")
            << QStringList{"out/x", "p/data -> out"} << QStringList{"data/x"}
            << QStringList{"out/", "out/x", "p/", "p/data"};
        QTest::newRow("link to an outside folder")
            << QStringList{"out/x", "p/l -> out"} << QStringList{"l"} << QStringList{"out/", "out/x", "p/"};
        QTest::newRow("link to an outside file")
            << QStringList{"out", "p/l -> out"} << QStringList{"l"} << QStringList{"out", "p/"};
    }

    void tagRemovalDeletes()
    {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, records);
        QFETCH(QStringList, left);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        FileList list;
        for (const QString &record : records) {
            const QStringList parts = record.split(':');
            list.add(parts.first(), "gone");
            if (parts.size() == 2)
                list.add(parts.first(), parts.last());
        }
        Pr::Private::RmTagTask(QStringLiteral("gone"), list).run();
        Pr::Private::RmUntaggedTask(root(), list, m_fs).run();
        QCOMPARE(Fakes::listTree(m_tmp->path()), left);
        QCOMPARE(list.size(), records.size());
    }

    // The untagged removal logs one line per folder tree with the files it deleted there, not one
    // per file; a folder kept for what it still holds is no failure, and a file that could not go
    // is still named.
    void untaggedRemovalLogsOneLinePerTree_data()
    {
        QTest::addColumn<QString>("readOnly");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("undeleted");

        QTest::newRow("all deleted")
            << QString() << QStringList{"p: 1 files", "p/d: 3 files", "p/kept: 1 files"} << QStringList{};
        QTest::newRow("one file fails")
            << "p/d/a/f2" << QStringList{"p: 1 files", "p/d: 2 files", "p/kept: 1 files"}
            << QStringList{"d/a/f2"};
    }

    void untaggedRemovalLogsOneLinePerTree()
    {
        QFETCH(QString, readOnly);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, undeleted);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/d/a/f1", "p/d/a/f2", "p/d/b/f3", "p/g", "p/kept/f",
                                                "p/kept/user", "p/kept/tagged"}));
        FileList list;
        for (const char *record : {"d", "d/a", "d/a/f1", "d/a/f2", "d/b", "d/b/f3", "g", "kept", "kept/f"})
            list.add(record);
        list.add("kept/tagged", "t");
        if (!readOnly.isEmpty())
            m_fs.setReadOnly(path(readOnly));
        Fakes::LogCapture log;
        QCOMPARE(Pr::Private::removeUntagged(root(), list, m_fs), undeleted);
        QStringList logged;
        const QString prefix = QFileInfo(m_tmp->path()).canonicalFilePath() + '/';
        for (QString line : log.texts(QtInfoMsg, "Project")) {
            line.remove(prefix).remove(QRegularExpression(" in \\d+ ms$"));
            logged << line;
        }
        QCOMPARE(logged, QStringList(lines).replaceInStrings(QRegularExpression("^(.*): (.*)$"),
                                                             "Recorded files deleted (\\1): \\2"));
        QVERIFY(log.texts(QtInfoMsg, "Fs").isEmpty());
        QVERIFY(log.texts(QtWarningMsg, "Fs").isEmpty());
        QCOMPARE(Fakes::listTree(root()), QStringList({"d/", "d/a/", "d/a/f2", "kept/", "kept/tagged", "kept/user"}).filter(
                                              QRegularExpression(readOnly.isEmpty() ? "^kept" : ".")));
    }

    // Hundreds of recorded files shared among the workers: what is recorded goes, and only that;
    // a file the user changed, the user's own files and the target of a recorded link stay, a
    // file recorded through a link goes before the link, a file that cannot go is named once, and
    // each tree still counts its own files.
    void untaggedRemovalOnWorkers_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("1 worker") << 1;
        QTest::newRow("4 workers") << 4;
    }

    void untaggedRemovalOnWorkers()
    {
        QFETCH(int, workers);
        QStringList tree{"out/target", "p/g/l -> out/target", "p/kept/user", "p/user", "p/inner/x",
                         "p/g/lk -> p/inner"};
        FileList list;
        for (int i = 0; i < 400; ++i) {
            const QString file = QStringLiteral("g/d%1/f%2").arg(i % 8).arg(i);
            tree << "p/" + file;
            list.add(file);
        }
        list.add("kept/f");
        tree << "p/kept/f";
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        for (const QString folder : {"g", "g/d0", "g/d1", "g/d2", "g/d3", "g/d4", "g/d5", "g/d6", "g/d7", "kept"})
            list.add(folder);
        list.add("g/l");
        list.add("g/lk");
        list.add("g/lk/x");
        list.setHash("g/d3/f3", "0000");
        QVERIFY(Fakes::writeFile(path("p/g/d3/f3"), "the user's"));
        list.setHash("g/d3/f11", Pr::Private::ComputeHashesTask::stampOf(path("p/g/d3/f11")));
        m_fs.setReadOnly(path("p/g/d5/f205"));
        const QStringList outside = Fakes::snapshotTree(path("out"));
        Pr::Private::setCopyWorkers(workers);
        const auto defaultWorkers = qScopeGuard([] { Pr::Private::setCopyWorkers(0); });

        Fakes::LogCapture log;
        QCOMPARE(Pr::Private::removeUntagged(root(), list, m_fs), QStringList{"g/d5/f205"});
        QCOMPARE(Fakes::listTree(root()),
                 (QStringList{"g/", "g/d3/", "g/d3/f3", "g/d5/", "g/d5/f205", "inner/", "kept/", "kept/user",
                              "user"}));
        QCOMPARE(Fakes::snapshotTree(path("out")), outside);
        const QString prefix = QFileInfo(m_tmp->path()).canonicalFilePath() + '/';
        QStringList logged;
        for (QString line : log.texts(QtInfoMsg, "Project"))
            logged << line.remove(prefix).remove(QRegularExpression(" in \\d+ ms$"));
        QCOMPARE(logged, (QStringList{"Recorded file changed by the user is kept (g/d3/f3)",
                                      "Recorded files deleted (p/g): 401 files",
                                      "Recorded files deleted (p/kept): 1 files"}));
    }

    void recordsThatCannotBeDeleted_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("deletable");

        QTest::newRow("plain") << "a/b" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("absolute") << "/abs" << false;
        QTest::newRow("climbing out") << "a/../../x" << false;
        QTest::newRow("dot") << "a/./b" << false;
        QTest::newRow("empty segment") << "a//b" << false;
        QTest::newRow("trailing slash") << "a/" << false;
        QTest::newRow("under a link leading out") << "data/x" << false;
        QTest::newRow("the link itself") << "data" << true;
    }

    void recordsThatCannotBeDeleted()
    {
        QFETCH(QString, relative);
        QFETCH(bool, deletable);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/a/b", "out/x", "p/data -> out"}));
        QHash<QString, bool> parents;
        QCOMPARE(Pr::Private::isDeletableRecord(QFileInfo(root()).canonicalFilePath(), relative, parents),
                 deletable);
    }

    void refusedRecordsAreLogged()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"out/x", "p/data -> out"}));
        FileList list;
        list.add("data/x");
        Fakes::LogCapture log;
        Pr::Private::RmUntaggedTask(root(), list, m_fs).run();
        QVERIFY(QFile::exists(path("out/x")));
        QCOMPARE(log.texts(QtWarningMsg, "Project"),
                 QStringList{"Recorded path outside the project isn't deleted (data/x)"});
    }

    // The untagged removal deletes a recorded file only as it was stamped: one the user changed
    // since, in content, size or time, stays with the folders that hold it. The lists of earlier
    // versions hold no stamps: their files go as before.
    void filesChangedSinceTheirStampStay_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stamped");
        QTest::addColumn<bool>("digested");
        QTest::addColumn<bool>("kept");

        QTest::newRow("other content") << "content" << true << false << true;
        QTest::newRow("other time") << "time" << true << false << true;
        QTest::newRow("unchanged") << "none" << true << false << false;
        QTest::newRow("no stamp") << "content" << false << false << false;
        QTest::newRow("other content, digested") << "content" << true << true << true;
        QTest::newRow("same size, other content, time set back, digested") << "same size" << true << true << true;
        QTest::newRow("other time, same content, digested") << "time" << true << true << false;
    }

    void filesChangedSinceTheirStampStay()
    {
        QFETCH(QString, change);
        QFETCH(bool, stamped);
        QFETCH(bool, digested);
        QFETCH(bool, kept);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/d/f", "p/g"}));
        FileList list;
        for (const char *record : {"d", "d/f", "g"})
            list.add(record);
        Pr::Private::ComputeHashesTask(root(), list).run();
        for (const char *file : {"d/f", "g"}) {
            QVERIFY(!list.getDigest(file).isEmpty());
            if (!stamped)
                list.clearHash(file);
            else if (!digested)
                list.setHash(file, list.getHash(file).value());
        }
        const QString changed = path("p/d/f");
        if (change == "content") {
            QVERIFY(Fakes::writeFile(changed, "the user's own text\n"));
        } else if (change == "same size") {
            const QDateTime stamped = QFileInfo(changed).lastModified();
            QVERIFY(Fakes::writeFile(changed, QByteArray("p/d/F")));
            Pr::Private::touchFile(changed, stamped.addSecs(-60), QFileDevice::FileModificationTime);
        } else if (change == "time") {
            Pr::Private::touchFile(changed, QFileInfo(changed).lastModified().addSecs(-60),
                                   QFileDevice::FileModificationTime);
        }
        const QStringList before = Fakes::snapshotTree(root());

        Pr::Private::RmUntaggedTask(root(), list, m_fs).run();

        QCOMPARE(Fakes::snapshotTree(root()), kept ? before.filter(QRegularExpression("^d[/ ]")) : QStringList());
    }

    // A run stamps what it wrote, known from its own record, whatever the file times say against
    // the clock: a user's change dated ahead of the run (a zip from a time zone to the east, a
    // share whose clock is ahead) keeps its stamp, and a write of the run dated behind gets one.
    void stampsOfWhatTheRunWrote_data()
    {
        QTest::addColumn<int>("userChangeAge");
        QTest::addColumn<int>("writeAge");
        QTest::newRow("user change behind the clock") << 60 << 0;
        QTest::newRow("user change an hour ahead") << -3600 << 0;
        QTest::newRow("run's write an hour behind") << 60 << 3600;
        QTest::newRow("both in the same tick") << 0 << 0;
    }

    void stampsOfWhatTheRunWrote()
    {
        QFETCH(int, userChangeAge);
        QFETCH(int, writeAge);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/user", "p/written", "p/same"}));
        FileList list;
        for (const char *file : {"user", "written", "same"}) {
            list.add(file, "t");
            list.setHash(file, Pr::Private::ComputeHashesTask::stampOf(path("p/") + file));
        }
        const QString stamped = list.getHash("user").value();
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(Fakes::writeFile(path("p/user"), "the user's own text\n"));
        Pr::Private::touchFile(path("p/user"), now.addSecs(-userChangeAge), QFileDevice::FileModificationTime);
        QVERIFY(Fakes::writeFile(path("p/written"), "written by the run\n"));
        Pr::Private::touchFile(path("p/written"), now.addSecs(-writeAge), QFileDevice::FileModificationTime);
        Pr::Private::recordWrittenFile(list, "written", "t", Utils::OsType::Linux);

        Pr::Private::ComputeHashesTask(root(), list).run();

        QCOMPARE(list.getHash("user").value(), stamped);
        QCOMPARE(list.getHash("written").value(), Pr::Private::ComputeHashesTask::stampOf(path("p/written")));
        QCOMPARE(list.getHash("same").value(), Pr::Private::ComputeHashesTask::stampOf(path("p/same")));
    }

    // At the end of a run that keeps a journal, an entry it recorded but did not place (a folder
    // it made, which the user replaced with a file meanwhile) is the user's: only what it placed
    // gets the program's stamp.
    void theEndOfARunStampsOnlyWhatItPlaced()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/placed", "p/found"}));
        FileList list;
        list.add("placed", "t");
        list.add("found", "t");
        const QString placed = Pr::Private::ComputeHashesTask::stampOf(path("p/placed"));
        list.setPlacedIdentity([&placed](const QString &relative) {
            return relative == QLatin1String("placed") ? FileList::Placed{placed, {}, false, {}} : FileList::Placed();
        });

        Pr::Private::ComputeHashesTask(root(), list).run();

        QCOMPARE(list.getHash("found").value(), QStringLiteral("user"));
        QCOMPARE(list.getHash("placed").value(), placed);
    }

    // A file holding the content its digest was taken of is the program's whatever its time, and
    // is stamped anew; one of other content keeps the stamp that tells it changed.
    void stampsAreRenewedWhereTheContentIsTheRecordedOne_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("renewed");
        QTest::newRow("touched") << QByteArray("p/f") << 0 << true;
        QTest::newRow("copied, an hour older") << QByteArray("p/f") << 3600 << true;
        QTest::newRow("edited") << QByteArray("the user's p/f") << 0 << false;
        QTest::newRow("same size, time set back") << QByteArray("p/F") << 3600 << false;
    }

    void stampsAreRenewedWhereTheContentIsTheRecordedOne()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, age);
        QFETCH(bool, renewed);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/f"}));
        FileList list;
        list.add("f", "t");
        Pr::Private::ComputeHashesTask(root(), list).run();
        const QString stamp = list.getHash("f").value();
        const QByteArray digest = list.getDigest("f");
        QVERIFY(!digest.isEmpty());
        QVERIFY(Fakes::writeFile(path("p/f"), content));
        Pr::Private::touchFile(path("p/f"), QDateTime::currentDateTime().addSecs(60 - age),
                               QFileDevice::FileModificationTime);

        Pr::Private::ComputeHashesTask(root(), list).run();

        QCOMPARE(list.getHash("f").value(), renewed ? Pr::Private::ComputeHashesTask::stampOf(path("p/f")) : stamp);
        QCOMPARE(list.getDigest("f"), digest);
    }

    // A list saved by a version that took no digests gets one for each file still matching its
    // stamp, and none for a file changed since.
    void unchangedFilesOfAnEarlierListGetTheirDigest()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/same", "p/changed", "p/l -> p/same"}));
        FileList list;
        for (const char *file : {"same", "changed", "l"}) {
            list.add(file, "t");
            list.setHash(file, Pr::Private::ComputeHashesTask::stampOf(path("p/") + file));
        }
        const QString changedStamp = list.getHash("changed").value();
        QVERIFY(Fakes::writeFile(path("p/changed"), "the user's own text"));

        Pr::Private::ComputeHashesTask(root(), list).run();

        FileList taken;
        taken.add("same", "t");
        Pr::Private::ComputeHashesTask(root(), taken).run();
        QCOMPARE(list.getDigest("same"), taken.getDigest("same"));
        QVERIFY(!taken.getDigest("same").isEmpty());
        QCOMPARE(list.getDigest("changed"), QByteArray());
        QCOMPARE(list.getHash("changed").value(), changedStamp);
        // A link is known by its text.
        char target[PATH_MAX] = {};
        const ssize_t size = ::readlink(QFile::encodeName(path("p/l")).constData(), target, sizeof target);
        QVERIFY(size > 0);
        QCOMPARE(list.getDigest("l"), Pr::Private::linkIdentity(QByteArray(target, int(size))));
    }

    // A recorded folder that a link leading out took the place of gives no stamp and no digest of
    // what lies outside: nothing there is read. A link of the program's that stays in the project
    // is followed; one of the user's is not: what lies behind it is theirs.
    void stampsAreTakenOnlyInsideTheProject()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"outside/f", "p/inside/g", "p/out -> outside", "p/near -> p/inside",
                                                "p/theirs -> p/inside"}));
        FileList list;
        list.add("out/f", "t");
        list.add("near", "t");
        list.add("near/g", "t");
        list.add("theirs/g", "t");
        Pr::Private::ComputeHashesTask(root(), list).run();
        QVERIFY(!list.getDigest("near").isEmpty());
        list.clearHash("near/g");

        Pr::Private::ComputeHashesTask(root(), list).run();

        QCOMPARE(list.getHash("out/f").value(), QString());
        QCOMPARE(list.getDigest("out/f"), QByteArray());
        QCOMPARE(list.getHash("near/g").value(), Pr::Private::ComputeHashesTask::stampOf(path("p/inside/g")));
        QVERIFY(!list.getDigest("near/g").isEmpty());
        QCOMPARE(list.getHash("theirs/g").value(), QString());
        QCOMPARE(list.getDigest("theirs/g"), QByteArray());
    }

    // Whose an entry is, by what the record holds of what the program placed there and what stands
    // there now: the program's only where kind and content are what it placed.
    void theJudgeSaysWhoseAnEntryIs_data()
    {
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("owner");
        const int program = int(Pr::Private::Owner::Program);
        const int user = int(Pr::Private::Owner::User);
        QTest::newRow("file touched") << "file" << "touched" << program;
        QTest::newRow("file edited, same size") << "file" << "edited" << user;
        QTest::newRow("link made again with its text") << "link" << "link again" << program;
        QTest::newRow("link retargeted") << "link" << "other link" << user;
        QTest::newRow("link replaced by a file holding its text") << "link" << "file of its text" << user;
        QTest::newRow("folder") << "folder" << "folder" << program;
        QTest::newRow("a file where the program had a folder") << "folder" << "file" << user;
        QTest::newRow("a link where the program had a folder") << "folder" << "other link" << user;
        QTest::newRow("a folder where the program had a file") << "file" << "folder" << user;
        QTest::newRow("a file at a place the record does not name") << "nothing" << "file" << user;
        QTest::newRow("the same, in a list an earlier program saved without one") << "unlisted" << "file" << program;
        QTest::newRow("nothing there") << "file" << "nothing" << int(Pr::Private::Owner::Nobody);
    }

    void theJudgeSaysWhoseAnEntryIs()
    {
        QFETCH(QString, placed);
        QFETCH(QString, now);
        QFETCH(int, owner);
        QVERIFY(QDir().mkpath(root()));
        const QString entry = path("p/e");
        const QByteArray target = "./t";
        if (placed == "file")
            QVERIFY(Fakes::writeFile(entry, "abc"));
        else if (placed == "link")
            QVERIFY(QFile::link(target, entry));
        else if (placed == "folder")
            QVERIFY(QDir().mkpath(entry));
        // Recorded as a saved project file holds it after the run that placed it.
        FileList list;
        if (placed == "unlisted")
            list.markUnlisted();
        if (placed == "file" || placed == "link" || placed == "folder") {
            list.add("e", "t");
            Pr::Private::ComputeHashesTask(root(), list).run();
            QJsonArray saved = FileList::toJson(list);
            list = FileList::fromJson(saved).value();
        }
        struct stat placedStatus {};
        ::lstat(QFile::encodeName(entry).constData(), &placedStatus);
        if (now == "touched") {
            Pr::Private::touchFile(entry, QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
        } else if (now == "edited") {
            QVERIFY(Fakes::writeFile(entry, "abd"));
        } else if (now != "folder" || placed != "folder") {
            QVERIFY(QFile::remove(entry) || QDir(entry).removeRecursively() || !QFileInfo::exists(entry));
            if (now == "link again")
                QVERIFY(QFile::link(target, entry));
            else if (now == "other link")
                QVERIFY(QFile::link("./u", entry));
            else if (now == "file of its text")
                QVERIFY(Fakes::writeFile(entry, target));
            else if (now == "file")
                QVERIFY(Fakes::writeFile(entry, "abc"));
            else if (now == "folder")
                QVERIFY(QDir().mkpath(entry));
        }
        // The user's file is written later than the program's by a time the file's stamp shows: the
        // file system's clock can stand still for several milliseconds.
        if (now == "edited" || now == "file of its text")
            Pr::Private::touchFile(entry, QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime);
        // A link has no content but its text, which is read whatever its time: the user's link
        // made within the program's millisecond bears its time.
        if (now == "other link")
            QVERIFY(setTimeOf(entry, placedStatus.st_mtim));
        const Fs::Descriptor folder(::open(QFile::encodeName(root()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        QCOMPARE(int(Pr::Private::ownerOf(folder.get(), "e", list)), owner);
    }

    // What the removal leaves as the user's is named with the run's kept changes: an edited file,
    // and a link the user put in the place of a recorded folder, as itself, not what the record
    // names behind it.
    void theRemovalNamesWhatItKeeps()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/mine", "p/theirs", "p/d/y.h"}));
        FileList list;
        for (const char *entry : {"mine", "theirs", "d", "d/y.h"})
            list.add(entry, "t");
        Pr::Private::ComputeHashesTask(root(), list).run();
        // As the next run reads it from the project file.
        list = FileList::fromJson(FileList::toJson(list)).value();
        for (const char *entry : {"mine", "theirs", "d", "d/y.h"})
            list.removeTags(entry);
        QVERIFY(Fakes::writeFile(path("p/mine"), "the user's text"));
        QVERIFY(QDir(path("p/d")).removeRecursively());
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/mylib/x.h", "p/d -> p/mylib"}));

        Pr::Private::RmUntaggedTask(root(), list, m_fs).run();

        QVERIFY(QFileInfo(path("p/d")).isSymLink());
        QVERIFY(QFileInfo(path("p/mylib/x.h")).isFile());
        QVERIFY(QFileInfo(path("p/mine")).isFile());
        QVERIFY(!QFileInfo::exists(path("p/theirs")));
        QCOMPARE(list.keptInPlace(), (QStringList{"d", "mine"}));
    }

    void stampsOfRecordedFiles()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/d/"}));
        QVERIFY(Fakes::writeFile(path("p/empty"), QByteArray()));
        FileList list;
        list.add("empty", "t");
        list.add("d", "t");
        list.add("missing", "t");
        list.setHash("d", "kept");
        list.setHash("missing", "also kept");
        Pr::Private::ComputeHashesTask(root(), list).run();
        const qint64 time = QFileInfo(path("p/empty")).lastModified().toMSecsSinceEpoch();
        QCOMPARE(list.getHash("empty").value(), QString::number(time) + "0");
        QCOMPARE(list.getHash("d").value(), QString("kept"));
        QCOMPARE(list.getHash("missing").value(), QString("also kept"));
    }

    // What this run placed, replaced or changed within the same millisecond (the file system's
    // clock stood still), keeps the stamp but not the entry's inode or time to the nanosecond: the
    // content tells whose it is, during the run and in the record its end saves.
    void anEntryReplacedWithinTheMillisecondOfItsPlacing_data()
    {
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("owner");
        const int program = int(Pr::Private::Owner::Program);
        const int user = int(Pr::Private::Owner::User);
        QTest::newRow("file as placed") << "file" << "as placed" << program;
        QTest::newRow("file replaced by one of its size") << "file" << "other file" << user;
        QTest::newRow("file replaced by one of its content") << "file" << "same file" << program;
        QTest::newRow("link replaced by a file of its text") << "link" << "file of its text" << user;
        QTest::newRow("link retargeted") << "link" << "other link" << user;
        QTest::newRow("link made again") << "link" << "same link" << program;
        QTest::newRow("file placed without a digest, as placed") << "undigested file" << "as placed" << program;
        QTest::newRow("file placed without a digest, replaced") << "undigested file" << "other file" << user;
    }

    void anEntryReplacedWithinTheMillisecondOfItsPlacing()
    {
        QFETCH(QString, placed);
        QFETCH(QString, now);
        QFETCH(int, owner);
        QVERIFY(QDir().mkpath(root()));
        const QString entry = path("p/e");
        const QByteArray placedBytes = placed == "link" ? "./t" : "abc";
        QVERIFY(placed == "link" ? QFile::link(placedBytes, entry) : Fakes::writeFile(entry, placedBytes));
        struct stat placedStatus {};
        QCOMPARE(::lstat(QFile::encodeName(entry).constData(), &placedStatus), 0);
        // As the run's journal holds it.
        FileList::Placed asPlaced;
        asPlaced.stamp = Pr::Private::ComputeHashesTask::stampOf(placedStatus);
        if (placed != "undigested file")
            asPlaced.digest = placed == "link" ? Pr::Private::linkIdentity(placedBytes) : Fs::contentDigest(placedBytes);
        asPlaced.standing = FileList::Placed::Standing{quint64(placedStatus.st_dev), quint64(placedStatus.st_ino),
                                                       qint64(placedStatus.st_mtim.tv_sec),
                                                       qint64(placedStatus.st_mtim.tv_nsec)};
        FileList list;
        list.add("e", "t");
        list.setPlacedIdentity([&asPlaced](const QString &relative) {
            return relative == QLatin1String("e") ? asPlaced : FileList::Placed();
        });
        // Written beside it and renamed over it, as an editor saves.
        if (now != "as placed") {
            const QString beside = path("p/e.new");
            if (now == "other file")
                QVERIFY(Fakes::writeFile(beside, "abd"));
            else if (now == "same file")
                QVERIFY(Fakes::writeFile(beside, "abc"));
            else if (now == "file of its text")
                QVERIFY(Fakes::writeFile(beside, placedBytes));
            else
                QVERIFY(QFile::link(now == "other link" ? "./u" : "./t", beside));
            QVERIFY(setTimeOf(beside, placedStatus.st_mtim));
            QCOMPARE(::rename(QFile::encodeName(beside).constData(), QFile::encodeName(entry).constData()), 0);
        }
        const Fs::Descriptor folder(::open(QFile::encodeName(root()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        QCOMPARE(int(Pr::Private::ownerOf(folder.get(), "e", list)), owner);

        Pr::Private::ComputeHashesTask(root(), list).run();
        list = FileList::fromJson(FileList::toJson(list)).value();

        QCOMPARE(int(Pr::Private::ownerOf(folder.get(), "e", list)), owner);
    }

    // An edit saved while the end of a run reads a file the run recorded, for its identity, is the
    // user's: the stamp recorded is one the edit does not match, and no identity is kept of a
    // content read half-way. The files the run placed are not read there: the door took theirs.
    void anEditWhileTheEndOfARunReadsAFileIsKept()
    {
        QVERIFY(Fakes::writeFile(path("p/built.bin"), "what a program of the run wrote"));
        FileList list;
        list.add("built.bin", "t");
        bool edited = false;
        Pr::Private::setAfterContentRead([&] {
            QFile file(path("p/built.bin"));
            edited = edited || (file.open(QIODevice::Append) && file.write("the user's line") > 0);
        });
        const auto noHook = qScopeGuard([] { Pr::Private::setAfterContentRead({}); });
        Pr::Private::ComputeHashesTask(root(), list).run();
        Pr::Private::setAfterContentRead({});
        QVERIFY(edited);
        const Fs::Descriptor folder(::open(QFile::encodeName(root()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        QCOMPARE(int(Pr::Private::ownerOf(folder.get(), "built.bin", list)), int(Pr::Private::Owner::User));
    }

    void xmlAttribute_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("warning");

        const QByteArray document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                    "<!-- the user's note -->\n"
                                    "<asset>\n\t<runtimes>\n\t\t<runtime name=\"old\" />\n\t</runtimes>\n</asset>\n";
        QByteArray changed = document;
        changed.replace("old", "new");
        QTest::newRow("attribute set, comment and declaration kept")
            << document << "asset/runtimes/runtime/@name[1]" << changed << QString();
        QTest::newRow("no such attribute") << document << "asset/runtimes/runtime/@id" << document
                                           << QString();
        QTest::newRow("an element") << document << "asset/runtimes" << document << QString();
        QTest::newRow("malformed file")
            << QByteArray("<asset><runtime name=\"old\"></asset>") << "asset/runtime/@name" << QByteArray("<asset><runtime name=\"old\"></asset>")
            << "Setting XML attribute failed filepath: %1, attribute: asset/runtime/@name, value: new, description: Start-end tags mismatch";
        QTest::newRow("invalid query") << document << "asset/[" << document << "*";
    }

    void xmlAttribute()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, query);
        QFETCH(QByteArray, expected);
        QFETCH(QString, warning);
        QVERIFY(Fakes::writeFile(path("f.xml"), content));
        Fakes::LogCapture log;
        FileList list;
        // Placed by the program, as the file a step sets an attribute of is.
        list.add("f.xml", "t");
        Pr::Private::SetXmlAttributeTask(m_tmp->path(), path("f.xml"), list, query, "new").run();
        QCOMPARE(Fakes::readFile(path("f.xml")), expected);
        const QStringList warnings = log.texts(QtWarningMsg, "Project");
        if (warning.isEmpty())
            QCOMPARE(warnings, QStringList());
        else if (warning == "*")
            QCOMPARE(warnings.size(), 1);
        else
            QCOMPARE(warnings, QStringList{warning.arg(path("f.xml"))});
    }

    void savedProjectHoldsTheStampsOfTheTaskBefore()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/f"}));
        FileList list;
        list.add("f", "t");
        Pr::Project project;
        project.id = "id";
        Pr::Private::ComputeHashesTask hashes(root(), list);
        Pr::Private::SaveProjectTask save(project, path("p/p.project"), list, m_fs);
        hashes.run();
        save.run();
        QVERIFY(!save.hasFailed());
        const QJsonObject saved = QJsonDocument::fromJson(Fakes::readFile(path("p/p.project"))).object();
        const auto files = Pr::Project::extractFileList(saved);
        QVERIFY(files);
        QCOMPARE(files->getHash("f").value(), Pr::Private::ComputeHashesTask::stampOf(path("p/f")));
    }

    void failedSavesKeepThePreviousFile_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");

        QTest::newRow("open: the parent is a file") << QStringList{"p/file"} << "p/file/p.project"
                                                    << "Project file opening failed(%1)";
        // The save file refuses a folder before writing anything.
        QTest::newRow("the path is a folder") << QStringList{"p/p.project/kept"} << "p/p.project"
                                              << "Project file opening failed(%1)";
    }

    void failedSavesKeepThePreviousFile()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        const QStringList before = Fakes::snapshotTree(m_tmp->path());
        FileList list;
        Pr::Private::SaveProjectTask save(Pr::Project(), path(file), list, m_fs);
        Fakes::LogCapture log;
        save.run();
        QVERIFY(save.hasFailed());
        QCOMPARE(Fakes::snapshotTree(m_tmp->path()), before);
        QCOMPARE(log.texts(QtCriticalMsg, "Project"), QStringList{message.arg(path(file))});
    }

    // A project file that is a link to a file elsewhere is never followed: a rewrite, which reads
    // the file, fails and leaves the link as it is; the project file, written anew, replaces it by
    // a file of the project. The file it named stays as it was.
    void writersReplaceALinkLeadingOut_data()
    {
        QTest::addColumn<QString>("writer");

        QTest::newRow("replace in file") << "replace";
        QTest::newRow("XML attribute") << "xml";
        QTest::newRow("project file") << "project";
    }

    void writersReplaceALinkLeadingOut()
    {
        QFETCH(QString, writer);
        const QByteArray document = "<asset><runtime name=\"old\" /></asset>";
        QVERIFY(Fakes::writeFile(path("outside/f"), document));
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"p/f -> outside/f"}));
        const QStringList outside = Fakes::snapshotTree(path("outside"));

        FileList list;
        if (writer == "replace") {
            QVERIFY(!Pr::Private::replaceInProjectFile(root(), "f", list, {{"old", "new"}}));
        } else if (writer == "xml") {
            Pr::Private::SetXmlAttributeTask xml(root(), path("p/f"), list, "asset/runtime/@name", "new");
            xml.run();
            QVERIFY(xml.hasFailed());
        } else {
            Pr::Private::SaveProjectTask save(Pr::Project(), path("p/f"), list, m_fs);
            save.run();
            QVERIFY(!save.hasFailed());
        }

        QCOMPARE(Fakes::snapshotTree(path("outside")), outside);
        const QFileInfo written(path("p/f"));
        if (writer == "project") {
            QVERIFY(written.isFile() && !written.isSymLink());
            QVERIFY(QJsonDocument::fromJson(Fakes::readFile(path("p/f"))).isObject());
        } else {
            QCOMPARE(written.symLinkTarget(), path("outside/f"));
        }
        QCOMPARE(Fakes::listTree(root()), QStringList{"f"});
    }

    // A recorded file the user replaced with a link to a file of their own is theirs, and so is
    // the file it leads to: a fill neither follows the link nor writes over that file.
    void aFillNeverFollowsALinkTheUserMade()
    {
        QVERIFY(Fakes::makeTree(root(), {"data/x.meta"}));
        QVERIFY(Fakes::writeFile(path("p/data/x.meta"), "old"));
        FileList list;
        list.add("data/x.meta", "sdk");
        list.setHash("data/x.meta", Pr::Private::ComputeHashesTask::stampOf(path("p/data/x.meta")));
        QVERIFY(QFile::remove(path("p/data/x.meta")));
        QVERIFY(Fakes::writeFile(path("p/data/mine/x.meta"), "the user's old"));
        QVERIFY(Fakes::makeTree(root(), {"data/x.meta -> ./mine/x.meta"}));
        const QStringList before = Fakes::snapshotTree(root());

        Pr::Private::replaceInProjectFile(root(), "data/x.meta", list, {{"old", "new"}});

        QCOMPARE(Fakes::snapshotTree(root()), before);
    }

    // Every file the program writes into a project goes through placeFile (or placeFiles, its
    // batch), every link through placeLink, and every folder made, entry removed or permission
    // changed through the folders the door opens (ProjectFolders): no source of the project's
    // write layers (the processing engine, the content builders, the pipelines) calls a primitive
    // that writes, appends, links, makes or removes an entry, or changes its permissions or
    // times, unless it is a writer that placeFile or placeFiles hands its temporary name. The
    // exceptions write elsewhere (the SDK's archive cache, the backups beside a project and their
    // times, the output log, the removal of a whole project the user asked for) or are the record
    // itself: the journal. The project file, whose save is the run's last step and the one after
    // which the journal goes, is written by its one writer in the model layer. The marker of a creation folder and the rollback of a failed
    // creation go through the door's folders too.
    void writesGoThroughOneDoor()
    {
        const QRegularExpression writes(
            R"((\bfs_?\.copyFile\(|m_fs\.copyFile\(|copyFileBelow\(|\bSaveFile\b|::rename\(|QFile::rename\()"
            R"(|QFile::copy\(|WriteOnly|ReadWrite|writeFile\(|O_CREAT|O_WRONLY|O_RDWR|save_file\(|fopen\()"
            R"(|\brewriteFile\(|\breplaceInFile\(|saveXmlFile\(|replaceRegExpInFile\()"
            // Removals, links, folders, permissions, times and appends.
            R"(|(\.|->)remove(File|Dir|DirRecursively|DirWithProgress|Recursively)(Below)?\(|QFile::remove\(|\brmdir\()"
            R"(|\bunlink(at)?\(|::remove\(|\bsymlink(at)?\(|QFile::link\(|\blink(at)?\(|makeLink\()"
            R"(|\bmkpath\(|\bmkdir(at)?\(|\bmkDir(Below)?\(|\bf?chmod(at)?\(|setPermissions(Below)?\()"
            R"(|\butimensat\(|\bfutimens\(|setFileTime\(|setFileModificationTime\(|\btouch(File)?\()"
            R"(|markModifiedNow\(|\bAppend\b|O_APPEND))");
        const QSet<QString> elsewhere = {"processing/PlacedFiles.cpp",
                                         "processing/ProjectFolders.cpp",
                                         "processing/FileTimes.cpp",
                                         "processing/FolderTasks.cpp",
                                         "processing/private/CompressFileTask.cpp",
                                         "processing/private/FolderBackup.cpp",
                                         "processing/ProcessOutputReader.cpp",
                                         "processing/private/RunJournal.cpp"};
        const QDir sources(QStringLiteral(QUILLORY_PROJECT_SOURCES));
        QStringList bypassing;
        for (const QString layer : {"processing", "content", "pipelines"}) {
            QDirIterator it(sources.filePath(layer), {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = sources.relativeFilePath(it.next());
                if (elsewhere.contains(file))
                    continue;
                const QString text = QString::fromUtf8(Fakes::readFile(it.filePath()));
                for (auto matches = writes.globalMatch(text); matches.hasNext();) {
                    const QRegularExpressionMatch write = matches.next();
                    // The body of a writer handed to placeFile or placeFiles, a few lines below the call.
                    const int at = write.capturedStart();
                    const QString before = text.mid(qMax(0, at - 400), qMin(at, 400));
                    const bool toPlaceFile = before.contains("placeFile(") && before.contains("](const QString &temporary)");
                    const bool toPlaceFiles = before.contains("placeFiles(")
                        && before.contains("](int index, int folder, const QByteArray &temporary, QByteArray &digest)");
                    if (!toPlaceFile && !toPlaceFiles)
                        bypassing << file + ": " + write.captured(0);
                }
            }
        }
        QVERIFY2(bypassing.isEmpty(), qPrintable(bypassing.join("\n")));
        // The cache and the journal are written outside the project's files: the packer's archive
        // itself goes through the door.
        QVERIFY(Fakes::readFile(sources.filePath("processing/private/CompressFileTask.cpp")).contains("placeFile("));
        // The copies of files and folders write only through it.
        const QByteArray operations = Fakes::readFile(sources.filePath("processing/FileOperations.cpp"));
        QCOMPARE(operations.count("fs.copyFileBelow("), 1);
    }
};

QTEST_GUILESS_MAIN(tst_FileSubtasks)

#include "tst_filesubtasks.moc"
