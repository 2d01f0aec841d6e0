/*
 * Tests the documentation page's presenter over the real doc service and registry, with a scripted
 * REST client and a fake xdg-open placed first on PATH. Unlike the demo page, Page leaves the
 * presenter uninitialised. start() inits it with a provider and begins a fetch, and fetch() also
 * scripts the catalogue reply and checks that the result is ready. installed() writes a manual
 * folder to disk and imports it into the registry. The destructor waits for the service's tasks to
 * drain, because removals work on this page's folders from worker threads.
 */
#include <browser/AppNamespace.h>
#include <browser/app/doc/DocPresenter.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/package/PackagePageFixture.h>
#include <fakes/standins/XdgOpen.h>

#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/DocService.h>
#include <package/Task.h>

#include <QSignalSpy>
#include <QTest>

using App::DocPresenter;

namespace {

// The documentation page over the real package service, registry and catalogue provider.
struct Page : Fakes::PackagePageFixture<Pk::DocService, Pk::DocRegistry, DocPresenter>
{
    Page()
        : PackagePageFixture(QStringLiteral("doc/installed"))
    {}

    // Removals run on worker threads over the folders and the file system of this page.
    ~Page()
    {
        // It waits up to five seconds and warns rather than fails if tasks remain.
        if (!QTest::qWaitFor([this] { return service.tasks().isEmpty(); }, 5000))
            qWarning("Removals still running as the documentation page goes");
    }

    QString folderOf(const QByteArray &version) const
    {
        return f.path(QStringLiteral("docs/") + QString::fromLatin1(version));
    }

    // Documentation of the version on disk and registered as "doc<version>".
    void installed(const QByteArray &version)
    {
        const QByteArray manifest = Fakes::packageManifest(Fakes::PackageKind::Doc, {{"version", version}});
        // The manual file is created in the folder so that open() has a file to hand to the
        // desktop.
        QVERIFY(Fakes::writePackageFolder(folderOf(version), manifest, {}, {"BrakmorManual.chm"}));
        QVERIFY(registry.import(folderOf(version)));
    }

    // The service's catalogue of manuals of the versions, each as "doc<version>".
    static Rest::DocDict catalogue(const QVector<QByteArray> &versions)
    {
        Rest::DocDict dict;
        for (const QByteArray &version : versions) {
            Rest::Doc doc;
            doc.version = QString::fromLatin1(version);
            doc.size = QStringLiteral("1000");
            doc.uncompressedSize = QStringLiteral("2000");
            // The key "doc"+version matches the ids the registry gives installed manuals, so
            // install(QByteArray("doc2.16")) finds this entry.
            dict.insert("doc" + doc.version, doc);
        }
        return dict;
    }

    DocPresenter::FetchResult start()
    {
        presenter.init(std::make_unique<Pk::DocProvider>(f.rest));
        return presenter.fetchDocs();
    }

    void fetch(const QVector<QByteArray> &versions)
    {
        const auto fetched = start();
        // The scripted reply must be taken for the fetch begun in start() to become ready.
        QVERIFY(f.rest.docs.reply(catalogue(versions)));
        QVERIFY(fetched->isReady());
    }

    QStringList queuedUninstalls() const
    {
        QStringList ids;
        // Only Uninstall tasks are counted, sorted so that queue order does not affect
        // comparisons.
        for (const Pk::Task *task : service.tasks()) {
            if (task->type() == Pk::Task::Type::Uninstall)
                ids << QString::fromLatin1(task->id());
        }
        ids.sort();
        return ids;
    }
};

} // namespace

class tst_DocPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The fake's folder goes before the rest of PATH, so the presenter's open resolves to it
        // rather than to any system xdg-open.
        qputenv("PATH", QFile::encodeName(Fakes::xdgOpenFolder()) + ':' + qgetenv("PATH"));
    }

    void removalForAVersionTakesItsDocumentation_data()
    {
        QTest::addColumn<QString>("sdkVersion");
        QTest::addColumn<QStringList>("removed");
        // "_beta" is dropped from the SDK version; "2.16.1" leaves "2.16" alone. "2.2" matches
        // nothing, and both packages at 2.1 are taken whatever their ids.
        QTest::newRow("2.16") << "2.16" << QStringList{"doc2.16"};
        QTest::newRow("2.16_beta") << "2.16_beta" << QStringList{"doc2.16"};
        QTest::newRow("2.16.1") << "2.16.1" << QStringList{"doc2.16.1"};
        QTest::newRow("2.2") << "2.2" << QStringList{};
        QTest::newRow("two matches") << "2.1" << QStringList{"doc2.1", "other2.1"};
    }
    void removalForAVersionTakesItsDocumentation()
    {
        QFETCH(QString, sdkVersion);
        QFETCH(QStringList, removed);
        Page page;
        page.installed("2.16");
        page.installed("2.16.1");
        page.installed("2.1");
        // A second package of version 2.1 under an id of its own.
        Pk::Doc other;
        other.id = "other2.1";
        other.version = "2.1";
        QVERIFY(Fakes::writePackageFolder(page.f.path("docs/other"),
                                          Fakes::packageManifest(Fakes::PackageKind::Doc, {{"version", "2.1"}})));
        // insert registers the folder under the chosen id, not one derived from the manifest.
        QVERIFY(page.registry.insert(page.f.path("docs/other"), other));
        page.presenter.removeAllDocsForVersion(sdkVersion);
        QCOMPARE(page.queuedUninstalls(), removed);
    }

    void openHandsTheManualToTheDesktop()
    {
        Page page;
        page.installed("2.16");
        QTemporaryDir records;
        const QString record = records.filePath("opened");
        // The fake writes the arguments it receives to this file, which the test polls for up to
        // 20 seconds.
        qputenv("XDG_OPEN_RECORD", QFile::encodeName(record));
        page.presenter.open(QByteArray("doc2.16"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 20000);
        const QUrl manual = QUrl::fromLocalFile(page.folderOf("2.16") + "/BrakmorManual.chm");
        // The manual must be passed as a file URL on a line "arg=<url>"; the record's content is
        // printed on failure.
        QVERIFY2(Fakes::readFile(record).contains("arg=" + manual.toEncoded() + '\n'),
                 Fakes::readFile(record).constData());
    }

    void openOfAnIdNotInstalledOpensNothing()
    {
        Page page;
        Fakes::LogCapture log;
        page.presenter.open(QByteArray("doc9"));
        QCOMPARE(log.softAsserts().size(), 1);
        // One soft assertion fires and nothing is logged under Utils, so no open was attempted.
        QVERIFY(log.texts(QtDebugMsg, QStringLiteral("Utils")).isEmpty());
    }

    void refusedInstallShowsTheMappedText()
    {
        Page page;
        // With only 10 bytes free, the install is refused and the notification carries the mapped
        // text.
        page.f.fs.setSpaceAvailable(10);
        page.fetch({"2.16"});
        page.presenter.install(QByteArray("doc2.16"));
        QCOMPARE(page.notify.messages.size(), 1);
        QCOMPARE(page.notify.messages[0].title, QStringLiteral("Documentation install error"));
        QCOMPARE(page.notify.messages[0].text, QStringLiteral("Required at least 3.2 Kb of free space."));
    }

    // The provider fails the waiting fetch as the session ends; the service's answer comes later
    // still and shows no manual.
    void resultArrivingAfterDeinitAddsNoRows()
    {
        Page page;
        const auto fetched = page.start();
        page.presenter.deinit();
        QVERIFY(page.f.rest.docs.reply(Page::catalogue({"2.16"})));
        // The late catalogue reply adds no rows after deinit.
        QCOMPARE(page.presenter.packageModel()->rowCount(), 0);
        QVERIFY(fetched->isReady());
        QCOMPARE(fetched->value(), tl::make_unexpected(Pk::Error::FetchFailed));
    }

    void eventsOnlyReemitTheSignals()
    {
        Page page;
        page.fetch({"2.15", "2.16"});
        // The spies start after the fetch, so only events from the steps below are counted.
        QSignalSpy changed(page.presenter.packageModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy blocked(&page.presenter, &DocPresenter::blocked);
        QSignalSpy installed(&page.presenter, &DocPresenter::installed);
        page.installed("2.16");
        // An install seen by the registry re-emits installed once.
        QCOMPARE(installed.size(), 1);
        page.presenter.uninstall(QByteArray("doc2.16"));
        // uninstall re-emits blocked once, yet no dataChanged fires and both catalogue rows stay,
        // so the presenter leaves the model untouched.
        QCOMPARE(blocked.size(), 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(page.presenter.packageModel()->rowCount(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_DocPresenter)

#include "tst_docpresenter.moc"
