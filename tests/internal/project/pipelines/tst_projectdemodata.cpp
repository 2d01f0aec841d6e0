/*
 * Installs a real SDK and demo through the package services over a signed-in client, then makes
 * two projects from them and reads both back through the project registry. The client is created
 * once in initTestCase and released in cleanupTestCase, only after the background queue reports
 * idle. The single test fetches both catalogues, then installs and registers the chosen SDK and
 * demo. It runs two creation tasks on one manager and checks the registry's file lists and the
 * copied thumbnail. Finally it checks that nothing outside the project folders changed, apart from
 * SDK cache folders.
 */
#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>
#include <project/registry/ProjectManager.h>

#include <config/Settings.h>
#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/SignedInClient.h>
#include <package/Providers.h>
#include <package/SdkProvider.h>
#include <package/Services/DemoService.h>
#include <package/Services/SdkService.h>
#include <tbb/Queue.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The catalogue entry the test looks for; the id registered after the install must equal it.
const QByteArray SDK_ID = "tier0_bin_linux-2.19.0";

// Waits for the install the service started and registers the folder it went to.
template <class Registry>
QByteArray registerInstalled(Pk::PackageService &service, Registry &registry, bool started)
{
    // Gives an empty id when the install did not start or no installed signal arrives within 60
    // seconds; otherwise the signal's second argument is imported as the install folder, and an
    // empty import result also gives an empty id.
    QSignalSpy installed(&service, &Pk::PackageService::installed);
    if (!started || !installed.wait(60000))
        return {};
    return registry.import(installed.first().at(1).toString()).value_or(QByteArray());
}

// Every entry below the root that is not inside one of the folders.
QStringList outside(const QString &root, const QStringList &folders)
{
    // Entries are dropped by plain string prefix, so a folder name such as "projects" also drops
    // any entry whose text starts with it.
    QStringList entries = Fakes::snapshotTree(root);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const QString &entry) {
                                     return std::any_of(folders.begin(), folders.end(), [&](const QString &folder) {
                                         return entry.startsWith(folder);
                                     });
                                 }),
                  entries.end());
    return entries;
}

} // namespace

// The demo data of the local service, installed by the real package services, make projects that
// the project registry reads back.
class tst_ProjectDemoData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Fakes::SignedInClient> m_client;

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        m_client = std::make_unique<Fakes::SignedInClient>();
        QVERIFY2(m_client->isReady(), qPrintable(m_client->errorString()));
    }

    void cleanupTestCase()
    {
        // Polls until the queue is idle before the client is released.
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        m_client.reset();
    }

    void projectsFromTheEmptyTemplateAndFromTheDemo()
    {
        Fakes::InstalledPackages packages;
        // Puts every install under the temporary folder, which the before-and-after snapshots of
        // that folder depend on.
        packages.fs.setDataLocation(m_dir.filePath("data"));
        Rest::RestService &rest = m_client->rest();
        Pk::SdkService sdkService(packages.fs, packages.config, rest);
        Pk::DemoService demoService(packages.fs, packages.config, rest);

        Pk::SdkProvider sdkCatalogue(rest);
        const auto sdks = Base::waitResult(sdkCatalogue.fetch());
        QVERIFY(sdks);
        const auto sdk = std::find_if(sdks->cbegin(), sdks->cend(), [](const Pk::Sdk &s) { return s.id == SDK_ID; });
        QVERIFY(sdk != sdks->cend());
        // The install call's result turned into bool says whether it started; registerInstalled
        // then waits for the install to complete.
        const QByteArray sdkId =
            registerInstalled(sdkService, packages.sdks, bool(sdkService.install(*sdk, {})));
        QCOMPARE(sdkId, SDK_ID);

        Pk::DemoProvider demoCatalogue(rest);
        const auto demos = Base::waitResult(demoCatalogue.fetch());
        QVERIFY(demos);
        const auto demo = std::find_if(demos->cbegin(), demos->cend(), [](const Pk::Demo &d) {
            // Name, version and OS together pick a single demo from the catalogue.
            return d.name == "oil_rig" && d.version == "2.19.0" && d.osType == Utils::OsType::Linux;
        });
        QVERIFY(demo != demos->cend());
        const QByteArray demoId =
            registerInstalled(demoService, packages.demos, bool(demoService.install(*demo)));
        QVERIFY(!demoId.isEmpty());

        const QString sdkFolder = packages.sdks.element(sdkId).path;
        // Snapshots taken before the tasks: the SDK folder without its cache, and the data folder
        // without the projects.
        const QStringList sdkBefore = outside(sdkFolder, {".cache"});
        const QStringList elsewhereBefore = outside(m_dir.path(), {"projects"});
        Pr::ProjectTaskManager manager(packages.fs, packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString emptyRoot = m_dir.filePath("projects/empty");
        const QString demoRoot = m_dir.filePath("projects/rig");
        Pr::Config fromDemo = Fakes::projectRequest(demoRoot, "p-rig", QString::fromLatin1(sdkId));
        fromDemo.name = "rig";
        fromDemo.demoId = demoId;

        // The empty-template project gets no demo; both tasks run on one manager and one wait
        // covers both.
        QVERIFY(manager.createNewProjectTask(Fakes::projectRequest(emptyRoot, "p-empty", QString::fromLatin1(sdkId)),
                                             emptyRoot + "/demo.project", tl::nullopt));
        QVERIFY(manager.createNewProjectTask(fromDemo, demoRoot + "/rig.project",
                                             *packages.provider.findDemoById(QString::fromLatin1(demoId))));
        QVERIFY(seen.waitForEnds());

        QCOMPARE(seen.count("taskFinished"), 2);
        QCOMPARE(seen.count("taskIncomplete"), 0);
        // A new registry over the same config reads the project files; its state is polled until
        // Ready before any import.
        Cf::Settings projectList(packages.config);
        const auto registry = Pr::ProjectManager::create(packages.fs, projectList);
        QVERIFY(registry->init());
        QTRY_COMPARE(registry->getState(), Pr::State::Ready);
        QString rigId;
        for (const QString &file : {emptyRoot + "/demo.project", demoRoot + "/rig.project"}) {
            const auto id = registry->import(file);
            QVERIFY2(id, qPrintable(file));
            if (file.startsWith(demoRoot))
                rigId = *id;
            QVERIFY(registry->find(*id));
            const auto list = registry->loadFileList(*id);
            QVERIFY(list);
            // Each project must record at least one binaries entry, and every recorded path must
            // exist under that project's folder.
            QVERIFY(list->findByTag("binaries").size() > 0);
            const QString root = QFileInfo(file).absolutePath();
            for (auto it = list->begin(); it != list->end(); ++it)
                QVERIFY2(QFileInfo::exists(root + "/" + it.key()), qPrintable(it.key()));
        }
        // The demo's picture of its default world comes with the copy, where the projects page
        // looks for a thumbnail.
        const auto rig = registry->find(rigId);
        QVERIFY(rig);
        // The thumbnail path is built from the default world, which must be oil_rig, and the copy
        // must match the file the demo ships.
        const QString picture = "data/.thumbnails/" + rig->settings.defaultWorld + ".png";
        QCOMPARE(rig->settings.defaultWorld, QString("oil_rig"));
        const QByteArray shipped = Fakes::readFile(packages.demos.element(demoId).path + "/" + picture);
        QVERIFY(!shipped.isEmpty());
        QCOMPARE(Fakes::readFile(demoRoot + "/" + picture), shipped);
        QCOMPARE(outside(sdkFolder, {".cache"}), sdkBefore);
        // The later snapshot also drops lines under any SDK's .cache folder, meaning
        // data/sdks/<name>/.cache followed by a slash or a space, so cache written during the run
        // does not count as a change.
        QCOMPARE(outside(m_dir.path(), {"projects"}).filter(QRegularExpression("^(?!data/sdks/[^/]+/\\.cache[/ ])")),
                 elsewhereBefore);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectDemoData)
#include "tst_projectdemodata.moc"
