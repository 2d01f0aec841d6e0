// The project creator over the real SDK and template services, registries and catalogues, with a
// scripted REST client and a project task manager that the test drives: the order of what it
// reports and asks for, row by row, and that every package it blocks is unblocked once.
#include <browser/app/project_creator/PipelineCreator.h>
#include <browser/app/project_creator/ProjectCreator.h>
#include <browser/app/project_creator/ProjectCreatorSerializer.h>
#include <browser/app/project_creator/SavedProjectRequests.h>

#include <fakes/base/Isolation.h>
#include <fakes/base/LogCapture.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/creator/PrerequisitePackages.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/package/ServiceFixture.h>
#include <fakes/project/ProjectTaskManager.h>
#include <fakes/provider/InstalledPackages.h>

#include <package/Registries.h>
#include <project/processing/FolderTasks.h>
#include <project/registry/IRegistry.h>
#include <project/registry/ProjectManager.h>
#include <package/SdkProvider.h>
#include <package/Services/SamplesPackService.h>
#include <package/Services/SdkService.h>
#include <package/Services/TemplateService.h>
#include <package/TemplateProvider.h>
#include <tbb/Queue.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;
using App::CreationFailure;
using App::ProjectCreator;

namespace QTest {
// Lets QCOMPARE print a CreationProgress as "current/total" when a comparison fails; qstrdup is
// used because QTest frees the returned string itself.
template <>
char *toString(const App::CreationProgress &progress)
{
    return qstrdup(QByteArray::number(progress.current) + '/' + QByteArray::number(progress.total));
}
} // namespace QTest

namespace {

// The ignored-warning patterns in the rows begin with "p1", so they depend on this id.
const QString PROJECT_ID = QStringLiteral("p1");
// What the default manifests of the fake package folders are recorded as.
const QByteArray SDK_ID = "tier2_bin_pro_linux-2.19.0";
const QByteArray TEMPLATE_ID = "template_template1.0.0_1linux";
// Written as empty folders into an installed SDK, and as folders holding a "keep" file into the
// downloadable SDK archive.
const QStringList SDK_FOLDERS{"bin/", "data/", "include/", "source/", "utils/"};

// What the test does with a package before the request comes.
enum class Package {
    // Neither requested nor known.
    None,
    // Written to a folder and imported into its registry before the request; it is left out of the
    // catalogue.
    Installed,
    // In the catalogue and served whole.
    Offered,
    // In the catalogue; its download waits for the test to write it.
    Downloading,
    // Requested but not in the catalogue.
    Unknown,
};

// Gives the names that the expected event lists spell out; the return after the switch covers a
// value outside the listed enumerators.
QString reasonName(CreationFailure::Reason reason)
{
    using R = CreationFailure::Reason;
    switch (reason) {
    case R::PackageUnknown:
        return QStringLiteral("PackageUnknown");
    case R::InstallRefused:
        return QStringLiteral("InstallRefused");
    case R::DownloadStopped:
        return QStringLiteral("DownloadStopped");
    case R::DownloadFailed:
        return QStringLiteral("DownloadFailed");
    case R::TemplateImportFailed:
        return QStringLiteral("TemplateImportFailed");
    case R::PackageBeingRemoved:
        return QStringLiteral("PackageBeingRemoved");
    case R::TaskRefused:
        return QStringLiteral("TaskRefused");
    case R::BackupIncomplete:
        return QStringLiteral("BackupIncomplete");
    case R::TaskIncomplete:
        return QStringLiteral("TaskIncomplete");
    }
    return QStringLiteral("unknown reason");
}

// The fixture: real providers, services and registries over a fake REST client and file system, a
// pipeline creator over them and a project creator over a scripted task manager. Members are built
// in declaration order, so the fixture f comes before everything that takes its rest, fs or
// config, and the pipelines come before the creator that uses them.
struct Creator
{
    Fakes::ServiceFixture f;
    Pk::SdkProvider sdkProvider{f.rest};
    Pk::TemplateProvider templateProvider{f.rest};
    Pk::SdkService sdkService{f.fs, f.config, f.rest, nullptr, 10ms};
    Pk::TemplateService templateService{f.fs, f.config, f.rest, nullptr, 10ms};
    Pk::SdkRegistry sdkRegistry{f.fs, f.config, QStringLiteral("sdk/installed")};
    Pk::TemplateRegistry templateRegistry{f.fs, f.config, QStringLiteral("templates/installed")};
    Pk::SamplesPackService samplesPackService{f.fs, f.config, f.rest, nullptr, 10ms};
    Pk::SamplesPackRegistry samplesPackRegistry{f.fs, f.config, QStringLiteral("samples_pack/installed")};
    // Holds references to all eight providers, services and registries above, so it must be
    // declared after them.
    App::PipelineCreator pipelines{templateProvider, templateService,    templateRegistry,
                                   sdkProvider,      sdkService,         sdkRegistry,
                                   samplesPackService, samplesPackRegistry};
    // Its calls list and its signals stand in for the real manager; the rows emit its signals by
    // hand through the manager* helpers.
    Fakes::ProjectTaskManager manager;
    ProjectCreator creator{manager, pipelines};
    // What the creator reported and asked the manager for, in order.
    QStringList events;
    // Progress strings such as "16/100", taken by checkpoint() for the progress rows.
    QStringList checkpoints;
    // Each id's count of blocks minus unblocks; a correct request takes it from 0 to 1 and back to
    // 0.
    QHash<QByteArray, int> sdkBlocks;
    QHash<QByteArray, int> templateBlocks;
    // Set when a block leaves a count other than 1 or an unblock leaves one other than 0, that is,
    // when a package is blocked twice or unblocked without a block.
    bool blockedTwiceOrUnblockedFirst = false;

    // Both packages are prepared and their catalogues answered before record() connects anything,
    // so the preparation adds nothing to events.
    Creator(Package sdk, Package templ)
    {
        // The SDK page records an installed SDK; the template pipeline records its own.
        QObject::connect(&sdkService, &Pk::SdkService::installed,
                         [this](const QByteArray &, const QString &path) { sdkRegistry.import(path); });
        prepareSdk(sdk);
        prepareTemplate(templ);
        record();
    }

    // Waits until the shared background queue is idle, so no queued work outlives the services and
    // registries it uses.
    ~Creator() { QTRY_VERIFY(Tbb::Queue::instance()->isIdle()); }

    // Installed writes and imports a folder; Offered and Downloading put SDK_ID into the catalogue
    // with an archive to serve. None, Installed and Unknown answer the fetch with an empty
    // catalogue, which is how an Unknown SDK ends up requested but missing.
    void prepareSdk(Package state)
    {
        const QByteArray manifest = Fakes::packageManifest(Fakes::PackageKind::Sdk);
        if (state == Package::Installed) {
            const QString folder = f.path(QStringLiteral("sdks/installed"));
            QVERIFY(Fakes::writePackageFolder(folder, manifest, {}, SDK_FOLDERS));
            QVERIFY(sdkRegistry.import(folder));
        }
        Rest::SdkDict catalogue;
        if (state == Package::Offered || state == Package::Downloading) {
            catalogue.insert(QString::fromLatin1(SDK_ID), Fakes::PrerequisitePackages::offeredSdk());
            // The archive is keyed by SDK_ID, and the fake serves it for that package's download.
            f.rest.archives[SDK_ID] = Fakes::makePackageArchive(f.path({}), "sdk", keepFiles(), manifest);
        }
        sdkProvider.fetch();
        // Answers the fetch issued on the line above; QVERIFY in a void helper returns only from
        // this helper.
        QVERIFY(f.rest.sdks.reply(catalogue));
        if (state == Package::Downloading)
            f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    }

    void prepareTemplate(Package state)
    {
        const QByteArray manifest = Fakes::packageManifest(Fakes::PackageKind::Template);
        if (state == Package::Installed) {
            const QString folder = f.path(QStringLiteral("templates/installed"));
            QVERIFY(Fakes::writePackageFolder(folder, manifest));
            QVERIFY(templateRegistry.import(folder));
        }
        QVector<Rest::Template> catalogue;
        if (state == Package::Offered || state == Package::Downloading) {
            // One available Linux version whose id matches TEMPLATE_ID, the id that the rows
            // request.
            Rest::TemplateVersion version;
            version.id = TEMPLATE_ID;
            version.version = QStringLiteral("1.0.0_1");
            version.os = QStringLiteral("linux");
            version.size = 1000;
            version.uncompressedSize = 2000;
            version.isAvailable = true;
            Rest::Template templ;
            templ.name = QStringLiteral("template");
            templ.title = QStringLiteral("Template");
            templ.versions = {version};
            templ.versionsCount = 1;
            catalogue.append(templ);
            // Built without extra files, unlike the SDK archive, which carries one file in each
            // folder.
            f.rest.archives[TEMPLATE_ID] = Fakes::makePackageArchive(f.path({}), "template", {}, manifest);
        }
        templateProvider.fetch();
        QVERIFY(f.rest.templates.reply(catalogue));
        if (state == Package::Downloading)
            f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    }

    // Gives one file per SDK folder, such as "bin/keep" with the content "x".
    static QList<QPair<QByteArray, QByteArray>> keepFiles()
    {
        QList<QPair<QByteArray, QByteArray>> files;
        for (const QString &folder : SDK_FOLDERS)
            files.append({folder.toLatin1() + "keep", "x"});
        return files;
    }

    // Turns each creator signal into one line of events. Every note first adds the manager calls
    // made since the previous note, so a row's expected list shows calls and signals in the order
    // they happened.
    void record()
    {
        QObject::connect(&creator, &ProjectCreator::taskStarted,
                         [this](const QString &, const Pr::Config &, bool cancellable, Pr::TaskType type) {
                             // The expected rows read type 1 as New, 2 as Configure, 4 as Backup
                             // and 5 as CrossOsUpgrade; the word "cancellable" is added only when
                             // the flag is set.
                             note(QStringLiteral("started %1%2").arg(int(type)).arg(cancellable ? " cancellable" : ""));
                         });
        QObject::connect(&creator, &ProjectCreator::taskProgressChanged, [this](const QString &, int current, int total) {
            note(QStringLiteral("progress %1/%2").arg(current).arg(total));
        });
        QObject::connect(&creator, &ProjectCreator::taskFinished, [this](const QString &id, const Pr::ProjectTaskData &data) {
            // Asked while the end is being reported, as the project page does.
            const int failedSteps = creator.failedSteps(id);
            note(QStringLiteral("finished %1").arg(int(data.type))
                 + (failedSteps ? QStringLiteral(", %1 steps failed").arg(failedSteps) : QString()));
        });
        QObject::connect(&creator, &ProjectCreator::taskCancelled,
                         [this](const QString &, const Pr::ProjectTaskData &data) {
                             // A task without a project file gives an empty file name and leaves a
                             // trailing space, as in "cancelled 4 " for a backup.
                             note(QStringLiteral("cancelled %1%2 %3")
                                      .arg(int(data.type))
                                      .arg(data.cancellable ? " cancellable" : "")
                                      .arg(QFileInfo(data.projectFilePath).fileName()));
                         });
        QObject::connect(&creator, &ProjectCreator::taskFailed, [this](const QString &id) {
            // Asked while the failure is being reported, as the project page does.
            const tl::optional<CreationFailure> failure = creator.failure(id);
            note(QStringLiteral("failed %1").arg(failure ? describe(*failure) : QStringLiteral("without reason")));
            // Records whether the request's entry was already gone while its failure was being
            // reported.
            if (!creator.isBeingCreated(id))
                note(QStringLiteral("failed after its entry went"));
        });
        QObject::connect(&creator, &ProjectCreator::requestBlockSdk, [this](const QByteArray &id) {
            note("block sdk " + id);
            // Example: a first block takes 0 to 1 and leaves the flag clear; a second block takes
            // 1 to 2 and sets it.
            blockedTwiceOrUnblockedFirst |= ++sdkBlocks[id] != 1;
        });
        QObject::connect(&creator, &ProjectCreator::requestUnblockSdk, [this](const QByteArray &id) {
            note("unblock sdk " + id);
            // Example: an unblock with no block before it takes 0 to -1 and sets the flag.
            blockedTwiceOrUnblockedFirst |= --sdkBlocks[id] != 0;
        });
        QObject::connect(&creator, &ProjectCreator::requestBlockTemplate, [this](const QByteArray &id) {
            note("block template " + id);
            blockedTwiceOrUnblockedFirst |= ++templateBlocks[id] != 1;
        });
        QObject::connect(&creator, &ProjectCreator::requestUnblockTemplate, [this](const QByteArray &id) {
            note("unblock template " + id);
            blockedTwiceOrUnblockedFirst |= --templateBlocks[id] != 0;
        });
    }

    // Gives strings such as "TaskRefused project error 11", the form that a refused create with
    // Pr::Error::AlreadyExists produces in the rows.
    static QString describe(const CreationFailure &failure)
    {
        QString text = reasonName(failure.reason);
        if (failure.projectError)
            text += QStringLiteral(" project error %1").arg(int(*failure.projectError));
        if (failure.packageError)
            text += QStringLiteral(" package error %1").arg(int(*failure.packageError));
        return text;
    }

    // The manager's calls made since the last event come first.
    void note(const QString &event)
    {
        takeCalls();
        events << event;
    }

    // m_callsSeen marks how many manager calls are already in events, so each call is added once
    // and in order.
    void takeCalls()
    {
        while (m_callsSeen < manager.calls.size())
            events << QStringLiteral("call ") + manager.calls.at(m_callsSeen++).operation;
    }

    // Every request built from this names SDK_ID and no template, so each one needs the SDK.
    Pr::Config config() const
    {
        Pr::Config config;
        config.id = PROJECT_ID;
        config.name = QStringLiteral("Tower");
        config.path = f.path(QStringLiteral("projects/Tower"));
        config.sdkId = SDK_ID;
        return config;
    }

    // An empty templateId asks for no template, and the defaults give project "p1" named "Tower";
    // the project file always sits under projects/Tower, whatever the name and id.
    void create(const QByteArray &templateId = {}, const QString &name = QStringLiteral("Tower"),
                const QString &id = PROJECT_ID)
    {
        Pr::Config configuration = config();
        configuration.id = id;
        configuration.templateId = templateId;
        configuration.name = name;
        const QString file = configuration.path + QStringLiteral("/Tower.project");
        // No demo is passed; the result is noted as 1 or 0.
        const bool queued = creator.create({configuration, file, tl::nullopt});
        note(QStringLiteral("create returned %1").arg(queued));
    }

    // With a backup path, the rows expect a backup task (type 4) before the configure task (type
    // 2); with nullopt the configure task starts at once.
    void configure(const tl::optional<QString> &backup)
    {
        ProjectCreator::ConfigureRequest request;
        request.configuration = config();
        request.projectFilePath = request.configuration.path + QStringLiteral("/Tower.project");
        request.project.id = PROJECT_ID;
        request.backupPath = backup;
        const bool queued = creator.configure(request);
        note(QStringLiteral("configure returned %1").arg(queued));
    }

    void crossOsUpgrade()
    {
        ProjectCreator::CrossOsUpgradeRequest request;
        request.configuration = config();
        request.projectFilePath = request.configuration.path + QStringLiteral("/Tower.project");
        request.project.id = PROJECT_ID;
        const bool queued = creator.crossOsUpgrade(request);
        note(QStringLiteral("cross-OS upgrade returned %1").arg(queued));
    }

    // Builds task data for the manager's signals; only a New task is given the project file path.
    Pr::ProjectTaskData data(Pr::TaskType type) const
    {
        const bool isNew = type == Pr::TaskType::New;
        return {QStringLiteral("Tower"), config(), isNew, type,
                isNew ? config().path + QStringLiteral("/Tower.project") : QString()};
    }

    // The total defaults to 100, so most rows give the current value as a percentage.
    void managerProgress(Pr::TaskType type, uint current, uint total = 100)
    {
        Q_EMIT manager.taskProgressChanged(PROJECT_ID, data(type), current, total);
    }
    void managerFinished(Pr::TaskType type) { Q_EMIT manager.taskFinished(PROJECT_ID, data(type)); }
    void managerCancelled(Pr::TaskType type) { Q_EMIT manager.taskCancelled(PROJECT_ID, data(type)); }
    void managerIncomplete(Pr::TaskType type) { Q_EMIT manager.taskIncomplete(PROJECT_ID, data(type)); }
    void managerRefused(Pr::TaskType type, Pr::Error error) { Q_EMIT manager.taskRefused(PROJECT_ID, data(type), error); }
    void managerStepsFailed(Pr::TaskType type, int count) { Q_EMIT manager.stepsFailed(PROJECT_ID, data(type), count, {}); }

    // The held download of the operation ("downloadSdk", "downloadTemplate"), or null.
    std::shared_ptr<Fakes::ScriptedResource> transfer(const QByteArray &operation) const
    {
        for (int i = 0; i < f.rest.downloadCalls.size(); ++i) {
            if (f.rest.downloadCalls.at(i).operation == operation)
                return f.rest.transfers.at(std::size_t(i)).lock();
        }
        return nullptr;
    }

    // Writes the first half of the held download: its task then stands at 50 percent.
    void writeHalf(const QByteArray &operation)
    {
        const auto held = transfer(operation);
        QVERIFY(held);
        // Rounds up, so an archive of 7 bytes is written up to byte 4.
        held->write((archiveOf(operation).size() + 1) / 2);
    }

    // Lets the held download write the rest and end; the unpacking then runs.
    void completeDownload(const QByteArray &operation)
    {
        const auto held = transfer(operation);
        QVERIFY(held);
        held->writeAll();
        held->finishOk();
    }

    QByteArray archiveOf(const QByteArray &operation) const
    {
        // Every operation other than "downloadSdk" maps to the template archive.
        return f.rest.archives.value(operation == "downloadSdk" ? SDK_ID : TEMPLATE_ID);
    }

    void noteQueued() { note(QStringLiteral("queued %1").arg(creator.isBeingCreated(PROJECT_ID))); }

    // Whether a task of each package is in the services' queues; the part file of a stopped
    // download goes with it. A cancel stops downloads on the event loop's next turn.
    void noteDownloads()
    {
        // Lets a stop caused by a cancel run before the queues and part files are read.
        QCoreApplication::processEvents();
        note(QStringLiteral("sdk queued %1, template queued %2, part files %3")
                 .arg(sdkService.contains(SDK_ID))
                 .arg(templateService.contains(TEMPLATE_ID))
                 .arg(partFiles()));
    }

    int partFiles() const
    {
        int count = 0;
        // Counts *.part files, hidden ones included, anywhere under the fixture's root.
        QDirIterator parts(f.path({}), {QStringLiteral("*.part")}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        for (; parts.hasNext(); parts.next())
            ++count;
        return count;
    }

    // Keeps the bar as it stands.
    void checkpoint() { checkpoints << lastProgress(); }

    // Goes through events from the newest one backwards; mid(9) drops "progress ", so "progress
    // 16/100" gives "16/100". It returns an empty string if no progress was noted.
    QString lastProgress() const
    {
        for (auto it = events.crbegin(); it != events.crend(); ++it) {
            if (it->startsWith(QLatin1String("progress ")))
                return it->mid(9);
        }
        return {};
    }

private:
    int m_callsSeen = 0;
};

using Steps = std::function<void(Creator &)>;

} // namespace

// Registers both types with the meta-type system so that QTest data columns can hold them.
Q_DECLARE_METATYPE(Package)
Q_DECLARE_METATYPE(Steps)

namespace {

// A row: the packages as they are before the request, what the test does, what it expects.
void addScenarioColumns()
{
    QTest::addColumn<Package>("sdk");
    QTest::addColumn<Package>("templ");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("expected");
}

} // namespace

class tst_ProjectCreator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QUILLORY_REQUIRE_ISOLATED_HOME(); }

    void order_data();
    void order();
    void progress_data();
    void progress();
    void queriesFollowTheQueue();
    void queuedRequestsShowTheirProgressAndStep();
    void earlierRequestsSurviveUntilRestored_data();
    void earlierRequestsSurviveUntilRestored();
    void anUnreadableFileGivesWayToTheQueue();
    void aCreationFromAnAbsentSamplesPackFailsNamingThePack();
};

// Each row's expected list must equal the whole event log, manager calls included; order() also
// checks that the blocks balance.
void tst_ProjectCreator::order_data()
{
    addScenarioColumns();

    using T = Pr::TaskType;
    // Block and unblock lines carry the package id, as record() writes them.
    const QString blockSdk = "block sdk " + SDK_ID;
    const QString unblockSdk = "unblock sdk " + SDK_ID;
    const QString blockTemplate = "block template " + TEMPLATE_ID;
    const QString unblockTemplate = "unblock template " + TEMPLATE_ID;
    // A create with both packages installed, up to the end of the call.
    const QStringList createdInside{"started 1 cancellable", blockSdk, blockTemplate, "call createNewProjectTask",
                                    "create returned 1"};

    // Nothing is downloaded, so the manager's 40/100 reaches the creator unchanged, and the
    // packages are unblocked only after the task has finished.
    QTest::newRow("create with both installed: all inside the call, the task's numbers pass through")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.managerProgress(T::New, 40);
               c.managerFinished(T::New);
           })
        << createdInside + QStringList{"progress 40/100", "finished 1", unblockSdk, unblockTemplate};

    // The failure comes before any block and inside the call, yet create still returns 1;
    // "downloads 0" shows that the offered template was never fetched.
    QTest::newRow("create with an unknown SDK: failed inside the call, the template never asked for")
        << Package::Unknown << Package::Offered
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.note(QStringLiteral("downloads %1").arg(c.f.rest.downloadCalls.size()));
           })
        << QStringList{"started 1 cancellable", "failed PackageUnknown", "create returned 1", "downloads 0"};

    // The SDK is blocked before the missing template fails the request, and it is unblocked before
    // create returns.
    QTest::newRow("create whose template fails after the SDK finished")
        << Package::Installed << Package::Unknown << Steps([](Creator &c) { c.create(TEMPLATE_ID); })
        << QStringList{"started 1 cancellable", blockSdk, "failed PackageUnknown", unblockSdk,
                       "create returned 1"};

    // A Downloading SDK makes create return before anything fails; stopping its download through
    // the service fails the request later, and nothing was ever blocked.
    QTest::newRow("create whose SDK download the user stops")
        << Package::Downloading << Package::None
        << Steps([](Creator &c) {
               c.create();
               c.sdkService.cancel(SDK_ID);
           })
        << QStringList{"started 1 cancellable", "create returned 1", "failed DownloadStopped"};

    // Unlike a create, a configure blocks the SDK before it reports its start; the configure task
    // is asked for only once the backup has finished.
    QTest::newRow("configure with a backup: the backup, then the configure")
        << Package::Installed << Package::None
        << Steps([](Creator &c) {
               c.configure(c.f.path(QStringLiteral("backup")));
               c.managerProgress(T::Backup, 30);
               c.managerFinished(T::Backup);
               c.managerProgress(T::Configure, 50);
               c.managerFinished(T::Configure);
           })
        << QStringList{blockSdk, "started 4", "call createBackupProjectTask", "configure returned 1",
                       "progress 30/100", "finished 4", "started 2", "call createConfigureProjectTask",
                       "progress 50/100", "finished 2", unblockSdk};

    // The SDK is blocked even though it is neither installed nor in the catalogue.
    QTest::newRow("configure without template and backup: the task starts inside the call")
        << Package::None << Package::None
        << Steps([](Creator &c) {
               c.configure(tl::nullopt);
               c.managerProgress(T::Configure, 70);
               c.managerFinished(T::Configure);
           })
        << QStringList{blockSdk, "started 2", "call createConfigureProjectTask", "configure returned 1",
                       "progress 70/100", "finished 2", unblockSdk};

    // A cross-OS upgrade starts without the cancellable flag and blocks the SDK after its start.
    QTest::newRow("cross-OS upgrade of a project without template: the SDK alone, not cancellable")
        << Package::Installed << Package::None
        << Steps([](Creator &c) {
               c.crossOsUpgrade();
               c.managerFinished(T::CrossOsUpgrade);
           })
        << QStringList{"started 5", blockSdk, "call createCrossOsUpgradeTask", "cross-OS upgrade returned 1",
                       "finished 5", unblockSdk};

    QTest::newRow("refused create: failed with the manager's error, every block undone")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               // Makes the fake manager refuse the next task; the rows show this error as 11.
               c.manager.result = tl::make_unexpected(Pr::Error::AlreadyExists);
               c.create(TEMPLATE_ID);
               c.noteQueued();
           })
        << QStringList{"started 1 cancellable", blockSdk, blockTemplate, "call createNewProjectTask",
                       "failed TaskRefused project error 11", unblockSdk, unblockTemplate, "create returned 1",
                       "queued 0"};

    // The refusal ends the request before any configure task; NotFound shows as 4.
    QTest::newRow("refused backup: failed, no configure")
        << Package::Installed << Package::None
        << Steps([](Creator &c) {
               c.manager.result = tl::make_unexpected(Pr::Error::NotFound);
               c.configure(c.f.path(QStringLiteral("backup")));
           })
        << QStringList{blockSdk, "started 4", "call createBackupProjectTask", "failed TaskRefused project error 4",
                       unblockSdk, "configure returned 1"};

    // After the refusal has ended the request, the manager's later cancel produces no event;
    // OtherProject shows as 20.
    QTest::newRow("a configure refused once started: failed with the manager's error, its cancel ignored")
        << Package::None << Package::None
        << Steps([](Creator &c) {
               c.configure(tl::nullopt);
               c.managerProgress(T::Configure, 0);
               c.managerRefused(T::Configure, Pr::Error::OtherProject);
               c.managerCancelled(T::Configure);
           })
        << QStringList{blockSdk, "started 2", "call createConfigureProjectTask", "configure returned 1",
                       "progress 0/100", "failed TaskRefused project error 20", unblockSdk};

    // A name holding '/' is rejected before anything is started or blocked. The warning must match
    // the pattern, since QTest fails a test function whose ignored message never comes.
    QTest::newRow("a name that cannot be written: nothing queued, nothing blocked")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               QTest::ignoreMessage(QtWarningMsg,
                                    QRegularExpression(QStringLiteral("p1.*To/wer.*cannot become file names")));
               c.create(TEMPLATE_ID, QStringLiteral("To/wer"));
               c.noteQueued();
           })
        << QStringList{"create returned 0", "queued 0"};

    // A samples pack's name made it: the make file's link rule would hand "-Bt_2-19-1" to the
    // compiler as an option.
    QTest::newRow("a new name with a word that reads as an option: nothing queued, nothing blocked")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               // Rejected in the same way as an unwritable name: nothing started, nothing blocked.
               QTest::ignoreMessage(QtWarningMsg,
                                    QRegularExpression(QStringLiteral("p1.*x -Bt_2-19-1.*a new project may not have")));
               c.create(TEMPLATE_ID, QStringLiteral("x -Bt_2-19-1"));
               c.noteQueued();
           })
        << QStringList{"create returned 0", "queued 0"};

    // After an incomplete backup, no configure task is asked for, and the manager's later finished
    // changes nothing.
    QTest::newRow("an incomplete backup: failed, no configure, its finished ignored")
        << Package::Installed << Package::None
        << Steps([](Creator &c) {
               c.configure(c.f.path(QStringLiteral("backup")));
               c.managerIncomplete(T::Backup);
               c.managerFinished(T::Backup);
           })
        << QStringList{blockSdk, "started 4", "call createBackupProjectTask", "configure returned 1",
                       "failed BackupIncomplete", unblockSdk};

    QTest::newRow("an incomplete project task: failed, its finished ignored")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.managerIncomplete(T::New);
               c.managerFinished(T::New);
           })
        << createdInside + QStringList{"failed TaskIncomplete", unblockSdk, unblockTemplate};

    QTest::newRow("a project task with failed steps: finished with their count")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               // The count reaches the finished line because record() asks failedSteps while
               // taskFinished is being handled.
               c.managerStepsFailed(T::New, 6);
               c.managerFinished(T::New);
           })
        << createdInside + QStringList{"finished 1, 6 steps failed", unblockSdk, unblockTemplate};

    QTest::newRow("a configure with failed steps: finished with their count")
        << Package::Installed << Package::None
        << Steps([](Creator &c) {
               c.configure(tl::nullopt);
               c.managerStepsFailed(T::Configure, 1);
               c.managerFinished(T::Configure);
           })
        << QStringList{blockSdk, "started 2", "call createConfigureProjectTask", "configure returned 1",
                       "finished 2, 1 steps failed", unblockSdk};

    // Failed steps reported for a Configure task of p1 are not counted for its New request.
    QTest::newRow("failed steps of another task of the id are not the request's")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.managerStepsFailed(T::Configure, 3);
               c.managerFinished(T::New);
           })
        << createdInside + QStringList{"finished 1", unblockSdk, unblockTemplate};

    // Remove signals for p1 leave the request queued, and only the New task's finished ends it.
    QTest::newRow("a removal of the same id moves nothing")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.managerProgress(T::Remove, 10);
               c.managerIncomplete(T::Remove);
               c.managerCancelled(T::Remove);
               c.managerFinished(T::Remove);
               c.noteQueued();
               c.managerFinished(T::New);
           })
        << createdInside + QStringList{"queued 1", "finished 1", unblockSdk, unblockTemplate};

    // While the SDK download is held, no project task exists, so the manager's signals move
    // nothing.
    QTest::newRow("while the packages are prepared no task's end moves it")
        << Package::Downloading << Package::None
        << Steps([](Creator &c) {
               c.create();
               c.managerFinished(T::New);
               c.managerCancelled(T::Remove);
               c.noteQueued();
           })
        << QStringList{"started 1 cancellable", "create returned 1", "queued 1"};

    // The second request is refused with an info message, and the first one goes on to finish
    // normally.
    QTest::newRow("a second request of a queued id is refused and leaves the first alone")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("p1.*already queued")));
               c.create(TEMPLATE_ID);
               c.managerFinished(T::New);
           })
        << createdInside + QStringList{"create returned 0", "finished 1", unblockSdk, unblockTemplate};

    // The manager is never asked to cancel, because no project task exists yet; the download stops
    // and its part file goes with it.
    QTest::newRow("a cancel while the SDK downloads ends the request and stops the download it started")
        << Package::Downloading << Package::None
        << Steps([](Creator &c) {
               c.create();
               c.writeHalf("downloadSdk");
               c.creator.cancel(PROJECT_ID);
               c.note(QStringLiteral("cancelTask calls %1").arg(c.manager.cancelled.size()));
               c.noteDownloads();
           })
        << QStringList{"started 1 cancellable", "create returned 1", "progress 16/100",
                       "cancelled 1 cancellable Tower.project", "cancelTask calls 0",
                       "sdk queued 0, template queued 0, part files 0"};

    // The creator only passes the cancel to the manager; the request ends when the manager reports
    // the cancel.
    QTest::newRow("a cancel of the project task goes to the manager")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.creator.cancel(PROJECT_ID);
               c.note(QStringLiteral("cancelTask ") + c.manager.cancelled.join(QLatin1Char(' ')));
               c.managerCancelled(T::New);
           })
        << createdInside + QStringList{"cancelTask p1", "cancelled 1 cancellable Tower.project", unblockSdk,
                       unblockTemplate};

    // The backup task has no project file, hence the trailing space in "cancelled 4 ".
    QTest::newRow("a cancel of the backup goes to the manager")
        << Package::Installed << Package::None
        << Steps([](Creator &c) {
               c.configure(c.f.path(QStringLiteral("backup")));
               c.creator.cancel(PROJECT_ID);
               c.note(QStringLiteral("cancelTask ") + c.manager.cancelled.join(QLatin1Char(' ')));
               c.managerCancelled(T::Backup);
           })
        << QStringList{blockSdk, "started 4", "call createBackupProjectTask", "configure returned 1",
                       "cancelTask p1", "cancelled 4 ", unblockSdk};

    // The installed SDK is only unblocked, while the held template download is stopped.
    QTest::newRow("a cancel stops the template download it started; the installed SDK stays")
        << Package::Installed << Package::Downloading
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.creator.cancel(PROJECT_ID);
               c.noteDownloads();
               c.note(QStringLiteral("sdk installed %1").arg(c.sdkRegistry.contains(SDK_ID)));
           })
        << QStringList{"started 1 cancellable", blockSdk, "create returned 1", "cancelled 1 cancellable Tower.project",
                       unblockSdk, "sdk queued 0, template queued 0, part files 0", "sdk installed 1"};

    // Both requests report 16/100 for the shared download. After the first cancel it is still
    // queued with its part file; after the second it is gone. p2 also ends as Tower.project
    // because create keeps the project path of config().
    QTest::newRow("a download two requests wait on goes on when one is cancelled, stops with the last")
        << Package::Downloading << Package::None
        << Steps([](Creator &c) {
               c.create();
               c.create({}, QStringLiteral("Bridge"), QStringLiteral("p2"));
               c.writeHalf("downloadSdk");
               c.creator.cancel(PROJECT_ID);
               c.noteDownloads();
               c.creator.cancel(QStringLiteral("p2"));
               c.noteDownloads();
           })
        << QStringList{"started 1 cancellable", "create returned 1", "started 1 cancellable", "create returned 1",
                       "progress 16/100", "progress 16/100", "cancelled 1 cancellable Tower.project", "sdk queued 1, template queued 0, part files 1",
                       "cancelled 1 cancellable Tower.project", "sdk queued 0, template queued 0, part files 0"};

    // The install began outside the creator before the request, so cancelling the request leaves
    // the download and its part file in place.
    QTest::newRow("a download the user started goes on when the request waiting on it is cancelled")
        << Package::Downloading << Package::None
        << Steps([](Creator &c) {
               const tl::optional<Pk::Sdk> sdk = c.sdkProvider.getSdk(SDK_ID);
               QVERIFY(sdk);
               QVERIFY(c.sdkService.install(*sdk, QString()));
               c.create();
               c.writeHalf("downloadSdk");
               c.creator.cancel(PROJECT_ID);
               c.noteDownloads();
           })
        << QStringList{"started 1 cancellable", "create returned 1", "progress 16/100",
                       "cancelled 1 cancellable Tower.project", "sdk queued 1, template queued 0, part files 1"};
}

// Runs a row against a fresh fixture, then checks that no package was blocked twice or unblocked
// first, and that every count is back to 0 unless the request is still queued.
void tst_ProjectCreator::order()
{
    QFETCH(Package, sdk);
    QFETCH(Package, templ);
    QFETCH(Steps, steps);
    QFETCH(QStringList, expected);

    Creator c(sdk, templ);
    steps(c);
    // Adds manager calls made after the last note, so trailing calls are compared too.
    c.takeCalls();
    QCOMPARE(c.events, expected);
    QVERIFY(!c.blockedTwiceOrUnblockedFirst);
    const bool queued = c.creator.isBeingCreated(PROJECT_ID);
    for (auto it = c.sdkBlocks.cbegin(); it != c.sdkBlocks.cend(); ++it)
        QVERIFY2(it.value() == 0 || queued, it.key().constData());
    for (auto it = c.templateBlocks.cbegin(); it != c.templateBlocks.cend(); ++it)
        QVERIFY2(it.value() == 0 || queued, it.key().constData());
    // value() gives 0 for an SDK that was never blocked, so a request holding no SDK must have an
    // empty heldSdks().
    QCOMPARE(c.creator.heldSdks().size(), c.sdkBlocks.value(SDK_ID));
}

// The one bar of a request: the packages' share while they are prepared, the project task's after.
void tst_ProjectCreator::progress_data()
{
    addScenarioColumns();

    using T = Pr::TaskType;
    // The package stage ends at 66, and the task's 0 to 100 is spread over the remaining 34. At
    // half the task, 66 + 34 × 50 / 100 gives 83; at the end it gives 100.
    QTest::newRow("SDK downloaded, template installed: 16, 66, then 66 to 100")
        << Package::Downloading << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.writeHalf("downloadSdk");
               c.checkpoint();
               c.completeDownload("downloadSdk");
               // The unpacking runs in the background, so the test waits until the manager has
               // been asked for the project task.
               QTRY_COMPARE(c.manager.calls.size(), 1);
               for (uint current : {0u, 50u, 100u}) {
                   c.managerProgress(T::New, current);
                   c.checkpoint();
               }
           })
        << QStringList{"16/100", "66/100", "83/100", "100/100"};

    // With both packages downloaded, the package stage ends at 80, and half the task adds 20 × 50
    // / 100 = 10, giving 90.
    QTest::newRow("SDK and template downloaded: 20, then 90 at half the task")
        << Package::Downloading << Package::Downloading
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.writeHalf("downloadSdk");
               c.writeHalf("downloadTemplate");
               c.checkpoint();
               c.completeDownload("downloadSdk");
               c.completeDownload("downloadTemplate");
               QTRY_COMPARE(c.manager.calls.size(), 1);
               c.managerProgress(T::New, 50);
               c.checkpoint();
           })
        << QStringList{"20/100", "90/100"};

    // With no package stage, the task's own total of 9 is kept instead of a scale of 100.
    QTest::newRow("nothing to download: the task's numbers pass through")
        << Package::Installed << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.managerProgress(T::New, 7, 9);
               c.checkpoint();
           })
        << QStringList{"7/9"};

    // A task value of 160 out of 100 is shown as 100/100.
    QTest::newRow("a task beyond its total: 120 clamped to 100")
        << Package::Downloading << Package::Installed
        << Steps([](Creator &c) {
               c.create(TEMPLATE_ID);
               c.completeDownload("downloadSdk");
               QTRY_COMPARE(c.manager.calls.size(), 1);
               c.managerProgress(T::New, 160);
               c.checkpoint();
           })
        << QStringList{"100/100"};
}

// Only the checkpoints are compared; the event log is not checked in these rows.
void tst_ProjectCreator::progress()
{
    QFETCH(Package, sdk);
    QFETCH(Package, templ);
    QFETCH(Steps, steps);
    QFETCH(QStringList, expected);

    Creator c(sdk, templ);
    steps(c);
    QCOMPARE(c.checkpoints, expected);
}

// A configure in its backup stage is saved with its backup path, so that the backup runs again
// after a restart; once the backup ended it is saved without, so that a restart goes on with the
// configure, and the mark of the finished backup goes. Nothing of it is left once it ended.
void tst_ProjectCreator::queriesFollowTheQueue()
{
    // The mark file in the backup folder holds the project path, and the tree must hold only "f"
    // once the backup has finished, so the mark must be gone by then.
    Creator c(Package::Installed, Package::None);
    const QString backup = c.f.path(QStringLiteral("backup"));
    const QString mark = backup + QLatin1Char('/') + Pr::Private::BACKUP_MARK;
    QVERIFY(Fakes::makeTree(backup, {"f"}));
    QVERIFY(Fakes::writeFile(mark, c.config().path.toUtf8()));
    c.configure(backup);
    QCOMPARE(c.creator.backupPath(PROJECT_ID), tl::optional<QString>(backup));
    QVERIFY(c.creator.isBeingCreated(QStringLiteral("Tower"), c.config().path));
    // Name matching is case-sensitive: "tower" does not match "Tower".
    QVERIFY(!c.creator.isBeingCreated(QStringLiteral("tower"), c.config().path));
    QCOMPARE(c.creator.heldSdks(), QVector<QByteArray>{SDK_ID});
    QCOMPARE(c.creator.pendingCreates().size(), 0);
    QCOMPARE(c.creator.pendingCrossOsUpgrades().size(), 0);
    const QVector<ProjectCreator::ConfigureRequest> pending = c.creator.pendingConfigures();
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending.first().configuration.id, PROJECT_ID);
    QCOMPARE(pending.first().project.id, PROJECT_ID);
    QCOMPARE(pending.first().backupPath, tl::optional<QString>(backup));

    c.managerFinished(Pr::TaskType::Backup);
    QCOMPARE(c.creator.pendingConfigures().size(), 1);
    QCOMPARE(c.creator.pendingConfigures().first().backupPath, tl::optional<QString>());
    // The pending request no longer holds the backup path, but backupPath() still reports it until
    // the configure task ends.
    QCOMPARE(c.creator.backupPath(PROJECT_ID), tl::optional<QString>(backup));
    QCOMPARE(Fakes::listTree(backup), QStringList{"f"});
    c.managerFinished(Pr::TaskType::Configure);
    QVERIFY(!c.creator.isBeingCreated(PROJECT_ID));
    QVERIFY(!c.creator.backupPath(PROJECT_ID));
    QVERIFY(c.creator.heldSdks().isEmpty());
    QVERIFY(c.creator.pendingConfigures().isEmpty());
}

// What a page made after a request's start shows of it: its figure and the package task it waits
// for, which says so while that task waits for the service; the step goes when the task starts.
void tst_ProjectCreator::queuedRequestsShowTheirProgressAndStep()
{
    using Step = App::CreationStep;
    {
        // Scoped, so this fixture is destroyed, and its destructor waits for the queue, before the
        // second fixture is built.
        Creator c(Package::Downloading, Package::Installed);
        QVector<Step> steps;
        QObject::connect(&c.creator, &ProjectCreator::taskStepChanged,
                         [&steps](const QString &, const Step &step) { steps << step; });
        c.create(TEMPLATE_ID);
        c.writeHalf("downloadSdk");
        QVector<ProjectCreator::Queued> queued = c.creator.queued();
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.first().projectId, PROJECT_ID);
        QCOMPARE(queued.first().type, Pr::TaskType::New);
        QVERIFY(queued.first().cancellable);
        // Half the SDK download gives the request 16 of 100, while the step itself shows 50
        // percent.
        QCOMPARE(queued.first().progress, (App::CreationProgress{16, 100}));
        QCOMPARE(queued.first().step.package, Step::Package::Sdk);
        QCOMPARE(queued.first().step.phase, Step::Phase::Download);
        QCOMPARE(queued.first().step.percent, 50);
        QCOMPARE(queued.first().step.hold, Step::Hold::None);
        QCOMPARE(steps.last(), queued.first().step);
        QCOMPARE(c.creator.progress(PROJECT_ID), tl::make_optional(App::CreationProgress{16, 100}));

        c.completeDownload("downloadSdk");
        QTRY_COMPARE(c.manager.calls.size(), 1);
        queued = c.creator.queued();
        QCOMPARE(queued.first().progress, (App::CreationProgress{66, 100}));
        // Once the project task is asked for, the step goes back to a default Step, and the last
        // taskStepChanged also carries it.
        QCOMPARE(queued.first().step, Step{});
        QCOMPARE(steps.last(), Step{});
        c.managerFinished(Pr::TaskType::New);
        QVERIFY(c.creator.queued().isEmpty());
        QVERIFY(!c.creator.progress(PROJECT_ID));
    }
    Creator c(Package::Downloading, Package::Installed);
    c.create(TEMPLATE_ID);
    QTRY_VERIFY(c.transfer("downloadSdk"));
    // A network failure of the held download leaves the step on hold in the Waiting state.
    c.transfer("downloadSdk")->failNetwork();
    QCOMPARE(c.creator.queued().first().step.hold, Step::Hold::Waiting);
    // Cancelled so that no request is left queued when the fixture is destroyed.
    c.creator.cancel(PROJECT_ID);
}

namespace {

// Returns an empty list when the file cannot be opened or loaded; the ids are sorted so that the
// save order does not matter, for example {"p0", "p1"}.
QStringList savedCreateIds(const QString &path)
{
    QFile file(path);
    QStringList ids;
    if (file.open(QIODevice::ReadOnly)) {
        if (const auto data = App::ProjectCreatorSerializer::load(file)) {
            for (const auto &request : data->creates)
                ids << request.configuration.id;
        }
    }
    ids.sort();
    return ids;
}

// Leaves a creation of project "p0" in the file at `path`, as an earlier run would.
bool writeEarlierCreation(const Creator &c, const QString &path)
{
    ProjectCreator::CreateRequest earlier;
    earlier.configuration = c.config();
    earlier.configuration.id = QStringLiteral("p0");
    earlier.configuration.name = QStringLiteral("Earlier");
    earlier.configuration.path = c.f.path(QStringLiteral("projects/Earlier"));
    earlier.projectFilePath = earlier.configuration.path + QStringLiteral("/Earlier.project");
    QFile file(path);
    // Saves the creation as the only create request, with the other two lists empty.
    return file.open(QIODevice::WriteOnly) && App::ProjectCreatorSerializer::save(file, {{earlier}, {}, {}});
}

} // namespace

// Requests queued before this run read the file of an earlier run keep that run's requests in the
// file beside them; the restore then issues those. A request of this run that ended before the
// restore is neither written back nor issued again.
void tst_ProjectCreator::earlierRequestsSurviveUntilRestored_data()
{
    QTest::addColumn<Package>("sdk");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("saved");

    QTest::newRow("still queued at the restore: kept")
        << Package::Downloading << Steps([](Creator &c) { c.create(); }) << QStringList{"p0", PROJECT_ID};
    QTest::newRow("cancelled by the user")
        << Package::Downloading << Steps([](Creator &c) {
               c.create();
               c.creator.cancel(PROJECT_ID);
           })
        << QStringList{"p0"};
    QTest::newRow("its download stopped")
        << Package::Downloading << Steps([](Creator &c) {
               c.create();
               c.sdkService.cancel(SDK_ID);
           })
        << QStringList{"p0"};
    QTest::newRow("finished")
        << Package::Installed << Steps([](Creator &c) {
               c.create();
               c.managerFinished(Pr::TaskType::New);
           })
        << QStringList{"p0"};
}

// starts counts only starts of p1, so a restore that issued p1 again would make it 2. After
// restore(true), p0 must be queued and the file must still hold the ids expected for the row.
void tst_ProjectCreator::earlierRequestsSurviveUntilRestored()
{
    QFETCH(Package, sdk);
    QFETCH(Steps, steps);
    QFETCH(QStringList, saved);

    Creator c(sdk, Package::None);
    const QString path = c.f.path(QStringLiteral("requests.cfg"));
    QVERIFY(writeEarlierCreation(c, path));
    Fakes::InstalledPackages packages;
    Pr::ProjectManager projects(nullptr);
    // Set up over the file before the steps run, so every request of this run is saved beside the
    // earlier run's p0.
    App::SavedProjectRequests requests(path, c.creator, projects, packages.provider, c.sdkRegistry,
                                       c.templateRegistry);
    int starts = 0;
    // The lambda takes only the id, which Qt allows for a signal with more arguments.
    QObject::connect(&c.creator, &ProjectCreator::taskStarted, [&starts](const QString &id) {
        starts += id == PROJECT_ID;
    });

    steps(c);
    // QTRY, because the file may be written only after later turns of the event loop.
    QTRY_COMPARE(savedCreateIds(path), saved);

    requests.restore(true);
    // Lets the work queued by the restore run before the queue is checked.
    QCoreApplication::processEvents();
    QVERIFY(c.creator.isBeingCreated(QStringLiteral("p0")));
    QCOMPARE(starts, 1);
    QCOMPARE(savedCreateIds(path), saved);
}

// A file that this user cannot read, as one left owned by another user, is reported once; from
// the restore on the queue is saved in its place, so that a quit keeps what this run queued.
void tst_ProjectCreator::anUnreadableFileGivesWayToTheQueue()
{
    // Permissions do not stop root from reading the file, so the test passes only when it succeeds
    // again as an unprivileged child.
    if (Fakes::runsAsRoot()) {
        QVERIFY(Fakes::passesAsUnprivilegedChild());
        return;
    }
    Creator c(Package::Downloading, Package::None);
    const QString path = c.f.path(QStringLiteral("requests.cfg"));
    QVERIFY(writeEarlierCreation(c, path));
    // Empty permissions leave nobody able to read the file.
    QVERIFY(QFile::setPermissions(path, {}));
    Fakes::InstalledPackages packages;
    Pr::ProjectManager projects(nullptr);
    App::SavedProjectRequests requests(path, c.creator, projects, packages.provider, c.sdkRegistry,
                                       c.templateRegistry);
    Fakes::LogCapture log;

    // Queued before the restore, and still saved afterwards together with p2.
    c.create();
    requests.restore(true);
    c.create({}, QStringLiteral("Bridge"), QStringLiteral("p2"));
    QCoreApplication::processEvents();

    // Exactly one warning in the "Browser" category: the unreadable file is reported once.
    QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Browser")).size(), 1);
    // p0 from the unreadable file is not kept; the queue of this run replaces it.
    QCOMPARE(savedCreateIds(path), (QStringList{PROJECT_ID, "p2"}));
}

// The samples pack page downloads a pack before it asks for its project: a pack that is neither
// downloaded nor being downloaded fails the request, naming the pack, before any task.
void tst_ProjectCreator::aCreationFromAnAbsentSamplesPackFailsNamingThePack()
{
    Creator c(Package::Installed, Package::None);
    tl::optional<CreationFailure> failure;
    QObject::connect(&c.creator, &ProjectCreator::taskFailed,
                     [&](const QString &id) { failure = c.creator.failure(id); });
    Pr::Config configuration = c.config();
    // The pack id is never downloaded or offered in this fixture.
    configuration.samplesPackId = "samples_pack_basic2.19.1linux";
    Pr::Demo demo;
    demo.id = configuration.name;
    demo.fromSamplesPack = true;

    c.creator.create({configuration, configuration.path + QStringLiteral("/Tower.project"), demo});

    // QTRY, because the failure need not be reported inside the create call.
    QTRY_VERIFY(failure.has_value());
    // The failure names the samples pack as its package, with both error fields empty.
    QVERIFY(*failure == (CreationFailure{CreationFailure::Reason::PackageUnknown, {}, {},
                                         App::CreationStep::Package::SamplesPack}));
    QVERIFY(!c.creator.isBeingCreated(PROJECT_ID));
    // The request fails before the manager is asked for any task.
    QVERIFY(c.manager.calls.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ProjectCreator)
#include "tst_projectcreator.moc"
