#pragma once

#include <base/QmlModules.h>

#include <QString>
#include <QtQml/qqml.h>

namespace Utils::Private {

// Each notification service is an uncreatable type of the application's module whose attached
// object QML reaches.
template <typename Service>
void registerNotifyService(const char *qmlName)
{
    using Base::QmlModules::browser;
    qmlRegisterUncreatableType<Service>(browser.uri, browser.versionMajor, browser.versionMinor,
                                        qmlName, QString());
}

} // namespace Utils::Private
