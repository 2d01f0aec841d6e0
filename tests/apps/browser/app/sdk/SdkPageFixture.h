#pragma once

// The SDK page over the real package service, registry and catalogue provider, for the tests of
// the presenter and of its QML.
#include <browser/AppNamespace.h>
#include <browser/app/sdk/SdkPresenter.h>
#include <browser/app/sdk/private/PkSdkModel.h>

#include <fakes/fs/FileTree.h>
#include <fakes/package/ArchiveWriter.h>
#include <fakes/package/ServiceFixture.h>
#include <fakes/utils/NotifyService.h>

#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/SdkService.h>

#include <QFile>
#include <QTest>

#include <chrono>
#include <memory>

namespace SdkPageFixture {

using namespace std::chrono_literals;
using App::SdkPresenter;
using App::Private::PkSdkModel;

const QStringList SDK_FOLDERS{"bin/", "data/", "include/", "source/", "utils/"};

struct Spec {
    QByteArray internalId;
    QByteArray version;
    QByteArray edition = "gantry";
    QByteArray type = "bin";
    int internalVersion = 56;

    QByteArray id() const { return internalId + '-' + version; }
};

inline QByteArray sdkManifest(const Spec &spec)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest><resource>sdk</resource><internal_id>"
           + spec.internalId + "</internal_id><version>" + spec.version + "</version><edition>"
           + spec.edition + "</edition><type>" + spec.type + "</type><os>linux</os><internal_version>"
           + QByteArray::number(spec.internalVersion) + "</internal_version></manifest>";
}

inline Rest::Sdk catalogueRecord(const Spec &spec)
{
    Rest::Sdk sdk;
    sdk.internalId = QString::fromLatin1(spec.internalId);
    sdk.internalVersion = QString::number(spec.internalVersion);
    sdk.edition = QString::fromLatin1(spec.edition);
    sdk.resource = QStringLiteral("sdk");
    sdk.type = QString::fromLatin1(spec.type);
    sdk.version = QString::fromLatin1(spec.version);
    sdk.os = QStringLiteral("linux");
    sdk.size = QStringLiteral("1000");
    sdk.uncompressedSize = QStringLiteral("2000");
    return sdk;
}

// The SDK page over the real package service, registry and catalogue provider, with a scripted
// REST client, a fake file system and configuration, and recorded messages.
struct Page
{
    Fakes::ServiceFixture f;
    Pk::SdkProvider provider{f.rest};
    Pk::SdkService service{f.fs, f.config, f.rest, nullptr, 10ms};
    Pk::SdkRegistry registry{f.fs, f.config, QStringLiteral("sdk/installed")};
    Fakes::NotifyService notify;
    std::unique_ptr<SdkPresenter> presenter;
    // Whether the presenter has had its revoked list; each presenter fetches it once.
    bool revokedAnswered = false;

    // An SDK folder already on disk and registered.
    void installed(const Spec &spec)
    {
        const QString folder = f.path(QStringLiteral("sdks/") + QString::fromLatin1(spec.id()));
        QVERIFY(Fakes::makeTree(folder, SDK_FOLDERS));
        QVERIFY(Fakes::writeFile(folder + "/manifest", sdkManifest(spec)));
        QVERIFY(registry.import(folder));
    }

    void start()
    {
        presenter = std::make_unique<SdkPresenter>(f.config, provider, service, registry, notify);
        revokedAnswered = false;
    }

    // The service's catalogue of the specs, whose archives the client then serves.
    Rest::SdkDict offer(const QVector<Spec> &specs)
    {
        Rest::SdkDict dict;
        for (const Spec &spec : specs) {
            dict.insert(QString::fromLatin1(spec.id()), catalogueRecord(spec));
            f.rest.archives[spec.id()] = archive(spec);
        }
        return dict;
    }

    void catalogue(const QVector<Spec> &specs) { catalogue(offer(specs)); }

    // The catalogue, and an empty revoked list when the presenter has none yet, as every session
    // start fetches both.
    void catalogue(const Rest::SdkDict &dict)
    {
        catalogueAlone(dict);
        if (!revokedAnswered)
            revoked({});
    }

    void catalogueAlone(const QVector<Spec> &specs) { catalogueAlone(offer(specs)); }

    void catalogueAlone(const Rest::SdkDict &dict)
    {
        const auto fetched = presenter->fetchSdks();
        QVERIFY(f.rest.sdks.reply(dict));
        QVERIFY(fetched->isReady());
        QVERIFY(fetched->value());
    }

    // The revoked SDKs, each with the SDK that the service names in its place.
    void revoked(const QVector<QPair<Spec, Spec>> &inPlace)
    {
        Rest::RevokedSdks list;
        for (const auto &[revokedSpec, replacement] : inPlace)
            list.insert(QString::fromLatin1(revokedSpec.id()), QString::fromLatin1(replacement.id()));
        const auto fetched = presenter->fetchRevokedSdks();
        QVERIFY(f.rest.revokedSdks.reply(list));
        QVERIFY(fetched->isReady());
        revokedAnswered = true;
    }

    QByteArray archive(const Spec &spec) const
    {
        const QString path = f.path(QStringLiteral("archive.zip"));
        {
            Fakes::ArchiveWriter writer(path, Fakes::ArchiveWriter::Format::Zip);
            writer.addFolder("pkg/");
            writer.addFile("pkg/manifest", sdkManifest(spec));
            for (const QString &folder : SDK_FOLDERS)
                writer.addFile("pkg/" + folder.toLatin1() + "keep", "x");
            if (!writer.close())
                return {};
        }
        const QByteArray bytes = Fakes::readFile(path);
        QFile::remove(path);
        return bytes;
    }

    void checkOnlyMessage(const QString &level, const QString &title, const QString &text) const
    {
        QCOMPARE(notify.messages.size(), 1);
        QCOMPARE(notify.messages[0].level, level);
        QCOMPARE(notify.messages[0].title, title);
        QCOMPARE(notify.messages[0].text, text);
    }

    QAbstractItemModel &model() const { return *presenter->packageModel(); }

    QStringList rows() const
    {
        QStringList rows;
        for (int row = 0; row < model().rowCount(); ++row) {
            const QModelIndex index = model().index(row, 0);
            rows << QString::fromLatin1(index.data(App::IdRole).toByteArray()) + ' '
                        + index.data(PkSdkModel::StateRole).toString();
        }
        return rows;
    }
};


} // namespace SdkPageFixture
