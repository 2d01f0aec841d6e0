#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QIODevice;

// The configuration's file format: one JSON object whose nested objects are the groups of the
// "/"-separated keys. These are the callbacks of Qt's settings store.
namespace Cf::Private {

// Reads the device as one JSON object into keys. Content that is not a JSON object reads as no keys
// and is logged as a warning.
bool readSettings(QIODevice &device, QMap<QString, QVariant> &map);
// Writes all keys as one indented JSON object; false when the device did not take every byte.
bool writeSettings(QIODevice &device, const QMap<QString, QVariant> &map);

// False, leaving the keys read so far, once the keys would hold more characters than `keyRoom`.
bool readFromJson(const QStringList &path, const QString &key, const QJsonValue &value,
                  QMap<QString, QVariant> &map, qint64 &keyRoom);
void writeToJson(QJsonObject &object, const QString &key, const QVariant &value);

// True for text that holds something other than a JSON object, or one whose keys would take far
// more memory than its text (blank text is not broken).
bool isBrokenConfiguration(const QByteArray &bytes);

} // namespace Cf::Private
