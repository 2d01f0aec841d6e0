// The JSON forms of the project file and its parts.

#include "AppApiKeys.h"
#include "BuildKeys.h"
#include "ImportInfo.h"
#include "LaunchSettings.h"
#include "PackageRef.h"
#include "PluginRules.h"
#include "Project.h"
#include "NameRules.h"
#include "Rules.h"
#include "Sdk.h"
#include "SdkKeys.h"
#include "Settings.h"
#include "private/JsonRead.h"
#include "private/OsSlot.h"

#include <base/SoftAssert.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace Pr {

using Private::readArray;
using Private::readBool;
using Private::readInteger;
using Private::readObject;
using Private::readString;
using Private::readStrings;

namespace {

// The file's "version" value: "2" is the single-OS form with a top-level "sdk", and "3" is the
// cross-OS form with "os_configs". Project::fromJson rejects any other value with
// UnsupportedVersion.
const QLatin1String VERSION_SINGLE_OS("2");
const QLatin1String VERSION_CROSS_OS("3");

// The id goes under "key" and the thumbnail URL under "thumb" as text. The system is stored by its
// name and the precision as its enum number. refFromJson reads these same keys back.
QJsonObject refToJson(const PackageRef &ref)
{
    return QJsonObject{
        {QLatin1String("description"), ref.description},
        {QLatin1String("extern_plugin"), ref.extern_plugin},
        {QLatin1String("key"), ref.id},
        {QLatin1String("name"), ref.name},
        {QLatin1String("os"), QString::fromLatin1(Utils::osTypeToString(ref.os))},
        {QLatin1String("precision"), int(ref.precision)},
        {QLatin1String("thumb"), ref.thumb_url.toString()},
        {QLatin1String("title"), ref.title},
        {QLatin1String("version"), ref.version},
    };
}

template <typename Ref>
Ref refFromJson(const QJsonObject &object)
{
    Ref ref;
    ref.description = readString(object, QLatin1String("description"));
    ref.extern_plugin = readString(object, QLatin1String("extern_plugin"));
    ref.id = readString(object, QLatin1String("key"));
    ref.name = readString(object, QLatin1String("name"));
    ref.os = Utils::osTypeFromString(readString(object, QLatin1String("os")).toLatin1());
    // Only the number 1 reads as Double; a missing key, 0 or any other number gives Float.
    ref.precision = readInteger(object, QLatin1String("precision"), 0) == 1 ? Precision::Double
                                                                            : Precision::Float;
    // Tolerant mode accepts and corrects common mistakes in the stored text instead of rejecting
    // it.
    ref.thumb_url = QUrl(readString(object, QLatin1String("thumb")), QUrl::TolerantMode);
    ref.title = readString(object, QLatin1String("title"));
    ref.version = readString(object, QLatin1String("version"));
    return ref;
}

template <typename Ref>
QJsonArray refsToJson(const QVector<Ref> &refs)
{
    // Each reference goes through its own type's toJson, so add-ons and assets keep separate entry
    // points even though both end in refToJson.
    QJsonArray array;
    for (const Ref &ref : refs)
        array.append(Ref::toJson(ref));
    return array;
}

template <typename Ref>
QVector<Ref> refsFromJson(const QJsonArray &array)
{
    QVector<Ref> refs;
    refs.reserve(array.size());
    // refFromJson never fails, so every element yields one reference, and the list keeps the
    // array's length and order.
    for (const QJsonValue &element : array)
        refs.append(refFromJson<Ref>(element.toObject()));
    return refs;
}

bool isSingleKnownApi(AppApi api)
{
    // A single API is a single set bit. bits & (bits - 1) clears the lowest set bit, so the result
    // is zero only for a power of two. Example: 4 & 3 is 0, so 4 passes; 6 & 5 is 4, so 6 fails.
    // Zero and values above Cs_Vs count as unknown.
    const uint bits = uint(api);
    return bits != 0 && (bits & (bits - 1)) == 0 && bits <= uint(AppApi::Cs_Vs);
}

// Only one known API reads back.
QString apiKey(AppApi api)
{
    // A combination or an unknown value fails a soft assertion, and DEFAULT_API's key is written
    // in its place.
    BASE_ASSERT(isSingleKnownApi(api), return toString(DEFAULT_API));
    return toString(api);
}

// Both reads back as no precision, and so would an unknown value: Double, the default, instead.
int precisionNumber(Precision precision)
{
    BASE_ASSERT(precision == Precision::Float || precision == Precision::Double,
                return int(DEFAULT_PRECISION));
    return int(precision);
}

QString binTypeKey(BinType type)
{
    const QString key = toString(type);
    // A type without a key fails a soft assertion and the default's key is written instead, so
    // engine_binaries is never left empty.
    BASE_ASSERT(!key.isEmpty(), return toString(DEFAULT_BINTYPE));
    return key;
}

// IgVr stands for its two templates; a value without a key is left out.
QJsonArray templateKeys(const QVector<AppTemplate> &templates)
{
    QJsonArray keys;
    for (const AppTemplate appTemplate : templates) {
        // Example: the list [IgVr] writes two keys, Ig's and then Vr's.
        if (appTemplate == AppTemplate::IgVr) {
            keys.append(toString(AppTemplate::Ig));
            keys.append(toString(AppTemplate::Vr));
            continue;
        }
        // Known means at or before VrDnc in the enum's order; any later value fails a soft
        // assertion and is skipped.
        const bool known = appTemplate <= AppTemplate::VrDnc;
        BASE_ASSERT(known, continue);
        keys.append(toString(appTemplate));
    }
    return keys;
}

tl::optional<QVector<AppTemplate>> readTemplates(const QJsonObject &object)
{
    const QJsonValue value = object.value(QLatin1String("project_template"));
    // Accepts either a list of keys or a single key string. Any other value, a missing one
    // included, becomes a one-key list of its toString text, which is empty for a non-string.
    const QJsonArray keys = value.isArray() ? value.toArray() : QJsonArray{value.toString()};
    QVector<AppTemplate> templates;
    templates.reserve(keys.size());
    for (const QJsonValue &key : keys) {
        const tl::optional<AppTemplate> appTemplate = toAppTemplate(key.toString());
        // One unknown key rejects the whole list, and Settings::fromJson then fails with
        // InvalidFormat.
        if (!appTemplate)
            return tl::nullopt;
        templates.append(*appTemplate);
    }
    return templates;
}

tl::optional<AppApi> readApi(const QJsonObject &object)
{
    return toAppApi(readString(object, QLatin1String("api")));
}

QJsonObject perOsToJson(const Settings &settings)
{
    QJsonObject perOs;
    for (const Utils::OsType os : Utils::SUPPORTED_OSES) {
        // Systems without an API are left out, so per_os may be an empty object.
        if (const tl::optional<AppApi> api = settings.getApi(os)) {
            perOs.insert(QString::fromLatin1(Utils::osTypeToString(os)),
                         QJsonObject{{QLatin1String("api"), apiKey(*api)}});
        }
    }
    return perOs;
}

// The slot of the version-2 SDK, told by its id.
tl::optional<Utils::OsType> singleOsOf(const Sdk &sdk)
{
    // Matching ignores case, and Linux is checked first, so a key that names both systems counts
    // as Linux.
    if (sdk.id.contains(QLatin1String("linux"), Qt::CaseInsensitive))
        return Utils::OsType::Linux;
    if (sdk.id.contains(QLatin1String("windows"), Qt::CaseInsensitive))
        return Utils::OsType::Win;
    return tl::nullopt;
}

// The single-OS form tells the project's system only by its SDK's key. A project without any SDK,
// or whose one SDK's key does not name the system it stands for, takes the cross-OS form: as
// version "2" its file would no longer read, or would read with the SDK on the other system.
bool fitsSingleOsForm(const Project &project)
{
    // Only the first slot holding an SDK, in SUPPORTED_OSES order, decides. Example: in a
    // Windows-only project whose SDK key contains "linux", singleOsOf gives Linux, not Win, so the
    // project is written in the cross-OS form.
    for (const Utils::OsType os : Utils::SUPPORTED_OSES) {
        const OsConfig &config = project.osConfig(os);
        if (config.isSupported())
            return singleOsOf(config.sdk) == os;
    }
    return false;
}

template <typename Record>
tl::optional<Record> optionalRecord(const QJsonObject &object, QLatin1String key)
{
    // A record whose fromJson fails, as an empty object does for each record type read here, is
    // left out instead of failing the project.
    tl::expected<Record, Error> record = Record::fromJson(readObject(object, key));
    return record ? tl::optional<Record>(std::move(*record)) : tl::nullopt;
}

} // namespace

QJsonObject Sdk::toJson(const Sdk &sdk)
{
    // internal_version is written as a number; fromJson also accepts it as a string.
    return QJsonObject{
        {QLatin1String("edition"), toString(sdk.edition)},
        {QLatin1String("internal_version"), int(sdk.internalVersion)},
        {QLatin1String("key"), sdk.id},
        {QLatin1String("name"), sdk.name},
        {QLatin1String("path"), sdk.path},
        {QLatin1String("type"), toString(sdk.type)},
        {QLatin1String("version"), sdk.version},
    };
}

tl::expected<Sdk, Error> Sdk::fromJson(const QJsonObject &object)
{
    Sdk sdk;
    // Unknown edition and type names fall back to the defaults, and no field can fail, so this
    // always returns an SDK.
    sdk.edition = toEdition(readString(object, QLatin1String("edition")).toUtf8())
                      .value_or(DEFAULT_EDITION);
    const QJsonValue internalVersion = object.value(QLatin1String("internal_version"));
    qint64 number = 0;
    // A string is parsed as a whole number, and gives 0 when it is not one. Examples: "42" gives
    // 42 and "4x" gives 0; 70000 gives 0 because it exceeds 0xFFFF, not the 4464 a cast would
    // leave.
    if (internalVersion.isString()) {
        bool ok = false;
        number = internalVersion.toString().toLongLong(&ok);
        number = ok ? number : 0;
    } else {
        number = readInteger(object, QLatin1String("internal_version"), 0);
    }
    // A number that does not fit is no version at all, not a cut-down one.
    sdk.internalVersion = number >= 0 && number <= 0xFFFF ? quint16(number) : 0;
    sdk.id = readString(object, QLatin1String("key"));
    sdk.name = readString(object, QLatin1String("name"));
    sdk.path = readString(object, QLatin1String("path"));
    sdk.type = toSdkType(readString(object, QLatin1String("type")).toUtf8())
                   .value_or(DEFAULT_SDKTYPE);
    sdk.version = readString(object, QLatin1String("version"));
    return sdk;
}

QJsonObject Addon::toJson(const Addon &addon)
{
    return refToJson(addon);
}

tl::expected<Addon, Error> Addon::fromJson(const QJsonObject &object)
{
    return refFromJson<Addon>(object);
}

QJsonObject Asset::toJson(const Asset &asset)
{
    return refToJson(asset);
}

tl::expected<Asset, Error> Asset::fromJson(const QJsonObject &object)
{
    return refFromJson<Asset>(object);
}

QJsonObject RunSettings::toJson(const RunSettings &settings)
{
    // The keys differ from the field names: app_name holds filename and application holds the app
    // type's key.
    return QJsonObject{
        {QLatin1String("app_name"), settings.filename},
        {QLatin1String("application"), toString(settings.app)},
        {QLatin1String("arguments"), settings.args},
        {QLatin1String("debug"), settings.debug},
        {QLatin1String("microprofile_enabled"), settings.microprofile},
        {QLatin1String("rpath"), QJsonArray::fromStringList(settings.rpath)},
    };
}

tl::expected<RunSettings, Error> RunSettings::fromJson(const QJsonObject &object)
{
    // An empty object fails, so optionalRecord treats it as no record.
    if (object.isEmpty())
        return tl::make_unexpected(Error::InvalidFormat);
    const tl::optional<AppType> app_type =
        toRunAppType(readString(object, QLatin1String("application")));
    // A missing or unknown application key fails a soft assertion, and the record is dropped.
    BASE_ASSERT(app_type.has_value(), return tl::make_unexpected(Error::InvalidFormat));

    RunSettings settings;
    settings.app = *app_type;
    settings.filename = readString(object, QLatin1String("app_name"));
    settings.args = readString(object, QLatin1String("arguments"));
    settings.microprofile = readBool(object, QLatin1String("microprofile_enabled"), false);
    settings.debug = readBool(object, QLatin1String("debug"), false);
    settings.rpath = readStrings(object, QLatin1String("rpath"));
    return settings;
}

QJsonObject EditSettings::toJson(const EditSettings &settings)
{
    return QJsonObject{
        {QLatin1String("arguments"), settings.args},
        {QLatin1String("debug"), settings.debug},
        {QLatin1String("microprofile_enabled"), settings.microprofile},
    };
}

tl::expected<EditSettings, Error> EditSettings::fromJson(const QJsonObject &object)
{
    if (object.isEmpty())
        return tl::make_unexpected(Error::InvalidFormat);
    EditSettings settings;
    settings.args = readString(object, QLatin1String("arguments"));
    settings.debug = readBool(object, QLatin1String("debug"), false);
    settings.microprofile = readBool(object, QLatin1String("microprofile_enabled"), false);
    return settings;
}

QJsonObject IdeSettings::toJson(const IdeSettings &settings)
{
    return QJsonObject{
        {QLatin1String("app_name"), settings.appName},
        {QLatin1String("arguments"), settings.args},
        {QLatin1String("config_version"), settings.configVersion},
        {QLatin1String("tool"),
         settings.tool == Custom ? QLatin1String("custom") : QLatin1String("default")},
    };
}

tl::expected<IdeSettings, Error> IdeSettings::fromJson(const QJsonObject &object)
{
    const QString tool = readString(object, QLatin1String("tool"));
    // The tool key is required; any value other than "custom", "default" included, reads as
    // Default.
    if (object.isEmpty() || tool.isEmpty())
        return tl::make_unexpected(Error::InvalidFormat);
    IdeSettings settings;
    settings.tool = tool == QLatin1String("custom") ? Custom : Default;
    settings.appName = readString(object, QLatin1String("app_name"));
    settings.args = readString(object, QLatin1String("arguments"));
    settings.configVersion = qint32(readInteger(object, QLatin1String("config_version"), 0));
    return settings;
}

QJsonObject Settings::toJson(const Settings &settings, bool crossOs)
{
    // The ids demo, samples_pack and template_id are held as UTF-8 bytes and written as text;
    // fromJson turns them back into bytes.
    QJsonObject object{
        {QLatin1String("addons"), refsToJson(settings.addons)},
        {QLatin1String("ai_docs"), settings.aiDocs},
        {QLatin1String("assets"), refsToJson(settings.assets)},
        {QLatin1String("build_tool"), settings.buildTool},
        {QLatin1String("component_system"), settings.componentSystem},
        {QLatin1String("default_world"), settings.defaultWorld},
        {QLatin1String("demo"), QString::fromUtf8(settings.demoId)},
        {QLatin1String("display_name"), settings.displayName},
        {QLatin1String("editor_plugin"), settings.editorPlugin},
        {QLatin1String("engine_binaries"), binTypeKey(settings.binType)},
        {QLatin1String("engine_plugin"), settings.enginePlugin},
        {QLatin1String("engine_plugin_name"), settings.enginePluginName},
        {QLatin1String("engine_plugin_vendor"), settings.enginePluginVendor},
        {QLatin1String("ferrow_distributed"), settings.ferrowDistributed},
        {QLatin1String("name"), settings.name},
        {QLatin1String("plugin_name"), settings.editorPluginName},
        {QLatin1String("plugin_vendor"), settings.editorPluginVendor},
        {QLatin1String("plugins"), QJsonArray::fromStringList(settings.plugins)},
        {QLatin1String("precision"), precisionNumber(settings.precision)},
        {QLatin1String("project_template"), templateKeys(settings.appTemplates)},
        {QLatin1String("rt_generator"), settings.runtimeGenerator},
        {QLatin1String("samples_pack"), QString::fromUtf8(settings.samplesPackId)},
        {QLatin1String("starting_world"), settings.startingWorld},
        {QLatin1String("template_id"), QString::fromUtf8(settings.templateId)},
        {QLatin1String("template_name"), settings.templateName},
        {QLatin1String("template_version"), settings.templateVersion},
    };
    // The cross-OS form keeps one API per system under per_os. The single-OS form keeps the one
    // API at the top level as api, which is the form Settings::fromJson reads when it is given a
    // system.
    if (crossOs)
        object.insert(QLatin1String("per_os"), perOsToJson(settings));
    else
        object.insert(QLatin1String("api"), apiKey(settings.getApi()));
    return object;
}

tl::expected<Settings, Error> Settings::fromJson(const QJsonObject &object,
                                                 tl::optional<Utils::OsType> os)
{
    const auto invalid = tl::make_unexpected(Error::InvalidFormat);
    Settings settings;
    settings.name = readString(object, QLatin1String("name"));
    settings.displayName = readString(object, QLatin1String("display_name"));
    settings.defaultWorld = readString(object, QLatin1String("default_world"));
    settings.startingWorld = readString(object, QLatin1String("starting_world"));
    settings.editorPluginName = readString(object, QLatin1String("plugin_name"));
    settings.editorPluginVendor = readString(object, QLatin1String("plugin_vendor"));
    settings.enginePluginName = readString(object, QLatin1String("engine_plugin_name"));
    settings.enginePluginVendor = readString(object, QLatin1String("engine_plugin_vendor"));
    // Each plugin name passes through normalizePluginName on reading; Project::toJson converts the
    // names again before writing.
    settings.plugins = readStrings(object, QLatin1String("plugins"));
    for (QString &plugin : settings.plugins)
        normalizePluginName(plugin);
    settings.addons = refsFromJson<Addon>(readArray(object, QLatin1String("addons")));
    settings.assets = refsFromJson<Asset>(readArray(object, QLatin1String("assets")));
    settings.demoId = readString(object, QLatin1String("demo")).toUtf8();
    settings.samplesPackId = readString(object, QLatin1String("samples_pack")).toUtf8();
    settings.templateId = readString(object, QLatin1String("template_id")).toUtf8();
    settings.templateName = readString(object, QLatin1String("template_name"));
    settings.templateVersion = readString(object, QLatin1String("template_version"));

    // A missing key is read as -1, so whether a file without a precision reads is up to
    // toPrecision. A precision or binary type that does not read fails the whole settings.
    const tl::optional<Precision> precision =
        toPrecision(int(readInteger(object, QLatin1String("precision"), -1)));
    if (!precision)
        return invalid;
    settings.precision = *precision;

    const tl::optional<BinType> binType =
        toBinType(readString(object, QLatin1String("engine_binaries")));
    if (!binType)
        return invalid;
    settings.binType = *binType;

    // When a system is given, as for a version-2 file, the top-level api fills that system's slot,
    // and both the slot and the api must be valid. Otherwise each per_os entry fills its system's
    // slot. Entries for systems without a slot are skipped, but a known system whose api does not
    // read fails the settings.
    if (os) {
        const tl::optional<std::size_t> slot = Private::osSlot(*os);
        const tl::optional<AppApi> api = readApi(object);
        if (!slot || !api)
            return invalid;
        settings.perOs[*slot] = PerOsSetting{*api};
    } else {
        const QJsonObject perOs = readObject(object, QLatin1String("per_os"));
        for (auto it = perOs.begin(); it != perOs.end(); ++it) {
            const tl::optional<std::size_t> slot =
                Private::osSlot(Utils::osTypeFromString(it.key().toLatin1()));
            if (!slot)
                continue;
            const tl::optional<AppApi> api = readApi(it.value().toObject());
            if (!api)
                return invalid;
            settings.perOs[*slot] = PerOsSetting{*api};
        }
    }

    tl::optional<QVector<AppTemplate>> templates = readTemplates(object);
    if (!templates)
        return invalid;
    settings.appTemplates = std::move(*templates);

    settings.aiDocs = readBool(object, QLatin1String("ai_docs"), false);
    settings.buildTool = readBool(object, QLatin1String("build_tool"), false);
    settings.componentSystem = readBool(object, QLatin1String("component_system"), false);
    settings.editorPlugin = readBool(object, QLatin1String("editor_plugin"), false);
    settings.enginePlugin = readBool(object, QLatin1String("engine_plugin"), false);
    settings.ferrowDistributed = readBool(object, QLatin1String("ferrow_distributed"), false);
    settings.runtimeGenerator = readBool(object, QLatin1String("rt_generator"), false);
    return settings;
}

QJsonObject Project::toJson(const Project &project, const Private::FileList &files)
{
    // The cross-OS form is used when both systems have an SDK, or when the single form would drop
    // or misplace the one SDK.
    const bool crossOs = project.isCrossOs() || !fitsSingleOsForm(project);
    // Names read back lose the maker's prefix; written, each takes the form of the SDK's
    // generation, as a new project's names do, so that rewriting a project changes none of them.
    Settings written = project.settings;
    // The generation comes from getSdk, so the names follow the host's SDK whenever the project
    // has one.
    toBrakmorPluginNames(project.getSdk().internalVersion, written.plugins);
    QJsonObject settings = Settings::toJson(written, crossOs);
    // A list read from a file that had none stays without one until a task records entries:
    // written back empty, it would claim that the program placed nothing there.
    if (!(files.isUnlisted() && files.isEmpty()))
        settings.insert(QLatin1String("files"), Private::FileList::toJson(files));

    QJsonObject object{
        {QLatin1String("id"), project.id},
        {QLatin1String("project_settings"), settings},
        {QLatin1String("version"), crossOs ? VERSION_CROSS_OS : VERSION_SINGLE_OS},
    };
    // Only systems with an SDK get an entry, so a project without any SDK writes an empty
    // os_configs.
    if (crossOs) {
        QJsonObject osConfigs;
        for (const Utils::OsType os : Utils::SUPPORTED_OSES) {
            const OsConfig &config = project.osConfig(os);
            if (!config.isSupported())
                continue;
            osConfigs.insert(QString::fromLatin1(Utils::osTypeToString(os)),
                             QJsonObject{{QLatin1String("sdk"), Sdk::toJson(config.sdk)},
                                         {QLatin1String("up_to_date"), config.upToDate}});
        }
        object.insert(QLatin1String("os_configs"), osConfigs);
    } else {
        // Here getSdk returns the project's only SDK: the single-OS form is chosen only when
        // exactly one slot holds an SDK and its key names that slot's system.
        object.insert(QLatin1String("sdk"), Sdk::toJson(project.getSdk()));
    }
    if (project.runSettings)
        object.insert(QLatin1String("run_settings"), RunSettings::toJson(*project.runSettings));
    if (project.editSettings)
        object.insert(QLatin1String("edit_settings"), EditSettings::toJson(*project.editSettings));
    if (project.ideSettings)
        object.insert(QLatin1String("ide_settings"), IdeSettings::toJson(*project.ideSettings));
    return object;
}

tl::expected<Project, Error> Project::fromRecord(const QJsonObject &object)
{
    // Only the name's characters are checked, through isWritableProjectName rather than
    // isValidFileName, so stored names that the stricter rules reject still load. An error from
    // fromJson passes through unchanged.
    tl::expected<Project, Error> project = fromJson(object);
    if (project && !isWritableProjectName(project->settings.name))
        return tl::make_unexpected(Error::Invalid);
    return project;
}

QByteArray Project::toText(const Project &project, const Private::FileList &files)
{
    // The document is written with an empty list, whose lines the list's own text then takes.
    // Lines break only between members, so the settings' member at its depth is found by its
    // line; when it is not found once, the document's writer writes the whole.
    const QByteArray empty = QJsonDocument(toJson(project, Private::FileList())).toJson(QJsonDocument::Indented);
    // The settings' members sit at depth two, eight blanks in, after a line break; the empty list
    // is searched for with its closing bracket at that same depth.
    const QByteArray member = QByteArrayLiteral("\n        \"files\": ");
    const QByteArray emptyList = member + QByteArrayLiteral("[\n        ]");
    const int at = empty.indexOf(emptyList);
    // Falls back to the document's writer when the spot is missing or appears twice, or when the
    // list is unlisted and empty, because toJson then writes no files member at all.
    if (at < 0 || empty.indexOf(emptyList, at + 1) >= 0 || (files.isUnlisted() && files.isEmpty()))
        return QJsonDocument(toJson(project, files)).toJson(QJsonDocument::Indented);
    // The result joins four pieces: the text before the empty list, the member's key, the list's
    // own lines at depth 2, and the rest of the document after the empty list.
    QByteArray text = empty.left(at);
    text += member;
    Private::FileList::appendIndentedJson(text, files, 2);
    text.append(empty.constData() + at + emptyList.size(), empty.size() - at - emptyList.size());
    return text;
}

tl::expected<Project, Error> Project::fromJson(const QJsonObject &object)
{
    const QString version = readString(object, QLatin1String("version"));
    // Any version other than "2" or "3", a missing one included, fails before anything else is
    // read.
    if (version != VERSION_SINGLE_OS && version != VERSION_CROSS_OS)
        return tl::make_unexpected(Error::UnsupportedVersion);

    Project project;
    project.runSettings = optionalRecord<RunSettings>(object, QLatin1String("run_settings"));
    project.editSettings = optionalRecord<EditSettings>(object, QLatin1String("edit_settings"));
    project.ideSettings = optionalRecord<IdeSettings>(object, QLatin1String("ide_settings"));
    project.id = readString(object, QLatin1String("id"));

    tl::optional<Utils::OsType> singleOs;
    if (version == VERSION_SINGLE_OS) {
        // Sdk::fromJson always returns an SDK, so the dereference never meets an error.
        const Sdk sdk = *Sdk::fromJson(readObject(object, QLatin1String("sdk")));
        singleOs = singleOsOf(sdk);
        // The version-2 form names its system only in the SDK's key; a key containing neither
        // "linux" nor "windows" fails with NoSdkForOs.
        if (!singleOs)
            return tl::make_unexpected(Error::NoSdkForOs);
        // A single-OS file stores no up-to-date state, so its slot counts as up to date, and the
        // other slot stays empty.
        project.osConfig(*singleOs) = OsConfig{sdk, true};
    } else {
        const QJsonObject osConfigs = readObject(object, QLatin1String("os_configs"));
        // Keys that name no supported system are skipped, and a missing up_to_date reads as true.
        for (auto it = osConfigs.begin(); it != osConfigs.end(); ++it) {
            const tl::optional<std::size_t> slot =
                Private::osSlot(Utils::osTypeFromString(it.key().toLatin1()));
            if (!slot)
                continue;
            const QJsonObject config = it.value().toObject();
            project.osConfigs[*slot] =
                OsConfig{*Sdk::fromJson(readObject(config, QLatin1String("sdk"))),
                         readBool(config, QLatin1String("up_to_date"), true)};
        }
    }

    // singleOs is set only for version 2, so the settings read the top-level api for version 2 and
    // per_os for version 3.
    tl::expected<Settings, Error> settings =
        Settings::fromJson(readObject(object, QLatin1String("project_settings")), singleOs);
    if (!settings)
        return tl::make_unexpected(settings.error());
    project.settings = std::move(*settings);
    return project;
}

tl::expected<Private::FileList, Error> Project::extractFileList(const QJsonObject &object)
{
    const QJsonObject settings = readObject(object, QLatin1String("project_settings"));
    tl::expected<Private::FileList, Error> files = Private::FileList::fromJson(readArray(settings, QLatin1String("files")));
    // The presence of the "files" key decides, not the list's length. A file without the key is
    // marked unlisted, so toJson does not add an empty list back, while an explicit empty list
    // stays listed.
    if (files && !settings.contains(QLatin1String("files")))
        files->markUnlisted();
    return files;
}

tl::expected<ImportInfo, Error> ImportInfo::fromJson(const QJsonObject &object)
{
    // Only the version-2 layout reads, with project_settings and a top-level sdk; a cross-OS file
    // has no top-level sdk and fails with InvalidFormat.
    const QJsonValue settingsValue = object.value(QLatin1String("project_settings"));
    const QJsonValue sdkValue = object.value(QLatin1String("sdk"));
    if (!settingsValue.isObject() || !sdkValue.isObject())
        return tl::make_unexpected(Error::InvalidFormat);
    const QJsonObject settings = settingsValue.toObject();
    const QJsonObject sdk = sdkValue.toObject();

    ImportInfo info;
    info.name = readString(settings, QLatin1String("name"));
    info.sdkName = readString(sdk, QLatin1String("name"));
    info.sdkVersion = readString(sdk, QLatin1String("version"));
    info.sdkType = readString(sdk, QLatin1String("type"));
    info.sdkEdition = readString(sdk, QLatin1String("edition"));
    // A missing precision is kept as -1.
    info.precision = int(readInteger(settings, QLatin1String("precision"), -1));
    return info;
}

} // namespace Pr
