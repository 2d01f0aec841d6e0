#include "StandInPresenters.h"

#include <base/QmlModules.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/qml/QuickSetup.h>
#include <fs/FileSystem.h>
#include <utils/cache/Cacher.h>

#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

// The local service of this process, whose static files the cards' pictures come from.
class Service : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url CONSTANT)

public:
    QString url() const { return m_service.url().toString(); }
    Q_INVOKABLE QStringList requestedPaths() const
    {
        QStringList paths;
        for (const auto &request : m_service.requests())
            paths << QString::fromUtf8(request.path);
        return paths;
    }
    // The next request to the path fails, as while the service is down.
    Q_INVOKABLE void failNext(const QString &path)
    {
        m_service.addSwitch(LocalService::Switch::status(503).onPath(path.toUtf8()).times(1));
    }

private:
    Fakes::LocalServiceRunner m_service;
};

class PackagesSetup : public Fakes::QuickSetup
{
protected:
    void registerTypes() override
    {
        using Base::QmlModules::browser;
        registerBrowserInstance("Addon", &addon_);
        registerBrowserInstance("Doc", &doc_);
        registerBrowserInstance("Tools", &tools_);
        // Made with the application object: the service reads its data through Qt.
        service_ = std::make_unique<Service>();
        registerBrowserInstance("Service", service_.get());
        fs_.setDataLocation(dataFolder_.path());
        pictures_ = std::make_unique<Utils::Cacher>(fs_);
        const QDir standIns(QStringLiteral(QUICK_TEST_SOURCE_DIR "/standins"));
        for (const char *name : {"Sdk", "Links"}) {
            qmlRegisterSingletonType(QUrl::fromLocalFile(standIns.filePath(QString::fromLatin1(name) + ".qml")),
                                     browser.uri, browser.versionMajor, browser.versionMinor, name);
        }
    }

    // The cards' pictures come as in the program, through its bounded and cached managers.
    void prepareEngine(QQmlEngine &engine) override
    {
        engine.setNetworkAccessManagerFactory(pictures_->getCachedNAMFactory());
    }

private:
    QTemporaryDir dataFolder_;
    Fakes::ConfigFile config_;
    Fs::FileSystem fs_{config_};
    std::unique_ptr<Utils::Cacher> pictures_;
    StandInAddon addon_;
    StandInDoc doc_;
    StandInTools tools_;
    std::unique_ptr<Service> service_;
};

} // namespace

int main(int argc, char **argv)
{
    PackagesSetup setup;
    return Fakes::runQuickTests(argc, argv, "qml_packages", QUICK_TEST_SOURCE_DIR, setup);
}

#include "tst_qml_packages.moc"
