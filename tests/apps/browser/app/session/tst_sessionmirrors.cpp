/*
 * Checks how the session presenter picks, stores and announces a REST mirror, how its mirror list
 * reaches item models, and how mirrors are read from an XML config file. Each presenter test
 * builds a SessionFixture over a fixed mirror list. It drives the presenter, then inspects the
 * fixture's config, the hosts it recorded and the mirrorActivated signal. The data-driven cases
 * pair a stored id, or a file's content, with the outcome the presenter or reader must produce.
 */
#include "SessionFixture.h"

#include <browser/app/session/MirrorConfig.h>
#include <fakes/base/SoftAssertion.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using App::SessionPresenter;
using Fakes::SessionFixture;
using Hosts = QVector<QPair<QUrl, int>>;

namespace {

// Builds a mirror whose display name is its id in upper case, so tests can tell the key role from
// the value role in a model ("local" shows as "LOCAL").
Rest::Mirror mirror(const QString &id, QVector<QUrl> hosts)
{
    return Rest::Mirror{id, id.toUpper(), std::move(hosts)};
}

const QUrl LOCAL_FIRST("http://127.0.0.1:8080");
const QUrl LOCAL_SECOND("http://127.0.0.1:8081");
const QUrl EU("https://eu.developer.brakmor.example");

// Two mirrors in file order, eu first. The second has two hosts, so tests can see hosts registered
// in order with indices 0 and 1.
QVector<Rest::Mirror> twoMirrors()
{
    return {mirror("eu", {EU}), mirror("local", {LOCAL_FIRST, LOCAL_SECOND})};
}

} // namespace

class tst_SessionMirrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initActivatesTheStoredMirror_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("active");
        QTest::addColumn<Hosts>("hosts");
        // With nothing stored, or with a stored id that is not among the mirrors, the expected
        // choice is "local", the second mirror, not the first. Its two hosts are expected in order
        // with indices 0 and 1.
        QTest::newRow("nothing stored") << QVariant() << "local" << Hosts{{LOCAL_FIRST, 0}, {LOCAL_SECOND, 1}};
        QTest::newRow("known") << QVariant("eu") << "eu" << Hosts{{EU, 0}};
        QTest::newRow("no longer in the file") << QVariant("gone") << "local"
                                               << Hosts{{LOCAL_FIRST, 0}, {LOCAL_SECOND, 1}};
    }

    void initActivatesTheStoredMirror()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, active);
        QFETCH(Hosts, hosts);
        SessionFixture f(twoMirrors());
        // An invalid QVariant row leaves the key absent instead of storing a null value.
        if (stored.isValid())
            f.config.setValue("session/mirror", stored);
        // The spy is made before init, so the one activation done by init is counted.
        QSignalSpy activated(f.presenter.get(), &SessionPresenter::mirrorActivated);

        f.presenter->init();

        QCOMPARE(f.presenter->getMirrorId(), active);
        // init writes the chosen id back, so a fallback replaces a stale stored id such as "gone".
        QCOMPARE(f.config.getValue("session/mirror"), QVariant(active));
        QCOMPARE(f.hosts.added, hosts);
        QCOMPARE(activated.count(), 1);
        // The signal's first argument, read as a byte array, must equal the UTF-8 bytes of the
        // active id.
        QCOMPARE(activated.first().first().toByteArray(), active.toUtf8());
    }

    void reselectingStoresOnly()
    {
        SessionFixture f(twoMirrors());
        f.presenter->setMirrorId("eu");
        // Removing the key after the first selection proves that the second call writes it again,
        // even though the id does not change.
        f.config.remove("session/mirror");
        QSignalSpy activated(f.presenter.get(), &SessionPresenter::mirrorActivated);
        const int added = f.hosts.added.size();

        f.presenter->setMirrorId("eu");

        // Selecting the already active mirror registers no hosts and emits nothing; only the
        // stored value is written.
        QCOMPARE(f.hosts.added.size(), added);
        QCOMPARE(activated.count(), 0);
        QCOMPARE(f.config.getValue("session/mirror"), QVariant("eu"));
    }

    void signalSeesThePreviousId()
    {
        SessionFixture f(twoMirrors());
        f.presenter->setMirrorId("local");
        QString seen;
        // The lambda reads the id while the signal is delivered, and a same-thread connection runs
        // it inside setMirrorId. Seeing "local" shows that the signal fires before the new id is
        // assigned.
        QObject::connect(f.presenter.get(), &SessionPresenter::mirrorActivated,
                         [&] { seen = f.presenter->getMirrorId(); });

        f.presenter->setMirrorId("eu");

        QCOMPARE(seen, QString("local"));
        QCOMPARE(f.presenter->getMirrorId(), QString("eu"));
    }

    void withoutUsableMirrorNothingIsActivated()
    {
        SessionFixture f({mirror("eu", {EU})});
        // With an unknown id and no fallback, a soft assertion mentioning "mirror" is raised. The
        // expectation must be registered before the call that triggers it.
        Fakes::expectSoftAssertion("mirror");
        f.presenter->setMirrorId("unknown");

        QVERIFY(f.hosts.added.isEmpty());
        QCOMPARE(f.presenter->getMirrorId(), QString());
        QVERIFY(!f.config.contains("session/mirror"));

        // Going offline with no active mirror still reaches AuthorizedOffline and registers no
        // hosts.
        f.presenter->goOffline();
        QVERIFY(f.hosts.added.isEmpty());
        QCOMPARE(f.presenter->getState(), SessionPresenter::State::AuthorizedOffline);
    }

    void mirrorsModelInFileOrder()
    {
        SessionFixture f(twoMirrors());
        // createMirrorsModel hands ownership to the caller: the model has no parent, so the
        // unique_ptr deletes it.
        std::unique_ptr<QAbstractItemModel> model(f.presenter->createMirrorsModel());
        QVERIFY(!model->parent());
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(), QString("eu"));
        QCOMPARE(model->index(1, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(), QString("LOCAL"));
    }

    void mirrorsPropertyIsOneModelOwnedByThePresenter()
    {
        SessionFixture f(twoMirrors());
        // Unlike createMirrorsModel, the mirrorsModel property returns a model parented to the
        // presenter. Reading it twice gives the same pointer and the presenter has exactly one
        // model child, so no new model is made per read.
        auto *model = f.presenter->property("mirrorsModel").value<QAbstractItemModel *>();
        QVERIFY(model);
        QCOMPARE(model->parent(), f.presenter.get());
        QCOMPARE(f.presenter->property("mirrorsModel").value<QAbstractItemModel *>(), model);
        QCOMPARE(f.presenter->findChildren<QAbstractItemModel *>().size(), 1);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString(), QString("eu"));
    }

    void readMirrors_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mirrors");
        QTest::addColumn<QString>("diagnostic");
        // The second mirror element has no host children and is still counted, giving 2.
        QTest::newRow("two mirrors") << QByteArray("<browser><api><mirror id=\"local\" name=\"Local service\">"
                                                   "<host>http://127.0.0.1:1</host></mirror>"
                                                   "<mirror id=\"eu\" name=\"Europe\"/></api></browser>")
                                     << 2 << QString();
        // A file without an api element is read as an empty list, not as an error.
        QTest::newRow("no api element") << QByteArray("<browser/>") << 0 << QString();
        // Expected diagnostics contain %1, which the test fills with the file path before
        // comparing.
        QTest::newRow("malformed") << QByteArray("<browser><api>") << 0
                                   << "Error: Config file reading error (%1): Start-end tags mismatch";
        QTest::newRow("missing") << QByteArray() << 0 << "Error: Config file reading error (%1): File was not found";
    }

    void readMirrors()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mirrors);
        QFETCH(QString, diagnostic);
        QTemporaryDir dir;
        const QString path = dir.filePath("browser.xml");
        // An empty content row writes no file at all, so the missing-file diagnostic is produced.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        // The result holds either the list of mirrors or, through error(), the diagnostic text.
        const auto read = App::readMirrors(path);

        if (diagnostic.isEmpty()) {
            QVERIFY(read);
            QCOMPARE(read->size(), mirrors);
        } else {
            QVERIFY(!read);
            QCOMPARE(read.error(), diagnostic.arg(path));
        }
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include supplies the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(tst_SessionMirrors)
#include "tst_sessionmirrors.moc"
