#include "ProjectManager.h"

#include "private/Registry.h"

#include <base/SoftAssert.h>

namespace Pr {
namespace {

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

ProjectManager::~ProjectManager() = default;

bool ProjectManager::init()
{
    BASE_ASSERT((state_ == State::NotReady) || (state_ == State::Error), return false);
    registry_->init();
    // A registry that loaded nothing is still a usable, empty one.
    setState(State::Ready);
    return true;
}

void ProjectManager::deinit()
{
    registry_->deinit();
    setState(State::NotReady);
}

tl::expected<QString, Error> ProjectManager::import(const QString &filepath)
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    tl::expected<QString, Error> id = registry_->import(filepath);
    if (id)
        Q_EMIT added(*id);
    return id;
}

tl::expected<Project, Error> ProjectManager::find(const QString &id) const
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    return registry_->findById(id);
}

tl::expected<Project, Error> ProjectManager::findByPath(const QString &folder) const
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    return registry_->findByPath(folder);
}

tl::expected<QString, Error> ProjectManager::findPath(const QString &id) const
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    return registry_->findPath(id);
}

tl::expected<QString, Error> ProjectManager::findProjectFilepath(const QString &id) const
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    return registry_->findProjectFilepath(id);
}

tl::expected<QVector<IdProjectPair>, Error> ProjectManager::projects() const
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    return registry_->getProjects();
}

tl::expected<void, Error> ProjectManager::update(const QString &id, Project project)
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    const tl::expected<void, Error> result = registry_->update(id, std::move(project));
    if (result)
        Q_EMIT updated(id);
    return result;
}

tl::expected<void, Error> ProjectManager::refresh(const QString &id)
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    const tl::expected<void, Error> result = registry_->refresh(id);
    if (result)
        Q_EMIT updated(id);
    return result;
}

tl::expected<void, Error> ProjectManager::remove(const QString &id)
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    const tl::expected<void, Error> result = registry_->removeById(id);
    if (result)
        Q_EMIT removed(id);
    return result;
}

tl::optional<bool> ProjectManager::checkProjectIntegrity(const QString &id) const
{
    BASE_ASSERT(getState() == State::Ready, return tl::nullopt);
    const tl::expected<bool, Error> intact = registry_->checkProjectIntegrity(id);
    return intact ? tl::optional<bool>(*intact) : tl::nullopt;
}

tl::expected<Private::FileList, Error> ProjectManager::loadFileList(const QString &id) const
{
    BASE_ASSERT(getState() == State::Ready, return NOT_READY);
    return registry_->loadFileList(id);
}

void ProjectManager::setState(State state)
{
    state_ = state;
    Q_EMIT stateChanged();
}

} // namespace Pr
