/*
 * Runs the QML tests of the asset and demo pages over real presenters, services and registries,
 * all owned by one Pages object. The setup builds Pages during type registration and registers its
 * presenters and Pages itself under the names "Asset", "Demo" and "Driver". It also registers QML
 * files as the "Sdk" and "Browser" singletons. Assets that tests install are written below the
 * setup's temporary folder, which Pages receives as its data location.
 */
#include <browser/app/asset/AssetPresenter.h>
#include <browser/app/demo/DemoPresenter.h>

#include <base/QmlModules.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/localservice/SignedInClient.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/qml/QuickSetup.h>
#include <fakes/utils/NotifyService.h>

#include <navigation/INavigationService.h>
#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/AssetService.h>
#include <package/Services/DemoService.h>
#include <project/provider/PackageProvider.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml>

#include <memory>

namespace {

// The asset and demo pages over their real presenters, services and registries, fed by the local
// service of this process; the tests drive them through "Driver".
class Pages : public QObject
{
    Q_OBJECT

public:
    // Each presenter is initialised with a provider made over the signed-in client's REST access,
    // so the fetches in fetch() go through that client.
    explicit Pages(const QString &dataLocation)
        : m_dataLocation(dataLocation)
    {
        m_assets.init(std::make_unique<Pk::AssetProvider>(m_client.rest()));
        m_demos.init(std::make_unique<Pk::DemoProvider>(m_client.rest()));
    }
    // Members are destroyed only after this body runs, so both presenters are deinitialised while
    // the services and registries they use still exist.
    ~Pages() override
    {
        m_assets.deinit();
        m_demos.deinit();
    }

    App::AssetPresenter &assets() { return m_assets; }
    App::DemoPresenter &demos() { return m_demos; }

    // Fetches both catalogues and waits for them; false when either failed.
    Q_INVOKABLE bool fetch()
    {
        const auto assets = m_assets.fetchAssets();
        const auto demos = m_demos.fetchDemos();
        // Both fetches start before either is waited on, so the two requests can run together.
        // With &&, the demo result is not waited on when the asset result has no value.
        return Base::waitResult(assets).has_value() && Base::waitResult(demos).has_value();
    }
    // An asset folder of that name and version, registered as installed; its id.
    Q_INVOKABLE QString installAsset(const QString &name, const QString &version)
    {
        // Name and version are joined with no separator: "cube" and "1.0" give
        // "<data>/assets/cube1.0".
        const QString folder = QDir(m_dataLocation).filePath(QStringLiteral("assets/") + name + version);
        const QByteArray manifest = Fakes::packageManifest(
            Fakes::PackageKind::Asset, {{"name", name.toUtf8()}, {"version", version.toUtf8()}, {"title", name.toUtf8()}});
        // An empty id means the folder could not be written or the registry did not import it.
        if (!Fakes::writePackageFolder(folder, manifest))
            return {};
        const auto id = m_assetRegistry.import(folder);
        return id ? QString::fromLatin1(*id) : QString();
    }
    Q_INVOKABLE void removeAsset(const QString &id) { m_assetRegistry.remove(id.toLatin1()); }

private:
    QString m_dataLocation;
    // Members are built in declaration order, and each takes the ones above it. Moving a member
    // above one it uses would hand it an object that is not yet constructed.
    Fakes::SignedInClient m_client;
    Fakes::ConfigFile m_config;
    Fakes::FileSystem m_fs{m_config};
    Pk::AssetService m_assetService{m_fs, m_config, m_client.rest()};
    Pk::DemoService m_demoService{m_fs, m_config, m_client.rest()};
    // Each registry keeps its installed packages under its own config key, and all six feed the
    // package provider that the asset presenter uses.
    Pk::SdkRegistry m_sdks{m_fs, m_config, QStringLiteral("sdk/installed")};
    Pk::AddonRegistry m_addons{m_fs, m_config, QStringLiteral("addon/installed")};
    Pk::DemoRegistry m_demoRegistry{m_fs, m_config, QStringLiteral("demo/installed")};
    Pk::AssetRegistry m_assetRegistry{m_fs, m_config, QStringLiteral("asset/installed")};
    Pk::SamplesPackRegistry m_packs{m_fs, m_config, QStringLiteral("samples_pack/installed")};
    Pk::TemplateRegistry m_templates{m_fs, m_config, QStringLiteral("templates/installed")};
    Pr::PackageProvider m_packages{m_sdks, m_addons, m_demoRegistry, m_assetRegistry, m_packs, m_templates};
    Fakes::NotifyService m_notify;
    Nav::INavigationService m_navigation{nullptr};
    App::AssetPresenter m_assets{m_assetService, m_assetRegistry, m_packages, m_notify, m_navigation};
    App::DemoPresenter m_demos{m_demoService, m_demoRegistry, m_notify};
};

class AssetDemoSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        // m_data is declared before m_pages, so the folder exists here. It is also destroyed after
        // Pages, so it is removed only once Pages is gone.
        m_pages = std::make_unique<Pages>(m_data.path());
        registerBrowserInstance("Asset", &m_pages->assets());
        registerBrowserInstance("Demo", &m_pages->demos());
        registerBrowserInstance("Driver", m_pages.get());
        // "Sdk" comes from this test's folder and "Browser" from the browser test's folder. The
        // paths are joined to QUICK_TEST_SOURCE_DIR at compile time.
        const QDir standIns(QStringLiteral(QUICK_TEST_SOURCE_DIR "/standins"));
        qmlRegisterSingletonType(QUrl::fromLocalFile(standIns.filePath(QStringLiteral("Sdk.qml"))), browser.uri,
                                 browser.versionMajor, browser.versionMinor, "Sdk");
        qmlRegisterSingletonType(
            QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../browser/standins/Browser.qml")),
            browser.uri, browser.versionMajor, browser.versionMinor, "Browser");
    }

private:
    QTemporaryDir m_data;
    std::unique_ptr<Pages> m_pages;
};

} // namespace

int main(int argc, char **argv)
{
    AssetDemoSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_assetdemo", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_assetdemo.moc"
