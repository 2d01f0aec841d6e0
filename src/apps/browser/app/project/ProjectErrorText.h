#pragma once

// The texts that the projects page shows for a failed start of a project's program, for a
// rejected project name or location and for a project file that is not read. Every value taken from a file or typed by the user is
// HTML-escaped, since the message popup renders the texts as styled text.

#include <project/Error.h>
#include <project/RunError.h>

#include <QString>

namespace Pr {
struct FolderNesting;
}

namespace App::Private {

// Paragraphs joined with "<br><br>". Paths inside the project folder are shown relative to it;
// `editor` tells a start of the editor from one of the project's application.
QString mapRunError(const Pr::RunError &error, const QString &project_path, bool editor);
// Empty for the codes that have no text of their own.
QString mapFileNameError(Pr::Error error, const QString &name);
QString mapFilePathError(Pr::Error error);
// Why a name the user typed for a project (to create, copy or rename one) is refused; empty when
// it is accepted. One rule and one text for every form.
QString typedNameRefusal(const QString &name);
// Why the project file was not saved, the file as it stands left as it was: a clause whose
// subject is the file ("it is empty").
QString projectFileNotSavedReason(Pr::Error error);
// Why a project folder is not deleted: one of the folders that no removal takes.
QString protectedFolderRefusal(const QString &folder);
// Why a new or imported project, or a backup, may not have the folder: a listed project's folder
// holds it or lies inside it, or which of the two cannot be told. Empty when neither.
QString nestedFolderRefusal(const Pr::FolderNesting &nesting);
// Why a project file is not read as the project's record (to import it, or as it stands now).
QString projectFileReason(Pr::Error error);
// Why a backup may not go to the folder: a listed project's folder holds it or lies inside it,
// named as the refusals of a new or imported project name it. Empty when neither.
QString backupNestingRefusal(const Pr::FolderNesting &nesting);

} // namespace App::Private
