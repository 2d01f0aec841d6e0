// A session of the composition root run in this process against the local service of this test:
// the test drives the running program from inside its event loop. One program a process: the QML
// types and singletons it registers outlive it.
#include <browser/Application.h>
#include <browser/Launcher.h>

#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/package/PackageFolderBuilder.h>

#include <project/Project.h>
#include <project/runner/ProjectRunner.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int WAIT_MS = 30000;
const QStringList SDK_FOLDERS{"bin/", "data/", "include/", "source/", "utils/"};
const QString SDK_ID = QStringLiteral("tier2_bin_pro_linux-2.19.0");

// What runs inside the program's event loop; set by a test before it runs the program.
std::function<void()> g_driver;

// Each application object of a test run posts the driver of the test to its own event loop.
void postDriver()
{
    if (!g_driver)
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { std::exchange(g_driver, nullptr)(); },
                              Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(postDriver)

class TestLauncher : public App::Launcher
{
public:
    using Launcher::Launcher;
    using Launcher::projectRunner;
};

App::Application *application()
{
    return qobject_cast<App::Application *>(QCoreApplication::instance());
}

QQmlEngine *programEngine()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window))
            return qmlEngine(quick);
    }
    return nullptr;
}

// Runs a QML expression in the program, with its singletons in scope, as the pages would.
QVariant evaluate(const QByteArray &expression)
{
    QQmlComponent component(programEngine());
    component.setData("import QtQml 2.15\nimport com.brakmor.browser 1.0\nQtObject { function run() { return "
                          + expression + " } }",
                      QUrl(QStringLiteral("file:///driver.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning().noquote() << component.errorString();
    QVariant result;
    if (object)
        QMetaObject::invokeMethod(object.get(), "run", Q_RETURN_ARG(QVariant, result));
    return result;
}

bool waitForState(App::Application::State state)
{
    return QTest::qWaitFor([state] { return application()->state() == state; }, WAIT_MS);
}

QString statisticsBatch(const QString &login)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("statistics/%1/statistics.json").arg(login));
}

} // namespace

class tst_LauncherSessions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        // The names exec sets, so that this test finds the program's folders before it runs.
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QVERIFY2(m_service.isRunning(), qPrintable(m_service.errorString()));
        m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
        QVERIFY(Fakes::writeFile(m_mirrors, QStringLiteral("<browser><api><mirror id=\"local\" name=\"Local\">"
                                                           "<host>%1</host></mirror></api></browser>")
                                                .arg(m_service.url().toString())
                                                .toUtf8()));
        const QString sdkFolder =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("sdks/gantry");
        QVERIFY(Fakes::writePackageFolder(sdkFolder, Fakes::packageManifest(Fakes::PackageKind::Sdk), {},
                                          SDK_FOLDERS));
    }

    void init()
    {
        m_service.server().log().clear();
        m_service.server().switches().clear();
        QFile::remove(configFilePath());
    }

    void signOutWritesTheLastBatchWithTheProjectsRun()
    {
        signInStored(QStringLiteral("demo"));
        TestLauncher launcher(m_argc, m_argv.data());
        QFile::remove(statisticsBatch("demo"));
        g_driver = [&launcher] {
            QVERIFY(waitForState(App::Application::ReadyState));
            Pr::Project project;
            project.id = QStringLiteral("p-run");
            Pr::Sdk sdk;
            sdk.id = SDK_ID;
            project.setHostSdk(sdk);
            emit launcher.projectRunner()->projectRunned(project);
            QVERIFY(!QFile::exists(statisticsBatch("demo")));
            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);

        QFile batch(statisticsBatch("demo"));
        QVERIFY(batch.open(QIODevice::ReadOnly));
        const QByteArray text = batch.readAll();
        const QJsonObject report = QJsonDocument::fromJson(text).object();
        QVERIFY2(text.contains("active_projects"), text.constData());
        QVERIFY2(text.contains("p-run"), text.constData());
        QVERIFY(!report.isEmpty());
    }

private:
    static QString configFilePath()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("brakmor/browser.json"));
    }

    // A session stored by an earlier run, so that the program starts signed in.
    void signInStored(const QString &login)
    {
        const QJsonObject session{{"authid", QString::fromLatin1(m_service.signIn(login))}, {"username", login}};
        QVERIFY(Fakes::writeFile(configFilePath(), QJsonDocument(QJsonObject{{"session", session}}).toJson()));
    }

    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QString m_mirrors;
    QByteArray m_program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toUtf8();
    QByteArray m_configOption = "--config";
    QByteArray m_mirrorsArgument;
    int m_argc = 3;
    std::vector<char *> m_argv;

public:
    tst_LauncherSessions()
    {
        m_mirrorsArgument = m_files.filePath(QStringLiteral("browser.xml")).toUtf8();
        m_argv = {m_program.data(), m_configOption.data(), m_mirrorsArgument.data(), nullptr};
    }
};

QTEST_APPLESS_MAIN(tst_LauncherSessions)

#include "tst_launchersessions.moc"
