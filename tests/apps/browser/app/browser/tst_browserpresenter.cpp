/*
 * Tests the browser update presenter end to end: the periodic check and how each answer sets the
 * timer, the offer shown as a dialog and a header banner, the hand-over of a downloaded package to
 * the application object, counted update blocks, and release notes with the removal of stored
 * packages. Each test builds a Page, which wires a presenter over a real package service and
 * registry with a fake file system, configuration, REST client, notification sinks and a
 * hand-fired timer. start() then opens a session with a fresh provider. Scripted REST replies and
 * hand-emitted service signals stand in for the network and the task queue, and signal spies
 * record what the user would see.
 */
#include <browser/Application.h>
#include <browser/app/browser/BrowserPresenter.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/ArchiveWriter.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/package/ServiceFixture.h>
#include <fakes/qtextras/FakeTimer.h>
#include <fakes/utils/NotifyService.h>

#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/BrowserService.h>
#include <package/Task.h>
#include <utils/notify/HeaderNotifyService.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using App::BrowserPresenter;
using QtExtras::FakeTimer;

namespace {

// The cast holds only because main creates an App::Application before any test runs; the presenter
// and every test share that one object, so state left on it carries over between tests.
App::Application *app()
{
    return static_cast<App::Application *>(QCoreApplication::instance());
}

// The application object keeps a requested update for good; each test starts without one.
void forgetRequestedUpdate()
{
    // An empty path is how the tests clear a request; the installed test relies on
    // updateRequested() reading false after this call until the presenter hands a folder over.
    app()->onUpdateRequested(QString());
}

// The internal id is "linux" followed by the build, so catalogueRecord("12849") has the id
// "linux12849", the same id that the archive folders, the fake archive map and the registry checks
// use. The running build is 12848, so only a larger build is an offer.
Rest::Browser catalogueRecord(const QString &build, const QString &notes = QStringLiteral("Faster."))
{
    Rest::Browser browser;
    browser.name = QStringLiteral("Quillory");
    browser.internalId = QStringLiteral("linux") + build;
    browser.build = build;
    browser.os = QStringLiteral("linux");
    browser.version = QStringLiteral("2.1.6");
    browser.browserVersion = QStringLiteral("2.1.6");
    browser.resource = QStringLiteral("browser");
    browser.size = QStringLiteral("100");
    browser.uncompressedSize = QStringLiteral("200");
    browser.notes = notes;
    return browser;
}

// The manifest the registry reads when it imports a folder; showReleaseNotes reads the notes back
// from it.
QByteArray manifest(const QByteArray &build, const QByteArray &notes)
{
    return Fakes::packageManifest(Fakes::PackageKind::Browser, {{"build", build}, {"notes", notes}});
}

// How the update package holds its Updater.
enum class UpdaterForm { Executable, Missing, Link, NotExecutable };

// Writes a zip laid out as linux<build>/manifest and linux<build>/browser2/ with Quillory and
// Updater, then reads the bytes back and deletes the file, so the fake REST client serves the
// archive from memory. The result is empty when the writer cannot close the archive.
QByteArray updateArchive(const QString &workDir, const QByteArray &build, UpdaterForm form)
{
    const QString path = QDir(workDir).filePath(QStringLiteral("update.zip"));
    const QByteArray top = "linux" + build;
    {
        // The writer lives in its own scope, so it is destroyed before the file is read back at
        // the end.
        Fakes::ArchiveWriter writer(path, Fakes::ArchiveWriter::Format::Zip);
        writer.addFolder(top + '/');
        writer.addFile(top + "/manifest", manifest(build, "Faster."));
        writer.addFolder(top + "/browser2/");
        writer.addFile(top + "/browser2/Quillory", "#!/bin/sh\n", 0755);
        // Executable gets mode 0755, NotExecutable the same script with 0644, Link a symbolic link
        // to Quillory, and Missing no entry at all. The installed test expects only Executable to
        // reach the application object.
        switch (form) {
        case UpdaterForm::Executable:
            writer.addFile(top + "/browser2/Updater", "#!/bin/sh\n", 0755);
            break;
        case UpdaterForm::Link:
            writer.addSymlink(top + "/browser2/Updater", "Quillory");
            break;
        case UpdaterForm::NotExecutable:
            writer.addFile(top + "/browser2/Updater", "#!/bin/sh\n", 0644);
            break;
        case UpdaterForm::Missing:
            break;
        }
        if (!writer.close())
            return {};
    }
    const QByteArray bytes = Fakes::readFile(path);
    QFile::remove(path);
    return bytes;
}

// A task that the test ends in the state it chooses.
class PlainTask : public Pk::Task
{
public:
    using Task::Task;
    // Only the type is given; the service never runs this task, and the test moves it between
    // states with setState.
    Type type() const override { return Type::Download; }
};

// A client whose check is answered before the call returns, as the offline client answers.
class AnsweringRest : public Fakes::RestService
{
public:
    // The answer is stored and then replied to on every call.
    explicit AnsweringRest(Rest::Result<Rest::Browser> answer)
        : m_answer(std::move(answer))
    {}

    // The call is registered and answered before the future is returned, so the presenter receives
    // a future that has already finished. The test answerAlreadyThereKeepsItsInterval checks that
    // the timer is set from that answer.
    Rest::ResultFuture<Rest::Browser> getLatestBrowser() override
    {
        auto future = latestBrowsers.add();
        latestBrowsers.reply(m_answer);
        return future;
    }

private:
    Rest::Result<Rest::Browser> m_answer;
};

// The update page over the real package service, registry and provider, a scripted REST client,
// a fake file system and configuration, recorded messages and a check timer fired by hand.
struct Page
{
    Fakes::ServiceFixture f;
    Pk::BrowserService service{f.fs, f.config, f.rest, nullptr, 10ms};
    // The registry keeps its records under the configuration key "update/installed", which
    // showReleaseNotes checks is empty once every package has been removed.
    Pk::BrowserRegistry registry{f.fs, f.config, QStringLiteral("update/installed")};
    Fakes::NotifyService notify;
    Utils::HeaderNotifyService header;
    // Stays null until the presenter's factory creates its check timer, so tests dereference it
    // only after start().
    FakeTimer *timer = nullptr;
    // Members initialize in declaration order. The presenter needs service, registry, notify,
    // header and the timer slot to exist before it is built, and the dialogs spy needs the
    // presenter, so this order must hold.
    std::unique_ptr<BrowserPresenter> presenter = std::make_unique<BrowserPresenter>(
        *app(), service, registry, notify, header, nullptr, FakeTimer::factory(timer));
    // Both spies watch the header service's attached object for a null owner. A showNotification
    // row holds the title, action text, banner id, icon and level at indexes 0 to 4.
    QSignalSpy banners{Utils::HeaderNotifyService::qmlAttachedProperties(nullptr),
                       &Utils::Private::HeaderNotifyAttached::showNotification};
    QSignalSpy dismissed{Utils::HeaderNotifyService::qmlAttachedProperties(nullptr),
                         &Utils::Private::HeaderNotifyAttached::dismissNotification};
    QSignalSpy dialogs{presenter.get(), &BrowserPresenter::showUpdateDialog};

    // Clears the application's remembered update before any test step can read it.
    Page() { forgetRequestedUpdate(); }

    // Each call hands the presenter a new provider over the given client. A start after deinit
    // replaces the earlier provider and sends a fresh check.
    void start(Rest::IRestService &rest) { presenter->init(std::make_unique<Pk::BrowserProvider>(rest)); }
    void start() { start(f.rest); }

    // Starts a session whose check finds the build.
    void offer(const QString &build = QStringLiteral("12849"))
    {
        // start sends one check; replying with a build newer than 12848 makes the presenter hold
        // the offer.
        start();
        QVERIFY(f.rest.latestBrowsers.reply(catalogueRecord(build)));
        QVERIFY(presenter->hasUpdate());
    }

    // Index 2 of the last showNotification row is the banner id; -1 when no banner has been shown.
    int lastBannerId() const { return banners.isEmpty() ? -1 : banners.last().at(2).toInt(); }

    // An update package unpacked into the update folder and registered, as a previous run left it.
    QString installed(const QByteArray &build, const QByteArray &notes)
    {
        // The folder is data/updates/linux<build> under the fixture root, the place the service
        // unpacks updates to. The result is empty when writing or importing fails, and
        // showReleaseNotes rejects that.
        const QString folder = f.path(QStringLiteral("data/updates/linux") + QString::fromLatin1(build));
        if (!Fakes::writePackageFolder(folder, manifest(build, notes)) || !registry.import(folder))
            return {};
        return folder;
    }
};

} // namespace

// The data tables use these types as columns, so QVariant must know them.
Q_DECLARE_METATYPE(UpdaterForm)
Q_DECLARE_METATYPE(Pk::Task::State)

class tst_BrowserPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The interval column is the timer's expected interval in milliseconds after the answer.
    // 3600000 is one hour, the value it had at start. 300000 is five minutes, used after a failed
    // check or an empty build. 0 means the timer stopped because an offer was made or kept.
    void onResponse_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("queuedTask");
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<bool>("offered");

        const qint64 stopped = 0;
        QTest::newRow("same build") << "12848" << false << false << qint64(3600000) << false;
        QTest::newRow("newer build") << "12849" << false << false << stopped << true;
        QTest::newRow("newer build while a task runs") << "12849" << false << true << stopped << false;
        QTest::newRow("not a number") << "abc" << false << false << qint64(3600000) << false;
        QTest::newRow("no build") << "" << false << false << qint64(300000) << false;
        QTest::newRow("failed check") << "12849" << true << false << qint64(300000) << false;
    }
    void onResponse()
    {
        QFETCH(QString, answer);
        QFETCH(bool, failed);
        QFETCH(bool, queuedTask);
        QFETCH(qint64, interval);
        QFETCH(bool, offered);
        Page page;
        // Holds downloads, so the install queued next is still running when the answer arrives.
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        if (queuedTask) {
            Pk::Browser other;
            other.id = "linux12000";
            QVERIFY(page.service.install(other));
        }
        page.start();
        // Right after start and before any answer, the check timer runs at one hour.
        QCOMPARE(page.timer->interval(), 3600000ms);

        QVERIFY(page.f.rest.latestBrowsers.reply(
            failed ? Rest::Result<Rest::Browser>(tl::make_unexpected(Rest::Error(Rest::Error::NetworkError, {})))
                   : catalogueRecord(answer)));

        // For "no build", for example, the timer stays active, and it repeats every 300000 ms.
        QCOMPARE(page.timer->isActive(), interval > 0);
        if (interval > 0) {
            QCOMPARE(page.timer->interval().count(), interval);
            QVERIFY(page.timer->repeats());
        }
        QCOMPARE(page.presenter->hasUpdate(), offered);
        QCOMPARE(page.dialogs.size(), offered ? 1 : 0);
        QCOMPARE(page.banners.size(), offered ? 1 : 0);
        if (offered) {
            const QVariantList banner = page.banners.first();
            QCOMPARE(banner.at(0).toString(), QStringLiteral("NEW QUILLORY"));
            QCOMPARE(banner.at(1).toString(), QStringLiteral("Update Now"));
            QCOMPARE(banner.at(3).toString(), QStringLiteral("qrc:/icons/install-icon.svg"));
            QCOMPARE(banner.at(4).toInt(), int(Utils::HeaderNotifyService::Info));
        }
        if (queuedTask) {
            // The build was kept: the offer appears when the running task stops.
            page.service.cancel("linux12000");
            QVERIFY(page.presenter->hasUpdate());
            QCOMPARE(page.banners.size(), 1);
        }
        // None of these answers produces a notification message.
        QVERIFY(page.notify.messages.isEmpty());
    }

    void answerAlreadyThereKeepsItsInterval_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("timerActive");
        QTest::addColumn<qint64>("interval");
        QTest::newRow("no build") << "" << true << qint64(300000);
        QTest::newRow("newer build") << "12849" << false << qint64(0);
    }
    // The answer arrives inside start itself. An empty build still moves the timer to five
    // minutes, and a newer build stops it.
    void answerAlreadyThereKeepsItsInterval()
    {
        QFETCH(QString, answer);
        QFETCH(bool, timerActive);
        QFETCH(qint64, interval);
        Page page;
        AnsweringRest rest(catalogueRecord(answer));
        page.start(rest);
        QCOMPARE(page.timer->isActive(), timerActive);
        if (timerActive)
            QCOMPARE(page.timer->interval().count(), interval);
    }

    // After deinit, a late reply to the ended session's check neither offers nor restarts the
    // timer. A new start sends the third check, and firing the new timer sends the fourth.
    void timerChecksAgainAndANewSessionReplacesTheProvider()
    {
        Page page;
        page.start();
        QVERIFY(page.f.rest.latestBrowsers.reply(catalogueRecord("12848")));
        page.timer->fire();
        // Firing the timer sends a second getLatestBrowser, which calls() counts.
        QCOMPARE(page.f.rest.latestBrowsers.calls(), 2);
        page.presenter->deinit();
        QVERIFY(!page.timer->isActive());
        // The answer to the ended session's check changes nothing.
        QVERIFY(page.f.rest.latestBrowsers.reply(catalogueRecord("12849")));
        QVERIFY(!page.presenter->hasUpdate());
        QVERIFY(!page.timer->isActive());

        page.start();
        QCOMPARE(page.f.rest.latestBrowsers.calls(), 3);
        page.timer->fire();
        QCOMPARE(page.f.rest.latestBrowsers.calls(), 4);
    }

    void taskEnd_data()
    {
        QTest::addColumn<bool>("offered");
        QTest::addColumn<Pk::Task::State>("end");
        QTest::addColumn<bool>("hasUpdate");
        QTest::addColumn<bool>("reported");
        QTest::newRow("stopped with a latest build") << true << Pk::Task::State::Stopped << true << false;
        QTest::newRow("failed with a latest build") << true << Pk::Task::State::Failed << true << true;
        QTest::newRow("done with a latest build") << true << Pk::Task::State::Completed << false << false;
        QTest::newRow("stopped without one") << false << Pk::Task::State::Stopped << false << false;
        QTest::newRow("failed without one") << false << Pk::Task::State::Failed << false << true;
    }
    // A task for the offered id withdraws the offer and dismisses its banner. When the task stops
    // or fails, a kept record brings the offer back with a second banner. Completed does not bring
    // it back, and Failed is always reported as an error.
    void taskEnd()
    {
        QFETCH(bool, offered);
        QFETCH(Pk::Task::State, end);
        QFETCH(bool, hasUpdate);
        QFETCH(bool, reported);
        Page page;
        if (offered)
            page.offer();
        PlainTask task("linux12849", QStringLiteral("Quillory"));
        // Emitted by hand; the service does not own this task, which lives on the stack until the
        // test ends.
        Q_EMIT page.service.enqueued(&task);
        QVERIFY(!page.presenter->hasUpdate());
        QCOMPARE(page.dismissed.size(), offered ? 1 : 0);

        task.setState(end);
        QCOMPARE(page.presenter->hasUpdate(), hasUpdate);
        // One banner comes from the offer and one more when the offer returns, so "failed with a
        // latest build" expects 2 and "stopped without one" expects 0.
        QCOMPARE(page.banners.size(), (offered ? 1 : 0) + (hasUpdate ? 1 : 0));
        if (!reported) {
            QVERIFY(page.notify.messages.isEmpty());
            return;
        }
        QCOMPARE(page.notify.messages.size(), 1);
        QCOMPARE(page.notify.messages[0].level, QStringLiteral("error"));
        QCOMPARE(page.notify.messages[0].title, QStringLiteral("Browser install error"));
        QCOMPARE(page.notify.messages[0].text, QStringLiteral("The update could not be installed."));
    }

    // The banner's action asks again, emitting showUpdateDialog a second time; it queues no task
    // and keeps the offer.
    void theBannerAsksAsTheOfferDoes()
    {
        Page page;
        page.offer();
        QCOMPARE(page.dialogs.size(), 1);
        Utils::HeaderNotifyService::qmlAttachedProperties(nullptr)->invokeAction(page.lastBannerId());
        QCOMPARE(page.dialogs.size(), 2);
        QVERIFY(page.service.tasks().isEmpty());
        QVERIFY(page.presenter->hasUpdate());
    }

    // Without an offer, a language change shows and dismisses nothing. With one, the old banner id
    // is dismissed and a new banner with a new id and the retranslated title replaces it.
    void languageChangeShowsTheBannerAgain()
    {
        Page page;
        Q_EMIT app()->appLanguageChanged();
        QVERIFY(page.banners.isEmpty());
        QVERIFY(page.dismissed.isEmpty());

        page.offer();
        const int first = page.lastBannerId();
        Q_EMIT app()->appLanguageChanged();
        QCOMPARE(page.dismissed.size(), 1);
        QCOMPARE(page.dismissed.first().first().toInt(), first);
        QCOMPARE(page.banners.size(), 2);
        QVERIFY(page.lastBannerId() != first);
        QCOMPARE(page.banners.last().at(0).toString(), QStringLiteral("NEW QUILLORY"));
    }

    // Writing hasUpdate through the property system clears the flag and signals once, but leaves
    // the banner in place.
    void qmlWriteLeavesTheBanner()
    {
        Page page;
        page.offer();
        QSignalSpy changed(page.presenter.get(), &BrowserPresenter::hasUpdateChanged);
        QVERIFY(page.presenter->setProperty("hasUpdate", false));
        QVERIFY(!page.presenter->hasUpdate());
        QCOMPARE(changed.size(), 1);
        QVERIFY(page.dismissed.isEmpty());
    }

    // deinit dismisses the current banner and drops the record, but blocks survive it. A later
    // installBrowser hits the soft assertion and starts neither a download nor a task.
    void deinitEndsTheOfferAndKeepsTheBlocks()
    {
        Page page;
        page.offer();
        page.presenter->blockUpdate();
        page.presenter->deinit();
        QVERIFY(!page.presenter->hasUpdate());
        QCOMPARE(page.dismissed.size(), 1);
        QCOMPARE(page.dismissed.first().first().toInt(), page.lastBannerId());
        QVERIFY(page.presenter->isUpdateBlocked());
        // The record went with the session: nothing is left to install.
        Fakes::expectSoftAssertion("!m_latest.id.isEmpty()");
        page.presenter->installBrowser();
        QVERIFY(page.f.rest.downloadCalls.isEmpty());
        QVERIFY(page.service.tasks().isEmpty());
    }

    void installBeforeAnyOfferHandsNothingOn()
    {
        // With a session started but no answer yet, there is no record to install, so only the
        // soft assertion fires.
        Page page;
        page.start();
        Fakes::expectSoftAssertion("!m_latest.id.isEmpty()");
        page.presenter->installBrowser();
        QVERIFY(page.service.tasks().isEmpty());
        QVERIFY(page.notify.messages.isEmpty());
    }

    void refusedInstallWarnsAndKeepsTheOffer()
    {
        Page page;
        page.offer();
        // With 10 bytes free, the service refuses the package and the presenter passes the reason
        // on as a warning; the offer and its banner remain.
        page.f.fs.setSpaceAvailable(10);
        page.presenter->installBrowser();
        QCOMPARE(page.notify.messages.size(), 1);
        QCOMPARE(page.notify.messages[0].level, QStringLiteral("warning"));
        QCOMPARE(page.notify.messages[0].title, QStringLiteral("Browser install error"));
        QCOMPARE(page.notify.messages[0].text, QStringLiteral("Required at least 330.0 b of free space."));
        QVERIFY(page.presenter->hasUpdate());
        QVERIFY(page.dismissed.isEmpty());
    }

    // Blocks are a counter. isUpdateBlockedChanged fires only on the moves from 0 to 1 and from 1
    // to 0. An extra unblock at zero only asserts and leaves the count at zero, so the next block
    // is again a change, the third signal.
    void blocksAreCounted()
    {
        Page page;
        QSignalSpy changed(page.presenter.get(), &BrowserPresenter::isUpdateBlockedChanged);
        page.presenter->blockUpdate();
        page.presenter->blockUpdate();
        QCOMPARE(changed.size(), 1);
        page.presenter->unblockUpdate();
        QVERIFY(page.presenter->isUpdateBlocked());
        QCOMPARE(changed.size(), 1);
        page.presenter->unblockUpdate();
        QVERIFY(!page.presenter->isUpdateBlocked());
        QCOMPARE(changed.size(), 2);

        Fakes::expectSoftAssertion("m_blocks > 0");
        page.presenter->unblockUpdate();
        QVERIFY(!page.presenter->isUpdateBlocked());
        QCOMPARE(changed.size(), 2);
        page.presenter->blockUpdate();
        QCOMPARE(changed.size(), 3);
    }

    // With blocks at 2, the hand-over waits until both blocks are lifted.
    void installed_data()
    {
        QTest::addColumn<UpdaterForm>("form");
        QTest::addColumn<int>("blocks");
        QTest::newRow("with its Updater") << UpdaterForm::Executable << 0;
        QTest::newRow("with its Updater, while two tasks run") << UpdaterForm::Executable << 2;
        QTest::newRow("without Updater") << UpdaterForm::Missing << 0;
        QTest::newRow("Updater a link") << UpdaterForm::Link << 0;
        QTest::newRow("Updater not executable") << UpdaterForm::NotExecutable << 0;
    }
    void installed()
    {
        QFETCH(UpdaterForm, form);
        QFETCH(int, blocks);
        Fakes::LogCapture log;
        Page page;
        // The fake client serves this archive for the id linux12849; the fixture root serves as
        // the working folder.
        page.f.rest.archives["linux12849"] = updateArchive(page.f.path({}), "12849", form);
        page.offer();
        for (int i = 0; i < blocks; ++i)
            page.presenter->blockUpdate();
        QSignalSpy added(&page.registry, &Pk::BrowserRegistry::added);

        // The offer ends at once, while the download and the unpacking run on afterwards, hence
        // the QTRY waits below.
        page.presenter->installBrowser();
        QVERIFY(!page.presenter->hasUpdate());
        QTRY_COMPARE(added.size(), 1);
        const QString folder = page.f.path("data/updates/linux12849");

        // Each hand-over writes one info line in the "Browser" category containing "quitting for
        // Updater".
        const auto requests = [&log] {
            return log.texts(QtInfoMsg, QStringLiteral("Browser")).filter(QStringLiteral("quitting for Updater"));
        };
        // Any Updater that is not an executable file is reported as an incomplete update; the
        // unpacked folder and its registry entry are removed, and nothing is handed over.
        if (form != UpdaterForm::Executable) {
            QCOMPARE(page.notify.messages.size(), 1);
            QCOMPARE(page.notify.messages[0].level, QStringLiteral("error"));
            QCOMPARE(page.notify.messages[0].title, QStringLiteral("Browser install error"));
            QCOMPARE(page.notify.messages[0].text, QStringLiteral("The downloaded update is incomplete."));
            QTRY_VERIFY(!QFileInfo::exists(folder));
            QTRY_VERIFY(!page.registry.contains("linux12849"));
            QVERIFY(requests().isEmpty());
            QVERIFY(!app()->updateRequested());
            return;
        }
        // Each pass checks that nothing was handed over while a block remains, then lifts one
        // block.
        for (int i = 0; i < blocks; ++i) {
            QVERIFY(requests().isEmpty());
            QVERIFY(!app()->updateRequested());
            page.presenter->unblockUpdate();
        }
        // Once the last block is gone, the application receives the folder, and the log shows
        // exactly one request.
        QTRY_COMPARE(app()->updatePath(), folder);
        QCOMPARE(requests().size(), 1);
        QVERIFY(page.notify.messages.isEmpty());
        QVERIFY(page.registry.contains("linux12849"));
    }

    void failedImportDoesNotStopTheUpdate()
    {
        Page page;
        page.offer();
        const QString folder = page.f.path("data/updates/linux12849");
        // The folder holds an executable Updater but no manifest, and the installed signal is
        // emitted by hand.
        QVERIFY(Fakes::makeTree(folder, {"browser2/"}));
        QVERIFY(Fakes::writeFile(folder + "/browser2/Updater", "#!/bin/sh\n"));
        QVERIFY(QFile::setPermissions(folder + "/browser2/Updater", QFile::ReadOwner | QFile::ExeOwner));
        // No manifest: the registry refuses the folder.
        Q_EMIT page.service.installed("linux12849", folder);
        QVERIFY(!page.registry.contains("linux12849"));
        // The registry refuses the folder, yet the path still reaches the application object.
        QCOMPARE(app()->updatePath(), folder);
    }

    // The running build is 12848: only its notes show, and every package goes, installed or not.
    void showReleaseNotes_data()
    {
        // builds lists packages registered before the session starts; shown is the expected notes
        // text, empty when none should appear.
        QTest::addColumn<QList<QByteArray>>("builds");
        QTest::addColumn<QString>("shown");
        const QList<QByteArray> none;
        QTest::newRow("none") << none << QString();
        QTest::newRow("the running build") << QList<QByteArray>{"12848"} << "Notes of 12848";
        QTest::newRow("an older one beside it") << QList<QByteArray>{"12847", "12848"} << "Notes of 12848";
        QTest::newRow("an update that did not install") << QList<QByteArray>{"12849"} << QString();
        QTest::newRow("the running build and a newer one") << QList<QByteArray>{"12848", "12850"} << "Notes of 12848";
    }
    void showReleaseNotes()
    {
        QFETCH(QList<QByteArray>, builds);
        QFETCH(QString, shown);
        Page page;
        QMap<QByteArray, QString> folders;
        for (const QByteArray &build : builds)
            folders[build] = page.installed(build, "Notes of " + build);
        // Fails the test if any package could not be set up.
        QVERIFY(!folders.values().contains(QString()));
        page.offer();
        QSignalSpy enqueued(&page.service, &Pk::PackageService::enqueued);

        // Shows the notes of the running build's package, if one is registered, then queues a
        // removal of every registered package.
        page.presenter->showReleaseNotes();

        if (shown.isEmpty()) {
            QVERIFY(page.notify.messages.isEmpty());
        } else {
            QCOMPARE(page.notify.messages.size(), 1);
            QCOMPARE(page.notify.messages[0].level, QStringLiteral("success"));
            QCOMPARE(page.notify.messages[0].title, QStringLiteral("Release Notes"));
            QCOMPARE(page.notify.messages[0].text, shown);
        }
        // One enqueued task for each registered package.
        QCOMPARE(enqueued.size(), builds.size());
        // The removal is a task of the update service too.
        QCOMPARE(page.presenter->hasUpdate(), builds.isEmpty());
        // Removal is asynchronous: the registry empties, the folders go, and the stored map in the
        // configuration ends up empty.
        QTRY_COMPARE(page.registry.size(), 0);
        for (const QString &folder : qAsConst(folders))
            QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(page.f.config.getValue(QStringLiteral("update/installed")).toMap().isEmpty());
    }

    // Notes are shown as written, entities included; only a newline becomes <br>.
    void releaseNotesArePlainText()
    {
        Page page;
        QVERIFY(!page.installed("12848", "Fixes &lt;b&gt;crashes&lt;/b&gt; &amp; more.\nLine two").isEmpty());
        page.presenter->showReleaseNotes();
        QCOMPARE(page.notify.messages.size(), 1);
        QCOMPARE(page.notify.messages[0].text,
                 QStringLiteral("Fixes &lt;b&gt;crashes&lt;/b&gt; &amp; more.<br>Line two"));
        QTRY_COMPARE(page.registry.size(), 0);
    }

    // An uninstalled signal for an id the registry never held triggers only the soft assertion
    // "contains(id)".
    void removalOfAnUnknownFolderOnlyAsserts()
    {
        Page page;
        Fakes::expectSoftAssertion("contains(id)");
        Q_EMIT page.service.uninstalled("linux1", page.f.path("elsewhere"));
    }
};

// The application object must exist before qExec so that app() can cast it; the process id in the
// name keeps parallel runs from meeting as one program.
int main(int argc, char *argv[])
{
    // A name of its own, so that parallel runs never meet as instances of one program.
    QCoreApplication::setApplicationName(
        QStringLiteral("tst_browserpresenter_%1").arg(QCoreApplication::applicationPid()));
    // The organization name is fixed, so every run keeps its settings under the same organization.
    QCoreApplication::setOrganizationName(QStringLiteral("quillory-tests"));
    App::Application application(argc, argv);
    tst_BrowserPresenter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browserpresenter.moc"
