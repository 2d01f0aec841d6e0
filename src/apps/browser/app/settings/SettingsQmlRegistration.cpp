// The options dialog's models for QML; the composition root adds the singleton "Settings".
#include "ResolutionPresetModel.h"
#include "SettingsPresenter.h"
#include "VideoAppFilterModel.h"
#include "VideoAppModel.h"

#include <base/QmlModules.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

// Registers the options dialog's three models as creatable QML types in the browser module, so QML
// can make them by name.
void registerSettingsTypes()
{
    using Base::QmlModules::browser;
    qmlRegisterType<App::Private::VideoAppModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                                 "VideoAppModel");
    qmlRegisterType<App::Private::VideoAppFilterModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                                       "VideoAppFilterModel");
    qmlRegisterType<App::Private::ResolutionPresetModel>(browser.uri, browser.versionMajor,
                                                         browser.versionMinor, "ResolutionPresetModel");
    // Lets the Pr::VideoSettings that toVideoSettings returns be held in QVariant and passed
    // through queued calls under this name.
    qRegisterMetaType<Pr::VideoSettings>("Pr::VideoSettings");
}

} // namespace

// Runs registerSettingsTypes once, when the QCoreApplication is constructed.
Q_COREAPP_STARTUP_FUNCTION(registerSettingsTypes)
