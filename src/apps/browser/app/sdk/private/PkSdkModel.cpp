/*
 * Holds the SDK page's rows in a flat tree model: an Item row for each installed SDK and an
 * InstallItem row for each SDK being installed, and the same id may have both. An install row
 * follows its Pk::Task through direct connections. It turns the task's progress into a 0–100 bar,
 * with download and unzip each filling half, and turns its state and actions into those of the
 * queue's task adapter. It then emits dataChanged for its own index. The model's methods look rows
 * up by id and set flags (default, upgradable, blocked, users), emitting dataChanged for each row
 * they touch. Lookups through find take the first row with the id, of either kind, while rowOf
 * picks the kind explicitly.
 */
#include "PkSdkModel.h"

#include <browser/AppNamespace.h>
#include <browser/app/queue/PackageTaskAdapter.h>
#include <package/Sdk.h>
#include <package/Task.h>
#include <project/SdkKeys.h>

#include <QColor>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>

namespace App::Private {
namespace {

// editorImage is used instead of image when the SDK is a virtual package.
struct Card {
    const char *image;
    const char *editorImage;
    const char *color;
};

// Returns null for an edition outside the five cases; the roles then answer with an empty URL or
// an invalid colour.
const Card *cardOf(Pr::Edition edition)
{
    static const Card tessel{"qrc:/icons/sdk-tessel.svg", "qrc:/icons/sdk-tessel.svg", "#a978fa"};
    static const Card revel{"qrc:/icons/sdk-revel.svg", "qrc:/icons/sdk-revel.svg", "#624ab4"};
    static const Card gantry{"qrc:/icons/sdk-gantry.svg", "qrc:/icons/sdk-gantry-editor.svg",
                             "#00a8ec"};
    static const Card orrery{"qrc:/icons/sdk-orrery.svg", "qrc:/icons/sdk-orrery-editor.svg",
                             "#9dd932"};
    static const Card cairn{"qrc:/icons/sdk-cairn.svg", "qrc:/icons/sdk-cairn.svg", "#ffc002"};
    switch (edition) {
    case Pr::Edition::Tessel:
        return &tessel;
    case Pr::Edition::Revel:
        return &revel;
    case Pr::Edition::Gantry:
        return &gantry;
    case Pr::Edition::Orrery:
        return &orrery;
    case Pr::Edition::Cairn:
        return &cairn;
    }
    return nullptr;
}

// Download and unpacking each fill one half of the bar.
float progressOf(const Pk::Task &task)
{
    // With no known total the bar reads 0. For example, current 30 of total 60 gives 25 while
    // downloading and 75 while unzipping; a current above total is clamped to the half's end.
    if (task.total() <= 0)
        return 0;
    const double phase = std::clamp(50.0 * double(task.current()) / double(task.total()), 0.0, 50.0);
    return float(task.type() == Pk::Task::Type::Unzip ? phase + 50 : phase);
}

// -1 while the total is not known, when the queue gives no figure either.
int phasePercentOf(const Pk::Task &task)
{
    if (task.total() <= 0)
        return -1;
    // Integer division rounds down: current 1 of total 3 gives 33.
    return int(std::clamp(task.current() * 100 / task.total(), qint64(0), qint64(100)));
}

bool fuzzyEqual(float q, float p)
{
    // The tolerance is relative, 1e-5 of the smaller magnitude. When either value is 0, only an
    // exact 0 compares equal, so a move off zero is always reported.
    return std::abs(q - p) * 100000.f <= std::min(std::abs(q), std::abs(p));
}

// The row of an SDK being installed.
class InstallItem : public QtExtras::TreeItem
{
public:
    // setTask connects the row to the task at once, so a row made with a task follows it from its
    // creation.
    InstallItem(Pk::Sdk sdk, const Pk::Task *task)
        : m_sdk(std::move(sdk))
    {
        setTask(task);
    }

    // The lambdas capture this, so the connections must go before the row does.
    ~InstallItem() override { disconnectTask(); }

    // TotalProgressRole is fixed at 100 because CurrentProgressRole is already a percent of the
    // whole bar. Without a task, TaskActionsRole reads 0 and RetryAtRole reads an invalid
    // QVariant.
    QVariant data(int column, int role) const override
    {
        Q_UNUSED(column)
        switch (role) {
        case IdRole:
            return m_sdk.id;
        case VersionRole:
            return m_sdk.version;
        case EditionRole:
            return Pr::toString(m_sdk.edition);
        case PkSdkModel::NameRole:
            return m_sdk.name;
        case PkSdkModel::EditionIdRole:
            return m_sdk.editionId;
        case PkSdkModel::ProductIdRole:
            return m_sdk.productId;
        case PkSdkModel::CurrentProgressRole:
            return m_progress;
        case PkSdkModel::TotalProgressRole:
            return 100;
        case PkSdkModel::PhasePercentRole:
            return m_phasePercent;
        case PkSdkModel::TaskStateRole:
            return int(m_taskState);
        case PkSdkModel::TaskActionsRole:
            return m_task ? int(m_actions) : 0;
        case PkSdkModel::RetryAtRole:
            return m_task && m_task->retryAt().isValid() ? QVariant(m_task->retryAt()) : QVariant();
        case PkSdkModel::FailureRole:
            return m_failure;
        case PkSdkModel::StateRole:
            return state();
        case PkSdkModel::CardImageRole: {
            const Card *card = cardOf(m_sdk.edition);
            if (!card)
                return QUrl();
            return QUrl(QString::fromLatin1(Pk::isVirtualPackage(m_sdk) ? card->editorImage
                                                                         : card->image));
        }
        case PkSdkModel::CardColorRole: {
            const Card *card = cardOf(m_sdk.edition);
            return card ? QColor(card->color) : QColor();
        }
        case PkSdkModel::SdkRole:
            return QVariant::fromValue(m_sdk);
        default:
            return {};
        }
    }

    // Only TaskRole is accepted here; the value carries a const Pk::Task pointer, and a null
    // pointer makes the row let go of its task.
    bool setData(int column, const QVariant &value, int role) override
    {
        Q_UNUSED(column)
        if (role != PkSdkModel::TaskRole)
            return false;
        setTask(value.value<const Pk::Task *>());
        return true;
    }

    const Pk::Sdk &sdk() const { return m_sdk; }
    void setSdk(Pk::Sdk sdk) { m_sdk = std::move(sdk); }

    // The task's state stays the failed one it ended in; nothing is offered any more.
    void fail(const QString &reason)
    {
        // Clearing the task also empties TaskActionsRole and RetryAtRole. hasFailed rests on a
        // non-empty reason, so failing with an empty reason does not mark the row failed.
        disconnectTask();
        m_task = nullptr;
        m_taskState = ITaskAdapter::State::Failed;
        m_actions = {};
        m_failure = reason;
    }
    bool hasFailed() const { return !m_failure.isEmpty(); }

    // Follows the task from now on, and shows at once where it stands: a download restored with
    // part of its file, or one that hangs, says so before it reports again. True when what the
    // row shows changed.
    bool setTask(const Pk::Task *task)
    {
        // Dropping the old connections first keeps the previous task's signals from reaching this
        // row. Each connection uses the task as its context, so it also ends when the task is
        // destroyed.
        disconnectTask();
        // A row that lets go of its task no longer offers the task's actions.
        const bool hadTask = !m_task.isNull();
        m_task = task;
        if (!task)
            return hadTask;
        m_progressConnection = QObject::connect(
            task, &Pk::Task::progressChanged, task, [this] { onProgressChanged(); },
            Qt::DirectConnection);
        m_stateConnection = QObject::connect(
            task, &Pk::Task::stateChanged, task, [this] { onStateChanged(); }, Qt::DirectConnection);
        m_retryConnection = QObject::connect(
            task, &Pk::Task::retryAtChanged, task, [this] { notify(); }, Qt::DirectConnection);
        // Evaluated before the progress, and both are always evaluated; with || the second call
        // could be skipped.
        const bool stateChanged = takeState();
        // A task that has not reported yet leaves the bar where the task before it brought it.
        const bool progressChanged = takeProgress(task->total() > 0);
        // A pending retry time counts as a change even when state and progress are unchanged, so
        // the card picks it up at once.
        return stateChanged || progressChanged || task->retryAt().isValid();
    }

protected:
    virtual QString state() const { return QStringLiteral("Install"); }

private:
    void disconnectTask()
    {
        QObject::disconnect(m_progressConnection);
        QObject::disconnect(m_stateConnection);
        QObject::disconnect(m_retryConnection);
    }

    // A task that waits or is paused says so on its card instead of a percent that stands still,
    // and offers what its row in the queue offers.
    bool takeState()
    {
        // Reports a change only when the adapter's state or its offered actions differ from what
        // the row last showed.
        const ITaskAdapter::State state = PackageTaskAdapter::toState(*m_task);
        const ITaskAdapter::Actions actions = PackageTaskAdapter::actionsOf(m_task->type(), m_task->state());
        if (state == m_taskState && actions == m_actions)
            return false;
        m_taskState = state;
        m_actions = actions;
        return true;
    }

    bool takeProgress(bool withBar)
    {
        // With withBar false, the bar keeps its value while the phase percent still follows the
        // task.
        const float progress = withBar ? progressOf(*m_task) : m_progress;
        const int phasePercent = phasePercentOf(*m_task);
        if (fuzzyEqual(m_progress, progress) && m_phasePercent == phasePercent)
            return false;
        m_progress = progress;
        m_phasePercent = phasePercent;
        return true;
    }

    void onStateChanged()
    {
        if (takeState())
            notify();
    }

    void onProgressChanged()
    {
        if (takeProgress(true))
            notify();
    }

    void notify()
    {
        // A row not yet inserted in a model has no index to report.
        if (!model())
            return;
        const QModelIndex row = index();
        // An empty role list tells views that every role of the row may have changed.
        Q_EMIT model()->dataChanged(row, row, {});
    }

    Pk::Sdk m_sdk;
    // Null once the task is gone: the service deletes a task that left its queue.
    QPointer<const Pk::Task> m_task;
    float m_progress = 0;
    // -1 matches what phasePercentOf returns when the total is unknown.
    int m_phasePercent = -1;
    ITaskAdapter::State m_taskState = ITaskAdapter::State::New;
    ITaskAdapter::Actions m_actions;
    QString m_failure;
    QMetaObject::Connection m_progressConnection;
    QMetaObject::Connection m_stateConnection;
    QMetaObject::Connection m_retryConnection;
};

// The row of an installed SDK.
class Item : public InstallItem
{
public:
    // Constructed without a task, so its task roles read empty until TaskRole is set.
    explicit Item(Pk::Sdk sdk)
        : InstallItem(std::move(sdk), nullptr)
    {
    }

    // Adds the installed-only flags; every other role comes from InstallItem.
    QVariant data(int column, int role) const override
    {
        switch (role) {
        case PkSdkModel::IsVirtualRole:
            return Pk::isVirtualPackage(sdk());
        case PkSdkModel::IsDefaultSdkRole:
            return m_default;
        case PkSdkModel::IsUpgradableRole:
            return m_upgradable;
        case PkSdkModel::IsBlockedRole:
            return m_blocked;
        case PkSdkModel::IsBeingUsedRole:
            return m_users > 0;
        default:
            return InstallItem::data(column, role);
        }
    }

    // Stores the flags and returns true for them; TaskRole and any other role go to InstallItem,
    // which accepts only TaskRole.
    bool setData(int column, const QVariant &value, int role) override
    {
        switch (role) {
        case PkSdkModel::IsDefaultSdkRole:
            m_default = value.toBool();
            return true;
        case PkSdkModel::IsUpgradableRole:
            m_upgradable = value.toBool();
            return true;
        case PkSdkModel::IsBlockedRole:
            m_blocked = value.toBool();
            return true;
        default:
            return InstallItem::setData(column, value, role);
        }
    }

    // The count is not clamped. IsBeingUsedRole reads users > 0, so a removal without a matching
    // addition leaves it false until enough additions follow.
    void addUsers(int delta) { m_users += delta; }

protected:
    QString state() const override { return QStringLiteral("Normal"); }

private:
    qint32 m_users = 0;
    bool m_blocked = false;
    bool m_default = false;
    bool m_upgradable = false;
};

// The SDK's installed row, or its row being installed: an SDK may have both, as when its folder is
// imported while it downloads.
InstallItem *rowOf(const QtExtras::TreeItem *root, const QByteArray &id, bool installed)
{
    // A row is installed exactly when it is an Item; plain InstallItem rows are install rows. The
    // scan is linear and returns the first match of the asked kind.
    for (int row = 0; row < root->childCount(); ++row) {
        QtExtras::TreeItem *item = root->childAt(row);
        if ((dynamic_cast<Item *>(item) != nullptr) == installed && item->data(0, IdRole).toByteArray() == id)
            return static_cast<InstallItem *>(item);
    }
    return nullptr;
}

InstallItem *installRowOf(const QtExtras::TreeItem *root, const QByteArray &id)
{
    return rowOf(root, id, false);
}

} // namespace

PkSdkModel::PkSdkModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> PkSdkModel::roleNames() const
{
    // These are the role names QML delegates bind to.
    return {
        {IdRole, "sdkId"},
        {VersionRole, "version"},
        {EditionRole, "edition"},
        {NameRole, "name"},
        {EditionIdRole, "editionId"},
        {ProductIdRole, "productId"},
        {IsVirtualRole, "isVirtual"},
        {IsDefaultSdkRole, "isDefaultSdk"},
        {IsUpgradableRole, "isUpgradable"},
        {IsBlockedRole, "isBlocked"},
        {IsBeingUsedRole, "isBeingUsed"},
        {CurrentProgressRole, "currentProgress"},
        {TotalProgressRole, "totalProgress"},
        {StateRole, "state"},
        {CardImageRole, "cardImage"},
        {CardColorRole, "cardColor"},
        {SdkRole, "sdk"},
        {PhasePercentRole, "phasePercent"},
        {TaskStateRole, "taskState"},
        {TaskActionsRole, "taskActions"},
        {RetryAtRole, "retryAt"},
        {FailureRole, "failure"},
    };
}

void PkSdkModel::append(Pk::Sdk sdk, const Pk::Task *task)
{
    // This overload makes an install row that follows the task; the other one makes an installed
    // row.
    rootItem()->pushBack(new InstallItem(std::move(sdk), task));
}

void PkSdkModel::append(Pk::Sdk sdk)
{
    rootItem()->pushBack(new Item(std::move(sdk)));
}

void PkSdkModel::replace(const QByteArray &id, Pk::Sdk sdk)
{
    // find takes the first row with the id, of either kind; both kinds are InstallItem, so the
    // cast holds for either.
    auto *row = static_cast<InstallItem *>(find(id));
    if (!row)
        return;
    row->setSdk(std::move(sdk));
    changed(row, {});
}

void PkSdkModel::remove(const QByteArray &id)
{
    // Removes only the installed row; an install row with the same id stays.
    if (QtExtras::TreeItem *row = rowOf(rootItem(), id, true))
        rootItem()->erase(row);
}

void PkSdkModel::removeInstall(const QByteArray &id)
{
    // Removes only the install row; the installed row with the same id stays.
    if (QtExtras::TreeItem *row = installRowOf(rootItem(), id))
        rootItem()->erase(row);
}

QtExtras::TreeItem *PkSdkModel::find(const QByteArray &id) const
{
    const int row = indexOf(id);
    return row < 0 ? nullptr : rootItem()->childAt(row);
}

int PkSdkModel::indexOf(const QByteArray &id) const
{
    const QtExtras::TreeItem *root = rootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        // Linear scan; returns -1 when no row carries the id.
        const QVariant rowId = root->childAt(row)->data(0, IdRole);
        if (rowId.isValid() && rowId.toByteArray() == id)
            return row;
    }
    return -1;
}

// The card shows the new task at once: an upgrade's download that hangs from its start, or was
// restored, may never report again.
void PkSdkModel::updateTask(const QByteArray &id, const Pk::Task *task)
{
    // dataChanged is emitted only when setTask reports that what the row shows changed.
    if (auto *row = static_cast<InstallItem *>(find(id)); row && row->setTask(task))
        changed(row, {});
}

bool PkSdkModel::fail(const QByteArray &id, const QString &reason)
{
    // Returns false when the SDK has no install row, so the caller knows there is no card to mark.
    InstallItem *row = installRowOf(rootItem(), id);
    if (!row)
        return false;
    row->fail(reason);
    changed(row, {});
    return true;
}

const Pk::Sdk *PkSdkModel::failedSdk(const QByteArray &id) const
{
    const InstallItem *row = installRowOf(rootItem(), id);
    // The pointer points into the row and is valid only while that row exists.
    return row && row->hasFailed() ? &row->sdk() : nullptr;
}

bool PkSdkModel::removeFailed(const QByteArray &id)
{
    InstallItem *row = installRowOf(rootItem(), id);
    if (!row || !row->hasFailed())
        return false;
    rootItem()->erase(row);
    return true;
}

bool PkSdkModel::isSdkBeingUsed(const QByteArray &id) const
{
    // If the first row with the id is an install row, it answers no IsBeingUsedRole value and this
    // returns false.
    const QtExtras::TreeItem *row = find(id);
    return row && row->data(0, IsBeingUsedRole).toBool();
}

bool PkSdkModel::isSdkBlocked(const QByteArray &id) const
{
    const QtExtras::TreeItem *row = find(id);
    return row && row->data(0, IsBlockedRole).toBool();
}

void PkSdkModel::markAsDefault(const QByteArray &id)
{
    QtExtras::TreeItem *row = find(id);
    // InstallItem::setData refuses this role, so an install row found first is neither marked nor
    // reported.
    if (row && row->setData(0, true, IsDefaultSdkRole))
        changed(row, {IsDefaultSdkRole});
}

void PkSdkModel::resetDefaultFlag()
{
    const QtExtras::TreeItem *root = rootItem();
    for (int i = 0; i < root->childCount(); ++i) {
        QtExtras::TreeItem *row = root->childAt(i);
        // Only Item rows can read true, so only they are cleared and reported.
        if (row->data(0, IsDefaultSdkRole).toBool()) {
            row->setData(0, false, IsDefaultSdkRole);
            changed(row, {IsDefaultSdkRole});
        }
    }
}

void PkSdkModel::resetUpgradableFlags()
{
    const QtExtras::TreeItem *root = rootItem();
    // Without this return, childAt(0) below would have no row to give.
    if (root->childCount() == 0)
        return;
    for (int i = 0; i < root->childCount(); ++i)
        root->childAt(i)->setData(0, false, IsUpgradableRole);
    // A single dataChanged spans every row instead of one signal per row.
    Q_EMIT dataChanged(root->childAt(0)->index(), root->childAt(root->childCount() - 1)->index(),
                       {IsUpgradableRole});
}

void PkSdkModel::markEditionAsUpgradable(const QByteArray &editionId)
{
    const QtExtras::TreeItem *root = rootItem();
    for (int i = 0; i < root->childCount(); ++i) {
        QtExtras::TreeItem *row = root->childAt(i);
        // Install rows of the edition ignore the flag in setData, but they still receive the
        // dataChanged.
        if (row->data(0, EditionIdRole).toByteArray() == editionId) {
            row->setData(0, true, IsUpgradableRole);
            changed(row, {IsUpgradableRole});
        }
    }
}

void PkSdkModel::block(const QByteArray &id)
{
    if (QtExtras::TreeItem *row = find(id)) {
        // On an install row found first, setData ignores the flag, though dataChanged is still
        // emitted.
        row->setData(0, true, IsBlockedRole);
        changed(row, {IsBlockedRole});
    }
}

void PkSdkModel::unblock(const QByteArray &id)
{
    if (QtExtras::TreeItem *row = find(id)) {
        row->setData(0, false, IsBlockedRole);
        changed(row, {IsBlockedRole});
    }
}

// A row being installed counts no users: the installed row that follows it starts at none.
void PkSdkModel::addSdkUser(const QByteArray &id)
{
    // The dynamic_cast skips an install row, so nothing is counted when the first row with the id
    // is being installed.
    if (auto *row = dynamic_cast<Item *>(find(id))) {
        row->addUsers(1);
        changed(row, {IsBeingUsedRole});
    }
}

void PkSdkModel::removeSdkUser(const QByteArray &id)
{
    if (auto *row = dynamic_cast<Item *>(find(id))) {
        row->addUsers(-1);
        changed(row, {IsBeingUsedRole});
    }
}

void PkSdkModel::changed(QtExtras::TreeItem *row, const QVector<int> &roles)
{
    // Passing an empty role list reports every role of the row.
    const QModelIndex index = row->index();
    Q_EMIT dataChanged(index, index, roles);
}

} // namespace App::Private
