#include "JsonFormat.h"

#include "Logging.h"

#include <QFileDevice>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace Cf::Private {

namespace {

QJsonValue listElementToJson(const QVariant &element)
{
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

QString deviceName(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? file->fileName() : QString();
}

} // namespace

bool isBrokenConfiguration(const QByteArray &bytes)
{
    return !bytes.trimmed().isEmpty() && !QJsonDocument::fromJson(bytes).isObject();
}

bool readSettings(QIODevice &device, QMap<QString, QVariant> &map)
{
    const QByteArray bytes = device.readAll();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isObject() && !bytes.trimmed().isEmpty()) {
        qCWarning(log_cat).noquote()
            << "Configuration" << deviceName(device) << "is not a JSON object and reads as empty:"
            << (error.error == QJsonParseError::NoError ? QStringLiteral("not an object")
                                                        : error.errorString());
    }
    const QJsonObject root = document.object();
    for (auto it = root.constBegin(); it != root.constEnd(); ++it)
        readFromJson({}, it.key(), it.value(), map);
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

void readFromJson(const QStringList &path, const QString &key, const QJsonValue &value,
                  QMap<QString, QVariant> &map)
{
    const QStringList extended = path + QStringList{key};
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            readFromJson(extended, it.key(), it.value(), map);
        return;
    }
    map.insert(extended.join(QLatin1Char('/')), jsonLeafToVariant(value));
}

void writeToJson(QJsonObject &object, const QString &key, const QVariant &value)
{
    const int separator = key.indexOf(QLatin1Char('/'));
    if (separator > 0) {
        const QString first = key.left(separator);
        QJsonObject child = object.value(first).toObject();
        writeToJson(child, key.mid(separator + 1), value);
        object.insert(first, child);
        return;
    }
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
