#include <fs/FileSystem.h>
#include <fs/TreeRemoval.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/MountNamespace.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Calls = QVector<QPair<int, int>>;

namespace {

// Runs the action once, right after the file of that name went.
class AfterFileRemoval : public Fakes::FileSystem
{
public:
    using Fakes::FileSystem::FileSystem;
    QString name;
    std::function<void()> action;

    bool removeFileBelow(int folder, const QString &file) const override
    {
        const bool removed = Fakes::FileSystem::removeFileBelow(folder, file);
        if (file == name && action)
            std::exchange(const_cast<AfterFileRemoval *>(this)->action, {})();
        return removed;
    }
};

} // namespace

class tst_FsRemoval : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    Fs::FileSystem m_fs{m_config};
    std::unique_ptr<QTemporaryDir> m_tmp;

    QString path(const QString &relative) const { return m_tmp->filePath(relative); }
    QString relative(const QFileInfo &entry) const
    {
        return QDir(m_tmp->path()).relativeFilePath(entry.absoluteFilePath());
    }
    QStringList relativeSorted(const QList<QFileInfo> &entries) const
    {
        QStringList paths;
        for (const QFileInfo &entry : entries)
            paths << relative(entry);
        paths.sort();
        return paths;
    }

    // Removes "t" by the road a row names: whole, with progress, or keeping the folder `kept`.
    bool removeBy(const QString &removal, const QString &kept) const
    {
        if (removal == "whole")
            return m_fs.removeDirRecursively(path("t"));
        if (removal == "with progress")
            return m_fs.removeDirWithProgress(path("t"), [](int, int) {});
        const auto opened = Fs::openForRemoval(path("t"));
        return opened
            && Fs::Private::removeTreeKeeping(m_fs, opened->holder.get(), opened->name, path("t"), {kept});
    }

private Q_SLOTS:
    void init() { m_tmp = std::make_unique<QTemporaryDir>(); }

    void removalStaysInsideTheFolder_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("withProgress");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("left");

        struct Case
        {
            const char *name;
            QStringList tree;
            QString given;
            bool removed;
            QStringList left;
        };
        const Case cases[] = {
            {"plain tree", {"t/a", "t/b", "t/c/", "t/d/e/f"}, "t", true, {}},
            {"hidden entries", {"t/.h", "t/.d/.x"}, "t", true, {}},
            {"link to a folder outside", {"out/keep", "t/f", "t/link -> out"}, "t", true, {"out/", "out/keep"}},
            {"link to a file outside", {"out", "t/link -> out"}, "t", true, {"out"}},
            {"link cycle", {"t/sub/f", "t/sub/loop -> t", "t/self -> t/sub"}, "t", true, {}},
            {"dangling link", {"t/d/dangling -> missing"}, "t", true, {}},
            {"folder given as a link", {"out/keep", "t -> out"}, "t", true, {"out/", "out/keep"}},
            {"folder given as a link with a trailing slash", {"out/keep", "t -> out"}, "t/", true,
             {"out/", "out/keep"}},
            {"folder given as a link with a trailing dot", {"out/keep", "t -> out"}, "t/.", true,
             {"out/", "out/keep"}},
            {"missing folder", {"other"}, "t", false, {"other"}},
        };
        for (const Case &c : cases) {
            for (const bool withProgress : {false, true}) {
                QTest::addRow("%s%s", c.name, withProgress ? ", with progress" : "")
                    << c.tree << c.given << withProgress << c.removed << c.left;
            }
        }
        // Enough folders below the top for several threads to share, links among them.
        QStringList wide{"out/keep", "t/top", "t/one/s3/link -> out", "t/one/s5/loop -> t/one"};
        for (int i = 0; i < 20; ++i)
            wide << QStringLiteral("t/one/s%1/f").arg(i) << QStringLiteral("t/one/s%1/deeper/g").arg(i);
        for (const bool withProgress : {false, true}) {
            QTest::addRow("wide tree%s", withProgress ? ", with progress" : "")
                << wide << "t" << withProgress << true << QStringList{"out/", "out/keep"};
        }
    }

    void removalStaysInsideTheFolder()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, given);
        QFETCH(bool, withProgress);
        QFETCH(bool, removed);
        QFETCH(QStringList, left);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        const bool result = withProgress ? m_fs.removeDirWithProgress(path(given), [](int, int) {})
                                         : m_fs.removeDirRecursively(path(given));
        QCOMPARE(result, removed);
        QCOMPARE(Fakes::listTree(m_tmp->path()), left);
    }

    // A folder of the tree exchanged again and again with a link to a folder outside while the
    // removal goes: whatever the moment, nothing outside is touched. A few rounds, since one
    // exchange may miss the moment that matters.
    void removalNeverEntersAFolderSwappedForALink_data()
    {
        QTest::addColumn<bool>("withProgress");
        QTest::newRow("with progress") << true;
        QTest::newRow("without progress") << false;
    }

    void removalNeverEntersAFolderSwappedForALink()
    {
        QFETCH(bool, withProgress);
        QStringList tree{"link -> out"};
        for (int i = 0; i < 1000; ++i)
            tree << QStringLiteral("t/sub/f%1").arg(i) << QStringLiteral("out/f%1").arg(i);
        for (int round = 0; round < 5; ++round) {
            m_tmp = std::make_unique<QTemporaryDir>();
            QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
            const QStringList outside = Fakes::snapshotTree(path("out"));
            // Without progress reports the exchanges start at once.
            std::atomic<bool> started{!withProgress};
            std::atomic<bool> stop{false};
            std::thread swapper([&] {
                const QByteArray sub = QFile::encodeName(path("t/sub"));
                const QByteArray link = QFile::encodeName(path("link"));
                while (!started && !stop)
                    std::this_thread::yield();
                while (!stop)
                    ::renameat2(AT_FDCWD, sub.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
            });
            if (withProgress)
                m_fs.removeDirWithProgress(path("t"), [&](int, int) { started = true; });
            else
                m_fs.removeDirRecursively(path("t"));
            stop = true;
            swapper.join();
            QCOMPARE(Fakes::snapshotTree(path("out")), outside);
        }
    }

    // Folders on the way to a kept folder exchanged again and again with links to folders outside
    // (one of them holding a folder of the kept one's name) while a removal keeping it goes: the
    // kept folder stays whole, where the exchanges left it, and nothing outside is touched. Many
    // rounds, since one exchange may miss the moment that matters.
    void keptFolderOutlivesFoldersSwappedForLinks()
    {
        QStringList tree{"link -> out", "link2 -> out2", "t/x", "t/a/K/k0", "t/a/K/sub/k1", "out2/K/z"};
        for (int i = 0; i < 300; ++i)
            tree << QStringLiteral("t/sub/f%1").arg(i) << QStringLiteral("out/f%1").arg(i);
        for (int round = 0; round < 40; ++round) {
            m_tmp = std::make_unique<QTemporaryDir>();
            QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
            const QStringList outside = Fakes::snapshotTree(path("out")) + Fakes::snapshotTree(path("out2"));
            const QStringList kept = Fakes::snapshotTree(path("t/a/K"));
            const QByteArray sub = QFile::encodeName(path("t/sub"));
            const QByteArray link = QFile::encodeName(path("link"));
            const QByteArray a = QFile::encodeName(path("t/a"));
            const QByteArray link2 = QFile::encodeName(path("link2"));
            std::atomic<bool> stop{false};
            std::thread swapper([&] {
                while (!stop) {
                    ::renameat2(AT_FDCWD, sub.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
                    ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, link2.constData(), RENAME_EXCHANGE);
                }
            });
            {
                const auto opened = Fs::openForRemoval(path("t"));
                QVERIFY(opened);
                Fs::Private::removeTreeKeeping(m_fs, opened->holder.get(), opened->name, path("t"), {path("t/a/K")});
            }
            stop = true;
            swapper.join();
            if (QFileInfo(path("t/a")).isSymLink())
                ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, link2.constData(), RENAME_EXCHANGE);
            if (QFileInfo(path("t/sub")).isSymLink())
                ::renameat2(AT_FDCWD, sub.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
            QCOMPARE(Fakes::snapshotTree(path("out")) + Fakes::snapshotTree(path("out2")), outside);
            const bool keptInPlace = Fakes::snapshotTree(path("t/a/K")) == kept;
            QVERIFY2(keptInPlace || Fakes::snapshotTree(path("link2/K")) == kept,
                     qPrintable(Fakes::listTree(m_tmp->path()).filter(QRegularExpression("^(t|link2)")).join(' ')));
        }
    }

    // A kept folder named by a link that leads to it stays whole: the link names the folder it
    // leads to, as the link's own project lists it. The link stays while it leads inside the
    // removed folder; one that leads out goes as a link, and only the removed folder is touched.
    void keptFolderNamedByALinkStays_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("leading inside") << "t/K" << QStringList{"out/", "out/o", "t/", "t/K/", "t/K/k0", "t/K/sub/",
                                                                  "t/K/sub/k1", "t/KL"};
        QTest::newRow("leading out") << "out" << QStringList{"out/", "out/o"};
    }

    void keptFolderNamedByALinkStays()
    {
        QFETCH(QString, kept);
        QFETCH(QStringList, left);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/x", "t/K/k0", "t/K/sub/k1", "out/o", "t/KL -> " + kept}));
        const QStringList keptBefore = Fakes::snapshotTree(path(kept));
        {
            const auto opened = Fs::openForRemoval(path("t"));
            QVERIFY(opened);
            QVERIFY(Fs::Private::removeTreeKeeping(m_fs, opened->holder.get(), opened->name, path("t"), {path("t/KL")}));
        }
        QCOMPARE(Fakes::listTree(m_tmp->path()), left);
        QCOMPARE(Fakes::snapshotTree(path(kept)), keptBefore);
    }

    // A kept folder listed by a path whose way inside the removed folder goes through links (one
    // on the way, one leading to another): the links that lead to it inside stay, so that its
    // project's path still leads to it, and all else goes.
    void keptFolderListedThroughLinksStaysReachable_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("link on the way") << QStringList{"t/x", "t/R/K/k0", "t/R/y", "t/L -> t/R"}
                                         << QStringList{"t/L/K"};
        QTest::newRow("link to a link") << QStringList{"t/x", "t/K/k0", "t/L1 -> t/L2", "t/L2 -> t/K"}
                                        << QStringList{"t/L1"};
        QTest::newRow("two through one link") << QStringList{"t/x", "t/R/K1/a", "t/R/K2/b", "t/L -> ./R"}
                                              << QStringList{"t/L/K1", "t/L/K2"};
    }

    void keptFolderListedThroughLinksStaysReachable()
    {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, kept);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        QStringList keptPaths;
        QStringList places;
        QVector<QStringList> before;
        for (const QString &listed : qAsConst(kept)) {
            keptPaths << path(listed);
            places << QFileInfo(path(listed)).canonicalFilePath();
            before.append(Fakes::snapshotTree(places.last()));
        }
        {
            const auto opened = Fs::openForRemoval(path("t"));
            QVERIFY(opened);
            QVERIFY(Fs::Private::removeTreeKeeping(m_fs, opened->holder.get(), opened->name, path("t"), keptPaths));
        }
        QVERIFY(!QFileInfo::exists(path("t/x")));
        for (int i = 0; i < kept.size(); ++i) {
            QCOMPARE(Fakes::snapshotTree(places[i]), before[i]);
            QCOMPARE(QFileInfo(keptPaths[i]).canonicalFilePath(), places[i]);
        }
    }

    // A folder of a kept one bound inside the removed folder: the removal would reach the kept
    // folder's files through the mount.
    void aPartOfAKeptFolderBoundInsideStays()
    {
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/x", "t/point/", "K/part/f", "K/g"}));
        QVERIFY(Fakes::bindMount(path("K/part"), path("t/point")));
        const QStringList kept = Fakes::snapshotTree(path("K"));
        {
            const auto opened = Fs::openForRemoval(path("t"));
            QVERIFY(opened);
            Fs::Private::removeTreeKeeping(m_fs, opened->holder.get(), opened->name, path("t"), {path("K")});
        }
        QCOMPARE(Fakes::snapshotTree(path("K")), kept);
    }

    // An unrelated folder bound inside the removed one (the user's documents shown in a project)
    // stays with what it shows, on every road of a removal: no mount below the top is entered, all
    // else goes, and the removal names the place and says that not everything went.
    void aFolderBoundInsideStaysWithWhatItShows_data()
    {
        QTest::addColumn<QString>("removal");
        QTest::addColumn<QString>("point");
        for (const char *removal : {"whole", "with progress", "keeping another"}) {
            for (const char *point : {"t/docs", "t/a/b/c/docs"})
                QTest::addRow("%s; %s", removal, point) << removal << point;
        }
    }

    void aFolderBoundInsideStaysWithWhatItShows()
    {
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        QFETCH(QString, removal);
        QFETCH(QString, point);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/x", "t/a/b/c/y", "t/K/k", point + "/", "docs/letter.txt",
                                                "docs/old/notes"}));
        QVERIFY(Fakes::bindMount(path("docs"), path(point)));
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(path(point)).constData(), MNT_DETACH); });
        const QStringList documents = Fakes::snapshotTree(path("docs"));
        Fakes::LogCapture log;
        QVERIFY(!removeBy(removal, path("t/K")));
        QCOMPARE(Fakes::snapshotTree(path("docs")), documents);
        QVERIFY(!QFileInfo::exists(path("t/x")));
        QVERIFY(!QFileInfo::exists(path("t/a/b/c/y")));
        QCOMPARE(QFileInfo::exists(path("t/K/k")), removal == "keeping another");
        const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Fs"));
        QVERIFY2(std::any_of(warnings.cbegin(), warnings.cend(),
                             [&](const QString &warning) { return warning.endsWith(point + ")"); }),
                 qPrintable(warnings.join('\n')));
    }

    // The removed folder itself a mount's point: what it shows goes, the point stays, and the
    // removal says that not everything went.
    void aRemovedMountPointStaysEmptied_data()
    {
        QTest::addColumn<QString>("removal");
        for (const char *removal : {"whole", "with progress", "keeping another"})
            QTest::newRow(removal) << removal;
    }

    void aRemovedMountPointStaysEmptied()
    {
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        QFETCH(QString, removal);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/", "shown/x", "shown/sub/y", "K/k"}));
        QVERIFY(Fakes::bindMount(path("shown"), path("t")));
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(path("t")).constData(), MNT_DETACH); });
        QVERIFY(!removeBy(removal, path("K")));
        QCOMPARE(Fakes::listTree(path("shown")), QStringList());
        QVERIFY(QFileInfo(path("t")).isDir());
        QCOMPARE(Fakes::listTree(path("K")), QStringList{"k"});
    }

    void progressCountsFilesThenFoldersDeepestFirst()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/a", "t/b", "t/c/"}));
        Calls calls;
        QStringList seen;
        QVERIFY(m_fs.removeDirWithProgress(path("t"), [&](int done, int total) {
            calls.append({done, total});
            seen.append(Fakes::listTree(path("t")).join(QLatin1Char(',')));
        }));
        QCOMPARE(calls, (Calls{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
        QCOMPARE(seen.mid(1), (QStringList{"c/", "", ""}));
        QVERIFY(!QFileInfo::exists(path("t")));
    }

    void progressCountsALinkAsOneEntry()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"out/x", "out/y", "t/link -> out"}));
        Calls calls;
        QVERIFY(m_fs.removeDirWithProgress(path("t"), [&](int done, int total) {
            calls.append({done, total});
        }));
        QCOMPARE(calls, (Calls{{1, 2}, {2, 2}}));
    }

    void missingFolderReportsNoProgress()
    {
        Calls calls;
        QVERIFY(!m_fs.removeDirWithProgress(path("t"), [&](int done, int total) {
            calls.append({done, total});
        }));
        QVERIFY(calls.isEmpty());
    }

    // A folder listed for the removal and moved away before its files go, another (the user's)
    // renamed into its place: the files go only from the folder listed, and nothing of the other.
    void aFolderRenamedIntoAListedOnesPlaceKeepsItsFiles()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/a", "t/sub/f", "users/f", "users/g"}));
        const QStringList users = Fakes::snapshotTree(path("users"));
        bool swapped = false;
        Fakes::LogCapture log;
        QVERIFY(!m_fs.removeDirWithProgress(path("t"), [&](int, int) {
            swapped = swapped
                      || (QDir().rename(path("t/sub"), path("moved")) && QDir().rename(path("users"), path("t/sub")));
        }));
        QVERIFY(swapped);
        QCOMPARE(Fakes::snapshotTree(path("t/sub")), users);
        QVERIFY(log.texts(QtWarningMsg, QStringLiteral("Fs"))
                    .contains(QStringLiteral("Directory deleting failed, another folder took its place (%1)")
                                  .arg(path("t/sub"))));
    }

    // The user's folders renamed into a listed folder's place once its files went, before the
    // folders go: every road removes only the folders it listed and emptied, says that not
    // everything went, and names the place.
    void foldersRenamedIntoAListedPlaceAfterTheFilesWentStay_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<QString>("place");
        const QStringList empty{"users/"};
        const QStringList holdingOneOfTheListedName{"users/inner/", "users/keep/"};
        for (const char *road : {"with progress", "keeping", "own", "whole"}) {
            QTest::addRow("%s, an empty folder", road) << road << empty << "t/sub/inner";
            QTest::addRow("%s, a folder holding an empty one of the listed name", road)
                << road << holdingOneOfTheListedName << "t/sub";
        }
    }

    void foldersRenamedIntoAListedPlaceAfterTheFilesWentStay()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, users);
        QFETCH(QString, place);
        QVERIFY(Fakes::makeTree(m_tmp->path(), QStringList{"t/sub/inner/f", "K/"} + users));
        const QStringList before = Fakes::snapshotTree(path("users"));
        AfterFileRemoval fs(m_config);
        fs.name = QStringLiteral("f");
        bool swapped = false;
        fs.action = [&] {
            swapped = QDir().rename(path(place), path("moved")) && QDir().rename(path("users"), path(place));
        };
        Fakes::LogCapture log;
        const auto opened = Fs::openForRemoval(path("t"));
        QVERIFY(opened);
        bool removed = true;
        if (road == "with progress")
            removed = Fs::removeOpenedWithProgress(fs, *opened, [](int, int) {});
        else if (road == "keeping")
            removed = Fs::Private::removeTreeKeeping(fs, opened->holder.get(), opened->name, path("t"), {path("K")});
        else if (road == "own")
            removed = Fs::Private::removeOwnOpened(fs, opened->holder.get(), opened->name, opened->folder.get());
        else
            removed = Fs::Private::removeTreeBelow(fs, opened->holder.get(), opened->name).removed;
        QVERIFY(swapped);
        QVERIFY(!removed);
        QCOMPARE(Fakes::snapshotTree(path(place)), before);
        // The place named is the first the road met: the folder's own, or one inside it.
        const QRegularExpression named(
            QStringLiteral("^Directory deleting failed, another folder took its place \\(%1(/.*)?\\)$")
                .arg(QRegularExpression::escape(path(place))));
        const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Fs"));
        QVERIFY2(!warnings.filter(named).isEmpty(), qPrintable(warnings.join('\n')));
    }

    void removalWithProgressStopsAtTheFirstFailure()
    {
        Fakes::FileSystem fs(m_config);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/a", "t/b", "t/c/d"}));
        fs.setReadOnly(path("t/b"));
        Calls calls;
        QVERIFY(!fs.removeDirWithProgress(path("t"), [&](int done, int total) {
            calls.append({done, total});
        }));
        QVERIFY(calls.size() < 3);
        for (const auto &call : qAsConst(calls))
            QCOMPARE(call.second, 5);
        QVERIFY(QFileInfo::exists(path("t/b")));
        QVERIFY(QFileInfo(path("t/c")).isDir());
    }

    void bestEffortRemovalKeepsWhatItMayNotDelete_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("readOnly");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("narrow") << QStringList{"t/x/keep", "t/x/other", "t/y/z", "t/f"} << "t/x/keep"
                                << QStringList{"t/", "t/x/", "t/x/keep"};
        // Shared by several threads: the one that meets the file keeps its folders.
        QStringList wide;
        for (int i = 0; i < 20; ++i)
            wide << QStringLiteral("t/s%1/a/f").arg(i) << QStringLiteral("t/s%1/g").arg(i);
        QTest::newRow("wide") << wide << "t/s11/a/f" << QStringList{"t/", "t/s11/", "t/s11/a/", "t/s11/a/f"};
    }

    void bestEffortRemovalKeepsWhatItMayNotDelete()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, readOnly);
        QFETCH(QStringList, left);
        Fakes::FileSystem fs(m_config);
        QVERIFY(Fakes::makeTree(m_tmp->path(), tree));
        fs.setReadOnly(path(readOnly));
        QVERIFY(!fs.removeDirRecursively(path("t")));
        QCOMPARE(Fakes::listTree(m_tmp->path()), left);
    }

    // A tree removal logs one line for the tree, not one per entry.
    void treeRemovalLogsOneLine()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/a", "t/b", "t/c/d", "t/c/e/", "out/x", "t/l -> out"}));
        Fakes::LogCapture log;
        QVERIFY(m_fs.removeDirRecursively(path("t")));
        const QStringList lines = log.texts(QtInfoMsg, QStringLiteral("Fs"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("Directory tree deleted (" + path("t") + "): 4 files in "), qPrintable(lines[0]));
        QVERIFY(log.texts(QtWarningMsg, QStringLiteral("Fs")).isEmpty());

        log.clear();
        QVERIFY(m_fs.removeFile(path("out/x")));
        QCOMPARE(log.texts(QtInfoMsg, QStringLiteral("Fs")), QStringList{"File deleted (" + path("out/x") + ")"});
    }

    // A tree removed while a caller counts its own removals is counted apart, and the caller's
    // count goes on afterwards: no file is logged or lost from either total.
    void treeRemovalInsideACountingScope()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/a", "t/b", "x", "y"}));
        Fakes::LogCapture log;
        std::atomic<int> counted{0};
        {
            const Fs::TreeRemovalScope caller(counted);
            QVERIFY(m_fs.removeFile(path("x")));
            QVERIFY(m_fs.removeDirRecursively(path("t")));
            QVERIFY(m_fs.removeFile(path("y")));
        }
        QCOMPARE(counted.load(), 2);
        QCOMPARE(log.texts(QtInfoMsg, QStringLiteral("Fs")).size(), 1);
        QVERIFY(log.texts(QtInfoMsg, QStringLiteral("Fs")).first().contains("): 2 files in "));
    }

    // Each file that could not go is named. Root may delete anything: the removal then runs in a
    // child that is an unprivileged user.
    void treeRemovalNamesEachFailure()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/ok", "t/locked/f", "t/locked/g"}));
        QCOMPARE(::chmod(QFile::encodeName(path("t/locked")).constData(), 0555), 0);
        const auto unlock = qScopeGuard([this] { ::chmod(QFile::encodeName(path("t/locked")).constData(), 0755); });
        const auto remove = [this] {
            Fakes::LogCapture log;
            const bool removed = m_fs.removeDirRecursively(path("t"));
            QStringList named;
            for (const QString &warning : log.texts(QtWarningMsg, QStringLiteral("Fs")))
                named << warning.section(QLatin1Char(' '), 0, 3);
            named.sort();
            return !removed && log.texts(QtInfoMsg, QStringLiteral("Fs")).isEmpty()
                && named == QStringList{"Directory deleting failed (" + path("t") + ")",
                                        "Directory deleting failed (" + path("t/locked") + ")",
                                        "File deleting failed: " + path("t/locked/f"),
                                        "File deleting failed: " + path("t/locked/g")};
        };
        if (::geteuid() != 0) {
            QVERIFY(remove());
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
                ::_exit(remove() ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        QCOMPARE(Fakes::listTree(path("t")), (QStringList{"locked/", "locked/f", "locked/g"}));
    }

    void treeListingIsBreadthFirst()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"r/d1/f2", "r/f1", "r/.h", "r/d1/d2/f3", "r/d1/.e/",
                                                "r/link -> out", "out/x", "r/d1/loop -> r"}));
        const QList<QFileInfo> entries = m_fs.getDirsAndFilesRecursive(path("r"), nullptr);
        QCOMPARE(relativeSorted(entries), (QStringList{"r/.h", "r/d1", "r/d1/.e", "r/d1/d2", "r/d1/d2/f3",
                                                       "r/d1/f2", "r/d1/loop", "r/f1", "r/link"}));
        // Each folder's entries come together, folders before files, and a folder's entries
        // come after those of every folder above it.
        int depth = 0;
        bool filesStarted = false;
        QString parent;
        for (const QFileInfo &entry : entries) {
            const int entryDepth = relative(entry).count(QLatin1Char('/'));
            QVERIFY2(entryDepth >= depth, qPrintable(relative(entry)));
            if (entry.absolutePath() != parent)
                filesStarted = false;
            QVERIFY2(!(filesStarted && entry.isDir()), qPrintable(relative(entry)));
            filesStarted = filesStarted || !entry.isDir();
            depth = entryDepth;
            parent = entry.absolutePath();
        }
    }

    void treeListingLeavesOutWhatTheFilterRefuses()
    {
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"r/d1/f2", "r/f1", "r/skip.txt"}));
        QStringList asked;
        const auto entries = m_fs.getDirsAndFilesRecursive(path("r"), [&](QStringView entry) {
            asked << entry.toString();
            return !entry.endsWith(u"/d1") && !entry.endsWith(u".txt");
        });
        QCOMPARE(relativeSorted(entries), QStringList{"r/f1"});
        asked.sort();
        QCOMPARE(asked, (QStringList{path("r/d1"), path("r/f1"), path("r/skip.txt")}));
    }

    void treeListingOfAMissingFolderIsEmpty()
    {
        QVERIFY(m_fs.getDirsAndFilesRecursive(path("missing"), nullptr).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_FsRemoval)
#include "tst_fsremoval.moc"
