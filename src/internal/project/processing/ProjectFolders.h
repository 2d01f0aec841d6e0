#pragma once

#include <project/FileList.h>

#include <fs/ConfinedPath.h>
#include <fs/IFileSystem.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QFileDevice>
#include <QSet>
#include <QString>
#include <QStringList>

// The folders of a project as the door reaches them: found from the root with every link on the
// way followed while it stays in the project, then opened from the root with no link followed, so
// that what a step makes, removes or changes through one stays in that folder whatever its path
// leads to by then. A folder swapped for a link since it was found is refused, and the step fails.
namespace Pr::Private {

// The folder at the absolute path that placeInsideRoot gave below the root; invalid when it cannot
// be opened so.
Fs::Descriptor openPlacedFolder(const QString &root, const QString &placed);

// The folder of the project at the relative path ("" for the root); invalid, with a warning
// naming the operation when a link leads out.
Fs::Descriptor openProjectFolder(const QString &root, const QString &relative, const char *operation);
// The same for a step that writes, removes or records the project's entries: a folder reached
// through a link of the user's (EntryOwner.h) is refused too, with a warning.
Fs::Descriptor openProjectFolder(const QString &root, const QString &relative, const char *operation,
                                 const FileList &list);

// Makes the folder with its missing parents, each made in the one above it (the root itself too
// when missing); the path it was made at, as placeInsideRoot finds it. Nothing when it could not
// be made or reached so. `made`, where given, gets the folders this call made, relative to the
// root, the outermost first; `journal`, where given, journals each of them before and after it is
// made, and one that came meanwhile as one that stood (FileList::journalFolder).
tl::optional<QString> makeProjectFolder(const QString &root, const QString &relative, const Fs::IFileSystem &fs,
                                 const char *operation, QStringList *made = nullptr,
                                 const FileList *journal = nullptr);

// Removes the file or link `name` of a folder opened as above, never following it.
bool removeFileIn(int folder, const QString &name, const Fs::IFileSystem &fs);
// Removes the empty folder `name` of a folder opened as above.
bool removeEmptyFolderIn(int folder, const QString &name, const Fs::IFileSystem &fs);

// Whether the folder `name` of a folder opened as above holds entries, hidden ones included.
bool holdsEntries(int folder, const QString &name);

// Removes, of the entries `names` of the folder at the relative path ("" for the root), those that
// are files, links or empty folders, each from the folder opened as above and never followed; a
// folder that holds anything stays, and so does an entry that the record names and that is not
// the program's (EntryOwner.h). Where the program made a folder (`madeFolders`, relative to the
// root), anything but a folder is the user's and stays too. Nothing goes when the folder leads
// out, is reached through a link of the user's or cannot be opened so.
void removeMadeEntries(const QString &root, const QString &folder, const QStringList &names,
                       const FileList &recorded, const Fs::IFileSystem &fs, const char *operation,
                       const QSet<QString> &madeFolders = {});

// Removes, without a log line, the file or link at the relative path that a killed run left, from
// its folder opened as above; anything else there stays.
void removeLeftFile(const QString &root, const QString &relative, const char *operation);

// Removes the root folder itself when it holds nothing, from the folder that holds it: a link put
// in its place stays.
void removeEmptyRoot(const QString &root, const Fs::IFileSystem &fs);

// Writes the file `name` of the root whole, for the program's records that are no file of the
// project: under a name of its own made in the root (O_EXCL, no link followed), then renamed over
// whatever file or link holds the name, which is never written through. False when it failed.
bool writeRecordInRoot(const QString &root, const QString &name, const QByteArray &content);
// Whether the entry's name is the one writeRecordInRoot writes the record `name` under before the
// rename: what a kill in between leaves.
bool isUnlandedRecord(const QString &entry, const QString &name);

// Removes the entry at the relative path and, when it is a folder, everything below it; a link
// goes as the link. False when it is still there.
bool removeProjectTree(const QString &root, const QString &relative, const Fs::IFileSystem &fs,
                       const char *operation);

// Adds the permission bits that the function gives for the present ones to the regular file at the
// relative path. A missing file, or anything else there (a link, a folder), is left as it is and
// is no failure: the step that placed the file failed already, or the place is the user's.
bool addProjectFilePermissions(const QString &root, const QString &relative, const Fs::IFileSystem &fs,
                               QFileDevice::Permissions (*added)(QFileDevice::Permissions present),
                               const char *operation);

} // namespace Pr::Private
