#include "private/AssetFilterModel.h"

#include <base/QmlModules.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

// The asset page splits the asset list into its installed and available grids itself.
void registerAssetTypes()
{
    using Base::QmlModules::browser;
    qmlRegisterType<App::Private::AssetFilterModel>(browser.uri, browser.versionMajor,
                                                    browser.versionMinor, "AssetFilterModel");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerAssetTypes)
