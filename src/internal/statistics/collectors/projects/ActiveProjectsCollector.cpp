/*
 * Records each started project once and turns the pending records into report entries stamped with
 * an expiry. appendProject snapshots the project's SDK and settings into a Project in a
 * mutex-guarded queue. collect takes the whole queue at once and stamps each entry one day past
 * the collection. merge appends stored and new entries, and validate drops the expired ones before
 * they are sent.
 */
#include "ActiveProjectsCollector.h"

#include "SdkMap.h"

#include <statistics/collectors/Merge.h>

#include <base/SoftAssert.h>
#include <package/Registries.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>
#include <project/sdkmeta/SdkMetaProvider.h>

namespace Statistics {

namespace {
// One day, 86400 seconds.
constexpr qint64 LIFETIME_SECONDS = 24 * 60 * 60;
}

ActiveProjectsCollector::ActiveProjectsCollector(const Pk::SdkRegistry &sdk_registry, QObject *parent,
                                                 Clock clock, TemplateSupport templatesSupported)
    : QObject(parent)
    , sdk_registry_(sdk_registry)
    , clock_(std::move(clock))
    , templates_supported_(std::move(templatesSupported))
{}

void ActiveProjectsCollector::appendProject(const Pr::Project &project)
{
    // recorded_ is never cleared, so each project id is queued at most once for this collector's
    // lifetime.
    if (recorded_.contains(project.id))
        return;
    const QByteArray sdk_id = project.getSdk().id.toLatin1();
    // A project whose SDK is missing from the registry returns before it is recorded, so a later
    // start can still record it.
    BASE_ASSERT(sdk_registry_.contains(sdk_id), return);
    recorded_.insert(project.id);
    const Pr::Settings &settings = project.settings;
    // The settings are copied now, so later edits to the project do not change the queued entry.
    Project record{project.id,
                   sdk_registry_.element(sdk_id).value,
                   settings.appTemplates,
                   settings.getApi(),
                   settings.precision,
                   settings.templateId,
                   settings.templateName,
                   settings.templateVersion};
    QMutexLocker lock(&pending_mutex_);
    pending_.append(std::move(record));
}

QVariant ActiveProjectsCollector::collect()
{
    QVector<Project> pending;
    {
        QMutexLocker lock(&pending_mutex_);
        // The swap empties the queue under the lock and formatting happens outside it.
        // appendProject waits only for the swap, and each record is reported by exactly one
        // collect.
        pending.swap(pending_);
    }
    QVariantList result;
    result.reserve(pending.size());
    for (const Project &project : qAsConst(pending))
        result.append(Validate::addTimestamp(Project::toVariantMap(project, templates_supported_), get_expires_at()));
    return result;
}

QVariant ActiveProjectsCollector::merge(const QVariant &old_data, const QVariant &new_data) const
{
    // Entries accumulate across flushes and leave only through validate.
    return Merge::doAppend(old_data, new_data);
}

QVariant ActiveProjectsCollector::validate(const QVariant &data) const
{
    QVariantList kept;
    // Each entry is copied so that validateByTimestamp strips expires_at from the copy that is
    // kept.
    for (QVariant entry : data.toList()) {
        if (Validate::validateByTimestamp(entry, clock_))
            kept.append(entry);
    }
    return kept;
}

QString ActiveProjectsCollector::getName() const
{
    return QStringLiteral("active_projects");
}

bool ActiveProjectsCollector::defaultTemplateSupport(quint16 internalVersion)
{
    return Pr::SdkMetaProvider::areTemplatesSupported(internalVersion);
}

qint64 ActiveProjectsCollector::get_expires_at() const
{
    // With the clock at 1000, entries expire at 87400.
    return clock_() + LIFETIME_SECONDS;
}

QVariantMap ActiveProjectsCollector::Project::toVariantMap(const Project &project,
                                                           const TemplateSupport &templatesSupported)
{
    QVariantMap app{
        {QStringLiteral("apiide"), Pr::toString(project.api)},
        {QStringLiteral("precision"), Pr::toString(project.precision)},
    };
    // SDKs whose metadata knows templates get a template map of id, name and version. Other SDKs
    // get the app templates as one string.
    if (templatesSupported(project.sdk.internalVersion)) {
        app.insert(QStringLiteral("template"), QVariantMap{
                                                   {QStringLiteral("id"), project.templateId},
                                                   {QStringLiteral("name"), project.templateName},
                                                   {QStringLiteral("version"), project.templateVersion},
                                               });
    } else {
        app.insert(QStringLiteral("template"), Pr::toString(project.appTemplates));
    }
    return {
        {QStringLiteral("id"), project.id},
        {QStringLiteral("sdk"), Private::sdkMap(project.sdk)},
        {QStringLiteral("app"), app},
    };
}

} // namespace Statistics
