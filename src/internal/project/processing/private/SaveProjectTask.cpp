#include "SaveProjectTask.h"

#include <project/Logging.h>
#include <project/NameRules.h>

#include <fs/RegularFile.h>
#include <fs/SaveFile.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace Pr::Private {
namespace {

// A project file is a few kilobytes of JSON; more is not one.
constexpr qint64 PROJECT_FILE_SIZE_LIMIT = 64 * 1024 * 1024;

// Each of the keys the run left as it found it takes the standing value, or goes where the
// standing object has none.
QJsonObject withStandingWhereUnchanged(const QJsonObject &found, QJsonObject written,
                                       const QJsonObject &standing, const QStringList &keys)
{
    for (const QString &key : keys) {
        if (found.value(key) != written.value(key))
            continue;
        if (standing.contains(key))
            written.insert(key, standing.value(key));
        else
            written.remove(key);
    }
    return written;
}

// The project to write with what the user changed in the file since the request found it: the
// id, the SDKs and the file list are the run's; every setting the run left as it found it is the
// file's. All three go through the same writer, so that only what differs in meaning differs.
Project withEditsSince(const Project &found, const Project &written, const Project &standing)
{
    const FileList none;
    const QJsonObject foundJson = Project::toJson(found, none);
    const QJsonObject standingJson = Project::toJson(standing, none);
    QJsonObject merged = Project::toJson(written, none);

    const QString settingsKey = QStringLiteral("project_settings");
    const QJsonObject foundSettings = foundJson.value(settingsKey).toObject();
    const QJsonObject standingSettings = standingJson.value(settingsKey).toObject();
    QJsonObject settings = merged.value(settingsKey).toObject();
    QStringList settingKeys = foundSettings.keys() + settings.keys() + standingSettings.keys();
    settingKeys.removeDuplicates();
    settingKeys.removeAll(QStringLiteral("files"));
    settings = withStandingWhereUnchanged(foundSettings, settings, standingSettings, settingKeys);
    merged.insert(settingsKey, settings);
    merged = withStandingWhereUnchanged(foundJson, merged, standingJson,
                                        {QStringLiteral("run_settings"), QStringLiteral("edit_settings"),
                                         QStringLiteral("ide_settings")});

    tl::expected<Project, Error> project = Project::fromJson(merged);
    return project && project->id == written.id ? std::move(*project) : written;
}

} // namespace

SaveProjectTask::SaveProjectTask(Project project, QString path, const FileList &fileList, tl::optional<Project> asFound)
    : m_project(std::move(project))
    , m_path(std::move(path))
    , m_asFound(std::move(asFound))
    , m_fileList(fileList)
{
}

SaveProjectTask::~SaveProjectTask() = default;

void SaveProjectTask::keep_edits_since()
{
    if (!m_asFound)
        return;
    const tl::expected<QByteArray, Fs::Error> bytes = Fs::readRegularFile(m_path, PROJECT_FILE_SIZE_LIMIT);
    if (!bytes)
        return;
    // Only a record the program would load lends anything: the same project, with a name every
    // tool reads as text.
    const tl::expected<Project, Error> standing = Project::fromJson(QJsonDocument::fromJson(*bytes).object());
    if (standing && standing->id == m_project.id && isWritableProjectName(standing->settings.name))
        m_project = withEditsSince(*m_asFound, m_project, *standing);
}

void SaveProjectTask::run()
{
    // The request was made, and waited, with the file as it stood then; the user may have edited
    // the file since.
    keep_edits_since();
    // A project file that is a link becomes a file of the project: what the link names is never
    // written.
    Fs::SaveFile file(m_path);
    if (!file.open()) {
        qCCritical(log_cat).noquote() << QStringLiteral("Project file opening failed(%1)").arg(m_path);
        m_failed = true;
        return;
    }
    const QByteArray json = Project::toText(m_project, m_fileList);
    if (file.device().write(json) != json.size()) {
        qCCritical(log_cat).noquote() << QStringLiteral("Project file writing error (%1)").arg(m_path);
        m_failed = true;
    }
    // Also after a failed write: a save file that saw an error discards itself here.
    if (!file.commit()) {
        qCCritical(log_cat).noquote() << QStringLiteral("Project file save error (%1)").arg(m_path);
        m_failed = true;
    }
}

bool SaveProjectTask::hasFailed() const
{
    return m_failed;
}

} // namespace Pr::Private
