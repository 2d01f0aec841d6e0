/*
 * Tests the package services for SDKs, add-ons, demos, docs, browsers, assets, samples packs,
 * templates and tools against a fixture of fake file system, config and scripted REST downloads. A
 * table built by kinds() pairs each service factory with one record, the config key, subfolder,
 * download operation, folder name and task names it should produce, and install and uninstall
 * calls that cast the generic service back to its own type. Each test slot builds a fresh
 * ServiceFixture, sets the download script before the call that starts a download, then drives
 * installs, cancels, retries, upgrades and uninstalls. QSignalSpy and the fake's recorded download
 * calls show what reached the queue, the disk and the network. The retry timer is a fake that the
 * tests fire by hand.
 */
#include <fakes/package/ServiceFixture.h>

#include <package/Addon.h>
#include <package/Browser.h>
#include <package/Demo.h>
#include <package/Doc.h>
#include <package/SamplesPack.h>
#include <package/Sdk.h>
#include <package/Template.h>
#include <package/Tool.h>
#include <package/Services/AddonService.h>
#include <package/Services/AssetService.h>
#include <package/Services/BrowserService.h>
#include <package/Services/DemoService.h>
#include <package/Services/DocService.h>
#include <package/Services/SamplesPackService.h>
#include <package/Services/SdkService.h>
#include <package/Services/TemplateService.h>
#include <package/Services/ToolService.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/rest/Resource.h>

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace std::chrono_literals;
using Pk::Task;

// Lets Pk::Error be held in a QVariant, which is how QSignalSpy and the Qt test machinery store
// values.
Q_DECLARE_METATYPE(Pk::Error)

namespace {

// The retry interval that maker() hands to every service built from the kinds table. The retry
// test passes DEFAULT_RETRY_INTERVAL in the same argument position.
constexpr auto SHORT_RETRY = 10ms;

using Install = std::function<Pk::Result<void>(Pk::PackageService &, const QString &folder)>;
using Uninstall = std::function<void(Pk::PackageService &, const QString &path)>;

// One package of every kind, with what its service makes of it.
struct Kind
{
    // The record's id. It keys the fake's archive map and ends the config key under which a
    // download in progress is saved.
    QByteArray id;
    // Expected configKey(). A saved download is looked for at "<configKey>/download/<id>".
    QString configKey;
    // Expected subdirName(). This is the folder under the install root that holds every package of
    // the kind, and it is removed once it falls empty.
    QString subdir;
    // The operation name the fake REST service records for this kind's download call.
    QByteArray operation;
    // True when install takes a destination folder. Those kinds install under the fixture's
    // "library" path, and the others under the data location.
    bool takesFolder;
    // Base name of both the temporary archive ".tmp/<folderName>.zip" and the installed folder
    // "<subdir>/<folderName>".
    QString folderName;
    // Expected name of the download task that enqueued reports.
    QString title;
    // Expected name of the task that uninstall enqueues. For some kinds it differs from title.
    QString uninstallName;
    // Whether a restored download shows the total it was saved with.
    bool keepsTotal;
    // Builds the kind's service on a fixture. Install and uninstall below assume the service is of
    // that same type.
    std::function<std::unique_ptr<Pk::PackageService>(Fakes::ServiceFixture &)> make;
    // Starts an install. The result is checked to be a success.
    Install install;
    // Starts an uninstall of the given installed folder.
    Uninstall uninstall;
};

// Returns a factory that builds Service from the fixture's fs, config and rest, a null fourth
// argument and SHORT_RETRY.
template <class Service>
std::function<std::unique_ptr<Pk::PackageService>(Fakes::ServiceFixture &)> maker()
{
    return [](Fakes::ServiceFixture &f) {
        return std::make_unique<Service>(f.fs, f.config, f.rest, nullptr, SHORT_RETRY);
    };
}

// Calls the kind's own install and uninstall with its record.
template <class Service, class Record>
std::pair<Install, Uninstall> kindCalls(Record record)
{
    // The static_cast is only sound because each Kind pairs these calls with maker<Service>() of
    // the same Service. The record is captured by value, so the calls outlive the local that
    // kinds() built.
    Install install = [record](Pk::PackageService &service, const QString &) {
        return static_cast<Service &>(service).install(record);
    };
    Uninstall uninstall = [record](Pk::PackageService &service, const QString &path) {
        static_cast<Service &>(service).uninstall(record, path);
    };
    return {install, uninstall};
}

// The archive's size in every record: the downloads never write past it.
constexpr quint64 DECLARED_ARCHIVE_SIZE = 777;

// Rebuilt on every call, both by kinds_data and by each kinds() row. Rows are addressed by
// position, so the append order is what ties a data row to its Kind.
QVector<Kind> kinds()
{
    QVector<Kind> result;

    Pk::Sdk sdk;
    sdk.size = DECLARED_ARCHIVE_SIZE;
    sdk.id = "sdk-2.22";
    sdk.name = QStringLiteral("BRAKMOR 2 Tessel");
    sdk.edition = Pr::Edition::Tessel;
    sdk.osType = Utils::OsType::Linux;
    sdk.version = "2.22.0.2";
    sdk.type = Pr::SdkType::Bin;
    // The SDK takes a folder. Both of its task names are "<edition> <version>", not the record's
    // name.
    result.append({sdk.id, "sdk", "sdks", "downloadSdk", true, "tessel_linux_2.22.0.2_bin",
                   // The queue tells SDK versions apart.
                   "Tessel 2.22.0.2", "Tessel 2.22.0.2", true, maker<Pk::SdkService>(),
                   [sdk](Pk::PackageService &s, const QString &folder) {
                       return static_cast<Pk::SdkService &>(s).install(sdk, folder);
                   },
                   [sdk](Pk::PackageService &s, const QString &path) {
                       // SDK uninstall returns a result, unlike most kinds. QVERIFY inside the
                       // lambda reports a failure and returns from the lambda.
                       QVERIFY(static_cast<Pk::SdkService &>(s).uninstall(sdk, path));
                   }});

    Pk::Addon addon;
    addon.size = DECLARED_ARCHIVE_SIZE;
    addon.id = "addon-vehicles";
    addon.name = QStringLiteral("vehicles");
    addon.title = QStringLiteral("Vehicles");
    addon.version = "1.4.0";
    // Add-ons, demos, docs, browsers, assets and tools install from the record alone, so kindCalls
    // wraps their calls.
    auto addonCalls = kindCalls<Pk::AddonService>(addon);
    result.append({addon.id, "addon", "addons", "downloadAddon", false, "vehicles_addon_1.4.0",
                   addon.title, addon.name, true, maker<Pk::AddonService>(), addonCalls.first,
                   addonCalls.second});

    Pk::Demo demo;
    demo.size = DECLARED_ARCHIVE_SIZE;
    demo.id = "demo-oil-rig";
    demo.name = QStringLiteral("oil_rig");
    demo.title = QStringLiteral("Oil Rig");
    demo.version = "3.1";
    auto demoCalls = kindCalls<Pk::DemoService>(demo);
    result.append({demo.id, "demo", "demos", "downloadDemo", false, "oil_rig_demo_3.1", demo.title,
                   demo.name, true, maker<Pk::DemoService>(), demoCalls.first, demoCalls.second});

    Pk::Doc doc;
    doc.size = DECLARED_ARCHIVE_SIZE;
    doc.id = "doc-2.19";
    doc.version = "2.19.0";
    auto docCalls = kindCalls<Pk::DocService>(doc);
    // A doc record sets no name or title, so both task names are fixed text that carries the
    // version.
    result.append({doc.id, "doc", "docs", "downloadDoc", false, "docs_2.19.0",
                   "Offline Documentation (2.19.0)", "Offline Documentation (2.19.0)", true,
                   maker<Pk::DocService>(), docCalls.first, docCalls.second});

    Pk::Browser browser;
    browser.size = DECLARED_ARCHIVE_SIZE;
    browser.id = "browser-2.1.5-linux";
    browser.name = QStringLiteral("Quillory 2.1.5");
    auto browserCalls = kindCalls<Pk::BrowserService>(browser);
    // The browser row uses "updates" as both config key and subfolder. Its folder is named after
    // the id itself.
    result.append({browser.id, "updates", "updates", "downloadBrowser", false,
                   "browser-2.1.5-linux", browser.name, browser.name, true,
                   maker<Pk::BrowserService>(), browserCalls.first, browserCalls.second});

    Pk::Asset asset;
    asset.size = DECLARED_ARCHIVE_SIZE;
    asset.id = "asset-rocks";
    asset.name = QStringLiteral("rocks");
    asset.title = QStringLiteral("Rocks");
    asset.version = "1.0.0";
    auto assetCalls = kindCalls<Pk::AssetService>(asset);
    // The only row with keepsTotal false. Its restored download reports a total of -1 instead of
    // the archive size.
    result.append({asset.id, "assets", "assets", "downloadAsset", false, "rocks_asset_1.0.0",
                   asset.title, asset.name, false, maker<Pk::AssetService>(), assetCalls.first,
                   assetCalls.second});

    Pk::SamplesPack pack;
    pack.size = DECLARED_ARCHIVE_SIZE;
    pack.id = "samples-cpp";
    pack.name = QStringLiteral("cpp");
    pack.title = QStringLiteral("C++ Samples");
    pack.version = "2.19.0";
    // Samples packs take a destination folder, like SDKs and templates.
    result.append({pack.id, "samples_packs", "samples_packs", "downloadSamplesPack", true,
                   "cpp_sample_2.19.0", pack.title, pack.name, true,
                   maker<Pk::SamplesPackService>(),
                   [pack](Pk::PackageService &s, const QString &folder) {
                       return static_cast<Pk::SamplesPackService &>(s).install(pack, folder);
                   },
                   [pack](Pk::PackageService &s, const QString &path) {
                       static_cast<Pk::SamplesPackService &>(s).uninstall(pack, path);
                   }});

    Pk::TemplateVersion version;
    version.size = DECLARED_ARCHIVE_SIZE;
    version.id = "first-person-1.2.0";
    version.name = QStringLiteral("first-person");
    version.version = QStringLiteral("1.2.0");
    // The template install gets its display title as a separate argument, and that title becomes
    // the download task's name. The uninstall task is named after version.name.
    result.append({version.id, "templates", "templates", "downloadTemplate", true,
                   "first-person_template_1.2.0", "First Person", version.name, true,
                   maker<Pk::TemplateService>(),
                   [version](Pk::PackageService &s, const QString &folder) {
                       return static_cast<Pk::TemplateService &>(s).install(
                           version, QStringLiteral("First Person"), folder);
                   },
                   [version](Pk::PackageService &s, const QString &path) {
                       static_cast<Pk::TemplateService &>(s).uninstall(version, path);
                   }});

    Pk::Tool tool;
    tool.size = DECLARED_ARCHIVE_SIZE;
    tool.id = "tool-profiler";
    tool.name = QStringLiteral("profiler");
    tool.title = QStringLiteral("Profiler");
    tool.version = "3.0";
    auto toolCalls = kindCalls<Pk::ToolService>(tool);
    // The tool's uninstall task uses the title, whereas add-ons and demos use the record's name.
    result.append({tool.id, "tools", "tools", "downloadTool", false, "profiler_tool_3.0",
                   tool.title, tool.title, true, maker<Pk::ToolService>(), toolCalls.first,
                   toolCalls.second});
    return result;
}

// An SDK record whose name is its id, with size 1000 and uncompressed size 3000. installRefusals
// expects such an install to need (1000 + 3000) × 1.1 = 4400 bytes.
Pk::Sdk makeSdk(const QByteArray &id, const QByteArray &version)
{
    Pk::Sdk sdk;
    sdk.id = id;
    sdk.name = QString::fromLatin1(id);
    sdk.edition = Pr::Edition::Tessel;
    sdk.osType = Utils::OsType::Linux;
    sdk.version = version;
    sdk.size = 1000;
    sdk.uncompressed_size = 3000;
    return sdk;
}

} // namespace

// The package services: what an install, an uninstall, a cancel and a retry do to the queue, the
// disk and the signals, for every kind of package.
class tst_PkServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Registers the task pointer types so that signals carrying them can be stored and read back
    // as QVariants by the spies.
    void initTestCase()
    {
        qRegisterMetaType<const Pk::Task *>();
        qRegisterMetaType<Pk::Task *>();
    }

    // Passes only the row's index, named by its config key. The test slot rebuilds the table and
    // picks the Kind at that index.
    void kinds_data()
    {
        QTest::addColumn<int>("index");
        const QVector<Kind> all = ::kinds();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].configKey.toLatin1().constData()) << i;
    }

    // Install, save while downloading, restore, finish, uninstall: the folders, keys and names of
    // each kind on the way.
    void kinds()
    {
        QFETCH(int, index);
        const Kind kind = ::kinds().at(index);
        Fakes::ServiceFixture f;
        // Folder-taking kinds are pointed at "library". The others install under the data
        // location, and the expected paths below are built from this root.
        const QString root = kind.takesFolder ? f.path("library") : f.dataLocation();
        // An archive with a single file, "readme" holding "hello", checked after the install.
        f.rest.archives[kind.id] = Fakes::makePackageArchive(f.dir.path(), "pkg", {{"readme", "hello"}});
        auto service = kind.make(f);
        QCOMPARE(service->configKey(), kind.configKey);
        QCOMPARE(service->subdirName(), kind.subdir);

        // The spies are attached before install so the download task's enqueued signal is caught.
        QSignalSpy enqueued(service.get(), &Pk::PackageService::enqueued);
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);
        // With Hold and partBytes 10, the download writes 10 bytes and then stays open. This
        // leaves a download in progress to be saved.
        f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        f.rest.partBytes = 10;
        // Only folder-taking kinds get the root. The others get an empty folder.
        QVERIFY(kind.install(*service, kind.takesFolder ? root : QString()));
        QCOMPARE(enqueued.count(), 1);
        const auto *download = enqueued.at(0).at(0).value<Task *>();
        QCOMPARE(download->name(), kind.title);
        QCOMPARE(f.rest.downloadCalls.size(), 1);
        QCOMPARE(f.rest.downloadCalls[0].operation, kind.operation);
        const QString zip = root + "/.tmp/" + kind.folderName + ".zip";
        QCOMPARE(f.rest.downloadCalls[0].destination, zip + ".part");
        // The bound on the download is the record's declared size, 777.
        QCOMPARE(f.rest.downloadCalls[0].size, qint64(DECLARED_ARCHIVE_SIZE));
        QTRY_COMPARE(download->current(), qint64(10));

        // Deinit saves the held download. Its record must then exist under
        // "<configKey>/download/<id>".
        service->deinit();
        const QString record = kind.configKey + "/download/" + QString::fromLatin1(kind.id);
        QVERIFY2(f.config.contains(record), f.config.toJson().constData());
        // Reopening the config makes the following init restore from what deinit stored.
        f.config.reopen();

        // The resumed download runs to the end of the archive.
        f.rest.script = Fakes::ScriptedDownloads::Script::Complete;
        service->init();
        QCOMPARE(service->tasks().size(), 1);
        const Task *restored = service->tasks().at(0);
        QCOMPARE(restored->total(), kind.keepsTotal ? f.rest.archives[kind.id].size() : -1);
        // The resumed call starts at offset 10, after the bytes already in the part file, with the
        // same bound.
        QCOMPARE(f.rest.downloadCalls.last().offset, qint64(10));
        QCOMPARE(f.rest.downloadCalls.last().size, qint64(DECLARED_ARCHIVE_SIZE));

        // The installed folder sits at "<root>/<subdir>/<folderName>".
        const QString folder = root + '/' + kind.subdir + '/' + kind.folderName;
        QTRY_COMPARE(installed.count(), 1);
        QCOMPARE(installed.at(0).at(0).toByteArray(), kind.id);
        QCOMPARE(installed.at(0).at(1).toString(), folder);
        QCOMPARE(Fakes::readFile(folder + "/readme"), QByteArray("hello"));
        // Once installed, the temporary folder with its archive is gone.
        QVERIFY(!QFileInfo::exists(root + "/.tmp"));
        QTRY_VERIFY(service->tasks().isEmpty());

        QSignalSpy uninstalled(service.get(), &Pk::PackageService::uninstalled);
        // The uninstall is queued as a task. Its name is checked against uninstallName before it
        // finishes.
        kind.uninstall(*service, folder);
        QCOMPARE(enqueued.last().at(0).value<Task *>()->name(), kind.uninstallName);
        QTRY_COMPARE(uninstalled.count(), 1);
        QCOMPARE(uninstalled.at(0).at(0).toByteArray(), kind.id);
        QCOMPARE(uninstalled.at(0).at(1).toString(), folder);
        // The kind's subfolder held only this package, so it goes too. The root stays.
        QVERIFY(!QFileInfo::exists(root + '/' + kind.subdir));
        QVERIFY(QFileInfo(root).isDir());
    }

    void installRefusals_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<qint64>("space");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("error");

        // 1000 + 3000 bytes, ten per cent over.
        const qint64 needed = 4400;
        // An error of -1 marks a row in which the install is accepted.
        const int accepted = -1;
        QTest::newRow("space exactly at the margin")
            << QByteArray("sdk-a") << QByteArray("1.0") << "root" << needed << false << accepted;
        QTest::newRow("one byte below the margin")
            << QByteArray("sdk-a") << QByteArray("1.0") << "root" << needed - 1 << false
            << int(Pk::Error::NotEnoughSpace);
        // Missing folders are created as long as some folder on the path exists.
        QTest::newRow("missing folder under an existing one")
            << QByteArray("sdk-a") << QByteArray("1.0") << "root/new/deeper" << needed << false
            << accepted;
        // Not passed through f.path, so this path stays relative.
        QTest::newRow("no existing folder on the path")
            << QByteArray("sdk-a") << QByteArray("1.0") << "relative/nowhere" << needed << false
            << int(Pk::Error::FolderUnavailable);
        // readOnly locks "root/locked", so "new" can't be made under it.
        QTest::newRow("folder cannot be created")
            << QByteArray("sdk-a") << QByteArray("1.0") << "root/locked/new" << needed << true
            << int(Pk::Error::FolderUnavailable);
        // An id that walks out of its config key. The test checks that the config, which holds
        // "session/authid", is left as it was.
        QTest::newRow("id leaving its key") << QByteArray("../../session/authid")
                                            << QByteArray("1.0") << "root" << needed << false
                                            << int(Pk::Error::InvalidPackage);
        // A version that would lead the folder name out of its parent.
        QTest::newRow("version leaving its folder")
            << QByteArray("sdk-a") << QByteArray("1/../../../x") << "root" << needed << false
            << int(Pk::Error::InvalidPackage);
    }

    void installRefusals()
    {
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, version);
        QFETCH(QString, folder);
        QFETCH(qint64, space);
        QFETCH(bool, readOnly);
        QFETCH(int, error);

        Fakes::ServiceFixture f;
        // "root/locked" exists in every row. Only the readOnly row locks it.
        QVERIFY(QDir().mkpath(f.path("root/locked")));
        if (readOnly)
            f.fs.setReadOnly(f.path("root/locked"));
        f.fs.setSpaceAvailable(space);
        // Seeds the key that the escaping id points at, so any write to it shows up in the
        // compared JSON.
        f.config.setValue("session/authid", "secret");
        const QByteArray before = f.config.toJson();
        f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        Pk::SdkService service(f.fs, f.config, f.rest);
        QSignalSpy enqueued(&service, &Pk::PackageService::enqueued);

        // Relative rows keep their path as given. All others are put under the fixture's folder.
        const QString target = folder.startsWith("relative") ? folder : f.path(folder);
        const Pk::Result<void> result = service.install(makeSdk(id, version), target);
        if (error == -1) {
            // An accepted install queues one task that reserves the 4400 bytes and creates the
            // target folder.
            QVERIFY(result);
            QCOMPARE(enqueued.count(), 1);
            QCOMPARE(enqueued.at(0).at(0).value<Task *>()->diskSpaceUsage(), qint64(4400));
            QVERIFY(QFileInfo(target).isDir());
            return;
        }
        QVERIFY(!result);
        QCOMPARE(int(result.error()), error);
        QCOMPARE(enqueued.count(), 0);
        QVERIFY(service.tasks().isEmpty());
        QVERIFY(f.rest.downloadCalls.isEmpty());
        // Deinit makes the service save its state, so a refused install must leave the config byte
        // for byte as before.
        service.deinit();
        QCOMPARE(f.config.toJson(), before);
    }

    void installAlreadyQueued()
    {
        Fakes::ServiceFixture f;
        f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        Pk::SdkService service(f.fs, f.config, f.rest);
        // The held download keeps the first install in the queue.
        QVERIFY(service.install(makeSdk("sdk-a", "1.0"), {}));
        QSignalSpy enqueued(&service, &Pk::PackageService::enqueued);

        // A second install with the same id is refused even for another folder, and that folder is
        // not created.
        const auto again = service.install(makeSdk("sdk-a", "1.0"), f.path("elsewhere"));
        QVERIFY(!again);
        QCOMPARE(again.error(), Pk::Error::AlreadyQueued);
        QCOMPARE(enqueued.count(), 0);
        QCOMPARE(service.tasks().size(), 1);
        QVERIFY(!QFileInfo::exists(f.path("elsewhere")));

        // Once the task has left the queue the same install is accepted again.
        service.cancel("sdk-a");
        QVERIFY(service.install(makeSdk("sdk-a", "1.0"), {}));
    }

    void everyDownloadHasABound_data()
    {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<quint64>("unpacked");
        QTest::addColumn<qint64>("space");
        QTest::addColumn<qint64>("bound");
        // A declared size is the bound as it is.
        QTest::newRow("declared size") << quint64(1000) << quint64(3000) << qint64(1 << 30) << qint64(1000);
        // Room for the headers of an archive that stores its files as they are.
        QTest::newRow("no declared size: what it unpacks to and its headers")
            << quint64(0) << quint64(3000) << qint64(1 << 30) << qint64(3000 + 375 + (1 << 20));
        // The same rule on 8 GiB unpacked: 8 GiB + 1 GiB + 1 MiB = 9 GiB + 1 MiB, below the 1 TiB
        // free.
        QTest::newRow("no declared size: a large package and its headers")
            << quint64(0) << quint64(8ull << 30) << qint64(1ll << 40) << qint64((9ll << 30) + (1 << 20));
        // With neither size known, the bound is the free space the install found, 2048.
        QTest::newRow("no sizes at all: the free space") << quint64(0) << quint64(0) << qint64(2048) << qint64(2048);
    }

    // A record without a declared size (read as 0) still gets a bound: the archive does not
    // outgrow what it unpacks to by more than its headers, nor the free space the install found.
    void everyDownloadHasABound()
    {
        QFETCH(quint64, size);
        QFETCH(quint64, unpacked);
        QFETCH(qint64, space);
        QFETCH(qint64, bound);
        Fakes::ServiceFixture f;
        f.fs.setSpaceAvailable(space);
        f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        Pk::SdkService service(f.fs, f.config, f.rest);
        Pk::Sdk sdk = makeSdk("sdk-a", "1.0");
        sdk.size = size;
        sdk.uncompressed_size = unpacked;
        // Install to the default folder. Only the first download call's size is checked.
        QVERIFY(service.install(sdk, {}));
        QCOMPARE(f.rest.downloadCalls.size(), 1);
        QCOMPARE(f.rest.downloadCalls[0].size, bound);
    }

    // A stopped download leaves no folder that it made while that folder is empty: the folder it
    // made to install into goes; one that was there, or that another download still uses, stays.
    void aStoppedDownloadLeavesNoEmptyFolderItMade_data()
    {
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<bool>("otherDownload");
        QTest::addColumn<bool>("otherStoppedFirst");
        QTest::newRow("a folder it made") << false << false << false;
        // The folder existed before the install, so it must stay.
        QTest::newRow("a folder that was there") << true << false << false;
        QTest::newRow("a folder it made that another download uses") << false << true << false;
        // The same two downloads, stopped in the other order.
        QTest::newRow("a folder it made, the other download stopped first") << false << true << true;
        QTest::newRow("a folder that was there, two downloads") << true << true << false;
    }

    void aStoppedDownloadLeavesNoEmptyFolderItMade()
    {
        QFETCH(bool, folderThere);
        QFETCH(bool, otherDownload);
        QFETCH(bool, otherStoppedFirst);
        Fakes::ServiceFixture f;
        // Two archives, so a second SDK can download into the same folder.
        f.rest.archives["sdk-a"] = Fakes::makePackageArchive(f.dir.path(), "pkg-a", {});
        f.rest.archives["sdk-b"] = Fakes::makePackageArchive(f.dir.path(), "pkg-b", {});
        f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        f.rest.partBytes = 20;
        Pk::SdkService service(f.fs, f.config, f.rest);
        QVERIFY(QDir().mkpath(f.path("user")));
        if (folderThere)
            QVERIFY(QDir().mkpath(f.path("user/sdks")));
        // The tree under "user" before any install. Every row must end with the tree equal to
        // this.
        const QStringList before = Fakes::snapshotTree(f.path("user"));
        QVERIFY(service.install(makeSdk("sdk-a", "1.0"), f.path("user/sdks")));
        if (otherDownload)
            QVERIFY(service.install(makeSdk("sdk-b", "2.0"), f.path("user/sdks")));
        // Waits until the last started download has written its 20 bytes. That is sdk-b when there
        // are two downloads and sdk-a when there is one.
        QTRY_VERIFY(QFileInfo(f.rest.downloadCalls.last().destination).size() == 20);
        const QString otherPart = f.rest.downloadCalls.last().destination;

        // Picks which download is stopped first. Without a second download only "sdk-a" is ever
        // stopped.
        const QByteArray first = otherStoppedFirst ? "sdk-b" : "sdk-a";
        const QByteArray second = otherStoppedFirst ? "sdk-a" : "sdk-b";
        service.cancel(first);

        QVERIFY(!service.contains(first));
        if (otherDownload) {
            // The folder stays while the other download keeps its part there; the last one
            // stopped takes it.
            QVERIFY(QFileInfo(otherStoppedFirst ? f.rest.downloadCalls.first().destination : otherPart).isFile());
            service.cancel(second);
            QVERIFY(!service.contains(second));
        }
        QCOMPARE(Fakes::snapshotTree(f.path("user")), before);
    }

    // A download stopped by the user leaves nothing behind.
    void cancelDownload()
    {
        Fakes::ServiceFixture f;
        f.rest.archives["sdk-a"] = Fakes::makePackageArchive(f.dir.path(), "pkg", {});
        f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        f.rest.partBytes = 20;
        Pk::SdkService service(f.fs, f.config, f.rest);
        QSignalSpy dequeued(&service, &Pk::PackageService::dequeued);
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        QVERIFY(service.install(makeSdk("sdk-a", "1.0"), {}));
        const QString part = f.rest.downloadCalls[0].destination;
        // Waits until the part file holds the 20 bytes the held download writes.
        QTRY_COMPARE(QFileInfo(part).size(), qint64(20));

        service.cancel("sdk-a");
        // The cancel dequeues the task before it returns, and the task is left in the Stopped
        // state.
        QCOMPARE(dequeued.count(), 1);
        QCOMPARE(dequeued.at(0).at(0).value<const Task *>()->state(), Task::State::Stopped);
        QVERIFY(!service.contains("sdk-a"));
        QVERIFY(!QFileInfo::exists(part));
        // No transfer remains in the fake.
        QVERIFY(f.rest.lastTransfer() == nullptr);
        // Runs pending events so that a late installed signal would be counted.
        QTest::qWait(0);
        QCOMPARE(installed.count(), 0);
        QVERIFY(!QFileInfo::exists(f.dataLocation() + "/.tmp"));
    }

    // Stopping an unpacking removes the archive and the partial extraction, and nothing is
    // installed.
    void cancelUnpack()
    {
        Fakes::ServiceFixture f;
        f.rest.archives["sdk-a"] = Fakes::makeLargePackageArchive(f.dir.path(), 2000);
        Pk::SdkService service(f.fs, f.config, f.rest);
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        // The tasks are gone once the queue is done with them: their last states are kept here.
        QVector<QPair<Task::Type, Task::State>> left;
        connect(&service, &Pk::PackageService::dequeued, this,
                [&](const Task *task) { left.append({task->type(), task->state()}); });
        bool cancelled = false;
        // Watches only the unpacking task. The cancel is queued when it first turns Running, so it
        // runs from the event loop and not inside the task's own stateChanged emission. The flag
        // stops it from being queued twice.
        connect(&service, &Pk::PackageService::enqueued, this, [&](Task *task) {
            if (task->type() != Task::Type::Unzip)
                return;
            connect(task, &Task::stateChanged, this, [&, task] {
                if (task->state() == Task::State::Running && !cancelled) {
                    cancelled = true;
                    QMetaObject::invokeMethod(
                        &service, [&] { service.cancel("sdk-a"); }, Qt::QueuedConnection);
                }
            });
        });
        QVERIFY(service.install(makeSdk("sdk-a", "1.0"), {}));

        // Two tasks leave the queue: the download, then the unpacking, which stops.
        QTRY_COMPARE(left.size(), 2);
        QCOMPARE(left[1], qMakePair(Task::Type::Unzip, Task::State::Stopped));
        QCOMPARE(installed.count(), 0);
        QVERIFY(!QFileInfo::exists(f.dataLocation() + "/sdks/tessel_linux_1.0_bin"));
        // The archive and the extraction folder were all that ".tmp" held.
        QVERIFY(!QFileInfo::exists(f.dataLocation() + "/.tmp"));
        // The cancelled package can be installed again.
        QVERIFY(service.install(makeSdk("sdk-a", "1.0"), {}));
    }

    // A network error waits for the periodic retry, which continues from the part file.
    void retryResumesFromPartFile()
    {
        Fakes::ServiceFixture f;
        const QByteArray archive = Fakes::makePackageArchive(f.dir.path(), "pkg", {{"a", "alpha"}});
        f.rest.archives["sdk-a"] = archive;
        // The first download fails after writing 33 bytes. The later call completes.
        f.rest.script = Fakes::ScriptedDownloads::Script::NetworkErrorOnce;
        f.rest.partBytes = 33;
        // The factory stores here the fake timer the service creates for retries.
        QtExtras::FakeTimer *retry = nullptr;
        Pk::SdkService service(f.fs, f.config, f.rest, nullptr,
                               Pk::PackageService::DEFAULT_RETRY_INTERVAL,
                               QtExtras::FakeTimer::factory(retry));
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        QVERIFY(service.install(makeSdk("sdk-a", "1.0"), {}));
        // After the failure the task waits, and no second call happens until the timer fires.
        QTRY_COMPARE(service.tasks().at(0)->state(), Task::State::WaitingForRetry);
        QCOMPARE(f.rest.downloadCalls.size(), 1);

        // After init the retry timer is active, repeats and uses the interval the service was
        // given.
        service.init();
        QVERIFY(retry->isActive());
        QVERIFY(retry->repeats());
        QCOMPARE(retry->interval(), Pk::PackageService::DEFAULT_RETRY_INTERVAL);
        // Firing by hand makes the retry run now, without waiting out the interval.
        retry->fire();
        QTRY_COMPARE(installed.count(), 1);
        QCOMPARE(f.rest.downloadCalls.size(), 2);
        // The retry resumes at offset 33, after the bytes kept in the part file.
        QCOMPARE(f.rest.downloadCalls[1].offset, qint64(33));
        QCOMPARE(Fakes::readFile(installed.at(0).at(1).toString() + "/a"), QByteArray("alpha"));
        service.deinit();
    }

    void aTryNoHostTookShowsTheRetryThatFindsOne_data()
    {
        QTest::addColumn<bool>("retrying");
        QTest::addColumn<qint64>("hostBackIn");
        QTest::addColumn<bool>("backSooner");
        QTest::addColumn<qint64>("retryIn");
        // Retries come every 10 s. A host back in 25 s is first found by the retry at 30 s.
        QTest::newRow("host back between retries") << true << qint64(25000) << false << qint64(30000);
        // A retry at the very instant the host is back still finds it out of service.
        QTest::newRow("host back as a retry comes") << true << qint64(10000) << false << qint64(20000);
        // Without a known return time, the next retry is the next tick, 10 s away.
        QTest::newRow("no host known") << true << qint64(-1) << false << qint64(10000);
        // Host-back news at zero before the pause ends brings the shown retry to the next tick.
        QTest::newRow("host back before its pause ends") << true << qint64(25000) << true << qint64(10000);
        // Without init no periodic retry runs, so no retry time is shown.
        QTest::newRow("no retry running") << false << qint64(25000) << false << qint64(-1);
    }

    void aTryNoHostTookShowsTheRetryThatFindsOne()
    {
        QFETCH(bool, retrying);
        QFETCH(qint64, hostBackIn);
        QFETCH(bool, backSooner);
        QFETCH(qint64, retryIn);
        Fakes::ServiceFixture f;
        // A separate REST fake, so the service's download gets this handle, marked as never sent.
        Fakes::RestService rest;
        auto unsent = std::make_shared<Fakes::Resource>();
        unsent->sent = false;
        rest.downloadHandle = unsent;
        QtExtras::FakeTimer *retry = nullptr;
        // The retry interval is 10 s, which the rows' times are counted in.
        Pk::SdkService service(f.fs, f.config, rest, nullptr, 10s, QtExtras::FakeTimer::factory(retry));
        const QDateTime before = QDateTime::currentDateTime();
        // Init starts the periodic retry that the shown time refers to.
        if (retrying)
            service.init();
        QVERIFY(service.install(makeSdk("sdk-a", "1.0"), {}));
        Task *task = service.tasks().at(0);
        QCOMPARE(task->state(), Task::State::Running);

        // The deadline at which the fake says the host is back. A negative hostBackIn means none
        // is known.
        unsent->back = hostBackIn < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(hostBackIn);
        // The try fails on a connection error without having reached a host.
        unsent->finishNetworkError(Rest::Error(Rest::Error::ApiConnection, {}));
        if (backSooner)
            Q_EMIT rest.hostServiceChanged(QDeadlineTimer(0));
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(task->state(), Task::State::WaitingForRetry);
        if (retryIn < 0) {
            QVERIFY(!task->retryAt().isValid());
        } else {
            // The shown time must lie retryIn after the call. "before" and "after" bracket the
            // time the test took.
            QVERIFY2(task->retryAt() >= before.addMSecs(retryIn) && task->retryAt() <= after.addMSecs(retryIn),
                     qPrintable(task->retryAt().toString(Qt::ISODateWithMs)));
        }

        // The note lasts while the task waits.
        task->resume();
        QVERIFY(!task->retryAt().isValid());
        // Cleans up, and deinits only if init ran.
        service.cancel("sdk-a");
        if (retrying)
            service.deinit();
    }

    void uninstallRefusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << "sdks/pkg";
        // "@" stands for the fixture's folder. "sdks/other" has no manifest file.
        QTest::newRow("no manifest") << "@/sdks/other";
        // The root folder itself.
        QTest::newRow("root") << "/";
    }

    void uninstallRefusals()
    {
        QFETCH(QString, path);
        Fakes::ServiceFixture f;
        // "sdks/pkg" has a manifest, while "sdks/other" holds a file that must survive every row.
        QVERIFY(Fakes::makeTree(f.path("sdks"), {"other/keep.txt", "pkg/manifest"}));
        path.replace('@', f.dir.path());
        Pk::SdkService service(f.fs, f.config, f.rest);
        QSignalSpy enqueued(&service, &Pk::PackageService::enqueued);

        // Each path is refused outright: nothing is queued and the other folder keeps its file.
        QVERIFY(!service.uninstall(makeSdk("sdk-a", "1.0"), path));
        QCOMPARE(enqueued.count(), 0);
        QVERIFY(QFileInfo::exists(f.path("sdks/other/keep.txt")));
    }

    void uninstallWhileQueued()
    {
        Fakes::ServiceFixture f;
        QVERIFY(Fakes::makeTree(f.path("sdks"), {"pkg/manifest"}));
        f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        Pk::SdkService service(f.fs, f.config, f.rest);
        QVERIFY(service.install(makeSdk("sdk-a", "1.0"), {}));
        // An uninstall of an id with a queued install is refused, and the queue keeps just that
        // install.
        QVERIFY(!service.uninstall(makeSdk("sdk-a", "1.0"), f.path("sdks/pkg")));
        QCOMPARE(service.tasks().size(), 1);
    }

    void kindFolderRemoval_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<bool>("folderRemoved");
        QTest::newRow("last package of the kind") << "sdks/pkg" << QStringList() << true;
        // A second package in "sdks" keeps the folder.
        QTest::newRow("another package left") << "sdks/pkg" << QStringList{"sdks/b/manifest"}
                                              << false;
        // "mine" is not the kind's folder, so it stays even when empty.
        QTest::newRow("folder of the user's") << "mine/pkg" << QStringList() << false;
    }

    // The kind's folder goes once it has fallen empty; no other folder is removed.
    void kindFolderRemoval()
    {
        QFETCH(QString, package);
        QFETCH(QStringList, others);
        QFETCH(bool, folderRemoved);

        Fakes::ServiceFixture f;
        // The uninstalled package has a manifest and a nested file, next to any other paths of the
        // row.
        others << package + "/manifest" << package + "/bin/x";
        QVERIFY(Fakes::makeTree(f.dir.path(), others));
        Pk::SdkService service(f.fs, f.config, f.rest);
        QSignalSpy uninstalled(&service, &Pk::PackageService::uninstalled);
        QVERIFY(service.uninstall(makeSdk("sdk-a", "1.0"), f.path(package)));
        QTRY_COMPARE(uninstalled.count(), 1);
        QVERIFY(!QFileInfo::exists(f.path(package)));
        // The package's parent folder is gone only in the rows marked folderRemoved.
        QCOMPARE(!QFileInfo::exists(QFileInfo(f.path(package)).path()), folderRemoved);
    }

    void upgrade_data()
    {
        QTest::addColumn<bool>("targetCompletes");
        QTest::newRow("target installed") << true;
        QTest::newRow("target cancelled") << false;
    }

    // The upgrade marker blocks the source SDK while its target installs; the link is reported
    // after every receiver of installed has seen the target.
    void upgrade()
    {
        QFETCH(bool, targetCompletes);
        Fakes::ServiceFixture f;
        f.rest.archives["sdk-new"] = Fakes::makePackageArchive(f.dir.path(), "pkg", {});
        f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        Pk::SdkService service(f.fs, f.config, f.rest);
        QSignalSpy upgraded(&service, &Pk::SdkService::upgraded);
        // Records how many upgraded signals had come when installed was seen. Expecting 0 checks
        // that upgraded comes after every installed receiver.
        int upgradedWhenInstalled = -1;
        connect(&service, &Pk::PackageService::installed, this,
                [&] { upgradedWhenInstalled = upgraded.count(); });

        // An upgrade from "sdk-old" to "sdk-new" with the download held.
        QVERIFY(service.upgrade("sdk-old", makeSdk("sdk-new", "2.0")));
        // The target goes to the data location.
        QVERIFY(f.rest.downloadCalls[0].destination.startsWith(f.dataLocation() + "/.tmp/"));
        // The source id counts as queued while its target installs.
        QVERIFY(service.contains("sdk-old"));
        QVERIFY(service.findUpgradeTaskByTargetId("sdk-new"));
        // So installing or uninstalling the source is refused meanwhile.
        const auto refused = service.install(makeSdk("sdk-old", "1.0"), {});
        QVERIFY(!refused);
        QCOMPARE(refused.error(), Pk::Error::AlreadyQueued);
        QVERIFY(Fakes::makeTree(f.path("sdks"), {"old/manifest"}));
        QVERIFY(!service.uninstall(makeSdk("sdk-old", "1.0"), f.path("sdks/old")));

        // Logging is captured from here on, for the message the cancel row expects.
        Fakes::LogCapture log;
        if (targetCompletes) {
            // Drives the held transfer by hand: wait for its file, write the whole archive,
            // finish.
            auto transfer = f.rest.lastTransfer();
            QTRY_VERIFY(QFileInfo::exists(transfer->dstPath));
            transfer->writeAll();
            transfer->finishOk();
            QTRY_COMPARE(upgraded.count(), 1);
            QCOMPARE(upgradedWhenInstalled, 0);
            QCOMPARE(upgraded.at(0).at(0).toByteArray(), QByteArray("sdk-old"));
            QCOMPARE(upgraded.at(0).at(1).toByteArray(), QByteArray("sdk-new"));
        } else {
            // Cancelling the target drops the upgrade marker without an upgraded signal. qWait(0)
            // lets queued work run first.
            service.cancel("sdk-new");
            QTest::qWait(0);
            QCOMPARE(upgraded.count(), 0);
            QVERIFY(log.texts(QtDebugMsg, "Pk").contains(
                "Upgrade task dequeued due to installation abort. (from: sdk-old, to: sdk-new)"));
        }
        QTRY_VERIFY(service.tasks().isEmpty());
        // In both rows the source id is no longer queued at the end.
        QVERIFY(!service.contains("sdk-old"));
    }

    void replaceImage_data()
    {
        QTest::addColumn<QSize>("existing");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("downloaded");
        // A picture already at 336×252 is kept, and no download starts.
        QTest::newRow("card size kept") << QSize(336, 252) << true << false;
        QTest::newRow("other size replaced") << QSize(100, 100) << true << true;
        // A file that is no picture is replaced.
        QTest::newRow("no picture replaced") << QSize() << true << true;
        // A failed download leaves the old file as it was.
        QTest::newRow("failed download keeps the old") << QSize(100, 100) << false << false;
    }

    void replaceImage()
    {
        QFETCH(QSize, existing);
        QFETCH(bool, succeeds);
        QFETCH(bool, downloaded);

        Fakes::ServiceFixture f;
        const QString path = f.path("card.png");
        // The content used when the row has no valid size: a file that isn't an image.
        QByteArray old = "not a picture";
        if (existing.isValid()) {
            QImage image(existing, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(path));
            old = Fakes::readFile(path);
        } else {
            QVERIFY(Fakes::writeFile(path, old));
        }
        f.rest.image = "NEW PICTURE";
        // The picture download either completes or fails once on the network.
        f.rest.imageScript = succeeds ? Fakes::ScriptedDownloads::Script::Complete
                                      : Fakes::ScriptedDownloads::Script::NetworkErrorOnce;
        Pk::AddonService service(f.fs, f.config, f.rest);
        service.replaceImage(QUrl("http://cards/a.png"), path);
        // The kept size starts no download at all.
        if (existing == QSize(336, 252)) {
            QVERIFY(f.rest.downloadCalls.isEmpty());
            return;
        }
        QCOMPARE(f.rest.downloadCalls.size(), 1);
        // The new picture is fetched into "<path>.part" first.
        QCOMPARE(f.rest.downloadCalls[0].destination, path + ".part");
        QTRY_VERIFY(f.rest.lastTransfer() == nullptr);
        // The file holds the new bytes only when the download succeeded, and no part file is left
        // either way.
        QCOMPARE(Fakes::readFile(path), downloaded ? QByteArray("NEW PICTURE") : old);
        QVERIFY(!QFileInfo::exists(path + ".part"));
    }

    // The pictures' folder of a package replaced by a link to a folder of the user's: nothing
    // there is read, replaced or removed.
    void aPictureFolderThatIsALinkIsLeftAlone()
    {
        Fakes::ServiceFixture f;
        const QString outside = f.path("outside");
        QImage small(QSize(100, 100), QImage::Format_RGB32);
        small.fill(Qt::blue);
        QVERIFY(QDir().mkpath(outside) && small.save(outside + "/card.png"));
        // A file of the user's with the name the part file would have. It must survive.
        QVERIFY(Fakes::writeFile(outside + "/card.png.part", "the user's own"));
        // The entry with an arrow makes ".meta/images" a link to the user's folder.
        QVERIFY(Fakes::makeTree(f.path("package"), {".meta/images -> " + outside}));
        const QStringList before = Fakes::snapshotTree(outside);
        f.rest.image = "NEW PICTURE";
        f.rest.imageScript = Fakes::ScriptedDownloads::Script::Complete;
        Pk::AddonService service(f.fs, f.config, f.rest);

        // The picture path runs through the link.
        service.replaceImage(QUrl("http://cards/a.png"), f.path("package/.meta/images/card.png"));
        QTRY_VERIFY(f.rest.lastTransfer() == nullptr);

        QCOMPARE(Fakes::snapshotTree(outside), before);
        // Nothing under the linked folder changed, and no download was started.
        QVERIFY(f.rest.downloadCalls.isEmpty());
    }
};

// Runs the slots under a core application with no GUI.
QTEST_GUILESS_MAIN(tst_PkServices)
#include "tst_pkservices.moc"
