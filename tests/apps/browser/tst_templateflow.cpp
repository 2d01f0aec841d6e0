// The templates page in the program, run in this process against the local service and its demo
// data: the first page without a project, one card per catalogue template, a version menu that
// pages through the versions, a version downloaded from it into a chosen folder and deleted again,
// and projects created from a card, also when the version's download fails, waits across a
// sign-out, is cancelled (also while its downloads hang) or the program is killed meanwhile (then
// as projectflow-child). Each function runs in a process of its own and, run whole, after the others.
#include <browser/Application.h>
#include <browser/Launcher.h>
#include <browser/app/project_creator/ProjectCreator.h>

#include "ProgramDriver.h"
#include "ProgramLauncher.h"
#include "ProjectFlowChild.h"
#include "SamplesPackFlow.h"
#include "TemplateFlow.h"

#include <project/registry/ProjectManager.h>

#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramChild.h>
#include <fakes/localservice/ProgramSetup.h>
#include <fakes/package/HeldQueue.h>
#include <fakes/standins/FakeProgram.h>

#include <localservice/ServiceCodes.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;
using namespace ProgramDriver;
using namespace TemplateFlow;

namespace {

// A version of the template's second page.
const QString VERSION = QStringLiteral("1.2.0_3");
const QByteArray VERSION_ID = "template_first-person1.2.0_3linux";
// The first SDK whose projects are made from templates, and the newest First Person for it.
const QByteArray TEMPLATES_SDK = "tier0_bin_linux-2.21.0";
const QByteArray NEWEST_VERSION_ID = "template_first-person2.0.0_12linux";
// The template that the SDK ships for an empty C++ project.
const QByteArray EMPTY_CPP_ID = "template_empty_cpp1.0.0_1linux";
constexpr int DOWNLOAD_MS = 60000;
// Image.Ready of a card's picture.
constexpr int IMAGE_READY = 1;

Q_COREAPP_STARTUP_FUNCTION(postDriver)

// The version list of the card's version menu, the menu opened by its button.
QQuickItem *openVersionMenu(QQuickItem *card)
{
    QQuickItem *list = windowItem("versionList");
    if (!list && clickItem(findItem(card, QStringLiteral("versionsMenuButton"))))
        static_cast<void>(QTest::qWaitFor([&] { return (list = windowItem("versionList")) != nullptr; }, 3000));
    return list;
}

// The versions that the menu's list shows, top down.
QStringList listedVersions(QQuickItem *list)
{
    QStringList versions;
    auto *model = list->property("model").value<QAbstractItemModel *>();
    const int role = model ? model->roleNames().key("version", -1) : -1;
    for (int row = 0; model && row < model->rowCount(); ++row)
        versions << model->index(row, 0).data(role).toString();
    return versions;
}

// "More..." of the open menu pressed until it is gone: the versions listed after each page.
QList<QStringList> versionsPageByPage(QQuickItem *list)
{
    QList<QStringList> pages{listedVersions(list)};
    for (int page = 0; page < 5; ++page) {
        QQuickItem *more = windowItem("moreVersionsButton");
        if (!more || !more->isVisible() || !clickItem(more))
            break;
        QQuickItem *spinner = windowItem("versionsSpinner");
        if (!QTest::qWaitFor([&] { return !spinner->isVisible() && listedVersions(list) != pages.last(); }, WAIT_MS))
            break;
        pages << listedVersions(list);
    }
    return pages;
}

// The version row's button in the card's version menu.
QQuickItem *versionAction(QQuickItem *card, const QString &version = VERSION)
{
    QQuickItem *list = openVersionMenu(card);
    if (!list)
        return nullptr;
    // The row scrolled into the list, which shows a few rows at a time, once the list has it.
    int index = -1;
    static_cast<void>(QTest::qWaitFor([&] { return (index = listedVersions(list).indexOf(version)) >= 0; }, 3000));
    constexpr int CENTER = 1;
    if (index < 0 || !QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, CENTER)))
        return nullptr;
    QQuickItem *row = nullptr;
    static_cast<void>(QTest::qWaitFor([&] { return (row = windowItem(qPrintable("versionRow_" + version))); }, 3000));
    return row ? findItem(row, QStringLiteral("versionAction")) : nullptr;
}

// The templates page once the program is ready: the first page without a project.
QQuickItem *readyTemplatePage()
{
    QQuickItem *page = nullptr;
    if (waitForState(App::Application::ReadyState))
        static_cast<void>(QTest::qWaitFor([&] { return (page = windowItem("templateView")) != nullptr; }, WAIT_MS));
    return page;
}

// The card of that name scrolled into the window: its section may start below it, and the page
// scrolls to it as a wheel would. The sections are delegates of the page's list, so the card
// may be a new one afterwards.
QQuickItem *shownCard(QQuickItem *page, const QString &name)
{
    QQuickItem *card = waitForItem(page, name);
    QQuickItem *list = findItem(page, QStringLiteral("templateCategories"));
    if (!card || !list)
        return nullptr;
    // Scrolled to again until the card stands whole in the window: the sections can still be laid
    // out anew (a catalogue refreshed after an SDK install) after the first scroll.
    const bool whole = QTest::qWaitFor(
        [&] {
            card = findItem(page, name);
            if (!card)
                return false;
            auto *content = list->property("contentItem").value<QQuickItem *>();
            list->setProperty("contentY", card->mapToItem(content, QPointF()).y() - 18);
            const QRectF inWindow = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            return inWindow.top() >= 0 && inWindow.bottom() <= card->window()->height();
        },
        WAIT_MS);
    QTest::qWait(100);
    return whole ? findItem(page, name) : nullptr;
}

QAbstractItemModel *projectRows()
{
    return evaluate("Project.projectModel").value<QAbstractItemModel *>();
}

bool installed(const QByteArray &id = VERSION_ID)
{
    return evaluate("Template.isTemplateInstalled(\"" + id + "\")").toBool();
}

bool sdkInstalled(const QByteArray &id)
{
    return evaluate("Template.isSdkInstalled(\"" + id + "\")").toBool();
}

// The create dialog of the card, opened from its button on the page.
QObject *openCreateDialog(QQuickItem *page, QQuickItem *card)
{
    QObject *dialog = nullptr;
    if (clickItem(findItem(card, QStringLiteral("createProjectButton"))))
        static_cast<void>(QTest::qWaitFor(
            [&] {
                dialog = page->property("openedPopup").value<QObject *>();
                return dialog && dialog->objectName() == QLatin1String("templateCreateProjectDialog")
                       && dialog->property("opened").toBool();
            },
            WAIT_MS));
    return dialog;
}

// CREATE NEW PROJECT, once the dialog takes it.
bool acceptDialog()
{
    QQuickItem *accept = nullptr;
    return QTest::qWaitFor([&] { return (accept = windowItem("acceptButton")) && accept->isEnabled(); }, WAIT_MS)
           && clickItem(accept);
}

// The create dialog's SDK drop-down set to the SDK, once it lists it.
bool chooseSdk(const QByteArray &sdkId)
{
    QQuickItem *box = windowItem("sdkBox");
    QVariant index;
    return box
           && QTest::qWaitFor(
               [&] {
                   return QMetaObject::invokeMethod(box, "indexOfId", Q_RETURN_ARG(QVariant, index),
                                                    Q_ARG(QVariant, QString::fromLatin1(sdkId)))
                          && index.toInt() >= 0;
               },
               WAIT_MS)
           && QMetaObject::invokeMethod(box, "choose", Q_ARG(QVariant, index));
}

// The dialog's name and location filled in and CREATE NEW PROJECT pressed once it is enabled;
// true once the dialog has closed.
bool createProject(QObject *dialog, const QString &name, const QString &location)
{
    windowItem("projectNameField")->setProperty("text", name);
    windowItem("locationField")->setProperty("text", location);
    const QPointer<QObject> shown(dialog);
    return acceptDialog()
           && QTest::qWaitFor([&shown] { return !shown || !shown->property("visible").toBool(); }, WAIT_MS);
}

// The registered projects' names once no creation is under way.
QStringList projectsWhenDone()
{
    QAbstractItemModel *rows = projectRows();
    if (!rows || !QTest::qWaitFor([rows] { return rows->rowCount() > 0 && !windowItem("taskCard") && !windowItem("taskRow"); },
                                  DOWNLOAD_MS))
        return {};
    QStringList projects;
    for (int row = 0; row < rows->rowCount(); ++row)
        projects << rows->index(row, 0).data(rows->roleNames().key("name", -1)).toString();
    return projects;
}

// The world that the world meta of the project's world names.
QByteArray worldNamedInMeta(const QString &metaPath)
{
    QFile meta(metaPath);
    if (!meta.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = meta.readAll();
    const int start = text.indexOf("name=\"");
    return start < 0 ? QByteArray() : text.mid(start + 6, text.indexOf('"', start + 6) - start - 6);
}

// The projects' SDK of the service, and its version.
const QByteArray &SDK_ID = SamplesPackFlow::TESSEL;
const QByteArray SDK_VERSION = "2.19.0";

// The popup that shows the item; null when none does.
QObject *popupOf(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->parent() && item->parent()->inherits("QQuickPopup"))
            return item->parent();
    }
    return nullptr;
}

// The card's create dialog filled in as a user would: the location first (the dialog then makes
// the name unique there), then the name, the SDK, the API and, where the version is not installed,
// the folder it goes to; null when it does not open.
QObject *filledCreateDialog(QQuickItem *page, const QString &location, const QString &name,
                            const QString &templates)
{
    QQuickItem *card = shownCard(page, QStringLiteral("templateCard_first-person"));
    QQuickItem *nameField = nullptr;
    if (!card || !clickItem(findItem(card, QStringLiteral("createProjectButton")))
        || !QTest::qWaitFor([&] { return (nameField = windowItem("projectNameField")) != nullptr; }, WAIT_MS))
        return nullptr;
    windowItem("locationField")->setProperty("text", location);
    nameField->setProperty("text", name);
    if (!chooseSdk(SDK_ID))
        return nullptr;
    // C++, whose application runs without dotnet.
    QQuickItem *api = windowItem("apiBox");
    int cpp = -1;
    if (!api || !QMetaObject::invokeMethod(api, "find", Q_RETURN_ARG(int, cpp), Q_ARG(QString, QStringLiteral("C++ (CMake)")))
        || cpp < 0 || !api->setProperty("currentIndex", cpp))
        return nullptr;
    QQuickItem *folder = windowItem("templatePathField");
    if (folder && folder->isVisible())
        folder->setProperty("text", templates);
    return popupOf(nameField);
}

// The templates page shown again; null when it does not come.
QQuickItem *templatePageAgain()
{
    QQuickItem *page = nullptr;
    if (activatePage(QStringLiteral("templates")))
        static_cast<void>(QTest::qWaitFor([&] { return (page = windowItem("templateView")) != nullptr; }, WAIT_MS));
    return page;
}

void closeVersionMenu()
{
    if (QObject *menu = popupOf(windowItem("versionList")))
        QMetaObject::invokeMethod(menu, "close");
    static_cast<void>(QTest::qWaitFor([] { return !windowItem("versionList"); }, WAIT_MS));
}

// The form scrolled to its end, as the wheel would.
void scrollToEnd(QQuickItem *form)
{
    form->setProperty("contentY", std::max(0.0, form->property("contentHeight").toReal() - form->height()));
}

// Whether the item stands whole inside the rectangle of the scene.
bool standsInside(QQuickItem *item, const QRectF &area)
{
    return item && item->isVisible() && area.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class tst_TemplateFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        QVERIFY(m_files.isValid());
        qputenv("FAKE_PROGRAM_LOG", QFile::encodeName(m_runs));
        const QString error = Fakes::prepareProgramRun(m_service, m_mirrors);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Each function starts signed in with nothing installed and none of the folders it chooses made,
    // whatever the one before left, and the service with only its newer offers refused.
    void init()
    {
        m_service.server().switches().clear();
        Fakes::refuseNewerOffers(m_service);
        QFile::remove(m_runs);
        QVERIFY(Fakes::forgetProgramRuns());
        for (const QFileInfo &folder : QDir(m_files.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY(QDir(folder.filePath()).removeRecursively());
        QVERIFY(Fakes::storeSignedInSession(m_service, QStringLiteral("developer")));
        QVERIFY(Fakes::hideWelcomeScreen());
    }

    // Signed in without a project, the program shows Templates with a card and its picture per
    // template. First Person's version menu lists the first page's versions for this system and
    // "More..." adds the next pages until none is left. A version downloaded into the chosen folder
    // shows its check mark and is registered there, and its card keeps its picture; Delete takes
    // both away again.
    void aVersionIsDownloadedAndDeletedFromItsCard()
    {
        CommandLine commandLine(m_mirrors);
        App::Launcher launcher(commandLine.argc(), commandLine.argv());
        const QString folder = m_files.filePath(QStringLiteral("chosen"));
        QStringList cards;
        QList<QStringList> pages;
        bool markedInstalled = false;
        bool pictureKept = false;
        QString installedIn;
        bool deleted = false;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            for (const char *name : {"first-person", "vehicle-sim", "empty_cpp"}) {
                QQuickItem *card = waitForItem(page, QStringLiteral("templateCard_") + QLatin1String(name));
                QQuickItem *picture = card ? findItem(card, QStringLiteral("thumbnail")) : nullptr;
                if (picture && QTest::qWaitFor([picture] { return picture->property("status").toInt() == IMAGE_READY; }, WAIT_MS))
                    cards << QLatin1String(name);
            }
            QQuickItem *card = shownCard(page, QStringLiteral("templateCard_first-person"));
            QVERIFY(card);
            QQuickItem *list = openVersionMenu(card);
            QVERIFY(list);
            pages = versionsPageByPage(list);
            QVERIFY(clickItem(versionAction(card)));
            QQuickItem *path = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((path = windowItem("installPathSelector")), WAIT_MS);
            path->setProperty("text", folder);
            QVERIFY(clickItem(windowItem("downloadButton")));
            QTRY_VERIFY_WITH_TIMEOUT(installed(), DOWNLOAD_MS);
            // The download brings no picture of its own: the card keeps the catalogue's.
            QQuickItem *picture = findItem(card, QStringLiteral("thumbnail"));
            pictureKept = picture && !picture->property("source").toUrl().isEmpty()
                          && QTest::qWaitFor([picture] { return picture->property("status").toInt() == IMAGE_READY; },
                                             WAIT_MS);
            QQuickItem *action = versionAction(card);
            QVERIFY(action);
            QQuickItem *row = windowItem(qPrintable("versionRow_" + VERSION));
            markedInstalled = findItem(row, QStringLiteral("installedMark"))->opacity() == 1.0;
            installedIn = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(QLatin1Char(','));
            QVERIFY(clickItem(action));
            // Delete asks first; its dialog's button deletes.
            QTRY_VERIFY_WITH_TIMEOUT(windowItem("uninstallText"), WAIT_MS);
            QVERIFY(clickItem(windowItem("deleteButton")));
            QTRY_VERIFY_WITH_TIMEOUT(!installed(), DOWNLOAD_MS);
            deleted = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(cards, (QStringList{"first-person", "vehicle-sim", "empty_cpp"}));
        const QStringList firstPage{"2.0.0_12", "2.0.0_9", "2.0.0_5", "2.0.0_3"};
        const QStringList secondPage = firstPage + QStringList{"1.4.0_5", "1.3.0_4", "1.2.0_3", "1.1.0_2"};
        QCOMPARE(pages, (QList<QStringList>{firstPage, secondPage, secondPage + QStringList{"1.0.0_1"}}));
        QVERIFY(markedInstalled);
        QVERIFY(pictureKept);
        QVERIFY2(!installedIn.isEmpty(), "nothing in the chosen folder");
        QVERIFY(deleted);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // CREATE NEW PROJECT on a card's dialog queues the creation, closes the dialog and shows
    // Projects with the creation's row. With neither Tessel 2.21.0 nor First Person's newest
    // version for it installed, the creation downloads both; the project holds the template's own
    // files and its world, named after the project.
    void aProjectCreatedFromACardAppearsOnProjects()
    {
        CommandLine commandLine(m_mirrors);
        App::Launcher launcher(commandLine.argc(), commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("projects"));
        QByteArray chosenVersion;
        bool installedBefore = true;
        bool dialogClosed = false;
        QString shownPage;
        bool taskShown = false;
        QStringList projects;
        bool installedAfter = false;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            QQuickItem *card = shownCard(page, QStringLiteral("templateCard_first-person"));
            QVERIFY(card);
            QObject *dialog = openCreateDialog(page, card);
            QVERIFY(dialog);
            QVERIFY(chooseSdk(TEMPLATES_SDK));
            chosenVersion = dialog->property("templateId").toByteArray();
            installedBefore = sdkInstalled(TEMPLATES_SDK) || installed(chosenVersion);
            dialogClosed = createProject(dialog, QStringLiteral("Runner"), location);
            QObject *view = mainView();
            QVERIFY(view);
            shownPage = view->property("currentId").toString();
            taskShown = QTest::qWaitFor([] { return windowItem("taskCard") || windowItem("taskRow"); }, WAIT_MS);
            projects = projectsWhenDone();
            installedAfter = sdkInstalled(TEMPLATES_SDK) && installed(chosenVersion);
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(chosenVersion, NEWEST_VERSION_ID);
        QVERIFY(!installedBefore);
        QVERIFY(dialogClosed);
        QCOMPARE(shownPage, QStringLiteral("projects"));
        QVERIFY(taskShown);
        QCOMPARE(projects, QStringList{QStringLiteral("Runner")});
        QVERIFY(installedAfter);
        // What only this template ships came with it.
        const QString project = location + QStringLiteral("/Runner");
        QVERIFY(QFileInfo(project + QStringLiteral("/data/first_person/player.node")).isFile());
        QVERIFY(QFileInfo(project + QStringLiteral("/data/Runner.world")).isFile());
        QCOMPARE(worldNamedInMeta(project + QStringLiteral("/data/Runner.world.meta")), QByteArray("Runner.world"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // The empty C++ template comes with Tessel 2.21.0: a project made from it on that SDK, once
    // installed, downloads nothing.
    void aProjectFromTheSdksEmptyTemplateDownloadsNothing()
    {
        CommandLine commandLine(m_mirrors);
        App::Launcher launcher(commandLine.argc(), commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("projects"));
        int downloadsBefore = -1;
        bool pathAsked = true;
        bool dialogClosed = false;
        QStringList projects;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            QVERIFY(SamplesPackFlow::installSdk(TEMPLATES_SDK));
            QTRY_VERIFY_WITH_TIMEOUT(installed(EMPTY_CPP_ID), WAIT_MS);
            downloadsBefore = downloads();
            QQuickItem *card = shownCard(page, QStringLiteral("templateCard_empty_cpp"));
            QVERIFY(card);
            QObject *dialog = openCreateDialog(page, card);
            QVERIFY(dialog);
            QTRY_COMPARE(dialog->property("sdkId").toByteArray(), TEMPLATES_SDK);
            QCOMPARE(dialog->property("templateId").toByteArray(), EMPTY_CPP_ID);
            pathAsked = dialog->property("templatePathShown").toBool();
            dialogClosed = createProject(dialog, QStringLiteral("Plain"), location);
            projects = projectsWhenDone();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(!pathAsked);
        QVERIFY(dialogClosed);
        QCOMPARE(projects, QStringList{QStringLiteral("Plain")});
        QCOMPARE(downloads(), downloadsBefore);
        QVERIFY(QFileInfo(location + QStringLiteral("/Plain/data/Plain.world")).isFile());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // A version held by a queued creation cannot be deleted from its menu until the project is
    // made; the project then runs its application once.
    void aVersionInUseCannotBeDeletedUntilItsProjectIsMade()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("in-use"));
        const QString templates = m_files.filePath(QStringLiteral("in-use-templates"));
        bool usedWhileQueued = false;
        bool deletableWhileUsed = true;
        qreal opacityWhileUsed = 1.0;
        bool deletableAfter = false;
        QStringList runs;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            QVERIFY(SamplesPackFlow::installSdk(SDK_ID));
            const QByteArray id = templateIdFor(FIRST_PERSON, SDK_VERSION, WAIT_MS);
            QVERIFY(!id.isEmpty());
            const QString version = evaluate("Template.getTemplateVersion(\"" + id + "\")").toString();
            evaluate("Template.install(\"" + id + "\", \"" + templates.toUtf8() + "\")");
            QTRY_VERIFY_WITH_TIMEOUT(evaluate("Template.isTemplateInstalled(\"" + id + "\")").toBool(), DOWNLOAD_MS);
            QObject *dialog = filledCreateDialog(page, location, QStringLiteral("Climber"), templates);
            QVERIFY(dialog);
            QCOMPARE(dialog->property("templateId").toByteArray(), id);
            {
                // The project task waits while the version is held.
                Fakes::HeldQueue held(DOWNLOAD_MS);
                QVERIFY(held.isHolding());
                QVERIFY(acceptDialog());
                usedWhileQueued = QTest::qWaitFor([&] { return versionInUse(FIRST_PERSON, id); }, WAIT_MS);
                page = templatePageAgain();
                QVERIFY(page);
                QQuickItem *action = versionAction(shownCard(page, QStringLiteral("templateCard_first-person")), version);
                QVERIFY(action);
                deletableWhileUsed = action->isEnabled();
                opacityWhileUsed = action->opacity();
                QCOMPARE(action->property("text").toString(), QStringLiteral("Delete"));
                closeVersionMenu();
            }
            QAbstractItemModel *rows = projectRows();
            QVERIFY(rows);
            const int typeRole = rows->roleNames().key("type", -1);
            QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() == 1 && rows->index(0, 0).data(typeRole).toString() == "project"
                                         && !versionInUse(FIRST_PERSON, id),
                                     DOWNLOAD_MS);
            QQuickItem *action = versionAction(shownCard(page, QStringLiteral("templateCard_first-person")), version);
            QVERIFY(action);
            deletableAfter = action->isEnabled() && action->opacity() == 1.0;
            closeVersionMenu();

            QVERIFY(activatePage(QStringLiteral("projects")));
            QQuickItem *run = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((run = windowItem("runButton")) && run->isVisible() && run->isEnabled(), WAIT_MS);
            QVERIFY(clickItem(run));
            const auto projectRuns = [this] {
                QStringList found;
                for (const Fakes::ProgramRun &recorded : Fakes::readProgramRuns(m_runs)) {
                    if (recorded.program == QLatin1String("Climber_x64"))
                        found << recorded.workingFolder;
                }
                return found;
            };
            QTRY_VERIFY_WITH_TIMEOUT(!projectRuns().isEmpty(), WAIT_MS);
            runs = projectRuns();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(usedWhileQueued);
        QVERIFY(!deletableWhileUsed);
        QCOMPARE(opacityWhileUsed, 0.4);
        QVERIFY(deletableAfter);
        QCOMPARE(runs, QStringList{location + QStringLiteral("/Climber/bin")});
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // The service refusing the version's download fails the creation with the projects page's
    // message: no folder, no project, the version neither installed nor in use. (An HTTP error
    // status would be the host's failure, which downloads wait out.)
    void aRefusedTemplateDownloadFailsTheCreation()
    {
        m_service.addSwitch(LocalService::Switch::serviceError(LocalService::Code::Unexpected,
                                                               QStringLiteral("Package unavailable"))
                                .onPath("/downloadTemplate"));
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("refused"));
        const QString templates = m_files.filePath(QStringLiteral("refused-templates"));
        QStringList messages;
        int rowsLeft = -1;
        bool registered = true;
        bool used = true;
        bool versionInstalled = true;
        driver() = [&] {
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            const std::unique_ptr<QObject> seen = messageRecorder();
            QVERIFY(seen);
            const QByteArray id = templateIdFor(FIRST_PERSON, SDK_VERSION, WAIT_MS);
            QVERIFY(!id.isEmpty());
            QVERIFY(filledCreateDialog(page, location, QStringLiteral("Runner"), templates));
            QVERIFY(acceptDialog());
            QTRY_VERIFY_WITH_TIMEOUT(!seen->property("texts").toStringList().isEmpty(), DOWNLOAD_MS);
            messages = seen->property("texts").toStringList();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(rows);
            QTRY_COMPARE(rows->rowCount(), 0);
            rowsLeft = rows->rowCount();
            registered = launcher.projectManager()->findByPath(location + QStringLiteral("/Runner")).has_value();
            used = versionInUse(FIRST_PERSON, id);
            versionInstalled = evaluate("Template.isTemplateInstalled(\"" + id + "\")").toBool();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(messages, QStringList{QStringLiteral(
                               "Project Creation Failed: The SDK or template the project needs could not be downloaded.")});
        QCOMPARE(rowsLeft, 0);
        QVERIFY(!registered);
        QVERIFY(!used);
        QVERIFY(!versionInstalled);
        QCOMPARE(entries(location), QStringList());
    }

    // CANCEL on the creation's card while its downloads run, or while the service never answers
    // them and the creation never learns its total: no row, no folder, no project, the version not
    // in use; the downloads that the creation started are gone from the queue with their part
    // files and the folder they made, and the version is not installed.
    void aCreationCancelledDuringItsDownloadsLeavesNothing_data()
    {
        QTest::addColumn<bool>("hung");
        QTest::newRow("version-downloading") << false;
        QTest::newRow("downloads-hung") << true;
    }

    void aCreationCancelledDuringItsDownloadsLeavesNothing()
    {
        QFETCH(bool, hung);
        if (hung) {
            m_service.addSwitch(LocalService::Switch::hang().onPath("/downloadSdk"));
            m_service.addSwitch(LocalService::Switch::hang().onPath("/downloadTemplate"));
        } else {
            m_service.addSwitch(LocalService::Switch::throttle(64, 200ms).onPath("/downloadTemplate"));
        }
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("cancelled"));
        const QString templates = m_files.filePath(QStringLiteral("cancelled-templates"));
        bool downloading = false;
        bool cancelEnabled = false;
        int rowsLeft = -1;
        bool registered = true;
        bool used = true;
        int downloadsLeft = -1;
        bool versionInstalled = true;
        driver() = [&] {
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            auto *downloads = evaluate("TaskQueue.downloadTaskModel").value<QAbstractItemModel *>();
            QVERIFY(downloads);
            const QByteArray id = templateIdFor(FIRST_PERSON, SDK_VERSION, WAIT_MS);
            QVERIFY(!id.isEmpty());
            QVERIFY(filledCreateDialog(page, location, QStringLiteral("Runner"), templates));
            QVERIFY(acceptDialog());
            downloading = QTest::qWaitFor(
                [&] { return hung ? templateAsked() : Fakes::partialDownloadSize(templates) > 0; }, DOWNLOAD_MS);
            // The SDK's download, not held, may have ended by now.
            QTRY_COMPARE_WITH_TIMEOUT(downloads->rowCount(), hung ? 2 : 1, WAIT_MS);
            QQuickItem *cancel = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((cancel = windowItem("cancelTaskButton")) && cancel->isVisible(), WAIT_MS);
            cancelEnabled = QTest::qWaitFor([cancel] { return cancel->isEnabled(); }, 3000);
            QVERIFY(clickItem(cancel));
            QAbstractItemModel *rows = projectRows();
            QVERIFY(rows);
            QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), 0, WAIT_MS);
            rowsLeft = rows->rowCount();
            registered = launcher.projectManager()->findByPath(location + QStringLiteral("/Runner")).has_value();
            used = versionInUse(FIRST_PERSON, id);
            QTRY_COMPARE_WITH_TIMEOUT(downloads->rowCount(), 0, WAIT_MS);
            downloadsLeft = downloads->rowCount();
            versionInstalled = evaluate("Template.isTemplateInstalled(\"" + id + "\")").toBool();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(downloading);
        QVERIFY(cancelEnabled);
        QCOMPARE(rowsLeft, 0);
        QVERIFY(!registered);
        QVERIFY(!used);
        QCOMPARE(entries(location), QStringList());
        QCOMPARE(downloadsLeft, 0);
        QVERIFY(!QFileInfo::exists(templates));
        QVERIFY(!versionInstalled);
    }

    // A project name whose folder holds the user's files: the dialog says so on the folder line
    // before CREATE, which stays off, keeps its fields and stays open; nothing is queued and the
    // folder is as it was.
    void aNonEmptyProjectFolderIsRefusedInTheDialog()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("taken"));
        QVERIFY(Fakes::writeFile(location + QStringLiteral("/Runner/notes.txt"), "mine\n"));
        const QStringList before = Fakes::snapshotTree(location);
        QString warning;
        QString nameKept;
        bool stillOpen = false;
        int rowsAfter = -1;
        driver() = [&] {
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            QVERIFY(!templateIdFor(FIRST_PERSON, SDK_VERSION, WAIT_MS).isEmpty());
            QVERIFY(filledCreateDialog(page, location, QStringLiteral("Runner"), m_files.filePath(QStringLiteral("taken-templates"))));
            QQuickItem *line = windowItem("projectFolderWarning");
            QVERIFY(line);
            QTRY_VERIFY(!line->property("text").toString().isEmpty());
            warning = line->property("text").toString();
            QQuickItem *accept = windowItem("acceptButton");
            QVERIFY(accept && !accept->isEnabled());
            QQuickItem *name = windowItem("projectNameField");
            stillOpen = name && name->isVisible();
            nameKept = name ? name->property("text").toString() : QString();
            QAbstractItemModel *rows = projectRows();
            QVERIFY(rows);
            rowsAfter = rows->rowCount();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(warning, QStringLiteral("Target project location is not empty"));
        QVERIFY(stillOpen);
        QCOMPARE(nameKept, QStringLiteral("Runner"));
        QCOMPARE(rowsAfter, 0);
        QCOMPARE(Fakes::snapshotTree(location), before);
    }

    // In the smallest window the program allows, the dialog's form scrolls inside it with every
    // advanced setting shown: Advanced Settings, CANCEL and CREATE NEW PROJECT stay inside the
    // window, where a click reaches them, and the project is made.
    void advancedSettingsKeepTheButtonsInTheSmallestWindow()
    {
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("smallest"));
        bool featuresShown = false;
        bool buttonsInside = false;
        bool lastFeatureInside = false;
        bool dialogClosed = false;
        QStringList projects;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            QQuickWindow *window = page->window();
            window->resize(window->minimumSize());
            QTRY_COMPARE(window->size(), window->minimumSize());
            QVERIFY(!templateIdFor(FIRST_PERSON, SDK_VERSION, WAIT_MS).isEmpty());
            QObject *dialog = filledCreateDialog(page, location, QStringLiteral("Runner"),
                                                 m_files.filePath(QStringLiteral("smallest-templates")));
            QVERIFY(dialog);
            QQuickItem *form = windowItem("formScroll");
            QVERIFY(form);
            scrollToEnd(form);
            QQuickItem *advanced = windowItem("advancedSettings");
            const auto shown = [form] { return form->mapRectToScene(QRectF(0, 0, form->width(), form->height())); };
            QTRY_VERIFY(standsInside(advanced, shown()));
            QVERIFY(clickItem(advanced));
            QQuickItem *features = windowItem("featuresSection");
            featuresShown = QTest::qWaitFor([&] { return features && features->isVisible(); }, WAIT_MS);
            scrollToEnd(form);
            QTest::qWait(100);
            lastFeatureInside = standsInside(windowItem("pluginsButton"), shown());
            const QRectF inWindow(0, 0, window->width(), window->height());
            buttonsInside = standsInside(windowItem("cancelButton"), inWindow)
                            && standsInside(windowItem("acceptButton"), inWindow);
            const QPointer<QObject> open(dialog);
            dialogClosed = acceptDialog()
                           && QTest::qWaitFor([&open] { return !open || !open->property("visible").toBool(); }, WAIT_MS);
            projects = projectsWhenDone();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(featuresShown);
        QVERIFY(lastFeatureInside);
        QVERIFY(buttonsInside);
        QVERIFY(dialogClosed);
        QCOMPARE(projects, QStringList{QStringLiteral("Runner")});
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Killed while the version of its creation downloads: the next start issues the saved request
    // again, which makes the project once, and the version is no longer in use.
    void aCreationKilledDuringTheTemplateDownloadCompletesAtTheNextStart()
    {
        QCoreApplication app(m_commandLine.argc(), m_commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("killed"));
        const QString templates = m_files.filePath(QStringLiteral("killed-templates"));
        QVERIFY(QDir().mkpath(location));
        QProcessEnvironment fromTemplate;
        fromTemplate.insert(QStringLiteral("PROJECTFLOW_TEMPLATE"), QString::fromLatin1(FIRST_PERSON));
        fromTemplate.insert(QStringLiteral("PROJECTFLOW_TEMPLATE_PATH"), templates);
        m_service.addSwitch(LocalService::Switch::throttle(64, 200ms).onPath("/downloadTemplate"));
        QVERIFY(m_child.killWhen("create", location, [&](const Announced &announced) {
            return announced.contains("validated") && Fakes::partialDownloadSize(templates) > 1024;
        }, fromTemplate));
        m_service.server().switches().clear();
        const Announced next = m_child.run("resume", location, fromTemplate);
        QVERIFY2(next.contains("finished"), qPrintable(next.lines().join('\n')));
        QCOMPARE(next.rows(), QStringList{"row project My_Game My Game true"});
        QVERIFY2(next.lines().contains(QStringLiteral("in use false")), qPrintable(next.lines().join('\n')));
        QCOMPARE(QDir(location).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"My_Game"});
        QVERIFY(QFileInfo(location + QStringLiteral("/My_Game/data/first_person/player.node")).isFile());
    }

    // Signed out and in again while the version downloads, the creation has its card in the new
    // session. There the service fails the download's resumption: the card says that the service
    // answered with an error, under its own figure. Once the service answers again the project is
    // made.
    void aCreationHeldByAServiceErrorKeepsItsCardInTheNextSession()
    {
        m_service.addSwitch(LocalService::Switch::throttle(64, 200ms).onPath("/downloadTemplate"));
        ProgramLauncher launcher(m_commandLine.argc(), m_commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("waiting"));
        const QString templates = m_files.filePath(QStringLiteral("waiting-templates"));
        QString titleInNextSession;
        QString waitingStep;
        QStringList projects;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            QVERIFY(!templateIdFor(FIRST_PERSON, SDK_VERSION, WAIT_MS).isEmpty());
            QVERIFY(filledCreateDialog(page, location, QStringLiteral("Runner"), templates));
            QVERIFY(acceptDialog());
            QVERIFY(QTest::qWaitFor([&] { return Fakes::partialDownloadSize(templates) > 0; }, DOWNLOAD_MS));
            // The download goes on in the next session with a request of its own, which fails.
            m_service.addSwitch(LocalService::Switch::status(503).onPath("/downloadTemplate"));

            evaluate("Session.logout(true)");
            QVERIFY(waitForState(App::Application::AuthRequiredState));
            evaluate("Session.login(\"developer\", \"developer\", false)");
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(activatePage(QStringLiteral("projects")));
            QQuickItem *title = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((title = windowItem("taskTitle")), WAIT_MS);
            titleInNextSession = title->property("text").toString();
            QQuickItem *step = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((step = windowItem("taskStep"))
                                         && step->property("text").toString().startsWith("Service error"),
                                     DOWNLOAD_MS);
            // The card puts each part of the line on its own line where they do not fit on one.
            waitingStep = step->property("text").toString().replace(QLatin1Char('\n'), QStringLiteral(" · "));

            m_service.server().switches().clear();
            projects = projectsWhenDone();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY2(titleInNextSession.startsWith(QStringLiteral("Creating Project...")), qPrintable(titleInNextSession));
        QVERIFY2(waitingStep.startsWith(
                 QStringLiteral("Service error, retrying within a minute · Downloading template")),
             qPrintable(waitingStep));
        QCOMPARE(projects, QStringList{QStringLiteral("Runner")});
        QVERIFY(QFileInfo(location + QStringLiteral("/Runner/data/first_person/player.node")).isFile());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

private:
    // Whether the service was asked for a template's download.
    bool templateAsked() const
    {
        const auto requests = m_service.requests();
        return std::any_of(requests.cbegin(), requests.cend(),
                           [](const auto &request) { return request.path == "/downloadTemplate"; });
    }

    // The packages downloaded from the service so far.
    int downloads() const
    {
        int count = 0;
        for (const auto &request : m_service.requests())
            count += request.path.startsWith("/download") ? 1 : 0;
        return count;
    }

    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QString m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
    CommandLine m_commandLine{m_mirrors};
    // The runs of the stand-in programs, which FAKE_PROGRAM_LOG names to the program's children.
    QString m_runs = m_files.filePath(QStringLiteral("runs"));
    ProjectFlowChild m_child{QStringLiteral(PROJECTFLOW_CHILD), m_mirrors, SDK_ID, DOWNLOAD_MS};
};

QTEST_APPLESS_MAIN(tst_TemplateFlow)
#include "tst_templateflow.moc"
