/*
 * Stores the journal as one compact JSON object holding its phase name, backup folder, file
 * entries and added folders, written through a part file by Files::writeDurably, and reads it
 * back. Reading refuses any journal whose phase is unknown, whose backup folder is not absolute or
 * lacks BACKUP_FOLDER_PREFIX in its name, or whose paths are not plain relative ones. That keeps
 * recovery inside the installation root and that folder.
 */
#include "Journal.h"

#include "BackupFolder.h"
#include "Files.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Updater {

namespace {

const QLatin1String JOURNAL_NAME(".update-journal");
const QLatin1String JOURNAL_PART_NAME(".update-journal.part");

// Every phase, tried in turn by read against the stored name.
const Journal::Phase PHASES[] = {Journal::Phase::Backup, Journal::Phase::Replace, Journal::Phase::Done,
                                 Journal::Phase::Rollback};

// A journal is joined with the installation root: nothing in it may lead elsewhere.
bool isRelativeBelow(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')))
        return false;
    // Empty levels are refused too, so "a//b" and "a/" fail, as "a/../b" does through its "..".
    const QStringList levels = path.split(QLatin1Char('/'));
    return !levels.contains(QString()) && !levels.contains(QStringLiteral(".")) && !levels.contains(QStringLiteral(".."));
}

} // namespace

QString phaseName(Journal::Phase phase)
{
    switch (phase) {
    case Journal::Phase::Backup:
        return QStringLiteral("backup");
    case Journal::Phase::Replace:
        return QStringLiteral("replace");
    case Journal::Phase::Done:
        return QStringLiteral("done");
    case Journal::Phase::Rollback:
        return QStringLiteral("rollback");
    }
    // Reached only with a value outside the enumerators.
    return QString();
}

QString Journal::path(const QString &installRoot)
{
    return installRoot + QLatin1Char('/') + JOURNAL_NAME;
}

QString Journal::partPath(const QString &installRoot)
{
    return installRoot + QLatin1Char('/') + JOURNAL_PART_NAME;
}

Journal::Reading Journal::read(const QString &installRoot, Journal &journal)
{
    const QString file = path(installRoot);
    // Only the renamed journal counts here; a part file left beside it is not read.
    if (Files::typeOf(file) == Files::Type::None)
        return Reading::Absent;
    QByteArray content;
    if (!Files::readFile(file, content))
        return Reading::Unreadable;
    // Content that is not a JSON object gives an empty object, whose missing phase then makes the
    // reading Unreadable.
    const QJsonObject object = QJsonDocument::fromJson(content).object();

    const QString phase = object.value(QLatin1String("phase")).toString();
    bool known = false;
    for (const Phase candidate : PHASES) {
        if (phaseName(candidate) == phase) {
            journal.phase = candidate;
            known = true;
        }
    }
    journal.backupFolder = object.value(QLatin1String("backup")).toString();
    // The caller's journal may already hold a new phase and folder when Unreadable is returned, so
    // its fields mean something only after Read.
    if (!known || !QFileInfo(journal.backupFolder).isAbsolute()
        || !QFileInfo(journal.backupFolder).fileName().startsWith(BACKUP_FOLDER_PREFIX))
        return Reading::Unreadable;

    journal.files.clear();
    for (const QJsonValue &value : object.value(QLatin1String("files")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QJsonValue existed = entry.value(QLatin1String("existed"));
        File file{entry.value(QLatin1String("path")).toString(), existed.toBool()};
        // A missing or non-boolean "existed" is refused rather than read as false, since it
        // decides whether a file comes back from the backup or is removed.
        if (!isRelativeBelow(file.path) || !existed.isBool())
            return Reading::Unreadable;
        journal.files.push_back(file);
    }
    journal.addedFolders.clear();
    for (const QJsonValue &value : object.value(QLatin1String("folders")).toArray()) {
        if (!isRelativeBelow(value.toString()))
            return Reading::Unreadable;
        journal.addedFolders.append(value.toString());
    }
    return Reading::Read;
}

bool Journal::write(const QString &installRoot, Seam &seam) const
{
    QJsonArray fileArray;
    for (const File &file : files)
        fileArray.append(QJsonObject{{QStringLiteral("path"), file.path}, {QStringLiteral("existed"), file.existed}});
    const QJsonObject object{{QStringLiteral("phase"), phaseName(phase)},
                             {QStringLiteral("backup"), backupFolder},
                             {QStringLiteral("files"), fileArray},
                             {QStringLiteral("folders"), QJsonArray::fromStringList(addedFolders)}};
    return Files::writeDurably(path(installRoot), partPath(installRoot),
                               QJsonDocument(object).toJson(QJsonDocument::Compact), seam);
}

bool Journal::remove(const QString &installRoot)
{
    Files::Failure failure;
    return Files::removeFile(path(installRoot), failure);
}

void Journal::removePart(const QString &installRoot)
{
    Files::Failure failure;
    // The result is dropped, so an absent part file is no failure.
    Files::removeFile(partPath(installRoot), failure);
}

} // namespace Updater
