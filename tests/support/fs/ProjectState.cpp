/*
 * Builds a list that stays equal between two fillings of the same request. First come the lines of
 * `snapshotTree`, minus the project file's own line, with GUIDs masked in file contents. Last
 * comes one line holding the project file's JSON in compact form. `withoutStamps` walks that JSON,
 * dropping "hash" stamps and turning each recorded digest into a verdict from `digestState`.
 * Afterwards, the root's path and each of `otherTexts` are replaced by placeholders in that line.
 */
#include "ProjectState.h"

#include "FileTree.h"

#include <fs/ConfinedPath.h>
#include <fs/ContentDigest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>

namespace Fakes {

namespace {

// Whether the recorded digest is that of the file's content now.
QString digestState(const QString &root, const QJsonObject &entry)
{
    const QByteArray path = QFile::encodeName(root + '/' + entry.value(QStringLiteral("file")).toString());
    // O_NOFOLLOW makes a link in the file's place read as "<unreadable>" rather than as its
    // target. O_NONBLOCK keeps a named pipe from blocking the open.
    const Fs::Descriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0)
        return QStringLiteral("<unreadable>");
    // The digest is taken over the `st_size` bytes found by `fstat` and compared as text with the
    // recorded "xxh128" value.
    return Fs::contentDigest(file.get(), status.st_size) == entry.value(QStringLiteral("xxh128")).toString().toLatin1()
               ? QStringLiteral("<the content's>")
               : QStringLiteral("<another content's>");
}

QJsonValue withoutStamps(const QString &root, const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // The mark of an entry that is the user's from the first is no stamp: it tells whose it is.
        if (object.value(QStringLiteral("hash")) != QStringLiteral("user"))
            object.remove(QStringLiteral("hash"));
        // `insert` overwrites the digest with the verdict, so the loop below meets a plain string
        // and returns it unchanged.
        if (object.contains(QStringLiteral("xxh128")))
            object.insert(QStringLiteral("xxh128"), digestState(root, object));
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withoutStamps(root, it.value());
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = withoutStamps(root, *it);
        return array;
    }
    return value;
}

QString withoutGuid(const QString &root, const QString &line)
{
    // Only upper-case hex in braces matches, such as "{0A1B2C3D-0000-1111-2222-333344445555}".
    static const QRegularExpression guid(QStringLiteral("\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}"));
    const QString path = line.section(QLatin1Char(' '), 0, 0);
    const QString content = QString::fromUtf8(readFile(root + "/" + path));
    // Only "file" lines carry a content hash to recompute; folders, pipes, links and GUID-free
    // files keep their line as it is.
    if (line.section(QLatin1Char(' '), 1, 1) != QLatin1String("file") || !guid.match(content).hasMatch())
        return line;
    const QByteArray masked = QString(content).replace(guid, QStringLiteral("{GUID}")).toUtf8();
    // `section(0, -2)` keeps every field but the last, so "a.proj file 644 <sha>" becomes "a.proj
    // file 644 " followed by the SHA-256 of the masked content.
    return line.section(QLatin1Char(' '), 0, -2) + QLatin1Char(' ')
           + QString::fromLatin1(QCryptographicHash::hash(masked, QCryptographicHash::Sha256).toHex());
}

} // namespace

QStringList projectState(const QString &root, const QString &projectFile, const QStringList &otherTexts)
{
    QStringList state;
    for (const QString &line : snapshotTree(root)) {
        // The trailing space matches the project file's own line exactly. Its content hash would
        // follow the stamps, so that content is given below instead.
        if (!line.startsWith(projectFile + QLatin1Char(' ')))
            state.append(withoutGuid(root, line));
    }
    const QJsonObject file = QJsonDocument::fromJson(readFile(root + "/" + projectFile)).object();
    QString text = QString::fromUtf8(QJsonDocument(withoutStamps(root, file).toObject()).toJson(QJsonDocument::Compact));
    text.replace(root, QStringLiteral("<root>"));
    for (const QString &other : otherTexts) {
        // An empty text is skipped, as it would match everywhere.
        if (!other.isEmpty())
            text.replace(other, QStringLiteral("<text>"));
    }
    state.append(text);
    return state;
}

} // namespace Fakes
