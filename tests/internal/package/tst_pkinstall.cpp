#include "ArchiveWriter.h"

#include <package/Registries.h>
#include <package/Sdk.h>
#include <package/Services/SdkService.h>

#include <config/ConfigFile.h>
#include <fs/FileSystem.h>
#include <network/DownloadService.h>
#include <network/NetworkService.h>
#include <rest/RestService.h>
#include <tbb/Queue.h>

#include <LocalServiceRunner.h>
#include <PackageFolder.h>

#include <QDir>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::LocalServiceRunner;
using TestSupport::PackageFolder;

namespace {

// The registry knows an SDK by its internal id and version.
constexpr QLatin1String FULL_SDK_INTERNAL_ID("sdk-tessel-linux");
constexpr QLatin1String FULL_SDK_ID("sdk-tessel-linux-2.22.0");

Pk::Sdk makeSdk(const QByteArray &id, const QByteArray &version)
{
    Pk::Sdk sdk;
    sdk.id = id;
    sdk.name = QString::fromLatin1(id);
    sdk.edition = Pr::Edition::Tessel;
    sdk.osType = Utils::OsType::Linux;
    sdk.version = version;
    sdk.size = 1048576;
    sdk.uncompressed_size = 3145728;
    return sdk;
}

// A data folder for the local service with the demo accounts and one complete SDK of a known
// edition, which the SDK registry accepts.
bool addFullSdk(PackageFolder &folder)
{
    const QString accounts = QStringLiteral("accounts.json");
    if (!QFile::copy(QDir(LocalService::Server::defaultDataDir()).filePath(accounts),
                     QDir(folder.path()).filePath(accounts)))
        return false;
    ArchiveWriter writer(folder.archivePath("sdk", FULL_SDK_ID), ArchiveWriter::Format::Zip);
    const QByteArray top = QByteArray(FULL_SDK_ID.data()) + '/';
    writer.addFolder(top);
    writer.addFile(top + "manifest",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package><resource>sdk</resource>"
                   "<name>Brakmor SDK 2.22</name><internal_id>"
                       + QByteArray(FULL_SDK_INTERNAL_ID.data())
                       + "</internal_id><version>2.22.0</version><edition>tessel</edition>"
                         "<type>bin</type><os>linux</os></package>");
    for (const char *sub : {"bin", "data", "include", "source", "utils"})
        writer.addFile(top + sub + "/readme.txt", "part of the SDK");
    return writer.close();
}

} // namespace

// An SDK from the local service through the SDK service: downloaded, unpacked under "sdks",
// recorded by the SDK registry as the SDK page does on installed, and removed again.
class tst_PkInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNetworkAccessManager m_manager;
    Net::NetworkService m_network{m_manager};
    Net::DownloadService m_downloads{m_manager};
    std::unique_ptr<LocalServiceRunner> m_service;
    std::unique_ptr<Rest::IHostProvider> m_hosts;
    std::unique_ptr<Rest::RestService> m_rest;
    std::unique_ptr<Cf::ConfigFile> m_config;
    std::unique_ptr<Fs::FileSystem> m_fs;

    void start(const QString &dataDir)
    {
        m_service = std::make_unique<LocalServiceRunner>(dataDir);
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
        m_hosts = Rest::IHostProvider::create();
        m_hosts->addHost(m_service->url(), 0);
        m_rest = std::make_unique<Rest::RestService>(m_network, m_downloads, *m_hosts, "MACHINE",
                                                     "2.1.5");
        m_rest->setMirrorId("local");
        m_rest->setAuthId(m_service->signIn());
        m_config = std::make_unique<Cf::ConfigFile>();
        m_config->remove({});
        m_fs = std::make_unique<Fs::FileSystem>(*m_config);
        m_fs->setDataLocation(m_dir.filePath("data"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
    }

    void cleanup()
    {
        QTRY_VERIFY(Tbb::Queue::instance()->isIdle());
        m_fs.reset();
        m_config.reset();
        m_rest.reset();
        m_hosts.reset();
        m_service.reset();
        QDir(m_dir.filePath("data")).removeRecursively();
    }

    // The demo SDK as the local service ships it.
    void demoSdk()
    {
        start(LocalService::Server::defaultDataDir());
        Pk::SdkService sdks(*m_fs, *m_config, *m_rest);
        QSignalSpy installed(&sdks, &Pk::PackageService::installed);
        QSignalSpy uninstalled(&sdks, &Pk::PackageService::uninstalled);
        const Pk::Sdk sdk = makeSdk("sdk-2.19.0-community-linux", "2.19.0");

        QVERIFY(sdks.install(sdk, {}));
        QVERIFY(installed.wait(30000));
        const QString folder = installed.at(0).at(1).toString();
        QCOMPARE(folder, m_dir.filePath("data/sdks/tessel_linux_2.19.0_bin"));
        QVERIFY(QFileInfo(folder + "/manifest").isFile());
        QVERIFY(QFileInfo(folder + "/README.txt").isFile());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("data/.tmp")));

        QVERIFY(sdks.uninstall(sdk, folder));
        QVERIFY(uninstalled.wait(30000));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("data/sdks")));
    }

    void recordedByRegistry()
    {
        PackageFolder data;
        QVERIFY(addFullSdk(data));
        start(data.path());
        Pk::SdkService sdks(*m_fs, *m_config, *m_rest);
        Pk::SdkRegistry registry(*m_fs, *m_config, QStringLiteral("sdk/installed"));
        // What the SDK page does with the service's signals.
        connect(&sdks, &Pk::PackageService::installed, &registry,
                [&](const QByteArray &, const QString &path) { QVERIFY(registry.import(path)); });
        connect(&sdks, &Pk::PackageService::uninstalled, &registry,
                [&](const QByteArray &, const QString &path) {
                    const auto element = registry.findByPath(path);
                    QVERIFY(element != registry.end());
                    registry.remove(element.key());
                });
        QSignalSpy added(&registry, &Pk::SdkRegistry::added);
        QSignalSpy removed(&registry, &Pk::SdkRegistry::removed);
        const Pk::Sdk sdk = makeSdk(QByteArray(FULL_SDK_ID.data()), "2.22.0");
        const QString folder = m_dir.filePath("data/sdks/tessel_linux_2.22.0_bin");

        QVERIFY(sdks.install(sdk, {}));
        QVERIFY(added.wait(30000));
        QCOMPARE(m_config->getValue("sdk/installed/" + FULL_SDK_ID).toString(), folder);
        QVERIFY(QFileInfo(folder + "/utils/readme.txt").isFile());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("data/.tmp")));

        QVERIFY(sdks.uninstall(sdk, folder));
        QVERIFY(removed.wait(30000));
        QVERIFY(!m_config->contains("sdk/installed/" + FULL_SDK_ID));
        QVERIFY(!QFileInfo::exists(folder));
    }
};

QTEST_GUILESS_MAIN(tst_PkInstall)
#include "tst_pkinstall.moc"
