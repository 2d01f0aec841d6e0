#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QUrlQuery>

#include <mutex>

namespace httplib {
struct Request;
}

namespace LocalService {

// One request as the service received it.
struct LoggedRequest
{
    static LoggedRequest fromHttp(const httplib::Request &request);
    static LoggedRequest fromJson(const QJsonObject &object);
    QJsonObject toJson() const;

    // The first value of a header; names compare without regard to letter case, as in HTTP.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    QUrlQuery queryItems() const;

    QByteArray method;
    QByteArray path; // decoded
    QByteArray rawPath; // as sent, percent-encoding and all
    QByteArray query; // as sent, without the "?"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The client's port: requests of one connection share it.
    quint16 remotePort = 0;
};

// Every request to the service's protocol, in order of arrival; thread-safe.
class RequestLog
{
public:
    void append(LoggedRequest request);
    QList<LoggedRequest> entries() const;
    int count() const;
    void clear();
    QJsonArray toJson() const;

private:
    mutable std::mutex m_mutex;
    QList<LoggedRequest> m_entries;
};

} // namespace LocalService
