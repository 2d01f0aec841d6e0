/*
 * Binds application updates to the shared package service: the id itself, decoded as UTF-8, serves
 * as the internal name, and both the config key and the subdirectory are "updates".
 */
#include "BrowserService.h"

#include <package/Browser.h>

namespace Pk {

Result<void> BrowserService::install(const Browser &browser)
{
    return installPackage(browser.id, QString::fromUtf8(browser.id), browser.name,
                          browser.size, browser.uncompressedSize, {});
}

void BrowserService::uninstall(const Browser &browser, QString path)
{
    uninstallPackage(browser.id, browser.name, std::move(path));
}

QString BrowserService::configKey() const
{
    return QStringLiteral("updates");
}

QString BrowserService::subdirName() const
{
    return QStringLiteral("updates");
}

} // namespace Pk
