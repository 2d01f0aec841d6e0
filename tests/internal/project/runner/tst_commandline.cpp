/*
 * Tests how Pr::createArgs turns a Pr::RunOpts into an engine argument list, and how Pr::applyArgs
 * parses an argument list back into a Pr::RunOpts. Most cases are data-driven: a _data slot adds
 * rows that pair an SDK version with a Change, a function that edits a default options object. The
 * matching test slot builds options with optsAt, applies the Change, and checks the produced list.
 * Checks use valueOf, which reads the item after an option's first occurrence, and words, which
 * splits expected lists on single spaces. applyArgs cases compare the parsed options with a
 * hand-built copy, through createArgs and through a few fields.
 */
#include <project/runner/CommandLine.h>

#include <QTest>

#include <functional>

// Needed so QTest data columns and QFETCH can store the std::function edits used as Change.
Q_DECLARE_METATYPE(std::function<void(Pr::RunOpts &)>)

namespace {

using Change = std::function<void(Pr::RunOpts &)>;

// Every other field keeps its RunOpts default, so each row states only what it changes.
Pr::RunOpts optsAt(quint16 sdkVersion)
{
    Pr::RunOpts opts;
    opts.sdkVersion = sdkVersion;
    return opts;
}

// Only the first occurrence counts. An option that is absent, or that is the last item, gives an
// empty string, so tests cannot tell "absent" apart from "present with nothing after it".
QString valueOf(const QStringList &args, const QString &option)
{
    const int at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

// Each space starts a new item, so "-main_window_size 960 540" becomes three items. Values that
// contain a space, such as console commands, have to be appended as their own list items.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // The three rows pin the full default list at three SDK versions. At 53 the -video_mode,
    // -video_resizable, -video_fullscreen and -video_vsync options give way to main_window_*
    // options, -render_vsync and -video_offscreen. At 46 -microprofile_enabled is missing and the
    // configuration command is "config_readonly 1" instead of "config_autosave 0".
    void defaultOptionsGiveTheWholeList_data()
    {
        QTest::addColumn<int>("sdkVersion");
        QTest::addColumn<QStringList>("expected");
        QStringList console{QStringLiteral("-console_command"), QStringLiteral("config_autosave 0")};
        QTest::newRow("52") << 52
                            << words("-video_app auto -video_refresh 0 -video_debug 0 -video_mode 1 "
                                     "-video_resizable 1 -video_fullscreen 0 -video_vsync 0 "
                                     "-sound_app auto -data_path ../data/ -microprofile_enabled 0")
                                   + console;
        QTest::newRow("53") << 53
                            << words("-video_app auto -video_refresh 0 -video_debug 0 "
                                     "-main_window_size 960 540 -main_window_resizable 1 "
                                     "-main_window_fullscreen 0 -render_vsync 0 -video_offscreen 0 "
                                     "-sound_app auto -data_path ../data/ -microprofile_enabled 0")
                                   + console;
        QTest::newRow("46") << 46
                            << words("-video_app auto -video_refresh 0 -video_debug 0 -video_mode 1 "
                                     "-video_resizable 1 -video_fullscreen 0 -video_vsync 0 "
                                     "-sound_app auto -data_path ../data/")
                                   + QStringList{QStringLiteral("-console_command"),
                                                 QStringLiteral("config_readonly 1")};
    }

    // Compares the whole list, so it checks both the order and every value.
    void defaultOptionsGiveTheWholeList()
    {
        QFETCH(int, sdkVersion);
        QFETCH(QStringList, expected);
        QCOMPARE(Pr::createArgs(optsAt(quint16(sdkVersion))), expected);
    }

    // One option and its value, or its absence (an empty value).
    void optionValues_data()
    {
        // An empty value means the option must not appear at all; a non-empty value must come
        // right after the option.
        QTest::addColumn<int>("sdkVersion");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");

        // With debug set, the expected list has no profiler option even though microprofile is 1.
        QTest::newRow("debug suppresses the profiler")
            << 52 << Change([](Pr::RunOpts &o) { o.debug = true; o.microprofile = 1; })
            << "-microprofile_enabled" << QString();
        QTest::newRow("profiler -1 is not passed")
            << 52 << Change([](Pr::RunOpts &o) { o.microprofile = -1; }) << "-microprofile_enabled"
            << QString();
        // At 53 with only the plugin "Steam", full screen 1 is expected as "2". The plugin "X" at
        // 52 keeps "1" (see the row below), and full screen 0 stays "0".
        QTest::newRow("plugin without full screen raises 1 to 2")
            << 53
            << Change([](Pr::RunOpts &o) { o.fullscreen = 1; o.plugins = QStringList{"Steam"}; })
            << "-main_window_fullscreen" << "2";
        QTest::newRow("full screen 0 is never raised")
            << 53 << Change([](Pr::RunOpts &o) { o.plugins = QStringList{"Steam"}; })
            << "-main_window_fullscreen" << "0";
        QTest::newRow("full screen 1 with plugins that support it")
            << 52 << Change([](Pr::RunOpts &o) { o.fullscreen = 1; o.plugins = QStringList{"X"}; })
            << "-video_fullscreen" << "1";
        // A video mode of -1 makes the list carry an explicit -video_width.
        QTest::newRow("video mode -1 passes the size")
            << 52 << Change([](Pr::RunOpts &o) { o.videoMode = -1; o.width = 1280; })
            << "-video_width" << "1280";
        QTest::newRow("multisample set") << 52
                                         << Change([](Pr::RunOpts &o) { o.videoMultisample = 4; })
                                         << "-video_multisample" << "4";
        // Rows at 47 and 46 expect -materials_loading_mode only from 47 on.
        QTest::newRow("materials mode from 47")
            << 47 << Change([](Pr::RunOpts &o) { o.materialsLoadingMode = 1; })
            << "-materials_loading_mode" << "1";
        QTest::newRow("no materials mode at 46")
            << 46 << Change([](Pr::RunOpts &o) { o.materialsLoadingMode = 1; })
            << "-materials_loading_mode" << QString();
        // The value has a space but stays one list item, since createArgs output is not split.
        QTest::newRow("project name") << 53
                                      << Change([](Pr::RunOpts &o) { o.projectName = "p q"; })
                                      << "-project_name" << "p q";
        // At 54 the Vive stereo mode adds BrakmorOpenVR after the user's plugins, comma-joined:
        // "A,B,BrakmorOpenVR".
        QTest::newRow("plugins on 54 with Vive")
            << 54
            << Change([](Pr::RunOpts &o) {
                   o.plugins = QStringList{"A", "B"};
                   o.stereoMode = Pr::StereoMode::Vive;
               })
            << "-extern_plugin" << "A,B,BrakmorOpenVR";
        // At 55 with Vive and OpenGL, the expected -extern_plugin value names BrakmorOpenVR twice.
        QTest::newRow("Vive with OpenGL on 55 swaps its arguments for the plugin")
            << 55
            << Change([](Pr::RunOpts &o) {
                   o.stereoMode = Pr::StereoMode::Vive;
                   o.videoApp = Pr::VideoApp::OpenGL;
               })
            << "-extern_plugin" << "BrakmorOpenVR,BrakmorOpenVR";
        QTest::newRow("defines with the package's own")
            << 53 << Change([](Pr::RunOpts &o) { o.defines = QStringList{"A", "B=1"}; })
            << "-extern_define" << "A,B=1";
    }

    // The presence check and the valueOf check together tell "absent" apart from "followed by an
    // empty item".
    void optionValues()
    {
        QFETCH(int, sdkVersion);
        QFETCH(Change, change);
        QFETCH(QString, option);
        QFETCH(QString, value);
        Pr::RunOpts opts = optsAt(quint16(sdkVersion));
        change(opts);
        const QStringList args = Pr::createArgs(opts);
        QCOMPARE(args.contains(option), !value.isEmpty());
        QCOMPARE(valueOf(args, option), value);
    }

    // At 55 with Vive, Vulkan keeps "-vr_app openvr" next to the plugin, while OpenGL drops both
    // the option and its value.
    void stereoArgumentsStayWithOtherVideoApps()
    {
        Pr::RunOpts opts = optsAt(55);
        opts.stereoMode = Pr::StereoMode::Vive;
        // The lambda captures opts by reference, so Vulkan stays set on opts until the OpenGL
        // switch below.
        const QStringList withVulkan = [&] {
            opts.videoApp = Pr::VideoApp::Vulkan;
            return Pr::createArgs(opts);
        }();
        QCOMPARE(valueOf(withVulkan, "-vr_app"), QStringLiteral("openvr"));
        QCOMPARE(valueOf(withVulkan, "-extern_plugin"), QStringLiteral("BrakmorOpenVR"));

        opts.videoApp = Pr::VideoApp::OpenGL;
        const QStringList withOpenGl = Pr::createArgs(opts);
        QVERIFY(!withOpenGl.contains("-vr_app"));
        QVERIFY(!withOpenGl.contains("openvr"));
    }

    // The expected value is one string of commands joined by " && ". Its order is the
    // configuration command, the world load, the user's commands, the render settings and finally
    // the stereo viewport command.
    void consoleCommands_data()
    {
        QTest::addColumn<int>("sdkVersion");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("commands");

        // The world name is quoted and placed before the user's commands.
        QTest::newRow("world in quotes before the user's commands")
            << 50
            << Change([](Pr::RunOpts &o) {
                   o.world = "w";
                   o.consoleCommands = QStringList{"a", "b"};
               })
            << "config_autosave 0 && world_load \"w\" && a && b";
        // A user command starting with world_load replaces the one built from o.world instead of
        // adding a second load.
        QTest::newRow("the user's world_load wins")
            << 53
            << Change([](Pr::RunOpts &o) {
                   o.world = "w";
                   o.consoleCommands = QStringList{"world_load mine"};
               })
            << "config_autosave 0 && world_load mine";
        QTest::newRow("writable configuration") << 53
                                                << Change([](Pr::RunOpts &o) {
                                                       o.configReadOnly = false;
                                                   })
                                                << "config_autosave 1";
        // At 46 the writable form is "config_readonly 0", not "config_autosave 1".
        QTest::newRow("writable configuration at 46")
            << 46 << Change([](Pr::RunOpts &o) { o.configReadOnly = false; })
            << "config_readonly 0";
        // The expected order is textures quality, SSAO, antialiasing, which differs from the order
        // the fields are set in. Render settings left at their default produce no command.
        QTest::newRow("render settings that are set, in order")
            << 53
            << Change([](Pr::RunOpts &o) {
                   o.antialiasing = 2;
                   o.texturesQuality = 0;
                   o.ssao = 1;
               })
            << "config_autosave 0 && render_textures_quality 0 && render_ssao 1 && "
               "render_antialiasing 2";
        // Anaglyph at 54 adds "render_viewport_mode 14" after both the user's commands and the
        // shadow setting.
        QTest::newRow("stereo command last")
            << 54
            << Change([](Pr::RunOpts &o) {
                   o.stereoMode = Pr::StereoMode::Anaglyph;
                   o.consoleCommands = QStringList{"a"};
                   o.shadows = 1;
               })
            << "config_autosave 0 && a && render_shadows 1 && render_viewport_mode 14";
        // A world name with a double quote, "&&" or a control character is dropped completely,
        // leaving only the configuration command.
        QTest::newRow("a world with a quote is left out")
            << 53 << Change([](Pr::RunOpts &o) { o.world = "a\" && quit \""; })
            << "config_autosave 0";
        QTest::newRow("a world with a command separator is left out")
            << 53 << Change([](Pr::RunOpts &o) { o.world = "a&&quit"; }) << "config_autosave 0";
        QTest::newRow("a world with a control character is left out")
            << 53 << Change([](Pr::RunOpts &o) { o.world = "a\nquit"; }) << "config_autosave 0";
        // A single '&' and spaces are allowed, since only the "&&" separator is rejected.
        QTest::newRow("a world with spaces and one ampersand passes")
            << 53 << Change([](Pr::RunOpts &o) { o.world = "my world & more"; })
            << "config_autosave 0 && world_load \"my world & more\"";
    }

    void consoleCommands()
    {
        QFETCH(int, sdkVersion);
        QFETCH(Change, change);
        QFETCH(QString, commands);
        Pr::RunOpts opts = optsAt(quint16(sdkVersion));
        change(opts);
        // Only the first -console_command item is read, so the whole command chain has to be a
        // single argument.
        QCOMPARE(valueOf(Pr::createArgs(opts), "-console_command"), commands);
    }

    // Lists come in a fixed block: the default data path, each extern package, extra data paths,
    // plugin paths, the profiler flag, then the engine configuration. Extra arguments always close
    // the list.
    void listsAndExtraArgumentsComeInTheirPlaces()
    {
        Pr::RunOpts opts = optsAt(53);
        opts.externPackages = QStringList{"p1", "p2"};
        opts.extraDataPaths = QStringList{"d1"};
        opts.pluginPaths = QStringList{"pp"};
        opts.extraArgs = QStringList{"-x", "y"};
        opts.engineConfig = "../data/brakmor.cfg";
        const QStringList args = Pr::createArgs(opts);
        const QStringList middle = words("-data_path ../data/ -extern_package p1 -extern_package p2 "
                                         "-data_path d1 -plugin_path pp -microprofile_enabled 0 "
                                         "-engine_config ../data/brakmor.cfg");
        // A substring match on the space-joined lists checks that the block is contiguous and in
        // order. The full list is printed on failure.
        QVERIFY2(args.join(' ').contains(middle.join(' ')), qPrintable(args.join(' ')));
        // The extra arguments must be the very last two items.
        QCOMPARE(args.mid(args.size() - 2), (QStringList{"-x", "y"}));
    }

    // Each row pairs the input arguments with the edit that turns the shared starting options into
    // the expected result.
    void applyArgs_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<Change>("expected");

        // An option missing its second value is not parsed. Both items go to extraArgs unchanged.
        QTest::newRow("window size without its second value is kept")
            << QStringList{"-main_window_size", "1280"}
            << Change([](Pr::RunOpts &o) { o.extraArgs = QStringList{"-main_window_size", "1280"}; });
        QTest::newRow("window size") << QStringList{"-main_window_size", "1280", "720", "z"}
                                     << Change([](Pr::RunOpts &o) {
                                            o.width = 1280;
                                            o.height = 720;
                                            o.extraArgs = QStringList{"z"};
                                        });
        // -extern_path fills extraDataPaths, while -data_path sets the single data path.
        QTest::newRow("data folders") << QStringList{"-data_path", "a", "-extern_path", "b"}
                                      << Change([](Pr::RunOpts &o) {
                                             o.dataPath = "a";
                                             o.extraDataPaths = QStringList{"b"};
                                         });
        // An unrecognised video app name changes nothing and is not kept in extraArgs either.
        QTest::newRow("unknown video app") << QStringList{"-video_app", "glide"}
                                           << Change([](Pr::RunOpts &) {});
        QTest::newRow("known apps") << QStringList{"-video_app", "VK", "-sound_app", "null"}
                                    << Change([](Pr::RunOpts &o) {
                                           o.videoApp = Pr::VideoApp::Vulkan;
                                           o.soundApp = Pr::SoundApp::SoundNull;
                                       });
        // A known option with no value after it is kept as a plain extra argument.
        QTest::newRow("a known option as the last item is kept")
            << QStringList{"x", "-video_mode"}
            << Change([](Pr::RunOpts &o) { o.extraArgs = QStringList{"x", "-video_mode"}; });
        QTest::newRow("options are case-sensitive")
            << QStringList{"-Video_mode", "3"}
            << Change([](Pr::RunOpts &o) { o.extraArgs = QStringList{"-Video_mode", "3"}; });
        // Out-of-range numbers saturate instead of wrapping: width 40000 becomes 32767, height
        // -40000 becomes -32768 and video mode 200 becomes 127.
        QTest::newRow("integers clamp to the field") << QStringList{"-video_width", "40000",
                                                                    "-video_mode", "200",
                                                                    "-video_height", "-40000"}
                                                     << Change([](Pr::RunOpts &o) {
                                                            o.width = 32767;
                                                            o.videoMode = 127;
                                                            o.height = -32768;
                                                        });
        // Text that is not a decimal number reads as 0: "on" gives 0, and so does "0x1".
        QTest::newRow("text that is no number reads 0")
            << QStringList{"-render_vsync", "on", "-main_window_resizable", "0x1"}
            << Change([](Pr::RunOpts &o) {
                   o.vsync = 0;
                   o.resizable = 0;
               });
        QTest::newRow("plugins keep empty parts and add only new ones")
            << QStringList{"-extern_plugin", "A,,B,B"}
            << Change([](Pr::RunOpts &o) { o.plugins = QStringList{"A", "", "B", "B"}; });
        // The split is on "&&". "a&&&&b &&c" gives "a", "", "b " and "c"; the empty part is
        // dropped and "b " keeps its trailing space.
        QTest::newRow("console commands drop empty parts untrimmed")
            << QStringList{"-console_command", "a&&&&b &&c"}
            << Change([](Pr::RunOpts &o) { o.consoleCommands = QStringList{"a", "b ", "c"}; });
        QTest::newRow("defines drop empty parts") << QStringList{"-extern_define", ",X,,Y"}
                                                  << Change([](Pr::RunOpts &o) {
                                                         o.defines = QStringList{"X", "Y"};
                                                     });
        // pluginPaths and externPackages start as {"old"} and end with only the parsed value.
        // Unknown items k1 and k2 keep their relative order in extraArgs.
        QTest::newRow("folder lists replace, the rest is kept in order")
            << QStringList{"-plugin_path", "p", "k1", "-extern_package", "e", "k2",
                           "-engine_log", "log", "-video_gamma", "2.2", "-microprofile_enabled",
                           "1"}
            << Change([](Pr::RunOpts &o) {
                   o.pluginPaths = QStringList{"p"};
                   o.externPackages = QStringList{"e"};
                   o.engineLog = "log";
                   o.videoGamma = 2.2f;
                   o.microprofile = 1;
                   o.extraArgs = QStringList{"k1", "k2"};
               });
    }

    // Both objects start from the same preset lists, so each row only states the effect of
    // parsing.
    void applyArgs()
    {
        QFETCH(QStringList, args);
        QFETCH(Change, expected);
        Pr::RunOpts opts;
        opts.plugins = QStringList{"A"};
        opts.pluginPaths = QStringList{"old"};
        opts.externPackages = QStringList{"old"};
        Pr::RunOpts wanted = opts;
        expected(wanted);
        Pr::applyArgs(args, opts);
        // Comparing generated lists covers most fields at once. The fields below are compared
        // directly, so a difference in them fails the test even when the generated lists match.
        QCOMPARE(Pr::createArgs(opts), Pr::createArgs(wanted));
        QCOMPARE(opts.extraArgs, wanted.extraArgs);
        QCOMPARE(opts.videoGamma, wanted.videoGamma);
        QCOMPARE(opts.width, wanted.width);
        QCOMPARE(opts.height, wanted.height);
    }
};

// Runs the tests without a GUI application object. The moc include that follows is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
