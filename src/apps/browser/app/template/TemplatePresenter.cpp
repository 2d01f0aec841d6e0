/*
 * Keeps the template page's category, card and version models in step with two sources: the
 * catalogue the template provider fetched, and the copies the template registry holds from
 * downloads, imports and the templates folders of installed SDKs. init connects to the service's
 * and registries' signals and replays the entries already present. deinit undoes that, clears the
 * models and bumps a session number, so late version pages no longer clear a loading flag. Lookups
 * merge both sources by template name with the catalogue first, and cache the result until the
 * next change. Installs run through a pipeline the presenter owns, and failures reach the page as
 * errorOccurred texts.
 */
#include "TemplatePresenter.h"

#include <browser/app/package/UnpackedFolder.h>
#include <browser/app/project_creator/Pipeline.h>
#include <browser/app/template/TemplateCardImage.h>
#include <browser/app/template/TemplateUtils.h>
#include <browser/app/template/models/TemplateModels.h>

#include <base/SoftAssert.h>
#include <fs/Utils.h>
#include <package/ErrorText.h>
#include <package/PackageSize.h>
#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/TemplateService.h>
#include <package/TemplateProvider.h>
#include <project/AppApiKeys.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <utils/Version.h>

#include <QDebug>
#include <QDir>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <utility>

namespace App {
namespace {

// The category of a template whose topic is blank: an empty category would make its section's
// filter accept every card.
const QString OTHER_CATEGORY = QStringLiteral("Other");

// Whitespace alone counts as blank, so a topic of spaces also goes to Other; any other topic is
// kept as written, untrimmed.
QString templateCategory(const Pk::Template &templ)
{
    return templ.categoryName.trimmed().isEmpty() ? OTHER_CATEGORY : templ.categoryName;
}

QString templateApiText(const Pk::TemplateVersion &version)
{
    // Keys that name no known API, or one not supported on this platform, are left out: a version
    // listing an unknown key and two supported ones shows just the two, comma separated.
    QStringList texts;
    for (const QString &key : version.api) {
        const tl::optional<Pr::AppApi> api = Pr::toAppApi(key);
        if (api && Pr::isSupportedOnPlatform(Pr::AppApis(*api)))
            texts << Pr::toDisplayString(*api);
    }
    return texts.join(QStringLiteral(", "));
}

QStringList templateEditions(const QVector<QByteArray> &products)
{
    QStringList editions =
        TemplateUtils::getEditions(std::vector<QByteArray>(products.cbegin(), products.cend()));
    // Highest edition first; stable_sort keeps editions that compare equal in the order
    // getEditions gave.
    std::stable_sort(editions.begin(), editions.end(), &TemplateUtils::editionGreaterThan);
    return editions;
}

// A folder path for prefix tests: cleaned, so that "a/b/" and "a//b" name the same folder.
QString cleanedFolderPath(const QString &path)
{
    return QDir::cleanPath(path);
}

bool isTemplateInsideFolder(const QString &path, const QString &folder)
{
    const QString cleaned = cleanedFolderPath(path);
    // The folder must already be cleaned; the added slash keeps "/sdk/a" from holding "/sdk/ab/t",
    // while "/sdk/a" itself and "/sdk/a/t" both count as inside.
    return cleaned == folder || cleaned.startsWith(folder + QLatin1Char('/'));
}

} // namespace

TemplatePresenter::TemplatePresenter(Pk::TemplateProvider &templateProvider,
                                     Pk::TemplateService &templateService,
                                     Pk::TemplateRegistry &templateRegistry,
                                     Pk::SdkProvider &sdkProvider, Pk::SdkRegistry &sdkRegistry,
                                     Fs::IFileSystem &fs, QObject *parent)
    : QObject(parent)
    , m_templateProvider(templateProvider)
    , m_templateService(templateService)
    , m_templateRegistry(templateRegistry)
    , m_sdkProvider(sdkProvider)
    , m_sdkRegistry(sdkRegistry)
    , m_fs(fs)
    , m_categoryModel(std::make_unique<Models::CategoryModel>())
    , m_templateModel(std::make_unique<Models::TemplateModel>())
    , m_versionModel(std::make_unique<Models::VersionModel>())
{}

// A fetch still waiting no longer reaches the models.
TemplatePresenter::~TemplatePresenter()
{
    m_fetches.endSession();
}

void TemplatePresenter::init()
{
    auto &connections = m_sessionConnections;
    connections.push_back(connect(&m_templateService, &Pk::PackageService::installed, this,
                                  &TemplatePresenter::on_template_installed));
    connections.push_back(connect(&m_templateService, &Pk::PackageService::uninstalled, this,
                                  &TemplatePresenter::on_template_uninstalled));
    connections.push_back(connect(&m_templateRegistry, &Pk::TemplateRegistry::added, this,
                                  &TemplatePresenter::on_template_added));
    connections.push_back(connect(&m_templateRegistry, &Pk::TemplateRegistry::removed, this,
                                  &TemplatePresenter::on_template_removed));
    // The handlers import into the registries: they walk copies of the ids.
    QVector<QByteArray> templateIds;
    for (auto it = m_templateRegistry.begin(); it != m_templateRegistry.end(); ++it)
        templateIds << it.key();
    for (const QByteArray &id : std::as_const(templateIds))
        on_template_added(id);

    // The SDK signals are connected only after the registered templates are replayed. on_sdk_added
    // is connected before renew_sdk_choices, so on an added signal delivered directly the import
    // runs before the choices are renewed.
    connections.push_back(connect(&m_sdkRegistry, &Pk::SdkRegistry::added, this,
                                  &TemplatePresenter::on_sdk_added));
    connections.push_back(connect(&m_sdkRegistry, &Pk::SdkRegistry::aboutToBeRemoved, this,
                                  &TemplatePresenter::on_sdk_about_to_be_removed));
    connections.push_back(connect(&m_sdkRegistry, &Pk::SdkRegistry::added, this,
                                  &TemplatePresenter::renew_sdk_choices));
    connections.push_back(connect(&m_sdkRegistry, &Pk::SdkRegistry::removed, this,
                                  &TemplatePresenter::renew_sdk_choices));
    QVector<QByteArray> sdkIds;
    for (auto it = m_sdkRegistry.begin(); it != m_sdkRegistry.end(); ++it)
        sdkIds << it.key();
    for (const QByteArray &id : std::as_const(sdkIds))
        on_sdk_added(id);

    // The service starts last, once every handler is connected and the models hold what the
    // registries already had.
    m_templateService.init();
}

void TemplatePresenter::deinit()
{
    // The service stops and the connections are cut first, so late signals cannot refill the
    // models cleared below.
    m_templateService.deinit();
    for (const QMetaObject::Connection &connection : m_sessionConnections)
        disconnect(connection);
    m_sessionConnections.clear();
    m_versionModel->clear();
    m_templateModel->clear();
    m_categoryModel->clear();
    invalidate_cache();
    m_loadingVersions.clear();
    m_fetches.endSession();
    // A new session number makes version pages asked for before this point leave the loading flags
    // alone when they arrive.
    ++m_session;
    m_showsCatalogue = false;
}

TemplatePresenter::FetchFuture TemplatePresenter::fetchTemplates()
{
    return m_fetches.relay(this, m_templateProvider.fetch(),
                           [this](const Pk::Result<QVector<Pk::Template>> &result) {
                               // The flag is set before the handler runs, so version pages from an
                               // older session still reach the models once a catalogue is shown.
                               m_showsCatalogue = true;
                               on_fetch_templates_response(result);
                           });
}

void TemplatePresenter::precacheThumbnails(const QString &sdk_version,
                                           const std::function<void(const QUrl &)> &callback) const
{
    for (const Pk::Template &templ : catalogue()) {
        // A template counts when any of its versions has dependencies the given SDK version
        // resolves; only web images pass catalogueCardImage, so the callback never gets a local or
        // empty address.
        const bool supported = std::any_of(templ.versions.cbegin(), templ.versions.cend(), [&](const auto &version) {
            return TemplateUtils::isDependencyResolved(version.dependencies, sdk_version);
        });
        const QString image = catalogueCardImage(templ.cardImage);
        if (supported && !image.isEmpty())
            callback(QUrl(image));
    }
}

void TemplatePresenter::addTemplateUser(const QByteArray &id)
{
    m_users.add(id);
    // The users are also counted in m_users, so a version row added later gets the same count
    // replayed by append_version_to_model.
    m_versionModel->addTemplateUser(id);
}

void TemplatePresenter::removeTemplateUser(const QByteArray &id)
{
    // The model is told only when m_users had the id, so removing an id that was never added
    // leaves the row's count alone.
    if (m_users.remove(id))
        m_versionModel->removeTemplateUser(id);
}

QAbstractItemModel *TemplatePresenter::getCategoryModel() const
{
    auto *sorted = new Models::CategorySortModel;
    sorted->setSourceModel(m_categoryModel.get());
    return sorted;
}

QString TemplatePresenter::topicCaption(const QString &topic) const
{
    return TemplateUtils::topicCaption(topic);
}

QAbstractItemModel *TemplatePresenter::getTemplateModel() const
{
    // CppOwnership keeps the QML engine from deleting the model it is handed; the presenter keeps
    // it.
    QQmlEngine::setObjectOwnership(m_templateModel.get(), QQmlEngine::CppOwnership);
    return m_templateModel.get();
}

QAbstractItemModel *TemplatePresenter::getVersionModel(const QString &template_name) const
{
    // One filtered proxy per template name, made on first request and handed out again on later
    // calls; it is parented to the presenter.
    QAbstractItemModel *&shown = m_versionModelsByTemplate[template_name];
    if (shown)
        return shown;
    auto *versions = new QSortFilterProxyModel(const_cast<TemplatePresenter *>(this));
    versions->setSourceModel(m_versionModel.get());
    versions->setFilterRole(Models::VersionModel::TemplateNameRole);
    versions->setFilterRegularExpression(
        QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(template_name))));
    shown = versions;
    return versions;
}

bool TemplatePresenter::hasMoreVersions(const QString &name) const
{
    // The provider counts what the service has sent, versions of other systems included, and
    // knows only catalogue templates.
    return m_templateProvider.hasMoreTemplateVersions(name);
}

bool TemplatePresenter::isLoadingVersions(const QString &name) const
{
    return m_loadingVersions.value(name);
}

void TemplatePresenter::loadMoreVersions(const QString &name)
{
    // A second request for a name still loading is dropped; the captured session lets the answer
    // tell whether a deinit came in between.
    if (isLoadingVersions(name))
        return;
    set_loading(name, true);
    const quint64 session = m_session;
    m_templateProvider.fetchTemplateVersions(name)->thenFuncImpl(
        this, [this, name, session](const Pk::Result<QVector<Pk::TemplateVersion>> &result) {
            on_fetch_template_versions_response(result, name, session);
        });
}

void TemplatePresenter::install(const QByteArray &template_id, const QString &installation_path)
{
    if (m_templateRegistry.contains(template_id))
        return;
    const Pk::TemplateVersion version = find_version(template_id);
    // A pipeline for an id that nobody knows would only fail.
    BASE_ASSERT(!version.id.isEmpty(), return);
    const Pk::Template templ = find_template(version.name);
    auto *pipeline = new Private::TemplatePipeline(m_templateProvider, m_templateService,
                                                   m_templateRegistry, version.id, templ.title,
                                                   installation_path);
    // A download that never ends keeps its pipeline no longer than the presenter.
    pipeline->setParent(this);
    connect(pipeline, &Private::Pipeline::failed, this, [this, pipeline, templ, version] {
        const tl::optional<CreationFailure> &failure = pipeline->failure();
        // The installed folder's own handler has said why it could not be recorded.
        if (failure && failure->reason == CreationFailure::Reason::TemplateImportFailed)
            return;
        Q_EMIT errorOccurred(tr("Download Template"),
                             download_error(templ, version, failure_reason(version, failure)));
    });
    // Either ending deletes the pipeline later, on the event loop, after the failed handler above
    // has read its failure.
    connect(pipeline, &Private::Pipeline::failed, pipeline, &QObject::deleteLater);
    connect(pipeline, &Private::Pipeline::finished, pipeline, &QObject::deleteLater);
    pipeline->run();
}

void TemplatePresenter::uninstall(const QByteArray &template_id)
{
    const auto element = m_templateRegistry.find(template_id);
    if (element == m_templateRegistry.end())
        return;
    // A queued creation is about to copy this version: removing it would lose that creation.
    const int users = m_users.count(template_id);
    BASE_ASSERT(users == 0, return);
    m_templateService.uninstall(element->value.second, element->path);
}

void TemplatePresenter::import(const QString &path)
{
    import_templates(path, EmptyImport::Report);
}

QString TemplatePresenter::getTemplateDescription(const QString &template_name) const
{
    const Pk::Template templ = find_template(template_name);
    // An unknown name gives an empty template with no versions, so its description is empty too.
    return templ.versions.isEmpty() ? QString() : templ.description;
}

bool TemplatePresenter::isTemplateEmpty(const QString &name) const
{
    if (name.isEmpty())
        return false;
    return find_template(name).isEmptyTemplate;
}

bool TemplatePresenter::areTemplatesSupported(const QByteArray &sdk_id) const
{
    if (sdk_id.isEmpty())
        return false;
    return Pr::SdkMetaProvider::areTemplatesSupported(m_sdkRegistry.element(sdk_id).value.internalVersion);
}

const QVector<Pk::Template> &TemplatePresenter::catalogue() const
{
    return m_templateProvider.templates();
}

Pk::Template TemplatePresenter::find_template(const QString &name) const
{
    // A hit needs a non-empty name, so an empty request never gets a cached result; every change
    // to the catalogue or registry clears the cache.
    if (!m_templateCache.name.isEmpty() && m_templateCache.name == name)
        return m_templateCache;

    Pk::Template found;
    const QVector<Pk::Template> &listed = catalogue();
    const auto first = std::find_if(listed.cbegin(), listed.cend(),
                                    [&name](const Pk::Template &templ) { return templ.name == name; });
    // The catalogue entry is the base, and installed copies of the same name add only versions
    // whose ids it lacks; without a catalogue entry the first installed copy is the base and later
    // ones add to it.
    if (first != listed.cend())
        found = *first;
    for (const auto &element : m_templateRegistry) {
        const Pk::Template &installed = element.value.first;
        if (installed.name != name)
            continue;
        if (found.name.isEmpty()) {
            found = installed;
            continue;
        }
        for (const Pk::TemplateVersion &version : installed.versions) {
            const bool held = std::any_of(found.versions.cbegin(), found.versions.cend(),
                                          [&version](const auto &known) { return known.id == version.id; });
            if (!held)
                found.versions.append(version);
        }
    }
    // An unknown name returns an empty template and is not cached.
    if (found.name.isEmpty())
        return {};
    m_templateCache = found;
    return found;
}

Pk::TemplateVersion TemplatePresenter::find_version(const QByteArray &id) const
{
    // The catalogue is searched before the registry; an id in neither gives an empty version,
    // which callers test by its empty id.
    for (const Pk::Template &templ : catalogue()) {
        for (const Pk::TemplateVersion &version : templ.versions) {
            if (version.id == id)
                return version;
        }
    }
    for (const auto &element : m_templateRegistry) {
        for (const Pk::TemplateVersion &version : element.value.first.versions) {
            if (version.id == id)
                return version;
        }
    }
    return {};
}

void TemplatePresenter::on_fetch_templates_response(const Pk::Result<QVector<Pk::Template>> &result)
{
    // The provider has replaced its kept list, which is the catalogue, already.
    invalidate_cache();
    // The cache is cleared even on failure, and a failed fetch leaves the models as they are.
    if (!result)
        return;
    for (const Pk::Template &value : *result) {
        BASE_ASSERT(!value.versions.isEmpty(), continue);
        append_category_to_model(templateCategory(value));
        // A card made from an installed copy before the catalogue came has no picture yet.
        if (m_templateModel->contains(value.name))
            restore_template_image(value.name);
        else
            append_template_to_model(value, value.versions.constFirst());
        for (const Pk::TemplateVersion &version : value.versions)
            append_version_to_model(version);
    }
}

// The provider has put the page into its kept list already, whichever session asked for it: while
// that list is the catalogue the models show, the version rows follow it.
void TemplatePresenter::on_fetch_template_versions_response(
    const Pk::Result<QVector<Pk::TemplateVersion>> &result, const QString &name, quint64 session)
{
    // A page answers the current session when its number matches; an older one still updates the
    // rows while a catalogue is shown, but leaves the loading flag to whichever request set it
    // since.
    const bool asked_now = session == m_session;
    if (result && (asked_now || m_showsCatalogue)) {
        if (!result->isEmpty()) {
            invalidate_cache();
            // All versions the provider holds for the name are walked, not just this page; rows
            // already present are skipped by append_version_to_model.
            for (const Pk::TemplateVersion &version : m_templateProvider.getTemplateVersions(name))
                append_version_to_model(version);
        }
        // Only the end of the versions is announced; a page that leaves more to load emits nothing
        // here.
        if (!hasMoreVersions(name))
            Q_EMIT hasMoreVersionsChanged(name, false);
        if (!result->isEmpty())
            Q_EMIT sdkModelChanged(name);
    }
    if (asked_now)
        set_loading(name, false);
}

void TemplatePresenter::append_category_to_model(const QString &topic)
{
    if (!m_categoryModel->contains(topic))
        m_categoryModel->append(topic);
}

void TemplatePresenter::append_template_to_model(const Pk::Template &templ,
                                                 const Pk::TemplateVersion &version)
{
    // One card per name: a later version or copy of the same template leaves the first card's
    // texts as they are.
    if (m_templateModel->contains(templ.name))
        return;
    m_templateModel->append(templateCategory(templ), templ.name, templ.title,
                            catalogueCardImage(templ.cardImage), templ.description,
                            templateApiText(version), templateEditions(templ.products), templ.isEmptyTemplate);
}

void TemplatePresenter::append_version_to_model(const Pk::TemplateVersion &version)
{
    if (m_versionModel->contains(version.id))
        return;
    m_versionModel->append(version.id, version.name, version.version, version.dependencies,
                           version.features, version.uncompressedSize,
                           m_templateRegistry.contains(version.id));
    // Users counted before the row existed are replayed one by one: a count of 2 calls
    // addTemplateUser twice.
    for (int users = m_users.count(version.id); users > 0; --users)
        m_versionModel->addTemplateUser(version.id);
}

void TemplatePresenter::on_template_added(const QByteArray &id)
{
    invalidate_cache();
    const auto element = m_templateRegistry.find(id);
    if (element == m_templateRegistry.end())
        return;
    const Pk::Template &templ = element->value.first;
    const Pk::TemplateVersion &version = element->value.second;
    // A version the models already list only changes its installed mark; a new one brings its
    // category, card and row, each added only if missing.
    if (m_versionModel->contains(id)) {
        m_versionModel->setInstalled(id, true);
    } else {
        append_category_to_model(templateCategory(templ));
        append_template_to_model(templ, version);
        append_version_to_model(version);
    }
    const QString name = templ.name;
    restore_template_image(name);
    Q_EMIT sdkModelChanged(name);
}

void TemplatePresenter::on_template_removed(const QByteArray &id)
{
    invalidate_cache();
    const Pk::TemplateVersion listed = find_version(id);
    // A version still listed in the catalogue keeps its row and is only marked not installed, and
    // its card may fall back to the catalogue picture.
    if (!listed.id.isEmpty()) {
        m_versionModel->setInstalled(id, false);
        restore_template_image(listed.name);
        Q_EMIT sdkModelChanged(listed.name);
        return;
    }
    const QString name = m_versionModel->getName(id);
    m_versionModel->remove(id);
    // Another installed copy or the catalogue still knows the name, so its card stays.
    if (!find_template(name).name.isEmpty()) {
        restore_template_image(name);
        Q_EMIT sdkModelChanged(name);
        return;
    }
    const QString category = m_templateModel->getCategory(name);
    m_templateModel->remove(name);
    // The category goes only when no remaining card has it, compared without case.
    if (!has_card_of_category(category))
        m_categoryModel->remove(category);
    Q_EMIT sdkModelChanged(name);
}

// A download is one version: its folder is recorded as it stands, never searched for templates.
void TemplatePresenter::on_template_installed(const QByteArray &id, const QString &path)
{
    if (m_templateRegistry.contains(id))
        return;
    const Pk::Result<QByteArray> imported = m_templateRegistry.import(path);
    if (imported)
        return;
    // The download made the folder; kept, it would make every later download of the version into
    // the same place fail.
    discardUnpackedFolder(m_fs, path, m_templateService.subdirName());
    const QString reason = Pk::mapImportPackageError(imported.error(), tr("template"));
    const Pk::TemplateVersion version = find_version(id);
    // An id no source knows is reported as an import; a known version gets the download message
    // with its title and version.
    if (version.id.isEmpty())
        Q_EMIT errorOccurred(tr("Import Template"), reason);
    else
        Q_EMIT errorOccurred(tr("Download Template"), download_error(find_template(version.name), version, reason));
}

void TemplatePresenter::on_template_uninstalled(const QByteArray &id, const QString & /*path*/)
{
    invalidate_cache();
    m_templateRegistry.remove(id);
}

void TemplatePresenter::on_sdk_added(const QByteArray &sdk_id)
{
    // An SDK without a folder has nothing to import.
    const QString folder = m_sdkRegistry.element(sdk_id).path;
    if (folder.isEmpty())
        return;
    // Most SDKs ship no templates: a missing folder is no error to show.
    import_templates(Fs::join(folder, QStringLiteral("templates")), EmptyImport::Ignore);
}

void TemplatePresenter::on_sdk_about_to_be_removed(const QByteArray &sdk_id)
{
    if (!areTemplatesSupported(sdk_id))
        return;
    const auto removed = m_sdkRegistry.find(sdk_id);
    if (removed == m_sdkRegistry.end())
        return;
    // The SDK folder is cleaned once, so each template path can be tested against it by
    // isTemplateInsideFolder.
    const QString sdkFolder = cleanedFolderPath(removed->path);
    const QString sdkVersion = QString::fromUtf8(removed->value.version);

    QVector<QByteArray> builtIn;
    for (auto it = m_templateRegistry.begin(); it != m_templateRegistry.end(); ++it) {
        if (isTemplateInsideFolder(it->path, sdkFolder))
            builtIn << it.key();
    }
    // Ids are gathered first and removed after the walk, so the registry is not changed while it
    // is being iterated.
    for (const QByteArray &id : std::as_const(builtIn))
        on_template_uninstalled(id, {});

    for (auto it = m_sdkRegistry.begin(); it != m_sdkRegistry.end(); ++it) {
        // The first other SDK whose version compares equal by numbers re-imports its templates
        // folder, a missing one ignored; at most one SDK is asked.
        if (it.key() != sdk_id && are_versions_compatible(QString::fromUtf8(it->value.version), sdkVersion)) {
            on_sdk_added(it.key());
            return;
        }
    }
}

// Whether an SDK is installed shows in every template's SDK choice, also when it brings no
// template of its own.
void TemplatePresenter::renew_sdk_choices()
{
    QSet<QString> names;
    for (const Pk::Template &templ : catalogue())
        names.insert(templ.name);
    for (const auto &element : m_templateRegistry)
        names.insert(element.value.first.name);
    // A name both listed and installed is emitted once, since the set merges them.
    for (const QString &name : std::as_const(names))
        Q_EMIT sdkModelChanged(name);
}

void TemplatePresenter::invalidate_cache()
{
    m_templateCache = {};
}

// An installed copy's own picture comes first; most downloads and the SDKs' own templates bring
// none, and their cards keep the catalogue's.
void TemplatePresenter::restore_template_image(const QString &name)
{
    bool installed = false;
    for (const auto &element : m_templateRegistry) {
        if (element.value.first.name != name)
            continue;
        installed = true;
        // The first installed copy with a usable picture wins; copies without one are passed over.
        const QString own = installedCardImage(element.path, element.value.first.cardImage);
        if (!own.isEmpty()) {
            m_templateModel->replaceImage(name, own);
            return;
        }
    }
    const QVector<Pk::Template> &listed = catalogue();
    const auto first = std::find_if(listed.cbegin(), listed.cend(),
                                    [&name](const Pk::Template &templ) { return templ.name == name; });
    // Without a picture of its own a card takes the catalogue's; a template known only from
    // installed copies gets an empty image, the page's placeholder, and an unknown name is left
    // alone.
    if (first != listed.cend())
        m_templateModel->replaceImage(name, catalogueCardImage(first->cardImage));
    else if (installed)
        m_templateModel->replaceImage(name, QString());
}

void TemplatePresenter::import_templates(const QString &path, EmptyImport empty)
{
    if (path.isEmpty())
        return;
    const Pk::Result<QByteArray> imported = m_templateRegistry.import(path);
    // A package that imports, or is there already, ends here; ManifestNotFound means the path is
    // no package itself, so it is tried as a folder of packages.
    if (imported || imported.error() == Pk::Error::AlreadyExists)
        return;
    if (imported.error() == Pk::Error::ManifestNotFound) {
        import_folder_of_templates(path, empty);
        return;
    }
    Q_EMIT errorOccurred(tr("Import Template"), Pk::mapImportPackageError(imported.error(), tr("template")));
}

void TemplatePresenter::import_folder_of_templates(const QString &path, EmptyImport empty)
{
    const QVector<Pk::Result<QByteArray>> results = m_templateRegistry.importAll(path);
    // An empty result means the folder held no package: reported for a user's import, silent for
    // an SDK's templates folder.
    if (results.isEmpty()) {
        if (empty == EmptyImport::Report)
            Q_EMIT errorOccurred(tr("Import Template"),
                                 Pk::mapImportPackageError(Pk::Error::ManifestNotFound, tr("template")));
        return;
    }
    QVector<Pk::Error> failures;
    for (const Pk::Result<QByteArray> &result : results) {
        // AlreadyExists is no failure, so a folder whose packages are all present already reports
        // nothing.
        if (!result && result.error() != Pk::Error::AlreadyExists)
            failures << result.error();
    }
    for (const Pk::Error error : std::as_const(failures)) {
        qWarning().noquote() << QStringLiteral("Error (%1) occurred during importing template")
                                    .arg(Pk::mapImportPackageError(error, tr("template")));
    }
    // Some imported, or were there already: the warnings say enough.
    if (!failures.isEmpty() && failures.size() == results.size())
        Q_EMIT errorOccurred(tr("Import Template"), Pk::mapImportPackageError(failures.constFirst(), tr("template")));
}

bool TemplatePresenter::has_card_of_category(const QString &category) const
{
    for (int row = 0; row < m_templateModel->rowCount(); ++row) {
        const QString other =
            m_templateModel->index(row, 0).data(Models::TemplateModel::CategoryNameRole).toString();
        if (other.compare(category, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TemplatePresenter::set_loading(const QString &name, bool loading)
{
    m_loadingVersions[name] = loading;
    Q_EMIT isLoadingVersionsChanged(name, loading);
}

QString TemplatePresenter::download_error(const Pk::Template &templ, const Pk::TemplateVersion &version,
                                          const QString &reason) const
{
    // Title and version are HTML-escaped and the reason follows after a space, for example "Foo
    // 1.2 could not be downloaded. The download failed."
    const QString message = tr("%1 %2 could not be downloaded.")
                                .arg(templ.title.toHtmlEscaped(), version.version.toHtmlEscaped());
    return reason.isEmpty() ? message : message + QLatin1Char(' ') + reason;
}

QString TemplatePresenter::failure_reason(const Pk::TemplateVersion &version,
                                          const tl::optional<CreationFailure> &failure) const
{
    if (!failure)
        return {};
    switch (failure->reason) {
    case CreationFailure::Reason::InstallRefused:
        // The size named in the message is the download and unpacked sizes added and then rounded
        // up.
        if (failure->packageError)
            return Pk::mapInstallPackageError(
                *failure->packageError,
                Pk::roundUpPackageSize(Pk::addPackageSizes(version.size, version.uncompressedSize)));
        return {};
    case CreationFailure::Reason::DownloadStopped:
        return tr("The download was stopped.");
    case CreationFailure::Reason::DownloadFailed:
        return tr("The download failed.");
    default:
        return {};
    }
}

bool TemplatePresenter::are_versions_compatible(const QString &a, const QString &b) const
{
    // Only an equal numeric comparison counts; versions that cannot be compared give no value and
    // so are not compatible.
    return Utils::versionCompare(a, b, Utils::VersionCompareMode::NumbersOnly) == tl::optional<qint8>(0);
}

} // namespace App
