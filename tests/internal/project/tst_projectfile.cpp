/*
 * Tests reading and writing the project file as JSON. A Project built in code is written with
 * toJson, turned into text, read back with fromJson, and must come back equal, together with the
 * file list stored in the same document. The fixtures linuxProject and crossOsProject give a
 * single-OS and a cross-OS project. The written version is "2" when there is one SDK whose key
 * names the system it is configured for, and "3" otherwise. reading edits a written file one
 * change at a time and checks the returned error code or one field. Other tests check the golden
 * text, toText's byte-exact output and the soft assertions for values that have no key.
 */
#include <project/ImportInfo.h>
#include <project/Project.h>

#include <fakes/base/SoftAssertion.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

using Pr::AppApi;
using Pr::AppTemplate;
using Pr::Precision;
using Pr::Private::FileList;
using Utils::OsType;

namespace {

// QJsonDocument::fromJson gives a null document for invalid text, and object() then returns an
// empty object.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Every fixture SDK shares the name, internal version 57, edition and type. Only id and version
// vary, and the path follows from the id, e.g. /opt/sdk/sdk_linux_2.19.
Pr::Sdk sdk(const QString &id, const QString &version)
{
    Pr::Sdk result;
    result.id = id;
    result.name = QStringLiteral("Brakmor SDK");
    result.version = version;
    result.path = QStringLiteral("/opt/sdk/") + id;
    result.internalVersion = 57;
    result.edition = Pr::Edition::Revel;
    result.type = Pr::SdkType::BinPro;
    return result;
}

// Only the Linux slot holds an API and only the Linux config has an SDK, so this project is
// single-OS and is written as version "2".
Pr::Project linuxProject()
{
    Pr::Project project;
    project.id = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    Pr::Settings &s = project.settings;
    s.name = QStringLiteral("city");
    s.displayName = QStringLiteral("City");
    s.precision = Precision::Double;
    s.binType = Pr::BinType::Dev;
    s.appTemplates = {AppTemplate::Empty};
    s.plugins = QStringList{QStringLiteral("Geodetics")};
    // perOs index 1 is the Linux slot and index 0 the Windows slot, as crossOsShape shows by the
    // per_os keys they are written under.
    s.perOs[1] = Pr::PerOsSetting{AppApi::Cpp_CMake};
    Pr::Addon addon;
    addon.id = QStringLiteral("addon_roads");
    addon.name = QStringLiteral("roads");
    addon.version = QStringLiteral("1.2");
    addon.os = OsType::Cross;
    addon.precision = Precision::Double;
    // The addon fields are filled so that the round trip also covers the addons array.
    addon.thumb_url = QUrl(QStringLiteral("https://cdn.example.org/roads.png"));
    s.addons = {addon};
    s.aiDocs = true;
    project.osConfig(OsType::Linux).sdk = sdk(QStringLiteral("sdk_linux_2.19"), QStringLiteral("2.19.0"));
    Pr::RunSettings run;
    // Custom run settings with a filename and an rpath give run_settings content that must read
    // back.
    run.app = Pr::RunSettings::Custom;
    run.filename = QStringLiteral("bin/city");
    run.rpath = QStringList{QStringLiteral("lib")};
    project.runSettings = run;
    return project;
}

// Adds a Windows API and SDK to the Linux fixture, which makes it cross-OS, and sets IDE and edit
// settings that the Linux fixture leaves unset.
Pr::Project crossOsProject()
{
    Pr::Project project = linuxProject();
    project.settings.perOs[0] = Pr::PerOsSetting{AppApi::Cs_Vs};
    project.osConfig(OsType::Win).sdk = sdk(QStringLiteral("sdk_windows_2.18"), QStringLiteral("2.18.1"));
    // upToDate false must be written as up_to_date false, as crossOsShape checks.
    project.osConfig(OsType::Win).upToDate = false;
    Pr::IdeSettings ide;
    ide.tool = Pr::IdeSettings::Custom;
    ide.appName = QStringLiteral("code");
    project.ideSettings = ide;
    // EditSettings is built positionally; the two flags differ so that a swap would be detected.
    project.editSettings = Pr::EditSettings{QStringLiteral("-e"), true, false};
    return project;
}

// One file that has a tag, a Linux system mark and a hash, so the file list round trip covers each
// of these.
FileList someFiles()
{
    FileList files;
    files.add(QStringLiteral("bin/city"), QStringLiteral("binaries"));
    files.addOsRecursively(QStringLiteral("bin/city"), OsType::Linux);
    // The hash is given as a decimal string.
    files.setHash(QStringLiteral("bin/city"), QStringLiteral("17000000000001024"));
    return files;
}

// Copies project_settings out, lets the callback edit the copy and writes it back. QJsonObject
// nests by value, so editing the copy alone would leave file unchanged. If the member is not an
// object, toObject gives an empty object, which then replaces it.
QJsonObject withSettings(QJsonObject file, const std::function<void(QJsonObject &)> &change)
{
    QJsonObject settings = file.value("project_settings").toObject();
    change(settings);
    file.insert("project_settings", settings);
    return file;
}

} // namespace

// These declarations let the types be used as QTest data columns.
Q_DECLARE_METATYPE(std::function<void(QJsonObject &)>)
Q_DECLARE_METATYPE(std::function<void(Pr::Settings &)>)
Q_DECLARE_METATYPE(Pr::Private::FileList)

class tst_ProjectFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrips_data()
    {
        QTest::addColumn<Pr::Project>("project");
        QTest::addColumn<QString>("version");

        QTest::newRow("single-OS Linux") << linuxProject() << "2";
        QTest::newRow("cross-OS") << crossOsProject() << "3";
        Pr::Project windowsOnly = linuxProject();
        // Clearing osConfigs and then giving only Windows an SDK, with the API in slot 0, makes a
        // single-OS Windows project.
        windowsOnly.osConfigs = {};
        windowsOnly.osConfig(OsType::Win).sdk = sdk(QStringLiteral("sdk_windows_2.18"), QStringLiteral("2.18.1"));
        windowsOnly.settings.perOs = {Pr::PerOsSetting{AppApi::Cs_Vs}, tl::nullopt};
        QTest::newRow("single-OS Windows") << windowsOnly << "2";
        Pr::Project noSdk = linuxProject();
        // With no SDK at all, the project is written in the version "3" form.
        noSdk.osConfigs = {};
        QTest::newRow("no SDK") << noSdk << "3";
        // The single-OS form tells the system only by the SDK's key.
        Pr::Project unnamed = windowsOnly;
        // This id is expected to name no system, so the writer falls back to version "3".
        unnamed.osConfig(OsType::Win).sdk.id = QStringLiteral("sdk_w)indows_2.18");
        QTest::newRow("one SDK whose key names no system") << unnamed << "3";
        Pr::Project misnamed = windowsOnly;
        // A Windows SDK keyed with the Linux name also writes version "3", since the key and the
        // configured system disagree.
        misnamed.osConfig(OsType::Win).sdk.id = QStringLiteral("sdk_linux_2.19");
        QTest::newRow("one SDK whose key names the other system") << misnamed << "3";
    }

    void roundTrips()
    {
        QFETCH(Pr::Project, project);
        QFETCH(QString, version);

        const QJsonObject object = Pr::Project::toJson(project, someFiles());
        QCOMPARE(object.value("version").toString(), version);
        // Writing to text and parsing it again checks what survives serialization, not only the
        // in-memory object.
        const QJsonObject reread = parse(QJsonDocument(object).toJson());
        const auto back = Pr::Project::fromJson(reread);
        QVERIFY(back);
        QCOMPARE(*back, project);
        // Both operator== and isIdentical must hold for the settings.
        QVERIFY(back->settings.isIdentical(project.settings));
        // Every row expects Linux upToDate to be true after reading, including rows that give
        // Linux no SDK.
        QCOMPARE(back->osConfig(OsType::Linux).upToDate, true);

        // The file list is read from the same document and compared through its JSON form.
        const auto files = Pr::Project::extractFileList(reread);
        QVERIFY(files);
        QCOMPARE(FileList::toJson(*files), FileList::toJson(someFiles()));
    }

    void pluginNamesTakeTheFormOfTheSdksGeneration_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("written");

        // At internal version 57 each name gains the prefix unless it already has it; at 53 names
        // are written as held.
        QTest::newRow("plugin folders: the maker's prefix")
            << 57 << QStringList{"Geodetics", "BrakmorOcean"} << QStringList{"BrakmorGeodetics", "BrakmorOcean"};
        QTest::newRow("shared bin folder: as held") << 53 << QStringList{"Geodetics"} << QStringList{"Geodetics"};
    }

    // A project read back and written again, as an import or a configure does, keeps the names
    // that its creation wrote.
    void pluginNamesTakeTheFormOfTheSdksGeneration()
    {
        QFETCH(int, internalVersion);
        QFETCH(QStringList, held);
        QFETCH(QStringList, written);

        Pr::Project project = linuxProject();
        // Only the Linux SDK's internal version changes between rows, and it decides the form of
        // the names written.
        project.osConfig(OsType::Linux).sdk.internalVersion = quint16(internalVersion);
        project.settings.plugins = held;
        const QJsonObject object = Pr::Project::toJson(project, someFiles());
        const auto plugins = [](const QJsonObject &file) {
            // Reads plugins back as a plain string list from project_settings.
            return file.value("project_settings").toObject().value("plugins").toVariant().toStringList();
        };
        QCOMPARE(plugins(object), written);
        // Reading removes the prefix, as the plugin prefix row of reading shows, so the second
        // write must add it back to match the first.
        const auto back = Pr::Project::fromJson(parse(QJsonDocument(object).toJson()));
        QVERIFY(back);
        QCOMPARE(plugins(Pr::Project::toJson(*back, someFiles())), written);
    }

    void goldenText()
    {
        // Written from the description of the file, not captured from the writer.
        QFile file(QFINDTESTDATA("golden.project"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray golden = file.readAll();
        FileList files = someFiles();
        // A second file tagged binaries makes the written list hold two entries.
        files.add(QStringLiteral("B"), QStringLiteral("binaries"));
        const QByteArray written =
            QJsonDocument(Pr::Project::toJson(linuxProject(), files)).toJson(QJsonDocument::Indented);
        // Comparing as QString makes a mismatch print as readable text.
        QCOMPARE(QString::fromUtf8(written), QString::fromUtf8(golden));
    }

    // The saved text writes the file list itself; it must be the document's text to the byte, or
    // a list saved again would change without a change of its own.
    void savedTextIsTheDocumentsText_data()
    {
        QTest::addColumn<Pr::Project>("project");
        QTest::addColumn<FileList>("files");

        // An empty file list still has to match the indented document.
        QTest::newRow("no files") << linuxProject() << FileList();
        FileList odd = someFiles();
        // Quotes and non-ASCII letters in a path, which JSON writes escaped or as UTF-8.
        odd.add(QStringLiteral("Spiel/Straße \"eins\".h"), QStringLiteral("sdk"));
        // A backslash, a tab and control characters, which JSON must escape; the file also gets a
        // second, non-ASCII tag.
        odd.add(QStringLiteral("a\\b\tc\u0001\u007f"), QStringLiteral("sdk"));
        odd.appendTag(QStringLiteral("a\\b\tc\u0001\u007f"), QStringLiteral("\u062c\u062f\u064a\u062f"));
        // An unpaired UTF-16 surrogate, so both writers must encode invalid text the same way.
        odd.add(QString(QChar(0xd800)) + QStringLiteral("lone"), QStringLiteral("sdk"));
        // A file with no tag, and below, one file marked for two systems.
        odd.add(QStringLiteral("untagged"));
        odd.add(QStringLiteral("both"), QStringLiteral("t"));
        odd.addOs(QStringLiteral("both"), OsType::Linux);
        odd.addOs(QStringLiteral("both"), OsType::Win);
        QTest::newRow("odd names, tags and systems") << linuxProject() << odd;
        QTest::newRow("cross-OS") << crossOsProject() << odd;
        FileList digested = odd;
        digested.setHash(QStringLiteral("both"), QStringLiteral("17000000000004"));
        // A 32-byte content digest, so the digest's encoding is covered as well.
        digested.setDigest(QStringLiteral("both"), QByteArray(32, 'a'));
        QTest::newRow("a content digest") << linuxProject() << digested;
        Pr::Project named = linuxProject();
        // A project name whose text looks like the files line, so toText's output must not be
        // misled by matching text inside other values.
        named.settings.name = QStringLiteral("x\n        \"files\": [\n        ]");
        QTest::newRow("a name that reads as the list's line") << named << odd;
    }

    void savedTextIsTheDocumentsText()
    {
        QFETCH(Pr::Project, project);
        QFETCH(FileList, files);
        const QByteArray document =
            QJsonDocument(Pr::Project::toJson(project, files)).toJson(QJsonDocument::Indented);
        // The QString comparison gives a readable diff, and the QByteArray comparison below then
        // checks the exact bytes.
        QCOMPARE(QString::fromUtf8(Pr::Project::toText(project, files)), QString::fromUtf8(document));
        QCOMPARE(Pr::Project::toText(project, files), document);
    }

    void crossOsShape()
    {
        const QJsonObject object = Pr::Project::toJson(crossOsProject(), FileList());
        // QJsonObject keys come back sorted. The cross-OS form has os_configs and no top-level sdk
        // member.
        QCOMPARE(object.keys(), (QStringList{"edit_settings", "id", "ide_settings", "os_configs",
                                             "project_settings", "run_settings", "version"}));
        const QJsonObject settings = object.value("project_settings").toObject();
        // A cross-OS file keeps its APIs under per_os, never as a single api value.
        QVERIFY(!settings.contains("api"));
        QCOMPARE(settings.value("per_os").toObject(),
                 (QJsonObject{{"linux", QJsonObject{{"api", "cmakecpp"}}},
                              {"windows", QJsonObject{{"api", "vscs"}}}}));
        QCOMPARE(object.value("os_configs").toObject().keys(), (QStringList{"linux", "windows"}));
        QCOMPARE(object.value("os_configs").toObject().value("windows").toObject().value("up_to_date"),
                 QJsonValue(false));

        // With no API in any slot, per_os is still written, as an empty object.
        Pr::Project noApis = crossOsProject();
        noApis.settings.perOs = {};
        QCOMPARE(Pr::Project::toJson(noApis, FileList())
                     .value("project_settings").toObject().value("per_os"),
                 QJsonValue(QJsonObject()));
    }

    // Dropping the Windows config and API from a cross-OS file makes it read as single-OS, and
    // writing it again gives version "2" with a top-level sdk and api.
    void oneSlotOfACrossOsFileBecomesSingleOs()
    {
        QJsonObject file = Pr::Project::toJson(crossOsProject(), FileList());
        QJsonObject configs = file.value("os_configs").toObject();
        configs.remove("windows");
        file.insert("os_configs", configs);
        QJsonObject settings = file.value("project_settings").toObject();
        settings.insert("per_os", QJsonObject{{"linux", QJsonObject{{"api", "cmakecpp"}}}});
        file.insert("project_settings", settings);

        const auto project = Pr::Project::fromJson(file);
        QVERIFY(project);
        QVERIFY(!project->isCrossOs());
        const QJsonObject again = Pr::Project::toJson(*project, FileList());
        QCOMPARE(again.value("version").toString(), "2");
        QCOMPARE(again.value("sdk").toObject().value("key").toString(), "sdk_linux_2.19");
        QCOMPARE(again.value("project_settings").toObject().value("api").toString(), "cmakecpp");
    }

    // error is the expected code of a failed read, or -1 for success; check names the field to
    // inspect after a successful read.
    void reading_data()
    {
        QTest::addColumn<std::function<void(QJsonObject &)>>("change");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("check");

        using Change = std::function<void(QJsonObject &)>;
        // top sets a top-level member of the written file.
        auto top = [](const char *key, QJsonValue value) -> Change {
            return [=](QJsonObject &o) { o.insert(key, value); };
        };
        // setting sets a member inside project_settings through withSettings.
        auto setting = [](const char *key, QJsonValue value) -> Change {
            return [=](QJsonObject &o) {
                o = withSettings(o, [&](QJsonObject &s) { s.insert(key, value); });
            };
        };
        auto dropSetting = [](const char *key) -> Change {
            return [=](QJsonObject &o) { o = withSettings(o, [&](QJsonObject &s) { s.remove(key); }); };
        };
        // sdkMember edits the top-level sdk object, which the single-OS base file has. An
        // undefined value removes the member instead.
        auto sdkMember = [](const char *key, QJsonValue value) -> Change {
            return [=](QJsonObject &o) {
                QJsonObject sdk = o.value("sdk").toObject();
                if (value.isUndefined())
                    sdk.remove(key);
                else
                    sdk.insert(key, value);
                o.insert("sdk", sdk);
            };
        };

        // The system is recognised in the key regardless of case.
        QTest::newRow("windows key any case") << sdkMember("key", "sdk_WINDOWS_x64") << -1 << "windows";
        // A key naming no system, or no sdk at all, fails with code 19.
        QTest::newRow("key naming no system") << sdkMember("key", "sdk_x64") << 19 << "";
        // A key naming both systems is read as a single-OS Linux project.
        QTest::newRow("key naming both") << sdkMember("key", "sdk_windows_linux") << -1 << "linux";
        QTest::newRow("no sdk") << Change([](QJsonObject &o) { o.remove("sdk"); }) << 19 << "";
        // The version must be the string "2": a number, "2.0" or a missing version fail with code
        // 3.
        QTest::newRow("version number") << top("version", 2) << 3 << "";
        QTest::newRow("version 2.0") << top("version", "2.0") << 3 << "";
        QTest::newRow("version missing") << Change([](QJsonObject &o) { o.remove("version"); }) << 3 << "";
        // Precision must be present and a valid number: 2, the text "1", 1.5 or a missing member
        // fail with code 2.
        QTest::newRow("precision both") << setting("precision", 2) << 2 << "";
        QTest::newRow("precision text") << setting("precision", "1") << 2 << "";
        QTest::newRow("precision fraction") << setting("precision", 1.5) << 2 << "";
        QTest::newRow("precision missing") << dropSetting("precision") << 2 << "";
        QTest::newRow("bin type unknown") << setting("engine_binaries", "debug") << 2 << "";
        QTest::newRow("api missing") << dropSetting("api") << 2 << "";
        QTest::newRow("api mask name") << setting("api", "CPP_APIS") << 2 << "";
        // A single template string is accepted alongside the array form; an empty array reads as
        // no templates.
        QTest::newRow("template string") << setting("project_template", "IG") << -1 << "template Ig";
        QTest::newRow("template empty array") << setting("project_template", QJsonArray()) << -1 << "template none";
        QTest::newRow("template missing") << dropSetting("project_template") << 2 << "";
        QTest::newRow("template unknown") << setting("project_template", QJsonArray{"ig", "ig-vr"}) << 2 << "";
        // The internal version accepts a string of digits. Text, values outside the quint16 range,
        // negatives and 1e300 read as 0 rather than failing.
        QTest::newRow("internal version digits") << sdkMember("internal_version", "57") << -1 << "internal 57";
        QTest::newRow("internal version letters") << sdkMember("internal_version", "abc") << -1 << "internal 0";
        QTest::newRow("internal version 70000") << sdkMember("internal_version", 70000) << -1 << "internal 0";
        QTest::newRow("internal version -5") << sdkMember("internal_version", -5) << -1 << "internal 0";
        QTest::newRow("internal version 1e300") << sdkMember("internal_version", 1e300) << -1 << "internal 0";
        QTest::newRow("internal version huge text")
            << sdkMember("internal_version", "99999999999") << -1 << "internal 0";
        // Without edition and type, the SDK reads as Tessel and Bin.
        QTest::newRow("edition and type missing") << Change([=](QJsonObject &o) {
            sdkMember("edition", QJsonValue::Undefined)(o);
            sdkMember("type", QJsonValue::Undefined)(o);
        }) << -1 << "edition tessel bin";
        // A stored prefixed plugin name is read without the prefix.
        QTest::newRow("plugin prefix") << setting("plugins", QJsonArray{"BrakmorFbxImporter"}) << -1 << "plugin FbxImporter";
        // An addon precision of 2 reads as Float, and the os text is matched regardless of case.
        QTest::newRow("addon precision 2") << setting("addons", QJsonArray{QJsonObject{{"precision", 2}, {"os", "LINUX"}}})
                                           << -1 << "addon float linux";
        // The IDE tool text "Custom" reads as Default, and settings without a tool are dropped.
        QTest::newRow("ide tool Custom") << top("ide_settings", QJsonObject{{"tool", "Custom"}}) << -1 << "ide default";
        QTest::newRow("ide tool missing") << top("ide_settings", QJsonObject{{"app_name", "x"}}) << -1 << "ide none";
        QTest::newRow("edit settings empty") << top("edit_settings", QJsonObject()) << -1 << "edit none";
        // The run application is matched after trimming spaces and regardless of case.
        QTest::newRow("run application CUSTOM")
            << top("run_settings", QJsonObject{{"application", " CUSTOM "}}) << -1 << "run custom";
        // Settings members of the wrong JSON type are dropped rather than failing the read, unlike
        // project_settings itself, which fails with code 2.
        QTest::newRow("run settings array") << top("run_settings", QJsonArray{1}) << -1 << "run none";
        QTest::newRow("project_settings an array") << top("project_settings", QJsonArray()) << 2 << "";
        // Wrong types inside project_settings give lenient results: an addons object gives no
        // addons, numeric plugins still give two entries, a files string gives an empty list, and
        // a numeric os reads as Other.
        QTest::newRow("addons an object") << setting("addons", QJsonObject{{"key", "a"}}) << -1 << "addons 0";
        QTest::newRow("plugins of numbers") << setting("plugins", QJsonArray{1, 2}) << -1 << "plugins 2";
        QTest::newRow("files a string") << setting("files", "bin") << -1 << "files 0";
        QTest::newRow("os a number") << setting("addons", QJsonArray{QJsonObject{{"os", 1}}}) << -1 << "addon float other";
    }

    void reading()
    {
        QFETCH(std::function<void(QJsonObject &)>, change);
        QFETCH(int, error);
        QFETCH(QString, check);

        // Every row starts from the single-OS Linux file, which has a top-level sdk for sdkMember
        // to edit.
        QJsonObject file = Pr::Project::toJson(linuxProject(), someFiles());
        change(file);
        if (check == "run none" || check.startsWith("run "))
            file.remove("ide_settings");
        const auto project = Pr::Project::fromJson(file);
        // A failed read is reduced to its error code, and a success to -1.
        QCOMPARE(project ? -1 : int(project.error()), error);
        if (!project)
            return;

        const Pr::Sdk sdk = project->getSdk();
        // The first word of check selects the branch, and the second word, where present, gives
        // the expected number or system.
        const QStringList words = check.split(' ');
        if (check == "windows")
            QCOMPARE(project->osConfig(OsType::Win).sdk.id, file.value("sdk").toObject().value("key").toString());
        else if (check == "linux")
            QVERIFY(project->osConfig(OsType::Linux).isSupported() && !project->isCrossOs());
        else if (check == "template Ig")
            QCOMPARE(project->settings.appTemplates, QVector<AppTemplate>{AppTemplate::Ig});
        else if (check == "template none")
            QVERIFY(project->settings.appTemplates.isEmpty());
        else if (words.first() == "internal")
            QCOMPARE(int(sdk.internalVersion), words.at(1).toInt());
        else if (check == "edition tessel bin")
            QVERIFY(sdk.edition == Pr::Edition::Tessel && sdk.type == Pr::SdkType::Bin);
        else if (words.first() == "plugin")
            QCOMPARE(project->settings.plugins, QStringList{words.at(1)});
        else if (words.first() == "addon") {
            // The addon row inserts a single addon whose precision is 2, so it must read back as
            // Float.
            QCOMPARE(project->settings.addons.size(), 1);
            QCOMPARE(int(project->settings.addons.first().precision), int(Precision::Float));
            QCOMPARE(project->settings.addons.first().os,
                     words.at(2) == "linux" ? OsType::Linux : OsType::Other);
        } else if (check == "ide default")
            QCOMPARE(int(project->ideSettings->tool), int(Pr::IdeSettings::Default));
        else if (check == "ide none")
            QVERIFY(!project->ideSettings);
        else if (check == "edit none")
            QVERIFY(!project->editSettings);
        else if (check == "run custom")
            QCOMPARE(int(project->runSettings->app), int(Pr::RunSettings::Custom));
        else if (check == "run none")
            QVERIFY(!project->runSettings);
        else if (words.first() == "addons")
            QCOMPARE(project->settings.addons.size(), words.at(1).toInt());
        else if (words.first() == "plugins")
            QCOMPARE(project->settings.plugins.size(), words.at(1).toInt());
        else if (words.first() == "files")
            QCOMPARE(Pr::Project::extractFileList(file)->size(), 0);
    }

    // An unknown run application raises a soft assertion, yet the read succeeds and only the run
    // settings are dropped.
    void invalidRunApplicationAsserts()
    {
        QJsonObject file = Pr::Project::toJson(linuxProject(), someFiles());
        file.insert("run_settings", QJsonObject{{"application", "engine"}});
        // The expectation is registered before fromJson, because the assertion is raised during
        // the read.
        Fakes::expectSoftAssertion("app_type.has_value()");
        const auto project = Pr::Project::fromJson(file);
        QVERIFY(project);
        QVERIFY(!project->runSettings);
    }

    void osConfigsMembers()
    {
        QJsonObject file = Pr::Project::toJson(crossOsProject(), FileList());
        const QJsonObject sdkObject = Pr::Sdk::toJson(sdk("sdk_linux_late", "3.0"));
        // Every member carries the same SDK, so the test shows that Linux is filled from these
        // members and Windows stays unsupported. The thousand extra members check that many odd
        // keys do not fail the read.
        QJsonObject configs{{"cross", QJsonObject{{"sdk", sdkObject}}},
                            {"other", QJsonObject{{"sdk", sdkObject}}},
                            {"Linux", QJsonObject{{"sdk", sdkObject}}}};
        for (int i = 0; i < 1000; ++i)
            configs.insert(QStringLiteral("LINUX%1").arg(i), QJsonObject{{"sdk", sdkObject}});
        file.insert("os_configs", configs);
        const auto project = Pr::Project::fromJson(file);
        QVERIFY(project);
        QCOMPARE(project->osConfig(OsType::Linux).sdk.id, "sdk_linux_late");
        QVERIFY(project->osConfig(OsType::Linux).upToDate);
        QVERIFY(!project->osConfig(OsType::Win).isSupported());

        // When os_configs is not an object, the read still succeeds, with no system supported.
        file.insert("os_configs", QJsonArray{1});
        const auto none = Pr::Project::fromJson(file);
        QVERIFY(none);
        QVERIFY(!none->osConfig(OsType::Linux).isSupported() && !none->osConfig(OsType::Win).isSupported());
    }

    void everyValueReadsBack_data()
    {
        QTest::addColumn<std::function<void(Pr::Settings &)>>("set");
        QTest::addColumn<QByteArray>("assertion");

        using Set = std::function<void(Pr::Settings &)>;
        // Precision 0 and 1 write without complaint; 2, 3 and 255 raise the quoted soft assertion
        // while writing.
        for (int p : {0, 1}) {
            QTest::addRow("precision %d", p) << Set([p](Pr::Settings &s) { s.precision = Precision(p); })
                                             << QByteArray();
        }
        for (int p : {2, 3, 255}) {
            QTest::addRow("precision %d", p) << Set([p](Pr::Settings &s) { s.precision = Precision(p); })
                                             << QByteArray("precision == Precision::Float || precision == Precision::Double");
        }
        // Bin types 0 and 1 have keys; 2 and -1 trip the !key.isEmpty() assertion.
        for (int b : {0, 1})
            QTest::addRow("bin type %d", b) << Set([b](Pr::Settings &s) { s.binType = Pr::BinType(b); }) << QByteArray();
        for (int b : {2, -1})
            QTest::addRow("bin type %d", b) << Set([b](Pr::Settings &s) { s.binType = Pr::BinType(b); })
                                            << QByteArray("!key.isEmpty()");
        // Templates 0 to 5 are known; 6 trips the known assertion.
        for (int t = 0; t <= 5; ++t)
            QTest::addRow("template %d", t) << Set([t](Pr::Settings &s) { s.appTemplates = {AppTemplate(t)}; })
                                            << QByteArray();
        QTest::newRow("template 6") << Set([](Pr::Settings &s) { s.appTemplates = {AppTemplate(6)}; })
                                    << QByteArray("known");
        // Each single bit from 1 to 512 is accepted as an API in the Linux slot.
        for (int bit = 0; bit < 10; ++bit) {
            QTest::addRow("api %d", 1 << bit)
                << Set([bit](Pr::Settings &s) { s.perOs[1] = Pr::PerOsSetting{AppApi(1 << bit)}; })
                << QByteArray();
        }
        // 0, 3, 1024 and 497 fail the isSingleKnownApi check.
        for (int api : {0, 3, 1024, 497})
            QTest::addRow("api %d", api) << Set([api](Pr::Settings &s) { s.perOs[1] = Pr::PerOsSetting{AppApi(api)}; })
                                         << QByteArray("isSingleKnownApi(api)");
    }

    void everyValueReadsBack()
    {
        QFETCH(std::function<void(Pr::Settings &)>, set);
        QFETCH(QByteArray, assertion);

        Pr::Project project = linuxProject();
        set(project.settings);
        // The expectation comes before toJson, because these assertions are raised while writing.
        if (!assertion.isEmpty())
            Fakes::expectSoftAssertion(assertion.constData());
        const QJsonObject file = Pr::Project::toJson(project, FileList());
        // Even when a value raised an assertion, the written file must still read back
        // successfully.
        QVERIFY(Pr::Project::fromJson(file));
    }

    void importSummary_data()
    {
        QTest::addColumn<QJsonObject>("file");
        QTest::addColumn<int>("error");

        const QJsonObject single = Pr::Project::toJson(linuxProject(), FileList());
        QTest::newRow("single-OS") << single << -1;
        // The summary reads only the single-OS form: a cross-OS file and a non-object
        // project_settings both fail with code 2.
        QTest::newRow("cross-OS") << Pr::Project::toJson(crossOsProject(), FileList()) << 2;
        QJsonObject noSettings = single;
        noSettings.insert("project_settings", "x");
        QTest::newRow("settings not an object") << noSettings << 2;
    }

    void importSummary()
    {
        QFETCH(QJsonObject, file);
        QFETCH(int, error);

        const auto info = Pr::ImportInfo::fromJson(file);
        QCOMPARE(info ? -1 : int(info.error()), error);
        if (info) {
            // The summary turns the fixture into plain strings: edition and type as their file
            // keys, and precision as the number 1 for the fixture's Double.
            Pr::ImportInfo expected;
            expected.name = "city";
            expected.sdkName = "Brakmor SDK";
            expected.sdkVersion = "2.19.0";
            expected.sdkType = "bin_pro";
            expected.sdkEdition = "revel";
            expected.precision = 1;
            QCOMPARE(*info, expected);
        }
    }
};

QTEST_GUILESS_MAIN(tst_ProjectFile)
#include "tst_projectfile.moc"
