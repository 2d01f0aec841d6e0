/*
 * Drives SdkPresenter through the fixture's Page, which bundles a fake configuration, scripted
 * REST downloads, a file system, an SDK registry, a package service and notifications. Each test
 * starts the page and feeds it a catalogue and sometimes a revoked list. It then calls presenter
 * actions such as install, upgrade, uninstall and import, and checks the page model's rows,
 * written as "id State", together with configuration keys, signals and the removal requests the
 * presenter emits. A session end is modelled by deinit of the service and reset of the presenter,
 * followed by reopen of the configuration, start and init; a kill also restores the configuration
 * captured before the shutdown. Downloads hold or complete as the REST script says, and xdg-open
 * is taken from a recording fake placed first on PATH.
 */
#include "SdkPageFixture.h"

#include <browser/app/queue/PackageTaskAdapter.h>
#include <browser/app/session/Links.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/package/HeldQueue.h>
#include <fakes/standins/XdgOpen.h>
#include <package/private/Tasks/UpgradeTask.h>

#include <utils/ByteSize.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace SdkPageFixture;
using App::ITaskAdapter;
using App::PackageTaskAdapter;
using Component = SdkPresenter::Component;

// Lets Spec be a QTest data column and pass through QVariant, as the upgrade and saved-link tables
// need.
Q_DECLARE_METATYPE(Spec)

namespace {

// The third argument is the edition; ids read as name and version, so TESSEL's id is
// "tessel-2.18.1".
const Spec TESSEL{"tessel", "2.18.1", "tessel"};
// With no edition argument a Spec belongs to the gantry-bin edition, as the dialog test's version
// list shows.
const Spec GANTRY_OLD{"gantry", "2.19.0"};
const Spec GANTRY_NEW{"gantry", "2.20.0"};
// Revoked in the tests that name GANTRY_NEW in its place.
const Spec REVOKED{"gantry", "2.21.0"};
// Every component the presenter can remove along with an SDK, for the uninstalls that must request
// all of them.
const SdkPresenter::Components ALL_COMPONENTS = Component::Demos | Component::Docs | Component::SamplesPacks;

// What the presenter asks of the other pages and the SDKs the registry drops, in order.
void recordRemovals(Page &page, QStringList &events)
{
    // Every connection, the registry's included, uses the presenter as its context, so a reset
    // presenter stops the recording; callers run this again after each new start.
    SdkPresenter *presenter = page.presenter.get();
    QObject::connect(presenter, &SdkPresenter::requestDemosRemoval, presenter,
                     [&events](const QString &version) { events << "demos " + version; });
    QObject::connect(presenter, &SdkPresenter::requestDocsRemoval, presenter,
                     [&events](const QString &version) { events << "docs " + version; });
    QObject::connect(presenter, &SdkPresenter::requestSamplesRemoval, presenter,
                     [&events](const QString &id) { events << "samples " + id; });
    QObject::connect(&page.registry, &Pk::SdkRegistry::removed, presenter,
                     [&events](const QByteArray &id) { events << "removed " + QString::fromLatin1(id); });
}

// Starts the page on a catalogue of the SDK and its install, whose download then holds.
void holdInstall(Page &page, const Spec &spec)
{
    page.start();
    page.catalogue({spec});
    // Hold keeps the download running without end, and with partBytes at 10 it stops at 10 bytes,
    // which later tests wait for.
    page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
    page.f.rest.partBytes = 10;
    page.presenter->install(spec.id(), {});
}

} // namespace

class tst_SdkPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Each opener record is written under this folder, so the folder must exist before any
        // test runs.
        QVERIFY(m_opened.isValid());
        // Puts the recording xdg-open ahead of any other on PATH, so that openNewSdkWhatsNew
        // reaches the fake.
        qputenv("PATH", QFile::encodeName(Fakes::xdgOpenFolder()) + ':' + qgetenv("PATH"));
    }

    void defaultSdkAtStart_data()
    {
        QTest::addColumn<QVector<Spec>>("installed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("expected");
        // bin_editor makes this SDK virtual, and the rows below show that a virtual SDK is never
        // kept as the default.
        const Spec editor{"gantry-editor", "2.20.0", "gantry", "bin_editor"};
        QTest::newRow("nothing") << QVector<Spec>{} << QByteArray() << QByteArray();
        // With nothing stored, GANTRY_NEW wins over TESSEL by edition and over GANTRY_OLD by
        // version.
        QTest::newRow("latest edition, newest version")
            << QVector<Spec>{GANTRY_OLD, TESSEL, GANTRY_NEW} << QByteArray() << GANTRY_NEW.id();
        QTest::newRow("stored one kept") << QVector<Spec>{GANTRY_NEW, TESSEL} << TESSEL.id() << TESSEL.id();
        // A stored virtual SDK is dropped, and the other installed SDK is chosen.
        QTest::newRow("stored virtual one replaced")
            << QVector<Spec>{editor, TESSEL} << editor.id() << TESSEL.id();
        // With only a virtual SDK there is no default, and the stored key goes away.
        QTest::newRow("only virtual") << QVector<Spec>{editor} << editor.id() << QByteArray();
        // A stored id that is not installed falls back to the chosen default.
        QTest::newRow("stored not installed") << QVector<Spec>{TESSEL} << QByteArray("x") << TESSEL.id();
    }

    void defaultSdkAtStart()
    {
        QFETCH(QVector<Spec>, installed);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);
        Page page;
        for (const Spec &spec : installed)
            page.installed(spec);
        // An empty value in the row means the key is not written at all.
        if (!stored.isEmpty())
            page.f.config.setValue("sdk/default", stored);
        page.start();
        QCOMPARE(page.presenter->getDefaultSdk().value<Pk::Sdk>().id, expected);
        // The stored key exists only when there is a default, and it then holds the default's id.
        QCOMPARE(page.f.config.contains("sdk/default"), !expected.isEmpty());
        QCOMPARE(page.f.config.getValue("sdk/default").toByteArray(), expected);
        // Only the row whose id is the default's carries IsDefaultSdkRole; with no default, no row
        // does.
        for (int row = 0; row < page.model().rowCount(); ++row) {
            const QModelIndex index = page.model().index(row, 0);
            QCOMPARE(index.data(PkSdkModel::IsDefaultSdkRole).toBool(),
                     index.data(App::IdRole).toByteArray() == expected);
        }
        // Without a default the asset view falls back to NotSupported.
        if (expected.isEmpty())
            QCOMPARE(page.presenter->getSupportedAssetView(), SdkPresenter::AssetView::NotSupported);
    }

    void viewsFollowTheDefault_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<SdkPresenter::AssetView>("asset");
        QTest::addColumn<SdkPresenter::NavigationView>("navigation");
        using A = SdkPresenter::AssetView;
        using N = SdkPresenter::NavigationView;
        // The same 2.15.1 version gives Asset at internal version 53 and NotSupported at 54, so
        // the asset view follows the internal version.
        QTest::newRow("53, 2.15.1") << QByteArray("2.15.1") << 53 << A::Asset << N::DemosNestedInSamples;
        QTest::newRow("54") << QByteArray("2.15.1") << 54 << A::NotSupported << N::DemosNestedInSamples;
        // Internal version 50 gives the Addon view.
        QTest::newRow("50, 2.15.0") << QByteArray("2.15.0") << 50 << A::Addon << N::DemosNestedInSamples;
        // Only this row, 2.20.0 at internal version 57, separates demos from samples.
        QTest::newRow("57") << QByteArray("2.20.0") << 57 << A::NotSupported
                            << N::DemosSeparatedFromSamples;
    }

    void viewsFollowTheDefault()
    {
        QFETCH(QByteArray, version);
        QFETCH(int, internalVersion);
        QFETCH(SdkPresenter::AssetView, asset);
        QFETCH(SdkPresenter::NavigationView, navigation);
        Page page;
        page.start();
        QSignalSpy assetChanged(page.presenter.get(), &SdkPresenter::assetViewChanged);
        QSignalSpy navigationChanged(page.presenter.get(), &SdkPresenter::navigationViewChanged);
        QSignalSpy defaultChanged(page.presenter.get(), &SdkPresenter::defaultSdkChanged);
        Spec spec{"gantry", version};
        spec.internalVersion = internalVersion;
        page.installed(spec);
        // The first SDK installed into an empty page becomes the default, with one signal.
        QCOMPARE(defaultChanged.count(), 1);
        QCOMPARE(page.presenter->getSupportedAssetView(), asset);
        QCOMPARE(page.presenter->getNavigationView(), navigation);
        // The page starts at NotSupported, so assetViewChanged fires only when the new default
        // changes it.
        QCOMPARE(assetChanged.count(), asset == SdkPresenter::AssetView::NotSupported ? 0 : 1);
        // navigationViewChanged fires once for either view.
        QCOMPARE(navigationChanged.count(), 1);
        QCOMPARE(page.presenter->property("assetView").value<SdkPresenter::AssetView>(), asset);
    }

    void newSdkState_data()
    {
        QTest::addColumn<QByteArray>("latest");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("pending");
        // Worked rows: a latest 2.21 that is already seen reports no version; a 2.22 already
        // announced is reported but not pending; a 2.22 above a seen 2.21 is reported and pending.
        QTest::newRow("seen") << QByteArray("2.21") << "2.21" << "" << "" << false;
        QTest::newRow("announced") << QByteArray("2.22") << "2.21" << "2.22" << "2.22" << false;
        QTest::newRow("new") << QByteArray("2.22") << "2.21" << "" << "2.22" << true;
        QTest::newRow("nothing stored") << QByteArray("2.22") << "" << "" << "2.22" << true;
        // Stored texts that are not versions count as nothing stored.
        QTest::newRow("stored texts not versions") << QByteArray("2.22") << "x" << "y" << "2.22" << true;
        // A latest record that is not a version reports nothing.
        QTest::newRow("latest not a version") << QByteArray("x") << "" << "" << "" << false;
    }

    void newSdkState()
    {
        QFETCH(QByteArray, latest);
        QFETCH(QString, seen);
        QFETCH(QString, announced);
        QFETCH(QString, version);
        QFETCH(bool, pending);
        Page page;
        if (!seen.isEmpty())
            page.f.config.setValue("sdk/last_seen_version", seen);
        if (!announced.isEmpty())
            page.f.config.setValue("sdk/last_announced_version", announced);
        page.start();
        QSignalSpy changed(page.presenter.get(), &SdkPresenter::newSdkChanged);
        // The fetch stays pending until the fake answers; reply returns whether a request was
        // waiting.
        const auto fetched = page.presenter->fetchLatestSdk();
        Rest::LatestSdk record;
        record.version = QString::fromLatin1(latest);
        QVERIFY(page.f.rest.latestSdks.reply(record));
        QVERIFY(fetched->value());
        QCOMPARE(page.presenter->property("newSdkVersion").toString(), version);
        QCOMPARE(page.presenter->property("newSdkAnnouncementPending").toBool(), pending);
        // newSdkChanged fires only when a version is reported.
        QCOMPARE(changed.count(), version.isEmpty() ? 0 : 1);

        // Announcing clears the pending flag and stores the reported version; marking it as seen
        // then clears the reported version.
        page.presenter->markNewSdkAsAnnounced();
        QVERIFY(!page.presenter->property("newSdkAnnouncementPending").toBool());
        if (!version.isEmpty())
            QCOMPARE(page.f.config.getValue("sdk/last_announced_version").toString(), version);
        page.presenter->markLatestSdkAsSeen();
        QCOMPARE(page.presenter->property("newSdkVersion").toString(), QString());
    }

    void storedVersionsNeverDecrease()
    {
        Page page;
        // The stored versions only move up: announcing 2.22 keeps 2.30, and installing 2.9 keeps
        // 2.10, since 9 is below 10 when the parts are compared as numbers.
        page.f.config.setValue("sdk/last_announced_version", "2.30");
        page.f.config.setValue("sdk/last_seen_version", "2.10");
        page.start();
        const auto fetched = page.presenter->fetchLatestSdk();
        Rest::LatestSdk record;
        record.version = QStringLiteral("2.22");
        QVERIFY(page.f.rest.latestSdks.reply(record));
        page.presenter->markNewSdkAsAnnounced();
        QCOMPARE(page.f.config.getValue("sdk/last_announced_version").toString(), QString("2.30"));
        page.installed(Spec{"gantry", "2.9"});
        QCOMPARE(page.f.config.getValue("sdk/last_seen_version").toString(), QString("2.10"));
    }

    void support_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("supported");
        QTest::newRow("last") << "2.22.0.2" << true;
        QTest::newRow("numbers as numbers") << "2.9" << true;
        QTest::newRow("newer hotfix") << "2.22.0.3" << false;
        QTest::newRow("no version") << "x" << false;
    }

    void support()
    {
        QFETCH(QString, version);
        QFETCH(bool, supported);
        Page page;
        page.start();
        QCOMPARE(page.presenter->isSdkVersionSupported(version), supported);
    }

    void isLastSdkOfVersion()
    {
        Page page;
        page.installed(Spec{"gantry", "2.20.0"});
        page.installed(Spec{"tessel", "2.20.0", "tessel"});
        page.installed(Spec{"orrery", "2.21.0", "orrery"});
        page.installed(Spec{"orrery-editor", "2.21.0", "orrery", "bin_editor"});
        page.start();
        // gantry shares 2.20.0 with tessel, so it is not the last of its version; orrery stays the
        // last even though orrery-editor has its version; an unknown id gives false.
        QVERIFY(!page.presenter->isLastSdkOfVersion("gantry-2.20.0"));
        QVERIFY(page.presenter->isLastSdkOfVersion("orrery-2.21.0"));
        QVERIFY(!page.presenter->isLastSdkOfVersion("missing"));
    }

    // Installing from the catalogue: a row that follows the tasks, then the installed row.
    void install()
    {
        Page page;
        page.start();
        page.catalogue({TESSEL, GANTRY_OLD});
        QSignalSpy added(&page.registry, &Pk::SdkRegistry::added);
        QSignalSpy rowsInserted(&page.model(), &QAbstractItemModel::rowsInserted);
        // The new row shows the Install state at once, unblocked, while the download runs.
        page.presenter->install(TESSEL.id(), {});
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Install"});
        QVERIFY(page.presenter->isSdkBlocked("tessel-2.18.1") == false);
        // The registry's added signal marks the end of the install.
        QVERIFY(added.wait(10000));
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Normal"});
        // As the only SDK it becomes the default, and its version becomes the last seen one.
        QCOMPARE(page.presenter->getDefaultSdk().value<Pk::Sdk>().id, TESSEL.id());
        QCOMPARE(page.f.config.getValue("sdk/last_seen_version").toString(), QString("2.18.1"));
        QVERIFY(page.notify.messages.isEmpty());
        // Unblocking may come after the added signal, so it is polled.
        QTRY_VERIFY(!page.presenter->isSdkBlocked(TESSEL.id()));
    }

    void refusedInstall_data()
    {
        QTest::addColumn<bool>("twice");
        QTest::addColumn<QString>("text");
        QTest::newRow("already queued") << true << "The provided package is already installed.";
        // (1000 + 2000) x 1.1
        QTest::newRow("no space") << false
                                  << QStringLiteral("Required at least %1 of free space.")
                                         .arg(Utils::bytesToString(3300));
    }

    void refusedInstall()
    {
        QFETCH(bool, twice);
        QFETCH(QString, text);
        Page page;
        page.start();
        page.catalogue({TESSEL});
        if (twice) {
            // The first install is held, so the second one finds it still queued.
            page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
            page.presenter->install(TESSEL.id(), {});
        } else {
            // 100 bytes free is below the 3300 needed, which comes from the catalogue's download
            // size of 1000 and disk size of 2000.
            page.f.fs.setSpaceAvailable(100);
        }
        const int rows = page.model().rowCount();
        page.presenter->install(TESSEL.id(), {});
        // A refused install adds no row and shows exactly one warning.
        QCOMPARE(page.model().rowCount(), rows);
        page.checkOnlyMessage("warning", "SDK install error", text);
    }

    void cancelWhileDownloading()
    {
        Page page;
        holdInstall(page, TESSEL);
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Install"});
        // The row goes only once the download has stopped, so it is polled; nothing was installed,
        // so there is no default.
        page.presenter->cancelInstall(TESSEL.id());
        QTRY_COMPARE(page.rows(), QStringList{});
        QVERIFY(!page.presenter->getDefaultSdk().isValid());
    }

    void aFailedInstallKeepsItsCard_data()
    {
        QTest::addColumn<bool>("retry");
        // Whether the catalogue fetched again after the failure still lists the SDK.
        QTest::addColumn<bool>("listed");
        QTest::newRow("TRY AGAIN") << true << true;
        QTest::newRow("TRY AGAIN, the SDK no longer listed") << true << false;
        QTest::newRow("CANCEL") << false << true;
    }

    // The service's file is no archive: the card stays, saying that the install failed and why,
    // and offers TRY AGAIN, which downloads the package anew into the same folder; CANCEL takes
    // the card away.
    void aFailedInstallKeepsItsCard()
    {
        QFETCH(bool, retry);
        QFETCH(bool, listed);
        Page page;
        page.start();
        page.catalogue({TESSEL});
        // Content that is not an archive makes the unpacking fail after the download.
        page.f.rest.archives[TESSEL.id()] = "no archive at all";
        const QString folder = page.f.path(QStringLiteral("chosen"));
        page.presenter->install(TESSEL.id(), folder);
        // Waiting for the queue to empty lets the failed install end before the card is read.
        QTRY_VERIFY_WITH_TIMEOUT(page.service.tasks().isEmpty(), 10000);
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Install"});
        const QModelIndex card = page.model().index(0, 0);
        // The card keeps its Install row and carries the failure text and the Failed state; it
        // offers no task actions, and no notification is raised.
        QCOMPARE(card.data(PkSdkModel::FailureRole).toString(),
                 QStringLiteral("The downloaded package could not be unpacked."));
        QCOMPARE(card.data(PkSdkModel::TaskStateRole).toInt(), int(ITaskAdapter::State::Failed));
        QCOMPARE(card.data(PkSdkModel::TaskActionsRole).toInt(), 0);
        QVERIFY(page.notify.messages.isEmpty());
        // The transfer count lets the retry below be checked for exactly one new download.
        const size_t transfers = page.f.rest.transfers.size();

        // With an empty catalogue, the retry must work from the card's own record.
        if (!listed)
            page.catalogue(QVector<Spec>{});
        // A real archive, so that the retry succeeds.
        page.f.rest.archives[TESSEL.id()] = page.archive(TESSEL);
        if (!retry) {
            // CANCEL removes the card, and a later retry then has nothing to retry and queues no
            // task.
            page.presenter->cancelInstall(TESSEL.id());
            QCOMPARE(page.rows(), QStringList{});
            page.presenter->retryInstall(TESSEL.id());
            QVERIFY(page.service.tasks().isEmpty());
            return;
        }
        page.presenter->retryInstall(TESSEL.id());
        // The retry clears the failure text and keeps a single Install row.
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Install"});
        QCOMPARE(page.model().index(0, 0).data(PkSdkModel::FailureRole).toString(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(page.registry.contains(TESSEL.id()), 10000);
        QCOMPARE(page.f.rest.transfers.size(), transfers + 1);
        // The new install goes into the folder chosen at first, under its sdks subfolder.
        QVERIFY(page.registry.element(TESSEL.id()).path.startsWith(folder + "/sdks/"));
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Normal"});
    }

    // The SDK whose install failed is added from its folder: its card is the installed one, the
    // default, and the only one, so that neither a removal nor TRY AGAIN takes the other.
    void anSdkAddedAfterItsFailedInstallTakesTheFailedCardsPlace()
    {
        Page page;
        page.start();
        page.catalogue({TESSEL});
        page.f.rest.archives[TESSEL.id()] = "no archive at all";
        page.presenter->install(TESSEL.id(), page.f.path(QStringLiteral("chosen")));
        QTRY_VERIFY_WITH_TIMEOUT(page.service.tasks().isEmpty(), 10000);
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Install"});

        // Adding the SDK from its folder replaces the failed card with the installed card, which
        // is also the default.
        page.installed(TESSEL);
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Normal"});
        QVERIFY(page.model().index(0, 0).data(PkSdkModel::IsDefaultSdkRole).toBool());
        const size_t transfers = page.f.rest.transfers.size();
        // With the SDK installed, a retry of the old failure starts no task and no transfer.
        page.presenter->retryInstall(TESSEL.id());
        QVERIFY(page.service.tasks().isEmpty());
        QCOMPARE(page.f.rest.transfers.size(), transfers);
        // Uninstalling leaves no rows, so the failed card does not come back.
        page.presenter->uninstall(TESSEL.id());
        QTRY_VERIFY_WITH_TIMEOUT(!page.registry.contains(TESSEL.id()), 10000);
        QCOMPARE(page.rows(), QStringList{});
    }

    // A download restored beside the installed SDK of its id, as one registered by another run of
    // the program: its cancel takes its own card, never the installed one.
    void aCancelledDownloadOfAnInstalledSdkTakesItsOwnCard()
    {
        Page page;
        holdInstall(page, TESSEL);
        // The service ends with the held download still stored, and the configuration is reopened
        // as a new session would reopen it.
        page.service.deinit();
        page.presenter.reset();
        page.f.config.reopen();
        // TESSEL is added to the registry between sessions, so the restored download sits beside
        // an installed SDK with the same id.
        page.installed(TESSEL);
        page.start();
        page.service.init();
        page.catalogue({TESSEL});
        // Two rows share one id: the installed SDK's row and the restored download's row.
        QCOMPARE(page.rows(), (QStringList{"tessel-2.18.1 Normal", "tessel-2.18.1 Install"}));

        // Cancel by id acts only on the download's card.
        page.presenter->cancelInstall(TESSEL.id());
        QTRY_VERIFY_WITH_TIMEOUT(page.service.tasks().isEmpty(), 10000);
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Normal"});
    }

    // A download restored after a restart is announced before the catalogue comes; the catalogue
    // gives it its row back, with its cancel.
    void queuedDownloadGetsItsRowWithTheCatalogue()
    {
        Page page;
        holdInstall(page, TESSEL);
        // Only the presenter is reset; the service keeps its held download.
        page.presenter.reset();

        page.start();
        // Before the catalogue comes, the download has no record to show, so there is no row.
        QCOMPARE(page.rows(), QStringList{});
        page.catalogue({TESSEL});
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Install"});
        // A second catalogue does not add a second row.
        page.catalogue({TESSEL});
        QCOMPARE(page.rows(), QStringList{"tessel-2.18.1 Install"});
        page.presenter->cancelInstall(TESSEL.id());
        QTRY_COMPARE(page.rows(), QStringList{});
        QVERIFY(!page.service.contains(TESSEL.id()));
    }

    void aPausedInstallResumesFromItsCard_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::newRow("paused in this session") << false;
        QTest::newRow("paused in the last session") << true;
    }

    // A paused card offers RESUME, as its row in the task queue does, and says that it is paused
    // with its figure, from the start of the next session too; RESUME goes on with the download.
    void aPausedInstallResumesFromItsCard()
    {
        QFETCH(bool, restored);
        Page page;
        holdInstall(page, TESSEL);
        // The held download is the only task in the queue.
        Pk::Task *download = page.service.tasks().value(0);
        // Waits until the 10 bytes have arrived, so that the percent below is known.
        QTRY_COMPARE(download->current(), qint64(10));
        download->pause();
        // In the restored case the paused download comes back in a new session and must be looked
        // up again.
        if (restored) {
            page.service.deinit();
            page.presenter.reset();
            page.start();
            page.service.init();
            page.catalogue({TESSEL});
            download = page.service.tasks().value(0);
            QVERIFY(download);
        }
        const QModelIndex card = page.model().index(0, 0);
        QCOMPARE(card.data(PkSdkModel::TaskStateRole).toInt(), int(ITaskAdapter::State::Paused));
        QCOMPARE(card.data(PkSdkModel::TaskActionsRole).toInt(),
                 int(ITaskAdapter::Action::Resume | ITaskAdapter::Action::Stop));
        // Whole percents by integer division: 10 of 1000 bytes, for example, gives 10 × 100 / 1000
        // = 1.
        QCOMPARE(card.data(PkSdkModel::PhasePercentRole).toLongLong(), 10 * 100 / download->total());
        // RESUME on the card resumes the download task itself.
        page.presenter->resumeInstall(TESSEL.id());
        QTRY_COMPARE(download->state(), Pk::Task::State::Running);
        QCOMPARE(card.data(PkSdkModel::TaskStateRole).toInt(), int(ITaskAdapter::State::Running));
        // A second press while it runs changes nothing.
        page.presenter->resumeInstall(TESSEL.id());
        QCOMPARE(download->state(), Pk::Task::State::Running);
        // Cancelling leaves the page with no rows at the end.
        page.presenter->cancelInstall(TESSEL.id());
        QTRY_COMPARE(page.rows(), QStringList{});
    }

    // The source's row becomes the target's; the source goes afterwards with only its manuals.
    void upgrade()
    {
        Page page;
        page.installed(GANTRY_OLD);
        page.start();
        page.catalogue({GANTRY_OLD, GANTRY_NEW});
        // The SDK is upgradable because the catalogue holds a newer gantry version.
        QCOMPARE(page.model().index(0, 0).data(PkSdkModel::IsUpgradableRole), QVariant(true));
        QStringList events;
        connect(page.presenter.get(), &SdkPresenter::requestDocsRemoval, this,
                [&](const QString &version) { events << "docs " + version; });
        connect(page.presenter.get(), &SdkPresenter::requestDemosRemoval, this,
                [&](const QString &version) { events << "demos " + version; });
        connect(&page.registry, &Pk::SdkRegistry::removed, this,
                [&](const QByteArray &id) { events << "removed " + QString::fromLatin1(id); });

        // Only Docs is chosen, so no demos removal is requested for the source.
        page.presenter->upgrade(GANTRY_OLD.id(), GANTRY_NEW.id(), Component::Docs);
        // While the upgrade runs there is still one row, the source's, and it is blocked.
        QCOMPARE(page.rows(), QStringList{"gantry-2.19.0 Normal"});
        QVERIFY(page.presenter->isSdkBlocked(GANTRY_OLD.id()));
        QTRY_VERIFY_WITH_TIMEOUT(events.contains("removed gantry-2.19.0"), 10000);
        QCOMPARE(page.rows(), QStringList{"gantry-2.20.0 Normal"});
        // The docs request for the source's version comes before the registry drops the source.
        QCOMPARE(events, (QStringList{"docs 2.19.0", "removed gantry-2.19.0"}));
        // The default moves to the target, and with nothing newer in the catalogue the target is
        // not upgradable.
        QCOMPARE(page.presenter->getDefaultSdk().value<Pk::Sdk>().id, GANTRY_NEW.id());
        QCOMPARE(page.model().index(0, 0).data(PkSdkModel::IsUpgradableRole), QVariant(false));
    }

    // A second request for the running upgrade is refused; the running one still turns the
    // source's row into the target's, and the target gets no row of its own.
    void aRefusedSecondUpgradeKeepsTheRunningOne()
    {
        Page page;
        page.installed(GANTRY_OLD);
        page.start();
        page.catalogue({GANTRY_OLD, GANTRY_NEW});
        QStringList events;
        recordRemovals(page, events);
        QStringList rowsWhenAdded;
        // The rows are captured at the moment the target is registered, to check that no separate
        // target row appeared.
        connect(&page.registry, &Pk::SdkRegistry::added, this, [&] { rowsWhenAdded = page.rows(); });

        page.presenter->upgrade(GANTRY_OLD.id(), GANTRY_NEW.id(), Component::Docs);
        // The same upgrade asked again, without components, is refused while the first one runs.
        page.presenter->upgrade(GANTRY_OLD.id(), GANTRY_NEW.id());
        page.checkOnlyMessage("warning", "SDK install error", "The provided package is already installed.");
        QTRY_VERIFY_WITH_TIMEOUT(events.contains("removed gantry-2.19.0"), 10000);
        QCOMPARE(rowsWhenAdded, QStringList{"gantry-2.20.0 Normal"});
        QCOMPARE(page.rows(), QStringList{"gantry-2.20.0 Normal"});
        QCOMPARE(events, (QStringList{"docs 2.19.0", "removed gantry-2.19.0"}));
        // Only the refusal's warning is shown; the running upgrade raises none.
        QCOMPARE(page.notify.messages.size(), 1);
    }

    void upgradeWithCancelledDownload()
    {
        Page page;
        page.installed(GANTRY_OLD);
        page.start();
        page.catalogue({GANTRY_OLD, GANTRY_NEW});
        QStringList events;
        connect(page.presenter.get(), &SdkPresenter::requestDemosRemoval, this,
                [&](const QString &version) { events << "demos " + version; });
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        page.presenter->upgrade(GANTRY_OLD.id(), GANTRY_NEW.id(), Component::Demos);
        // Cancelling by the target's id drops the whole upgrade.
        page.presenter->cancelInstall(GANTRY_NEW.id());
        // Both ids leave the service, and the source stays installed with its own row.
        QTRY_VERIFY(!page.service.contains(GANTRY_OLD.id()) && !page.service.contains(GANTRY_NEW.id()));
        QCOMPARE(page.rows(), QStringList{"gantry-2.19.0 Normal"});
        QVERIFY(page.registry.contains(GANTRY_OLD.id()));
        // A later uninstall of the source requests nothing of the dropped upgrade.
        QSignalSpy removed(&page.registry, &Pk::SdkRegistry::removed);
        page.presenter->uninstall(GANTRY_OLD.id());
        QVERIFY(removed.wait(10000));
        // The Demos choice of the cancelled upgrade is not carried into the later uninstall.
        QCOMPARE(events, QStringList{});
    }

    // An upgrade under way is one card, the card of the SDK it replaces, before the session ends
    // and after the next one starts: it follows the upgrade's download with the download's figure,
    // and its CANCEL and RESUME act on that download.
    void anUpgradeIsOneCardAcrossSessions()
    {
        Page page;
        page.installed(GANTRY_OLD);
        page.start();
        page.catalogue({GANTRY_OLD, GANTRY_NEW});
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        page.f.rest.partBytes = 10;
        page.presenter->upgrade(GANTRY_OLD.id(), GANTRY_NEW.id(), Component::Docs);
        // Returns the first queued task, or nullptr once the queue is empty.
        const auto download = [&page] {
            const QVector<Pk::Task *> tasks = page.service.tasks();
            return tasks.isEmpty() ? nullptr : tasks.first();
        };
        // The card's figure is the one the task queue shows: whole percents of the download.
        const auto checkCard = [&page, &download](ITaskAdapter::Actions actions) {
            QCOMPARE(page.rows(), QStringList{"gantry-2.19.0 Normal"});
            const QModelIndex card = page.model().index(0, 0);
            QVERIFY(card.data(PkSdkModel::IsBlockedRole).toBool());
            QCOMPARE(card.data(PkSdkModel::PhasePercentRole).toLongLong(),
                     download()->current() * 100 / download()->total());
            QCOMPARE(card.data(PkSdkModel::TaskStateRole).toInt(), int(PackageTaskAdapter::toState(*download())));
            QCOMPARE(card.data(PkSdkModel::TaskActionsRole).toInt(), int(actions));
        };
        const ITaskAdapter::Actions running = ITaskAdapter::Action::Pause | ITaskAdapter::Action::Stop;
        const ITaskAdapter::Actions paused = ITaskAdapter::Action::Resume | ITaskAdapter::Action::Stop;
        // After 10 bytes the card must follow the running download.
        QTRY_VERIFY(download() && download()->current() == 10);
        checkCard(running);

        // In a new session the restored download must run again on the source's card.
        page.service.deinit();
        page.presenter.reset();
        page.start();
        page.service.init();
        // The catalogue that comes after init gives the restored upgrade its card back.
        page.catalogue({GANTRY_OLD, GANTRY_NEW});
        QTRY_VERIFY(download() && download()->current() >= 10 && download()->state() == Pk::Task::State::Running);
        checkCard(running);

        // Pausing the task directly switches the card to the paused actions.
        download()->pause();
        checkCard(paused);
        // RESUME and CANCEL are asked with the source's id, and they act on the target's download.
        page.presenter->resumeInstall(GANTRY_OLD.id());
        QTRY_COMPARE(download()->state(), Pk::Task::State::Running);
        checkCard(running);

        page.presenter->cancelInstall(GANTRY_OLD.id());
        QTRY_VERIFY(page.service.tasks().isEmpty());
        // After the cancel the source is unblocked and still registered.
        QCOMPARE(page.rows(), QStringList{"gantry-2.19.0 Normal"});
        QVERIFY(!page.presenter->isSdkBlocked(GANTRY_OLD.id()));
        QVERIFY(page.registry.contains(GANTRY_OLD.id()));
    }

    // The session ends while the upgrade's target is being unpacked, with a quit or a kill: the
    // next one finishes the upgrade, with one card throughout, and the old SDK goes.
    void anUpgradeEndedDuringTheUnpackingGoesOn_data()
    {
        QTest::addColumn<bool>("kill");
        // Whether the unpacking's job has ended, its end not yet taken, as the session ends.
        QTest::addColumn<bool>("jobEnded");
        // The SDK upgraded: a revoked one, whose link the next session judges once its revoked
        // list has come after its catalogue.
        QTest::addColumn<Spec>("source");
        QTest::newRow("a quit") << false << false << GANTRY_OLD;
        QTest::newRow("a kill") << true << false << GANTRY_OLD;
        QTest::newRow("a quit as the unpacking ends") << false << true << GANTRY_OLD;
        QTest::newRow("a revoked SDK, a quit") << false << false << REVOKED;
        QTest::newRow("a revoked SDK, a kill") << true << false << REVOKED;
        QTest::newRow("a revoked SDK, a quit as the unpacking ends") << false << true << REVOKED;
    }

    void anUpgradeEndedDuringTheUnpackingGoesOn()
    {
        QFETCH(bool, kill);
        QFETCH(bool, jobEnded);
        QFETCH(Spec, source);
        const bool revoked = source.id() == REVOKED.id();
        // The source's row, such as "gantry-2.19.0 Normal", is what the page shows until the
        // upgrade ends.
        const QString sourceRow = source.id() + " Normal";
        Page page;
        page.installed(source);
        page.start();
        // For a revoked source, the revoked list names GANTRY_NEW in its place before the
        // catalogue comes, as in a live session.
        if (revoked)
            page.revoked({{REVOKED, GANTRY_NEW}});
        page.catalogue({source, GANTRY_NEW});
        // Long enough to unpack that the session ends in the middle of it.
        QList<QPair<QByteArray, QByteArray>> files;
        // Each SDK folder gets a keep file, and 400 files of 512 bytes make the unpacking long.
        for (const QString &folder : SDK_FOLDERS)
            files.append({folder.toLatin1() + "keep", "x"});
        for (int i = 0; i < 400; ++i)
            files.append({"data/file" + QByteArray::number(i), QByteArray(512, 'a')});
        page.f.rest.archives[GANTRY_NEW.id()] =
            Fakes::makePackageArchive(page.f.dir.path(), "pkg", files, sdkManifest(GANTRY_NEW));
        tl::optional<Fakes::HeldQueue> held;
        // The held queue keeps the unpacking job from ending until it is released below.
        if (jobEnded) {
            held.emplace(5000);
            QVERIFY(held->isHolding());
        }
        QSignalSpy enqueued(&page.service, &Pk::PackageService::enqueued);
        page.presenter->upgrade(source.id(), GANTRY_NEW.id());
        // Back as soon as the unpacking is queued, before it can end.
        QVERIFY(enqueued.wait(10000));
        // The last task enqueued so far must be the unpacking.
        QCOMPARE(enqueued.last().at(0).value<Pk::Task *>()->type(), Pk::Task::Type::Unzip);
        if (held) {
            // The job ends on its worker; with no event served, its end is not taken.
            held->release();
            // finish waits for the worker, so the job has ended while its result still waits for
            // the event loop.
            Tbb::Queue::instance()->finish();
        }

        // What a kill leaves: the configuration as it stood; the unpacking is stopped all the same.
        const QByteArray left = page.f.config.toJson();
        page.service.deinit();
        page.presenter.reset();
        held.reset();
        // The kill rows put back the configuration captured before shutdown.
        if (kill)
            page.f.config.setJson(left);
        page.f.config.reopen();
        page.start();
        QStringList events;
        // Removals are recorded before init, so any request from the restored upgrade is seen.
        recordRemovals(page, events);
        page.service.init();
        // The catalogue comes without the revoked list, which follows it in both branches and is
        // empty for a gantry source that is not revoked.
        page.catalogueAlone({source, GANTRY_NEW});
        if (revoked)
            page.revoked({{REVOKED, GANTRY_NEW}});
        else
            page.revoked({});
        // An install taken as the session ended shows as the new SDK's card beside the old one's,
        // whose removal has begun.
        if (!jobEnded)
            QCOMPARE(page.rows(), QStringList{sourceRow});
        // The source is blocked at once, because the restored upgrade is under way.
        QVERIFY(page.presenter->isSdkBlocked(source.id()));
        const QString removed = "removed " + source.id();
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(removed), 10000);
        QCOMPARE(page.rows(), QStringList{"gantry-2.20.0 Normal"});
        // The upgrade named no components, so the registry's removal is the only event.
        QCOMPARE(events, QStringList{removed});
        QVERIFY(page.service.tasks().isEmpty());
    }

    void uninstallRequestsInOrder_data()
    {
        QTest::addColumn<bool>("versioned");
        QTest::addColumn<QStringList>("expected");
        // Demos and docs are requested by version and samples by id, and the registry drops the
        // SDK last.
        QTest::newRow("versioned") << true
                                   << QStringList{"demos 2.19.0", "docs 2.19.0", "samples gantry-2.19.0",
                                                  "removed gantry-2.19.0"};
        // Without a version every demo and manual would count as the SDK's.
        QTest::newRow("no version") << false
                                    << QStringList{"samples gantry-2.19.0", "removed gantry-2.19.0"};
    }

    void uninstallRequestsInOrder()
    {
        QFETCH(bool, versioned);
        QFETCH(QStringList, expected);
        Page page;
        page.installed(GANTRY_OLD);
        if (!versioned) {
            // Clears the version by inserting the changed record again at its own path.
            auto element = page.registry.element(GANTRY_OLD.id());
            element.value.version.clear();
            QVERIFY(page.registry.insert(element.path, element.value));
        }
        page.start();
        QStringList events;
        recordRemovals(page, events);
        QSignalSpy defaultChanged(page.presenter.get(), &SdkPresenter::defaultSdkChanged);

        page.presenter->uninstall(GANTRY_OLD.id(), ALL_COMPONENTS);
        QTRY_VERIFY_WITH_TIMEOUT(events.contains("removed gantry-2.19.0"), 10000);
        QCOMPARE(events, expected);
        QCOMPARE(page.rows(), QStringList{});
        // Removing the only SDK leaves no default, with one signal, and the stored key is gone.
        QCOMPARE(defaultChanged.count(), 1);
        QVERIFY(!page.f.config.contains("sdk/default"));
    }

    // The registry let the SDK go while its folder was being removed: the removal names no SDK.
    void uninstalledFolderNotRegisteredRequestsNothing()
    {
        Page page;
        page.installed(GANTRY_OLD);
        page.start();
        page.presenter->uninstall(GANTRY_OLD.id(), ALL_COMPONENTS);
        // The registry drops the SDK while its folder is still being removed.
        page.registry.remove(GANTRY_OLD.id());
        QStringList events;
        recordRemovals(page, events);
        QSignalSpy uninstalled(&page.service, &Pk::SdkService::uninstalled);
        // The service asserts that the registry still holds the id; the assertion is expected
        // here, so the test does not fail on it.
        Fakes::expectSoftAssertion("registry_.contains(id)");
        // The uninstall still finishes, yet no removal is requested.
        QVERIFY(uninstalled.wait(10000));
        QCOMPARE(events, QStringList{});
    }

    // Asked for an SDK the catalogue does not hold, the page queues nothing and says nothing.
    void actionWithoutCatalogueRecordQueuesNothing_data()
    {
        QTest::addColumn<bool>("upgrade");
        QTest::addColumn<QByteArray>("assertion");
        // Each path raises its own soft assertion, named by the row.
        QTest::newRow("install") << false << QByteArray("sdk");
        QTest::newRow("upgrade") << true << QByteArray("found");
    }

    void actionWithoutCatalogueRecordQueuesNothing()
    {
        QFETCH(bool, upgrade);
        QFETCH(QByteArray, assertion);
        Page page;
        page.installed(GANTRY_OLD);
        page.start();
        page.catalogue({GANTRY_OLD, TESSEL});
        Fakes::expectSoftAssertion(assertion.constData());
        // GANTRY_NEW has no record in this catalogue, for the install or for the upgrade.
        if (upgrade)
            page.presenter->upgrade(GANTRY_OLD.id(), GANTRY_NEW.id(), Component::Demos);
        else
            page.presenter->install(GANTRY_NEW.id(), {});
        QVERIFY(page.service.tasks().isEmpty());
        QCOMPARE(page.rows(), QStringList{"gantry-2.19.0 Normal"});
        QVERIFY(page.notify.messages.isEmpty());
    }

    // A download the page did not start, of an SDK the catalogue does not hold: shown with the
    // installed SDK's record, or not at all when the SDK is not installed either.
    void downloadWithoutCatalogueRecord_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QStringList>("expected");
        // An installed id gets a download row beside its installed row, built from the registry's
        // record; an unknown id gets no row.
        QTest::newRow("installed") << GANTRY_OLD.id()
                                   << QStringList{"gantry-2.19.0 Normal", "gantry-2.19.0 Install"};
        QTest::newRow("unknown") << QByteArray("revel-2.20.0") << QStringList{"gantry-2.19.0 Normal"};
    }

    void downloadWithoutCatalogueRecord()
    {
        QFETCH(QByteArray, id);
        QFETCH(QStringList, expected);
        Page page;
        page.installed(GANTRY_OLD);
        page.start();
        page.catalogue({TESSEL});
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        // Copies the installed record and changes only its id.
        Pk::Sdk sdk = page.registry.element(GANTRY_OLD.id()).value;
        sdk.id = id;
        // The download is started on the service directly, not through the presenter.
        QVERIFY(page.service.install(sdk, {}));
        QCOMPARE(page.rows(), expected);
    }

    // A revoked SDK is upgraded to the SDK that the service names in its place, an older one as
    // it may be: the link of that upgrade replaces it.
    void aRevokedSdkIsReplacedByTheOneNamedInItsPlace()
    {
        Page page;
        page.installed(REVOKED);
        page.start();
        page.revoked({{REVOKED, GANTRY_NEW}});
        // REVOKED is 2.21.0 and its replacement is 2.20.0, so the upgrade goes to an older
        // version.
        page.catalogue({REVOKED, GANTRY_NEW});
        QStringList events;
        recordRemovals(page, events);
        page.presenter->upgrade(REVOKED.id(), GANTRY_NEW.id());
        QTRY_VERIFY_WITH_TIMEOUT(events.contains("removed gantry-2.21.0"), 10000);
        // After the source's removal the target holds the only row.
        QCOMPARE(page.rows(), QStringList{"gantry-2.20.0 Normal"});
    }

    void aRevokedSdksUpgradeGoesOnInTheNextSession_data()
    {
        QTest::addColumn<bool>("kill");
        // Whether the revoked list comes only after the target is installed.
        QTest::addColumn<bool>("listLast");
        // Whether that session too ends, the same way, before its list comes.
        QTest::addColumn<bool>("endsAgain");
        QTest::newRow("a quit") << false << false << false;
        QTest::newRow("a kill") << true << false << false;
        QTest::newRow("a quit, the list after the install") << false << true << false;
        QTest::newRow("a kill, the list after the install") << true << true << false;
        QTest::newRow("a quit, and a quit before the list") << false << true << true;
        QTest::newRow("a kill, and a kill before the list") << true << true << true;
    }

    // The session ends while the upgrade of a revoked SDK downloads: the next one's catalogue
    // comes before its revoked list, and the saved link waits for that list, which tells that the
    // target replaces the SDK.
    void aRevokedSdksUpgradeGoesOnInTheNextSession()
    {
        QFETCH(bool, kill);
        QFETCH(bool, listLast);
        QFETCH(bool, endsAgain);
        Page page;
        page.installed(REVOKED);
        page.start();
        page.revoked({{REVOKED, GANTRY_NEW}});
        page.catalogue({REVOKED, GANTRY_NEW});
        // The download is held at 10 bytes; the sessions below then complete it.
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        page.f.rest.partBytes = 10;
        page.presenter->upgrade(REVOKED.id(), GANTRY_NEW.id());
        QTRY_VERIFY(!page.service.tasks().isEmpty() && page.service.tasks().first()->current() == 10);

        QStringList events;
        // Captures the configuration, ends the session and starts a new one; a kill restores the
        // captured configuration, and the catalogue comes without the revoked list.
        const auto nextSession = [&] {
            const QByteArray left = page.f.config.toJson();
            page.service.deinit();
            page.presenter.reset();
            if (kill)
                page.f.config.setJson(left);
            page.f.config.reopen();
            page.start();
            recordRemovals(page, events);
            page.service.init();
            page.catalogueAlone({REVOKED, GANTRY_NEW});
        };
        // From here on downloads complete, so the restored download finishes.
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Complete;
        nextSession();
        // Until the revoked list comes, only the revoked source's row shows.
        QCOMPARE(page.rows(), QStringList{"gantry-2.21.0 Normal"});
        if (listLast) {
            // With the list last, the target installs fully, yet the source is not removed while
            // the list is missing.
            QTRY_VERIFY_WITH_TIMEOUT(page.registry.contains(GANTRY_NEW.id()) && page.service.tasks().isEmpty(), 10000);
            QCOMPARE(events, QStringList{});
        }
        // The saved link must last through one more session end before the list comes.
        if (endsAgain)
            nextSession();
        // The list names GANTRY_NEW in place of REVOKED, and only then is the source removed.
        page.revoked({{REVOKED, GANTRY_NEW}});
        QTRY_VERIFY_WITH_TIMEOUT(events.contains("removed gantry-2.21.0"), 10000);
        QCOMPARE(page.rows(), QStringList{"gantry-2.20.0 Normal"});
        QCOMPARE(events, QStringList{"removed gantry-2.21.0"});
    }

    // Links saved by an earlier session that no upgrade the page offers would make (a copied or
    // damaged configuration), or two to one target: the target installs as an SDK of its own, and
    // no SDK is removed.
    void aSavedLinkThatReplacesNothingRemovesNothing_data()
    {
        QTest::addColumn<QVector<Spec>>("installed");
        QTest::addColumn<QVector<Spec>>("linked");
        // Whether the target's install is still queued as the session starts, not installed.
        QTest::addColumn<bool>("queued");
        // Whether the catalogue comes before the install ends.
        QTest::addColumn<bool>("catalogueFirst");
        // The SDK that the revoked list names in place of the first one linked; none when its
        // internal id is empty.
        QTest::addColumn<Spec>("namedInPlace");
        // An empty Spec has an empty internal id, so no revoked list is sent.
        const Spec none{};
        const Spec newer{"gantry", "2.21.0"};
        // TESSEL is another edition, so a link from it to GANTRY_NEW is no upgrade the page would
        // offer.
        QTest::newRow("another edition's SDK") << QVector<Spec>{TESSEL} << QVector<Spec>{TESSEL} << true << true << none;
        QTest::newRow("another edition's SDK, the catalogue after the install")
            << QVector<Spec>{TESSEL} << QVector<Spec>{TESSEL} << true << false << none;
        QTest::newRow("another edition's SDK, the target installed")
            << QVector<Spec>{TESSEL} << QVector<Spec>{TESSEL} << false << true << none;
        // A link from a newer version of the edition to the older GANTRY_NEW replaces nothing.
        QTest::newRow("a newer SDK of the edition") << QVector<Spec>{newer} << QVector<Spec>{newer} << true << true << none;
        // The revoked list names GANTRY_OLD in place of REVOKED, not the link's target.
        QTest::newRow("a revoked SDK, another SDK named in its place")
            << QVector<Spec>{REVOKED} << QVector<Spec>{REVOKED} << true << true << GANTRY_OLD;
        // GANTRY_NEW is linked to itself and named in its own place.
        QTest::newRow("the target itself, named in its own place")
            << QVector<Spec>{} << QVector<Spec>{GANTRY_NEW} << false << true << GANTRY_NEW;
        QTest::newRow("an SDK not installed") << QVector<Spec>{} << QVector<Spec>{GANTRY_OLD} << true << true << none;
        // Two links lead to one target, and one of the sources, GANTRY_OLD, is of the target's
        // edition.
        QTest::newRow("two SDKs, one of them the edition's")
            << QVector<Spec>{GANTRY_OLD, TESSEL} << QVector<Spec>{TESSEL, GANTRY_OLD} << true << true << none;
    }

    void aSavedLinkThatReplacesNothingRemovesNothing()
    {
        QFETCH(QVector<Spec>, installed);
        QFETCH(QVector<Spec>, linked);
        QFETCH(bool, queued);
        QFETCH(bool, catalogueFirst);
        QFETCH(Spec, namedInPlace);
        Page page;
        for (const Spec &spec : installed)
            page.installed(spec);
        // When queued, the target's download is held and stored for the next session; otherwise
        // the target is installed.
        if (queued)
            holdInstall(page, GANTRY_NEW);
        else
            page.installed(GANTRY_NEW);
        page.service.deinit();
        page.presenter.reset();
        // The links are written while no presenter runs, as an earlier session would have left
        // them.
        for (const Spec &source : linked)
            page.f.config.setValue("sdk/upgrade/" + source.id(), GANTRY_NEW.id());
        page.f.config.reopen();
        page.start();
        // A revoked list is sent only for a non-empty internal id, and it names namedInPlace for
        // the first linked SDK.
        if (!namedInPlace.internalId.isEmpty())
            page.revoked({{linked.first(), namedInPlace}});
        QStringList events;
        recordRemovals(page, events);
        // Complete lets the restored download finish.
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Complete;
        const QVector<Spec> offered = installed + QVector<Spec>{GANTRY_NEW};
        page.service.init();
        if (catalogueFirst) {
            page.catalogue(offered);
            // The install shows on a card of its own, not on the card of an SDK it does not replace.
            if (queued)
                QVERIFY(page.rows().contains(GANTRY_NEW.id() + " Install"));
        }
        // Waits until the target is installed and the queue is empty.
        QTRY_VERIFY_WITH_TIMEOUT(page.registry.contains(GANTRY_NEW.id()) && page.service.tasks().isEmpty(), 10000);
        if (!catalogueFirst)
            page.catalogue(offered);

        QStringList expected;
        for (const Spec &spec : offered)
            expected << spec.id() + " Normal";
        // The order is not checked, so both lists are sorted; every offered SDK has its own Normal
        // row.
        QStringList rows = page.rows();
        rows.sort();
        expected.sort();
        QCOMPARE(rows, expected);
        for (int row = 0; row < page.model().rowCount(); ++row) {
            const QModelIndex card = page.model().index(row, 0);
            // No card is blocked or offers task actions.
            QVERIFY(!card.data(PkSdkModel::IsBlockedRole).toBool());
            QCOMPARE(card.data(PkSdkModel::TaskActionsRole).toInt(), 0);
        }
        QCOMPARE(events, QStringList());
        // Every saved link is dropped, and nothing was removed.
        QVERIFY(page.f.config.keys("sdk/upgrade").isEmpty());
    }

    // The service queues an upgrade only behind its target's download, so a marker without one
    // comes only through its signal; it is left alone.
    void upgradeWithoutTargetDownloadChangesNothing()
    {
        Page page;
        page.installed(GANTRY_OLD);
        page.start();
        page.catalogue({GANTRY_OLD, GANTRY_NEW});
        // A marker task built here and never queued in the service.
        Pk::Private::UpgradeTask marker(GANTRY_OLD.id(), GANTRY_NEW.id());
        // The presenter looks for the target's download in the queue and asserts when it is not
        // there.
        Fakes::expectSoftAssertion("target != queue.cend()");
        Q_EMIT page.service.enqueued(&marker);
        // The stray marker leaves the source's row as it was.
        QCOMPARE(page.rows(), QStringList{"gantry-2.19.0 Normal"});
    }

    // Only a web page is opened from what the service announces.
    void whatsNewOpensOnlyAWebPage_data()
    {
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QString>("opened");
        const QString notes = App::Links::SDK_RELEASE_NOTES;
        const QString news = QStringLiteral("news.brakmor.example/sdk");
        // http and https addresses with a host are opened as announced; anything else opens
        // SDK_RELEASE_NOTES.
        QTest::newRow("https") << "https://" + news << "https://" + news;
        QTest::newRow("http") << "http://" + news << "http://" + news;
        QTest::newRow("no host") << "https:///sdk" << notes;
        QTest::newRow("local file") << "file:///etc/passwd" << notes;
        QTest::newRow("other scheme") << "ftp://" + news << notes;
        QTest::newRow("script") << "javascript:alert(1)" << notes;
        QTest::newRow("none") << "" << notes;
    }

    void whatsNewOpensOnlyAWebPage()
    {
        QFETCH(QString, announced);
        QFETCH(QString, opened);
        Page page;
        page.start();
        const auto fetched = page.presenter->fetchLatestSdk();
        Rest::LatestSdk record;
        record.version = QStringLiteral("2.22");
        record.devlogUrl = announced;
        QVERIFY(page.f.rest.latestSdks.reply(record));
        QVERIFY(fetched->value());
        // One record file per data row, named after the row's tag.
        const QString recorded = m_opened.filePath(QString::fromLatin1(QTest::currentDataTag()));
        // The fake opener writes its record to the path given in XDG_OPEN_RECORD.
        qputenv("XDG_OPEN_RECORD", QFile::encodeName(recorded));
        page.presenter->openNewSdkWhatsNew();
        // The opener runs apart from the test, so the record file is polled for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorded), 20000);
        // The record's second line holds the argument the opener received.
        QCOMPARE(Fakes::readFile(recorded).split('\n').value(1), "arg=" + opened.toUtf8());
    }

    void refusedImport_data()
    {
        QTest::addColumn<QByteArray>("os");
        QTest::addColumn<QString>("text");
        QTest::newRow("already added") << QByteArray("linux") << "This SDK is already added.";
        QTest::newRow("other OS") << QByteArray("windows") << "This SDK is intended for another OS.";
    }

    void refusedImport()
    {
        QFETCH(QByteArray, os);
        QFETCH(QString, text);
        Page page;
        const QString folder = page.f.path("import");
        // Builds an SDK folder tree with a manifest whose os element is set from the row.
        QVERIFY(Fakes::makeTree(folder, SDK_FOLDERS));
        QVERIFY(Fakes::writeFile(folder + "/manifest",
                                 sdkManifest(GANTRY_OLD).replace("<os>linux</os>", "<os>" + os + "</os>")));
        page.start();
        // For linux the first import succeeds silently, so the second import is the one refused.
        if (os == "linux")
            page.presenter->import(folder);
        QCOMPARE(page.notify.messages.size(), 0);
        page.presenter->import(folder);
        // For windows the first import is already refused.
        page.checkOnlyMessage("error", "Import SDK", text);
    }

    void addSdkDialogModels()
    {
        Page page;
        page.installed(GANTRY_OLD);
        page.start();
        const Spec gantryLatest{"gantry", "2.21.0"};
        // GANTRY_OLD is installed, and the catalogue adds two newer gantry versions, one
        // non-version gantry entry, tessel and a gantry editor.
        page.catalogue({GANTRY_OLD, gantryLatest, GANTRY_NEW, TESSEL,
                        Spec{"gantry", "x"}, Spec{"editor", "2.20.0", "gantry", "bin_editor"}});
        std::unique_ptr<QAbstractItemModel> editions(page.presenter->createEditionModel());
        QStringList shown;
        for (int row = 0; row < editions->rowCount(); ++row) {
            const QModelIndex index = editions->index(row, 0);
            shown << index.data(257).toString() + ' ' + index.data(258).toString();
        }
        // Each edition shows once, the editor's first and gantry-bin last.
        QCOMPARE(shown, (QStringList{"gantry-bin_editor BRAKMOR 2 Editor for Gantry",
                                     "tessel-bin BRAKMOR 2 Tessel", "gantry-bin BRAKMOR 2 Gantry"}));

        // The versions offered for gantry-bin leave out the installed 2.19.0, put the non-version
        // x first, and then rise.
        std::unique_ptr<QAbstractItemModel> versions(page.presenter->createSdkVersionModel("gantry-bin"));
        QStringList values;
        for (int row = 0; row < versions->rowCount(); ++row)
            values << versions->index(row, 0).data(258).toString();
        QCOMPARE(values, (QStringList{"x", "2.20.0", "2.21.0"}));
        // An exact version gives its index, an unknown version gives the last index, 2, and an
        // edition with no versions gives -1.
        QCOMPARE(page.presenter->getIndexEqualOrLastSdkVersion("2.20.0", "gantry-bin"), 1);
        QCOMPARE(page.presenter->getIndexEqualOrLastSdkVersion("9.0", "gantry-bin"), 2);
        QCOMPARE(page.presenter->getIndexEqualOrLastSdkVersion("2.20.0", "revel-bin"), -1);
        // The newest gantry-bin version offered is 2.21.0.
        QCOMPARE(page.presenter->findLatestSdkByEdition("gantry-bin").value<Pk::Sdk>().id,
                 gantryLatest.id());
        // No revel-bin SDK is offered, so the lookup asserts and returns an invalid value.
        Fakes::expectSoftAssertion("!id.isEmpty()");
        QVERIFY(!page.presenter->findLatestSdkByEdition("revel-bin").isValid());
        // These are the catalogue figures that the free-space check in refusedInstall multiplies.
        QCOMPARE(page.presenter->getDownloadSizeOfUninstalledSdk(TESSEL.id()), 1000u);
        QCOMPARE(page.presenter->getDiskSizeOfUninstalledSdk(TESSEL.id()), 2000u);

        // The latest SDK offered: the uninstalled one of the latest-standing edition.
        const auto fetched = page.presenter->fetchLatestSdk();
        Rest::LatestSdk record;
        record.version = QStringLiteral("2.20.0");
        QVERIFY(page.f.rest.latestSdks.reply(record));
        QSignalSpy popup(page.presenter.get(), &SdkPresenter::showAddSdkPopup);
        page.presenter->installLatestSdk();
        // The popup is raised at once, with GANTRY_NEW's record as its argument.
        QCOMPARE(popup.at(0).at(0).value<QVariant>().value<Pk::Sdk>().id, GANTRY_NEW.id());
    }

    // Of the records that spell one edition id differently, the first in the catalogue names it;
    // the catalogue keeps the order of the service's dictionary.
    void editionNamedByItsFirstRecord()
    {
        Page page;
        page.start();
        // Edition and type are joined with a hyphen, so "revel" with "bin-x" and "revel-bin" with
        // "x" both give the edition id revel-bin-x.
        const Rest::SdkDict dict = page.offer({Spec{"revel", "2.20.0", "revel", "bin-x"},
                                               Spec{"revel", "2.21.0", "revel-bin", "x"}});
        page.catalogue(dict);
        // The expected name is taken from whichever record the dictionary iterates first.
        const QString first =
            dict.cbegin()->edition == "revel" ? "BRAKMOR 2 bin-x Revel" : "BRAKMOR 2 x Revel-bin";
        std::unique_ptr<QAbstractItemModel> editions(page.presenter->createEditionModel());
        // Both records fall under a single edition row.
        QCOMPARE(editions->rowCount(), 1);
        QCOMPARE(editions->index(0, 0).data(258).toString(), first);
    }

    // A session start waiting for the catalogue ends also when the session ends first.
    void destroyedPresenterCompletesItsFetches()
    {
        Page page;
        page.start();
        const auto sdks = page.presenter->fetchSdks();
        const auto latest = page.presenter->fetchLatestSdk();
        // Destroying the presenter completes both pending fetches at once.
        page.presenter.reset();
        QVERIFY(sdks->isReady() && latest->isReady());
        QVERIFY(!sdks->value());
        // The SDK fetch ends with FetchFailed.
        QCOMPARE(sdks->value().error(), Pk::Error::FetchFailed);
        // The fake still finds the request waiting, and the reply is accepted after the presenter
        // is gone.
        QVERIFY(page.f.rest.sdks.reply(Rest::SdkDict{}));
    }

private:
    // What the desktop's opener was asked, one file for each row.
    QTemporaryDir m_opened;
};

QTEST_GUILESS_MAIN(tst_SdkPresenter)
#include "tst_sdkpresenter.moc"
