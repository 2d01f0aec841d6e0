#pragma once

#include "Error.h"
#include "FileList.h"
#include "Project.h"

#include <fs/ConfinedPath.h>

#include <tl/expected.hpp>

#include <QString>

namespace Pr {

// A project file as it stands, read as the record of one project.
struct ProjectRecord
{
    Project project;
    // The file list the file holds, or InvalidFormat for a malformed one.
    tl::expected<Private::FileList, Error> files;
};

// The file `name` of the open `folder` as it stands, when it reads as the record of the project
// `id`: a regular file (a link is not followed) of at most Project::FILE_SIZE_LIMIT bytes, holding
// a JSON object of a known version that Project::fromRecord takes, with that id. Otherwise why
// not: FileNotFound when nothing is there, NotReadable for a file this user may not read or one in
// a folder the user may not enter, UnsupportedType for anything else that cannot be read as a file
// (a link, a pipe, a folder, a file too large), Empty for an empty file, InvalidFormat for text that is no JSON object, OtherProject for another project's record, or the
// error of Project::fromRecord (a newer program's version, a name no tool takes, a setting the
// program does not know).
tl::expected<ProjectRecord, Error> readProjectRecord(int folder, const QString &name, const QString &id);
// The same for the project alone, the file list not read.
tl::expected<Project, Error> readRecordedProject(int folder, const QString &name, const QString &id);
// Why an entry, or the folder it is in, could not be opened or looked at, from the errno of the
// call: FileNotFound where it is not there, NotReadable where it is closed to this user,
// UnsupportedType otherwise.
Error whyNotOpened(int error);

// The folder of the project file, opened once: the file read there as it stands and a file written
// there are in the same folder, whatever its path leads to meanwhile. Why not as whyNotOpened.
tl::expected<Fs::Descriptor, Error> openFolderOf(const QString &filepath);

// As readProjectRecord, for what changes the project's folder: every file there is judged by the
// list of the files the program placed, so a record without a list that reads (InvalidFormat) is
// refused too, and `files` holds a value wherever a record is returned.
tl::expected<ProjectRecord, Error> readProjectRecordToChange(const QString &filepath, const QString &id);

} // namespace Pr
