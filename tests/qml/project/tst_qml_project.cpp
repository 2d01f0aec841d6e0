#include "../../apps/browser/app/project/PresenterFixture.h"

#include <base/QmlModules.h>
#include <fakes/qml/QuickSetup.h>
#include <fs/QmlRegistration.h>
#include <project/QmlRegistration.h>
#include <utils/Host.h>
#include <utils/notify/MessageNotifyService.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QtQml>

#include <memory>

namespace {

Utils::OsType osNamed(const QString &name)
{
    return name == QLatin1String("win") ? Utils::OsType::Win : Utils::OsType::Linux;
}

// The projects page over the real presenter and models, the real registry and runner, and the
// recording task manager of the presenter's tests. The tests set the scene through "Driver".
class Driver : public QObject
{
    Q_OBJECT

public:
    explicit Driver(Fakes::PresenterFixture &fixture)
        : m_fixture(fixture)
    {
    }

    // A folder below the temporary root.
    Q_INVOKABLE QString path(const QString &relative) const { return m_fixture.path(relative); }
    // An installed SDK of the id, version and internal version; false when it could not be made.
    Q_INVOKABLE bool installSdk(const QString &id, const QString &version, int internalVersion)
    {
        if (!m_fixture.installSdk(Fakes::sdkOf(id, version, quint16(internalVersion))))
            return false;
        // The registry records it silently: the models are filled again, as at a session start.
        m_fixture.projects->deinit();
        m_fixture.projects->init();
        return true;
    }
    Q_INVOKABLE void uninstallSdk(const QString &id) { m_fixture.packages.sdks.remove(id.toUtf8()); }
    // A registered project "name" in "projects/<name>" whose slot for the OS ("linux" or "win")
    // names the SDK; its id, or empty. Its file list names a source file, which makes it whole.
    Q_INVOKABLE QString addProject(const QString &name, const QString &sdkId, const QString &version,
                                   int internalVersion, const QString &os = QStringLiteral("linux"))
    {
        Pr::Private::FileList files;
        files.add(QStringLiteral("source/main.cpp"), QStringLiteral("project_sources"));
        return registered(m_fixture.writeProject(
            m_fixture.path(QStringLiteral("projects/") + name), name,
            {{osNamed(os), Fakes::sdkOf(sdkId, version, quint16(internalVersion))}}, {}, files));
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
    // A file of the text below the temporary root; its path.
    Q_INVOKABLE QString writeFile(const QString &relative, const QByteArray &text)
    {
        const QString file = m_fixture.path(relative);
        return QDir().mkpath(QFileInfo(file).path()) && m_fixture.packages.fs.writeFile(file, text).has_value() ? file : QString();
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
    Q_INVOKABLE void removeProject(const QString &id) { m_fixture.projects->remove(id); }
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
    // The messages the presenter showed, each "<level>|<title>|<text>".
    Q_INVOKABLE QStringList messages() const
    {
        QStringList texts;
        for (const auto &message : m_fixture.notes.messages)
            texts << message.level + QLatin1Char('|') + message.title + QLatin1Char('|') + message.text;
        return texts;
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
        for (const QString &id : qAsConst(m_creations))
            m_fixture.presenter->onCreationFailed(id);
        m_creations.clear();
        m_fixture.tasks.calls.clear();
        m_fixture.tasks.cancelled.clear();
        m_fixture.tasks.running.clear();
        m_fixture.notes.messages.clear();
    }

private:
    QString registered(const QString &file)
    {
        return file.isEmpty() ? QString() : m_fixture.projects->import(file).value_or(QString());
    }

    Fakes::PresenterFixture &m_fixture;
    QStringList m_creations;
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
        Fs::registerQmlSingleton(m_fixture->packages.fs);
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
