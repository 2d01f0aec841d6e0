/*
 * Registers ProjectTaskData with the meta-type system when the manager is constructed, so that
 * signals can carry it.
 */
#include "IProjectTaskManager.h"

namespace Pr {

IProjectTaskManager::IProjectTaskManager(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<Pr::ProjectTaskData>();
}

IProjectTaskManager::~IProjectTaskManager() = default;

} // namespace Pr
