/*
 * Turns each httplib request into a LoggedRequest, converts entries to and from JSON for
 * reporting, and keeps them in a mutex-guarded list in order of arrival. fromHttp splits the raw
 * target into path and query and drops the connection-address pseudo-headers. remotePort does not
 * survive the JSON round trip: toJson leaves it out, and fromJson keeps it at 0.
 */
#include "RequestLog.h"

#include <httplib.h>

#include <QJsonValue>

namespace LocalService {

namespace {

QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

// Names under which the server library files the connection's addresses among the headers.
bool isConnectionDetail(const std::string &name)
{
    // These four entries are left out of the logged headers, so only headers that the client sent
    // are kept.
    return name == "LOCAL_ADDR" || name == "LOCAL_PORT" || name == "REMOTE_ADDR" || name == "REMOTE_PORT";
}

QByteArray fromJsonText(const QJsonValue &value)
{
    // A missing or non-string value gives an empty array.
    return value.toString().toUtf8();
}

} // namespace

LoggedRequest LoggedRequest::fromHttp(const httplib::Request &request)
{
    LoggedRequest logged;
    logged.method = bytes(request.method);
    logged.path = bytes(request.path);
    // Split at the first '?': "/a%20b?x=1" gives rawPath "/a%20b" and query "x=1"; with no '?' the
    // whole target is rawPath and query stays empty.
    const std::size_t question = request.target.find('?');
    logged.rawPath = bytes(request.target.substr(0, question));
    if (question != std::string::npos)
        logged.query = bytes(request.target.substr(question + 1));
    for (const auto &[name, value] : request.headers) {
        if (!isConnectionDetail(name))
            logged.headers.append({bytes(name), bytes(value)});
    }
    logged.body = bytes(request.body);
    logged.remotePort = static_cast<quint16>(request.remote_port);
    return logged;
}

LoggedRequest LoggedRequest::fromJson(const QJsonObject &object)
{
    LoggedRequest logged;
    logged.method = fromJsonText(object.value(QLatin1String("method")));
    logged.path = fromJsonText(object.value(QLatin1String("path")));
    logged.rawPath = fromJsonText(object.value(QLatin1String("rawPath")));
    logged.query = fromJsonText(object.value(QLatin1String("query")));
    for (const QJsonValue &pair : object.value(QLatin1String("headers")).toArray()) {
        const QJsonArray nameAndValue = pair.toArray();
        // A pair with fewer than two items gives empty bytes for the missing parts.
        logged.headers.append({fromJsonText(nameAndValue.at(0)), fromJsonText(nameAndValue.at(1))});
    }
    // Reverses the base64 that toJson writes; base64 text is ASCII, so Latin-1 loses nothing.
    logged.body = QByteArray::fromBase64(object.value(QLatin1String("body")).toString().toLatin1());
    return logged;
}

QJsonObject LoggedRequest::toJson() const
{
    QJsonArray headerPairs;
    for (const auto &[name, value] : headers)
        headerPairs.append(QJsonArray{QString::fromUtf8(name), QString::fromUtf8(value)});
    return {
        {QStringLiteral("method"), QString::fromUtf8(method)},
        {QStringLiteral("path"), QString::fromUtf8(path)},
        {QStringLiteral("rawPath"), QString::fromUtf8(rawPath)},
        {QStringLiteral("query"), QString::fromUtf8(query)},
        {QStringLiteral("headers"), headerPairs},
        // Bodies may be binary: base64 keeps them whole.
        {QStringLiteral("body"), QString::fromLatin1(body.toBase64())},
    };
}

QByteArray LoggedRequest::header(const QByteArray &name) const
{
    for (const auto &[headerName, value] : headers) {
        // Returns the first matching value even if later headers share the name.
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool LoggedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QUrlQuery LoggedRequest::queryItems() const
{
    // Parsed from the raw query as sent, so items keep their percent-encoding until read.
    return QUrlQuery(QString::fromUtf8(query));
}

void RequestLog::append(LoggedRequest request)
{
    std::lock_guard lock(m_mutex);
    m_entries.append(std::move(request));
}

QList<LoggedRequest> RequestLog::entries() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy, so callers iterate without holding the lock.
    return m_entries;
}

int RequestLog::count() const
{
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

void RequestLog::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

QJsonArray RequestLog::toJson() const
{
    QJsonArray array;
    // Works on the copy from entries(), so the lock is not held during conversion.
    for (const LoggedRequest &entry : entries())
        array.append(entry.toJson());
    return array;
}

} // namespace LocalService
