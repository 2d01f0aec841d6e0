#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/Project.h>
#include <project/content/ProjectFiles.h>
#include <project/pipelines/ProjectTaskManager.h>
#include <project/processing/FileListTags.h>

#include <fakes/fs/FileTree.h>

#include <fs/Utils.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>

using Pr::AppApi;

namespace {

const QString ID = QStringLiteral("p-1");

// Every placeholder that the filling of a build file replaces.
const QStringList PLACEHOLDERS = {
    "$(PROJECT_GUID)",  "$(PROJECT_NAME)", "$(WORLD_NAME)",    "$(SDK_PATH)",         "$(EXTRA_DEFINES)",
    "$(DOUBLE)",        "$(MOC_DOUBLE)",   "$(DEBUG_COMMAND)", "$(DOUBLE_PRECISION)", "$(INCLUDE_LIST)",
    "$(HEADER_LIST)",   "$(SOURCE_LIST)",  "$(FORM_LIST)",     "$(EXTRA_SOURCES)",    "$(FIND_QT)",
    "$(LINK_QT)",       "$(DEFAULT_PLATFORM)"};

// The placeholders left in the file.
QStringList placeholdersIn(const QString &path)
{
    const QByteArray content = Fakes::readFile(path);
    QStringList left;
    for (const QString &placeholder : PLACEHOLDERS) {
        if (content.contains(placeholder.toUtf8()))
            left << placeholder;
    }
    return left;
}

} // namespace

// New projects made by the project task manager from a complete fake SDK, one per API: the task
// runs on the job queue and fills the build file copied from the SDK's template.
class tst_NewProjectBuildFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildFileFilled_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<quint16>("internalVersion");
        const QMetaEnum apis = QMetaEnum::fromType<AppApi>();
        for (AppApi api : {AppApi::Cpp_Vs2015, AppApi::Cpp_Vs2013, AppApi::Cpp_Sdl_Vs, AppApi::Cpp_GnuMake,
                           AppApi::Cpp_QMake, AppApi::Cpp_CMake, AppApi::Cpp_CMake_QtBased, AppApi::Cs_Vs})
            QTest::newRow(apis.valueToKey(int(api))) << api << quint16(59);
        QTest::newRow("Cs_Dnc at 46") << AppApi::Cs_Dnc << quint16(46);
        QTest::newRow("Cs_Dnc at 59") << AppApi::Cs_Dnc << quint16(59);
    }

    void buildFileFilled()
    {
        QFETCH(AppApi, api);
        QFETCH(quint16, internalVersion);
        Fakes::SdkTree::Description description;
        description.internalVersion = internalVersion;
        Fakes::PipelineFixture fixture(description);
        QVERIFY(fixture.installSdk());
        const QTemporaryDir parent;
        const QString root = parent.filePath("demo");
        const QString projectFile = Fs::join(root, "demo.project");
        Pr::Config config = fixture.request(root, ID);
        config.appApi = api;
        Pr::ProjectTaskManager manager(fixture.packages.fs, fixture.packages.provider);
        const Fakes::ManagerSignals seen(manager);

        QVERIFY(manager.createNewProjectTask(config, projectFile, tl::nullopt));
        QVERIFY(seen.waitForEnds());

        QCOMPARE(seen.withoutProgress(), QStringList({"taskStarted p-1", "taskFinished p-1"}));
        const QString buildFile = Pr::Private::get_proj_rel_filepath(config);
        QVERIFY2(QFileInfo(Fs::join(root, buildFile)).isFile(), qPrintable(buildFile));
        const QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(projectFile)).object();
        const auto fileList = Pr::Project::extractFileList(json);
        QVERIFY(fileList);
        const auto tags = fileList->getTags(buildFile);
        QVERIFY2(tags && tags->contains(Pr::Private::PROJECT_SOURCES_TAG), qPrintable(buildFile));
        QStringList filled = {buildFile};
        if (api == AppApi::Cs_Dnc) {
            filled << ".vscode/launch.json" << ".vscode/tasks.json";
            if (internalVersion > 46)
                filled << "demo.sln" << "Properties/launchSettings.json";
        }
        for (const QString &file : filled) {
            QVERIFY2(QFileInfo(Fs::join(root, file)).isFile(), qPrintable(file));
            const QStringList left = placeholdersIn(Fs::join(root, file));
            QVERIFY2(left.isEmpty(), qPrintable(file + ": " + left.join(", ")));
        }
        for (const QString &entry : Fakes::listTree(parent.path()))
            QVERIFY2(entry.startsWith("demo/"), qPrintable(entry));
    }
};

QTEST_GUILESS_MAIN(tst_NewProjectBuildFiles)
#include "tst_newprojectbuildfiles.moc"
