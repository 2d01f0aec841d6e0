/*
 * Runs the templates page QML tests over the real TemplatePresenter, template and SDK providers,
 * template service and registries, all built on one ServiceFixture and its scripted REST client.
 * Driver owns that object graph and turns QML lists of maps into REST records, package folders on
 * disk and registry imports. Fetches are started first and then answered through the fixture's
 * reply calls, so results depend on that order. reset returns everything to an empty catalogue
 * with no installed packages and no recorded calls.
 */
#include <browser/app/template/TemplatePresenter.h>

#include <base/QmlModules.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/package/ServiceFixture.h>
#include <fakes/package/TemplatePackages.h>
#include <fakes/qml/QuickSetup.h>
#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/TemplateService.h>
#include <package/TemplateProvider.h>
#include <project/QmlRegistration.h>
#include <rest/records/CatalogueRecords.h>
#include <rest/records/TemplateRecords.h>

#include <QAbstractItemModel>
#include <QByteArrayList>
#include <QDir>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml>

#include <chrono>
#include <memory>
#include <utility>

namespace {

// The top-level folders that every written SDK package gets.
const QStringList SDK_FOLDERS{"bin/", "data/", "include/", "source/", "utils/"};
// The single product carried by every template record, catalogue SDK and package manifest written
// here.
const QByteArray PRODUCT = "tier2_bin_pro";

// The templates page over the real presenter, providers, template service and registries, with a
// scripted REST client. The tests set the scene through "Driver".
class Driver : public QObject
{
    Q_OBJECT

public:
    // init pairs with deinit in the destructor. The presenter is declared last, so it is built
    // after and destroyed before everything it refers to.
    Driver() { m_presenter.init(); }
    ~Driver() override { m_presenter.deinit(); }

    App::TemplatePresenter &presenter() { return m_presenter; }

    // The catalogue of templates {name, category, title, description, versionsCount, versions: [...]}.
    Q_INVOKABLE bool fetchCatalogue(const QVariantList &templates)
    {
        QVector<Rest::Template> records;
        for (const QVariant &item : templates) {
            const QVariantMap values = item.toMap();
            Rest::Template record;
            record.name = values.value(QStringLiteral("name")).toString();
            // Missing keys take defaults: category "Games", title equal to name, and versionsCount
            // equal to the number of versions given. So {name: "runner", versions: [a, b]} yields
            // title "runner" and versionsCount 2.
            record.category = values.value(QStringLiteral("category"), QStringLiteral("Games")).toString();
            record.title = values.value(QStringLiteral("title"), record.name).toString();
            record.description = values.value(QStringLiteral("description")).toString();
            record.products = {PRODUCT};
            for (const QVariant &version : values.value(QStringLiteral("versions")).toList())
                record.versions << Fakes::templateVersionRecord(record.name, version.toMap());
            record.versionsCount = values.value(QStringLiteral("versionsCount"), record.versions.size()).toInt();
            records << record;
        }
        // The fetch starts before the reply so that the reply has a pending request to answer. The
        // result is true only if the reply was taken and the future is already ready with a value.
        const auto future = m_presenter.fetchTemplates();
        return m_fixture.rest.templates.reply(records) && future->isReady() && future->value().has_value();
    }
    // Answers the pending page of versions of the template.
    Q_INVOKABLE bool replyVersions(const QString &name, const QVariantList &versions)
    {
        QVector<Rest::TemplateVersion> records;
        for (const QVariant &version : versions)
            records << Fakes::templateVersionRecord(name, version.toMap());
        // True if a pending version-page request took these records.
        return m_fixture.rest.templateVersions.reply(records);
    }
    // Counts version-page requests since the last reset.
    Q_INVOKABLE int versionPagesAsked() const { return m_fixture.rest.templateVersionsCalls.size(); }
    // Catalogue SDKs {id, version}, each of the templates' product.
    Q_INVOKABLE bool fetchSdks(const QVariantList &sdks)
    {
        Rest::SdkDict records;
        for (const QVariant &item : sdks) {
            const QVariantMap values = item.toMap();
            Rest::Sdk sdk;
            // Only name, id and version come from QML, with name defaulting to Tessel; every other
            // field is fixed, and records are keyed by internal id.
            sdk.name = values.value(QStringLiteral("name"), QStringLiteral("Tessel")).toString();
            sdk.internalId = values.value(QStringLiteral("id")).toString();
            sdk.version = values.value(QStringLiteral("version")).toString();
            sdk.os = QStringLiteral("linux");
            sdk.edition = QStringLiteral("tessel");
            sdk.type = QStringLiteral("bin_pro");
            sdk.internalVersion = QStringLiteral("58");
            sdk.size = QStringLiteral("1048576");
            sdk.products = QStringList{QString::fromLatin1(PRODUCT)};
            records.insert(sdk.internalId, sdk);
        }
        // Started first, as with the catalogue, so that the reply meets a pending fetch.
        m_sdkProvider.fetch();
        return m_fixture.rest.sdks.reply(records);
    }
    // An installed SDK with the templates inside it (which ship with it); its id.
    Q_INVOKABLE QString installSdk(const QString &id, const QString &version, const QStringList &templates = {})
    {
        // Written to sdks/<id> under the fixture path, with the manifest carrying the id, the
        // version and PRODUCT.
        const QString folder = m_fixture.path(QStringLiteral("sdks/") + id);
        if (!Fakes::writePackageFolder(folder,
                                       Fakes::packageManifest(Fakes::PackageKind::Sdk,
                                                              {{"internal_id", id.toUtf8()},
                                                               {"version", version.toUtf8()},
                                                               {"internal_version", "58"},
                                                               {"products", "<product>" + PRODUCT + "</product>"}}),
                                       {}, SDK_FOLDERS))
            return {};
        for (const QString &name : templates) {
            // Each template goes into templates/<name> inside the SDK at version 1.0.0_1, with the
            // SDK version as its dependency. Names starting with "empty" set the flag that follows
            // the dependency.
            if (!Fakes::writeTemplatePackage(QDir(folder).filePath(QStringLiteral("templates/") + name), name,
                                             QStringLiteral("1.0.0_1"), version,
                                             name.startsWith(QLatin1String("empty")), PRODUCT))
                return {};
        }
        // Imported only once the templates are inside the folder.
        const auto imported = m_sdks.import(folder);
        return imported ? QString::fromUtf8(*imported) : QString();
    }
    // An installed copy of a catalogue version; its id.
    Q_INVOKABLE QString installTemplate(const QString &name, const QString &version, const QString &dependency)
    {
        // For name "runner" and version "1.2.0_1" the folder is templates/runner-1.2.0_1, so two
        // versions of one template never share a folder.
        const QString folder = m_fixture.path(QStringLiteral("templates/") + name + QLatin1Char('-') + version);
        if (!Fakes::writeTemplatePackage(folder, name, version, dependency, false, PRODUCT))
            return {};
        const auto imported = m_templates.import(folder);
        return imported ? QString::fromUtf8(*imported) : QString();
    }
    // A template folder that is not registered, as the user picks it to import; its path.
    Q_INVOKABLE QString writeTemplateFolder(const QString &name, const QString &version, const QString &dependency)
    {
        // Only written to picked/<name>, never imported; a second call with the same name writes
        // into the same folder.
        const QString folder = m_fixture.path(QStringLiteral("picked/") + name);
        return Fakes::writeTemplatePackage(folder, name, version, dependency, false, PRODUCT) ? folder : QString();
    }
    Q_INVOKABLE void addUser(const QString &id) { m_presenter.addTemplateUser(id.toUtf8()); }
    Q_INVOKABLE void removeUser(const QString &id) { m_presenter.removeTemplateUser(id.toUtf8()); }
    // The template downloads asked for, each "<id> <destination>".
    Q_INVOKABLE QStringList templateDownloads() const
    {
        QStringList calls;
        for (const auto &call : m_fixture.rest.downloadCalls) {
            // Keeps only downloadTemplate calls; each entry is the id, a space and the
            // destination.
            if (call.operation == "downloadTemplate")
                calls << QString::fromUtf8(call.id) + QLatin1Char(' ') + call.destination;
        }
        return calls;
    }
    Q_INVOKABLE QString path(const QString &relative) const { return m_fixture.path(relative); }
    // Sorts a list again, as its sort proxy does when a row changes; QML cannot call sort itself.
    Q_INVOKABLE void sort(QAbstractItemModel *model, Qt::SortOrder order) { model->sort(0, order); }
    // Forgets the catalogue, the installed SDKs and templates, and the calls.
    Q_INVOKABLE void reset()
    {
        // The presenter is deinitialised before the registries are emptied and initialised again
        // afterwards. Ending with a fetch answered by an empty catalogue leaves no request pending
        // for the next test.
        m_presenter.deinit();
        removeAll(m_templates);
        removeAll(m_sdks);
        m_fixture.rest.downloadCalls.clear();
        m_fixture.rest.templateVersionsCalls.clear();
        m_presenter.init();
        m_presenter.fetchTemplates();
        m_fixture.rest.templates.reply({});
    }

private:
    template <class Registry>
    static void removeAll(Registry &registry)
    {
        QByteArrayList ids;
        // Ids are collected first and removed afterwards, so the registry never changes while it
        // is being iterated.
        for (auto it = registry.begin(); it != registry.end(); ++it)
            ids << it.key();
        for (const QByteArray &id : std::as_const(ids))
            registry.remove(id);
    }

    // Members are constructed in declaration order and destroyed in reverse, so the fixture
    // outlives every member built on it.
    Fakes::ServiceFixture m_fixture;
    Pk::TemplateProvider m_provider{m_fixture.rest};
    Pk::SdkProvider m_sdkProvider{m_fixture.rest};
    Pk::TemplateService m_service{m_fixture.fs, m_fixture.config, m_fixture.rest, nullptr,
                                  std::chrono::milliseconds(10)};
    // Each registry keeps its installed list in the fixture config under its own key.
    Pk::TemplateRegistry m_templates{m_fixture.fs, m_fixture.config, QStringLiteral("template/installed")};
    Pk::SdkRegistry m_sdks{m_fixture.fs, m_fixture.config, QStringLiteral("sdk/installed")};
    App::TemplatePresenter m_presenter{m_provider, m_service, m_templates, m_sdkProvider, m_sdks, m_fixture.fs};
};

class TemplateSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        Pr::registerQmlTypes();
        // Created before the two registrations below, which take its address and that of its
        // presenter.
        m_driver = std::make_unique<Driver>();
        registerBrowserInstance("Template", &m_driver->presenter());
        registerBrowserInstance("Driver", m_driver.get());
        const QDir here(QStringLiteral(QUICK_TEST_SOURCE_DIR));
        // Paths are resolved against the test source directory; the lambda holds here by
        // reference, so it is used only inside this function.
        const auto registerStandIn = [&here](const char *file, const char *name) {
            qmlRegisterSingletonType(QUrl::fromLocalFile(here.filePath(QString::fromLatin1(file))), browser.uri,
                                     browser.versionMajor, browser.versionMinor, name);
        };
        registerStandIn("standins/Project.qml", "Project");
        registerStandIn("standins/Settings.qml", "Settings");
        // The Sdk and Browser QML files come from sibling test folders.
        registerStandIn("../assetdemo/standins/Sdk.qml", "Sdk");
        registerStandIn("../browser/standins/Browser.qml", "Browser");
    }

private:
    std::unique_ptr<Driver> m_driver;
};

} // namespace

int main(int argc, char **argv)
{
    TemplateSetup setup;
    // The exit code is the result of runQuickTests for the "qml_template" run.
    return Fakes::runQuickTests(argc, argv, "qml_template", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_template.moc"
