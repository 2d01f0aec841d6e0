/*
 * Starts the program and runs it until it quits. exec first handles a second start: it either
 * explains why the start was refused, or forwards a link to the running instance and exits. It
 * then recovers an interrupted update, builds the configuration, network, REST, package services,
 * registries, project objects and presenters, registers them as QML singletons and loads the main
 * window. Once the first frame is drawn, or after a short wait, the session starts; init and
 * deinit build and tear down per-session state as the session presenter's state changes, and
 * m_sessionGeneration counts sessions so that a wait outliving its session does nothing. After the
 * event loop ends, exec waits for worker jobs, may arrange the updater's start, and tears down the
 * engine and the session in a fixed order.
 */
#include "Launcher.h"

#include "AppNamespace.h"
#include "Application.h"
#include "ConfigMigration.h"
#include "app/addon/AddonPresenter.h"
#include "app/asset/AssetPresenter.h"
#include "app/browser/BrowserPresenter.h"
#include "app/demo/DemoPresenter.h"
#include "app/doc/DocPresenter.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/private/ProjectModel.h"
#include "app/project_creator/PipelineCreator.h"
#include "app/project_creator/ProjectCreator.h"
#include "app/project_creator/SavedProjectRequests.h"
#include "app/queue/PkServiceAdapter.h"
#include "app/queue/ProjectTaskQueueAdapter.h"
#include "app/queue/QueuePresenter.h"
#include "app/queue/QueueQmlRegistration.h"
#include "app/sample/SamplePresenter.h"
#include "app/samples_pack/SamplesPackPresenter.h"
#include "app/sdk/SdkPresenter.h"
#include "app/session/MirrorConfig.h"
#include "app/session/SessionPresenter.h"
#include "app/settings/SettingsPresenter.h"
#include "app/statistics/StatisticsPresenter.h"
#include "app/template/TemplatePresenter.h"
#include "app/tools/ToolsPresenter.h"
#include "dev/Logger.h"
#include "ui/ApplicationFonts.h"
#include "ui/ApplicationStyle.h"

#include <base/Future.h>
#include <base/SoftAssert.h>
#include <base/QmlModules.h>
#include <config/ConfigFile.h>
#include <config/JsonFormat.h>
#include <config/Settings.h>
#include <fs/FileSystem.h>
#include <fs/PictureProvider.h>
#include <fs/RegularFile.h>
#include <fs/QmlRegistration.h>
#include <fs/Utils.h>
#include <navigation/NavigationService.h>
#include <network/BoundedAccessManager.h>
#include <network/CacheWarmer.h>
#include <network/HttpMethod.h>
#include <network/ThreadedDownloadService.h>
#include <network/ThreadedNetworkService.h>
#include <package/PackageFolders.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/AddonService.h>
#include <package/Services/AssetService.h>
#include <package/Services/BrowserService.h>
#include <package/Services/DemoService.h>
#include <package/Services/DocService.h>
#include <package/Services/SamplesPackService.h>
#include <package/Services/SdkService.h>
#include <package/Services/TemplateService.h>
#include <package/Services/ToolService.h>
#include <package/TemplateProvider.h>
#include <project/QmlRegistration.h>
#include <project/processing/SubtaskProcesses.h>
#include <project/provider/PackageProvider.h>
#include <project/registry/ProjectManager.h>
#include <project/pipelines/ProjectTaskManager.h>
#include <project/runner/ProjectRunner.h>
#include <qtextras/LeftToRight.h>
#include <qtextras/Timer.h>
#include <qtextras/modelview/KeyValueModel.h>
#include <qtextras/qmlutils/FileDialogWrapper.h>
#include <rest/QmlRegistration.h>
#include <rest/RestService.h>
#include <rest/RestServiceOffline.h>
#include <session/Session.h>
#include <session/User.h>
#include <settings/Settings.h>
#include <statistics/FileStorage.h>
#include <statistics/StorageFolder.h>
#include <statistics/collectors/HardwareCollector.h>
#include <statistics/collectors/RootCollector.h>
#include <statistics/collectors/projects/ActiveProjectsCollector.h>
#include <statistics/collectors/projects/CopyDemoAsProjectCollector.h>
#include <statistics/collectors/projects/MirgratedProjectsCollector.h>
#include <tbb/Queue.h>
#include <utils/Desktop.h>
#include <utils/cache/Cacher.h>
#include <utils/MachineId.h>
#include <utils/notify/BannerNotifyService.h>
#include <utils/notify/HeaderNotifyService.h>
#include <utils/notify/MessageNotifyService.h>
#include <updater/Program.h>

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtQml>

#include <chrono>
#include <utility>

namespace App {

namespace {

using namespace std::chrono_literals;

// Prefix, compared case-insensitively, that marks a command-line argument of a second start as a
// link to forward to the running instance; only the first matching argument is sent.
const QString LINK_SCHEME = QStringLiteral("brakmorsdk://");
// Passed as sendMessage's timeout when a second start forwards its link; exec returns 0 whatever
// sendMessage reports.
constexpr int FORWARD_TIMEOUT_MS = 100;
// Period of the REST health check that init starts for each session: 30000 ms gives one check
// every 30 seconds.
constexpr auto HEALTH_CHECK_INTERVAL = 30000ms;
// Given to Rest::IHostProvider::create in exec; the one host provider is shared by the online and
// offline REST services.
constexpr auto HOST_FAILURE_PAUSE = 30000ms;
// How long the session's start waits for the first frame before it goes ahead without it.
constexpr auto FIRST_FRAME_WAIT = 500ms;
// How long the end of the program waits for jobs still running on the worker threads.
constexpr auto JOBS_END_WAIT = 10000ms;
// Path of the updater program relative to an unpacked update folder; launchUpdater joins it to the
// update path and refuses to start anything that is not a plain executable file there.
const QString UPDATER_PATH = QStringLiteral("browser2/Updater");
// Root QML file loaded into the engine in exec; startAfterFirstFrame watches its first root object
// when that is a QQuickWindow.
const QUrl MAIN_QML(QStringLiteral("qrc:///qml/main.qml"));
// The window's view of a ready session, named as main.qml names it, so that both find one compiled
// type in the engine.
const QUrl MAIN_VIEW_QML = MAIN_QML.resolved(QUrl(QStringLiteral("main/MainView.qml")));
// Subfolder of the application's local data folder that launch_updater hands to the updater as its
// backup path.
const QString UPDATE_BACKUP_FOLDER = QStringLiteral("update-backup");
// Far above any configuration the program writes.
constexpr qint64 MAX_CONFIGURATION_BYTES = 4 * 1024 * 1024;

// Exposes an existing object to QML as a singleton under the given name, in the browser module
// unless another module is given. The object is not handed to QML: its owner here keeps it alive,
// and a name registered again, as "Sdk" is in each session, points later-compiled QML at the new
// object.
template <class T>
void registerInstance(const char *name, T *instance, const Base::QmlModules::Module &module = Base::QmlModules::browser)
{
    qmlRegisterSingletonInstance(module.uri, module.versionMajor, module.versionMinor, name, instance);
}

// The language of the configuration file, read without changing or waiting on anything: a start
// that is refused touches none of the user's files, and a file that is no regular one is not read.
QString storedLanguage()
{
    // Built from the organization and application names exec sets just before, e.g. organization
    // "org" and application "app" give <generic config folder>/org/app.json; it is read directly
    // because a refused start exits before any configuration object exists.
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                             .filePath(QCoreApplication::organizationName() + QLatin1Char('/')
                                       + QCoreApplication::applicationName() + QStringLiteral(".json"));
    // When no bytes come back, values stays empty and the default below applies.
    auto bytes = Fs::readRegularFile(path, MAX_CONFIGURATION_BYTES);
    QMap<QString, QVariant> values;
    if (bytes) {
        // The bytes are parsed from memory with the configuration format's reader, so the file on
        // disk is opened only by readRegularFile.
        QBuffer buffer(&*bytes);
        if (buffer.open(QIODevice::ReadOnly))
            Cf::Private::readSettings(buffer, values);
    }
    // English is used whenever the file or the key gives nothing; the result only picks the
    // language of the refusal message.
    return values.value(Sttgs::LANGUAGE_KEY, QStringLiteral("en")).toString();
}

// The folder that holds "browser2", as Updater knows it.
QString installationRoot()
{
    // The parent of the executable's folder: for an executable in /opt/x/browser2 this gives
    // /opt/x, as cleanPath folds the trailing ".." away.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

// Run at QCoreApplication construction through the Q_COREAPP_STARTUP_FUNCTION at the end of the
// file, so the Net enums are known to QML before any engine exists; QML can read them but not
// create them.
void registerLauncherTypes()
{
    using Base::QmlModules::net;
    qmlRegisterUncreatableMetaObject(Net::staticMetaObject, net.uri, net.versionMajor, net.versionMinor,
                                     "Enums", QStringLiteral("Network service enums and constants."));
}

// Runs the action once the project list has loaded or failed to, or at once when it is there.
void whenProjectsLoaded(Pr::ProjectManager &projects, QObject *context, std::function<void()> action)
{
    // Every state but Loading counts as done, failures included, so in that case the action runs
    // synchronously, before this function returns.
    if (projects.getState() != Pr::State::Loading) {
        action();
        return;
    }
    // The connection lives in a shared pointer so that the lambda, copied into the connection
    // itself, can disconnect after its one useful call; the context object ends the connection if
    // it is destroyed first.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&projects, &Pr::ProjectManager::stateChanged, context,
                                   [&projects, connection, action = std::move(action)] {
                                       // A change that still leaves Loading is ignored; only the
                                       // first change away from Loading runs the action, once.
                                       if (projects.getState() == Pr::State::Loading)
                                           return;
                                       QObject::disconnect(*connection);
                                       action();
                                   });
}

} // namespace

// Keeps argc and argv for the Application that exec makes later; the elapsed timer starts here, so
// logSinceStart measures from the launcher's construction.
Launcher::Launcher(int argc, char **argv)
    : m_argc(argc)
    , m_argv(argv)
    , m_healthCheckTimer(std::make_unique<QtExtras::Timer>())
{
    m_sinceStart.start();
}

// The queue presenter's adapters hold references to the package services and the project task
// manager, so it is emptied before the members go; it is null when exec returned before making it.
Launcher::~Launcher()
{
    if (m_queuePresenter)
        m_queuePresenter->clear();
}

// Returns the process exit code: 1 for a refused start, an unrecoverable update, an unwritable
// installation or an unreadable mirror file, 0 for a forwarded link, otherwise the event loop's
// code.
int Launcher::exec()
{
    // These names are set before Application is made and before storedLanguage or any
    // QStandardPaths call, as every path derived below depends on them.
    QCoreApplication::setApplicationName(QStringLiteral("browser"));
    QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brakmor.example"));
    // Qt reads these attributes only when the application object is created, so they come first.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    // Application lives only as long as exec; m_app points at it only meanwhile, and the scope
    // guard clears it on every return so that later callbacks going through setState find null.
    Application app(m_argc, m_argv);
    m_app = &app;
    const auto forgetApp = qScopeGuard([this] { m_app = nullptr; });

    // A secondary start builds nothing: it either explains its refusal and returns 1, or forwards
    // the first link argument to the primary instance and returns 0, also when there is no link.
    if (app.isSecondary()) {
        if (app.refusal() != InstanceGuard::Refusal::None) {
            // The refusal is shown in the language of the stored configuration, read without
            // creating or locking anything.
            app.switchToLanguage(storedLanguage());
            const QString text = refusalText(app);
            qCCritical(log_cat).noquote() << text;
            showCriticalMessage(tr("BRAKMOR Quillory"), text);
            return 1;
        }
        const QStringList arguments = QCoreApplication::arguments();
        for (const QString &argument : arguments) {
            if (!argument.startsWith(LINK_SCHEME, Qt::CaseInsensitive))
                continue;
            app.sendMessage(argument.toUtf8(), FORWARD_TIMEOUT_MS);
            break;
        }
        return 0;
    }
    // Runs before any configuration, lock or service is made; only an update journal that cannot
    // be rolled back stops the start here.
    if (!recoverInterruptedUpdate())
        return 1;

    // onAppAboutToQuit runs while the loop still exists, before the teardown that follows app.exec
    // below.
    connect(&app, &QCoreApplication::aboutToQuit, this, &Launcher::onAppAboutToQuit);
    connect(&app, &Application::stateChanged, this,
            [&app] { qCInfo(log_cat) << "Application state:" << app.state(); });

    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Closing the last window does not end the event loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    registerInstance("App", &app);
    loadDefaultFace();

    // --config names the mirror file read by readMirrors; --lock-fd takes a descriptor number, in
    // the same form launchUpdater passes one on to the updater.
    QCommandLineParser parser;
    const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("Configuration file path"),
                                          QStringLiteral("<file>"));
    const QCommandLineOption lockOption(QStringLiteral("lock-fd"),
                                        QStringLiteral("Inherited lock of the installation"), QStringLiteral("<fd>"));
    parser.addOption(configOption);
    parser.addOption(lockOption);
    parser.process(app);
    bool isLockNumber = false;
    // A missing or non-numeric value becomes -1 for take, e.g. "--lock-fd 7" gives 7 and
    // "--lock-fd x" gives -1; a failed lock is only logged and the start goes on.
    const int inheritedLock = parser.value(lockOption).toInt(&isLockNumber);
    if (!m_installationLock.take(installationRoot(), isLockNumber ? inheritedLock : -1))
        qCWarning(log_cat).noquote() << "Cannot lock" << Updater::InstallationLock::path(installationRoot());
    // Without --config the mirror file is browser.xml next to the executable.
    m_configPath = parser.value(configOption);
    if (m_configPath.isEmpty())
        m_configPath = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("browser.xml"));

    m_logger = std::make_unique<Dev::Logger>(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    registerInstance("Logger", m_logger.get(), Base::QmlModules::dev);

    // The file system and the project list settings are built on the configuration object, and
    // migrateConfig runs before the settings, services and registries below are made from it.
    m_config = std::make_unique<Cf::ConfigFile>();
    m_fs = createFileSystem(*m_config);
    m_projectListSettings = std::make_unique<Cf::Settings>(*m_config);
    migrateConfig(*m_config);

    QNetworkProxyFactory::setUseSystemConfiguration(true);
    // No host can hold the window: the answers are taken in on the one network thread.
    m_network = std::make_unique<Net::ThreadedNetworkService>();
    m_downloads = std::make_unique<Net::ThreadedDownloadService>();
    // The online and offline REST services share this host provider and the network service; init
    // picks one of them for each session.
    m_hosts = Rest::IHostProvider::create(HOST_FAILURE_PAUSE);
    m_rest = Rest::RestService::create(*m_network, *m_downloads, *m_hosts);
    registerInstance("Rest", m_rest.get());
    m_restOffline = Rest::RestServiceOffline::create(*m_network, *m_hosts, Utils::Host::getMachineId());

    const QString appDir = QCoreApplication::applicationDirPath();
    // The program must be able to write its own folder and the executable's attributes; otherwise
    // it stops with 1 before any presenter exists.
    if (!m_fs->isDirectoryWritable(appDir) || !m_fs->isFileAttributeWritable(QCoreApplication::applicationFilePath())) {
        const QString text = tr("Cannot write to the installation directory %1. Reinstall Quillory into a "
                                "writable location.")
                                 .arg(QtExtras::leftToRight(QDir::toNativeSeparators(appDir)));
        qCCritical(log_cat).noquote() << text;
        showCriticalMessage(tr("BRAKMOR Quillory"), text);
        return 1;
    }

    message_notifier_service_ = std::make_unique<Utils::MessageNotifyService>();
    m_bannerNotify = std::make_unique<Utils::BannerNotifyService>();
    m_headerNotify = std::make_unique<Utils::HeaderNotifyService>();

    // Navigation gets this start's own arguments; links from later starts arrive through
    // receivedMessage, and its show signal brings the application forward.
    m_navigation = std::make_unique<Nav::NavigationService>(QCoreApplication::arguments(), nullptr);
    // Connected before the navigation slot, so each forwarded link is logged before navigation
    // handles it.
    connect(&app, &InstanceGuard::receivedMessage, this, [](quint32 instance, const QByteArray &message) {
        qCInfo(log_cat).noquote() << "Link from instance" << instance << ":" << QString::fromUtf8(message);
    });
    connect(&app, &InstanceGuard::receivedMessage, m_navigation.get(), &Nav::NavigationService::onMessageReceived);
    connect(m_navigation.get(), &Nav::NavigationService::show, &app, &Application::show);
    registerInstance("Navigation", m_navigation.get());

    m_settings = std::make_unique<Sttgs::Settings>(*m_config);
    // The logger is attached to each network-facing service here and to every package service
    // below.
    m_logger->attach(*m_network);
    m_logger->attach(*m_rest);
    m_logger->attach(*m_restOffline);
    m_logger->attach(*m_downloads);

    // Both providers start on the online REST service; each init switches them to the session's
    // service.
    m_sdkProvider = std::make_unique<Pk::SdkProvider>(*m_rest);
    m_templateProvider = std::make_unique<Pk::TemplateProvider>(*m_rest);

    m_sdkService = std::make_unique<Pk::SdkService>(*m_fs, *m_config, *m_rest);
    m_addonService = std::make_unique<Pk::AddonService>(*m_fs, *m_config, *m_rest);
    m_demoService = std::make_unique<Pk::DemoService>(*m_fs, *m_config, *m_rest);
    m_docService = std::make_unique<Pk::DocService>(*m_fs, *m_config, *m_rest);
    m_browserService = std::make_unique<Pk::BrowserService>(*m_fs, *m_config, *m_rest);
    m_assetService = std::make_unique<Pk::AssetService>(*m_fs, *m_config, *m_rest);
    m_samplesPackService = std::make_unique<Pk::SamplesPackService>(*m_fs, *m_config, *m_rest);
    m_templateService = std::make_unique<Pk::TemplateService>(*m_fs, *m_config, *m_rest);
    m_toolService = std::make_unique<Pk::ToolService>(*m_fs, *m_config, *m_rest);
    // Covers all nine package services in the order packageServices lists them.
    for (Pk::PackageService *service : packageServices())
        m_logger->attach(*service);

    // Each registry keeps its installed list under the given configuration key; the browser's own
    // is "update/installed".
    m_sdkRegistry = std::make_unique<Pk::SdkRegistry>(*m_fs, *m_config, QStringLiteral("sdk/installed"));
    m_addonRegistry = std::make_unique<Pk::AddonRegistry>(*m_fs, *m_config, QStringLiteral("addon/installed"));
    m_demoRegistry = std::make_unique<Pk::DemoRegistry>(*m_fs, *m_config, QStringLiteral("demo/installed"));
    m_docRegistry = std::make_unique<Pk::DocRegistry>(*m_fs, *m_config, QStringLiteral("doc/installed"));
    m_browserRegistry = std::make_unique<Pk::BrowserRegistry>(*m_fs, *m_config, QStringLiteral("update/installed"));
    m_assetRegistry = std::make_unique<Pk::AssetRegistry>(*m_fs, *m_config, QStringLiteral("asset/installed"));
    m_samplesPackRegistry =
        std::make_unique<Pk::SamplesPackRegistry>(*m_fs, *m_config, QStringLiteral("samples_pack/installed"));
    m_templateRegistry =
        std::make_unique<Pk::TemplateRegistry>(*m_fs, *m_config, QStringLiteral("templates/installed"));
    m_toolRegistry = std::make_unique<Pk::ToolRegistry>(*m_fs, *m_config, QStringLiteral("tool/installed"));

    // Resolves the packages projects use from six registries; the doc, browser and tool registries
    // are not passed in.
    m_packageProvider = std::make_unique<Pr::PackageProvider>(*m_sdkRegistry, *m_addonRegistry, *m_demoRegistry,
                                                              *m_assetRegistry, *m_samplesPackRegistry,
                                                              *m_templateRegistry);
    // Reads the project list through m_projectListSettings; its per-session init loads the list,
    // which whenProjectsLoaded waits for.
    m_projectManager = Pr::ProjectManager::create(*m_fs, *m_projectListSettings);
    m_projectRunner =
        std::make_unique<Pr::ProjectRunner>(*m_fs, *m_projectManager, *m_packageProvider, *m_settings);
    m_projectTaskManager = std::make_unique<Pr::ProjectTaskManager>(*m_fs, *m_packageProvider);

    // The QML types are registered before the engine loads any file that uses them.
    QmlUtils::registerFileDialogWrapper();
    Fs::registerQmlSingleton(*m_fs);
    Rest::registerQmlTypes();
    Pr::registerQmlTypes();
    QtExtras::registerKeyValueModelRoles();

    m_projectModel = std::make_unique<Private::ProjectModel>();
    registerInstance("ProjectModel", m_projectModel.get());
    m_pipelineCreator = std::make_unique<PipelineCreator>(*m_templateProvider, *m_templateService,
                                                          *m_templateRegistry, *m_sdkProvider, *m_sdkService,
                                                          *m_sdkRegistry, *m_samplesPackService,
                                                          *m_samplesPackRegistry);
    m_projectCreator = std::make_unique<ProjectCreator>(*m_projectTaskManager, *m_pipelineCreator);
    // The requests are saved at each session's end and at quit, and restored after each session's
    // project list has loaded.
    m_savedProjectRequests = std::make_unique<SavedProjectRequests>(
        getProjectCreatorStatePath(), *m_projectCreator, *m_projectManager, *m_packageProvider, *m_sdkRegistry,
        *m_templateRegistry);

    m_settingsPresenter = std::make_unique<SettingsPresenter>(*m_fs, *m_settings, *m_packageProvider);
    registerInstance("Settings", m_settingsPresenter.get());

    // An unreadable mirror file ends the start with 1, only logged, with no message box.
    auto mirrors = readMirrors(m_configPath);
    if (!mirrors) {
        qCCritical(log_cat).noquote() << mirrors.error();
        return 1;
    }
    auto session = std::make_unique<Cr::Session>(*m_rest, *m_config);
    m_sessionPresenter = std::make_unique<SessionPresenter>(std::move(session), std::move(*mirrors),
                                                            *message_notifier_service_, *m_rest, *m_hosts);
    registerInstance("Session", m_sessionPresenter.get());

    // Registered empty here; each init adds one entry per package service and one for project
    // tasks.
    m_queuePresenter = std::make_unique<QueuePresenter>();
    registerTaskQueue(*m_queuePresenter);

    m_browserPresenter = std::make_unique<BrowserPresenter>(app, *m_browserService, *m_browserRegistry,
                                                            *message_notifier_service_, *m_headerNotify);
    registerInstance("Browser", m_browserPresenter.get());

    m_addonPresenter = std::make_unique<AddonPresenter>(*m_addonService, *m_addonRegistry, *message_notifier_service_);
    registerInstance("Addon", m_addonPresenter.get());
    m_demoPresenter = std::make_unique<DemoPresenter>(*m_demoService, *m_demoRegistry, *message_notifier_service_);
    registerInstance("Demo", m_demoPresenter.get());
    m_docPresenter = std::make_unique<DocPresenter>(*m_docService, *m_docRegistry, *message_notifier_service_);
    registerInstance("Doc", m_docPresenter.get());
    m_projectPresenter = std::make_unique<ProjectPresenter>(
        *m_projectManager, *m_packageProvider, *m_sdkProvider, *m_projectTaskManager, *m_projectCreator,
        *m_savedProjectRequests, *m_projectRunner, *m_fs, *m_config, *m_settingsPresenter, *message_notifier_service_,
        *m_projectModel);
    // The project presenter gets the path of the log file the logger writes.
    m_projectPresenter->setLogFilePath(m_logger->filePath());
    registerInstance("Project", m_projectPresenter.get());
    connectProjectPresenter();
    // Follows the default SDK through the main view's selectSdk; nothing to stop between sessions.
    m_samplePresenter = std::make_unique<SamplePresenter>(*m_fs, *m_packageProvider, *m_settingsPresenter,
                                                          *message_notifier_service_);
    registerInstance("Sample", m_samplePresenter.get());
    m_templatePresenter = std::make_unique<TemplatePresenter>(*m_templateProvider, *m_templateService,
                                                              *m_templateRegistry, *m_sdkProvider, *m_sdkRegistry,
                                                              *m_fs);
    registerInstance("Template", m_templatePresenter.get());
    connectTemplatePresenter();
    m_toolsPresenter = std::make_unique<ToolsPresenter>(*m_toolService, *m_toolRegistry, *message_notifier_service_);
    registerInstance("Tools", m_toolsPresenter.get());
    m_samplesPackPresenter = std::make_unique<SamplesPackPresenter>(
        *m_samplesPackRegistry, *m_samplesPackService, *m_sdkRegistry, *m_projectManager, *m_projectRunner,
        *m_projectTaskManager, *m_projectCreator, *message_notifier_service_, *m_navigation, *m_settings, *m_config,
        *m_fs);
    registerInstance("SamplesPack", m_samplesPackPresenter.get());
    m_assetPresenter = std::make_unique<AssetPresenter>(*m_assetService, *m_assetRegistry, *m_packageProvider,
                                                        *message_notifier_service_, *m_navigation);
    registerInstance("Asset", m_assetPresenter.get());

    // The engine's network access comes from the cache's factory; makeThumbnailWarmer later
    // expects that manager to be a Net::BoundedAccessManager.
    m_thumbnailCache = std::make_unique<Utils::Cacher>(*m_fs);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->setNetworkAccessManagerFactory(m_thumbnailCache->getCachedNAMFactory());
    m_engine->addImportPath(QStringLiteral(":/"));
    m_engine->addImportPath(QStringLiteral(":/qml/imports"));
    m_engine->addImportPath(QStringLiteral(":/log"));
    Fs::addPictureProvider(*m_engine);
    applyApplicationStyle();
    // The application gets the engine before the main file is loaded; the stored language is
    // applied only after the load.
    app.setQmlEngine(m_engine.get());
    m_engine->load(MAIN_QML);
    app.switchToLanguage(m_settingsPresenter->getLanguage());
    // Schedules the session's start; the loop started below runs it once the window has drawn, or
    // after FIRST_FRAME_WAIT.
    startAfterFirstFrame();
    const int code = app.exec();

    // Teardown order after the loop: worker jobs end or time out, their posted ends are delivered,
    // the updater's start is arranged, the ahead-compiled view, the warmer and the engine go, then
    // the session ends, unpackings settle and deferred deletions run last.
    waitForJobs();
    // A job that ended as the loop ended has posted its end, which no loop takes in any more: it
    // reaches the job's task now, before the session ends.
    QCoreApplication::sendPostedEvents();
    // launch_updater only stores the start in m_afterEverything; no process is started here.
    if (app.updateRequested())
        launch_updater(app.updatePath());
    // The component was made for the engine, so it is released before the engine.
    m_mainViewAhead.reset();
    m_thumbnailWarmer.reset();
    m_engine.reset();
    m_sessionPresenter->deinit();
    // An unpacking of an ended session may still write: its end is recorded now, while the job
    // queue exists, which goes with the application.
    for (Pk::PackageService *service : packageServices())
        service->settleEndedUnpackings();
    // The session's end hands its SDK presenter to a later turn of a loop that has ended.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

// Relays each event of the project creator (start, progress, step, finish, failure, cancel) to the
// project presenter, and turns the presenter's task starts and ends into blocks on quitting,
// updating and signing out.
void Launcher::connectProjectPresenter()
{
    ProjectPresenter *project = m_projectPresenter.get();
    connect(m_projectCreator.get(), &ProjectCreator::taskStarted, project, &ProjectPresenter::onCreationStarted);
    connect(m_projectCreator.get(), &ProjectCreator::taskProgressChanged, project,
            &ProjectPresenter::onCreationProgressChanged);
    connect(m_projectCreator.get(), &ProjectCreator::taskStepChanged, project, &ProjectPresenter::onCreationStepChanged);
    connect(m_projectCreator.get(), &ProjectCreator::taskFinished, project, &ProjectPresenter::onCreationFinished);
    connect(m_projectCreator.get(), &ProjectCreator::taskFailed, project, &ProjectPresenter::onCreationFailed);
    connect(m_projectCreator.get(), &ProjectCreator::taskCancelled, project, &ProjectPresenter::onCreationCancelled);
    // A project task keeps the program from quitting, updating and signing out until it ends; the
    // presenter ends every start it announces exactly once, so the counts come back.
    connect(project, &ProjectPresenter::taskStarted, this, [this] {
        m_app->blockQuit();
        m_browserPresenter->blockUpdate();
        m_sessionPresenter->blockLogout();
    });
    // Finishing and cancelling both release the same three blocks that a start took.
    const auto unblock = [this] {
        m_app->unblockQuit();
        m_browserPresenter->unblockUpdate();
        m_sessionPresenter->unblockLogout();
    };
    connect(project, &ProjectPresenter::taskFinished, this, unblock);
    connect(project, &ProjectPresenter::taskCancelled, this, unblock);
}

// Template errors are shown through the message notifier, and the creator's block and unblock
// requests go to the presenter's addTemplateUser and removeTemplateUser.
void Launcher::connectTemplatePresenter()
{
    TemplatePresenter *templates = m_templatePresenter.get();
    connect(templates, &TemplatePresenter::errorOccurred, message_notifier_service_.get(),
            [this](const QString &title, const QString &text) { message_notifier_service_->error(title, text); });
    connect(m_projectCreator.get(), &ProjectCreator::requestBlockTemplate, templates,
            &TemplatePresenter::addTemplateUser);
    connect(m_projectCreator.get(), &ProjectCreator::requestUnblockTemplate, templates,
            &TemplatePresenter::removeTemplateUser);
}

// Lock folder refusals name the folder, lock file refusals name the file; None and
// PrimaryOutOfReach share the running-instance text at the end, which any value not handled in the
// switch also gets.
QString Launcher::refusalText(const Application &app)
{
    const QString lockPath = QDir::toNativeSeparators(app.refusingLockPath());
    const QString lockFolder = QtExtras::leftToRight(QFileInfo(lockPath).path());
    switch (app.refusal()) {
    case InstanceGuard::Refusal::ConfigurationNotLockable:
        return tr("Quillory cannot lock its configuration folder %1, so it cannot make sure that it runs only "
                  "once. Check that the folder can be written, and start Quillory again.")
            .arg(lockFolder);
    case InstanceGuard::Refusal::DataNotLockable:
        return tr("Quillory cannot lock its data folder %1, so it cannot make sure that it runs only once. Check "
                  "that the folder can be written, and start Quillory again.")
            .arg(lockFolder);
    case InstanceGuard::Refusal::LockLeftOver:
        return tr("An earlier run of Quillory left the lock file %1, and Quillory cannot remove it. Remove the "
                  "file, and start Quillory again.")
            .arg(QtExtras::leftToRight(lockPath));
    case InstanceGuard::Refusal::LockOfAnotherAccount:
        return tr("Another account's Quillory holds the lock file %1, so Quillory cannot make sure that it runs "
                  "only once for you. Have the folder made writable for you alone, or remove the file once "
                  "that Quillory has ended, and start Quillory again.")
            .arg(QtExtras::leftToRight(lockPath));
    case InstanceGuard::Refusal::LockNotAFile:
        return tr("Quillory cannot use its lock file %1, as something else than a file is there, so it cannot make "
                  "sure that it runs only once. Remove it, and start Quillory again.")
            .arg(QtExtras::leftToRight(lockPath));
    case InstanceGuard::Refusal::None:
    case InstanceGuard::Refusal::PrimaryOutOfReach:
        break;
    }
    return tr("Quillory is already running for this user, and this start cannot reach it. Switch to the "
              "running Quillory, or quit it and start Quillory again.");
}

// Opens a modal box; in this file it is shown only on paths that end the start with 1.
void Launcher::showCriticalMessage(const QString &title, const QString &text)
{
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

// Builds the file system on the configuration object; exec calls it right after the configuration
// object is made.
std::unique_ptr<Fs::FileSystem> Launcher::createFileSystem(Cf::IConfigFile &config)
{
    return std::make_unique<Fs::FileSystem>(config);
}

// Returns false without starting anything when the path is a symlink, not a file or not
// executable; otherwise returns startDetached's result. The updater runs detached, so it is not
// tied to this process.
bool Launcher::launchUpdater(const QString &updatePath, const QString &installationPath,
                             const QString &backupPath, const QString &logPath, Updater::InstallationLock *lock)
{
    const QString program = Fs::join(updatePath, UPDATER_PATH);
    const QFileInfo info(program);
    if (info.isSymLink() || !info.isFile() || !info.isExecutable()) {
        qCWarning(log_cat).noquote() << "Updater not started: not an executable file:" << program;
        return false;
    }
    QStringList arguments{QStringLiteral("--browser-path"), installationPath,
                          QStringLiteral("--update-path"),  updatePath,
                          QStringLiteral("--backup-path"),  backupPath,
                          QStringLiteral("--log-path"),     logPath};
    // A lock is passed on only when handOver gives a descriptor of 0 or more, e.g. 9 adds
    // "--lock-fd 9"; a null lock or a negative result adds nothing.
    if (const int fd = lock ? lock->handOver() : -1; fd >= 0)
        arguments << QStringLiteral("--lock-fd") << QString::number(fd);
    qCInfo(log_cat).noquote() << "Starting Updater:" << program << arguments.join(QLatin1Char(' '));
    return QProcess::startDetached(program, arguments);
}

// The paths are computed now, while the application exists, and the start is deferred to
// m_afterEverything; the backup goes to update-backup under the local data folder and the log to
// that folder itself.
void Launcher::launch_updater(const QString &updatePath)
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString installation = installationRoot();
    m_afterEverything.set([=] {
        launchUpdater(updatePath, installation, Fs::join(appData, UPDATE_BACKUP_FOLDER), appData, &m_installationLock);
    });
}

// Returns true when there is no journal or recovery succeeded; only a failed recovery shows a
// message and makes exec return 1.
bool Launcher::recoverInterruptedUpdate()
{
    const QString installation = installationRoot();
    if (!Updater::hasJournal(installation))
        return true;
    qCInfo(log_cat).noquote() << "Recovering an interrupted update in" << installation;
    if (Updater::recoverInstallation(installation))
        return true;
    const QString text = tr("An update of Quillory was interrupted, and the installation in %1 could not be "
                            "restored. Reinstall Quillory.")
                             .arg(QDir::toNativeSeparators(installation));
    qCCritical(log_cat).noquote() << text;
    showCriticalMessage(tr("BRAKMOR Quillory"), text);
    return false;
}

// Polls the shared worker queue until it is idle or JOBS_END_WAIT (10 s) has passed, processing
// events for up to 10 ms and sleeping 5 ms each turn, so jobs posting back to the GUI thread can
// finish; a timeout is only logged.
void Launcher::waitForJobs() const
{
    // A hung migration script or packer would otherwise hold its job, and so the quit, for ever.
    Pr::stopSubtaskProcesses();
    Tbb::Queue *queue = Tbb::Queue::instance();
    if (queue->isIdle())
        return;
    qCInfo(log_cat) << "Waiting for the jobs still running on the worker threads";
    QElapsedTimer waited;
    waited.start();
    while (!queue->isIdle() && waited.elapsed() < std::chrono::milliseconds(JOBS_END_WAIT).count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    if (queue->isIdle())
        qCInfo(log_cat) << "The jobs ended after" << waited.elapsed() << "ms";
    else
        qCWarning(log_cat) << "Jobs still running after" << waited.elapsed() << "ms";
}

// start runs once, whichever trigger fires first: the next loop turn when there is no window, the
// next turn after the first swapped frame, or the FIRST_FRAME_WAIT fallback.
void Launcher::startAfterFirstFrame()
{
    // The session's start and the other faces hold the GUI thread: the window shows first.
    auto started = std::make_shared<bool>(false);
    const auto start = [this, started] {
        // The first caller sets the flag and wins; the fallback timer and the frame both fire in
        // the normal case.
        if (std::exchange(*started, true))
            return;
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brakmor.ico")));
        // The desktop's files that send links of the scheme here are written through to the disk,
        // which the first frame need not wait for.
        Utils::Host::installUrlHandler();
        // The warmer exists before the session starts, so the thumbnail precaching that init runs
        // finds it, and package folders are imported before the first session reads the
        // registries.
        makeThumbnailWarmer();
        loadPageFaces();
        importPackageFolders();
        startSession();
        // No page's text waits for them.
        QTimer::singleShot(0, this, [] { loadOtherFaces(); });
    };
    const auto roots = m_engine->rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window) {
        QTimer::singleShot(0, this, start);
        return;
    }
    // A window that is never exposed draws no frame.
    QTimer::singleShot(FIRST_FRAME_WAIT, this, start);
    // Swaps are reported from the render thread: several may be queued before the first arrives.
    auto logged = std::make_shared<bool>(false);
    // The first swap disconnects all of the launcher's connections to the window's frameSwapped
    // and hands start to the next turn of the GUI loop.
    connect(window, &QQuickWindow::frameSwapped, this, [this, window, logged, start] {
        if (std::exchange(*logged, true))
            return;
        disconnect(window, &QQuickWindow::frameSwapped, this, nullptr);
        logSinceStart("First frame");
        QTimer::singleShot(0, this, start);
    });
}

// If the engine's manager is not a BoundedAccessManager the assertion returns without a warmer,
// and thumbnail precaching then does nothing.
void Launcher::makeThumbnailWarmer()
{
    // The engine's first network access manager loads the network plugins of the system, which may
    // ask its services on the bus: the first frame, which shows no picture of the network, does not
    // wait for them.
    auto *pictures = qobject_cast<Net::BoundedAccessManager *>(m_engine->networkAccessManager());
    BASE_ASSERT(pictures, return);
    // The warmer fills the manager's answer cache, bounded by Net::MAX_PICTURE_SIZE per picture.
    m_thumbnailWarmer = std::make_unique<Net::CacheWarmer>(pictures->answerCache(), Net::MAX_PICTURE_SIZE);
}

// Each kind is imported first from the user's data location and then from the same-named folder
// under the installation path, e.g. <data>/sdks and then <install>/sdks.
void Launcher::importPackageFolders()
{
    // The registries announce what they take: the presenters made before follow.
    const QString dataLocation = m_fs->getDataLocation();
    const QString installation = Fs::getPath(QCoreApplication::applicationDirPath());
    const auto importBoth = [&](auto &registry, const QString &folder) {
        registry.importAll(Fs::join(dataLocation, folder));
        registry.importAll(Fs::join(installation, folder));
    };
    importBoth(*m_sdkRegistry, QStringLiteral("sdks"));
    importBoth(*m_addonRegistry, QStringLiteral("addons"));
    importBoth(*m_demoRegistry, QStringLiteral("demos"));
    importBoth(*m_docRegistry, QStringLiteral("docs"));
    importBoth(*m_assetRegistry, QStringLiteral("assets"));
    importBoth(*m_templateRegistry, QStringLiteral("templates"));
    importBoth(*m_toolRegistry, QStringLiteral("tools"));
}

// Logs the milliseconds since the launcher was constructed, e.g. "First frame after 812 ms".
void Launcher::logSinceStart(const char *what) const
{
    qCInfo(log_cat).noquote() << what << "after" << m_sinceStart.elapsed() << "ms";
}

// Does nothing when m_app is null, i.e. outside exec, so session callbacks arriving then change no
// state.
void Launcher::setState(Application::State state)
{
    if (m_app)
        m_app->setState(state);
}

// Base::waitResult blocks until the future settles or the wait is cut short; the result is true
// only when the future holds a value and isCurrent accepts the generation the caller recorded.
template <class Future>
bool Launcher::waitCurrent(const Future &future, quint64 generation)
{
    Base::waitResult(future);
    // A wait ended by the event loop's end has no value: the program is quitting.
    return future->isReady() && isCurrent(generation);
}

// All nine services in a fixed order, used to attach the logger, to add queue adapters and to
// settle unpackings at the end.
std::vector<Pk::PackageService *> Launcher::packageServices() const
{
    return {m_sdkService.get(),     m_addonService.get(),       m_demoService.get(),
            m_docService.get(),     m_browserService.get(),     m_assetService.get(),
            m_samplesPackService.get(), m_templateService.get(), m_toolService.get()};
}

// Runs once, from the first-frame start. The mirror handler is connected before the init is
// awaited, and state changes are followed only after it, so the initial state is handled here: an
// unauthorized session waits for sign-in, any other state goes straight to init. Release notes are
// shown in both cases, but not when the wait was cut short.
void Launcher::startSession()
{
    setState(Application::InitializingState);
    connect(m_sessionPresenter.get(), &SessionPresenter::mirrorActivated, this, &Launcher::onMirrorActivated);
    // Recorded without advancing; only onAppAboutToQuit can advance it during this wait, as
    // onSessionStateChanged is not yet connected.
    const quint64 generation = m_sessionGeneration;
    if (!waitCurrent(m_sessionPresenter->init(), generation))
        return;
    connect(m_sessionPresenter.get(), &SessionPresenter::stateChanged, this, &Launcher::onSessionStateChanged);
    if (m_sessionPresenter->getState() != SessionPresenter::State::Unauthorized)
        init();
    else
        setState(Application::AuthRequiredState);
    m_browserPresenter->showReleaseNotes();
}

// The generation is advanced first, so waits still pending from an earlier init fail their check.
// An online session uses the online REST service and an offline one the offline service; providers
// and presenters all get that choice.
void Launcher::init()
{
    const quint64 generation = ++m_sessionGeneration;
    setState(Application::InitializingState);
    const bool online = m_sessionPresenter->getState() == SessionPresenter::State::AuthorizedOnline;
    Rest::IRestService &rest = online ? static_cast<Rest::IRestService &>(*m_rest) : *m_restOffline;

    m_sdkProvider->setRestService(rest);
    m_templateProvider->setRestService(rest);

    // A project manager that fails to init switches the session offline and returns before any
    // queue entry or presenter is set up.
    if (!m_projectManager->init()) {
        m_sessionPresenter->switchOffline();
        message_notifier_service_->error(tr("Error occurred"),
                                         tr("Failed to go online. Switching to offline mode."));
        return;
    }

    // One queue entry per package service, plus one for project tasks; deinit and quit clear them
    // again.
    for (Pk::PackageService *service : packageServices())
        m_queuePresenter->add(std::make_unique<PkServiceAdapter>(*service));
    auto projectTasks = std::make_unique<ProjectTaskQueueAdapter>(*m_projectTaskManager);
    // Made before any session, the creator takes in the manager's signals first.
    projectTasks->followRequests([creator = m_projectCreator.get()](const QString &id) {
        // An id the creator reports no progress for gives the adapter no progress either.
        const tl::optional<CreationProgress> progress = creator->progress(id);
        return progress ? tl::make_optional(ProjectTaskQueueAdapter::Progress{progress->current, progress->total})
                        : tl::nullopt;
    });
    m_queuePresenter->add(std::move(projectTasks));

    init_sdks();
    compileMainViewAhead();
    // All catalogue fetches are started before any is awaited, so they run together while the CDNs
    // are initialised.
    const auto sdks = m_sdkPresenter->fetchSdks();
    const auto revokedSdks = m_sdkPresenter->fetchRevokedSdks();
    const auto latestSdk = m_sdkPresenter->fetchLatestSdk();
    connect(m_sdkPresenter.get(), &SdkPresenter::requestDocsRemoval, m_docPresenter.get(),
            &DocPresenter::removeAllDocsForVersion);
    m_addonPresenter->init(std::make_unique<Pk::AddonProvider>(rest));
    const auto addons = m_addonPresenter->fetchAddons();
    m_demoPresenter->init(std::make_unique<Pk::DemoProvider>(rest));
    const auto demos = m_demoPresenter->fetchDemos();
    m_docPresenter->init(std::make_unique<Pk::DocProvider>(rest));
    const auto docs = m_docPresenter->fetchDocs();
    m_assetPresenter->init(std::make_unique<Pk::AssetProvider>(rest));
    const auto assets = m_assetPresenter->fetchAssets();
    m_samplesPackPresenter->init(std::make_unique<Pk::SamplesPackProvider>(rest));
    const auto samplesPacks = m_samplesPackPresenter->fetchSamplesPacks();
    // Samples packs shipped in the installation's samples_packs folder are imported per session,
    // not by importPackageFolders.
    m_samplesPackPresenter->import(Pk::findPackages(Fs::join(installationRoot(), QStringLiteral("samples_packs")), *m_fs));
    m_templatePresenter->init();
    const auto templates = m_templatePresenter->fetchTemplates();
    m_toolsPresenter->init(std::make_unique<Pk::ToolProvider>(rest));
    const auto tools = m_toolsPresenter->fetchTools();

    // An overtaken wait returns at once, leaving the rest to the session or quit that overtook
    // this one.
    if (!waitCurrent(m_sessionPresenter->initCDNs(), generation))
        return;
    // A failed catalogue leaves its page empty; the page says so itself.
    if (!waitCurrent(sdks, generation) || !waitCurrent(revokedSdks, generation)
        || !waitCurrent(latestSdk, generation) || !waitCurrent(addons, generation)
        || !waitCurrent(demos, generation) || !waitCurrent(docs, generation)
        || !waitCurrent(assets, generation) || !waitCurrent(samplesPacks, generation)
        || !waitCurrent(templates, generation)
        || !waitCurrent(tools, generation))
        return;

    setState(Application::ReadyState);
    // The compiled view is dropped only after Ready is set, so it is still held while the window
    // builds the view.
    m_mainViewAhead.reset();
    logSinceStart("Ready");
    // The saved requests are checked against the project list, which may still be loading.
    whenProjectsLoaded(*m_projectManager, this, [this, generation, online] {
        // A sign-out or quit before the list loads advances the generation, and the ended
        // session's requests are then not restored.
        if (generation == m_sessionGeneration)
            restoreProjectCreatorState(online);
    });

    m_browserPresenter->init(std::make_unique<Pk::BrowserProvider>(rest));
    m_navigation->init();

    // On each mirror change the SDK, add-on, demo, doc and asset catalogues are fetched again; the
    // connections are kept so deinit can cut them, as those presenters, but for the SDK one,
    // outlive the session.
    SdkPresenter *sdk = m_sdkPresenter.get();
    m_mirrorFetches.push_back(connect(m_sessionPresenter.get(), &SessionPresenter::mirrorActivated, sdk,
                                      [sdk] { sdk->fetchSdks(); }));
    m_mirrorFetches.push_back(connect(m_sessionPresenter.get(), &SessionPresenter::mirrorActivated, sdk,
                                      [sdk] { sdk->fetchLatestSdk(); }));
    m_mirrorFetches.push_back(connect(m_sessionPresenter.get(), &SessionPresenter::mirrorActivated,
                                      m_addonPresenter.get(), [this] { m_addonPresenter->fetchAddons(); }));
    m_mirrorFetches.push_back(connect(m_sessionPresenter.get(), &SessionPresenter::mirrorActivated,
                                      m_demoPresenter.get(), [this] { m_demoPresenter->fetchDemos(); }));
    m_mirrorFetches.push_back(connect(m_sessionPresenter.get(), &SessionPresenter::mirrorActivated,
                                      m_docPresenter.get(), [this] { m_docPresenter->fetchDocs(); }));
    m_mirrorFetches.push_back(connect(m_sessionPresenter.get(), &SessionPresenter::mirrorActivated,
                                      m_assetPresenter.get(), [this] { m_assetPresenter->fetchAssets(); }));

    // Each init sets the callback again to this session's REST service.
    m_healthCheckTimer->setCallback([&rest] { rest.healthCheck(); });
    m_healthCheckTimer->callEach(HEALTH_CHECK_INTERVAL);
    precache_thumbnails_for_default_sdk();

    // Statistics exist only in online sessions; an earlier session's statistics are removed by
    // deinit or by init_statistics itself.
    if (online)
        init_statistics(rest);
}

// The creation requests are saved before anything is torn down. The generation is then advanced,
// e.g. ending generation 4 makes it 5, so that session's whenProjectsLoaded action sees 4 != 5 and
// skips the restore.
void Launcher::deinit()
{
    saveProjectCreatorState();
    ++m_sessionGeneration;
    // The pages that read the session's objects go first.
    setState(Application::NotReadyState);
    deinit_statiscts();
    m_queuePresenter->clear();
    m_projectManager->deinit();
    // std::exchange empties the list as it is walked, so no connection is cut twice.
    for (const QMetaObject::Connection &connection : std::exchange(m_mirrorFetches, {}))
        disconnect(connection);
    deinit_presenters();
    m_navigation->deinit();
    m_mainViewAhead.reset();
}

void Launcher::compileMainViewAhead()
{
    // On the engine's loader thread while the catalogues arrive: once they are there, the window
    // only builds the view. After init_sdks, whose new "Sdk" the view must read.
    m_mainViewAhead = std::make_unique<QQmlComponent>(m_engine.get(), MAIN_VIEW_QML, QQmlComponent::Asynchronous);
}

// Each session gets a new SDK presenter: the old one is retired, the new one is registered as
// "Sdk", given the SDKs held by queued requests and wired to the creator and to the removal
// requests, and the SDK service starts last.
void Launcher::init_sdks()
{
    deinit_sdks();
    m_sdkPresenter = std::make_unique<SdkPresenter>(*m_config, *m_sdkProvider, *m_sdkService, *m_sdkRegistry,
                                                    *message_notifier_service_);
    registerInstance("Sdk", m_sdkPresenter.get());
    // The requests queued before this session still hold their SDKs.
    const QVector<QByteArray> heldSdks = m_projectCreator->heldSdks();
    for (const QByteArray &sdk : heldSdks)
        m_sdkPresenter->addSdkUser(sdk);
    connect(m_projectCreator.get(), &ProjectCreator::requestBlockSdk, m_sdkPresenter.get(),
            &SdkPresenter::addSdkUser);
    connect(m_projectCreator.get(), &ProjectCreator::requestUnblockSdk, m_sdkPresenter.get(),
            &SdkPresenter::removeSdkUser);
    connect(m_sdkPresenter.get(), &SdkPresenter::defaultSdkChanged, this,
            &Launcher::precache_thumbnails_for_default_sdk);
    connect(m_sdkPresenter.get(), &SdkPresenter::requestDemosRemoval, m_demoPresenter.get(),
            &DemoPresenter::removeAllDemosForVersion);
    connect(m_sdkPresenter.get(), &SdkPresenter::requestSamplesRemoval, m_projectPresenter.get(),
            &ProjectPresenter::removeSamplePacksForSdk);
    // A QML file compiled before resolves "Sdk" to the registration of the former presenter.
    m_engine->clearComponentCache();
    m_sdkService->init();
}

// A null presenter means no session has built one, or it was already retired.
void Launcher::deinit_sdks()
{
    if (!m_sdkPresenter)
        return;
    // The service stops before its presenter is cut off from it.
    m_sdkService->deinit();
    SdkPresenter *retired = m_sdkPresenter.release();
    // Until it goes, what the service and the registry report belongs to the next presenter alone.
    disconnect(m_sdkService.get(), nullptr, retired, nullptr);
    disconnect(m_sdkRegistry.get(), nullptr, retired, nullptr);
    disconnect(m_projectCreator.get(), nullptr, retired, nullptr);
    // QML lets go of the pages that read it as the state leaves Ready; their items go on a
    // later turn of the loop, and the presenter after them.
    retired->deleteLater();
}

// The SDK presenter is retired; the other presenters are kept and reset through their deinit, to
// be inited again by the next session.
void Launcher::deinit_presenters()
{
    deinit_sdks();
    m_addonPresenter->deinit();
    m_demoPresenter->deinit();
    m_docPresenter->deinit();
    m_browserPresenter->deinit();
    m_assetPresenter->deinit();
    m_samplesPackPresenter->deinit();
    m_templatePresenter->deinit();
    m_toolsPresenter->deinit();
}

// Builds the statistics tree from hardware, software, active project, copied demo and migration
// collectors; the three project collectors are fed by signals from the runner and the project
// presenter.
std::unique_ptr<Statistics::RootCollector> Launcher::init_collectors() const
{
    auto activeProjects = std::make_unique<Statistics::ActiveProjectsCollector>(*m_sdkRegistry);
    connect(m_projectRunner.get(), &Pr::ProjectRunner::projectRunned, activeProjects.get(),
            &Statistics::ActiveProjectsCollector::appendProject);

    Statistics::Collectors children;
    children.push_back(std::make_unique<Statistics::HardwareCollector>());
    children.push_back(std::make_unique<Statistics::SoftwareCollector>());
    children.push_back(std::move(activeProjects));
    auto copiedDemos = std::make_unique<Statistics::CopyDemoAsProjectCollector>();
    connect(m_projectPresenter.get(), &ProjectPresenter::taskFinished, copiedDemos.get(),
            [collector = copiedDemos.get()](const QString &, const Pr::ProjectTaskData &data) {
                // A finished task counts as a copied demo only when it is a New task whose
                // configuration names a demo.
                if (data.type == Pr::TaskType::New && data.config && !data.config->demoId.isEmpty())
                    collector->appendDemo(data.config->demoId);
            });
    auto migrations = std::make_unique<Statistics::MirgratedProjectsCollector>(*m_sdkRegistry);
    connect(m_projectPresenter.get(), &ProjectPresenter::migrationStarted, migrations.get(),
            &Statistics::MirgratedProjectsCollector::appendRecord);
    children.push_back(std::move(copiedDemos));
    children.push_back(std::move(migrations));
    return std::make_unique<Statistics::RootCollector>(std::move(children));
}

// Any earlier statistics go first; nothing is made when the session's user value is not a Cr::User
// or no storage folder is found for it.
void Launcher::init_statistics(Rest::IRestService &rest)
{
    deinit_statiscts();
    const QVariant user = m_sessionPresenter->user();
    if (!user.canConvert<Cr::User>())
        return;
    const auto folder = Statistics::storageFolderFor(
        user.value<Cr::User>(), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    if (!folder)
        return;
    // Shared with the presenter, which deinit_statiscts releases before the storage.
    m_statisticsStorage = std::make_shared<Statistics::FileStorage>(*m_fs, *folder, QStringLiteral("json"));
    m_statistics =
        std::make_unique<StatisticsPresenter>(m_statisticsStorage, rest, init_collectors(), nullptr, statisticsOptions());
}

// Default options.
StatisticsPresenterOptions Launcher::statisticsOptions() const
{
    return {};
}

void Launcher::deinit_statiscts()
{
    // The presenter's last flush still writes into the storage.
    m_statistics.reset();
    m_statisticsStorage.reset();
}

// Signing out tears the session down and asks for sign-in; both authorized states run init, which
// also rebuilds the session when it switches between online and offline.
void Launcher::onSessionStateChanged()
{
    switch (m_sessionPresenter->getState()) {
    case SessionPresenter::State::Unauthorized:
        deinit();
        setState(Application::AuthRequiredState);
        break;
    case SessionPresenter::State::AuthorizedOnline:
    case SessionPresenter::State::AuthorizedOffline:
        init();
        break;
    }
}

// Both REST services follow the mirror, whichever one the session uses.
void Launcher::onMirrorActivated(QByteArray mirror_id)
{
    m_rest->setMirrorId(mirror_id);
    m_restOffline->setMirrorId(mirror_id);
}

// Runs after init and on each default SDK change; it does nothing without a warmer, an SDK
// presenter or a default SDK version, and otherwise hands that version's demo and template
// thumbnails to the warmer.
void Launcher::precache_thumbnails_for_default_sdk()
{
    if (!m_thumbnailWarmer || !m_sdkPresenter)
        return;
    const QString version = QString::fromLatin1(m_sdkPresenter->getDefaultSdkVersion());
    if (version.isEmpty())
        return;
    const auto load = [warmer = m_thumbnailWarmer.get()](const QUrl &url) { warmer->warm(url); };
    m_demoPresenter->precacheThumbnails(version, load);
    m_templatePresenter->precacheThumbnails(version, load);
}

// Runs while the loop still exists. Quitting in the middle of init clears the queue and deinits
// the presenters at once, since that init will not reach Ready; in other states they are left as
// they are here. Pending requests of both REST services are aborted.
void Launcher::onAppAboutToQuit()
{
    saveProjectCreatorState();
    // A session start still waiting must not go on once the loop has ended.
    ++m_sessionGeneration;
    if (m_app && m_app->state() == Application::InitializingState) {
        m_queuePresenter->clear();
        deinit_presenters();
    }
    m_rest->abortPendingRequests();
    m_restOffline->abortPendingRequests();
}

// In the application data folder, e.g. <app data>/project-creation-requests.cfg.
QString Launcher::getProjectCreatorStatePath() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("project-creation-requests.cfg"));
}

// Does nothing before exec has made the saved requests.
void Launcher::saveProjectCreatorState()
{
    if (m_savedProjectRequests)
        m_savedProjectRequests->save();
}

// online is the session's mode recorded when init ran.
void Launcher::restoreProjectCreatorState(bool online)
{
    m_savedProjectRequests->restore(online);
}

// Qt runs registerLauncherTypes whenever a QCoreApplication is constructed.
Q_COREAPP_STARTUP_FUNCTION(registerLauncherTypes)

} // namespace App
