/*
 * Rewrites a project request's Config as its SDK's internal version rises, and queues the
 * application template's own upgrade script. migrateFromTo walks each internal version past the
 * old one and dispatches to a per-version step; only two versions have a step, and the others pass
 * through unchanged. appendTemplateMigrationTask first fills the request's template name and
 * version from the package lookup. For a changed template, it then finds the script under the
 * template's folder and picks the version to upgrade from. That version falls back to one that
 * to_zero_revision_template_version derives from the project's SDK version.
 */
#include "Migration.h"

#include <base/SoftAssert.h>
#include <fs/Utils.h>
#include <project/Logging.h>
#include <project/SdkLayout.h>
#include <utils/Version.h>

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace Pr {

namespace {

constexpr unsigned VERSION_2_17 = 54;
constexpr unsigned VERSION_2_18 = 55;
const QString EXTERN_PLUGIN_OPTION = QStringLiteral("-extern_plugin");
const QString TEMPLATE_VERSION_FORMAT = QStringLiteral("%1.%2.%3_1");

// A relative path (utils/upgrade_template/upgrade.brs). It is joined to the template's folder only
// to test that the file exists, and it is passed as is to the queued upgrade task.
QString templateMigrationScript()
{
    return Fs::join(QVector<QString>{QStringLiteral("utils"), QStringLiteral("upgrade_template"),
                                      QStringLiteral("upgrade.brs")});
}

// Matching is exact and case sensitive, entry by entry: "a,b" with only b listed becomes "a,"
// followed by b's renamed form. Empty entries from doubled commas stay in place, so the separators
// survive the join.
QString renamePlugins(const QString &value, const QStringList &plugins)
{
    QStringList names = value.split(QLatin1Char(','));
    for (QString &name : names) {
        if (plugins.contains(name, Qt::CaseSensitive))
            name = Private::toBrakmorPluginName(VERSION_2_17, name);
    }
    return names.join(QLatin1Char(','));
}

} // namespace

void migrateFromTo(Config &config, unsigned short from, unsigned short to)
{
    // Widened to unsigned so from + 1 cannot wrap. Example: from 53, to 55 runs the step for 54
    // and then the one for 55; when to <= from the loop body never runs.
    for (unsigned version = unsigned(from) + 1; version <= to; ++version) {
        if (version == VERSION_2_17)
            migrateTo_2_17(config);
        else if (version == VERSION_2_18)
            migrateTo_2_18(config);
    }
}

void migrateTo_2_17(Config &config)
{
    if (config.runSettings)
        migrateRunSettingsTo_2_17(config);
}

void migrateRunSettingsTo_2_17(Config &config)
{
    if (!config.runSettings)
        return;
    // SkipEmptyParts drops runs of blanks, so "a  b" is saved back as "a b" even when no plugin is
    // renamed.
    const QStringList words = config.runSettings->args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList migrated = words;
    // Starts at 1 because each word is tested against the word before it; an option that ends the
    // string has no value and stays as it is. Tests read the unmodified words, so a renamed value
    // never affects the next word's check.
    for (int i = 1; i < words.size(); ++i) {
        if (words.at(i - 1) == EXTERN_PLUGIN_OPTION)
            migrated[i] = renamePlugins(words.at(i), config.plugins);
    }
    config.runSettings->args = migrated.join(QLatin1Char(' '));
}

void migrateTo_2_18(Config &config)
{
    const int vr = config.appTemplates.indexOf(AppTemplate::Vr);
    if (vr >= 0)
        config.appTemplates.remove(vr);
}

void appendTemplateMigrationTask(Private::IProjectProcessingTask &task, Config &config,
                                 const Project &project, const Sdk &newSdk,
                                 const IPackageLookup &provider)
{
    const tl::expected<TemplateVersion, Error> tmpl = provider.findTemplateVersionById(config.templateId);
    // An id the lookup does not know stops here, before the name and version are written, so the
    // request keeps what it had.
    BASE_ASSERT(tmpl, return);
    config.templateName = tmpl->name;
    config.templateVersion = tmpl->version;
    // Same template as the project: only the recorded name and version are refreshed, and no
    // script is queued.
    if (config.templateId == project.settings.templateId)
        return;

    const QString script = templateMigrationScript();
    const QString scriptPath = Fs::join(tmpl->path, script);
    if (!QFileInfo(scriptPath).isFile()) {
        qCInfo(log_cat).noquote() << "Template migration script not found, skipping:" << scriptPath;
        return;
    }

    QString fromVersion = project.settings.templateVersion;
    if (fromVersion.isEmpty()) {
        const QString sdkVersion = project.getSdk().version;
        const tl::optional<QString> derived = to_zero_revision_template_version(sdkVersion);
        if (!derived) {
            qCWarning(log_cat).noquote()
                << "Can't derive template version from SDK version, skipping template migration:"
                << sdkVersion;
            return;
        }
        qCInfo(log_cat).noquote() << "Project has no template version, using" << *derived
                                  << "derived from SDK version";
        fromVersion = *derived;
    }
    // The script runs through the new SDK's brs, not the project's old one.
    task.appendUpgradeTemplateTask(Private::getBrsPath(newSdk), script, tmpl->path, fromVersion);
}

tl::optional<QString> to_zero_revision_template_version(const QString &sdkVersion)
{
    // Cuts at the first '_' and then at the first '-': "2.16.1-rc2_5" gives "2.16.1-rc2" and then
    // "2.16.1".
    const QString release = sdkVersion.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    const QStringList parts = release.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return tl::nullopt;
    qulonglong numbers[3] = {0, 0, 0};
    for (int i = 0; i < std::min(3, int(parts.size())); ++i) {
        const tl::optional<qulonglong> number = Utils::parseDecimal(parts.at(i));
        if (!number)
            return tl::nullopt;
        numbers[i] = *number;
    }
    return TEMPLATE_VERSION_FORMAT.arg(QString::number(numbers[0]), QString::number(numbers[1]),
                                       QString::number(numbers[2]));
}

} // namespace Pr
