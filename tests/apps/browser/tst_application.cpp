/*
 * Tests the Application object that main builds before the tests run: its build constants, its
 * state changes, how a close waits on quit blocks and running jobs, the language switch and unique
 * file names. Every test reaches that one instance through app(), and resets the state, the
 * want-quit flag and any quit blocks it changes, because later tests share them. Closing is
 * exercised by running the application's own event loop with runUntilQuit, which tells a quit by
 * the application apart from a timeout. Test order matters: the first test reads the locale before
 * any switch has happened.
 */
#include <browser/Application.h>
#include <browser/SystemTray.h>

#include <tbb/Job.h>
#include <tbb/Queue.h>

#include <QAction>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <condition_variable>
#include <mutex>

using App::Application;

namespace {

// A job that stays on a worker thread until released.
class HeldJob : public Tbb::Job
{
public:
    // Blocks the worker thread until release sets the flag. The predicate form of wait copes with
    // spurious wakeups and with a release that comes before run starts.
    void run(Tbb::JobPtr, Tbb::Thread *) override
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_released; });
    }

    // May be called more than once, as the tests do from a timer and again from a scope guard; the
    // later calls change nothing.
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
};

// Runs the application's event loop until the application quits it (0) or the time is up (1).
// Only the application's own loop can be run again after a quit.
int runUntilQuit(int timeoutMs)
{
    QTimer timer;
    timer.setSingleShot(true);
    // Exit code 1 marks the timeout, so it can be told apart from the 0 that the application's own
    // quit gives.
    QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timer.start(timeoutMs);
    // exec returns the code of whichever exit comes first. The timer is a local, so it is
    // destroyed, and so stopped, on return.
    return QCoreApplication::exec();
}

// These are the two results runUntilQuit can give.
constexpr int QUITS = 0;
constexpr int STAYS = 1;

Application *app()
{
    // The QCoreApplication instance is the Application that main builds, so this cast holds in
    // every test.
    return static_cast<Application *>(QCoreApplication::instance());
}

} // namespace

class tst_Application : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: nothing has switched the language yet.
    void localeBeforeAnySwitchIsTheDefault() { QCOMPARE(app()->getCurrentLocale(), QLocale()); }

    void buildConstants()
    {
        QVERIFY(app()->isPrimary());
        QCOMPARE(app()->instanceId(), 0u);
        QCOMPARE(app()->browserVersion(), QStringLiteral("2.1.5"));
        QCOMPARE(app()->buildNumber(), QStringLiteral("12848"));
        QCOMPARE(app()->gitBranch(), QStringLiteral("master"));
        QCOMPARE(app()->gitCommit(), QStringLiteral("0f429d52"));
        QCOMPARE(app()->os(), App::Os::Linux);
        QVERIFY(!app()->devtoolsEnabled());
    }

    // The offscreen platform has no notification area.
    void withoutATrayTheEntryCallsChangeNothing()
    {
        // With no tray there is nothing for these calls to show; they only have to return.
        QVERIFY(!app()->trayAvailable());
        QVERIFY(!app()->tray());
        app()->onVisibilityChanged(QWindow::Hidden);
        app()->onVisibilityChanged(QWindow::Windowed);
    }

    void stateChangesAreSignalledOnce()
    {
        QSignalSpy changed(app(), &Application::stateChanged);
        QCOMPARE(app()->state(), Application::NotReadyState);
        app()->setState(Application::InitializingState);
        // Setting the same state a second time emits nothing: two calls give one signal.
        app()->setState(Application::InitializingState);
        QCOMPARE(changed.count(), 1);
        // The state property can also be written through the meta-object, and a write there
        // signals just as setState does.
        QVERIFY(app()->setProperty("state", Application::ReadyState));
        QCOMPARE(app()->state(), Application::ReadyState);
        QCOMPARE(changed.count(), 2);
        // Puts the starting state back so that later tests find it unchanged.
        app()->setState(Application::NotReadyState);
    }

    void closingWithNothingHeldQuits()
    {
        QSignalSpy blocked(app(), &Application::closeBlocked);
        // With nothing holding it, the close ends the loop with 0 well before the one-second
        // timer, and closeBlocked is never emitted.
        app()->closeApplication();
        QCOMPARE(runUntilQuit(1000), QUITS);
        QCOMPARE(blocked.count(), 0);
    }

    void aBlockHoldsTheQuitUntilItIsReleased()
    {
        QSignalSpy blocked(app(), &Application::closeBlocked);
        // While a block is held, the close only emits closeBlocked, and the loop runs on until the
        // 50 ms timer ends it with 1.
        app()->blockQuit();
        app()->closeApplication();
        QCOMPARE(runUntilQuit(50), STAYS);
        QCOMPARE(blocked.count(), 1);

        // With want-quit set, releasing the block 10 ms into the loop lets it end with 0. The flag
        // is reset afterwards so later tests start from a plain close.
        app()->setWantQuit(true);
        QTimer::singleShot(10, app(), &Application::unblockQuit);
        QCOMPARE(runUntilQuit(1000), QUITS);
        app()->setWantQuit(false);
    }

    void aRunningJobHoldsTheQuitUntilItEnds()
    {
        auto job = std::make_shared<HeldJob>();
        // The guard releases the job when a failed check returns early, so the worker thread is
        // not left waiting.
        const auto release = qScopeGuard([job] { job->release(); });
        Tbb::Queue::instance()->enqueue(job);
        // Waits until the queue reports work, so that the close sees a job in progress.
        QTRY_VERIFY(!Tbb::Queue::instance()->isIdle());

        QSignalSpy blocked(app(), &Application::closeBlocked);
        app()->closeApplication();
        QCOMPARE(runUntilQuit(50), STAYS);
        QCOMPARE(blocked.count(), 1);

        app()->setWantQuit(true);
        // The job is released from the main loop 10 ms in, after which the quit goes through
        // within two seconds.
        QTimer::singleShot(10, [job] { job->release(); });
        QCOMPARE(runUntilQuit(2000), QUITS);
        app()->setWantQuit(false);
    }

    void anUpdateQuitsWhateverHoldsTheQuit()
    {
        QVERIFY(!app()->updateRequested());
        app()->blockQuit();
        // The update request arrives from inside the loop and quits it, even though a block is
        // held.
        QTimer::singleShot(0, app(), [] { app()->onUpdateRequested(QStringLiteral("/opt/u")); });
        QCOMPARE(runUntilQuit(1000), QUITS);
        QVERIFY(app()->updateRequested());
        QCOMPARE(app()->updatePath(), QStringLiteral("/opt/u"));
        // Drops the block that this test added.
        app()->unblockQuit();
    }

    void languageSwitch()
    {
        QQmlEngine engine;
        // Bindings in this engine follow the switch, which is shown by the label below. The engine
        // is detached again at the end of the test.
        app()->setQmlEngine(&engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\n"
                          "QtObject { property string label: qsTranslate(\"QObject\", \"Quit Quillory\") }",
                          QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        // A view of the program's own, whose texts are qsTr bindings.
        engine.addImportPath(QStringLiteral(":/qml/imports"));
        engine.addImportPath(QStringLiteral(":/log"));
        QQmlComponent viewComponent(&engine);
        viewComponent.setData("import QtQuick 2.15\nimport com.brakmor.log 1.0\nLogView {}", QUrl());
        std::unique_ptr<QObject> view(viewComponent.create());
        QVERIFY2(view, qPrintable(viewComponent.errorString()));
        QObject *clearButton = view->findChild<QObject *>(QStringLiteral("clearButton"));
        QVERIFY(clearButton);
        App::SystemTray tray;
        QSignalSpy changed(app(), &Application::appLanguageChanged);

        // Switching to Arabic turns the layout right-to-left and changes the QML label, the view's
        // button and the tray menu.
        app()->switchToLanguage(QStringLiteral("ar"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(app()->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(item->property("label").toString(), QStringLiteral("إنهاء Quillory"));
        QCOMPARE(clearButton->property("text").toString(), QStringLiteral("مسح"));
        tray.updateItems();
        QCOMPARE(tray.menu()->actions().at(0)->text(), QStringLiteral("فتح Quillory"));
        QCOMPARE(app()->getCurrentLocale().language(), QLocale::Arabic);

        // A code whose file is missing only logs a warning. Arabic stays in place and no new
        // signal is emitted.
        QTest::ignoreMessage(QtWarningMsg, "Failed loading localization file! (:/l10n/Quillory_xx.qm)");
        app()->switchToLanguage(QStringLiteral("xx"));
        QCOMPARE(changed.count(), 1);
        // A stored code is a name, never a path to another resource.
        QTest::ignoreMessage(QtWarningMsg, "Not a language code: x/../../l10n/Quillory_de");
        // A code containing path characters, or one with a trailing newline, is refused with its
        // own warning and changes nothing.
        app()->switchToLanguage(QStringLiteral("x/../../l10n/Quillory_de"));
        QTest::ignoreMessage(QtWarningMsg, "Not a language code: de\n");
        app()->switchToLanguage(QStringLiteral("de\n"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(app()->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(item->property("label").toString(), QStringLiteral("إنهاء Quillory"));
        QCOMPARE(app()->getCurrentLocale().language(), QLocale::Arabic);

        // English restores left-to-right and the source texts, and brings the signal count to 2.
        app()->switchToLanguage(QStringLiteral("en"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(app()->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(item->property("label").toString(), QStringLiteral("Quit Quillory"));
        QCOMPARE(clearButton->property("text").toString(), QStringLiteral("Clear"));
        tray.updateItems();
        QCOMPARE(tray.menu()->actions().at(0)->text(), QStringLiteral("Open Quillory"));
        // Detached before the local engine is destroyed at the end of the test.
        app()->setQmlEngine(nullptr);
    }

    void everyLanguageLoads_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale::Language>("language");
        QTest::newRow("en") << "en" << QLocale::English;
        QTest::newRow("ru") << "ru" << QLocale::Russian;
        QTest::newRow("de") << "de" << QLocale::German;
        QTest::newRow("fr") << "fr" << QLocale::French;
        QTest::newRow("ar") << "ar" << QLocale::Arabic;
        QTest::newRow("zh_cn") << "zh_cn" << QLocale::Chinese;
    }

    // Every code signals once, even when it is the language already set, as en is after
    // languageSwitch.
    void everyLanguageLoads()
    {
        QFETCH(QString, code);
        QFETCH(QLocale::Language, language);
        QSignalSpy changed(app(), &Application::appLanguageChanged);
        app()->switchToLanguage(code);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(app()->getCurrentLocale().language(), language);
    }

    void uniqueFileNames_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{} << "backup" << "backup";
        // When backup and backup_2 both exist, counting goes on to backup_3.
        QTest::newRow("counter from 2") << QStringList{"backup", "backup_2"} << "backup" << "backup_3";
        // data_01 is read as base data with counter 1. Because data_1 is free, that is the result,
        // written without the leading zero.
        QTest::newRow("leading zeros dropped") << QStringList{"data"} << "data_01" << "data_1";
        // x_7 is taken, so the counter carries on from the name's own 7 to 8.
        QTest::newRow("counter from the name") << QStringList{"x", "x_7"} << "x_7" << "x_8";
        // A counter too long to read as a number falls back to n_0.
        QTest::newRow("counter too large") << QStringList{"n"} << "n_12345678901" << "n_0";
    }

    void uniqueFileNames()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &name : present)
            QVERIFY(QDir(dir.path()).mkdir(name));
        // makeUniqueFileName only picks a name; the unchanged entry count shows that it creates
        // nothing in the folder.
        QCOMPARE(app()->makeUniqueFileName(dir.path(), base), expected);
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(),
                 present.size());
    }

    void urlsBecomeLocalPaths()
    {
        // A local file URL gives back its plain path, with the space as it is rather than
        // percent-encoded.
        QCOMPARE(app()->urlToString(QUrl::fromLocalFile("/home/u/My Projects")),
                 QStringLiteral("/home/u/My Projects"));
    }

    void qmlSeesTheTypesAndEnumerations()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The browser module exposes the enumerations of Application and Ns to QML, and their
        // values are read back as numbers.
        component.setData("import QtQml 2.15\nimport com.brakmor.browser 1.0\n"
                          "QtObject { property int ready: Application.ReadyState;"
                          " property int user: Ns.UserRole; property int id: Ns.IdRole;"
                          " property int linux: Ns.Linux }",
                          QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QCOMPARE(item->property("ready").toInt(), 4);
        QCOMPARE(item->property("user").toInt(), 263);
        QCOMPARE(item->property("id").toInt(), 257);
        QCOMPARE(item->property("linux").toInt(), 1);
        // App::Os is registered with the meta-type system under this name.
        QVERIFY(QMetaType::type("App::Os") != QMetaType::UnknownType);
    }
};

int main(int argc, char *argv[])
{
    // A name of its own, so that parallel runs never meet as instances of one program.
    QCoreApplication::setApplicationName(
        QStringLiteral("tst_application_%1").arg(QCoreApplication::applicationPid()));
    QCoreApplication::setOrganizationName(QStringLiteral("quillory-tests"));
    // The Application is built before the test object, and every test shares this single instance.
    Application application(argc, argv);
    tst_Application test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
