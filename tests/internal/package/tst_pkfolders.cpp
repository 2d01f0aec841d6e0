/*
 * Checks that Pk::findPackages reports, as full paths, each direct subfolder of a root that holds
 * an entry named exactly "manifest", whether a file or a folder. It searches through a fake file
 * system laid over a real temporary folder. Each table row builds a tree, runs the search and
 * compares the sorted results, and a separate case covers a root that does not exist.
 */
#include <package/PackageFolders.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <QTemporaryDir>
#include <QTest>

class tst_PkFolders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findPackages_data();
    void findPackages();
    void missingFolder();
};

void tst_PkFolders::findPackages_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("packages");

    QTest::newRow("empty folder") << QStringList{} << QStringList{};
    QTest::newRow("manifest files")
        << QStringList{"sdk-2.19/manifest", "sdk-2.20/manifest", "sdk-2.20/bin/"}
        << QStringList{"sdk-2.19", "sdk-2.20"};
    QTest::newRow("folder without manifest") << QStringList{"half/readme", "whole/manifest"}
                                             << QStringList{"whole"};
    QTest::newRow("manifest that is a folder") << QStringList{"odd/manifest/"}
                                               << QStringList{"odd"};
    // Only the root's direct children count: a manifest two levels down, one in the root itself,
    // one spelled with another case or one under a dot folder yields nothing.
    QTest::newRow("manifest deeper down") << QStringList{"outer/inner/manifest"} << QStringList{};
    QTest::newRow("manifest beside the packages") << QStringList{"manifest"} << QStringList{};
    QTest::newRow("manifest with another case") << QStringList{"pkg/Manifest"} << QStringList{};
    QTest::newRow("hidden folder") << QStringList{".tmp/manifest"} << QStringList{};
}

void tst_PkFolders::findPackages()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, packages);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(Fakes::makeTree(root.path(), entries));
    Fakes::ConfigFile config;
    const Fakes::FileSystem fs(config);

    QStringList found = Pk::findPackages(root.path(), fs);

    // Sorted because the expected lists are written in order and the search's own order is not
    // relied on.
    found.sort();
    for (QString &package : packages)
        package = root.filePath(package);
    QCOMPARE(found, packages);
}

void tst_PkFolders::missingFolder()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    Fakes::ConfigFile config;
    const Fakes::FileSystem fs(config);

    QVERIFY(Pk::findPackages(root.filePath("absent"), fs).isEmpty());
}

QTEST_GUILESS_MAIN(tst_PkFolders)
#include "tst_pkfolders.moc"
