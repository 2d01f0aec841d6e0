// Starting a project's application, the editor, an IDE and an installed demo through the real
// runner: what starts, what the project file keeps, what the user reads when nothing starts.
#include "PresenterFixture.h"

#include <fakes/base/LogCapture.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>
#include <fs/Utils.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using Fakes::PresenterFixture;

namespace {

const Utils::OsType HOST = Utils::OsType::Linux;
const Utils::OsType OTHER = Utils::OsType::Win;

} // namespace

class tst_ProjectStarts : public QObject
{
    Q_OBJECT

private:
    PresenterFixture &f() { return *m_fixture; }
    QString logPath() const { return m_fixture->path("runs.log"); }

    QString addGame(const QMap<Utils::OsType, Pr::Sdk> &sdks = {{HOST, Fakes::sdkOf("sdk-1", "2.19.1")}})
    {
        return m_fixture->addGame(sdks);
    }

    QByteArray projectFileBytes() const
    {
        return m_fixture->packages.fs.readFile(m_fixture->path("projects/Game/Game.project"), 1 << 20)
            .value_or(QByteArray());
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_fixture.emplace().dir.isValid());
        qputenv("FAKE_PROGRAM_LOG", logPath().toLocal8Bit());
    }
    void cleanup() { m_fixture.reset(); }

    void givenSettingsStartWithoutBeingRemembered_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("once") << false;
        QTest::newRow("remembered") << true;
    }

    void givenSettingsStartWithoutBeingRemembered()
    {
        QFETCH(bool, remember);
        const QString id = addGame();
        QVERIFY(!Fakes::installFakeProgram(f().path("projects/Game/bin"), "Game_x64").isEmpty());
        const QByteArray before = projectFileBytes();
        Pr::RunSettings settings;
        settings.args = QStringLiteral("-marker 42");

        f().presenter->runProject(id, settings, remember);

        QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(logPath()).size(), 1, 20000);
        QVERIFY(Fakes::readProgramRuns(logPath()).first().arguments.contains("-marker"));
        QVERIFY(f().notes.messages.isEmpty());
        if (remember) {
            QVERIFY(projectFileBytes() != before);
            QCOMPARE(f().projects->find(id)->runSettings->args, QString("-marker 42"));
        } else {
            QCOMPARE(projectFileBytes(), before);
        }
    }

    void aNullIdeSettingClearsTheStoredOne()
    {
        const QString id = addGame();
        Pr::Project project = *f().projects->find(id);
        project.ideSettings = f().presenter->defaultIdeSettings();
        QVERIFY(f().projects->update(id, project));
        QVERIFY(!Fakes::installFakeProgram(f().path("bin"), "xdg-open").isEmpty());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", f().path("bin").toLocal8Bit());
        f().presenter->runIde(id, QVariant(), true);
        qputenv("PATH", path);
        QVERIFY(!f().projects->find(id)->ideSettings.has_value());
    }

    void aMissingBinaryIsExplained()
    {
        const QString id = addGame();
        f().presenter->runProject(id);
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].level, QString("error"));
        QCOMPARE(f().notes.messages[0].title, QString("Cannot Run Project"));
        QVERIFY2(f().notes.messages[0].text.startsWith("Application not found: <b>bin/Game_x64</b>"),
                 qPrintable(f().notes.messages[0].text));
    }

    void aProjectThatMayNotRunHereStartsNothing()
    {
        const QString id = addGame({{OTHER, Fakes::sdkOf("sdk-w", "2.19.1")}});
        QVERIFY(!Fakes::installFakeProgram(f().path("projects/Game/bin"), "Game_x64").isEmpty());
        Fakes::LogCapture log;
        f().presenter->runProject(id);
        f().presenter->runEditor(id);
        QCOMPARE(log.softAsserts().size(), 2);
        QTest::qWait(100);
        QVERIFY(Fakes::readProgramRuns(logPath()).isEmpty());
        QVERIFY(f().notes.messages.isEmpty());
    }

    void aDemoWithoutSdkSaysSo()
    {
        f().presenter->runDemo("rig");
        QCOMPARE(f().notes.messages.size(), 1);
        QCOMPARE(f().notes.messages[0].level, QString("warning"));
        QCOMPARE(f().notes.messages[0].title, QString("Cannot Run Demo"));
        QCOMPARE(f().notes.messages[0].text, QString("Install the demo and choose a default SDK first."));
    }

    void demoMountFiles_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<bool>("archive");
        QTest::newRow("59 keeps folders") << 59 << false;
        QTest::newRow("60 takes the archive") << 60 << true;
    }

    void demoMountFiles()
    {
        QFETCH(int, internalVersion);
        QFETCH(bool, archive);
        Fakes::SdkTree::Description description;
        description.internalVersion = static_cast<quint16>(internalVersion);
        description.shippedArchives = QStringList{QStringLiteral("core")};
        Fakes::SdkTree tree(description);
        QVERIFY(tree.isValid());
        Pr::Sdk sdk = tree.sdk();
        QVERIFY(f().installSdk(sdk));
        const QString demoFolder = f().path("demos/rig");
        QVERIFY(QDir().mkpath(demoFolder + "/data"));
        Pk::Demo demo;
        demo.id = "rig";
        demo.name = "Rig";
        demo.version = "1.4";
        QVERIFY(f().packages.demos.insert(demoFolder, demo));
        f().presenter->selectSdk(sdk.id.toLatin1());

        f().presenter->runDemo("rig");

        const QString coreData = tree.filePath("data/core");
        QJsonObject expected{{"data_path", archive ? coreData + ".brk" : coreData},
                             {"readonly", true},
                             {"version", "1.4"}};
        if (archive)
            expected.insert("strip_root_folder", true);
        QCOMPARE(*f().packages.fs.readFile(demoFolder + "/data/core.bmount", 1 << 16),
                 QJsonDocument(expected).toJson(QJsonDocument::Indented));
        // Without an archive beside it, a folder is named whatever the version.
        const QJsonObject scripts =
            QJsonDocument::fromJson(*f().packages.fs.readFile(demoFolder + "/data/scripts.bmount", 1 << 16))
                .object();
        QCOMPARE(scripts.value("data_path").toString(), tree.filePath("data/scripts"));
        QVERIFY(!scripts.contains("strip_root_folder"));
        QVERIFY(QFile::exists(demoFolder + "/data/editor2.bmount"));
        QVERIFY(f().notes.messages.isEmpty());
    }

private:
    tl::optional<PresenterFixture> m_fixture;
};

QTEST_GUILESS_MAIN(tst_ProjectStarts)
#include "tst_projectstarts.moc"
