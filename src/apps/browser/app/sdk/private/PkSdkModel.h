#pragma once

#include <qtextras/modelview/TreeModel.h>

#include <QByteArray>
#include <QHash>
#include <QObject>

namespace Pk {
struct Sdk;
class Task;
} // namespace Pk

namespace App::Private {

// The SDK cards: one row per installed SDK ("Normal") and one per SDK being downloaded or
// unpacked ("Install"). The SDK presenter owns it and changes it only through these operations;
// an id names the first row that holds it.
class PkSdkModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = 264,
        EditionIdRole = 265,
        ProductIdRole = 266,
        IsVirtualRole = 267,
        IsDefaultSdkRole = 268,
        IsUpgradableRole = 269,
        IsBlockedRole = 270,
        IsBeingUsedRole = 271,
        // Written only: the row's package task, a const Pk::Task*.
        TaskRole = 274,
        CurrentProgressRole = 275,
        TotalProgressRole = 276,
        StateRole = 277,
        CardImageRole = 279,
        CardColorRole = 280,
        SdkRole = 281,
        // Whole percents of the current phase (download or unpacking), floored as the task
        // queue floors them, so that the card and the queue show one number; -1 while the task
        // knows no total, when the queue shows none either.
        PhasePercentRole = 282,
        // The row's task state as the task queue names it (App::ITaskAdapter::State): a card
        // that waits or is paused reads as the queue does.
        TaskStateRole = 283,
        // What the row's task queue row offers (App::ITaskAdapter::Actions): the card offers
        // the same; 0 without a task.
        TaskActionsRole = 284,
        // When a task that waits for the service tries again; invalid while it does not wait.
        RetryAtRole = 285,
        // Why the install of a row being installed failed; empty while it has not.
        FailureRole = 286,
    };

    explicit PkSdkModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // A row being installed, following the task's progress when there is one.
    void append(Pk::Sdk sdk, const Pk::Task *task);
    // An installed row.
    void append(Pk::Sdk sdk);
    // The row keeps its task, progress, users and flags.
    void replace(const QByteArray &id, Pk::Sdk sdk);
    // Removes the installed row of the SDK, never a row being installed, and the reverse.
    void remove(const QByteArray &id);
    void removeInstall(const QByteArray &id);
    QtExtras::TreeItem *find(const QByteArray &id) const;
    int indexOf(const QByteArray &id) const;
    // Swaps the task whose progress the row shows; the views hear of it when what the row shows
    // changed.
    void updateTask(const QByteArray &id, const Pk::Task *task);

    // The row being installed of the SDK lets go of its task and says why its install failed;
    // false when the SDK has no such row.
    bool fail(const QByteArray &id, const QString &reason);
    // The record of the SDK whose install failed, or null.
    const Pk::Sdk *failedSdk(const QByteArray &id) const;
    // Removes the row of the SDK whose install failed; false when there is none.
    bool removeFailed(const QByteArray &id);

    bool isSdkBeingUsed(const QByteArray &id) const;
    bool isSdkBlocked(const QByteArray &id) const;

    void markAsDefault(const QByteArray &id);
    void resetDefaultFlag();
    void resetUpgradableFlags();
    void markEditionAsUpgradable(const QByteArray &editionId);
    void block(const QByteArray &id);
    void unblock(const QByteArray &id);
    void addSdkUser(const QByteArray &id);
    void removeSdkUser(const QByteArray &id);

private:
    void changed(QtExtras::TreeItem *row, const QVector<int> &roles);
};

} // namespace App::Private
