/*
 * Data-driven Qt tests for two archive path helpers. mapEntryPath is expected to drop an entry
 * name's first folder component and give the rest, or an error. isLinkTargetInside decides whether
 * a link's target, resolved from the link's own folder, stays inside the extracted folder. Each
 * check is a _data table paired with a slot that fetches one row at a time.
 */
#include <package/private/ArchivePaths.h>

#include <QTest>

using Pk::Private::isLinkTargetInside;
using Pk::Private::mapEntryPath;

class tst_PkArchivePaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapEntryPath_data();
    void mapEntryPath();
    void linkTarget_data();
    void linkTarget();
};

void tst_PkArchivePaths::mapEntryPath_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("mapped"); // empty: refused

    QTest::newRow("file in the top folder") << QByteArray("pkg/a.txt") << QByteArray("a.txt");
    QTest::newRow("nested file") << QByteArray("pkg/sub/b.txt") << QByteArray("sub/b.txt");
    // A name that is only the top folder, with or without its slash, maps to "." rather than to an
    // empty path, which would read as refused.
    QTest::newRow("top folder") << QByteArray("pkg/") << QByteArray(".");
    QTest::newRow("top entry without folder part") << QByteArray("pkg") << QByteArray(".");
    QTest::newRow("doubled and dot separators") << QByteArray("pkg//sub/./b") << QByteArray("sub/b");
    // The leading "." counts as the first component, so "pkg" is kept as part of the result.
    QTest::newRow("leading dot folder") << QByteArray("./pkg/a") << QByteArray("pkg/a");
    QTest::newRow("dots inside a name") << QByteArray("pkg/a..b/..c") << QByteArray("a..b/..c");
    QTest::newRow("non-ASCII bytes kept") << QByteArray("pkg/\xc3\xa9t\xe9") << QByteArray("\xc3\xa9t\xe9");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << QByteArray();
    QTest::newRow("dot-dot after the top folder") << QByteArray("pkg/../../x") << QByteArray();
    // Any ".." is refused even when the path would stay inside, so the mapping never has to
    // resolve it.
    QTest::newRow("dot-dot that stays inside") << QByteArray("pkg/sub/../x") << QByteArray();
    QTest::newRow("dot-dot as the top folder") << QByteArray("../x") << QByteArray();
    QTest::newRow("trailing dot-dot") << QByteArray("pkg/sub/..") << QByteArray();
}

void tst_PkArchivePaths::mapEntryPath()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, mapped);

    const auto result = ::mapEntryPath(name);

    // Both outcomes are checked. An accepted row must give exactly the mapped bytes, and a refused
    // row must carry a non-empty error text.
    QCOMPARE(result.has_value(), !mapped.isEmpty());
    if (result)
        QCOMPARE(*result, mapped);
    else
        QVERIFY(!result.error().isEmpty());
}

void tst_PkArchivePaths::linkTarget_data()
{
    QTest::addColumn<QByteArray>("link");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("inside");

    QTest::newRow("sibling") << QByteArray("lib/libx.so") << QByteArray("libx.so.1") << true;
    QTest::newRow("into a subfolder") << QByteArray("current") << QByteArray("v1/bin") << true;
    // The target is resolved from the folder holding the link. From "bin", "../lib" reaches the
    // top and stays inside, while "../../lib" climbs one level above it.
    QTest::newRow("up to a sibling folder") << QByteArray("bin/lib") << QByteArray("../lib") << true;
    QTest::newRow("up to the top") << QByteArray("a/b/top") << QByteArray("../..") << true;
    QTest::newRow("own folder") << QByteArray("self") << QByteArray(".") << true;
    QTest::newRow("absolute") << QByteArray("lib/x") << QByteArray("/usr/lib/x") << false;
    QTest::newRow("above the folder") << QByteArray("bin/lib") << QByteArray("../../lib") << false;
    QTest::newRow("above from the top") << QByteArray("link") << QByteArray("..") << false;
    // A ".." is accepted only at the start of the target. One that follows a name is refused even
    // where the result would land inside, as with "../x/../y".
    QTest::newRow("dot-dot after a name") << QByteArray("up") << QByteArray("self/..") << false;
    QTest::newRow("dot-dot after a name, deeper") << QByteArray("a/b/c") << QByteArray("../x/../y") << false;
    // A link whose own path is "." is refused whatever its target.
    QTest::newRow("link that is the folder itself") << QByteArray(".") << QByteArray("a") << false;
}

void tst_PkArchivePaths::linkTarget()
{
    QFETCH(QByteArray, link);
    QFETCH(QByteArray, target);
    QFETCH(bool, inside);

    QCOMPARE(isLinkTargetInside(link, target), inside);
}

// No application object is created; the helpers need none.
QTEST_APPLESS_MAIN(tst_PkArchivePaths)

#include "tst_pkarchivepaths.moc"
