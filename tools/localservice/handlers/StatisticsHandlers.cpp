/*
 * Accepts statistics uploads from signed-in clients. Each upload is appended to the
 * StatisticsStore, which the route lambda holds by reference, together with the caller's login and
 * the current UTC time.
 */
#include "StatisticsHandlers.h"

#include <localservice/Envelope.h>
#include <localservice/Router.h>
#include <localservice/ServiceCodes.h>
#include <localservice/StatisticsStore.h>

#include <httplib.h>

#include <QJsonDocument>

namespace LocalService {

void registerStatisticsRoutes(Router &router, StatisticsStore &store)
{
    router.post("/statistics", Access::SignedIn, [&store](Call &call) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(call.request.body),
                                                               &parseError);
        // The Content-Type only has to begin with "application/json", so a charset suffix is
        // accepted. A wrong type and an unparsable body both answer RequiredParameter.
        if (!call.header("Content-Type").startsWith("application/json")
            || parseError.error != QJsonParseError::NoError) {
            Envelope::setError(call.response, Code::RequiredParameter,
                               QStringLiteral("A JSON document is required"));
            return;
        }
        store.append({call.login, QDateTime::currentDateTimeUtc(),
                      document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object())});
        Envelope::setOk(call.response);
    });
}

} // namespace LocalService
