/*
 * Checks where the plugin lookups expect a plugin's shared library to sit inside a temporary SDK
 * or project folder, depending on the SDK's internal version and the requested precision.
 * sdkPlugin creates one file per data row with Fakes::makeTree and asks both the engine and the
 * editor lookup about the name Foo. projectPlugin checks that a project lookup finds a plugin in
 * the project folder and also in the host SDK. The last two tests check the editor plugins
 * gathered from both folders and how plugin names gain the maker's prefix for each internal
 * version.
 */
#include <project/PluginRules.h>

#include <fakes/fs/FileTree.h>

#include <QTemporaryDir>
#include <QTest>

using Pr::Precision;

namespace {

// Only path and internalVersion change between callers; the id and the version string are the same
// for every SDK built here.
Pr::Sdk sdkIn(const QString &path, quint16 internalVersion)
{
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("sdk");
    sdk.path = path;
    sdk.version = QStringLiteral("2.18.0");
    sdk.internalVersion = internalVersion;
    return sdk;
}

} // namespace

class tst_PluginRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sdkPlugin_data()
    {
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QString>("file");
        // engine and editor are the expected results of hasBrakmorPlugin and
        // hasBrakmorEditorPlugin for the row's single file.
        QTest::addColumn<bool>("engine");
        QTest::addColumn<bool>("editor");

        // From internal version 54, each plugin has its own folder under bin/plugins, and its file
        // name carries the prefix before Foo.
        const QString folder54 = QStringLiteral("bin/plugins/Brakmor/Foo/");
        QTest::newRow("54, engine file") << quint16(54) << Precision::Double
                                         << folder54 + "libBrakmorFoo_plugin_double_x64.so"
                                         << true << false;
        // An editor-plugin library satisfies both lookups, while the plain plugin file in the row
        // above satisfies only the engine lookup.
        QTest::newRow("54, editor file only") << quint16(54) << Precision::Double
                                              << folder54
                                                     + "libBrakmorFoo_editorplugin_double_x64.so"
                                              << true << true;
        // At 54, a library placed in lib is still found by the engine lookup but not by the editor
        // lookup.
        QTest::newRow("54, in lib") << quint16(54) << Precision::Double
                                    << "lib/libBrakmorFoo_plugin_double_x64.so" << true << false;
        QTest::newRow("54, Float") << quint16(54) << Precision::Float
                                   << folder54 + "libBrakmorFoo_plugin_x64.so" << true << false;
        // The precision must match the file name: a Float request rejects a library whose name
        // carries _double.
        QTest::newRow("54, Float asks, Double shipped")
            << quint16(54) << Precision::Float << folder54 + "libBrakmorFoo_plugin_double_x64.so"
            << false << false;
        // At 53 the layout is flat: one bin/libFoo file, with no prefix and no plugin folder,
        // answers both lookups.
        QTest::newRow("53") << quint16(53) << Precision::Double << "bin/libFoo_double_x64.so"
                            << true << true;
        // The 54 layout is not found when the SDK reports 53, so the version alone decides which
        // layout is searched.
        QTest::newRow("53, the 54 name") << quint16(53) << Precision::Double
                                         << folder54 + "libBrakmorFoo_plugin_double_x64.so"
                                         << false << false;
        // For Float, the 53 name simply drops the _double part.
        QTest::newRow("53, Float") << quint16(53) << Precision::Float << "bin/libFoo_x64.so"
                                   << true << true;
    }

    // Each row gets its own temporary directory, so files from earlier rows cannot change the
    // result.
    void sdkPlugin()
    {
        QFETCH(quint16, internalVersion);
        QFETCH(Precision, precision);
        QFETCH(QString, file);
        QFETCH(bool, engine);
        QFETCH(bool, editor);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(Fakes::makeTree(dir.path(), {file}));
        const Pr::Sdk sdk = sdkIn(dir.path(), internalVersion);
        QCOMPARE(Pr::hasBrakmorPlugin(QStringLiteral("Foo"), sdk, precision), engine);
        QCOMPARE(Pr::hasBrakmorEditorPlugin(QStringLiteral("Foo"), sdk, precision), editor);
    }

    void projectPlugin()
    {
        QTemporaryDir sdkDir;
        QTemporaryDir projectDir;
        QVERIFY(sdkDir.isValid() && projectDir.isValid());
        Pr::Project project;
        project.setHostSdk(sdkIn(sdkDir.path(), 54));
        project.settings.precision = Precision::Double;
        const QString name = QStringLiteral("Foo");

        // Before any file exists the lookup fails, which shows that the later true result comes
        // from the created file.
        QVERIFY(!Pr::hasBrakmorPlugin(name, project, projectDir.path()));
        QVERIFY(Fakes::makeTree(projectDir.path(),
                                {"bin/plugins/Brakmor/Foo/libBrakmorFoo_plugin_double_x64.so"}));
        QVERIFY(Pr::hasBrakmorPlugin(name, project, projectDir.path()));

        // otherProject stays empty, so the true result below can only come from the editor-plugin
        // library just placed in the host SDK's lib folder.
        QTemporaryDir otherProject;
        QVERIFY(Fakes::makeTree(sdkDir.path(), {"lib/libBrakmorFoo_editorplugin_double_x64.so"}));
        QVERIFY(Pr::hasBrakmorPlugin(name, project, otherProject.path()));
    }

    // The SDK holds a library without _double in its name although the project asks for Double,
    // and it is still listed; CadImporter comes from the project's own plugin folder.
    void projectEditorPluginsKeepTheSdkOrder()
    {
        QTemporaryDir sdkDir;
        QTemporaryDir projectDir;
        QVERIFY(sdkDir.isValid() && projectDir.isValid());
        // A release before 2.19.1 with internal version 48 or later has these six editor
        // plugins; this project gets the fifth from its SDK and the second from its own folder.
        Pr::Sdk sdk = sdkIn(sdkDir.path(), 54);
        Pr::Project project;
        project.setHostSdk(sdk);
        project.settings.precision = Precision::Double;
        QVERIFY(Fakes::makeTree(sdkDir.path(), {"lib/libBrakmorGeodetics_plugin_x64.so"}));
        QVERIFY(Fakes::makeTree(
            projectDir.path(),
            {"bin/plugins/Brakmor/CadImporter/libBrakmorCadImporter_plugin_double_x64.so"}));

        // The expected list puts CadImporter before Geodetics.
        QCOMPARE(Pr::getProjectEditorPlugins(project, projectDir.path()),
                 QStringList({"CadImporter", "Geodetics"}));
    }

    // toBrakmorPluginNames edits the list in place. At 53 nothing changes. At 54 Foo gains the
    // prefix and BrakmorBar is kept as it is, so a name is never prefixed twice.
    void brakmorNames()
    {
        QStringList names{"Foo", "BrakmorBar"};
        Pr::toBrakmorPluginNames(53, names);
        QCOMPARE(names, QStringList({"Foo", "BrakmorBar"}));
        Pr::toBrakmorPluginNames(54, names);
        QCOMPARE(names, QStringList({"BrakmorFoo", "BrakmorBar"}));
    }
};

QTEST_GUILESS_MAIN(tst_PluginRules)
#include "tst_pluginrules.moc"
