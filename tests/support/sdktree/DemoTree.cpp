/*
 * Builds a fake installed demo in a temporary folder. The constructor fills the Pr::Demo record,
 * then writes the plain files, the plugin files and the optional manifest with its licence. Last
 * it writes the build files made from the SDK template fixtures, each with demoMarker() as its
 * first line. Every step is chained with &&, so m_valid turns false at the first failure and no
 * later file is written.
 */
#include "DemoTree.h"

#include <fakes/fs/FileTree.h>

#include <QDir>

#include <utility>
#include <vector>

namespace Fakes {

namespace {

// The SDK fixture each of the demo's build files starts from.
const char DEMO_CMAKE_TEMPLATE[] = "utils/project/ide/CMake/CMakeLists.txt";
const char DEMO_MAKE_TEMPLATE[] = "utils/project/ide/GNUmake/Makefile";
const char DEMO_VCXPROJ_TEMPLATE[] = "utils/project/ide/VSCpp/BrakmorApp.vcxproj";
const char DEMO_QMAKE_TEMPLATE[] = "utils/project/ide/QMakeCpp/BrakmorApp.pro";
const char DEMO_CSPROJ_TEMPLATE[] = "utils/project/ide/VSCSharpCore/main.csproj";

// Reads a template from the folder that QUILLORY_SDKTREE_TEMPLATES names, resolving the relative
// path against it.
QByteArray demoFixture(const char *relative)
{
    return readFile(QDir(QStringLiteral(QUILLORY_SDKTREE_TEMPLATES)).filePath(relative));
}

QByteArray markedAsDemo(const QByteArray &content, const QByteArray &commentStart,
                        const QByteArray &commentEnd = {})
{
    // Puts the marker on its own first line inside the file type's comment syntax: with "<!-- "
    // and " -->" the file starts "<!-- " + demoMarker() + " -->" and a newline, followed by the
    // original content.
    return commentStart + DemoTree::demoMarker() + commentEnd + "\n" + content;
}

// The demo's .NET project names its four binaries after the given base, as the demos do.
QByteArray demoCsproj(const QString &base)
{
    QByteArray content = demoFixture(DEMO_CSPROJ_TEMPLATE);
    // For base "oil_rig" this gives
    // "oil_rig_x64;oil_rig_x64d;oil_rig_double_x64;oil_rig_double_x64d".
    const QByteArray names = QStringLiteral("%1_x64;%1_x64d;%1_double_x64;%1_double_x64d")
                                 .arg(base)
                                 .toUtf8();
    // QByteArray::replace changes every <PropertyGroup> opening, so each group in the fixture gets
    // the DemoBinaries line.
    content.replace("<PropertyGroup>",
                    "<PropertyGroup>\n    <DemoBinaries>" + names + "</DemoBinaries>");
    return markedAsDemo(content, "<!-- ", " -->");
}

using DemoFiles = std::vector<std::pair<QString, QByteArray>>;

DemoFiles demoBuildFiles(const DemoTree::Description &description)
{
    // The .vcxproj files are named after the demo in a samples pack and after customApp otherwise.
    const QString vcxprojBase = description.samplesPack ? description.name : description.customApp;
    DemoFiles files = {
        {"source/CMakeLists.txt", markedAsDemo(demoFixture(DEMO_CMAKE_TEMPLATE), "# ")},
        {"source/Makefile", markedAsDemo(demoFixture(DEMO_MAKE_TEMPLATE), "# ")},
        {"source/" + vcxprojBase + ".vcxproj",
         markedAsDemo(demoFixture(DEMO_VCXPROJ_TEMPLATE), "<!-- ", " -->")},
        {"source/" + vcxprojBase + ".vcxproj.filters",
         markedAsDemo("<Project ToolsVersion=\"4.0\"/>\n", "<!-- ", " -->")},
    };
    if (description.samplesPack) {
        // Only the samples-pack variant gets a .pro project; the other variant gets the two
        // .csproj files beside "source", not inside it.
        files.emplace_back("source/" + description.name + ".pro",
                           markedAsDemo(demoFixture(DEMO_QMAKE_TEMPLATE), "# "));
    } else {
        files.emplace_back(description.name + ".csproj", demoCsproj(description.name));
        files.emplace_back("main.csproj", demoCsproj(QStringLiteral("main")));
    }
    return files;
}

QStringList demoPlainFiles(const DemoTree::Description &description)
{
    QStringList files = {"source/main.cpp"};
    // Only the demo that is not from a samples pack has the nested header and the cmake files.
    if (!description.samplesPack) {
        files << "source/sub/Logic.h" << "source/cmake/BrakmorCMakeVariables.cmake"
              << "source/sub/cmake/x.txt";
    }
    return files;
}

QStringList demoPluginFiles(const DemoTree::Description &description)
{
    QStringList files;
    for (const QString &plugin : description.plugins) {
        // The binary gets the "Brakmor" prefix only once: plugin "Water" and plugin "BrakmorWater"
        // both give libBrakmorWater_plugin_x64.so, while the folder keeps the plugin name as
        // given.
        const QString name = plugin.startsWith("Brakmor") ? plugin : "Brakmor" + plugin;
        files << "bin/plugins/Brakmor/" + plugin + "/lib" + name + "_plugin_x64.so"
              << "data/plugins/Brakmor/" + plugin + "/demo.mat";
    }
    // demo_notes.txt is the file COPY_MANIFEST tags "demo", so it exists whenever the manifest
    // does.
    if (description.copyManifest)
        files << "demo_notes.txt";
    return files;
}

} // namespace

const char DemoTree::COPY_MANIFEST[] = R"(<?xml version="1.0" encoding="utf-8"?>
<manifest>
  <copy_configuration>
    <license>LICENSE.txt</license>
    <file tag="demo">demo_notes.txt</file>
  </copy_configuration>
</manifest>
)";

DemoTree::DemoTree()
    : DemoTree(Description())
{
}

DemoTree::DemoTree(const Description &description)
{
    // The id is fixed; every other field comes from the description, and path is the temporary
    // folder.
    m_demo.id = QStringLiteral("fake-demo");
    m_demo.name = description.name;
    m_demo.version = description.version;
    m_demo.customApp = description.customApp;
    m_demo.fromSamplesPack = description.samplesPack;
    m_demo.path = m_dir.path();
    m_demo.plugins = description.plugins;
    m_valid = m_dir.isValid() && makeTree(m_dir.path(), demoPlainFiles(description))
              && makeTree(m_dir.path(), demoPluginFiles(description))
              && (!description.copyManifest
                  || (writeFile(filePath("manifest"), COPY_MANIFEST)
                      && writeFile(filePath("LICENSE.txt"), licence())));
    for (const auto &[file, content] : demoBuildFiles(description))
        m_valid = m_valid && content.size() > 20 && writeFile(filePath(file), content);
}

bool DemoTree::isValid() const
{
    return m_valid;
}

const Pr::Demo &DemoTree::demo() const
{
    return m_demo;
}

QString DemoTree::path() const
{
    return m_dir.path();
}

QString DemoTree::filePath(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

// Written to LICENSE.txt only when copyManifest is set.
QByteArray DemoTree::licence()
{
    return QByteArrayLiteral("The demo's own licence.\n");
}

// Every build file made here starts with this text inside a comment.
QByteArray DemoTree::demoMarker()
{
    return QByteArrayLiteral("The demo's own build file.");
}

} // namespace Fakes
