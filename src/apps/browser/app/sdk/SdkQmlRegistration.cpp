/*
 * Registers with QML, when the application starts, the SDK page's presenter and four proxy model
 * types. The presenter is registered so that QML can name its enumerations and flags but cannot
 * create one. The proxy models are registered so that QML can create them itself and set them over
 * the SDK list.
 */
#include "SdkPresenter.h"
#include "private/PkSdkSortModel.h"
#include "private/SdkInstalledFilterModel.h"
#include "private/SdkShortNameIdentityModel.h"
#include "private/SdkVirtualFilterModel.h"

#include <base/QmlModules.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

// QML names the presenter's enumerations and makes the proxies itself over the SDK list.
void registerSdkTypes()
{
    using Base::QmlModules::browser;
    using namespace App::Private;
    // QML reports this string if it tries to create the presenter; only C++ makes one and hands it
    // to QML.
    qmlRegisterUncreatableType<App::SdkPresenter>(browser.uri, browser.versionMajor,
                                                  browser.versionMinor, "SdkPresenter",
                                                  QStringLiteral("Exposes enums and constants."));
    qmlRegisterType<PkSdkSortModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                    "PkSdkSortModel");
    qmlRegisterType<SdkShortNameIdentityModel>(browser.uri, browser.versionMajor,
                                               browser.versionMinor, "SdkShortNameIdentityModel");
    qmlRegisterType<SdkVirtualFilterModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                           "SdkVirtualFilterModel");
    qmlRegisterType<SdkInstalledFilterModel>(browser.uri, browser.versionMajor,
                                             browser.versionMinor, "SdkInstalledFilterModel");
}

} // namespace

// Runs registerSdkTypes when the QCoreApplication is constructed, without any call from main.
Q_COREAPP_STARTUP_FUNCTION(registerSdkTypes)
