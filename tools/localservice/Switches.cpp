/*
 * Builds test switches from named factories or from the control endpoint's JSON, and writes them
 * back as JSON. It keeps the switches in force behind a mutex. kindNames maps each Kind to its
 * JSON name in both directions. take() gives each request copies of the switches that match its
 * path and counts down their times, removing a switch whose count runs out.
 */
#include "Switches.h"

#include <QJsonValue>

#include <array>
#include <utility>

namespace LocalService {

namespace {

// All 13 kinds have an entry here. A new kind needs an entry and a larger count, or fromJson
// cannot set it.
constexpr std::array<std::pair<Switch::Kind, const char *>, 13> kindNames{{
    {Switch::Kind::Status, "status"},
    {Switch::Kind::NonJson, "nonJson"},
    {Switch::Kind::Delay, "delay"},
    {Switch::Kind::Hang, "hang"},
    {Switch::Kind::CloseMidBody, "closeMidBody"},
    {Switch::Kind::Redirect, "redirect"},
    {Switch::Kind::Header, "header"},
    {Switch::Kind::Endless, "endless"},
    {Switch::Kind::IgnoreRange, "ignoreRange"},
    {Switch::Kind::Throttle, "throttle"},
    {Switch::Kind::CloseAfter, "closeAfter"},
    {Switch::Kind::Replace, "replace"},
    {Switch::Kind::WithoutValidators, "withoutValidators"},
}};

// Other fields keep their member defaults: no status, zero bytes and wait, an empty path matching
// every path, and remaining -1, meaning no limit.
Switch ofKind(Switch::Kind kind)
{
    Switch item;
    item.kind = kind;
    return item;
}

QByteArray textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString().toUtf8();
}

} // namespace

Switch Switch::status(int httpStatus)
{
    Switch item = ofKind(Kind::Status);
    item.httpStatus = httpStatus;
    return item;
}

Switch Switch::serviceError(quint16 code, QString message, int httpStatus)
{
    // Built on status(), so the kind is Status. answer() takes the error-code branch because
    // errorCode is set.
    Switch item = status(httpStatus);
    item.errorCode = code;
    item.errorMessage = std::move(message);
    return item;
}

Switch Switch::nonJson(int httpStatus)
{
    Switch item = ofKind(Kind::NonJson);
    item.httpStatus = httpStatus;
    return item;
}

Switch Switch::delay(std::chrono::milliseconds wait)
{
    Switch item = ofKind(Kind::Delay);
    item.wait = wait;
    return item;
}

Switch Switch::hang()
{
    return ofKind(Kind::Hang);
}

Switch Switch::closeMidBody()
{
    return ofKind(Kind::CloseMidBody);
}

Switch Switch::redirect(QByteArray location, int httpStatus)
{
    Switch item = ofKind(Kind::Redirect);
    item.location = std::move(location);
    item.httpStatus = httpStatus;
    return item;
}

Switch Switch::header(QByteArray name, QByteArray value)
{
    Switch item = ofKind(Kind::Header);
    item.headerName = std::move(name);
    item.headerValue = std::move(value);
    return item;
}

Switch Switch::endless(qint64 bytes)
{
    Switch item = ofKind(Kind::Endless);
    item.bytes = bytes;
    return item;
}

Switch Switch::ignoreRange()
{
    return ofKind(Kind::IgnoreRange);
}

Switch Switch::throttle(qint64 bytes, std::chrono::milliseconds wait)
{
    Switch item = ofKind(Kind::Throttle);
    item.bytes = bytes;
    item.wait = wait;
    return item;
}

Switch Switch::closeAfter(qint64 bytes)
{
    Switch item = ofKind(Kind::CloseAfter);
    item.bytes = bytes;
    return item;
}

Switch Switch::replace()
{
    return ofKind(Kind::Replace);
}

Switch Switch::withoutValidators()
{
    return ofKind(Kind::WithoutValidators);
}

Switch &Switch::onPath(QByteArray requestPath)
{
    path = std::move(requestPath);
    return *this;
}

Switch &Switch::times(int count)
{
    // take() counts this down. A count of 0 or less is never counted down, so such a switch stays
    // in force like the default.
    remaining = count;
    return *this;
}

bool Switch::fromJson(const QJsonObject &object, Switch *result)
{
    // The name is compared with each table entry. An unknown or missing kind returns false and
    // leaves *result unchanged.
    const QByteArray name = textOf(object, "kind");
    for (const auto &[kind, kindName] : kindNames) {
        if (name != kindName)
            continue;
        Switch item = ofKind(kind);
        // Every field is read whatever the kind. A missing httpStatus becomes 302 for a redirect
        // and 0 otherwise; answer() turns 0 into 200 for nonJson.
        item.httpStatus = object.value(QLatin1String("httpStatus")).toInt(kind == Kind::Redirect ? 302 : 0);
        item.errorCode = static_cast<quint16>(object.value(QLatin1String("code")).toInt());
        item.errorMessage = object.value(QLatin1String("message")).toString();
        // Read as a double, because toInt() returns 0 for values outside the int range; 5000000000
        // still becomes the same qint64.
        item.bytes = static_cast<qint64>(object.value(QLatin1String("bytes")).toDouble());
        item.wait = std::chrono::milliseconds(object.value(QLatin1String("waitMs")).toInt());
        item.location = textOf(object, "location");
        item.headerName = textOf(object, "headerName");
        item.headerValue = textOf(object, "headerValue");
        item.path = textOf(object, "path");
        item.remaining = object.value(QLatin1String("times")).toInt(-1);
        *result = item;
        return true;
    }
    return false;
}

QJsonObject Switch::toJson() const
{
    QString name;
    for (const auto &[itemKind, kindName] : kindNames) {
        if (itemKind == kind)
            name = QLatin1String(kindName);
    }
    // Every field is written, defaults included, so fromJson reads the same switch back.
    return {
        {QStringLiteral("kind"), name},
        {QStringLiteral("httpStatus"), httpStatus},
        {QStringLiteral("code"), errorCode},
        {QStringLiteral("message"), errorMessage},
        {QStringLiteral("bytes"), static_cast<double>(bytes)},
        {QStringLiteral("waitMs"), static_cast<int>(wait.count())},
        {QStringLiteral("location"), QString::fromUtf8(location)},
        {QStringLiteral("headerName"), QString::fromUtf8(headerName)},
        {QStringLiteral("headerValue"), QString::fromUtf8(headerValue)},
        {QStringLiteral("path"), QString::fromUtf8(path)},
        {QStringLiteral("times"), remaining},
    };
}

void Switches::add(Switch item)
{
    std::lock_guard lock(m_mutex);
    m_switches.push_back(std::move(item));
}

void Switches::clear()
{
    std::lock_guard lock(m_mutex);
    m_switches.clear();
}

// The whole scan runs under the lock, so two requests cannot both use the last count. For example,
// times(2) on "/a" is copied to the next two requests for "/a" and erased by the second; requests
// for "/b" skip it without counting.
std::vector<Switch> Switches::take(const QByteArray &path)
{
    std::lock_guard lock(m_mutex);
    std::vector<Switch> taken;
    for (auto it = m_switches.begin(); it != m_switches.end();) {
        // An empty path matches every request.
        if (!it->path.isEmpty() && it->path != path) {
            ++it;
            continue;
        }
        taken.push_back(*it);
        if (it->remaining > 0 && --it->remaining == 0)
            it = m_switches.erase(it);
        else
            ++it;
    }
    return taken;
}

} // namespace LocalService
