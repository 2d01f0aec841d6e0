// The project value types as the pages see them from QML.
#include <project/CrossOsSdkInfo.h>
#include <project/Project.h>
#include <project/QmlRegistration.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Hands out projects the way the project presenter does.
class Fixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Pr::Project crossOsProject READ crossOsProject CONSTANT)
    Q_PROPERTY(Pr::Project bareProject READ bareProject CONSTANT)
    Q_PROPERTY(Pr::CrossOsSdkInfo offeredSdk READ offeredSdk CONSTANT)

public:
    // What a QML array of templates becomes on the way in.
    Q_INVOKABLE static QVariantList templatesOf(const QVector<Pr::AppTemplate> &templates)
    {
        QVariantList numbers;
        for (const Pr::AppTemplate appTemplate : templates)
            numbers.append(static_cast<int>(appTemplate));
        return numbers;
    }

    static Pr::Project crossOsProject()
    {
        Pr::Project project;
        project.settings.name = QStringLiteral("city");
        project.settings.perOs[1] = Pr::PerOsSetting{Pr::AppApi::Cpp_CMake};
        project.osConfig(Utils::OsType::Win).sdk.id = QStringLiteral("sdk_windows");
        project.osConfig(Utils::OsType::Win).sdk.version = QStringLiteral("2.18.1");
        project.osConfig(Utils::OsType::Linux).sdk.id = QStringLiteral("sdk_linux");
        project.osConfig(Utils::OsType::Linux).sdk.version = QStringLiteral("2.19.0");
        Pr::RunSettings run;
        run.app = Pr::RunSettings::Custom;
        run.args = QStringLiteral("-x");
        project.runSettings = run;
        return project;
    }

    // An SDK a cross-OS upgrade would download first.
    static Pr::CrossOsSdkInfo offeredSdk()
    {
        Pr::CrossOsSdkInfo info;
        info.found = true;
        info.name = QStringLiteral("Gantry");
        info.version = QStringLiteral("2.20.0");
        info.size = 5'000'000'000ULL;
        return info;
    }

    static Pr::Project bareProject()
    {
        Pr::Project project;
        project.settings.name = QStringLiteral("bare");
        project.osConfig(Utils::OsType::Linux).sdk.id = QStringLiteral("sdk_linux");
        return project;
    }
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        Pr::registerQmlTypes();
        // A second caller, as another page would be, changes nothing.
        Pr::registerQmlTypes();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &fixture_);
    }

private:
    Fixture fixture_;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_projectqml, Setup)
#include "tst_projectqml.moc"
