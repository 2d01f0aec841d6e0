// The project-configuration half of the template presenter: what the create-project dialog and
// the project pages ask of a template version and an SDK.

#include "TemplatePresenter.h"

#include <browser/app/template/SdkChoiceModels.h>
#include <browser/app/template/TemplateUtils.h>

#include <base/SoftAssert.h>
#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>
#include <project/PluginRules.h>
#include <project/models/PluginModel.h>
#include <project/provider/PackageProvider.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <qtextras/modelview/KeyValueModel.h>

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <utility>

namespace App {
namespace {

// The application template that names a project's default template: two templates together are
// the combined one.
Pr::AppTemplate defaultTemplateKey(const QVector<Pr::AppTemplate> &app_templates)
{
    // Exactly two application templates map to the combined IgVr key; any other count uses the
    // first one. Every caller asserts that the vector is non-empty before it gets here, because
    // constFirst needs at least one element.
    return app_templates.size() == 2 ? Pr::AppTemplate::IgVr : app_templates.constFirst();
}

// An engine or precision value in the interface's language, worded as the project forms word it.
template <typename Key>
QString formValueText(Key key)
{
    // The text is translated in the "QtExtras::TreeModel" context, so it reads the same as the
    // tree-model forms that show these values. translate takes a C string, so the display string
    // is passed as UTF-8 bytes.
    return QCoreApplication::translate("QtExtras::TreeModel", Pr::toDisplayString(key).toUtf8().constData());
}

// The project's current version always qualifies, even when it does not support the SDK version.
// Any other version qualifies only if it supports the SDK and is newer. Example: with old_version
// "1.2", version "1.2" passes on equality alone, while "1.3" passes only if it resolves against
// sdk_version.
bool isUpgradeCandidate(const Pk::TemplateVersion &version, const QString &old_version,
                        const QString &sdk_version)
{
    return version.version == old_version
           || (TemplateUtils::isDependencyResolved(version.dependencies, sdk_version)
               && TemplateUtils::versionGreaterThan(version.version, old_version));
}

// The id of the newest of the versions that supports the SDK version; of equal ones the first.
template <class Versions>
tl::optional<QByteArray> newestSupportingVersion(const Versions &versions, const QString &sdk_version)
{
    // The pointer points into `versions`, which stays alive and unchanged during the loop. Because
    // the test is strictly greater-than, a later version equal to the best does not replace it.
    // Example: if 2.0, 2.1 and a second 2.1 all qualify, the first 2.1 is returned.
    const Pk::TemplateVersion *best = nullptr;
    for (const Pk::TemplateVersion &version : versions) {
        if (!TemplateUtils::isDependencyResolved(version.dependencies, sdk_version))
            continue;
        if (!best || TemplateUtils::versionGreaterThan(version.version, best->version))
            best = &version;
    }
    if (!best)
        return tl::nullopt;
    return best->id;
}

} // namespace

// The parameter is the template's name as UTF-8, not a version id. The SDK rows come from the
// provider's list and the registry, keyed by id. The returned model has no parent, so the QML
// caller takes ownership of it.
QAbstractItemModel *TemplatePresenter::getSdkModel(const QByteArray &template_name) const
{
    const Pk::Template templ = find_template(QString::fromUtf8(template_name));
    // By id, each once: of a catalogue and an installed record of one id, the installed one,
    // which has the folder and the internal version.
    QMap<QByteArray, Pk::Sdk> candidates;
    // Catalogue SDKs go in first, so an installed record with the same id, inserted later,
    // overwrites them. The QMap then yields the SDKs in id order, not in provider order.
    for (const Pk::Sdk &sdk : m_sdkProvider.sdks())
        candidates.insert(sdk.id, sdk);
    for (auto it = m_sdkRegistry.begin(); it != m_sdkRegistry.end(); ++it)
        candidates.insert(it.key(), it->value);

    auto *model = new Models::SdkModel;
    for (const Pk::Sdk &sdk : std::as_const(candidates)) {
        // An SDK is offered only if its product is one of the template's products.
        if (!templ.products.contains(sdk.productId))
            continue;
        const QString version = QString::fromUtf8(sdk.version);
        // At least one known version of the template must resolve its dependencies against this
        // SDK's version. It does not have to be the newest version.
        const bool usable = std::any_of(templ.versions.cbegin(), templ.versions.cend(), [&](const auto &known) {
            return TemplateUtils::isDependencyResolved(known.dependencies, version);
        });
        if (usable)
            model->append(sdk, m_sdkRegistry.contains(sdk.id));
    }
    return model;
}

// Each API key of the version becomes a row. A key that Pr::toAppApi does not recognise is read as
// Cs_Dnc. An API the current platform does not support is left out. An unknown template id gives
// an empty version and so an empty model.
QAbstractItemModel *TemplatePresenter::getApiModel(const QByteArray &template_id) const
{
    QVector<std::pair<Pr::AppApi, QString>> rows;
    for (const QString &key : find_version(template_id).api) {
        const Pr::AppApi api = Pr::toAppApi(key).value_or(Pr::AppApi::Cs_Dnc);
        if (Pr::isSupportedOnPlatform(Pr::AppApis(api)))
            rows.append({api, Pr::toDisplayString(api)});
    }
    return new QtExtras::KeyValueModel<Pr::AppApi, QString>(rows);
}

QAbstractItemModel *TemplatePresenter::getPrecisionModel(const QByteArray &template_id) const
{
    QVector<std::pair<Pr::Precision, QString>> rows;
    // A missing or unrecognised precision is read as Double.
    const Pr::Precision precision =
        Pr::toPrecision(find_version(template_id).precision).value_or(Pr::Precision::Double);
    // Both expands into two choices, Float first and then Double. Any other value gives a single
    // row.
    if (precision == Pr::Precision::Both) {
        for (const Pr::Precision each : {Pr::Precision::Float, Pr::Precision::Double})
            rows.append({each, formValueText(each)});
    } else {
        rows.append({precision, formValueText(precision)});
    }
    return new QtExtras::KeyValueModel<Pr::Precision, QString>(rows);
}

QAbstractItemModel *TemplatePresenter::getBinariesTypeModel(const QByteArray &template_id) const
{
    QVector<std::pair<Pr::BinType, QString>> rows;
    for (const QString &key : find_version(template_id).binariesType) {
        // An unrecognised binaries-type key becomes a Dev row. The row is kept, not dropped.
        const Pr::BinType type = Pr::toBinType(key).value_or(Pr::BinType::Dev);
        rows.append({type, formValueText(type)});
    }
    return new QtExtras::KeyValueModel<Pr::BinType, QString>(rows);
}

// The result ORs together the features whose API list contains `api`. It reads the SDK metadata
// for the installed record's internal version and edition when one exists. An empty id returns 0
// quietly; an id that no source knows asserts and returns 0.
int TemplatePresenter::getFeatures(const QByteArray &sdk_id, Pr::AppApi api) const
{
    if (sdk_id.isEmpty())
        return 0;
    const tl::optional<Pk::Sdk> sdk = get_sdk(sdk_id);
    BASE_ASSERT(sdk, return 0);
    Pr::Features features;
    for (const Pr::FeatureInfo &info : Pr::SdkMetaProvider::getFeatures(sdk->internalVersion, sdk->edition)) {
        if (info.apis.contains(api))
            features |= info.feature;
    }
    return int(features);
}

// `sdk_ids` holds a single SDK id. A template plugin is kept only if the SDK's metadata lists it
// and, when the SDK is installed, the installed SDK has it at Float precision. The kept names, in
// the version's order, then go through Pr::toBrakmorPluginNames for the SDK's internal version
// before they are returned.
QStringList TemplatePresenter::getTemplatePlugins(const QByteArray &template_id,
                                                  const QByteArray &sdk_ids) const
{
    if (template_id.isEmpty() || sdk_ids.isEmpty())
        return {};
    const tl::optional<Pk::Sdk> sdk = get_sdk(sdk_ids);
    BASE_ASSERT(sdk, return {});
    const tl::optional<Pr::Sdk> installed = get_installed_sdk(sdk_ids);
    const QVector<Pr::PluginInfo> offered = Pr::SdkMetaProvider::getPlugins(sdk->internalVersion, sdk->edition);
    QStringList plugins;
    for (const QString &name : find_version(template_id).plugins) {
        const bool known = std::any_of(offered.cbegin(), offered.cend(),
                                       [&name](const Pr::PluginInfo &plugin) { return plugin.name == name; });
        // The project dialogs offer what the installed SDK has; an SDK still to be downloaded
        // is known by its metadata alone.
        const bool shipped = !installed || Pr::hasBrakmorPlugin(name, *installed, Pr::Precision::Float);
        if (known && shipped)
            plugins << name;
    }
    Pr::toBrakmorPluginNames(sdk->internalVersion, plugins);
    return plugins;
}

QAbstractItemModel *TemplatePresenter::getPluginModel(const QByteArray &template_id,
                                                      const QByteArray &sdk_id,
                                                      const QStringList &selected) const
{
    if (sdk_id.isEmpty())
        return nullptr;
    const tl::optional<Pk::Sdk> sdk = get_sdk(sdk_id);
    BASE_ASSERT(sdk, return nullptr);
    const tl::optional<Pr::Sdk> installed = get_installed_sdk(sdk_id);
    // For an installed SDK the plugin model is built from that SDK's files. For one not yet
    // downloaded it is built from the metadata of the internal version and edition.
    auto *sorted = new Pr::Models::PluginSortProxyModel;
    // The proxy owns its source: QML, which owns the proxy, never sees the plugin model alone.
    QtExtras::TreeModel *plugins = nullptr;
    if (installed) {
        // The same list as the configure dialog's for this SDK.
        plugins = Pr::Models::PluginModel::create(*installed, Pr::AppTemplate::Empty,
                                                  getTemplatePlugins(template_id, sdk_id) + selected)
                      .release();
        plugins->setParent(sorted);
    } else {
        // Here the version's full plugin list is used without the metadata filter. The duplicates
        // are removed because `selected` may repeat names the template already lists.
        QStringList checked = find_version(template_id).plugins + selected;
        checked.removeDuplicates();
        plugins = new Pr::Models::PluginModel(sdk->internalVersion, sdk->edition, checked, sorted);
    }
    sorted->setSourceModel(plugins);
    // Rows are sorted ascending on the first column.
    sorted->sort(0, Qt::AscendingOrder);
    return sorted;
}

bool TemplatePresenter::isTemplatePlugin(const QString &plugin_vendor, const QString &plugin_name,
                                         const QByteArray &sdk_id) const
{
    const tl::optional<Pk::Sdk> listed = m_sdkProvider.getSdk(sdk_id);
    // The internal version comes from the provider's listing, or from the registry when the SDK is
    // not listed. A result of 0 means neither source knows the SDK, so the call asserts and
    // answers false.
    const quint16 sdk_internal_version =
        listed ? listed->internalVersion : m_sdkRegistry.element(sdk_id).value.internalVersion;
    BASE_ASSERT(sdk_internal_version != 0, return false);
    const auto matches = [&](const QVector<Pr::PluginSampleInfo> &samples) {
        return std::any_of(samples.cbegin(), samples.cend(), [&](const Pr::PluginSampleInfo &sample) {
            return sample.name.compare(plugin_name, Qt::CaseInsensitive) == 0
                   && sample.vendor.compare(plugin_vendor, Qt::CaseInsensitive) == 0;
        });
    };
    // A match among the editor samples is enough; the engine samples are searched only when there
    // is none.
    return matches(Pr::SdkMetaProvider::getEditorPluginSamples(sdk_internal_version))
           || matches(Pr::SdkMetaProvider::getEnginePluginSamples(sdk_internal_version));
}

// Each call makes a new project id, so two configurations from the same inputs never share an id.
// An unknown SDK leaves the SDK fields at their defaults. An unknown template id copies the empty
// fields of a default version.
Pr::Config TemplatePresenter::createConfig(const QByteArray &template_id, const QByteArray &sdk_id) const
{
    const Pk::TemplateVersion version = find_version(template_id);
    const tl::optional<Pk::Sdk> sdk = get_sdk(sdk_id);
    Pr::Config config;
    config.id = Pr::Project::generateProjectId();
    if (sdk) {
        config.sdkId = sdk->id;
        config.sdkName = sdk->name;
        config.sdkVersion = QString::fromUtf8(sdk->version);
    }
    config.templateId = version.id;
    config.templateName = version.name;
    config.templateVersion = version.version;
    config.plugins = version.plugins;
    return config;
}

Pr::AppTemplate TemplatePresenter::toAppTemplate(Pr::AppApi api) const
{
    // Both C# APIs, Cs_Dnc and Cs_Vs, get the EmptyDnc application template. Every other API gets
    // Empty.
    return api == Pr::AppApi::Cs_Dnc || api == Pr::AppApi::Cs_Vs ? Pr::AppTemplate::EmptyDnc
                                                                 : Pr::AppTemplate::Empty;
}

QString TemplatePresenter::getTemplateName(const QByteArray &template_id) const
{
    // The lookup goes from version id to template name to the merged template's title. It is empty
    // when either step finds nothing.
    return find_template(find_version(template_id).name).title;
}

QString TemplatePresenter::getTemplateName(const QByteArray &sdk_id,
                                           const QVector<Pr::AppTemplate> &app_templates,
                                           Pr::AppApi api) const
{
    BASE_ASSERT(!app_templates.isEmpty() && !sdk_id.isEmpty(), return {});
    // Only the registry is read here, so the default-template title comes from the installed SDK's
    // internal version. It is empty when the metadata names no default for that key and API.
    const Pk::Sdk sdk = m_sdkRegistry.element(sdk_id).value;
    const tl::optional<Pr::TemplateInfo> info =
        Pr::SdkMetaProvider::getDefaultTemplate(sdk.internalVersion, defaultTemplateKey(app_templates), api);
    return info ? info->title : QString();
}

QString TemplatePresenter::getTemplateName(const Pr::Project &project, const Pr::Sdk &sdk) const
{
    const Pr::Settings &settings = project.settings;
    // The title of the project's own template wins when the presenter knows it. Otherwise the name
    // of the SDK's default template for the project's application templates and API is used.
    if (!settings.templateName.isEmpty()) {
        const QString title = find_template(settings.templateName).title;
        if (!title.isEmpty())
            return title;
    }
    return getTemplateName(sdk.id.toUtf8(), settings.appTemplates, settings.getApi());
}

QString TemplatePresenter::getTemplateId(const QString &name, const QString &sdk_version) const
{
    // The versions are searched in their stored order, and the first one whose dependencies
    // resolve is returned. An empty string means none does.
    for (const Pk::TemplateVersion &version : find_template(name).versions) {
        if (TemplateUtils::isDependencyResolved(version.dependencies, sdk_version))
            return QString::fromUtf8(version.id);
    }
    return {};
}

QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const QByteArray &sdk_id,
                                                        const QVector<Pr::AppTemplate> &app_templates,
                                                        Pr::AppApi api) const
{
    BASE_ASSERT(!app_templates.isEmpty() && !sdk_id.isEmpty(), return {});
    const Pk::Sdk sdk = m_sdkRegistry.element(sdk_id).value;
    // The name is the SDK metadata's default template for these application templates and API. An
    // installed version of it is preferred to a catalogue version, whatever their version numbers.
    // An empty byte array means neither source has one that supports the SDK.
    const QString name = map_to_default_template_name(sdk, app_templates, api);
    const QString version = QString::fromUtf8(sdk.version);
    if (const auto installed = find_newest_installed_template_id(name, version))
        return *installed;
    return find_newest_available_template_id(name, version).value_or(QByteArray());
}

QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const QString &template_name,
                                                        const QString &old_version,
                                                        const QString &sdk_version) const
{
    // Installed records are collected before catalogue versions, so one version number can appear
    // twice. That is harmless because only one candidate is returned.
    QVector<Pk::TemplateVersion> candidates;
    for (const auto &element : m_templateRegistry) {
        const Pk::TemplateVersion &version = element.value.second;
        if (version.name == template_name && isUpgradeCandidate(version, old_version, sdk_version))
            candidates << version;
    }
    for (const Pk::TemplateVersion &version : find_template(template_name).versions) {
        if (isUpgradeCandidate(version, old_version, sdk_version))
            candidates << version;
    }
    if (candidates.isEmpty())
        return {};
    // A strictly newer candidate replaces the current choice. Among equal versions the first
    // collected, which is the installed record, is kept. Example: old "1.0", with "1.1" and "1.2"
    // both supporting the SDK, gives "1.2".
    const Pk::TemplateVersion *choice = &candidates.constFirst();
    for (const Pk::TemplateVersion &candidate : std::as_const(candidates)) {
        if (TemplateUtils::versionGreaterThan(candidate.version, choice->version))
            choice = &candidate;
    }
    return choice->id;
}

QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const Pr::Project &project, const Pr::Sdk &sdk) const
{
    const Pr::Settings &settings = project.settings;
    // When the project records a template id, the upgrade is looked up by its template name and
    // version. Otherwise it is looked up through the SDK's default template.
    if (!settings.templateId.isEmpty())
        return findTemplateIdToUpgradeOn(settings.templateName, settings.templateVersion, sdk.version);
    return findTemplateIdToUpgradeOn(sdk.id.toUtf8(), settings.appTemplates, settings.getApi());
}

QStringList TemplatePresenter::getVersionList(const QString &template_name) const
{
    QStringList versions;
    for (const Pk::TemplateVersion &version : find_template(template_name).versions)
        versions += version.dependencies;
    versions.removeDuplicates();
    return versions;
}

bool TemplatePresenter::isSdkInstalled(const QByteArray &sdk_id) const
{
    // An empty id is answered false without touching the registry.
    return !sdk_id.isEmpty() && m_sdkRegistry.contains(sdk_id);
}

bool TemplatePresenter::isTemplateInstalled(const QByteArray &id) const
{
    return m_templateRegistry.contains(id);
}

qulonglong TemplatePresenter::getSdkSize(const QByteArray &sdk_id) const
{
    if (sdk_id.isEmpty())
        return 0;
    const tl::optional<Pk::Sdk> sdk = get_sdk(sdk_id);
    BASE_ASSERT(sdk, return 0);
    return sdk->size;
}

QString TemplatePresenter::getSdkVersion(const QByteArray &sdk_id) const
{
    if (sdk_id.isEmpty())
        return {};
    const tl::optional<Pk::Sdk> sdk = get_sdk(sdk_id);
    BASE_ASSERT(sdk, return {});
    // Everything from the first underscore on is dropped. Example: "2.18.0_beta" gives "2.18.0",
    // and a version without an underscore comes back whole.
    return QString::fromUtf8(sdk->version).section(QLatin1Char('_'), 0, 0);
}

qulonglong TemplatePresenter::getTemplateSize(const QByteArray &id) const
{
    return find_version(id).size;
}

QString TemplatePresenter::getTemplateVersion(const QByteArray &template_id) const
{
    return find_version(template_id).version;
}

tl::optional<Pr::Sdk> TemplatePresenter::get_installed_sdk(const QByteArray &sdk_id) const
{
    const auto installed = m_sdkRegistry.find(sdk_id);
    if (installed == m_sdkRegistry.end())
        return tl::nullopt;
    // Only registry entries are converted. An SDK that is only in the catalogue gives nullopt.
    return Pr::PackageProvider::toSdk(*installed);
}

tl::optional<Pk::Sdk> TemplatePresenter::get_sdk(const QByteArray &sdk_id) const
{
    // The installed record comes first so that its folder and internal version win. The provider's
    // catalogue is the fallback.
    const auto installed = m_sdkRegistry.find(sdk_id);
    if (installed != m_sdkRegistry.end())
        return installed->value;
    return m_sdkProvider.getSdk(sdk_id);
}

tl::optional<QByteArray> TemplatePresenter::find_newest_installed_template_id(const QString &name,
                                                                              const QString &sdk_version) const
{
    if (name.isEmpty())
        return tl::nullopt;
    // Every installed record of the name is gathered, and the newest one that supports the SDK
    // version is chosen.
    QVector<Pk::TemplateVersion> installed;
    for (const auto &element : m_templateRegistry) {
        if (element.value.second.name == name)
            installed << element.value.second;
    }
    return newestSupportingVersion(installed, sdk_version);
}

tl::optional<QByteArray> TemplatePresenter::find_newest_available_template_id(const QString &name,
                                                                              const QString &sdk_version) const
{
    // An empty name, as when the metadata has no default template, returns nullopt before any
    // lookup.
    if (name.isEmpty())
        return tl::nullopt;
    return newestSupportingVersion(find_template(name).versions, sdk_version);
}

QString TemplatePresenter::map_to_default_template_name(const Pk::Sdk &sdk,
                                                        const QVector<Pr::AppTemplate> &app_templates,
                                                        Pr::AppApi api) const
{
    BASE_ASSERT(!app_templates.isEmpty(), return {});
    const tl::optional<Pr::TemplateInfo> info =
        Pr::SdkMetaProvider::getDefaultTemplate(sdk.internalVersion, defaultTemplateKey(app_templates), api);
    // The template's package name is returned, not its title, so the result can be matched against
    // the registry and the catalogue.
    return info ? info->name : QString();
}

} // namespace App
