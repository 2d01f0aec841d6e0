/*
 * Turns the package service's enqueued and dequeued signals into task adapters it owns in
 * m_adapters, skipping upgrades. A dequeued task that failed with an error is kept as a failure
 * row. Otherwise, or when the user stops a kept row, release detaches the adapter, flushes its
 * progress, schedules its deletion and announces it, so listeners can still read it.
 */
#include "PkServiceAdapter.h"

#include "PackageTaskAdapter.h"

#include <package/PackageService.h>

#include <algorithm>

namespace App {

PkServiceAdapter::PkServiceAdapter(Pk::PackageService &service, QObject *parent)
    : IQueueAdapter(parent)
    , m_service(&service)
{
    connect(&service, &Pk::PackageService::enqueued, this, &PkServiceAdapter::onEnqueued);
    connect(&service, &Pk::PackageService::dequeued, this, &PkServiceAdapter::onDequeued);
}

PkServiceAdapter::~PkServiceAdapter() = default;

void PkServiceAdapter::onEnqueued(Pk::Task *task)
{
    if (!task || task->type() == Pk::Task::Type::Upgrade)
        return;
    auto adapter = std::make_unique<PackageTaskAdapter>(task);
    PackageTaskAdapter *const shown = adapter.get();
    // The id is taken now: the task may be gone when the user presses Stop.
    connect(shown, &PackageTaskAdapter::cancelClicked, this, [this, shown, id = task->id()] {
        if (shown->isKeptFailure())
            release(shown);
        else if (m_service)
            m_service->cancel(id);
    });
    m_adapters.push_back(std::move(adapter));
    Q_EMIT enqueued(shown);
}

void PkServiceAdapter::onDequeued(const Pk::Task *task)
{
    const auto it = std::find_if(m_adapters.begin(), m_adapters.end(),
                                 [task](const auto &adapter) { return adapter->task() == task; });
    // A task this adapter never showed, such as an upgrade, is not found and is ignored.
    if (!task || it == m_adapters.end())
        return;
    // A download that failed for a reason stays on the page, saying why, until the user closes it.
    if (task->state() == Pk::Task::State::Failed && task->error() != Pk::Task::Error::None) {
        (*it)->keepFailure();
        return;
    }
    release(it->get());
}

void PkServiceAdapter::release(PackageTaskAdapter *shown)
{
    const auto it = std::find_if(m_adapters.begin(), m_adapters.end(),
                                 [shown](const auto &adapter) { return adapter.get() == shown; });
    if (it == m_adapters.end())
        return;
    // Ownership moves out of the vector before erase, so erasing does not destroy the adapter;
    // deleteLater frees it after the dequeued handlers have run.
    PackageTaskAdapter *const adapter = it->release();
    m_adapters.erase(it);
    adapter->flushProgress();
    adapter->deleteLater();
    Q_EMIT dequeued(adapter);
}

} // namespace App
