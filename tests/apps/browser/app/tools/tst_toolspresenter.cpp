/*
 * Tests of the tools page presenter on a package page fixture, which combines the real service,
 * registry and provider with fake REST, file system and notification parts. A Page marks tools as
 * installed by writing manifest folders and importing them into the registry. fetch turns
 * "name:version[:timestamp[:title]]" specs into a catalogue, starts the presenter and answers its
 * pending REST request; rows() then reads the model back as text. The tests install first and
 * fetch afterwards, and they check which row stands for each tool, refused installs and their
 * messages, description cleanup, and deinit during a pending fetch.
 */
#include <browser/AppNamespace.h>
#include <browser/app/tools/ToolsPresenter.h>
#include <browser/app/tools/private/ToolsModel.h>

#include <fakes/base/LogCapture.h>
#include <fakes/package/PackageFolderBuilder.h>
#include <fakes/package/PackagePageFixture.h>

#include <package/Providers.h>
#include <package/Registries.h>
#include <package/Services/ToolService.h>

#include <QSignalSpy>
#include <QTest>

using App::ToolsPresenter;
using App::Private::ToolsModel;

namespace {

// "name:version[:timestamp[:title]]"; the title defaults to the name.
struct Spec {
    QString name;
    QString version;
    qint64 timestamp = 0;
    QString title;

    static Spec parse(const QString &text)
    {
        const QStringList parts = text.split(':');
        // Missing parts become empty strings through QStringList::value, and an empty third part
        // converts to 0, so "probe:1.0" gives timestamp 0 and the title probe.
        Spec spec{parts.value(0), parts.value(1), parts.value(2).toLongLong(), parts.value(3)};
        if (spec.title.isEmpty())
            spec.title = spec.name;
        return spec;
    }
    // The id joins the prefix, name, version and fixed os with no separator: "probe:1.0" gives
    // tool_probe1.0linux. The catalogue uses this id as its key, and install takes it too.
    QByteArray id() const { return "tool_" + name.toLatin1() + version.toLatin1() + "linux"; }
};

// The tools page over the real package service, registry and catalogue provider.
struct Page : Fakes::PackagePageFixture<Pk::ToolService, Pk::ToolRegistry, ToolsPresenter>
{
    Page()
        : PackagePageFixture(QStringLiteral("tool/installed"))
    {}

    // The folder is named after the id, so each version of a tool gets its own folder.
    QString folderOf(const Spec &spec) const { return f.path("tools/" + QString::fromLatin1(spec.id())); }

    void installed(const Spec &spec)
    {
        // The manifest names card.png as the card image, and the folder is given a file of that
        // name to match.
        const QByteArray manifest = Fakes::packageManifest(
            Fakes::PackageKind::Tool, {{"tool_name", spec.name.toLatin1()},
                                       {"version", spec.version.toLatin1()},
                                       {"title", spec.title.toLatin1()},
                                       {"images", "<card_image>card.png</card_image>"}});
        QVERIFY(Fakes::writePackageFolder(folderOf(spec), manifest, {{"card.png", "x"}}));
        // Once imported, the tool is in the registry before any fetch happens.
        QVERIFY(registry.import(folderOf(spec)));
    }

    ToolsPresenter::FetchResult start()
    {
        // Each call initialises the presenter with a new provider over the fixture's fake REST
        // client; the result it returns stays pending until that client replies.
        presenter.init(std::make_unique<Pk::ToolProvider>(f.rest));
        return presenter.fetchTools();
    }

    void fetch(const QStringList &catalogue)
    {
        Rest::ToolDict dict;
        for (const QString &text : catalogue) {
            const Spec spec = Spec::parse(text);
            Rest::Tool tool;
            tool.title = spec.title;
            tool.toolName = spec.name;
            tool.version = spec.version;
            tool.os = QStringLiteral("linux");
            tool.timestamp = spec.timestamp;
            tool.size = QStringLiteral("1000");
            tool.uncompressedSize = QStringLiteral("2000");
            tool.cardImage = QStringLiteral("https://cdn/card.png");
            // Catalogue keys use the same id format as the installed folders, so two versions of
            // one tool have different keys.
            dict.insert(QString::fromLatin1(spec.id()), tool);
        }
        const auto fetched = start();
        // The reply can only be given after start, because the request exists only once fetchTools
        // has run.
        QVERIFY(f.rest.tools.reply(dict));
        // The fetch must finish as soon as the reply arrives, with no event loop turn in between.
        QVERIFY(fetched->isReady());
    }

    QAbstractItemModel &model() const { return *presenter.model(); }

    // "title version" of each row, with " installed" for an installed one.
    QStringList rows() const
    {
        QStringList rows;
        for (int row = 0; row < model().rowCount(); ++row) {
            // Only column 0 is read; every role comes from that one index.
            const QModelIndex index = model().index(row, 0);
            rows << index.data(ToolsModel::TitleRole).toString() + ' '
                        + index.data(App::VersionRole).toString()
                        + (index.data(ToolsModel::InstalledRole).toBool() ? " installed" : "");
        }
        return rows;
    }
};

} // namespace

class tst_ToolsPresenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rebuildShowsOneRowPerTool_data()
    {
        QTest::addColumn<QStringList>("catalogue");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("numbers compare as numbers")
            << QStringList{"probe:1.2", "probe:1.10"} << QStringList{} << QStringList{"probe 1.10"};
        QTest::newRow("equal versions, later timestamp")
            << QStringList{"probe:1.0:5", "probe:1.0.0:9"} << QStringList{} << QStringList{"probe 1.0.0"};
        QTest::newRow("invalid versions, later timestamp")
            << QStringList{"probe:x:9", "probe:y:5"} << QStringList{} << QStringList{"probe x"};
        QTest::newRow("installed version stands for its tool")
            << QStringList{"probe:2.0"} << QStringList{"probe:1.0"} << QStringList{"probe 1.0 installed"};
        QTest::newRow("titles case-sensitive")
            << QStringList{"a:1:0:alpha", "z:1:0:Zeta"} << QStringList{} << QStringList{"Zeta 1", "alpha 1"};
    }
    void rebuildShowsOneRowPerTool()
    {
        QFETCH(QStringList, catalogue);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, rows);
        Page page;
        for (const QString &text : installed)
            page.installed(Spec::parse(text));
        page.fetch(catalogue);
        QCOMPARE(page.rows(), rows);
    }

    void installedRowShowsItsLocalCardImage()
    {
        Page page;
        const Spec probe = Spec::parse("probe:1.0");
        page.installed(probe);
        page.fetch({"probe:2.0"});
        // The row of an installed tool points at the card image in its install folder, not at the
        // catalogue's https URL.
        QCOMPARE(page.model().index(0, 0).data(ToolsModel::CardImageRole).toUrl(),
                 QUrl::fromLocalFile(page.folderOf(probe) + "/.meta/images/card.png"));
    }

    void installRefusals_data()
    {
        QTest::addColumn<QString>("installedTool");
        QTest::addColumn<QString>("downloading");
        QTest::addColumn<qint64>("space");
        QTest::addColumn<QString>("text");
        QTest::newRow("other version installed")
            << "probe:1.0" << "" << qint64(-1)
            << "probe 1.0 is already installed. Uninstall it to download another version.";
        QTest::newRow("other version downloading")
            << "" << "probe:2.0" << qint64(-1) << "Another version of probe is already being downloaded.";
        // 10 bytes is below what probe 2.1 needs, and the message states the amount required.
        QTest::newRow("no space") << "" << "" << qint64(10) << "Required at least 3.2 Kb of free space.";
    }
    void installRefusals()
    {
        QFETCH(QString, installedTool);
        QFETCH(QString, downloading);
        QFETCH(qint64, space);
        QFETCH(QString, text);
        Page page;
        if (!installedTool.isEmpty())
            page.installed(Spec::parse(installedTool));
        // Hold keeps downloads from finishing, so the first install stays a queued task while the
        // second is tried.
        page.f.rest.script = Fakes::ScriptedDownloads::Script::Hold;
        // The catalogue has two versions so that 2.0 can be downloading while 2.1 is requested.
        page.fetch({"probe:2.0", "probe:2.1"});
        if (!downloading.isEmpty()) {
            page.presenter.install(Spec::parse(downloading).id());
            QCOMPARE(page.service.tasks().size(), 1);
        }
        if (space >= 0)
            page.f.fs.setSpaceAvailable(space);
        const int queued = page.service.tasks().size();
        page.presenter.install(Spec::parse("probe:2.1").id());
        // A refusal shows as an unchanged task count, and one error notification carries the
        // reason.
        QCOMPARE(page.service.tasks().size(), queued);
        QCOMPARE(page.notify.messages.size(), 1);
        QCOMPARE(page.notify.messages[0].title, QStringLiteral("Tool install error"));
        QCOMPARE(page.notify.messages[0].text, text);
    }

    void installOfAnUnknownIdQueuesNothing()
    {
        Page page;
        page.fetch({"probe:1.0"});
        Fakes::LogCapture log;
        // This id is not in the catalogue: one soft assertion is logged, and no task or
        // notification follows.
        page.presenter.install(QByteArray("tool_unknown1linux"));
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(page.service.tasks().isEmpty());
        QVERIFY(page.notify.messages.isEmpty());
    }

    void modelReportsItsSize()
    {
        Page page;
        // size() and empty() belong to ToolsModel, which is why the abstract model is cast.
        auto *model = qobject_cast<ToolsModel *>(page.presenter.model());
        QVERIFY(model->empty());
        QSignalSpy updated(model, &ToolsModel::updated);
        page.installed(Spec::parse("probe:1.0"));
        page.fetch({"other:1.0"});
        // The installed probe and the catalogue's other are different tools, so they make two
        // rows.
        QCOMPARE(model->size(), 2);
        QVERIFY(!model->empty());
        QVERIFY(updated.size() > 0);
        page.presenter.deinit();
        QVERIFY(model->empty());
    }

    void documentationLinkOnlyForWebPagesAndDescriptionWithoutPictures_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shown");
        QTest::newRow("picture") << "Converts <b>fast</b><img src=\"https://x/y.png\"/>."
                                 << "Converts <b>fast</b>.";
        // What is left around a removed tag is a tag of its own.
        QTest::newRow("picture in a picture")
            << "a<im<img src=\"x\">g src=\"file:///etc/hostname\">b" << "ab";
        // A space after "<" and an uppercase tag name do not keep an image tag from being removed.
        QTest::newRow("space and capitals") << "a< IMG src=\"file:///etc/hostname\">b" << "ab";
        // An image tag with no closing ">" is dropped up to the end of the text.
        QTest::newRow("unclosed") << "a<img src=\"file:///etc/hostname\"" << "a";
    }

    void documentationLinkOnlyForWebPagesAndDescriptionWithoutPictures()
    {
        QFETCH(QString, description);
        QFETCH(QString, shown);
        Page page;
        const QByteArray manifest = Fakes::packageManifest(
            Fakes::PackageKind::Tool,
            {{"documentation_url", "file:///etc/passwd"}, {"description", description.toHtmlEscaped().toUtf8()}});
        QVERIFY(Fakes::writePackageFolder(page.f.path("tools/t"), manifest));
        QVERIFY(page.registry.import(page.f.path("tools/t")));
        // An empty catalogue still has to be fetched so the model shows the installed tool's row.
        page.fetch({});
        const QModelIndex index = page.model().index(0, 0);
        // A file: URL comes out as an empty URL.
        QCOMPARE(index.data(ToolsModel::DocumentationUrlRole).toUrl(), QUrl());
        QCOMPARE(index.data(ToolsModel::DescriptionRole).toString(), shown);
    }

    void deinitWhileAFetchWaitsLeavesTheModelEmpty()
    {
        Page page;
        page.installed(Spec::parse("probe:1.0"));
        const auto fetched = page.start();
        // The installed row is in the model before the catalogue reply arrives.
        QCOMPARE(page.model().rowCount(), 1);
        page.presenter.deinit();
        QVERIFY(fetched->isReady());
        // deinit settles the pending fetch with FetchFailed instead of leaving it waiting.
        QCOMPARE(fetched->value(), tl::make_unexpected(Pk::Error::FetchFailed));
        QCOMPARE(page.model().rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ToolsPresenter)

#include "tst_toolspresenter.moc"
