#include "Registry.h"

#include <project/Logging.h>
#include <project/Rules.h>

#include <base/SoftAssert.h>
#include <config/ISettings.h>
#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <package/Parse.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSet>

namespace Pr::Private {
namespace {

const QString BINARIES_TAG = QStringLiteral("binaries");
// A project file is a few kilobytes of JSON; more is not one.
constexpr qint64 PROJECT_FILE_SIZE_LIMIT = 64 * 1024 * 1024;
const QString SAMPLES_PACK_FILTER = QStringLiteral("*.sample");

// Folders compare in their cleaned form, whatever spelling the list or a caller used.
QString cleanFolder(const QString &path)
{
    return QDir::cleanPath(path);
}

// Replaces the text in both separator forms.
void replaceBothForms(QString &text, const QString &path, const QString &placeholder)
{
    if (path.isEmpty())
        return;
    text.replace(path, placeholder);
    QString backslashed = path;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    text.replace(backslashed, placeholder);
}

} // namespace

Registry::Registry(Fs::IFileSystem &fs, Cf::ISettings &settings)
    : fs_(fs)
    , settings_(settings)
{
}

void Registry::init()
{
    const QVector<Cf::Project> entries = settings_.getProjects();
    QVector<Cf::Project> kept;
    kept.reserve(entries.size());
    QSet<QString> seen;
    for (const Cf::Project &entry : entries) {
        const QString &path = entry.filepath;
        if (path.isEmpty()) {
            kept.append(entry);
            continue;
        }
        // Only the repeated entry goes: the first one with this path is the one loaded now.
        if (seen.contains(path))
            continue;
        seen.insert(path);

        const tl::expected<QByteArray, Fs::Error> bytes = fs_.readFile(path, PROJECT_FILE_SIZE_LIMIT);
        if (!bytes) {
            // A file gone from an existing folder was deleted; anything else (a drive not
            // mounted, a file not readable now) may come back, so the entry stays.
            if (!fs_.isFile(path) && fs_.isDir(Fs::getPath(path)))
                continue;
            qCWarning(log_cat) << "Project file cannot be read, kept in the list:" << path;
            kept.append(entry);
            continue;
        }
        kept.append(entry);

        const QJsonObject object = QJsonDocument::fromJson(*bytes).object();
        tl::expected<Project, Error> project = Project::fromJson(object);
        if (!project) {
            qCWarning(log_cat) << "Not a project file, left unloaded:" << path;
            continue;
        }
        repair(*project, path);
        append(entry.id, std::move(*project), path);
    }
    if (kept.size() != entries.size())
        settings_.setProjects(kept);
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
    const QString wanted = cleanFolder(folder);
    for (const Entry &entry : projects_) {
        if (cleanFolder(Fs::getPath(entry.filepath)) == wanted)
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
    const QString path = QDir::cleanPath(QFileInfo(filepath).absoluteFilePath());
    if (findByPath(Fs::getPath(path)))
        return tl::make_unexpected(Error::AlreadyExists);
    tl::expected<Project, Error> project = readProject(path);
    if (!project) {
        return tl::make_unexpected(project.error() == Error::FileNotFound ? Error::FileNotFound
                                                                          : Error::InvalidFormat);
    }
    repair(*project, path);
    const QString id = project->id;
    append(id, std::move(*project), path);
    settings_.addProject(Cf::Project{id, path});
    return id;
}

tl::expected<void, Error> Registry::update(const QString &id, Project project)
{
    BASE_ASSERT(id2projects_it_.contains(id), return tl::make_unexpected(Error::NotFound));
    Entry &entry = *id2projects_it_.value(id);
    const tl::expected<FileList, Error> files = loadFileList(id);
    if (!files)
        return tl::make_unexpected(files.error());
    const tl::expected<void, Error> written = update_file(entry.filepath, project, *files);
    if (!written)
        return written;
    entry.project = std::move(project);
    return {};
}

tl::expected<void, Error> Registry::refresh(const QString &id)
{
    BASE_ASSERT(id2projects_it_.contains(id), return tl::make_unexpected(Error::NotFound));
    const Entries::iterator entry = id2projects_it_.value(id);
    const QString filepath = entry->filepath;
    erase(entry);
    tl::expected<Project, Error> project = readProject(filepath);
    if (!project)
        return tl::make_unexpected(project.error());
    append(id, std::move(*project), filepath);
    return {};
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
    return readProjectFile(*filepath).and_then(
        [](const QJsonObject &object) { return Project::extractFileList(object); });
}

tl::expected<QJsonObject, Error> Registry::readProjectFile(const QString &filepath) const
{
    const tl::expected<QByteArray, Fs::Error> bytes = fs_.readFile(filepath, PROJECT_FILE_SIZE_LIMIT);
    if (!bytes)
        return tl::make_unexpected(Error::FileNotFound);
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return tl::make_unexpected(Error::InvalidFormat);
    return document.object();
}

tl::expected<Project, Error> Registry::readProject(const QString &filepath) const
{
    return readProjectFile(filepath).and_then(
        [](const QJsonObject &object) { return Project::fromJson(object); });
}

tl::expected<void, Error> Registry::update_file(const QString &filepath, const Project &project,
                                                const FileList &files) const
{
    const QByteArray bytes =
        QJsonDocument(Project::toJson(project, files)).toJson(QJsonDocument::Indented);
    if (!fs_.writeFile(filepath, bytes))
        return tl::make_unexpected(Error::WriteFailed);
    return {};
}

void Registry::repair(Project &project, const QString &filepath) const
{
    const QString folder = Fs::getPath(filepath);
    const bool idChanged = repairId(project);
    const bool packChanged = repairSamplesPack(project, folder);
    const bool ideChanged = repairIdeSettings(project, folder);
    if (!idChanged && !packChanged && !ideChanged)
        return;
    const tl::expected<FileList, Error> files =
        readProjectFile(filepath).and_then(
            [](const QJsonObject &object) { return Project::extractFileList(object); });
    if (!files)
        return;
    BASE_ASSERT(update_file(filepath, project, files.value()), );
}

bool Registry::repairId(Project &project) const
{
    if (!project.id.isEmpty() && !id2projects_it_.contains(project.id))
        return false;
    project.id = Project::generateProjectId();
    return true;
}

bool Registry::repairSamplesPack(Project &project, const QString &folder) const
{
    if (!project.settings.samplesPackId.isEmpty())
        return false;
    const QStringList files = fs_.getFiles(folder, {SAMPLES_PACK_FILTER}, {});
    if (files.isEmpty())
        return false;
    const QString path = Fs::join(folder, files.first());
    const auto pack = Pk::Private::toSamplesPack(path);
    if (!pack) {
        qCWarning(log_cat) << "Failed to migrate project: invalid samples pack file" << path;
        return false;
    }
    project.settings.samplesPackId = pack->id;
    return true;
}

bool Registry::repairIdeSettings(Project &project, const QString &folder)
{
    if (!project.ideSettings || project.ideSettings->configVersion > 0)
        return false;
    IdeSettings &ide = *project.ideSettings;
    if (ide.args.isEmpty()) {
        ide.args = IdeSettings::getFolderPlaceholder();
    } else {
        replaceBothForms(ide.args, getIdeProjectFilepath(project, folder),
                         IdeSettings::getFilePlaceholder());
        replaceBothForms(ide.args, folder, IdeSettings::getFolderPlaceholder());
    }
    ide.configVersion = 1;
    return true;
}

void Registry::append(const QString &id, Project project, const QString &filepath)
{
    projects_.push_back(Entry{id, std::move(project), filepath});
    id2projects_it_.insert(id, std::prev(projects_.end()));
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
