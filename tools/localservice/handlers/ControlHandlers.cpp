/*
 * Registers the "/_local/" routes, which let a test read and reset the server's request log,
 * switches and statistics. Each lambda holds the Server by reference, so the server must outlive
 * the router's use of these routes. The answers are plain JSON written by setJson, not Envelope
 * documents.
 */
#include "ControlHandlers.h"

#include <localservice/Router.h>
#include <localservice/Server.h>

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace LocalService {

namespace {

void setJson(httplib::Response &response, const QJsonObject &object)
{
    // Always answers 200 with compact JSON; an empty object is written as "{}".
    response.status = 200;
    response.set_content(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(),
                         "application/json");
}

} // namespace

void registerControlRoutes(Router &router, Server &server)
{
    router.get("/_local/requests", Access::Control, [&server](Call &call) {
        setJson(call.response, {{QStringLiteral("requests"), server.log().toJson()}});
    });
    router.del("/_local/requests", Access::Control, [&server](Call &call) {
        server.log().clear();
        setJson(call.response, {});
    });
    router.post("/_local/switches", Access::Control, [&server](Call &call) {
        // A body that does not parse gives a null document. Its object() is empty, and that empty
        // object goes to Switch::fromJson like any other.
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(call.request.body));
        Switch item;
        if (!Switch::fromJson(document.object(), &item)) {
            // A switch that fromJson rejects answers 400 as plain text, and nothing is added.
            call.response.status = 400;
            call.response.set_content("unknown switch", "text/plain");
            return;
        }
        server.switches().add(item);
        // The accepted switch is echoed back through its own toJson.
        setJson(call.response, item.toJson());
    });
    router.del("/_local/switches", Access::Control, [&server](Call &call) {
        server.switches().clear();
        setJson(call.response, {});
    });
    router.get("/_local/statistics", Access::Control, [&server](Call &call) {
        setJson(call.response, {{QStringLiteral("batches"), server.statisticsStore().toJson()}});
    });
    router.del("/_local/statistics", Access::Control, [&server](Call &call) {
        server.statisticsStore().clear();
        setJson(call.response, {});
    });
}

} // namespace LocalService
