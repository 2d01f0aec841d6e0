#include "Registry.h"

#include <project/Logging.h>

#include <base/SoftAssert.h>
#include <config/ISettings.h>
#include <fs/IFileSystem.h>
#include <fs/Place.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace Pr::Private {
namespace {

const QString BINARIES_TAG = QStringLiteral("binaries");

// The folder of a project file as projects are told apart: one folder is one project, under
// any of its names.
QString projectFolder(const QString &filepath)
{
    return Fs::getPath(Fs::resolvedPath(filepath));
}

// The project file a listed path stands for. Earlier versions listed a project file that is a
// link as the link, and its folder among the user's files was then taken for the project's: it
// is the regular file the link leads to, as an import registers it. Any other path, a link that
// leads nowhere included, is itself.
QString listedProjectFile(const QString &filepath)
{
    const QFileInfo info(filepath);
    return info.isSymLink() && info.isFile() ? Fs::resolvedPath(filepath) : filepath;
}

} // namespace

Registry::Registry(Fs::IFileSystem &fs, Cf::ISettings &settings)
    : fs_(fs)
    , settings_(settings)
    , files_(fs)
{
}

Registry::Load Registry::prepareLoad()
{
    const QVector<Cf::Project> entries = settings_.getProjects();
    const Fs::IFileSystem &fs = fs_;
    const ProjectFiles files = files_;
    return [this, entries, &fs, files](const std::atomic<bool> &cancelled) -> Publish {
        std::shared_ptr<Loaded> loaded = read(fs, files, entries, cancelled);
        if (!loaded)
            return [] {};
        return [this, loaded] { publish(*loaded); };
    };
}

std::shared_ptr<Registry::Loaded> Registry::read(const Fs::IFileSystem &fs, const ProjectFiles &files,
                                                 const QVector<Cf::Project> &entries,
                                                 const std::atomic<bool> &cancelled)
{
    auto loaded = std::make_shared<Loaded>();
    loaded->kept.reserve(entries.size());
    // Each project folder met to the entry's path that named it first.
    QHash<QString, QString> seen;
    for (const Cf::Project &entry : entries) {
        if (cancelled.load())
            return nullptr;
        const QString &path = entry.filepath;
        if (path.isEmpty()) {
            loaded->kept.append(entry);
            continue;
        }
        // Only the repeated entry goes, its file untouched: the first one of the folder is the
        // one loaded now.
        const QString folder = projectFolder(path);
        const QString place = Fs::placeKey(folder);
        const auto first = seen.constFind(place);
        if (first != seen.cend()) {
            qCWarning(log_cat) << "Project folder listed twice, later entry dropped:" << path
                               << "is also" << *first;
            continue;
        }
        seen.insert(place, path);

        const Cf::Project listed{entry.id, listedProjectFile(path)};
        const QString &file = listed.filepath;
        const tl::expected<QJsonObject, Error> object = files.readProjectFile(file);
        if (!object && object.error() == Error::FileNotFound) {
            // A file gone from an existing folder that can be looked into was deleted; anything
            // else (a drive not mounted, a folder made private, a file not readable now) may come
            // back, so the entry stays.
            const QString fileFolder = Fs::getPath(file);
            if (!fs.isFile(file) && fs.isDir(fileFolder) && Fs::PlaceCheck().canBeLookedAt(fileFolder))
                continue;
            qCWarning(log_cat) << "Project file cannot be read, kept in the list:" << file;
            loaded->kept.append(listed);
            continue;
        }
        loaded->kept.append(listed);

        tl::expected<Project, Error> project = Project::fromRecord(object.value_or(QJsonObject()));
        if (!project) {
            qCWarning(log_cat) << (project.error() == Error::Invalid ? "Project name not usable, left unloaded:"
                                                                     : "Not a project file, left unloaded:")
                               << file;
            continue;
        }
        files.repair(*project, file, takenElsewhere(loaded->index, folder));
        append(loaded->projects, loaded->index, entry.id, std::move(*project), file, folder);
    }
    loaded->listChanged = loaded->kept != entries;
    return loaded;
}

void Registry::publish(Loaded &loaded)
{
    // Swapping keeps the index's positions valid: they now point into this registry's list.
    projects_.swap(loaded.projects);
    id2projects_it_.swap(loaded.index);
    if (loaded.listChanged)
        settings_.setProjects(loaded.kept);
}

void Registry::deinit()
{
    id2projects_it_.clear();
    projects_.clear();
}

tl::expected<Project, Error> Registry::findById(const QString &id) const
{
    const auto it = id2projects_it_.constFind(id);
    if (it == id2projects_it_.cend())
        return tl::make_unexpected(Error::NotFound);
    return (*it)->project;
}

tl::expected<Project, Error> Registry::findByPath(const QString &folder) const
{
    const QString cleaned = QDir::cleanPath(folder);
    const QString place = Fs::placeKey(folder);
    for (const Entry &entry : projects_) {
        if (Fs::placeKey(entry.folder) == place || QDir::cleanPath(Fs::getPath(entry.filepath)) == cleaned)
            return entry.project;
    }
    return tl::make_unexpected(Error::NotFound);
}

tl::expected<QString, Error> Registry::findPath(const QString &id) const
{
    return findProjectFilepath(id).map([](const QString &path) { return Fs::getPath(path); });
}

tl::expected<QString, Error> Registry::findProjectFilepath(const QString &id) const
{
    const auto it = id2projects_it_.constFind(id);
    if (it == id2projects_it_.cend())
        return tl::make_unexpected(Error::NotFound);
    return (*it)->filepath;
}

QVector<IdProjectPair> Registry::getProjects() const
{
    QVector<IdProjectPair> pairs;
    pairs.reserve(int(projects_.size()));
    for (const Entry &entry : projects_)
        pairs.append(IdProjectPair{entry.id, entry.project});
    return pairs;
}

tl::expected<QString, Error> Registry::import(const QString &filepath)
{
    // A project file that is a link makes the folder it leads into the project's, not the one
    // the link lies in among the user's files.
    const QString path = Fs::resolvedPath(filepath);
    const QString folder = Fs::getPath(path);
    if (findByPath(folder))
        return tl::make_unexpected(Error::AlreadyExists);
    tl::expected<Project, Error> project = files_.readProject(path);
    if (!project) {
        const Error error = project.error();
        const bool told = error == Error::FileNotFound || error == Error::Invalid || error == Error::UnsupportedVersion;
        return tl::make_unexpected(told ? error : Error::InvalidFormat);
    }
    files_.repair(*project, path, takenElsewhere(id2projects_it_, folder));
    const QString id = project->id;
    append(projects_, id2projects_it_, id, std::move(*project), path, folder);
    settings_.addProject(Cf::Project{id, path});
    return id;
}

tl::expected<void, Error> Registry::update(const QString &id, Project project)
{
    BASE_ASSERT(id2projects_it_.contains(id), return tl::make_unexpected(Error::NotFound));
    Entry &entry = *id2projects_it_.value(id);
    // The entry changes only to what the file then holds.
    const tl::expected<Project, Error> written = files_.update_file(entry.filepath, entry.project, project);
    if (!written)
        return tl::make_unexpected(written.error());
    entry.project = *written;
    return {};
}

tl::expected<bool, Error> Registry::refresh(const QString &id)
{
    BASE_ASSERT(id2projects_it_.contains(id), return tl::make_unexpected(Error::NotFound));
    Entry &entry = *id2projects_it_.value(id);
    // The entry stays as it is until the file has read whole as this project: a file caught half
    // written, or one that now holds another project, changes nothing.
    tl::expected<Project, Error> project = files_.readProject(entry.filepath);
    if (!project)
        return tl::make_unexpected(project.error());
    if (project->id != id)
        return tl::make_unexpected(Error::InvalidFormat);
    const bool changed = *project != entry.project || !project->settings.isIdentical(entry.project.settings);
    entry.project = std::move(*project);
    return changed;
}

tl::expected<void, Error> Registry::removeById(const QString &id)
{
    const auto it = id2projects_it_.find(id);
    if (it == id2projects_it_.end())
        return tl::make_unexpected(Error::NotFound);
    const Cf::Project removed{id, (*it)->filepath};
    erase(*it);

    // Only this project's entry: another entry may share the id.
    QVector<Cf::Project> entries = settings_.getProjects();
    entries.removeAll(removed);
    settings_.setProjects(entries);
    return {};
}

tl::expected<bool, Error> Registry::checkProjectIntegrity(const QString &id) const
{
    const tl::expected<FileList, Error> files = loadFileList(id);
    if (!files)
        return tl::make_unexpected(files.error());
    if (files->isEmpty())
        return false;
    const QString folder = Fs::getPath((*id2projects_it_.value(id)).filepath);
    for (const QString &path : files->findByTag(BINARIES_TAG)) {
        if (!fs_.isFile(Fs::join(folder, path)))
            return false;
    }
    return true;
}

tl::expected<FileList, Error> Registry::loadFileList(const QString &id) const
{
    const tl::expected<QString, Error> filepath = findProjectFilepath(id);
    if (!filepath)
        return tl::make_unexpected(filepath.error());
    return files_.readFileList(*filepath);
}

void Registry::append(Entries &projects, Index &index, const QString &id, Project project,
                      const QString &filepath, const QString &folder)
{
    projects.push_back(Entry{id, std::move(project), filepath, folder});
    index.insert(id, std::prev(projects.end()));
}

ProjectFiles::IsTakenElsewhere Registry::takenElsewhere(const Index &index, const QString &folder)
{
    return [&index, folder](const QString &id) {
        const auto it = index.constFind(id);
        return it != index.cend() && !Fs::isSamePlace((*it)->folder, folder);
    };
}

void Registry::erase(Entries::iterator entry)
{
    const QString id = entry->id;
    projects_.erase(entry);
    id2projects_it_.remove(id);
    for (auto it = projects_.end(); it != projects_.begin();) {
        --it;
        if (it->id == id) {
            id2projects_it_.insert(id, it);
            break;
        }
    }
}

} // namespace Pr::Private
