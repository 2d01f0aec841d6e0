// The templates page in the program, run in this process against the local service and its demo
// data: the first page without a project, one card per catalogue template, and a version
// downloaded from its card's version menu into a chosen folder and deleted again. One program a
// process (each test function runs alone).
#include <browser/Application.h>
#include <browser/Launcher.h>

#include "ProgramDriver.h"

#include <fakes/base/Isolation.h>
#include <fakes/localservice/LocalServiceRunner.h>
#include <fakes/localservice/ProgramSetup.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProgramDriver;

namespace {

const QString VERSION = QStringLiteral("1.2.0_3");
const QByteArray VERSION_ID = "template_first-person1.2.0_3linux";
constexpr int DOWNLOAD_MS = 60000;
// Image.Ready of a card's picture.
constexpr int IMAGE_READY = 1;

Q_COREAPP_STARTUP_FUNCTION(postDriver)

// The version row's button in the card's version menu, the menu opened by its button.
QQuickItem *versionAction(QQuickItem *card)
{
    QQuickItem *button = findItem(card, QStringLiteral("versionsMenuButton"));
    if (!clickItem(button))
        return nullptr;
    QQuickItem *row = nullptr;
    static_cast<void>(QTest::qWaitFor([&] { return (row = windowItem(qPrintable("versionRow_" + VERSION))); }, 3000));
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
    auto *content = list->property("contentItem").value<QQuickItem *>();
    list->setProperty("contentY", card->mapToItem(content, QPointF()).y() - 18);
    QTest::qWait(100);
    return findItem(page, name);
}

QAbstractItemModel *projectRows()
{
    return evaluate("Project.projectModel").value<QAbstractItemModel *>();
}

bool installed()
{
    return evaluate("Template.isTemplateInstalled(\"" + VERSION_ID + "\")").toBool();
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
        Fakes::refuseNewerOffers(m_service);
        const QString error = Fakes::prepareProgramRun(m_service, m_mirrors);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(Fakes::storeSignedInSession(m_service, QStringLiteral("developer")));
        QVERIFY(Fakes::hideWelcomeScreen());
    }

    // Signed in without a project, the program shows Templates with a card and its picture per
    // template. A
    // version downloaded into the chosen folder shows its check mark and is registered there;
    // Delete takes both away again.
    void aVersionIsDownloadedAndDeletedFromItsCard()
    {
        CommandLine commandLine(m_mirrors);
        App::Launcher launcher(commandLine.argc(), commandLine.argv());
        const QString folder = m_files.filePath(QStringLiteral("chosen"));
        QStringList cards;
        bool markedInstalled = false;
        QString installedIn;
        bool deleted = false;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            for (const char *name : {"first-person", "vehicle-sim", "empty"}) {
                QQuickItem *card = waitForItem(page, QStringLiteral("templateCard_") + QLatin1String(name));
                QQuickItem *picture = card ? findItem(card, QStringLiteral("thumbnail")) : nullptr;
                if (picture && QTest::qWaitFor([picture] { return picture->property("status").toInt() == IMAGE_READY; }, WAIT_MS))
                    cards << QLatin1String(name);
            }
            QQuickItem *card = shownCard(page, QStringLiteral("templateCard_first-person"));
            QVERIFY(card);
            QVERIFY(clickItem(versionAction(card)));
            QQuickItem *path = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((path = windowItem("installPathSelector")), WAIT_MS);
            path->setProperty("text", folder);
            QVERIFY(clickItem(windowItem("downloadButton")));
            QTRY_VERIFY_WITH_TIMEOUT(installed(), DOWNLOAD_MS);
            QQuickItem *action = versionAction(card);
            QVERIFY(action);
            QQuickItem *row = windowItem(qPrintable("versionRow_" + VERSION));
            markedInstalled = findItem(row, QStringLiteral("installedMark"))->opacity() == 1.0;
            installedIn = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(QLatin1Char(','));
            QVERIFY(clickItem(action));
            QTRY_VERIFY_WITH_TIMEOUT(!installed(), DOWNLOAD_MS);
            deleted = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QCOMPARE(cards, (QStringList{"first-person", "vehicle-sim", "empty"}));
        QVERIFY(markedInstalled);
        QVERIFY2(!installedIn.isEmpty(), "nothing in the chosen folder");
        QVERIFY(deleted);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // CREATE NEW PROJECT on a card's dialog queues the creation, closes the dialog and shows
    // Projects with the creation's row, which becomes the project once the SDK and the template
    // version it needs are downloaded; the project holds the template's own files.
    void aProjectCreatedFromACardAppearsOnProjects()
    {
        CommandLine commandLine(m_mirrors);
        App::Launcher launcher(commandLine.argc(), commandLine.argv());
        const QString location = m_files.filePath(QStringLiteral("projects"));
        bool dialogClosed = false;
        QString shownPage;
        bool taskShown = false;
        QStringList projects;
        QStringList warnings;
        driver() = [&] {
            QmlWarnings recorded;
            QQuickItem *page = readyTemplatePage();
            QVERIFY(page);
            QQuickItem *card = shownCard(page, QStringLiteral("templateCard_first-person"));
            QVERIFY(card);
            QVERIFY(clickItem(findItem(card, QStringLiteral("createProjectButton"))));
            QQuickItem *name = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((name = windowItem("projectNameField")), WAIT_MS);
            name->setProperty("text", QStringLiteral("Runner"));
            windowItem("locationField")->setProperty("text", location);
            QQuickItem *accept = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((accept = windowItem("acceptButton")) && accept->isEnabled(), WAIT_MS);
            QVERIFY(clickItem(accept));
            QTRY_VERIFY_WITH_TIMEOUT(!windowItem("templateCreateProjectDialog"), WAIT_MS);
            dialogClosed = true;
            QObject *view = mainView();
            QVERIFY(view);
            shownPage = view->property("currentId").toString();
            taskShown = QTest::qWaitFor([] { return windowItem("taskCard") || windowItem("taskRow"); }, WAIT_MS);
            QAbstractItemModel *rows = projectRows();
            QVERIFY(rows);
            QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() == 1 && !windowItem("taskCard") && !windowItem("taskRow"),
                                     DOWNLOAD_MS);
            for (int row = 0; row < rows->rowCount(); ++row)
                projects << rows->index(row, 0).data(rows->roleNames().key("name", -1)).toString();
            warnings = QmlWarnings::unexpected();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(dialogClosed);
        QCOMPARE(shownPage, QStringLiteral("projects"));
        QVERIFY(taskShown);
        QCOMPARE(projects, QStringList{QStringLiteral("Runner")});
        // What only this template ships came with it.
        QVERIFY(QFileInfo(location + QStringLiteral("/Runner/data/first_person/player.node")).isFile());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

private:
    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QString m_mirrors = m_files.filePath(QStringLiteral("browser.xml"));
};

QTEST_APPLESS_MAIN(tst_TemplateFlow)
#include "tst_templateflow.moc"
