/*
 * Runs one project through creation, backup and an upgrade to a second SDK on a single task
 * manager, while the programs the tasks launch write their runs to a log. initTestCase installs
 * the fixture's older SDK, a second SDK under the id fake-sdk-56 and a template with an upgrade
 * script, and sets FAKE_PROGRAM_LOG for the whole process. The test checks the signal sequences,
 * the kinds of log in the migration report and the interpreter calls. It also checks that the
 * user's files survive and which SDK and template version the saved project records.
 */
#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>

#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>

#include <utils/Host.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ID = QStringLiteral("p-1");
// The template used for the upgrade; afterwards the saved project must record templateVersion
// "1.2.0_3".
const QByteArray TEMPLATE_ID = "template_first-person1.2.0_3linux";

Fakes::SdkTree::Description onVersion(quint16 internalVersion, const QString &version)
{
    Fakes::SdkTree::Description description;
    description.internalVersion = internalVersion;
    description.version = version;
    return description;
}

} // namespace

// Whole runs with the stand-in interpreter and packer: a project made on one SDK, backed up and
// upgraded to the next with its content and template migrations.
class tst_ProjectRuns : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Members are built before initTestCase: the project starts on 55 (2.18.0), and 56 (2.19.1) is
    // the upgrade target installed there.
    Fakes::PipelineFixture m_fixture{onVersion(55, QStringLiteral("2.18.0"))};
    Fakes::SdkTree m_newSdk{onVersion(56, QStringLiteral("2.19.1"))};

    QString path(const QString &relative) const { return m_tmp.filePath(relative); }
    QString root() const { return path("projects/demo"); }
    QString projectFile() const { return root() + "/demo.project"; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_fixture.installSdk());
        Pr::Sdk newSdk = m_newSdk.sdk();
        newSdk.id = "fake-sdk-56";
        QVERIFY(m_newSdk.isValid());
        QVERIFY(Fakes::installSdkFolder(m_fixture.packages, newSdk));
        QVERIFY(m_fixture.installTemplate(path("templates/first-person"), TEMPLATE_ID,
                                          {"manifest", "utils/upgrade_template/upgrade.brs"}));
        // Set for the whole process, so every program the tasks launch, the interpreter included,
        // appends to runs.log.
        qputenv("FAKE_PROGRAM_LOG", path("runs.log").toUtf8());
    }

    void createBackUpAndUpgrade()
    {
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);

        QVERIFY(manager.createNewProjectTask(m_fixture.request(root(), ID), projectFile(), tl::nullopt));
        QVERIFY(seen.waitForEnds());
        QCOMPARE(seen.withoutProgress(), QStringList({"taskStarted p-1", "taskFinished p-1"}));
        // Files the user adds after creation; their snapshot lines must be the same after the
        // upgrade.
        QVERIFY(Fakes::makeTree(root(), {"notes.txt", "data/mine/level.world"}));
        const QStringList userFiles = Fakes::snapshotTree(root()).filter(QRegularExpression("^(notes|data/mine)"));

        QVERIFY(manager.createBackupProjectTask(ID, m_fixture.request(root(), ID), path("backup")));
        QVERIFY(seen.waitForEnds());
        // The backup's project file must equal the live one byte for byte.
        QCOMPARE(Fakes::readFile(path("backup/demo.project")), Fakes::readFile(projectFile()));

        const QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(projectFile())).object();
        const auto project = Pr::Project::fromJson(json);
        const auto fileList = Pr::Project::extractFileList(json);
        QVERIFY(project && fileList);
        Pr::Config upgrade = Fakes::projectRequest(root(), ID, "fake-sdk-56");
        upgrade.templateId = TEMPLATE_ID;
        // Recorded signals and the run log are cleared, so the following checks see only the
        // upgrade.
        seen.seen.clear();
        QFile::remove(path("runs.log"));

        // With the content migration flag set, the report must hold a Content log and then a
        // Template log.
        QVERIFY(manager.createConfigureProjectTask(upgrade, projectFile(), *project, *fileList,
                                                   Pr::MigrationFlags::Content, false));
        QVERIFY(seen.waitForEnds());

        QCOMPARE(seen.withoutProgress(),
                 QStringList({"taskStarted p-1", "migrationStarted p-1 fake-sdk", "migrationFinished p-1",
                              "taskFinished p-1"}));
        const Pr::MigrationReport &report = seen.reports.last();
        QVERIFY(!report.failed);
        QVector<Pr::MigrationLog::Kind> kinds;
        for (const Pr::MigrationLog &log : report.logs)
            kinds.append(log.kind);
        QCOMPARE(kinds, (QVector<Pr::MigrationLog::Kind>{Pr::MigrationLog::Kind::Content, Pr::MigrationLog::Kind::Template}));
        QStringList interpreted;
        for (const Fakes::ProgramRun &run : Fakes::readProgramRuns(path("runs.log"))) {
            // Only interpreter runs are kept; two are expected, and the last must run the
            // template's upgrade.brs.
            if (run.program.endsWith("brs_x64"))
                interpreted.append(run.arguments.join(' '));
        }
        QCOMPARE(interpreted.size(), 2);
        QVERIFY2(interpreted.last().contains("upgrade.brs"), qPrintable(interpreted.last()));
        QCOMPARE(Fakes::snapshotTree(root()).filter(QRegularExpression("^(notes|data/mine)")), userFiles);
        const auto saved = Pr::Project::fromJson(QJsonDocument::fromJson(Fakes::readFile(projectFile())).object());
        QVERIFY(saved);
        QCOMPARE(saved->getHostSdk().id, "fake-sdk-56");
        QCOMPARE(saved->settings.templateVersion, "1.2.0_3");
    }
};

QTEST_GUILESS_MAIN(tst_ProjectRuns)
#include "tst_projectruns.moc"
