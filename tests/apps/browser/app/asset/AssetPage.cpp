/*
 * Builds the asset page fixture for the presenter tests. It writes fake asset and SDK package
 * folders on disk and registers them, starts the presenter over a catalogue provider backed by the
 * scripted REST client, and answers catalogue fetches with records made from AssetSpec values. It
 * also reads the presenter's model back as id strings or single role values. Assets installed
 * before start() are the rows the presenter lists before its first fetch.
 */
#include "AssetPage.h"

#include <browser/AppNamespace.h>
#include <browser/app/asset/private/PkAssetModel.h>

#include <fakes/package/PackageFolderBuilder.h>

#include <QTest>

using App::Private::PkAssetModel;

AssetPage::AssetPage()
{
    // The timer member starts null; the tests read it only after the presenter has made its timer
    // through this factory.
    presenter = std::make_unique<App::AssetPresenter>(service, registry, packages, notify, navigation,
                                                      nullptr, QtExtras::FakeTimer::factory(timer));
}

QString AssetPage::folderOf(const AssetSpec &spec) const
{
    // ROCKS has the id "rocks" + "2.16.0" + "linux", so its folder is "assets/rocks2.16.0linux"
    // under the fixture root.
    return f.path(QStringLiteral("assets/") + QString::fromLatin1(spec.id()));
}

void AssetPage::installed(const AssetSpec &spec, const QByteArray &cardImage)
{
    // The title falls back to the name when empty, as in catalogueRecord. The images entry names
    // the card file and a fixed "shot.png".
    const QByteArray manifest = Fakes::packageManifest(
        Fakes::PackageKind::Asset,
        {{"name", spec.name},
         {"version", spec.version},
         {"title", spec.title.isEmpty() ? spec.name : spec.title},
         {"images", "<card_image>" + cardImage + "</card_image><image>shot.png</image>"}});
    // The card file starts as "old picture", so a test can see the catalogue download overwrite
    // it. On failure QVERIFY returns from this helper only; the calling test goes on with the
    // failure recorded.
    QVERIFY(Fakes::writePackageFolder(folderOf(spec), manifest, {{"card.png", "old picture"}}));
    QVERIFY(registry.import(folderOf(spec)));
}

QByteArray AssetPage::sdk(const QByteArray &version)
{
    // An SDK of version "2.16.0" goes to "sdks/2.16.0".
    const QString folder = f.path(QStringLiteral("sdks/") + QString::fromLatin1(version));
    const QByteArray manifest = Fakes::packageManifest(
        Fakes::PackageKind::Sdk, {{"internal_id", "tessel"}, {"version", version}, {"edition", "tessel"}, {"type", "bin"}});
    // An empty result means the folder could not be written or the import was refused; deepLinks
    // checks for this.
    if (!Fakes::writePackageFolder(folder, manifest, {}, {"bin/", "data/", "include/", "source/", "utils/"}))
        return {};
    const auto id = sdks.import(folder);
    return id ? *id : QByteArray();
}

void AssetPage::start()
{
    // Catalogue fetches go to f.rest, so reply() and f.rest.assets.reply() answer them.
    presenter->init(std::make_unique<Pk::AssetProvider>(f.rest));
}

Rest::Asset catalogueRecord(const AssetSpec &spec)
{
    Rest::Asset asset;
    asset.title = QString::fromLatin1(spec.title.isEmpty() ? spec.name : spec.title);
    asset.name = QString::fromLatin1(spec.name);
    asset.os = QStringLiteral("linux");
    asset.resource = QStringLiteral("asset");
    asset.version = QString::fromLatin1(spec.version);
    asset.uncompressedSize = QStringLiteral("2000");
    asset.size = QStringLiteral("1000");
    asset.cardImage = QStringLiteral("http://service/static/images/") + asset.name + QStringLiteral(".png");
    asset.images = QStringList{QStringLiteral("http://service/static/images/") + asset.name + QStringLiteral("-1.png")};
    return asset;
}

bool AssetPage::reply(const QVector<AssetSpec> &offered)
{
    Rest::AssetDict dict;
    for (const AssetSpec &spec : offered)
        dict.insert(QString::fromLatin1(spec.id()), catalogueRecord(spec));
    return f.rest.assets.reply(dict);
}

void AssetPage::fetch(const QVector<AssetSpec> &offered)
{
    // The fetch must be pending before reply() so there is a request to answer. The future is
    // ready only once the presenter has handled the reply.
    const auto fetched = presenter->fetchAssets();
    QVERIFY(reply(offered));
    QVERIFY(fetched->isReady());
}

QStringList AssetPage::rows() const
{
    QStringList rows;
    for (int row = 0; row < model().rowCount(); ++row) {
        const QModelIndex index = model().index(row, 0);
        // An installed ROCKS row reads "rocks2.16.0linux installed"; a catalogue-only row is the
        // bare id.
        rows << QString::fromLatin1(index.data(App::IdRole).toByteArray())
                    + (index.data(PkAssetModel::InstalledRole).toBool() ? " installed" : "");
    }
    return rows;
}

QVariant AssetPage::roleOf(const QByteArray &id, int role) const
{
    // Linear scan by IdRole. With no matching row the result is an invalid QVariant, which reads
    // as false or empty in the tests.
    for (int row = 0; row < model().rowCount(); ++row) {
        const QModelIndex index = model().index(row, 0);
        if (index.data(App::IdRole).toByteArray() == id)
            return index.data(role);
    }
    return {};
}
