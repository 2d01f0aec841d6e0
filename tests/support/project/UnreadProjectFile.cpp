/*
 * Derives the replacement bytes from `how`: the other file as it is, the front half, a copy whose
 * version is raised, or a fixed note.
 */
#include "UnreadProjectFile.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Fakes {

QByteArray unreadProjectFile(const QByteArray &standing, const QString &how, const QByteArray &another)
{
    if (how == QLatin1String("another"))
        return another;
    // The division rounds down: a standing file of 101 bytes leaves its first 50.
    if (how == QLatin1String("half"))
        return standing.left(standing.size() / 2);
    if (how == QLatin1String("newer")) {
        // Text that is not a JSON object yields an empty object, so the result then holds only the
        // version.
        QJsonObject object = QJsonDocument::fromJson(standing).object();
        object.insert(QStringLiteral("version"), QStringLiteral("9"));
        return QJsonDocument(object).toJson();
    }
    return QByteArrayLiteral("My notes on the project");
}

} // namespace Fakes
