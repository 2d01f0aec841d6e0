#pragma once

#include "RegistryRemoval.h"

#include <package/Task.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <type_traits>

namespace App {

// What the package pages do alike with their service and registry: the removal requests, whether
// a package is installed or held by a task, a finished task's change of the registry, and the
// queue's changes passed on to the page's blocked/unblocked signals and, where the page has card
// flags (`Cards` not void), to the block flags of its cards. The page owns it and forwards to it;
// the service, the registry and the cards outlive it.
template <class Page, class Service, class Registry, class Cards = void>
class PackagePageFlow
{
public:
    // Connects the service's finished tasks and queue changes; the page connects the registry's
    // changes to its own handlers.
    PackagePageFlow(Page &page, Service &service, Registry &registry, Cards *cards = nullptr)
        : page_(page)
        , service_(service)
        , registry_(registry)
        , cards_(cards)
        , connections_{
              QObject::connect(&service_, &Service::installed, &page_,
                               [this](const QByteArray &, const QString &path) { onPackageInstalled(path); }),
              QObject::connect(&service_, &Service::uninstalled, &page_,
                               [this](const QByteArray &, const QString &path) { onPackageUninstalled(path); }),
              QObject::connect(&service_, &Service::enqueued, &page_,
                               [this](const Pk::Task *task) { onTaskEnqueued(task); }),
              QObject::connect(&service_, &Service::dequeued, &page_,
                               [this](const Pk::Task *task) { onTaskDequeued(task); }),
          }
    {}

    // The page's other members go after it: no event of the service reaches it from then on.
    ~PackagePageFlow()
    {
        for (const QMetaObject::Connection &connection : connections_)
            QObject::disconnect(connection);
    }

    PackagePageFlow(const PackagePageFlow &) = delete;
    PackagePageFlow &operator=(const PackagePageFlow &) = delete;

    // Queues the removal of the installed package; an id that is not installed removes nothing.
    void uninstall(const QVariant &id) const
    {
        const auto it = registry_.find(id.toByteArray());
        if (it != registry_.end())
            service_.uninstall(it->value, it->path);
    }

    bool isInstalled(const QVariant &id) const
    {
        return registry_.contains(id.toByteArray());
    }

    bool isBlocked(const QVariant &id) const
    {
        return service_.contains(id.toByteArray());
    }

    void onPackageInstalled(const QString &path)
    {
        registry_.import(path);
    }

    void onPackageUninstalled(const QString &path)
    {
        removeEntryOfFolder(registry_, path);
    }

    void onTaskEnqueued(const Pk::Task *task)
    {
        setBlockFlag(task->id(), true);
        Q_EMIT page_.blocked(task->id());
    }

    void onTaskDequeued(const Pk::Task *task)
    {
        setBlockFlag(task->id(), false);
        Q_EMIT page_.unblocked(task->id());
    }

private:
    void setBlockFlag(const QByteArray &id, bool blocked)
    {
        if constexpr (!std::is_void_v<Cards>)
            cards_->setBlockFlag(id, blocked);
    }

    Page &page_;
    Service &service_;
    Registry &registry_;
    Cards *cards_;
    const std::array<QMetaObject::Connection, 4> connections_;
};

} // namespace App
