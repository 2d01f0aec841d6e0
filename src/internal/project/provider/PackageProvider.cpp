/*
 * Turns the package registries' records into the project side's own value types and answers
 * lookups by id, lists and snapshots from them. Each query reads the registries at call time
 * through the helpers find and convertAll, which pass one registry element (its install path plus
 * its record) to a converter such as toAddon or toDemo. The constructor relays the registries' add
 * and remove signals with the ids turned into text, and routes SDK ids through onSdkAdded and
 * onSdkRemoved so that editor-only SDKs can be held back. snapshot() copies only what
 * IPackageLookup needs, for use off the GUI thread.
 */
#include "PackageProvider.h"

#include <fs/Utils.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>

#include <QUrl>

namespace Pr {
namespace {

// A byte field of a package record as text: UTF-8 up to its first NUL.
QString asText(const QByteArray &bytes)
{
    // Record fields are byte arrays that may carry trailing NULs: for the bytes of "1.2" followed
    // by NULs, end is 3 and the text is "1.2"; with no NUL, end is -1 and the whole array is
    // decoded.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
}

QByteArray registryKey(const QString &id)
{
    // The registries are keyed by the id's Latin-1 bytes; PackageSnapshot converts ids the same
    // way, so a snapshot's keys match these lookups.
    return id.toLatin1();
}

// The picture must lie inside the package's image folder: a manifest that names an absolute path,
// a path that climbs out with "..", or a URL of its own gets no picture, and so does one that names
// none, rather than the folder, which no view can show.
QUrl thumbnailUrl(const QString &folder, const QUrl &image)
{
    // For a folder "/pk" and an image "shot.png" the result is the local file URL of
    // "/pk/.meta/images/shot.png"; "../shot.png" and "/shot.png" both give an empty URL, and
    // "//host/x" is caught by the host test although it counts as relative. Only whole path parts
    // equal to ".." are refused, so "a..b.png" passes.
    const QString name = image.toString();
    if (name.isEmpty() || !image.isRelative() || !image.host().isEmpty() || name.startsWith(QLatin1Char('/'))
        || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    return QUrl::fromLocalFile(Fs::join({folder, QStringLiteral(".meta/images"), name}));
}

template <typename Ref, typename Record>
Ref toPackageRef(const QString &folder, const Record &record)
{
    // Shared by add-ons and assets, whose records have the same fields; the id, version and plugin
    // fields are byte arrays and go through asText, while name, title and description are copied
    // as they are.
    Ref ref;
    ref.id = asText(record.id);
    ref.version = asText(record.version);
    ref.name = record.name;
    ref.title = record.title;
    ref.description = record.description;
    ref.extern_plugin = asText(record.externPlugin);
    ref.thumb_url = thumbnailUrl(folder, record.thumbImage);
    ref.os = record.osType;
    // The project side builds add-ons and assets for float precision only.
    ref.precision = Precision::Float;
    return ref;
}

template <typename Value, typename Registry, typename Convert>
tl::expected<Value, Error> find(const Registry &registry, const QByteArray &key, Error missing,
                                Convert convert)
{
    // An unknown key gives the caller's not-installed error; otherwise the converter's result,
    // which for the path lookups is only the element's install folder.
    const auto element = registry.find(key);
    if (element == registry.end())
        return tl::make_unexpected(missing);
    return convert(*element);
}

template <typename Value, typename Registry, typename Convert>
QVector<Value> convertAll(const Registry &registry, Convert convert)
{
    QVector<Value> values;
    // Reserved for every element; the order follows the registry's iteration, which is why the
    // list queries promise none.
    values.reserve(registry.size());
    for (const auto &element : registry)
        values.append(convert(element));
    return values;
}

} // namespace

PackageProvider::PackageProvider(const Pk::SdkRegistry &sdks, const Pk::AddonRegistry &addons,
                                 const Pk::DemoRegistry &demos, const Pk::AssetRegistry &assets,
                                 const Pk::SamplesPackRegistry &samplesPacks,
                                 const Pk::TemplateRegistry &templates, QObject *parent)
    : QObject(parent)
    , m_sdks(sdks)
    , m_addons(addons)
    , m_demos(demos)
    , m_assets(assets)
    , m_samplesPacks(samplesPacks)
    , m_templates(templates)
{
    using Pk::Private::RegistrySignals;
    // SDK ids pass through the private slots so that editor-only SDKs can be filtered; add-on and
    // asset ids become text here, while template ids are relayed as raw bytes.
    connect(&m_sdks, &RegistrySignals::added, this,
            [this](const QByteArray &id) { onSdkAdded(asText(id)); });
    connect(&m_sdks, &RegistrySignals::removed, this,
            [this](const QByteArray &id) { onSdkRemoved(asText(id)); });
    connect(&m_addons, &RegistrySignals::added, this,
            [this](const QByteArray &id) { Q_EMIT addonAdded(asText(id)); });
    connect(&m_addons, &RegistrySignals::removed, this,
            [this](const QByteArray &id) { Q_EMIT addonRemoved(asText(id)); });
    connect(&m_assets, &RegistrySignals::added, this,
            [this](const QByteArray &id) { Q_EMIT assetAdded(asText(id)); });
    connect(&m_assets, &RegistrySignals::removed, this,
            [this](const QByteArray &id) { Q_EMIT assetRemoved(asText(id)); });
    connect(&m_templates, &RegistrySignals::added, this, &PackageProvider::templateAdded);
    connect(&m_templates, &RegistrySignals::removed, this, &PackageProvider::templateRemoved);
}

Sdk PackageProvider::toSdk(const Pk::SdkRegistry::Element &element)
{
    Sdk sdk;
    // The install path comes from the registry element, not from the record.
    sdk.id = asText(element.value.id);
    sdk.name = element.value.name;
    sdk.version = asText(element.value.version);
    sdk.path = element.path;
    sdk.internalVersion = element.value.internalVersion;
    sdk.edition = element.value.edition;
    sdk.type = element.value.type;
    return sdk;
}

Addon PackageProvider::toAddon(const Pk::AddonRegistry::Element &element)
{
    return toPackageRef<Addon>(element.path, element.value);
}

Asset PackageProvider::toAsset(const Pk::AssetRegistry::Element &element)
{
    return toPackageRef<Asset>(element.path, element.value);
}

Demo PackageProvider::toDemo(const Pk::DemoRegistry::Element &element)
{
    const Pk::Demo &record = element.value;
    Demo demo;
    demo.id = asText(record.id);
    demo.version = asText(record.version);
    demo.name = record.name;
    demo.customApp = asText(record.custom_app);
    demo.startingWorld = record.startingWorld;
    demo.command = asText(record.command);
    demo.args = asText(record.args);
    demo.defines = asText(record.defines);
    demo.path = element.path;
    demo.dependencies = record.dependencies;
    demo.plugins = record.plugins;
    demo.product_ids = record.products;
    demo.envPaths = record.envPaths;
    // A precision that does not parse falls back to Both, and a project template that does not
    // parse falls back to Empty.
    demo.precision = toPrecision(asText(record.precision)).value_or(Precision::Both);
    demo.project_template = toAppTemplate(record.projectTemplate).value_or(AppTemplate::Empty);
    // API keys that toAppApi does not know are skipped instead of failing the whole demo.
    for (const QString &key : record.api) {
        if (const tl::optional<AppApi> api = toAppApi(key))
            demo.apis.insert(*api);
    }
    // Any workflow other than the two named leaves both flags false.
    const QString workflow = asText(record.runWorkflow);
    demo.dotnetWorkflow = workflow == QLatin1String("dotnet");
    demo.qtWorkflow = workflow == QLatin1String("qt");
    // Every demo built here comes from the demo registry, not from a samples pack.
    demo.fromSamplesPack = false;
    return demo;
}

TemplateVersion PackageProvider::toTemplateVersion(const Pk::TemplateRegistry::Element &element)
{
    // The registry's value is a pair; only its second member is read.
    const Pk::TemplateVersion &record = element.value.second;
    TemplateVersion version;
    version.id = asText(record.id);
    version.name = record.name;
    version.version = record.version;
    version.customApp = record.customApp;
    version.startingWorld = record.startingWorld;
    version.args = asText(record.args);
    version.path = element.path;
    version.plugins = record.plugins;
    return version;
}

tl::expected<Sdk, Error> PackageProvider::findSdkById(const QString &id) const
{
    return find<Sdk>(m_sdks, registryKey(id), Error::SdkNotInstalled, &toSdk);
}

tl::expected<Addon, Error> PackageProvider::findAddonById(const QString &id) const
{
    return find<Addon>(m_addons, registryKey(id), Error::AddonNotInstalled, &toAddon);
}

tl::expected<QStringList, Error> PackageProvider::findAddonDepsById(const QString &id) const
{
    return find<QStringList>(m_addons, registryKey(id), Error::AddonNotInstalled,
                             [](const auto &element) { return element.value.dependencies; });
}

tl::expected<QString, Error> PackageProvider::findAddonPathById(const QString &id) const
{
    return find<QString>(m_addons, registryKey(id), Error::AddonNotInstalled,
                         [](const auto &element) { return element.path; });
}

tl::expected<Demo, Error> PackageProvider::findDemoById(const QString &id) const
{
    return find<Demo>(m_demos, registryKey(id), Error::DemoNotInstalled, &toDemo);
}

tl::expected<QStringList, Error> PackageProvider::findDemoDepsById(const QString &id) const
{
    return find<QStringList>(m_demos, registryKey(id), Error::DemoNotInstalled,
                             [](const auto &element) { return element.value.dependencies; });
}

tl::expected<Asset, Error> PackageProvider::findAssetById(const QString &id) const
{
    return find<Asset>(m_assets, registryKey(id), Error::AssetNotInstalled, &toAsset);
}

tl::expected<QStringList, Error> PackageProvider::findAssetDepsById(const QString &id) const
{
    return find<QStringList>(m_assets, registryKey(id), Error::AssetNotInstalled,
                             [](const auto &element) { return element.value.dependencies; });
}

tl::expected<QString, Error> PackageProvider::findAssetPathById(const QString &id) const
{
    return find<QString>(m_assets, registryKey(id), Error::AssetNotInstalled,
                         [](const auto &element) { return element.path; });
}

tl::expected<TemplateVersion, Error> PackageProvider::findTemplateVersionById(const QByteArray &id) const
{
    // Template ids arrive as bytes already, so they are used as the key without registryKey.
    return find<TemplateVersion>(m_templates, id, Error::TemplateVersionNotInstalled,
                                 &toTemplateVersion);
}

PackageSnapshot PackageProvider::snapshot() const
{
    // Keys are copied as the registries hold them; add-ons and assets carry only their path, demos
    // and template versions the whole converted value, matching what IPackageLookup can be asked.
    PackageSnapshot snapshot;
    for (auto it = m_addons.begin(); it != m_addons.end(); ++it)
        snapshot.addonPaths.insert(it.key(), it->path);
    for (auto it = m_assets.begin(); it != m_assets.end(); ++it)
        snapshot.assetPaths.insert(it.key(), it->path);
    for (auto it = m_demos.begin(); it != m_demos.end(); ++it)
        snapshot.demos.insert(it.key(), toDemo(*it));
    for (auto it = m_templates.begin(); it != m_templates.end(); ++it)
        snapshot.templateVersions.insert(it.key(), toTemplateVersion(*it));
    return snapshot;
}

QStringList PackageProvider::installedFolders() const
{
    QStringList folders;
    // SDKs, demos and template versions are fully converted just to read their path.
    for (auto it = m_sdks.begin(); it != m_sdks.end(); ++it)
        folders << toSdk(*it).path;
    for (auto it = m_addons.begin(); it != m_addons.end(); ++it)
        folders << it->path;
    for (auto it = m_assets.begin(); it != m_assets.end(); ++it)
        folders << it->path;
    for (auto it = m_demos.begin(); it != m_demos.end(); ++it)
        folders << toDemo(*it).path;
    for (auto it = m_templates.begin(); it != m_templates.end(); ++it)
        folders << toTemplateVersion(*it).path;
    // QString treats null and empty as equal, so both kinds of empty path go; duplicate folders
    // stay.
    folders.removeAll(QString());
    return folders;
}

QVector<Sdk> PackageProvider::sdks() const
{
    QVector<Sdk> sdks = convertAll<Sdk>(m_sdks, &toSdk);
    // Editor-only SDKs are removed after conversion, since the type is read from the converted
    // Sdk.
    sdks.erase(std::remove_if(sdks.begin(), sdks.end(),
                              [](const Sdk &sdk) { return sdk.type == SdkType::BinEditor; }),
               sdks.end());
    return sdks;
}

QVector<Addon> PackageProvider::addons() const
{
    return convertAll<Addon>(m_addons, &toAddon);
}

QVector<Demo> PackageProvider::demos() const
{
    return convertAll<Demo>(m_demos, &toDemo);
}

QVector<Asset> PackageProvider::assets() const
{
    return convertAll<Asset>(m_assets, &toAsset);
}

bool PackageProvider::isEditorOnly(const QString &id) const
{
    return m_sdks.element(registryKey(id)).value.type == SdkType::BinEditor;
}

void PackageProvider::onSdkAdded(const QString &id)
{
    // Holds editor-only SDKs back from sdkAdded, as sdks() leaves them out of its list.
    if (!isEditorOnly(id))
        Q_EMIT sdkAdded(id);
}

// The registry has dropped the record by now, so no removal is held back.
void PackageProvider::onSdkRemoved(const QString &id)
{
    if (!isEditorOnly(id))
        Q_EMIT sdkRemoved(id);
}

} // namespace Pr
