/*
 * Wraps an IRegistry so that it is used only while a whole project list is in memory. init() takes
 * the list on the GUI thread through prepareLoad(), runs the reading on a job-queue worker, and
 * the filled future calls finish_load() back on the GUI thread, which publishes and enters Ready.
 * A generation counter and per-load cancel flags let deinit() and the destructor drop or stop a
 * load in flight. Every other operation checks is_usable() first and forwards to the registry,
 * signalling only when the registry call succeeded.
 */
#include "ProjectManager.h"

#include "private/Registry.h"

#include <base/SoftAssert.h>
#include <tbb/CallableJob.h>
#include <tbb/ContinuationFuture.h>
#include <tbb/Queue.h>

#include <QThread>

#include <algorithm>

namespace Pr {
namespace {

// One shared error value; it converts to each of the tl::expected return types below.
const auto NOT_READY = tl::make_unexpected(Error::Unspecified);

} // namespace

std::unique_ptr<ProjectManager> ProjectManager::create(Fs::IFileSystem &fs, Cf::ISettings &settings)
{
    return std::make_unique<ProjectManager>(std::make_unique<Private::Registry>(fs, settings));
}

ProjectManager::ProjectManager(std::unique_ptr<IRegistry> registry, QObject *parent)
    : QObject(parent)
    , registry_(std::move(registry))
{
}

ProjectManager::~ProjectManager()
{
    // A reading still under way uses the file system, which may go right after the manager.
    cancel_loads();
    // Waits on the calling thread, polling each millisecond, until every reading job has filled
    // its future; the cancel flags set just above make them end early.
    for (const RunningLoad &load : loads_) {
        while (!load.result->isReady())
            QThread::msleep(1);
    }
}

bool ProjectManager::init()
{
    BASE_ASSERT((state_ == State::NotReady) || (state_ == State::Error), return false);
    // Each init gets a new number; finish_load publishes only while that number is still the
    // current one.
    const quint64 generation = ++generation_;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    auto result = std::make_shared<Tbb::ContinuationFuture<IRegistry::Publish>>();
    // prepareLoad runs here on the GUI thread; only the returned reader and the shared flag go to
    // the worker, and the shared pointer keeps the flag alive however long the job runs.
    auto read = [load = registry_->prepareLoad(), cancelled] { return load(*cancelled); };
    loads_.push_back(RunningLoad{cancelled, result});
    setState(State::Loading);
    // Attached before the job can fill the future, so that it always runs later, from the loop.
    result->thenFuncImpl(this, [this, generation](const IRegistry::Publish &publish) {
        finish_load(generation, publish);
    });
    Tbb::Queue::instance()->enqueue(
        std::make_shared<Tbb::CallableJob<decltype(read)>>(std::move(read), result));
    return true;
}

void ProjectManager::deinit()
{
    // Raising the generation drops a load whose result is still to be delivered, even one already
    // read; its entry stays in loads_, so the destructor still waits for it.
    ++generation_;
    cancel_loads();
    registry_->deinit();
    setState(State::NotReady);
}

void ProjectManager::finish_load(quint64 generation, const IRegistry::Publish &publish)
{
    // Prunes every filled future, this one and any dropped earlier, before the generation test, so
    // stale loads are cleared too.
    loads_.erase(std::remove_if(loads_.begin(), loads_.end(),
                                [](const RunningLoad &load) { return load.result->isReady(); }),
                 loads_.end());
    // For init (1), deinit (2), init (3): the publish of load 1 arrives with 1 against 3 and is
    // skipped; after a deinit with no new init the state is NotReady and it is skipped as well.
    if (generation != generation_ || state_ != State::Loading)
        return;
    publish();
    // A registry that loaded nothing is still a usable, empty one.
    setState(State::Ready);
}

void ProjectManager::cancel_loads()
{
    for (const RunningLoad &load : loads_)
        load.cancelled->store(true);
}

tl::expected<QString, Error> ProjectManager::import(const QString &filepath)
{
    if (!is_usable())
        return NOT_READY;
    tl::expected<QString, Error> id = registry_->import(filepath);
    if (id)
        Q_EMIT added(*id);
    return id;
}

tl::expected<Project, Error> ProjectManager::find(const QString &id) const
{
    if (!is_usable())
        return NOT_READY;
    return registry_->findById(id);
}

tl::expected<Project, Error> ProjectManager::findByPath(const QString &folder) const
{
    if (!is_usable())
        return NOT_READY;
    return registry_->findByPath(folder);
}

tl::expected<QString, Error> ProjectManager::findPath(const QString &id) const
{
    if (!is_usable())
        return NOT_READY;
    return registry_->findPath(id);
}

tl::expected<QString, Error> ProjectManager::findProjectFilepath(const QString &id) const
{
    if (!is_usable())
        return NOT_READY;
    return registry_->findProjectFilepath(id);
}

tl::expected<QVector<IdProjectPair>, Error> ProjectManager::projects() const
{
    if (!is_usable())
        return NOT_READY;
    return registry_->getProjects();
}

tl::expected<void, Error> ProjectManager::update(const QString &id, Project project)
{
    if (!is_usable())
        return NOT_READY;
    const tl::expected<void, Error> result = registry_->update(id, std::move(project));
    if (result)
        Q_EMIT updated(id);
    return result;
}

tl::expected<void, Error> ProjectManager::refresh(const QString &id)
{
    if (!is_usable())
        return NOT_READY;
    const tl::expected<bool, Error> result = registry_->refresh(id);
    if (!result)
        return tl::make_unexpected(result.error());
    // Signals updated even when the registry reports no change, since its bool is dropped;
    // takeFileChanges signals only on true.
    Q_EMIT updated(id);
    return {};
}

tl::expected<bool, Error> ProjectManager::takeFileChanges(const QString &id)
{
    if (!is_usable())
        return NOT_READY;
    const tl::expected<bool, Error> changed = registry_->refresh(id);
    if (changed && *changed)
        Q_EMIT updated(id);
    return changed;
}

tl::expected<void, Error> ProjectManager::remove(const QString &id)
{
    if (!is_usable())
        return NOT_READY;
    const tl::expected<void, Error> result = registry_->removeById(id);
    if (result)
        Q_EMIT removed(id);
    return result;
}

tl::optional<bool> ProjectManager::checkProjectIntegrity(const QString &id) const
{
    if (!is_usable())
        return tl::nullopt;
    const tl::expected<bool, Error> intact = registry_->checkProjectIntegrity(id);
    // A registry error and an unusable manager both give no value.
    return intact ? tl::optional<bool>(*intact) : tl::nullopt;
}

tl::expected<Private::FileList, Error> ProjectManager::loadFileList(const QString &id) const
{
    if (!is_usable())
        return NOT_READY;
    return registry_->loadFileList(id);
}

bool ProjectManager::is_usable() const
{
    // Loading refuses without an assertion; NotReady and Error fail the soft assertion and refuse.
    if (state_ == State::Loading)
        return false;
    BASE_ASSERT(getState() == State::Ready, return false);
    return true;
}

void ProjectManager::setState(State state)
{
    // Emits on every call, even when the state does not change.
    state_ = state;
    Q_EMIT stateChanged();
}

} // namespace Pr
