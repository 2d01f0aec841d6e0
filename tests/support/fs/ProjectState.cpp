#include "ProjectState.h"

#include "FileTree.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace Fakes {

namespace {

QJsonValue withoutStamps(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        object.remove(QStringLiteral("hash"));
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withoutStamps(it.value());
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = withoutStamps(*it);
        return array;
    }
    return value;
}

QString withoutGuid(const QString &root, const QString &line)
{
    static const QRegularExpression guid(QStringLiteral("\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}"));
    const QString path = line.section(QLatin1Char(' '), 0, 0);
    const QString content = QString::fromUtf8(readFile(root + "/" + path));
    if (line.section(QLatin1Char(' '), 1, 1) != QLatin1String("file") || !guid.match(content).hasMatch())
        return line;
    const QByteArray masked = QString(content).replace(guid, QStringLiteral("{GUID}")).toUtf8();
    return line.section(QLatin1Char(' '), 0, -2) + QLatin1Char(' ')
           + QString::fromLatin1(QCryptographicHash::hash(masked, QCryptographicHash::Sha256).toHex());
}

} // namespace

QStringList projectState(const QString &root, const QString &projectFile, const QStringList &otherTexts)
{
    QStringList state;
    for (const QString &line : snapshotTree(root)) {
        if (!line.startsWith(projectFile + QLatin1Char(' ')))
            state.append(withoutGuid(root, line));
    }
    const QJsonObject file = QJsonDocument::fromJson(readFile(root + "/" + projectFile)).object();
    QString text = QString::fromUtf8(QJsonDocument(withoutStamps(file).toObject()).toJson(QJsonDocument::Compact));
    text.replace(root, QStringLiteral("<root>"));
    for (const QString &other : otherTexts) {
        if (!other.isEmpty())
            text.replace(other, QStringLiteral("<text>"));
    }
    state.append(text);
    return state;
}

} // namespace Fakes
