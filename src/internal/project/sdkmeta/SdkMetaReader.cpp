// Reading of one built-in SDK metadata document into its records.

#include "SdkMeta.h"

#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>
#include <project/DisplayKeys.h>
#include <project/Logging.h>
#include <project/SdkKeys.h>
#include <utils/Host.h>

#include <QMap>
#include <QRegularExpression>

#include <pugixml.hpp>

namespace Pr {
namespace {

// The child elements of a node; comments and text between them play no part.
template <typename Visit>
void forEachElement(const pugi::xml_node &node, Visit visit)
{
    for (const pugi::xml_node &child : node.children()) {
        if (child.type() == pugi::node_element)
            visit(child);
    }
}

QString textOf(const pugi::xml_node &node)
{
    // A missing node gives pugixml's empty text, so absent elements read as empty strings rather
    // than failing; attributeOf does the same for attributes.
    return QString::fromUtf8(node.text().get());
}

QString attributeOf(const pugi::xml_node &node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// Every part, also the empty ones: a plugin list "A,,B" names an empty plugin between A and B.
QStringList commaListKeepingEmpty(const QString &text)
{
    // Empty text gives one empty part, so an empty element yields a list with one empty name, not
    // an empty list.
    return text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

QStringList commaList(const QString &text)
{
    // No trimming happens here: "A, B" gives "A" and " B", while "A,,B" and empty text drop the
    // empty parts.
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QStringList trimmedCommaList(const QString &text)
{
    // Each part is trimmed first and then dropped if it became empty: " A , ,B" gives A and B.
    QStringList parts;
    for (const QString &part : commaList(text)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

QStringList spaceList(const QString &text)
{
    // The pattern is built once. Any run of whitespace separates parts, and leading or trailing
    // blanks yield no part.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

bool isForThisOs(const QByteArray &key)
{
    const Utils::OsType os = Utils::osTypeFromString(key);
    // Cross admits every host; any other value must equal the running host's OS type.
    return os == Utils::OsType::Cross || os == Utils::Host::osType();
}

// An absent element admits every OS; an empty one admits none.
bool isOsCompatible(const pugi::xml_node &os)
{
    return !os || isForThisOs(QByteArray(os.text().get()));
}

QVector<Edition> readEditions(const pugi::xml_node &editions)
{
    QVector<Edition> result;
    forEachElement(editions, [&result](const pugi::xml_node &edition) {
        // Edition names that toEdition does not know are dropped without a log.
        if (const tl::optional<Edition> value = toEdition(QByteArray(edition.text().get())))
            result.append(*value);
    });
    return result;
}

tl::optional<Dependency> readDependency(const pugi::xml_node &node)
{
    Dependency dependency;
    dependency.path = textOf(node);
    // Without the attribute, dependency.os keeps its default. The value is not checked here,
    // unlike api and precision.
    if (const pugi::xml_attribute os = node.attribute("os"))
        dependency.os = Utils::osTypeFromString(QByteArray(os.value()));
    if (const pugi::xml_attribute api = node.attribute("api")) {
        dependency.api = toAppApi(QString::fromUtf8(api.value()));
        // An unknown api drops the whole dependency, not just the attribute.
        if (!dependency.api) {
            qCWarning(log_cat).noquote() << "Sdk Meta: Skipping a dependency of unknown api"
                                         << api.value();
            return tl::nullopt;
        }
    }
    if (const pugi::xml_attribute precision = node.attribute("precision")) {
        const tl::optional<Precision> value = toPrecision(QString::fromUtf8(precision.value()));
        if (!value) {
            qCWarning(log_cat).noquote() << "Sdk Meta: Skipping a dependency of unknown precision"
                                         << precision.value();
            return tl::nullopt;
        }
        dependency.precision = *value;
    }
    return dependency;
}

QVector<Dependency> readDependencies(const pugi::xml_node &dependencies)
{
    QVector<Dependency> result;
    forEachElement(dependencies, [&result](const pugi::xml_node &node) {
        // Dropped dependencies leave no gap, and the rest keep document order.
        if (tl::optional<Dependency> dependency = readDependency(node))
            result.append(std::move(*dependency));
    });
    return result;
}

void readPlugins(const pugi::xml_node &plugins, SdkMeta &meta)
{
    forEachElement(plugins, [&meta](const pugi::xml_node &entry) {
        // The OS filter comes first, so a plugin for another OS is in neither plugins nor
        // pluginsByName.
        if (!isOsCompatible(entry.child("os")))
            return;
        PluginInfo plugin;
        plugin.name = textOf(entry.child("name"));
        plugin.link = textOf(entry.child("link"));
        // A missing or non-numeric section reads as 0, and a missing supports_fullscreen reads as
        // false; these are pugixml's defaults.
        plugin.section = entry.child("section").text().as_int();
        plugin.supportsFullscreen = entry.child("supports_fullscreen").text().as_bool();
        plugin.editions = readEditions(entry.child("editions"));
        // Set only when the element exists, so an absent element keeps the default while an empty
        // one gives a single empty name.
        if (const pugi::xml_node names = entry.child("deprecated_names"))
            plugin.deprecatedNames = commaListKeepingEmpty(textOf(names));
        if (const pugi::xml_node required = entry.child("required_plugins"))
            plugin.requiredPlugins = commaListKeepingEmpty(textOf(required));
        plugin.dependencies = readDependencies(entry.child("dependencies"));
        // There are two copies, so later changes must reach both containers, as readSections does.
        // A repeated name replaces the earlier copy only in pluginsByName.
        meta.plugins.append(plugin);
        meta.pluginsByName.insert(plugin.name, plugin);
    });
}

void readFeatures(const pugi::xml_node &features, SdkMeta &meta)
{
    forEachElement(features, [&meta](const pugi::xml_node &entry) {
        // An unknown feature name drops the entry without a log.
        const tl::optional<Feature> feature = toFeature(textOf(entry.child("name")));
        if (!feature)
            return;
        FeatureInfo info;
        info.feature = *feature;
        info.editions = readEditions(entry.child("editions"));
        // No apis element means every API. An element with no known API gives an empty set, so the
        // feature is then for no API.
        if (const pugi::xml_node apis = entry.child("apis")) {
            forEachElement(apis, [&info](const pugi::xml_node &api) {
                if (const tl::optional<AppApi> value = toAppApi(textOf(api)))
                    info.apis.insert(*value);
            });
        } else {
            info.apis = getAllApis();
        }
        if (const pugi::xml_node plugins = entry.child("plugins"))
            info.plugins = commaListKeepingEmpty(textOf(plugins));
        meta.features.append(info);
    });
}

// Names the sections of the plugins already read.
void readSections(const pugi::xml_node &sections, SdkMeta &meta)
{
    // Titles are keyed by the order attribute. A missing order reads as 0, and a repeated order
    // keeps the last title.
    QMap<int, QString> titles;
    forEachElement(sections, [&titles](const pugi::xml_node &section) {
        titles.insert(section.attribute("order").as_int(), textOf(section));
    });
    // Without any title, the plugins keep the sectionName they were read with.
    if (titles.isEmpty())
        return;
    // This runs over both containers because pluginsByName holds separate copies. A section with
    // no title gets an empty name. It needs readPlugins to have run first.
    for (PluginInfo &plugin : meta.plugins)
        plugin.sectionName = titles.value(plugin.section);
    for (PluginInfo &plugin : meta.pluginsByName)
        plugin.sectionName = titles.value(plugin.section);
}

VideoOption readVideoOption(const pugi::xml_node &entry)
{
    VideoOption option;
    option.plugin = textOf(entry.child("plugin"));
    option.defines = textOf(entry.child("defines"));
    // Missing children read as empty. args is split at whitespace, so an empty args element gives
    // no arguments.
    option.args = spaceList(textOf(entry.child("args")));
    option.command = textOf(entry.child("command"));
    return option;
}

void readMonitorOptions(const pugi::xml_node &options, SdkMeta &meta)
{
    forEachElement(options, [&meta](const pugi::xml_node &entry) {
        const QString name = attributeOf(entry, "name");
        const tl::optional<MonitorMode> mode = toMonitorMode(name);
        if (!mode) {
            qCWarning(log_cat).noquote() << "Sdk Meta: Skipping an unknown monitor mode" << name;
            return;
        }
        // A repeated mode replaces the earlier entry. Monitor options have no OS filter, unlike
        // the stereo ones.
        meta.monitorOptions.insert(*mode, readVideoOption(entry));
    });
}

void readStereoOptions(const pugi::xml_node &options, SdkMeta &meta)
{
    forEachElement(options, [&meta](const pugi::xml_node &entry) {
        // Stereo entries name their OS in a platform child, not in os.
        if (!isOsCompatible(entry.child("platform")))
            return;
        const QString name = attributeOf(entry, "name");
        const tl::optional<StereoMode> mode = toStereoMode(name);
        if (!mode) {
            qCWarning(log_cat).noquote() << "Sdk Meta: Skipping an unknown stereo mode" << name;
            return;
        }
        meta.stereoOptions.insert(*mode, readVideoOption(entry));
    });
}

void readTemplatePlugins(const pugi::xml_node &templates, SdkMeta &meta)
{
    forEachElement(templates, [&meta](const pugi::xml_node &entry) {
        const QString name = attributeOf(entry, "name");
        const tl::optional<AppTemplate> appTemplate = toAppTemplate(name);
        if (!appTemplate) {
            qCWarning(log_cat).noquote() << "Sdk Meta: Skipping an unknown application template" << name;
            return;
        }
        AppTemplateInfo info;
        info.appTemplate = *appTemplate;
        info.plugins = commaList(textOf(entry.child("plugins")));
        // Every internal_plugins element counts. One without api sets the shared list, with a
        // later one replacing an earlier one; one with an unknown api is ignored without a log.
        for (const pugi::xml_node &internal : entry.children("internal_plugins")) {
            const QStringList names = commaList(textOf(internal));
            const pugi::xml_attribute api = internal.attribute("api");
            if (!api) {
                info.internalPlugins = names;
            } else if (const tl::optional<AppApi> value = toAppApi(QString::fromUtf8(api.value()))) {
                // Stored even when names is empty, so that API then gets an empty list instead of
                // the shared one.
                info.internalPluginsByApi.insert(*value, names);
            }
        }
        info.startupPlugins = commaList(textOf(entry.child("startup_plugins")));
        // A repeated template is appended again; getTemplateInfo finds the first one.
        meta.templatePlugins.append(info);
    });
}

void readPluginSamples(const pugi::xml_node &section, QVector<PluginSampleInfo> &samples,
                       QString &sourcesPath)
{
    // Both outputs are cleared first so that an absent section leaves them empty.
    samples.clear();
    sourcesPath.clear();
    if (!section)
        return;
    sourcesPath = attributeOf(section, "sources_path");
    forEachElement(section.child("samples"), [&samples](const pugi::xml_node &sample) {
        samples.append(PluginSampleInfo{attributeOf(sample, "name"), attributeOf(sample, "vendor")});
    });
}

void readTemplates(const pugi::xml_node &templates, SdkMeta &meta)
{
    if (!templates)
        return;
    // An absent or non-boolean supported child reads as false.
    meta.templatesSupported = templates.child("supported").text().as_bool();
    const pugi::xml_node defaults = templates.child("default_templates");
    QHash<QString, QString> titles;
    // Titles are keyed by template name; the mapping below takes its titles from here.
    forEachElement(defaults.child("info"), [&titles](const pugi::xml_node &info) {
        titles.insert(attributeOf(info, "name"), textOf(info.child("title")));
    });
    // Each mapping element's text is the template name, and its name and api attributes form the
    // key. A name with no info gets an empty title, and a repeated key keeps the last entry.
    forEachElement(defaults.child("mapping"), [&meta, &titles](const pugi::xml_node &entry) {
        const QString name = textOf(entry);
        meta.defaultTemplates.insert(TemplateKey{attributeOf(entry, "name"), attributeOf(entry, "api")},
                                     TemplateInfo{name, titles.value(name)});
    });
}

template <typename Flags, typename Parse>
Flags flagsOf(const pugi::xml_attribute &attribute, Parse parse)
{
    Flags flags;
    // Keys the parse callback does not know are skipped without a log, so an attribute holding
    // only unknown keys yields the default-constructed flags.
    for (const QString &key : trimmedCommaList(QString::fromUtf8(attribute.value()))) {
        if (const auto value = parse(key))
            flags |= *value;
    }
    return flags;
}

bool readTaskType(const pugi::xml_attribute &attribute, CustomTask &task)
{
    // The table is built once, and the type string must match a key exactly, case included.
    static const QHash<QString, CustomTask::Type> types{
        {QStringLiteral("create_dir"), CustomTask::Type::CreateDir},
        {QStringLiteral("copy_file"), CustomTask::Type::CopyFile},
        {QStringLiteral("copy_dir"), CustomTask::Type::CopyDir},
    };
    const auto type = types.constFind(QString::fromUtf8(attribute.value()));
    if (type == types.cend()) {
        qCCritical(log_cat).noquote() << "Sdk Meta: Unexpected task type" << attribute.value();
        // Returning false makes readCustomTask drop the task and its nested tasks.
        return false;
    }
    task.type = *type;
    return true;
}

bool readTaskSource(const pugi::xml_attribute &attribute, CustomTask &task)
{
    const QByteArray source(attribute.value());
    // Only these two exact lowercase values are accepted.
    if (source == "sdk") {
        task.source = CustomTask::Source::Sdk;
    } else if (source == "demo") {
        task.source = CustomTask::Source::Demo;
    } else {
        qCCritical(log_cat).noquote() << "Sdk Meta: Unexpected task source" << source;
        return false;
    }
    return true;
}

// The task with the conditions inherited from its parent, or none when a value makes no sense:
// the task and its nested tasks are then left out.
tl::optional<CustomTask> readCustomTask(const pugi::xml_node &element, const CustomTask &parent)
{
    // Only these fields pass from parent to child. Precision, type, paths, replace and
    // tagOnlyChildren start from CustomTask's defaults in each task.
    CustomTask task;
    task.tag = parent.tag;
    task.source = parent.source;
    task.editions = parent.editions;
    task.apis = parent.apis;
    task.requiredFeatures = parent.requiredFeatures;
    task.os = parent.os;
    task.plugin = parent.plugin;

    if (const pugi::xml_attribute tag = element.attribute("tag"))
        task.tag = QString::fromUtf8(tag.value());
    if (const pugi::xml_attribute editions = element.attribute("editions")) {
        // A present attribute replaces the inherited set wholly instead of adding to it.
        task.editions = flagsOf<Editions>(editions,
                                          [](const QString &key) { return toEdition(key.toUtf8()); });
    }
    if (const pugi::xml_attribute apis = element.attribute("apis"))
        task.apis = flagsOf<AppApis>(apis, [](const QString &key) { return toAppApi(key); });
    if (const pugi::xml_attribute features = element.attribute("required_features"))
        task.requiredFeatures = flagsOf<Features>(features, &toFeature);
    if (const pugi::xml_attribute precision = element.attribute("precision")) {
        const tl::optional<Precision> value = toPrecision(QString::fromUtf8(precision.value()));
        if (!value) {
            qCWarning(log_cat).noquote() << "Sdk Meta: Skipping a task of unknown precision"
                                         << precision.value();
            // An unknown precision drops this task and everything nested in it, with a warning.
            return tl::nullopt;
        }
        task.precision = *value;
    }
    if (const pugi::xml_attribute plugin = element.attribute("plugin"))
        task.plugin = QString::fromUtf8(plugin.value());
    if (const pugi::xml_attribute os = element.attribute("os"))
        task.os = Utils::osTypeFromString(QByteArray(os.value()));
    if (const pugi::xml_attribute source = element.attribute("source")) {
        if (!readTaskSource(source, task))
            return tl::nullopt;
    }
    if (const pugi::xml_attribute type = element.attribute("type")) {
        if (!readTaskType(type, task))
            return tl::nullopt;
    }
    // src_dst_path sets both paths first so that src_path or dst_path can then override one of
    // them: src_dst_path a with dst_path b gives source a and destination b.
    if (const pugi::xml_attribute both = element.attribute("src_dst_path")) {
        task.srcPath = QString::fromUtf8(both.value());
        task.dstPath = task.srcPath;
    }
    if (const pugi::xml_attribute source = element.attribute("src_path"))
        task.srcPath = QString::fromUtf8(source.value());
    if (const pugi::xml_attribute destination = element.attribute("dst_path"))
        task.dstPath = QString::fromUtf8(destination.value());
    // as_bool returns its argument when the attribute is absent. Here that argument is the
    // CustomTask default, since replace is not inherited.
    task.replace = element.attribute("replace").as_bool(task.replace);
    task.tagOnlyChildren = element.attribute("tag_only_children").as_bool(task.tagOnlyChildren);

    // Every child element is a nested task, read with this task, overrides included, as its
    // parent. A dropped child does not affect its siblings, and recursion goes as deep as the
    // nesting.
    forEachElement(element, [&task](const pugi::xml_node &child) {
        if (tl::optional<CustomTask> nested = readCustomTask(child, task))
            task.children.append(std::move(*nested));
    });
    return task;
}

void readCustomTasks(const pugi::xml_node &tasks, SdkMeta &meta)
{
    // A default task serves as parent, so top-level tasks inherit only defaults.
    const CustomTask root;
    forEachElement(tasks, [&meta, &root](const pugi::xml_node &element) {
        if (tl::optional<CustomTask> task = readCustomTask(element, root))
            meta.customTasks.append(std::move(*task));
    });
}

} // namespace

SdkMeta SdkMeta::from_xml(const QByteArray &document)
{
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer(document.constData(),
                                                          size_t(document.size()));
    // A parse failure is only logged. Reading goes on with whatever tree pugixml holds, and since
    // every reader accepts null nodes, the result may then be empty.
    if (!parsed) {
        qCWarning(log_cat).noquote() << "Sdk Meta: The document does not parse:"
                                     << parsed.description() << "at offset" << parsed.offset;
    }

    SdkMeta meta;
    // The root element's name is not checked; each section is found by its child name under the
    // root.
    const pugi::xml_node root = xml.document_element();
    readPlugins(root.child("plugins"), meta);
    readFeatures(root.child("features"), meta);
    readSections(root.child("ui").child("sections"), meta);
    readMonitorOptions(root.child("monitor_options"), meta);
    readStereoOptions(root.child("stereo_options"), meta);
    readTemplatePlugins(root.child("template_plugins"), meta);
    readPluginSamples(root.child("editor_plugins"), meta.editorPluginSamples,
                      meta.editorPluginsSourcePath);
    readPluginSamples(root.child("engine_plugins"), meta.enginePluginSamples,
                      meta.enginePluginsSourcePath);
    readTemplates(root.child("templates"), meta);
    // Only the dependencies under sdk are read here; plugin dependencies are read with their
    // plugin.
    meta.sdkDependencies = readDependencies(root.child("sdk").child("dependencies"));
    readCustomTasks(root.child("custom_tasks"), meta);
    return meta;
}

} // namespace Pr
