/*
 * Defines the prerequisite pipelines. Each package pipeline checks the service's queue and the
 * registry, then joins or requests the package's tasks. It follows their progress and hold as a
 * step, and ends when the registry adds the package or when a followed task ends other than
 * completed. ParallelPipeline starts several children, sums their progress, forwards their steps,
 * and reports one finished() or the first failure. Every end goes through finished() or fail(),
 * whose receivers may destroy the emitter, so each path returns right after emitting.
 */
#include "Pipeline.h"

#include <base/SoftAssert.h>

#include <QPointer>

#include <limits>

namespace App::Private {

Pipeline::~Pipeline() = default;

uint Pipeline::current() const
{
    // The defaults for a pipeline that reports no progress: 0 of 0, and a step with no package.
    return 0;
}

uint Pipeline::total() const
{
    return 0;
}

CreationStep Pipeline::step() const
{
    return {};
}

void Pipeline::fail(tl::optional<CreationFailure> reason)
{
    // The reason is stored before the signal so that receivers can read it through failure().
    m_failure = std::move(reason);
    emit failed();
}

// For example, 50 of 200 gives 25, a current at or past the total gives 100, and an unknown total
// gives 0.
uint taskPercent(qint64 current, qint64 total)
{
    if (total <= 0 || current <= 0)
        return 0;
    if (current >= total)
        return 100;
    // current × 100 may not fit in 64 bits.
    return static_cast<uint>(static_cast<__int128>(current) * 100 / total);
}

namespace {

// The queue shows a download that retries as waiting, or as refused by the service when it
// answered with an error, and one that is suspended as paused.
CreationStep::Hold holdOf(const Pk::Task &task)
{
    switch (task.state()) {
    case Pk::Task::State::WaitingForRetry:
        return task.answeredWithError() ? CreationStep::Hold::ServiceError : CreationStep::Hold::Waiting;
    case Pk::Task::State::Paused:
    case Pk::Task::State::Suspended:
        return CreationStep::Hold::Paused;
    default:
        return CreationStep::Hold::None;
    }
}

} // namespace

template <class Service, class Registry>
void BasePipeline<Service, Registry>::fail_with(CreationFailure failure)
{
    // Each package pipeline's failure names its own package, so the caller need not set it.
    failure.package = kind();
    fail(failure);
}

template <class Service, class Registry>
bool BasePipeline<Service, Registry>::fail_if_being_removed()
{
    // A queued uninstall task with the same id fails the pipeline, whatever other tasks of the
    // package are queued.
    for (const Pk::Task *task : m_service.tasks()) {
        if (task->id() == m_packageId && task->type() == Pk::Task::Type::Uninstall) {
            fail_with({CreationFailure::Reason::PackageBeingRemoved, {}, {}});
            return true;
        }
    }
    return false;
}

template <class Service, class Registry>
void BasePipeline<Service, Registry>::run()
{
    if (fail_if_being_removed())
        return;
    // The package is already recorded, so the pipeline ends at once with its total left at 0 and
    // adds nothing to a parent's sum. Nothing may follow the emit.
    if (m_registry.contains(m_packageId)) {
        emit finished();
        return;
    }
    // The total is two percentages, download and unpacking, each up to 100.
    m_total = 200;
    // Before any install request, so that the task it queues is seen too.
    connect(&m_service, &Pk::PackageService::enqueued, this,
            [this](const Pk::Task *task) { on_enqueued(task); });
    connect(&m_service, &Pk::PackageService::dequeued, this,
            [this](const Pk::Task *task) { on_dequeued(task); });
    watch_installed();
    connect(&m_registry, &Pk::Private::RegistrySignals::added, this,
            [this](const QByteArray &id) { on_added(id); });
    // Joining existing tasks sends no install request, so installQueued is not emitted and the
    // owner will not stop work that others queued.
    if (join_queued_tasks())
        return;
    // A download that cannot start fails the pipeline inside install(), and a receiver of that
    // may destroy the pipeline.
    const QPointer<Pipeline> alive(this);
    const tl::optional<Pk::Result<void>> installing = install();
    // An empty result means the catalogue lacks the package. A samples pack always takes this
    // branch, since its pipeline never installs.
    if (!installing) {
        fail_with({CreationFailure::Reason::PackageUnknown, {}, {}});
    } else if (!*installing) {
        fail_with(CreationFailure::installRefused(installing->error()));
    } else if (alive && !failure()) {
        emit installQueued();
    }
}

template <class Service, class Registry>
bool BasePipeline<Service, Registry>::join_queued_tasks()
{
    // No task of the package is queued, so the caller asks for an install.
    if (!m_service.contains(m_packageId))
        return false;
    // A task being stopped ends stopped: the service queues a new one beside it.
    for (const Pk::Task *task : m_service.tasks()) {
        if (task->id() == m_packageId && !task->isStopping())
            connect_service_task(*task);
    }
    // Returns true even when every task was being stopped: the replacement task that the service
    // queues then reaches on_enqueued, which is already connected.
    return true;
}

template <class Service, class Registry>
void BasePipeline<Service, Registry>::on_enqueued(const Pk::Task *task)
{
    BASE_ASSERT(task, return);
    // Tasks of other packages in the same service are ignored.
    if (task->id() == m_packageId)
        connect_service_task(*task);
}

template <class Service, class Registry>
void BasePipeline<Service, Registry>::on_dequeued(const Pk::Task *task)
{
    BASE_ASSERT(task, return);
    // The end of a task of the package that it did not follow, such as one being stopped as it
    // began, is not its own.
    if (!m_followed.remove(task) || task->state() == Pk::Task::State::Completed)
        return;
    // A completed task is not success here, because success comes only from the registry's added.
    // Stopped means the user stopped it; any other end is a download failure.
    fail_with({task->state() == Pk::Task::State::Stopped ? CreationFailure::Reason::DownloadStopped
                                                         : CreationFailure::Reason::DownloadFailed,
               {}, {}});
}

template <class Service, class Registry>
void BasePipeline<Service, Registry>::on_added(const QByteArray &id)
{
    // The registry's added is the only success path for a package that had to be installed.
    if (id == m_packageId)
        emit finished();
}

template <class Service, class Registry>
void BasePipeline<Service, Registry>::connect_service_task(const Pk::Task &task)
{
    // Only tasks recorded here can end the pipeline through on_dequeued.
    m_followed.insert(&task);
    // Qt drops these connections when the task object is destroyed, so the captured reference is
    // not used after that.
    connect(&task, &Pk::Task::progressChanged, this, [this, &task] { on_task_progress(task); });
    connect(&task, &Pk::Task::stateChanged, this, [this, &task] { follow_step(task); });
    // Called once now, so the step shows the task's state before its first signal.
    follow_step(task);
}

template <class Service, class Registry>
void BasePipeline<Service, Registry>::on_task_progress(const Pk::Task &task)
{
    switch (task.type()) {
    case Pk::Task::Type::Download:
        // When the download is done (100) and unpacking is at 40, current is 140 of the total of
        // 200.
        m_downloadPercent = taskPercent(task.current(), task.total());
        break;
    case Pk::Task::Type::Unzip:
        m_unpackPercent = taskPercent(task.current(), task.total());
        break;
    default:
        break;
    }
    emit progressChanged(current(), total());
    // The task's percent is part of the step, so a progress change may change the step too.
    follow_step(task);
}

template <class Service, class Registry>
void BasePipeline<Service, Registry>::follow_step(const Pk::Task &task)
{
    CreationStep step;
    switch (task.type()) {
    case Pk::Task::Type::Download:
        step.phase = CreationStep::Phase::Download;
        break;
    case Pk::Task::Type::Unzip:
        step.phase = CreationStep::Phase::Install;
        break;
    default:
        // Other task types, such as an uninstall, leave the step as it was.
        return;
    }
    step.package = kind();
    // A task whose total is not known shows -1 rather than 0.
    step.percent = task.total() > 0 ? int(taskPercent(task.current(), task.total())) : -1;
    step.hold = holdOf(task);
    // An equal step emits nothing, so repeated progress signals at the same whole percent do not
    // reach listeners.
    if (step == m_step)
        return;
    m_step = step;
    emit stepChanged();
}

// The templates are defined in this file, so only these three service and registry pairs can be
// used, matching the extern declarations.
template class BasePipeline<Pk::SdkService, Pk::SdkRegistry>;
template class BasePipeline<Pk::TemplateService, Pk::TemplateRegistry>;
template class BasePipeline<Pk::SamplesPackService, Pk::SamplesPackRegistry>;

SdkPipeline::SdkPipeline(Pk::SdkProvider &provider, Pk::SdkService &service,
                         Pk::SdkRegistry &registry, QByteArray sdk_id)
    : BasePipeline(service, registry, std::move(sdk_id)), m_provider(provider)
{}

tl::optional<Pk::Result<void>> SdkPipeline::install()
{
    // The provider looks the SDK up in the catalogue by id; no SDK leads to PackageUnknown in
    // run().
    const tl::optional<Pk::Sdk> sdk = m_provider.getSdk(packageId());
    if (!sdk)
        return tl::nullopt;
    return service().install(*sdk, QString());
}

TemplatePipeline::TemplatePipeline(Pk::TemplateProvider &provider, Pk::TemplateService &service,
                                   Pk::TemplateRegistry &registry, QByteArray template_id,
                                   QString title, QString path)
    : BasePipeline(service, registry, std::move(template_id)), m_provider(provider),
      m_title(std::move(title)), m_path(std::move(path))
{}

void TemplatePipeline::watch_installed()
{
    // Connected before the registry's added, because run() calls this between the two.
    connect(&service(), &Pk::PackageService::installed, this,
            [this](const QByteArray &id, const QString &path) { on_installed(id, path); });
}

tl::optional<Pk::Result<void>> TemplatePipeline::install()
{
    const tl::optional<Pk::TemplateVersion> version = m_provider.getVersion(packageId());
    if (!version)
        return tl::nullopt;
    return service().install(*version, m_title, m_path);
}

void TemplatePipeline::on_installed(const QByteArray &id, const QString &path)
{
    // Nothing is needed for another id, or for an id that is already in the registry because
    // someone else recorded it.
    if (id != packageId() || registry().contains(id))
        return;
    // A successful import ends the pipeline through the registry's added: nothing of it may be
    // touched afterwards.
    const Pk::Result<QByteArray> imported = registry().import(path);
    // Only a failed import is handled here.
    if (!imported)
        fail_with({CreationFailure::Reason::TemplateImportFailed, {}, {}});
}

SamplesPackPipeline::SamplesPackPipeline(Pk::SamplesPackService &service, Pk::SamplesPackRegistry &registry,
                                         QByteArray samples_pack_id)
    : BasePipeline(service, registry, std::move(samples_pack_id))
{}

// Created without a parent. The children live in m_children and go with this pipeline. Each state
// starts Idle and each progress pair starts at 0 of 0.
ParallelPipeline::ParallelPipeline(std::vector<std::unique_ptr<Pipeline>> children)
    : Pipeline(nullptr), m_children(std::move(children)),
      m_childStates(m_children.size(), ChildState::Idle), m_childProgress(m_children.size())
{}

ParallelPipeline::~ParallelPipeline() = default;

void ParallelPipeline::run()
{
    // A child may end inside its run(), and the receiver of that end may destroy this pipeline
    // with all its children: then no further child is started.
    const QPointer<ParallelPipeline> alive(this);
    for (std::size_t index = 0; index < m_children.size(); ++index) {
        Pipeline &child = *m_children[index];
        // Each child is connected before its run(), so an end inside that run is caught.
        connect(&child, &Pipeline::finished, this, [this, index] { on_finished(index); });
        connect(&child, &Pipeline::failed, this, [this, index] { on_failed(index); });
        connect(&child, &Pipeline::progressChanged, this,
                [this, index](uint current, uint total) { on_progress_changed(index, current, total); });
        // The child's stepChanged is forwarded; listeners then call step() on this pipeline.
        connect(&child, &Pipeline::stepChanged, this, &Pipeline::stepChanged);
        // Running is set before run() because on_finished and on_failed ignore a child that is not
        // Running.
        m_childStates[index] = ChildState::Running;
        child.run();
        if (!alive)
            return;
    }
}

uint ParallelPipeline::current() const
{
    // Summed in 64 bits and capped at the uint maximum. Two packages to install give a total of
    // 400; a package that was already there adds 0.
    quint64 sum = 0;
    for (const auto &progress : m_childProgress)
        sum += progress.first;
    return static_cast<uint>(qMin<quint64>(sum, std::numeric_limits<uint>::max()));
}

uint ParallelPipeline::total() const
{
    quint64 sum = 0;
    for (const auto &progress : m_childProgress)
        sum += progress.second;
    return static_cast<uint>(qMin<quint64>(sum, std::numeric_limits<uint>::max()));
}

CreationStep ParallelPipeline::step() const
{
    CreationStep shown;
    for (std::size_t index = 0; index < m_children.size(); ++index) {
        if (m_childStates[index] != ChildState::Running)
            continue;
        const CreationStep step = m_children[index]->step();
        // A child that stands still is returned at once. Otherwise shown keeps the first running
        // child that has a package, or the empty step if none has one.
        if (step.package != CreationStep::Package::None && step.hold != CreationStep::Hold::None)
            return step;
        if (shown.package == CreationStep::Package::None)
            shown = step;
    }
    return shown;
}

void ParallelPipeline::on_finished(std::size_t index)
{
    // Late or repeated signals from a child that already ended are dropped.
    if (index >= m_children.size() || m_childStates[index] != ChildState::Running)
        return;
    m_childStates[index] = ChildState::Finished;
    // The finished child's step is no longer the one shown.
    emit stepChanged();
    // Must stay last, because finished() may destroy this pipeline.
    check_if_tasks_ended();
}

void ParallelPipeline::check_if_tasks_ended()
{
    for (ChildState state : m_childStates) {
        // A Failed child keeps finished() from ever being emitted; a child is Idle only before
        // run() reaches it.
        if (state != ChildState::Finished)
            return;
    }
    emit finished();
}

void ParallelPipeline::on_failed(std::size_t index)
{
    if (index >= m_children.size() || m_childStates[index] != ChildState::Running)
        return;
    m_childStates[index] = ChildState::Failed;
    // Later failures are recorded but not reported again.
    if (m_failed)
        return;
    m_failed = true;
    // The child's failure already names its package. fail() may destroy this pipeline.
    fail(m_children[index]->failure());
}

void ParallelPipeline::on_progress_changed(std::size_t index, uint current, uint total)
{
    if (index >= m_children.size())
        return;
    // Progress is kept per child, so a repeated report replaces the last one rather than adding to
    // it.
    m_childProgress[index] = {current, total};
    emit progressChanged(this->current(), this->total());
}

} // namespace App::Private
