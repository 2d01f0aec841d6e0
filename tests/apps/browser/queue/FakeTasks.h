#pragma once

#include <package/PackageService.h>
#include <package/Task.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/rest/RestService.h>

#include <algorithm>
#include <memory>
#include <vector>

// A package task that only records the operations it is asked for.
class FakeTask : public Pk::Task
{
    Q_OBJECT

public:
    FakeTask(Type type, QByteArray id, QString name = QStringLiteral("Task"))
        : Pk::Task(std::move(id), std::move(name))
        , m_type(type)
    {
    }

    Type type() const override { return m_type; }
    void run() override { ++runs; }
    void stop() override { ++stops; }
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }

    using Pk::Task::setAnsweredWithError;
    using Pk::Task::setError;

    int runs = 0;
    int stops = 0;
    int pauses = 0;
    int resumes = 0;

private:
    const Type m_type;
};

// What a package service is built with; the fake tasks never reach them.
struct ServiceParts
{
    Fakes::ConfigFile config;
    Fakes::FileSystem fs{config};
    Fakes::RestService rest;
};

// A package service with fake tasks. Removals and upgrades go through the service's own queue;
// downloads and unpackings, whose records the service writes from their real classes, are only
// announced with the service's signals, and the service owns them all the same.
class QueueService : public Pk::PackageService
{
    Q_OBJECT

public:
    explicit QueueService(ServiceParts &parts)
        : Pk::PackageService(parts.fs, parts.config, parts.rest)
    {
    }

    QString configKey() const override { return QStringLiteral("fake"); }
    QString subdirName() const override { return QStringLiteral("fakes"); }

    FakeTask *queue(Pk::Task::Type type, const QByteArray &id)
    {
        auto task = std::make_unique<FakeTask>(type, id);
        FakeTask *const queued = task.get();
        if (isRecorded(type)) {
            m_announced.push_back(std::move(task));
            Q_EMIT enqueued(queued);
        } else {
            enqueue(std::move(task), false);
        }
        return queued;
    }

    // Takes the task out as the service does: deleted on a later turn of the event loop.
    void leave(FakeTask *task)
    {
        if (!isRecorded(task->type())) {
            dequeue(*task);
            return;
        }
        const auto it = std::find_if(m_announced.begin(), m_announced.end(),
                                     [task](const auto &owned) { return owned.get() == task; });
        if (it == m_announced.end())
            return;
        it->release()->deleteLater();
        m_announced.erase(it);
        Q_EMIT dequeued(task);
    }

protected:
    std::unique_ptr<Pk::Task> createDownloadTask(QByteArray, QString, QString, qint64, qint64,
                                                 Pk::ArchiveBound) override
    {
        return {};
    }

private:
    static bool isRecorded(Pk::Task::Type type)
    {
        return type == Pk::Task::Type::Download || type == Pk::Task::Type::Unzip;
    }

    std::vector<std::unique_ptr<FakeTask>> m_announced;
};
