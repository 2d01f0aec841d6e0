/*
 * Drives the asset presenter through AssetPage and checks several behaviours. It covers how the
 * first catalogue fetch joins installed assets, and how later fetches and failures change rows and
 * re-arm a single-shot 60 s refresh timer. It also checks how installs and held downloads block
 * rows, which record findById returns, and how deep links pick the asset version for the selected
 * default SDK, fetching again for names they do not know. Each slot builds its own AssetPage, so
 * no state carries between tests.
 */
#include "AssetPage.h"

#include <browser/AppNamespace.h>
#include <browser/app/asset/private/PkAssetModel.h>
#include <browser/app/sdk/SdkPresenter.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/qtextras/ModelChecks.h>

#include <package/SdkProvider.h>
#include <package/Services/SdkService.h>

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using App::Private::PkAssetModel;

// QFETCH of QVector<AssetSpec> in deepLinks needs AssetSpec as a metatype.
Q_DECLARE_METATYPE(AssetSpec)

namespace {

// All four use the default version "2.16.0", giving ids such as "rocks2.16.0linux".
const AssetSpec ROCKS{"rocks"};
const AssetSpec TREES{"trees"};
const AssetSpec GRASS{"grass"};
const AssetSpec STONES{"stones"};
// These are the exact notification texts. deepLinks prefixes them with "info Sdk warning: ".
const QString NOT_SUPPORTED = QStringLiteral("Set SDK 2.15.1+ as the default SDK to view this asset.");
const QString BAD_VERSION = QStringLiteral("This asset is not supported by the default SDK.");

// Builds a Pk::Asset directly, without the REST layer, for feeding onAssetResponseReceived or
// service.install; name equals title.
Pk::Asset record(const QByteArray &id, const QString &title)
{
    Pk::Asset asset;
    asset.id = id;
    asset.title = title;
    asset.name = title;
    asset.version = "2.16.0";
    return asset;
}

QStringList messages(const Fakes::NotifyService &notify)
{
    QStringList texts;
    for (const auto &message : notify.messages)
        texts << message.level + ' ' + message.title + ": " + message.text;
    return texts;
}

} // namespace

class tst_AssetPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstFetchJoinsTheInstalledAssets()
    {
        AssetPage page;
        page.installed(ROCKS);
        page.installed(STONES);
        // This is set before start so the card download of an installed asset writes "new
        // picture".
        page.f.rest.image = "new picture";
        page.start();
        // Before any fetch only the two installed assets are listed.
        QCOMPARE(page.rows().size(), 2);
        page.fetch({ROCKS, TREES, GRASS});

        QStringList rows = page.rows();
        QCOMPARE(rows.size(), 4);
        // Installed rows come first and catalogue-only rows after, but the order within each group
        // is not fixed, hence the sets. ROCKS is both installed and offered yet gives one row.
        QCOMPARE(QSet<QString>(rows.begin(), rows.begin() + 2),
                 (QSet<QString>{ROCKS.id() + " installed", STONES.id() + " installed"}));
        QCOMPARE(QSet<QString>(rows.begin() + 2, rows.end()), (QSet<QString>{TREES.id(), GRASS.id()}));

        const QString card = page.folderOf(ROCKS) + "/.meta/images/card.png";
        // The installed row keeps its local card and pictures, resolved under ".meta/images" of
        // its folder.
        QCOMPARE(page.roleOf(ROCKS.id(), PkAssetModel::CardImageRole).toUrl(), QUrl::fromLocalFile(card));
        QCOMPARE(page.roleOf(ROCKS.id(), PkAssetModel::AssetRole).value<Pk::Asset>().images,
                 QVector<QUrl>{QUrl::fromLocalFile(page.folderOf(ROCKS) + "/.meta/images/shot.png")});
        QCOMPARE(page.roleOf(TREES.id(), PkAssetModel::CardImageRole).toUrl(),
                 QUrl("http://service/static/images/trees.png"));
        // Only the installed asset's card is fetched again, once, from its catalogue URL. The
        // write is asynchronous, hence QTRY.
        QTRY_COMPARE(Fakes::readFile(card), QByteArray("new picture"));
        QCOMPARE(page.f.rest.downloadCalls.size(), 1);
        QCOMPARE(page.f.rest.downloadCalls[0].id, QByteArray("http://service/static/images/rocks.png"));

        // After a handled fetch the refresh is armed once for 60000 ms, not as a repeating timer.
        QVERIFY(page.timer->isActive());
        QCOMPARE(page.timer->interval(), 60000ms);
        QVERIFY(!page.timer->repeats());
    }

    void duplicateIdsKeepTheFirstRecord()
    {
        AssetPage page;
        page.start();
        // Two records share id "a"; both the model and findById keep the first, titled "first".
        page.presenter->onAssetResponseReceived(QVector<Pk::Asset>{record("a", "first"), record("a", "second")});
        QCOMPARE(page.rows(), QStringList{"a"});
        QCOMPARE(page.roleOf("a", PkAssetModel::TitleRole).toString(), QStringLiteral("first"));
        QCOMPARE(page.presenter->findById("a").value<Pk::Asset>().title, QStringLiteral("first"));
    }

    void everyResultArmsTheNextFetch()
    {
        AssetPage page;
        page.installed(ROCKS);
        page.installed(STONES);
        page.start();
        // A failed fetch keeps the installed rows and still arms the refresh timer.
        const auto failed = page.presenter->fetchAssets();
        QVERIFY(page.f.rest.assets.reply(tl::make_unexpected(Rest::Error(Rest::Error::NetworkError, {}))));
        QVERIFY(failed->isReady());
        QCOMPARE(page.rows().size(), 2);
        QVERIFY(page.timer->isActive());
        QCOMPARE(page.timer->interval(), 60000ms);

        // Firing the timer makes the second catalogue call. Its answer adds TREES to the two
        // installed rows (3) and starts the timer a second time.
        page.timer->fire();
        QCOMPARE(page.f.rest.assets.calls(), 2);
        QVERIFY(page.reply({TREES}));
        QCOMPARE(page.rows().size(), 3);
        QCOMPARE(page.timer->starts(), 2);
        QVERIFY(page.timer->isActive());

        page.timer->fire();
        // deinit runs while the third fetch is pending. It stops the timer and empties the model,
        // and a late reply adds no rows and starts no timer.
        page.presenter->deinit();
        QVERIFY(!page.timer->isActive());
        QCOMPARE(page.model().rowCount(), 0);
        page.reply({GRASS});
        QCOMPARE(page.model().rowCount(), 0);
        QVERIFY(!page.timer->isActive());
        QCOMPARE(page.timer->starts(), 2);
    }

    void laterFetchesFollowTheCatalogue()
    {
        AssetPage page;
        page.start();
        page.fetch({ROCKS});
        // The second fetch appends TREES after ROCKS.
        page.fetch({ROCKS, TREES});
        QCOMPARE(page.rows(), (QStringList{ROCKS.id(), TREES.id()}));

        const auto tester = Fakes::startModelTester(&page.model());
        Fakes::ModelEvents events(&page.model());
        const AssetSpec newRocks{"rocks", "2.16.0", "Rocks, remastered"};
        // The new catalogue keeps ROCKS under a new title and drops TREES for GRASS. The expected
        // events are ROCKS updated in place at row 0, TREES removed at row 1, GRASS inserted at
        // row 1.
        page.fetch({newRocks, GRASS});
        QCOMPARE(page.rows(), (QStringList{ROCKS.id(), GRASS.id()}));
        QCOMPARE(events.lines, (QStringList{"data 0 0 []", "remove - 1 1", "insert - 1 1"}));
        QCOMPARE(page.roleOf(ROCKS.id(), PkAssetModel::TitleRole).toString(), QStringLiteral("Rocks, remastered"));

        // The row of a listed asset still follows the service and the registry.
        const QByteArray manifest = Fakes::packageManifest(
            Fakes::PackageKind::Asset, {{"name", "rocks"}, {"version", "2.16.0"}, {"title", "Rocks"}});
        // This archive lets the install download of ROCKS complete.
        page.f.rest.archives[ROCKS.id()] = Fakes::makePackageArchive(page.f.dir.path(), "rocks", {}, manifest);
        page.presenter->install(QString::fromLatin1(ROCKS.id()));
        // The row is blocked as soon as install is called, then becomes installed and unblocked.
        // It keeps the catalogue title, not the manifest's "Rocks".
        QVERIFY(page.roleOf(ROCKS.id(), PkAssetModel::BlockedRole).toBool());
        QTRY_VERIFY(page.roleOf(ROCKS.id(), PkAssetModel::InstalledRole).toBool());
        QTRY_VERIFY(!page.roleOf(ROCKS.id(), PkAssetModel::BlockedRole).toBool());
        QCOMPARE(page.roleOf(ROCKS.id(), PkAssetModel::TitleRole).toString(), QStringLiteral("Rocks, remastered"));

        QSignalSpy uninstalled(page.presenter.get(), &App::AssetPresenter::uninstalled);
        // After uninstall the row stays because the catalogue still lists it, and its card falls
        // back to the catalogue URL.
        page.presenter->uninstall(QString::fromLatin1(ROCKS.id()));
        QTRY_COMPARE(uninstalled.size(), 1);
        QCOMPARE(page.rows(), (QStringList{ROCKS.id(), GRASS.id()}));
        QCOMPARE(page.roleOf(ROCKS.id(), PkAssetModel::CardImageRole).toUrl(),
                 QUrl("http://service/static/images/rocks.png"));

        events.lines.clear();
        // A failed fetch changes no rows and emits no model events.
        const auto failed = page.presenter->fetchAssets();
        QVERIFY(page.f.rest.assets.reply(tl::make_unexpected(Rest::Error(Rest::Error::NetworkError, {}))));
        QVERIFY(failed->isReady());
        QCOMPARE(page.rows(), (QStringList{ROCKS.id(), GRASS.id()}));
        QVERIFY(events.lines.isEmpty());
    }

    // The catalogue stops listing an asset while it downloads: its row stays and shows the end.
    void aRefreshKeepsTheRowOfADownload()
    {
        AssetPage page;
        // Hold keeps each download open until the test writes and finishes the transfer itself.
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        page.start();
        page.fetch({ROCKS, TREES});
        const QByteArray manifest = Fakes::packageManifest(
            Fakes::PackageKind::Asset, {{"name", "rocks"}, {"version", "2.16.0"}, {"title", "Rocks"}});
        page.f.rest.archives[ROCKS.id()] = Fakes::makePackageArchive(page.f.dir.path(), "rocks", {}, manifest);
        page.presenter->install(QString::fromLatin1(ROCKS.id()));
        QTRY_VERIFY(page.f.rest.lastTransfer());

        // The catalogue comes in no particular order.
        const auto sortedRows = [&page] {
            QStringList rows = page.rows();
            rows.sort();
            return rows;
        };
        // The catalogue no longer lists ROCKS, yet its downloading row stays and stays blocked.
        page.fetch({TREES});
        QCOMPARE(sortedRows(), (QStringList{ROCKS.id(), TREES.id()}));
        QVERIFY(page.roleOf(ROCKS.id(), PkAssetModel::BlockedRole).toBool());

        // Finishing the held transfer installs ROCKS. The next fetch without ROCKS still lists it,
        // now as installed.
        page.f.rest.lastTransfer()->writeAll();
        page.f.rest.lastTransfer()->finishOk();
        QTRY_VERIFY(page.roleOf(ROCKS.id(), PkAssetModel::InstalledRole).toBool());
        QTRY_VERIFY(!page.roleOf(ROCKS.id(), PkAssetModel::BlockedRole).toBool());
        page.fetch({TREES});
        QCOMPARE(sortedRows(), (QStringList{ROCKS.id() + " installed", TREES.id()}));
    }

    void rowsOfQueuedPackagesStartBlocked()
    {
        AssetPage page;
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        page.start();
        Pk::Asset held = record(TREES.id(), "trees");
        held.name = "trees";
        // The install is queued on the service before any catalogue exists. With Hold it stays
        // pending, so TREES arrives blocked while ROCKS does not.
        QVERIFY(page.service.install(held));
        page.fetch({ROCKS, TREES});
        QVERIFY(page.roleOf(TREES.id(), PkAssetModel::BlockedRole).toBool());
        QVERIFY(!page.roleOf(ROCKS.id(), PkAssetModel::BlockedRole).toBool());
        page.presenter->deinit();
    }

    void installRefusals()
    {
        AssetPage page;
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        page.start();
        page.fetch({ROCKS});
        // An id missing from the catalogue trips this soft assertion and starts no download.
        Fakes::expectSoftAssertion("it != m_catalogue.cend()");
        page.presenter->install(QStringLiteral("unknown"));
        QVERIFY(page.f.rest.downloadCalls.isEmpty());

        page.presenter->install(QString::fromLatin1(ROCKS.id()));
        // A second install of the same id while the first is held starts no second download and
        // posts one warning.
        page.presenter->install(QString::fromLatin1(ROCKS.id()));
        QCOMPARE(page.f.rest.downloadCalls.size(), 1);
        QCOMPARE(messages(page.notify),
                 QStringList{"warning Asset install error: The provided package is already installed."});

        // ROCKS is not installed, so opening its folder trips the registry soft assertion.
        Fakes::expectSoftAssertion("it != m_registry.end()");
        page.presenter->openFolderById(QString::fromLatin1(ROCKS.id()));
        page.presenter->deinit();
    }

    void findByIdPrefersTheInstalledRecord()
    {
        AssetPage page;
        page.installed(ROCKS);
        page.start();
        page.fetch({ROCKS, TREES});
        // For an installed id the registry record wins, with the manifest's relative "card.png". A
        // catalogue-only id gives the catalogue record, and an unknown id an invalid QVariant.
        QCOMPARE(page.presenter->findById(ROCKS.id()).value<Pk::Asset>().cardImage, QUrl("card.png"));
        QCOMPARE(page.presenter->findById(TREES.id()).value<Pk::Asset>().cardImage,
                 QUrl("http://service/static/images/trees.png"));
        QVERIFY(!page.presenter->findById("unknown").isValid());
    }

    void deepLinks_data()
    {
        // selected "sdk" means the id of the SDK imported at sdkVersion; any other value is passed
        // as is. fetches counts catalogue calls beyond the first, answered with refetched.
        // clearFirst clears the selection before that answer.
        QTest::addColumn<QByteArray>("sdkVersion");
        QTest::addColumn<QByteArray>("selected");
        QTest::addColumn<QVector<AssetSpec>>("offered");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QVector<AssetSpec>>("refetched");
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QByteArrayList>("shown");
        QTest::addColumn<int>("fetches");

        // Two versions of one name: "rocks2.15.1linux" and "rocks2.16.0linux".
        const QVector<AssetSpec> rocks{{"rocks", "2.15.1"}, {"rocks", "2.16.0"}};
        const QString notSupported = "info Sdk warning: " + NOT_SUPPORTED;
        const QString badVersion = "info Sdk warning: " + BAD_VERSION;
        // Each of these four rows gives notSupported and shows nothing, without a new fetch: no
        // selection, an unknown SDK id, an SDK below 2.15.1, or an SDK version "x".
        QTest::newRow("no selection") << QByteArray("2.16.0") << QByteArray() << rocks << QStringList{"rocks"}
                                      << QVector<AssetSpec>{} << false << QStringList{notSupported}
                                      << QByteArrayList{} << 0;
        QTest::newRow("unknown SDK") << QByteArray("2.16.0") << QByteArray("nope") << rocks
                                     << QStringList{"rocks"} << QVector<AssetSpec>{} << false
                                     << QStringList{notSupported} << QByteArrayList{} << 0;
        QTest::newRow("2.15.0") << QByteArray("2.15.0") << QByteArray("sdk") << rocks << QStringList{"rocks"}
                                << QVector<AssetSpec>{} << false << QStringList{notSupported}
                                << QByteArrayList{} << 0;
        QTest::newRow("x") << QByteArray("x") << QByteArray("sdk") << rocks << QStringList{"rocks"}
                           << QVector<AssetSpec>{} << false << QStringList{notSupported} << QByteArrayList{}
                           << 0;
        // An SDK at 2.16.0 shows the 2.16.0 record, rocks[1].
        QTest::newRow("the SDK's version") << QByteArray("2.16.0") << QByteArray("sdk") << rocks
                                           << QStringList{"rocks"} << QVector<AssetSpec>{} << false
                                           << QStringList{} << QByteArrayList{rocks[1].id()} << 0;
        // With only 2.15.1 offered, that record is shown along with badVersion.
        QTest::newRow("another version only")
            << QByteArray("2.16.0") << QByteArray("sdk") << QVector<AssetSpec>{rocks[0]} << QStringList{"rocks"}
            << QVector<AssetSpec>{} << false << QStringList{badVersion} << QByteArrayList{rocks[0].id()} << 0;
        // "Rocks" does not match "rocks", so one more fetch is made. Its empty answer shows
        // nothing and posts no message.
        QTest::newRow("names compare exactly")
            << QByteArray("2.16.0") << QByteArray("sdk") << rocks << QStringList{"Rocks"}
            << QVector<AssetSpec>{} << false << QStringList{} << QByteArrayList{} << 1;
        QTest::newRow("unknown name, found after the fetch")
            << QByteArray("2.16.0") << QByteArray("sdk") << QVector<AssetSpec>{} << QStringList{"rocks"}
            << rocks << false << QStringList{} << QByteArrayList{rocks[1].id()} << 1;
        // Two unknown links while one fetch is pending make only one extra call; "trees" is absent
        // from the answer, so only rocks is shown.
        QTest::newRow("second unknown name while fetching")
            << QByteArray("2.16.0") << QByteArray("sdk") << QVector<AssetSpec>{} << QStringList{"trees", "rocks"}
            << rocks << false << QStringList{} << QByteArrayList{rocks[1].id()} << 1;
        // With the selection cleared before the answer, the pending link gives notSupported
        // instead of showing rocks.
        QTest::newRow("selection cleared before the retry")
            << QByteArray("2.16.0") << QByteArray("sdk") << QVector<AssetSpec>{} << QStringList{"rocks"}
            << rocks << true << QStringList{notSupported} << QByteArrayList{} << 1;
    }

    void deepLinks()
    {
        QFETCH(QByteArray, sdkVersion);
        QFETCH(QByteArray, selected);
        QFETCH(QVector<AssetSpec>, offered);
        QFETCH(QStringList, links);
        QFETCH(QVector<AssetSpec>, refetched);
        QFETCH(bool, clearFirst);
        QFETCH(QStringList, messages);
        QFETCH(QByteArrayList, shown);
        QFETCH(int, fetches);

        AssetPage page;
        const QByteArray sdk = page.sdk(sdkVersion);
        QVERIFY(!sdk.isEmpty());
        page.start();
        page.fetch(offered);
        page.presenter->selectSdk(selected == "sdk" ? sdk : selected);
        QSignalSpy showAsset(&page.navigation, &Nav::INavigationService::showAsset);
        // The retry comes after the fetch's own handling: the shown row is already there.
        QByteArrayList rowsAtShow;
        // The id read from the model at emission time is compared with shown, which proves the row
        // exists when showAsset fires.
        connect(&page.navigation, &Nav::INavigationService::showAsset, this,
                [&](const QByteArray &id) { rowsAtShow << page.roleOf(id, App::IdRole).toByteArray(); });

        for (const QString &link : links)
            Q_EMIT page.navigation.showAssetRequested(link);
        // Each extra call must be made by the links alone, before any answer.
        QCOMPARE(page.f.rest.assets.calls(), 1 + fetches);
        if (clearFirst)
            page.presenter->selectSdk({});
        if (fetches > 0)
            QVERIFY(page.reply(refetched));

        // The leading :: reaches the namespace helper, which the local messages variable hides.
        QCOMPARE(::messages(page.notify), messages);
        QByteArrayList ids;
        for (const auto &arguments : std::as_const(showAsset))
            ids << arguments.at(0).toByteArray();
        QCOMPARE(ids, shown);
        QCOMPARE(rowsAtShow, shown);
    }

    // The main view selects the new default SDK as soon as the SDK page names it.
    void selectionFollowsAnImportedDefaultSdk()
    {
        AssetPage page;
        Pk::SdkProvider sdkProvider{page.f.rest};
        Pk::SdkService sdkService{page.f.fs, page.f.config, page.f.rest, nullptr, 10ms};
        App::SdkPresenter sdkPage(page.f.config, sdkProvider, sdkService, page.sdks, page.notify);
        // The SDK page's defaultSdkChanged feeds the asset presenter's selection, as the main view
        // would.
        connect(&sdkPage, &App::SdkPresenter::defaultSdkChanged, page.presenter.get(),
                &App::AssetPresenter::selectSdk);
        page.start();
        page.fetch({ROCKS});

        const QString folder = page.f.path(QStringLiteral("import/tessel"));
        QVERIFY(Fakes::writePackageFolder(
            folder,
            Fakes::packageManifest(Fakes::PackageKind::Sdk, {{"internal_id", "tessel"}, {"version", "2.16.0"},
                                                             {"edition", "tessel"}, {"type", "bin"},
                                                             {"internal_version", "53"}}),
            {}, {"bin/", "data/", "include/", "source/", "utils/"}));
        sdkPage.import(folder);
        // The imported SDK becomes the default, so the link below resolves with no warning.
        QCOMPARE(sdkPage.getDefaultSdkVersion(), QByteArray("2.16.0"));

        QSignalSpy showAsset(&page.navigation, &Nav::INavigationService::showAsset);
        Q_EMIT page.navigation.showAssetRequested(QStringLiteral("rocks"));
        QCOMPARE(showAsset.size(), 1);
        QCOMPARE(showAsset[0].at(0).toByteArray(), ROCKS.id());
        QCOMPARE(messages(page.notify), QStringList{});
    }
};

QTEST_GUILESS_MAIN(tst_AssetPresenter)
#include "tst_assetpresenter.moc"
