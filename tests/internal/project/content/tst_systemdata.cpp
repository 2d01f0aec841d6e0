/*
 * Checks the builder calls that appendSystemDataTasks queues for an SDK's engine data. The fake
 * SDK trees differ in version, in whether the packer is present and in which archives ship already
 * packed. Each case records the calls and compares them, as text lines with SDK and PROJECT
 * prefixes, against the expected sequence. Packing lines carry the cache file name the code is
 * expected to use, which cacheFile recomputes from the same folder signature; every shown sequence
 * ends with the copy of the mount file.
 */
#include <project/content/private/DirsSignature.h>
#include <project/content/SystemData.h>

#include "BuilderCalls.h"

#include <fakes/sdktree/SdkTree.h>

#include <QTemporaryDir>
#include <QTest>

using Fakes::SdkTree;

namespace {

// The cache file of the folders' present content, as the SDK's archive cache names it.
QString cacheFile(const SdkTree &tree, const QString &name, const QVector<QString> &folders)
{
    // The folders are turned into absolute paths inside the tree before signing, so the key
    // depends on the real folders and their content.
    QVector<QString> paths;
    for (const QString &folder : folders)
        paths << tree.filePath(folder);
    // Keeps the first 16 hex digits of the signature as the key, which gives names such as
    // SDK/.cache/core_<16 hex digits>.brk.
    const QString key = QString::fromLatin1(Pr::Private::computeDirsSignature(paths).toHex().left(16));
    return QStringLiteral("SDK/.cache/%1_%2.brk").arg(name, key);
}

// Expected text of one packing call: the folder, the archive path in the project, the packer under
// SDK/bin and the cache file.
QString packing(const QString &folder, const QString &archive, const QString &cache)
{
    return QStringLiteral("appendCompressFileTask %1 -> %2 [brakmor_data] with SDK/bin/brk_x64 cache=%3")
        .arg(folder, archive, cache);
}

// Expected copy of the mount file, the last line of every sequence shown here.
const QString MOUNT = "appendCopyFile SDK/data/root_mount.bmount -> data/root_mount.bmount [brakmor_data]";

} // namespace

class tst_SystemData : public QObject
{
    Q_OBJECT

private:
    BuilderCalls::Project m_project;

    // Records the calls for a project placed in the test project's folder and renders them with
    // the tree's root shown as SDK.
    QStringList queued(const SdkTree &tree)
    {
        Pr::Config config;
        config.path = m_project.folder.path();
        Fakes::RecordingBuilder recorder = m_project.recorder();
        Pr::Private::appendSystemDataTasks(recorder, config, tree.sdk());
        return BuilderCalls::lines(recorder, tree.path());
    }

private Q_SLOTS:
    // No packing and no signature for what the SDK ships packed, packer or not.
    void shippedArchives_data()
    {
        QTest::addColumn<bool>("packer");
        QTest::newRow("with the packer") << true;
        QTest::newRow("without the packer") << false;
    }

    void shippedArchives()
    {
        QFETCH(bool, packer);
        SdkTree::Description description;
        description.packer = packer;
        // Shipped archives are copied as they are, in the order core, scripts, editor2, and the
        // packer setting does not change a line.
        description.shippedArchives = QStringList{"core", "scripts", "editor2"};
        const SdkTree tree(description);
        QVERIFY(tree.isValid());

        QCOMPARE(queued(tree),
                 (QStringList{"appendCopyFile SDK/data/core.brk -> data/core.brk [brakmor_data]",
                              "appendCopyFile SDK/data/scripts.brk -> data/scripts.brk [brakmor_data]",
                              "appendCopyFile SDK/data/editor2.brk -> data/editor2.brk [brakmor_data]",
                              MOUNT}));
    }

    void withoutThePacker_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<bool>("migrationScripts");

        // Of the versions shown, 52 and 55 add the migration scripts and 51 and 56 do not.
        QTest::newRow("51") << quint16(51) << false;
        QTest::newRow("52") << quint16(52) << true;
        QTest::newRow("55") << quint16(55) << true;
        QTest::newRow("56") << quint16(56) << false;
    }

    void withoutThePacker()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(bool, migrationScripts);
        SdkTree::Description description;
        description.internalVersion = internalVersion;
        description.packer = false;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());

        // Without the packer the folders are copied unpacked; the editor's folder and its scripts
        // get their own tag, while core and scripts share the data tag.
        QStringList calls = {"appendCopyDir SDK/data/core -> data/core [brakmor_data]",
                             "appendCopyDir SDK/data/scripts -> data/scripts [brakmor_data]",
                             "appendCopyDir SDK/data/editor2 -> data/editor2 [brakmor_editor2_data]"};
        // The scripts land inside the project's copy of the editor's folder, under upgrade.
        if (migrationScripts)
            calls << "appendCopyDir SDK/utils/upgrade -> data/editor2/upgrade [brakmor_editor2_data]";
        QCOMPARE(queued(tree), calls << MOUNT);
    }

    // The editor's data is packed straight from the SDK, keyed by its own folder alone.
    void packedFromTheSdk()
    {
        // At 56 each folder, the editor's included, is packed straight from the SDK with a key
        // over that folder alone.
        SdkTree::Description description;
        description.internalVersion = 56;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());

        QCOMPARE(queued(tree),
                 (QStringList{packing("SDK/data/core", "data/core.brk", cacheFile(tree, "core", {"data/core"})),
                              packing("SDK/data/scripts", "data/scripts.brk",
                                      cacheFile(tree, "scripts", {"data/scripts"})),
                              packing("SDK/data/editor2", "data/editor2.brk",
                                      cacheFile(tree, "editor2", {"data/editor2"})),
                              MOUNT}));
    }

    // The project's copy of the editor's data, completed with the migration scripts, is packed;
    // then the copy goes. The key covers the scripts too.
    void editorDataWithMigrationScripts()
    {
        SdkTree::Description description;
        description.internalVersion = 54;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());

        const QString editorCache = cacheFile(tree, "editor2", {"data/editor2", "utils/upgrade"});
        // The two keys must differ, or the comparison below could not tell which key the code
        // used.
        QVERIFY(editorCache != cacheFile(tree, "editor2", {"data/editor2"}));
        // Order matters: the editor's folder and its scripts are copied into the project, that
        // copy is packed, its tagged files are removed and untagged leftovers cleared, and only
        // then is the mount file copied.
        QCOMPARE(queued(tree),
                 (QStringList{packing("SDK/data/core", "data/core.brk", cacheFile(tree, "core", {"data/core"})),
                              packing("SDK/data/scripts", "data/scripts.brk",
                                      cacheFile(tree, "scripts", {"data/scripts"})),
                              "appendCopyDir SDK/data/editor2 -> data/editor2 [brakmor_editor2_data]",
                              "appendCopyDir SDK/utils/upgrade -> data/editor2/upgrade [brakmor_editor2_data]",
                              packing("PROJECT/data/editor2", "data/editor2.brk", editorCache),
                              "appendRmTagTask [brakmor_editor2_data]",
                              "appendRmUntaggedTask",
                              MOUNT}));
    }

    // Queued whatever the SDK holds.
    void mountFileComesLast()
    {
        SdkTree::Description description;
        // With no parts and no packer there is nothing else to queue, yet the mount file is still
        // copied.
        description.parts = {};
        description.packer = false;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());

        QCOMPARE(queued(tree).last(), MOUNT);
    }
};

QTEST_GUILESS_MAIN(tst_SystemData)
#include "tst_systemdata.moc"
