/*
 * Queues the data files of a new or reconfigured project. These cover a template's data with its
 * world renamed after the project, a demo's data, the ROS demo's extras, image-generation data
 * with its config, and one file added when the SDK is upgraded. Copies and edits run in the order
 * they are appended, so the copy of a world is always queued before the edits that rewrite it.
 * Edits run as CheckedSteps: each first places its path inside the project root, then rewrites the
 * file through the registry. The SDK's internal version picks the edits: placeholders up to 45,
 * image-generation data only above 50.
 */
#include "Data.h"

#include <project/Logging.h>
#include <project/SdkLayout.h>
#include <project/processing/CheckedStep.h>
#include <project/processing/DestinationGuard.h>
#include <project/processing/FileOperations.h>
#include <project/processing/IProjectProcessingTask.h>
#include <project/processing/PlacedFiles.h>
#include <project/processing/XmlFile.h>

#include <base/SoftAssert.h>
#include <fs/Utils.h>

#include <QFileInfo>
#include <QSet>

namespace Pr::Private {

namespace {

constexpr char PROJECT_DATA_TAG[] = "project_data";
constexpr char DEMO_DATA_TAG[] = "data";

// Templates at or below this version hold placeholders; newer ones name their world literally as
// "project.world".
constexpr quint16 LAST_INTERNAL_VERSION_WITH_PLACEHOLDERS = 45;
// The image-generation template's ig_data folder and ig.bmount are only used above this version.
constexpr quint16 LAST_INTERNAL_VERSION_WITHOUT_IG_DATA = 50;

// Files of a template's data folder that a project gets under names of its own, or never.
const QSet<QString> &templateLeftOutNames()
{
    // Left out of the data folder copy. The world and script files come in separately under the
    // project's world name; the rest are not copied at all.
    static const QSet<QString> names = {"guids.db",
                                        "project.brs",
                                        "project.brs.meta",
                                        "project.world",
                                        "project.world.meta",
                                        "root_mount.bmount",
                                        "pso_log_d3d12_dxc.cache",
                                        "shader_d3d11.cache",
                                        "shader_d3d12_dxc.cache"};
    return names;
}

const QSet<QString> &demoLeftOutNames()
{
    // Mount files and caches that a demo's data leaves out. When a template id is given, the
    // demo's world files are added to this set.
    static const QSet<QString> names = {"core.bmount",
                                        "editor2.bmount",
                                        "scripts.bmount",
                                        "pso_log_d3d12_dxc.cache",
                                        "shader_d3d11.cache",
                                        "shader_d3d12_dxc.cache"};
    return names;
}

// Copied only for the demo named ros, each to the same relative path in the project.
const QStringList ROS_DEMO_FOLDERS = {"bin/ros/install_linux", "bin/ros/install_linux_debug",
                                      "ROS2/linux", "rviz_config", "licenses"};
const QStringList ROS_DEMO_FILES = {"matlab_ros_sample.m", "run_rviz2_linux.sh"};

// Matches the whole world line that refers to the script by guid, including its tab and newline,
// so removing it leaves no blank line.
const QString WORLD_SCRIPT_LINE = QStringLiteral(R"(\t<script_name>guid:\/\/*\w+<\/script_name>\n)");
// Matches the script_name parameter line of the world meta, from its indentation to its newline.
const QString META_SCRIPT_LINE =
    QStringLiteral(R"(\t\t<parameter type="string" name="script_name"[a-z0-9\/:><]*\n)");

PathFilter leavingOut(const QSet<QString> &names)
{
    // Only the file name is compared, so a listed name is left out at any depth, for example
    // data/sub/shader_d3d11.cache as well.
    return [names](QStringView path) { return !names.contains(Fs::getFilename(path)); };
}

// A file or folder of a template's or demo's data, which must stay in that template or demo.
CopySource dataEntry(const QString &folder, const QString &name = {})
{
    // An empty name stands for the whole data folder.
    return CopySource(folder, name.isEmpty() ? QStringLiteral("data") : Fs::join("data", name));
}

QString templateFolder(const Sdk &sdk, AppTemplate appTemplate)
{
    return Fs::join({getAppTemplatesPath(sdk), getAppTemplateRelDirPath(appTemplate)});
}

QString worldName(const Config &config)
{
    // For example, name "Car" with no default world gives "Car", while a default world "Main"
    // gives "Main".
    return config.defaultWorld.isEmpty() ? config.name : config.defaultWorld;
}

// A template world refers to the template's script, which only script projects get.
void appendScriptLineRemoval(IProjectProcessingTask &builder, const QString &world,
                             const QString &meta)
{
    // The registry is captured by reference, so it must outlive the queued step.
    builder.append(std::make_unique<CheckedStep>([root = builder.rootPath(), world, meta,
                                                  &list = *builder.registry()] {
        // Neither read nor written through a link that leads out of the project; a file the user
        // changed keeps its place, the edited version going beside it.
        const auto removed = [&root, &list](const QString &name, const QString &line) {
            const QString relative = Fs::join("data", name);
            return placeInsideRoot(root, relative, Fs::LastLink::Followed, "appendScriptLineRemoval")
                   && rewriteProjectFile(root, relative, list, [&line](const QByteArray &content) {
                          return replacedByRegExp(content, line, QString());
                      });
        };
        // The meta is edited even when the world edit fails. The step fails if either edit fails.
        const bool fromWorld = removed(world, WORLD_SCRIPT_LINE);
        return removed(meta, META_SCRIPT_LINE) && fromWorld;
    }));
}

// Up to internal version 45 the template files hold placeholders for the project's name and for
// fresh identifiers of the world and its script.
void appendPlaceholderReplacements(IProjectProcessingTask &builder, const Config &config,
                                   const QString &worldBase, const QString &world,
                                   const QString &meta)
{
    const bool script = config.appApi == AppApi::BScript;
    const QByteArray name = config.name.toUtf8();
    // Fresh identifiers are made each time this is queued; the script gets one only in script
    // projects.
    const QByteArray worldId = generateRandomSha1();
    const QByteArray scriptId = script ? generateRandomSha1() : QByteArray();
    const QByteArray scriptRef = guidToFileSystemString(scriptId);
    // The world refers to the script in file-system form, while the meta files below also take the
    // raw script id.
    builder.appendReplaceInFile(Fs::join("data", world), "$(BRS_ASSET_GUID)", scriptRef);
    builder.appendReplaceInFile(Fs::join("data", meta), Replacements{{"$(PROJECT_NAME)", name},
                                                                     {"$(WORLD_ASSET_GUID)", worldId},
                                                                     {"$(BRS_ASSET_GUID)", scriptRef}});
    // Only script projects have a script meta to fill, named after the world with "brs.meta".
    if (script) {
        builder.appendReplaceInFile(Fs::join("data", Fs::setExtension(worldBase, u"brs.meta")),
                                    Replacements{{"$(PROJECT_NAME)", name},
                                                 {"$(BRS_ASSET_GUID)", scriptId}});
    }
}

} // namespace

void appendTemplateDataTasks(IProjectProcessingTask &builder, const Config &config, const Sdk &sdk)
{
    // Each template in the Config adds its own copies and edits, in the Config's order.
    for (AppTemplate appTemplate : config.appTemplates)
        appendTemplateDataTasks(builder, appTemplate, config, sdk);
}

void appendTemplateDataTasks(IProjectProcessingTask &builder, AppTemplate appTemplate,
                             const Config &config, const Sdk &sdk)
{
    const QString folder = templateFolder(sdk, appTemplate);
    const QString world_name = worldName(config);
    // An empty world name would give files named only by their extension, so nothing is queued
    // after a soft assertion.
    BASE_ASSERT(!world_name.isEmpty(), return);
    const QString world = Fs::appendExtension(world_name, u"world");
    const QString meta = Fs::appendExtension(world_name, u"world.meta");
    // The edits below are actions, which no guard sees: a world that would lead out of the
    // project gets nothing.
    if (!acceptsPathBelowRoot(builder.rootPath(), Fs::join("data", world), "appendTemplateDataTasks"))
        return;

    // For example, world "Car" gets data/Car.world and data/Car.world.meta from the template's
    // project.world files.
    builder.appendCopyFile(dataEntry(folder, "project.world"), Fs::join("data", world), PROJECT_DATA_TAG);
    builder.appendCopyFile(dataEntry(folder, "project.world.meta"), Fs::join("data", meta),
                           PROJECT_DATA_TAG);
    if (config.appApi == AppApi::BScript) {
        builder.appendCopyFile(dataEntry(folder, "project.brs"),
                               Fs::join("data", Fs::setExtension(world_name, u"brs")),
                               PROJECT_DATA_TAG);
        builder.appendCopyFile(dataEntry(folder, "project.brs.meta"),
                               Fs::join("data", Fs::setExtension(world_name, u"brs.meta")),
                               PROJECT_DATA_TAG);
    }
    // The rest of the data folder, without the names that were already copied or that are never
    // wanted.
    builder.appendCopyDir(dataEntry(folder), "data", PROJECT_DATA_TAG, leavingOut(templateLeftOutNames()),
                          false);

    // The meta's literal "project.world" is rewritten to the new world name; non-script projects
    // also lose the script lines.
    if (sdk.internalVersion > LAST_INTERNAL_VERSION_WITH_PLACEHOLDERS) {
        builder.appendReplaceInFile(Fs::join("data", meta), "project.world", world.toUtf8());
        if (config.appApi != AppApi::BScript)
            appendScriptLineRemoval(builder, world, meta);
    } else {
        // Older templates get their placeholders filled instead, with no script line removal.
        appendPlaceholderReplacements(builder, config, world_name, world, meta);
    }
}

void appendDemoDataTasks(IProjectProcessingTask &builder, const Config &config, const Demo &demo)
{
    // A copy, so the names added below don't change the shared set.
    QSet<QString> leftOut = demoLeftOutNames();
    // With a template id, the demo's world is renamed to the default world and its meta's runtime
    // name is set to match.
    if (!config.templateId.isEmpty()) {
        const QString world = Fs::appendExtension(config.defaultWorld, u"world");
        const QString meta = Fs::appendExtension(config.defaultWorld, u"world.meta");
        builder.appendCopyFile(dataEntry(demo.path, "project.world"), Fs::join("data", world),
                               PROJECT_DATA_TAG);
        builder.appendCopyFile(dataEntry(demo.path, "project.world.meta"), Fs::join("data", meta),
                               PROJECT_DATA_TAG);
        // The XML edit takes a path under the builder's root and sets the first runtime name
        // attribute to the new world file, for example "Main.world".
        builder.appendSetXmlAttributeTask(Fs::join({builder.rootPath(), "data", meta}),
                                          "asset/runtimes/runtime/@name[1]", world);
        // Keeps the folder copy from also bringing the originals under their old names.
        leftOut << "project.world" << "project.world.meta";
    }
    builder.appendCopyDir(dataEntry(demo.path), "data", PROJECT_DATA_TAG, leavingOut(leftOut), false);
}

void appendDemoSpecificTasks(IProjectProcessingTask &builder, const Config &config, const Demo &demo)
{
    Q_UNUSED(config)
    if (demo.name.compare(QLatin1String("ros"), Qt::CaseInsensitive) != 0)
        return;
    for (const QString &folder : ROS_DEMO_FOLDERS)
        builder.appendCopyDir(CopySource(demo.path, folder), folder, DEMO_DATA_TAG, {}, false);
    for (const QString &file : ROS_DEMO_FILES)
        builder.appendCopyFile(CopySource(demo.path, file), file, DEMO_DATA_TAG);
}

void appendTemplateSpecificDataTasks(IProjectProcessingTask &builder, const Config &config,
                                     const Sdk &sdk)
{
    // ig_data is copied only for image-generation projects on an SDK above version 50.
    if (config.appTemplates.contains(AppTemplate::Ig)
        && sdk.internalVersion > LAST_INTERNAL_VERSION_WITHOUT_IG_DATA) {
        builder.appendCopyDir(CopySource(templateFolder(sdk, AppTemplate::Ig), "ig_data"), "ig_data",
                              PROJECT_DATA_TAG, {}, false);
    }
    // Only projects that don't come from a demo get the config's world name set.
    if (config.demoId.isEmpty())
        appendIgConfigReplacement(builder, config);
}

void appendIgConfigReplacement(IProjectProcessingTask &builder, const Config &config)
{
    // The root here is the Config's path, and the step looks for the file only when it runs.
    builder.append(std::make_unique<CheckedStep>([root = config.path, name = config.name,
                                                  &list = *builder.registry()] {
        const QString relative = QStringLiteral("data/ig_config.xml");
        // Neither read nor written through a link that leads out of the project.
        const tl::optional<QString> file =
            placeInsideRoot(root, relative, Fs::LastLink::Followed, "appendIgConfigReplacement");
        if (!file)
            return false;
        // Only the templates with image generation hold one: a missing file is left alone.
        const QFileInfo entry(*file);
        // A dangling link still counts as present, so it goes on to placement and rewriting.
        if (!entry.exists() && !entry.isSymLink())
            return true;
        // A file that does not parse is left alone too; one that is there but refused fails the
        // step. One the user changed keeps its place, the edited version going beside it.
        return rewriteProjectFile(root, relative, list, [&name](const QByteArray &content) {
            pugi::xml_document document;
            // Returning the content unchanged leaves the file as it was.
            if (!loadXmlBytes(document, content))
                return content;
            pugi::xml_attribute worldName =
                document.select_node("ig_config/databases/database/@world_name[1]").attribute();
            if (!worldName)
                return content;
            // It gets the project's name, not its default world; for example "Car" even when the
            // world is "Main".
            worldName.set_value(name.toUtf8().constData());
            return xmlBytes(document);
        });
    }));
}

void appendReconfigureDataTask(IProjectProcessingTask &builder, const Project &project,
                               const Config &config, const Sdk &sdk)
{
    for (AppTemplate appTemplate : config.appTemplates)
        appendReconfigureDataTask(builder, appTemplate, project, config, sdk);
}

void appendReconfigureDataTask(IProjectProcessingTask &builder, AppTemplate appTemplate,
                               const Project &project, const Config &config, const Sdk &sdk)
{
    Q_UNUSED(config)
    if (appTemplate != AppTemplate::Ig
        || project.getSdk().internalVersion > LAST_INTERNAL_VERSION_WITHOUT_IG_DATA
        || sdk.internalVersion <= LAST_INTERNAL_VERSION_WITHOUT_IG_DATA) {
        return;
    }
    builder.appendCopyFile(dataEntry(templateFolder(sdk, AppTemplate::Ig), "ig.bmount"),
                           "data/ig.bmount", PROJECT_DATA_TAG);
}

} // namespace Pr::Private
