/*
 * Tests the pipelines that the project creator gets from its pipeline creator, using the
 * prerequisite-packages fake, which holds the creator together with its fake template and SDK
 * services and registries. The first test resolves a template version id to a title against a
 * catalogue that is either fetched or not fetched. The other two tests build a pipeline, connect
 * to its signals before run(), wait for Pipeline::finished and then read the registry entry that
 * the pipeline left behind.
 */
#include <browser/app/project_creator/PipelineCreator.h>

#include <fakes/creator/PrerequisitePackages.h>

#include <package/Task.h>

#include <QDir>
#include <QTest>

using Packages = Fakes::PrerequisitePackages;

namespace {

// Copies the fake's offered template and changes only its name, title and first version id, so the
// offered template must carry at least one version.
Rest::Template templateNamed(const QString &name, const QString &title, const QByteArray &versionId)
{
    Rest::Template templ = Packages::offeredTemplate();
    templ.name = name;
    templ.title = title;
    templ.versions[0].id = versionId;
    return templ;
}

} // namespace

// The pipelines the project creator gets: over which packages, with which title and folder.
class tst_PipelineCreator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void templateTitle_data();
    void templateTitle();
    void templatePipelineInstallsUnderItsTitleIntoItsFolder();
    void sdkPipelineWaitsForTheSdk();
};

// Three templates are offered, and two of them share the name "racer"; a version id that no
// template has, or a catalogue that was never fetched, resolves to an empty title.
void tst_PipelineCreator::templateTitle_data()
{
    QTest::addColumn<bool>("fetched");
    QTest::addColumn<QByteArray>("versionId");
    QTest::addColumn<QString>("title");

    QTest::newRow("kept version") << true << QByteArray("v-shooter") << "Shooter";
    QTest::newRow("version of a later template") << true << QByteArray("v-racer") << "Racer";
    // Two kept templates share a name: the first one's title.
    QTest::newRow("name kept twice") << true << QByteArray("v-racer-again") << "Racer";
    QTest::newRow("unknown version") << true << QByteArray("v-none") << "";
    QTest::newRow("nothing fetched yet") << false << QByteArray("v-shooter") << "";
}

void tst_PipelineCreator::templateTitle()
{
    QFETCH(bool, fetched);
    QFETCH(QByteArray, versionId);
    QFETCH(QString, title);

    Packages p;
    if (fetched) {
        QVERIFY(p.offerTemplates({templateNamed("shooter", "Shooter", "v-shooter"),
                                  templateNamed("racer", "Racer", "v-racer"),
                                  templateNamed("racer", "Racer Reloaded", "v-racer-again")}));
    }

    // When fetched is false, offerTemplates is never called, so the creator resolves against a
    // catalogue it never received.
    QCOMPARE(p.pipelineCreator.resolve_template_title(versionId), title);
}

void tst_PipelineCreator::templatePipelineInstallsUnderItsTitleIntoItsFolder()
{
    Packages p;
    QVERIFY(p.offerTemplate());
    const QString folder = p.f.path(QStringLiteral("chosen"));
    std::unique_ptr<App::Private::TemplatePipeline> pipeline =
        p.pipelineCreator.createTemplatePipeline(Packages::TEMPLATE_ID, folder);
    QStringList taskNames;
    // Connected before run(), so the first task the service enqueues is recorded;
    // taskNames.value(0) gives an empty string if nothing was enqueued, so the comparison fails
    // instead of reading out of range.
    connect(&p.templateService, &Pk::PackageService::enqueued,
            [&taskNames](Pk::Task *task) { taskNames << task->name(); });
    bool finished = false;
    connect(pipeline.get(), &App::Private::Pipeline::finished, [&finished] { finished = true; });

    pipeline->run();

    QTRY_VERIFY(finished);
    QCOMPARE(taskNames.value(0), QString::fromLatin1(Packages::TEMPLATE_TITLE));
    // The trailing '/' keeps a sibling folder such as "chosen2" from passing as being inside
    // "chosen".
    QVERIFY(p.templateRegistry.element(Packages::TEMPLATE_ID).path.startsWith(folder + '/'));
}

void tst_PipelineCreator::sdkPipelineWaitsForTheSdk()
{
    Packages p;
    QVERIFY(p.offerSdk());
    std::unique_ptr<App::Private::SdkPipeline> pipeline =
        p.pipelineCreator.createSdkPipeline(Packages::SDK_ID);
    bool finished = false;
    connect(pipeline.get(), &App::Private::Pipeline::finished, [&finished] { finished = true; });

    pipeline->run();

    // The total is read before the wait for finished, so run() must already have set it.
    QCOMPARE(pipeline->total(), 200u);
    QTRY_VERIFY(finished);
    // The SDK pipeline is given no folder, and its install lands under the fixture's data
    // location.
    QVERIFY(p.sdkRegistry.element(Packages::SDK_ID).path.startsWith(p.f.dataLocation() + '/'));
}

QTEST_GUILESS_MAIN(tst_PipelineCreator)
#include "tst_pipelinecreator.moc"
