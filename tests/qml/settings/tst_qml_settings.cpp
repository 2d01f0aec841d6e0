/*
 * Runs the options dialog QML tests with RecordingSettings as Settings, OptionsSession as Session
 * and StandInApplication as App. Alongside them it registers the program's own video app, filter
 * and resolution preset models and an Sdk singleton from a QML file. prepareEngine points the
 * application object at each engine, so a language switch from QML makes that engine retranslate.
 */
#include "../shell/StandIns.h"
#include "RecordingSettings.h"

#include <browser/AppNamespace.h>
#include <browser/app/settings/ResolutionPresetModel.h>
#include <browser/app/settings/VideoAppFilterModel.h>
#include <browser/app/settings/VideoAppModel.h>

#include <base/QmlModules.h>
#include <fakes/qml/QuickSetup.h>
#include <project/QmlRegistration.h>

#include <QDir>
#include <QQmlEngine>
#include <QUrl>

namespace {

class OptionsSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        const char *uri = browser.uri;
        const int major = browser.versionMajor;
        const int minor = browser.versionMinor;
        Pr::registerQmlTypes();
        // Registered without a name so QML can hold the QAbstractItemModel pointers that the
        // create*Model invokables return.
        qmlRegisterAnonymousType<QAbstractItemModel>(Base::QmlModules::qtextras.uri,
                                                     Base::QmlModules::qtextras.versionMajor);
        qmlRegisterUncreatableType<StandInApplication>(uri, major, minor, "Application",
                                                       QStringLiteral("Enumerations only."));
        // Exposes the enumerations of App's static meta-object under the name Ns; QML cannot
        // create it.
        qmlRegisterUncreatableMetaObject(App::staticMetaObject, uri, major, minor, "Ns",
                                         QStringLiteral("Enumerations only."));
        registerInstance(uri, "App", &app_);
        qmlRegisterUncreatableType<OptionsSession>(uri, major, minor, "SessionPresenter",
                                                   QStringLiteral("Enumerations only."));
        registerInstance(uri, "Session", &session_);
        registerInstance(uri, "Settings", &settings_);
        // The program's real models, creatable from QML, so the dialog's lists run through
        // production code.
        qmlRegisterType<App::Private::VideoAppModel>(uri, major, minor, "VideoAppModel");
        qmlRegisterType<App::Private::VideoAppFilterModel>(uri, major, minor, "VideoAppFilterModel");
        qmlRegisterType<App::Private::ResolutionPresetModel>(uri, major, minor, "ResolutionPresetModel");
        qmlRegisterSingletonType(QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/standins/Sdk.qml")),
                                 uri, major, minor, "Sdk");
    }

    // The application object keeps just one engine pointer, so each call replaces the previous one
    // and a switch retranslates only the engine passed last.
    void prepareEngine(QQmlEngine &engine) override { app_.retranslateOnSwitch(&engine); }

private:
    template <typename T>
    static void registerInstance(const char *uri, const char *name, T *instance)
    {
        using Base::QmlModules::browser;
        qmlRegisterSingletonType<T>(uri, browser.versionMajor, browser.versionMinor, name,
                                    [instance](QQmlEngine *, QJSEngine *) -> QObject * {
                                        // The setup owns these members. Without CppOwnership an
                                        // engine could delete them when it is destroyed.
                                        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
                                        return instance;
                                    });
    }

    StandInApplication app_;
    OptionsSession session_;
    RecordingSettings settings_;
};

} // namespace

int main(int argc, char **argv)
{
    OptionsSetup setup;
    // The exit code is the result of runQuickTests for the "qml_settings" run.
    return Fakes::runQuickTests(argc, argv, "qml_settings", QUICK_TEST_SOURCE_DIR, setup);
}
