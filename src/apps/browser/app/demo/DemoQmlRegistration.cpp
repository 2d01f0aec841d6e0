#include "private/DemoSortModel.h"

#include <base/QmlModules.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

// The demo page orders the demo list itself.
void registerDemoTypes()
{
    using Base::QmlModules::browser;
    qmlRegisterType<App::Private::DemoSortModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                                 "DemoSortModel");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerDemoTypes)
