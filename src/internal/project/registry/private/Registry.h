#pragma once

#include "ProjectFiles.h"

#include <project/registry/IRegistry.h>

#include <config/Project.h>

#include <QHash>

#include <list>
#include <memory>

namespace Cf {
class ISettings;
}

namespace Fs {
class IFileSystem;
}

namespace Pr::Private {

class Registry final : public IRegistry
{
public:
    Registry(Fs::IFileSystem &fs, Cf::ISettings &settings);

    Load prepareLoad() override;
    void deinit() override;
    tl::expected<Project, Error> findById(const QString &id) const override;
    tl::expected<Project, Error> findByPath(const QString &folder) const override;
    tl::expected<QString, Error> findPath(const QString &id) const override;
    tl::expected<QString, Error> findProjectFilepath(const QString &id) const override;
    QVector<IdProjectPair> getProjects() const override;
    tl::expected<QString, Error> import(const QString &filepath) override;
    tl::expected<void, Error> update(const QString &id, Project project) override;
    tl::expected<bool, Error> refresh(const QString &id) override;
    tl::expected<void, Error> removeById(const QString &id) override;
    tl::expected<bool, Error> checkProjectIntegrity(const QString &id) const override;
    tl::expected<FileList, Error> loadFileList(const QString &id) const override;

private:
    struct Entry
    {
        QString id;
        Project project;
        QString filepath;
        // The folder of the file with links resolved (see projectFolder).
        QString folder;
    };
    using Entries = std::list<Entry>;
    // Each registered id to its latest entry.
    using Index = QHash<QString, Entries::iterator>;

    // What a load read, not yet the registry's.
    struct Loaded
    {
        Entries projects;
        Index index;
        // The project list without the entries that went, linked project files resolved (see
        // listedProjectFile).
        QVector<Cf::Project> kept;
        bool listChanged = false;
    };

    static std::shared_ptr<Loaded> read(const Fs::IFileSystem &fs, const ProjectFiles &files,
                                        const QVector<Cf::Project> &entries,
                                        const std::atomic<bool> &cancelled);
    void publish(Loaded &loaded);

    static void append(Entries &projects, Index &index, const QString &id, Project project,
                       const QString &filepath, const QString &folder);
    // Whether an id is registered for a project of another folder than the given one.
    static ProjectFiles::IsTakenElsewhere takenElsewhere(const Index &index, const QString &folder);
    // Takes the entry out; an earlier entry of the same id becomes the one found again.
    void erase(Entries::iterator entry);

    Entries projects_;
    Index id2projects_it_;
    Fs::IFileSystem &fs_;
    Cf::ISettings &settings_;
    ProjectFiles files_;
};

} // namespace Pr::Private
