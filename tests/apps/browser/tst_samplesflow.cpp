// The samples page in the program, run in this process against the local service and its demo
// data: an SDK installed from the service shows its samples lists, whose samples run and open in
// their IDE through the stand-ins; killed during a pack's download, the program runs as a child
// (samplesflow-child). Each function runs in a process of its own and, run whole, after the others.
#include <browser/Application.h>
#include <browser/Launcher.h>

#include "ProgramDriver.h"
#include "ProgramLauncher.h"
#include "SamplesPackFlow.h"

#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramChild.h>
#include <fakes/localservice/ProgramSetup.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/sdktree/SdkSamples.h>
#include <fakes/standins/FakeProgram.h>
#include <fakes/standins/XdgOpen.h>
#include <browser/app/project_creator/ProjectCreator.h>
#include <project/registry/ProjectManager.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;
using namespace ProgramDriver;
using namespace SamplesPackFlow;

namespace {

Q_COREAPP_STARTUP_FUNCTION(postDriver)

// An item that came in this turn of the event loop has its place once the next frame is drawn.
bool laidOut(QQuickItem *item)
{
    QSignalSpy frame(item->window(), &QQuickWindow::frameSwapped);
    item->window()->update();
    return frame.wait(WAIT_MS);
}

// A click on an item once it has its place.
bool click(QQuickItem *item)
{
    return item && item->window() && laidOut(item) && clickItem(item);
}

// The page of a navigation entry, as its loader holds it.
QQuickItem *entryPage(const QString &id)
{
    QQuickItem *loader = windowItem(QByteArray("page_" + id.toUtf8()).constData());
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

bool entryShownAndEnabled(const QString &id)
{
    QQuickItem *entry = windowItem(QByteArray("entry_" + id.toUtf8()).constData());
    return entry && entry->isVisible() && entry->isEnabled();
}

// Opens a section of a samples list by a click on its row; the sample rows below it, named
// "sample_<name>", are then there.
bool openSection(QQuickItem *list, const QString &section, const QString &firstSample)
{
    if (!clickItem(waitForItem(list, QStringLiteral("sectionHeader_") + section)))
        return false;
    return waitForItem(list, QStringLiteral("sample_") + firstSample) != nullptr;
}

// A button of a sample row of the list.
QQuickItem *sampleButton(QQuickItem *list, const QString &sample, const char *button)
{
    QQuickItem *row = findItem(list, QStringLiteral("sample_") + sample);
    return row ? findItem(row, QLatin1String(button)) : nullptr;
}

// Scrolls the nearest flickable around the item until the item shows, as the user would; the
// item.
QQuickItem *scrolledTo(QQuickItem *item)
{
    if (!item || !item->window() || !laidOut(item))
        return nullptr;
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable"))
            continue;
        auto *content = parent->property("contentItem").value<QQuickItem *>();
        const qreal top = item->mapToItem(content, QPointF()).y();
        const qreal bottom = parent->property("contentHeight").toReal() - parent->height();
        parent->setProperty("contentY", qMax(0.0, qMin(top, bottom)));
        break;
    }
    return item;
}

// The item of that name inside the open popup that holds the given item.
QQuickItem *inSamePopup(const char *member, const QString &name)
{
    QQuickItem *item = windowItem(member);
    while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
        item = item->parentItem();
    return item ? findItem(item, name) : nullptr;
}

// Fills the folder field of a dialog and presses one of its buttons.
bool answerDialog(const char *field, const QString &folder, const QString &button)
{
    QQuickItem *found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = windowItem(field)) != nullptr; }, WAIT_MS))
        return false;
    found->setProperty("text", folder);
    return click(inSamePopup(field, button));
}

// Opens the pack's view from its card on the samples page.
bool openPackView(QQuickItem *page, const QByteArray &pack)
{
    return click(scrolledTo(waitForItem(page, QStringLiteral("packCard_") + QString::fromUtf8(pack))));
}

// Opens the pack's view from its card and asks for the pack as a project in the folder through
// the install dialog.
bool askForPackProject(QQuickItem *page, const QByteArray &pack, const QString &folder)
{
    if (!openPackView(page, pack))
        return false;
    QQuickItem *install = waitForItem(page, QStringLiteral("installPackButton"));
    return install && QTest::qWaitFor([&] { return install->isEnabled(); }, WAIT_MS) && click(install)
           && answerDialog("installFolder", folder, QStringLiteral("createButton"));
}

// The page that the main view shows once it has left the given one; empty when it stays.
QString pageAfterLeaving(QObject *view, const QString &left)
{
    QString shown;
    static_cast<void>(QTest::qWaitFor([&] { return (shown = view->property("currentId").toString()) != left; },
                                      WAIT_MS));
    return shown == left ? QString() : shown;
}

// The samples page of the main view with the pack's view open and the pack installed as a project
// into the folder, back from the projects page where its creation was followed; null otherwise.
QQuickItem *installedPackPage(QObject *view, const QByteArray &pack, const QString &folder)
{
    if (!view || !showPage(view, QStringLiteral("samples")))
        return nullptr;
    QQuickItem *page = entryPage(QStringLiteral("samples"));
    if (!askForPackProject(page, pack, folder)
        || pageAfterLeaving(view, QStringLiteral("samples")) != QLatin1String("projects")
        || !QTest::qWaitFor([&] { return packInstalled(pack); }, PACKAGES_MS))
        return nullptr;
    // Coming back leaves the pack's view.
    return showPage(view, QStringLiteral("samples")) && openPackView(page, pack)
                   && waitForItem(page, QStringLiteral("showProjectButton"))
               ? page
               : nullptr;
}

// The project id of a task card or row.
QString rowId(QQuickItem *delegate)
{
    const QVariant row = delegate ? delegate->property("row") : QVariant();
    if (auto *object = row.value<QObject *>())
        return object->property("id").toString();
    return row.value<QJSValue>().property(QStringLiteral("id")).toString();
}

// The requests of the project creator that make a project of the pack.
QStringList packRequests(ProgramLauncher &launcher, const QByteArray &pack)
{
    QStringList ids;
    for (const App::ProjectCreator::Queued &queued : launcher.projectCreator()->queued()) {
        if (queued.configuration.samplesPackId == pack)
            ids << queued.projectId;
    }
    return ids;
}

// What a task card shows at one moment: its figure, its bar's fill in whole percent and its step.
struct CardReading
{
    int figure = -1;
    int fill = -1;
    QString step;
};

CardReading readCard(QQuickItem *card)
{
    CardReading reading;
    QQuickItem *title = findItem(card, QStringLiteral("taskTitle"));
    QQuickItem *bar = findItem(card, QStringLiteral("taskProgress"));
    QQuickItem *fill = bar ? findItem(bar, QStringLiteral("valueBar")) : nullptr;
    QQuickItem *step = findItem(card, QStringLiteral("taskStep"));
    if (!title || !bar || !fill || !step || bar->property("indeterminate").toBool() || bar->width() <= 0)
        return reading;
    const QRegularExpressionMatch figure =
        QRegularExpression(QStringLiteral("(\\d+)%$")).match(title->property("text").toString());
    reading.figure = figure.hasMatch() ? figure.captured(1).toInt() : -1;
    reading.fill = qRound(100 * fill->width() / bar->width());
    reading.step = step->property("text").toString();
    return reading;
}

// Presses a button of a sample of the pack's view, its category opened first.
bool pressSampleButton(QQuickItem *page, const QString &category, const QString &sample, const char *button)
{
    if (!findItem(page, QStringLiteral("sample_") + category + '_' + sample)
        && !click(waitForItem(page, QStringLiteral("category_") + category)))
        return false;
    QQuickItem *row = waitForItem(page, QStringLiteral("sample_") + category + '_' + sample);
    return click(scrolledTo(row ? findItem(row, QLatin1String(button)) : nullptr));
}

// The program of this process against the local service, with the stand-ins of the programs it
// starts: the samples' engine programs record their runs in the run log, "xdg-open" in its own.
class ProgramFixture
{
public:
    QString setUp()
    {
        if (!m_files.isValid())
            return QStringLiteral("no temporary folder");
        qputenv("PATH", QFile::encodeName(Fakes::xdgOpenFolder()) + ':' + qgetenv("PATH"));
        qputenv("XDG_OPEN_RECORD", QFile::encodeName(openedLog()));
        qputenv("FAKE_PROGRAM_LOG", QFile::encodeName(runLog()));
        return Fakes::prepareProgramRun(m_service, m_mirrors);
    }
    // As at a first start, whatever the function before left: nothing installed, no project and no
    // run recorded, only the service's newer offers refused; signed in, without the welcome screen,
    // which would take the clicks meant for the pages.
    bool startAnew()
    {
        m_service.server().switches().clear();
        Fakes::refuseNewerOffers(m_service);
        QFile::remove(runLog());
        QFile::remove(openedLog());
        return Fakes::forgetProgramRuns() && QDir(projectsFolder()).removeRecursively()
               && Fakes::storeSignedInSession(m_service, QStringLiteral("developer")) && Fakes::hideWelcomeScreen();
    }

    CommandLine &commandLine() { return m_commandLine; }
    Fakes::LocalServiceRunner &service() { return m_service; }
    QString runLog() const { return m_files.filePath(QStringLiteral("runs")); }
    QString openedLog() const { return m_files.filePath(QStringLiteral("opened")); }
    // Where the test's sample projects go.
    QString projectsFolder() const { return m_files.filePath(QStringLiteral("projects")); }
    QString mirrors() const { return m_mirrors; }
    QByteArray opened() const
    {
        QFile file(openedLog());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A folder of an SDK beside the program's own ones, with the four samples lists; the program
    // finds it at its start.
    static bool addSdkFolder(const QString &name, const Fakes::ManifestElements &manifest)
    {
        const QString folder =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("sdks/" + name);
        return Fakes::writePackageFolder(folder, Fakes::packageManifest(Fakes::PackageKind::Sdk, manifest), {},
                                         {"bin/", "data/", "include/", "source/", "utils/"})
               && Fakes::addSdkSamples(folder);
    }

    // The main view once the program is ready and the SDK installed; null otherwise.
    static QObject *readyWithSdk(const QByteArray &id)
    {
        return waitForState(App::Application::ReadyState) && installSdk(id) ? mainView() : nullptr;
    }

private:
    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QString m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
    CommandLine m_commandLine{m_mirrors};
};

} // namespace

class tst_SamplesFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        const QString error = m_program.setUp();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void init() { QVERIFY(m_program.startAnew()); }

    // Tessel 2.19.0 from the service: its built C++ sample runs from its folder with the SDK's
    // libraries, opens in its IDE by its CMake file; the unbuilt one cannot run; the SDK has no C#
    // samples. Every list shows without a QML warning.
    void aBuiltCppSampleRunsAndOpensInItsIde()
    {
        App::Launcher launcher(m_program.commandLine().argc(), m_program.commandLine().argv());
        QVector<Fakes::ProgramRun> runs;
        QByteArray opened;
        bool triangleRunnable = true;
        QStringList entries;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QObject *view = ProgramFixture::readyWithSdk(TESSEL);
            QVERIFY(view);
            for (const QString &id : QStringList{"samplesDemos", "scriptSamples", "cppSamples", "csharpSamples",
                                                 "thirdPartySamples"}) {
                if (entryShownAndEnabled(id))
                    entries << id;
            }

            QVERIFY(showPage(view, QStringLiteral("cppSamples")));
            QQuickItem *list = entryPage(QStringLiteral("cppSamples"));
            QVERIFY(openSection(list, QStringLiteral("basics"), QStringLiteral("hello")));
            QVERIFY(clickItem(sampleButton(list, QStringLiteral("hello"), "runButton")));
            QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(m_program.runLog()).size(), 1, WAIT_MS);
            QVERIFY(clickItem(sampleButton(list, QStringLiteral("hello"), "editButton")));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_program.openedLog()), WAIT_MS);
            QQuickItem *triangleRun = sampleButton(list, QStringLiteral("triangle"), "runButton");
            QVERIFY(triangleRun);
            triangleRunnable = triangleRun->isEnabled();

            const QStringList lists{"scriptSamples", "thirdPartySamples"};
            const QStringList sections{"basics", "bridges"};
            const QStringList samples{"spin", "bridge"};
            for (int i = 0; i < lists.size(); ++i) {
                QVERIFY(showPage(view, lists[i]));
                QVERIFY2(openSection(entryPage(lists[i]), sections[i], samples[i]), qPrintable(lists[i]));
                QTest::qWait(300);
            }
            runs = Fakes::readProgramRuns(m_program.runLog());
            opened = m_program.opened();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(entries, (QStringList{"samplesDemos", "scriptSamples", "cppSamples", "thirdPartySamples"}));
        QCOMPARE(runs.size(), 1);
        const Fakes::ProgramRun run = runs.first();
        QCOMPARE(run.program, QStringLiteral("hello"));
        QVERIFY2(run.workingFolder.endsWith(QLatin1String("/source/samples/hello")), qPrintable(run.workingFolder));
        const QString sdk = run.workingFolder.chopped(int(qstrlen("/source/samples/hello")));
        QVERIFY2(run.libraryPath.startsWith(sdk + QStringLiteral("/bin")), qPrintable(run.libraryPath));
        QVERIFY2(opened.contains(QFile::encodeName(sdk + QStringLiteral("/source/samples/hello/CMakeLists.txt"))),
                 opened.constData());
        QVERIFY(!triangleRunnable);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // An SDK that keeps its demos apart from the samples still lists every samples list under
    // Samples, and the overview's cards open each list on the samples page.
    void theCardsOfASeparatedSdkOpenEveryList()
    {
        QVERIFY(ProgramFixture::addSdkFolder(QStringLiteral("gantry-2.20"),
                                             {{"version", "2.20.0"}, {"internal_version", "57"}}));
        App::Launcher launcher(m_program.commandLine().argc(), m_program.commandLine().argv());
        QStringList entries;
        QStringList listsShown;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QVERIFY(waitForState(App::Application::ReadyState));
            QTRY_VERIFY_WITH_TIMEOUT(evaluate("Sample.cppModel.empty === false").toBool(), WAIT_MS);
            QObject *view = mainView();
            QVERIFY(view);
            for (const QString &id : QStringList{"demos", "samplesDemos", "scriptSamples", "cppSamples",
                                                 "csharpSamples", "thirdPartySamples"}) {
                if (entryShownAndEnabled(id))
                    entries << id;
            }
            QVERIFY(showPage(view, QStringLiteral("samples")));
            QQuickItem *page = entryPage(QStringLiteral("samples"));
            const QStringList keys{"script", "cpp", "csharp", "thirdParty"};
            const QStringList sections{"basics", "basics", "basics", "bridges"};
            for (int i = 0; i < keys.size(); ++i) {
                QVERIFY(clickItem(waitForItem(page, QStringLiteral("samplesCard_") + keys[i])));
                QQuickItem *pane = waitForItem(page, QStringLiteral("samplesListPane_") + keys[i]);
                QVERIFY2(pane, qPrintable(keys[i]));
                if (waitForItem(pane, QStringLiteral("sectionHeader_") + sections[i]))
                    listsShown << keys[i];
                QVERIFY(clickItem(findItem(pane, QStringLiteral("backButton"))));
                QTRY_VERIFY(!findItem(page, QStringLiteral("samplesListPane_") + keys[i]));
            }
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(entries, (QStringList{"demos", "scriptSamples", "cppSamples", "csharpSamples", "thirdPartySamples"}));
        QCOMPARE(listsShown, (QStringList{"script", "cpp", "csharp", "thirdParty"}));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Tessel 2.19.0's C++ pack installed as a project from its view: the download, the project
    // made and linked, the downloaded pack gone from the folder; a sample runs with the project's
    // program, the sample's world and arguments, opens its folder and its sources inside the
    // project; SAMPLES PROJECT shows it on Projects; the SDK
    // uninstalled with its sample projects takes the project and the pack's rows with it.
    void aPackInstalledAsAProjectRunsAndGoesWithItsSdk()
    {
        App::Launcher launcher(m_program.commandLine().argc(), m_program.commandLine().argv());
        const QString folder = m_program.projectsFolder();
        const QByteArray quoted = "'" + CPP_PACK + "'";
        QStringList inFolder;
        QVector<Fakes::ProgramRun> runs;
        QByteArray opened;
        QString shownPage;
        bool projectKept = true;
        QByteArray rowAfterRemoval = "unset";
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QObject *view = ProgramFixture::readyWithSdk(TESSEL);
            QQuickItem *page = installedPackPage(view, CPP_PACK, folder);
            QVERIFY(page);
            // The downloaded pack goes once its project exists.
            static_cast<void>(QTest::qWaitFor([&] {
                inFolder = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
                return inFolder.size() == 1;
            }, WAIT_MS));

            // The creation's runs of the SDK's packer come before.
            const int before = Fakes::readProgramRuns(m_program.runLog()).size();
            QVERIFY(pressSampleButton(page, QStringLiteral("basics"), QStringLiteral("hello_world"), "runButton"));
            QTRY_COMPARE_WITH_TIMEOUT(Fakes::readProgramRuns(m_program.runLog()).size(), before + 1, WAIT_MS);
            runs = Fakes::readProgramRuns(m_program.runLog()).mid(before);
            QVERIFY(pressSampleButton(page, QStringLiteral("basics"), QStringLiteral("hello_world"),
                                      "openFolderButton"));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_program.openedLog()), WAIT_MS);
            opened = m_program.opened();
            QVERIFY(QFile::remove(m_program.openedLog()));
            QVERIFY(pressSampleButton(page, QStringLiteral("physics"), QStringLiteral("bounce"), "openSourceButton"));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_program.openedLog()), WAIT_MS);
            opened += m_program.opened();

            QVERIFY(click(findItem(page, QStringLiteral("showProjectButton"))));
            static_cast<void>(QTest::qWaitFor(
                [&] { return (shownPage = view->property("currentId").toString()) == QLatin1String("projects"); },
                WAIT_MS));

            QVERIFY(showPage(view, QStringLiteral("sdks")));
            QQuickItem *card = waitForItem(entryPage(QStringLiteral("sdks")), QStringLiteral("installedCard"));
            QVERIFY(click(card ? findItem(card, QStringLiteral("uninstallButton")) : nullptr));
            QTRY_VERIFY_WITH_TIMEOUT(windowItem("removeSampleProjects") != nullptr, WAIT_MS);
            QVERIFY(click(windowItem("removeSampleProjects")));
            // UNINSTALL waits for the list of the sample projects that the ticked box removes.
            QQuickItem *const uninstall = inSamePopup("removeSampleProjects", QStringLiteral("confirmButton"));
            QTRY_VERIFY_WITH_TIMEOUT(uninstall && uninstall->isEnabled(), WAIT_MS);
            QVERIFY(click(uninstall));
            const QString project = QDir(folder).filePath(QStringLiteral("cpp_samples_2-19-0_tessel"));
            projectKept = !QTest::qWaitFor([&] { return !QFileInfo::exists(project); }, PACKAGES_MS);
            rowAfterRemoval = evaluate("SamplesPack.getResourceId(" + quoted + ")").toByteArray();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(inFolder, QStringList{QStringLiteral("cpp_samples_2-19-0_tessel")});
        QCOMPARE(runs.size(), 1);
        const QString project = QDir(folder).filePath(QStringLiteral("cpp_samples_2-19-0_tessel"));
        QCOMPARE(runs.first().program, QStringLiteral("cpp_samples_2-19-0_tessel_x64"));
        QCOMPARE(runs.first().workingFolder, project + QStringLiteral("/bin"));
        QVERIFY2(runs.first().arguments.join(' ').contains(QLatin1String("world_load \"hello_world\"")),
                 qPrintable(runs.first().arguments.join(' ')));
        QVERIFY2(runs.first().arguments.join(' ').contains(QLatin1String("-main_window_size 1280 720")),
                 qPrintable(runs.first().arguments.join(' ')));
        for (const QString &inside : {QStringLiteral("/data/cpp_samples/basics/hello_world\n"),
                                      QStringLiteral("/source/physics/bounce\n")})
            QVERIFY2(opened.contains(QFile::encodeName(project + inside)), opened.constData());
        QCOMPARE(shownPage, QStringLiteral("projects"));
        QVERIFY(!projectKept);
        QCOMPARE(rowAfterRemoval, QByteArray());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // REINSTALL with SAVE keeps the first project, no longer the pack's, and links a new "_2" one,
    // where the samples then open; the new project deleted on Projects makes the pack installable
    // again and leaves the first one alone.
    void aSavedReinstallLinksANewProjectWhoseDeletionFreesThePack()
    {
        ProgramLauncher launcher(m_program.commandLine().argc(), m_program.commandLine().argv());
        const QString folder = m_program.projectsFolder() + QStringLiteral("/reinstalled");
        const QString first = folder + QStringLiteral("/cpp_samples_2-19-0_tessel");
        const QString second = first + QStringLiteral("_2");
        bool firstRegistered = false;
        QByteArray opened;
        bool installedAfterDeletion = true;
        bool installable = false;
        QString shownPage;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QObject *view = ProgramFixture::readyWithSdk(TESSEL);
            QQuickItem *page = installedPackPage(view, CPP_PACK, folder);
            QVERIFY(page);
            QTRY_VERIFY_WITH_TIMEOUT(launcher.projectManager()->findByPath(first).has_value(), WAIT_MS);

            QQuickItem *reinstall = waitForItem(page, QStringLiteral("reinstallButton"));
            QVERIFY(reinstall);
            QTRY_VERIFY_WITH_TIMEOUT(reinstall->isEnabled(), WAIT_MS);
            QVERIFY(click(reinstall));
            QVERIFY(answerDialog("reinstallFolder", folder, QStringLiteral("saveButton")));
            shownPage = pageAfterLeaving(view, QStringLiteral("samples"));
            QTRY_VERIFY_WITH_TIMEOUT(launcher.projectManager()->findByPath(second).has_value(), PACKAGES_MS);
            QTRY_VERIFY_WITH_TIMEOUT(packInstalled(CPP_PACK), WAIT_MS);
            firstRegistered = launcher.projectManager()->findByPath(first).has_value();
            QVERIFY(showPage(view, QStringLiteral("samples")) && openPackView(page, CPP_PACK));
            QVERIFY(pressSampleButton(page, QStringLiteral("basics"), QStringLiteral("hello_world"),
                                      "openFolderButton"));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_program.openedLog()), WAIT_MS);
            opened = m_program.opened();

            const QString id = launcher.projectManager()->findByPath(second)->id;
            evaluate("Project.createRemoveProjectTask(\"" + id.toUtf8() + "\")");
            installedAfterDeletion = !QTest::qWaitFor(
                [&] { return !packInstalled(CPP_PACK); }, PACKAGES_MS);
            QQuickItem *install = waitForItem(page, QStringLiteral("installPackButton"));
            installable = install && QTest::qWaitFor([&] { return install->isVisible() && install->isEnabled(); },
                                                     WAIT_MS);
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(shownPage, QStringLiteral("projects"));
        QVERIFY(firstRegistered);
        QVERIFY2(opened.contains(QFile::encodeName(second + QStringLiteral("/data/cpp_samples/basics/hello_world\n"))),
                 opened.constData());
        QVERIFY(!installedAfterDeletion);
        QVERIFY(installable);
        QVERIFY(QFileInfo::exists(first));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // CREATE NEW PROJECT leads to the projects page; the pack's download stopped on the queue
    // page: no installation waits for it and the SDK is offered for the pack again.
    void aStoppedPackDownloadLeavesNothingWaiting()
    {
        m_program.service().addSwitch(LocalService::Switch::throttle(64, 200ms).onPath("/downloadSample"));
        App::Launcher launcher(m_program.commandLine().argc(), m_program.commandLine().argv());
        QString shownPage;
        bool waitedWhileDownloading = false;
        bool waitsAfterStop = true;
        int sdksOffered = 0;
        QStringList inFolder{QStringLiteral("unset")};
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QObject *view = ProgramFixture::readyWithSdk(TESSEL);
            QVERIFY(view);
            QVERIFY(showPage(view, QStringLiteral("samples")));
            QVERIFY(askForPackProject(entryPage(QStringLiteral("samples")), CPP_PACK, m_program.projectsFolder()));
            shownPage = pageAfterLeaving(view, QStringLiteral("samples"));
            waitedWhileDownloading = QTest::qWaitFor([] { return packWaits(CPP_PACK_ID); }, PACKAGES_MS);
            QQuickItem *group = waitForItem(windowItem("taskQueueSlot"), QStringLiteral("downloadGroup"));
            QVERIFY(group);
            QVERIFY(QTest::qWaitFor([&] { return group->isVisible(); }, PACKAGES_MS));
            QVERIFY(click(group));
            QQuickItem *stop = nullptr;
            QVERIFY(QTest::qWaitFor([&] {
                stop = windowItem("stopButton");
                return stop && stop->isVisible();
            }, WAIT_MS));
            QVERIFY(click(stop));
            waitsAfterStop = !QTest::qWaitFor([] { return !packWaits(CPP_PACK_ID); }, PACKAGES_MS);
            static_cast<void>(QTest::qWaitFor([&] {
                return (sdksOffered = evaluate("SamplesPack.getSdkModel('" + CPP_PACK_ID + "').rowCount()").toInt()) > 0;
            }, WAIT_MS));
            inFolder = QDir(m_program.projectsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(shownPage, QStringLiteral("projects"));
        QVERIFY(waitedWhileDownloading);
        QVERIFY(!waitsAfterStop);
        QCOMPARE(sdksOffered, 1);
        QCOMPARE(inFolder, QStringList());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // CREATE NEW PROJECT leads to the projects page, where the project's card shows from the start:
    // its step names the pack's download, its bar's fill is its figure, and CANCEL stops the
    // download, which leaves the folder as it was. Asked again, the same card goes on into the
    // project once the pack is there: one request, under the project's own id.
    void aPackProjectIsFollowedOnProjectsAndCancelledThere()
    {
        // Slow enough that the first download is still running when CANCEL is pressed on a
        // loaded machine; the second one comes at full speed.
        m_program.service().addSwitch(LocalService::Switch::throttle(64, 200ms).onPath("/downloadSample").times(1));
        ProgramLauncher launcher(m_program.commandLine().argc(), m_program.commandLine().argv());
        const QString cancelled = m_program.projectsFolder() + QStringLiteral("/cancelled");
        const QString made = m_program.projectsFolder() + QStringLiteral("/made");
        QVERIFY(QDir().mkpath(cancelled));
        QFile mine(cancelled + QStringLiteral("/mine.txt"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.close();
        const QStringList before = Fakes::snapshotTree(cancelled);
        QString shownPage;
        CardReading downloading;
        QStringList requestsWhileDownloading;
        bool downloadStopped = false;
        QStringList afterCancel{QStringLiteral("unset")};
        QString cardId;
        QSet<QString> requestsUntilTheProject;
        QString projectId;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QObject *view = ProgramFixture::readyWithSdk(TESSEL);
            QVERIFY(view);
            QVERIFY(showPage(view, QStringLiteral("samples")));
            QVERIFY(askForPackProject(entryPage(QStringLiteral("samples")), CPP_PACK, cancelled));
            shownPage = pageAfterLeaving(view, QStringLiteral("samples"));
            QQuickItem *card = waitForItem(entryPage(QStringLiteral("projects")), QStringLiteral("taskCard"));
            QVERIFY(card);
            static_cast<void>(QTest::qWaitFor([&] {
                downloading = readCard(card);
                return downloading.figure > 0;
            }, PACKAGES_MS));
            requestsWhileDownloading = packRequests(launcher, CPP_PACK_ID);
            QVERIFY(click(findItem(card, QStringLiteral("cancelTaskButton"))));
            downloadStopped = QTest::qWaitFor([] { return !packWaits(CPP_PACK_ID); }, PACKAGES_MS);
            static_cast<void>(QTest::qWaitFor([&] { return Fakes::snapshotTree(cancelled) == before; }, WAIT_MS));
            afterCancel = Fakes::snapshotTree(cancelled);

            QVERIFY(showPage(view, QStringLiteral("samples")));
            QVERIFY(askForPackProject(entryPage(QStringLiteral("samples")), CPP_PACK, made));
            QVERIFY(pageAfterLeaving(view, QStringLiteral("samples")) == QLatin1String("projects"));
            card = waitForItem(entryPage(QStringLiteral("projects")), QStringLiteral("taskCard"));
            cardId = rowId(card);
            const QString project = made + QStringLiteral("/cpp_samples_2-19-0_tessel");
            QVERIFY(QTest::qWaitFor([&] {
                const QStringList requests = packRequests(launcher, CPP_PACK_ID);
                requestsUntilTheProject.unite(QSet<QString>(requests.cbegin(), requests.cend()));
                return launcher.projectManager()->findByPath(project).has_value();
            }, PACKAGES_MS));
            projectId = launcher.projectManager()->findByPath(project)->id;
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(shownPage, QStringLiteral("projects"));
        QVERIFY2(downloading.figure > 0, qPrintable(downloading.step));
        QVERIFY2(qAbs(downloading.fill - downloading.figure) <= 1,
                 qPrintable(QStringLiteral("fill %1, figure %2").arg(downloading.fill).arg(downloading.figure)));
        QVERIFY2(downloading.step.startsWith(QStringLiteral("Downloading samples pack")), qPrintable(downloading.step));
        QCOMPARE(requestsWhileDownloading.size(), 1);
        QVERIFY(downloadStopped);
        QCOMPARE(afterCancel, before);
        QVERIFY(!cardId.isEmpty());
        QCOMPARE(requestsUntilTheProject, QSet<QString>{cardId});
        QCOMPARE(projectId, cardId);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // "/downloadSample" failing: the installation keeps waiting for the pack, no project is made.
    void aFailedPackDownloadKeepsTheInstallationWaiting()
    {
        m_program.service().addSwitch(LocalService::Switch::status(500).onPath("/downloadSample"));
        App::Launcher launcher(m_program.commandLine().argc(), m_program.commandLine().argv());
        bool refused = false;
        bool waits = false;
        bool installed = true;
        QStringList inFolder{QStringLiteral("unset")};
        driver() = [&] {
            QObject *view = ProgramFixture::readyWithSdk(TESSEL);
            QVERIFY(view);
            QVERIFY(showPage(view, QStringLiteral("samples")));
            QVERIFY(askForPackProject(entryPage(QStringLiteral("samples")), CPP_PACK, m_program.projectsFolder()));
            // The service's refusal reaches the program before it looks again.
            refused = QTest::qWaitFor([&] {
                const auto requests = m_program.service().requests();
                return std::count_if(requests.cbegin(), requests.cend(), [](const LocalService::LoggedRequest &request) {
                    return request.path == "/downloadSample";
                }) >= 2;
            }, PACKAGES_MS);
            waits = packWaits(CPP_PACK_ID);
            installed = packInstalled(CPP_PACK);
            inFolder = QDir(m_program.projectsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(refused);
        QVERIFY(waits);
        QVERIFY(!installed);
        QCOMPARE(inFolder, QStringList());
    }

    // The program killed while it downloads the pack for its project: the next start resumes the
    // download where it stopped, shows the installation waiting again with the same project's
    // request and makes the project once.
    void aKilledPackDownloadResumesAtTheNextStart()
    {
        QCoreApplication app(m_program.commandLine().argc(), m_program.commandLine().argv());
        const QString folder = m_program.projectsFolder() + QStringLiteral("/resumed");
        m_program.service().addSwitch(LocalService::Switch::throttle(64, 200ms).onPath("/downloadSample"));
        QProcess asking;
        QVERIFY(startChild(asking, "ask", folder));
        QStringList asked;
        QVERIFY(Fakes::killChildWhen(asking, [&] {
            asked << readLines(asking);
            // The pack downloads beside its project.
            return !asked.filter(QRegularExpression(QStringLiteral("^asked "))).isEmpty()
                   && Fakes::partialDownloadSize(folder) > 1024;
        }, PACKAGES_MS));
        const QString request = asked.filter(QRegularExpression(QStringLiteral("^asked "))).first().mid(6);
        QVERIFY(!request.isEmpty() && !request.contains(QLatin1Char(' ')));
        const int requestsBefore = downloadRequests().size();

        m_program.service().server().switches().clear();
        m_program.service().addSwitch(LocalService::Switch::throttle(512, 20ms).onPath("/downloadSample"));
        QProcess resuming;
        QVERIFY(startChild(resuming, "resume", folder));
        QVERIFY(resuming.waitForFinished(PACKAGES_MS));
        QCOMPARE(resuming.exitCode(), 0);
        const QStringList lines = readLines(resuming);
        const QString project = folder + QStringLiteral("/cpp_samples_2-19-0_tessel");
        QCOMPARE(lines, (QStringList{"waiting true", "request " + request, "installed true", "project " + project}));
        const QList<LocalService::LoggedRequest> resumed = downloadRequests().mid(requestsBefore);
        QVERIFY(!resumed.isEmpty());
        QVERIFY2(resumed.first().header("Range").startsWith("bytes="), resumed.first().header("Range").constData());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("cpp_samples_2-19-0_tessel")});
    }

    // The program killed once its pack's project is registered and the pack has begun to go: the
    // next start shows the row installed with that project, makes no second one and finishes the
    // pack's removal.
    void aProgramKilledAsItsPackGoesKeepsTheProjectLinked()
    {
        QCoreApplication app(m_program.commandLine().argc(), m_program.commandLine().argv());
        const QString folder = m_program.projectsFolder() + QStringLiteral("/made");
        QProcess making;
        QVERIFY(startChild(making, "made", folder));
        QVERIFY(making.waitForFinished(PACKAGES_MS));
        QCOMPARE(making.exitStatus(), QProcess::CrashExit);
        const QStringList made = readLines(making).filter(QRegularExpression(QStringLiteral("^made ")));
        QCOMPARE(made.size(), 1);

        QProcess resuming;
        QVERIFY(startChild(resuming, "resume", folder));
        QVERIFY(resuming.waitForFinished(PACKAGES_MS));
        QCOMPARE(resuming.exitCode(), 0);
        const QString project = folder + QStringLiteral("/cpp_samples_2-19-0_tessel");
        QCOMPARE(readLines(resuming), (QStringList{"waiting false", "request ", "installed true", "project " + project}));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("cpp_samples_2-19-0_tessel")});
    }

private:
    // Runs the killable program (samplesflow-child) in the mode, its pack project in the folder.
    bool startChild(QProcess &child, const QByteArray &mode, const QString &folder) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SAMPLESFLOW_MODE"), QString::fromLatin1(mode));
        environment.insert(QStringLiteral("SAMPLESFLOW_FOLDER"), folder);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(SAMPLESFLOW_CHILD), {QStringLiteral("--config"), m_program.mirrors()});
        return child.waitForStarted();
    }

    static QStringList readLines(QProcess &child)
    {
        return QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    QList<LocalService::LoggedRequest> downloadRequests()
    {
        QList<LocalService::LoggedRequest> found;
        for (const LocalService::LoggedRequest &request : m_program.service().requests()) {
            if (request.path == "/downloadSample")
                found << request;
        }
        return found;
    }

    ProgramFixture m_program;
};

QTEST_APPLESS_MAIN(tst_SamplesFlow)

#include "tst_samplesflow.moc"
