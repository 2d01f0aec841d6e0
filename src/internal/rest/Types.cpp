/*
 * Reads the service's reply envelope header and its error objects from JSON, compares errors, and
 * prints both to a std::ostream.
 */
#include "Types.h"

#include <rest/records/private/JsonValues.h>

#include <base/SoftAssert.h>

#include <QJsonValue>

namespace Rest {

namespace {

// Keeps the low 16 bits of any integer: 65940 (65536 + 404) becomes 404, and -1 becomes 65535.
quint16 lowBits(qint32 value)
{
    return static_cast<quint16>(static_cast<quint32>(value) & 0xFFFFu);
}

BaseValue::Status toStatus(const QString &text)
{
    // Case does not matter, so "OK" reads as Ok; any other text, including the empty one of a
    // missing member, is Unknown.
    if (text.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0)
        return BaseValue::Status::Ok;
    if (text.compare(QLatin1String("error"), Qt::CaseInsensitive) == 0)
        return BaseValue::Status::Error;
    return BaseValue::Status::Unknown;
}

const char *statusText(BaseValue::Status status)
{
    switch (status) {
    case BaseValue::Status::Ok:
        return "ok";
    case BaseValue::Status::Error:
        return "error";
    case BaseValue::Status::Unknown:
        break;
    }
    // Unknown, or any value outside the enumeration, prints as an empty status.
    return "";
}

} // namespace

BaseValue BaseValue::fromJson(const QJsonObject &obj_js)
{
    BASE_ASSERT(!obj_js.isEmpty(), );
    BaseValue value;
    value.status = toStatus(obj_js.value(QLatin1String("status")).toString());
    value.httpResponseCode = lowBits(Private::toInt(obj_js.value(QLatin1String("httpResponseCode"))));
    // The timestamp is read from a JSON string of digits; a JSON number here gives toString() an
    // empty string.
    value.timestamp = Private::fromDecimalDigits(obj_js.value(QLatin1String("timestamp")).toString());
    return value;
}

std::ostream &operator<<(std::ostream &stream, const BaseValue &value)
{
    return stream << "{status: " << statusText(value.status)
                  << ", httpResponseCode: " << value.httpResponseCode
                  << ", timestamp: " << value.timestamp << "}";
}

Error::Error(const QJsonObject &obj)
    : code(lowBits(Private::toInt(obj.value(QLatin1String("code")))))
    , message(obj.value(QLatin1String("message")).toString())
{}

Error::Error(unsigned short code, QString message)
    : code(code)
    , message(std::move(message))
{}

// Equal only when both code and message match: the same code with another message differs.
bool operator==(const Error &lhs, const Error &rhs)
{
    return lhs.code == rhs.code && lhs.message == rhs.message;
}

bool operator!=(const Error &lhs, const Error &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &stream, const Error &error)
{
    // The message goes out in the local 8-bit encoding, since std::ostream takes bytes.
    return stream << "{code: " << error.code << "; message: " << error.message.toLocal8Bit().constData()
                  << "}";
}

} // namespace Rest
