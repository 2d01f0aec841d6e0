#include <browser/app/sample/SamplePresenter.h>
#include <browser/app/settings/SettingsPresenter.h>

#include <base/QmlModules.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/qml/QuickSetup.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/utils/NotifyService.h>

#include <package/Registries.h>
#include <project/QmlRegistration.h>
#include <project/provider/PackageProvider.h>
#include <settings/Settings.h>

#include <QDir>
#include <QUrl>
#include <QtQml>

#include <memory>

namespace {

Fakes::SdkTree::Description withSamples()
{
    // Adds the Samples part to whatever parts a default description already has.
    Fakes::SdkTree::Description description;
    description.parts |= Fakes::SdkTree::Part::Samples;
    return description;
}

// The samples page over its real presenter and a fake SDK with the four samples lists; the tests
// reach the SDK's id and the messages shown through "Driver".
class Pages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sdkId READ sdkId CONSTANT)

public:
    Pages()
    {
        // If the tree is invalid or the manifest can't be written, no import happens and sdkId
        // stays empty.
        if (m_tree.isValid()
            && Fakes::writePackageFolder(m_tree.path(), Fakes::packageManifest(Fakes::PackageKind::Sdk))) {
            const auto id = m_sdks.import(m_tree.path());
            // A failed import also leaves sdkId empty, so QML sees "" rather than a stale id.
            m_sdkId = id ? QString::fromUtf8(*id) : QString();
        }
    }

    App::SamplePresenter &samples() { return m_samples; }
    QString sdkId() const { return m_sdkId; }
    // Counts the messages the presenter has sent through the fake notify service.
    Q_INVOKABLE int messageCount() const { return m_notify.messages.size(); }

private:
    Fakes::SdkTree m_tree{withSamples()};
    // Members are built in declaration order, and each one takes references to members above it,
    // so moving a line up would hand a constructor an unbuilt object.
    Fakes::ConfigFile m_config;
    Fakes::FileSystem m_fs{m_config};
    Sttgs::Settings m_settings{m_config};
    Pk::SdkRegistry m_sdks{m_fs, m_config, QStringLiteral("sdk/installed")};
    Pk::AddonRegistry m_addons{m_fs, m_config, QStringLiteral("addon/installed")};
    Pk::DemoRegistry m_demos{m_fs, m_config, QStringLiteral("demo/installed")};
    Pk::AssetRegistry m_assets{m_fs, m_config, QStringLiteral("asset/installed")};
    Pk::SamplesPackRegistry m_packs{m_fs, m_config, QStringLiteral("samples_pack/installed")};
    Pk::TemplateRegistry m_templates{m_fs, m_config, QStringLiteral("templates/installed")};
    Pr::PackageProvider m_packages{m_sdks, m_addons, m_demos, m_assets, m_packs, m_templates};
    App::SettingsPresenter m_settingsPresenter{m_fs, m_settings, m_packages};
    Fakes::NotifyService m_notify;
    App::SamplePresenter m_samples{m_fs, m_packages, m_settingsPresenter, m_notify};
    QString m_sdkId;
};

class SampleSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        Pr::registerQmlTypes();
        // Pages lives as long as the setup object, which main keeps alive for the whole test run.
        m_pages = std::make_unique<Pages>();
        registerBrowserInstance("Sample", &m_pages->samples());
        registerBrowserInstance("Driver", m_pages.get());
        qmlRegisterSingletonType(
            QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../assetdemo/standins/Sdk.qml")),
            browser.uri, browser.versionMajor, browser.versionMinor, "Sdk");
        qmlRegisterSingletonType(
            QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../browser/standins/Browser.qml")),
            browser.uri, browser.versionMajor, browser.versionMinor, "Browser");
    }

private:
    std::unique_ptr<Pages> m_pages;
};

} // namespace

int main(int argc, char **argv)
{
    SampleSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_sample", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_sample.moc"
