/*
 * Test fixture for SamplesPackPresenter that builds SDK folders carrying samples-pack manifests,
 * offers and serves packs through the fake REST service, and plays the project task manager's side
 * of project creation. The constructor waits for the project list to be Ready before it builds the
 * runner and presenter. The destructor waits for queued removals and unpackings before deinit.
 * restart builds a fresh presenter on the same collaborators. Every manifest comes from one XML
 * layout with OS "cross", so one key and version give the same pack id whether a pack is
 * installed, offered or served.
 */
#include "PackPresenterFixture.h"

#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/package/ServiceFixture.h>
#include <fs/Utils.h>
#include <package/Providers.h>
#include <package/private/Names.h>
#include <project/NameRules.h>
#include <project/provider/PackageProvider.h>
#include <rest/records/CatalogueRecords.h>

#include <package/Task.h>

#include <QDir>
#include <QJsonDocument>
#include <QTest>

namespace Fakes {

// Built from key, version and "cross", the same OS written into every manifest and catalogue
// record.
QByteArray PackSpec::id() const
{
    return Pk::Private::makeSamplesPackId(key, version, "cross");
}

namespace {

// Categories and samples are pasted in as raw XML, and the card image is always render.png.
QByteArray manifestOf(const PackSpec &pack, const QByteArray &categories, const QByteArray &samples)
{
    return "<meta><samples_pack name=\"" + pack.key + "\"><version>" + pack.version
           + "</version><os>cross</os><title>" + pack.name.toUtf8() + " title</title><name>"
           + pack.name.toUtf8() + "</name><custom_app>" + pack.customApp.toUtf8()
           + "</custom_app><git_repo>https://example.com/samples</git_repo>"
           + "<images><card_image>render.png</card_image></images><categories>" + categories
           + "</categories><samples>" + samples + "</samples></samples_pack></meta>";
}

} // namespace

// One render category with one sample, fog.
QByteArray packManifest(const PackSpec &pack)
{
    return manifestOf(pack, "<category id=\"render\" name=\"Render\" img=\"render.png\"/>",
                      "<sample category_id=\"render\" id=\"fog\" title=\"Fog\"><exec>console_command "
                      "foo</exec></sample>");
}

// Repeats the same category id; copies = 3 gives three render categories and the samples s0, s1
// and s2.
QByteArray repeatedCategoriesManifest(const PackSpec &pack, int copies)
{
    QByteArray categories;
    QByteArray samples;
    for (int i = 0; i < copies; ++i) {
        categories += "<category id=\"render\" name=\"Render\"/>";
        samples += "<sample category_id=\"render\" id=\"s" + QByteArray::number(i) + "\"/>";
    }
    return manifestOf(pack, categories, samples);
}

PackPresenterFixture::PackPresenterFixture()
{
    // Set before the project manager is created, so its data goes under the fixture's temporary
    // folder.
    packages.fs.setDataLocation(path(QStringLiteral("data")));
    projects = Pr::ProjectManager::create(packages.fs, projectList);
    projects->init();
    // The project list loads on a worker; the presenter links packs to the loaded list.
    if (!QTest::qWaitFor([this] { return projects->getState() == Pr::State::Ready; }))
        QTest::qFail("the project list did not load", __FILE__, __LINE__);
    // The runner and presenter are built only after the list is Ready, because the presenter links
    // packs to the loaded projects.
    runner = std::make_unique<Pr::ProjectRunner>(packages.fs, *projects, packages.provider, settings);
    presenter = std::make_unique<App::SamplesPackPresenter>(
        packages.samplesPacks, service, packages.sdks, *projects, *runner, tasks, creator, notes,
        navigation, settings, packages.config, packages.fs);
    // The provider reads from the fake REST service, whose replies offer and serve control.
    presenter->init(std::make_unique<Pk::SamplesPackProvider>(rest));
}

// Removals and unpackings run on worker threads over the temporary folder: they end first.
PackPresenterFixture::~PackPresenterFixture()
{
    // Downloads may stay queued; every other task runs on a worker over the temporary folder, so
    // the wait lasts until only downloads remain.
    const bool ended = QTest::qWaitFor([this] {
        const auto queued = service.tasks();
        return std::none_of(queued.cbegin(), queued.cend(), [](const Pk::Task *task) {
            return task->type() != Pk::Task::Type::Download;
        });
    });
    if (!ended)
        QTest::qFail("a removal or an unpacking did not end", __FILE__, __LINE__);
    // The presenter is deinitialised only after that wait, failed or not.
    presenter->deinit();
}

QString PackPresenterFixture::path(const QString &relative) const
{
    return dir.filePath(relative);
}

QByteArray PackPresenterFixture::installSdk(const QByteArray &internalId, const QByteArray &version,
                                            const QByteArray &edition, const QByteArray &type,
                                            const QVector<PackSpec> &packs,
                                            const QByteArray &samplesMetaPath)
{
    // For example, internal id "x" and version "1.0" give the folder sdks/x-1.0.
    const QString folder = path(QStringLiteral("sdks/") + QString::fromLatin1(internalId + '-' + version));
    const QByteArray manifest = packageManifest(PackageKind::Sdk, {{"internal_id", internalId},
                                                                   {"version", version},
                                                                   {"edition", edition},
                                                                   {"type", type},
                                                                   {"samples_meta_path", samplesMetaPath}});
    // samplesMetaPath is taken relative to the SDK folder and cleaned before it is created.
    const QString samples = QDir::cleanPath(QDir(folder).filePath(QString::fromUtf8(samplesMetaPath)));
    if (!writePackageFolder(folder, manifest) || !QDir().mkpath(samples))
        return {};
    // The folders of a full SDK.
    for (const char *part : {"bin", "data", "include", "source", "utils"}) {
        if (!QDir(folder).mkpath(QString::fromLatin1(part)))
            return {};
    }
    for (const PackSpec &pack : packs) {
        // Each pack becomes <key>.sample in that folder, holding the same manifest that serve puts
        // in the archive.
        QFile file(samples + '/' + QString::fromLatin1(pack.key) + QStringLiteral(".sample"));
        if (!file.open(QIODevice::WriteOnly) || file.write(packManifest(pack)) < 0)
            return {};
    }
    const auto imported = packages.sdks.import(folder);
    // The import error is logged, and the caller gets an empty id.
    if (!imported)
        qWarning() << "SDK folder not imported:" << int(imported.error()) << folder;
    return imported.value_or(QByteArray());
}

bool PackPresenterFixture::offer(const QVector<PackSpec> &packs)
{
    // Catalogue records are keyed by pack id, with fixed sizes and the "cross" OS.
    Rest::SamplesPackDict dict;
    for (const PackSpec &pack : packs) {
        Rest::SamplePack record;
        record.name = pack.name;
        record.title = pack.name + QStringLiteral(" title");
        record.version = QString::fromLatin1(pack.version);
        record.os = QStringLiteral("cross");
        record.size = QStringLiteral("1000");
        record.uncompressedSize = QStringLiteral("2000");
        dict.insert(QString::fromLatin1(pack.id()), record);
    }
    // The fetch starts before the reply, so the fake REST reply answers it; true only if the reply
    // was delivered and the result is ready and true.
    const auto fetched = presenter->fetchSamplesPacks();
    return rest.samplesPacks.reply(dict) && fetched->isReady() && fetched->value();
}

void PackPresenterFixture::serve(const PackSpec &pack)
{
    // The archive holds one file, bin/<customApp>_x, beside the pack manifest.
    rest.archives.insert(pack.id(), makePackageArchive(path(QString()), pack.key,
                                                       {{"bin/" + pack.customApp.toUtf8() + "_x", "app"}},
                                                       packManifest(pack)));
}

QString PackPresenterFixture::installPackFolder(const PackSpec &pack)
{
    const QString folder = path(QStringLiteral("downloads/") + QString::fromLatin1(pack.key));
    if (!writePackageFolder(folder, packManifest(pack)))
        return {};
    // Gives the folder only when the samples-pack import succeeds, else an empty string.
    return packages.samplesPacks.import(folder) ? folder : QString();
}

QVector<ProjectTaskManager::Call> PackPresenterFixture::creations() const
{
    QVector<ProjectTaskManager::Call> calls;
    // Keeps only the createNewProjectTask calls, in the order they were recorded.
    for (const ProjectTaskManager::Call &call : tasks.calls) {
        if (call.operation == QLatin1String("createNewProjectTask"))
            calls.append(call);
    }
    return calls;
}

QString PackPresenterFixture::finishCreation(const ProjectTaskManager::Call &call)
{
    // Plays a creation that succeeds: write the project file with its host SDK, import it, end the
    // task and emit taskFinished. An unknown SDK or a failed write returns an empty string before
    // the task is ended.
    const Pr::Config &config = *call.config;
    const auto sdk = packages.sdks.find(config.sdkId);
    if (sdk == packages.sdks.end())
        return {};
    Pr::Project project;
    project.id = config.id;
    project.settings.updateFrom(config);
    project.setHostSdk(Pr::PackageProvider::toSdk(*sdk));
    if (!QDir().mkpath(QFileInfo(call.path).path())
        || !packages.fs.writeFile(call.path, QJsonDocument(Pr::Project::toJson(project, {})).toJson()))
        return {};
    const auto id = projects->import(call.path);
    tasks.end(config.id);
    Pr::ProjectTaskData data;
    data.name = config.name;
    data.config = config;
    data.projectFilePath = call.path;
    Q_EMIT tasks.taskFinished(config.id, data);
    return id.value_or(QString());
}

void PackPresenterFixture::cancelCreation(const ProjectTaskManager::Call &call)
{
    const QString id = call.config->id;
    // Cancels in the creator before ending the task, then emits taskCancelled with the call's
    // config.
    creator.cancel(id);
    tasks.end(id);
    Pr::ProjectTaskData data;
    data.config = *call.config;
    Q_EMIT tasks.taskCancelled(id, data);
}

void PackPresenterFixture::failCreation(const ProjectTaskManager::Call &call)
{
    const QString id = call.config->id;
    // Unlike a cancellation, the creator is not told; the task ends and taskIncomplete is emitted.
    tasks.end(id);
    Pr::ProjectTaskData data;
    data.config = *call.config;
    Q_EMIT tasks.taskIncomplete(id, data);
}

QString PackPresenterFixture::addProject(const QString &folder, const QString &name,
                                         const QByteArray &sdkId, const QByteArray &samplesPackId)
{
    const auto sdk = packages.sdks.find(sdkId);
    Pr::Project project;
    project.id = Pr::Project::generateProjectId();
    project.settings.name = name;
    project.settings.samplesPackId = samplesPackId;
    // An unknown sdkId leaves the project without a host SDK rather than failing.
    if (sdk != packages.sdks.end())
        project.setHostSdk(Pr::PackageProvider::toSdk(*sdk));
    const QString file = Fs::join(folder, name + QStringLiteral(".project"));
    if (!QDir().mkpath(folder)
        || !packages.fs.writeFile(file, QJsonDocument(Pr::Project::toJson(project, {})).toJson()))
        return {};
    return projects->import(file).value_or(QString());
}

void PackPresenterFixture::restart()
{
    // The old presenter is deinitialised and the config reopened before a new presenter is built
    // on the same collaborators and initialised with a new provider.
    presenter->deinit();
    packages.config.reopen();
    presenter = std::make_unique<App::SamplesPackPresenter>(
        packages.samplesPacks, service, packages.sdks, *projects, *runner, tasks, creator, notes,
        navigation, settings, packages.config, packages.fs);
    presenter->init(std::make_unique<Pk::SamplesPackProvider>(rest));
}

} // namespace Fakes
