#pragma once

#include <project/Error.h>
#include <project/FileList.h>
#include <project/Project.h>
#include <project/ProjectFileWriter.h>

#include <tl/expected.hpp>

#include <QJsonObject>
#include <QString>

#include <functional>

namespace Fs {
class IFileSystem;
}

namespace Pr::Private {

// Reads, repairs and writes project files. It keeps nothing but the file system, so a copy may
// work on a worker thread while the registry stays on the GUI thread.
class ProjectFiles
{
public:
    // Whether a project of another folder holds the id already: only then is the file read a
    // copy whose id must change.
    using IsTakenElsewhere = std::function<bool(const QString &id)>;

    explicit ProjectFiles(const Fs::IFileSystem &fs);

    // The project file as a JSON object: FileNotFound when it cannot be read, InvalidFormat when
    // it is no object.
    tl::expected<QJsonObject, Error> readProjectFile(const QString &filepath) const;
    // The project the file holds, taken in as Project::fromRecord takes it.
    tl::expected<Project, Error> readProject(const QString &filepath) const;
    tl::expected<FileList, Error> readFileList(const QString &filepath) const;
    // `project` written over the file where it still reads as the record of `found`, the project
    // as it was read from it (see ProjectFileWriter::update). The project written.
    tl::expected<Project, Error> update_file(const QString &filepath, const Project &found,
                                             const Project &project) const;

    // Brings a project just read up to date, rewriting its file when anything changed.
    void repair(Project &project, const QString &filepath, const IsTakenElsewhere &takenElsewhere) const;

private:
    static bool repairId(Project &project, const IsTakenElsewhere &takenElsewhere);
    bool repairSamplesPack(Project &project, const QString &folder) const;
    static bool repairIdeSettings(Project &project, const QString &folder);

    const Fs::IFileSystem *m_fs;
    ProjectFileWriter m_writer;
};

} // namespace Pr::Private
