/*
 * Turns JSON values of the service into texts, lists, addresses and integers without ever failing.
 * The integer readers share one path: a JSON number goes through fromNumber, which yields 0
 * outside the range or with a fraction, and anything else goes through fromDecimalText, which
 * accepts only plain ASCII digits that fit.
 */
#include "JsonValues.h"

#include <base/StdLibTransform.h>

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace Rest::Private {

namespace {

template <class Integer>
Integer fromNumber(double number)
{
    // Converting a double outside the target's range is undefined, so the range is checked on
    // the double. Both bounds are powers of two and therefore exact as doubles.
    constexpr double lowest = double(std::numeric_limits<Integer>::lowest());
    // Halving first keeps the sum from overflowing: for int, max 2147483647 halves to 1073741823,
    // plus 1 and doubled gives 2147483648.0, the first value past the range.
    constexpr double end = 2.0 * double(std::numeric_limits<Integer>::max() / 2 + 1);
    // Written as a negated range test so that NaN, which fails every comparison, also gives 0; 2.5
    // fails the truncation test and gives 0.
    if (!(number >= lowest && number < end) || std::trunc(number) != number)
        return 0;
    return static_cast<Integer>(number);
}

template <class Integer>
Integer fromDecimalText(const QString &text)
{
    // Only ASCII digits pass, so "", "-5", "+5" and " 5" all give 0; a digit text too large for
    // the type makes ok false and also gives 0.
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!digitsOnly)
        return 0;
    bool ok = false;
    Integer result = 0;
    if constexpr (std::is_signed_v<Integer>)
        result = text.toLongLong(&ok);
    else
        result = text.toULongLong(&ok);
    return ok ? result : 0;
}

template <class Integer>
Integer fromNumberOrDecimalText(const QJsonValue &value)
{
    // A boolean, array or object gives an empty text from toString and therefore 0.
    if (value.isDouble())
        return fromNumber<Integer>(value.toDouble());
    return fromDecimalText<Integer>(value.toString());
}

} // namespace

QJsonValue member(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key));
}

QString text(const QJsonObject &object, const char *key)
{
    return member(object, key).toString();
}

qint64 toInt64(const QJsonValue &value)
{
    return fromNumberOrDecimalText<qint64>(value);
}

quint64 toUInt64(const QJsonValue &value)
{
    return fromNumberOrDecimalText<quint64>(value);
}

quint64 fromDecimalDigits(const QString &text)
{
    return fromDecimalText<quint64>(text);
}

int toInt(const QJsonValue &value)
{
    return value.isDouble() ? fromNumber<int>(value.toDouble()) : 0;
}

QStringList toTextList(const QJsonValue &value)
{
    QStringList texts;
    StdLib::transform(value.toArray(), texts, &QJsonValue::toString);
    return texts;
}

QStringList toSplitList(const QJsonValue &value)
{
    // Each kept part stays untrimmed, so "a, b" gives "a" and " b".
    return value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QByteArray toLatin1(const QJsonValue &value)
{
    return value.toString().toLatin1();
}

QUrl toUrl(const QJsonValue &value)
{
    // A value that is not a string gives an empty, invalid URL.
    return value.isString() ? QUrl(value.toString(), QUrl::TolerantMode) : QUrl();
}

} // namespace Rest::Private
