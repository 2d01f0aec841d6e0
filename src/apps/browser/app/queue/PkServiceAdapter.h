#pragma once

#include "IQueueAdapter.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace Pk {
class PackageService;
class Task;
} // namespace Pk

namespace App {

class PackageTaskAdapter;

// The queue of one package service on the page: its downloads, unpackings and removals, in
// arrival order. Upgrades are not shown. A download that failed for a reason keeps its row, which
// says why, until the user closes it with Stop.
class PkServiceAdapter : public IQueueAdapter
{
    Q_OBJECT

public:
    explicit PkServiceAdapter(Pk::PackageService &service, QObject *parent = nullptr);
    ~PkServiceAdapter() override;

private Q_SLOTS:
    void onEnqueued(Pk::Task *task);
    void onDequeued(const Pk::Task *task);

private:
    // Takes the adapter off the page.
    void release(PackageTaskAdapter *shown);

    QPointer<Pk::PackageService> m_service;
    std::vector<std::unique_ptr<PackageTaskAdapter>> m_adapters;
};

} // namespace App
