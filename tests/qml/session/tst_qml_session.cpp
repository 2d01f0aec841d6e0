/*
 * Runs the session QML tests against a RecordingSession published as the Session singleton and a
 * StandInApplication published as App. Settings and Links come from QML files in the standins
 * folder next to the test sources.
 */
#include "../shell/StandIns.h"
#include "RecordingSession.h"

#include <base/QmlModules.h>
#include <fakes/qml/QuickSetup.h>

#include <QDir>
#include <QQmlEngine>
#include <QUrl>

namespace {

class SessionPagesSetup : public Fakes::QuickSetup
{
protected:
    // Each enumeration type and its instance singleton share one uri and version, so a single
    // module import reaches both Application and App, and both SessionPresenter and Session.
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        const char *uri = browser.uri;
        const int major = browser.versionMajor;
        const int minor = browser.versionMinor;
        qmlRegisterUncreatableType<StandInApplication>(uri, major, minor, "Application",
                                                       QStringLiteral("Enumerations only."));
        registerInstance(uri, "App", &app_);
        qmlRegisterUncreatableType<RecordingSession>(uri, major, minor, "SessionPresenter",
                                                     QStringLiteral("Enumerations only."));
        registerInstance(uri, "Session", &session_);
        const QDir standIns(QStringLiteral(QUICK_TEST_SOURCE_DIR "/standins"));
        for (const char *name : {"Settings", "Links"}) {
            // For "Settings" this resolves to <source dir>/standins/Settings.qml, registered as a
            // singleton type of that name.
            qmlRegisterSingletonType(QUrl::fromLocalFile(standIns.filePath(QLatin1String(name) + ".qml")), uri,
                                     major, minor, name);
        }
    }

private:
    template <typename T>
    static void registerInstance(const char *uri, const char *name, T *instance)
    {
        using Base::QmlModules::browser;
        qmlRegisterSingletonType<T>(uri, browser.versionMajor, browser.versionMinor, name,
                                    [instance](QQmlEngine *, QJSEngine *) -> QObject * {
                                        // CppOwnership stops the QML engine from deleting the
                                        // member object when the engine goes away. The setup
                                        // object owns it, and every engine that asks for the
                                        // singleton gets the same instance.
                                        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
                                        return instance;
                                    });
    }

    StandInApplication app_;
    RecordingSession session_;
};

} // namespace

int main(int argc, char **argv)
{
    SessionPagesSetup setup;
    // The exit code is whatever runQuickTests returns for this setup.
    return Fakes::runQuickTests(argc, argv, "qml_session", QUICK_TEST_SOURCE_DIR, setup);
}
