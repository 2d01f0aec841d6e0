#pragma once

#include <project/Error.h>
#include <project/FileList.h>
#include <project/Project.h>

#include <tl/expected.hpp>

#include <QString>

namespace Pr {

// A project file as it stands, read once: the project and the list of the files the program placed
// in its folder.
struct ProjectRecord
{
    Project project;
    Private::FileList files;
};

// The project file at the path read as the record of the project with the id, as the program would
// load it. What changes a project's folder takes its list of placed files from here: a file that
// reads otherwise would give another project's list, or none, and every file of the folder would
// be judged against it. FileNotFound where it cannot be read as a regular file of a project file's
// size (SaveProjectTask reads it so too), InvalidFormat where it is not a JSON object (a file cut
// short, a text of the user's), NotFound where it holds another project's record, and the error of
// Project::fromRecord where it does not load (UnsupportedVersion for a version this program does
// not know).
tl::expected<ProjectRecord, Error> readsAsProjectRecord(const QString &path, const QString &id);

} // namespace Pr
