#include "QmlRegistration.h"

#include "Types.h"

#include <QQmlEngine>

namespace Rest {

void registerQmlTypes()
{
    qmlRegisterUncreatableType<Error>("com.brakmor.rest", 1, 0, "Error",
                                      QStringLiteral("REST Service error value."));
}

} // namespace Rest
