#pragma once

#include <browser/AppNamespace.h>
#include <browser/app/project_creator/CreationStep.h>
#include <project/Enums.h>
#include <project/ProjectTaskData.h>
#include <project/Sdk.h>
#include <qtextras/TimerInterface.h>
#include <qtextras/modelview/TreeModel.h>

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QVector>

#include <chrono>
#include <memory>

namespace Pr {
struct Config;
struct Project;
} // namespace Pr

namespace App::Private {

// The projects page's one list: a project row per registered project and a task row per project
// being created, configured, removed, backed up or upgraded. The project presenter is its only
// writer; an id names the first row that carries it. Every project row looks for its world's
// picture again on each tick of the refresh timer, so that a picture the engine writes shows up; a
// picture it refused is read again only once its size or time changed.
class ProjectModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY sizeChanged)

public:
    // Numbered on from App::UserRole; the names are the ones QML reads.
    enum Roles {
        TypeRole = App::UserRole + 1,
        NameRole,
        DisplayNameRole,
        WorldNameRole,
        PathRole,
        ApiRole,
        ApiEnumRole,
        SdkNameRole,
        SdkVersionRole,
        isSamplesPackBasedRole,
        ThumbnailRole,
        HasIdeRole,
        UnsupportedSdkRole,
        UpgradeAvailableRole,
        ValidRole,
        CanRun,
        CrossOsRole,
        CrossOsNeedsUpgradeRole,
        ForeignOsRole,
        TaskNameRole,
        TaskProgressRole,
        TaskTotalRole,
        TaskCancellableRole,
        TaskCancelledRole,
        // The line that says what a request waits for, the same on its card and its list row, in
        // parts that a view may put on lines of their own: why the package task stands still
        // ("Waiting for connection"), when it does, and that task with its percent, when known
        // ("Downloading template 21%"); no part while none runs.
        TaskStateRole,
        ProblemCountRole,
        ProblemsAtCreationRole,
        // Whether the project's SDK is installed: a project whose SDK is gone moves on by an upgrade.
        SdkInstalledRole,
    };
    Q_ENUM(Roles)

    static constexpr std::chrono::milliseconds REFRESH_INTERVAL{5000};

    // Without a factory the refresh runs on a QtExtras::Timer.
    explicit ProjectModel(QtExtras::TimerInterface::Factory makeTimer = {}, QObject *parent = nullptr);
    ~ProjectModel() override;

    QHash<int, QByteArray> roleNames() const override;

    int size() const;
    bool empty() const;
    Q_INVOKABLE QModelIndex getIndex(const QString &id) const;

    void appendProject(const QString &id, const Pr::Project &project, const QString &path, bool valid);
    void appendTask(const Pr::Config &config, const QString &sdkName, const QString &sdkVersion,
                    bool cancellable, Pr::TaskType type);
    void replaceProjectWithTask(const QString &id, bool cancellable, Pr::TaskType type);
    void replaceTaskWithProject(const QString &id, const Pr::Project &project, const QString &path);
    // Progress starts again from 0; the total and the cancelled mark stay until the next report.
    void replaceTaskWithTask(const QString &id, bool cancellable, Pr::TaskType type);
    void taskProgressChanged(const QString &id, int current, int total);
    void taskStepChanged(const QString &id, const CreationStep &step);
    // Only task rows are looked at: a project row with the same id is passed over.
    void cancelTask(const QString &id);
    void erase(const QString &id);
    bool isTask(const QString &id) const;
    // World name, path, samples-pack mark and picture stay as they are.
    void updateProject(const QString &id, const Pr::Project &project, bool valid);
    void updateProjectIntegrity(const QString &id, bool valid);
    // The failed steps of the project's last creation (atCreation) or configure; the row keeps
    // them until it is replaced.
    void setProblems(const QString &id, int count, bool atCreation);
    // Every project row's upgrade mark is judged again, and every project row announced.
    void setAvailableSdks(const QVector<Pr::Sdk> &sdks);
    // Looks for every project row's picture again; task rows are skipped.
    void refresh();

Q_SIGNALS:
    // Every change of the number of rows; replacing a row is none.
    void sizeChanged();

private:
    QtExtras::TreeItem *find(const QString &id) const;
    // Whether an SDK of the available ones is newer and one the project may move to.
    bool upgrade_available(Pr::Edition edition, Pr::SdkType sdkType, const QString &version) const;
    bool is_installed(const QString &sdkId) const;
    std::unique_ptr<QtExtras::TreeItem> makeProjectRow(const QString &id, const Pr::Project &project,
                                                       const QString &path, bool valid) const;
    void replace_item(const QString &id, std::unique_ptr<QtExtras::TreeItem> item);
    void changed(QtExtras::TreeItem *item, const QVector<int> &roles = {});

    QVector<Pr::Sdk> m_availableSdks;
    // Set while a row is being replaced, so that its removal and insertion are no size change.
    bool m_replacing = false;
    std::unique_ptr<QtExtras::TimerInterface> m_refreshTimer;
};

} // namespace App::Private
