#include "../../apps/browser/app/project/PresenterFixture.h"
#include "../shell/StandIns.h"

#include <base/QmlModules.h>
#include <browser/app/template/TemplatePresenter.h>
#include <fakes/base/LogCapture.h>
#include <fakes/package/TemplatePackages.h>
#include <fakes/qml/QuickSetup.h>
#include <fs/QmlRegistration.h>
#include <package/Addon.h>
#include <project/QmlRegistration.h>
#include <project/models/PluginModel.h>
#include <utils/Host.h>
#include <utils/notify/MessageNotifyService.h>

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>
#include <QtQml>

#include <algorithm>
#include <memory>

namespace {

Utils::OsType osNamed(const QString &name)
{
    return name == QLatin1String("win") ? Utils::OsType::Win : Utils::OsType::Linux;
}

const QByteArray TEMPLATE_PRODUCT = "tier2_bin_pro";

// The projects page over the real presenter and models, the real registry and runner, and the
// recording task manager of the presenter's tests; its dialogs ask the real templates page about
// templates. The tests set the scene through "Driver".
class Driver : public QObject
{
    Q_OBJECT

public:
    explicit Driver(Fakes::PresenterFixture &fixture)
        : m_fixture(fixture)
    {
        m_templates.init();
    }
    ~Driver() override { m_templates.deinit(); }

    App::TemplatePresenter &templates() { return m_templates; }

    // A folder below the temporary root.
    Q_INVOKABLE QString path(const QString &relative) const { return m_fixture.path(relative); }
    // An installed SDK of the id, version and internal version; false when it could not be made.
    Q_INVOKABLE bool installSdk(const QString &id, const QString &version, int internalVersion)
    {
        if (!m_fixture.installSdk(Fakes::sdkOf(id, version, quint16(internalVersion))))
            return false;
        // As an import announces it, for the lists that the page shows.
        Q_EMIT m_fixture.packages.sdks.added(id.toUtf8());
        return true;
    }
    Q_INVOKABLE void uninstallSdk(const QString &id) { m_fixture.packages.sdks.remove(id.toUtf8()); }
    // A registered project "name" in "projects/<name>" whose slot for the OS ("linux" or "win")
    // names the SDK and whose file lists the plugins; its id, or empty. Its file list names a
    // source file, which makes it whole.
    Q_INVOKABLE QString addProject(const QString &name, const QString &sdkId, const QString &version,
                                   int internalVersion, const QString &os = QStringLiteral("linux"),
                                   const QStringList &plugins = {})
    {
        return addProjectIn(QStringLiteral("projects/") + name, name, sdkId, version, internalVersion, os, plugins);
    }
    // The same in the folder (relative to the fixture's root), inside another project's too, as
    // an earlier version let the user make it.
    Q_INVOKABLE QString addProjectIn(const QString &folder, const QString &name, const QString &sdkId,
                                     const QString &version, int internalVersion,
                                     const QString &os = QStringLiteral("linux"), const QStringList &plugins = {})
    {
        Pr::Private::FileList files;
        files.add(QStringLiteral("source/main.cpp"), QStringLiteral("project_sources"));
        return registered(m_fixture.writeProject(
            m_fixture.path(folder), name,
            {{osNamed(os), Fakes::sdkOf(sdkId, version, quint16(internalVersion))}}, {}, files,
            [&plugins](Pr::Project &project) { project.settings.plugins = plugins; }));
    }
    // The same on Linux with a 64 by 32 picture of its world "world".
    Q_INVOKABLE QString addPicturedProject(const QString &name, const QString &sdkId, const QString &version,
                                           int internalVersion)
    {
        const QString folder = m_fixture.path(QStringLiteral("projects/") + name);
        QImage picture(64, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (!QDir().mkpath(folder + QStringLiteral("/.thumbnails/world_preview"))
            || !picture.save(folder + QStringLiteral("/.thumbnails/world_preview/world.png"), "PNG"))
            return {};
        return registered(m_fixture.writeProject(
            folder, name, {{Utils::OsType::Linux, Fakes::sdkOf(sdkId, version, quint16(internalVersion))}}, {}, {},
            [](Pr::Project &project) { project.settings.defaultWorld = QStringLiteral("world"); }));
    }
    // The same made from the app template with C++ and CMake, and from the catalogue template's
    // version when one is named.
    Q_INVOKABLE QString addTemplateProject(const QString &name, const QString &sdkId, const QString &version,
                                           int internalVersion, const QString &templateName = {},
                                           const QString &templateVersion = {})
    {
        return registered(m_fixture.writeProject(
            m_fixture.path(QStringLiteral("projects/") + name), name,
            {{Utils::OsType::Linux, Fakes::sdkOf(sdkId, version, quint16(internalVersion))}}, {}, {},
            [&](Pr::Project &project) {
                project.settings.appTemplates = {Pr::AppTemplate::Empty};
                if (templateName.isEmpty())
                    return;
                project.settings.templateName = templateName;
                project.settings.templateVersion = templateVersion;
                project.settings.templateId = Fakes::templateVersionRecord(templateName, {{"version", templateVersion}}).id;
            }));
    }
    // The catalogue of the templates page: one template of the name and title with the versions
    // {version, dependency, size}.
    Q_INVOKABLE bool offerTemplate(const QString &name, const QString &title, const QVariantList &versions)
    {
        Rest::Template record;
        record.name = name;
        record.title = title;
        record.category = QStringLiteral("Games");
        record.products = {TEMPLATE_PRODUCT};
        for (const QVariant &version : versions)
            record.versions << Fakes::templateVersionRecord(name, version.toMap());
        record.versionsCount = record.versions.size();
        const auto future = m_templates.fetchTemplates();
        return m_fixture.rest.templates.reply(QVector<Rest::Template>{record}) && future->isReady() && future->value().has_value();
    }
    // An installed template version for the SDK version; its id.
    Q_INVOKABLE QString installTemplate(const QString &name, const QString &version, const QString &dependency,
                                        bool empty)
    {
        const QString folder = m_fixture.path(QStringLiteral("templates/") + name + QLatin1Char('-') + version);
        if (!Fakes::writeTemplatePackage(folder, name, version, dependency, empty, TEMPLATE_PRODUCT))
            return {};
        const auto imported = m_fixture.packages.templates.import(folder);
        return imported ? QString::fromUtf8(*imported) : QString();
    }
    // "Broken" whose file list names a program that is missing: not valid.
    Q_INVOKABLE QString addBrokenProject(const QString &sdkId, const QString &version)
    {
        Pr::Private::FileList files;
        files.add(QStringLiteral("bin/Broken_x64"), QStringLiteral("binaries"));
        return registered(m_fixture.writeProject(m_fixture.path(QStringLiteral("projects/Broken")),
                                                 QStringLiteral("Broken"),
                                                 {{Utils::Host::osType(), Fakes::sdkOf(sdkId, version)}}, {}, files));
    }
    // The same project written into the folder but not registered; its project file.
    Q_INVOKABLE QString writeProject(const QString &folder, const QString &name, const QString &sdkId,
                                     const QString &version)
    {
        return m_fixture.writeProject(folder, name, {{Utils::Host::osType(), Fakes::sdkOf(sdkId, version)}});
    }
    // What Keep Data leaves of a project "name" in "projects/<name>" on the SDK, made from the
    // samples pack when one is named: its file list names an engine library that is gone. Not
    // registered; its project file.
    Q_INVOKABLE QString writeLeftover(const QString &name, const QString &sdkId, const QString &version,
                                      int internalVersion, const QString &samplesPack = {})
    {
        Pr::Private::FileList files;
        files.add(QStringLiteral("bin/libEngine.so"), QStringLiteral("binaries"));
        const QString folder = m_fixture.path(QStringLiteral("projects/") + name);
        return QDir().mkpath(folder)
                   ? m_fixture.writeProject(folder, name,
                                            {{Utils::Host::osType(), Fakes::sdkOf(sdkId, version, quint16(internalVersion))}},
                                            {}, files,
                                            [&samplesPack](Pr::Project &project) {
                                                project.settings.samplesPackId = samplesPack.toUtf8();
                                            })
                   : QString();
    }
    // Ends the configure of the project that the page asked for as the task manager ends one that
    // kept the user's changed files (each with its ".new" beside it) and added the files `added`.
    Q_INVOKABLE bool finishConfigure(const QString &id, const QStringList &kept, const QStringList &added)
    {
        const auto &calls = m_fixture.tasks.calls;
        const auto call = std::find_if(calls.crbegin(), calls.crend(), [&id](const auto &call) {
            return call.projectId == id && call.operation == QLatin1String("createConfigureProjectTask");
        });
        if (call == calls.crend() || !call->config)
            return false;
        const Pr::ProjectTaskData data{call->config->name, call->config, false, Pr::TaskType::Configure, {}};
        QVector<QPair<QString, QString>> beside;
        for (const QString &file : kept)
            beside.append({file, file + QStringLiteral(".new")});
        Q_EMIT m_fixture.tasks.taskStarted(id, data);
        m_fixture.tasks.end(id);
        Q_EMIT m_fixture.tasks.changesKept(id, data, beside);
        Q_EMIT m_fixture.tasks.filesAdded(id, data, added);
        Q_EMIT m_fixture.tasks.taskFinished(id, data);
        return true;
    }
    // A file of the text below the temporary root; its path.
    Q_INVOKABLE QString writeFile(const QString &relative, const QByteArray &text)
    {
        const QString file = m_fixture.path(relative);
        return QDir().mkpath(QFileInfo(file).path()) && m_fixture.packages.fs.writeFile(file, text).has_value() ? file : QString();
    }
    // A symbolic link below the temporary root to the target; false when it could not be made.
    Q_INVOKABLE bool makeLink(const QString &relative, const QString &target) const
    {
        const QString link = m_fixture.path(relative);
        return QDir().mkpath(QFileInfo(link).path()) && QFile::link(target, link);
    }
    // The project file with its precision set to the number, whatever it means.
    Q_INVOKABLE bool setPrecision(const QString &file, int precision)
    {
        const auto bytes = m_fixture.packages.fs.readFile(file, 1 << 20);
        if (!bytes)
            return false;
        QByteArray text = *bytes;
        const QRegularExpression key(QStringLiteral("\"precision\": *[0-9]+"));
        const QString replaced = QString::fromUtf8(text).replace(key, QStringLiteral("\"precision\": %1").arg(precision));
        return m_fixture.packages.fs.writeFile(file, replaced.toUtf8()).has_value();
    }
    // The project file with its SDK's edition and type keys set to the texts, whatever they mean.
    Q_INVOKABLE bool setSdkKeys(const QString &file, const QString &edition, const QString &type)
    {
        const auto bytes = m_fixture.packages.fs.readFile(file, 1 << 20);
        if (!bytes)
            return false;
        QJsonObject project = QJsonDocument::fromJson(*bytes).object();
        QJsonObject sdk = project.value(QStringLiteral("sdk")).toObject();
        sdk.insert(QStringLiteral("edition"), edition);
        sdk.insert(QStringLiteral("type"), type);
        project.insert(QStringLiteral("sdk"), sdk);
        return m_fixture.packages.fs.writeFile(file, QJsonDocument(project).toJson()).has_value();
    }
    Q_INVOKABLE void removeProject(const QString &id) { m_fixture.projects->remove(id); }
    // The display name as a project file from elsewhere may hold it, past the rule for typed names.
    Q_INVOKABLE bool setDisplayName(const QString &id, const QString &name)
    {
        auto project = m_fixture.projects->find(id);
        if (!project)
            return false;
        project->settings.displayName = name;
        return bool(m_fixture.projects->update(id, *project));
    }
    // Marks the project's row as the presenter does when its last creation (or configure) ended
    // with failed steps.
    Q_INVOKABLE void markProblems(const QString &id, int count, bool atCreation)
    {
        m_fixture.model->setProblems(id, count, atCreation);
    }
    // A creation request of the creator as it starts, moves on and ends.
    Q_INVOKABLE void startCreation(const QString &id, const QString &name, const QString &sdkId,
                                   bool cancellable)
    {
        Pr::Config config = Fakes::projectConfig(name, m_fixture.path(QStringLiteral("projects")), sdkId);
        config.id = id;
        m_creations << id;
        m_fixture.presenter->onCreationStarted(id, config, cancellable, Pr::TaskType::New);
    }
    Q_INVOKABLE void creationProgress(const QString &id, int current, int total)
    {
        m_fixture.presenter->onCreationProgressChanged(id, current, total);
    }
    // The package task the request waits for: package (0 none, 1 SDK, 2 template, 3 samples pack), phase (0
    // download, 1 install), its percent and hold (0 none, 1 paused, 2 waiting).
    Q_INVOKABLE void creationStep(const QString &id, int package, int phase, int percent, int hold)
    {
        using Step = App::CreationStep;
        m_fixture.presenter->onCreationStepChanged(
            id, {Step::Package(package), Step::Phase(phase), percent, Step::Hold(hold)});
    }
    Q_INVOKABLE void failCreation(const QString &id)
    {
        m_creations.removeAll(id);
        m_fixture.presenter->onCreationFailed(id);
    }
    // The task manager's create calls, each "<operation> <project id>".
    Q_INVOKABLE QStringList taskCalls() const
    {
        QStringList calls;
        for (const auto &call : m_fixture.tasks.calls)
            calls << call.operation + QLatin1Char(' ') + call.projectId;
        return calls;
    }
    Q_INVOKABLE QStringList cancelledTasks() const { return m_fixture.tasks.cancelled; }
    // Records the log from now on, for softAsserts().
    Q_INVOKABLE void watchLog() { m_log = std::make_unique<Fakes::LogCapture>(); }
    // Stops recording: the soft assertions that failed since watchLog().
    Q_INVOKABLE QStringList softAsserts()
    {
        const QStringList failed = m_log ? m_log->softAsserts() : QStringList();
        m_log.reset();
        return failed;
    }
    // The messages the presenter showed, each "<level>|<title>|<text>".
    Q_INVOKABLE QStringList messages() const
    {
        QStringList texts;
        for (const auto &message : m_fixture.notes.messages)
            texts << message.level + QLatin1Char('|') + message.title + QLatin1Char('|') + message.text;
        return texts;
    }
    // Folders below the temporary root, such as an SDK's API folders; false when one is missing.
    Q_INVOKABLE bool makeFolders(const QStringList &relatives) const
    {
        for (const QString &relative : relatives) {
            if (!QDir().mkpath(m_fixture.path(relative)))
                return false;
        }
        return true;
    }
    // An installed add-on for the SDK versions it names (every version when none).
    Q_INVOKABLE bool installAddon(const QString &id, const QString &title, const QStringList &dependencies)
    {
        Pk::Addon addon;
        addon.id = id.toUtf8();
        addon.name = id;
        addon.title = title;
        addon.version = QByteArrayLiteral("1.0");
        addon.dependencies = dependencies;
        addon.description = title + QStringLiteral(" for tests");
        addon.thumbImage = QUrl(QStringLiteral("thumb.png"));
        const QString folder = m_fixture.path(QStringLiteral("addons/") + id);
        QImage thumb(4, 4, QImage::Format_RGB32);
        thumb.fill(Qt::darkGreen);
        if (!QDir().mkpath(folder + QStringLiteral("/.meta/images"))
            || !thumb.save(folder + QStringLiteral("/.meta/images/thumb.png"))
            || !m_fixture.packages.addons.insert(folder, addon))
            return false;
        m_addons << addon.id;
        Q_EMIT m_fixture.packages.addons.added(addon.id);
        return true;
    }
    // A plugin list as the presenter hands it out, from rows of "id", "section", "required" (ids)
    // and "checked".
    Q_INVOKABLE QAbstractItemModel *pluginModel(const QVariantList &rows) const
    {
        auto *root = new QtExtras::TreeItem;
        for (const QVariant &row : rows) {
            const QVariantMap values = row.toMap();
            Pr::PluginInfo plugin;
            plugin.name = values.value(QStringLiteral("id")).toString();
            plugin.link = plugin.name + QStringLiteral(" plugin");
            plugin.sectionName = values.value(QStringLiteral("section")).toString();
            plugin.requiredPlugins = values.value(QStringLiteral("required")).toStringList();
            root->pushBack(new Pr::Models::PluginModel::Item(plugin, values.value(QStringLiteral("checked")).toBool()));
        }
        return new Pr::Models::PluginModel(root);
    }
    // The task manager's create call of the index: its operation, project, the configuration's
    // name, SDK and template id, the migration flags, backup folder and drop choice.
    Q_INVOKABLE QVariantMap taskCall(int index) const
    {
        const auto &call = m_fixture.tasks.calls.value(index);
        QVariantMap values{{QStringLiteral("operation"), call.operation},
                           {QStringLiteral("projectId"), call.projectId},
                           {QStringLiteral("flags"), static_cast<int>(call.flags)},
                           {QStringLiteral("backupFolder"), call.backupFolder},
                           {QStringLiteral("dropCrossOs"), call.dropCrossOs}};
        if (call.config) {
            values.insert(QStringLiteral("name"), call.config->name);
            values.insert(QStringLiteral("sdkId"), QString::fromLatin1(call.config->sdkId));
            values.insert(QStringLiteral("plugins"), call.config->plugins);
            values.insert(QStringLiteral("addons"), call.config->addons.size());
        }
        return values;
    }
    // A registered project "name" in "projects/<name>" for both systems, each slot naming an SDK
    // of the version (the other system's with "-win" after the id); its id, or empty.
    Q_INVOKABLE QString addCrossOsProject(const QString &name, const QString &sdkId, const QString &version,
                                          int internalVersion)
    {
        const Pr::Sdk linux = Fakes::sdkOf(sdkId, version, quint16(internalVersion));
        const Pr::Sdk win = Fakes::sdkOf(sdkId + QStringLiteral("-win"), version, quint16(internalVersion));
        return m_fixture.addProject(m_fixture.path(QStringLiteral("projects/") + name), name,
                                    {{Utils::OsType::Linux, linux}, {Utils::OsType::Win, win}});
    }
    // The addresses handed to the desktop, in order.
    Q_INVOKABLE QStringList openedUrls() const { return m_opened; }
    // Reads the registered projects again, as a session start does: the list is loading until
    // the event loop takes the result.
    Q_INVOKABLE bool reloadProjects()
    {
        m_fixture.projects->deinit();
        return m_fixture.projects->init();
    }
    // Forgets every project, SDK, creation row, call and message.
    Q_INVOKABLE void reset()
    {
        if (const auto projects = m_fixture.projects->projects()) {
            for (const auto &pair : *projects)
                m_fixture.projects->remove(pair.id);
        }
        for (const auto &sdk : m_fixture.packages.provider.sdks())
            m_fixture.packages.sdks.remove(sdk.id.toUtf8());
        QByteArrayList templates;
        for (auto it = m_fixture.packages.templates.begin(); it != m_fixture.packages.templates.end(); ++it)
            templates << it.key();
        for (const QByteArray &id : qAsConst(templates))
            m_fixture.packages.templates.remove(id);
        const auto emptied = m_templates.fetchTemplates();
        m_fixture.rest.templates.reply(QVector<Rest::Template>{});
        for (const QString &id : qAsConst(m_creations))
            m_fixture.presenter->onCreationFailed(id);
        m_creations.clear();
        for (const QByteArray &id : qAsConst(m_addons))
            m_fixture.packages.addons.remove(id);
        m_addons.clear();
        m_opened.clear();
        m_log.reset();
        m_fixture.tasks.calls.clear();
        m_fixture.tasks.cancelled.clear();
        m_fixture.tasks.running.clear();
        m_fixture.notes.messages.clear();
        // Rows of requests that other tests left running.
        while (m_fixture.model->rowCount() > 0)
            m_fixture.model->erase(m_fixture.model->index(0, 0).data(App::IdRole).toString());
    }

public Q_SLOTS:
    // The desktop's handler of links and folders while the tests run.
    void openUrl(const QUrl &url) { m_opened << url.toString(); }

private:
    QString registered(const QString &file)
    {
        return file.isEmpty() ? QString() : m_fixture.projects->import(file).value_or(QString());
    }

    Fakes::PresenterFixture &m_fixture;
    App::TemplatePresenter m_templates{m_fixture.templateCatalogue, m_fixture.templateService,
                                       m_fixture.packages.templates, m_fixture.catalogue, m_fixture.packages.sdks,
                                       m_fixture.packages.fs};
    QStringList m_creations;
    QList<QByteArray> m_addons;
    QStringList m_opened;
    std::unique_ptr<Fakes::LogCapture> m_log;
};

class ProjectSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        Pr::registerQmlTypes();
        m_fixture = std::make_unique<Fakes::PresenterFixture>();
        m_driver = std::make_unique<Driver>(*m_fixture);
        registerBrowserInstance("Project", m_fixture->presenter.get());
        registerBrowserInstance("ProjectModel", m_fixture->model.get());
        registerBrowserInstance("Driver", m_driver.get());
        registerBrowserInstance("Template", &m_driver->templates());
        registerBrowserInstance("Session", &m_session);
        qmlRegisterUncreatableType<StandInSession>(browser.uri, browser.versionMajor, browser.versionMinor,
                                                   "SessionPresenter", QStringLiteral("Enumerations only."));
        Fs::registerQmlSingleton(m_fixture->packages.fs);
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), m_driver.get(), "openUrl");
        const QDir here(QStringLiteral(QUICK_TEST_SOURCE_DIR));
        const auto registerStandIn = [&here](const char *file, const char *name) {
            qmlRegisterSingletonType(QUrl::fromLocalFile(here.filePath(QString::fromLatin1(file))), browser.uri,
                                     browser.versionMajor, browser.versionMinor, name);
        };
        registerStandIn("../assetdemo/standins/Sdk.qml", "Sdk");
        registerStandIn("../browser/standins/Browser.qml", "Browser");
        registerStandIn("standins/Demo.qml", "Demo");
    }

private:
    // Messages the page shows itself reach the tests through its attached signal.
    Utils::MessageNotifyService m_messages;
    StandInSession m_session;
    std::unique_ptr<Fakes::PresenterFixture> m_fixture;
    std::unique_ptr<Driver> m_driver;
};

} // namespace

int main(int argc, char **argv)
{
    ProjectSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_project", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_project.moc"
