#include "private/AddonModels.h"
#include "private/AppApiFilterModel.h"
#include "private/AppTemplateFilterModels.h"
#include "private/AssetModels.h"
#include "private/CompatibleSdkFilterModel.h"
#include "private/DemoSdkFilterModel.h"
#include "private/OptionModels.h"
#include "private/PrecisionFilterModels.h"
#include "private/ProjConfigAppApiFilterModel.h"
#include "private/SdkModel.h"
#include "private/SdkSortModel.h"

#include <base/QmlModules.h>
#include <project/models/PluginModel.h>
#include <project/processing/Task.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

template <typename T>
void registerCreatable(const char *name)
{
    using Base::QmlModules::browser;
    qmlRegisterType<T>(browser.uri, browser.versionMajor, browser.versionMinor, name);
}

// The presenter hands QML the list models; QML reads their role enumerations only.
template <typename T>
void registerEnumsOnly(const char *name)
{
    using Base::QmlModules::browser;
    qmlRegisterUncreatableType<T>(browser.uri, browser.versionMajor, browser.versionMinor, name,
                                  QStringLiteral("Exposes enums only"));
}

// The project dialogs make their option lists and the proxies over the presenter's models
// themselves, one set per dialog. The project list reaches QML as the singleton "ProjectModel"
// that the composition root registers, which also carries its role enumeration: a type of the
// same name here would stand in for the singleton, without its `empty`, while none exists.
void registerProjectPageTypes()
{
    using namespace App::Private;
    registerEnumsOnly<SdkModel>("SdkModel");
    registerEnumsOnly<PrAddonModel>("PrAddonModel");
    registerCreatable<PrAddonListModel>("PrAddonListModel");
    registerCreatable<PrAddonIdFilterModel>("PrAddonIdFilterModel");
    registerCreatable<PrAddonDepsFilterModel>("PrAddonDepsFilterModel");
    registerEnumsOnly<PrAssetModel>("PrAssetModel");
    registerCreatable<PrAssetListModel>("PrAssetListModel");
    registerCreatable<PrAssetIdFilterModel>("PrAssetIdFilterModel");
    registerCreatable<PrAssetDepsFilterModel>("PrAssetDepsFilterModel");
    registerCreatable<CompatibleSdkFilterModel>("CompatibleSdkFilterModel");
    registerCreatable<SdkSortModel>("SdkSortModel");
    registerCreatable<BinTypeModel>("BinTypeModel");
    registerCreatable<AppTemplateModel>("AppTemplateModel");
    registerCreatable<AppTemplateSdkFilterModel>("AppTemplateSdkFilterModel");
    registerCreatable<SingleAppTemplateFilterModel>("SingleAppTemplateFilterModel");
    registerCreatable<AppApiModel>("AppApiModel");
    registerCreatable<AppApiFilterModel>("AppApiFilterModel");
    registerCreatable<ProjConfigAppApiFilterModel>("ProjConfigAppApiFilterModel");
    registerCreatable<RunAppModel>("RunAppModel");
    registerCreatable<DemoSdkFilterModel>("DemoSdkFilterModel");
    registerCreatable<PrecisionModel>("PrecisionModel");
    registerCreatable<PrecisionFilterModel>("PrecisionFilterModel");
    registerCreatable<SinglePrecisionFilterModel>("SinglePrecisionFilterModel");
    registerCreatable<IdeToolModel>("IdeToolModel");
    registerEnumsOnly<Pr::Models::PluginModel>("PluginModel");
    // Of the project module, but above its layer: the tasks reach QML only through task signals.
    using Base::QmlModules::project;
    qmlRegisterUncreatableType<Pr::AsyncTask>(project.uri, project.versionMajor, project.versionMinor,
                                              "AsyncTask", QStringLiteral("Project task delegate."));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerProjectPageTypes)
