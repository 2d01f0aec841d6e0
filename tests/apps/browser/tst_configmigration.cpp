/*
 * Tests migrateConfig on a config file held by Fakes::ConfigFile. The old projects map, with ids
 * as keys and file paths as values, becomes a list of objects holding id and filepath, and version
 * 2 is written, with one info line logged in the Browser category. A file that already has a
 * version is left untouched, and the log reports that version instead. runsOnce checks that a
 * second run, after the file is reopened, changes nothing.
 */
#include <browser/ConfigMigration.h>

#include <config/Project.h>
#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>

#include <QJsonDocument>
#include <QTest>

class tst_ConfigMigration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void migrates_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("logged");

        const QString done = QStringLiteral("Configuration file migration: migration completed successfully.");
        QTest::newRow("empty file") << QByteArray("{}") << QByteArray(R"({"projects":[],"version":2})")
                                    << done;
        QTest::newRow("two old entries")
            << QByteArray(R"({"projects":{"a":"/p/a/a.project","b":"/p/b/b.project"},"sdk":{"default":"x"}})")
            << QByteArray(R"({"projects":[{"filepath":"/p/a/a.project","id":"a"},)"
                          R"({"filepath":"/p/b/b.project","id":"b"}],"sdk":{"default":"x"},"version":2})")
            << done;
        // A value that is not text gives an empty filepath, and its nested key is joined to the id
        // with a slash.
        QTest::newRow("a value that is not text")
            << QByteArray(R"({"projects":{"a":{"deep":1}}})")
            << QByteArray(R"({"projects":[{"filepath":"","id":"a/deep"}],"version":2})") << done;
        // When projects is already a list, only the version is added.
        QTest::newRow("already a list, without version")
            << QByteArray(R"({"projects":[{"filepath":"/p/c.project","id":"c"}]})")
            << QByteArray(R"({"projects":[{"filepath":"/p/c.project","id":"c"}],"version":2})") << done;
        // Any version that is present, even 7, stops the migration.
        QTest::newRow("version present")
            << QByteArray(R"({"projects":{"a":"/p/a.project"},"version":7})")
            << QByteArray(R"({"projects":{"a":"/p/a.project"},"version":7})")
            << QStringLiteral("Configuration file has already migrated (version: 7)");
    }

    void migrates()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, logged);
        Fakes::ConfigFile config;
        config.setJson(before);
        Fakes::LogCapture log;

        App::migrateConfig(config);

        // Both sides are parsed and written out compact, so key order and spacing do not affect
        // the comparison.
        QCOMPARE(QJsonDocument::fromJson(config.toJson()).toJson(QJsonDocument::Compact), QJsonDocument::fromJson(after).toJson(QJsonDocument::Compact));
        QCOMPARE(log.texts(QtInfoMsg, QStringLiteral("Browser")), QStringList{logged});
    }

    void runsOnce()
    {
        Fakes::ConfigFile config;
        config.setJson(R"({"projects":{"a":"/p/a.project"}})");
        App::migrateConfig(config);
        // Reopening reads the migrated file back, so the second run sees exactly what the first
        // one wrote.
        config.reopen();
        const QByteArray migrated = config.toJson();
        Fakes::LogCapture log;
        App::migrateConfig(config);
        QCOMPARE(config.toJson(), migrated);
        QCOMPARE(log.texts(QtInfoMsg, QStringLiteral("Browser")),
                 QStringList{QStringLiteral("Configuration file has already migrated (version: 2)")});
    }
};

QTEST_GUILESS_MAIN(tst_ConfigMigration)
#include "tst_configmigration.moc"
