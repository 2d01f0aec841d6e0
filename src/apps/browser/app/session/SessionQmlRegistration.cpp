// The sign-in pages' types for QML; the composition root adds the singleton "Session".
#include "Links.h"
#include "SessionPresenter.h"

#include <base/QmlModules.h>
#include <session/Error.h>
#include <session/Types.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

// Registers the sign-in pages' types once: the presenter's enums, the Links singleton, three
// session value types and the Cr enums.
void registerSessionTypes()
{
    using Base::QmlModules::browser;
    using Base::QmlModules::session;
    // Uncreatable, so QML can read SessionPresenter's enums and constants, and an attempt to
    // create one fails with this message.
    qmlRegisterUncreatableType<App::SessionPresenter>(browser.uri, browser.versionMajor, browser.versionMinor,
                                                      "SessionPresenter",
                                                      QStringLiteral("Exposes enums and constants."));
    // The engine calls this lambda to make its Links object, so each engine gets its own instance.
    qmlRegisterSingletonType<App::Links>(browser.uri, browser.versionMajor, browser.versionMinor, "Links",
                                         [](QQmlEngine *, QJSEngine *) -> QObject * { return new App::Links; });
    // These registrations under their names let Error, User and Credentials be held in QVariant
    // and passed through queued signals.
    qRegisterMetaType<Cr::Error>("Cr::Error");
    qRegisterMetaType<Cr::User>("Cr::User");
    qRegisterMetaType<Cr::Credentials>("Cr::Credentials");
    // Exposes the enums of the Cr meta-object to QML as Enums in the session module, not the
    // browser one.
    qmlRegisterUncreatableMetaObject(Cr::staticMetaObject, session.uri, session.versionMajor,
                                     session.versionMinor, "Enums",
                                     QStringLiteral("Application-wide enums and constants."));
}

} // namespace

// Runs registerSessionTypes once, when the QCoreApplication is constructed, before any QML loads.
Q_COREAPP_STARTUP_FUNCTION(registerSessionTypes)
