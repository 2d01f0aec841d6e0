/*
 * Tests how the account records read JSON and what their debug forms show. Most rows name a
 * reader, give JSON written with single quotes that parsedJson turns into double quotes, and
 * compare the debug form with the expected text. The rows pin down several rules: a member of the
 * wrong type reads as empty, the user is read only from inside "user", and a non-object array
 * element keeps its place as an empty record. An auth id read as text prints as <hidden> but is
 * stored verbatim. The other tests compare fields directly for the statistics flag, countries and
 * the CDN update response.
 */
#include "RecordTesting.h"

#include <rest/records/AccountRecords.h>

#include <QJsonDocument>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace Rest;

namespace {

// This is the debug form of a UserInfo whose every text is empty. It is reused by the rows where
// the user is absent or has the wrong type.
const QByteArray EMPTY_USER = "{email: ; login: ; firstName: ; lastName: ; cdn: ; avatarUrl: }";

// CDNList is read from the document's array and every other reader from its object. An unknown
// reader name aborts, so a misspelled row cannot pass.
QByteArray readAndWrite(const QByteArray &reader, const QByteArray &json)
{
    const QJsonDocument document = parsedJson(json);
    if (reader == "UserInfo")
        return debugForm(UserInfo::fromJson(document.object()));
    if (reader == "LoginInfo")
        return debugForm(LoginInfo::fromJson(document.object()));
    if (reader == "SignUpInfo")
        return debugForm(SignUpInfo::fromJson(document.object()));
    if (reader == "CDN")
        return debugForm(CDN::fromJson(document.object()));
    if (reader == "CDNList")
        return debugForm(CDNList::fromJson(document.array()));
    qFatal("no reader %s", reader.constData());
}

QString countryText(const Country &country)
{
    // An empty country gives ":", which is how the missing and wrong-typed rows expect it.
    return country.code + QLatin1Char(':') + country.name;
}

QStringList countryTexts(const QVector<Country> &countries)
{
    QStringList texts;
    // The texts keep the records' order and count, so positions can be compared element by
    // element.
    std::transform(countries.begin(), countries.end(), std::back_inserter(texts), countryText);
    return texts;
}

} // namespace

class tst_AccountRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryMember_data()
    {
        QTest::addColumn<QByteArray>("reader");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expected");

        // The JSON keys firstname, lastname and avatar come out as firstName, lastName and
        // avatarUrl. isGetStatisticOnline is read but does not appear in the debug form.
        QTest::newRow("user: every member")
            << QByteArray("UserInfo")
            << QByteArray("{'user': {'email': 'ann@example.org', 'login': 'ann', "
                          "'firstname': 'Ann', 'lastname': 'Lee', 'cdn': 'eu', "
                          "'avatar': 'https://img.example/ann.png', "
                          "'isGetStatisticOnline': true}}")
            << QByteArray("{email: ann@example.org; login: ann; firstName: Ann; lastName: Lee; "
                          "cdn: eu; avatarUrl: https://img.example/ann.png}");
        QTest::newRow("user: missing") << QByteArray("UserInfo") << QByteArray("{}") << EMPTY_USER;
        // A member at the top level is not taken as the user's.
        QTest::newRow("user: members beside it are not the user")
            << QByteArray("UserInfo") << QByteArray("{'email': 'ann@example.org'}")
            << EMPTY_USER;
        QTest::newRow("user: not an object")
            << QByteArray("UserInfo") << QByteArray("{'user': 'ann'}") << EMPTY_USER;
        // Every member has the wrong type, so every one reads as empty.
        QTest::newRow("user: wrong types")
            << QByteArray("UserInfo")
            << QByteArray("{'user': {'email': 1, 'login': true, 'firstname': [], "
                          "'lastname': {}, 'cdn': null, 'avatar': 5}}")
            << EMPTY_USER;
        QTest::newRow("user: avatar null")
            << QByteArray("UserInfo") << QByteArray("{'user': {'avatar': null}}") << EMPTY_USER;
        // A relative avatar text is kept as written, not made absolute.
        QTest::newRow("user: relative avatar is kept")
            << QByteArray("UserInfo") << QByteArray("{'user': {'avatar': 'me.png'}}")
            << QByteArray("{email: ; login: ; firstName: ; lastName: ; cdn: ; avatarUrl: me.png}");

        // The auth id is printed as <hidden> in place of its value.
        QTest::newRow("login: user and auth id side by side")
            << QByteArray("LoginInfo")
            << QByteArray("{'user': {'login': 'ann'}, 'authId': 'tok-1'}")
            << QByteArray("{user: {email: ; login: ann; firstName: ; lastName: ; cdn: ; "
                          "avatarUrl: }, auth_id: <hidden>}");
        QTest::newRow("login: auth id without user")
            << QByteArray("LoginInfo") << QByteArray("{'authId': 'tok-1'}")
            << "{user: " + EMPTY_USER + ", auth_id: <hidden>}";
        // A numeric authId reads as empty text, which prints as nothing rather than <hidden>.
        QTest::newRow("login: auth id of another type")
            << QByteArray("LoginInfo") << QByteArray("{'authId': 17}")
            << "{user: " + EMPTY_USER + ", auth_id: }";

        QTest::newRow("sign-up: code id")
            << QByteArray("SignUpInfo") << QByteArray("{'emailConfirmationCodeId': 'c-9'}")
            << QByteArray("{emailConfirmationCodeId: c-9}");
        QTest::newRow("sign-up: code id of another type")
            << QByteArray("SignUpInfo") << QByteArray("{'emailConfirmationCodeId': 9}")
            << QByteArray("{emailConfirmationCodeId: }");

        QTest::newRow("cdn: every member")
            << QByteArray("CDN") << QByteArray("{'slug': 'eu', 'value': 'Europe'}")
            << QByteArray("{slug: eu; value: Europe}");
        QTest::newRow("cdn: wrong types")
            << QByteArray("CDN") << QByteArray("{'slug': ['eu'], 'value': false}")
            << QByteArray("{slug: ; value: }");

        QTest::newRow("cdn list: empty") << QByteArray("CDNList") << QByteArray("[]")
                                         << QByteArray("[]");
        // The expected text shows elements joined by a bare comma with no space.
        QTest::newRow("cdn list: one has no separator")
            << QByteArray("CDNList") << QByteArray("[{'slug': 'eu', 'value': 'Europe'}]")
            << QByteArray("[{slug: eu; value: Europe}]");
        // The number 3 becomes an empty CDN in its place, so the later elements keep their
        // positions.
        QTest::newRow("cdn list: an element that is no object keeps its place")
            << QByteArray("CDNList")
            << QByteArray("[{'slug': 'eu', 'value': 'Europe'}, 3, "
                          "{'slug': 'us', 'value': 'America'}]")
            << QByteArray("[{slug: eu; value: Europe},{slug: ; value: },"
                          "{slug: us; value: America}]");
    }

    void readsEveryMember()
    {
        QFETCH(QByteArray, reader);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        QCOMPARE(readAndWrite(reader, json), expected);
    }

    // Leading and trailing spaces and the slash all survive, so the auth id is stored without
    // trimming.
    void loginInfoKeepsTheAuthIdAsReceived()
    {
        const LoginInfo info =
            LoginInfo::fromJson(jsonObject("{'user': {'login': 'ann'}, 'authId': ' tok/1 '}"));
        QCOMPARE(info.authId, QStringLiteral(" tok/1 "));
        QCOMPARE(info.user.login, QStringLiteral("ann"));
    }

    // Only a JSON true inside "user" sets the flag; the string 'true' and the number 1 both read
    // as false.
    void statisticsFlag_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("expected");

        QTest::newRow("true") << QByteArray("{'user': {'isGetStatisticOnline': true}}") << true;
        QTest::newRow("false") << QByteArray("{'user': {'isGetStatisticOnline': false}}")
                               << false;
        QTest::newRow("string") << QByteArray("{'user': {'isGetStatisticOnline': 'true'}}")
                                << false;
        QTest::newRow("number 1") << QByteArray("{'user': {'isGetStatisticOnline': 1}}")
                                  << false;
        QTest::newRow("missing") << QByteArray("{'user': {}}") << false;
        QTest::newRow("beside the user") << QByteArray("{'isGetStatisticOnline': true}")
                                         << false;
    }

    void statisticsFlag()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, expected);
        // Both records must read the flag from the same "user" object.
        QCOMPARE(UserInfo::fromJson(jsonObject(json)).isGetStatisticOnline, expected);
        QCOMPARE(LoginInfo::fromJson(jsonObject(json)).user.isGetStatisticOnline, expected);
    }

    void countries_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("byIp");
        QTest::addColumn<QStringList>("items");

        QTest::newRow("every member")
            << QByteArray("{'countryByIp': {'code': 'DE', 'name': 'Germany'}, "
                          "'items': [{'code': 'DE', 'name': 'Germany'}, "
                          "{'code': 'FR', 'name': 'France'}]}")
            << "DE:Germany" << QStringList{"DE:Germany", "FR:France"};
        // Both an absent countryByIp and an empty one print as ":".
        QTest::newRow("missing") << QByteArray("{}") << ":" << QStringList();
        QTest::newRow("wrong types")
            << QByteArray("{'countryByIp': 'DE', 'items': {'code': 'DE'}}") << ":"
            << QStringList();
        // The numeric code 49 reads as empty while the name stays; 'FR' and null each become an
        // empty country in place.
        QTest::newRow("elements that are no objects keep their place")
            << QByteArray("{'items': [{'code': 49, 'name': 'Germany'}, 'FR', null]}") << ":"
            << QStringList{":Germany", ":", ":"};
    }

    void countries()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, byIp);
        QFETCH(QStringList, items);
        const CountriesInfo info = CountriesInfo::fromJson(jsonObject(json));
        QCOMPARE(countryText(info.countryByIp), byIp);
        QCOMPARE(countryTexts(info.items), items);
    }

    void updateCdnResponse_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("isGuest");

        QTest::newRow("every member")
            << QByteArray("{'id': 'u-1', 'globalRoles': ['user', 'beta'], 'isGuest': true}")
            << "u-1" << QStringList{"user", "beta"} << true;
        // The role 7 is not text, so it becomes an empty role in its place.
        QTest::newRow("a role that is no text keeps its place")
            << QByteArray("{'globalRoles': ['user', 7, 'beta']}") << ""
            << QStringList{"user", "", "beta"} << false;
        QTest::newRow("missing") << QByteArray("{}") << "" << QStringList() << false;
        // An isGuest given as the string 'true' still reads as false.
        QTest::newRow("wrong types")
            << QByteArray("{'id': 1, 'globalRoles': 'user', 'isGuest': 'true'}") << ""
            << QStringList() << false;
    }

    void updateCdnResponse()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, id);
        QFETCH(QStringList, roles);
        QFETCH(bool, isGuest);
        const UpdateCDNResponse response = UpdateCDNResponse::fromJson(jsonObject(json));
        QCOMPARE(response.id, id);
        // The roles are copied into a QStringList so that they compare element by element with the
        // row.
        QCOMPARE(QStringList(response.globalRoles.begin(), response.globalRoles.end()), roles);
        QCOMPARE(response.isGuest, isGuest);
    }
};

// No application object is created, since these tests only parse JSON.
QTEST_APPLESS_MAIN(tst_AccountRecords)
#include "tst_accountrecords.moc"
