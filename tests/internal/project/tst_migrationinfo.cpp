/*
 * Qt tests for working out which project migrations are needed when an SDK offers upgrade scripts
 * newer than the project's version. A temporary SDK folder is filled with entries under
 * utils/upgrade_project/ and, in some rows, a meta.xml. getMigrationInfo is then asked about
 * version 2.19, either from the scripts alone or narrowed by a project folder and its settings.
 * Needs holds the three expected flags, source, vscode and csproj, which are compared one by one.
 */
#include <project/MigrationInfo.h>

#include <fakes/fs/FileTree.h>

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString SCRIPTS = QStringLiteral("utils/upgrade_project/");

struct Needs
{
    bool source;
    bool vscode;
    bool csproj;
};

} // namespace

Q_DECLARE_METATYPE(Needs)

class tst_MigrationInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromScripts_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<Needs>("needs");

        const QStringList newer{SCRIPTS + "2.20.0.0/"};
        const QStringList withMeta{SCRIPTS + "2.20.0.0/meta.xml"};
        QTest::newRow("no meta.xml") << newer << QByteArray() << Needs{true, true, true};
        QTest::newRow("source only") << withMeta
                                     << QByteArray("<meta><migration type=\"source\"/></meta>")
                                     << Needs{true, false, false};
        QTest::newRow("two types")
            << withMeta
            << QByteArray("<meta><migration type=\"vscode\"/><migration type=\"csproj\"/></meta>")
            << Needs{false, true, true};
        // Type names are matched with case. An unparsable meta.xml, or one with another root
        // element, means no migration is needed, not all of them.
        QTest::newRow("type with capital") << withMeta
                                           << QByteArray("<meta><migration type=\"Source\"/></meta>")
                                           << Needs{false, false, false};
        QTest::newRow("unparsable") << withMeta << QByteArray("<meta><migration type=")
                                    << Needs{false, false, false};
        QTest::newRow("another root")
            << withMeta << QByteArray("<other><migration type=\"source\"/></other>")
            << Needs{false, false, false};
        // A folder for the same version, an older one, or one whose name is not a version brings
        // no migration.
        QTest::newRow("same, older or no version")
            << QStringList{SCRIPTS + "2.19/", SCRIPTS + "2.18/", SCRIPTS + "notes/"}
            << QByteArray() << Needs{false, false, false};
        QTest::newRow("no upgrade folder") << QStringList{"utils/"} << QByteArray()
                                           << Needs{false, false, false};
    }

    void fromScripts()
    {
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, meta);
        QFETCH(Needs, needs);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(Fakes::makeTree(dir.path(), entries));
        // Rows whose meta column is a null QByteArray get no meta.xml. In the other rows the first
        // entry is the meta.xml path to write.
        if (!meta.isNull())
            QVERIFY(Fakes::writeFile(dir.filePath(entries.first()), meta));
        Pr::Sdk sdk;
        sdk.path = dir.path();

        const Pr::MigrationInfo info = Pr::getMigrationInfo(sdk, QStringLiteral("2.19"));
        QCOMPARE(info.source, needs.source);
        QCOMPARE(info.vscode, needs.vscode);
        QCOMPARE(info.csproj, needs.csproj);
    }

    void forTheProject_data()
    {
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<bool>("vscodeFolder");
        QTest::addColumn<Needs>("needs");

        // With the project known, the scripts' needs are narrowed by its API. C++ with CMake needs
        // the source migration, plus the vscode one only when a .vscode folder exists; C# needs
        // only csproj; a script project needs none.
        QTest::newRow("C++ with VS Code files") << Pr::AppApi::Cpp_CMake << true
                                                << Needs{true, true, false};
        QTest::newRow("C#") << Pr::AppApi::Cs_Dnc << false << Needs{false, false, true};
        QTest::newRow("script") << Pr::AppApi::BScript << false << Needs{false, false, false};
    }

    void forTheProject()
    {
        QFETCH(Pr::AppApi, api);
        QFETCH(bool, vscodeFolder);
        QFETCH(Needs, needs);

        QTemporaryDir sdkDir;
        QTemporaryDir projectDir;
        QVERIFY(sdkDir.isValid() && projectDir.isValid());
        QVERIFY(Fakes::makeTree(sdkDir.path(), {SCRIPTS + "2.20.0.0/"}));
        if (vscodeFolder)
            QVERIFY(Fakes::makeTree(projectDir.path(), {".vscode/"}));
        Pr::Sdk sdk;
        sdk.path = sdkDir.path();
        Pr::Settings settings;
        settings.perOs[1] = Pr::PerOsSetting{api};

        const Pr::MigrationInfo info = Pr::getMigrationInfo(sdk, QStringLiteral("2.19"),
                                                            projectDir.path(), settings);
        QCOMPARE(info.source, needs.source);
        QCOMPARE(info.vscode, needs.vscode);
        QCOMPARE(info.csproj, needs.csproj);
    }
};

QTEST_GUILESS_MAIN(tst_MigrationInfo)
#include "tst_migrationinfo.moc"
