/*
 * Translates between the flat "/"-keyed map of Qt's settings store and one nested JSON object. On
 * reading, keysOf hands each top-level member to readFromJson. readFromJson recurses into objects
 * and inserts one joined key per leaf, charging its length to a budget set by the text's size. On
 * writing, writeToJson splits each key at its first "/" into nested objects. isBrokenConfiguration
 * applies the same parse and budget that reading uses.
 */
#include "JsonFormat.h"

#include "Logging.h"

#include <QFileDevice>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <tl/optional.hpp>

namespace Cf::Private {

namespace {

QJsonValue listElementToJson(const QVariant &element)
{
    // These scalar types convert directly, with no registered converter needed.
    switch (element.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return QJsonValue::fromVariant(element);
    default:
        // Takes a held JSON value as it is and uses the converters that components register for
        // their own types; anything without a conversion becomes null.
        return element.value<QJsonValue>();
    }
}

QVariant jsonLeafToVariant(const QJsonValue &value)
{
    // A number always comes back as a double, so an integer written as 3 reads back as 3.0; arrays
    // and null stay wrapped in a QJsonValue.
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool();
    default:
        return QVariant::fromValue(value);
    }
}

// Every leaf's key holds the keys of all its parents, so that a long key over many leaves would
// take memory far beyond the file's size: the keys may hold this many characters per byte of it.
constexpr qint64 KEY_CHARACTERS_PER_BYTE = 16;
// Example: a 100-byte file allows 65536 + 16 × 100 = 67136 key characters.
constexpr qint64 KEY_CHARACTERS_AT_LEAST = 64 * 1024;

// The keys of the object, or nothing when they would not fit the room that its text allows.
tl::optional<QMap<QString, QVariant>> keysOf(const QJsonObject &root, qint64 textSize)
{
    QMap<QString, QVariant> map;
    // One budget serves the whole tree, since readFromJson lowers it through the reference.
    qint64 keyRoom = KEY_CHARACTERS_AT_LEAST + KEY_CHARACTERS_PER_BYTE * textSize;
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        if (!readFromJson({}, it.key(), it.value(), map, keyRoom))
            return tl::nullopt;
    }
    return map;
}

QString deviceName(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? file->fileName() : QString();
}

} // namespace

bool isBrokenConfiguration(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty())
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return !document.isObject() || !keysOf(document.object(), bytes.size());
}

bool readSettings(QIODevice &device, QMap<QString, QVariant> &map)
{
    const QByteArray bytes = device.readAll();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Blank text, such as the empty file that ConfigFile creates, reads as no keys without a
    // warning.
    if (!document.isObject() && !bytes.trimmed().isEmpty()) {
        qCWarning(log_cat).noquote()
            << "Configuration" << deviceName(device) << "is not a JSON object and reads as empty:"
            << (error.error == QJsonParseError::NoError ? QStringLiteral("not an object")
                                                        : error.errorString());
    }
    // For text that is not an object, object() is empty, so this yields an empty map.
    auto keys = keysOf(document.object(), bytes.size());
    if (!keys) {
        qCWarning(log_cat).noquote() << "Configuration" << deviceName(device)
                                     << "has keys far longer than its text and reads as empty";
        // Returning true keeps the store usable with no keys instead of marking a format error.
        return true;
    }
    map = std::move(*keys);
    return true;
}

bool writeSettings(QIODevice &device, const QMap<QString, QVariant> &map)
{
    QJsonObject root;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        writeToJson(root, it.key(), it.value());
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return device.write(bytes) == bytes.size();
}

bool readFromJson(const QStringList &path, const QString &key, const QJsonValue &value,
                  QMap<QString, QVariant> &map, qint64 &keyRoom)
{
    const QStringList extended = path + QStringList{key};
    // An empty object adds no key, so it is gone after the next write.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!readFromJson(extended, it.key(), it.value(), map, keyRoom))
                return false;
        }
        return true;
    }
    // Separators count too: {"a","bc","d"} costs 2 + 1 + 2 + 1 = 6, the length of "a/bc/d".
    qint64 length = extended.size() - 1;
    for (const QString &part : extended)
        length += part.size();
    keyRoom -= length;
    if (keyRoom < 0)
        return false;
    map.insert(extended.join(QLatin1Char('/')), jsonLeafToVariant(value));
    return true;
}

void writeToJson(QJsonObject &object, const QString &key, const QVariant &value)
{
    const int separator = key.indexOf(QLatin1Char('/'));
    // A key starting with "/" (separator 0) is not split and becomes a member whose name keeps its
    // slash.
    if (separator > 0) {
        const QString first = key.left(separator);
        // toObject gives an empty object for a missing or non-object member, so a value already
        // stored there is replaced by the group.
        QJsonObject child = object.value(first).toObject();
        writeToJson(child, key.mid(separator + 1), value);
        // child is a copy, so inserting it back is what stores the change.
        object.insert(first, child);
        return;
    }
    // Lists go element by element so that each element's own conversion applies.
    if (value.userType() == QMetaType::QVariantList) {
        QJsonArray array;
        for (const QVariant &element : value.toList())
            array.append(listElementToJson(element));
        object.insert(key, array);
        return;
    }
    object.insert(key, QJsonValue::fromVariant(value));
}

} // namespace Cf::Private
