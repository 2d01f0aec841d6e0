#include "DocumentReply.h"

#include <localservice/DataStore.h>
#include <localservice/Envelope.h>
#include <localservice/Router.h>
#include <localservice/ServiceCodes.h>

#include <QJsonArray>
#include <QJsonObject>

namespace LocalService {

void setDocument(Call &call, const char *name)
{
    const QJsonDocument document = call.data.document(QLatin1String(name));
    if (document.isNull()) {
        Envelope::setError(call.response, Code::Unexpected,
                           QStringLiteral("The data folder has no %1.json").arg(QLatin1String(name)));
        return;
    }
    Envelope::setOk(call.response, document.isArray() ? QJsonValue(document.array())
                                                      : QJsonValue(document.object()));
}

} // namespace LocalService
