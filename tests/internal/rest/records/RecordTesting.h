#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>
#include <string>

// The debug form of a record, as a test compares it.
template <class Record>
QByteArray debugForm(const Record &record)
{
    std::ostringstream stream;
    stream << record;
    return QByteArray::fromStdString(stream.str());
}

// Test data writes JSON with single quotes, which keeps it readable without raw strings (which the
// meta-object compiler does not follow); no text in the data holds a quote of its own.
inline QJsonDocument parsedJson(QByteArray json)
{
    json.replace('\'', '"');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("test data is no JSON: %s in %s", qPrintable(error.errorString()), json.constData());
    return document;
}

inline QJsonObject jsonObject(const QByteArray &json)
{
    return parsedJson(json).object();
}
