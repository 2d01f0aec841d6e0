/*
 * Hands the caller's file system service to QML as a singleton instance under the URI and version
 * of the browser module.
 */
#include "QmlRegistration.h"

#include "FileSystem.h"

#include <base/QmlModules.h>

#include <QQmlEngine>

namespace Fs {

void registerQmlSingleton(FileSystem &fileSystem)
{
    using Base::QmlModules::browser;
    qmlRegisterSingletonInstance(browser.uri, browser.versionMajor, browser.versionMinor, "Fs",
                                 &fileSystem);
}

} // namespace Fs
