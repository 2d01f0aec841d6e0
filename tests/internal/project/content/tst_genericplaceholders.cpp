/*
 * Checks the placeholder pairs that getGenericProjFileReplacements returns for build-file
 * templates, and the helpers behind the debug command: the starting world, the default plugins and
 * the command line itself. Configurations come from configOf, SDKs from sdkOf, and valueOf picks
 * one placeholder's value out of the ordered pairs. Rows cover every API and precision and world
 * names that must fall back to the project name. Other rows cover names kept out of the command
 * with a logged warning, and the form and uniqueness of generated GUIDs.
 */
#include <project/content/ProjectFiles.h>

#include <fakes/base/LogCapture.h>

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using Pr::AppApi;
using Pr::Precision;

namespace {

// Only the name, API and precision are set; defaultWorld and startingWorld stay empty unless a
// test sets them.
Pr::Config configOf(const QString &name, AppApi api = AppApi::Cpp_CMake,
                    Precision precision = Precision::Float)
{
    Pr::Config config;
    config.name = name;
    config.appApi = api;
    config.precision = precision;
    return config;
}

// The path is fixed, yet the pairs test expects $(SDK_PATH) to be "../", so that value is not this
// path as given.
Pr::Sdk sdkOf(quint16 internalVersion)
{
    Pr::Sdk sdk;
    sdk.path = "/opt/sdk";
    sdk.internalVersion = internalVersion;
    return sdk;
}

// Returns the first pair whose key matches; "<missing>" makes an absent placeholder fail against
// an empty expected value instead of matching it.
QByteArray valueOf(const Pr::Private::Replacements &pairs, const QByteArray &placeholder)
{
    for (const auto &[key, value] : pairs) {
        if (key == placeholder)
            return value;
    }
    return "<missing>";
}

// The APIs that precisionValues_data walks; an API left out of this list gets no rows.
const AppApi ALL_APIS[] = {AppApi::BScript,   AppApi::Cpp_Vs2015, AppApi::Cpp_Vs2013,
                           AppApi::Cpp_Sdl_Vs, AppApi::Cpp_GnuMake, AppApi::Cpp_QMake,
                           AppApi::Cpp_CMake, AppApi::Cpp_CMake_QtBased, AppApi::Cs_Dnc,
                           AppApi::Cs_Vs};

// "$(EXTRA_DEFINES)" of a double-precision project.
QByteArray doubleDefinesOf(AppApi api)
{
    switch (api) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
    case AppApi::Cs_Dnc:
    case AppApi::Cs_Vs:
        // Visual Studio and C# formats expect a semicolon-terminated define list.
        return "BRAKMOR_DOUBLE;";
    case AppApi::Cpp_GnuMake:
        // GNU make expects a compiler flag padded with a blank on each side.
        return " -DBRAKMOR_DOUBLE ";
    case AppApi::Cpp_QMake:
        return "BRAKMOR_DOUBLE";
    // BScript and both CMake APIs expect an empty define here.
    default:
        return "";
    }
}

} // namespace

class tst_GenericPlaceholders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Positions 1, 2, 3 and 8 are read by index below, so the pairs must come in exactly this
    // order.
    void pairsInTheirOrder()
    {
        Pr::Config config = configOf("Demo1");
        config.defaultWorld = "rig";

        const Pr::Private::Replacements pairs =
            Pr::Private::getGenericProjFileReplacements(config, sdkOf(59));

        QStringList placeholders;
        for (const auto &pair : pairs)
            placeholders << QString::fromUtf8(pair.first);
        QCOMPARE(placeholders,
                 QStringList({"$(PROJECT_GUID)", "$(PROJECT_NAME)", "$(WORLD_NAME)", "$(SDK_PATH)",
                              "$(EXTRA_DEFINES)", "$(DOUBLE)", "$(DOUBLE_PRECISION)",
                              "$(MOC_DOUBLE)", "$(DEBUG_COMMAND)"}));
        QCOMPARE(pairs.at(1).second, QByteArray("Demo1"));
        QCOMPARE(pairs.at(2).second, QByteArray("rig"));
        QCOMPARE(pairs.at(3).second, QByteArray("../"));
        // The world name's quotes are backslash-escaped inside the quoted console command:
        // world_load \"rig\".
        QCOMPARE(pairs.at(8).second, QByteArray("-data_path ../ -console_command \"world_load \\\"rig\\\"\""));
    }

    void precisionValues_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QByteArray>("extraDefines");
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QByteArray>("doublePrecision");
        QTest::addColumn<QByteArray>("mocDouble");

        // Row names use the enum's key text, which needs AppApi registered with Qt's meta-object
        // system.
        const QMetaEnum apis = QMetaEnum::fromType<AppApi>();
        for (const AppApi api : ALL_APIS) {
            const char *name = apis.valueToKey(int(api));
            // Both precisions at once build like float.
            QTest::addRow("%s float", name) << api << Precision::Float << QByteArray() << QByteArray()
                                            << QByteArray("0") << QByteArray();
            QTest::addRow("%s both", name) << api << Precision::Both << QByteArray() << QByteArray()
                                           << QByteArray("0") << QByteArray();
            // Only Double changes the values; for example, Cpp_GnuMake expects " -DBRAKMOR_DOUBLE
            // ", the suffix "_double", "1" and the moc flag.
            QTest::addRow("%s double", name)
                << api << Precision::Double << doubleDefinesOf(api) << QByteArray("_double")
                << QByteArray("1") << QByteArray("-DBRAKMOR_DOUBLE");
        }
    }

    void precisionValues()
    {
        QFETCH(AppApi, api);
        QFETCH(Precision, precision);
        QFETCH(QByteArray, extraDefines);
        QFETCH(QByteArray, suffix);
        QFETCH(QByteArray, doublePrecision);
        QFETCH(QByteArray, mocDouble);

        const Pr::Private::Replacements pairs = Pr::Private::getGenericProjFileReplacements(
            configOf("Demo1", api, precision), sdkOf(59));

        QCOMPARE(valueOf(pairs, "$(EXTRA_DEFINES)"), extraDefines);
        QCOMPARE(valueOf(pairs, "$(DOUBLE)"), suffix);
        QCOMPARE(valueOf(pairs, "$(DOUBLE_PRECISION)"), doublePrecision);
        QCOMPARE(valueOf(pairs, "$(MOC_DOUBLE)"), mocDouble);
    }

    void worldName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("defaultWorld");
        QTest::addColumn<QByteArray>("worldName");

        QTest::newRow("default world") << "Demo1" << "rig" << QByteArray("rig");
        // An empty default world yields the project's name.
        QTest::newRow("none: the project's name") << "Demo1" << "" << QByteArray("Demo1");
        // A non-ASCII name comes out as its UTF-8 bytes.
        QTest::newRow("UTF-8") << "Ünïcode Welt" << "" << QString("Ünïcode Welt").toUtf8();
        // A line break, "]]", "]==]" or a trailing "]=" each make the world fall back to the
        // project name.
        QTest::newRow("with a line break: the project's name") << "Demo1" << "a\nb" << QByteArray("Demo1");
        QTest::newRow("with a bracket closer: the project's name") << "Demo1" << "a]]b" << QByteArray("Demo1");
        QTest::newRow("with a longer bracket closer: the project's name")
            << "Demo1" << "a]==]b" << QByteArray("Demo1");
        QTest::newRow("with a bracket and an equals sign at the end: the project's name")
            << "Demo1" << "a]=" << QByteArray("Demo1");
        // The debug command reaches a shell inside double quotes, where these still expand.
        QTest::newRow("with a dollar: the project's name") << "Demo1" << "a$$b" << QByteArray("Demo1");
        QTest::newRow("with a backquote: the project's name") << "Demo1" << "a`b`" << QByteArray("Demo1");
        QTest::newRow("with a backslash: the project's name") << "Demo1" << "a\\b" << QByteArray("Demo1");
        // Escaped by each build file's format.
        QTest::newRow("with a hash and quotes") << "Demo1" << "a#b'c'" << QByteArray("a#b'c'");
        // These brackets are kept, because "] ]" and "[[ =]" are separated by blanks and form no
        // closer.
        QTest::newRow("with brackets that close nothing") << "Demo1" << "a] ]b[[ =]" << QByteArray("a] ]b[[ =]");
    }

    void worldName()
    {
        QFETCH(QString, name);
        QFETCH(QString, defaultWorld);
        QFETCH(QByteArray, worldName);
        Pr::Config config = configOf(name);
        config.defaultWorld = defaultWorld;

        const Pr::Private::Replacements pairs =
            Pr::Private::getGenericProjFileReplacements(config, sdkOf(59));

        QCOMPARE(valueOf(pairs, "$(WORLD_NAME)"), worldName);
    }

    // The example of a project with its engine plugin, to the byte.
    void defaultDebugCommand()
    {
        Pr::Config config = configOf("Demo1");
        config.defaultWorld = "Demo1";
        config.enginePlugin = true;
        config.enginePluginVendor = "Acme";
        config.enginePluginName = "Tools";

        const Pr::Private::Replacements pairs =
            Pr::Private::getGenericProjFileReplacements(config, sdkOf(59));

        // The engine plugin adds -extern_plugin with vendor and name joined without a separator,
        // "AcmeTools".
        QCOMPARE(valueOf(pairs, "$(DEBUG_COMMAND)"),
                 QByteArray("-data_path ../ -console_command \"world_load \\\"Demo1\\\"\" -extern_plugin \"AcmeTools\""));
    }

    void defaultPlugins_data()
    {
        QTest::addColumn<bool>("enginePlugin");
        QTest::addColumn<QStringList>("plugins");
        QTest::newRow("engine plugin") << true << QStringList{"AcmeTools"};
        QTest::newRow("none") << false << QStringList{};
    }

    // Vendor and name are set in both rows, but only an enabled engine plugin yields "AcmeTools".
    void defaultPlugins()
    {
        QFETCH(bool, enginePlugin);
        QFETCH(QStringList, plugins);
        Pr::Config config = configOf("Demo1");
        config.enginePlugin = enginePlugin;
        config.enginePluginVendor = "Acme";
        config.enginePluginName = "Tools";

        QCOMPARE(Pr::Private::getDebugCommandDefaultPlugins(config), plugins);
    }

    void debugCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("defaultWorld");
        QTest::addColumn<QString>("startingWorld");
        QTest::addColumn<quint16>("internalVersion");
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("warnings");

        // The command shared by rows whose world resolves to "rig".
        const QString rig = "-data_path ../ -console_command \"world_load \\\"rig\\\"\"";
        QTest::newRow("default world") << "Demo1" << "rig" << "" << quint16(59) << QStringList{}
                                       << rig << QStringList{};
        // A starting world of "default" means the default world.
        QTest::newRow("\"default\"") << "Demo1" << "rig" << "default" << quint16(59) << QStringList{}
                                     << rig << QStringList{};
        QTest::newRow("starting world") << "Demo1" << "rig" << "rig_start" << quint16(59)
                                        << QStringList{}
                                        << "-data_path ../ -console_command \"world_load \\\"rig_start\\\"\""
                                        << QStringList{};
        // "none" leaves out the whole console command and keeps only the data path.
        QTest::newRow("none") << "Demo1" << "rig" << "none" << quint16(59) << QStringList{}
                              << "-data_path ../" << QStringList{};
        QTest::newRow("empty, no default world") << "Demo1" << "" << "" << quint16(59) << QStringList{}
                                                 << "-data_path ../ -console_command \"world_load \\\"Demo1\\\"\""
                                                 << QStringList{};
        QTest::newRow("\"default\", no default world")
            << "Demo1" << "" << "default" << quint16(59) << QStringList{}
            << "-data_path ../ -console_command \"world_load \\\"Demo1\\\"\"" << QStringList{};
        // Up to 46 the command adds a quoted -engine_config path built from the project name; from
        // 47 on it is absent.
        QTest::newRow("engine configuration up to 46")
            << "Demo1" << "rig" << "" << quint16(46) << QStringList{}
            << rig + " -engine_config \"../data/Demo1/brakmor.cfg\"" << QStringList{};
        QTest::newRow("no engine configuration from 47 on")
            << "Demo1" << "rig" << "" << quint16(47) << QStringList{} << rig << QStringList{};
        // The quotes keep a name with a blank, "a b", as one argument.
        QTest::newRow("engine configuration of a name with a blank")
            << "a b" << "" << "none" << quint16(46) << QStringList{}
            << "-data_path ../ -engine_config \"../data/a b/brakmor.cfg\"" << QStringList{};
        // Several plugins are joined with commas inside one quoted -extern_plugin.
        QTest::newRow("plugins") << "Demo1" << "rig" << "none" << quint16(46)
                                 << QStringList{"AcmeTools", "Sql"}
                                 << "-data_path ../ -engine_config \"../data/Demo1/brakmor.cfg\" -extern_plugin \"AcmeTools,Sql\""
                                 << QStringList{};
        // A world that could end the console command is never written into it.
        QTest::newRow("world with a quote")
            << "Demo1" << "rig" << "x\" -extern_plugin \"evil" << quint16(59) << QStringList{"Sql"}
            << "-data_path ../ -extern_plugin \"Sql\""
            << QStringList{"World name left out of the debug command line: x\" -extern_plugin \"evil"};
        // Such a default world is the project's name everywhere.
        QTest::newRow("default world with a second command")
            << "Demo1" << "rig && quit" << "" << quint16(59) << QStringList{}
            << "-data_path ../ -console_command \"world_load \\\"Demo1\\\"\""
            << QStringList{"World name \"rig && quit\" replaced by the project name \"Demo1\": build files "
                           "and the engine's command line cannot hold it"};
        // The debug command stands in a bracket argument of CMake lists.
        QTest::newRow("starting world with a bracket closer")
            << "Demo1" << "rig" << "x]=]y" << quint16(59) << QStringList{} << "-data_path ../"
            << QStringList{"World name left out of the debug command line: x]=]y"};
        // A blank and a hash are allowed in a world name and pass through unchanged.
        QTest::newRow("blank and hash pass") << "Demo1" << "my #world" << "" << quint16(59)
                                             << QStringList{}
                                             << "-data_path ../ -console_command \"world_load \\\"my #world\\\"\""
                                             << QStringList{};
        QTest::newRow("starting world with a command substitution")
            << "Demo1" << "rig" << "$(touch x)" << quint16(59) << QStringList{} << "-data_path ../"
            << QStringList{"World name left out of the debug command line: $(touch x)"};
        // A backslash in the default world replaces it with the project name and logs why; a
        // rejected starting world is instead left out entirely.
        QTest::newRow("default world with a backslash")
            << "Demo1" << "my \\ world" << "" << quint16(59) << QStringList{}
            << "-data_path ../ -console_command \"world_load \\\"Demo1\\\"\""
            << QStringList{"World name \"my \\ world\" replaced by the project name \"Demo1\": build files "
                           "and the engine's command line cannot hold it"};
    }

    void debugCommand()
    {
        QFETCH(QString, name);
        QFETCH(QString, defaultWorld);
        QFETCH(QString, startingWorld);
        QFETCH(quint16, internalVersion);
        QFETCH(QStringList, plugins);
        QFETCH(QString, command);
        QFETCH(QStringList, warnings);
        Pr::Config config = configOf(name);
        config.defaultWorld = defaultWorld;
        config.startingWorld = startingWorld;
        // Captures warnings logged during the call in the "Project" category.
        Fakes::LogCapture log;

        QCOMPARE(Pr::Private::getDebugCommand(config, sdkOf(internalVersion), plugins), command);
        QCOMPARE(log.texts(QtWarningMsg, "Project"), warnings);
    }

    void startingWorld_data()
    {
        QTest::addColumn<QString>("defaultWorld");
        QTest::addColumn<QString>("startingWorld");
        QTest::addColumn<QString>("world");

        QTest::newRow("none") << "rig" << "none" << "";
        QTest::newRow("default") << "rig" << "default" << "rig";
        QTest::newRow("empty") << "rig" << "" << "rig";
        QTest::newRow("empty, no default world") << "" << "" << "Demo1";
        QTest::newRow("named") << "rig" << "rig_start" << "rig_start";
        // Only the exact lowercase "none" is special; "None" is taken as a world's name.
        QTest::newRow("named in other letter case") << "rig" << "None" << "None";
    }

    void startingWorld()
    {
        QFETCH(QString, defaultWorld);
        QFETCH(QString, startingWorld);
        QFETCH(QString, world);
        Pr::Config config = configOf("Demo1");
        config.defaultWorld = defaultWorld;
        config.startingWorld = startingWorld;

        QCOMPARE(Pr::Private::getStartingWorld(config), world);
    }

    // Every filling gets a GUID of its own in the one form the IDEs read.
    void guids()
    {
        // Braces around upper-case hex in groups of 8-4-4-4-12.
        const QRegularExpression form("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$");
        const Pr::Config config = configOf("Demo1", AppApi::Cpp_Vs2015);
        const Pr::Sdk sdk = sdkOf(59);
        QSet<QByteArray> seen;
        // Each of 1000 calls with the same configuration must yield a new GUID, so a GUID derived
        // only from the configuration would fail the size check.
        for (int i = 0; i < 1000; ++i) {
            const QByteArray guid =
                valueOf(Pr::Private::getGenericProjFileReplacements(config, sdk), "$(PROJECT_GUID)");
            QVERIFY2(form.match(QString::fromLatin1(guid)).hasMatch(), guid.constData());
            seen.insert(guid);
        }
        QCOMPARE(seen.size(), 1000);
    }
};

QTEST_GUILESS_MAIN(tst_GenericPlaceholders)
#include "tst_genericplaceholders.moc"
