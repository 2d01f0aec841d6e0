#pragma once

#include <QString>
#include <QtQml>

namespace Utils::Private {

// Each notification service is an uncreatable type of the application's module whose attached
// object QML reaches.
template <typename Service>
void registerNotifyService(const char *qmlName)
{
    qmlRegisterUncreatableType<Service>("com.brakmor.browser", 1, 0, qmlName, QString());
}

} // namespace Utils::Private
