/*
 * Pins each file-list tag constant to the exact text stored projects hold, one data row per tag,
 * so changing any constant fails its row.
 */
#include <project/processing/FileListTags.h>

#include <QTest>

// The tags are stored in project files and withdrawn by name when a project is reconfigured:
// a changed text would leave every existing project's files behind.
class tst_FileListTags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsAreThoseOfStoredProjects_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        // The constant is wrapped in QString so it matches the column's type; QTest converts the
        // plain literal to QString.
        QTest::newRow("binaries") << QString(Pr::Private::BINARIES_TAG) << "binaries";
        QTest::newRow("user binaries") << QString(Pr::Private::USER_BINARIES_TAG) << "user_binaries";
        QTest::newRow("template binaries")
            << QString(Pr::Private::TEMPLATE_BINARIES_TAG) << "template_binaries";
        QTest::newRow("plugins") << QString(Pr::Private::PLUGINS_TAG) << "plugins";
        QTest::newRow("includes") << QString(Pr::Private::BRAKMOR_INCLUDES_TAG) << "brakmor_includes";
        QTest::newRow("utils") << QString(Pr::Private::BRAKMOR_UTILS_TAG) << "brakmor_utils";
        QTest::newRow("data") << QString(Pr::Private::BRAKMOR_DATA_TAG) << "brakmor_data";
        QTest::newRow("editor data")
            << QString(Pr::Private::BRAKMOR_EDITOR2_DATA_TAG) << "brakmor_editor2_data";
        // Row names only label failures and need not match the text, as here and in the launch
        // scripts row.
        QTest::newRow("migration") << QString(Pr::Private::MIGRATION_TAG) << "migration_scripts";
        QTest::newRow("sources") << QString(Pr::Private::PROJECT_SOURCES_TAG) << "project_sources";
        QTest::newRow("template includes")
            << QString(Pr::Private::TEMPLATE_INCLUDES_TAG) << "template_includes";
        QTest::newRow("component system")
            << QString(Pr::Private::FEATURE_COMPONENT_SYSTEM_TAG) << "feature_component_system";
        QTest::newRow("samples packs") << QString(Pr::Private::SAMPLES_PACKS_TAG) << "samples_packs";
        QTest::newRow("license") << QString(Pr::Private::LICENSE_TAG) << "license";
        QTest::newRow("launch scripts")
            << QString(Pr::Private::LAUNCHER_CONSOLE_TAG) << "launcher_console";
    }

    void textsAreThoseOfStoredProjects()
    {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        // On a mismatch, QCOMPARE reports both strings under the row's name.
        QCOMPARE(tag, text);
    }
};

// Runs under a QCoreApplication, with no GUI. The moc file is included because the Q_OBJECT class
// is declared in this source.
QTEST_GUILESS_MAIN(tst_FileListTags)
#include "tst_filelisttags.moc"
