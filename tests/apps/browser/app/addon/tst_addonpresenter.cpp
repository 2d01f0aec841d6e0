/*
 * Tests the add-on presenter against the real package service, registry and catalogue provider,
 * with a scripted REST client. The cases cover how catalogue entries and installed add-ons join
 * into one model and what a failed or abandoned fetch shows. They also cover what removal does to
 * rows, when a card image is downloaded into an add-on folder, and how install refusals and held
 * downloads appear. The Page fixture writes add-on folders to disk and imports them into the
 * registry. It then starts a fetch, answers it and reads the rows back through the model's roles.
 */
#include <browser/AppNamespace.h>
#include <browser/app/addon/AddonPresenter.h>
#include <browser/app/addon/private/PkAddonModel.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/package/PackagePageFixture.h>

#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/AddonService.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

using App::AddonPresenter;
using App::Private::PkAddonModel;

namespace {

// The catalogue entry of an add-on named `name` of version 1 for Linux, whose id is "<name>1linux"
// as its manifest makes it.
Rest::Addon catalogueAddon(const QString &name, const QString &cardImage = "https://cdn/card.png")
{
    Rest::Addon addon;
    addon.title = name;
    addon.name = name;
    addon.version = QStringLiteral("1");
    addon.os = QStringLiteral("linux");
    addon.cardImage = cardImage;
    addon.images = QStringList{QStringLiteral("https://cdn/one.png")};
    addon.size = QStringLiteral("1000");
    addon.uncompressedSize = QStringLiteral("2000");
    return addon;
}

QByteArray idOf(const QString &name)
{
    // Worked: the name B gives B1linux.
    return name.toLatin1() + "1linux";
}

// The add-on page over the real package service, registry and catalogue provider, with a scripted
// REST client and recorded messages.
struct Page : Fakes::PackagePageFixture<Pk::AddonService, Pk::AddonRegistry, AddonPresenter>
{
    Page()
        : PackagePageFixture(QStringLiteral("addon/installed"))
    {}

    QString folderOf(const QString &name) const { return f.path(QStringLiteral("addons/") + name); }

    // An add-on folder on disk and registered, its manifest naming `cardImage` in ".meta/images",
    // where an old "card.png" lies.
    void installed(const QString &name, const QByteArray &cardImage = "card.png")
    {
        // The images element names the card image as given and one more image, one.png.
        const QByteArray manifest = Fakes::packageManifest(
            Fakes::PackageKind::Addon,
            {{"name", name.toLatin1()}, {"version", "1"}, {"title", name.toLatin1()},
             {"uncompressed_size", "5"},
             {"images", "<card_image>" + cardImage + "</card_image><image>one.png</image>"}});
        // The folder holds the manifest and an old card.png whose bytes are old.
        QVERIFY(Fakes::writePackageFolder(folderOf(name), manifest, {{"card.png", "old"}}));
        // A failed write or import fails the test, but QVERIFY returns only from this helper, not
        // from the test function.
        QVERIFY(registry.import(folderOf(name)));
    }

    AddonPresenter::FetchResult start()
    {
        // init gets a new provider over the scripted client each time, so start can follow a
        // deinit.
        presenter.init(std::make_unique<Pk::AddonProvider>(f.rest));
        return presenter.fetchAddons();
    }

    void fetch(const QVector<Rest::Addon> &addons)
    {
        Rest::AddonDict dict;
        for (const Rest::Addon &addon : addons)
            dict.insert(QString::fromLatin1(idOf(addon.name)), addon);
        const auto fetched = start();
        // reply answers the pending catalogue request; the fetch must then be ready and hold a
        // value at once.
        QVERIFY(f.rest.addons.reply(dict));
        QVERIFY(fetched->isReady());
        QVERIFY(fetched->value());
    }

    QAbstractItemModel &model() const { return *presenter.packageModel(); }

    QVariant data(int row, int role) const { return model().index(row, 0).data(role); }

    // Id, installed flag and card image of every row.
    QStringList rows() const
    {
        QStringList rows;
        for (int row = 0; row < model().rowCount(); ++row)
            rows << QStringLiteral("%1 %2 %3")
                        .arg(data(row, App::IdRole).toString(),
                             data(row, PkAddonModel::InstalledRole).toBool() ? "installed" : "offered",
                             data(row, PkAddonModel::CardImageRole).toUrl().toString());
        return rows;
    }

    QString localImage(const QString &name, const QString &file) const
    {
        // Local images are file URLs under the add-on's .meta/images folder.
        return QUrl::fromLocalFile(folderOf(name) + "/.meta/images/" + file).toString();
    }
};

} // namespace

class tst_AddonPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fetchJoinsCatalogueAndInstalledById()
    {
        Page page;
        page.installed("B");
        page.installed("c");
        page.fetch({catalogueAddon("a"), catalogueAddon("B")});
        // B, listed and installed, shows the catalogue card URL; a is only offered; c is installed
        // but not listed, so its card image is the local file.
        QCOMPARE(page.rows(), (QStringList{"B1linux installed https://cdn/card.png",
                                           "a1linux offered https://cdn/card.png",
                                           "c1linux installed " + page.localImage("c", "card.png")}));
        const auto local = page.data(2, PkAddonModel::AddonRole).value<Pk::Addon>();
        // The unlisted installed row's other images point into its folder as well.
        QCOMPARE(local.images, (QVector<QUrl>{QUrl(page.localImage("c", "one.png"))}));
    }

    void duplicateCatalogueIdsKeepTheFirst()
    {
        Page page;
        page.start();
        Pk::Addon first;
        first.id = "a";
        first.title = "first";
        Pk::Addon second = first;
        second.title = "second";
        // Two records with the same id give one row, which holds the first title.
        page.presenter.onAddonsResponseReceived(QVector<Pk::Addon>{first, second});
        QCOMPARE(page.model().rowCount(), 1);
        QCOMPARE(page.data(0, PkAddonModel::TitleRole).toString(), QStringLiteral("first"));
    }

    void failedFetchShowsTheInstalledWithLocalImages()
    {
        Page page;
        for (const QString name : {"x", "y", "z"})
            page.installed(name);
        const auto fetched = page.start();
        // A network error ends the fetch with FetchFailed, yet the model is still filled from the
        // registry.
        QVERIFY(page.f.rest.addons.reply(tl::make_unexpected(Rest::Error(Rest::Error::NetworkError, {}))));
        QVERIFY(fetched->isReady());
        QCOMPARE(fetched->value(), tl::make_unexpected(Pk::Error::FetchFailed));
        QCOMPARE(page.rows(), (QStringList{"x1linux installed " + page.localImage("x", "card.png"),
                                           "y1linux installed " + page.localImage("y", "card.png"),
                                           "z1linux installed " + page.localImage("z", "card.png")}));
    }

    void removalKeepsListedRowsAndDropsOthers_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("listed") << true;
        QTest::newRow("unlisted") << false;
    }
    void removalKeepsListedRowsAndDropsOthers()
    {
        QFETCH(bool, listed);
        Page page;
        page.installed("a");
        Rest::Addon offered = catalogueAddon("a");
        offered.uncompressedSize = QStringLiteral("4294967303"); // 2^32 + 7
        // listed decides whether the catalogue still offers the add-on once it is removed.
        page.fetch(listed ? QVector<Rest::Addon>{offered} : QVector<Rest::Addon>{});
        QStringList seen;
        // Each uninstalled signal records the id and the row count when it is emitted: 1 when the
        // listed row stays, 0 when the unlisted row was already dropped.
        connect(&page.presenter, &AddonPresenter::uninstalled, [&](const QByteArray &id) {
            seen << QString::fromLatin1(id) + ' ' + QString::number(page.model().rowCount());
        });
        // The id argument is not matched here; the folder alone finds the add-on.
        page.presenter.onPackageUninstalled("ignored", page.folderOf("a"));
        QCOMPARE(seen, QStringList{QStringLiteral("a1linux %1").arg(listed ? 1 : 0)});
        QVERIFY(!page.registry.contains("a1linux"));
        if (listed) {
            // The listed row stays as not installed, with the catalogue's 64-bit size intact.
            QCOMPARE(page.data(0, PkAddonModel::InstalledRole).toBool(), false);
            QCOMPARE(page.data(0, PkAddonModel::UncompressedSizeRole).toULongLong(),
                     (quint64(1) << 32) + 7);
        }
    }

    void uninstalledFolderWithoutEntryRemovesNothing()
    {
        Page page;
        page.installed("a");
        Fakes::LogCapture log;
        // A registered id with a folder the registry does not hold gives one soft assert on
        // contains(id) and leaves the entry registered.
        page.presenter.onPackageUninstalled("a1linux", page.f.path("elsewhere"));
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.softAsserts().first().contains(QStringLiteral("\"contains(id)\"")));
        QVERIFY(page.registry.contains("a1linux"));
    }

    // Each row gives a card image name and whether it counts as safe.
    void cardImageComesOnlyUnderASafeName_data() { Fakes::addCardImageNameRows(); }
    void cardImageComesOnlyUnderASafeName()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, safe);
        Page page;
        page.installed("a", name);
        // Bytes the scripted client serves for an image download.
        page.f.rest.image = "picture";
        page.fetch({catalogueAddon("a", "https://cdn/new.png")});
        const QString target = page.folderOf("a") + "/.meta/images/card.png";
        // With an unsafe name no download starts and the row keeps the catalogue URL.
        if (!safe) {
            QVERIFY(page.f.rest.downloadCalls.isEmpty());
            QCOMPARE(page.data(0, PkAddonModel::CardImageRole).toUrl(), QUrl("https://cdn/new.png"));
            return;
        }
        QCOMPARE(page.f.rest.downloadCalls.size(), 1);
        QCOMPARE(page.f.rest.downloadCalls[0].id, QByteArray("https://cdn/new.png"));
        // The download ends later, so the file is polled; afterwards no file with .part appended
        // is left beside it.
        QTRY_COMPARE(Fakes::readFile(target), QByteArray("picture"));
        QVERIFY(!QFile::exists(target + ".part"));
    }

    void restoredDownloadBlocksTheFetchedRow()
    {
        Page page;
        // Hold keeps downloads from finishing, so the install stays in progress.
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        page.fetch({catalogueAddon("a")});
        page.presenter.install(idOf("a"));
        QVERIFY(page.presenter.isBlocked(idOf("a")));
        // After deinit and a new fetch the model is rebuilt, yet the running download is found
        // again and its row shows blocked.
        page.presenter.deinit();
        page.fetch({catalogueAddon("a")});
        QVERIFY(page.presenter.isBlocked(idOf("a")));
        QCOMPARE(page.data(0, PkAddonModel::BlockedRole).toBool(), true);
    }

    void deinitWhileAFetchWaitsLeavesTheModelEmpty()
    {
        Page page;
        page.installed("a");
        const auto fetched = page.start();
        // Deinit while the catalogue reply is pending completes the fetch with FetchFailed and
        // leaves no rows, the installed one included.
        page.presenter.deinit();
        QVERIFY(fetched->isReady());
        QCOMPARE(fetched->value(), tl::make_unexpected(Pk::Error::FetchFailed));
        QCOMPARE(page.model().rowCount(), 0);
    }

    void refusedInstallShowsTheMappedText_data()
    {
        QTest::addColumn<qint64>("space");
        QTest::addColumn<QString>("text");
        QTest::newRow("not enough space") << qint64(10) << "Required at least 3.2 Kb of free space.";
    }
    void refusedInstallShowsTheMappedText()
    {
        QFETCH(qint64, space);
        QFETCH(QString, text);
        Page page;
        // Ten bytes of free space make the install be refused.
        page.f.fs.setSpaceAvailable(space);
        page.fetch({catalogueAddon("a")});
        page.presenter.install(idOf("a"));
        QCOMPARE(page.notify.messages.size(), 1);
        QCOMPARE(page.notify.messages[0].level, QStringLiteral("warning"));
        QCOMPARE(page.notify.messages[0].title, QStringLiteral("Addon install error"));
        QCOMPARE(page.notify.messages[0].text, text);
        // A refused install leaves the add-on unblocked.
        QVERIFY(!page.presenter.isBlocked(idOf("a")));
    }

    void openFolderOfAnIdNotInstalledOpensNothing()
    {
        Page page;
        Fakes::LogCapture log;
        // An unknown id gives one soft assert, and no Open URL line is logged under the Utils
        // category.
        page.presenter.openFolderById(QByteArray("missing"));
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.texts(QtDebugMsg, QStringLiteral("Utils")).filter("Open URL").isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_AddonPresenter)

#include "tst_addonpresenter.moc"
