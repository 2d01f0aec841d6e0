#include <project/Rules.h>

#include <fakes/base/SoftAssertion.h>

#include <QtTest>

using Pr::AppApi;
using Pr::MigrationFlags;

class tst_ProjectRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizePluginName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("normalized");

        QTest::newRow("prefixed") << "BrakmorGeodetics" << "Geodetics";
        QTest::newRow("only one prefix") << "BrakmorBrakmorX" << "BrakmorX";
        QTest::newRow("lower case") << "brakmorX" << "brakmorX";
        QTest::newRow("prefix alone") << "Brakmor" << "";
        QTest::newRow("inside") << "XBrakmor" << "XBrakmor";
    }

    void normalizePluginName()
    {
        QFETCH(QString, name);
        QFETCH(QString, normalized);

        Pr::normalizePluginName(name);
        QCOMPARE(name, normalized);
    }

    void ideProjectFilepath_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("file");

        QTest::newRow("BScript") << AppApi::BScript << QString();
        QTest::newRow("Cpp_Vs2015") << AppApi::Cpp_Vs2015 << "/p/source/demo.vcxproj";
        QTest::newRow("Cpp_Vs2013") << AppApi::Cpp_Vs2013 << "/p/source/demo.vcxproj";
        QTest::newRow("Cpp_Sdl_Vs") << AppApi::Cpp_Sdl_Vs << "/p/source/demo.vcxproj";
        QTest::newRow("Cpp_GnuMake") << AppApi::Cpp_GnuMake << "/p/source/Makefile";
        QTest::newRow("Cpp_QMake") << AppApi::Cpp_QMake << "/p/source/CMakeLists.txt";
        QTest::newRow("Cpp_CMake") << AppApi::Cpp_CMake << "/p/source/CMakeLists.txt";
        QTest::newRow("Cpp_CMake_QtBased") << AppApi::Cpp_CMake_QtBased << "/p/source/CMakeLists.txt";
        QTest::newRow("Cs_Dnc") << AppApi::Cs_Dnc << "/p/demo.csproj";
        QTest::newRow("Cs_Vs") << AppApi::Cs_Vs << "/p/source/demo.csproj";
        QTest::newRow("mask") << AppApi::CPP_APIS << QString();
    }

    void ideProjectFilepath()
    {
        QFETCH(AppApi, api);
        QFETCH(QString, file);

        Pr::Project project;
        project.settings.name = QStringLiteral("demo");
        project.settings.perOs[1] = Pr::PerOsSetting{api};
        if (file.isEmpty())
            Fakes::expectSoftAssertion("false");

        QCOMPARE(Pr::getIdeProjectFilepath(project, QStringLiteral("/p")), file);
    }

    void migrationArguments_data()
    {
        QTest::addColumn<MigrationFlags>("flags");
        QTest::addColumn<QStringList>("args");

        const QStringList all{"--skip_source_paths", "--skip_vscode_paths", "--skip_csproj_path"};
        QTest::newRow("none") << MigrationFlags::None << all;
        QTest::newRow("all source flags") << MigrationFlags::SOURCE_MIGRATION_FLAGS << QStringList();
        QTest::newRow("content") << MigrationFlags::Content << all;
        QTest::newRow("vscode") << MigrationFlags::VsCode
                                << QStringList{"--skip_source_paths", "--skip_csproj_path"};
        QTest::newRow("source and csproj")
            << MigrationFlags(int(MigrationFlags::Source) | int(MigrationFlags::CSProj))
            << QStringList{"--skip_vscode_paths"};
    }

    void migrationArguments()
    {
        QFETCH(MigrationFlags, flags);
        QFETCH(QStringList, args);

        QCOMPARE(Pr::migrationFlagsToCommandLineArgs(flags), args);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectRules)
#include "tst_projectrules.moc"
