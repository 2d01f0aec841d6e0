/*
 * Drives App::SamplesPackPresenter against the fakes in PackPresenterFixture: installed SDKs,
 * offered and served packs, scripted downloads, a project creator, a project store, notes and the
 * configuration file. Each test calls the presenter through install, reinstall, import, run or
 * open. It then reads back the effects: the configuration keys under "samples_pack", the creator's
 * queue and creations, the notes shown and the files on disk. The helpers in the anonymous
 * namespaces read and write those keys as JSON, wrap the configuration to count writes and watch
 * syncs, list a model's SDK choices, build a shipped pack folder and run a real make. Many tests
 * simulate a restart in one order: deinit the fixture's presenter, change what is stored, reopen
 * the configuration, then call init again. A second presenter built from the same fixture parts
 * stands for the program's next run.
 */
#include "PackPresenterFixture.h"

#include <browser/app/samples_pack/SamplesPackPresenter.h>
#include <browser/app/samples_pack/WaitingInstallations.h>

#include <fakes/base/Isolation.h>
#include <fakes/base/LogCapture.h>
#include <fakes/base/MountNamespace.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>
#include <fakes/package/ServiceFixture.h>
#include <fs/Utils.h>
#include <package/ErrorText.h>
#include <package/Providers.h>
#include <package/PackageSize.h>
#include <package/Registries.h>
#include <package/Task.h>
#include <project/FileList.h>
#include <project/content/ProjectFiles.h>
#include <project/processing/ProjectProcessingTask.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonValue>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QJsonObject>
#include <QUuid>

#include <functional>

using Fakes::PackPresenterFixture;
using Fakes::PackSpec;

namespace {

// Key of the waiting installations; the tests store them as a JSON array of objects with pack_id,
// sdk_id, installation_path and, at times, project_id and project_name.
const QString INSTALL_DATA = QStringLiteral("samples_pack/install_data");
// Key of the ids of projects linked to a pack, stored as an array of strings.
const QString PROJECTS = QStringLiteral("samples_pack/projects");

// Row id the presenter uses for a pack inside one SDK: the SDK id, a slash, then the pack id. With
// sdk "a-2.19.1" and the default PackSpec it is "a-2.19.1/" followed by PackSpec().id().
QByteArray internalId(const QByteArray &sdkId, const PackSpec &pack = {})
{
    return sdkId + '/' + pack.id();
}

// The stored waiting installations as "pack|sdk|folder" lines.
QStringList storedInstallations(const Cf::IConfigFile &config)
{
    QStringList lines;
    // An absent key gives an invalid QVariant, which converts to a null QJsonValue and then to an
    // empty array, so the result is an empty list rather than an error.
    const QJsonArray list = QJsonValue::fromVariant(config.getValue(INSTALL_DATA)).toArray();
    for (const QJsonValue &element : list) {
        const QJsonObject object = element.toObject();
        // Absent or non-string fields read as empty strings, so a record without a folder still
        // shows as "pack|sdk|".
        lines << object.value("pack_id").toString() + '|' + object.value("sdk_id").toString() + '|'
                     + object.value("installation_path").toString();
    }
    return lines;
}

// The linked project ids in stored order; an element that is not a string reads as an empty id.
QStringList storedProjects(const Cf::IConfigFile &config)
{
    QStringList ids;
    const QJsonArray list = QJsonValue::fromVariant(config.getValue(PROJECTS)).toArray();
    for (const QJsonValue &id : list)
        ids << id.toString();
    return ids;
}

// Waiting installations stored as the file holds them: an object each.
void storeInstallations(Cf::IConfigFile &config, const QVector<QJsonObject> &records)
{
    // Each record is wrapped in a QJsonValue so that the readers above, going through
    // QJsonValue::fromVariant, see objects again.
    QVariantList list;
    for (const QJsonObject &record : records)
        list.append(QVariant::fromValue(QJsonValue(record)));
    config.setValue(INSTALL_DATA, list);
}

// Takes QJsonValues rather than strings so that a data row can store a number, or any other wrong
// type, in a field.
QJsonObject installationRecord(const QJsonValue &pack, const QJsonValue &sdk, const QJsonValue &folder)
{
    return QJsonObject{{"pack_id", pack}, {"sdk_id", sdk}, {"installation_path", folder}};
}

// The project_id of each stored waiting installation, in order; a record without one gives an
// empty string.
QStringList storedProjectIds(const Cf::IConfigFile &config)
{
    QStringList ids;
    const QJsonArray list = QJsonValue::fromVariant(config.getValue(INSTALL_DATA)).toArray();
    for (const QJsonValue &element : list)
        ids << element.toObject().value("project_id").toString();
    return ids;
}

// The warnings about stored waiting installations that were not taken.
QStringList droppedWarnings(const Fakes::LogCapture &log)
{
    // Only warnings of the "Browser" category that contain "dropped" are counted, so the tests can
    // tell one warning per refused record apart from a single warning for a bounded list.
    return log.texts(QtWarningMsg, QStringLiteral("Browser")).filter(QStringLiteral("dropped"));
}

// The configuration as the presenter sees it, over the fixture's: counts the writes of each key
// and tells each sync.
class WatchedConfig final : public Cf::IConfigFile
{
public:
    // The wrapped configuration is held by reference: it must outlive the wrapper, which the tests
    // ensure by declaring both in one scope.
    explicit WatchedConfig(Cf::IConfigFile &config)
        : m_config(config)
    {}

    void setValue(const QString &key, QVariant value) override
    {
        // Counted before forwarding, so the count includes writes whose values equal what is
        // already stored.
        ++writes[key];
        m_config.setValue(key, std::move(value));
    }
    QVariant getValue(const QString &key, QVariant defaultValue) const override
    {
        return m_config.getValue(key, std::move(defaultValue));
    }
    QStringList keys(const QString &group) const override { return m_config.keys(group); }
    QStringList childGroups(const QString &group) const override { return m_config.childGroups(group); }
    void remove(const QString &key) override { m_config.remove(key); }
    bool contains(const QString &key) const override { return m_config.contains(key); }
    // Sync is not passed on to the wrapped configuration; it only runs the hook, so a test can
    // inspect the stored state at the very moment the presenter asks for a sync.
    void sync() override
    {
        if (onSync)
            onSync();
    }

    // Number of setValue calls per key since construction; nothing resets it.
    QHash<QString, int> writes;
    // Empty by default, in which case sync does nothing at all.
    std::function<void()> onSync;

private:
    Cf::IConfigFile &m_config;
};

// Lists the SDK key of each row, taken from role Qt::UserRole + 1 in column 0. A null model gives
// an empty list because the loop condition checks the pointer, and getSdkModel can return null.
QStringList sdkChoices(QAbstractItemModel *model)
{
    QStringList keys;
    for (int row = 0; model && row < model->rowCount(); ++row)
        keys << model->index(row, 0).data(Qt::UserRole + 1).toString();
    return keys;
}

} // namespace

// Each slot builds its own fixture, so no state carries from one test to the next; each _data slot
// supplies the rows for the slot of the same name.
class tst_SamplesPackPresenter : public QObject
{
    Q_OBJECT

private slots:
    void rowsComeFromTheSdkSamplesFolder();
    void repeatedCategoriesAreReadOnce();
    void samplesFolderOutsideTheSdkIsNotRead_data();
    void samplesFolderOutsideTheSdkIsNotRead();
    void waitingInstallationsAreWrittenAtEveryChange();
    void twoWaitingInstallationsOfOnePackSurviveARestart();
    void olderNestedInstallDataIsRead();
    void storedInstallationsAreChecked_data();
    void storedInstallationsAreChecked();
    void aRepeatedProjectIdGetsANewOne();
    void aStoredNameNoNewProjectMayHaveIsMadeAgain_data();
    void aStoredNameNoNewProjectMayHaveIsMadeAgain();
    void storedInstallationsAreBoundedWithOneWarning();
    void theRestoreWritesTheInstallationsOnce();
    void installOfALinkedPackDoesNothing();
    void installWithPackAndSdkPresentRequestsTheProjectAtOnce();
    void installWhileTheDownloadRunsOnlyRecords();
    void refusedInstallWarnsWithThePackageText();
    void downloadForTwoSdksRequestsBoth();
    void stoppedDownloadEndsEveryWaitingInstallationOfThePack();
    void failedDownloadKeepsTheWaitingInstallations();
    void downloadThatCannotBecomeThePackEndsItsInstallations_data();
    void downloadThatCannotBecomeThePackEndsItsInstallations();
    void theProjectRequestFollowsThePackDownloadFromTheStart();
    void cancelDuringThePackDownloadStopsItAndLeavesNothing_data();
    void cancelDuringThePackDownloadStopsItAndLeavesNothing();
    void aRequestWaitingForItsPackComesBackAfterARestart();
    void cancelledCreationRemovesThePackUnlessAnotherWaits_data();
    void cancelledCreationRemovesThePackUnlessAnotherWaits();
    void failedCreationFreesTheSdk();
    void projectWithoutPackIdIsNeverLinked();
    void removedProjectMakesTheRowInstallableAgain();
    void reinstall_data();
    void reinstall();
    void aReinstallKeepsAListedProjectShownInsideTheOldFolder();
    void aPackIsNotMadeInsideAnotherProject_data();
    void aPackIsNotMadeInsideAnotherProject();
    void reinstallWhoseRemovalIsRefusedSaysSoAndIsDropped_data();
    void reinstallWhoseRemovalIsRefusedSaysSoAndIsDropped();
    void theLinkIsOnDiskBeforeThePackGoes();
    void aProjectMadeButNotLinkedIsLinkedAtTheNextStart_data();
    void aProjectMadeButNotLinkedIsLinkedAtTheNextStart();
    void linksComeBackOnceTheProjectListHasLoaded();
    void sdkChoice_data();
    void sdkChoice();
    void sdkChoiceOfAnUnknownPackIsNull();
    void projectNamesAreUniqueInTheFolderAndTheQueue();
    void projectNameMapsWhatTheNameRuleRefuses_data();
    void projectNameMapsWhatTheNameRuleRefuses();
    void packFolderRemovedByHandIsDownloadedAgain();
    void confinedOpens_data();
    void confinedOpens();
    void runFailureIsShown();
    void folderImportMakesAProjectInPlace();
    void folderImportOfAKnownFolderAddsNothing();
    void folderImportOfAFolderKnownUnderAnOlderNameAddsNothing();
    void folderImportRegistersAnUnknownProjectFile();
    void folderImportWarnings_data();
    void folderImportWarnings();
    void folderImportLinksUnderBothNames();
    void folderImportNamesTheProjectAsNewProjectsAreNamed_data();
    void folderImportNamesTheProjectAsNewProjectsAreNamed();
    void folderImportRefusesAShippedProjectFileOfAnotherName_data();
    void folderImportRefusesAShippedProjectFileOfAnotherName();
};

namespace {

// A pack folder as shipped beside the program: its manifest, a program in "bin" and a script at
// the top, both named after the custom application and the version.
QString writeShippedPack(const PackPresenterFixture &t, const PackSpec &pack)
{
    // The pack folder is named after pack.key under the fixture's "samples_packs" folder.
    const QString folder = t.path("samples_packs/" + QString::fromLatin1(pack.key));
    // The shipped program and script carry the custom application name and a fixed version suffix;
    // an import is expected to rename both after the project, as folderImportMakesAProjectInPlace
    // checks.
    const QString prefix = pack.customApp + "_2_19_1";
    // An empty return tells the caller that the folder could not be built.
    if (!QDir().mkpath(folder + "/bin"))
        return {};
    QFile manifest(folder + "/manifest");
    QFile program(folder + "/bin/" + prefix + "_x64");
    QFile script(folder + "/" + prefix + ".sh");
    // Opening write-only creates each file; the program and the script stay empty, and only the
    // manifest gets content.
    for (QFile *file : {&manifest, &program, &script}) {
        if (!file->open(QIODevice::WriteOnly))
            return {};
    }
    manifest.write(Fakes::packManifest(pack));
    // The three QFiles close in their destructors when the function returns, so the manifest is on
    // disk before the caller imports.
    return folder;
}

// The arguments of the link that the real make runs, with a stand-in compiler, from the make file
// that a project of the configuration gets in the folder; empty when it could not be run.
QStringList makeLinkArguments(Pr::Config config, Fs::IFileSystem &fs, const QString &folder)
{
    // The API and template are forced to a GNU make C++ empty project, so the make file comes from
    // the templates whatever the creation chose; the name and the other settings stay as the
    // presenter made them.
    config.appApi = Pr::AppApi::Cpp_GnuMake;
    config.appTemplates = {Pr::AppTemplate::Empty};
    config.path = folder;
    // Sources go to "source", where main.cpp is made and where make later runs.
    const QString source = Fs::join(folder, "source");
    Fakes::SdkTree::Description description;
    // Only the templates part of a fake SDK is built, which is all appendProjFileTask needs from
    // tree.sdk().
    description.parts = Fakes::SdkTree::Part::Templates;
    const Fakes::SdkTree tree(description);
    if (!Fakes::makeTree(source, {"main.cpp"}))
        return {};
    // The task runs on the given folder with an empty file list and Linux as the OS type.
    Pr::Private::ProjectProcessingTask task(folder, std::make_unique<Pr::Private::FileList>(), fs,
                                            Utils::OsType::Linux, false);
    Pr::Private::appendProjFileTask(task, config, tree.sdk());
    // The spy is connected before run, so a finish emitted synchronously inside run is still
    // counted and no wait is needed.
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    // Waits only if nothing finished yet (QSignalSpy's default timeout applies); a timeout or any
    // failed step gives an empty list.
    if ((finished.isEmpty() && !finished.wait()) || task.failedSteps() != 0)
        return {};
    const QString log = Fs::join(folder, "runs.log");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program installed below as c++ writes each of its runs to this log, which
    // readProgramRuns reads back after make.
    environment.insert("FAKE_PROGRAM_LOG", log);
    QProcess make;
    make.setWorkingDirectory(source);
    make.setProcessEnvironment(environment);
    // CXX given on the make command line overrides the compiler the make file sets, so the build
    // runs the fake compiler.
    make.start("make", {"CXX=" + Fakes::installFakeProgram(Fs::join(folder, "tools"), "c++")});
    // A make that times out, crashes or exits with a nonzero code gives an empty list.
    if (!make.waitForFinished() || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0)
        return {};
    const QVector<Fakes::ProgramRun> runs = Fakes::readProgramRuns(log);
    // Exactly two compiler runs are expected, compiling main.cpp and then linking; the arguments
    // of the second, the link, are returned, and any other count gives an empty list.
    return runs.size() == 2 ? runs.last().arguments : QStringList();
}

} // namespace

void tst_SamplesPackPresenter::rowsComeFromTheSdkSamplesFolder()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("tessel_bin_pro_linux", "2.19.1");
    QVERIFY(!sdk.isEmpty());
    const QByteArray id = internalId(sdk);
    // One installed SDK whose samples folder describes the default pack gives exactly one row.
    QCOMPARE(t.presenter->getModel()->rowCount(), 1);
    // Name and link are read from the pack's manifest in the SDK's samples folder.
    QCOMPARE(t.presenter->getResourceId(id), PackSpec().id());
    QCOMPARE(t.presenter->getName(id), QStringLiteral("basic"));
    QCOMPARE(t.presenter->getGithubUrl(id), QStringLiteral("https://example.com/samples"));
    // A pack found only inside the SDK is not downloadable until the offer lists it.
    QVERIFY(!t.presenter->isAvailableForDownload(id));
    QVERIFY(t.offer({PackSpec()}));
    QVERIFY(t.presenter->isAvailableForDownload(id));
    QCOMPARE(t.presenter->getAvailableForDownloadSamplesPacks()->rowCount(), 1);
    // A second fetch replaces the list rather than adding to it.
    QVERIFY(t.offer({PackSpec()}));
    QCOMPARE(t.presenter->getAvailableForDownloadSamplesPacks()->rowCount(), 1);
}

// Every category of one id took every sample of it: 10 KB made 14,400 sample rows.
void tst_SamplesPackPresenter::repeatedCategoriesAreReadOnce()
{
    PackPresenterFixture t;
    // An empty pack list lets the test write the samples manifest itself before the restart.
    const QByteArray sdk = t.installSdk("a", "2.19.1", "tessel", "bin_pro", {});
    QFile file(t.path("sdks/a-2.19.1/data/samples/basic.sample"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 120 categories share one id: the warning counts 120 - 1 = 119 left out, one category row
    // stays, and it holds all 120 samples.
    QVERIFY(file.write(Fakes::repeatedCategoriesManifest(PackSpec(), 120)) > 0);
    file.close();
    // Registered before the restart, because the manifest is read when the presenter starts.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
        "^Samples pack categories whose id came before left out: 119 \\(.*/basic.sample\\)$"));
    // A restart makes the presenter read the rewritten manifest.
    t.restart();
    QAbstractItemModel *categories = t.presenter->getCategories(internalId(sdk));
    QVERIFY(categories);
    QCOMPARE(categories->rowCount(), 1);
    const auto *samples = categories->index(0, 0)
                              .data(categories->roleNames().key("samples"))
                              .value<QAbstractItemModel *>();
    QVERIFY(samples);
    QCOMPARE(samples->rowCount(), 120);
}

void tst_SamplesPackPresenter::samplesFolderOutsideTheSdkIsNotRead_data()
{
    // A relative path that climbs out of the SDK folder, and an absolute path; both must be
    // refused.
    QTest::addColumn<bool>("absolute");
    QTest::newRow("beside the SDK") << false;
    QTest::newRow("absolute") << true;
}

// The SDK folder's own manifest names the folder: one leading elsewhere is read nowhere.
void tst_SamplesPackPresenter::samplesFolderOutsideTheSdkIsNotRead()
{
    QFETCH(bool, absolute);
    PackPresenterFixture t;
    // "../elsewhere" resolves beside the SDK folder; the absolute row points into the fixture's
    // own tree instead.
    const QByteArray elsewhere = absolute ? t.path("elsewhere").toUtf8() : QByteArray("../elsewhere");
    // Expected before installSdk, since installing the SDK is what makes the presenter read its
    // samples folder.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
        "^Samples folder outside the SDK folder, no samples packs read \\(a-2.19.1: "
        + QRegularExpression::escape(QString::fromUtf8(elsewhere)) + "\\)$"));
    QVERIFY(!t.installSdk("a", "2.19.1", "tessel", "bin_pro", {PackSpec()}, elsewhere).isEmpty());
    // No row comes from the refused folder.
    QCOMPARE(t.presenter->getModel()->rowCount(), 0);
}

void tst_SamplesPackPresenter::waitingInstallationsAreWrittenAtEveryChange()
{
    PackPresenterFixture t;
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    // Hold keeps the transfer open, so the installation stays waiting for its pack.
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    t.serve(pack);
    // The SDK "sdk-2.19.1" is not installed, so nothing can be requested yet and only the record
    // exists.
    t.presenter->install(pack.id(), "sdk-2.19.1", t.path("projects"));
    const QString line = QString::fromLatin1(pack.id()) + "|sdk-2.19.1|" + t.path("projects");
    // The record is on disk right after install, without a deinit or a restart.
    QCOMPARE(storedInstallations(t.packages.config), QStringList{line});
    // The folder of the last install becomes the default shown next time.
    QCOMPARE(t.presenter->loadDefaultInstallationPath(), t.path("projects"));

    // Read back by a presenter that never saw the first one stop.
    App::SamplesPackPresenter second(t.packages.samplesPacks, t.service, t.packages.sdks, *t.projects,
                                     *t.runner, t.tasks, t.creator, t.notes, t.navigation, t.settings,
                                     t.packages.config, t.packages.fs);
    // Reopening before init makes the second presenter read the file as stored.
    t.packages.config.reopen();
    second.init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    QCOMPARE(storedInstallations(t.packages.config), QStringList{line});
    // Ended before the fixture tears down, so the fixture's presenter is the only one left
    // running.
    second.deinit();
}

void tst_SamplesPackPresenter::twoWaitingInstallationsOfOnePackSurviveARestart()
{
    PackPresenterFixture t;
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    t.serve(pack);
    t.presenter->install(pack.id(), "a-2.19.1", t.path("one"));
    t.presenter->install(pack.id(), "b-2.19.1", t.path("two"));
    // The restart must bring back both records, in install order.
    t.restart();
    QCOMPARE(storedInstallations(t.packages.config),
             (QStringList{QString::fromLatin1(pack.id()) + "|a-2.19.1|" + t.path("one"),
                          QString::fromLatin1(pack.id()) + "|b-2.19.1|" + t.path("two")}));
    // Both SDKs are in use: neither is offered once installed.
    t.installSdk("a", "2.19.1");
    t.installSdk("b", "2.19.1");
    QVERIFY(t.offer({pack}));
    // Each installed SDK is taken by a waiting installation of this pack, so the choice model
    // offers none.
    QCOMPARE(sdkChoices(t.presenter->getSdkModel(pack.id())), QStringList());
}

void tst_SamplesPackPresenter::olderNestedInstallDataIsRead()
{
    PackPresenterFixture t;
    // Stopped first, so that the presenter cannot write its own state over the test's values.
    t.presenter->deinit();
    // The older layout kept one group per pack id below INSTALL_DATA, with sdk_id and
    // installation_path as separate keys.
    const QString group = INSTALL_DATA + "/samples_packold2.19.1cross/";
    t.packages.config.setValue(group + "sdk_id", "old-2.19.1");
    t.packages.config.setValue(group + "installation_path", t.path("old"));
    t.packages.config.reopen();
    t.presenter->init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    // This install makes the presenter write the array form; the converted older record comes
    // first, before the new one.
    t.presenter->install("samples_packnew2.19.1cross", "new-2.19.1", t.path("new"));
    QCOMPARE(storedInstallations(t.packages.config).first(),
             "samples_packold2.19.1cross|old-2.19.1|" + t.path("old"));
}

void tst_SamplesPackPresenter::storedInstallationsAreChecked_data()
{
    // An absolute folder, since the checks refuse relative ones (see the "relative folder" row).
    const QString folder = QDir::tempPath() + "/projects";
    const QString pack = QString::fromLatin1(PackSpec().id());
    QTest::addColumn<QVector<QJsonObject>>("records");
    QTest::addColumn<QStringList>("restored");
    QTest::addColumn<int>("dropped");
    QTest::newRow("two SDKs") << QVector<QJsonObject>{installationRecord(pack, "a-2.19.1", folder),
                                                      installationRecord(pack, "b-2.19.1", folder)}
                              << QStringList{pack + "|a-2.19.1|" + folder, pack + "|b-2.19.1|" + folder} << 0;
    // Two records for the same pack and SDK: the first is kept and the later one is dropped with a
    // warning.
    QTest::newRow("one pack and SDK twice")
        << QVector<QJsonObject>{installationRecord(pack, "a-2.19.1", folder),
                                installationRecord(pack, "a-2.19.1", folder + "/other")}
        << QStringList{pack + "|a-2.19.1|" + folder} << 1;
    // Empty, non-string, absent and relative folders, a pack id that climbs and an SDK id with a
    // slash are each dropped with one warning.
    QTest::newRow("empty folder") << QVector<QJsonObject>{installationRecord(pack, "a-2.19.1", "")}
                                  << QStringList() << 1;
    QTest::newRow("number as folder") << QVector<QJsonObject>{installationRecord(pack, "a-2.19.1", 7)}
                                      << QStringList() << 1;
    QTest::newRow("no folder") << QVector<QJsonObject>{QJsonObject{{"pack_id", pack}, {"sdk_id", "a-2.19.1"}}}
                               << QStringList() << 1;
    QTest::newRow("relative folder") << QVector<QJsonObject>{installationRecord(pack, "a-2.19.1", "projects")}
                                     << QStringList() << 1;
    QTest::newRow("pack id that climbs")
        << QVector<QJsonObject>{installationRecord("../" + pack, "a-2.19.1", folder)} << QStringList() << 1;
    QTest::newRow("SDK id with a slash")
        << QVector<QJsonObject>{installationRecord(pack, "a/2.19.1", folder)} << QStringList() << 1;
}

// Each record is checked at the start; what is dropped is said in the log.
void tst_SamplesPackPresenter::storedInstallationsAreChecked()
{
    QFETCH(QVector<QJsonObject>, records);
    QFETCH(QStringList, restored);
    QFETCH(int, dropped);
    PackPresenterFixture t;
    // The fixture's presenter is stopped, so the records below are what the next init reads.
    t.presenter->deinit();
    storeInstallations(t.packages.config, records);
    t.packages.config.reopen();
    // Captured from before init, since the checks run and warn during init.
    Fakes::LogCapture log;
    t.presenter->init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    // Read after deinit, the stored list is what the presenter wrote back: only the records it
    // accepted.
    t.presenter->deinit();
    QCOMPARE(storedInstallations(t.packages.config), restored);
    QCOMPARE(droppedWarnings(log).size(), dropped);
}

// Two records of one project id would be one request, whose end took both.
void tst_SamplesPackPresenter::aRepeatedProjectIdGetsANewOne()
{
    PackPresenterFixture t;
    t.presenter->deinit();
    // A random UUID shared by both records, so the presenter has to notice the repeat.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString pack = QString::fromLatin1(PackSpec().id());
    QJsonObject first = installationRecord(pack, "a-2.19.1", t.path("projects"));
    QJsonObject second = installationRecord(pack, "b-2.19.1", t.path("projects"));
    first.insert("project_id", id);
    second.insert("project_id", id);
    storeInstallations(t.packages.config, {first, second});
    t.packages.config.reopen();
    t.presenter->init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    // The first record keeps the stored id; the second gets a new UUID, which fromString must
    // parse to a non-null value.
    const QStringList ids = storedProjectIds(t.packages.config);
    QCOMPARE(ids.size(), 2);
    QCOMPARE(ids.first(), id);
    QVERIFY2(ids.last() != id && !QUuid::fromString(ids.last()).isNull(), qPrintable(ids.join(' ')));
    // Kept over the next restart.
    t.restart();
    QCOMPARE(storedProjectIds(t.packages.config), ids);
}

void tst_SamplesPackPresenter::aStoredNameNoNewProjectMayHaveIsMadeAgain_data()
{
    QTest::addColumn<QString>("stored");
    // Its make file would have handed "-Bt_2-19-1_tessel_pro" to the compiler as an option.
    QTest::newRow("word beginning with a hyphen") << "x -Bt_2-19-1_tessel_pro";
    // The link rule would have handed the compiler "basics_2-19-1_tessel_pro" as a file to link.
    QTest::newRow("blank") << "C-- basics_2-19-1_tessel_pro";
}

// Kept by a version that let a pack's name through with its blanks.
void tst_SamplesPackPresenter::aStoredNameNoNewProjectMayHaveIsMadeAgain()
{
    QFETCH(QString, stored);
    PackPresenterFixture t;
    // The SDK is installed, so the restored record can be requested as soon as init runs.
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    t.presenter->deinit();
    QJsonObject record = installationRecord(QString::fromLatin1(PackSpec().id()), QString::fromLatin1(sdk),
                                            t.path("projects"));
    // The stored name would reach the make file as written; the presenter must derive the name
    // again instead.
    record.insert("project_name", stored);
    storeInstallations(t.packages.config, {record});
    t.packages.config.reopen();
    // With the pack folder present, creation starts without any download.
    t.installPackFolder(PackSpec());
    t.presenter->init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    QTRY_COMPARE(t.creations().size(), 1);
    // The same name a fresh install of the default pack gets.
    QCOMPARE(t.creations().first().config->name, QStringLiteral("basic_2-19-1_tessel_pro"));
}

void tst_SamplesPackPresenter::storedInstallationsAreBoundedWithOneWarning()
{
    PackPresenterFixture t;
    t.presenter->deinit();
    const QString pack = QString::fromLatin1(PackSpec().id());
    QVector<QJsonObject> records;
    // MAX_WAITING_INSTALLATIONS + 3 records with distinct SDK ids, so none is dropped as a repeat.
    for (int i = 0; i < App::MAX_WAITING_INSTALLATIONS + 3; ++i)
        records.append(installationRecord(pack, QStringLiteral("sdk%1-2.19.1").arg(i), t.path("projects")));
    storeInstallations(t.packages.config, records);
    t.packages.config.reopen();
    Fakes::LogCapture log;
    t.presenter->init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    t.presenter->deinit();
    const QStringList stored = storedInstallations(t.packages.config);
    // Records 0 to MAX - 1 are kept in stored order and the last three are dropped: one warning
    // covers all of them.
    QCOMPARE(stored.size(), App::MAX_WAITING_INSTALLATIONS);
    QCOMPARE(stored.last(), pack + QStringLiteral("|sdk%1-2.19.1|").arg(App::MAX_WAITING_INSTALLATIONS - 1)
                                + t.path("projects"));
    QCOMPARE(droppedWarnings(log).size(), 1);
}

// Every restored installation whose SDK describes its pack is requested at once: the list is
// written once for all of them, not once for each.
void tst_SamplesPackPresenter::theRestoreWritesTheInstallationsOnce()
{
    // Thirty packs under one SDK, each with a restorable record.
    constexpr int count = 30;
    PackPresenterFixture t;
    QVector<PackSpec> packs;
    for (int i = 0; i < count; ++i) {
        PackSpec pack;
        // Distinct keys and names give each pack its own id and row.
        pack.key = "pack" + QByteArray::number(i);
        pack.name = QStringLiteral("pack%1").arg(i);
        packs.append(pack);
    }
    const QByteArray sdk = t.installSdk("a", "2.19.1", "tessel", "bin_pro", packs);
    QVERIFY(!sdk.isEmpty());
    t.presenter->deinit();
    QVector<QJsonObject> records;
    for (const PackSpec &pack : std::as_const(packs))
        records.append(installationRecord(QString::fromLatin1(pack.id()), QString::fromLatin1(sdk), t.path("projects")));
    storeInstallations(t.packages.config, records);
    t.packages.config.reopen();
    // Hold keeps any transfer from finishing while the counts are read.
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;

    // The presenter gets the wrapper, so every write it makes to the configuration is counted.
    WatchedConfig config(t.packages.config);
    App::SamplesPackPresenter presenter(t.packages.samplesPacks, t.service, t.packages.sdks, *t.projects,
                                        *t.runner, t.tasks, t.creator, t.notes, t.navigation, t.settings, config,
                                        t.packages.fs);
    presenter.init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    // All 30 requests are queued during init, yet INSTALL_DATA is written only once.
    QCOMPARE(t.creator.queued().size(), count);
    QCOMPARE(config.writes.value(INSTALL_DATA), 1);
    QCOMPARE(storedInstallations(t.packages.config).size(), count);
    // Ended before the wrapper goes out of scope, since the presenter holds a reference to it.
    presenter.deinit();
}

void tst_SamplesPackPresenter::installOfALinkedPackDoesNothing()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("tessel_bin_pro_linux", "2.19.1");
    // A project carrying the pack id is linked to the row as soon as it is added.
    const QString project = t.addProject(t.path("p/basic"), "basic", sdk, PackSpec().id());
    QVERIFY(t.presenter->isInstalled(internalId(sdk)));
    t.installPackFolder(PackSpec());
    // An install for a row that already has a project makes no creation and stores no record; the
    // linked list stays as it was.
    t.presenter->install(PackSpec().id(), sdk, t.path("projects"));
    QVERIFY(t.creations().isEmpty());
    QVERIFY(!t.packages.config.contains(INSTALL_DATA));
    QCOMPARE(storedProjects(t.packages.config), QStringList{project});
}

void tst_SamplesPackPresenter::installWithPackAndSdkPresentRequestsTheProjectAtOnce()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("tessel_bin_pro_linux", "2.19.1");
    // The pack folder is already local, so install goes straight to the project's creation without
    // a download.
    const QString packFolder = t.installPackFolder(PackSpec());
    t.presenter->install(PackSpec().id(), sdk, t.path("projects"));
    QTRY_COMPARE(t.creations().size(), 1);
    const auto call = t.creations().first();
    // The name is built from the pack's name, the version with hyphens instead of dots, and the
    // SDK's parts; the project's folder is the chosen folder plus that name.
    QCOMPARE(call.config->name, QStringLiteral("basic_2-19-1_tessel_pro"));
    QCOMPARE(call.config->path, t.path("projects/basic_2-19-1_tessel_pro"));
    QCOMPARE(call.config->samplesPackId, PackSpec().id());
    // The creation copies from the local pack folder and is marked as coming from a samples pack.
    QCOMPARE(call.demo->path, packFolder);
    QVERIFY(call.demo->fromSamplesPack);
    // The installation is kept until its project exists.
    QCOMPARE(storedInstallations(t.packages.config).size(), 1);

    // finishCreation registers the project and returns its id, or an empty string on failure.
    const QString project = t.finishCreation(call);
    QVERIFY(!project.isEmpty());
    // Once the project exists, its record goes and the project is linked to the row.
    QVERIFY(!t.packages.config.contains(INSTALL_DATA));
    QVERIFY(t.presenter->isInstalled(internalId(sdk)));
    QCOMPARE(storedProjects(t.packages.config), QStringList{project});
    // The downloaded pack served its project.
    QVERIFY(!t.packages.samplesPacks.contains(PackSpec().id()));
}

void tst_SamplesPackPresenter::installWhileTheDownloadRunsOnlyRecords()
{
    PackPresenterFixture t;
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    t.serve(pack);
    t.presenter->install(pack.id(), "a-2.19.1", t.path("one"));
    // The number of transfers after the first install; a second install of the same pack must not
    // add one.
    const int downloads = int(t.rest.transfers.size());
    t.presenter->install(pack.id(), "b-2.19.1", t.path("two"));
    QCOMPARE(int(t.rest.transfers.size()), downloads);
    // Both installations are stored even though only one download runs.
    QCOMPARE(storedInstallations(t.packages.config).size(), 2);
}

void tst_SamplesPackPresenter::refusedInstallWarnsWithThePackageText()
{
    PackPresenterFixture t;
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    const QString file = t.path("file");
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    // A file is no folder to install into.
    t.presenter->install(pack.id(), "a-2.19.1", file + "/below");
    // Exactly one warning note with the package error text; nothing is stored.
    QCOMPARE(t.notes.messages.size(), 1);
    QCOMPARE(t.notes.messages.first().level, QStringLiteral("warning"));
    QCOMPARE(t.notes.messages.first().title, QStringLiteral("Samples Installation Error"));
    QVERIFY(!t.notes.messages.first().text.isEmpty());
    QVERIFY(!t.packages.config.contains(INSTALL_DATA));
}

void tst_SamplesPackPresenter::downloadForTwoSdksRequestsBoth()
{
    PackPresenterFixture t;
    const QByteArray a = t.installSdk("a", "2.19.1");
    const QByteArray b = t.installSdk("b", "2.19.1");
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    // Served without Hold, so the download completes on its own.
    t.serve(pack);
    t.presenter->install(pack.id(), a, t.path("one"));
    t.presenter->install(pack.id(), b, t.path("two"));
    // One download serves both installs, and the creations come in install order with their own
    // SDKs and folders.
    QTRY_COMPARE(t.creations().size(), 2);
    QCOMPARE(t.creations().at(0).config->sdkId, a);
    QCOMPARE(t.creations().at(1).config->sdkId, b);
    QCOMPARE(t.creations().at(1).config->path, t.path("two/basic_2-19-1_tessel_pro"));
    QCOMPARE(int(t.rest.transfers.size()), 1);
}

void tst_SamplesPackPresenter::stoppedDownloadEndsEveryWaitingInstallationOfThePack()
{
    PackPresenterFixture t;
    const PackSpec pack;
    // A second pack with its own key and application, whose installation must survive.
    const PackSpec other{"other", "2.19.1", "other", "other_app"};
    QVERIFY(t.offer({pack, other}));
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    t.serve(pack);
    t.serve(other);
    t.presenter->install(pack.id(), "a-2.19.1", t.path("one"));
    t.presenter->install(other.id(), "a-2.19.1", t.path("one"));
    t.presenter->install(pack.id(), "b-2.19.1", t.path("two"));
    // Cancelling the download through the service ends every record of that pack, whatever its SDK
    // or folder.
    t.service.cancel(pack.id());
    // QTRY because the cancellation reaches the presenter through events.
    QTRY_COMPARE(storedInstallations(t.packages.config),
                 QStringList{QString::fromLatin1(other.id()) + "|a-2.19.1|" + t.path("one")});
}

void tst_SamplesPackPresenter::failedDownloadKeepsTheWaitingInstallations()
{
    PackPresenterFixture t;
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    t.serve(pack);
    t.presenter->install(pack.id(), "a-2.19.1", t.path("one"));
    QTRY_VERIFY(t.rest.lastTransfer());
    // A network failure, as opposed to a cancel, keeps the installation so that a later start can
    // try again.
    t.rest.lastTransfer()->failNetwork();
    // Lets the failure reach the presenter before it is stopped.
    QCoreApplication::processEvents();
    t.restart();
    QCOMPARE(storedInstallations(t.packages.config).size(), 1);
}

void tst_SamplesPackPresenter::downloadThatCannotBecomeThePackEndsItsInstallations_data()
{
    QTest::addColumn<QString>("archive");
    // Without its SDK the installation has no project's request yet.
    QTest::addColumn<bool>("withSdk");
    // A download that is not an archive, an archive whose manifest does not parse, and one that
    // holds another pack; with no SDK, the broken archive case has no request to end.
    QTest::newRow("broken archive") << "broken" << true;
    QTest::newRow("broken archive, no request yet") << "broken" << false;
    QTest::newRow("unparsable manifest") << "unparsable" << true;
    QTest::newRow("foreign pack id") << "foreign" << true;
}

void tst_SamplesPackPresenter::downloadThatCannotBecomeThePackEndsItsInstallations()
{
    QFETCH(QString, archive);
    QFETCH(bool, withSdk);
    PackPresenterFixture t;
    const QByteArray installed = t.installSdk("a", "2.19.1");
    // A missing SDK id leaves the installation waiting with no project request queued.
    const QByteArray sdk = withSdk ? installed : QByteArray("missing-2.19.1");
    const PackSpec pack;
    const PackSpec other{"other", "2.19.1", "other", "other_app"};
    QVERIFY(t.offer({pack}));
    // Defaults for the "broken" row; the other rows replace both the bytes and the expected note.
    QByteArray bytes = "no archive at all";
    QString text = "The downloaded samples pack basic title could not be unpacked.";
    if (archive == "unparsable") {
        bytes = Fakes::makePackageArchive(t.path(QString()), pack.key, {}, "<meta><samples_pack");
        text = "Invalid file format or the file is broken.";
    } else if (archive == "foreign") {
        bytes = Fakes::makePackageArchive(t.path(QString()), pack.key, {}, Fakes::packManifest(other));
        text = "The downloaded samples pack is " + other.id() + ", not " + pack.id() + " as asked for.";
    }
    t.rest.archives.insert(pack.id(), bytes);
    const QString folder = t.path("one");
    // The folder holds a file of the user's; the snapshot checks that nothing else is left in it.
    QVERIFY(Fakes::makeTree(folder, {"mine.txt"}));
    const QStringList before = Fakes::snapshotTree(folder);

    QSignalSpy failed(&t.creator, &App::ProjectCreator::taskFailed);
    QSignalSpy cancelled(&t.creator, &App::ProjectCreator::taskCancelled);
    tl::optional<App::CreationFailure> failure;
    // The failure is read while taskFailed is delivered, so the test sees it as it was at that
    // moment.
    QObject::connect(&t.creator, &App::ProjectCreator::taskFailed,
                     [&](const QString &id) { failure = t.creator.failure(id); });

    t.presenter->install(pack.id(), sdk, folder);
    // Waiting right after install, before the download has run.
    QVERIFY(t.presenter->isWaiting(pack.id()));
    QCOMPARE(t.creator.queued().size(), withSdk ? 1 : 0);
    // Waits until the service has no task left, which is when the download has ended.
    QTRY_VERIFY(t.service.tasks().isEmpty());
    QVERIFY(!t.presenter->isWaiting(pack.id()));
    QVERIFY(!t.packages.config.contains(INSTALL_DATA));
    QVERIFY(t.creator.queued().isEmpty());
    // The SDK is free again, so the choice model offers it.
    QCOMPARE(sdkChoices(t.presenter->getSdkModel(pack.id())), QStringList{QString::fromLatin1(installed)});
    // A broken archive fails the download that the project's request follows, and the request
    // says so; a pack the page cannot use ends the request with the page's own word.
    if (archive == "broken" && withSdk) {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(cancelled.size(), 0);
        QCOMPARE(failure->reason, App::CreationFailure::Reason::DownloadFailed);
        QCOMPARE(failure->package, App::CreationStep::Package::SamplesPack);
        QCOMPARE(t.notes.messages.size(), 0);
    } else {
        QCOMPARE(failed.size(), 0);
        QCOMPARE(cancelled.size(), withSdk ? 1 : 0);
        QCOMPARE(t.notes.messages.size(), 1);
        QCOMPARE(t.notes.messages.first().level, QStringLiteral("error"));
        QCOMPARE(t.notes.messages.first().title, QStringLiteral("Installing Samples"));
        QCOMPARE(t.notes.messages.first().text, text);
    }
    // Neither the asked pack nor the pack found in the archive is registered.
    QVERIFY(!t.packages.samplesPacks.contains(pack.id()));
    QVERIFY(!t.packages.samplesPacks.contains(other.id()));
    QVERIFY(t.creations().isEmpty());
    QCOMPARE(Fakes::snapshotTree(folder), before);
}

// CREATE NEW PROJECT makes the project's request at once, under the name the dialog showed: the
// projects page follows the pack's own download on it, and the same request goes on to the project
// once the pack is there.
void tst_SamplesPackPresenter::theProjectRequestFollowsThePackDownloadFromTheStart()
{
    using Step = App::CreationStep;
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    t.serve(pack);
    // The path the dialog shows before install; the queued request must use exactly this path.
    const QString shown = t.presenter->projectFolder(pack.id(), sdk, t.path("one"));

    QVERIFY(t.presenter->install(pack.id(), sdk, t.path("one")));
    QCOMPARE(t.creator.queued().size(), 1);
    const App::ProjectCreator::Queued request = t.creator.queued().first();
    QCOMPARE(request.configuration.path, shown);
    QCOMPARE(request.configuration.samplesPackId, pack.id());
    // The request can be cancelled while it waits for the pack.
    QVERIFY(request.cancellable);
    QVERIFY(t.presenter->isBeingMade(pack.id()));
    QTRY_VERIFY(t.rest.lastTransfer());
    // Before any byte arrives, the step reports the samples pack download with progress -1.
    QCOMPARE(t.creator.queued().first().step, (Step{Step::Package::SamplesPack, Step::Phase::Download, -1,
                                                    Step::Hold::None}));

    const qint64 size = t.rest.archives.value(pack.id()).size();
    // Half of the archive arrives: half = size / 2 * 100 / size, for example 500 * 100 / 1000 =
    // 50, with integer division rounding an odd size down.
    t.rest.lastTransfer()->write(size / 2);
    const int half = int(size / 2 * 100 / size);
    QCOMPARE(t.creator.queued().first().step, (Step{Step::Package::SamplesPack, Step::Phase::Download, half,
                                                    Step::Hold::None}));
    // The bar counts the download as the first of three parts: download, unpacking, project.
    QCOMPARE(t.creator.progress(request.projectId)->current, half / 3);
    QCOMPARE(t.creator.progress(request.projectId)->total, 100);
    // No project is made while the pack is still downloading.
    QVERIFY(t.creations().isEmpty());

    t.rest.lastTransfer()->writeAll();
    // Once the transfer completes, the pack is registered and the same request goes on to
    // creation.
    t.rest.lastTransfer()->finishOk();
    QTRY_COMPARE(t.creations().size(), 1);
    const auto call = t.creations().first();
    // The creation reuses the request's project id and shown path, so the page keeps following one
    // request.
    QCOMPARE(call.config->id, request.projectId);
    QCOMPARE(call.config->path, shown);
    QVERIFY(t.packages.samplesPacks.contains(pack.id()));
    QCOMPARE(call.demo->path, t.packages.samplesPacks.element(pack.id()).path);
    // The request stays queued until its creation ends.
    QCOMPARE(t.creator.queued().size(), 1);
    QVERIFY(!t.presenter->isWaiting(pack.id()));
    QVERIFY(!t.finishCreation(call).isEmpty());
    QVERIFY(t.presenter->isInstalled(internalId(sdk)));
    QVERIFY(!t.packages.config.contains(INSTALL_DATA));
}

void tst_SamplesPackPresenter::cancelDuringThePackDownloadStopsItAndLeavesNothing_data()
{
    cancelledCreationRemovesThePackUnlessAnotherWaits_data();
}

// CANCEL on the request while the pack downloads ends the installation and stops the download,
// which takes its part file and the folders it made, unless another installation waits for it.
void tst_SamplesPackPresenter::cancelDuringThePackDownloadStopsItAndLeavesNothing()
{
    QFETCH(bool, anotherWaits);
    PackPresenterFixture t;
    const QByteArray a = t.installSdk("a", "2.19.1");
    const QByteArray b = t.installSdk("b", "2.19.1");
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    t.serve(pack);
    const QString folder = t.path("one");
    QVERIFY(Fakes::makeTree(folder, {"mine.txt"}));
    const QStringList before = Fakes::snapshotTree(folder);

    QVERIFY(t.presenter->install(pack.id(), a, folder));
    if (anotherWaits)
        QVERIFY(t.presenter->install(pack.id(), b, t.path("two")));
    QTRY_VERIFY(t.rest.lastTransfer());
    // Writing half the archive creates the part file inside the folder, which the next check sees.
    t.rest.lastTransfer()->write(t.rest.archives.value(pack.id()).size() / 2);
    QVERIFY(Fakes::snapshotTree(folder) != before);
    const QVector<App::ProjectCreator::Queued> queued = t.creator.queued();
    // Picks the request of SDK a, whatever the queue order is.
    const auto ofA = std::find_if(queued.cbegin(), queued.cend(), [&](const App::ProjectCreator::Queued &request) {
        return request.configuration.sdkId == a;
    });
    QVERIFY(ofA != queued.cend());
    t.creator.cancel(ofA->projectId);
    // Lets the cancellation run through the presenter and the service.
    QCoreApplication::processEvents();

    QVERIFY(!t.creator.isBeingCreated(ofA->projectId));
    // Only the request for SDK b is left when another installation waits.
    QCOMPARE(t.creator.queued().size(), anotherWaits ? 1 : 0);
    // The SDK is offered for the pack again.
    QStringList offered{QString::fromLatin1(a)};
    if (!anotherWaits)
        offered << QString::fromLatin1(b);
    // SDK a is offered again; SDK b is offered only if its installation is not waiting.
    QCOMPARE(sdkChoices(t.presenter->getSdkModel(pack.id())), offered);
    if (anotherWaits) {
        // The download goes on for b, and only b's record stays.
        QVERIFY(t.service.contains(pack.id()));
        QCOMPARE(storedInstallations(t.packages.config),
                 QStringList{QString::fromLatin1(pack.id()) + '|' + b + '|' + t.path("two")});
        return;
    }
    // Without another installation, the download stops, the record goes and the folder is left as
    // the snapshot had it.
    QTRY_VERIFY(t.service.tasks().isEmpty());
    QVERIFY(!t.presenter->isWaiting(pack.id()));
    QVERIFY(!t.packages.config.contains(INSTALL_DATA));
    QCOMPARE(Fakes::snapshotTree(folder), before);
    QVERIFY(t.creations().isEmpty());
}

// The installation is kept, its project's id and name with it: a program started again makes the
// same request, which follows the download the service resumes.
void tst_SamplesPackPresenter::aRequestWaitingForItsPackComesBackAfterARestart()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    t.serve(pack);
    QVERIFY(t.presenter->install(pack.id(), sdk, t.path("one")));
    const App::ProjectCreator::Queued asked = t.creator.queued().first();
    // The first presenter stops with its record and project id still stored.
    t.presenter->deinit();
    // The first run's queue goes with it.
    t.creator.cancel(asked.projectId);

    // The program's next run: a creator of its own, the presenter reading what the first one kept.
    App::ProjectCreator creator(t.tasks, t.pipelines);
    App::SamplesPackPresenter second(t.packages.samplesPacks, t.service, t.packages.sdks, *t.projects,
                                     *t.runner, t.tasks, creator, t.notes, t.navigation, t.settings,
                                     t.packages.config, t.packages.fs);
    t.packages.config.reopen();
    second.init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    // The restored record makes one request with the first run's project id and folder.
    QCOMPARE(creator.queued().size(), 1);
    QCOMPARE(creator.queued().first().projectId, asked.projectId);
    QCOMPARE(creator.queued().first().configuration.path, asked.configuration.path);
    // The resumed download is finished by hand, which lets the pack come and the project follow.
    QTRY_VERIFY(t.rest.lastTransfer());
    t.rest.lastTransfer()->writeAll();
    t.rest.lastTransfer()->finishOk();
    QTRY_COMPARE(t.creations().size(), 1);
    // The created project keeps the id the first run gave it.
    QCOMPARE(t.creations().first().config->id, asked.projectId);
    QVERIFY(!t.finishCreation(t.creations().first()).isEmpty());
    QVERIFY(second.isInstalled(internalId(sdk)));
    // The downloaded pack goes once its project exists; its removal ends before the session.
    QVERIFY(!t.packages.samplesPacks.contains(pack.id()));
    QTRY_VERIFY(t.service.tasks().isEmpty());
    second.deinit();
    // The first presenter's session had ended: the fixture's own ends as it began.
    t.presenter->init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
}

void tst_SamplesPackPresenter::cancelledCreationRemovesThePackUnlessAnotherWaits_data()
{
    QTest::addColumn<bool>("anotherWaits");
    QTest::newRow("alone") << false;
    QTest::newRow("another waits") << true;
}

void tst_SamplesPackPresenter::cancelledCreationRemovesThePackUnlessAnotherWaits()
{
    QFETCH(bool, anotherWaits);
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const PackSpec pack;
    // The pack is local, so the creation starts without a download.
    t.installPackFolder(pack);
    t.presenter->install(pack.id(), sdk, t.path("one"));
    QTRY_COMPARE(t.creations().size(), 1);
    if (anotherWaits)
        t.presenter->install(pack.id(), "missing-2.19.1", t.path("two"));
    t.cancelCreation(t.creations().first());
    // The pack stays only while another installation still waits for it.
    QTRY_COMPARE(t.packages.samplesPacks.contains(pack.id()), anotherWaits);
}

void tst_SamplesPackPresenter::failedCreationFreesTheSdk()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    t.installPackFolder(pack);
    t.presenter->install(pack.id(), sdk, t.path("one"));
    QTRY_COMPARE(t.creations().size(), 1);
    // The SDK is taken while its creation runs, so no choice is offered.
    QCOMPARE(sdkChoices(t.presenter->getSdkModel(pack.id())), QStringList());
    t.failCreation(t.creations().first());
    // A failed creation frees the SDK, so it is offered again.
    QTRY_COMPARE(sdkChoices(t.presenter->getSdkModel(pack.id())), QStringList{QString::fromLatin1(sdk)});
    // The pack stays for the next request.
    QVERIFY(t.packages.samplesPacks.contains(pack.id()));
}

void tst_SamplesPackPresenter::projectWithoutPackIdIsNeverLinked()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    // An empty pack id, so nothing links the project to a row.
    const QString project = t.addProject(t.path("p/plain"), "plain", sdk, {});
    // The id is listed by hand; the restart must still not link a project that names no pack.
    t.packages.config.setValue(PROJECTS, QStringList{project});
    t.restart();
    QVERIFY(!t.presenter->isInstalled(internalId(sdk)));
}

void tst_SamplesPackPresenter::removedProjectMakesTheRowInstallableAgain()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const QString project = t.addProject(t.path("p/basic"), "basic", sdk, PackSpec().id());
    QCOMPARE(storedProjects(t.packages.config), QStringList{project});
    // Removing the project drops its link and its id from the stored list.
    QVERIFY(t.projects->remove(project));
    QVERIFY(!t.presenter->isInstalled(internalId(sdk)));
    QCOMPARE(storedProjects(t.packages.config), QStringList());
}

void tst_SamplesPackPresenter::reinstall_data()
{
    // Whether the reinstall keeps the old project or deletes it.
    QTest::addColumn<bool>("save");
    QTest::newRow("save") << true;
    QTest::newRow("delete") << false;
}

void tst_SamplesPackPresenter::reinstall()
{
    QFETCH(bool, save);
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const PackSpec pack;
    const QString old = t.addProject(t.path("p/basic"), "basic", sdk, pack.id());
    t.installPackFolder(pack);
    // Reinstalls the row into a new folder, keeping or deleting the old project depending on save.
    t.presenter->reinstall(internalId(sdk), sdk, t.path("again"), save);
    if (save) {
        // Kept: the old project is still listed, and a new creation runs in the new folder.
        QVERIFY(t.projects->find(old));
        QTRY_COMPARE(t.creations().size(), 1);
        QCOMPARE(t.creations().first().config->path, t.path("again/basic_2-19-1_tessel_pro"));
        return;
    }
    // Deleted: exactly one removal task is created, for the old project.
    QCOMPARE(t.tasks.calls.size(), 1);
    QCOMPARE(t.tasks.calls.first().operation, QStringLiteral("createRemoveProjectTask"));
    QCOMPARE(t.tasks.calls.first().projectId, old);
    // The fake task removes nothing, so the test removes the project, and the creation must then
    // follow.
    QVERIFY(t.projects->remove(old));
    QTRY_COMPARE(t.creations().size(), 1);
}

// A project listed elsewhere but shown inside the old pack's folder by a bind mount is kept: its
// files would go through the mount.
void tst_SamplesPackPresenter::aReinstallKeepsAListedProjectShownInsideTheOldFolder()
{
    // Runs in a mount namespace of its own, so the bind mount below stays inside this test.
    QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const PackSpec pack;
    const QString old = t.addProject(t.path("p/basic"), "basic", sdk, pack.id());
    QVERIFY(!t.addProject(t.path("elsewhere/Game"), "Game", sdk, {}).isEmpty());
    QVERIFY(QDir().mkpath(t.path("p/basic/shown")));
    // The listed project Game appears inside the old project's folder through a bind mount.
    QVERIFY(Fakes::bindMount(t.path("elsewhere/Game"), t.path("p/basic/shown")));
    t.installPackFolder(pack);
    t.presenter->reinstall(internalId(sdk), sdk, t.path("again"), false);
    QCOMPARE(t.tasks.calls.size(), 1);
    QCOMPARE(t.tasks.calls.first().projectId, old);
    // The removal task is told to keep Game's real folder, which it would otherwise reach through
    // the mount.
    QCOMPARE(t.tasks.calls.first().kept, QStringList{t.path("elsewhere/Game")});
}

void tst_SamplesPackPresenter::aPackIsNotMadeInsideAnotherProject_data()
{
    QTest::addColumn<bool>("reinstall");
    QTest::newRow("install") << false;
    QTest::newRow("reinstall keeping the old project") << true;
}

// One project per folder: the pack's project would lie inside listed project Game's folder. The
// user reads why, and nothing is made.
void tst_SamplesPackPresenter::aPackIsNotMadeInsideAnotherProject()
{
    QFETCH(bool, reinstall);
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const PackSpec pack;
    // Game is listed at p/Game, so any folder inside it belongs to that project.
    QVERIFY(!t.addProject(t.path("p/Game"), "Game", sdk, {}).isEmpty());
    if (reinstall)
        QVERIFY(!t.addProject(t.path("p/basic"), "basic", sdk, pack.id()).isEmpty());
    t.installPackFolder(pack);
    const QStringList before = Fakes::snapshotTree(t.path("p"));
    if (reinstall)
        t.presenter->reinstall(internalId(sdk), sdk, t.path("p/Game"), true);
    else
        t.presenter->install(pack.id(), sdk, t.path("p/Game/source"));
    QTRY_COMPARE(t.notes.messages.size(), 1);
    QVERIFY(t.creations().isEmpty());
    QCOMPARE(t.notes.messages[0].title, QStringLiteral("Samples Installation Error"));
    // The names are wrapped in Unicode directional isolate marks.
    QCOMPARE(t.notes.messages[0].text,
             QString::fromUtf8("The project \u2068basic_2-19-1_tessel_pro\u2069 could not be queued for creation.<br><br>This "
                            "location is inside the folder of project \u2068Game\u2069."));
    // Nothing under p changes, not even a folder.
    QCOMPARE(Fakes::snapshotTree(t.path("p")), before);
}

void tst_SamplesPackPresenter::reinstallWhoseRemovalIsRefusedSaysSoAndIsDropped_data()
{
    QTest::addColumn<QString>("how");
    // Refused while a task of the project runs, refused for the home folder, or accepted as a task
    // that then fails.
    QTest::newRow("a task of the project runs") << QStringLiteral("task");
    QTest::newRow("a folder no removal takes") << QStringLiteral("home");
    QTest::newRow("the removal fails") << QStringLiteral("fails");
}

// The user reads why nothing was installed again, and a later deletion of the project by hand
// installs nothing.
void tst_SamplesPackPresenter::reinstallWhoseRemovalIsRefusedSaysSoAndIsDropped()
{
    QFETCH(QString, how);
    if (how == QLatin1String("home"))
        QUILLORY_REQUIRE_ISOLATED_HOME();
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const PackSpec pack;
    const QString folder = how == QLatin1String("home") ? QDir::homePath() : t.path("p/basic");
    const QString old = t.addProject(folder, "basic", sdk, pack.id());
    QVERIFY(!old.isEmpty());
    t.installPackFolder(pack);
    if (how == QLatin1String("task"))
        t.tasks.result = tl::make_unexpected(Pr::Error::AlreadyExists);
    t.presenter->reinstall(internalId(sdk), sdk, t.path("again"), false);
    if (how == QLatin1String("fails")) {
        QCOMPARE(t.tasks.calls.size(), 1);
        // The task is ended, then reported incomplete and finished, which is how the fake signals
        // a failed removal.
        t.tasks.end(old);
        Pr::ProjectTaskData data;
        data.name = QStringLiteral("basic");
        Q_EMIT t.tasks.taskIncomplete(old, data);
        Q_EMIT t.tasks.taskFinished(old, data);
    }
    QCOMPARE(t.notes.messages.size(), 1);
    QCOMPARE(t.notes.messages.first().level, QStringLiteral("warning"));
    // The note names the folder when the home folder was refused, and the project's name
    // otherwise.
    QVERIFY2(t.notes.messages.first().text.contains(how == QLatin1String("home") ? folder : QStringLiteral("basic")),
             qPrintable(t.notes.messages.first().text));
    // The old project stays linked, since it was not removed.
    QVERIFY(t.presenter->isInstalled(internalId(sdk)));

    t.tasks.result = {};
    QVERIFY(t.projects->remove(old));
    // Gives any late reinstall a chance to start; none must, because the reinstall was dropped.
    QTest::qWait(50);
    QVERIFY(t.creations().isEmpty());
    QVERIFY(!t.packages.config.contains(INSTALL_DATA));
    QVERIFY(!t.presenter->isInstalled(internalId(sdk)));
}

// A kill while the pack's folder goes must not take the project's link with it.
void tst_SamplesPackPresenter::theLinkIsOnDiskBeforeThePackGoes()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("tessel_bin_pro_linux", "2.19.1");
    const QString packFolder = t.installPackFolder(PackSpec());
    t.presenter->deinit();
    // The presenter gets the wrapper, so the test sees each sync.
    WatchedConfig config(t.packages.config);
    App::SamplesPackPresenter presenter(t.packages.samplesPacks, t.service, t.packages.sdks, *t.projects,
                                        *t.runner, t.tasks, t.creator, t.notes, t.navigation, t.settings, config,
                                        t.packages.fs);
    presenter.init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    presenter.install(PackSpec().id(), sdk, t.path("projects"));
    QTRY_COMPARE(t.creations().size(), 1);
    const QString project = t.creations().first().config->id;
    bool linkedWhileThePackWasWhole = false;
    // At every sync, checks whether the project is already linked and the service no longer holds
    // the pack while the pack's manifest is still on disk.
    config.onSync = [&] {
        if (storedProjects(t.packages.config).contains(project) && !t.service.contains(PackSpec().id())
            && QFileInfo::exists(packFolder + "/manifest"))
            linkedWhileThePackWasWhole = true;
    };
    QCOMPARE(t.finishCreation(t.creations().first()), project);
    QVERIFY(linkedWhileThePackWasWhole);
    // The pack folder goes after the link has been synced.
    QTRY_VERIFY(!QFileInfo::exists(packFolder));
    presenter.deinit();
}

// Killed after its project was registered and before the link was written: the next start links
// the project that the waiting installation names, and the row offers no second one.
void tst_SamplesPackPresenter::aProjectMadeButNotLinkedIsLinkedAtTheNextStart_data()
{
    QTest::addColumn<bool>("listLoading");
    QTest::newRow("project list loaded") << false;
    QTest::newRow("project list still loading") << true;
}

void tst_SamplesPackPresenter::aProjectMadeButNotLinkedIsLinkedAtTheNextStart()
{
    QFETCH(bool, listLoading);
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("tessel_bin_pro_linux", "2.19.1");
    t.installPackFolder(PackSpec());
    t.presenter->install(PackSpec().id(), sdk, t.path("projects"));
    QTRY_COMPARE(t.creations().size(), 1);
    // The session ends with its waiting installation kept; the project is registered after it.
    t.presenter->deinit();
    const QString project = t.finishCreation(t.creations().first());
    QVERIFY(!project.isEmpty());
    QCOMPARE(storedProjects(t.packages.config), QStringList());
    t.packages.config.reopen();
    // In the second row, the project list is restarted and is still loading when the presenter
    // starts.
    if (listLoading) {
        t.projects->deinit();
        QVERIFY(t.projects->init());
    }

    t.presenter->init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    // QTRY because the link may wait for the project list to load.
    QTRY_VERIFY(t.presenter->isInstalled(internalId(sdk)));
    QCOMPARE(storedProjects(t.packages.config), QStringList{project});
    QVERIFY(!t.packages.config.contains(INSTALL_DATA));
    // The restored record links the existing project instead of making a second creation or
    // request.
    QCOMPARE(t.creations().size(), 1);
    QVERIFY(t.creator.queued().isEmpty());
    // The pack served its project.
    QVERIFY(!t.packages.samplesPacks.contains(PackSpec().id()));
}

// The program starts its page before the project list has loaded: the links wait for it.
void tst_SamplesPackPresenter::linksComeBackOnceTheProjectListHasLoaded()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const QString project = t.addProject(t.path("p/basic"), "basic", sdk, PackSpec().id());
    t.presenter->deinit();
    t.projects->deinit();
    QVERIFY(t.projects->init());
    // The list has not loaded yet when the presenter starts.
    QCOMPARE(t.projects->getState(), Pr::State::Loading);
    t.packages.config.reopen();
    t.presenter->init(std::make_unique<Pk::SamplesPackProvider>(t.rest));
    // The stored link comes back after the list loads, and the stored id is unchanged.
    QTRY_VERIFY(t.presenter->isInstalled(internalId(sdk)));
    QCOMPARE(storedProjects(t.packages.config), QStringList{project});
}

void tst_SamplesPackPresenter::sdkChoice_data()
{
    QTest::addColumn<QByteArrayList>("sdks");
    QTest::addColumn<QStringList>("offered");
    // internal id:version:edition
    QTest::newRow("build of the version") << QByteArrayList{"a:2.19.1_b:tessel"} << QStringList{"a-2.19.1_b"};
    // "2.19.10" is another version than "2.19.1", so that SDK is not offered.
    QTest::newRow("longer version") << QByteArrayList{"a:2.19.10:tessel"} << QStringList();
    // The two gantry SDKs come first, ordered by id, and the tessel one comes after them.
    QTest::newRow("highest edition first, ties by id")
        << QByteArrayList{"c:2.19.1:tessel", "b:2.19.1:gantry", "a:2.19.1:gantry"}
        << QStringList{"a-2.19.1", "b-2.19.1", "c-2.19.1"};
}

void tst_SamplesPackPresenter::sdkChoice()
{
    QFETCH(QByteArrayList, sdks);
    QFETCH(QStringList, offered);
    PackPresenterFixture t;
    for (const QByteArray &sdk : sdks) {
        const QList<QByteArray> parts = sdk.split(':');
        // Id, version and edition from the row; the fourth argument is the same for every row.
        QVERIFY(!t.installSdk(parts[0], parts[1], parts[2], "bin").isEmpty());
    }
    QVERIFY(t.offer({PackSpec()}));
    // The caller owns the returned model, so unique_ptr deletes it at the end of the test.
    std::unique_ptr<QAbstractItemModel> model(t.presenter->getSdkModel(PackSpec().id()));
    QCOMPARE(sdkChoices(model.get()), offered);
}

void tst_SamplesPackPresenter::sdkChoiceOfAnUnknownPackIsNull()
{
    PackPresenterFixture t;
    // Expects the presenter's soft assertion for a pack id it does not know.
    Fakes::expectSoftAssertion("it != samples_packs_.end()");
    QCOMPARE(t.presenter->getSdkModel("samples_packnone2.19.1cross"), nullptr);
}

void tst_SamplesPackPresenter::projectNamesAreUniqueInTheFolderAndTheQueue()
{
    PackPresenterFixture t;
    const QByteArray a = t.installSdk("a", "2.19.1");
    const QByteArray b = t.installSdk("b", "2.19.1");
    const QByteArray c = t.installSdk("c", "2.19.1");
    // An existing folder already holds the base name, so the first creation gets the suffix _2.
    QVERIFY(QDir().mkpath(t.path("projects/basic_2-19-1_tessel_pro")));
    t.installPackFolder(PackSpec());
    t.presenter->install(PackSpec().id(), a, t.path("projects"));
    t.presenter->install(PackSpec().id(), b, t.path("projects"));
    QTRY_COMPARE(t.creations().size(), 2);
    QCOMPARE(t.creations().at(0).config->name, QStringLiteral("basic_2-19-1_tessel_pro_2"));
    // The first creation is still in flight: its name is taken.
    QCOMPARE(t.creations().at(1).config->name, QStringLiteral("basic_2-19-1_tessel_pro_3"));
    // The third SDK is installed only so the queue has a free SDK left over.
    Q_UNUSED(c)
}

void tst_SamplesPackPresenter::projectNameMapsWhatTheNameRuleRefuses_data()
{
    QTest::addColumn<QString>("packName");
    QTest::addColumn<QString>("projectName");
    // The version's dots become hyphens.
    QTest::newRow("dots") << "basic" << "basic_2-19-1_tessel_pro";
    // "+" becomes "-" and the blank becomes "_".
    QTest::newRow("signs") << "C++ basics" << "C--_basics_2-19-1_tessel_pro";
    QTest::newRow("letters of any script") << QString::fromUtf8("Grundl\xc3\xa4gen/\xe2\x82\xac")
                                           << QString::fromUtf8("Grundl\xc3\xa4gen--_2-19-1_tessel_pro");
    // The make file's link rule splits the name at its blanks, which become "_" as in a typed
    // name; no name may begin with what reads as an option.
    QTest::newRow("word beginning with a hyphen") << "x -Bt" << "x_-Bt_2-19-1_tessel_pro";
    // A leading hyphen becomes "_", so the name cannot read as an option.
    QTest::newRow("hyphen first") << "-x" << "_x_2-19-1_tessel_pro";
    // "+" maps to "-" and the blank to "_", so "a +b" becomes "a_-b", which no longer splits at a
    // blank.
    QTest::newRow("sign beginning a word") << "a +b" << "a_-b_2-19-1_tessel_pro";
    QTest::newRow("blank first") << " x" << "_x_2-19-1_tessel_pro";
    // A leading digit gets "_" in front of it.
    QTest::newRow("digit first") << "3D" << "_3D_2-19-1_tessel_pro";
}

void tst_SamplesPackPresenter::projectNameMapsWhatTheNameRuleRefuses()
{
    QFETCH(QString, packName);
    QFETCH(QString, projectName);
    PackPresenterFixture t;
    PackSpec pack;
    pack.name = packName;
    // The SDK lists the renamed pack, so its row and manifest carry the name of the data row.
    const QByteArray sdk = t.installSdk("a", "2.19.1", "tessel", "bin_pro", {pack});
    QVERIFY(!t.installPackFolder(pack).isEmpty());
    t.presenter->install(pack.id(), sdk, t.path("one"));
    QTRY_COMPARE(t.creations().size(), 1);
    const Pr::Config config = *t.creations().first().config;
    // The make file's link rule splits the name at blanks: a second word would be a file to link.
    const QTemporaryDir made;
    const QStringList link = makeLinkArguments(config, t.packages.fs, made.path());
    // The link begins with "-o", the project's name as a single argument, then "main.o"; a name
    // split at a blank would shift these.
    QVERIFY2(link.mid(0, 3) == (QStringList{"-o", config.name, "main.o"}), qPrintable(link.join('|')));
    QCOMPARE(config.name, projectName);
    // A mapped name is no error, so no note is shown.
    QVERIFY(t.notes.messages.isEmpty());
}

void tst_SamplesPackPresenter::packFolderRemovedByHandIsDownloadedAgain()
{
    PackPresenterFixture t;
    const PackSpec pack;
    QVERIFY(t.offer({pack}));
    t.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    t.serve(pack);
    // The pack is registered, then its folder is removed by hand.
    const QString folder = t.installPackFolder(pack);
    QVERIFY(QDir(folder).removeRecursively());
    // Installed before the SDK exists; the SDK is installed just after.
    t.presenter->install(pack.id(), "a-2.19.1", t.path("one"));
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    // A pack whose folder is gone is not treated as present: no creation starts, a new download is
    // queued, and the record stays.
    QVERIFY(!t.packages.samplesPacks.contains(pack.id()));
    QVERIFY(t.creations().isEmpty());
    QVERIFY(t.service.contains(pack.id()));
    QCOMPARE(storedInstallations(t.packages.config),
             QStringList{QString::fromLatin1(pack.id()) + '|' + sdk + '|' + t.path("one")});
}

void tst_SamplesPackPresenter::confinedOpens_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("argument");
    // A content path climbing up, an absolute path, and a sample id of two path components.
    QTest::newRow("content up") << "content" << "../x";
    QTest::newRow("content absolute") << "content" << "/etc";
    QTest::newRow("source of two components") << "source" << "a/b";
}

void tst_SamplesPackPresenter::confinedOpens()
{
    QFETCH(QString, operation);
    QFETCH(QString, argument);
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    // The row needs a linked project before any open is tried.
    t.addProject(t.path("p/basic"), "basic", sdk, PackSpec().id());
    if (operation == "content") {
        // Each refused path is caught by the presenter's own soft assertion rather than shown to
        // the user as a note.
        Fakes::expectSoftAssertion("Fs::staysBelow(rel_path)");
        t.presenter->openContent(internalId(sdk), argument);
    } else {
        Fakes::expectSoftAssertion(
            "Pk::isSafePathComponent(category_id) && Pk::isSafePathComponent(sample_id)");
        t.presenter->openSource(internalId(sdk), argument.toUtf8(), "fog");
    }
    QVERIFY(t.notes.messages.isEmpty());
}

void tst_SamplesPackPresenter::runFailureIsShown()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    // With no linked project, run shows nothing.
    t.presenter->run(internalId(sdk), "world", "-x");
    QVERIFY(t.notes.messages.isEmpty());
    t.addProject(t.path("p/basic"), "basic", sdk, PackSpec().id());
    // With a linked project, the runner's failure is shown once as a warning note.
    t.presenter->run(internalId(sdk), "world", "-x");
    QCOMPARE(t.notes.messages.size(), 1);
    QCOMPARE(t.notes.messages.first().title, QStringLiteral("Cannot Run Project"));
    QCOMPARE(t.notes.messages.first().level, QStringLiteral("warning"));
}

void tst_SamplesPackPresenter::folderImportMakesAProjectInPlace()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const QString folder = writeShippedPack(t, PackSpec());
    // Import takes a list of folders; a single folder is passed as a one-element list.
    t.presenter->import(QStringList{folder});
    const QString name = "basic_2-19-1_tessel_pro";
    const QString file = folder + "/" + name + ".project";
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The written project file is indented JSON: a newline and four spaces come before a quoted
    // key.
    QVERIFY(written.readAll().contains("\n    \""));
    // The shipped program and script are renamed after the project.
    QVERIFY(QFileInfo::exists(folder + "/bin/" + name + "_x64"));
    QVERIFY(QFileInfo::exists(folder + "/" + name + ".sh"));
    // The project is registered at the pack folder itself; no copy is made.
    const auto project = t.projects->findByPath(folder);
    QVERIFY(project);
    QCOMPARE(project->settings.name, name);
    QVERIFY(t.presenter->isInstalled(internalId(sdk)));
}

void tst_SamplesPackPresenter::folderImportOfAKnownFolderAddsNothing()
{
    PackPresenterFixture t;
    t.installSdk("a", "2.19.1");
    const QString folder = writeShippedPack(t, PackSpec());
    // A single folder is passed as a string here.
    t.presenter->import(folder);
    QCOMPARE(t.projects->projects()->size(), 1);
    // The renamed files now hold the bare name: the project file still names the project.
    t.restart();
    t.presenter->import(folder);
    QCOMPARE(t.projects->projects()->size(), 1);
    // No second project file is written.
    QCOMPARE(QDir(folder).entryList({"*.project"}).size(), 1);
}

// Imported by a version that kept the pack name's blanks: the name mapped now is another.
void tst_SamplesPackPresenter::folderImportOfAFolderKnownUnderAnOlderNameAddsNothing()
{
    PackPresenterFixture t;
    PackSpec pack;
    pack.name = "C++ basics";
    const QByteArray sdk = t.installSdk("a", "2.19.1", "tessel", "bin_pro", {pack});
    const QString folder = writeShippedPack(t, pack);
    // Registered under the name with blanks, as an earlier import left it.
    QVERIFY(!t.addProject(folder, "C-- basics_2-19-1_tessel_pro", sdk, pack.id()).isEmpty());
    const QStringList before = Fakes::snapshotTree(folder);
    const Fakes::LogCapture log;
    t.presenter->import(folder);
    QCOMPARE(t.projects->projects()->size(), 1);
    // The folder is untouched and no warning is logged, since the project is already known under
    // its older name.
    QCOMPARE(Fakes::snapshotTree(folder), before);
    QCOMPARE(log.texts(QtWarningMsg, "Browser"), QStringList());
}

void tst_SamplesPackPresenter::folderImportRegistersAnUnknownProjectFile()
{
    PackPresenterFixture t;
    const QByteArray sdk = t.installSdk("a", "2.19.1");
    const QString folder = writeShippedPack(t, PackSpec());
    t.presenter->import(folder);
    const auto project = t.projects->findByPath(folder);
    QVERIFY(project);
    // As a kill between writing and registering leaves it.
    QVERIFY(t.projects->remove(project->id));
    QVERIFY(!t.projects->findByPath(folder));
    t.presenter->import(folder);
    QVERIFY(t.projects->findByPath(folder));
    // Registered again from the existing file, without a second file being written.
    QCOMPARE(QDir(folder).entryList({"*.project"}).size(), 1);
    QVERIFY(t.presenter->isInstalled(internalId(sdk)));
}

void tst_SamplesPackPresenter::folderImportWarnings_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QString>("warning");
    // A manifest cut off in mid-tag, and one for version 2.20.0, for which no installed SDK
    // matches.
    QTest::newRow("broken XML") << QByteArray("<meta><samples_pack") << "Couldn't import samples: bad xml scheme";
    PackSpec other;
    other.version = "2.20.0";
    QTest::newRow("no compatible SDK") << Fakes::packManifest(other)
                                       << "because a suitable SDK was not found";
}

void tst_SamplesPackPresenter::folderImportWarnings()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QString, warning);
    PackPresenterFixture t;
    t.installSdk("a", "2.19.1");
    const QString folder = writeShippedPack(t, PackSpec());
    QFile file(folder + "/manifest");
    // Truncate replaces the manifest writeShippedPack wrote.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(manifest);
    file.close();
    // The text is escaped, so it matches literally anywhere in the warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    t.presenter->import(folder);
    // Neither a project nor a project file is made.
    QVERIFY(t.projects->projects()->isEmpty());
    QVERIFY(QDir(folder).entryList({"*.project"}).isEmpty());
}

void tst_SamplesPackPresenter::folderImportLinksUnderBothNames()
{
    PackPresenterFixture t;
    PackSpec pack;
    pack.name = "basicpack";
    const QByteArray sdk = t.installSdk("a", "2.19.1", "tessel", "bin_pro", {pack});
    const QString folder = writeShippedPack(t, pack);
    t.presenter->import(folder);
    const auto project = t.projects->findByPath(folder);
    QVERIFY(project);
    // The project takes the mapped name of the pack "basicpack".
    QCOMPARE(project->settings.name, QStringLiteral("basicpack_2-19-1_tessel_pro"));
    QVERIFY(t.presenter->isInstalled(internalId(sdk, pack)));
    // Linking stores the project's id.
    QCOMPARE(storedProjects(t.packages.config), QStringList{project->id});
    QVERIFY(t.projects->remove(project->id));
    // Removing the project unlinks the row and clears the stored id.
    QVERIFY(!t.presenter->isInstalled(internalId(sdk, pack)));
    QCOMPARE(storedProjects(t.packages.config), QStringList());
}

void tst_SamplesPackPresenter::folderImportNamesTheProjectAsNewProjectsAreNamed_data()
{
    QTest::addColumn<QString>("packName");
    QTest::addColumn<QString>("projectName");
    // Blanks become "_" and the hyphen stays, as for a new project.
    QTest::newRow("word beginning with a hyphen") << "x -Bt" << "x_-Bt_2-19-1_tessel_pro";
    // No mapping shortens it to fit a file name: nothing is written.
    QTest::newRow("too long") << QString(240, 'a') << QString();
}

// The project's own files are renamed after it, and its build files get it at a reconfiguration.
void tst_SamplesPackPresenter::folderImportNamesTheProjectAsNewProjectsAreNamed()
{
    QFETCH(QString, packName);
    QFETCH(QString, projectName);
    PackPresenterFixture t;
    PackSpec pack;
    pack.name = packName;
    t.installSdk("a", "2.19.1", "tessel", "bin_pro", {pack});
    const QString folder = writeShippedPack(t, pack);
    if (projectName.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be the name of a new project"));
    t.presenter->import(folder);
    const auto project = t.projects->findByPath(folder);
    if (projectName.isEmpty()) {
        QVERIFY(!project);
        // Refused: only the shipped script and the manifest remain at the top of the folder, with
        // their shipped names.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"basic_app_2_19_1.sh", "manifest"}));
        return;
    }
    QVERIFY(project);
    QCOMPARE(project->settings.name, projectName);
    QVERIFY(QFileInfo::exists(folder + "/" + projectName + ".project"));
    // Accepted: the project file and the program carry the mapped name.
    QVERIFY(QFileInfo::exists(folder + "/bin/" + projectName + "_x64"));
}

void tst_SamplesPackPresenter::folderImportRefusesAShippedProjectFileOfAnotherName_data()
{
    QTest::addColumn<QString>("held");
    // Project files holding a name that would start an option or split at a blank.
    QTest::newRow("word beginning with a hyphen") << "x -Bt_2-19-1_tessel_pro";
    QTest::newRow("blank") << "x Bt_2-19-1_tessel_pro";
}

// The pack ships a project file under the name the mapping gives, as an earlier import leaves it;
// the name it holds would reach the make file's link rule.
void tst_SamplesPackPresenter::folderImportRefusesAShippedProjectFileOfAnotherName()
{
    QFETCH(QString, held);
    PackPresenterFixture t;
    PackSpec pack;
    pack.name = "basicpack";
    t.installSdk("a", "2.19.1", "tessel", "bin_pro", {pack});
    const QString folder = writeShippedPack(t, pack);
    Pr::Project shipped;
    // The shipped project's id and name are set by the test, not taken from the pack.
    shipped.id = QStringLiteral("shipped-id");
    shipped.settings.name = held;
    // Written under the file name the mapping gives for "basicpack", so the import finds it and
    // reads its name.
    QVERIFY(Fakes::writeFile(folder + "/basicpack_2-19-1_tessel_pro.project",
                             QJsonDocument(Pr::Project::toJson(shipped, {})).toJson()));
    // Snapshot of the whole fixture tree, so that no write anywhere goes unnoticed.
    const QStringList before = Fakes::snapshotTree(t.path(""));
    const Fakes::LogCapture log;

    t.presenter->import(folder);

    QVERIFY(!t.projects->findByPath(folder));
    QCOMPARE(log.texts(QtWarningMsg, "Browser").filter("cannot be the name of a new project").size(), 1);
    // The import refuses the file with a single warning, registers nothing and changes nothing on
    // disk.
    QCOMPARE(Fakes::snapshotTree(t.path("")), before);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_SamplesPackPresenter)

#include "tst_samplespackpresenter.moc"
