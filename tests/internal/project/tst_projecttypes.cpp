/*
 * Checks the project value types themselves: how a project picks its leading and host SDK, how
 * per-OS settings slots are read and written, and which fields take part in equality. Most cases
 * build values through small helpers and compare them directly. Equality rows are stored as
 * callables made by `equalAfter` and run later, and meta-property writes go through the gadget's
 * `staticMetaObject`. Config-file lookups run against real trees built in temporary folders.
 * Several cases expect soft assertions and register each one just before the call that triggers
 * it.
 */
#include <project/Config.h>
#include <project/Demo.h>
#include <project/ImportInfo.h>
#include <project/LaunchSettings.h>
#include <project/Project.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>

#include <QDir>
#include <QMetaProperty>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "EnumName.h"

using Pr::AppApi;
using Utils::OsType;

namespace {

// Builds an SDK with only id and version set; the version string is what `getLeadingSdk` compares.
Pr::Sdk sdk(const QString &id, const QString &version)
{
    Pr::Sdk result;
    result.id = id;
    result.version = version;
    return result;
}

// Fills only the Windows and Linux SDK slots; every other field keeps its default.
Pr::Project projectWith(const Pr::Sdk &windows, const Pr::Sdk &linux)
{
    Pr::Project project;
    project.osConfig(OsType::Win).sdk = windows;
    project.osConfig(OsType::Linux).sdk = linux;
    return project;
}

// Whether a default value equals one changed by `change`, checked both ways with both operators.
template <typename T>
std::function<bool()> equalAfter(std::function<void(T &)> change)
{
    // The lambda is stored in a QTest column and run later in `equality()`, so it captures
    // `change` by copy to outlive the data function.
    return [change] {
        const T original;
        T changed;
        change(changed);
        const bool equal = original == changed;
        // A disagreement between `==`, its mirror and `!=` aborts the whole run rather than
        // failing one row, since the returned bool alone could not show which operator is off.
        if (equal != (changed == original) || equal == (original != changed))
            qFatal("equality and inequality disagree");
        return equal;
    };
}

Pr::Addon addon(const QString &id)
{
    Pr::Addon result;
    result.id = id;
    return result;
}

Pr::Asset asset(const QString &id)
{
    Pr::Asset result;
    result.id = id;
    return result;
}

} // namespace

Q_DECLARE_METATYPE(std::function<bool()>)
Q_DECLARE_METATYPE(std::function<void(Pr::Settings &)>)
Q_DECLARE_METATYPE(tl::optional<Pr::AppApi>)

class tst_ProjectTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leadingSdk_data()
    {
        QTest::addColumn<Pr::Sdk>("windows");
        QTest::addColumn<Pr::Sdk>("linux");
        QTest::addColumn<QString>("leading");

        // The higher version leads. A tie or an unparsable Linux version leaves Windows leading,
        // and a missing Windows SDK leaves Linux. A pre-release suffix is compared too: on the
        // same 2.19.0, "rc" leads over "beta".
        QTest::newRow("newer on Linux")
            << sdk("w", "2.18.1") << sdk("l", "2.19.0") << "l";
        QTest::newRow("newer on Windows")
            << sdk("w", "2.19.0") << sdk("l", "2.18.1") << "w";
        QTest::newRow("equal versions") << sdk("w", "2.19.0") << sdk("l", "2.19.0") << "w";
        QTest::newRow("invalid Linux version")
            << sdk("w", "2.18.1") << sdk("l", "two") << "w";
        QTest::newRow("Linux only") << Pr::Sdk() << sdk("l", "2.18.1") << "l";
        QTest::newRow("suffix counts")
            << sdk("w", "2.19.0-beta") << sdk("l", "2.19.0-rc") << "l";
    }

    void leadingSdk()
    {
        QFETCH(Pr::Sdk, windows);
        QFETCH(Pr::Sdk, linux);
        QFETCH(QString, leading);

        QCOMPARE(projectWith(windows, linux).getLeadingSdk().id, leading);
    }

    void leadingSdkOfNoSdkIsTheDefault()
    {
        // With both slots empty the leading SDK has no id, which trips this soft assertion; the
        // result is then a default `Sdk`.
        Fakes::expectSoftAssertion("!leading_sdk.id.isEmpty()");
        QCOMPARE(Pr::Project().getLeadingSdk(), Pr::Sdk());
    }

    void windowsOnlyProjectOnTheLinuxHost()
    {
        // The host-dependent expectations below hold only on Linux, so the test first pins the
        // host.
        QCOMPARE(Utils::Host::osType(), OsType::Linux);
        const Pr::Sdk windows = sdk("w", "2.18.1");
        const Pr::Project project = projectWith(windows, {});

        // `getSdk` falls back to the Windows SDK and `isCrossOs` stays false. Asking for the host
        // SDK on this host trips `host.isSupported()` and yields a default `Sdk`.
        QCOMPARE(project.getSdk(), windows);
        QVERIFY(!project.isCrossOs());
        Fakes::expectSoftAssertion("host.isSupported()");
        QCOMPARE(project.getHostSdk(), Pr::Sdk());
    }

    void hostSdkOfACrossOsProject()
    {
        Pr::Project project = projectWith(sdk("w", "2.19.0"), sdk("l", "2.18.1"));
        project.osConfig(OsType::Linux).upToDate = false;

        // Windows holds the newer version, yet `getSdk` returns the host's "l", so in a cross-OS
        // project the host slot wins over the leading SDK.
        QVERIFY(project.isCrossOs());
        QCOMPARE(project.getSdk().id, "l");
        QCOMPARE(project.getHostSdk().id, "l");
        // `setHostSdk` replaces only the Linux SDK; that slot's `upToDate` flag stays false and
        // the Windows slot is untouched.
        project.setHostSdk(sdk("l2", "2.20.0"));
        QCOMPARE(project.osConfig(OsType::Linux).sdk.id, "l2");
        QVERIFY(!project.osConfig(OsType::Linux).upToDate);
        QCOMPARE(project.osConfig(OsType::Win).sdk.id, "w");
    }

    void slotsOfOtherSystems()
    {
        Pr::Project project = projectWith(sdk("w", "1"), sdk("l", "1"));
        const Pr::Project copy = project;

        // `Cross` and `Other` have no slot. The const lookup returns a default `OsConfig`, a write
        // through the non-const lookup leaves the project equal to its copy, and `getApi` gives an
        // empty optional. Each lookup trips the "slot" assertion, so one expectation precedes each
        // call.
        Fakes::expectSoftAssertion("slot");
        QCOMPARE(std::as_const(project).osConfig(OsType::Cross), Pr::OsConfig());
        Fakes::expectSoftAssertion("slot");
        project.osConfig(OsType::Other).sdk = sdk("x", "1");
        QCOMPARE(project, copy);
        Fakes::expectSoftAssertion("slot");
        QCOMPARE(project.osConfig(OsType::Other), Pr::OsConfig());

        Fakes::expectSoftAssertion("slot");
        QVERIFY(!project.settings.getApi(OsType::Cross));
    }

    void apiSeenFromTheHost_data()
    {
        QTest::addColumn<tl::optional<AppApi>>("windows");
        QTest::addColumn<tl::optional<AppApi>>("linux");
        QTest::addColumn<AppApi>("api");

        // `getApi()` reads the Linux host slot first, falls back to the Windows slot, and with
        // neither yields `Cs_Dnc`. The per-OS `getApi` returns exactly the optional stored in that
        // slot.
        QTest::newRow("host slot") << tl::optional<AppApi>(AppApi::Cs_Vs)
                                   << tl::optional<AppApi>(AppApi::Cpp_CMake) << AppApi::Cpp_CMake;
        QTest::newRow("Windows only") << tl::optional<AppApi>(AppApi::Cpp_Vs2015)
                                      << tl::optional<AppApi>() << AppApi::Cpp_Vs2015;
        QTest::newRow("none") << tl::optional<AppApi>() << tl::optional<AppApi>() << AppApi::Cs_Dnc;
    }

    void apiSeenFromTheHost()
    {
        QFETCH(tl::optional<AppApi>, windows);
        QFETCH(tl::optional<AppApi>, linux);
        QFETCH(AppApi, api);

        Pr::Settings settings;
        if (windows)
            settings.perOs[0] = Pr::PerOsSetting{*windows};
        if (linux)
            settings.perOs[1] = Pr::PerOsSetting{*linux};

        QCOMPARE(int(settings.getApi()), int(api));
        QVERIFY(settings.getApi(OsType::Win) == windows);
        QVERIFY(settings.getApi(OsType::Linux) == linux);
    }

    void usedFeatures()
    {
        Pr::Settings settings;
        // Each set feature flag adds to the total: no flags give 0, `aiDocs` plus `editorPlugin`
        // give 80, and the five `Config` flags set below give 47.
        QCOMPARE(int(settings.getUsedFeatures()), 0);
        settings.aiDocs = true;
        settings.editorPlugin = true;
        QCOMPARE(int(settings.getUsedFeatures()), 80);

        Pr::Config config;
        config.componentSystem = config.buildTool = config.runtimeGenerator = true;
        config.ferrowDistributed = config.enginePlugin = true;
        QCOMPARE(int(config.getUsedFeatures()), 1 + 2 + 4 + 8 + 32);
    }

    void updateFromFillsTheRequestsSlot()
    {
        Pr::Settings settings;
        settings.perOs[0] = Pr::PerOsSetting{AppApi::Cs_Vs};
        settings.assets = {asset("old")};

        Pr::Config config;
        config.name = QStringLiteral("p");
        // `config.os` picks the slot `updateFrom` writes: Linux fills `perOs[1]` and leaves the
        // Windows `Cs_Vs` slot as it was.
        config.os = OsType::Linux;
        config.appApi = AppApi::Cpp_CMake;
        // A `QVariant` holding no `Addon`, such as 42, still yields an entry, a default `Addon`.
        // Assets are replaced outright, dropping "old".
        config.addons = {QVariant::fromValue(addon("a")), QVariant(42)};
        config.assets = {QVariant::fromValue(asset("s"))};
        config.appTemplates = {Pr::AppTemplate::Ig, Pr::AppTemplate::Vr};
        config.templateName = QStringLiteral("t");
        config.aiDocs = true;
        settings.updateFrom(config);

        QCOMPARE(settings.name, "p");
        QCOMPARE(int(settings.perOs[0]->api), int(AppApi::Cs_Vs));
        QCOMPARE(int(settings.perOs[1]->api), int(AppApi::Cpp_CMake));
        QCOMPARE(settings.addons, (QVector<Pr::Addon>{addon("a"), Pr::Addon()}));
        QCOMPARE(settings.assets, QVector<Pr::Asset>{asset("s")});
        QCOMPARE(settings.appTemplates, config.appTemplates);
        QCOMPARE(settings.templateName, "t");
        QVERIFY(settings.aiDocs);
        // Precision and binary type take the config's defaults, Double and Dev.
        QCOMPARE(int(settings.precision), int(Pr::Precision::Double));
        QCOMPARE(int(settings.binType), int(Pr::BinType::Dev));

        // An OS without a slot trips the "slot" assertion and leaves both stored APIs unchanged.
        config.os = OsType::Cross;
        config.appApi = AppApi::BScript;
        Fakes::expectSoftAssertion("slot");
        settings.updateFrom(config);
        QCOMPARE(int(settings.perOs[0]->api), int(AppApi::Cs_Vs));
        QCOMPARE(int(settings.perOs[1]->api), int(AppApi::Cpp_CMake));
    }

    void equality_data()
    {
        QTest::addColumn<std::function<bool()>>("compare");
        QTest::addColumn<bool>("equal");

        using namespace Pr;
        // A row expecting true marks fields that `==` ignores: Demo's `startingWorld` and workflow
        // flags; Settings' assets, samples pack and template fields; IdeSettings' `configVersion`;
        // and, through its settings, `templateName` on `Project`. Every other row must make the
        // values differ.
        QTest::newRow("Sdk internal version") << equalAfter<Sdk>([](Sdk &v) { v.internalVersion = 1; }) << false;
        QTest::newRow("Addon os") << equalAfter<Addon>([](Addon &v) { v.os = OsType::Linux; }) << false;
        QTest::newRow("Asset thumb_url")
            << equalAfter<Asset>([](Asset &v) { v.thumb_url = QUrl("a:b"); }) << false;
        QTest::newRow("Demo envPaths") << equalAfter<Demo>([](Demo &v) { v.envPaths = QStringList{"x"}; }) << false;
        QTest::newRow("Demo startingWorld")
            << equalAfter<Demo>([](Demo &v) { v.startingWorld = "w"; }) << true;
        QTest::newRow("Demo flags") << equalAfter<Demo>([](Demo &v) {
            v.dotnetWorkflow = v.qtWorkflow = v.fromSamplesPack = true;
        }) << true;
        QTest::newRow("TemplateVersion startingWorld")
            << equalAfter<TemplateVersion>([](TemplateVersion &v) { v.startingWorld = "w"; }) << false;
        QTest::newRow("PerOsSetting api")
            << equalAfter<PerOsSetting>([](PerOsSetting &v) { v.api = AppApi::BScript; }) << false;
        QTest::newRow("Settings startingWorld")
            << equalAfter<Settings>([](Settings &v) { v.startingWorld = "w"; }) << false;
        // A default `Settings` has an empty Linux slot, so storing even a default `PerOsSetting`
        // there makes it unequal.
        QTest::newRow("Settings perOs slot")
            << equalAfter<Settings>([](Settings &v) { v.perOs[1] = PerOsSetting(); }) << false;
        QTest::newRow("Settings ignored fields") << equalAfter<Settings>([](Settings &v) {
            v.assets = {asset("a")};
            v.samplesPackId = "s";
            v.templateId = "t";
            v.templateName = "n";
            v.templateVersion = "1";
        }) << true;
        QTest::newRow("RunSettings rpath")
            << equalAfter<RunSettings>([](RunSettings &v) { v.rpath = QStringList{"lib"}; }) << false;
        QTest::newRow("EditSettings debug")
            << equalAfter<EditSettings>([](EditSettings &v) { v.debug = true; }) << false;
        QTest::newRow("IdeSettings args")
            << equalAfter<IdeSettings>([](IdeSettings &v) { v.args.clear(); }) << false;
        QTest::newRow("IdeSettings configVersion")
            << equalAfter<IdeSettings>([](IdeSettings &v) { v.configVersion = 0; }) << true;
        QTest::newRow("OsConfig upToDate")
            << equalAfter<OsConfig>([](OsConfig &v) { v.upToDate = false; }) << false;
        // A default `Project` has no run settings, so an explicit default `RunSettings` makes it
        // unequal.
        QTest::newRow("Project absent run settings")
            << equalAfter<Project>([](Project &v) { v.runSettings = RunSettings(); }) << false;
        QTest::newRow("Project osConfigs")
            << equalAfter<Project>([](Project &v) { v.osConfigs[0].sdk.id = "w"; }) << false;
        QTest::newRow("Project ignored settings fields")
            << equalAfter<Project>([](Project &v) { v.settings.templateName = "n"; }) << true;
        QTest::newRow("ImportInfo precision")
            << equalAfter<ImportInfo>([](ImportInfo &v) { v.precision = 0; }) << false;
    }

    void equality()
    {
        QFETCH(std::function<bool()>, compare);
        QFETCH(bool, equal);

        QCOMPARE(compare(), equal);
    }

    void settingsPropertyStoresEveryChange_data()
    {
        QTest::addColumn<std::function<void(Pr::Settings &)>>("change");

        QTest::newRow("assets") << std::function<void(Pr::Settings &)>(
            [](Pr::Settings &s) { s.assets = {asset("a")}; });
        QTest::newRow("samples pack") << std::function<void(Pr::Settings &)>(
            [](Pr::Settings &s) { s.samplesPackId = "p"; });
        QTest::newRow("template version") << std::function<void(Pr::Settings &)>(
            [](Pr::Settings &s) { s.templateVersion = "2"; });
        QTest::newRow("name") << std::function<void(Pr::Settings &)>(
            [](Pr::Settings &s) { s.name = "n"; });
    }

    void settingsPropertyStoresEveryChange()
    {
        QFETCH(std::function<void(Pr::Settings &)>, change);

        Pr::Project project;
        // The copy is changed only in `name` or in fields `==` ignores, then written back through
        // the gadget's "settings" meta-property.
        Pr::Settings settings = project.settings;
        change(settings);
        const QMetaObject &meta = Pr::Project::staticMetaObject;
        const QMetaProperty property = meta.property(meta.indexOfProperty("settings"));
        QVERIFY(property.writeOnGadget(&project, QVariant::fromValue(settings)));

        // `isIdentical` compares the fields `==` skips as well, so this shows the property writer
        // stores the value even when `==` would call it unchanged.
        QVERIFY(project.settings.isIdentical(settings));
    }

    void defaults()
    {
        const Pr::IdeSettings ide;
        // A fresh `IdeSettings` is at config version 1 with the Default tool, no app name and the
        // folder placeholder as its arguments; the file placeholder is a separate constant.
        QCOMPARE(ide.configVersion, 1);
        QCOMPARE(int(ide.tool), int(Pr::IdeSettings::Default));
        QCOMPARE(ide.appName, QString());
        QCOMPARE(ide.args, "$(Folder)");
        QCOMPARE(Pr::IdeSettings::getFilePlaceholder(), "$(File)");

        const Pr::Config config;
        QCOMPARE(int(config.binType), int(Pr::BinType::Dev));
        // A default `Config` targets .NET Core C#, the same API `getApi` falls back to, with
        // Double precision, Dev binaries and the host's OS.
        QCOMPARE(int(config.appApi), int(AppApi::Cs_Dnc));
        QCOMPARE(int(config.precision), int(Pr::Precision::Double));
        QCOMPARE(config.os, Utils::Host::osType());

        const Pr::Addon reference;
        // Add-ons default to `Other`, an OS without a slot; SDKs default to the `Tessel` edition
        // and demos to both precisions.
        QCOMPARE(reference.os, OsType::Other);
        QCOMPARE(int(Pr::Sdk().edition), int(Pr::Edition::Tessel));
        QCOMPARE(int(Pr::Demo().precision), int(Pr::Precision::Both));
        // `ImportInfo` precision starts at -1, and both OS slots of a new project start up to
        // date.
        QCOMPARE(Pr::ImportInfo().precision, -1);
        QVERIFY(Pr::Project().osConfigs[0].upToDate && Pr::Project().osConfigs[1].upToDate);
    }

    void projectIds()
    {
        // Ids are 36-character lower-case UUID text without braces, with dashes at 8, 13, 18 and
        // 23; a second call must give a different id.
        const QString id = Pr::Project::generateProjectId();
        QCOMPARE(id.size(), 36);
        for (const int dash : {8, 13, 18, 23})
            QCOMPARE(id.at(dash), QLatin1Char('-'));
        QCOMPARE(id, id.toLower());
        QVERIFY(!id.contains(QLatin1Char('{')));
        QVERIFY(Pr::Project::generateProjectId() != id);
    }

    void runAppTypeKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        // Keys are trimmed and matched regardless of case, but only whole: "customs" and the empty
        // key both map to a value whose name is expected to be empty.
        QTest::newRow("CUSTOM between blanks") << " CUSTOM " << "Custom";
        QTest::newRow("default") << "default" << "Default";
        QTest::newRow("customs") << "customs" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void runAppTypeKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toRunAppType(key)), name);
    }

    void runAppTypeWithoutKey()
    {
        // App type value 2 has no key and turns into an empty string; `Custom` writes the
        // lower-case "custom".
        QCOMPARE(Pr::toString(Pr::RunSettings::AppType(2)), QString());
        QCOMPARE(Pr::toString(Pr::RunSettings::Custom), "custom");
    }

    void configFilepathOfADemo_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("demoFolder");
        QTest::addColumn<QString>("found");

        // A `brakmor.cfg` at the top is chosen over an earlier-listed nested `.cfg`; otherwise any
        // `.cfg` below, in any letter case, is taken. A file named just "cfg", a folder called
        // `brakmor.cfg` and a folder reached through a link are not matches, as the rows show.
        QTest::newRow("brakmor.cfg first")
            << QStringList{"a/b.cfg", "brakmor.cfg"} << "" << "brakmor.cfg";
        QTest::newRow("nested, any case") << QStringList{"configs/app.CFG", "x.txt"} << ""
                                          << "configs/app.CFG";
        QTest::newRow("none") << QStringList{"a/b.txt", "cfg"} << "" << QString();
        QTest::newRow("brakmor.cfg as a folder")
            << QStringList{"brakmor.cfg/", "data/x.cfg"} << "" << "data/x.cfg";
        QTest::newRow("folder behind a link not entered")
            << QStringList{"elsewhere/x.cfg", "demo/linked -> elsewhere", "demo/a.txt"} << "demo" << QString();
    }

    void configFilepathOfADemo()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, demoFolder);
        QFETCH(QString, found);

        QTemporaryDir dir;
        QVERIFY(Fakes::makeTree(dir.path(), tree));
        Pr::Demo demo;
        // `cleanPath` normalises the joined path, so an empty `demoFolder` names the temporary
        // folder itself.
        demo.path = QDir::cleanPath(dir.filePath(demoFolder));

        const QString path = Pr::findConfigFilepath(demo);
        // Found paths are absolute, under the temporary folder; no match gives an empty `QString`.
        QCOMPARE(path, found.isEmpty() ? QString() : dir.filePath(found));
    }

    void configFilepathOfAMissingFolder()
    {
        Pr::Demo demo;
        // Both an unset path and a folder that does not exist give an empty result.
        QCOMPARE(Pr::findConfigFilepath(demo), QString());
        demo.path = QStringLiteral("/nonexistent/demo");
        QCOMPARE(Pr::findConfigFilepath(demo), QString());
    }
};

QTEST_GUILESS_MAIN(tst_ProjectTypes)
#include "tst_projecttypes.moc"
