#include <package/Catalogue.h>
#include <package/Offerable.h>
#include <package/Registries.h>
#include <package/private/InstalledPackage.h>
#include <package/private/UnzipJob.h>
#include <project/sdkmeta/SdkMetaProvider.h>

#include <project/pipelines/ProjectTaskManager.h>

#include "../../internal/project/pipelines/ManagerSignals.h"
#include "../../internal/project/pipelines/PipelineFixture.h"

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>
#include <fs/ConfinedPath.h>
#include <fs/FileSystem.h>
#include <localservice/Server.h>
#include <rest/records/CatalogueRecords.h>
#include <rest/records/TemplateRecords.h>
#include <tbb/Queue.h>

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <memory>

#include <fcntl.h>

namespace {

// What the catalogue conversion makes of an entry.
struct Offer
{
    QByteArray id;
    bool offerable = false;
    bool forHost = false;
    quint64 size = 0;
    quint64 uncompressedSize = 0;
};

// What becomes of the unpacked package folder.
struct Installed
{
    // The id the kind's manifest reader derives, whatever the system.
    Pk::Result<QByteArray> manifestId;
    // The registry's answer to a page that imports the folder.
    Pk::Result<QByteArray> imported;
};

template <class Record>
Offer offerOf(const Record &record)
{
    return {record.id, Pk::Private::isOfferable(record), Pk::Private::fitsHost(record), record.size,
            record.uncompressedSize};
}

Offer offerOf(const Pk::Sdk &sdk)
{
    return {sdk.id, Pk::Private::isOfferable(sdk), Pk::Private::fitsHost(sdk), sdk.size,
            sdk.uncompressed_size};
}

Offer offerOf(const Pk::TemplateVersion &version)
{
    return {version.id, Pk::Private::isOfferable(version), Pk::Private::fitsHost(version.os),
            version.size, version.uncompressedSize};
}

template <class Source, class Record, Record (*Convert)(const std::pair<QString, Source> &)>
Offer fromDictionary(const QString &key, const QJsonObject &entry, const QString &)
{
    return offerOf(Convert({key, Source::fromJson(entry)}));
}

// The service picks the version for the client's system; the id comes from the record.
Offer fromBrowser(const QString &, const QJsonObject &entry, const QString &)
{
    return offerOf(Pk::Private::toBrowser(Rest::Browser::fromJson(entry)));
}

Offer fromTemplateVersion(const QString &, const QJsonObject &entry, const QString &templateName)
{
    return offerOf(Pk::Private::toTemplateVersion(Rest::TemplateVersion::fromJson(entry), templateName));
}

template <class T, Pk::Result<T> (*Convert)(const pugi::xml_document &)>
Pk::Result<QByteArray> readManifestId(const Pk::Registry<T, Convert> &, const QString &folder)
{
    QFile file(QDir(folder).filePath(Pk::Private::MANIFEST_FILENAME));
    if (!file.open(QIODevice::ReadOnly))
        return tl::make_unexpected(Pk::Error::ManifestNotFound);
    const QByteArray text = file.readAll();
    pugi::xml_document document;
    if (!document.load_buffer(text.constData(), static_cast<size_t>(text.size())))
        return tl::make_unexpected(Pk::Error::ManifestParseError);
    return Convert(document).map([](const T &record) { return Pk::Private::recordId(record); });
}

template <class Registry>
Installed importInto(const QString &folder)
{
    Fakes::ConfigFile config;
    Fs::FileSystem fs(config);
    Registry registry(fs, config, QStringLiteral("installed"));
    Installed installed{readManifestId(registry, folder), {}};
    installed.imported = registry.import(folder);
    return installed;
}

struct Kind
{
    const char *catalogue;
    // The tail of the download path: downloads/<folder>/<id>.zip.
    const char *folder;
    Offer (*convert)(const QString &key, const QJsonObject &entry, const QString &templateName);
    Installed (*install)(const QString &folder);
};

const Kind KINDS[] = {
    {"sdks", "sdk", fromDictionary<Rest::Sdk, Pk::Sdk, &Pk::Private::toSdk>, importInto<Pk::SdkRegistry>},
    {"addons", "addon", fromDictionary<Rest::Addon, Pk::Addon, &Pk::Private::toAddon>,
     importInto<Pk::AddonRegistry>},
    {"demos", "demo", fromDictionary<Rest::Demo, Pk::Demo, &Pk::Private::toDemo>,
     importInto<Pk::DemoRegistry>},
    {"docs", "doc", fromDictionary<Rest::Doc, Pk::Doc, &Pk::Private::toDoc>, importInto<Pk::DocRegistry>},
    {"browsers", "browser", fromBrowser, importInto<Pk::BrowserRegistry>},
    {"assets", "asset", fromDictionary<Rest::Asset, Pk::Asset, &Pk::Private::toAsset>,
     importInto<Pk::AssetRegistry>},
    {"samples", "sample",
     fromDictionary<Rest::SamplePack, Pk::SamplesPack, &Pk::Private::toSamplesPack>,
     importInto<Pk::SamplesPackRegistry>},
    {"tools", "tool", fromDictionary<Rest::Tool, Pk::Tool, &Pk::Private::toTool>,
     importInto<Pk::ToolRegistry>},
    {"templates", "template", fromTemplateVersion, importInto<Pk::TemplateRegistry>},
};

// One downloadable entry of a catalogue.
struct Entry
{
    int kind;
    QString key;
    QJsonObject record;
    QString templateName;
};

QString dataPath(const QString &name)
{
    return QDir(LocalService::Server::defaultDataDir()).filePath(name);
}

QJsonDocument readCatalogue(const char *name)
{
    QFile file(dataPath(QStringLiteral("%1.json").arg(QLatin1String(name))));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
}

// Every entry of every catalogue that has a package to download. The versions of an empty
// template ship inside the SDK and have none.
QVector<Entry> downloadableEntries()
{
    QVector<Entry> entries;
    for (int kind = 0; kind < int(std::size(KINDS)); ++kind) {
        const QJsonDocument catalogue = readCatalogue(KINDS[kind].catalogue);
        const QJsonObject dictionary = catalogue.object();
        for (auto it = dictionary.begin(); it != dictionary.end(); ++it)
            entries.append({kind, it.key(), it.value().toObject(), {}});
        for (const QJsonValue &value : catalogue.array()) {
            const QJsonObject templ = value.toObject();
            if (templ.value(QLatin1String("is_empty_template")).toBool())
                continue;
            const QString name = templ.value(QLatin1String("name")).toString();
            for (const QJsonValue &version : templ.value(QLatin1String("versions")).toArray())
                entries.append({kind, {}, version.toObject(), name});
        }
    }
    return entries;
}

QString archivePath(const char *folder, const QByteArray &id)
{
    return dataPath(QStringLiteral("downloads/%1/%2.zip").arg(QLatin1String(folder), QString::fromUtf8(id)));
}

// The archive is unpacked from a copy beside the folder, as the program unpacks a download.
bool unpack(const QString &archive, const QString &folder)
{
    const QFileInfo unpacked(folder);
    const QString copy = unpacked.path() + QStringLiteral("/archive.zip");
    if (!QDir().mkpath(unpacked.path()) || !QFile::copy(archive, copy))
        return false;
    const auto removeCopy = qScopeGuard([&] { QFile::remove(copy); });
    const Fs::Descriptor downloads(::open(QFile::encodeName(unpacked.path()).constData(),
                                          O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Fakes::ConfigFile config;
    const Fs::FileSystem fs(config);
    auto job = std::make_shared<Pk::Private::UnzipJob>(fs, downloads.get(), QStringLiteral("archive.zip"),
                                                       unpacked.fileName(), 0);
    QEventLoop loop;
    QObject::connect(job.get(), &Tbb::QJob::done, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    Tbb::Queue::instance()->enqueue(job);
    loop.exec();
    return job->isSuccess();
}

// The plugins of the demos beside the fake SDK's own, and two of the SDK metadata.
const QStringList SDK_TREE_PLUGINS = {QStringLiteral("Sql"), QStringLiteral("Ocean"),
                                      QStringLiteral("Clouds"), QStringLiteral("SSLSocket"),
                                      QStringLiteral("WebStream")};

// The SDKs whose project upgrade scripts ask for the source patch, which the upgrade dialog
// offers as "Patch Project Files", by the scripts' version folders.
QStringList sourceUpgradesOf(const QString &sdkId)
{
    if (sdkId == QLatin1String("tier0_bin_linux-2.19.0"))
        return {QStringLiteral("2.19.0.0")};
    if (sdkId == QLatin1String("tier2_bin_pro_linux-2.20.0"))
        return {QStringLiteral("2.20.0.0")};
    return {};
}

// The IDE templates and the Qt main folder, which projects are filled from, and the upgrade
// scripts' migration lists, which the migration reads.
bool isReadBack(const QString &entry)
{
    return entry.startsWith(QLatin1String("utils/project/ide/"))
           || entry.startsWith(QLatin1String("source/apps/main_qt/"))
           || (entry.startsWith(QLatin1String("utils/upgrade_project/"))
               && entry.endsWith(QLatin1String("/meta.xml")));
}

// The engine programs of a full SDK, which are one shell stand-in.
QStringList standInPrograms()
{
    QStringList programs = {QStringLiteral("ApplicationLauncher_x64"),
                            QStringLiteral("ApplicationLauncher_x64d"), QStringLiteral("brs_x64"),
                            QStringLiteral("brk_x64")};
    for (const QString &base : {QStringLiteral("main"), QStringLiteral("Editor")}) {
        for (const QString &precision : {QString(), QStringLiteral("_double")})
            programs << base + precision + "_x64" << base + precision + "_x64d";
    }
    return programs;
}

struct Run
{
    int exitCode = -1;
    QByteArray output;
};

Run runProgram(const QString &program, const QStringList &arguments, const QString &workingFolder,
               const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessEnvironment(environment);
    process.start();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput()};
}

quint64 bytesBelow(const QString &folder)
{
    quint64 bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        bytes += quint64(files.fileInfo().size());
    }
    return bytes;
}

// The world that a template's world meta names, which the copy renames after the project.
QString worldOfMeta(const QString &path)
{
    pugi::xml_document document;
    if (!document.load_file(qPrintable(path)))
        return {};
    return QString::fromUtf8(document.select_node("asset/runtimes/runtime/@name").attribute().value());
}

// The build file that a project of the API takes from the template.
QString buildFileOf(const QString &api)
{
    if (api == QLatin1String("cmakecpp"))
        return QStringLiteral("source/CMakeLists.txt");
    if (api == QLatin1String("vs2015cpp"))
        return QStringLiteral("source/project.vcxproj");
    return QStringLiteral("project.csproj");
}

// The catalogue's version of the id of an empty template of that name, or nothing.
QJsonObject catalogueVersion(const QString &templateName, const QByteArray &id)
{
    for (const QJsonValue &value : readCatalogue("templates").array()) {
        const QJsonObject templ = value.toObject();
        if (templ.value(QLatin1String("name")).toString() != templateName
            || !templ.value(QLatin1String("is_empty_template")).toBool())
            continue;
        for (const QJsonValue &version : templ.value(QLatin1String("versions")).toArray()) {
            if (version.toObject().value(QLatin1String("internal_id")).toString().toUtf8() == id)
                return version.toObject();
        }
    }
    return {};
}

} // namespace

// The demo package set of the local service, read as Quillory reads it: every downloadable
// catalogue entry is offered under an id, its archive unpacks to a folder whose manifest the
// registry of its kind imports under that same id, on every system the entry is meant for.
class tst_LocalServiceDemoData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Projects made on the unpacked SDK with the SDK's own template fail no step: one for C++ and
    // one for C# in double precision with the AI toolkit, as the create dialog offers them.
    void verifyNewProjectFailsNoStep(const Fakes::SdkTree::Description &description,
                                     const QString &sdkFolder, const QString &id)
    {
        Fakes::PipelineFixture fixture(description);
        Pr::Sdk sdk = fixture.sdkTree.sdk();
        sdk.path = sdkFolder;
        QVERIFY(Fakes::installSdkFolder(fixture.packages, sdk));
        for (const bool csharp : {false, true}) {
            const QString project = m_dir.filePath(QStringLiteral("created/") + id + (csharp ? "-cs" : ""));
            Pr::Config request = fixture.request(project);
            if (csharp) {
                request.appApi = Pr::AppApi::Cs_Dnc;
                request.precision = Pr::Precision::Double;
                request.aiDocs = true;
            }
            const Fakes::LogCapture log;
            Pr::ProjectTaskManager manager(fixture.packages.fs, fixture.packages.provider);
            const Fakes::ManagerSignals seen(manager);
            QVERIFY(manager.createNewProjectTask(request, project + "/demo.project", tl::nullopt));
            QVERIFY(seen.waitForEnds());

            QCOMPARE(seen.count("taskFinished"), 1);
            for (const Fakes::LogCapture::Message &message : log.messages())
                QVERIFY2(!message.text.contains(QLatin1String("project steps failed")),
                         qPrintable((csharp ? "C#: " : "C++: ") + message.text));
        }
    }

private Q_SLOTS:
    void everyPackageIsRegisteredUnderItsCatalogueId_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("templateName");
        const QVector<Entry> entries = downloadableEntries();
        QVERIFY(!entries.isEmpty());
        for (const Entry &entry : entries) {
            const QString name = entry.key.isEmpty()
                                     ? entry.record.value(QLatin1String("internal_id")).toString()
                                     : entry.key;
            QTest::addRow("%s %s", KINDS[entry.kind].folder, qPrintable(name))
                << entry.kind << entry.key << entry.record << entry.templateName;
        }
    }

    void everyPackageIsRegisteredUnderItsCatalogueId()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QJsonObject, record);
        QFETCH(QString, templateName);
        const Offer offer = KINDS[kind].convert(key, record, templateName);
        // Only packages of the other system are dropped on this one.
        const bool meantForHere = record.value(QLatin1String("os")).toString() != QLatin1String("windows");
        QVERIFY(offer.offerable);
        QCOMPARE(offer.forHost, meantForHere);

        const QString archive = archivePath(KINDS[kind].folder, offer.id);
        QVERIFY2(QFileInfo(archive).isFile(), qPrintable(archive));
        QCOMPARE(offer.size, quint64(QFileInfo(archive).size()));
        const QString folder = m_dir.filePath(QStringLiteral("%1/%2").arg(kind).arg(QString::fromUtf8(offer.id)));
        QVERIFY(unpack(archive, folder));
        QVERIFY(offer.uncompressedSize >= bytesBelow(folder));

        const Installed installed = KINDS[kind].install(folder);
        QVERIFY2(installed.manifestId, qPrintable(QString::number(int(installed.manifestId.error()))));
        QCOMPARE(*installed.manifestId, offer.id);
        if (meantForHere) {
            QVERIFY2(installed.imported, qPrintable(QString::number(int(installed.imported.error()))));
            QCOMPARE(*installed.imported, offer.id);
        } else {
            QVERIFY(!installed.imported);
            QCOMPARE(installed.imported.error(), Pk::Error::WrongOs);
        }
    }

    void fullLinuxSdksHoldTheSdkTree_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("internalVersion");
        const QJsonObject catalogue = readCatalogue("sdks").object();
        for (auto it = catalogue.begin(); it != catalogue.end(); ++it) {
            const QJsonObject sdk = it.value().toObject();
            if (sdk.value(QLatin1String("os")).toString() != QLatin1String("linux")
                || sdk.value(QLatin1String("type")).toString() == QLatin1String("bin_editor"))
                continue;
            QTest::newRow(qPrintable(it.key()))
                << it.key() << sdk.value(QLatin1String("internal_version")).toString().toInt();
        }
    }

    // Projects made from an SDK of the local service find what the builders ask for and fail no
    // step, and the engine programs start.
    void fullLinuxSdksHoldTheSdkTree()
    {
        QFETCH(QString, id);
        QFETCH(int, internalVersion);
        const QString folder = m_dir.filePath(QStringLiteral("sdktree/") + id);
        QVERIFY(unpack(archivePath("sdk", id.toUtf8()), folder));
        Fakes::SdkTree::Description description;
        description.internalVersion = quint16(internalVersion);
        description.plugins = SDK_TREE_PLUGINS;
        description.sourceUpgrades = sourceUpgradesOf(id);
        const Fakes::SdkTree tree(description);
        QVERIFY(tree.isValid());

        QStringList missing;
        QStringList differing;
        for (const QString &entry : Fakes::listTree(tree.path())) {
            const QFileInfo installed(QDir(folder).filePath(entry));
            if (entry.endsWith(QLatin1Char('/')) ? !installed.isDir() : !installed.isFile())
                missing << entry;
            // The build tools read the templates back: they are the same files, not placeholders.
            else if (isReadBack(entry)
                     && Fakes::readFile(installed.filePath()) != Fakes::readFile(tree.filePath(entry)))
                differing << entry;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String(", "))));
        // Nothing beyond the fake SDK's upgrade folders: a project on an older version sees every
        // patch they ask for, and no more.
        QCOMPARE(QDir(folder + "/utils/upgrade_project").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 description.sourceUpgrades);
        for (const QString &program : standInPrograms()) {
            const QString path = QDir(folder).filePath(QStringLiteral("bin/") + program);
            QVERIFY2(Fakes::modeOf(path) == 0755, qPrintable(path));
        }
        verifyNewProjectFailsNoStep(description, folder, id);
    }

    // The stand-in records its runs as the tests' stand-in program does, and packs alike.
    void sdkStandInActsAsTheFakeProgram()
    {
        const QString folder = m_dir.filePath(QStringLiteral("standin"));
        QVERIFY(unpack(archivePath("sdk", "tier0_bin_linux-2.19.0"), folder));
        const QString bin = QDir(folder).filePath(QStringLiteral("bin"));
        const QString log = m_dir.filePath(QStringLiteral("runs.log"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FAKE_PROGRAM_LOG"), log);
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), bin);
        const QStringList arguments{"-video_app", "auto", "a b", ""};

        const Run run = runProgram(bin + "/main_x64", arguments, bin, environment);
        environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
        const Run editor = runProgram(bin + "/Editor_double_x64d", {}, folder, environment);

        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output, QByteArray("main_x64 -video_app auto a b \n"));
        QCOMPARE(editor.exitCode, 0);
        const QVector<Fakes::ProgramRun> runs = Fakes::readProgramRuns(log);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].program, QString("main_x64"));
        QCOMPARE(runs[0].arguments, arguments);
        QCOMPARE(runs[0].workingFolder, QFileInfo(bin).canonicalFilePath());
        QCOMPARE(runs[0].libraryPath, bin);
        QCOMPARE(runs[1].program, QString("Editor_double_x64d"));
        QCOMPARE(runs[1].arguments, QStringList());
        QCOMPARE(runs[1].libraryPath, QString("unset"));

        const QString data = m_dir.filePath(QStringLiteral("packed"));
        QVERIFY(Fakes::makeTree(data, {"b.txt", ".hidden", "a/z.mat", "a/Y.mat", "empty/"}));
        const QString fake = Fakes::installFakeProgram(m_dir.filePath(QStringLiteral("fake")),
                                                       QStringLiteral("brk_x64"));
        QVERIFY(!fake.isEmpty());
        const QString expected = m_dir.filePath(QStringLiteral("expected.brk"));
        const QString packed = m_dir.filePath(QStringLiteral("packed.brk"));
        QCOMPARE(runProgram(fake, {"-o", expected, data}, folder, environment).exitCode, 0);
        QCOMPARE(runProgram(bin + "/brk_x64", {"-o", packed, data}, folder, environment).exitCode, 0);
        QCOMPARE(Fakes::readFile(packed), Fakes::readFile(expected));
        QCOMPARE(Fakes::readFile(packed).count('\n'), 6);
        QCOMPARE(runProgram(bin + "/brk_x64", {"-o", data + "/missing/x.brk", data}, folder,
                            environment).exitCode,
                 1);
    }

    // The template's own migration script comes with every version of the first-person template.
    void firstPersonTemplatesHoldTheirMigrationScript()
    {
        int found = 0;
        for (const Entry &entry : downloadableEntries()) {
            if (entry.templateName != QLatin1String("first-person"))
                continue;
            const QByteArray id = KINDS[entry.kind].convert(entry.key, entry.record, entry.templateName).id;
            const QString folder = m_dir.filePath(QStringLiteral("templates/") + QString::fromUtf8(id));
            QVERIFY(unpack(archivePath("template", id), folder));
            QVERIFY2(QFileInfo(folder + "/utils/upgrade_template/upgrade.brs").isFile(), id.constData());
            ++found;
        }
        QVERIFY(found > 0);
    }

    void everyTemplateVersionHoldsWhatAProjectCopies_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("apis");
        for (const Entry &entry : downloadableEntries()) {
            if (entry.templateName.isEmpty())
                continue;
            const QByteArray id = KINDS[entry.kind].convert(entry.key, entry.record, entry.templateName).id;
            QTest::newRow(id.constData())
                << id << entry.templateName
                << entry.record.value(QLatin1String("api")).toString().split(QLatin1Char(','));
        }
    }

    // A project made from a template version copies its world, renamed after the project through
    // the world's meta, the sources of the chosen API and what only that template ships.
    void everyTemplateVersionHoldsWhatAProjectCopies()
    {
        QFETCH(QByteArray, id);
        QFETCH(QString, templateName);
        QFETCH(QStringList, apis);
        const QString folder = m_dir.filePath(QStringLiteral("copied/") + QString::fromUtf8(id));
        QVERIFY(unpack(archivePath("template", id), folder));
        QVERIFY(QFileInfo(folder + "/data/project.world").isFile());
        QCOMPARE(worldOfMeta(folder + "/data/project.world.meta"), QStringLiteral("project.world"));
        for (const QString &api : std::as_const(apis))
            QVERIFY2(QFileInfo(folder + QLatin1Char('/') + buildFileOf(api)).isFile(), qPrintable(api));
        const QString ownFile = templateName == QLatin1String("first-person") ? "data/first_person/player.node"
                                                                              : "data/vehicle_sim/car.node";
        QVERIFY(QFileInfo(folder + QLatin1Char('/') + ownFile).isFile());
    }

    void sdksOfTemplatesShipTheirEmptyTemplate_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<QString>("version");
        const QJsonObject catalogue = readCatalogue("sdks").object();
        int rows = 0;
        for (auto it = catalogue.begin(); it != catalogue.end(); ++it) {
            const QJsonObject sdk = it.value().toObject();
            const int internalVersion = sdk.value(QLatin1String("internal_version")).toString().toInt();
            if (sdk.value(QLatin1String("type")).toString() == QLatin1String("bin_editor")
                || !Pr::SdkMetaProvider::areTemplatesSupported(quint16(internalVersion)))
                continue;
            QTest::newRow(qPrintable(it.key()))
                << it.key() << internalVersion << sdk.value(QLatin1String("version")).toString();
            ++rows;
        }
        QVERIFY(rows > 0);
    }

    // An SDK whose projects are made from templates holds the template that its description names
    // for an empty C++ project; registered from the SDK's folder, it is the catalogue's entry of
    // that name, offered for the SDK's version.
    void sdksOfTemplatesShipTheirEmptyTemplate()
    {
        QFETCH(QString, id);
        QFETCH(int, internalVersion);
        QFETCH(QString, version);
        const tl::optional<Pr::TemplateInfo> empty =
            Pr::SdkMetaProvider::getDefaultTemplate(quint16(internalVersion), Pr::AppTemplate::Empty,
                                                    Pr::AppApi::Cpp_CMake);
        QVERIFY(empty);
        const QString folder = m_dir.filePath(QStringLiteral("templatesdk/") + id);
        QVERIFY(unpack(archivePath("sdk", id.toUtf8()), folder));
        const QString templateFolder = folder + QStringLiteral("/templates/") + empty->name;
        QVERIFY(QFileInfo(templateFolder + "/data/project.world").isFile());
        QCOMPARE(worldOfMeta(templateFolder + "/data/project.world.meta"), QStringLiteral("project.world"));

        const Installed installed = importInto<Pk::TemplateRegistry>(templateFolder);
        QVERIFY2(installed.imported, qPrintable(QString::number(int(installed.imported.error()))));
        const QJsonObject listed = catalogueVersion(empty->name, *installed.imported);
        QVERIFY2(!listed.isEmpty(), installed.imported->constData());
        QVERIFY(listed.value(QLatin1String("dependency")).toString().split(QLatin1Char(',')).contains(version));
    }

    // The OS checks of the providers and registries have something to drop.
    void someEntriesAreForAnotherSystemOnly()
    {
        const QVector<Entry> entries = downloadableEntries();
        QVERIFY(std::any_of(entries.cbegin(), entries.cend(), [](const Entry &entry) {
            return !KINDS[entry.kind].convert(entry.key, entry.record, entry.templateName).forHost;
        }));
    }

    // An archive that no entry offers any more is dead weight of a changed set.
    void everyArchiveBelongsToAnEntry()
    {
        QSet<QString> offered;
        for (const Entry &entry : downloadableEntries()) {
            const Kind &kind = KINDS[entry.kind];
            offered.insert(QFileInfo(archivePath(kind.folder, kind.convert(entry.key, entry.record, entry.templateName).id))
                               .absoluteFilePath());
        }

        QDirIterator archives(dataPath(QStringLiteral("downloads")), QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (archives.hasNext()) {
            const QString path = archives.next();
            QVERIFY2(offered.contains(QFileInfo(path).absoluteFilePath()), qPrintable(path));
            ++count;
        }
        QCOMPARE(count, offered.size());
    }
};

QTEST_GUILESS_MAIN(tst_LocalServiceDemoData)
#include "tst_localservice_demodata.moc"
