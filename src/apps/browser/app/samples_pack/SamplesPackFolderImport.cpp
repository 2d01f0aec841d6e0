// The folder import of the samples pack presenter: a pack folder shipped beside the program
// becomes a project in place, its files renamed after the project.

#include "SamplesPackPresenter.h"

#include "private/PackManifest.h"

#include <browser/AppNamespace.h>

#include <base/SoftAssert.h>
#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <package/Registries.h>
#include <package/private/Names.h>
#include <project/ProjectFileWriter.h>
#include <project/provider/PackageProvider.h>
#include <project/registry/ProjectManager.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <tl/optional.hpp>

namespace App {
namespace {

// The first installed SDK that carries the pack, in the registry's order.
const Pk::SdkRegistry::Element *findCompatibleSdk(const Pk::SdkRegistry &sdks, const QByteArray &version)
{
    for (const auto &element : sdks) {
        const QByteArray &sdk_version = element.value.version;
        if (sdk_version.startsWith(version)
            && (sdk_version.size() == version.size() || sdk_version.at(version.size()) == '_'))
            return &element;
    }
    return nullptr;
}

// Plain files directly in the folder; links are left alone, since renaming one could not be
// told from renaming what it leads to.
void rename_files_by_prefix(const QString &folder, const QString &old_prefix, const QString &new_prefix)
{
    if (old_prefix.isEmpty() || old_prefix == new_prefix || !QFileInfo::exists(folder))
        return;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        const QString old_name = entry.fileName();
        if (!old_name.startsWith(old_prefix))
            continue;
        const QString new_name = new_prefix + old_name.mid(old_prefix.size());
        if (!dir.rename(old_name, new_name))
            qCWarning(log_cat) << "Failed to rename file:" << old_name << "->" << new_name;
    }
}

// The name a project file holds; none when it is no project file.
tl::optional<QString> readProjectName(const Fs::IFileSystem &fs, const QString &path)
{
    const auto bytes = fs.readFile(path, Pr::Project::FILE_SIZE_LIMIT);
    if (!bytes)
        return tl::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    const auto project = Pr::Project::fromJson(document.object());
    if (!document.isObject() || !project)
        return tl::nullopt;
    return project->settings.name;
}

} // namespace

void SamplesPackPresenter::import(const QStringList &folders)
{
    for (const QString &folder : folders)
        import(folder);
}

void SamplesPackPresenter::import(const QString &folder)
{
    const QString manifest_path = Fs::join(folder, QStringLiteral("manifest"));
    const auto manifest = read_manifest(manifest_path, folder);
    if (!manifest)
        return;
    const Pk::SamplesPack &pack = manifest->record;
    const Pk::SdkRegistry::Element *sdk = findCompatibleSdk(sdks_, pack.version);
    if (!sdk) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Couldn't import a sample (%1), because a suitable SDK was not found").arg(folder);
        return;
    }

    // Known under the name an older version's mapping gave, its project file may bear another.
    if (projects_.findByPath(folder))
        return;
    const QString name = make_project_name(pack, make_edition(sdk->value), folder, NamePlace::InPlace);
    const QString project_file = Fs::join(folder, name + QStringLiteral(".project"));
    // Imported before, with a kill between writing and registering, or shipped with the pack: the
    // name the file holds becomes the project's. One that cannot be read is the registry's to refuse.
    // A mapped name has every character within the rule, but may be too long for a file.
    const bool held = fs_.isFile(project_file);
    const QString held_name = held ? readProjectName(fs_, project_file).value_or(name) : name;
    if (!isPackProjectName(held_name)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Couldn't import a sample (%1): \"%2\" cannot be the name of a new project")
                   .arg(folder, held_name);
        return;
    }
    if (!held) {
        Pr::Config config = make_config(pack, sdk->value, name, folder);
        Pr::Project project;
        project.settings.updateFrom(config);
        project.setHostSdk(Pr::PackageProvider::toSdk(*sdk));
        if (!save_project(project, project_file))
            return;
        const QString old_prefix = QStringLiteral("%1_%2").arg(
            pack.customApp, QString::fromUtf8(pack.version).replace(QLatin1Char('.'), QLatin1Char('_')));
        rename_files_by_prefix(Fs::join(folder, QStringLiteral("bin")), old_prefix, name);
        rename_files_by_prefix(folder, old_prefix, name);
    }

    const auto registered = projects_.import(project_file);
    if (!registered) {
        qCWarning(log_cat).noquote() << QStringLiteral("Couldn't import a project related to sample (%1). Error: %2")
                                            .arg(folder)
                                            .arg(static_cast<int>(registered.error()));
        return;
    }
    const QByteArray named_id =
        Pk::Private::makeSamplesPackId(pack.name.toLatin1(), pack.version, QByteArrayLiteral("cross"));
    add_project(makeInternalId(sdk->value.id, named_id), *registered);
}

bool SamplesPackPresenter::save_project(const Pr::Project &project, const QString &path) const
{
    const auto written = Pr::ProjectFileWriter(fs_).create(path, project, {});
    if (!written)
        qCWarning(log_cat) << "Couldn't save file:" << path;
    return written.has_value();
}

} // namespace App
