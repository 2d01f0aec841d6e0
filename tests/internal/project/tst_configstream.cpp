/*
 * Tests the QDataStream operators that write and read Pr::Config. write and read wrap the
 * operators with streams fixed to Qt_5_12. describe flattens the streamed fields to a list of
 * texts, so one QCOMPARE checks two configs and a failure shows the differing line. filledConfig
 * gives most fields non-default values. The cases pin the exact bytes of a default config and
 * round-trip a filled one. They also show which fields the stream skips, and check that truncated
 * input or an impossible list count sets an error status without crashing and leaves the damaged
 * list empty.
 */
#include <project/ConfigStream.h>

#include <QBuffer>
#include <QDataStream>
#include <QTest>

using Pr::AppTemplate;

namespace {

// The stream version is fixed so the byte layout the tests compare does not follow the Qt default
// version.
QByteArray write(const Pr::Config &config)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_12);
    out << config;
    return bytes;
}

// The config starts default-constructed, so any field the operator does not read keeps its
// default. status is written only when a pointer is given.
Pr::Config read(const QByteArray &bytes, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_12);
    Pr::Config config;
    in >> config;
    if (status)
        *status = in.status();
    return config;
}

// Works for any type with these fields and is used for both Addon and Asset. The accented
// description and the URL with a space check that non-ASCII text and URL escaping survive the
// stream.
template <typename Ref>
Ref ref(const QString &id)
{
    Ref result;
    result.id = id;
    result.version = QStringLiteral("1.0");
    result.name = id + QStringLiteral("-name");
    result.title = QStringLiteral("Title");
    result.description = QStringLiteral("Déjà vu");
    result.extern_plugin = QStringLiteral("Plugin");
    result.thumb_url = QUrl(QStringLiteral("https://example.org/a b.png"));
    result.os = Utils::OsType::Cross;
    result.precision = Pr::Precision::Both;
    return result;
}

// Every field, so that two requests compare as text.
QStringList describe(const Pr::Config &c)
{
    // sample is passed only for its type. Each item is prefixed with its stored type name, so an
    // element read back as the wrong type gives a different line even if its fields match.
    auto refs = [](const QVariantList &list, auto sample) {
        using Ref = decltype(sample);
        QStringList texts;
        for (const QVariant &item : list) {
            const Ref r = item.value<Ref>();
            texts << QString::fromLatin1(item.typeName()) + ':' + r.id + ',' + r.version + ','
                    + r.name + ',' + r.title + ',' + r.description + ',' + r.extern_plugin + ','
                    + r.thumb_url.toString() + ',' + QString::number(int(r.os)) + ','
                    + QString::number(int(r.precision));
        }
        return texts.join('|');
    };
    QStringList templates;
    for (const AppTemplate t : c.appTemplates)
        templates << QString::number(int(t));
    // Marks null strings, so a null read back as empty, or the reverse, shows as a difference; the
    // fields listed unwrapped do not get this check.
    auto text = [](const QString &t) { return t.isNull() ? QStringLiteral("<null>") : t; };
    QStringList lines{text(c.id), text(c.name), text(c.displayName), text(c.path),
                      text(c.defaultWorld), text(c.args), text(c.defines), text(c.command),
                      text(c.startingWorld), c.plugins.join('|'), refs(c.addons, Pr::Addon()),
                      refs(c.assets, Pr::Asset()), c.editorPluginName, c.editorPluginVendor,
                      c.enginePluginName, c.enginePluginVendor, c.sdkId, c.sdkName, c.sdkVersion,
                      c.demoId, c.samplesPackId, c.templateId, c.templateInstallationPath,
                      c.templateName, c.templateVersion, QString::number(int(c.binType)),
                      templates.join(','), QString::number(int(c.appApi)),
                      QString::number(int(c.precision)), QString::number(int(c.os))};
    // Each flag becomes 0 or 1.
    for (const bool flag : {c.componentSystem, c.runtimeGenerator, c.buildTool,
                            c.ferrowDistributed, c.aiDocs, c.editorPlugin, c.enginePlugin})
        lines << QString::number(flag);
    // An absent record adds no line, so present versus absent changes the number of lines.
    if (c.runSettings) {
        const Pr::RunSettings &r = *c.runSettings;
        // The string arguments use the multi-argument arg overload; the others chain single calls.
        lines << QStringLiteral("run %1 %2 %3 %4 %5 %6")
                     .arg(r.app).arg(r.filename, r.args, r.rpath.join('|'))
                     .arg(r.microprofile).arg(r.debug);
    }
    if (c.editSettings) {
        const Pr::EditSettings &e = *c.editSettings;
        lines << QStringLiteral("edit %1 %2 %3").arg(e.args).arg(e.microprofile).arg(e.debug);
    }
    if (c.ideSettings) {
        const Pr::IdeSettings &i = *c.ideSettings;
        lines << QStringLiteral("ide %1 %2 %3 %4").arg(i.configVersion).arg(i.tool).arg(i.appName, i.args);
    }
    if (c.videoSettings) {
        const Pr::VideoSettings &v = *c.videoSettings;
        lines << QStringLiteral("video %1 %2 %3 %4 %5x%6 %7 %8 %9")
                     .arg(int(v.videoApp)).arg(int(v.resolutionPreset)).arg(int(v.monitorMode))
                     .arg(int(v.stereoMode)).arg(v.resolution.width()).arg(v.resolution.height())
                     .arg(v.fullscreen).arg(v.videoDebug).arg(v.offscreen);
    }
    return lines;
}

Pr::Config filledConfig()
{
    Pr::Config c;
    c.id = QStringLiteral("0e7c1a52-7d0c-4f0e-9a53-6a0d9b1d2f11");
    c.name = QStringLiteral("city");
    c.displayName = QStringLiteral("City ☂");
    c.path = QStringLiteral("/home/u/projects/city");
    c.defaultWorld = QStringLiteral("city.world");
    c.args = QStringLiteral("-a \"b c\"");
    c.defines = QStringLiteral("X=1");
    c.command = QStringLiteral("world_load city");
    // Set but empty, to check that an empty string is not read back as null.
    c.startingWorld = QString(""); // set but empty
    // A null element inside the list checks the same for list items.
    c.plugins = QStringList{QStringLiteral("Geodetics"), QString()};
    c.addons = {QVariant::fromValue(ref<Pr::Addon>("addon1")), QVariant::fromValue(ref<Pr::Addon>("addon2"))};
    c.assets = {QVariant::fromValue(ref<Pr::Asset>("asset1"))};
    c.editorPluginName = QStringLiteral("Ed");
    c.editorPluginVendor = QStringLiteral("Vendor");
    c.enginePluginName = QStringLiteral("En");
    c.enginePluginVendor = QStringLiteral("Vendor2");
    c.sdkId = QByteArrayLiteral("sdk_tessel_2.19");
    // An empty, non-null byte array.
    c.demoId = QByteArray("");
    c.samplesPackId = QByteArrayLiteral("pack");
    c.templateId = QByteArrayLiteral("tmpl");
    c.templateName = QStringLiteral("Template");
    c.templateVersion = QStringLiteral("1.2");
    c.binType = Pr::BinType::Release;
    c.appTemplates = {AppTemplate::EmptyDnc, AppTemplate::VrDnc};
    c.appApi = Pr::AppApi::Cpp_CMake_QtBased;
    c.precision = Pr::Precision::Float;
    c.os = Utils::OsType::Win;
    // runtimeGenerator, ferrowDistributed and editorPlugin stay false, so the flags mix true and
    // false.
    c.componentSystem = c.buildTool = c.aiDocs = c.enginePlugin = true;
    // Aggregate order of RunSettings: run mode, filename, args, rpath, then two booleans.
    c.runSettings = Pr::RunSettings{Pr::RunSettings::Custom, "app", "-x", {"lib", "lib64"}, true, false};
    c.editSettings = Pr::EditSettings{"-e", false, true};
    Pr::IdeSettings ide;
    ide.tool = Pr::IdeSettings::Custom;
    ide.appName = QStringLiteral("code");
    ide.args = QStringLiteral("$(File)");
    c.ideSettings = ide;
    Pr::VideoSettings video;
    video.videoApp = Pr::VideoApp::Vulkan;
    video.resolutionPreset = Pr::ResolutionPreset::Custom;
    video.monitorMode = Pr::MonitorMode::Wall_2x2;
    video.stereoMode = Pr::StereoMode::OpenXR;
    video.resolution = QSize(1280, 720);
    video.fullscreen = video.offscreen = true;
    c.videoSettings = video;
    return c;
}

// The position of the count before the single element that starts with the marker text.
int countBeforeText(const QByteArray &bytes, const QString &marker)
{
    // The marker is encoded as QDataStream writes a QString, a 4-byte length then the text, so
    // indexOf finds the element itself. Stepping back 4 reaches the list count only because the
    // list holds that single element; if the marker starts at offset 100, the count is at 96.
    // Returns -1 when the marker is absent.
    QByteArray encoded;
    QDataStream out(&encoded, QIODevice::WriteOnly);
    out << marker;
    const int at = bytes.indexOf(encoded);
    return at < 0 ? -1 : at - 4;
}

} // namespace

class tst_ConfigStream : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the expected layout a null string is ffffffff, an empty list is a zero count, each enum
    // is 4 bytes, each flag 1 byte and each absent record 1 byte.
    void freshRequestIsWrittenAsDocumented()
    {
        const QByteArray nullText("ffffffff");
        const QByteArray expected = QByteArray::fromHex(
            nullText.repeated(9)          // id, name, displayName, path, defaultWorld, args,
                                          // defines, command, startingWorld
            + "00000000"                  // plugins
            + "00000000" + "00000000"     // addons, assets
            + nullText.repeated(4)        // the plugin names and vendors
            + nullText.repeated(4)        // sdkId, demoId, samplesPackId, templateId
            + nullText.repeated(2)        // templateName, templateVersion
            + "00000001"                  // binType Dev
            + "00000000"                  // appTemplates
            + "00000100"                  // appApi Cs_Dnc
            + "00000001"                  // precision Double
            + "00000001"                  // os Linux
            + "00000000000000"            // seven flags
            + "00000000");                // four absent records

        // Compared as hex so a mismatch prints readable bytes.
        QCOMPARE(write(Pr::Config()).toHex(), expected.toHex());

        QDataStream::Status status;
        const Pr::Config back = read(expected, &status);
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(describe(back), describe(Pr::Config()));
        // describe cannot show this field's null state, so it is checked directly.
        QVERIFY(back.name.isNull());
    }

    void filledRequestRoundTrips()
    {
        const Pr::Config config = filledConfig();
        QDataStream::Status status;
        Pr::Config back = read(write(config), &status);

        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(describe(back), describe(config));
        // Empty and null survive separately: the empty startingWorld and the null plugin entry
        // keep their state.
        QVERIFY(!back.startingWorld.isNull());
        QVERIFY(back.plugins.at(1).isNull());
    }

    // sdkName, sdkVersion and templateInstallationPath are not in the stream, and the IDE
    // configVersion written as 0 is read back as 1.
    void fieldsOutsideTheRecords()
    {
        Pr::Config config;
        config.sdkName = QStringLiteral("SDK");
        config.sdkVersion = QStringLiteral("2.19");
        config.templateInstallationPath = QStringLiteral("/t");
        Pr::IdeSettings ide;
        ide.configVersion = 0;
        ide.tool = Pr::IdeSettings::Custom;
        ide.appName = QStringLiteral("ide");
        ide.args = QStringLiteral("$(File)");
        config.ideSettings = ide;

        const Pr::Config back = read(write(config));
        QVERIFY(back.sdkName.isEmpty());
        QVERIFY(back.sdkVersion.isEmpty());
        QVERIFY(back.templateInstallationPath.isEmpty());
        QCOMPARE(back.ideSettings->configVersion, 1);
        // Equality still holds although configVersion is 0 in ide and 1 in back, so IdeSettings
        // comparison does not look at configVersion.
        QCOMPARE(*back.ideSettings, ide);

        // Reading into a config whose sdkName is already set leaves it untouched, since the stream
        // carries no such field.
        Pr::Config target;
        target.sdkName = QStringLiteral("kept");
        QDataStream in(write(config));
        in >> target;
        QCOMPARE(target.sdkName, "kept");
    }

    // An int and an Asset stored in addons are each written exactly like a default Addon, and both
    // come back as Addon values.
    void otherVariantsAreWrittenAsDefaultReferences()
    {
        Pr::Config config;
        config.addons = {QVariant(42), QVariant::fromValue(ref<Pr::Asset>("asset"))};
        Pr::Config defaults;
        defaults.addons = {QVariant::fromValue(Pr::Addon()), QVariant::fromValue(Pr::Addon())};

        QCOMPARE(write(config), write(defaults));
        const Pr::Config back = read(write(config));
        QCOMPARE(back.addons.size(), 2);
        QCOMPARE(back.addons.at(0).value<Pr::Addon>(), Pr::Addon());
        QCOMPARE(back.addons.at(0).userType(), qMetaTypeId<Pr::Addon>());
    }

    void templatesAreFourBytesEach()
    {
        Pr::Config config;
        config.appTemplates = {AppTemplate::Ig, AppTemplate::Vr};
        // The sequence is binType Dev, the count 2, the two templates as 4 bytes each, then the
        // default appApi, matching the layout above.
        QVERIFY(write(config).contains(
            QByteArray::fromHex("00000001" "00000002" "00000002" "00000003" "00000100")));
    }

    // Every proper prefix, from zero bytes up to one short of the whole, must end with a non-Ok
    // status.
    void everyPrefixFailsWithoutACrash()
    {
        const QByteArray bytes = write(filledConfig());
        for (int size = 0; size < bytes.size(); ++size) {
            QDataStream::Status status;
            read(bytes.left(size), &status);
            if (status == QDataStream::Ok)
                QFAIL(qPrintable(QStringLiteral("a prefix of %1 bytes read as whole").arg(size)));
        }
    }

    // Each list gets three counts, all far beyond the bytes that follow: all bits set, a large
    // power of two, and the largest signed 32-bit value.
    void impossibleCounts_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<quint32>("count");

        for (const char *list : {"plugins", "rpath", "addons", "assets", "appTemplates"}) {
            QTest::addRow("%s -1", list) << list << quint32(0xFFFFFFFF);
            QTest::addRow("%s 0x10000000", list) << list << quint32(0x10000000);
            QTest::addRow("%s 0x7FFFFFFF", list) << list << quint32(0x7FFFFFFF);
        }
    }

    void impossibleCounts()
    {
        QFETCH(QString, list);
        QFETCH(quint32, count);

        // Each list gets one element whose text starts with the non-ASCII marker plus its own
        // suffix letter, so countBeforeText can find that list's count.
        Pr::Config config = filledConfig();
        const QString marker = QStringLiteral("marker☃");
        config.plugins = QStringList{marker + "p"};
        config.runSettings->rpath = QStringList{marker + "r"};
        Pr::Addon addon;
        addon.id = marker + "a";
        config.addons = {QVariant::fromValue(addon)};
        Pr::Asset asset;
        asset.id = marker + "s";
        config.assets = {QVariant::fromValue(asset)};
        // A distinctive binType lets the test find its 4 bytes; the appTemplates count follows
        // right after them, hence the +4.
        config.binType = Pr::BinType(0x5A5A5A5A);
        config.appTemplates = {AppTemplate::Ig};
        QByteArray bytes = write(config);

        const QHash<QString, int> at{
            {"plugins", countBeforeText(bytes, marker + "p")},
            {"rpath", countBeforeText(bytes, marker + "r")},
            {"addons", countBeforeText(bytes, marker + "a")},
            {"assets", countBeforeText(bytes, marker + "s")},
            {"appTemplates", bytes.indexOf(QByteArray::fromHex("5a5a5a5a")) + 4},
        };
        // Guards against a marker or pattern the search did not find.
        QVERIFY(at.value(list) > 0);
        QByteArray encoded;
        // The default big-endian encoding gives the same 4-byte width as the count it replaces.
        QDataStream(&encoded, QIODevice::WriteOnly) << count;
        bytes.replace(at.value(list), 4, encoded);

        QDataStream::Status status;
        const Pr::Config back = read(bytes, &status);
        // The reader must report corrupt data, not just running past the end.
        QCOMPARE(status, QDataStream::ReadCorruptData);
        const QHash<QString, int> sizes{
            {"plugins", back.plugins.size()},
            {"rpath", back.runSettings ? back.runSettings->rpath.size() : 0},
            {"addons", back.addons.size()},
            {"assets", back.assets.size()},
            {"appTemplates", back.appTemplates.size()},
        };
        // The damaged list must stay empty instead of being partly filled. runSettings may be
        // missing after the failure, which counts as size 0.
        QCOMPARE(sizes.value(list), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ConfigStream)
#include "tst_configstream.moc"
