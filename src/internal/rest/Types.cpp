#include "Types.h"

#include <base/SoftAssert.h>

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace Rest {

namespace {

// The JSON number as a 32-bit integer; 0 when it is no number, not integral or out of range.
qint32 toInt32(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    const bool fits = number >= std::numeric_limits<qint32>::min()
                      && number <= std::numeric_limits<qint32>::max();
    if (!fits || std::trunc(number) != number)
        return 0;
    return static_cast<qint32>(number);
}

quint16 lowBits(qint32 value)
{
    return static_cast<quint16>(static_cast<quint32>(value) & 0xFFFFu);
}

// A text of decimal digits as an unsigned 64-bit number; 0 for anything else.
quint64 toDecimal(const QString &text)
{
    if (text.isEmpty())
        return 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 10);
    return ok ? value : 0;
}

BaseValue::Status toStatus(const QString &text)
{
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
    return "";
}

} // namespace

BaseValue BaseValue::fromJson(const QJsonObject &obj_js)
{
    BASE_ASSERT(!obj_js.isEmpty(), );
    BaseValue value;
    value.status = toStatus(obj_js.value(QLatin1String("status")).toString());
    value.httpResponseCode = lowBits(toInt32(obj_js.value(QLatin1String("httpResponseCode"))));
    value.timestamp = toDecimal(obj_js.value(QLatin1String("timestamp")).toString());
    return value;
}

std::ostream &operator<<(std::ostream &stream, const BaseValue &value)
{
    return stream << "{status: " << statusText(value.status)
                  << ", httpResponseCode: " << value.httpResponseCode
                  << ", timestamp: " << value.timestamp << "}";
}

Error::Error(const QJsonObject &obj)
    : code(lowBits(toInt32(obj.value(QLatin1String("code")))))
    , message(obj.value(QLatin1String("message")).toString())
{}

Error::Error(unsigned short code, QString message)
    : code(code)
    , message(std::move(message))
{}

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
    return stream << "{code: " << error.code << "; message: " << error.message.toLocal8Bit().constData()
                  << "}";
}

} // namespace Rest
