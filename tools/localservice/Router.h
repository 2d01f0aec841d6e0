#pragma once

#include "Switches.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace LocalService {

class DataStore;

enum class Access {
    Public,   // the protocol's common headers are checked
    SignedIn, // also a valid "Auth-Id"
    Static,   // files for any client: no header checks, but logged and switched
    Control,  // the service's own test controls: no checks, not logged, never switched
};

// One call of an endpoint, as its handler sees it.
struct Call
{
    const httplib::Request &request;
    httplib::Response &response;
    DataStore &data;
    QStringList captures; // the groups of the route's path pattern
    QString login;        // the signed-in account, for SignedIn routes
    const std::vector<Switch> *switches = nullptr; // the test switches in force for this call

    QByteArray header(const char *name) const;
    // The URL query, or the form body of a POST.
    QUrlQuery query() const;
    QUrlQuery form() const;
};

using Handler = std::function<void(Call &)>;

// The routing table: method and path pattern (a regular expression matching the whole path) to
// the handler of one endpoint. Endpoint families register their routes from their own files.
class Router
{
public:
    void get(const std::string &pattern, Access access, Handler handler);
    void post(const std::string &pattern, Access access, Handler handler);
    void del(const std::string &pattern, Access access, Handler handler);

    struct Route
    {
        std::string method;
        std::regex pattern;
        Access access;
        Handler handler;
    };

    // The route for a request; null when there is none.
    const Route *find(const std::string &method, const std::string &path) const;

    // Answers a request: a 404 error envelope without a route; otherwise, for protocol routes,
    // the common header and session checks, then the route's handler.
    void dispatch(const httplib::Request &request, httplib::Response &response, DataStore &data,
                  const std::vector<Switch> &switches = {}) const;

private:
    void add(std::string method, const std::string &pattern, Access access, Handler handler);

    std::vector<Route> m_routes;
};

} // namespace LocalService
