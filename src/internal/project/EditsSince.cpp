#include "EditsSince.h"

#include "Rules.h"

#include <QJsonObject>
#include <QStringList>

#include <algorithm>

namespace Pr {
namespace {

// Each of the keys that `written` left as `found` had it takes the standing value, or goes where
// the standing object has none.
QJsonObject withStandingWhereUnchanged(const QJsonObject &found, QJsonObject written,
                                       const QJsonObject &standing, const QStringList &keys)
{
    for (const QString &key : keys) {
        if (found.value(key) != written.value(key))
            continue;
        if (standing.contains(key))
            written.insert(key, standing.value(key));
        else
            written.remove(key);
    }
    return written;
}

QStringList keysOfAll(const QJsonObject &a, const QJsonObject &b, const QJsonObject &c)
{
    QStringList keys = a.keys() + b.keys() + c.keys();
    keys.removeDuplicates();
    return keys;
}

} // namespace

Project withEditsSince(const Project &found, const Project &written, const Project &standing)
{
    // All three go through the same writer, so that only what differs in meaning differs.
    const Private::FileList none;
    const QJsonObject foundJson = Project::toJson(found, none);
    const QJsonObject standingJson = Project::toJson(standing, none);
    QJsonObject merged = Project::toJson(written, none);

    const QString settingsKey = QStringLiteral("project_settings");
    const QJsonObject foundSettings = foundJson.value(settingsKey).toObject();
    const QJsonObject standingSettings = standingJson.value(settingsKey).toObject();
    const QJsonObject settings = merged.value(settingsKey).toObject();
    QStringList settingKeys = keysOfAll(foundSettings, settings, standingSettings);
    settingKeys.removeAll(QStringLiteral("files"));
    // The API of each system apart: a run that changes one system's leaves the other's as it was.
    const QString perOsKey = QStringLiteral("per_os");
    settingKeys.removeAll(perOsKey);
    QJsonObject mergedSettings = withStandingWhereUnchanged(foundSettings, settings, standingSettings, settingKeys);
    if (settings.contains(perOsKey)) {
        const QJsonObject foundPerOs = foundSettings.value(perOsKey).toObject();
        const QJsonObject perOs = settings.value(perOsKey).toObject();
        const QJsonObject standingPerOs = standingSettings.value(perOsKey).toObject();
        mergedSettings.insert(perOsKey, withStandingWhereUnchanged(foundPerOs, perOs, standingPerOs,
                                                                   keysOfAll(foundPerOs, perOs, standingPerOs)));
        settingKeys.append(perOsKey);
    }
    merged.insert(settingsKey, mergedSettings);
    merged = withStandingWhereUnchanged(foundJson, merged, standingJson,
                                        {QStringLiteral("run_settings"), QStringLiteral("edit_settings"),
                                         QStringLiteral("ide_settings")});

    tl::expected<Project, Error> project = Project::fromJson(merged);
    if (!project || project->id != written.id)
        return written;
    // Every setting but the display name steers what a configure generates: one the file now
    // holds otherwise than `written` leaves the generated files behind the configuration.
    settingKeys.removeAll(QStringLiteral("display_name"));
    const bool lagging = std::any_of(settingKeys.cbegin(), settingKeys.cend(), [&](const QString &key) {
        return mergedSettings.value(key) != settings.value(key);
    });
    if (lagging) {
        for (OsConfig &config : project->osConfigs)
            config.upToDate = false;
    }
    return std::move(*project);
}

Config withEditsSince(const Config &request, const Project &shown, const Project &standing)
{
    Project requested = shown;
    requested.settings.updateFrom(request);
    requested.runSettings = request.runSettings;
    requested.editSettings = request.editSettings;
    requested.ideSettings = request.ideSettings;
    const Project merged = withEditsSince(shown, requested, standing);
    Config config = makeConfigFromProject(request, merged);
    config.runSettings = merged.runSettings;
    config.editSettings = merged.editSettings;
    config.ideSettings = merged.ideSettings;
    return config;
}

} // namespace Pr
