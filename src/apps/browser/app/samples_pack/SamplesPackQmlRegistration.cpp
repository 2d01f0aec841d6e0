#include "private/SamplesPackModel.h"

#include <base/QmlModules.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

// The pack grid puts these over the presenter's list: the packs of the default SDK, by name.
void registerSamplesPackTypes()
{
    using Base::QmlModules::browser;
    qmlRegisterType<App::SamplesPack::SamplesPackSortModel>(browser.uri, browser.versionMajor,
                                                            browser.versionMinor, "SamplesPackSortModel");
    qmlRegisterType<App::SamplesPack::SdkIdFilterModel>(browser.uri, browser.versionMajor,
                                                        browser.versionMinor, "SdkIdFilterModel");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSamplesPackTypes)
