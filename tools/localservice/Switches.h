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
        NonJson,      // an HTML page under that HTTP status (200 by default)
        Delay,        // the normal answer, that much later
        Hang,         // no answer while the service runs
        CloseMidBody, // half of the normal body, then the connection closes
        Redirect,     // a redirect to `location`
        Header,       // the normal answer with one more header
        Endless,      // HTTP 200 with a body that does not end: `bytes` of it at most
        // Package downloads only:
        IgnoreRange,       // the whole file with HTTP 200, whatever "Range" asks for
        Throttle,          // the file in pieces of `bytes`, `wait` apart
        CloseAfter,        // the connection closes after `bytes` bytes of the file
        Replace,           // the package is replaced, as a new publication, before this answer
        WithoutValidators, // the file without its "ETag" and "Last-Modified", as some hosts send it
    };

    static Switch status(int httpStatus);
    // An error envelope with the service's own code and message.
    static Switch serviceError(quint16 code, QString message, int httpStatus = 200);
    static Switch nonJson(int httpStatus = 200);
    static Switch delay(std::chrono::milliseconds wait);
    static Switch hang();
    static Switch closeMidBody();
    static Switch redirect(QByteArray location, int httpStatus = 302);
    static Switch header(QByteArray name, QByteArray value);
    // The cap only keeps a client that reads everything from reading for ever.
    static Switch endless(qint64 bytes);
    static Switch ignoreRange();
    static Switch throttle(qint64 bytes, std::chrono::milliseconds wait);
    static Switch closeAfter(qint64 bytes);
    // With times(1), replaces the package between two tries: it keeps its name and size, and this
    // answer and every later one serve other bytes under other validators.
    static Switch replace();
    static Switch withoutValidators();

    // Only requests to this path (the default: every path).
    Switch &onPath(QByteArray requestPath);
    // Only the next `count` matching requests (the default: all of them).
    Switch &times(int count);

    // The control endpoint's form; false when `object` names no known kind.
    static bool fromJson(const QJsonObject &object, Switch *result);
    QJsonObject toJson() const;

    Kind kind = Kind::Status;
    int httpStatus = 0;
    quint16 errorCode = 0;
    QString errorMessage;
    qint64 bytes = 0;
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
