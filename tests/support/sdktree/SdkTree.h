#pragma once

#include <project/Enums.h>
#include <project/Sdk.h>

#include <QFlags>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

// A fake installed engine SDK in a temporary folder: the folders that the SDK layout names, with
// the files that the content builders look for, as tiny text files, except the fixtures in
// tests/support/sdktree/templates: the IDE templates (real templates that their build tools can
// read once filled), the main folders' sources, the application templates' includes and sources,
// the documentation files (utils/project/xmldocs) and the editor and engine plugin templates with
// every plugin sample of the metadata (utils/editor_plugin/template, utils/plugin/template), all
// holding the placeholders their builders fill. bin/brs_x64 and bin/brk_x64
// are copies of quillory-fake-program. The full Linux SDKs of the local service hold the same tree
// with every part (tools/localservice/scripts/make-demo-archives.py, checked by
// tst_localservice_demodata): a file added here is added there in the same change.
namespace Fakes {

class SdkTree
{
public:
    // What the tree holds; each part can be left out.
    enum class Part {
        Engine = 0x1,     // engine library, its debug files, the "development" folder's copies
        Editor = 0x2,     // editor, editor core library, application launchers
        Headers = 0x4,    // include (with a link and a folder of links), extern (SDL), utils/natvis
        Libraries = 0x8,  // Qt, sound, VR, shader compiler, geodata
        UserBinaries = 0x10, // prebuilt applications and command-line tools
        CSharp = 0x20,    // wrapper library, assemblies, property generator
        Data = 0x40,      // data/core, data/scripts, data/editor2, the root mount file
        Templates = 0x80, // utils/project, source/apps, the plugin templates
        Migration = 0x100, // utils/upgrade and utils/upgrade_project
        Plugins = 0x200,  // the listed plugins in their generation's folders
        Samples = 0x400,  // the four samples lists with their folders (SdkSamples.h)
        // Every kind of plugin file of the generation for the listed plugins: from 54 on the
        // editor plugins, wheels of both precisions, a link leading out of the binaries folder
        // (to "outside.txt"), the data archive at 59 and later, the source, library and
        // documentation folders; up to 53 the outside vendors' files beside the shared "bin"
        // (some in "x64" below "bin" or "lib", or in "lib", some in two places; NuiDatabase).
        PluginKinds = 0x800,
        // "manifest" with a copy_configuration (COPY_MANIFEST) and the files it names.
        CopyManifest = 0x1000,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    struct Description
    {
        quint16 internalVersion = 56;
        QString version = QStringLiteral("2.19.1");
        Pr::Edition edition = Pr::Edition::Gantry;
        Parts parts = Parts(0x3ff);
        // bin/development with the release engine and assemblies.
        bool devFolder = true;
        bool packer = true;
        bool interpreter = true;
        // Data folders whose archive the SDK ships ready-made ("core" gives data/core.brk).
        QStringList shippedArchives;
        QStringList plugins = {QStringLiteral("Sql")};
        // The editor, the prebuilt applications and the launchers are copies of
        // quillory-fake-program, which records its runs.
        bool runnablePrograms = false;
        // Version folders of the project upgrade scripts (Migration part), each with a script and
        // a meta.xml that asks for the source patch only.
        QStringList sourceUpgrades;
        QVector<Pr::AppTemplate> templates = {Pr::AppTemplate::Empty, Pr::AppTemplate::EmptyDnc,
                                              Pr::AppTemplate::Ig, Pr::AppTemplate::Vr,
                                              Pr::AppTemplate::VrDnc};
    };

    explicit SdkTree(const Description &description);
    SdkTree();

    // The copy manifest of the CopyManifest part: a licence, a folder to create, a group tagged
    // "runtime" holding a folder to create, a file and a folder in it and a file tagged "docs",
    // and a Windows-only file.
    static const char COPY_MANIFEST[];

    // False when the folder or any file could not be made.
    bool isValid() const;
    // The SDK as a project refers to it: id "fake-sdk", the path, versions and edition.
    const Pr::Sdk &sdk() const;
    QString path() const;
    // A path below the SDK folder.
    QString filePath(const QString &relative) const;

private:
    QStringList entries(const Description &description) const;
    bool addRunnablePrograms(const Description &description);

    QTemporaryDir m_dir;
    Pr::Sdk m_sdk;
    bool m_valid = false;
};

} // namespace Fakes

Q_DECLARE_OPERATORS_FOR_FLAGS(Fakes::SdkTree::Parts)
