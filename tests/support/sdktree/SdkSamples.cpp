#include "SdkSamples.h"

#include <fakes/fs/FileTree.h>
#include <fakes/standins/FakeProgram.h>

#include <QDir>
#include <QFile>

namespace Fakes {
namespace {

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

const char CS_LIST[] = R"(<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="basics" title="Basics" image="source/csharp/samples/.meta/basics.png">
    <sample type="csharp" name="cube" path="source/csharp/samples/cube">
      <title>Cube</title><description>Spins a cube</description><project>cube.csproj</project>
    </sample>
  </section>
</samples>
)";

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

bool writeList(const QString &root, const QString &relative, const char *content)
{
    QFile file(QDir(root).filePath(relative));
    return file.open(QIODevice::WriteOnly) && file.write(content) == qint64(qstrlen(content));
}

} // namespace

bool addSdkSamples(const QString &root)
{
    const QStringList entries = {
        QStringLiteral("source/samples/.meta/basics.png"),
        QStringLiteral("source/samples/.meta/bridges.png"),
        QStringLiteral("source/samples/hello/CMakeLists.txt"),
        QStringLiteral("source/samples/hello/main.cpp"),
        QStringLiteral("source/samples/triangle/Makefile"),
        QStringLiteral("source/samples/bridge/CMakeLists.txt"),
        QStringLiteral("source/csharp/samples/.meta/basics.png"),
        QStringLiteral("source/csharp/samples/cube/cube.csproj"),
        QStringLiteral("data/samples/.meta/basics.png"),
        QStringLiteral("data/samples/spin/spin.cpp"),
    };
    return makeTree(root, entries)
        && writeList(root, QStringLiteral("source/samples/.meta/meta.xml"), CPP_LIST)
        && writeList(root, QStringLiteral("source/csharp/samples/.meta/meta.xml"), CS_LIST)
        && writeList(root, QStringLiteral("data/samples/.meta/meta.xml"), SCRIPT_LIST)
        && writeList(root, QStringLiteral("source/samples/.meta/meta_3rdparty.xml"), THIRDPARTY_LIST)
        && !installFakeProgram(QDir(root).filePath(QStringLiteral("source/samples/hello")),
                               QStringLiteral("hello"))
                .isEmpty();
}

} // namespace Fakes
