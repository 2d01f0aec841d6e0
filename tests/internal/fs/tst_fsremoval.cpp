#include <fs/FileSystem.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Calls = QVector<QPair<int, int>>;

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

    void bestEffortRemovalKeepsWhatItMayNotDelete()
    {
        Fakes::FileSystem fs(m_config);
        QVERIFY(Fakes::makeTree(m_tmp->path(), {"t/x/keep", "t/x/other", "t/y/z", "t/f"}));
        fs.setReadOnly(path("t/x/keep"));
        QVERIFY(!fs.removeDirRecursively(path("t")));
        QCOMPARE(Fakes::listTree(m_tmp->path()), (QStringList{"t/", "t/x/", "t/x/keep"}));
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
