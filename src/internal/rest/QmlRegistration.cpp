/*
 * Registers the REST error type with QML as uncreatable, under the rest module's URI and version.
 */
#include "QmlRegistration.h"

#include "Types.h"

#include <base/QmlModules.h>

#include <QQmlEngine>

namespace Rest {

void registerQmlTypes()
{
    using Base::QmlModules::rest;
    qmlRegisterUncreatableType<Error>(rest.uri, rest.versionMajor, rest.versionMinor, "Error",
                                      QStringLiteral("REST Service error value."));
}

} // namespace Rest
