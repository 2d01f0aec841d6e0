#pragma once

#include <project/Enums.h>
#include <project/Sdk.h>

#include <QFlags>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

// A fake installed engine SDK in a temporary folder: the folders that the SDK layout names, with
// the files that the content builders look for, as tiny text files, except the IDE templates and
// the Qt main folder: real templates that their build tools can read once filled (the fixtures in
// tests/support/sdktree/templates). bin/brs_x64 and bin/brk_x64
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
        Headers = 0x4,    // include, extern (SDL), utils/natvis
        Libraries = 0x8,  // Qt, sound, VR, shader compiler, geodata
        UserBinaries = 0x10, // prebuilt applications and command-line tools
        CSharp = 0x20,    // wrapper library, assemblies, property generator
        Data = 0x40,      // data/core, data/scripts, data/editor2, the root mount file
        Templates = 0x80, // utils/project with the application and IDE templates, source/apps
        Migration = 0x100, // utils/upgrade and utils/upgrade_project
        Plugins = 0x200,  // the listed plugins in their generation's folders
        Samples = 0x400,  // the four samples lists with their folders (SdkSamples.h)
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
        // Version folders of the project upgrade scripts (Migration part), each with a script and
        // a meta.xml that asks for the source patch only.
        QStringList sourceUpgrades;
        QVector<Pr::AppTemplate> templates = {Pr::AppTemplate::Empty, Pr::AppTemplate::EmptyDnc,
                                              Pr::AppTemplate::Ig, Pr::AppTemplate::Vr,
                                              Pr::AppTemplate::VrDnc};
    };

    explicit SdkTree(const Description &description);
    SdkTree();

    // False when the folder or any file could not be made.
    bool isValid() const;
    // The SDK as a project refers to it: id "fake-sdk", the path, versions and edition.
    const Pr::Sdk &sdk() const;
    QString path() const;
    // A path below the SDK folder.
    QString filePath(const QString &relative) const;

private:
    QStringList entries(const Description &description) const;

    QTemporaryDir m_dir;
    Pr::Sdk m_sdk;
    bool m_valid = false;
};

} // namespace Fakes

Q_DECLARE_OPERATORS_FOR_FLAGS(Fakes::SdkTree::Parts)
