/*
 * Tests how Cf::Settings reads and writes the project list under the key projects, through an
 * in-memory configuration fake whose JSON is set directly and read back as text. Reading accepts
 * only a JSON array and maps each element, by position, to a project. Writing puts the whole list
 * back as objects with id and filepath, and the fake is reopened between writing and reading, so
 * the checks see what was stored.
 */
#include <config/Settings.h>

#include <fakes/config/ConfigFile.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using Projects = QVector<Cf::Project>;

namespace {

QJsonObject jsonOf(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class tst_ProjectList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheStoredList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Projects>("expected");

        QTest::newRow("no key") << QByteArray("{}") << Projects{};
        // Anything other than an array gives an empty list, including the per-key object layout in
        // the next row.
        QTest::newRow("not a list") << QByteArray(R"({"projects":"p1"})") << Projects{};
        QTest::newRow("older layout of one key per project")
            << QByteArray(R"({"projects":{"p1":"/p/p1.project"}})") << Projects{};
        QTest::newRow("entries in order")
            << QByteArray(R"({"projects":[{"id":"p2","filepath":"/b"},{"filepath":"/a","id":"p1"}]})")
            << Projects{{"p2", "/b"}, {"p1", "/a"}};
        // Non-object elements become empty projects in their place; missing fields are empty, and
        // a numeric id reads as its text.
        QTest::newRow("odd elements keep their place")
            << QByteArray(R"({"projects":[42,{"id":"p"},{"id":5,"filepath":"/x"},null,"s"]})")
            << Projects{{}, {"p", ""}, {"5", "/x"}, {}, {}};
    }

    void readsTheStoredList()
    {
        QFETCH(QByteArray, file);
        QFETCH(Projects, expected);
        Fakes::ConfigFile config;
        config.setJson(file);
        QCOMPARE(Cf::Settings(config).getProjects(), expected);
    }

    void addedEntryIsWrittenAsObject()
    {
        Fakes::ConfigFile config;
        Cf::Settings settings(config);
        settings.addProject({"p1", "/home/u/p1/p1.project"});
        QCOMPARE(settings.getProjects(), (Projects{{"p1", "/home/u/p1/p1.project"}}));
        // The expected text is an object with sorted keys, so filepath comes before id.
        QCOMPARE(config.toJson(),
                 QJsonDocument(jsonOf(R"({"projects":[{"filepath":"/home/u/p1/p1.project","id":"p1"}]})"))
                     .toJson());
        config.reopen();
        QCOMPARE(settings.getProjects(), (Projects{{"p1", "/home/u/p1/p1.project"}}));
    }

    void newEntriesComeLast()
    {
        Fakes::ConfigFile config;
        config.setJson(R"({"projects":[{"id":"p2","filepath":"/b"},{"id":"p1","filepath":"/a"}]})");
        Cf::Settings settings(config);
        // The new entry goes after the stored ones, which keep their stored order.
        settings.addProject({"p0", "/0"});
        config.reopen();
        QCOMPARE(settings.getProjects(), (Projects{{"p2", "/b"}, {"p1", "/a"}, {"p0", "/0"}}));
    }

    void removalTakesEveryEntryOfTheIdentifier()
    {
        Fakes::ConfigFile config;
        Cf::Settings settings(config);
        settings.addProject({"p1", "/a"});
        settings.addProject({"p2", "/b"});
        // A duplicate is appended, not merged, leaving three entries.
        settings.addProject({"p1", "/a"});
        QCOMPARE(settings.getProjects().size(), 3);
        // Identifiers are compared case-sensitively, so P1 removes nothing.
        settings.removeProject(QStringLiteral("P1"));
        QCOMPARE(settings.getProjects().size(), 3);
        // Both p1 entries go in one call.
        settings.removeProject(QStringLiteral("p1"));
        config.reopen();
        QCOMPARE(settings.getProjects(), (Projects{{"p2", "/b"}}));
    }

    void wholeListIsReplaced()
    {
        Fakes::ConfigFile config;
        config.setJson(R"({"projects":[{"id":"p1","filepath":"/a"},{"id":"p1","filepath":"/b"}]})");
        Cf::Settings settings(config);
        settings.setProjects({{"p1", "/b"}, {"p0", "/0"}});
        config.reopen();
        QCOMPARE(settings.getProjects(), (Projects{{"p1", "/b"}, {"p0", "/0"}}));
        // An empty list clears the stored list.
        settings.setProjects({});
        config.reopen();
        QCOMPARE(settings.getProjects(), Projects());
    }

    void removalWritesTheListBackEvenWithoutMatch()
    {
        Fakes::ConfigFile config;
        config.setJson(R"({"projects":[42,{"id":"p"}]})");
        // Removing an identifier that matches nothing still rewrites the list, so odd elements
        // come back as empty project objects.
        Cf::Settings(config).removeProject(QStringLiteral("other"));
        QCOMPARE(jsonOf(config.toJson()),
                 jsonOf(R"({"projects":[{"filepath":"","id":""},{"filepath":"","id":"p"}]})"));
    }
};

QTEST_GUILESS_MAIN(tst_ProjectList)
#include "tst_projectlist.moc"
