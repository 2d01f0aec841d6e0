/*
 * Builds the project page wired as the application wires it, over fake packages and a file system
 * under the fixture's directory. The constructor picks the task manager: the real
 * ProjectTaskManager, or a scripted one that tests drive through startTask, finishTask and
 * cancelTask. That one manager goes to both the creator and the presenter. The constructor then
 * connects the creator's signals to the presenter's slots, and counts the presenter's task signals
 * in m_started, m_ended and finishedDemoCopies. Last, it inits the project manager and waits for
 * it to be Ready, so the models have filled. Helpers write, import and install projects and SDKs,
 * feed SDK catalogue replies, and build config, catalogue and SDK records.
 */
#include "PresenterFixture.h"

#include <fs/Utils.h>

#include <QDir>
#include <QJsonDocument>
#include <QTest>

namespace Fakes {

PresenterFixture::PresenterFixture(Tasks taskRunner)
{
    if (taskRunner == Tasks::Real)
        realTasks = std::make_unique<Pr::ProjectTaskManager>(packages.fs, packages.provider);
    // The static_cast gives both branches of the conditional the same interface type, so either
    // manager binds to one reference.
    Pr::IProjectTaskManager &manager = realTasks ? static_cast<Pr::IProjectTaskManager &>(*realTasks) : tasks;
    // Order matters: later objects take references to earlier ones. The project manager and
    // creator come before the saved requests, and everything the presenter takes exists before it.
    projects = Pr::ProjectManager::create(packages.fs, projectList);
    creator = std::make_unique<App::ProjectCreator>(manager, pipelines);
    savedRequests = std::make_unique<App::SavedProjectRequests>(path(QStringLiteral("requests.cfg")), *creator,
                                                                *projects, packages.provider, packages.sdks,
                                                                packages.templates);
    runner = std::make_unique<Pr::ProjectRunner>(packages.fs, *projects, packages.provider, settings);
    settingsPresenter = std::make_unique<App::SettingsPresenter>(packages.fs, settings, packages.provider);
    // The model refreshes on a fake timer, so tests fire refreshTimer by hand instead of waiting.
    model = std::make_unique<App::Private::ProjectModel>(QtExtras::FakeTimer::factory(refreshTimer));
    presenter = std::make_unique<App::ProjectPresenter>(
        *projects, packages.provider, catalogue, manager, *creator, *savedRequests, *runner, packages.fs,
        packages.config, *settingsPresenter, notes, *model);
    // As the composition root connects them.
    App::ProjectPresenter *p = presenter.get();
    QObject::connect(creator.get(), &App::ProjectCreator::taskStarted, p,
                     &App::ProjectPresenter::onCreationStarted);
    QObject::connect(creator.get(), &App::ProjectCreator::taskProgressChanged, p,
                     &App::ProjectPresenter::onCreationProgressChanged);
    QObject::connect(creator.get(), &App::ProjectCreator::taskStepChanged, p,
                     &App::ProjectPresenter::onCreationStepChanged);
    QObject::connect(creator.get(), &App::ProjectCreator::taskFinished, p,
                     &App::ProjectPresenter::onCreationFinished);
    QObject::connect(creator.get(), &App::ProjectCreator::taskFailed, p,
                     &App::ProjectPresenter::onCreationFailed);
    QObject::connect(creator.get(), &App::ProjectCreator::taskCancelled, p,
                     &App::ProjectPresenter::onCreationCancelled);
    // Every start bumps m_started; finish and cancel both bump m_ended, so the two match once all
    // tasks are over.
    QObject::connect(p, &App::ProjectPresenter::taskStarted, [this] { ++m_started; });
    QObject::connect(p, &App::ProjectPresenter::taskFinished,
                     [this](const QString &, const Pr::ProjectTaskData &data) {
                         ++m_ended;
                         // A copied demo is counted only for a New task whose config exists and
                         // carries a non-empty demoId.
                         if (data.type == Pr::TaskType::New && data.config
                             && !data.config->demoId.isEmpty())
                             ++finishedDemoCopies;
                     });
    QObject::connect(p, &App::ProjectPresenter::taskCancelled, [this] { ++m_ended; });
    // The models fill once the registry is ready.
    startProjects();
}

bool PresenterFixture::startProjects()
{
    // If init fails, it returns false without waiting. Otherwise the result depends on the state
    // reaching Ready within qWaitFor's default timeout; the constructor discards this result.
    return projects->init()
        && QTest::qWaitFor([this] { return projects->getState() == Pr::State::Ready; });
}

PresenterFixture::~PresenterFixture() = default;

QString PresenterFixture::path(const QString &relative) const
{
    return dir.filePath(relative);
}

QString PresenterFixture::writeProject(const QString &folder, const QString &name,
                                       const QMap<Utils::OsType, Pr::Sdk> &sdks, const QString &id,
                                       const Pr::Private::FileList &files,
                                       const std::function<void(Pr::Project &)> &shape)
{
    Pr::Project project;
    // An empty id gets a generated one, so repeated calls do not collide.
    project.id = id.isEmpty() ? Pr::Project::generateProjectId() : id;
    project.settings.name = name;
    project.settings.displayName = name;
    for (auto it = sdks.cbegin(); it != sdks.cend(); ++it) {
        project.osConfig(it.key()).sdk = it.value();
        // Slot 0 holds Windows settings and slot 1 any other OS, each set to CMake for every OS
        // given an SDK.
        project.settings.perOs[it.key() == Utils::OsType::Win ? 0 : 1] =
            Pr::PerOsSetting{Pr::AppApi::Cpp_CMake};
    }
    // shape runs after the defaults, so it can override any of them.
    if (shape)
        shape(project);
    // The function returns an empty path if the folder or the file cannot be made; callers treat
    // that as failure.
    if (!QDir().mkpath(folder))
        return {};
    const QString file = Fs::join(folder, name + QStringLiteral(".project"));
    const QByteArray bytes =
        QJsonDocument(Pr::Project::toJson(project, files)).toJson();
    if (!packages.fs.writeFile(file, bytes))
        return {};
    return file;
}

QString PresenterFixture::addProject(const QString &folder, const QString &name,
                                     const QMap<Utils::OsType, Pr::Sdk> &sdks)
{
    const QString file = writeProject(folder, name, sdks);
    if (file.isEmpty())
        return {};
    // import yields an optional id; a refused file becomes an empty string.
    return projects->import(file).value_or(QString());
}

QString PresenterFixture::addGame(const QMap<Utils::OsType, Pr::Sdk> &sdks)
{
    Pr::Private::FileList files;
    // The game carries one source file in the "project_sources" group.
    files.add(QStringLiteral("source/main.cpp"), QStringLiteral("project_sources"));
    const QString file = writeProject(path(QStringLiteral("projects/Game")), QStringLiteral("Game"), sdks, {}, files);
    return file.isEmpty() ? QString() : projects->import(file).value_or(QString());
}

bool PresenterFixture::installSdk(const Pr::Sdk &fake)
{
    Pr::Sdk sdk = fake;
    // Without a path, the SDK goes to "sdks/<id>" under the fixture's directory.
    if (sdk.path.isEmpty())
        sdk.path = path(QStringLiteral("sdks/") + fake.id);
    return QDir().mkpath(sdk.path) && Fakes::installSdkFolder(packages, sdk);
}

bool PresenterFixture::offer(const Rest::SdkDict &records)
{
    const auto fetched = catalogue.fetch();
    // The fetch starts before the reply so the reply has a waiter. The call is true only if the
    // reply is taken, the fetch is ready and its value holds success.
    return rest.sdks.reply(records) && fetched->isReady() && fetched->value();
}

void PresenterFixture::startTask(const QString &id, Pr::ProjectTaskData data)
{
    // The id is marked running before the signal goes out, so slots see the manager already
    // listing it.
    tasks.running.insert(id);
    Q_EMIT tasks.taskStarted(id, std::move(data));
}

void PresenterFixture::finishTask(const QString &id, Pr::ProjectTaskData data)
{
    // The id leaves the running set before taskFinished is emitted, and likewise before
    // taskCancelled below.
    tasks.end(id);
    Q_EMIT tasks.taskFinished(id, std::move(data));
}

void PresenterFixture::cancelTask(const QString &id, Pr::ProjectTaskData data)
{
    tasks.end(id);
    Q_EMIT tasks.taskCancelled(id, std::move(data));
}

Pr::Config projectConfig(const QString &name, const QString &path, const QString &sdkId)
{
    // A CMake config with an Empty template for "Gantry" at 2.19.1; only the name, path and SDK id
    // vary.
    Pr::Config config;
    config.name = name;
    config.path = path;
    config.sdkId = sdkId.toLatin1();
    config.sdkName = QStringLiteral("Gantry");
    config.sdkVersion = QStringLiteral("2.19.1");
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.appTemplates = {Pr::AppTemplate::Empty};
    return config;
}

Rest::Sdk catalogueRecord(const QString &version)
{
    // A fixed Linux "gantry" binary record with sizes as strings; only the version varies.
    Rest::Sdk record;
    record.internalId = QStringLiteral("gantry-linux");
    record.internalVersion = QStringLiteral("57");
    record.edition = QStringLiteral("gantry");
    record.resource = QStringLiteral("sdk");
    record.type = QStringLiteral("bin");
    record.version = version;
    record.os = QStringLiteral("linux");
    record.size = QStringLiteral("1000");
    record.uncompressedSize = QStringLiteral("2000");
    return record;
}

Pr::Sdk sdkOf(const QString &id, const QString &version, quint16 internalVersion)
{
    // A Gantry binary SDK record with no path; installSdk supplies one when it is missing.
    Pr::Sdk sdk;
    sdk.id = id;
    sdk.name = QStringLiteral("Gantry");
    sdk.version = version;
    sdk.internalVersion = internalVersion;
    sdk.edition = Pr::Edition::Gantry;
    sdk.type = Pr::SdkType::Bin;
    return sdk;
}

} // namespace Fakes
