#pragma once

#include <project/Error.h>
#include <project/FileList.h>

#include <fs/IFileSystem.h>

#include <tl/expected.hpp>

#include <QString>
#include <QStringList>

// The folder a new project is made in. While the project is being made the folder holds the
// marker file with the project's id and, on a second line, "made" when the creation made the
// folder: a creation that was killed leaves it, so that the same request can complete the folder
// (or undo it, folder included) and no other takes it.
namespace Pr::Private {

// The name of the marker file in the project folder.
extern const char CREATION_MARKER[];

class CreationFolder
{
public:
    // Makes the folder, or takes an existing one that is empty or whose marker names the project,
    // and writes the marker. LocationUnavailable when the folder cannot be made or marked,
    // AlreadyExists when it holds anything else. Runs on the GUI thread.
    static tl::expected<CreationFolder, Error> prepare(const QString &folder, const QString &projectId,
                                                       const Fs::IFileSystem &fs);

    QString markerPath() const;
    // Removes the marker once the project file is there: the project is complete.
    void completeWith(const QString &projectFile, const Fs::IFileSystem &fs) const;
    // Removes what the task made: the entries its file list records, the project file and the
    // marker, then the folders that held only those, the folder itself when it was made here.
    // Whatever else is there by then is the user's and stays, with the folders that hold it; a
    // folder the guard protects (the user's own folders, as named when the folder was prepared)
    // stays whole. Links are removed themselves, never followed, and
    // each entry goes from its folder as the door opens it: nothing is removed through a link
    // that leads out, nor through a folder swapped for one meanwhile. The folders on the way to
    // `cutShort` (places a killed run was writing) go too, when empty. Any thread.
    void undo(const FileList &recorded, const QString &projectFile, const Fs::IFileSystem &fs,
              const QStringList &cutShort = {}) const;
    // The same where the task is not going to run: what a creation of the project killed before
    // its end placed, as its journal names it, goes as the run's own rollback would take it back.
    void undoBeforeRun(const QString &projectId, const QString &projectFile, const Fs::IFileSystem &fs) const;

private:
    CreationFolder(QString folder, bool made, QStringList protectedFolders);

    QString m_folder;
    bool m_made;
    // Named on the GUI thread, whose settings name some; looked at only where something goes.
    QStringList m_protectedFolders;
};

} // namespace Pr::Private
