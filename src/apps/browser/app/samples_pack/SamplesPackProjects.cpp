// The project half of the samples pack presenter: one project per pack and SDK, made by the
// project creator, linked to its row once the registry of projects knows it, and the row's
// actions on it.

#include "SamplesPackPresenter.h"

#include "private/SamplesPackModel.h"

#include <browser/AppNamespace.h>
#include <browser/app/desktop/OpenOnDesktop.h>
#include <browser/app/project/NamesInMessages.h>
#include <browser/app/project/ProjectErrorText.h>
#include <browser/app/project_creator/ProjectCreator.h>

#include <base/SoftAssert.h>
#include <config/IConfigFile.h>
#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <navigation/INavigationService.h>
#include <package/PathComponent.h>
#include <package/Registries.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>
#include <project/NameRules.h>
#include <project/SdkKeys.h>
#include <project/pipelines/IProjectTaskManager.h>
#include <fs/FolderRemovalGuard.h>
#include <project/registry/ProjectNesting.h>
#include <project/registry/ProjectManager.h>
#include <project/runner/ProjectRunner.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <settings/Settings.h>
#include <utils/notify/INotifyService.h>

#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>

namespace App {
namespace {

const QString PROJECTS_KEY = QStringLiteral("samples_pack/projects");

QVector<Pr::AppTemplate> toAppTemplates(const QString &text)
{
    QVector<Pr::AppTemplate> templates;
    const QStringList keys = text.split(QLatin1Char(','));
    for (const QString &key : keys) {
        if (const auto app_template = Pr::toAppTemplate(key))
            templates.append(*app_template);
    }
    if (templates.isEmpty())
        templates.append(Pr::AppTemplate::Empty);
    return templates;
}

// Each blank becomes "_", as in a typed name, so that the name is one word for every build tool;
// each other character that the project name rule refuses becomes "-", and "_" first, where a
// make rule would read it as an option. A digit first gets a "_" in front.
QString toProjectName(const QString &text)
{
    QString name;
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        QString character = QString::fromUcs4(&codePoint, 1);
        if (character == QLatin1String(" "))
            character = QStringLiteral("_");
        else if (!Pr::isWritableProjectName(character))
            character = QStringLiteral("-");
        const bool first = name.isEmpty();
        if (first && character == QLatin1String("-"))
            character = QStringLiteral("_");
        else if (first && QChar::category(codePoint) == QChar::Number_DecimalDigit)
            character.prepend(QLatin1Char('_'));
        name += character;
    }
    return name;
}

bool hasAiDocs(const Pk::Sdk &sdk, Pr::AppApi api)
{
    const QVector<Pr::FeatureInfo> features = Pr::SdkMetaProvider::getFeatures(sdk.internalVersion, sdk.edition);
    return std::any_of(features.cbegin(), features.cend(), [api](const Pr::FeatureInfo &info) {
        return info.feature == Pr::Feature::AiDocs && info.apis.contains(api);
    });
}

} // namespace

QString SamplesPackPresenter::make_edition(const Pk::Sdk &sdk)
{
    const QString edition = Pr::toString(sdk.edition).toLower();
    return sdk.type == Pr::SdkType::BinPro ? QStringLiteral("%1_pro").arg(edition) : edition;
}

QString SamplesPackPresenter::make_project_name(const Pk::SamplesPack &pack, const QString &edition,
                                                const QString &folder, NamePlace place) const
{
    const QString base =
        toProjectName(QStringLiteral("%1_%2_%3").arg(pack.name, QString::fromUtf8(pack.version), edition));
    for (int suffix = 1;; ++suffix) {
        const QString name = suffix == 1 ? base : QStringLiteral("%1_%2").arg(base).arg(suffix);
        // A pack folder whose project file exists was imported before under that name.
        if (place == NamePlace::InPlace && fs_.isFile(Fs::join(folder, name + QStringLiteral(".project"))))
            return name;
        const QString project_folder = place == NamePlace::InPlace ? folder : Fs::join(folder, name);
        if (!fs_.isFile(Fs::join(folder, name)) && !creator_.isBeingCreated(name, project_folder))
            return name;
    }
}

Pr::Config SamplesPackPresenter::make_config(const Pk::SamplesPack &pack, const Pk::Sdk &sdk,
                                             const QString &name, const QString &folder) const
{
    Pr::Config config;
    config.id = Pr::Project::generateProjectId();
    config.sdkId = sdk.id;
    config.sdkName = sdk.name;
    config.sdkVersion = QString::fromUtf8(sdk.version);
    config.samplesPackId = pack.id;
    config.name = name;
    config.path = folder;
    config.appApi = Pr::toAppApi(pack.api).value_or(Pr::AppApi::Cpp_CMake);
    config.binType = Pr::toBinType(pack.binType).value_or(Pr::BinType::Dev);
    config.precision = Pr::toPrecision(pack.precision).value_or(Pr::Precision::Double);
    config.appTemplates = toAppTemplates(pack.appTemplates);
    config.plugins = pack.plugins;
    config.defaultWorld = pack.name;
    config.videoSettings = Sttgs::Settings::toVideoSettings(settings_);
    config.aiDocs = hasAiDocs(sdk, config.appApi);
    return config;
}

// The name is given once: the install dialog showed it, and a restart keeps it.
void SamplesPackPresenter::create_project(const InstallData &data, const Pk::SamplesPack &pack,
                                          const Pk::Sdk &sdk)
{
    QString name = data.projectName;
    if (name.isEmpty()) {
        name = make_project_name(pack, make_edition(sdk), data.installationPath, NamePlace::Below);
        name_waiting_installation(data.projectId, name);
    }
    Pr::Config config = make_config(pack, sdk, name, Fs::join(data.installationPath, name));
    config.id = data.projectId;

    // Its path is the downloaded pack's folder, which the creator fills in once the pack is there.
    Pr::Demo demo;
    demo.id = name;
    demo.version = QString::fromUtf8(sdk.version);
    demo.name = pack.name;
    demo.customApp = pack.customApp;
    demo.plugins = config.plugins;
    demo.precision = config.precision;
    demo.project_template = Pr::AppTemplate::Empty;
    demo.fromSamplesPack = true;
    demo.dotnetWorkflow = config.appApi == Pr::AppApi::Cs_Dnc;
    demo.qtWorkflow = config.appApi == Pr::AppApi::Cpp_CMake_QtBased || config.appApi == Pr::AppApi::Cpp_QMake;

    const QString project_id = config.id;
    // One project per folder: none is made inside another listed project's folder, nor around one.
    const QString nested = Private::nestedFolderRefusal(Pr::folderNesting(projects_, config.path));
    creations_.insert(project_id, makeInternalId(sdk.id, pack.id));
    const QString file = Pr::makeNewProjectFilepath(config);
    if (!nested.isEmpty() || !creator_.create({std::move(config), file, std::move(demo)})) {
        creations_.remove(project_id);
        drop_waiting_installation(project_id);
        notify_.warning(tr("Samples Installation Error"),
                        tr("The project %1 could not be queued for creation.").arg(Private::isolatedName(name))
                            + (nested.isEmpty() ? QString() : QStringLiteral("<br><br>") + nested));
        // Nothing else is made of the download: it goes as after a cancel.
        release_pack(pack.id);
    }
}

void SamplesPackPresenter::name_waiting_installation(const QString &project_id, const QString &name)
{
    for (InstallData &data : install_data_) {
        if (data.projectId == project_id)
            data.projectName = name;
    }
    store_waiting_installations();
}

// The pack's download serves the installations that are left; with none left, a finished download
// goes and a running one stops. The stop waits for a running unpacking in a local event loop,
// which must not run inside the caller's handler (a cancel comes from the request's row).
void SamplesPackPresenter::release_pack(const QByteArray &samples_pack_id)
{
    if (has_waiting_installation(samples_pack_id))
        return;
    if (registry_.contains(samples_pack_id)) {
        uninstall_package(samples_pack_id);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, samples_pack_id] {
            if (!has_waiting_installation(samples_pack_id))
                service_.cancel(samples_pack_id);
        },
        Qt::QueuedConnection);
}

void SamplesPackPresenter::add_project(const QByteArray &internal_id, const QString &project_id)
{
    model_->setProjectId(internal_id, project_id);
    linked_internal_ids_.insert(internal_id);
    linked_projects_.insert(project_id);
    flush_projects();
}

void SamplesPackPresenter::remove_project(const QByteArray &internal_id, const QString &project_id)
{
    model_->setProjectId(internal_id, QString());
    linked_internal_ids_.remove(internal_id);
    if (linked_projects_.remove(project_id))
        flush_projects();
}

bool SamplesPackPresenter::uninstall_project(const QByteArray &internal_id)
{
    const QString project_id = model_->getProjectId(internal_id);
    BASE_ASSERT(!project_id.isEmpty(), return false);
    const auto project = projects_.find(project_id);
    BASE_ASSERT(project, return false);
    const auto path = projects_.findPath(project_id);
    BASE_ASSERT(path, return false);
    // The removal task would refuse such a folder only once it runs.
    if (!Fs::FolderRemovalGuard(fs_).allows(*path)) {
        notify_.warning(QObject::tr("Project Not Deleted"), Private::protectedFolderRefusal(*path));
        return false;
    }
    // Each other project's folder the removal meets stays, one mounted inside too.
    if (!tasks_.createRemoveProjectTask(project_id, project->settings.name, *path,
                                        Pr::otherListedFolders(projects_, project_id))) {
        notify_.warning(tr("Samples Installation Error"),
                        tr("The project <b>%1</b> was not deleted, so its samples pack is not installed again: "
                           "another task of the project is running. Try again once it has ended.")
                            .arg(Private::isolatedName(project->settings.name)));
        return false;
    }
    return true;
}

// A removal that left the project in place ends the reinstallation that waited for it.
void SamplesPackPresenter::on_task_incomplete(const QString &project_id)
{
    if (!reinstall_data_.remove(project_id))
        return;
    const auto project = projects_.find(project_id);
    notify_.warning(tr("Samples Installation Error"),
                    tr("The project <b>%1</b> could not be deleted completely, so its samples pack is not "
                       "installed again.")
                        .arg(Private::isolatedName(project ? project->settings.name : project_id)));
}

void SamplesPackPresenter::link_existing_projects(const QByteArray &sdk_id)
{
    const auto projects = projects_.projects();
    if (!projects)
        return;
    for (const Pr::IdProjectPair &pair : *projects) {
        if (pair.project.getSdk().id == QString::fromLatin1(sdk_id))
            on_project_added(pair.id);
    }
}

void SamplesPackPresenter::init_projects()
{
    const QJsonArray stored = QJsonValue::fromVariant(config_.getValue(PROJECTS_KEY)).toArray();
    for (const QJsonValue &id : stored) {
        if (!id.toString().isEmpty())
            linked_projects_.insert(id.toString());
    }
}

void SamplesPackPresenter::flush_projects() const
{
    QStringList ids(linked_projects_.cbegin(), linked_projects_.cend());
    ids.sort();
    config_.setValue(PROJECTS_KEY, ids);
}

void SamplesPackPresenter::deinit_projects()
{
    linked_projects_.clear();
}

void SamplesPackPresenter::on_project_added(const QString &project_id)
{
    const auto project = projects_.find(project_id);
    BASE_ASSERT(project, return);
    const QByteArray pack_id = project->settings.samplesPackId;
    if (pack_id.isEmpty())
        return;
    add_project(makeInternalId(project->getSdk().id.toLatin1(), pack_id), project_id);
    if (!has_waiting_installation(pack_id))
        uninstall_package(pack_id);
}

void SamplesPackPresenter::on_project_removed(const QString &project_id)
{
    if (!linked_projects_.contains(project_id))
        return;
    // A project of the folder import is linked under two ids.
    QByteArray internal_id = model_->getInternalIdByProjectId(project_id);
    remove_project(internal_id, project_id);
    while (!(internal_id = model_->getInternalIdByProjectId(project_id)).isEmpty())
        remove_project(internal_id, project_id);
    const auto waiting = reinstall_data_.find(project_id);
    if (waiting == reinstall_data_.end())
        return;
    const InstallData data = *waiting;
    reinstall_data_.erase(waiting);
    install(data.packId, data.sdkId, data.installationPath);
}

// The installation ends with its request; once its project exists the downloaded pack has served
// it.
void SamplesPackPresenter::on_creation_finished(const QString &project_id)
{
    const QByteArray pack_id = end_creation(project_id);
    if (!pack_id.isEmpty() && linked_projects_.contains(project_id))
        release_pack(pack_id);
}

// Cancelled while the pack downloads, the installation stops the download unless another waits.
void SamplesPackPresenter::on_creation_cancelled(const QString &project_id)
{
    const QByteArray pack_id = end_creation(project_id);
    if (!pack_id.isEmpty())
        release_pack(pack_id);
}

// The downloaded pack stays: a new request makes the project at once.
void SamplesPackPresenter::on_creation_failed(const QString &project_id)
{
    end_creation(project_id);
}

QByteArray SamplesPackPresenter::end_creation(const QString &project_id)
{
    const auto creation = creations_.find(project_id);
    if (creation == creations_.end())
        return {};
    const QByteArray pack_id = model_->getResourceId(*creation);
    creations_.erase(creation);
    drop_waiting_installation(project_id);
    return pack_id;
}

QString SamplesPackPresenter::project_folder(const QByteArray &internal_id) const
{
    const auto project_path = projects_.findPath(model_->getProjectId(internal_id));
    BASE_ASSERT(project_path, return {});
    return *project_path;
}

void SamplesPackPresenter::showProject(const QByteArray &internal_id)
{
    Q_EMIT navigation_.showProject(model_->getProjectId(internal_id));
}

void SamplesPackPresenter::openContent(const QByteArray &internal_id, const QString &rel_path)
{
    BASE_ASSERT(Fs::staysBelow(rel_path), return);
    const QString folder = project_folder(internal_id);
    if (!folder.isEmpty())
        openOnDesktop(Fs::join(folder, rel_path), notify_);
}

void SamplesPackPresenter::openSource(const QByteArray &internal_id, const QByteArray &category_id,
                                      const QByteArray &sample_id)
{
    BASE_ASSERT(Pk::isSafePathComponent(category_id) && Pk::isSafePathComponent(sample_id), return);
    const QString folder = project_folder(internal_id);
    if (folder.isEmpty())
        return;
    openOnDesktop(Fs::join({folder, QStringLiteral("source"), QString::fromUtf8(category_id),
                            QString::fromUtf8(sample_id)}),
                  notify_);
}

void SamplesPackPresenter::run(const QByteArray &internal_id, const QString &world, const QString &args)
{
    start(internal_id, world, args, false);
}

void SamplesPackPresenter::edit(const QByteArray &internal_id, const QString &world, const QString &args)
{
    start(internal_id, world, args, true);
}

void SamplesPackPresenter::start(const QByteArray &internal_id, const QString &world,
                                 const QString &args, bool editor)
{
    const QString project_id = model_->getProjectId(internal_id);
    if (project_id.isEmpty())
        return;
    const auto project = projects_.find(project_id);
    if (!project)
        return;
    // A sample's arguments go with it also while the project has no settings of its own: the
    // defaults change nothing else about the start.
    Pr::RunResult started;
    if (editor) {
        Pr::EditSettings settings = project->editSettings.value_or(Pr::EditSettings{});
        settings.args = args;
        started = runner_.runEditor(project_id, *project, settings, world);
    } else {
        Pr::RunSettings settings = project->runSettings.value_or(Pr::RunSettings{});
        settings.args = args;
        started = runner_.runProject(project_id, *project, settings, world);
    }
    if (started)
        return;
    const QString title = editor ? tr("Cannot Open Editor") : tr("Cannot Run Project");
    notify_.warning(title, Private::mapRunError(started.error(), projects_.findPath(project_id).value_or(QString()), editor));
}

} // namespace App
