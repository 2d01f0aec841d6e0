#pragma once

#include <project/registry/IRegistry.h>

#include <QHash>
#include <QJsonObject>

#include <list>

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

    void init() override;
    void deinit() override;
    tl::expected<Project, Error> findById(const QString &id) const override;
    tl::expected<Project, Error> findByPath(const QString &folder) const override;
    tl::expected<QString, Error> findPath(const QString &id) const override;
    tl::expected<QString, Error> findProjectFilepath(const QString &id) const override;
    QVector<IdProjectPair> getProjects() const override;
    tl::expected<QString, Error> import(const QString &filepath) override;
    tl::expected<void, Error> update(const QString &id, Project project) override;
    tl::expected<void, Error> refresh(const QString &id) override;
    tl::expected<void, Error> removeById(const QString &id) override;
    tl::expected<bool, Error> checkProjectIntegrity(const QString &id) const override;
    tl::expected<FileList, Error> loadFileList(const QString &id) const override;

private:
    struct Entry
    {
        QString id;
        Project project;
        QString filepath;
    };
    using Entries = std::list<Entry>;

    // The project file as a JSON object: FileNotFound when it cannot be read, InvalidFormat when
    // it is no object.
    tl::expected<QJsonObject, Error> readProjectFile(const QString &filepath) const;
    tl::expected<Project, Error> readProject(const QString &filepath) const;
    tl::expected<void, Error> update_file(const QString &filepath, const Project &project,
                                          const FileList &files) const;

    // Brings a project just read up to date, rewriting its file when anything changed.
    void repair(Project &project, const QString &filepath) const;
    bool repairId(Project &project) const;
    bool repairSamplesPack(Project &project, const QString &folder) const;
    static bool repairIdeSettings(Project &project, const QString &folder);

    void append(const QString &id, Project project, const QString &filepath);
    // Takes the entry out; an earlier entry of the same id becomes the one found again.
    void erase(Entries::iterator entry);

    Entries projects_;
    // Each registered id to its latest entry.
    QHash<QString, Entries::iterator> id2projects_it_;
    Fs::IFileSystem &fs_;
    Cf::ISettings &settings_;
};

} // namespace Pr::Private
