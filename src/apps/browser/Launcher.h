#pragma once

#include "Application.h"

#include <updater/InstallationLock.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QQmlApplicationEngine;
class QQmlComponent;

namespace Cf {
class ConfigFile;
class IConfigFile;
class Settings;
} // namespace Cf
namespace Fs {
class FileSystem;
}
namespace Nav {
class NavigationService;
}
namespace Net {
class CacheWarmer;
class ThreadedDownloadService;
class ThreadedNetworkService;
} // namespace Net
namespace Pk {
class AddonRegistry;
class AddonService;
class AssetRegistry;
class AssetService;
class BrowserRegistry;
class BrowserService;
class DemoRegistry;
class DemoService;
class DocRegistry;
class DocService;
class PackageService;
class SamplesPackRegistry;
class SamplesPackService;
class SdkProvider;
class SdkRegistry;
class SdkService;
class TemplateProvider;
class TemplateRegistry;
class TemplateService;
class ToolRegistry;
class ToolService;
} // namespace Pk
namespace Pr {
class PackageProvider;
class ProjectManager;
class ProjectRunner;
class ProjectTaskManager;
} // namespace Pr
namespace QtExtras {
class Timer;
}
namespace Rest {
class IHostProvider;
class IRestService;
class RestService;
class RestServiceOffline;
} // namespace Rest
namespace Statistics {
class IStorage;
class RootCollector;
} // namespace Statistics
namespace Sttgs {
class Settings;
}
namespace Utils {
class BannerNotifyService;
class Cacher;
class HeaderNotifyService;
class MessageNotifyService;
} // namespace Utils

namespace App {

class AddonPresenter;
class AssetPresenter;
class BrowserPresenter;
class DemoPresenter;
class DocPresenter;
class PipelineCreator;
class ProjectCreator;
class ProjectPresenter;
class QueuePresenter;
class SamplePresenter;
class SamplesPackPresenter;
class SavedProjectRequests;
class SdkPresenter;
class SessionPresenter;
class SettingsPresenter;
class StatisticsPresenter;
struct StatisticsPresenterOptions;
class TemplatePresenter;
namespace Private {
class ProjectModel;
}
class ToolsPresenter;

namespace Dev {
class Logger;
}

// The composition root: builds every service, registry and presenter of the program once, hands
// them to each other, offers the QML-facing ones to QML, runs the event loop with the session
// starts and stops inside it, and destroys everything in the reverse order of construction. GUI
// thread only.
class Launcher : public QObject
{
    Q_OBJECT

public:
    Launcher(int argc, char **argv);
    ~Launcher() override;

    // 0 for a second start, 1 when the program cannot run here, otherwise the event loop's code.
    int exec();

protected:
    // The modal message of a start that cannot go on; tests record it instead.
    virtual void showCriticalMessage(const QString &title, const QString &text);
    // What a start that may not run on the user's data tells the user.
    static QString refusalText(const Application &app);
    virtual std::unique_ptr<Fs::FileSystem> createFileSystem(Cf::IConfigFile &config);
    // The timers and waits of each session's statistics presenter; tests that look for the last
    // batch of a sign-out wait without the bound that keeps a slow machine's sign-out short.
    virtual StatisticsPresenterOptions statisticsOptions() const;

    // Starts Updater from inside the downloaded version: `updatePath`/"browser2/Updater", given the
    // installation to replace and where to keep its backup and log. Nothing starts unless that
    // file is a regular executable file, not a link. A held lock is handed on to Updater.
    static bool launchUpdater(const QString &updatePath, const QString &installationPath,
                              const QString &backupPath, const QString &logPath,
                              Updater::InstallationLock *lock = nullptr);

    // The running program's project runner, for tests that start a project in it; null before
    // exec has built it.
    Pr::ProjectRunner *projectRunner() const { return m_projectRunner.get(); }
    // The running program's project task manager, likewise.
    Pr::ProjectTaskManager *projectTaskManager() const { return m_projectTaskManager.get(); }
    // The running program's project creator, likewise.
    ProjectCreator *projectCreator() const { return m_projectCreator.get(); }
    // The running program's project registry, likewise.
    Pr::ProjectManager *projectManager() const { return m_projectManager.get(); }
    // The running program's template catalogue, likewise.
    Pk::TemplateProvider *templateProvider() const { return m_templateProvider.get(); }
    // The package services of every kind, likewise.
    std::vector<Pk::PackageService *> packageServices() const;

private Q_SLOTS:
    void startSession();
    void init();
    void deinit();
    void onSessionStateChanged();
    void onMirrorActivated(QByteArray mirror_id);
    void onAppAboutToQuit();
    // Loads the card images of the default SDK's demos and templates into the QML engine's disk
    // cache.
    void precache_thumbnails_for_default_sdk();

private:
    // The project creator's requests and the project tasks reach the projects page; the tasks
    // block quitting, updating and signing out while they run.
    void connectProjectPresenter();
    // The creator's queued requests hold their template versions against removal; the page's
    // errors reach the message centre.
    void connectTemplatePresenter();
    // The SDK page lives for one session: QML is given a new "Sdk" at each start.
    void init_sdks();
    void deinit_sdks();
    void deinit_presenters();
    // Begins compiling the view that the window shows once the session is ready.
    void compileMainViewAhead();
    // Updater starts the new program when it is done, so it starts only once this process has
    // given up the single-instance role and written its configuration (the record of the
    // installed update among it): otherwise the new program meets a running instance and ends.
    void launch_updater(const QString &updatePath);
    // An update cut short leaves a mixed installation: it is brought back before anything else,
    // as Updater's next run would. False, with the message shown, when it cannot be.
    bool recoverInterruptedUpdate();
    std::unique_ptr<Statistics::RootCollector> init_collectors() const;
    void init_statistics(Rest::IRestService &rest);
    void deinit_statiscts();
    // Waits, serving events, for the jobs on the worker threads to end, at most a few seconds.
    void waitForJobs() const;
    // Starts the session once the window has shown its first frame.
    void startAfterFirstFrame();
    // Warms the pictures' cache through the engine's network access manager, made here: after the
    // first frame.
    void makeThumbnailWarmer();
    // Registers the packages found in the data and installation folders: after the first frame.
    void importPackageFolders();
    void setState(Application::State state);
    void logSinceStart(const char *what) const;
    // Whether the session start that took `generation` is still the current one.
    bool isCurrent(quint64 generation) const { return generation == m_sessionGeneration; }
    template <class Future>
    bool waitCurrent(const Future &future, quint64 generation);
    // The project creator's queue outlives the session and the program in this file, which is
    // written at every change of the queue, at sign-out and at quit, and read once a session is
    // ready.
    QString getProjectCreatorStatePath() const;
    void saveProjectCreatorState();
    void restoreProjectCreatorState(bool online);

    // Runs its action as it is destroyed.
    class FinalAction
    {
    public:
        ~FinalAction()
        {
            if (m_action)
                m_action();
        }
        void set(std::function<void()> action) { m_action = std::move(action); }

    private:
        std::function<void()> m_action;
    };

    // Held while the program runs and handed on to Updater; declared before the action that starts
    // Updater, so that it is let go of only after that start.
    Updater::InstallationLock m_installationLock;
    // Declared first, so that it goes after every other member.
    FinalAction m_afterEverything;
    QElapsedTimer m_sinceStart;
    int m_argc;
    char **m_argv;
    Application *m_app = nullptr;
    quint64 m_sessionGeneration = 0;
    // A mirror change fetches the session's catalogues again; cut at the session's end.
    std::vector<QMetaObject::Connection> m_mirrorFetches;

    // Members in the order of construction; the destructor releases them in reverse.
    QString m_configPath;
    std::unique_ptr<Cf::ConfigFile> m_config;
    std::unique_ptr<Fs::FileSystem> m_fs;
    std::unique_ptr<Cf::Settings> m_projectListSettings;
    std::unique_ptr<Utils::Cacher> m_thumbnailCache;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Warms the engine's cache; goes before the engine.
    std::unique_ptr<Net::CacheWarmer> m_thumbnailWarmer;
    std::unique_ptr<QtExtras::Timer> m_healthCheckTimer;
    std::unique_ptr<Net::ThreadedNetworkService> m_network;
    std::unique_ptr<Net::ThreadedDownloadService> m_downloads;
    std::unique_ptr<Rest::RestService> m_rest;
    std::unique_ptr<Rest::RestServiceOffline> m_restOffline;
    std::unique_ptr<Utils::MessageNotifyService> message_notifier_service_;
    std::unique_ptr<Utils::BannerNotifyService> m_bannerNotify;
    std::unique_ptr<Utils::HeaderNotifyService> m_headerNotify;
    std::unique_ptr<Rest::IHostProvider> m_hosts;
    std::unique_ptr<Nav::NavigationService> m_navigation;
    std::unique_ptr<Sttgs::Settings> m_settings;
    std::unique_ptr<Pk::SdkProvider> m_sdkProvider;
    std::unique_ptr<Pk::TemplateProvider> m_templateProvider;
    std::unique_ptr<Pk::SdkService> m_sdkService;
    std::unique_ptr<Pk::AddonService> m_addonService;
    std::unique_ptr<Pk::DemoService> m_demoService;
    std::unique_ptr<Pk::DocService> m_docService;
    std::unique_ptr<Pk::BrowserService> m_browserService;
    std::unique_ptr<Pk::AssetService> m_assetService;
    std::unique_ptr<Pk::SamplesPackService> m_samplesPackService;
    std::unique_ptr<Pk::TemplateService> m_templateService;
    std::unique_ptr<Pk::ToolService> m_toolService;
    std::unique_ptr<Pk::SdkRegistry> m_sdkRegistry;
    std::unique_ptr<Pk::AddonRegistry> m_addonRegistry;
    std::unique_ptr<Pk::DemoRegistry> m_demoRegistry;
    std::unique_ptr<Pk::DocRegistry> m_docRegistry;
    std::unique_ptr<Pk::BrowserRegistry> m_browserRegistry;
    std::unique_ptr<Pk::AssetRegistry> m_assetRegistry;
    std::unique_ptr<Pk::SamplesPackRegistry> m_samplesPackRegistry;
    std::unique_ptr<Pk::TemplateRegistry> m_templateRegistry;
    std::unique_ptr<Pk::ToolRegistry> m_toolRegistry;
    std::unique_ptr<Pr::PackageProvider> m_packageProvider;
    std::unique_ptr<Pr::ProjectManager> m_projectManager;
    std::unique_ptr<Pr::ProjectRunner> m_projectRunner;
    std::unique_ptr<Pr::ProjectTaskManager> m_projectTaskManager;
    std::unique_ptr<Dev::Logger> m_logger;
    std::shared_ptr<Statistics::IStorage> m_statisticsStorage;
    std::unique_ptr<StatisticsPresenter> m_statistics;
    std::unique_ptr<Private::ProjectModel> m_projectModel;
    std::unique_ptr<PipelineCreator> m_pipelineCreator;
    std::unique_ptr<ProjectCreator> m_projectCreator;
    std::unique_ptr<SavedProjectRequests> m_savedProjectRequests;
    std::unique_ptr<SettingsPresenter> m_settingsPresenter;
    std::unique_ptr<SessionPresenter> m_sessionPresenter;
    std::unique_ptr<SdkPresenter> m_sdkPresenter;
    // Held from a session start until it is ready or ends; gone before the engine.
    std::unique_ptr<QQmlComponent> m_mainViewAhead;
    std::unique_ptr<QueuePresenter> m_queuePresenter;
    std::unique_ptr<BrowserPresenter> m_browserPresenter;
    std::unique_ptr<AddonPresenter> m_addonPresenter;
    std::unique_ptr<DemoPresenter> m_demoPresenter;
    std::unique_ptr<DocPresenter> m_docPresenter;
    std::unique_ptr<ProjectPresenter> m_projectPresenter;
    std::unique_ptr<SamplePresenter> m_samplePresenter;
    std::unique_ptr<TemplatePresenter> m_templatePresenter;
    std::unique_ptr<ToolsPresenter> m_toolsPresenter;
    std::unique_ptr<SamplesPackPresenter> m_samplesPackPresenter;
    std::unique_ptr<AssetPresenter> m_assetPresenter;
};

} // namespace App
