#include <navigation/NavigationService.h>

#include <QSignalSpy>
#include <QTest>

using Nav::NavigationService;

namespace {

// The asset names requested so far, in order.
QStringList requestedNames(const QSignalSpy &spy)
{
    // A QSignalSpy is a list of emissions, each a list of arguments; the asset name is the first
    // argument of each.
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    return names;
}

} // namespace

class tst_NavigationService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a command line with the names that init should emit. Only the first link
    // counts, so B in the first row is never requested.
    void linkFromArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("first link, scheme in any case")
            << QStringList{"program", "--flag", "BRAKMORSDK://navigate?asset=A", "brakmorsdk://navigate?asset=B"}
            << QStringList{"A"};
        QTest::newRow("no link") << QStringList{"program", "--flag", "navigate?asset=A"} << QStringList{};
        QTest::newRow("link of no known path") << QStringList{"program", "brakmorsdk://other?asset=A"}
                                               << QStringList{};
        QTest::newRow("no arguments") << QStringList{} << QStringList{};
    }

    void linkFromArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, names);

        NavigationService service(arguments, nullptr);
        QSignalSpy requested(&service, &NavigationService::showAssetRequested);
        // Building the service emits nothing; the link from the arguments waits for init.
        QVERIFY(requested.isEmpty());

        service.init();
        QCOMPARE(requestedNames(requested), names);
        // A second init emits nothing more: the argument link is used once, not on every init.
        service.init();
        QCOMPARE(requestedNames(requested), names);
    }

    void linkNames_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("plain") << QByteArray("brakmorsdk://navigate?asset=A") << QStringList{"A"};
        QTest::newRow("slash before query") << QByteArray("brakmorsdk://navigate/?asset=A") << QStringList{"A"};
        QTest::newRow("any case") << QByteArray("BrakmorSDK://NAVIGATE?Asset=Name") << QStringList{"Name"};
        QTest::newRow("not at the start") << QByteArray("open brakmorsdk://navigate?asset=A") << QStringList{"A"};
        QTest::newRow("escapes and parameters kept")
            << QByteArray("brakmorsdk://navigate?asset=A%20B&x=1") << QStringList{"A%20B&x=1"};
        QTest::newRow("path-like name is only a name")
            << QByteArray("brakmorsdk://navigate?asset=../../etc/passwd") << QStringList{"../../etc/passwd"};
        QTest::newRow("empty name") << QByteArray("brakmorsdk://navigate?asset=") << QStringList{""};
        QTest::newRow("UTF-8 name") << QByteArray("brakmorsdk://navigate?asset=\xc3\xa9t\xc3\xa9")
                                    << QStringList{QStringLiteral("\u00e9t\u00e9")};
        QTest::newRow("up to the end of the line")
            << QByteArray("brakmorsdk://navigate?asset=A\nrest") << QStringList{"A"};
        // Length 31 keeps the NUL and the B: the 28-character prefix, then A, NUL and B. The name
        // still stops at A.
        QTest::newRow("up to the first NUL")
            << QByteArray("brakmorsdk://navigate?asset=A\0B", 31) << QStringList{"A"};
        // 300 characters come in and MAX_ASSET_NAME_LENGTH of them come out, so this row assumes
        // the cap is below 300.
        QTest::newRow("long name capped")
            << QByteArray("brakmorsdk://navigate?asset=") + QByteArray(300, 'n')
            << QStringList{QString(NavigationService::MAX_ASSET_NAME_LENGTH, QLatin1Char('n'))};
        // The rows from here on are not taken as navigate links with an asset query, so nothing is
        // emitted for them.
        QTest::newRow("no question mark") << QByteArray("brakmorsdk://navigate/asset=A") << QStringList{};
        QTest::newRow("other path") << QByteArray("brakmorsdk://open?asset=A") << QStringList{};
        QTest::newRow("longer path") << QByteArray("brakmorsdk://navigate/x?asset=A") << QStringList{};
        QTest::newRow("other query") << QByteArray("brakmorsdk://navigate?project=A") << QStringList{};
        QTest::newRow("other scheme") << QByteArray("https://navigate?asset=A") << QStringList{};
        // Length 30 is a leading NUL, the 28-character prefix and A. The text after the NUL is
        // never reached, so no link is found.
        QTest::newRow("NUL before the link") << QByteArray("\0brakmorsdk://navigate?asset=A", 30) << QStringList{};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }

    void linkNames()
    {
        QFETCH(QByteArray, message);
        QFETCH(QStringList, names);

        NavigationService service({}, nullptr);
        QSignalSpy requested(&service, &NavigationService::showAssetRequested);
        QSignalSpy shown(&service, &NavigationService::show);
        service.init();

        service.onMessageReceived(1, message);
        QCOMPARE(requestedNames(requested), names);
        // Parsing a link only requests the asset and never emits show; show follows showAsset, as
        // the last test checks.
        QVERIFY(shown.isEmpty());
    }

    void latestPendingLinkWins()
    {
        // Here the only argument is itself a link, yet it still loses to the messages that come
        // after it.
        NavigationService service({"brakmorsdk://navigate?asset=FromArguments"}, nullptr);
        QSignalSpy requested(&service, &NavigationService::showAssetRequested);

        service.onMessageReceived(1, "brakmorsdk://navigate?asset=First");
        service.onMessageReceived(2, "brakmorsdk://navigate?asset=Second");
        // Before init, nothing is emitted; the links are only held.
        QVERIFY(requested.isEmpty());

        service.init();
        // Of the argument link and the two messages, only the last one held is emitted.
        QCOMPARE(requestedNames(requested), QStringList{"Second"});
    }

    void signOutAndInAgain()
    {
        NavigationService service({}, nullptr);
        QSignalSpy requested(&service, &NavigationService::showAssetRequested);

        service.init();
        service.onMessageReceived(1, "brakmorsdk://navigate?asset=WhileActive");
        service.deinit();
        // Lost arrives between two deinit calls and is never emitted. Held arrives after the last
        // deinit and is emitted at the following init.
        service.onMessageReceived(1, "brakmorsdk://navigate?asset=Lost");
        service.deinit();
        service.init();
        service.deinit();
        service.onMessageReceived(1, "brakmorsdk://navigate?asset=Held");
        QCOMPARE(requestedNames(requested), QStringList{"WhileActive"});

        service.init();
        QCOMPARE(requestedNames(requested), (QStringList{"WhileActive", "Held"}));
    }

    void everyShownAssetBringsTheWindowForward()
    {
        NavigationService service({}, nullptr);
        QSignalSpy shown(&service, &NavigationService::show);

        Q_EMIT service.showAsset("id-1");
        Q_EMIT service.showAsset("id-2");
        // Two showAsset emissions and one showProject emission give two show signals, so show is
        // tied to showAsset only.
        Q_EMIT service.showProject("project");
        QCOMPARE(shown.count(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_NavigationService)
#include "tst_navigationservice.moc"
