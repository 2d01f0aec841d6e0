#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QUrl>

// How the records of the web service turn JSON values into members. None of these fails: a value
// of another JSON type gives the member's empty or zero value.
namespace Rest::Private {

// The member `key` of an object; undefined when it is missing.
QJsonValue member(const QJsonObject &object, const char *key);

// The member `key` when it is a string, otherwise an empty text.
QString text(const QJsonObject &object, const char *key);

// A JSON number with an integral value in range, or a string of decimal digits.
qint64 toInt64(const QJsonValue &value);
quint64 toUInt64(const QJsonValue &value);

// A text of decimal digits only, in range; 0 for anything else (signs and blanks included).
quint64 fromDecimalDigits(const QString &text);

// A JSON number with an integral value in range; strings are not accepted.
int toInt(const QJsonValue &value);

// A JSON array of texts; an element that is not a string keeps its place as an empty text.
QStringList toTextList(const QJsonValue &value);

// A text of comma-separated parts; empty parts are dropped, the others kept as they are.
QStringList toSplitList(const QJsonValue &value);

// A text as Latin-1; each character outside Latin-1 becomes "?".
QByteArray toLatin1(const QJsonValue &value);

// A text parsed leniently as an address.
QUrl toUrl(const QJsonValue &value);

} // namespace Rest::Private
