#pragma once

#include <project/Demo.h>

#include <QString>
#include <QTemporaryDir>

// A fake installed demo in a temporary folder, with its own sources and a build file for each
// build tool:
//   source/CMakeLists.txt, source/Makefile, source/<customApp>.vcxproj and
//     source/<customApp>.vcxproj.filters: the SDK fixtures' templates (tests/support/sdktree/
//     templates) under a first line that marks them as the demo's;
//   source/cmake/BrakmorCMakeVariables.cmake (the demo's stale copy) and source/sub/cmake/x.txt;
//   source/main.cpp and source/sub/Logic.h;
//   beside "source", for .NET: "<name>.csproj" and "main.csproj", each naming the demo's four
//     binaries ("<name>_x64", "<name>_x64d", "<name>_double_x64", "<name>_double_x64d", with
//     "main" in the second).
// The samples-pack variant's "source" holds CMakeLists.txt, Makefile, "<name>.vcxproj",
// "<name>.vcxproj.filters", "<name>.pro" and main.cpp, and no .NET files.
// With plugins, each gets its own binaries folder, bin/plugins/Brakmor/<plugin> with
// "libBrakmor<plugin>_plugin_x64.so", and a data file, data/plugins/Brakmor/<plugin>/demo.mat.
// With copyManifest, "manifest" holds COPY_MANIFEST, and the files it names are there, LICENSE.txt
// holding licence().
// Files not named above hold their own relative path.
namespace Fakes {

class DemoTree
{
public:
    struct Description
    {
        QString name = QStringLiteral("oil_rig");
        QString customApp = QStringLiteral("oil_rig");
        QString version = QStringLiteral("2.19.0");
        bool samplesPack = false;
        QStringList plugins;
        bool copyManifest = false;
    };

    // A licence whose destination the SDK's copy manifest names too, and a file tagged "demo".
    static const char COPY_MANIFEST[];

    explicit DemoTree(const Description &description);
    DemoTree();

    // False when the folder or any file could not be made.
    bool isValid() const;
    // The demo as a project refers to it: id "fake-demo", the name, version, customApp and path.
    const Pr::Demo &demo() const;
    QString path() const;
    // A path below the demo folder.
    QString filePath(const QString &relative) const;

    static QByteArray licence();
    // The first line of each build file the demo brings.
    static QByteArray demoMarker();

private:
    QTemporaryDir m_dir;
    Pr::Demo m_demo;
    bool m_valid = false;
};

} // namespace Fakes
