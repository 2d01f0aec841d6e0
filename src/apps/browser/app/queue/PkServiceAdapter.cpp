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
    // The id is taken now: the task may be gone when the user presses Stop.
    connect(adapter.get(), &PackageTaskAdapter::cancelClicked, this, [this, id = task->id()] {
        if (m_service)
            m_service->cancel(id);
    });
    PackageTaskAdapter *const shown = adapter.get();
    m_adapters.push_back(std::move(adapter));
    Q_EMIT enqueued(shown);
}

void PkServiceAdapter::onDequeued(const Pk::Task *task)
{
    const auto it = std::find_if(m_adapters.begin(), m_adapters.end(),
                                 [task](const auto &adapter) { return adapter->task() == task; });
    if (!task || it == m_adapters.end())
        return;
    PackageTaskAdapter *const adapter = it->release();
    m_adapters.erase(it);
    adapter->flushProgress();
    adapter->deleteLater();
    Q_EMIT dequeued(adapter);
}

} // namespace App
