/*
 * Publishes the key and value role enumeration to QML under the qtextras module, as a type that
 * QML cannot instantiate.
 */
#include "KeyValueModel.h"

#include <base/QmlModules.h>

#include <QtQml>

namespace QtExtras {

void registerKeyValueModelRoles()
{
    using Base::QmlModules::qtextras;
    qmlRegisterUncreatableMetaObject(KeyValueModelRoles::staticMetaObject, qtextras.uri,
                                     qtextras.versionMajor, qtextras.versionMinor, "KeyValueModel",
                                     QStringLiteral("Exposes enums only."));
}

} // namespace QtExtras
