/*
 * Serves the catalogue JSON files of the data folder to signed-in clients. Most routes map one
 * path to one document name and go through setDocument. The template routes read templates.json
 * through catalogueDocument: the list route trims each template's "versions" with slice, and
 * "/templates/<name>" pages through one template's versions by its limit and skip query items.
 * "/latestBrowser" returns one entry of browsers.json, keyed by the os query item.
 */
#include "CatalogueHandlers.h"

#include "DocumentReply.h"

#include <localservice/DataStore.h>
#include <localservice/Envelope.h>
#include <localservice/Router.h>
#include <localservice/ServiceCodes.h>

#include <httplib.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace LocalService {

namespace {

// The list route shows at most five versions per template; the rest are fetched page by page from
// "/templates/<name>".
constexpr int VERSIONS_PAGE = 5;

QJsonArray versionsOf(const QJsonObject &templ)
{
    return templ.value(QLatin1String("versions")).toArray();
}

// Copies at most limit items, starting at index skip. For example, 7 items with skip 5 and limit 5
// give items 5 and 6. A skip past the end, or a limit of 0, gives an empty array.
QJsonArray slice(const QJsonArray &array, int skip, int limit)
{
    QJsonArray part;
    for (int i = skip; i < array.size() && i - skip < limit; ++i)
        part.append(array.at(i));
    return part;
}

// The template name as sent: one percent-encoded path segment, which may hold an encoded "/".
QString templateName(const Call &call)
{
    const std::string &target = call.request.target;
    const std::string prefix = "/templates/";
    // The raw target is used, so "a%2Fb" stays one segment and decodes to "a/b". With no "?", find
    // returns npos, the length becomes huge, and substr takes the rest. The route pattern ensures
    // the prefix is present.
    const std::string segment = target.substr(prefix.size(), target.find('?') - prefix.size());
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(segment));
}

// The value must be a non-negative integer. A missing, non-numeric or negative value answers
// RequiredParameter and returns false, so the caller stops. *count is written either way.
bool readCount(const Call &call, const char *key, int *count)
{
    bool ok = false;
    *count = call.query().queryItemValue(QLatin1String(key)).toInt(&ok);
    if (ok && *count >= 0)
        return true;
    Envelope::setError(call.response, Code::RequiredParameter,
                       QStringLiteral("%1 is required").arg(QLatin1String(key)));
    return false;
}

void templates(Call &call)
{
    QJsonArray list;
    for (const QJsonValue &value : catalogueDocument(call, QStringLiteral("templates")).array()) {
        QJsonObject templ = value.toObject();
        templ.insert(QStringLiteral("versions"), slice(versionsOf(templ), 0, VERSIONS_PAGE));
        list.append(templ);
    }
    Envelope::setOk(call.response, list);
}

void templateVersions(Call &call)
{
    int limit = 0;
    int skip = 0;
    // limit is read first, so a request missing both reports "limit is required".
    if (!readCount(call, "limit", &limit) || !readCount(call, "skip", &skip))
        return;
    const QString name = templateName(call);
    for (const QJsonValue &value : catalogueDocument(call, QStringLiteral("templates")).array()) {
        const QJsonObject templ = value.toObject();
        // The first template with a matching name wins. A name that matches none answers an
        // Unexpected error.
        if (templ.value(QLatin1String("name")).toString() == name) {
            Envelope::setOk(call.response,
                            QJsonObject{{QStringLiteral("versions"), slice(versionsOf(templ), skip, limit)}});
            return;
        }
    }
    Envelope::setError(call.response, Code::Unexpected, QStringLiteral("No template %1").arg(name));
}

void latestBrowser(Call &call)
{
    const QString os = call.query().queryItemValue(QStringLiteral("os"), QUrl::FullyDecoded);
    // An unknown os, a missing os and an entry that is not an object all give a non-object value,
    // and all are reported as a missing os.
    const QJsonValue browser = catalogueDocument(call, QStringLiteral("browsers")).object().value(os);
    if (!browser.isObject()) {
        Envelope::setError(call.response, Code::RequiredParameter, QStringLiteral("os is required"));
        return;
    }
    Envelope::setOk(call.response, browser);
}

} // namespace

void registerCatalogueRoutes(Router &router)
{
    // Each pair is a route path and a document name. The names differ from the paths for the
    // revoked and latest SDK lists and for add-ons.
    const std::pair<const char *, const char *> documents[] = {
        {"/sdks", "sdks"},       {"/sdks/revoked", "sdks_revoked"}, {"/sdks/latest", "sdks_latest"},
        {"/demos", "demos"},     {"/addOns", "addons"},             {"/docs", "docs"},
        {"/tools", "tools"},     {"/assets", "assets"},             {"/samples", "samples"},
    };
    for (const auto &[path, name] : documents)
        router.get(path, Access::SignedIn, [name = name](Call &call) { setDocument(call, name); });
    router.get("/templates", Access::SignedIn, templates);
    router.get("/templates/(.+)", Access::SignedIn, templateVersions);
    router.get("/latestBrowser", Access::SignedIn, latestBrowser);
}

} // namespace LocalService
