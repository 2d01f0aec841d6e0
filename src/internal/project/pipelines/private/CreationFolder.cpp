#include "CreationFolder.h"

#include <project/Logging.h>
#include <project/processing/KilledRun.h>
#include <project/processing/ProjectFolders.h>

#include <fs/FolderRemovalGuard.h>
#include <fs/Utils.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace Pr::Private {

const char CREATION_MARKER[] = ".quillory-creating";

namespace {

// A project id is short; anything longer is no marker of ours.
const qint64 MARKER_SIZE_LIMIT = 1024;
// The marker's second line when the creation made the folder, so that a cancel after a restart
// takes the folder away too. Markers of earlier versions hold the id alone.
const QByteArray MADE_LINE = QByteArrayLiteral("made");

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot);
}

// The folders on the way to a path below the root, its own first.
QStringList foldersOf(const QString &relative)
{
    QStringList folders;
    for (int slash = relative.lastIndexOf(QLatin1Char('/')); slash > 0;
         slash = relative.lastIndexOf(QLatin1Char('/'), slash - 1))
        folders.append(relative.left(slash));
    return folders;
}

// The names of the entries that are markers written under a name of their own and never renamed
// into place: "<marker>.<hex>", regular files.
QStringList unlandedMarkers(const QFileInfoList &entries)
{
    QStringList names;
    for (const QFileInfo &entry : entries) {
        if (entry.isFile() && !entry.isSymLink() && isUnlandedRecord(entry.fileName(), QLatin1String(CREATION_MARKER)))
            names << entry.fileName();
    }
    return names;
}

struct Marker
{
    QString projectId;
    bool made = false;
};

tl::optional<Marker> readMarker(const QString &markerPath, const Fs::IFileSystem &fs)
{
    const tl::expected<QByteArray, Fs::Error> content = fs.readFile(markerPath, MARKER_SIZE_LIMIT);
    if (!content)
        return tl::nullopt;
    const QList<QByteArray> lines = content->split('\n');
    return Marker{QString::fromUtf8(lines.first()), lines.size() == 2 && lines.at(1) == MADE_LINE};
}

} // namespace

CreationFolder::CreationFolder(QString folder, bool made, QStringList protectedFolders)
    : m_folder(std::move(folder))
    , m_made(made)
    , m_protectedFolders(std::move(protectedFolders))
{
}

tl::expected<CreationFolder, Error> CreationFolder::prepare(const QString &folder,
                                                            const QString &projectId,
                                                            const Fs::IFileSystem &fs)
{
    const QString marker = Fs::join(folder, QLatin1String(CREATION_MARKER));
    const QFileInfo info(folder);
    bool made = false;
    if (info.isDir()) {
        // Taken when empty, or when a creation of the same project was interrupted in it; that
        // one's marker says whether it made the folder.
        const QFileInfoList entries = entriesOf(folder);
        const QStringList unlanded = unlandedMarkers(entries);
        if (!entries.isEmpty() && unlanded.size() == entries.size()) {
            // Killed before its marker's rename: the marker under its own name is all it left.
            for (const QString &name : unlanded) {
                const tl::optional<Marker> earlier = readMarker(Fs::join(folder, name), fs);
                if (!earlier || earlier->projectId != projectId)
                    return tl::make_unexpected(Error::AlreadyExists);
                made = made || earlier->made;
            }
            removeMadeEntries(folder, QString(), unlanded, FileList(), fs, "prepareCreation");
        } else if (!entries.isEmpty()) {
            const tl::optional<Marker> earlier = readMarker(marker, fs);
            if (!earlier || earlier->projectId != projectId)
                return tl::make_unexpected(Error::AlreadyExists);
            made = earlier->made;
        }
    } else {
        if (info.exists() || info.isSymLink() || !makeProjectFolder(folder, QString(), fs, "prepareCreation")) {
            qCCritical(log_cat).noquote() << QStringLiteral("Failed to create destination path (%1)").arg(folder);
            return tl::make_unexpected(Error::LocationUnavailable);
        }
        made = true;
    }
    CreationFolder result(folder, made, Fs::FolderRemovalGuard::namedFolders(fs));
    if (!writeRecordInRoot(folder, QLatin1String(CREATION_MARKER),
                           projectId.toUtf8() + (made ? '\n' + MADE_LINE : QByteArray()))) {
        qCCritical(log_cat).noquote() << QStringLiteral("Failed to mark destination path (%1)").arg(folder);
        if (made)
            removeEmptyRoot(folder, fs);
        return tl::make_unexpected(Error::LocationUnavailable);
    }
    return result;
}

QString CreationFolder::markerPath() const
{
    return Fs::join(m_folder, QLatin1String(CREATION_MARKER));
}

void CreationFolder::completeWith(const QString &projectFile, const Fs::IFileSystem &fs) const
{
    if (fs.isFile(projectFile))
        removeMadeEntries(m_folder, QString(), {QLatin1String(CREATION_MARKER)}, FileList(), fs, "completeCreation");
}

void CreationFolder::undo(const FileList &recorded, const QString &projectFile, const Fs::IFileSystem &fs,
                          const QStringList &cutShort) const
{
    // Looked at only where something goes: looking at the user's folders took the GUI thread
    // several milliseconds, which each creation waited for.
    if (!Fs::FolderRemovalGuard(m_protectedFolders).allows(m_folder)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Folder removal refused (%1)").arg(m_folder);
        return;
    }
    QStringList made{QLatin1String(CREATION_MARKER)};
    // What the creation made as folders: those on the way to its entries, and those it recorded
    // without placing a file or link there, which it stamps and journals. A link the user put at
    // such a place is theirs.
    QSet<QString> madeFolders;
    for (auto it = recorded.begin(); it != recorded.end(); ++it) {
        made.append(it.key());
        if (it->hash.isEmpty() && recorded.placedStamp(it.key()).isEmpty())
            madeFolders.insert(it.key());
    }
    const QString ownFile = QDir(m_folder).relativeFilePath(projectFile);
    if (!projectFile.isEmpty() && FileList::isInsideProject(ownFile))
        made.append(ownFile);
    // Each entry, and each folder on the way to one, by the folder that holds it, which the door
    // opens once for them all.
    QHash<QString, QSet<QString>> byFolder;
    const auto add = [&byFolder](const QString &relative) {
        const int slash = relative.lastIndexOf(QLatin1Char('/'));
        byFolder[slash < 0 ? QString() : relative.left(slash)].insert(relative.mid(slash + 1));
    };
    for (const QString &relative : qAsConst(made)) {
        add(relative);
        for (const QString &folder : foldersOf(relative)) {
            add(folder);
            madeFolders.insert(folder);
        }
    }
    // The folders a killed run was writing into were made by it too: they go once empty.
    for (const QString &relative : cutShort) {
        for (const QString &folder : foldersOf(relative)) {
            add(folder);
            madeFolders.insert(folder);
        }
    }
    // A folder's contents go before it: the path of a folder is longer than the one that holds it.
    QStringList folders = byFolder.keys();
    std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : qAsConst(folders))
        removeMadeEntries(m_folder, folder, byFolder.value(folder).values(), recorded, fs, "undoCreation",
                          madeFolders);
    if (m_made)
        removeEmptyRoot(m_folder, fs);
}

void CreationFolder::undoBeforeRun(const QString &projectId, const QString &projectFile,
                                   const Fs::IFileSystem &fs) const
{
    if (!Fs::FolderRemovalGuard(m_protectedFolders).allows(m_folder)) {
        qCWarning(log_cat).noquote() << QStringLiteral("Folder removal refused (%1)").arg(m_folder);
        return;
    }
    takeBackKilledRun(m_folder, projectId, [&](const FileList &placed, const QStringList &cutShort) {
        undo(placed, projectFile, fs, cutShort);
    });
}

} // namespace Pr::Private
