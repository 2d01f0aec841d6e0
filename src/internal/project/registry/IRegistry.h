#pragma once

#include <project/Error.h>
#include <project/FileList.h>
#include <project/Project.h>

#include <tl/expected.hpp>

#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

namespace Pr {

struct IdProjectPair
{
    QString id;
    Project project;
};

// The known projects: the project list of the settings and one project file per project. Used
// from the GUI thread only, except for the reading step of a load.
class IRegistry
{
public:
    // Run on the GUI thread: makes what a load read the registry's projects, replacing any, and
    // writes the cleaned project list back.
    using Publish = std::function<void()>;
    // Reads the project files; it touches nothing but the file system, so it may run on any
    // thread, and it ends early, publishing nothing, once the flag is set.
    using Load = std::function<Publish(const std::atomic<bool> &cancelled)>;

    virtual ~IRegistry() = default;

    // Takes the project list now and gives the reading of every project file it names. The
    // registry's own answers do not change until the publish step runs.
    virtual Load prepareLoad() = 0;
    // Forgets the projects in memory; the list and the files stay.
    virtual void deinit() = 0;

    virtual tl::expected<Project, Error> findById(const QString &id) const = 0;
    // The project whose file lies directly in the folder.
    virtual tl::expected<Project, Error> findByPath(const QString &folder) const = 0;
    // The folder of the project's file.
    virtual tl::expected<QString, Error> findPath(const QString &id) const = 0;
    virtual tl::expected<QString, Error> findProjectFilepath(const QString &id) const = 0;
    virtual QVector<IdProjectPair> getProjects() const = 0;

    // Registers a project file and gives its id.
    virtual tl::expected<QString, Error> import(const QString &filepath) = 0;
    // Writes the project into its file, keeping the file list there.
    virtual tl::expected<void, Error> update(const QString &id, Project project) = 0;
    // Reads the project's file again (after a task rewrote it, or a hand edit) and gives whether
    // the project changed. A file that does not read as this project leaves the entry as it was.
    virtual tl::expected<bool, Error> refresh(const QString &id) = 0;
    // Forgets the project; its files stay.
    virtual tl::expected<void, Error> removeById(const QString &id) = 0;

    // Whether every file tagged "binaries" exists; false for an empty file list.
    virtual tl::expected<bool, Error> checkProjectIntegrity(const QString &id) const = 0;
    virtual tl::expected<Private::FileList, Error> loadFileList(const QString &id) const = 0;
};

} // namespace Pr
