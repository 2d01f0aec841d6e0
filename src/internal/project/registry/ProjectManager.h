#pragma once

#include <project/registry/IRegistry.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QObject>

#include <memory>

namespace Cf {
class ISettings;
}

namespace Fs {
class IFileSystem;
}

namespace Pr {

enum class State : quint8 {
    NotReady = 0,
    Ready = 1,
    Error = 2,
};

// The one way to the known projects. Every operation needs the state Ready, which init() enters
// at each session start and deinit() leaves at sign-out; before, an operation is a programming
// error: it fails a soft assertion and gives Error::Unspecified. Successful changes are
// signalled after the registry changed, before the call returns. GUI thread only.
class ProjectManager : public QObject
{
    Q_OBJECT

public:
    static std::unique_ptr<ProjectManager> create(Fs::IFileSystem &fs, Cf::ISettings &settings);

    explicit ProjectManager(std::unique_ptr<IRegistry> registry, QObject *parent = nullptr);
    ~ProjectManager() override;

    // Loads every listed project; false, touching nothing, when the manager is ready already.
    bool init();
    // Forgets the projects, in any state.
    void deinit();
    State getState() const { return state_; }

    tl::expected<QString, Error> import(const QString &filepath);
    tl::expected<Project, Error> find(const QString &id) const;
    tl::expected<Project, Error> findByPath(const QString &folder) const;
    tl::expected<QString, Error> findPath(const QString &id) const;
    tl::expected<QString, Error> findProjectFilepath(const QString &id) const;
    tl::expected<QVector<IdProjectPair>, Error> projects() const;
    tl::expected<void, Error> update(const QString &id, Project project);
    tl::expected<void, Error> refresh(const QString &id);
    tl::expected<void, Error> remove(const QString &id);
    // No value when the project cannot be checked.
    tl::optional<bool> checkProjectIntegrity(const QString &id) const;
    tl::expected<Private::FileList, Error> loadFileList(const QString &id) const;

Q_SIGNALS:
    void stateChanged();
    void added(QString id);
    void updated(QString id);
    void removed(QString id);

private:
    void setState(State state);

    std::unique_ptr<IRegistry> registry_;
    State state_ = State::NotReady;
};

} // namespace Pr
