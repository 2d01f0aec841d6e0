// The folder chooser on a real X server without a window manager (own-x-server), the program running
// in this process through its composition root. The pointer is the X server's own (xdotool):
// clicks reach the program through the display, as a user's do, so a window that lost the
// keyboard or a popup whose modality was not given back would swallow them.
#include "ProgramDriver.h"

#include <browser/Launcher.h>

#include <fakes/base/Isolation.h>
#include <fakes/fs/FileTree.h>
#include <fakes/localservice/LocalServiceRunner.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <vector>

using namespace ProgramDriver;

namespace {

Q_COREAPP_STARTUP_FUNCTION(postDriver)

// A click of the X server's pointer at a point of the screen.
bool clickAt(const QPoint &point)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                              QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")})
           == 0;
}

bool click(QQuickItem *item)
{
    return item && item->isVisible() && item->isEnabled()
           && clickAt(item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

bool click(QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled()
           && clickAt(widget->mapToGlobal(widget->rect().center()));
}

QQuickItem *itemOf(QObject *popup, const char *name)
{
    auto *content = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    return content ? findItem(content, QLatin1String(name)) : nullptr;
}

bool isShown(QObject *popup)
{
    return popup && popup->property("opened").toBool();
}

// Puts aside the dialogs of the start (the update offer, the new-SDK popup), which wait their
// turn one behind the other, until none has come for a while.
bool dismissStartDialogs()
{
    QQuickItem *center = windowItem("messageCenter");
    if (!center)
        return false;
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer total;
    total.start();
    while (quiet.elapsed() < 2000) {
        if (total.elapsed() > WAIT_MS)
            return false;
        const QJSValue current = center->property("current").value<QJSValue>();
        if (current.isObject()) {
            QObject *dialog = current.property(QStringLiteral("dialog")).toQObject();
            if (!dialog)
                dialog = center->property("popup").value<QObject *>();
            QMetaObject::invokeMethod(dialog, "close");
            quiet.restart();
        }
        QTest::qWait(50);
    }
    return true;
}

// Answers the folder chooser, once it shows, with a click on one of its buttons. The chooser runs
// an event loop of its own inside the click that opened it: the answer comes from a timer.
class ChooserAnswer : public QObject
{
public:
    explicit ChooserAnswer(QDialogButtonBox::StandardButton button)
        : m_button(button)
    {
        connect(&m_timer, &QTimer::timeout, this, &ChooserAnswer::look);
        m_timer.start(50);
    }

    bool answered() const { return m_answered; }
    QString directory() const { return m_directory; }

private:
    void look()
    {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser || !chooser->windowHandle() || !chooser->windowHandle()->isExposed())
            return;
        auto *box = chooser->findChild<QDialogButtonBox *>();
        QPushButton *button = box ? box->button(m_button) : nullptr;
        m_timer.stop();
        m_directory = chooser->directory().absolutePath();
        m_answered = click(button);
    }

    const QDialogButtonBox::StandardButton m_button;
    QTimer m_timer;
    bool m_answered = false;
    QString m_directory;
};

// Opens the chooser with a click on the button beside the field and answers it; true once the
// chooser has closed.
bool chooseWith(QQuickItem *chooseButton, ChooserAnswer &answer)
{
    return click(chooseButton)
           && QTest::qWaitFor([&answer] { return answer.answered() && !QApplication::activeModalWidget(); },
                              WAIT_MS);
}

} // namespace

class tst_FolderChooserX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QUILLORY_REQUIRE_ISOLATED_HOME();
        QVERIFY2(qgetenv("QT_QPA_PLATFORM") == "xcb", "runs on an X server without a window manager");
        QCoreApplication::setApplicationName(QStringLiteral("browser"));
        QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
        QVERIFY2(m_service.isRunning(), qPrintable(m_service.errorString()));
        QVERIFY(Fakes::writeFile(m_files.filePath(QStringLiteral("browser.xml")),
                                 QStringLiteral("<browser><api><mirror id=\"local\" name=\"Local\"><host>%1</host>"
                                                "</mirror></api></browser>")
                                     .arg(m_service.url().toString())
                                     .toUtf8()));
        // Signed in by an earlier run, without the welcome.
        const QJsonObject session{{"authid", QString::fromLatin1(m_service.signIn(QStringLiteral("demo")))},
                                  {"username", "demo"}};
        const QJsonObject settings{{"show-welcome-screen", false}};
        const QString config = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                   .filePath(QStringLiteral("brakmor/browser.json"));
        QVERIFY(Fakes::writeFile(
            config, QJsonDocument(QJsonObject{{"session", session}, {"browser-settings", settings}}).toJson()));
    }

    // Cancelling the chooser of the install folder gives the dialog back: the first click on
    // INSTALL installs.
    void cancelledChooserThenInstallInstalls()
    {
        App::Launcher launcher(m_argc, m_argv.data());
        bool opened = false;
        bool cancelled = false;
        bool closedByInstall = false;
        int rowsBefore = -1;
        int rowsAfter = -1;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(dismissStartDialogs());
            // The window opens on the projects page.
            QVERIFY(activatePage(QStringLiteral("sdks")));
            QQuickItem *page = windowItem("sdkPage");
            QVERIFY(page);
            QVERIFY(click(findItem(page, QStringLiteral("addSdkButton"))));
            QPointer<QObject> dialog = page->property("addSdkDialog").value<QObject *>();
            opened = QTest::qWaitFor([&dialog] { return isShown(dialog); }, WAIT_MS);
            QVERIFY(opened);

            ChooserAnswer answer(QDialogButtonBox::Cancel);
            cancelled = chooseWith(itemOf(dialog, "chooseButton"), answer);
            QVERIFY(cancelled);
            QVERIFY(isShown(dialog));
            rowsBefore = evaluate("Sdk.packageModel.rowCount()").toInt();
            QVERIFY(click(itemOf(dialog, "installButton")));
            closedByInstall = QTest::qWaitFor([&dialog] { return !isShown(dialog); }, 5000);
            rowsAfter = evaluate("Sdk.packageModel.rowCount()").toInt();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(opened);
        QVERIFY(cancelled);
        QVERIFY2(closedByInstall, "the click on INSTALL was lost");
        QCOMPARE(rowsAfter, rowsBefore + 1);
    }

    // A folder chosen in the options' chooser shows in the field, and the first click on APPLY
    // keeps it and closes the options.
    void chosenFolderThenApplyCloses()
    {
        App::Launcher launcher(m_argc, m_argv.data());
        QString chosen;
        QString fieldText;
        bool closedByApply = false;
        QString stored;
        driver() = [&] {
            QVERIFY(waitForState(App::Application::ReadyState));
            QVERIFY(dismissStartDialogs());
            QQuickItem *slot = windowItem("optionsSlot");
            QVERIFY(slot);
            slot->setProperty("active", true);
            QPointer<QObject> options = slot->property("item").value<QObject *>();
            QVERIFY(QTest::qWaitFor([&options] { return isShown(options); }, WAIT_MS));

            QQuickItem *storage = itemOf(options, "storagePath");
            QVERIFY(storage);
            ChooserAnswer answer(QDialogButtonBox::Open);
            QVERIFY(chooseWith(findItem(storage, QStringLiteral("chooseButton")), answer));
            chosen = answer.directory();
            fieldText = storage->property("text").toString();
            QVERIFY(click(itemOf(options, "applyButton")));
            closedByApply = QTest::qWaitFor([&options] { return !isShown(options); }, 5000);
            stored = evaluate("Settings.storagePath").toString();
            QCoreApplication::quit();
        };
        QCOMPARE(launcher.exec(), 0);
        QVERIFY(!chosen.isEmpty());
        QCOMPARE(QDir(fieldText).absolutePath(), chosen);
        QVERIFY2(closedByApply, "the click on APPLY was lost");
        QCOMPARE(QDir(stored).absolutePath(), chosen);
    }

private:
    Fakes::LocalServiceRunner m_service;
    QTemporaryDir m_files;
    QByteArray m_program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toUtf8();
    QByteArray m_configOption = "--config";
    QByteArray m_mirrorsArgument = m_files.filePath(QStringLiteral("browser.xml")).toUtf8();
    int m_argc = 3;
    std::vector<char *> m_argv{m_program.data(), m_configOption.data(), m_mirrorsArgument.data(), nullptr};
};

QTEST_APPLESS_MAIN(tst_FolderChooserX11)

#include "tst_folderchooserx11.moc"
