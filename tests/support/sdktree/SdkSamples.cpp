/*
 * Writes the samples part of a fake SDK below a given root. It makes the sample folders and files,
 * then writes a small picture for each section image, then the four samples lists as XML, and
 * finally copies the fake program in as the built "hello". The steps are chained with &&, so the
 * first failure stops the rest and the result is false.
 */
#include "SdkSamples.h"

#include <fakes/fs/FileTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QDir>
#include <QFile>

#include <algorithm>

namespace Fakes {
namespace {

// The C++ list has three samples. "hello" gets a folder and a built program, and "triangle" gets a
// folder with only a Makefile. "missing" names a path that addSdkSamples never creates and has no
// description element.
const char CPP_LIST[] = R"(<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="basics" title="Basics" image="source/samples/.meta/basics.png">
    <description>First steps</description>
    <sample type="cpp" name="hello" path="source/samples/hello">
      <title>Hello</title><description>Says hello</description><project>hello</project>
    </sample>
    <sample type="cpp" name="triangle" path="source/samples/triangle">
      <title>Triangle</title><description>Draws a triangle</description><project>triangle</project>
    </sample>
    <sample type="cpp" name="missing" path="source/samples/missing">
      <title>Missing</title><project>missing</project>
    </sample>
  </section>
</samples>
)";

// The C# list. Its project element names the .csproj file itself, unlike the bare project names in
// the C++ lists.
const char CS_LIST[] = R"(<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="basics" title="Basics" image="source/csharp/samples/.meta/basics.png">
    <sample type="csharp" name="cube" path="source/csharp/samples/cube">
      <title>Cube</title><description>Spins a cube</description><project>cube.csproj</project>
    </sample>
  </section>
</samples>
)";

// The script list has no project element. Its path ends in a file name inside the spin folder, and
// addSdkSamples puts spin.cpp beside that name.
const char SCRIPT_LIST[] = R"(<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="basics" title="Basics" image="data/samples/.meta/basics.png">
    <sample type="script" name="spin" path="data/samples/spin/spin">
      <title>Spin</title><description>Spins in script</description>
    </sample>
  </section>
</samples>
)";

const char THIRDPARTY_LIST[] = R"(<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="bridges" title="Bridges" image="source/samples/.meta/bridges.png">
    <sample type="cpp" name="bridge" path="source/samples/bridge">
      <title>Bridge</title><description>Talks to another library</description><project>bridge</project>
    </sample>
  </section>
</samples>
)";

// A one-pixel picture, so that the pages show the section pictures without a decoding warning.
const QByteArray PICTURE = QByteArray::fromRawData(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00"
    "\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x48\x98\x70\x00\x00\x03\x04\x01\xb1\x44\xa1\xa6\xfc\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    69);

// Every section image named by the four lists. Each one lies in a .meta folder that addSdkSamples
// passes to makeTree before writePictures runs.
const QStringList PICTURES = {
    QStringLiteral("source/samples/.meta/basics.png"),
    QStringLiteral("source/samples/.meta/bridges.png"),
    QStringLiteral("source/csharp/samples/.meta/basics.png"),
    QStringLiteral("data/samples/.meta/basics.png"),
};

// Writes content to root/relative, creating or truncating the file. The result is true only when
// the file opens and every byte is written, so a short write also counts as a failure.
bool writeFile(const QString &root, const QString &relative, const QByteArray &content)
{
    QFile file(QDir(root).filePath(relative));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool writePictures(const QString &root)
{
    // std::all_of stops at the first picture that fails, so later pictures are left unwritten.
    return std::all_of(PICTURES.cbegin(), PICTURES.cend(),
                       [&root](const QString &path) { return writeFile(root, path, PICTURE); });
}

} // namespace

bool addSdkSamples(const QString &root)
{
    // The three .meta entries end in a slash, unlike the file entries. The file entries give
    // "hello", "triangle", "bridge", "cube" and "spin" the files that their lists point at.
    const QStringList entries = {
        QStringLiteral("source/samples/.meta/"),
        QStringLiteral("source/csharp/samples/.meta/"),
        QStringLiteral("data/samples/.meta/"),
        QStringLiteral("source/samples/hello/CMakeLists.txt"),
        QStringLiteral("source/samples/hello/main.cpp"),
        QStringLiteral("source/samples/triangle/Makefile"),
        QStringLiteral("source/samples/bridge/CMakeLists.txt"),
        QStringLiteral("source/csharp/samples/cube/cube.csproj"),
        QStringLiteral("data/samples/spin/spin.cpp"),
    };
    // The order matters: makeTree has to run before the pictures and lists are written into its
    // .meta folders. installFakeProgram returns an empty path on failure, and the isEmpty check
    // turns that into false.
    return makeTree(root, entries) && writePictures(root)
        && writeFile(root, QStringLiteral("source/samples/.meta/meta.xml"), CPP_LIST)
        && writeFile(root, QStringLiteral("source/csharp/samples/.meta/meta.xml"), CS_LIST)
        && writeFile(root, QStringLiteral("data/samples/.meta/meta.xml"), SCRIPT_LIST)
        && writeFile(root, QStringLiteral("source/samples/.meta/meta_3rdparty.xml"), THIRDPARTY_LIST)
        && !installFakeProgram(QDir(root).filePath(QStringLiteral("source/samples/hello")),
                               QStringLiteral("hello"))
                .isEmpty();
}

} // namespace Fakes
