/*
 * Stores the target id. The task's name is left empty.
 */
#include "UpgradeTask.h"

namespace Pk::Private {

UpgradeTask::UpgradeTask(QByteArray id, QByteArray targetId, QObject *parent)
    : Task(std::move(id), QString(), parent)
    , m_targetId(std::move(targetId))
{}

} // namespace Pk::Private
