#include "KeyValueModel.h"

#include <QtQml>

namespace QtExtras {

void registerKeyValueModelRoles()
{
    qmlRegisterUncreatableMetaObject(KeyValueModelRoles::staticMetaObject, "com.brakmor.qtextras",
                                     1, 0, "KeyValueModel",
                                     QStringLiteral("Exposes enums only."));
}

} // namespace QtExtras
