#include "SdkChoiceModels.h"
#include "models/TemplateModels.h"

#include <base/QmlModules.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

// The templates page makes its orders itself over the presenter's lists, and the stack of the
// SDK drop-down list over the SDKs that a template can use.
void registerTemplateTypes()
{
    using Base::QmlModules::browser;
    using namespace App::Models;
    qmlRegisterType<CategorySortModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                       "CategorySortModel");
    qmlRegisterType<TemplateFilterSortModel>(browser.uri, browser.versionMajor,
                                             browser.versionMinor, "TemplateFilterSortModel");
    qmlRegisterType<SdkSortModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                  "TemplateSdkSortModel");
    qmlRegisterType<LazySdkModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                  "LazySdkModel");
    qmlRegisterType<InstalledSdkSeparatorModel>(browser.uri, browser.versionMajor,
                                                browser.versionMinor, "InstalledSdkSeparateModel");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerTemplateTypes)
