/*
 * Exercises the package providers against a fake REST service whose pending requests the test
 * answers one at a time, in the order they were made. A typical test builds a provider over a
 * Fakes::RestService, starts a request that returns a future, answers the matching pending reply
 * with a catalogue or with SERVICE_DOWN, then checks the resolved value, the provider's kept lists
 * and the warnings logged under "Pk". listFetches wraps the seven list kinds in one call shape, so
 * filtering by system, mapping of failures and dropping of unsafe ids run over each kind in a
 * loop. The template tests also drive paging through fetchTemplateVersions, checking the skip and
 * limit sent and hasMoreTemplateVersions. abandoned() builds requests whose provider is destroyed
 * before the reply arrives.
 */
#include <package/Providers.h>
#include <package/SdkProvider.h>
#include <package/TemplateProvider.h>
#include <rest/RestServiceOffline.h>
#include <utils/Host.h>

#include <fakes/base/LogCapture.h>
#include <fakes/rest/RestService.h>

#include "RecordText.h"

#include <QTest>

#include <functional>
#include <memory>

using Fakes::RestService;
using Utils::OsType;

// Declares Pk::Error as a Qt metatype so it can be held in a QVariant.
Q_DECLARE_METATYPE(Pk::Error)

namespace {

// The one network error that failure tests answer with; the tests expect providers to turn it into
// Pk::Error::FetchFailed.
const Rest::Error SERVICE_DOWN(Rest::Error::NetworkError, QString());

// Records whose package folder is named after a name and version get safe ones.
template <class Record>
void fill(Record &record, const QString &os)
{
    record.os = os;
    record.name = QStringLiteral("pkg");
    record.version = QStringLiteral("1.0");
}

// Non-template overloads win over the template above for an exact type match, so Sdk, Tool and Doc
// records get these field sets in place of name and version.
void fill(Rest::Sdk &record, const QString &os)
{
    record.os = os;
    // An Sdk record has a type where the generic record has a name.
    record.type = QStringLiteral("bin");
    record.version = QStringLiteral("1.0");
}

void fill(Rest::Tool &record, const QString &os)
{
    record.os = os;
    // A Tool record names itself through toolName.
    record.toolName = QStringLiteral("pkg");
    record.version = QStringLiteral("1.0");
}

// Documentation records have no system at all.
void fill(Rest::Doc &record, const QString &)
{
    // The os argument is ignored, which is why documentation survives every row of osFilter.
    record.version = QStringLiteral("1.0");
}

// Collects ids in the records' own order, so comparing the result also checks order.
template <class Records>
QVector<QByteArray> idsOf(const Records &records)
{
    QVector<QByteArray> ids;
    for (const auto &record : records)
        ids.append(record.id);
    return ids;
}

// One fetch of a list kind whose catalogue holds one entry with that id and system, or fails.
using ListFetch = std::function<Pk::Result<QVector<QByteArray>>(const QString &id, const QString &os,
                                                                bool fail)>;

// Each call builds a fresh service and provider and starts fetch before replying, so the future is
// pending when the reply arrives. The member pointer picks which pending reply queue of the fake
// to answer, and the result is reduced to its ids.
template <class Provider, class Dict>
ListFetch listFetch(Fakes::PendingReplies<Dict> RestService::*replies)
{
    return [replies](const QString &id, const QString &os, bool fail) {
        RestService rest;
        Provider provider(rest);
        const auto future = provider.fetch();
        // Taking the record type from the dict picks the right fill overload for each kind.
        typename Dict::mapped_type record;
        fill(record, os);
        Dict dict;
        dict.insert(id, record);
        if (fail)
            (rest.*replies).reply(tl::make_unexpected(SERVICE_DOWN));
        else
            (rest.*replies).reply(dict);
        // A future still unresolved after the reply is reported as an error, so the callers'
        // checks fail instead of reading an empty value.
        if (!future->isReady())
            return Pk::Result<QVector<QByteArray>>(tl::make_unexpected(Pk::Error::NotFound));
        const auto result = future->value();
        if (!result)
            return Pk::Result<QVector<QByteArray>>(tl::make_unexpected(result.error()));
        return Pk::Result<QVector<QByteArray>>(idsOf(*result));
    };
}

// The keys serve as failure messages in QVERIFY2 and let osFilter single out documentation.
QHash<QString, ListFetch> listFetches()
{
    return {
        {QStringLiteral("sdk"), listFetch<Pk::SdkProvider>(&RestService::sdks)},
        {QStringLiteral("add-on"), listFetch<Pk::AddonProvider>(&RestService::addons)},
        {QStringLiteral("demo"), listFetch<Pk::DemoProvider>(&RestService::demos)},
        {QStringLiteral("asset"), listFetch<Pk::AssetProvider>(&RestService::assets)},
        {QStringLiteral("samples pack"),
         listFetch<Pk::SamplesPackProvider>(&RestService::samplesPacks)},
        {QStringLiteral("tool"), listFetch<Pk::ToolProvider>(&RestService::tools)},
        {QStringLiteral("documentation"), listFetch<Pk::DocProvider>(&RestService::docs)},
    };
}

// Only id and os vary between versions; the version string is fixed at "1.0".
Rest::TemplateVersion versionFor(const QByteArray &id, const QString &os)
{
    Rest::TemplateVersion version;
    version.id = id;
    version.version = QStringLiteral("1.0");
    version.os = os;
    return version;
}

Rest::Template templateWith(const QString &name, const QVector<Rest::TemplateVersion> &versions)
{
    Rest::Template templ;
    templ.name = name;
    templ.versions = versions;
    return templ;
}

// Three versions for this system.
Rest::Template shooter()
{
    // s2 is tagged "cross", which osFilter keeps on a Linux host, so all three versions survive
    // filtering; the paging tests rely on this count of 3 as the first skip.
    return templateWith(QStringLiteral("shooter"), {versionFor("s1", QStringLiteral("linux")),
                                                    versionFor("s2", QStringLiteral("cross")),
                                                    versionFor("s3", QStringLiteral("linux"))});
}

// The provider keeps the shooter, of which the service counts `versionsCount` versions.
void keepShooter(Pk::TemplateProvider &provider, RestService &rest, int versionsCount)
{
    // The future is dropped: the kept list is read through the provider afterwards.
    provider.fetch();
    Rest::Template templ = shooter();
    // versionsCount is the service's total for the template, which hasMoreTemplateVersions
    // compares against what the service has sent.
    templ.versionsCount = versionsCount;
    rest.templates.reply(QVector<Rest::Template>{templ});
}

// Each SDK is a Linux one whose internalId equals its dict key, so getSdk with that key finds it.
Rest::SdkDict sdkCatalogue(const QStringList &ids)
{
    Rest::SdkDict dict;
    for (const QString &id : ids) {
        Rest::Sdk sdk;
        fill(sdk, QStringLiteral("linux"));
        sdk.internalId = id;
        dict.insert(id, sdk);
    }
    return dict;
}

// Starts one request on a provider over `rest`, destroys the provider while the request waits,
// then lets the reply arrive; the error the caller's future holds, if it resolved at all.
using AbandonedRequest = std::function<tl::optional<Pk::Error>(RestService &rest)>;

// Gives nullopt if the future resolved before the provider was destroyed, if it is still pending
// after the reply, or if it holds a success; only a failure seen after destruction is returned.
template <class Provider, class Start, class Answer>
AbandonedRequest abandoned(Start start, Answer answer)
{
    return [start, answer](RestService &rest) -> tl::optional<Pk::Error> {
        auto provider = std::make_unique<Provider>(rest);
        const auto future = start(*provider, rest);
        if (future->isReady())
            return tl::nullopt;
        // The provider goes before the reply is sent, so the reply finds it already destroyed.
        provider.reset();
        answer(rest);
        if (!future->isReady() || future->value())
            return tl::nullopt;
        return future->value().error();
    };
}

// Answers with an empty catalogue, a success, so the FetchFailed the test expects comes from
// destruction and not from the reply.
template <class Provider, class Dict>
AbandonedRequest abandonedFetch(Fakes::PendingReplies<Dict> RestService::*replies)
{
    return abandoned<Provider>([](Provider &provider, RestService &) { return provider.fetch(); },
                               [replies](RestService &rest) { (rest.*replies).reply(Dict()); });
}

} // namespace

// Needed so QFETCH can carry AbandonedRequest values through the test data table.
Q_DECLARE_METATYPE(AbandonedRequest)

class tst_PkProviders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void osFilter_data();
    void osFilter();
    void failedFetch();
    void unsafeEntryDropped();
    void listKeepsCatalogueOrder();
    void sdkListKeptAfterFailedFetch();
    void sdkLookupBeforeFetch();
    void revokedAndLatest();
    void retargetedClient();
    void latestBrowser_data();
    void latestBrowser();
    void templatesFilterVersions();
    void templatesKeptBeforeTheFetchResolves();
    void failedTemplateFetchEmptiesList();
    void templatePaging_data();
    void templatePaging();
    void templatePagingThroughCatalogue_data();
    void templatePagingThroughCatalogue();
    void templatePageRepeatingHeldVersion();
    void templateEmptyPageEndsPaging();
    void templatePageFailure();
    void templatePageAfterListReplaced();
    void templatePagingUsesFirstOfName();
    void destroyedWithRequestInFlight_data();
    void destroyedWithRequestInFlight();
    void destroyedWhileContinuationCallsBack();
    void offlineAnswersReadyAtReturn();
};

// The tables treat "linux" and "cross" as this system and everything else as foreign, which holds
// only on a Linux host.
void tst_PkProviders::initTestCase()
{
    if (Utils::Host::osType() != OsType::Linux)
        QSKIP("The system tags of the tables are those of a Linux host");
}

// The match ignores case for both tags; an empty or unknown system is dropped.
void tst_PkProviders::osFilter_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<bool>("kept");

    QTest::newRow("linux") << QStringLiteral("linux") << true;
    QTest::newRow("LINUX") << QStringLiteral("LINUX") << true;
    QTest::newRow("cross") << QStringLiteral("cross") << true;
    QTest::newRow("Cross") << QStringLiteral("Cross") << true;
    QTest::newRow("windows") << QStringLiteral("windows") << false;
    QTest::newRow("WINDOWS") << QStringLiteral("WINDOWS") << false;
    QTest::newRow("missing") << QString() << false;
    QTest::newRow("other system") << QStringLiteral("macos") << false;
}

void tst_PkProviders::osFilter()
{
    QFETCH(QString, os);
    QFETCH(bool, kept);

    // Each list kind gets a one-entry catalogue with this row's system and must keep or drop that
    // entry.
    const QHash<QString, ListFetch> fetches = listFetches();
    for (auto it = fetches.cbegin(); it != fetches.cend(); ++it) {
        const Pk::Result<QVector<QByteArray>> result = it.value()(QStringLiteral("pkg_1"), os, false);
        QVERIFY2(result, qPrintable(it.key()));
        // Documentation serves every system.
        const bool expected = kept || it.key() == QLatin1String("documentation");
        QCOMPARE(*result, expected ? QVector<QByteArray>{"pkg_1"} : QVector<QByteArray>());
    }

    // Template filtering works per version: the template itself stays even when its only version
    // is dropped, as the size of 1 below checks.
    RestService rest;
    Pk::TemplateProvider provider(rest);
    const auto future = provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{
        templateWith(QStringLiteral("t"), {versionFor("v1", os)})});
    QVERIFY(future->value());
    QCOMPARE(future->value()->size(), 1);
    QCOMPARE(idsOf(future->value()->at(0).versions),
             kept ? QVector<QByteArray>{"v1"} : QVector<QByteArray>());
}

// Whatever the kind, the service error must come back as FetchFailed and not as a success.
void tst_PkProviders::failedFetch()
{
    const QHash<QString, ListFetch> fetches = listFetches();
    for (auto it = fetches.cbegin(); it != fetches.cend(); ++it) {
        const auto result = it.value()(QStringLiteral("pkg_1"), QStringLiteral("linux"), true);
        QVERIFY2(!result, qPrintable(it.key()));
        QCOMPARE(result.error(), Pk::Error::FetchFailed);
    }
}

// An id such as "../../escape" would climb out of the package folder, so the entry is dropped with
// one warning.
void tst_PkProviders::unsafeEntryDropped()
{
    const QHash<QString, ListFetch> fetches = listFetches();
    for (auto it = fetches.cbegin(); it != fetches.cend(); ++it) {
        // A fresh capture each round keeps the warning count per kind.
        Fakes::LogCapture log;
        const auto result = it.value()(QStringLiteral("../../escape"), QStringLiteral("linux"), false);
        QVERIFY2(result, qPrintable(it.key()));
        QVERIFY2(result->isEmpty(), qPrintable(it.key()));
        QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Pk")).size(), 1);
    }

    // A slash in a template name drops the whole template with one warning, its v1 included; ".."
    // as a version id drops only that version. Two warnings in all.
    RestService rest;
    Pk::TemplateProvider provider(rest);
    Fakes::LogCapture log;
    const auto future = provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{
        templateWith(QStringLiteral("a/b"), {versionFor("v1", QStringLiteral("linux"))}),
        templateWith(QStringLiteral("ok"), {versionFor("..", QStringLiteral("linux")),
                                            versionFor("v2", QStringLiteral("linux"))})});
    QCOMPARE(future->value()->size(), 1);
    QCOMPARE(future->value()->at(0).name, QStringLiteral("ok"));
    QCOMPARE(idsOf(future->value()->at(0).versions), QVector<QByteArray>{"v2"});
    QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Pk")).size(), 2);
}

// Twelve add-ons, with indices 0, 3, 6 and 9 on windows, leave eight kept.
void tst_PkProviders::listKeepsCatalogueOrder()
{
    RestService rest;
    Pk::AddonProvider provider(rest);
    const auto future = provider.fetch();

    Rest::AddonDict dict;
    for (int i = 0; i < 12; ++i) {
        Rest::Addon addon;
        fill(addon, i % 3 == 0 ? QStringLiteral("windows") : QStringLiteral("linux"));
        dict.insert(QStringLiteral("addon_%1").arg(i), addon);
    }
    QVector<QByteArray> expected;
    // The expected ids follow the dict's own iteration order, whatever order the keys were
    // inserted in.
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        if (it->os == QLatin1String("linux"))
            expected.append(it.key().toLatin1());
    }
    rest.addons.reply(dict);

    QCOMPARE(idsOf(*future->value()), expected);
}

void tst_PkProviders::sdkListKeptAfterFailedFetch()
{
    RestService rest;
    Pk::SdkProvider provider(rest);

    // Two fetches in flight: each resolves its own future, and the failure changes nothing.
    const auto first = provider.fetch();
    const auto second = provider.fetch();
    bool sawOldList = false;
    // The continuation runs before the provider stores the new list: sdk_a, which the reply
    // carries, is not yet found then.
    first->thenFuncImpl(this, [&provider, &sawOldList](const Pk::Result<QVector<Pk::Sdk>> &) {
        sawOldList = !provider.getSdk("sdk_a");
    });
    rest.sdks.reply(sdkCatalogue({QStringLiteral("sdk_a"), QStringLiteral("sdk_b")}));
    // The second fetch fails, and the list from the first stays in place.
    rest.sdks.reply(tl::make_unexpected(SERVICE_DOWN));

    QVERIFY(sawOldList);
    QCOMPARE(first->value()->size(), 2);
    QCOMPARE(second->value().error(), Pk::Error::FetchFailed);
    const tl::optional<Pk::Sdk> sdk = provider.getSdk("sdk_b");
    QVERIFY(sdk);
    QCOMPARE(sdk->internalId, QByteArray("sdk_b"));

    // The next successful fetch replaces the list, even with nobody holding its future.
    provider.fetch();
    rest.sdks.reply(sdkCatalogue({QStringLiteral("sdk_c")}));
    QVERIFY(!provider.getSdk("sdk_a"));
    QVERIFY(provider.getSdk("sdk_c"));
}

// With no fetch yet, lookups find nothing, the empty id included.
void tst_PkProviders::sdkLookupBeforeFetch()
{
    RestService rest;
    Pk::SdkProvider provider(rest);
    QVERIFY(!provider.getSdk("sdk_a"));
    QVERIFY(!provider.getSdk(QByteArray()));
}

// Two requests of each kind are queued; replies answer them in order, so the first of each
// succeeds and the second fails.
void tst_PkProviders::revokedAndLatest()
{
    RestService rest;
    Pk::SdkProvider provider(rest);

    const auto revoked = provider.fetchRevoked();
    const auto latest = provider.fetchLatest();
    const auto failedRevoked = provider.fetchRevoked();
    const auto failedLatest = provider.fetchLatest();

    // The revoked reply maps old SDK names to their replacements as strings; the provider returns
    // them as a byte-array hash.
    rest.revokedSdks.reply(Rest::RevokedSdks{{QStringLiteral("old_sdk"), QStringLiteral("new_sdk")}});
    Rest::LatestSdk announcement;
    announcement.version = QStringLiteral("2.23");
    announcement.available = true;
    announcement.devlogUrl = QStringLiteral("https://devlog.example/2.23");
    rest.latestSdks.reply(announcement);
    rest.revokedSdks.reply(tl::make_unexpected(SERVICE_DOWN));
    rest.latestSdks.reply(tl::make_unexpected(SERVICE_DOWN));

    const QHash<QByteArray, QByteArray> expectedRevoked{{"old_sdk", "new_sdk"}};
    QCOMPARE(*revoked->value(), expectedRevoked);
    // The provider turns the version string into bytes and the devlog string into a QUrl.
    Pk::LatestSdk expectedLatest;
    expectedLatest.version = "2.23";
    expectedLatest.available = true;
    expectedLatest.devlogUrl = QUrl(QStringLiteral("https://devlog.example/2.23"));
    QCOMPARE(*latest->value(), expectedLatest);
    QCOMPARE(failedRevoked->value().error(), Pk::Error::FetchFailed);
    QCOMPARE(failedLatest->value().error(), Pk::Error::FetchFailed);
}

// setRestService affects only requests made after it: the earlier one stays with the first service
// and resolves from its reply.
void tst_PkProviders::retargetedClient()
{
    RestService first;
    RestService second;
    Pk::SdkProvider provider(first);

    const auto sentBefore = provider.fetch();
    provider.setRestService(second);
    const auto sentAfter = provider.fetch();
    QCOMPARE(first.sdks.calls(), 1);
    QCOMPARE(second.sdks.calls(), 1);

    first.sdks.reply(sdkCatalogue({QStringLiteral("sdk_a")}));
    QVERIFY(sentBefore->isReady());
    QVERIFY(!sentAfter->isReady());
    second.sdks.reply(sdkCatalogue({QStringLiteral("sdk_b")}));
    // The list from the retargeted service replaces the first one.
    QVERIFY(provider.getSdk("sdk_b"));
}

// The browser is offered whatever its system; an unsafe id offers a default Browser with one
// warning; an empty id means nothing newer, with no warning.
void tst_PkProviders::latestBrowser_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QByteArray>("offeredId");
    QTest::addColumn<int>("warnings");

    QTest::newRow("for this system") << QStringLiteral("browser_2.0") << QStringLiteral("linux")
                                     << QByteArray("browser_2.0") << 0;
    QTest::newRow("no system check") << QStringLiteral("browser_2.0") << QStringLiteral("windows")
                                     << QByteArray("browser_2.0") << 0;
    QTest::newRow("unsafe id offers nothing") << QStringLiteral("../browser") << QStringLiteral("linux")
                                              << QByteArray() << 1;
    QTest::newRow("nothing newer") << QString() << QString() << QByteArray() << 0;
}

void tst_PkProviders::latestBrowser()
{
    QFETCH(QString, id);
    QFETCH(QString, os);
    QFETCH(QByteArray, offeredId);
    QFETCH(int, warnings);

    RestService rest;
    Pk::BrowserProvider provider(rest);
    Fakes::LogCapture log;
    const auto future = provider.getLatestBrowser();
    const auto failed = provider.getLatestBrowser();
    Rest::Browser browser;
    browser.internalId = id;
    browser.os = os;
    // In the "nothing newer" row the whole record stays empty, version included.
    if (!id.isEmpty())
        browser.version = QStringLiteral("2.0");
    rest.latestBrowsers.reply(browser);
    rest.latestBrowsers.reply(tl::make_unexpected(SERVICE_DOWN));

    const Pk::Browser offered = *future->value();
    QCOMPARE(offered.id, offeredId);
    // When nothing is offered the whole Browser must be default, not only its id.
    if (offeredId.isEmpty())
        QCOMPARE(offered, Pk::Browser{});
    QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Pk")).size(), warnings);
    QCOMPARE(failed->value().error(), Pk::Error::FetchFailed);
}

// The "windows only" template stays with no versions, and "mixed" keeps m2 and m3 in catalogue
// order.
void tst_PkProviders::templatesFilterVersions()
{
    RestService rest;
    Pk::TemplateProvider provider(rest);
    const auto future = provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{
        templateWith(QStringLiteral("windows only"), {versionFor("w1", QStringLiteral("windows"))}),
        templateWith(QStringLiteral("mixed"), {versionFor("m1", QStringLiteral("windows")),
                                               versionFor("m2", QStringLiteral("linux")),
                                               versionFor("m3", QStringLiteral("cross"))})});

    const QVector<Pk::Template> templates = *future->value();
    QCOMPARE(templates.size(), 2);
    QVERIFY(templates.at(0).versions.isEmpty());
    QCOMPARE(idsOf(templates.at(1).versions), (QVector<QByteArray>{"m2", "m3"}));
    // Each kept version carries the name of its template.
    QCOMPARE(templates.at(1).versions.at(0).name, QStringLiteral("mixed"));
    QCOMPARE(idsOf(provider.getTemplateVersions(QStringLiteral("mixed"))),
             (QVector<QByteArray>{"m2", "m3"}));
    // getVersion finds only versions that passed filtering.
    QVERIFY(provider.getVersion("m3"));
    QVERIFY(!provider.getVersion("m1"));
    QVERIFY(provider.getTemplateVersions(QStringLiteral("unknown")).isEmpty());
}

// A failed template fetch empties the kept list, unlike a failed SDK fetch, which keeps the old
// list.
void tst_PkProviders::failedTemplateFetchEmptiesList()
{
    RestService rest;
    Pk::TemplateProvider provider(rest);
    provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{shooter()});
    QVERIFY(provider.getVersion("s1"));

    const auto failed = provider.fetch();
    rest.templates.reply(tl::make_unexpected(SERVICE_DOWN));

    QCOMPARE(failed->value().error(), Pk::Error::FetchFailed);
    QVERIFY(!provider.getVersion("s1"));
    QVERIFY(provider.getTemplateVersions(QStringLiteral("shooter")).isEmpty());
    // Paging a template that is no longer held resolves at once with NotFound and sends nothing to
    // the service.
    const auto page = provider.fetchTemplateVersions(QStringLiteral("shooter"));
    QVERIFY(page->isReady());
    QCOMPARE(page->value().error(), Pk::Error::NotFound);
    QVERIFY(rest.templateVersionsCalls.isEmpty());
}

// The template page reads the kept list from the fetch's continuation.
void tst_PkProviders::templatesKeptBeforeTheFetchResolves()
{
    RestService rest;
    Pk::TemplateProvider provider(rest);
    int keptSeen = -1;
    // The continuation already sees one template, so the list is stored before the future
    // resolves; on failure it sees 0, so the list is emptied first.
    provider.fetch()->thenFuncImpl(this, [&](const Pk::Result<QVector<Pk::Template>> &) {
        keptSeen = provider.templates().size();
    });
    rest.templates.reply(QVector<Rest::Template>{shooter()});
    QCOMPARE(keptSeen, 1);

    provider.fetch()->thenFuncImpl(this, [&](const Pk::Result<QVector<Pk::Template>> &) {
        keptSeen = provider.templates().size();
    });
    rest.templates.reply(tl::make_unexpected(Rest::Error(Rest::Error::NetworkError, {})));
    QCOMPARE(keptSeen, 0);
}

// kept counts the page's linux and cross entries.
void tst_PkProviders::templatePaging_data()
{
    QTest::addColumn<QStringList>("pageOses");
    QTest::addColumn<int>("kept");

    QTest::newRow("all for this system") << QStringList{QStringLiteral("linux"), QStringLiteral("cross")}
                                         << 2;
    QTest::newRow("mixed") << QStringList{QStringLiteral("windows"), QStringLiteral("linux")} << 1;
    QTest::newRow("none for this system")
        << QStringList{QStringLiteral("windows"), QStringLiteral("macos")} << 0;
    QTest::newRow("empty page") << QStringList() << 0;
}

void tst_PkProviders::templatePaging()
{
    QFETCH(QStringList, pageOses);
    QFETCH(int, kept);

    RestService rest;
    Pk::TemplateProvider provider(rest);
    provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{shooter()});

    // The first page skips the 3 versions shooter already holds and asks for 5.
    const auto future = provider.fetchTemplateVersions(QStringLiteral("shooter"));
    QCOMPARE(rest.templateVersionsCalls.size(), 1);
    QCOMPARE(rest.templateVersionsCalls.at(0).name, QStringLiteral("shooter"));
    QCOMPARE(rest.templateVersionsCalls.at(0).skip, 3);
    QCOMPARE(rest.templateVersionsCalls.at(0).limit, 5);

    int countSeen = -1;
    // Reading 3 + kept here shows the page's versions are appended before the future resolves.
    future->thenFuncImpl(this, [&](const Pk::Result<QVector<Pk::TemplateVersion>> &) {
        countSeen = provider.getTemplateVersions(QStringLiteral("shooter")).size();
    });
    QVector<Rest::TemplateVersion> page;
    for (int i = 0; i < pageOses.size(); ++i)
        page.append(versionFor("p" + QByteArray::number(i), pageOses.at(i)));
    rest.templateVersions.reply(page);

    const Pk::Result<QVector<Pk::TemplateVersion>> result = future->value();
    QVERIFY(result);
    QCOMPARE(result->size(), kept);
    for (const Pk::TemplateVersion &version : *result)
        QCOMPARE(version.name, QStringLiteral("shooter"));
    QCOMPARE(countSeen, 3 + kept);

    // The service counts every version it sent, whatever its system.
    provider.fetchTemplateVersions(QStringLiteral("shooter"));
    // For the "mixed" row the next skip is 3 + 2 = 5, though only one of those two was kept.
    QCOMPARE(rest.templateVersionsCalls.at(1).skip, 3 + pageOses.size());
}

// For example, the alternating row holds v0, v2 and v4 from its first 5; the page at skip 5 with
// limit 5 returns v5 and v6 and keeps v6; skip then reaches the count of 7 and paging stops.
void tst_PkProviders::templatePagingThroughCatalogue_data()
{
    QTest::addColumn<QStringList>("oses");
    QTest::addColumn<int>("firstPage");

    const QString linux = QStringLiteral("linux");
    const QString windows = QStringLiteral("windows");
    const QString cross = QStringLiteral("cross");
    QTest::newRow("alternating, five with the template")
        << QStringList{linux, windows, linux, windows, linux, windows, linux} << 5;
    QTest::newRow("sparse") << QStringList{windows, windows, windows, windows, windows, windows,
                                           linux,   windows, windows, windows, windows, cross,
                                           windows, linux}
                            << 5;
    QTest::newRow("none with the template") << QStringList{windows, linux, cross} << 0;
    QTest::newRow("all with the template") << QStringList{linux, windows} << 2;
}

// Pages through a service that holds the versions of `oses` and sends the first `firstPage` of
// them with the template, as long as the provider says more can be loaded.
void tst_PkProviders::templatePagingThroughCatalogue()
{
    QFETCH(QStringList, oses);
    QFETCH(int, firstPage);

    QVector<Rest::TemplateVersion> catalogue;
    QVector<QByteArray> forThisSystem;
    for (int i = 0; i < oses.size(); ++i) {
        catalogue.append(versionFor("v" + QByteArray::number(i), oses.at(i)));
        // Only windows is foreign here, since the rows use nothing else besides linux and cross.
        if (oses.at(i) != QLatin1String("windows"))
            forThisSystem.append(catalogue.last().id);
    }
    Rest::Template templ = templateWith(QStringLiteral("sim"), catalogue.mid(0, firstPage));
    // The total covers the whole catalogue, so hasMoreTemplateVersions stays true until the
    // service has sent all of it.
    templ.versionsCount = catalogue.size();

    RestService rest;
    Pk::TemplateProvider provider(rest);
    provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{templ});
    QVector<QByteArray> offered = idsOf(provider.getTemplateVersions(QStringLiteral("sim")));
    // The bound on rounds turns a paging loop that never ends into a failure.
    for (int round = 0; provider.hasMoreTemplateVersions(QStringLiteral("sim")); ++round) {
        QVERIFY2(round < catalogue.size(), "paging does not end");
        const auto future = provider.fetchTemplateVersions(QStringLiteral("sim"));
        const auto &call = rest.templateVersionsCalls.last();
        // The fake returns exactly the slice the provider asked for, as a real catalogue would.
        rest.templateVersions.reply(catalogue.mid(call.skip, call.limit));
        QVERIFY(future->isReady() && future->value());
        offered += idsOf(*future->value());
    }

    QCOMPARE(offered, forThisSystem);
    QCOMPARE(idsOf(provider.getTemplateVersions(QStringLiteral("sim"))), forThisSystem);
}

// Held: s1, s2, s3, with the service counting 5 in all.
void tst_PkProviders::templatePageRepeatingHeldVersion()
{
    RestService rest;
    Pk::TemplateProvider provider(rest);
    keepShooter(provider, rest, 5);

    // The catalogue gained a version in front since the list was fetched: its page starts with
    // the last version already held.
    const auto future = provider.fetchTemplateVersions(QStringLiteral("shooter"));
    rest.templateVersions.reply(QVector<Rest::TemplateVersion>{
        versionFor("s3", QStringLiteral("linux")), versionFor("s4", QStringLiteral("linux"))});

    // s3 is already held, so only s4 is new and returned.
    QCOMPARE(idsOf(*future->value()), QVector<QByteArray>{"s4"});
    QCOMPARE(idsOf(provider.getTemplateVersions(QStringLiteral("shooter"))),
             (QVector<QByteArray>{"s1", "s2", "s3", "s4"}));
    // The service has now sent 3 + 2 = 5 versions, matching its count, so nothing more is expected
    // even though 4 are held.
    QVERIFY(!provider.hasMoreTemplateVersions(QStringLiteral("shooter")));
    QVERIFY(!provider.hasMoreTemplateVersions(QStringLiteral("unknown")));
}

void tst_PkProviders::templateEmptyPageEndsPaging()
{
    RestService rest;
    Pk::TemplateProvider provider(rest);
    keepShooter(provider, rest, 9);
    QVERIFY(provider.hasMoreTemplateVersions(QStringLiteral("shooter")));

    provider.fetchTemplateVersions(QStringLiteral("shooter"));
    rest.templateVersions.reply(QVector<Rest::TemplateVersion>());

    // An empty page ends paging even though 3 held is short of the 9 counted.
    QVERIFY(!provider.hasMoreTemplateVersions(QStringLiteral("shooter")));
}

void tst_PkProviders::templatePageFailure()
{
    RestService rest;
    Pk::TemplateProvider provider(rest);
    provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{shooter()});

    const auto future = provider.fetchTemplateVersions(QStringLiteral("shooter"));
    rest.templateVersions.reply(tl::make_unexpected(SERVICE_DOWN));

    QCOMPARE(future->value().error(), Pk::Error::FetchFailed);
    // The failed page leaves the 3 held versions untouched.
    QCOMPARE(provider.getTemplateVersions(QStringLiteral("shooter")).size(), 3);
}

void tst_PkProviders::templatePageAfterListReplaced()
{
    RestService rest;
    Pk::TemplateProvider provider(rest);
    provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{shooter()});

    const auto future = provider.fetchTemplateVersions(QStringLiteral("shooter"));
    // The list is replaced while the page request is pending, so shooter is no longer held when
    // the page arrives.
    provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{templateWith(QStringLiteral("racer"), {})});
    rest.templateVersions.reply(QVector<Rest::TemplateVersion>{versionFor("p1", QStringLiteral("linux"))});

    QVERIFY(future->isReady());
    // The page resolves NotFound and its version is added nowhere.
    QCOMPARE(future->value().error(), Pk::Error::NotFound);
    QVERIFY(provider.getTemplateVersions(QStringLiteral("racer")).isEmpty());
    QVERIFY(!provider.getVersion("p1"));
}

// Two templates share a name: lookup and paging both use the first.
void tst_PkProviders::templatePagingUsesFirstOfName()
{
    RestService rest;
    Pk::TemplateProvider provider(rest);
    provider.fetch();
    rest.templates.reply(QVector<Rest::Template>{
        templateWith(QStringLiteral("twin"), {versionFor("a1", QStringLiteral("linux"))}),
        templateWith(QStringLiteral("twin"), {versionFor("b1", QStringLiteral("linux")),
                                              versionFor("b2", QStringLiteral("linux"))})});

    QCOMPARE(idsOf(provider.getTemplateVersions(QStringLiteral("twin"))), QVector<QByteArray>{"a1"});
    provider.fetchTemplateVersions(QStringLiteral("twin"));
    // Skip 1 is the first twin's single version, not the second twin's two.
    QCOMPARE(rest.templateVersionsCalls.at(0).skip, 1);
    rest.templateVersions.reply(QVector<Rest::TemplateVersion>{versionFor("a2", QStringLiteral("linux"))});
    QCOMPARE(idsOf(provider.getTemplateVersions(QStringLiteral("twin"))),
             (QVector<QByteArray>{"a1", "a2"}));
}

void tst_PkProviders::destroyedWithRequestInFlight_data()
{
    QTest::addColumn<AbandonedRequest>("request");

    QTest::newRow("sdks") << abandonedFetch<Pk::SdkProvider>(&RestService::sdks);
    QTest::newRow("revoked sdks") << abandoned<Pk::SdkProvider>(
        [](Pk::SdkProvider &provider, RestService &) { return provider.fetchRevoked(); },
        [](RestService &rest) { rest.revokedSdks.reply(Rest::RevokedSdks()); });
    QTest::newRow("latest sdk") << abandoned<Pk::SdkProvider>(
        [](Pk::SdkProvider &provider, RestService &) { return provider.fetchLatest(); },
        [](RestService &rest) { rest.latestSdks.reply(Rest::LatestSdk()); });
    QTest::newRow("add-ons") << abandonedFetch<Pk::AddonProvider>(&RestService::addons);
    QTest::newRow("demos") << abandonedFetch<Pk::DemoProvider>(&RestService::demos);
    QTest::newRow("documentation") << abandonedFetch<Pk::DocProvider>(&RestService::docs);
    QTest::newRow("assets") << abandonedFetch<Pk::AssetProvider>(&RestService::assets);
    QTest::newRow("samples packs")
        << abandonedFetch<Pk::SamplesPackProvider>(&RestService::samplesPacks);
    QTest::newRow("tools") << abandonedFetch<Pk::ToolProvider>(&RestService::tools);
    QTest::newRow("templates") << abandonedFetch<Pk::TemplateProvider>(&RestService::templates);
    // The list must be held first, since paging an unknown template resolves at once and
    // abandoned() would then give nullopt.
    QTest::newRow("template versions") << abandoned<Pk::TemplateProvider>(
        [](Pk::TemplateProvider &provider, RestService &rest) {
            provider.fetch();
            rest.templates.reply(QVector<Rest::Template>{shooter()});
            return provider.fetchTemplateVersions(QStringLiteral("shooter"));
        },
        [](RestService &rest) { rest.templateVersions.reply(QVector<Rest::TemplateVersion>()); });
    QTest::newRow("latest browser") << abandoned<Pk::BrowserProvider>(
        [](Pk::BrowserProvider &provider, RestService &) { return provider.getLatestBrowser(); },
        [](RestService &rest) { rest.latestBrowsers.reply(Rest::Browser()); });
}

// Every request kind of every provider must fail with FetchFailed once its provider is gone.
void tst_PkProviders::destroyedWithRequestInFlight()
{
    QFETCH(AbandonedRequest, request);

    RestService rest;
    const tl::optional<Pk::Error> error = request(rest);
    QVERIFY(error);
    QCOMPARE(*error, Pk::Error::FetchFailed);
}

// The failure of a waiting request reaches a continuation that reads the provider's kept lists:
// they must still be there.
void tst_PkProviders::destroyedWhileContinuationCallsBack()
{
    RestService rest;
    // Allocated with new so the test chooses when each provider is deleted.
    auto *sdks = new Pk::SdkProvider(rest);
    sdks->fetch();
    rest.sdks.reply(sdkCatalogue({QStringLiteral("kept")}));
    auto *templates = new Pk::TemplateProvider(rest);
    templates->fetch();
    rest.templates.reply(QVector<Rest::Template>{shooter()});

    bool sdkFound = false;
    // No reply is ever sent for this fetch, so the continuation can only run while the provider is
    // being deleted; it then reads the kept list.
    sdks->fetch()->thenFuncImpl(this, [&](const Pk::Result<QVector<Pk::Sdk>> &) {
        sdkFound = bool(sdks->getSdk("kept"));
    });
    int versionsSeen = 0;
    templates->fetchTemplateVersions(QStringLiteral("shooter"))
        ->thenFuncImpl(this, [&](const Pk::Result<QVector<Pk::TemplateVersion>> &) {
            versionsSeen = templates->getTemplateVersions(QStringLiteral("shooter")).size();
            // The continuation also starts another page request on the template provider that is
            // being deleted.
            templates->fetchTemplateVersions(QStringLiteral("shooter"));
        });

    delete sdks;
    delete templates;

    // The SDK list and the 3 template versions were still readable when the failures arrived.
    QVERIFY(sdkFound);
    QCOMPARE(versionsSeen, 3);
}

void tst_PkProviders::offlineAnswersReadyAtReturn()
{
    // Every request through the offline client must be resolved by the time the call returns, with
    // an empty result and no warning.
    Rest::RestServiceOffline offline;
    Fakes::LogCapture log;

    Pk::SdkProvider sdks(offline);
    const auto sdkList = sdks.fetch();
    const auto revoked = sdks.fetchRevoked();
    const auto latest = sdks.fetchLatest();
    QVERIFY(sdkList->isReady() && sdkList->value() && sdkList->value()->isEmpty());
    QVERIFY(revoked->isReady() && revoked->value() && revoked->value()->isEmpty());
    QVERIFY(latest->isReady() && latest->value());
    QVERIFY(latest->value()->version.isEmpty());
    QVERIFY(!latest->value()->available);

    // The provider is a temporary that lives until the call returns, so the future is checked
    // while the provider still exists.
    const auto checkEmpty = [](auto &&provider) {
        const auto future = provider.fetch();
        QVERIFY(future->isReady());
        QVERIFY(future->value());
        QVERIFY(future->value()->isEmpty());
    };
    checkEmpty(Pk::AddonProvider(offline));
    checkEmpty(Pk::DemoProvider(offline));
    checkEmpty(Pk::DocProvider(offline));
    checkEmpty(Pk::AssetProvider(offline));
    checkEmpty(Pk::SamplesPackProvider(offline));
    checkEmpty(Pk::ToolProvider(offline));
    checkEmpty(Pk::TemplateProvider(offline));

    // The provider is a temporary destroyed at the end of this statement; the future was already
    // resolved, as the check below expects.
    const auto browser = Pk::BrowserProvider(offline).getLatestBrowser();
    QVERIFY(browser->isReady() && browser->value());
    QCOMPARE(*browser->value(), Pk::Browser{});
    QVERIFY(browser->value()->id.isEmpty());

    // Templates kept from an online session still page through the offline client.
    RestService online;
    Pk::TemplateProvider templates(online);
    templates.fetch();
    online.templates.reply(QVector<Rest::Template>{shooter()});
    // The template stays held after retargeting, so its page answers empty rather than NotFound.
    templates.setRestService(offline);
    const auto page = templates.fetchTemplateVersions(QStringLiteral("shooter"));
    QVERIFY(page->isReady() && page->value() && page->value()->isEmpty());

    QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Pk")), QStringList());
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(tst_PkProviders)
#include "tst_pkproviders.moc"
