#pragma once

#include <browser/app/project_creator/CreationFailure.h>
#include <browser/app/project_creator/CreationStep.h>

#include <package/PackageService.h>
#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/SamplesPackService.h>
#include <package/Services/SdkService.h>
#include <package/Services/TemplateService.h>
#include <package/Task.h>
#include <package/TemplateProvider.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace App::Private {

// Makes sure that one thing a project request needs is there before its project task starts, and
// reports progress while it waits. Run once, then destroyed by its owner. It may end inside run(),
// and whoever receives finished() or failed() may destroy it there: no pipeline touches itself
// after emitting either. GUI thread only.
class Pipeline : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Pipeline() override;

    // Why the pipeline failed; empty unless failed() was emitted.
    const tl::optional<CreationFailure> &failure() const { return m_failure; }

public Q_SLOTS:
    virtual void run() = 0;
    virtual uint current() const;
    virtual uint total() const;
    // What its package tasks are doing; no package while none of them runs.
    virtual CreationStep step() const;

Q_SIGNALS:
    void finished();
    void failed();
    void progressChanged(uint current, uint total);
    void stepChanged();
    // The service queued the package's install at this pipeline's own request, where it did not
    // join work that was queued before: the owner of the request may stop that work again.
    void installQueued();

protected:
    // Keeps the reason, then emits failed(); the pipeline may be gone when this returns.
    void fail(tl::optional<CreationFailure> reason);

private:
    tl::optional<CreationFailure> m_failure;
};

// The whole percent that `current` is of `total`, on a task's 64-bit counts: 0 while the total is
// not known (0 or less), never above 100.
uint taskPercent(qint64 current, qint64 total);

// Waits for one package of a kind: joins the service's task for the package or asks the service
// to install it, then follows the tasks until the registry holds the package. Its progress is two
// percentages, download and unpacking, so its total is 200 while it waits and 0 when the package
// was there from the start.
template <class Service, class Registry>
class BasePipeline : public Pipeline
{
public:
    BasePipeline(Service &service, Registry &registry, QByteArray packageId)
        : m_packageId(std::move(packageId)), m_service(service), m_registry(registry)
    {}

    void run() override;
    uint current() const override { return m_downloadPercent + m_unpackPercent; }
    uint total() const override { return m_total; }
    CreationStep step() const override { return m_step; }

protected:
    const QByteArray &packageId() const { return m_packageId; }
    Service &service() const { return m_service; }
    Registry &registry() const { return m_registry; }

    // What the kind follows besides the queue and the registry; connected between the two.
    virtual void watch_installed() {}
    // Asks the service to install the package found in the catalogue; empty when the catalogue
    // does not hold it.
    virtual tl::optional<Pk::Result<void>> install() = 0;
    // Which package the steps and failures name.
    virtual CreationStep::Package kind() const = 0;
    // Keeps the failure, naming the package, then emits failed().
    void fail_with(CreationFailure failure);

private:
    // Fails the pipeline when an uninstall of the package is queued: its folder is about to go,
    // whatever the registry says now.
    bool fail_if_being_removed();
    // Follows the progress of every queued task of the package; false when none is queued.
    bool join_queued_tasks();
    void on_enqueued(const Pk::Task *task);
    void on_dequeued(const Pk::Task *task);
    void on_added(const QByteArray &id);
    void connect_service_task(const Pk::Task &task);
    void on_task_progress(const Pk::Task &task);
    // The step as the task shows it now; stepChanged when that differs.
    void follow_step(const Pk::Task &task);

    const QByteArray m_packageId;
    Service &m_service;
    Registry &m_registry;
    uint m_downloadPercent = 0;
    uint m_unpackPercent = 0;
    uint m_total = 0;
    CreationStep m_step;
    // The package's tasks whose ends are this pipeline's.
    QSet<const Pk::Task *> m_followed;
};

extern template class BasePipeline<Pk::SdkService, Pk::SdkRegistry>;
extern template class BasePipeline<Pk::TemplateService, Pk::TemplateRegistry>;
extern template class BasePipeline<Pk::SamplesPackService, Pk::SamplesPackRegistry>;

// Installs an SDK into the data location. Someone else imports it: the SDK page records the
// installed folder, and the registry's added ends the pipeline.
class SdkPipeline final : public BasePipeline<Pk::SdkService, Pk::SdkRegistry>
{
    Q_OBJECT

public:
    SdkPipeline(Pk::SdkProvider &provider, Pk::SdkService &service, Pk::SdkRegistry &registry,
                QByteArray sdk_id);

private:
    tl::optional<Pk::Result<void>> install() override;
    CreationStep::Package kind() const override { return CreationStep::Package::Sdk; }

    Pk::SdkProvider &m_provider;
};

// Installs a template version and records the installed folder itself when nobody has yet.
class TemplatePipeline final : public BasePipeline<Pk::TemplateService, Pk::TemplateRegistry>
{
    Q_OBJECT

public:
    // `title` names the service's task; an empty `path` stands for the data location.
    TemplatePipeline(Pk::TemplateProvider &provider, Pk::TemplateService &service,
                     Pk::TemplateRegistry &registry, QByteArray template_id, QString title,
                     QString path);

private:
    void watch_installed() override;
    tl::optional<Pk::Result<void>> install() override;
    CreationStep::Package kind() const override { return CreationStep::Package::Template; }
    void on_installed(const QByteArray &id, const QString &path);

    Pk::TemplateProvider &m_provider;
    const QString m_title;
    const QString m_path;
};

// Waits for a samples pack whose download the samples pack page asked for: the page chooses the
// folder, shows a refusal, records the downloaded folder and ends the requests of a download it
// cannot use, so this pipeline never asks for a download itself.
class SamplesPackPipeline final : public BasePipeline<Pk::SamplesPackService, Pk::SamplesPackRegistry>
{
    Q_OBJECT

public:
    SamplesPackPipeline(Pk::SamplesPackService &service, Pk::SamplesPackRegistry &registry,
                        QByteArray samples_pack_id);

private:
    tl::optional<Pk::Result<void>> install() override { return tl::nullopt; }
    CreationStep::Package kind() const override { return CreationStep::Package::SamplesPack; }
};

// Runs its children at once and reports them as one: progress is the sum of theirs, finished()
// comes when all of them finished, failed() once, for the first child that failed. Its step is
// that of the first running child that stands still, else of the first running child that has
// one: what keeps the request waiting comes first.
class ParallelPipeline final : public Pipeline
{
    Q_OBJECT

public:
    explicit ParallelPipeline(std::vector<std::unique_ptr<Pipeline>> children);
    ~ParallelPipeline() override;

    void run() override;
    uint current() const override;
    uint total() const override;
    CreationStep step() const override;

private:
    enum class ChildState : qint32 {
        Idle = 0,
        Running = 1,
        Finished = 2,
        Failed = 3,
    };

    void on_finished(std::size_t index);
    void on_failed(std::size_t index);
    void on_progress_changed(std::size_t index, uint current, uint total);
    void check_if_tasks_ended();

    std::vector<std::unique_ptr<Pipeline>> m_children;
    std::vector<ChildState> m_childStates;
    std::vector<std::pair<uint, uint>> m_childProgress;
    bool m_failed = false;
};

} // namespace App::Private
