#include "StatisticsHandlers.h"

#include <localservice/Envelope.h>
#include <localservice/Router.h>
#include <localservice/ServiceCodes.h>

#include <httplib.h>

#include <QJsonDocument>

namespace LocalService {

void registerStatisticsRoutes(Router &router)
{
    router.post("/statistics", Access::SignedIn, [](Call &call) {
        QJsonParseError parseError;
        QJsonDocument::fromJson(QByteArray::fromStdString(call.request.body), &parseError);
        if (!call.header("Content-Type").startsWith("application/json")
            || parseError.error != QJsonParseError::NoError) {
            Envelope::setError(call.response, Code::RequiredParameter,
                               QStringLiteral("A JSON document is required"));
            return;
        }
        Envelope::setOk(call.response);
    });
}

} // namespace LocalService
