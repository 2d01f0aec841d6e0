#pragma once

#include "Error.h"
#include "FileList.h"
#include "Project.h"

#include <tl/expected.hpp>

#include <QString>

namespace Fs {
class IFileSystem;
}

namespace Pr {

// The one writer of a project file. Over a file that exists it writes only where the file as it
// stands reads as the record of the project it was read for (readProjectRecord); anything else
// there (an edit half made, another project, a newer program's file, a link, a pipe) is the user's
// and stays byte for byte, and the result says why. The file is read and written in its folder
// opened once for both, so that a folder swapped meanwhile for another's is never written.
class ProjectFileWriter
{
public:
    explicit ProjectFileWriter(const Fs::IFileSystem &fs);

    // The file of a project being made, in the folder its creation holds: written as it is.
    tl::expected<void, Error> create(const QString &filepath, const Project &project,
                                     const Private::FileList &files) const;
    // `written` with `files` over the record of `found`'s project, each setting that `written`
    // left as `found` had it taken from the file as it stands (edited by hand since, see
    // withEditsSince). A file removed or emptied meanwhile is written anew: `files` is all it
    // held. The project written.
    tl::expected<Project, Error> save(const QString &filepath, const Project &found, const Project &written,
                                      const Private::FileList &files) const;
    // The same keeping the file list the file holds: a file removed or emptied, or one whose list
    // is malformed, has none to keep and stays as it is.
    tl::expected<Project, Error> update(const QString &filepath, const Project &found, const Project &written) const;

private:
    // The file of the path written in the folder opened for it.
    tl::expected<void, Error> write(int folder, const QString &filepath, const Project &project,
                                    const Private::FileList &files) const;

    const Fs::IFileSystem *m_fs;
};

} // namespace Pr
