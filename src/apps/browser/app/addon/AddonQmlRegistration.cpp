// QML makes the add-on page's order over the presenter's list; the composition root adds the
// singleton "Addon".
#include "private/AddonSortModel.h"

#include <base/QmlModules.h>
#include <package/Addon.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

void registerAddonTypes()
{
    using Base::QmlModules::browser;
    qmlRegisterType<App::Private::AddonSortModel>(browser.uri, browser.versionMajor,
                                                  browser.versionMinor, "AddonSortModel");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerAddonTypes)
