#include "private/PkSdkSortModel.h"
#include "private/SdkInstalledFilterModel.h"
#include "private/SdkShortNameIdentityModel.h"
#include "private/SdkVirtualFilterModel.h"

#include <base/QmlModules.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

// QML makes these proxies itself over the SDK list.
void registerSdkTypes()
{
    using Base::QmlModules::browser;
    using namespace App::Private;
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

Q_COREAPP_STARTUP_FUNCTION(registerSdkTypes)
