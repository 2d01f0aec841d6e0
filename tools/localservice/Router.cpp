/*
 * Holds the service's routes in order of registration, each a method, a regular expression for the
 * whole decoded path, an access level and a handler. dispatch takes the first route that matches,
 * turns the regex groups into captures, and applies checks by access level. Public and SignedIn
 * routes must carry the common headers, and SignedIn routes also need a known Auth-Id, whose login
 * is passed on. Every failed check is answered through Envelope before the handler is reached, so
 * handlers see only requests that passed.
 */
#include "Router.h"

#include "DataStore.h"
#include "Envelope.h"
#include "ServiceCodes.h"

#include <httplib.h>

namespace LocalService {

namespace {

QByteArray headerOf(const httplib::Request &request, const char *name)
{
    return QByteArray::fromStdString(request.get_header_value(name));
}

// What the service demands of every request; false, with the error answered, when one is missing.
bool checkCommonHeaders(const httplib::Request &request, httplib::Response &response)
{
    // Checks run in this order, so a request missing several headers is told only about the first.
    if (headerOf(request, "X-RequestCode").isEmpty()) {
        Envelope::setError(response, Code::RequestCode, QStringLiteral("X-RequestCode is required"));
        return false;
    }
    if (headerOf(request, "X-BrowserVersion").isEmpty()) {
        Envelope::setError(response, Code::BrowserVersion, QStringLiteral("X-BrowserVersion is required"));
        return false;
    }
    // A case-sensitive prefix test on the whole User-Agent value.
    if (!headerOf(request, "User-Agent").startsWith("Quillory v")) {
        Envelope::setError(response, Code::WrongUserAgent, QStringLiteral("Wrong User-Agent"));
        return false;
    }
    return true;
}

// The signed-in account; empty, with the error answered, when the request has no valid session.
QString checkSession(const httplib::Request &request, httplib::Response &response,
                     const DataStore &data)
{
    const QByteArray authId = headerOf(request, "Auth-Id");
    if (authId.isEmpty()) {
        // 401 goes only into the envelope; setError keeps HTTP 200.
        Envelope::setError(response, Code::AuthIdWasntSet, QStringLiteral("Auth-Id wasn't set"), 401);
        return {};
    }
    const QString login = data.loginOf(authId);
    // An id the store never issued is answered here, and the empty login tells the caller to stop.
    if (login.isEmpty())
        Envelope::setError(response, Code::AuthIdNotFound, QStringLiteral("Auth-Id not found"), 401);
    return login;
}

} // namespace

QByteArray Call::header(const char *name) const
{
    return headerOf(request, name);
}

QUrlQuery Call::query() const
{
    // Read from the raw target, so "/p?a=1&b=2" gives items a=1 and b=2.
    const std::size_t question = request.target.find('?');
    if (question == std::string::npos)
        return {};
    return QUrlQuery(QString::fromStdString(request.target.substr(question + 1)));
}

QUrlQuery Call::form() const
{
    // The body is parsed as URL-encoded form data, whatever its content type.
    return QUrlQuery(QString::fromStdString(request.body));
}

void Router::get(const std::string &pattern, Access access, Handler handler)
{
    add("GET", pattern, access, std::move(handler));
}

void Router::post(const std::string &pattern, Access access, Handler handler)
{
    add("POST", pattern, access, std::move(handler));
}

void Router::del(const std::string &pattern, Access access, Handler handler)
{
    add("DELETE", pattern, access, std::move(handler));
}

void Router::add(std::string method, const std::string &pattern, Access access, Handler handler)
{
    // The pattern is compiled once, here; an invalid one throws std::regex_error at registration,
    // not when a request arrives.
    m_routes.push_back({std::move(method), std::regex(pattern), access, std::move(handler)});
}

const Router::Route *Router::find(const std::string &method, const std::string &path) const
{
    for (const Route &route : m_routes) {
        // The whole path must match, and the first matching route wins, so the order of
        // registration decides any overlap.
        if (route.method == method && std::regex_match(path, route.pattern))
            return &route;
    }
    return nullptr;
}

void Router::dispatch(const httplib::Request &request, httplib::Response &response, DataStore &data,
                      const std::vector<Switch> &switches) const
{
    // The decoded path is matched, so a percent-encoded slash counts as a separator.
    const Route *route = find(request.method, request.path);
    if (!route) {
        // A real HTTP 404, so the client sees a missing resource rather than a service error.
        Envelope::setHttpError(response, 404, Code::Unexpected, QStringLiteral("Not found"));
        return;
    }
    // Captures and login start empty; the call keeps a pointer to switches, which must outlive the
    // handler.
    Call call{request, response, data, {}, {}, &switches};
    std::smatch match;
    // find only reports whether a route matches, so the path is matched again to get its groups:
    // "/items/(\\d+)" on "/items/42" gives captures ["42"].
    std::regex_match(request.path, match, route->pattern);
    for (std::size_t group = 1; group < match.size(); ++group)
        call.captures.append(QString::fromStdString(match[group].str()));

    // Routes with any other access level skip the header and session checks altogether.
    const bool isProtocol = route->access == Access::Public || route->access == Access::SignedIn;
    if (isProtocol && !checkCommonHeaders(request, response))
        return;
    if (route->access == Access::SignedIn) {
        call.login = checkSession(request, response, data);
        if (call.login.isEmpty())
            return;
    }
    route->handler(call);
}

} // namespace LocalService
