/*
 * Builds a fake engine SDK in a temporary folder from a Description. entries() collects relative
 * paths from the helper functions for each selected Part, removes duplicates and hands the list to
 * makeTree. The constructor then copies the template fixtures, writes the upgrade meta files,
 * installs the fake packer and interpreter, adds the samples, writes the copy manifest and
 * installs the runnable programs. Each of these steps runs only while m_valid is still true. Most
 * helpers build names with engineNames, decorated and inFolder, and internalVersion chooses
 * between the layouts of different SDK generations.
 */
#include "SdkTree.h"

#include "SdkSamples.h"

#include <fakes/fs/FileTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QDir>

#include <algorithm>

namespace Fakes {

namespace {

// The empty string stands for the plain precision, so every base gets names both without and with
// "_double".
const QStringList PRECISIONS = {QString(), QStringLiteral("_double")};

// Release and debug names of an engine-style binary in both precisions: base, "_double" or not,
// "_x64", "d" or not.
QStringList engineNames(const QString &base)
{
    QStringList names;
    // Precision is the outer loop. For example, "Editor" gives Editor_x64, Editor_x64d,
    // Editor_double_x64 and Editor_double_x64d, in that order.
    for (const QString &precision : PRECISIONS)
        names << base + precision + "_x64" << base + precision + "_x64d";
    return names;
}

// Fills the %1 of format with each name in turn. For example, "lib%1.so" turns "Brakmor_x64" into
// "libBrakmor_x64.so".
QStringList decorated(const QStringList &names, const QString &format)
{
    QStringList files;
    for (const QString &name : names)
        files << format.arg(name);
    return files;
}

// Joins the folder and each file with a single slash. The folder is therefore given without a
// trailing slash, as every caller here does.
QStringList inFolder(const QString &folder, const QStringList &files)
{
    QStringList paths;
    for (const QString &file : files)
        paths << folder + "/" + file;
    return paths;
}

// Maps a template to its folder name under utils/project/template. IgVr falls through to an empty
// string, and templateFiles skips empty names.
QString templateFolder(Pr::AppTemplate appTemplate)
{
    switch (appTemplate) {
    case Pr::AppTemplate::Empty:
        return QStringLiteral("default");
    case Pr::AppTemplate::EmptyDnc:
        return QStringLiteral("csharp_default");
    case Pr::AppTemplate::Ig:
        return QStringLiteral("ig");
    case Pr::AppTemplate::Vr:
        return QStringLiteral("vr");
    case Pr::AppTemplate::VrDnc:
        return QStringLiteral("csharp_vr");
    case Pr::AppTemplate::IgVr:
        break;
    }
    return {};
}

QStringList engineFiles(const SdkTree::Description &description)
{
    QStringList files = inFolder("bin", decorated(engineNames("Brakmor"), "lib%1.so"));
    files << inFolder("bin", decorated(engineNames("Brakmor"), "lib%1.debug.so"));
    // With devFolder, bin/development gets only the two release names, without the "d" suffix, in
    // both kinds of file. For example, this gives bin/development/libBrakmor_double_x64.debug.so.
    if (description.devFolder) {
        const QStringList release = {"Brakmor_x64", "Brakmor_double_x64"};
        files << inFolder("bin/development", decorated(release, "lib%1.so"))
              << inFolder("bin/development", decorated(release, "lib%1.debug.so"));
    }
    return files;
}

QStringList editorFiles()
{
    // The Editor and launcher programs stay bare names in bin, while EditorCore becomes libraries,
    // for example bin/libEditorCore_x64d.so.
    return inFolder("bin", engineNames("Editor") + decorated(engineNames("EditorCore"), "lib%1.so")
                               + QStringList{"ApplicationLauncher_x64", "ApplicationLauncher_x64d"});
}

QStringList headerFiles()
{
    // Links as SDKs ship them: a header under a second name, and a folder of links that lead
    // back into the headers; the project gets them as links.
    return {"include/Brakmor.h", "include/BrakmorEngine.h", "include/Brakmor.hpp -> ./Brakmor.h",
            "include/links/Brakmor.h -> ../Brakmor.h", "include/links/Engine.h -> ../BrakmorEngine.h",
            "extern/include/SDL2/SDL.h", "extern/lib/windows/x64/SDL2.lib", "utils/natvis/Brakmor.natvis"};
}

// internalVersion picks the library generation. At 58 and later the SDK gets Qt 6 and the TLS
// backend; earlier versions get Qt 5 with DBus. At 55 and later the VR library is added, and from
// 54 the file names of dxcompiler and NCSEcw change. For example, the default of 56 gives Qt 5,
// the VR library, libdxcompiler.so and libNCSEcw.so.5.5.
QStringList libraryFiles(const SdkTree::Description &description)
{
    const quint16 version = description.internalVersion;
    QStringList files = {"bin/platforms/libqxcb.so", "bin/imageformats/libqjpeg.so",
                         "bin/styles/libqfusion.so", "bin/qt.conf", "bin/libpng12.so.0",
                         "lib/x64/libopenal.so"};
    if (version >= 58) {
        files << "bin/tls/libqopensslbackend.so"
              << inFolder("bin", {"libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6",
                                  "libQt6Network.so.6", "libQt6Concurrent.so.6", "libQt6OpenGL.so.6"});
    } else {
        files << inFolder("bin", {"libQt5Core.so.5", "libQt5Gui.so.5", "libQt5Widgets.so.5",
                                  "libQt5Network.so.5", "libQt5Concurrent.so.5", "libQt5DBus.so.5"});
    }
    if (version >= 55)
        files << "lib/libVarjoLib.so";
    files << (version >= 54 ? "bin/libdxcompiler.so" : "bin/libdxcompiler.so.3.7");
    files << "bin/gdaldata/gcs.csv" << "bin/gdal3data/header.dxf" << "bin/gdal3plugins/readme.txt"
          << "bin/gdaldata_ferrow/gcs.csv" << "lib/libgdal.so" << "lib/libgdal.so.20.1.0"
          << "lib/libgdal3.so" << "lib/libgdal_ferrow.so" << "lib/libssl.so.1.0.0"
          << "lib/libcrypto.so.1.0.0" << "lib/gdalplugins/gdal_ECW_JP2ECW.so"
          << (version >= 54 ? "lib/libNCSEcw.so.5.5" : "lib/libNCSEcw.so.5.4.0");
    return files;
}

QStringList userBinaryFiles()
{
    QStringList names;
    // Seven bases, each with the four names from engineNames, give 28 bare programs in bin.
    for (const QString &base : QStringList{"main", "main_sdl", "main_qt", "main_csharp", "BuildTool",
                                "RuntimesGenerator", "FerrowNode"})
        names << engineNames(base);
    return inFolder("bin", names);
}

QStringList csharpFiles(const SdkTree::Description &description)
{
    // At internal version 48 and below, the assembly and the property generator use their "core"
    // names. The native lib%1.so library keeps the BrakmorSharp name in every version.
    const bool core = description.internalVersion <= 48;
    const QString assembly = core ? "BrakmorSharpCore" : "BrakmorSharp";
    const QString tool = core ? "cspropgen_core" : "cspropgen";
    QStringList files = decorated(engineNames("BrakmorWrapper"), "lib%1.so")
                        + decorated(engineNames(assembly), "%1.dll")
                        + decorated(engineNames(assembly), "%1.deps.json")
                        + decorated(engineNames("BrakmorSharp"), "lib%1.so");
    // Three extensions times four names give twelve generator files, for example
    // cspropgen_double_x64d.runtimeconfig.json.
    for (const QString &extension : QStringList{"dll", "deps.json", "runtimeconfig.json"})
        files << decorated(engineNames(tool), "%1." + extension);
    QStringList paths = inFolder("bin", files);
    if (description.devFolder) {
        // bin/development gets only the release assemblies and their deps files, which matches the
        // development copies made in engineFiles.
        paths << inFolder("bin/development",
                          decorated({assembly + "_x64", assembly + "_double_x64"}, "%1.dll")
                              + decorated({assembly + "_x64", assembly + "_double_x64"}, "%1.deps.json"));
    }
    return paths;
}

QStringList dataFiles(const SdkTree::Description &description)
{
    QStringList files = {"data/core/materials/base.mat", "data/core/shaders/common.h",
                         "data/scripts/system/main.brs", "data/editor2/layouts/default.layout",
                         "data/root_mount.bmount"};
    // Each shipped archive name becomes data/<name>.brk. For example, "core" gives data/core.brk.
    for (const QString &name : description.shippedArchives)
        files << "data/" + name + ".brk";
    return files;
}

QStringList templateFiles(const SdkTree::Description &description)
{
    QStringList files;
    // Every template that has a folder gets the same eight data files. Ig and Vr also get their
    // own main programs.
    for (Pr::AppTemplate appTemplate : description.templates) {
        const QString folder = templateFolder(appTemplate);
        if (folder.isEmpty())
            continue;
        const QString root = "utils/project/template/" + folder;
        files << inFolder(root + "/data", {"project.world", "project.world.meta", "project.brs",
                                           "project.brs.meta", "root_mount.bmount", "guids.db",
                                           "shader_d3d11.cache", "materials/sky.mat"});
        if (appTemplate == Pr::AppTemplate::Ig) {
            files << root + "/ig_data/ig_config.xml" << root + "/data/ig.bmount"
                  << inFolder(root + "/bin", engineNames("main_ig"));
            // From 54 on, the IG editor plugin sits in bin/plugins/Brakmor/IG under all four
            // names. Earlier versions split it into release and debug folders, with the debug
            // names ending in "d".
            if (description.internalVersion >= 54) {
                files << inFolder(root + "/bin/plugins/Brakmor/IG",
                                  decorated(engineNames("BrakmorIG_editorplugin"), "lib%1.so"));
            } else {
                files << root + "/bin/editor/libIGEditorPlugin_x64.so"
                      << root + "/bin/editor/libIGEditorPlugin_double_x64.so"
                      << root + "/bin/editor_debug/libIGEditorPlugin_x64d.so"
                      << root + "/bin/editor_debug/libIGEditorPlugin_double_x64d.so";
            }
        } else if (appTemplate == Pr::AppTemplate::Vr) {
            files << inFolder(root + "/bin", engineNames("main_vr"));
        }
    }
    // These application sources are added once, whichever templates are listed and even when the
    // list is empty.
    files << "source/apps/common/AppLogic.cpp" << "source/apps/main/main.cpp"
          << "source/apps/main_sdl/main.cpp"
          << "source/csharp/apps/main/Program.cs" << "source/apps/features/README.txt";
    return files;
}

// The fixtures beside this file: the IDE templates, the main folders' sources, the application
// templates' includes and sources, the documentation files and the plugin templates; an
// application template's files only when the tree has that template.
QStringList templateFixtures(const SdkTree::Description &description)
{
    // Only the five templates that have folders are checked. Each one missing from the description
    // becomes a folder prefix whose fixtures are left out.
    const QString templatesFolder = QStringLiteral("utils/project/template/");
    QStringList left;
    for (Pr::AppTemplate appTemplate : {Pr::AppTemplate::Empty, Pr::AppTemplate::EmptyDnc,
                                        Pr::AppTemplate::Ig, Pr::AppTemplate::Vr, Pr::AppTemplate::VrDnc}) {
        if (!description.templates.contains(appTemplate))
            left << templatesFolder + templateFolder(appTemplate) + "/";
    }
    QStringList files;
    // Entries ending in "/" are skipped, so only files are copied. Any file that starts with a
    // left-out template's prefix is dropped.
    for (const QString &file : listTree(QStringLiteral(QUILLORY_SDKTREE_TEMPLATES))) {
        const auto isLeft = [&file](const QString &folder) { return file.startsWith(folder); };
        if (!file.endsWith('/') && std::none_of(left.cbegin(), left.cend(), isLeft))
            files << file;
    }
    return files;
}

// Copies each fixture, as a relative path, from the fixture folder to the same relative path below
// root. An empty or unreadable fixture counts as a failure and stops the copy.
bool copyFixtures(const QString &root, const QStringList &files)
{
    const QDir fixtures(QStringLiteral(QUILLORY_SDKTREE_TEMPLATES));
    return std::all_of(files.cbegin(), files.cend(), [&](const QString &file) {
        const QByteArray content = readFile(fixtures.filePath(file));
        return !content.isEmpty() && writeFile(QDir(root).filePath(file), content);
    });
}

// The meta.xml content for each source-upgrade version. It asks only for a migration of type
// "source".
const QByteArray SOURCE_UPGRADE_META = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                       "<meta>\n"
                                       "  <migration type=\"source\"/>\n"
                                       "</meta>\n";

QString sourceUpgradeFolder(const QString &version)
{
    return "utils/upgrade_project/" + version;
}

// These are fixed scripts, plus one source.brs for each listed version. For example, "2.19" gives
// utils/upgrade_project/2.19/source.brs.
QStringList migrationFiles(const SdkTree::Description &description)
{
    QStringList files = {"utils/upgrade/upgrade.brs", "utils/upgrade/notes.txt",
                         "utils/upgrade/2.7/step.brs", "utils/upgrade/2.8/step.brs",
                         "utils/upgrade/2.10/step.brs", "utils/upgrade/brs_2.5.0.1_x64",
                         "utils/upgrade_project/upgrade.brs"};
    for (const QString &version : description.sourceUpgrades)
        files << sourceUpgradeFolder(version) + "/source.brs";
    return files;
}

// The constructor calls this after makeTree, whose entries already include each version's
// source.brs.
bool writeSourceUpgradeMeta(const QString &root, const QStringList &versions)
{
    return std::all_of(versions.cbegin(), versions.cend(), [&](const QString &version) {
        return writeFile(QDir(root).filePath(sourceUpgradeFolder(version) + "/meta.xml"),
                         SOURCE_UPGRADE_META);
    });
}

QStringList pluginFiles(const SdkTree::Description &description)
{
    QStringList files;
    for (const QString &plugin : description.plugins) {
        // From 54 on, each plugin gets its own folder and a "_plugin" library, prefixed with
        // "Brakmor" unless the name already starts with it. For example, "Sql" gives
        // bin/plugins/Brakmor/Sql/libBrakmorSql_plugin_x64.so. Earlier versions put libSql_x64.so
        // straight into bin.
        if (description.internalVersion >= 54) {
            const QString name = plugin.startsWith("Brakmor") ? plugin : "Brakmor" + plugin;
            files << inFolder("bin/plugins/Brakmor/" + plugin,
                              decorated(engineNames(name + "_plugin"), "lib%1.so"));
        } else {
            files << inFolder("bin", decorated(engineNames(plugin), "lib%1.so"));
        }
        // The material file uses the lower-case plugin name. For example, "Sql" gives
        // data/plugins/Brakmor/Sql/sql.mat.
        files << "data/plugins/Brakmor/" + plugin + "/" + plugin.toLower() + ".mat"
              << "include/plugins/Brakmor/" + plugin + "/" + plugin + ".h";
    }
    return files;
}

// Wheels are named "<name>-<version>-<precision>-<python>-<abi>-<platform>.whl".
QStringList pluginFolderFiles(const QString &plugin, quint16 internalVersion)
{
    const QString name = plugin.startsWith("Brakmor") ? plugin : "Brakmor" + plugin;
    const QString bin = "bin/plugins/Brakmor/" + plugin;
    // The %1 is left in for the precision, which the next statement fills in. For example, "Sql"
    // gives bin/plugins/Brakmor/Sql/python/brakmor_sql-1.0-float-py3-none-any.whl.
    const QString wheel = bin + "/python/brakmor_" + plugin.toLower() + "-1.0-%1-py3-none-any.whl";
    QStringList files = inFolder(bin, decorated(engineNames(name + "_editorplugin"), "lib%1.so"));
    // The link climbs four levels from the plugin folder in bin/plugins/Brakmor to the SDK root.
    // pluginKindFiles puts outside.txt there.
    files << wheel.arg("float") << wheel.arg("double") << bin + "/outside.txt -> ../../../../outside.txt"
          << "source/plugins/Brakmor/" + plugin + "/" + plugin + ".cpp"
          << "lib/plugins/Brakmor/" + plugin + "/lib" + plugin + ".a"
          << "docs/plugins/Brakmor/" + plugin + "/index.html";
    if (internalVersion >= 59)
        files << "data/plugins/Brakmor/" + plugin + ".brk";
    return files;
}

// The outside vendors' files of the shared-bin generations, wherever the SDKs kept them.
QStringList vendorFiles()
{
    return {"bin/steam_appid.txt", "bin/libsteam_api.so", "lib/x64/libsdkencryptedappticket.so",
            "bin/fmod.dll", "lib/x64/fmodL.dll", "bin/x64/fmodstudio.dll", "lib/fsbank.dll",
            "bin/libHLA.so", "lib/x64/libHLA.so", "lib/x64/libFedTime.so", "bin/x64/libCERTI.so",
            "lib/libRTI-NG.so", "bin/libHLA.so.3", "lib/x64/libFedTime.so.1", "bin/x64/libCERTI.so.3",
            "lib/libRTI-NG.so.1", "bin/libkdis.so.0", "bin/libkdisd.so.0", "bin/libkdis.so",
            "bin/libkdisd.so", "bin/Kinect20.Face.dll", "bin/NuiDatabase/face.db"};
}

QStringList pluginKindFiles(const SdkTree::Description &description)
{
    // Versions 53 and below get the vendor files only, with no plugin folders, whatever plugins
    // are listed.
    if (description.internalVersion <= 53)
        return vendorFiles();
    // outside.txt at the root is the target of each plugin folder's link.
    QStringList files = {"outside.txt"};
    for (const QString &plugin : description.plugins)
        files << pluginFolderFiles(plugin, description.internalVersion);
    return files;
}

QStringList copyManifestFiles()
{
    return {"LICENSE.txt", "runtime/engine.cfg", "runtime/shaders/sky.hlsl", "README.txt",
            "bin/windows_only.dll"};
}

} // namespace

// Each file it names, and the runtime/shaders folder, have an entry in copyManifestFiles. The
// "logs" folder is only named to be created.
const char SdkTree::COPY_MANIFEST[] = R"(<?xml version="1.0" encoding="utf-8"?>
<manifest>
  <resource>sdk</resource>
  <copy_configuration>
    <license>LICENSE.txt</license>
    <create_dir>logs</create_dir>
    <group tag="runtime">
      <create_dir>runtime</create_dir>
      <file>runtime/engine.cfg</file>
      <dir>runtime/shaders</dir>
      <file tag="docs">README.txt</file>
    </group>
    <file platform="windows">bin/windows_only.dll</file>
  </copy_configuration>
</manifest>
)";

// Delegates with a default Description: internal version 56, parts 0x3ff (Engine through Plugins)
// and all five templates. This default leaves out Samples, PluginKinds and CopyManifest.
SdkTree::SdkTree()
    : SdkTree(Description())
{
}

// Each step after makeTree runs only while m_valid is still true. The first failure therefore
// leaves the later parts unmade and makes isValid false.
SdkTree::SdkTree(const Description &description)
{
    m_sdk.id = QStringLiteral("fake-sdk");
    m_sdk.name = QStringLiteral("Fake SDK");
    m_sdk.version = description.version;
    m_sdk.internalVersion = description.internalVersion;
    m_sdk.edition = description.edition;
    m_sdk.path = m_dir.path();
    // "bin/" is always in the list, so bin exists even when no selected part puts files there.
    m_valid = m_dir.isValid() && makeTree(m_dir.path(), entries(description) << "bin/");
    if (m_valid && (description.parts & Part::Templates))
        m_valid = copyFixtures(m_dir.path(), templateFixtures(description));
    if (m_valid && (description.parts & Part::Migration))
        m_valid = writeSourceUpgradeMeta(m_dir.path(), description.sourceUpgrades);
    // The packer and interpreter are installed as programs in bin. installFakeProgram first
    // removes any file of the same name.
    if (m_valid && description.packer)
        m_valid = !installFakeProgram(filePath("bin"), "brk_x64").isEmpty();
    if (m_valid && description.interpreter)
        m_valid = !installFakeProgram(filePath("bin"), "brs_x64").isEmpty();
    if (m_valid && (description.parts & Part::Samples))
        m_valid = addSdkSamples(m_dir.path());
    if (m_valid && (description.parts & Part::CopyManifest))
        m_valid = writeFile(filePath("manifest"), COPY_MANIFEST);
    // This runs last, so the fake copies replace the tiny files that makeTree made under the same
    // names in bin.
    if (m_valid && description.runnablePrograms)
        m_valid = addRunnablePrograms(description);
}

bool SdkTree::isValid() const
{
    return m_valid;
}

const Pr::Sdk &SdkTree::sdk() const
{
    return m_sdk;
}

QString SdkTree::path() const
{
    return m_dir.path();
}

QString SdkTree::filePath(const QString &relative) const
{
    // For example, filePath("bin") gives "<temporary folder>/bin".
    return QDir(m_dir.path()).filePath(relative);
}

QStringList SdkTree::entries(const Description &description) const
{
    QStringList files;
    const Parts parts = description.parts;
    if (parts & Part::Engine)
        files << engineFiles(description);
    if (parts & Part::Editor)
        files << editorFiles();
    if (parts & Part::Headers)
        files << headerFiles();
    if (parts & Part::Libraries)
        files << libraryFiles(description);
    if (parts & Part::UserBinaries)
        files << userBinaryFiles();
    if (parts & Part::CSharp)
        files << csharpFiles(description);
    if (parts & Part::Data)
        files << dataFiles(description);
    if (parts & Part::Templates)
        files << templateFiles(description);
    if (parts & Part::Migration)
        files << migrationFiles(description);
    if (parts & Part::Plugins)
        files << pluginFiles(description);
    if (parts & Part::PluginKinds)
        files << pluginKindFiles(description);
    if (parts & Part::CopyManifest)
        files << copyManifestFiles();
    // Duplicates are dropped, so a path listed by two parts reaches makeTree once.
    files.removeDuplicates();
    return files;
}

// Only programs from the selected Editor and UserBinaries parts are installed. With neither part
// selected the list is empty and all_of returns true.
bool SdkTree::addRunnablePrograms(const Description &description)
{
    QStringList programs;
    if (description.parts & Part::Editor)
        programs << engineNames("Editor") << "ApplicationLauncher_x64" << "ApplicationLauncher_x64d";
    if (description.parts & Part::UserBinaries)
        programs << engineNames("main") << engineNames("main_sdl") << engineNames("main_qt");
    // all_of stops at the first program that cannot be installed.
    return std::all_of(programs.cbegin(), programs.cend(), [this](const QString &program) {
        return !installFakeProgram(filePath("bin"), program).isEmpty();
    });
}

} // namespace Fakes
