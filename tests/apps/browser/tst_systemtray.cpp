/*
 * Qt Test cases for App::SystemTray. Its menu holds three enabled entries with no shortcuts, in a
 * fixed order, and that menu is also the icon's context menu. Each trigger of an entry emits show,
 * minimize or quit once, and only a plain click on the icon emits show. The two enabled flags read
 * back independently and follow a window visibility value. Each test builds its own tray, so no
 * state carries over between tests.
 */
#include <browser/SystemTray.h>

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWindow>
#include <QTest>
#include <QSignalSpy>

using App::SystemTray;

class tst_SystemTray : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuEntriesInOrder()
    {
        SystemTray tray;
        // The order matters, because the later tests reach the entries by index: 0 is open, 1 is
        // minimise, 2 is quit.
        const QList<QAction *> actions = tray.menu()->actions();
        QStringList texts;
        for (const QAction *action : actions) {
            texts << action->text();
            QVERIFY(action->isEnabled());
            QVERIFY(action->shortcut().isEmpty());
        }
        QCOMPARE(texts, (QStringList{"Open Quillory", "Minimize to tray", "Quit Quillory"}));
        // The icon must show the very same menu object, not a copy.
        QCOMPARE(tray.icon()->contextMenu(), tray.menu());
    }

    void entriesEmitTheirSignals()
    {
        SystemTray tray;
        QSignalSpy show(&tray, &SystemTray::show);
        QSignalSpy minimize(&tray, &SystemTray::minimize);
        QSignalSpy quit(&tray, &SystemTray::quit);
        const QList<QAction *> actions = tray.menu()->actions();
        actions[0]->trigger();
        actions[1]->trigger();
        // Triggering twice must count twice, so the spy below expects 2 minimize signals.
        actions[1]->trigger();
        actions[2]->trigger();
        QCOMPARE(show.count(), 1);
        QCOMPARE(minimize.count(), 2);
        QCOMPARE(quit.count(), 1);
    }

    void onlyAPlainClickShows_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("shows");
        // Reasons are stored as int because the column is typed int, and are cast back before
        // emitting.
        QTest::newRow("click") << int(QSystemTrayIcon::Trigger) << 1;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 0;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 0;
        QTest::newRow("context") << int(QSystemTrayIcon::Context) << 0;
    }

    void onlyAPlainClickShows()
    {
        QFETCH(int, reason);
        QFETCH(int, shows);
        SystemTray tray;
        QSignalSpy show(&tray, &SystemTray::show);
        // Emitting activated directly needs no real click or visible tray icon.
        Q_EMIT tray.icon()->activated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(show.count(), shows);
    }

    void enabledFlagsReadBack()
    {
        SystemTray tray;
        tray.setMinimizeActionEnabled(false);
        QVERIFY(!tray.minimizeActionEnabled());
        // Changing the minimise flag must leave the other flag at its default, enabled.
        QVERIFY(tray.maximizeActionEnabled());
        tray.setMaximizeActionEnabled(false);
        tray.setMinimizeActionEnabled(true);
        QVERIFY(tray.minimizeActionEnabled());
        QVERIFY(!tray.maximizeActionEnabled());
    }

    void entriesFollowTheWindow_data()
    {
        QTest::addColumn<int>("visibility");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("minimise");
        // A hidden or minimised window enables only the open flag, and every visible state enables
        // only the minimise flag.
        QTest::newRow("hidden") << int(QWindow::Hidden) << true << false;
        QTest::newRow("minimised") << int(QWindow::Minimized) << true << false;
        QTest::newRow("windowed") << int(QWindow::Windowed) << false << true;
        QTest::newRow("maximised") << int(QWindow::Maximized) << false << true;
        QTest::newRow("full screen") << int(QWindow::FullScreen) << false << true;
    }

    void entriesFollowTheWindow()
    {
        QFETCH(int, visibility);
        QFETCH(bool, open);
        QFETCH(bool, minimise);
        SystemTray tray;
        tray.followWindowVisibility(visibility);
        QCOMPARE(tray.maximizeActionEnabled(), open);
        QCOMPARE(tray.minimizeActionEnabled(), minimise);
        // The quit entry at index 2 stays enabled whatever the visibility.
        QVERIFY(tray.menu()->actions().at(2)->isEnabled());
    }
};

// QTEST_MAIN creates the application object that QMenu and QAction need.
QTEST_MAIN(tst_SystemTray)
#include "tst_systemtray.moc"
