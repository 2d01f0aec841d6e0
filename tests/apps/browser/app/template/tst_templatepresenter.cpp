/*
 * Qt Test cases that drive App::TemplatePresenter against real template and SDK providers, a
 * template service and two registries, with a scripted REST client and a fake file system from
 * Fakes::ServiceFixture. Page builds this whole set for one test, calling init in its constructor
 * and deinit in its destructor. Its helpers write template or SDK folders to disk and register
 * them, answer catalogue fetches, and read the presenter's models back as string lists, so each
 * test compares plain text. versionId gives catalogue records and installed manifests the same id
 * for one version, which is how a catalogue row and an installed copy merge.
 */
#include <browser/AppNamespace.h>
#include <browser/app/template/SdkChoiceModels.h>
#include <browser/app/template/TemplatePresenter.h>
#include <browser/app/template/models/TemplateModels.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/package/ServiceFixture.h>

#include <package/ErrorText.h>
#include <package/PackageSize.h>
#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/TemplateService.h>
#include <package/TemplateProvider.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>
#include <project/PluginRules.h>
#include <project/models/PluginModel.h>
#include <project/provider/PackageProvider.h>
#include <project/sdkmeta/SdkMetaProvider.h>
#include <qtextras/modelview/KeyValueModel.h>
#include <rest/records/CatalogueRecords.h>
#include <rest/records/TemplateRecords.h>
#include <tbb/Queue.h>

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <chrono>
#include <memory>

using App::Models::TemplateModel;
using App::Models::VersionModel;

namespace {

// The id that an installed folder's manifest gives a version, so that catalogue versions and
// installed copies can be the same version.
QByteArray versionId(const QByteArray &name, const QByteArray &version, const QByteArray &os = "linux")
{
    // The parts are joined with no separator: versionId("fp", "1.0.0_1") gives
    // "template_fp1.0.0_1linux".
    return "template_" + name + version + os;
}

// One catalogue version record. It supports SDK 2.19.0 by default, the version most tests query.
// Its sizes are 1000 and 3000 uncompressed, which refusedInstallSaysSo adds up to get the space it
// expects, and its API key "csdnc" is the one apiKeys overrides.
Rest::TemplateVersion restVersion(const QByteArray &name, const QByteArray &version,
                                  const QStringList &dependencies = {QStringLiteral("2.19.0")},
                                  const QString &os = QStringLiteral("linux"))
{
    Rest::TemplateVersion record;
    record.id = versionId(name, version, os.toLatin1());
    record.version = QString::fromLatin1(version);
    record.os = os;
    record.dependency = dependencies;
    record.api = QStringList{QStringLiteral("csdnc")};
    record.size = 1000;
    record.uncompressedSize = 3000;
    record.isAvailable = true;
    return record;
}

// A negative versionsCount means the record's own version count. A larger number tells the
// presenter that the service holds more versions than this first page, which the paging tests rely
// on: five versions listed with a count of 12 leave seven to load. The product tier2_bin_pro
// matches the product Page::sdk writes into SDK manifests.
Rest::Template restTemplate(const QString &name, const QString &topic,
                            const QVector<Rest::TemplateVersion> &versions, int versionsCount = -1)
{
    Rest::Template record;
    record.name = name;
    record.category = topic;
    record.title = name.toUpper();
    record.description = QStringLiteral("About ") + name;
    record.cardImage = QStringLiteral("https://h/") + name + QStringLiteral(".png");
    record.products = {"tier2_bin_pro"};
    record.versions = versions;
    record.versionsCount = versionsCount < 0 ? versions.size() : versionsCount;
    return record;
}

// Builds count consecutive build numbers from first. For example, ("fp", 6, 2) gives versions
// 1.0.0_6 and 1.0.0_7.
QVector<Rest::TemplateVersion> restVersions(const QByteArray &name, int first, int count,
                                            const QString &os = QStringLiteral("linux"))
{
    QVector<Rest::TemplateVersion> versions;
    for (int build = first; build < first + count; ++build)
        versions << restVersion(name, "1.0.0_" + QByteArray::number(build), {QStringLiteral("2.19.0")}, os);
    return versions;
}

// The subfolder list handed to Fakes::writePackageFolder for each SDK folder that Page::sdk
// writes.
const QStringList SDK_FOLDERS{"bin/", "data/", "include/", "source/", "utils/"};

// The templates page over the real providers, template service and registries, with a scripted
// REST client.
struct Page
{
    // The members are built in declaration order before this body runs, so the presenter's
    // references point at live objects when init is called. The destructor body runs deinit before
    // any member is destroyed.
    Page() { presenter.init(); }
    ~Page() { presenter.deinit(); }

    // Answers the catalogue fetch with the templates; the fetch's own result.
    tl::expected<void, Pk::Error> fetch(const QVector<Rest::Template> &templates)
    {
        // The request must be open before the scripted reply is given.
        // failedFetchKeepsInstalledRows checks that the future is ready once reply returns, so
        // value() here reads a finished result.
        const auto future = presenter.fetchTemplates();
        f.rest.templates.reply(templates);
        return future->value();
    }

    // A template folder with the manifest's elements, registered; its id.
    QByteArray installed(const QString &folder, const QByteArray &name, const QByteArray &version,
                         const Fakes::ManifestElements &more = {},
                         const QList<QPair<QString, QByteArray>> &images = {})
    {
        // Returns an empty id on any failure, so callers test the result with isEmpty.
        if (!writeTemplate(folder, name, version, more, images))
            return {};
        // A failed registration also yields an empty QByteArray.
        const auto id = registry.import(folder);
        return id ? *id : QByteArray();
    }

    // Static so that import() can write folders without registering them. The elements in more are
    // appended after the defaults. The tests rely on a later element taking over from a default:
    // cacheFollowsRegistryChanges expects dependency 2.18.0, not 2.19.0.
    static bool writeTemplate(const QString &folder, const QByteArray &name, const QByteArray &version,
                              const Fakes::ManifestElements &more = {},
                              const QList<QPair<QString, QByteArray>> &images = {})
    {
        Fakes::ManifestElements elements{{"name", name}, {"version", version}, {"title", name.toUpper()},
                                         {"topic", "Base"}, {"dependency", "2.19.0"}};
        elements += more;
        return Fakes::writePackageFolder(folder, Fakes::packageManifest(Fakes::PackageKind::Template, elements),
                                         images);
    }

    // An SDK folder of a release with templates, the given ones below "templates", registered;
    // its id.
    QByteArray sdk(const QString &folder, const QByteArray &internalId, const QByteArray &version,
                   const QByteArrayList &templates = {})
    {
        // The internal_version and the product tier2_bin_pro go into the SDK's manifest. The
        // product is the one restTemplate gives every catalogue template, so sdkModel can match
        // the two.
        if (!Fakes::writePackageFolder(folder,
                                       Fakes::packageManifest(Fakes::PackageKind::Sdk,
                                                              {{"internal_id", internalId}, {"version", version},
                                                               {"internal_version", "58"},
                                                               {"products", "<product>tier2_bin_pro</product>"}}),
                                       {}, SDK_FOLDERS))
            return {};
        // Each template is written at version 1.0.0_1 into templates/<name> before the SDK is
        // registered. Its id is therefore versionId(name, "1.0.0_1"), and sdkTemplatesAreImported
        // can count the registered templates right after sdks.import returns.
        for (const QByteArray &name : templates) {
            if (!writeTemplate(Fs(folder).filePath("templates/" + name), name, "1.0.0_1"))
                return {};
        }
        const auto id = sdks.import(folder);
        return id ? *id : QByteArray();
    }

    using Fs = QDir;

    // Reads column 0 of every row as text for one role. It serves category, card and plugin models
    // alike.
    static QStringList column(const QAbstractItemModel &model, int role)
    {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.index(row, 0).data(role).toString();
        return values;
    }

    QStringList categories() const
    {
        return column(*categoryModel, App::Models::CategoryModel::NameRole);
    }
    // The template model belongs to the presenter, so it is read in place without being wrapped.
    QStringList cards() const { return column(*presenter.getTemplateModel(), TemplateModel::NameRole); }
    QString card(const QString &name, int role) const
    {
        const QAbstractItemModel &model = *presenter.getTemplateModel();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data(TemplateModel::NameRole).toString() == name)
                return model.index(row, 0).data(role).toString();
        }
        return QStringLiteral("<none>");
    }
    // Each version row of the template as "id" with " installed" and " used" when so.
    QStringList versions(const QString &name = QStringLiteral("fp")) const
    {
        // The presenter owns the model.
        const QAbstractItemModel *versionModel = presenter.getVersionModel(name);
        QStringList rows;
        // Row order is kept as the model gives it, so tests also check the order of versions.
        for (int row = 0; row < versionModel->rowCount(); ++row) {
            const QModelIndex index = versionModel->index(row, 0);
            rows << QString::fromLatin1(index.data(App::IdRole).toByteArray())
                        + (index.data(VersionModel::IsInstalledRole).toBool() ? " installed" : "")
                        + (index.data(VersionModel::IsBeingUsedRole).toBool() ? " used" : "");
        }
        return rows;
    }

    // The fixture comes first and the presenter after everything it takes by reference, so all of
    // them outlive the presenter.
    Fakes::ServiceFixture f;
    Pk::TemplateProvider provider{f.rest};
    Pk::SdkProvider sdkProvider{f.rest};
    Pk::TemplateService service{f.fs, f.config, f.rest, nullptr, std::chrono::milliseconds(10)};
    // Installed templates and SDKs are recorded under separate config keys.
    Pk::TemplateRegistry registry{f.fs, f.config, QStringLiteral("template/installed")};
    Pk::SdkRegistry sdks{f.fs, f.config, QStringLiteral("sdk/installed")};
    App::TemplatePresenter presenter{provider, service, registry, sdkProvider, sdks, f.fs};
    // The caller owns the category model. Declared last, it is destroyed first, before the
    // presenter that made it.
    std::unique_ptr<QAbstractItemModel> categoryModel{presenter.getCategoryModel()};
};

// Takes ownership of a model that a presenter getter returns and deletes it on return. Each row
// reads as "<int key> <value>", the same form as apiRow.
QStringList keyValueRows(QAbstractItemModel *model)
{
    std::unique_ptr<QAbstractItemModel> owned(model);
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows << QString::number(index.data(QtExtras::KeyValueModelRoles::KeyRole).toInt()) + QLatin1Char(' ')
                    + index.data(QtExtras::KeyValueModelRoles::ValueRole).toString();
    }
    return rows;
}

// One expected API row in keyValueRows' form, such as the C# key's number followed by its display
// text.
QString apiRow(Pr::AppApi api)
{
    return QString::number(int(api)) + QLatin1Char(' ') + Pr::toDisplayString(api);
}

// The text messagesOf makes of an import error: the title "Import Template", ": ", then the mapped
// message for a template.
QString errorOf(Pk::Error error)
{
    return QStringLiteral("Import Template: ") + Pk::mapImportPackageError(error, QStringLiteral("template"));
}

// Joins each emission's first two arguments, the title and the message, with ": ".
QStringList messagesOf(const QSignalSpy &spy)
{
    QStringList messages;
    for (const auto &arguments : spy)
        messages << arguments.at(0).toString() + QStringLiteral(": ") + arguments.at(1).toString();
    return messages;
}

// The log line expected for each template that fails to import, with %1 being the mapped error.
const QString IMPORT_WARNING = QStringLiteral("Error (%1) occurred during importing template");

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that its namesake runs
// once per row.
class tst_TemplatePresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Waits until the shared task queue has no work left, so background work started by the tests
    // ends before the process does.
    void cleanupTestCase() { QTRY_VERIFY(Tbb::Queue::instance()->isIdle()); }

    // Catalogue.

    void fetchedTwiceAddsNothing()
    {
        // Fetching the same catalogue twice must leave one card and one version row per record.
        Page page;
        const QVector<Rest::Template> catalogue{
            restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1"), restVersion("fp", "1.0.0_2")}),
            restTemplate("ig", "base", {restVersion("ig", "1.0.0_1")}),
            restTemplate("vr", "Sim", {restVersion("vr", "1.0.0_1")})};
        QVERIFY(page.fetch(catalogue));
        QVERIFY(page.fetch(catalogue));
        // ig's topic "base" differs from fp's "Base" only in letter case, and the expected list
        // has a single "Base" entry.
        QCOMPARE(page.categories(), (QStringList{"Base", "Sim"}));
        QCOMPARE(page.cards(), (QStringList{"fp", "ig", "vr"}));
        // Exactly the template's own versions.
        QCOMPARE(page.versions("f"), QStringList{});
        QCOMPARE(page.versions(), (QStringList{versionId("fp", "1.0.0_1"), versionId("fp", "1.0.0_2")}));
    }

    // A record that claims three versions but carries none trips the presenter's soft assertion,
    // yields no card, and still lets the fetch succeed.
    void templateWithoutVersionsIsSkipped()
    {
        Page page;
        Fakes::expectSoftAssertion("!value.versions.isEmpty()");
        QVERIFY(page.fetch({restTemplate("empty", "Base", {}, 3), restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")})}));
        QCOMPARE(page.cards(), QStringList{"fp"});
    }

    void blankTopicIsOther_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral("  ");
    }

    // Both an empty and a whitespace-only topic are expected to land in the "Other" category, as a
    // category row and on the card.
    void blankTopicIsOther()
    {
        QFETCH(QString, topic);
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", topic, {restVersion("fp", "1.0.0_1")})}));
        QCOMPARE(page.categories(), QStringList{"Other"});
        QCOMPARE(page.card("fp", TemplateModel::CategoryNameRole), QStringLiteral("Other"));
    }

    void failedFetchKeepsInstalledRows()
    {
        // A registered copy exists before any fetch, so a failed fetch must keep its card and its
        // installed row.
        Page page;
        const QByteArray id = page.installed(page.f.path("disk/robot"), "robot", "1.0.0_1");
        QVERIFY(!id.isEmpty());
        const auto future = page.presenter.fetchTemplates();
        page.f.rest.templates.reply(tl::make_unexpected(Rest::Error(Rest::Error::NetworkError, {})));
        QVERIFY(future->isReady());
        const tl::expected<void, Pk::Error> fetched = future->value();
        QVERIFY(!fetched);
        // A network error from the REST client surfaces as Pk::Error::FetchFailed.
        QCOMPARE(int(fetched.error()), int(Pk::Error::FetchFailed));
        QCOMPARE(page.cards(), QStringList{"robot"});
        QCOMPARE(page.versions("robot"), QStringList{id + " installed"});
    }

    // Paging.

    void pagesFollowUntilTheProviderSaysNoMore()
    {
        // Traced counts: the first page holds 5 versions. The second page holds 2 Linux and 3
        // Windows versions, making 10 of 12, so more remain. The third page adds 2, making 12, and
        // paging ends. Only Linux versions become rows: 5 + 2 + 2 = 9.
        Page page;
        // 12 versions on the service, 3 of them for Windows only, the first page of 5 all Linux.
        QVERIFY(page.fetch({restTemplate("fp", "Base", restVersions("fp", 1, 5), 12)}));
        QVERIFY(page.presenter.hasMoreVersions("fp"));
        QSignalSpy more(&page.presenter, &App::TemplatePresenter::hasMoreVersionsChanged);
        QSignalSpy sdkModel(&page.presenter, &App::TemplatePresenter::sdkModelChanged);

        page.presenter.loadMoreVersions("fp");
        QVERIFY(page.presenter.isLoadingVersions("fp"));
        QVERIFY(page.f.rest.templateVersions.reply(restVersions("fp", 6, 2) + restVersions("fp", 8, 3, "windows")));
        QVERIFY(!page.presenter.isLoadingVersions("fp"));
        QVERIFY(page.presenter.hasMoreVersions("fp"));
        // hasMoreVersionsChanged fires only when the answer flips, so not on a page that leaves it
        // true. sdkModelChanged fires once per page that adds versions.
        QCOMPARE(more.size(), 0);
        QCOMPARE(sdkModel.size(), 1);

        page.presenter.loadMoreVersions("fp");
        QVERIFY(page.f.rest.templateVersions.reply(restVersions("fp", 11, 2)));
        QVERIFY(!page.presenter.hasMoreVersions("fp"));
        QCOMPARE(more.size(), 1);
        QCOMPARE(more.at(0), (QVariantList{"fp", false}));
        QCOMPARE(sdkModel.size(), 2);
        QCOMPARE(page.versions().size(), 9);
        QCOMPARE(page.f.rest.templateVersionsCalls.size(), 2);
        // The second request skips 10, counting the Windows versions received, even though only 9
        // rows show.
        QCOMPARE(page.f.rest.templateVersionsCalls.at(1).skip, 10);
    }

    void emptyLastPageEndsPaging()
    {
        // An empty page ends paging even though only 5 of the announced 12 versions arrived. Since
        // it adds nothing, the SDK model is not renewed.
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", restVersions("fp", 1, 5), 12)}));
        QSignalSpy more(&page.presenter, &App::TemplatePresenter::hasMoreVersionsChanged);
        QSignalSpy sdkModel(&page.presenter, &App::TemplatePresenter::sdkModelChanged);
        page.presenter.loadMoreVersions("fp");
        QVERIFY(page.f.rest.templateVersions.reply(QVector<Rest::TemplateVersion>{}));
        QVERIFY(!page.presenter.hasMoreVersions("fp"));
        QCOMPARE(more.size(), 1);
        QCOMPARE(sdkModel.size(), 0);
    }

    void onePageRequestPerNameAtATime()
    {
        // While a page request for a name is open, a second call makes no request and emits no
        // second loading change.
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", restVersions("fp", 1, 5), 12)}));
        QSignalSpy loading(&page.presenter, &App::TemplatePresenter::isLoadingVersionsChanged);
        page.presenter.loadMoreVersions("fp");
        page.presenter.loadMoreVersions("fp");
        QCOMPARE(page.f.rest.templateVersionsCalls.size(), 1);
        QCOMPARE(loading.size(), 1);
    }

    void unknownNameSetsAndClearsTheFlag()
    {
        // A name the catalogue does not know makes no request, but the flag is still raised and
        // lowered, so the loading signal fires twice and ends with false.
        Page page;
        QSignalSpy loading(&page.presenter, &App::TemplatePresenter::isLoadingVersionsChanged);
        page.presenter.loadMoreVersions("nobody");
        QCOMPARE(loading.size(), 2);
        QCOMPARE(loading.at(1), (QVariantList{"nobody", false}));
        QVERIFY(!page.presenter.isLoadingVersions("nobody"));
        QCOMPARE(page.f.rest.templateVersionsCalls.size(), 0);
    }

    void failedPageKeepsHasMore()
    {
        // A failed page lowers the loading flag but keeps hasMoreVersions, so a retry makes a
        // second request.
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", restVersions("fp", 1, 5), 12)}));
        QSignalSpy more(&page.presenter, &App::TemplatePresenter::hasMoreVersionsChanged);
        page.presenter.loadMoreVersions("fp");
        QVERIFY(page.f.rest.templateVersions.reply(tl::make_unexpected(Rest::Error(Rest::Error::NetworkError, {}))));
        QVERIFY(!page.presenter.isLoadingVersions("fp"));
        QVERIFY(page.presenter.hasMoreVersions("fp"));
        QCOMPARE(more.size(), 0);
        page.presenter.loadMoreVersions("fp");
        QCOMPARE(page.f.rest.templateVersionsCalls.size(), 2);
    }

    // A sign-out cuts the catalogue requests of its session: what answers later fills no list of
    // a signed-out page.
    void requestsOfAnEndedSessionChangeNothing()
    {
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", restVersions("fp", 1, 5), 12)}));
        page.presenter.loadMoreVersions("fp");
        const auto fetched = page.presenter.fetchTemplates();
        // deinit runs with both a page request and a catalogue fetch still open. The replies come
        // afterwards, and each list must stay empty.
        page.presenter.deinit();
        QVERIFY(page.f.rest.templateVersions.reply(restVersions("fp", 6, 2)));
        QVERIFY(page.f.rest.templates.reply(QVector<Rest::Template>{restTemplate("ig", "More", restVersions("ig", 1, 1))}));
        QVERIFY(fetched->isReady());
        QCOMPARE(page.cards(), QStringList());
        QCOMPARE(page.categories(), QStringList());
        QCOMPARE(page.versions(), QStringList());
        QVERIFY(!page.presenter.isLoadingVersions("fp"));
        // Started again so that Page's destructor calls deinit on a running presenter.
        page.presenter.init();
    }

    // The next session's catalogue is the provider's list, into which a page asked for earlier may
    // still come: the version rows follow that list.
    void pageOfAnEarlierSessionReachesTheVersionRows()
    {
        // One reply arrives while two page requests are open, one from each session. The
        // provider's list grows to 7 (5 + 2) and the rows follow it, while this session's loading
        // flag stays set and no loading change is emitted.
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", restVersions("fp", 1, 5), 12)}));
        page.presenter.loadMoreVersions("fp");
        page.presenter.deinit();
        page.presenter.init();
        QVERIFY(page.fetch({restTemplate("fp", "Base", restVersions("fp", 1, 5), 12)}));
        page.presenter.loadMoreVersions("fp");
        QSignalSpy loading(&page.presenter, &App::TemplatePresenter::isLoadingVersionsChanged);
        QVERIFY(page.f.rest.templateVersions.reply(restVersions("fp", 6, 2)));
        QCOMPARE(page.provider.getTemplateVersions("fp").size(), 7);
        QCOMPARE(page.versions().size(), 7);
        // The page asked for in this session still loads.
        QVERIFY(page.presenter.isLoadingVersions("fp"));
        QCOMPARE(loading.size(), 0);
    }

    void installedOnlyTemplateHasNoMoreVersions()
    {
        // A template known only from disk has no catalogue count, so the presenter reports no
        // further versions for it.
        Page page;
        QVERIFY(!page.installed(page.f.path("disk/robot"), "robot", "1.0.0_1").isEmpty());
        QVERIFY(!page.presenter.hasMoreVersions("robot"));
    }

    // Lookups.

    void catalogueAndInstalledVersionsMerge()
    {
        // The catalogue has 1.0.0_2 and the disk has 1.0.0_1 of the same template, and both
        // support 2.19.0 by default.
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_2")})}));
        const QByteArray disk = page.installed(page.f.path("disk/fp"), "fp", "1.0.0_1");
        QVERIFY(!disk.isEmpty());
        QCOMPARE(page.presenter.getTemplateVersion(versionId("fp", "1.0.0_2")), QStringLiteral("1.0.0_2"));
        QCOMPARE(page.presenter.getTemplateVersion(disk), QStringLiteral("1.0.0_1"));
        // The size comes from the catalogue record's size field. The copy known only from disk has
        // no record and reads 0.
        QCOMPARE(page.presenter.getTemplateSize(versionId("fp", "1.0.0_2")), 1000ULL);
        QCOMPARE(page.presenter.getTemplateSize(disk), 0ULL);
        // The newest first, as the service lists them, then the copy on disk.
        QCOMPARE(page.presenter.getTemplateId("fp", "2.19.0"), QString::fromLatin1(versionId("fp", "1.0.0_2")));
        QCOMPARE(page.versions(), (QStringList{versionId("fp", "1.0.0_2"), disk + " installed"}));
    }

    void cacheFollowsRegistryChanges()
    {
        // No fetch happens here: the list of supported SDK versions must follow each import and
        // removal in the registry.
        Page page;
        const QByteArray first = page.installed(page.f.path("disk/fp1"), "fp", "1.0.0_1", {{"dependency", "2.18.0"}});
        QCOMPARE(page.presenter.getVersionList("fp"), QStringList{"2.18.0"});
        const QByteArray second = page.installed(page.f.path("disk/fp2"), "fp", "1.0.0_2", {{"dependency", "2.19.0"}});
        QCOMPARE(page.presenter.getVersionList("fp").size(), 2);
        page.registry.remove(first);
        QCOMPARE(page.presenter.getVersionList("fp"), QStringList{"2.19.0"});
        page.registry.remove(second);
        QCOMPARE(page.presenter.getVersionList("fp"), QStringList{});
    }

    // Registry and SDK events.

    void removingAListedVersionKeepsItsRow()
    {
        // The installed copy's manifest yields the catalogue's id, so there is one row for both
        // and it reads installed.
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")})}));
        const QByteArray id = page.installed(page.f.path("disk/fp"), "fp", "1.0.0_1", {},
                                             {{"card.png", "png"}});
        QCOMPARE(id, versionId("fp", "1.0.0_1"));
        QCOMPARE(page.versions(), QStringList{id + " installed"});
        page.registry.remove(id);
        QCOMPARE(page.versions(), QStringList{id});
        // Once the copy is removed, the card is expected to go back to the catalogue's picture
        // rather than the removed folder's card.png.
        QCOMPARE(page.card("fp", TemplateModel::ThumbnailRole), QStringLiteral("https://h/fp.png"));
    }

    void removingADiskOnlyTemplate_data()
    {
        QTest::addColumn<QByteArray>("topic");
        QTest::addColumn<QStringList>("categoriesAfter");
        QTest::newRow("last card of its category") << QByteArray("Robots") << QStringList{"Base"};
        QTest::newRow("another card, other letter case") << QByteArray("base") << QStringList{"Base"};
    }

    // Removing the only copy of a template that is not in the catalogue drops its card and its
    // version rows. In the "Robots" row its category goes too. In the "base" row the category list
    // stays {"Base"}, because the two spellings count as one category. The SDK model is renewed
    // once.
    void removingADiskOnlyTemplate()
    {
        QFETCH(QByteArray, topic);
        QFETCH(QStringList, categoriesAfter);
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")})}));
        const QByteArray id = page.installed(page.f.path("disk/robot"), "robot", "1.0.0_1", {{"topic", topic}});
        QVERIFY(!id.isEmpty());
        QCOMPARE(page.cards(), (QStringList{"fp", "robot"}));
        QSignalSpy sdkModel(&page.presenter, &App::TemplatePresenter::sdkModelChanged);
        page.registry.remove(id);
        QCOMPARE(page.cards(), QStringList{"fp"});
        QCOMPARE(page.versions(), QStringList{versionId("fp", "1.0.0_1")});
        QCOMPARE(page.versions("robot"), QStringList{});
        QCOMPARE(page.categories(), categoriesAfter);
        QCOMPARE(sdkModel.size(), 1);
    }

    void sdkTemplatesAreImported()
    {
        Page page;
        Fakes::LogCapture log;
        const QString folder = page.f.path("sdks/sdk1");
        // The folder for a template whose manifest is cut off mid-element, so parsing it fails.
        QVERIFY(QDir().mkpath(folder + "/templates/broken"));
        QFile broken(folder + "/templates/broken/manifest");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<package><name>");
        broken.close();
        QSignalSpy errors(&page.presenter, &App::TemplatePresenter::errorOccurred);
        QVERIFY(!page.sdk(folder, "tier2_bin_pro_linux", "2.19.0", {"fp", "ig"}).isEmpty());
        QCOMPARE(page.registry.size(), 2);
        // The broken template only logs a warning. The two good ones register, and no
        // errorOccurred reaches the user.
        QCOMPARE(log.texts(QtWarningMsg, "default"),
                 QStringList{IMPORT_WARNING.arg(Pk::mapImportPackageError(Pk::Error::ManifestParseError, "template"))});
        QCOMPARE(errors.size(), 0);
    }

    void sdkWithoutTemplatesIsSilent()
    {
        Page page;
        QSignalSpy errors(&page.presenter, &App::TemplatePresenter::errorOccurred);
        // This SDK folder has no templates subfolder, and registering it must raise no error.
        QVERIFY(!page.sdk(page.f.path("sdks/sdk1"), "tier2_bin_pro_linux", "2.19.0").isEmpty());
        QCOMPARE(errors.size(), 0);
    }

    void sdkRemovalTakesOnlyItsOwnTemplates()
    {
        // The path sdks/sdk10 begins with sdks/sdk1, so a removal matched by plain path prefix
        // would also take ig; the test expects ig to stay.
        Page page;
        const QByteArray sdk1 = page.sdk(page.f.path("sdks/sdk1"), "one", "2.19.0", {"fp"});
        QVERIFY(!page.sdk(page.f.path("sdks/sdk10"), "ten", "2.18.0", {"ig"}).isEmpty());
        QVERIFY(page.presenter.areTemplatesSupported(sdk1));
        QCOMPARE(page.registry.size(), 2);
        page.sdks.remove(sdk1);
        QCOMPARE(page.registry.size(), 1);
        QVERIFY(page.registry.contains(versionId("ig", "1.0.0_1")));
        QCOMPARE(page.cards(), QStringList{"ig"});
        // The files stay: the SDK's own removal takes them.
        QVERIFY(QFile::exists(page.f.path("sdks/sdk1/templates/fp/manifest")));
    }

    void sdkOfTheSameNumbersTakesOver()
    {
        Page page;
        // Both SDKs ship fp 1.0.0_1, so both copies share one id. The registry keeps the first
        // SDK's path, and when that SDK goes, the second's copy takes over, so the row stays
        // installed.
        const QByteArray first = page.sdk(page.f.path("sdks/a"), "first", "2.19.0", {"fp"});
        QVERIFY(!page.sdk(page.f.path("sdks/b"), "second", "2.19.0_hotfix", {"fp"}).isEmpty());
        const QByteArray id = versionId("fp", "1.0.0_1");
        QCOMPARE(page.registry.element(id).path, page.f.path("sdks/a/templates/fp"));
        page.sdks.remove(first);
        QCOMPARE(page.registry.element(id).path, page.f.path("sdks/b/templates/fp"));
        QCOMPARE(page.versions(), QStringList{id + " installed"});
    }

    // Install and import.

    void installThroughThePipeline()
    {
        Page page;
        const QByteArray id = versionId("fp", "1.0.0_1");
        // The scripted REST client serves this archive when the id is downloaded. The manifest
        // names a card image that the archive also carries locally.
        page.f.rest.archives.insert(
            id, Fakes::makePackageArchive(page.f.dir.path(), "fp",
                                          {{".meta/images/fp.png", "png"}},
                                          Fakes::packageManifest(Fakes::PackageKind::Template,
                                                                 {{"name", "fp"}, {"version", "1.0.0_1"},
                                                                  {"title", "FP"}, {"topic", "Base"},
                                                                  {"images", "<card_image>https://h/fp.png</card_image>"}})));
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")})}));
        QSignalSpy errors(&page.presenter, &App::TemplatePresenter::errorOccurred);
        page.presenter.install(id, page.f.path("mine"));
        // Install runs through the template service's background tasks, so registration is polled
        // for.
        QTRY_VERIFY(page.registry.contains(id));
        QCOMPARE(page.versions(), QStringList{id + " installed"});
        const QString folder = page.registry.element(id).path;
        QVERIFY(folder.startsWith(page.f.path("mine")));
        // After the install, the card shows the archive's local picture instead of the catalogue
        // address.
        QCOMPARE(page.card("fp", TemplateModel::ThumbnailRole),
                 QUrl::fromLocalFile(folder + "/.meta/images/fp.png").toString());
        QCOMPARE(errors.size(), 0);
    }

    // The download made the folder, so a version that cannot be recorded takes it along: a later
    // download of the version into the same folder then works.
    void versionThatCannotBeRecordedLeavesNothing()
    {
        Page page;
        const QByteArray id = versionId("fp", "1.0.0_1");
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")})}));
        const QString mine = page.f.path("mine");
        QVERIFY(Fakes::makeTree(mine, {"keep.txt"}));
        const QStringList before = Fakes::snapshotTree(mine);
        // The archive's manifest is cut off, so the downloaded copy cannot be registered.
        page.f.rest.archives.insert(id, Fakes::makePackageArchive(page.f.dir.path(), "fp", {}, "<package><name>"));
        QSignalSpy errors(&page.presenter, &App::TemplatePresenter::errorOccurred);
        page.presenter.install(id, mine);
        QTRY_VERIFY(page.service.tasks().isEmpty());
        // The service's task list is empty before the error signal has been delivered, so pending
        // events are run before the spy is read.
        QCoreApplication::processEvents();
        QCOMPARE(messagesOf(errors),
                 QStringList{QStringLiteral("Download Template: FP 1.0.0_1 could not be downloaded. ")
                             + Pk::mapImportPackageError(Pk::Error::ManifestParseError, QStringLiteral("template"))});
        // Only the pre-existing keep.txt may remain in the target folder.
        QCOMPARE(Fakes::snapshotTree(mine), before);

        page.f.rest.archives.insert(
            id, Fakes::makePackageArchive(page.f.dir.path(), "fp", {},
                                          Fakes::packageManifest(Fakes::PackageKind::Template,
                                                                 {{"name", "fp"}, {"version", "1.0.0_1"},
                                                                  {"title", "FP"}, {"topic", "Base"}})));
        page.presenter.install(id, mine);
        QTRY_VERIFY(page.registry.contains(id));
        QVERIFY(page.registry.element(id).path.startsWith(mine + '/'));
        // The second install registers under mine, and the single error is still the one from the
        // first attempt.
        QCOMPARE(errors.size(), 1);
    }

    void refusedInstallSaysSo()
    {
        Page page;
        const QByteArray id = versionId("fp", "1.0.0_1");
        Rest::Template listed = restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")});
        // The title's ampersand is expected to come back HTML-escaped in the message as "F&amp;P".
        listed.title = QStringLiteral("F&P");
        QVERIFY(page.fetch({listed}));
        // With 10 bytes free, the install is refused before any task starts. The message is
        // emitted at once and names the rounded sum of the compressed and uncompressed sizes, 1000
        // and 3000.
        page.f.fs.setSpaceAvailable(10);
        QSignalSpy errors(&page.presenter, &App::TemplatePresenter::errorOccurred);
        page.presenter.install(id, page.f.path("mine"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Download Template"));
        QCOMPARE(errors.at(0).at(1).toString(),
                 QStringLiteral("F&amp;P 1.0.0_1 could not be downloaded. ")
                     + Pk::mapInstallPackageError(Pk::Error::NotEnoughSpace,
                                                  Pk::roundUpPackageSize(Pk::addPackageSizes(1000, 3000))));
        QVERIFY(page.service.tasks().isEmpty());
    }

    void installOfARegisteredOrUnknownIdDoesNothing()
    {
        Page page;
        const QByteArray id = page.installed(page.f.path("disk/fp"), "fp", "1.0.0_1");
        QSignalSpy errors(&page.presenter, &App::TemplatePresenter::errorOccurred);
        // Installing an id that is already registered does nothing. An id that no version has
        // trips a soft assertion. Neither downloads, queues a task or emits an error.
        page.presenter.install(id, page.f.path("mine"));
        Fakes::expectSoftAssertion("!version.id.isEmpty()");
        page.presenter.install("nobody", page.f.path("mine"));
        QVERIFY(page.service.tasks().isEmpty());
        QCOMPARE(errors.size(), 0);
        QCOMPARE(page.f.rest.downloadCalls.size(), 0);
    }

    void import_data()
    {
        // Each entry in folders is a path under the import root: one ending in "/" becomes an
        // empty folder, a name starting with "broken" gets a cut-off manifest, and any other gets
        // a valid template. imported is the folder handed to the presenter.
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("imported");
        QTest::addColumn<int>("registered");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("registered folder") << QStringList{"fp"} << "fp" << 1 << 0 << QStringList{};
        QTest::newRow("broken manifest") << QStringList{"broken"} << "broken" << 0 << 0
                                         << QStringList{errorOf(Pk::Error::ManifestParseError)};
        QTest::newRow("empty folder") << QStringList{"empty/"} << "empty" << 0 << 0
                                      << QStringList{errorOf(Pk::Error::ManifestNotFound)};
        // Importing a parent folder registers what it can and logs a warning per failure, with no
        // user-facing error while at least one template registers. In "two broken", nothing
        // registers, and one parse error is reported to the user.
        QTest::newRow("three, one broken") << QStringList{"all/fp", "all/ig", "all/broken"} << "all" << 2 << 1
                                           << QStringList{};
        QTest::newRow("two broken") << QStringList{"all/broken", "all/broken2"} << "all" << 0 << 2
                                    << QStringList{errorOf(Pk::Error::ManifestParseError)};
    }

    void import()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, imported);
        QFETCH(int, registered);
        QFETCH(int, warnings);
        QFETCH(QStringList, errors);
        Page page;
        const QString root = page.f.path("import");
        for (const QString &folder : folders) {
            const QString path = root + '/' + folder;
            // The last path part is the template name: "all/fp" gives "fp".
            const QByteArray name = QFileInfo(path).fileName().toLatin1();
            if (folder.endsWith('/')) {
                QVERIFY(QDir().mkpath(path));
            } else if (name.startsWith("broken")) {
                QVERIFY(QDir().mkpath(path));
                QFile manifest(path + "/manifest");
                QVERIFY(manifest.open(QIODevice::WriteOnly));
                manifest.write("<package><name>");
            } else {
                QVERIFY(Page::writeTemplate(path, name, "1.0.0_1"));
            }
        }
        // A folder registered before is silent.
        if (imported == "fp")
            QVERIFY(page.registry.import(root + "/fp"));
        Fakes::LogCapture log;
        QSignalSpy spy(&page.presenter, &App::TemplatePresenter::errorOccurred);
        page.presenter.import(root + '/' + imported);
        QCOMPARE(page.registry.size(), registered);
        QCOMPARE(log.texts(QtWarningMsg, "default").size(), warnings);
        QCOMPARE(messagesOf(spy), errors);
    }

    // User counts.

    void counts_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("used");
        QTest::addColumn<int>("refusals");
        QTest::newRow("add") << "+" << true << 0;
        QTest::newRow("add, add, remove") << "++-" << true << 0;
        QTest::newRow("add, add, remove, remove") << "++--" << false << 0;
        QTest::newRow("add, add, remove, remove, remove") << "++---" << false << 1;
        QTest::newRow("remove, add") << "-+" << true << 1;
    }

    void counts()
    {
        QFETCH(QString, steps);
        QFETCH(bool, used);
        QFETCH(int, refusals);
        Page page;
        const QByteArray id = page.installed(page.f.path("disk/fp"), "fp", "1.0.0_1");
        // Expected soft assertions are registered before the steps that trip them.
        for (int i = 0; i < refusals; ++i)
            Fakes::expectSoftAssertion("users != m_counts.end() && *users > 0");
        for (const QChar step : steps) {
            if (step == '+')
                page.presenter.addTemplateUser(id);
            else
                page.presenter.removeTemplateUser(id);
        }
        QCOMPARE(page.versions(), QStringList{id + " installed" + (used ? " used" : "")});
    }

    // A user count recorded before its row exists is applied once the catalogue brings the row.
    // The row reads "used" but not installed, since nothing is on disk.
    void countBeforeTheRowExists()
    {
        Page page;
        const QByteArray id = versionId("fp", "1.0.0_1");
        page.presenter.addTemplateUser(id);
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")})}));
        QCOMPARE(page.versions(), QStringList{id + " used"});
    }

    // The count survives deinit and init. The rows vanish in between and come back with both
    // marks.
    void countOutlivesASession()
    {
        Page page;
        const QByteArray id = page.installed(page.f.path("disk/fp"), "fp", "1.0.0_1");
        page.presenter.addTemplateUser(id);
        page.presenter.deinit();
        QCOMPARE(page.versions(), QStringList{});
        page.presenter.init();
        QCOMPARE(page.versions(), QStringList{id + " installed used"});
    }

    // Uninstall is refused with a soft assertion while the version has a user, and no task is
    // queued. Once the user is gone, one uninstall task runs and the row disappears, since the
    // catalogue never listed it.
    void usedVersionIsNotUninstalled()
    {
        Page page;
        const QByteArray id = page.installed(page.f.path("disk/fp"), "fp", "1.0.0_1");
        page.presenter.addTemplateUser(id);
        Fakes::expectSoftAssertion("users == 0");
        page.presenter.uninstall(id);
        QVERIFY(page.service.tasks().isEmpty());
        page.presenter.removeTemplateUser(id);
        page.presenter.uninstall(id);
        QCOMPARE(page.service.tasks().size(), 1);
        QTRY_VERIFY(!page.registry.contains(id));
        QCOMPARE(page.versions(), QStringList{});
    }

    void errorsReachReceiversAcrossSessions()
    {
        // The spy is connected before the session ends, and it must still receive errors raised
        // after the presenter is started again.
        Page page;
        QSignalSpy errors(&page.presenter, &App::TemplatePresenter::errorOccurred);
        page.presenter.deinit();
        page.presenter.init();
        QVERIFY(QDir().mkpath(page.f.path("empty")));
        page.presenter.import(page.f.path("empty"));
        QCOMPARE(messagesOf(errors), QStringList{errorOf(Pk::Error::ManifestNotFound)});
    }

    // Pictures.

    void catalogueCardImage_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("shown");
        QTest::newRow("https") << "https://h/c.png" << "https://h/c.png";
        QTest::newRow("http") << "http://h/c.png" << "http://h/c.png";
        QTest::newRow("local file") << "file:///etc/hosts" << "";
        QTest::newRow("script") << "javascript:x" << "";
        QTest::newRow("no host") << "https:///c.png" << "";
        QTest::newRow("relative") << "c.png" << "";
        QTest::newRow("empty") << "" << "";
    }

    void catalogueCardImage()
    {
        QFETCH(QString, image);
        QFETCH(QString, shown);
        Page page;
        Rest::Template listed = restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")});
        listed.cardImage = image;
        QVERIFY(page.fetch({listed}));
        QCOMPARE(page.card("fp", TemplateModel::ThumbnailRole), shown);
        QVector<QUrl> offered;
        // The callback is handed each address to precache for templates that support SDK 2.19.0.
        page.presenter.precacheThumbnails("2.19.0", [&offered](const QUrl &url) { offered << url; });
        QCOMPARE(offered, shown.isEmpty() ? QVector<QUrl>{} : QVector<QUrl>{QUrl(shown)});
    }

    void installedCardImage_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("shown");
        // Expected: a plain file name resolves under .meta/images in the template folder. A web
        // address shows the local card.png that its last part names. A path leaving the folder, a
        // missing file, or no image at all shows nothing.
        QTest::newRow("file name") << QByteArray("card.png") << true;
        QTest::newRow("web address") << QByteArray("https://h/static/card.png") << true;
        QTest::newRow("leaves the folder") << QByteArray("../../x.png") << false;
        QTest::newRow("missing") << QByteArray("other.png") << false;
        QTest::newRow("none") << QByteArray() << false;
    }

    void installedCardImage()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, shown);
        Page page;
        const QString folder = page.f.path("disk/robot");
        QVERIFY(QDir().mkpath(folder));
        // Where a path joined from the manifest's text would lead.
        QFile outside(folder + "/x.png");
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        // The images argument writes card.png under the folder's .meta/images, where the expected
        // URL points.
        QVERIFY(!page.installed(folder, "robot", "1.0.0_1", {{"images", "<card_image>" + image + "</card_image>"}},
                                {{"card.png", "png"}})
                     .isEmpty());
        // For "../../x.png", the joined path .meta/images/../../x.png reaches the folder's
        // existing x.png, yet an empty thumbnail is expected.
        QCOMPARE(page.card("robot", TemplateModel::ThumbnailRole),
                 shown ? QUrl::fromLocalFile(folder + "/.meta/images/card.png").toString() : QString());
    }

    // Downloads and the SDKs' own templates mostly bring no picture: their cards keep the
    // catalogue's, whichever came first, until a copy brings its own.
    void installedCopyWithoutPictureKeepsTheCatalogues_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("installedFirst");
        QTest::addColumn<bool>("own");
        QTest::newRow("none, listed first") << QByteArray() << false << false;
        QTest::newRow("none, installed first") << QByteArray() << true << false;
        QTest::newRow("missing file") << QByteArray("other.png") << false << false;
        QTest::newRow("own picture") << QByteArray("card.png") << true << true;
    }

    void installedCopyWithoutPictureKeepsTheCatalogues()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, installedFirst);
        QFETCH(bool, own);
        Page page;
        const QString folder = page.f.path("disk/fp");
        const Fakes::ManifestElements images{{"images", "<card_image>" + image + "</card_image>"}};
        QByteArray id;
        // The manifest names an image only when the row gives one. The card.png file is written
        // either way.
        const auto install = [&] {
            id = page.installed(folder, "fp", "1.0.0_1", image.isEmpty() ? Fakes::ManifestElements{} : images,
                                {{"card.png", "png"}});
            return !id.isEmpty();
        };
        if (installedFirst)
            QVERIFY(install());
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")})}));
        if (!installedFirst)
            QVERIFY(install());
        const QString shown = own ? QUrl::fromLocalFile(folder + "/.meta/images/card.png").toString()
                                  : QStringLiteral("https://h/fp.png");
        QCOMPARE(page.card("fp", TemplateModel::ThumbnailRole), shown);
        page.registry.remove(id);
        // Whatever the copy showed, removing it brings back the catalogue picture.
        QCOMPARE(page.card("fp", TemplateModel::ThumbnailRole), QStringLiteral("https://h/fp.png"));
    }

    void thumbnailsForAnSdkVersion()
    {
        Page page;
        // The installed robot has no picture, and "old" supports only 2.18.0. Neither should be
        // offered. vr is offered through its second version, which supports 2.19.0, and the order
        // follows the catalogue.
        QVERIFY(!page.installed(page.f.path("disk/robot"), "robot", "1.0.0_1").isEmpty());
        QVERIFY(page.fetch({restTemplate("old", "Base", {restVersion("old", "1.0.0_1", {"2.18.0"})}),
                            restTemplate("vr", "Base", {restVersion("vr", "1.0.0_2", {"2.20.0"}), restVersion("vr", "1.0.0_1")}),
                            restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")})}));
        QVector<QUrl> offered;
        page.presenter.precacheThumbnails("2.19.0", [&offered](const QUrl &url) { offered << url; });
        QCOMPARE(offered, (QVector<QUrl>{QUrl("https://h/vr.png"), QUrl("https://h/fp.png")}));
    }

    // Choice queries.

    // The card's API text and the dialog's API choices of one version's API keys.
    void apiKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        const QString csharp = Pr::toDisplayString(Pr::AppApi::Cs_Dnc);
        // vs2015cpp, vscs and vs2013cpp are expected neither on the card nor in the dialog. An
        // unknown key is dropped on the card while the dialog gains C#, and a repeated key repeats
        // in both.
        QTest::newRow("other systems left out")
            << QStringList{"csdnc", "vs2015cpp", "cmakecpp"}
            << csharp + ", " + Pr::toDisplayString(Pr::AppApi::Cpp_CMake)
            << QStringList{apiRow(Pr::AppApi::Cs_Dnc), apiRow(Pr::AppApi::Cpp_CMake)};
        QTest::newRow("unknown: skipped on the card, C# in the dialog")
            << QStringList{"cmakecpp", "cobol"} << Pr::toDisplayString(Pr::AppApi::Cpp_CMake)
            << QStringList{apiRow(Pr::AppApi::Cpp_CMake), apiRow(Pr::AppApi::Cs_Dnc)};
        QTest::newRow("none usable") << QStringList{"vscs", "vs2013cpp"} << QString() << QStringList{};
        QTest::newRow("duplicates stay") << QStringList{"csdnc", "csdnc"} << csharp + ", " + csharp
                                         << QStringList{apiRow(Pr::AppApi::Cs_Dnc), apiRow(Pr::AppApi::Cs_Dnc)};
    }

    void apiKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        Page page;
        Rest::TemplateVersion version = restVersion("fp", "1.0.0_1");
        version.api = keys;
        QVERIFY(page.fetch({restTemplate("fp", "Base", {version})}));
        QCOMPARE(page.card("fp", TemplateModel::ApiRole), text);
        // Each getter below returns a model that the caller owns. keyValueRows deletes it.
        QCOMPARE(keyValueRows(page.presenter.getApiModel(version.id)), rows);
    }

    void precisionModel_data()
    {
        QTest::addColumn<QString>("precision");
        QTest::addColumn<QList<Pr::Precision>>("rows");
        // "both" gives Float then Double. An empty or unrecognised value falls back to Double
        // alone.
        QTest::newRow("both") << "both" << QList<Pr::Precision>{Pr::Precision::Float, Pr::Precision::Double};
        QTest::newRow("empty") << "" << QList<Pr::Precision>{Pr::Precision::Double};
        QTest::newRow("float") << "float" << QList<Pr::Precision>{Pr::Precision::Float};
        QTest::newRow("unknown") << "half" << QList<Pr::Precision>{Pr::Precision::Double};
    }

    void precisionModel()
    {
        QFETCH(QString, precision);
        QFETCH(QList<Pr::Precision>, rows);
        Page page;
        Rest::TemplateVersion version = restVersion("fp", "1.0.0_1");
        version.precision = precision;
        QVERIFY(page.fetch({restTemplate("fp", "Base", {version})}));
        QStringList expected;
        for (const Pr::Precision each : rows)
            expected << QString::number(int(each)) + ' ' + Pr::toDisplayString(each);
        QCOMPARE(keyValueRows(page.presenter.getPrecisionModel(version.id)), expected);
    }

    void binariesTypeModel()
    {
        Page page;
        Rest::TemplateVersion version = restVersion("fp", "1.0.0_1");
        // An unrecognised binaries type is expected to read as Dev, so both "odd" and
        // "development" give Dev rows.
        version.binariesType = QStringList{"release", "odd", "development"};
        QVERIFY(page.fetch({restTemplate("fp", "Base", {version})}));
        const auto row = [](Pr::BinType type) { return QString::number(int(type)) + ' ' + Pr::toDisplayString(type); };
        QCOMPARE(keyValueRows(page.presenter.getBinariesTypeModel(version.id)),
                 (QStringList{row(Pr::BinType::Release), row(Pr::BinType::Dev), row(Pr::BinType::Dev)}));
    }

    void sdkModel()
    {
        Page page;
        // A catalogue SDK, one both listed and installed, one of another product, one of another
        // version, and one that only a second page of the template supports.
        const auto sdkRecord = [](const QString &version, const QString &product) {
            Rest::Sdk sdk;
            sdk.internalId = QStringLiteral("x");
            sdk.version = version;
            sdk.os = QStringLiteral("linux");
            sdk.edition = QStringLiteral("gantry");
            sdk.type = QStringLiteral("bin_pro");
            sdk.internalVersion = QStringLiteral("56");
            sdk.products = QStringList{product};
            return sdk;
        };
        // The installed SDK "both" is also listed in the catalogue under the same id and must
        // appear once, marked installed. "other-product" carries a product no template has, and
        // "later" is for 2.20.0, which fp supports only from its second page.
        const QByteArray installed = page.sdk(page.f.path("sdks/both"), "both", "2.19.0");
        // The SDK catalogue is fetched and answered before the template catalogue, so SDK rows can
        // be matched against it.
        page.sdkProvider.fetch();
        QVERIFY(page.f.rest.sdks.reply(Rest::SdkDict{{"listed", sdkRecord("2.19.0", "tier2_bin_pro")},
                                                     {QString::fromLatin1(installed), sdkRecord("2.19.0", "tier2_bin_pro")},
                                                     {"other-product", sdkRecord("2.19.0", "tier9")},
                                                     {"later", sdkRecord("2.20.0", "tier2_bin_pro")}}));
        // fp announces two versions but carries one, which leaves one page for loadMoreVersions.
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")}, 2),
                            restTemplate("bare", "Base", {restVersion("bare", "1.0.0_1")})}));
        const auto sdkRows = [&page](const QByteArray &name) {
            // getSdkModel returns a model that the caller owns.
            std::unique_ptr<QAbstractItemModel> model(page.presenter.getSdkModel(name));
            QStringList rows;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                rows << QString::fromLatin1(index.data(App::IdRole).toByteArray())
                            + (index.data(App::Models::SdkModel::IsInstalledRole).toBool() ? " installed" : "");
            }
            return rows;
        };
        QCOMPARE(sdkRows("fp"), (QStringList{installed + " installed", "listed"}));

        QSignalSpy sdkModelChanged(&page.presenter, &App::TemplatePresenter::sdkModelChanged);
        page.presenter.loadMoreVersions("fp");
        QVERIFY(page.f.rest.templateVersions.reply(QVector<Rest::TemplateVersion>{restVersion("fp", "1.0.0_2", {"2.20.0"})}));
        QCOMPARE(sdkModelChanged.size(), 1);
        // The new version supports 2.20.0, so "later" joins the rows and the SDK model is renewed
        // once.
        QCOMPARE(sdkRows("fp"), (QStringList{installed + " installed", "later", "listed"}));

        Rest::Template bare = restTemplate("bare", "Base", {restVersion("bare", "1.0.0_1")});
        // A template with no products matches no SDK at all.
        bare.products.clear();
        QVERIFY(page.fetch({bare}));
        QCOMPARE(sdkRows("bare"), QStringList{});
    }

    // An SDK installed or removed while a form is open, without templates of its own: every
    // template's SDK choice is told, and says now whether it is installed.
    void anSdkInstalledOrRemovedRenewsEveryChoice()
    {
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_1")}),
                            restTemplate("bare", "Base", {restVersion("bare", "1.0.0_1")})}));
        const auto installedRows = [&page](const QByteArray &name) {
            std::unique_ptr<QAbstractItemModel> model(page.presenter.getSdkModel(name));
            int installed = 0;
            for (int row = 0; row < model->rowCount(); ++row)
                installed += model->index(row, 0).data(App::Models::SdkModel::IsInstalledRole).toBool() ? 1 : 0;
            return installed;
        };
        QSignalSpy changed(&page.presenter, &App::TemplatePresenter::sdkModelChanged);

        const QByteArray sdk = page.sdk(page.f.path("sdks/a"), "a", "2.19.0");
        QVERIFY(!sdk.isEmpty());
        QCOMPARE(installedRows("fp"), 1);
        QStringList told;
        // Each template's choice is told once, with its name as the first argument. The order is
        // not fixed, so the names are sorted before comparing.
        for (const QList<QVariant> &signal : std::as_const(changed))
            told << signal.at(0).toString();
        told.sort();
        QCOMPARE(told, (QStringList{"bare", "fp"}));

        changed.clear();
        page.sdks.remove(sdk);
        QCOMPARE(installedRows("fp"), 0);
        QCOMPARE(changed.size(), 2);
    }

    void sdkVersionAndConfig()
    {
        Page page;
        const QByteArray sdk = page.sdk(page.f.path("sdks/a"), "a", "2.16.1_b");
        Rest::TemplateVersion version = restVersion("fp", "1.0.0_1");
        version.plugins = QStringList{"OpenVR", "Nothing"};
        QVERIFY(page.fetch({restTemplate("fp", "Base", {version})}));
        // The SDK's version "2.16.1_b" is expected as "2.16.1" here, while the config below keeps
        // the full text.
        QCOMPARE(page.presenter.getSdkVersion(sdk), QStringLiteral("2.16.1"));

        const Pr::Config config = page.presenter.createConfig(version.id, sdk);
        QCOMPARE(config.sdkId, sdk);
        QCOMPARE(config.sdkVersion, QStringLiteral("2.16.1_b"));
        QCOMPARE(config.templateId, version.id);
        QCOMPARE(config.templateName, QStringLiteral("fp"));
        QCOMPARE(config.templateVersion, QStringLiteral("1.0.0_1"));
        // The plugin list is copied as the version lists it, the unknown "Nothing" included.
        QCOMPARE(config.plugins, version.plugins);
        // Each config gets a 36-character id, and two calls give different ones.
        QCOMPARE(config.id.size(), 36);

        // An SDK id the registry lacks leaves every SDK field empty but still fills the template
        // fields.
        const Pr::Config unknown = page.presenter.createConfig(version.id, "nobody");
        QCOMPARE(unknown.sdkId, QByteArray());
        QCOMPARE(unknown.sdkName, QString());
        QCOMPARE(unknown.sdkVersion, QString());
        QCOMPARE(unknown.templateId, version.id);
        QVERIFY(unknown.id != config.id);

        Fakes::expectSoftAssertion("sdk");
        QCOMPARE(page.presenter.getSdkVersion("nobody"), QString());
    }

    void featuresAndPlugins()
    {
        Page page;
        const QByteArray sdk = page.sdk(page.f.path("sdks/a"), "a", "2.19.0");
        const Pk::Sdk record = page.sdks.element(sdk).value;
        Rest::TemplateVersion version = restVersion("fp", "1.0.0_1");
        // Plugins the SDK's metadata offers for its internal version and edition. The template
        // lists the second, an unknown name, and the first.
        const QVector<Pr::PluginInfo> offered = Pr::SdkMetaProvider::getPlugins(record.internalVersion, record.edition);
        QVERIFY(offered.size() >= 2);
        version.plugins = QStringList{offered.at(1).name, "Nothing", offered.at(0).name};
        QVERIFY(page.fetch({restTemplate("fp", "Base", {version})}));

        // The expected value ORs the flags of every feature whose APIs include C#. With no SDK,
        // getFeatures returns 0.
        int expected = 0;
        for (const Pr::FeatureInfo &feature : Pr::SdkMetaProvider::getFeatures(record.internalVersion, record.edition)) {
            if (feature.apis.contains(Pr::AppApi::Cs_Dnc))
                expected |= int(feature.feature);
        }
        QVERIFY(expected != 0);
        QCOMPARE(page.presenter.getFeatures(sdk, Pr::AppApi::Cs_Dnc), expected);
        QCOMPARE(page.presenter.getFeatures({}, Pr::AppApi::Cs_Dnc), 0);

        // The SDK ships one of the two plugins that the template and the metadata name.
        const QString shipped = offered.at(1).name;
        const Pr::Sdk installed = Pr::PackageProvider::toSdk(page.sdks.element(sdk));
        // Only the second offered plugin gets its library file under the SDK's
        // bin/plugins/Brakmor/<name>/, so it alone counts as shipped.
        QVERIFY(Fakes::writeFile(
            page.f.path(QStringLiteral("sdks/a/bin/plugins/Brakmor/%1/libBrakmor%1_plugin_x64.so").arg(shipped)), "so"));
        QVERIFY(Pr::hasBrakmorPlugin(shipped, installed, Pr::Precision::Float));
        QVERIFY(!Pr::hasBrakmorPlugin(offered.at(0).name, installed, Pr::Precision::Float));
        // Only the shipped plugin listed by the template is returned, prefixed with "Brakmor".
        // With no SDK, nothing is returned.
        QCOMPARE(page.presenter.getTemplatePlugins(version.id, sdk), QStringList{"Brakmor" + shipped});
        QCOMPARE(page.presenter.getTemplatePlugins(version.id, {}), QStringList{});

        std::unique_ptr<QAbstractItemModel> plugins(page.presenter.getPluginModel(version.id, sdk, {"Extra"}));
        QVERIFY(plugins);
        // The configure dialog's list for the same SDK.
        Pr::Models::PluginSortProxyModel configure;
        const std::unique_ptr<Pr::Models::PluginModel> configureSource =
            Pr::Models::PluginModel::create(installed, Pr::AppTemplate::Empty, {});
        configure.setSourceModel(configureSource.get());
        configure.sort(0, Qt::AscendingOrder);
        // The presenter's plugin model must list the same ids, in the same order, as the configure
        // dialog's sorted model for this SDK.
        QCOMPARE(Page::column(*plugins, Pr::Models::PluginModel::IdRole),
                 Page::column(configure, Pr::Models::PluginModel::IdRole));
        QVERIFY(!Page::column(*plugins, Pr::Models::PluginModel::IdRole).contains(offered.at(0).name));
        // Boolean role values read as "true", so exactly one plugin comes pre-checked.
        QCOMPARE(Page::column(*plugins, Pr::Models::PluginModel::CheckedRole).count("true"), 1);
        // The proxy owns its source model through the QObject parent, so resetting the proxy must
        // also delete the source, which QPointer then shows as null.
        QPointer<QAbstractItemModel> source = static_cast<QSortFilterProxyModel *>(plugins.get())->sourceModel();
        QCOMPARE(source->parent(), plugins.get());
        plugins.reset();
        QVERIFY(source.isNull());
        QCOMPARE(page.presenter.getPluginModel(version.id, {}, {}), nullptr);
    }

    void isTemplatePlugin()
    {
        Page page;
        const QByteArray sdk = page.sdk(page.f.path("sdks/a"), "a", "2.19.0");
        const quint16 internalVersion = page.sdks.element(sdk).value.internalVersion;
        const auto &samples = Pr::SdkMetaProvider::getEditorPluginSamples(internalVersion);
        QVERIFY(!samples.isEmpty());
        const Pr::PluginSampleInfo sample = samples.constFirst();
        // Vendor and name are expected to match the SDK's first editor plugin sample regardless of
        // letter case.
        QVERIFY(page.presenter.isTemplatePlugin(sample.vendor.toUpper(), sample.name.toLower(), sdk));
        QVERIFY(!page.presenter.isTemplatePlugin(sample.vendor, "Mine", sdk));
        Fakes::expectSoftAssertion("sdk_internal_version != 0");
        // An SDK id the registry lacks trips a soft assertion and answers false.
        QVERIFY(!page.presenter.isTemplatePlugin(sample.vendor, sample.name, "nobody"));
    }

    void upgrade_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("oldVersion");
        QTest::addColumn<QByteArray>("chosen");
        // Versions as "version:dependency".
        QTest::newRow("no newer supports the SDK: the old, installed copy first")
            << QStringList{"1.0.0_1:2.18.0"} << QStringList{"1.0.0_2:2.18.0", "1.0.0_1:2.18.0"} << "1.0.0_1"
            << versionId("fp", "1.0.0_1");
        QTest::newRow("two newer: the newest")
            << QStringList{} << QStringList{"1.0.0_2:2.19.0", "1.0.0_3:2.19.0", "1.0.0_1:2.18.0"} << "1.0.0_1"
            << versionId("fp", "1.0.0_3");
        QTest::newRow("no build numbers: the old")
            << QStringList{} << QStringList{"1.1.0:2.19.0", "1.0.0:2.18.0"} << "1.0.0" << versionId("fp", "1.0.0");
        QTest::newRow("nothing known") << QStringList{} << QStringList{} << "1.0.0_1" << QByteArray();
    }

    void upgrade()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, listed);
        QFETCH(QString, oldVersion);
        QFETCH(QByteArray, chosen);
        Page page;
        for (const QString &entry : installed) {
            // "1.0.0_2:2.19.0" splits into version "1.0.0_2" and dependency "2.19.0".
            const QByteArray version = entry.section(':', 0, 0).toLatin1();
            QVERIFY(!page.installed(page.f.path("disk/" + version), "fp", version,
                                    {{"dependency", entry.section(':', 1).toLatin1()}})
                         .isEmpty());
        }
        QVector<Rest::TemplateVersion> versions;
        for (const QString &entry : listed)
            versions << restVersion("fp", entry.section(':', 0, 0).toLatin1(), {entry.section(':', 1)});
        // With nothing listed, the catalogue is never fetched.
        if (!versions.isEmpty())
            QVERIFY(page.fetch({restTemplate("fp", "Base", versions)}));
        QCOMPARE(page.presenter.findTemplateIdToUpgradeOn(QStringLiteral("fp"), oldVersion, QStringLiteral("2.19.0")),
                 chosen);
        // The project overload must choose the same id as the lookup by name and version.
        Pr::Project project;
        project.settings.templateId = versionId("fp", oldVersion.toLatin1());
        project.settings.templateName = QStringLiteral("fp");
        project.settings.templateVersion = oldVersion;
        Pr::Sdk sdk;
        sdk.version = QStringLiteral("2.19.0");
        QCOMPARE(page.presenter.findTemplateIdToUpgradeOn(project, sdk), chosen);
    }

    void upgradeWithoutTemplateIdTakesTheDefaultTemplate()
    {
        Page page;
        const QByteArray sdkId = page.sdk(page.f.path("sdks/a"), "a", "2.19.0");
        const quint16 internalVersion = page.sdks.element(sdkId).value.internalVersion;
        // The project has no template id, so the default template for the SDK's internal version,
        // the Empty app template and C# names the template to look up.
        const auto info = Pr::SdkMetaProvider::getDefaultTemplate(internalVersion, Pr::AppTemplate::Empty, Pr::AppApi::Cs_Dnc);
        QVERIFY(info);
        const QByteArray name = info->name.toLatin1();
        QVERIFY(page.fetch({restTemplate(info->name, "Base", {restVersion(name, "1.0.0_2"), restVersion(name, "1.0.0_3")})}));
        Pr::Project project;
        project.settings.appTemplates = {Pr::AppTemplate::Empty};
        Pr::Sdk sdk;
        sdk.id = QString::fromLatin1(sdkId);
        sdk.version = QStringLiteral("2.19.0");
        // The newest of the two catalogue versions supporting 2.19.0 is chosen.
        QCOMPARE(page.presenter.findTemplateIdToUpgradeOn(project, sdk), versionId(name, "1.0.0_3"));
        QCOMPARE(page.presenter.getTemplateName(sdkId, {Pr::AppTemplate::Empty}, Pr::AppApi::Cs_Dnc), info->title);
        // An empty app template list trips a soft assertion and yields an empty id.
        Fakes::expectSoftAssertion("!app_templates.isEmpty() && !sdk_id.isEmpty()");
        QCOMPARE(page.presenter.findTemplateIdToUpgradeOn(sdkId, {}, Pr::AppApi::Cs_Dnc), QByteArray());
    }

    void versionListWithoutDuplicates()
    {
        Page page;
        QVERIFY(page.fetch({restTemplate("fp", "Base", {restVersion("fp", "1.0.0_2", {"2.19.0", "2.18.0"}),
                                                         restVersion("fp", "1.0.0_1", {"2.18.0", "2.17.0"})})}));
        // Dependencies are merged across versions in order with repeats dropped: {2.19.0, 2.18.0}
        // and {2.18.0, 2.17.0} give 2.19.0, 2.18.0, 2.17.0.
        QCOMPARE(page.presenter.getVersionList("fp"), (QStringList{"2.19.0", "2.18.0", "2.17.0"}));
    }

    void appTemplateOfAnApi()
    {
        Page page;
        // Both C# APIs are expected to map to EmptyDnc and the CMake C++ API to Empty.
        QCOMPARE(int(page.presenter.toAppTemplate(Pr::AppApi::Cs_Dnc)), int(Pr::AppTemplate::EmptyDnc));
        QCOMPARE(int(page.presenter.toAppTemplate(Pr::AppApi::Cs_Vs)), int(Pr::AppTemplate::EmptyDnc));
        QCOMPARE(int(page.presenter.toAppTemplate(Pr::AppApi::Cpp_CMake)), int(Pr::AppTemplate::Empty));
    }
};

// Runs the tests without a GUI application. The moc include supplies the Q_OBJECT code for a class
// declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_TemplatePresenter)
#include "tst_templatepresenter.moc"
