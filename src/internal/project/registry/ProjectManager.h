#pragma once

#include <project/registry/IRegistry.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

namespace Cf {
class ISettings;
}

namespace Fs {
class IFileSystem;
}

namespace Base {
template <class T>
class Future;
}

namespace Pr {

enum class State : quint8 {
    NotReady = 0,
    Ready = 1,
    Error = 2,
    // The project files are being read; the list is not there yet.
    Loading = 3,
};

// The one way to the known projects. Every operation needs the state Ready. init() at each
// session start enters Loading and reads the project files on a worker of the job queue; the
// loaded list arrives on the GUI thread in one step, with Ready. While loading, an operation is
// refused with Error::Unspecified, so that none sees a part of the list; before init() or after
// deinit() it is a programming error as well: it fails a soft assertion. A load whose session
// ended meanwhile is dropped. Successful changes are signalled after the registry changed, before
// the call returns. GUI thread only.
class ProjectManager : public QObject
{
    Q_OBJECT

public:
    static std::unique_ptr<ProjectManager> create(Fs::IFileSystem &fs, Cf::ISettings &settings);

    explicit ProjectManager(std::unique_ptr<IRegistry> registry, QObject *parent = nullptr);
    ~ProjectManager() override;

    // Starts loading every listed project; false, touching nothing, when the manager is loading
    // or ready already.
    bool init();
    // Forgets the projects, in any state; a load under way is dropped.
    void deinit();
    State getState() const { return state_; }

    tl::expected<QString, Error> import(const QString &filepath);
    tl::expected<Project, Error> find(const QString &id) const;
    tl::expected<Project, Error> findByPath(const QString &folder) const;
    tl::expected<QString, Error> findPath(const QString &id) const;
    tl::expected<QString, Error> findProjectFilepath(const QString &id) const;
    tl::expected<QVector<IdProjectPair>, Error> projects() const;
    tl::expected<void, Error> update(const QString &id, Project project);
    // Reads the project's file again after a task rewrote it; tells the project updated.
    tl::expected<void, Error> refresh(const QString &id);
    // Reads the project's file again and takes in a change made to it since (a hand edit); tells
    // the project updated, and gives true, only when it changed.
    tl::expected<bool, Error> takeFileChanges(const QString &id);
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
    struct RunningLoad
    {
        std::shared_ptr<std::atomic<bool>> cancelled;
        std::shared_ptr<Base::Future<IRegistry::Publish>> result;
    };

    void setState(State state);
    // Whether the list is there; fails a soft assertion unless it is or is on its way.
    bool is_usable() const;
    void finish_load(quint64 generation, const IRegistry::Publish &publish);
    void cancel_loads();

    std::unique_ptr<IRegistry> registry_;
    State state_ = State::NotReady;
    // Counts the loads started, so that a late one is known.
    quint64 generation_ = 0;
    // Loads whose reading may still be under way: they use the file system until they end.
    std::vector<RunningLoad> loads_;
};

} // namespace Pr
