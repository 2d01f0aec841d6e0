// The tray icon on a real X server, with and without a notification area (trayer). Run through
// tray-gui-test, which starts the server and the notification area; the first argument says
// whether one is there: "with-tray" or "without-tray".
#include <browser/Application.h>
#include <browser/SystemTray.h>

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>
#include <QTest>
#include <QSignalSpy>

using App::Application;

namespace {

// Set by `main` from its arguments before any test function runs.
bool expectTray = false;

Application *app()
{
    // Valid only because `main` constructs an `Application` before `qExec` runs the tests.
    return static_cast<Application *>(QCoreApplication::instance());
}

// The windows that Qt made for tray icons: small top-level widgets of their own class.
QList<QWidget *> trayIconWindows()
{
    QList<QWidget *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Picks tray icon windows by a class name containing `SystemTrayIcon`, since they are
        // top-level widgets of their own class.
        if (QByteArray(widget->metaObject()->className()).contains("SystemTrayIcon"))
            result << widget;
    }
    return result;
}

// xwininfo's "Parent window id: 0x... " of a window.
QString parentOf(WId window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-tree"), QStringLiteral("-id"), QString::number(window)});
    // Returns an empty string if `xwininfo` does not finish within five seconds or prints no
    // parent line; callers then see no `0x` prefix.
    if (!xwininfo.waitForFinished(5000))
        return {};
    const QString text = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    const int at = text.indexOf(QLatin1String("Parent window id: "));
    if (at < 0)
        return {};
    // Keeps only the part from the marker to the end of that line.
    return text.mid(at).section(QLatin1Char('\n'), 0, 0);
}

QStringList entryTexts(const App::SystemTray &tray)
{
    QStringList texts;
    // Returns the entry texts in menu order, so a comparison also checks their order.
    for (const QAction *action : tray.menu()->actions())
        texts << action->text();
    return texts;
}

} // namespace

class tst_TrayGui : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trayFollowsTheDesktop()
    {
        // `xwininfo` only works on an X server, so the test must run on the xcb platform.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Qt's own view, the application's getter, its `trayAvailable` property and the presence
        // of a tray object must all agree with the argument.
        QCOMPARE(QSystemTrayIcon::isSystemTrayAvailable(), expectTray);
        QCOMPARE(app()->trayAvailable(), expectTray);
        QCOMPARE(app()->property("trayAvailable").toBool(), expectTray);
        QCOMPARE(app()->tray() != nullptr, expectTray);
        if (!expectTray) {
            // Gives a wrongly created icon window time to appear before checking that none exists.
            QTest::qWait(200);
            QVERIFY(trayIconWindows().isEmpty());
            // Nothing to enable; the calls change nothing.
            app()->onVisibilityChanged(QWindow::Hidden);
            return;
        }
        QVERIFY(app()->tray()->icon()->isVisible());
        // Retried because the icon window appears only after the event loop has run.
        QTRY_COMPARE(trayIconWindows().size(), 1);
        QWidget *icon = trayIconWindows().first();
        // Embedded: its parent is a window of the notification area, not the root window.
        QTRY_VERIFY2(parentOf(icon->winId()).startsWith(QLatin1String("Parent window id: 0x"))
                         && !parentOf(icon->winId()).contains(QLatin1String("(the root window)")),
                     qPrintable(parentOf(icon->winId())));
    }

    void entriesFollowTheWindow()
    {
        if (!expectTray)
            QSKIP("no notification area");
        App::SystemTray &tray = *app()->tray();
        // When minimized, only the maximize entry is enabled; when maximized, the reverse holds.
        app()->onVisibilityChanged(QWindow::Minimized);
        QVERIFY(tray.maximizeActionEnabled());
        QVERIFY(!tray.minimizeActionEnabled());
        app()->onVisibilityChanged(QWindow::Maximized);
        QVERIFY(!tray.maximizeActionEnabled());
        QVERIFY(tray.minimizeActionEnabled());
    }

    void trayEntriesReachTheApplication()
    {
        if (!expectTray)
            QSKIP("no notification area");
        App::SystemTray &tray = *app()->tray();
        QSignalSpy show(app(), &Application::show);
        QSignalSpy minimize(app(), &Application::minimize);
        // Entries 0 and 1 and the two icon activations together must produce two `show` signals
        // and one `minimize`.
        tray.menu()->actions().at(0)->trigger();
        tray.menu()->actions().at(1)->trigger();
        Q_EMIT tray.icon()->activated(QSystemTrayIcon::Trigger);
        Q_EMIT tray.icon()->activated(QSystemTrayIcon::DoubleClick);
        QCOMPARE(show.count(), 2);
        QCOMPARE(minimize.count(), 1);

        // The quit entry asks for a close, so the quit rules apply.
        QSignalSpy blocked(app(), &Application::closeBlocked);
        // With quitting blocked, the quit entry must end in `closeBlocked`. That signal may arrive
        // later, so the count is retried.
        app()->blockQuit();
        tray.menu()->actions().at(2)->trigger();
        QTRY_COMPARE(blocked.count(), 1);
        // Restores quitting for any test that follows.
        app()->unblockQuit();
    }

    void aLanguageSwitchRetranslatesTheTray()
    {
        if (!expectTray)
            QSKIP("no notification area");
        // The entries must be retranslated at once, since the texts are compared without waiting.
        app()->switchToLanguage(QStringLiteral("ar"));
        QCOMPARE(entryTexts(*app()->tray()),
                 (QStringList{QStringLiteral("فتح Quillory"), QStringLiteral("تصغير إلى منطقة الإشعارات"),
                              QStringLiteral("إنهاء Quillory")}));
        app()->switchToLanguage(QStringLiteral("en"));
        QCOMPARE(entryTexts(*app()->tray()),
                 (QStringList{"Open Quillory", "Minimize to tray", "Quit Quillory"}));
    }
};

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Both tray arguments are removed so that `QTest` does not read them as test function names.
    expectTray = arguments.removeAll(QStringLiteral("with-tray")) > 0;
    arguments.removeAll(QStringLiteral("without-tray"));

    // Including the process ID keeps concurrent runs from sharing an application name.
    QCoreApplication::setApplicationName(
        QStringLiteral("tst_traygui_%1").arg(QCoreApplication::applicationPid()));
    QCoreApplication::setOrganizationName(QStringLiteral("quillory-tests"));
    // `Application` gets only the program name; the remaining arguments go to `qExec` alone.
    int count = 1;
    Application application(count, argv);
    tst_TrayGui test;
    return QTest::qExec(&test, arguments);
}

#include "tst_traygui.moc"
