#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <mutex>
#include <vector>

namespace LocalService {

// A test switch: how requests to the protocol are answered instead of, or besides, the normal
// answer. Control requests are never switched.
struct Switch
{
    enum class Kind {
        Status,       // that HTTP status, with an error envelope
        NonJson,      // HTTP 200 with a body that is not JSON
        Delay,        // the normal answer, that much later
        Hang,         // no answer while the service runs
        CloseMidBody, // half of the normal body, then the connection closes
        Redirect,     // a redirect to `location`
        Header,       // the normal answer with one more header
    };

    static Switch status(int httpStatus);
    static Switch nonJson();
    static Switch delay(std::chrono::milliseconds wait);
    static Switch hang();
    static Switch closeMidBody();
    static Switch redirect(QByteArray location, int httpStatus = 302);
    static Switch header(QByteArray name, QByteArray value);

    // Only requests to this path (the default: every path).
    Switch &onPath(QByteArray requestPath);
    // Only the next `count` matching requests (the default: all of them).
    Switch &times(int count);

    // The control endpoint's form; false when `object` names no known kind.
    static bool fromJson(const QJsonObject &object, Switch *result);
    QJsonObject toJson() const;

    Kind kind = Kind::Status;
    int httpStatus = 0;
    std::chrono::milliseconds wait{0};
    QByteArray location;
    QByteArray headerName;
    QByteArray headerValue;
    QByteArray path;
    int remaining = -1;
};

// The switches in force; thread-safe.
class Switches
{
public:
    void add(Switch item);
    void clear();
    // The switches for a request to `path`, in the order they were added; each counts the
    // request against its `times`.
    std::vector<Switch> take(const QByteArray &path);

private:
    std::mutex m_mutex;
    std::vector<Switch> m_switches;
};

} // namespace LocalService
