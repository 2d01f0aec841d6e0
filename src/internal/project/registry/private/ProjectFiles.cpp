/*
 * Reads project files as JSON objects through the file system, turns them into a Project or a file
 * list, and brings a freshly read project up to date. `repair` runs its three repairs on the
 * project in memory and collects a description of each change. Only when something changed does it
 * write back through the writer, passing the project as first read as `found`, so the writer can
 * compare the file with what was read. The log then names the file and what changed.
 */
#include "ProjectFiles.h"

#include <project/Logging.h>
#include <project/NameRules.h>
#include <project/Rules.h>

#include <base/SoftAssert.h>
#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <package/Parse.h>

#include <QJsonDocument>
#include <QStringList>

namespace Pr::Private {
namespace {

// A project file is a few kilobytes of JSON; more is not one.
const QString SAMPLES_PACK_FILTER = QStringLiteral("*.sample");

// Replaces the text in both separator forms.
void replaceBothForms(QString &text, const QString &path, const QString &placeholder)
{
    // With no path there is nothing to match, so the text is left as it is.
    if (path.isEmpty())
        return;
    text.replace(path, placeholder);
    // Example: folder "C:/work/game" and args "-open C:\work\game\game.proj": the slash form finds
    // nothing, and the backslash form turns the args into the placeholder followed by
    // "\game.proj".
    QString backslashed = path;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    text.replace(backslashed, placeholder);
}

} // namespace

// Only a pointer to `fs` is kept, so the file system must outlive this object and every copy of
// it.
ProjectFiles::ProjectFiles(const Fs::IFileSystem &fs)
    : m_fs(&fs)
    , m_writer(fs)
{
}

tl::expected<QJsonObject, Error> ProjectFiles::readProjectFile(const QString &filepath) const
{
    // Any read failure, including a file over the size limit, is reported as FileNotFound.
    const tl::expected<QByteArray, Fs::Error> bytes = m_fs->readFile(filepath, Project::FILE_SIZE_LIMIT);
    if (!bytes)
        return tl::make_unexpected(Error::FileNotFound);
    // Malformed JSON gives a null document, so bad syntax and a top-level array both end as
    // InvalidFormat.
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return tl::make_unexpected(Error::InvalidFormat);
    return document.object();
}

tl::expected<Project, Error> ProjectFiles::readProject(const QString &filepath) const
{
    // `and_then` calls fromRecord only on a successful read; read errors pass through unchanged.
    return readProjectFile(filepath).and_then(Project::fromRecord);
}

tl::expected<FileList, Error> ProjectFiles::readFileList(const QString &filepath) const
{
    return readProjectFile(filepath).and_then(
        [](const QJsonObject &object) { return Project::extractFileList(object); });
}

tl::expected<Project, Error> ProjectFiles::update_file(const QString &filepath, const Project &found,
                                                       const Project &project) const
{
    return m_writer.update(filepath, found, project);
}

void ProjectFiles::repair(Project &project, const QString &filepath,
                          const IsTakenElsewhere &takenElsewhere) const
{
    const QString folder = Fs::getPath(filepath);
    // Copied before any repair changes `project`, so the writer can check that the file still
    // holds what was read.
    const Project found = project;
    QStringList changes;
    if (repairId(project, takenElsewhere))
        changes << QStringLiteral("a new id %1").arg(project.id);
    if (repairSamplesPack(project, folder))
        changes << QStringLiteral("its samples pack %1").arg(QString::fromUtf8(project.settings.samplesPackId));
    if (repairIdeSettings(project, folder))
        changes << QStringLiteral("its IDE settings in the current form");
    // A project that needed nothing is never written, so reading it leaves the file untouched.
    if (changes.isEmpty())
        return;
    // A file changed since it was read, or whose file list is malformed, stays as it is, which
    // the writer logs; only a failed write is a fault.
    const tl::expected<Project, Error> written = update_file(filepath, found, project);
    // Only WriteFailed trips the soft assertion; any other error just skips the log. The caller's
    // project keeps the repaired values either way.
    BASE_ASSERT(written || written.error() != Error::WriteFailed, return);
    if (!written)
        return;
    // The user's file changed without a word on screen: the log says what and why.
    qCInfo(log_cat).noquote()
        << QStringLiteral("Project file %1 rewritten with %2").arg(filepath, changes.join(QStringLiteral(", ")));
}

bool ProjectFiles::repairId(Project &project, const IsTakenElsewhere &takenElsewhere)
{
    // A new id is needed when the id is empty or is held by a project in another folder; the same
    // id seen again in the same folder is kept.
    if (!project.id.isEmpty() && !takenElsewhere(project.id))
        return false;
    project.id = Project::generateProjectId();
    return true;
}

bool ProjectFiles::repairSamplesPack(Project &project, const QString &folder) const
{
    if (!project.settings.samplesPackId.isEmpty())
        return false;
    // Only the first file name returned is tried; any other .sample files are ignored.
    const QStringList files = m_fs->getFiles(folder, {SAMPLES_PACK_FILTER}, {});
    if (files.isEmpty())
        return false;
    const QString path = Fs::join(folder, files.first());
    const auto pack = Pk::Private::toSamplesPack(path);
    // The pack id stays empty, so the next read tries again.
    if (!pack) {
        qCWarning(log_cat) << "Failed to migrate project: invalid samples pack file" << path;
        return false;
    }
    project.settings.samplesPackId = pack->id;
    return true;
}

bool ProjectFiles::repairIdeSettings(Project &project, const QString &folder)
{
    // A configVersion above 0 marks settings already migrated; setting it to 1 below makes this
    // run once.
    if (!project.ideSettings || project.ideSettings->configVersion > 0)
        return false;
    IdeSettings &ide = *project.ideSettings;
    if (ide.args.isEmpty()) {
        ide.args = IdeSettings::getFolderPlaceholder();
    } else {
        // The file path goes first because it contains the folder path; in the other order the
        // file path would become the folder placeholder followed by the file name.
        replaceBothForms(ide.args, getIdeProjectFilepath(project, folder),
                         IdeSettings::getFilePlaceholder());
        replaceBothForms(ide.args, folder, IdeSettings::getFolderPlaceholder());
    }
    ide.configVersion = 1;
    return true;
}

} // namespace Pr::Private
