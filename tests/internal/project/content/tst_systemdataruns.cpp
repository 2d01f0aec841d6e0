#include <project/content/private/SystemData.h>
#include <project/private/ProjectProcessingTask.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Fakes::SdkTree;
using Pr::Private::FileList;

namespace {

const int END_WAIT_MS = 20000;

struct Outcome
{
    bool ended = false;
    FileList fileList;
    int failedSteps = 0;
};

QStringList cacheFiles(const SdkTree &tree)
{
    return QDir(tree.filePath(".cache")).entryList(QDir::Files, QDir::Name);
}

// The data folders the packer was run on, in order.
QStringList packedFolders(const QString &log)
{
    QStringList folders;
    for (const Fakes::ProgramRun &run : Fakes::readProgramRuns(log)) {
        if (run.program == QLatin1String("brk_x64") && !run.arguments.isEmpty())
            folders << run.arguments.last();
    }
    return folders;
}

QString tagsOf(const FileList &list, const QString &path)
{
    const auto tags = list.getTags(path);
    if (!tags)
        return QStringLiteral("unrecorded");
    QStringList sorted = tags->values();
    sorted.sort();
    return sorted.join(',');
}

} // namespace

class tst_SystemDataRuns : public QObject
{
    Q_OBJECT

private:
    Fakes::ConfigFile m_configFile;
    Fakes::FileSystem m_fs{m_configFile};
    std::unique_ptr<QTemporaryDir> m_projects;
    QString m_packerLog;
    int m_projectCount = 0;

    // A new project folder filled with the engine data of the SDK by a processing task, run to
    // its end.
    Outcome makeProject(const SdkTree &tree, QString *folder = nullptr)
    {
        const QString root = m_projects->filePath(QStringLiteral("project%1").arg(++m_projectCount));
        QDir().mkpath(root);
        if (folder)
            *folder = root;
        Pr::Config config;
        config.path = root;
        Pr::Private::ProjectProcessingTask task(root, std::make_unique<FileList>(), m_fs,
                                                Utils::OsType::Linux, true);
        Pr::Private::appendSystemDataTasks(task, config, tree.sdk());
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();
        Outcome outcome;
        outcome.ended = finished.wait(END_WAIT_MS) || finished.size() == 1;
        outcome.fileList = *task.registry();
        outcome.failedSteps = task.failedSteps();
        return outcome;
    }

private Q_SLOTS:
    void init()
    {
        m_projects = std::make_unique<QTemporaryDir>();
        QVERIFY(m_projects->isValid());
        m_packerLog = m_projects->filePath("packer.log");
        qputenv("FAKE_PROGRAM_LOG", QFile::encodeName(m_packerLog));
    }

    void cleanup() { qunsetenv("FAKE_PROGRAM_LOG"); }

    void shippedCoreWins()
    {
        SdkTree::Description description;
        description.shippedArchives = QStringList{"core"};
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QString project;

        const Outcome outcome = makeProject(tree, &project);

        QVERIFY(outcome.ended);
        QCOMPARE(Fakes::readFile(QDir(project).filePath("data/core.brk")),
                 Fakes::readFile(tree.filePath("data/core.brk")));
        QCOMPARE(tagsOf(outcome.fileList, "data/core.brk"), QString("brakmor_data"));
        QCOMPARE(packedFolders(m_packerLog), (QStringList{"scripts", "editor2"}));
        for (const QString &file : cacheFiles(tree))
            QVERIFY2(!file.startsWith("core_"), qPrintable(file));
    }

    // The cache is shared by every project of the SDK and follows the content of its folders.
    void archiveCache()
    {
        SdkTree::Description description;
        description.internalVersion = 56;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());

        QString first;
        QVERIFY(makeProject(tree, &first).ended);
        QCOMPARE(packedFolders(m_packerLog), (QStringList{"core", "scripts", "editor2"}));
        const QStringList cached = cacheFiles(tree);
        QCOMPARE(cached.size(), 3);
        const QRegularExpression name("^(core|editor2|scripts)_[0-9a-f]{16}\\.brk$");
        for (const QString &file : cached)
            QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
        for (const QString &archive : {"core", "scripts", "editor2"})
            QVERIFY(QFile::exists(QDir(first).filePath("data/" + archive + ".brk")));

        QFile::remove(m_packerLog);
        QString second;
        const Outcome copied = makeProject(tree, &second);
        QVERIFY(copied.ended);
        QCOMPARE(packedFolders(m_packerLog), QStringList{});
        for (const QString &archive : {"core", "scripts", "editor2"}) {
            const QString path = "data/" + archive + ".brk";
            QCOMPARE(Fakes::readFile(QDir(second).filePath(path)), Fakes::readFile(QDir(first).filePath(path)));
            QCOMPARE(tagsOf(copied.fileList, path), QString("brakmor_data"));
        }

        QFile::remove(m_packerLog);
        QFile script(tree.filePath("data/scripts/system/main.brs"));
        QVERIFY(script.open(QIODevice::ReadWrite));
        QVERIFY(script.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
        script.close();
        QVERIFY(makeProject(tree).ended);
        QCOMPARE(packedFolders(m_packerLog), QStringList{"scripts"});
        const QStringList repacked = cacheFiles(tree);
        QCOMPARE(repacked.size(), 3);
        QCOMPARE(repacked.filter(QRegularExpression("^(core|editor2)_")),
                 cached.filter(QRegularExpression("^(core|editor2)_")));
        QVERIFY(repacked.filter("scripts_") != cached.filter("scripts_"));
    }

    void withoutThePacker_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<bool>("migrationScripts");

        QTest::newRow("54") << quint16(54) << true;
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
        QString project;

        const Outcome outcome = makeProject(tree, &project);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        QCOMPARE(tagsOf(outcome.fileList, "data/core/materials/base.mat"), QString("brakmor_data"));
        QCOMPARE(tagsOf(outcome.fileList, "data/scripts/system/main.brs"), QString("brakmor_data"));
        QCOMPARE(tagsOf(outcome.fileList, "data/editor2/layouts/default.layout"),
                 QString("brakmor_editor2_data"));
        QCOMPARE(tagsOf(outcome.fileList, "data/root_mount.bmount"), QString("brakmor_data"));
        const QStringList upgrade = Fakes::listTree(QDir(project).filePath("data/editor2/upgrade"));
        QCOMPARE(upgrade, migrationScripts ? QStringList{"2.10/", "2.10/step.brs", "2.8/", "2.8/step.brs"}
                                           : QStringList{});
        QVERIFY(!QFile::exists(tree.filePath(".cache")));
    }

    // The project's copy of the editor's data, completed with the migration scripts, is packed
    // and then goes; only the archive is left and recorded.
    void editorDataWithMigrationScripts()
    {
        SdkTree::Description description;
        description.internalVersion = 54;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QString project;

        const Outcome outcome = makeProject(tree, &project);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        const QString archive = QDir(project).filePath("data/editor2.brk");
        QVERIFY(QFile::exists(archive));
        QVERIFY(Fakes::readFile(archive).contains("2.8/step.brs"));
        QVERIFY(!Fakes::readFile(archive).contains("2.7"));
        QVERIFY(!QFile::exists(QDir(project).filePath("data/editor2")));
        QCOMPARE(tagsOf(outcome.fileList, "data/editor2.brk"), QString("brakmor_data"));
        QCOMPARE(outcome.fileList.findByTag("brakmor_editor2_data"), QStringList{});
        const QVector<Fakes::ProgramRun> runs = Fakes::readProgramRuns(m_packerLog);
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs.last().workingFolder, QDir(project).filePath("data"));
    }

    void missingMountFile()
    {
        SdkTree::Description description;
        description.packer = false;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        QVERIFY(QFile::remove(tree.filePath("data/root_mount.bmount")));

        const Outcome outcome = makeProject(tree);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 1);
        QCOMPARE(tagsOf(outcome.fileList, "data/core/materials/base.mat"), QString("brakmor_data"));
    }

    // An SDK installed where it cannot be written only costs the cache.
    void unwritableSdkFolder()
    {
        SdkTree::Description description;
        description.internalVersion = 56;
        const SdkTree tree(description);
        QVERIFY(tree.isValid());
        m_fs.setReadOnly(tree.path());
        Fakes::LogCapture log;
        QString project;

        const Outcome outcome = makeProject(tree, &project);

        QVERIFY(outcome.ended);
        QCOMPARE(outcome.failedSteps, 0);
        for (const QString &archive : {"core", "scripts", "editor2"})
            QVERIFY(QFile::exists(QDir(project).filePath("data/" + archive + ".brk")));
        QVERIFY(!QFile::exists(tree.filePath(".cache")));
        const QString warning =
            QStringLiteral("Failed to create the brk cache dir (%1)").arg(tree.filePath(".cache"));
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter(warning).size(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_SystemDataRuns)
#include "tst_systemdataruns.moc"
