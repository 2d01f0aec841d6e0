/*
 * Tests the demo page's presenter against the real demo service and registry, with a REST client
 * that answers only when a test scripts it. Each test builds a Page, which inits the presenter
 * with a provider over that client in its constructor and deinits it in its destructor. The tests
 * write demo folders to disk, import them into the registry, feed a catalogue through
 * onDemosResponseReceived, and read the model back as id strings tagged "installed" or "blocked".
 * Other tests call the presenter's lookups directly: API detection from a folder's files,
 * precision, removal by SDK version, open-folder and thumbnail precaching. One test drives the
 * list model and its sort model with no presenter.
 */
#include <browser/AppNamespace.h>
#include <browser/app/demo/DemoPresenter.h>
#include <browser/app/demo/private/DemoSortModel.h>
#include <browser/app/demo/private/PkDemoModel.h>

#include <fakes/package/PackagePageFixture.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/qtextras/ModelChecks.h>

#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/DemoService.h>
#include <package/Task.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

using App::Private::PkDemoModel;

namespace {

// Builds a catalogue record. The title falls back to the id when none is given, and the card URL
// is made from the id. For example, id "rig" gives ".../static/images/rig.png", the URL that
// thumbnailsOfTheCatalogueOnly and the card-image test compare against.
Pk::Demo demo(const QByteArray &id, const QByteArray &version, const QString &title = {})
{
    Pk::Demo record;
    record.id = id;
    record.title = title.isEmpty() ? QString::fromLatin1(id) : title;
    record.version = version;
    record.cardImage = QUrl("http://service/static/images/" + id + ".png");
    return record;
}

// The demo page over the real demo service and registry, with a scripted REST client.
struct Page : Fakes::PackagePageFixture<Pk::DemoService, Pk::DemoRegistry, App::DemoPresenter>
{
    Page()
        : PackagePageFixture(QStringLiteral("demo/installed"))
    {
        // The provider is built over the fixture's scripted client, so replies scripted on f.rest
        // reach the presenter's fetches.
        presenter.init(std::make_unique<Pk::DemoProvider>(f.rest));
    }
    // The destructor body runs before the fixture's members and base are destroyed, so deinit
    // still sees the service and registry alive.
    ~Page() { presenter.deinit(); }

    QString folderOf(const QByteArray &name, const QByteArray &version) const
    {
        // Name and version are joined with no separator: "oil" and "2.18.1" give
        // "demos/oil2.18.1".
        return f.path(QStringLiteral("demos/") + QString::fromLatin1(name + version));
    }

    // A demo folder on disk, registered, its manifest naming `cardImage` in ".meta/images", where an
    // old "card.png" lies; its id.
    QByteArray installed(const QByteArray &name, const QByteArray &version,
                         const QByteArray &cardImage = {})
    {
        const QString folder = folderOf(name, version);
        const QByteArray manifest = Fakes::packageManifest(
            Fakes::PackageKind::Demo, {{"name", name}, {"version", version}, {"title", name},
                                       {"images", "<card_image>" + cardImage + "</card_image>"}});
        // A failed write gives an empty id, which callers catch with QVERIFY on a non-empty
        // result.
        if (!Fakes::writePackageFolder(folder, manifest, {{"card.png", "old"}}))
            return {};
        // import yields an optional id; a refused folder becomes an empty id.
        const auto id = registry.import(folder);
        return id ? *id : QByteArray();
    }

    QStringList rows() const
    {
        QStringList rows;
        const QAbstractItemModel &model = *presenter.packageModel();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            // A row reads as the id plus optional " installed" and " blocked" suffixes, so "held
            // blocked" means blocked but not installed.
            rows << QString::fromLatin1(index.data(App::IdRole).toByteArray())
                        + (index.data(PkDemoModel::InstalledRole).toBool() ? " installed" : "")
                        + (index.data(PkDemoModel::BlockedRole).toBool() ? " blocked" : "");
        }
        return rows;
    }
};

} // namespace

class tst_DemoPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void demoApi_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("api");
        // A ".CSPROJ" in upper case still picks C# over a CMakeLists.txt beside it. A Visual
        // Studio project alone falls back to BScript, while a Makefile at any depth gives GNU
        // make.
        QTest::newRow("C# wins") << QStringList{"a.CSPROJ", "CMakeLists.txt"} << int(Pr::AppApi::Cs_Dnc);
        QTest::newRow("Visual Studio, not here") << QStringList{"App.vcxproj"} << int(Pr::AppApi::BScript);
        QTest::newRow("Makefile beside it") << QStringList{"App.vcxproj", "Makefile"} << int(Pr::AppApi::Cpp_GnuMake);
        QTest::newRow("CMake") << QStringList{"CMakeLists.txt", "data/"} << int(Pr::AppApi::Cpp_CMake);
        // The CMake file is matched by exact case, so the lower-case name falls back to BScript.
        QTest::newRow("CMake, other case") << QStringList{"cmakelists.txt"} << int(Pr::AppApi::BScript);
        QTest::newRow("nested Makefile") << QStringList{"sub/dir/Makefile"} << int(Pr::AppApi::Cpp_GnuMake);
        QTest::newRow("empty folder") << QStringList{"data/"} << int(Pr::AppApi::BScript);
    }

    void demoApi()
    {
        QFETCH(QStringList, files);
        QFETCH(int, api);
        Page page;
        Pr::Demo installed;
        installed.path = page.f.path(QStringLiteral("demo"));
        // Creates the listed entries under the demo path; entries ending in "/" appear as folders,
        // and the test stops if creation fails.
        QVERIFY(Fakes::makeTree(installed.path, files));
        QCOMPARE(page.presenter.getDemoApi(installed), api);
    }

    void demoApiOfAMissingFolder()
    {
        Page page;
        Pr::Demo missing;
        missing.path = page.f.path(QStringLiteral("gone"));
        // The soft assertion on dir.exists() must fire, and the answer still falls back to
        // BScript.
        Fakes::expectSoftAssertion("dir.exists()");
        QCOMPARE(page.presenter.getDemoApi(missing), int(Pr::AppApi::BScript));
    }

    void demoPrecision_data()
    {
        QTest::addColumn<Pr::Precision>("precision");
        QTest::addColumn<int>("copied");
        QTest::newRow("float") << Pr::Precision::Float << int(Pr::Precision::Float);
        QTest::newRow("double") << Pr::Precision::Double << int(Pr::Precision::Double);
        // "Both" is answered as Double.
        QTest::newRow("both") << Pr::Precision::Both << int(Pr::Precision::Double);
    }

    void demoPrecision()
    {
        QFETCH(Pr::Precision, precision);
        QFETCH(int, copied);
        Page page;
        Pr::Demo installed;
        installed.precision = precision;
        QCOMPARE(page.presenter.getDemoPrecision(installed), copied);
    }

    void removalOfAnSdkVersion_data()
    {
        QTest::addColumn<QString>("sdkVersion");
        QTest::addColumn<QByteArrayList>("removed");
        // Against installs at 2.18.1, 2.18 and 2.18.10, versions match exactly, not by prefix:
        // "2.18.1" leaves 2.18.10 alone. An "_x" suffix on the SDK version is ignored, "2.18"
        // takes only 2.18, and "2.17" takes nothing.
        QTest::newRow("2.18.1") << QStringLiteral("2.18.1") << QByteArrayList{"oil2.18.1linux"};
        QTest::newRow("2.18.1_x") << QStringLiteral("2.18.1_x") << QByteArrayList{"oil2.18.1linux"};
        QTest::newRow("2.18") << QStringLiteral("2.18") << QByteArrayList{"oil2.18linux"};
        QTest::newRow("2.17") << QStringLiteral("2.17") << QByteArrayList{};
    }

    void removalOfAnSdkVersion()
    {
        QFETCH(QString, sdkVersion);
        QFETCH(QByteArrayList, removed);
        Page page;
        for (const QByteArray version : {"2.18.1", "2.18", "2.18.10"})
            QVERIFY(!page.installed("oil", version).isEmpty());
        // The spies are attached before the removal call, so every task it enqueues is recorded.
        QSignalSpy enqueued(&page.service, &Pk::PackageService::enqueued);
        QSignalSpy dequeued(&page.service, &Pk::PackageService::dequeued);
        page.presenter.removeAllDemosForVersion(sdkVersion);
        QByteArrayList ids;
        // Ids are read off the enqueued tasks in queue order.
        for (const auto &arguments : std::as_const(enqueued))
            ids << arguments.at(0).value<Pk::Task *>()->id();
        QCOMPARE(ids, removed);
        // Removals finish asynchronously, hence QTRY. Each removed demo is dequeued once, and the
        // registry shrinks by the same count.
        QTRY_COMPARE(dequeued.size(), removed.size());
        QTRY_COMPARE(page.registry.size(), 3 - removed.size());
    }

    void thumbnailsOfTheCatalogueOnly()
    {
        Page page;
        // The installed "valley" is not in the catalogue, so it must offer no thumbnail.
        page.installed("valley", "2.19.0");
        page.presenter.onDemosResponseReceived(QVector<Pk::Demo>{
            demo("rig", "2.19.0"), demo("new", "2.20.0"), demo("tagged", "2.19.0_x"), demo("beta", "2.19")});
        QVector<QUrl> offered;
        // Only the record at exactly "2.19.0" is offered: "2.20.0" and "2.19.0_x" are skipped.
        page.presenter.precacheThumbnails(QStringLiteral("2.19.0"), [&](const QUrl &url) { offered << url; });
        QCOMPARE(offered, (QVector<QUrl>{QUrl("http://service/static/images/rig.png")}));
        offered.clear();
        // With "2.19_beta", the record at "2.19" matches, so the SDK version's "_beta" suffix is
        // dropped before comparing.
        page.presenter.precacheThumbnails(QStringLiteral("2.19_beta"), [&](const QUrl &url) { offered << url; });
        QCOMPARE(offered, (QVector<QUrl>{QUrl("http://service/static/images/beta.png")}));
    }

    void removalKeepsListedDemos()
    {
        Page page;
        const QByteArray listed = page.installed("rig", "2.19.0");
        const QByteArray unlisted = page.installed("valley", "2.19.0");
        page.presenter.onDemosResponseReceived(QVector<Pk::Demo>{demo(listed, "2.19.0")});
        // The catalogue lists one demo, yet there are two rows: the installed demo missing from
        // the catalogue gets a row of its own.
        QCOMPARE(page.rows().size(), 2);

        QStringList rowsAtSignal;
        connect(&page.presenter, &App::DemoPresenter::uninstalled, this,
                [&](const QByteArray &id) { rowsAtSignal << id + ": " + page.rows().join(", "); });
        page.registry.remove(listed);
        page.registry.remove(unlisted);
        // The listed demo keeps its row once uninstalled, only losing " installed". The unlisted
        // demo's row goes entirely.
        QCOMPARE(rowsAtSignal, (QStringList{listed + ": " + listed + ", " + unlisted + " installed",
                                            unlisted + ": " + listed}));
    }

    void rowsOfHeldDemosStartBlocked()
    {
        Page page;
        // Hold keeps downloads pending, so the install started below stays in the service as a
        // running task.
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        Pk::Demo held = demo("held", "2.19.0");
        held.name = QStringLiteral("held");
        QVERIFY(page.service.install(held));
        page.presenter.onDemosResponseReceived(QVector<Pk::Demo>{demo("free", "2.19.0"), held});
        // The held demo's row is blocked because the service holds a task for it; it is not
        // installed.
        QCOMPARE(page.rows(), (QStringList{"free", "held blocked"}));
    }

    void openFolderOfAnIdNotInstalledOpensNothing()
    {
        Page page;
        Fakes::LogCapture log;
        page.presenter.openFolderById(QByteArray("missing"));
        QCOMPARE(log.softAsserts().size(), 1);
        // Exactly one soft assertion fires, naming the registry check, and no "Open URL" debug
        // line is logged under the Utils category.
        QVERIFY(log.softAsserts().first().contains(QStringLiteral("\"m_registry.contains(id)\"")));
        QVERIFY(log.texts(QtDebugMsg, QStringLiteral("Utils")).filter("Open URL").isEmpty());
    }

    // The provider fails the waiting fetch as the session ends, and the service's answer comes
    // later still: neither brings back the installed demos the session showed.
    void resultsArrivingAfterDeinitAddNoRows()
    {
        Page page;
        QVERIFY(!page.installed("valley", "2.19.0").isEmpty());
        // The fetch is started before deinit, so deinit meets a fetch still waiting for its reply.
        const auto fetched = page.presenter.fetchDemos();
        page.presenter.deinit();
        // deinit settles the waiting fetch at once, as FetchFailed.
        QVERIFY(fetched->isReady());
        QCOMPARE(fetched->value(), tl::make_unexpected(Pk::Error::FetchFailed));
        Rest::Demo offered;
        offered.name = QStringLiteral("rig");
        offered.version = QStringLiteral("2.19.0");
        offered.os = QStringLiteral("linux");
        // The reply is accepted even after deinit, but it must not reach the model. Even the
        // installed "valley" stays absent.
        QVERIFY(page.f.rest.demos.reply(Rest::DemoDict{{QStringLiteral("rig2.19.0linux"), offered}}));
        QCOMPARE(page.rows(), QStringList());
    }

    void cardImageComesOnlyUnderASafeName_data() { Fakes::addCardImageNameRows(); }

    // A listed demo gets the catalogue's card fetched into its folder; an unlisted one shows the
    // card in its folder.
    void cardImageComesOnlyUnderASafeName()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, safe);
        Page page;
        // Both demos are installed with the data row's name as their manifest card image.
        const QByteArray listed = page.installed("rig", "2.19.0", name);
        const QByteArray unlisted = page.installed("valley", "2.19.0", name);
        // These are the bytes the scripted client returns for any download.
        page.f.rest.image = "picture";
        page.presenter.onDemosResponseReceived(QVector<Pk::Demo>{demo(listed, "2.19.0")});

        // The listed demo comes first, so the unlisted one is row 1; the id check confirms it.
        const QModelIndex unlistedRow = page.presenter.packageModel()->index(1, 0);
        QCOMPARE(unlistedRow.data(App::IdRole).toByteArray(), unlisted);
        const QString unlistedCard = page.folderOf("valley", "2.19.0") + "/.meta/images/" + name;
        // A safe name yields a local file URL into ".meta/images"; an unsafe one yields an empty
        // URL.
        QCOMPARE(unlistedRow.data(PkDemoModel::CardImageRole).toUrl(),
                 safe ? QUrl::fromLocalFile(unlistedCard) : QUrl());
        if (!safe) {
            // With an unsafe name nothing is downloaded, not even for the listed demo.
            QVERIFY(page.f.rest.downloadCalls.isEmpty());
            return;
        }
        // The fetched card lands as "card.png" whatever name the manifest gave, overwriting the
        // "old" content written at install.
        const QString listedCard = page.folderOf("rig", "2.19.0") + "/.meta/images/card.png";
        QCOMPARE(page.f.rest.downloadCalls.size(), 1);
        // The download is keyed by the catalogue record's encoded card URL.
        QCOMPARE(page.f.rest.downloadCalls[0].id, demo(listed, "2.19.0").cardImage.toEncoded());
        // The file is written asynchronously after the download, hence QTRY.
        QTRY_COMPARE(Fakes::readFile(listedCard), QByteArray("picture"));
    }

    void installedFirstThenTitles()
    {
        PkDemoModel model;
        model.append(demo("z", "2.19.0", "Zeta"), false, false);
        model.append(demo("a", "2.19.0", "alpha"), false, false);
        model.append(demo("i", "2.19.0", "zz installed"), true, false);
        App::Private::DemoSortModel sorted;
        sorted.setSourceModel(&model);
        // Installed rows come first, then titles in the order shown: "Zeta" sorts before "alpha",
        // as by character code.
        QCOMPARE(Fakes::dumpRows(sorted), QStringLiteral("zz installed Zeta alpha"));
        // Changing the install flag re-sorts live: "alpha" moves ahead of "zz installed" by title.
        model.setInstallFlag("a", true);
        QCOMPARE(Fakes::dumpRows(sorted), QStringLiteral("alpha zz installed Zeta"));
    }
};

QTEST_GUILESS_MAIN(tst_DemoPresenter)
#include "tst_demopresenter.moc"
