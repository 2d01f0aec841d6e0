#pragma once

#include <browser/app/package/CatalogueFetches.h>
#include <browser/app/project_creator/CreationFailure.h>
#include <browser/app/template/TemplateUsers.h>
#include <base/Future.h>
#include <package/Error.h>
#include <package/Sdk.h>
#include <package/Template.h>
#include <project/Config.h>
#include <project/Enums.h>
#include <project/Project.h>
#include <project/Sdk.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace Fs {
class IFileSystem;
}
namespace Pk {
class SdkProvider;
class SdkRegistry;
class TemplateProvider;
class TemplateRegistry;
class TemplateService;
} // namespace Pk

namespace App {

namespace Models {
class CategoryModel;
class TemplateModel;
class VersionModel;
} // namespace Models

// The templates page ("Template"): the catalogue of the session joined with the template versions
// installed on disk and those that ship inside installed SDKs, as categories, cards and versions;
// further versions paged in on demand; installing, removing and importing versions; and the
// answers that the project dialogs need to turn a template version into a project configuration.
// Built once; init and deinit bracket each signed-in session. The references belong to the
// composition root and outlive it. GUI thread only.
class TemplatePresenter : public QObject
{
    Q_OBJECT

public:
    using FetchFuture = std::shared_ptr<Base::Future<tl::expected<void, Pk::Error>>>;

    TemplatePresenter(Pk::TemplateProvider &templateProvider, Pk::TemplateService &templateService,
                      Pk::TemplateRegistry &templateRegistry, Pk::SdkProvider &sdkProvider,
                      Pk::SdkRegistry &sdkRegistry, Fs::IFileSystem &fs, QObject *parent = nullptr);
    ~TemplatePresenter() override;

    void init();
    void deinit();
    // Completes once the models show the fetched catalogue: with success or the fetch's error.
    FetchFuture fetchTemplates();
    // Calls `callback` with the card image of every catalogue template that has a version for the
    // SDK version, in catalogue order; cards without a web picture are left out.
    void precacheThumbnails(const QString &sdk_version,
                            const std::function<void(const QUrl &)> &callback) const;

    // A queued project creation starts or stops depending on the version. The counts outlive the
    // rows, so a version shown again after a rebuild still shows as in use.
    void addTemplateUser(const QByteArray &id);
    void removeTemplateUser(const QByteArray &id);

    Q_INVOKABLE QAbstractItemModel *getCategoryModel() const;
    // A category's title: a known topic key translated, any other as served.
    Q_INVOKABLE QString topicCaption(const QString &topic) const;
    Q_INVOKABLE QAbstractItemModel *getTemplateModel() const;
    // One model a template, owned here: QML would collect a model it is handed without a parent,
    // and a view still showing it would fall empty.
    Q_INVOKABLE QAbstractItemModel *getVersionModel(const QString &template_name) const;
    Q_INVOKABLE bool hasMoreVersions(const QString &name) const;
    Q_INVOKABLE bool isLoadingVersions(const QString &name) const;
    Q_INVOKABLE void loadMoreVersions(const QString &name);
    Q_INVOKABLE void install(const QByteArray &template_id, const QString &installation_path);
    Q_INVOKABLE void uninstall(const QByteArray &template_id);
    Q_INVOKABLE void import(const QString &path);
    Q_INVOKABLE QString getTemplateDescription(const QString &template_name) const;
    Q_INVOKABLE bool isTemplateEmpty(const QString &name) const;
    Q_INVOKABLE bool areTemplatesSupported(const QByteArray &sdk_id) const;

    // The project configuration from a template version.
    Q_INVOKABLE QAbstractItemModel *getSdkModel(const QByteArray &template_name) const;
    Q_INVOKABLE QAbstractItemModel *getApiModel(const QByteArray &template_id) const;
    Q_INVOKABLE QAbstractItemModel *getPrecisionModel(const QByteArray &template_id) const;
    Q_INVOKABLE QAbstractItemModel *getBinariesTypeModel(const QByteArray &template_id) const;
    // Flags of Pr::Feature.
    Q_INVOKABLE int getFeatures(const QByteArray &sdk_id, Pr::AppApi api) const;
    Q_INVOKABLE QStringList getTemplatePlugins(const QByteArray &template_id,
                                               const QByteArray &sdk_ids) const;
    // A sort proxy that owns its plugin model; null without an SDK.
    Q_INVOKABLE QAbstractItemModel *getPluginModel(const QByteArray &template_id,
                                                   const QByteArray &sdk_id,
                                                   const QStringList &selected) const;
    // Whether the name and vendor are those of a sample plugin of the SDK, ignoring case: the
    // project dialogs refuse such a plugin name.
    Q_INVOKABLE bool isTemplatePlugin(const QString &plugin_vendor, const QString &plugin_name,
                                      const QByteArray &sdk_id) const;
    Q_INVOKABLE Pr::Config createConfig(const QByteArray &template_id, const QByteArray &sdk_id) const;
    Q_INVOKABLE Pr::AppTemplate toAppTemplate(Pr::AppApi api) const;
    Q_INVOKABLE QString getTemplateName(const QByteArray &template_id) const;
    Q_INVOKABLE QString getTemplateName(const QByteArray &sdk_id,
                                        const QVector<Pr::AppTemplate> &app_templates,
                                        Pr::AppApi api) const;
    Q_INVOKABLE QString getTemplateName(const Pr::Project &project, const Pr::Sdk &sdk) const;
    // The first version of the template, in its version order (the service's: newest first),
    // that supports the SDK version.
    Q_INVOKABLE QString getTemplateId(const QString &name, const QString &sdk_version) const;
    Q_INVOKABLE QByteArray findTemplateIdToUpgradeOn(const QByteArray &sdk_id,
                                                     const QVector<Pr::AppTemplate> &app_templates,
                                                     Pr::AppApi api) const;
    // The project's current version stays unless a newer one supports the new SDK.
    Q_INVOKABLE QByteArray findTemplateIdToUpgradeOn(const QString &template_name,
                                                     const QString &old_version,
                                                     const QString &sdk_version) const;
    Q_INVOKABLE QByteArray findTemplateIdToUpgradeOn(const Pr::Project &project,
                                                     const Pr::Sdk &sdk) const;
    // Every SDK version that some known version of the template supports, each once.
    Q_INVOKABLE QStringList getVersionList(const QString &template_name) const;
    Q_INVOKABLE bool isSdkInstalled(const QByteArray &sdk_id) const;
    Q_INVOKABLE bool isTemplateInstalled(const QByteArray &id) const;
    Q_INVOKABLE qulonglong getSdkSize(const QByteArray &sdk_id) const;
    // The version without its "_" suffix.
    Q_INVOKABLE QString getSdkVersion(const QByteArray &sdk_id) const;
    // The download size; 0 for a version known only from disk.
    Q_INVOKABLE qulonglong getTemplateSize(const QByteArray &id) const;
    Q_INVOKABLE QString getTemplateVersion(const QByteArray &template_id) const;

Q_SIGNALS:
    void errorOccurred(QString title, QString message);
    void hasMoreVersionsChanged(QString name, bool value);
    void isLoadingVersionsChanged(QString name, bool value);
    void sdkModelChanged(QString name);

private:
    // Whether an import that finds no template at all tells the user so.
    enum class EmptyImport { Report, Ignore };

    // The catalogue: the provider's kept list, whose versions grow page by page.
    const QVector<Pk::Template> &catalogue() const;
    // The merged template of the name, from the catalogue and every installed version; empty
    // when neither knows it.
    Pk::Template find_template(const QString &name) const;
    Pk::TemplateVersion find_version(const QByteArray &id) const;

    void on_fetch_templates_response(const Pk::Result<QVector<Pk::Template>> &result);
    // `session` is the one that asked for the page.
    void on_fetch_template_versions_response(const Pk::Result<QVector<Pk::TemplateVersion>> &result,
                                             const QString &name, quint64 session);
    void append_category_to_model(const QString &topic);
    void append_template_to_model(const Pk::Template &templ, const Pk::TemplateVersion &version);
    void append_version_to_model(const Pk::TemplateVersion &version);
    void on_template_added(const QByteArray &id);
    void on_template_removed(const QByteArray &id);
    void on_template_installed(const QByteArray &id, const QString &path);
    void on_template_uninstalled(const QByteArray &id, const QString &path);
    void on_sdk_added(const QByteArray &sdk_id);
    void on_sdk_about_to_be_removed(const QByteArray &sdk_id);
    void renew_sdk_choices();
    void invalidate_cache();
    void restore_template_image(const QString &name);
    void import_templates(const QString &path, EmptyImport empty);
    void import_folder_of_templates(const QString &path, EmptyImport empty);
    // Whether a card of the category is left, its letter case aside.
    bool has_card_of_category(const QString &category) const;
    void set_loading(const QString &name, bool loading);
    // What the user reads when a version could not be installed, and why when that is known.
    QString download_error(const Pk::Template &templ, const Pk::TemplateVersion &version,
                           const QString &reason) const;
    QString failure_reason(const Pk::TemplateVersion &version, const tl::optional<CreationFailure> &failure) const;

    tl::optional<Pk::Sdk> get_sdk(const QByteArray &sdk_id) const;
    // The SDK only when it is installed, as the project rules read it.
    tl::optional<Pr::Sdk> get_installed_sdk(const QByteArray &sdk_id) const;
    tl::optional<QByteArray> find_newest_installed_template_id(const QString &name,
                                                               const QString &sdk_version) const;
    tl::optional<QByteArray> find_newest_available_template_id(const QString &name,
                                                               const QString &sdk_version) const;
    QString map_to_default_template_name(const Pk::Sdk &sdk,
                                         const QVector<Pr::AppTemplate> &app_templates,
                                         Pr::AppApi api) const;
    bool are_versions_compatible(const QString &a, const QString &b) const;

    Pk::TemplateProvider &m_templateProvider;
    Pk::TemplateService &m_templateService;
    Pk::TemplateRegistry &m_templateRegistry;
    Pk::SdkProvider &m_sdkProvider;
    Pk::SdkRegistry &m_sdkRegistry;
    Fs::IFileSystem &m_fs;
    std::unique_ptr<Models::CategoryModel> m_categoryModel;
    std::unique_ptr<Models::TemplateModel> m_templateModel;
    std::unique_ptr<Models::VersionModel> m_versionModel;
    mutable QHash<QString, QAbstractItemModel *> m_versionModelsByTemplate;
    mutable Pk::Template m_templateCache;
    QHash<QString, bool> m_loadingVersions;
    TemplateUsers m_users;
    // What init connected, and deinit cuts; the presenter's own signals keep their receivers.
    std::vector<QMetaObject::Connection> m_sessionConnections;
    CatalogueFetches m_fetches;
    // Raised by deinit: a page of versions asked for in an earlier session ends no loading of this
    // one.
    quint64 m_session = 0;
    // Whether the models show the catalogue of this session, which is the provider's kept list.
    bool m_showsCatalogue = false;
};

} // namespace App
