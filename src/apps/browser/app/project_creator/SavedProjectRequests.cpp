#include "SavedProjectRequests.h"

#include <browser/AppNamespace.h>
#include "ProjectCreator.h"

#include <fs/SaveFile.h>
#include <package/Registries.h>
#include <project/EditsSince.h>
#include <project/NameRules.h>
#include <project/provider/PackageProvider.h>
#include <project/registry/ProjectManager.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace App {
namespace {

// Far beyond any queue a user builds; a larger file is not one this program wrote.
constexpr qint64 MAX_REQUESTS_FILE_SIZE = 16 * 1024 * 1024;

// Plugin names and vendors become folder and file names inside the project.
bool isIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*\\z"));
    return identifier.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

template <typename Request>
void addIds(QSet<QString> &ids, const QVector<Request> &requests)
{
    for (const Request &request : requests)
        ids.insert(request.configuration.id);
}

// Appends the requests of `from` whose project has none in `ids` yet.
template <typename Request>
void appendOthers(QVector<Request> &to, const QVector<Request> &from, QSet<QString> &ids)
{
    for (const Request &request : from) {
        if (!ids.contains(request.configuration.id)) {
            ids.insert(request.configuration.id);
            to.append(request);
        }
    }
}

// The requests of an earlier run join the queue's; of two for one project the queued one stays.
void merge(ProjectCreatorSerializer::Data &data, const ProjectCreatorSerializer::Data &earlier)
{
    QSet<QString> ids;
    addIds(ids, data.creates);
    addIds(ids, data.configures);
    addIds(ids, data.crossOsUpgrades);
    appendOthers(data.creates, earlier.creates, ids);
    appendOthers(data.configures, earlier.configures, ids);
    appendOthers(data.crossOsUpgrades, earlier.crossOsUpgrades, ids);
}

// A project made from a samples pack is kept by the samples pack page instead, as an installation
// that it issues again, with the pack's demo, at the next session.
QVector<ProjectCreator::CreateRequest> withoutSamplesPackProjects(QVector<ProjectCreator::CreateRequest> creates)
{
    creates.erase(std::remove_if(creates.begin(), creates.end(),
                                 [](const ProjectCreator::CreateRequest &request) {
                                     return !request.configuration.samplesPackId.isEmpty();
                                 }),
                  creates.end());
    return creates;
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    return QDir::isAbsolutePath(path)
        && QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

} // namespace

SavedProjectRequests::SavedProjectRequests(QString path, ProjectCreator &creator, Pr::ProjectManager &projects,
                                           Pr::PackageProvider &packages, Pk::SdkRegistry &sdks,
                                           Pk::TemplateRegistry &templates)
    : m_path(std::move(path))
    , m_creator(creator)
    , m_projects(projects)
    , m_packages(packages)
    , m_sdks(sdks)
    , m_templates(templates)
{
    // A request enters the queue with its start; it leaves it just after its end is announced.
    connect(&m_creator, &ProjectCreator::taskStarted, this, &SavedProjectRequests::save);
    connect(&m_creator, &ProjectCreator::taskFinished, this, &SavedProjectRequests::save, Qt::QueuedConnection);
    connect(&m_creator, &ProjectCreator::taskFailed, this, &SavedProjectRequests::save, Qt::QueuedConnection);
    connect(&m_creator, &ProjectCreator::taskCancelled, this, &SavedProjectRequests::save, Qt::QueuedConnection);
}

void SavedProjectRequests::save()
{
    if (m_restoring)
        return;
    ProjectCreatorSerializer::Data data{withoutSamplesPackProjects(m_creator.pendingCreates()) + m_heldBack.creates,
                                        m_creator.pendingConfigures() + m_heldBack.configures,
                                        m_creator.pendingCrossOsUpgrades() + m_heldBack.crossOsUpgrades};
    if (!m_restored) {
        // Not restored yet: the restore waits for the project list, which an offline start or a
        // long list delays, and requests may be queued before it.
        const SavedFile &earlier = earlierRun();
        if (earlier.present && !earlier.data)
            return;
        if (earlier.data)
            merge(data, *earlier.data);
    }
    if (data.creates.isEmpty() && data.configures.isEmpty() && data.crossOsUpgrades.isEmpty()) {
        if (m_restored)
            removeFile();
        return;
    }
    QDir().mkpath(QFileInfo(m_path).path());
    // The file is replaced, never written through a link to somewhere else.
    Fs::SaveFile file(m_path);
    if (!file.open() || !ProjectCreatorSerializer::save(file.device(), data) || !file.commit())
        qCWarning(log_cat).noquote() << "Failed to save pending project creator state:" << m_path;
}

SavedProjectRequests::SavedFile SavedProjectRequests::readFile() const
{
    SavedFile saved;
    const QFileInfo info(m_path);
    saved.present = info.exists() || info.isSymLink();
    const bool readable =
        saved.present && !info.isSymLink() && info.isFile() && info.size() <= MAX_REQUESTS_FILE_SIZE;
    if (!readable)
        return saved;
    QFile file(m_path);
    saved.opened = file.open(QIODevice::ReadOnly);
    if (!saved.opened) {
        qCWarning(log_cat).noquote() << "Pending project creator state not read:" << file.errorString();
        return saved;
    }
    saved.data = ProjectCreatorSerializer::load(file);
    return saved;
}

// Read once: once this run has saved, the file holds its own requests too, ended ones among them.
const SavedProjectRequests::SavedFile &SavedProjectRequests::earlierRun()
{
    if (!m_earlier)
        m_earlier = readFile();
    return *m_earlier;
}

void SavedProjectRequests::restore(bool online)
{
    SavedFile saved = m_restored ? readFile() : earlierRun();
    m_earlier.reset();
    // What the file held is read: from now on the file holds the queue.
    m_restored = true;
    if (!saved.opened) {
        // Reported when it was read; kept, it would stop every save of this run.
        removeFile();
    } else if (saved.present && !saved.data) {
        qCWarning(log_cat) << "Failed to load pending project creator state";
        removeFile();
    }
    // The file holds the requests held back too, unless it is gone or could not be written.
    restoreFrom(saved.data ? std::move(*saved.data) : std::exchange(m_heldBack, {}), online);
}

void SavedProjectRequests::restoreFrom(ProjectCreatorSerializer::Data data, bool online)
{
    m_restoring = true;
    m_heldBack = {};
    const auto refused = [](const Pr::Config &config, const QString &reason) {
        qCWarning(log_cat).noquote() << QStringLiteral("Saved project request %1 dropped: %2").arg(config.id, reason);
    };
    const auto heldBack = [online, this](const Pr::Config &config, const QByteArray &templateId) {
        if (online || hasPackages(config.sdkId, templateId))
            return false;
        qCInfo(log_cat).noquote() << "Saved project request" << config.id << "waits for an online session";
        return true;
    };
    for (ProjectCreator::CreateRequest &request : data.creates) {
        const QString reason = refusal(request);
        if (!reason.isEmpty()) {
            refused(request.configuration, reason);
        } else if (heldBack(request.configuration, request.configuration.templateId)) {
            m_heldBack.creates.append(request);
        } else {
            if (!request.configuration.demoId.isEmpty()) {
                if (auto demo = m_packages.findDemoById(QString::fromLatin1(request.configuration.demoId)))
                    request.demo = std::move(*demo);
            }
            m_creator.create(std::move(request));
        }
    }
    for (ProjectCreator::ConfigureRequest &request : data.configures) {
        const QString reason = refusal(request);
        if (!reason.isEmpty())
            refused(request.configuration, reason);
        else if (heldBack(request.configuration, request.configuration.templateId))
            m_heldBack.configures.append(request);
        else
            m_creator.configure(std::move(request));
    }
    for (ProjectCreator::CrossOsUpgradeRequest &request : data.crossOsUpgrades) {
        const QString reason = refusal(request);
        if (!reason.isEmpty())
            refused(request.configuration, reason);
        else if (heldBack(request.configuration, request.project.settings.templateId))
            m_heldBack.crossOsUpgrades.append(request);
        else
            m_creator.crossOsUpgrade(std::move(request));
    }
    m_restoring = false;
    save();
}

QString SavedProjectRequests::refusal(const ProjectCreator::CreateRequest &request) const
{
    const QString reason = refusalOfConfig(request.configuration);
    if (!reason.isEmpty())
        return reason;
    if (!isInsideFolder(request.projectFilePath, request.configuration.path))
        return QStringLiteral("its project file \"%1\" is not inside its folder").arg(request.projectFilePath);
    return {};
}

QString SavedProjectRequests::refusal(ProjectCreator::ConfigureRequest &request) const
{
    const QString reason = refreshFromRegistry(request);
    return reason.isEmpty() ? refusalOfConfig(request.configuration) : reason;
}

QString SavedProjectRequests::refusal(ProjectCreator::CrossOsUpgradeRequest &request) const
{
    const QString reason = refreshFromRegistry(request);
    return reason.isEmpty() ? refusalOfConfig(request.configuration) : reason;
}

template <typename Request>
QString SavedProjectRequests::refreshFromRegistry(Request &request) const
{
    const QString &id = request.project.id;
    if (id.isEmpty() || id != request.configuration.id)
        return QStringLiteral("its project id does not match its configuration");
    auto project = m_projects.find(id);
    auto fileList = m_projects.loadFileList(id);
    const auto projectFilePath = m_projects.findProjectFilepath(id);
    const auto folder = m_projects.findPath(id);
    if (!project || !fileList || !projectFilePath || !folder)
        return QStringLiteral("its project is no longer registered or readable");
    // What the form left as it showed the project is the file's as this start read it: a hand
    // edit made meanwhile stays. A record without the shown project (a cross-OS upgrade's, or one
    // of the format before) keeps its choices, but for the name, which the forms show without
    // offering to change it.
    if (!request.project.settings.name.isEmpty())
        request.configuration = Pr::withEditsSince(request.configuration, request.project, *project);
    else
        request.configuration.displayName = project->settings.displayName;
    request.project = std::move(*project);
    request.fileList = std::move(*fileList);
    request.projectFilePath = *projectFilePath;
    request.configuration.path = *folder;
    return {};
}

QString SavedProjectRequests::refusalOfConfig(const Pr::Config &config) const
{
    if (config.id.isEmpty())
        return QStringLiteral("it has no project id");
    if (m_creator.isBeingCreated(config.id))
        return QStringLiteral("it is queued already");
    if (!Pr::isWritableProjectName(config.name))
        return QStringLiteral("its project name \"%1\" cannot name files").arg(config.name);
    if (!QDir::isAbsolutePath(config.path))
        return QStringLiteral("its folder \"%1\" is not an absolute path").arg(config.path);
    if (config.sdkId.isEmpty())
        return QStringLiteral("it names no SDK");
    for (const QString &plugin : config.plugins) {
        if (!isIdentifier(plugin))
            return QStringLiteral("its plugin \"%1\" is not a plain name").arg(plugin);
    }
    for (const QString &name : {config.editorPluginName, config.editorPluginVendor, config.enginePluginName,
                                config.enginePluginVendor}) {
        if (!name.isEmpty() && !isIdentifier(name))
            return QStringLiteral("its plugin name or vendor \"%1\" is not a plain name").arg(name);
    }
    return {};
}

bool SavedProjectRequests::hasPackages(const QByteArray &sdkId, const QByteArray &templateId) const
{
    return m_sdks.contains(sdkId) && (templateId.isEmpty() || m_templates.contains(templateId));
}

void SavedProjectRequests::removeFile() const
{
    // Removes a link itself, never what it leads to.
    if (QFileInfo(m_path).isSymLink() || QFileInfo::exists(m_path))
        QFile::remove(m_path);
}

} // namespace App
