/*
 * Drives the prerequisite pipelines for an SDK and a template over the fixture's package services,
 * registries and scripted downloads, and the parallel pipeline over such pipelines or over fakes
 * that finish or fail on demand. Each test builds a Packages fixture, offers or installs packages,
 * may hold the scripted transfer to step it by hand, then runs a pipeline and reads what it
 * emitted through Reports. Reports can destroy the pipeline from inside its own finished or failed
 * signal, so several tests check that nothing is touched after that. Failures are compared as
 * whole CreationFailure values, including the package they name.
 */
#include <browser/app/project_creator/Pipeline.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/creator/Pipeline.h>
#include <fakes/creator/PrerequisitePackages.h>
#include <fakes/package/PackageFolderBuilder.h>

#include <package/Sdk.h>

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>
#include <vector>

using App::CreationFailure;
using Reason = App::CreationFailure::Reason;
using App::Private::Pipeline;
using Fakes::ScriptedDownloads;

// These declarations let the data tables and QFETCH carry failures, steps and optional failures.
Q_DECLARE_METATYPE(App::CreationFailure)
Q_DECLARE_METATYPE(App::CreationStep)
Q_DECLARE_METATYPE(tl::optional<App::CreationFailure>)

namespace QTest {
template <>
char *toString(const App::CreationStep &step)
{
    return qstrdup(QByteArray::number(int(step.package)) + ' ' + QByteArray::number(int(step.phase)) + ' '
                   + QByteArray::number(step.percent) + "% hold " + QByteArray::number(int(step.hold)));
}

template <>
char *toString(const tl::optional<App::CreationFailure> &failure)
{
    if (!failure)
        return qstrdup("no failure");
    QByteArray text = "reason " + QByteArray::number(int(failure->reason));
    if (failure->packageError)
        text += ", package error " + QByteArray::number(int(*failure->packageError));
    if (failure->projectError)
        text += ", project error " + QByteArray::number(int(*failure->projectError));
    return qstrdup(text + ", package " + QByteArray::number(int(failure->package)));
}
} // namespace QTest

namespace {

using Packages = Fakes::PrerequisitePackages;

// What a pipeline reported, in order ("finished", "failed", "current/total"), and why it failed.
// With `deleteOnEnd` it destroys the pipeline as soon as it ends, as the project creator may.
struct Reports
{
    // owned is held by reference, so it must outlive the Reports; the lambdas reset it, which
    // destroys the pipeline while it is still emitting.
    Reports(std::unique_ptr<Pipeline> &owned, bool deleteOnEnd = false)
    {
        Pipeline *pipeline = owned.get();
        QObject::connect(pipeline, &Pipeline::finished, [this, &owned, deleteOnEnd] {
            events << QStringLiteral("finished");
            if (deleteOnEnd)
                owned.reset();
        });
        QObject::connect(pipeline, &Pipeline::failed, [this, &owned, pipeline, deleteOnEnd] {
            events << QStringLiteral("failed");
            // The failure is read before the reset, as the pipeline is gone afterwards.
            failure = pipeline->failure();
            if (deleteOnEnd)
                owned.reset();
        });
        QObject::connect(pipeline, &Pipeline::progressChanged, [this](uint current, uint total) {
            events << QStringLiteral("%1/%2").arg(current).arg(total);
        });
    }

    // True once either end was reported, whichever came first.
    bool ended() const
    {
        return events.contains(QStringLiteral("finished")) || events.contains(QStringLiteral("failed"));
    }

    QStringList events;
    tl::optional<CreationFailure> failure;
};

// A task of some other package, as the queue reports it.
class OtherTask : public Pk::Task
{
public:
    using Pk::Task::Task;
    // Always a download task, so the pipeline cannot ignore it for its kind alone; only its id
    // differs from the fixture's packages.
    Type type() const override { return Type::Download; }
};

// How the package stands when the pipeline starts, one row per value in endsInsideRun.
enum class Start {
    Installed,
    Unknown,
    NoDiskSpace,
    UninstallQueued,
};

} // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Fakes::Pipeline::OnRun)

// The prerequisite pipelines over the real SDK and template services, registries and catalogues,
// and the parallel pipeline over them and over pipelines that end on demand.
class tst_Pipeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsInsideRun_data();
    void endsInsideRun();
    void installsAndWaitsForTheRegistry();
    void joinsAQueuedDownloadWithoutASecondRequest();
    void joinsTheUnpackingOnly();
    void taskLeavingUncompletedFails_data();
    void taskLeavingUncompletedFails();
    void progressBeyondFourGiBRisesSteadily();
    void otherTasksAndNullTasksAreIgnored();
    void templatePipelineRecordsItsFolder();
    void templateFolderRecordedElsewhereFinishesOnce();
    void templateImportErrorFails();
    void stepNamesTheTaskAndWhyItStandsStill();

    void parallelCountsOnlyWhatIsDownloaded();
    void parallelFinishesWhenEveryChildFinished();
    void parallelReportsTheFirstFailureOnce();
    void parallelDestroyedByASynchronousEnd_data();
    void parallelDestroyedByASynchronousEnd();
    void parallelWithoutChildrenNeverEnds();
};

void tst_Pipeline::endsInsideRun_data()
{
    QTest::addColumn<bool>("sdk");
    QTest::addColumn<Start>("start");
    QTest::addColumn<QString>("event");
    QTest::addColumn<tl::optional<CreationFailure>>("failure");

    using Package = App::CreationStep::Package;
    const tl::optional<CreationFailure> none;
    // Each failure names the pipeline's package.
    const auto reason = [](Reason reason, Package package) {
        return tl::optional<CreationFailure>(CreationFailure{reason, {}, {}, package});
    };
    // The same three starts are checked for an SDK pipeline and for a template pipeline, with the
    // failure naming the matching package.
    for (const bool sdk : {true, false}) {
        const QByteArray kind = sdk ? "SDK: " : "template: ";
        const Package package = sdk ? Package::Sdk : Package::Template;
        // Built through installRefused and then given the package, so it differs from the helper's
        // result only in that field.
        CreationFailure noSpace = CreationFailure::installRefused(Pk::Error::NotEnoughSpace);
        noSpace.package = package;
        QTest::newRow(kind + "already installed") << sdk << Start::Installed << "finished" << none;
        QTest::newRow(kind + "unknown") << sdk << Start::Unknown << "failed"
                                        << reason(Reason::PackageUnknown, package);
        QTest::newRow(kind + "install refused for disk space")
            << sdk << Start::NoDiskSpace << "failed" << tl::make_optional(noSpace);
    }
    // Installed, but its folder is about to go.
    QTest::newRow("SDK: uninstall queued") << true << Start::UninstallQueued << "failed"
                                           << reason(Reason::PackageBeingRemoved, Package::Sdk);
}

// Each pipeline here ends inside run(), and its receiver destroys it there.
void tst_Pipeline::endsInsideRun()
{
    QFETCH(bool, sdk);
    QFETCH(Start, start);
    QFETCH(QString, event);
    QFETCH(tl::optional<CreationFailure>, failure);

    Packages p;
    // With nothing offered, the provider does not know either package, which gives PackageUnknown.
    if (start != Start::Unknown) {
        QVERIFY(p.offerSdk());
        QVERIFY(p.offerTemplate());
    }
    QString sdkFolder;
    if (start == Start::Installed || start == Start::UninstallQueued) {
        sdkFolder = p.installSdkFolder();
        QVERIFY(!sdkFolder.isEmpty());
        QVERIFY(!p.installTemplateFolder().isEmpty());
    }
    // Too little space for any archive, so the install is refused before a transfer starts.
    if (start == Start::NoDiskSpace)
        p.f.fs.setSpaceAvailable(10);
    // The folder is installed first and then queued for removal, so the pipeline sees an installed
    // SDK about to go.
    if (start == Start::UninstallQueued) {
        Pk::Sdk record;
        record.id = Packages::SDK_ID;
        QVERIFY(p.sdkService.uninstall(record, sdkFolder));
    }

    std::unique_ptr<Pipeline> pipeline = sdk ? p.sdkPipeline() : p.templatePipeline();
    // Connected before the receiver that destroys the pipeline.
    uint total = 1;
    // A plain pointer is kept because pipeline is reset inside the emission, and these receivers
    // read total() while the object still exists.
    const Pipeline *watched = pipeline.get();
    QObject::connect(watched, &Pipeline::finished, [&] { total = watched->total(); });
    QObject::connect(watched, &Pipeline::failed, [&] { total = watched->total(); });
    Reports reports(pipeline, true);

    // Each row ends inside this call; after it, pipeline must already be empty.
    pipeline->run();

    QVERIFY(!pipeline);
    QCOMPARE(reports.events, QStringList{event});
    QCOMPARE(reports.failure, failure);
    // total starts at 1, so a 0 here proves the installed case reported nothing to download.
    if (start == Start::Installed)
        QCOMPARE(total, 0u);
    // No row may start a transfer, whether it finished or failed.
    QVERIFY(p.f.rest.transfers.empty());
    if (start == Start::UninstallQueued)
        QTRY_VERIFY(p.sdkService.tasks().isEmpty());
}

// The whole road of an SDK the pipeline asks for: the completed download leaves the queue without
// failing it, and only the registry's added ends it.
void tst_Pipeline::installsAndWaitsForTheRegistry()
{
    Packages p;
    QVERIFY(p.offerSdk());
    std::unique_ptr<Pipeline> pipeline = p.sdkPipeline();
    Reports reports(pipeline);
    // Each dequeued task is logged with its type, its state and whether the pipeline had ended by
    // then.
    QStringList dequeued;
    QObject::connect(&p.sdkService, &Pk::PackageService::dequeued, [&](const Pk::Task *task) {
        dequeued << QStringLiteral("%1 %2 %3")
                        .arg(int(task->type()))
                        .arg(int(task->state()))
                        .arg(reports.ended() ? "ended" : "waiting");
    });

    pipeline->run();
    // An SDK to download is expected to count 200: the download's 100 and the unpacking's 100.
    QCOMPARE(pipeline->total(), 200u);
    QCOMPARE(p.f.rest.transfers.size(), std::size_t(1));

    QTRY_VERIFY(reports.ended());
    QCOMPARE(reports.events.last(), QStringLiteral("finished"));
    QCOMPARE(reports.events.count(QStringLiteral("finished")), 1);
    QVERIFY(!reports.events.contains(QStringLiteral("failed")));
    // The download's whole percent, then the unpacking's on top of it.
    QVERIFY(reports.events.contains(QStringLiteral("100/200")));
    // Past 100 means the unpacking's percent was added on top of the finished download.
    QVERIFY(pipeline->current() > 100);
    // The download left the queue completed while the pipeline went on waiting.
    QCOMPARE(dequeued.value(0), QStringLiteral("0 5 waiting"));
    QVERIFY(p.sdkRegistry.contains(Packages::SDK_ID));
}

void tst_Pipeline::joinsAQueuedDownloadWithoutASecondRequest()
{
    Packages p;
    QVERIFY(p.offerSdk());
    // Hold stops the transfer until the test writes to it by hand.
    p.f.rest.script = ScriptedDownloads::Script::Hold;
    // The install is queued through the service directly, before any pipeline exists.
    QVERIFY(p.sdkService.install(*p.sdkProvider.getSdk(Packages::SDK_ID), QString()));
    // The held transfer's first report, before the pipeline joins.
    QTRY_VERIFY(!p.sdkService.tasks().isEmpty() && p.sdkService.tasks().at(0)->current() == 0);
    // Created only after the task is in the queue, so the pipeline has to find the running task
    // instead of asking again.
    std::unique_ptr<Pipeline> pipeline = p.sdkPipeline();
    Reports reports(pipeline);

    pipeline->run();
    // Joined: no progress until the task's next report.
    QVERIFY(reports.events.isEmpty());
    const std::shared_ptr<Fakes::ScriptedResource> transfer = p.f.rest.lastTransfer();
    const qint64 size = p.f.rest.archives.value(Packages::SDK_ID).size();
    transfer->write(size / 2);
    // With a size of 1000, writing 500 gives 500 × 100 / 1000 = 50, so "50/200".
    QCOMPARE(reports.events, QStringList{QStringLiteral("%1/200").arg(size / 2 * 100 / size)});
    transfer->writeAll();
    transfer->finishOk();

    QTRY_VERIFY(reports.ended());
    QCOMPARE(reports.events.last(), QStringLiteral("finished"));
    // Still one transfer: joining made no second request.
    QCOMPARE(p.f.rest.transfers.size(), std::size_t(1));
    QVERIFY(reports.events.contains(QStringLiteral("100/200")));
    QVERIFY(pipeline->current() > 100);
}

void tst_Pipeline::joinsTheUnpackingOnly()
{
    Packages p;
    QVERIFY(p.offerSdk());
    std::unique_ptr<Pipeline> pipeline = p.sdkPipeline();
    Reports reports(pipeline);
    // Started as the unpacking enters the queue, when the download has left it.
    QObject::connect(&p.sdkService, &Pk::PackageService::enqueued, pipeline.get(),
                     [&pipeline](Pk::Task *task) {
                         if (task->type() == Pk::Task::Type::Unzip)
                             pipeline->run();
                     });
    QVERIFY(p.sdkService.install(*p.sdkProvider.getSdk(Packages::SDK_ID), QString()));

    uint currentAtEnd = 0;
    // current() is read as the pipeline finishes, as the receivers of Reports run in the same
    // emission.
    QObject::connect(pipeline.get(), &Pipeline::finished, [&] { currentAtEnd = pipeline->current(); });
    QTRY_VERIFY(reports.ended());
    QCOMPARE(reports.events.last(), QStringLiteral("finished"));
    // Only the unpacking's percent moves: at most 100 of 200.
    QVERIFY(currentAtEnd > 0);
    QVERIFY(currentAtEnd <= 100);
    QCOMPARE(pipeline->total(), 200u);
    QVERIFY(reports.events.size() > 1);
    // Every report before the last event is expected to be a progress out of 200 that never passes
    // 100.
    for (const QString &event : reports.events.mid(0, reports.events.size() - 1)) {
        QVERIFY2(event.endsWith(QStringLiteral("/200")), qPrintable(event));
        QVERIFY2(event.section('/', 0, 0).toUInt() <= 100, qPrintable(event));
    }
}

void tst_Pipeline::taskLeavingUncompletedFails_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<CreationFailure>("failure");
    const auto sdk = App::CreationStep::Package::Sdk;
    QTest::newRow("stopped") << true << CreationFailure{Reason::DownloadStopped, {}, {}, sdk};
    QTest::newRow("unpacking failed") << false << CreationFailure{Reason::DownloadFailed, {}, {}, sdk};
}

void tst_Pipeline::taskLeavingUncompletedFails()
{
    QFETCH(bool, stop);
    QFETCH(CreationFailure, failure);

    Packages p;
    QVERIFY(p.offerSdk());
    // Holding the transfer lets the test cancel it; otherwise the bytes served are no archive, so
    // the unpacking fails.
    if (stop)
        p.f.rest.script = ScriptedDownloads::Script::Hold;
    else
        p.f.rest.archives[Packages::SDK_ID] = "not an archive";
    std::unique_ptr<Pipeline> pipeline = p.sdkPipeline();
    Reports reports(pipeline, true);

    pipeline->run();
    if (stop) {
        // Cancelling waits until the transfer exists, so there is a task to stop.
        QTRY_VERIFY(p.f.rest.lastTransfer());
        p.sdkService.cancel(Packages::SDK_ID);
    }

    QTRY_VERIFY(reports.ended());
    // deleteOnEnd was set, so the pipeline is destroyed by its own failed signal.
    QVERIFY(!pipeline);
    QCOMPARE(reports.events.last(), QStringLiteral("failed"));
    // A single failed event, even though the task both ended and left the queue.
    QCOMPARE(reports.events.count(QStringLiteral("failed")), 1);
    QCOMPARE(reports.failure, tl::optional<CreationFailure>(failure));
    QTRY_VERIFY(p.sdkService.tasks().isEmpty());
    // The SDK never reached the registry on either path.
    QVERIFY(!p.sdkRegistry.contains(Packages::SDK_ID));
}

void tst_Pipeline::progressBeyondFourGiBRisesSteadily()
{
    Packages p;
    QVERIFY(p.offerSdk());
    p.f.rest.script = ScriptedDownloads::Script::Hold;
    std::unique_ptr<Pipeline> pipeline = p.sdkPipeline();
    QVector<uint> seen;
    QObject::connect(pipeline.get(), &Pipeline::progressChanged,
                     [&seen](uint current, uint) { seen << current; });
    pipeline->run();
    // The held transfer's first report.
    QTRY_VERIFY(!seen.isEmpty());
    // The held transfer's first report is dropped so seen starts at the test's own emissions.
    seen.clear();

    const qint64 total = qint64(6) << 30;
    // total / 24 divides 6 GiB exactly, so the loop emits 25 reports, 0 through the total.
    for (qint64 received = 0; received <= total; received += total / 24)
        emit p.f.rest.lastTransfer()->downloadProgress(received, total);

    QCOMPARE(seen.size(), 25);
    QCOMPARE(seen.first(), 0u);
    QCOMPARE(seen.last(), 100u);
    // Each step is about 4 percent, so every report has to rise strictly; a 32-bit overflow would
    // show as a fall.
    for (int i = 1; i < seen.size(); ++i)
        QVERIFY2(seen[i] > seen[i - 1], qPrintable(QString::number(i)));
    // The held transfer is cancelled so nothing stays queued after the test.
    p.sdkService.cancel(Packages::SDK_ID);
}

void tst_Pipeline::otherTasksAndNullTasksAreIgnored()
{
    Packages p;
    QVERIFY(p.offerTemplate());
    p.f.rest.script = ScriptedDownloads::Script::Hold;
    std::unique_ptr<Pipeline> pipeline = p.templatePipeline();
    Reports reports(pipeline);
    pipeline->run();
    QTRY_VERIFY(!reports.events.isEmpty());
    reports.events.clear();

    // Another id under the same service, so every signal below reaches the pipeline but concerns
    // another package.
    OtherTask other("other-template", QStringLiteral("Other"));
    emit p.templateService.enqueued(&other);
    other.setProgress(10, 20);
    other.setState(Pk::Task::State::Stopped);
    emit p.templateService.dequeued(&other);
    emit p.templateService.installed("other-template", p.f.path(QStringLiteral("elsewhere")));
    emit p.templateRegistry.added("other-template");
    // A null task is expected to trip a soft assertion mentioning "task" instead of being used.
    Fakes::expectSoftAssertion("task");
    emit p.templateService.enqueued(nullptr);
    Fakes::expectSoftAssertion("task");
    emit p.templateService.dequeued(nullptr);

    // None of those signals made the pipeline report or move its progress.
    QVERIFY(reports.events.isEmpty());
    QCOMPARE(pipeline->current(), 0u);
    // Its own template's cancel still reaches it, and failed is emitted at once, without waiting.
    p.templateService.cancel(Packages::TEMPLATE_ID);
    QCOMPARE(reports.events, QStringList{QStringLiteral("failed")});
}

void tst_Pipeline::templatePipelineRecordsItsFolder()
{
    Packages p;
    QVERIFY(p.offerTemplate());
    std::unique_ptr<Pipeline> pipeline = p.templatePipeline();
    Reports reports(pipeline);
    // The registry's added is spied to check the template is recorded once.
    QSignalSpy added(&p.templateRegistry, &Pk::Private::RegistrySignals::added);
    QStringList taskNames;
    QObject::connect(&p.templateService, &Pk::PackageService::enqueued,
                     [&taskNames](Pk::Task *task) { taskNames << task->name(); });

    pipeline->run();

    QTRY_VERIFY(reports.ended());
    QCOMPARE(reports.events.last(), QStringLiteral("finished"));
    QCOMPARE(added.count(), 1);
    QVERIFY(p.templateRegistry.contains(Packages::TEMPLATE_ID));
    // The folder recorded lies under the fixture's data location.
    QVERIFY(p.templateRegistry.element(Packages::TEMPLATE_ID).path.startsWith(p.f.dataLocation()));
    // The first task queued is named with the template's title, not its id.
    QCOMPARE(taskNames.value(0), QString::fromLatin1(Packages::TEMPLATE_TITLE));
}

void tst_Pipeline::templateFolderRecordedElsewhereFinishesOnce()
{
    Packages p;
    QVERIFY(p.offerTemplate());
    // The templates page records installed folders itself, before the pipeline sees them.
    QObject::connect(&p.templateService, &Pk::PackageService::installed, &p.templateRegistry,
                     [&p](const QByteArray &, const QString &path) { p.templateRegistry.import(path); });
    std::unique_ptr<Pipeline> pipeline = p.templatePipeline();
    Reports reports(pipeline);

    pipeline->run();

    QTRY_VERIFY(reports.ended());
    // The pipeline is expected to finish once, although its folder was recorded by someone else.
    QCOMPARE(reports.events.count(QStringLiteral("finished")), 1);
    QVERIFY(!reports.events.contains(QStringLiteral("failed")));
    QTRY_VERIFY(p.templateService.tasks().isEmpty());
}

void tst_Pipeline::templateImportErrorFails()
{
    Packages p;
    QVERIFY(p.offerTemplate());
    // An archive whose manifest is text that cannot be read, so unpacking works but the import
    // fails.
    p.f.rest.archives[Packages::TEMPLATE_ID] =
        Fakes::makePackageArchive(p.f.dir.path(), "pkg", {}, "this is no manifest");
    std::unique_ptr<Pipeline> pipeline = p.templatePipeline();
    Reports reports(pipeline, true);

    pipeline->run();

    QTRY_VERIFY(reports.ended());
    QCOMPARE(reports.events.last(), QStringLiteral("failed"));
    QCOMPARE(reports.failure,
             tl::optional<CreationFailure>(
                 CreationFailure{Reason::TemplateImportFailed, {}, {}, App::CreationStep::Package::Template}));
    // A failed import leaves the template out of the registry.
    QVERIFY(!p.templateRegistry.contains(Packages::TEMPLATE_ID));
}

// The step follows the package task the queue shows: its kind, its percent and whether it
// waits; of two children the one that stands still is named first.
void tst_Pipeline::stepNamesTheTaskAndWhyItStandsStill()
{
    using Step = App::CreationStep;
    Packages p;
    QVERIFY(p.offerSdk());
    QVERIFY(p.offerTemplate());
    p.f.rest.script = ScriptedDownloads::Script::Hold;
    std::vector<std::unique_ptr<Pipeline>> children;
    children.push_back(p.sdkPipeline());
    children.push_back(p.templatePipeline());
    // The parallel pipeline owns both children from here on.
    std::unique_ptr<Pipeline> parallel = std::make_unique<App::Private::ParallelPipeline>(std::move(children));
    QSignalSpy changed(parallel.get(), &Pipeline::stepChanged);
    // Before run() the step is the default one.
    QCOMPARE(parallel->step(), Step{});

    parallel->run();
    QTRY_COMPARE(p.f.rest.transfers.size(), std::size_t(2));
    QTRY_COMPARE(parallel->step().percent, 0);
    // With both transfers at 0 and neither holding, the SDK is named.
    QCOMPARE(parallel->step(), (Step{Step::Package::Sdk, Step::Phase::Download, 0, Step::Hold::None}));
    QVERIFY(!changed.isEmpty());

    const qint64 size = p.f.rest.archives.value(Packages::SDK_ID).size();
    // transfers[0] is taken as the SDK's, the first request made.
    p.f.rest.transfers[0].lock()->write(size / 2);
    // With a size of 1000, half is 500 × 100 / 1000 = 50.
    const int half = int(size / 2 * 100 / size);
    QCOMPARE(parallel->step(), (Step{Step::Package::Sdk, Step::Phase::Download, half, Step::Hold::None}));

    // The template's transfer fails on the network, so its task waits and is named ahead of the
    // moving SDK.
    p.f.rest.transfers[1].lock()->failNetwork();
    QCOMPARE(parallel->step().package, Step::Package::Template);
    QCOMPARE(parallel->step().hold, Step::Hold::Waiting);

    p.sdkService.tasks().at(0)->pause();
    // The paused SDK is expected to be named over the waiting template, with the percent it had.
    QCOMPARE(parallel->step(), (Step{Step::Package::Sdk, Step::Phase::Download, half, Step::Hold::Paused}));
    // Both tasks are cancelled so no queue stays busy after the test.
    p.sdkService.cancel(Packages::SDK_ID);
    p.templateService.cancel(Packages::TEMPLATE_ID);
}

void tst_Pipeline::parallelCountsOnlyWhatIsDownloaded()
{
    Packages p;
    QVERIFY(p.offerSdk());
    QVERIFY(p.offerTemplate());
    // The SDK is already installed, so only the template is downloaded.
    QVERIFY(!p.installSdkFolder().isEmpty());
    p.f.rest.script = ScriptedDownloads::Script::Hold;
    std::vector<std::unique_ptr<Pipeline>> children;
    children.push_back(p.sdkPipeline());
    children.push_back(p.templatePipeline());
    std::unique_ptr<Pipeline> parallel = std::make_unique<App::Private::ParallelPipeline>(std::move(children));
    Reports reports(parallel);

    parallel->run();
    QTRY_VERIFY(p.f.rest.lastTransfer());
    const std::shared_ptr<Fakes::ScriptedResource> transfer = p.f.rest.lastTransfer();
    transfer->write(p.f.rest.archives.value(Packages::TEMPLATE_ID).size() / 2);
    transfer->writeAll();
    transfer->finishOk();

    QTRY_VERIFY(reports.ended());
    QCOMPARE(reports.events.last(), QStringLiteral("finished"));
    QCOMPARE(reports.events.count(QStringLiteral("finished")), 1);
    // Every progress report is out of 200, the template's alone; the installed SDK adds nothing.
    for (const QString &event : reports.events.mid(0, reports.events.size() - 1))
        QVERIFY2(event.endsWith(QStringLiteral("/200")), qPrintable(event));
    QCOMPARE(parallel->total(), 200u);
    // Past 100 means the template's unpacking counted on top of its download.
    QVERIFY(parallel->current() > 100);
}

void tst_Pipeline::parallelFinishesWhenEveryChildFinished()
{
    std::vector<std::unique_ptr<Pipeline>> children;
    auto *first = new Fakes::Pipeline;
    auto *second = new Fakes::Pipeline;
    // first finishes inside run(); second waits until the test ends it.
    first->onRun = Fakes::Pipeline::OnRun::Finish;
    // emplace_back hands the raw pointers to unique_ptrs; first and second stay usable only while
    // the parallel pipeline lives.
    children.emplace_back(first);
    children.emplace_back(second);
    std::unique_ptr<Pipeline> parallel = std::make_unique<App::Private::ParallelPipeline>(std::move(children));
    Reports reports(parallel);

    parallel->run();
    QCOMPARE(first->runs(), 1);
    QCOMPARE(second->runs(), 1);
    second->report(50, 200);
    // The report of the one child still running is passed on as 50/200.
    QCOMPARE(reports.events, QStringList{QStringLiteral("50/200")});
    second->finish();
    // A report after the end changes nothing that was said.
    second->finish();

    // Only one finished, after second's first finish; the second call adds nothing.
    QCOMPARE(reports.events, (QStringList{QStringLiteral("50/200"), QStringLiteral("finished")}));
}

void tst_Pipeline::parallelReportsTheFirstFailureOnce()
{
    std::vector<std::unique_ptr<Pipeline>> children;
    auto *first = new Fakes::Pipeline;
    auto *second = new Fakes::Pipeline;
    auto *third = new Fakes::Pipeline;
    children.emplace_back(first);
    children.emplace_back(second);
    children.emplace_back(third);
    std::unique_ptr<Pipeline> parallel = std::make_unique<App::Private::ParallelPipeline>(std::move(children));
    Reports reports(parallel);
    parallel->run();

    // first finishing leaves the parallel pipeline running; second's failure ends it.
    first->finish();
    second->failWith(CreationFailure::installRefused(Pk::Error::FolderUnavailable));
    // A later failure and a later finish from third are not reported.
    third->failWith(CreationFailure{Reason::DownloadStopped, {}, {}});
    third->finish();

    QCOMPARE(reports.events, QStringList{QStringLiteral("failed")});
    QCOMPARE(reports.failure, tl::optional<CreationFailure>(
                                  CreationFailure::installRefused(Pk::Error::FolderUnavailable)));
    // failure() on the parallel pipeline gives the same first failure as the signal did.
    QCOMPARE(parallel->failure(), reports.failure);
}

void tst_Pipeline::parallelDestroyedByASynchronousEnd_data()
{
    QTest::addColumn<Fakes::Pipeline::OnRun>("firstOnRun");
    QTest::addColumn<bool>("secondFinishesInRun");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("secondRuns");
    // first fails inside run(), the owner destroys the parallel pipeline, and second never runs.
    QTest::newRow("first fails") << Fakes::Pipeline::OnRun::Fail << false << "failed" << 0;
    // first and second finish inside their runs, so third runs and its finish ends the whole.
    QTest::newRow("last finishes") << Fakes::Pipeline::OnRun::Finish << true << "finished" << 1;
}

// The owner destroys the pipeline, with its children, inside a child's run(): no further child
// starts and nothing of the pipeline is touched (the sanitizer build checks the latter).
void tst_Pipeline::parallelDestroyedByASynchronousEnd()
{
    QFETCH(Fakes::Pipeline::OnRun, firstOnRun);
    QFETCH(bool, secondFinishesInRun);
    QFETCH(QString, event);
    QFETCH(int, secondRuns);

    std::vector<std::unique_ptr<Pipeline>> children;
    auto *first = new Fakes::Pipeline;
    auto *second = new Fakes::Pipeline;
    auto *third = new Fakes::Pipeline;
    first->onRun = firstOnRun;
    // Without this, second stays running and the parallel pipeline only ends through first.
    if (secondFinishesInRun)
        second->onRun = Fakes::Pipeline::OnRun::Finish;
    third->onRun = Fakes::Pipeline::OnRun::Finish;
    QSignalSpy secondRan(second, &Fakes::Pipeline::ran);
    QSignalSpy thirdRan(third, &Fakes::Pipeline::ran);
    children.emplace_back(first);
    children.emplace_back(second);
    children.emplace_back(third);
    std::unique_ptr<Pipeline> parallel = std::make_unique<App::Private::ParallelPipeline>(std::move(children));
    // deleteOnEnd destroys the parallel pipeline, and its children, from inside a child's run().
    Reports reports(parallel, true);

    parallel->run();

    QVERIFY(!parallel);
    QCOMPARE(reports.events, QStringList{event});
    QCOMPARE(secondRan.count(), secondRuns);
    // third runs only when second finished inside run(); in the failing row destruction stops it
    // first.
    QCOMPARE(thirdRan.count(), secondFinishesInRun ? 1 : 0);
}

void tst_Pipeline::parallelWithoutChildrenNeverEnds()
{
    std::unique_ptr<Pipeline> parallel = std::make_unique<App::Private::ParallelPipeline>(
        std::vector<std::unique_ptr<Pipeline>>{});
    Reports reports(parallel);
    // processEvents flushes any queued emission, so an end delayed to the event loop would still
    // be seen.
    parallel->run();
    QCoreApplication::processEvents();
    QVERIFY(reports.events.isEmpty());
    // With no children nothing is counted, and nothing is reported.
    QCOMPARE(parallel->total(), 0u);
}

// A QCoreApplication main that runs every private slot in order.
QTEST_GUILESS_MAIN(tst_Pipeline)
#include "tst_pipeline.moc"
