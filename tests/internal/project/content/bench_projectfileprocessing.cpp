// The filling of build files on the worker thread. First a CMake list whose "source" folder holds
// an in-source build of about 20,000 files, against listing the same sources with the standard
// tools: find source -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | sort. Then the
// twelve replacements of a Visual Studio C++ project of 1 MB. Prints the median of several runs
// and the ratio.

#include <project/content/ProjectFiles.h>
#include <project/processing/PlacedFiles.h>

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int BUILD_FILES = 20000;
constexpr int SOURCES = 200;
constexpr int RUNS = 7;
constexpr int PROJECT_BYTES = 1 << 20;

// The project's own sources and, below "build", what a build leaves: object and dependency files,
// generated sources and the build tool's own files.
bool makeSourceTree(const QString &source)
{
    for (int i = 0; i < SOURCES; ++i) {
        const QString folder = QStringLiteral("%1/module%2").arg(source).arg(i / 20);
        if (!Fakes::writeFile(QStringLiteral("%1/unit%2.cpp").arg(folder).arg(i), "int x;\n")
            || !Fakes::writeFile(QStringLiteral("%1/unit%2.h").arg(folder).arg(i), "#pragma once\n"))
            return false;
    }
    const QStringList kinds = {"o", "d", "make", "cmake", "txt", "cpp", "h", "json"};
    for (int i = 0; i < BUILD_FILES; ++i) {
        const QString folder = QStringLiteral("%1/build/CMakeFiles/target%2.dir/module%3")
                                   .arg(source)
                                   .arg(i / 2000)
                                   .arg((i / 100) % 20);
        if (i % 100 == 0 && !QDir().mkpath(folder))
            return false;
        QFile file(QStringLiteral("%1/file%2.%3").arg(folder).arg(i).arg(kinds.at(i % kinds.size())));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(32 + i % 256, 'b')) < 0)
            return false;
    }
    return true;
}

// A Visual Studio C++ project of the template with an item group that brings it to 1 MB.
QByteArray largeProject(const QByteArray &templateText)
{
    QByteArray items;
    for (int i = 0; items.size() + templateText.size() < PROJECT_BYTES; ++i)
        items += QStringLiteral("    <None Include=\"assets\\folder%1\\file%2.dat\" />\n").arg(i / 100).arg(i).toUtf8();
    QByteArray project = templateText;
    return project.replace("</Project>", "  <ItemGroup>\n" + items + "  </ItemGroup>\n</Project>");
}

qint64 threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// The medians of the runs' wall time and of this thread's processor time, in microseconds; -1
// when a run failed. A busy machine stretches the first, hardly the second. The preparation runs
// before each run and is not timed.
struct Times
{
    qint64 wall = -1;
    qint64 cpu = -1;
};

Times medianMicroseconds(const std::function<bool()> &prepare, const std::function<bool()> &run)
{
    std::vector<qint64> walls;
    std::vector<qint64> cpus;
    for (int i = 0; i < RUNS; ++i) {
        if (!prepare())
            return {};
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuStart = threadCpuMicroseconds();
        if (!run())
            return {};
        cpus.push_back(threadCpuMicroseconds() - cpuStart);
        walls.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

QString milliseconds(qint64 microseconds)
{
    return QString::number(double(microseconds) / 1000.0, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    Fakes::ConfigFile configFile;
    const Fakes::FileSystem fs(configFile);
    const Fakes::SdkTree sdk;
    QTemporaryDir root;
    const QString source = root.filePath("source");
    if (!sdk.isValid() || !root.isValid() || !makeSourceTree(source)) {
        out << "tree generation failed\n";
        return 1;
    }

    Pr::Config config;
    config.name = "Bench";
    config.appApi = Pr::AppApi::Cpp_CMake;
    const QString lists = QDir(source).filePath("CMakeLists.txt");
    const QByteArray listsTemplate = Fakes::readFile(sdk.filePath("utils/project/ide/CMake/CMakeLists.txt"));
    const auto restoreLists = [&] { return Fakes::writeFile(lists, listsTemplate); };
    const auto fill = [&] {
        Pr::Private::FileList list;
        Pr::Private::processProjectFile(root.path(), "source/CMakeLists.txt", list, config, sdk.sdk(), fs);
        return !Fakes::readFile(lists).contains("$(SOURCE_LIST)");
    };
    const auto tools = [&] {
        QProcess shell;
        shell.setWorkingDirectory(root.path());
        shell.start("sh", {"-c", "find source -type f \\( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \\) | sort"});
        return shell.waitForFinished(-1) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0
               && shell.readAllStandardOutput().count('\n') > SOURCES;
    };
    const auto nothing = [] { return true; };

    const QString vcxproj = root.filePath("Bench.vcxproj");
    const QByteArray project = largeProject(Fakes::readFile(sdk.filePath("utils/project/ide/VSCpp/BrakmorApp.vcxproj")));
    Pr::Private::Replacements pairs = {{"$(INCLUDE_LIST)", "../include;%(AdditionalIncludeDirectories)"},
                                       {"$(HEADER_LIST)", "  <ItemGroup>\n  </ItemGroup>"},
                                       {"$(SOURCE_LIST)", "  <ItemGroup>\n  </ItemGroup>"}};
    pairs += Pr::Private::getGenericProjFileReplacements(config, sdk.sdk());
    const auto restoreProject = [&] { return Fakes::writeFile(vcxproj, project); };
    Pr::Private::FileList list;
    const auto replace = [&] { return Pr::Private::replaceInProjectFile(root.path(), "Bench.vcxproj", list, pairs); };

    // Both read the folder's metadata from the cache of the warmed file system.
    if (!restoreLists() || !fill() || !tools()) {
        out << "a run failed\n";
        return 1;
    }
    const Times filling = medianMicroseconds(restoreLists, fill);
    const qint64 listing = medianMicroseconds(nothing, tools).wall;
    const Times replacing = medianMicroseconds(restoreProject, replace);
    if (filling.wall < 0 || listing < 0 || replacing.wall < 0) {
        out << "a run failed\n";
        return 1;
    }
    out << BUILD_FILES + 2 * SOURCES << " files below source, median of " << RUNS << " runs\n";
    out << QStringLiteral("processProjectFile (CMake)      %1 ms (processor %2 ms)\n")
               .arg(milliseconds(filling.wall), milliseconds(filling.cpu));
    out << QStringLiteral("find | sort                     %1 ms\n").arg(milliseconds(listing));
    out << QStringLiteral("ratio                           %1\n").arg(double(filling.wall) / double(listing), 0, 'f', 2);
    out << QStringLiteral("replaceInFile, 12 pairs, %1 KB  %2 ms (processor %3 ms)\n")
               .arg(project.size() / 1024)
               .arg(milliseconds(replacing.wall), milliseconds(replacing.cpu));
    return 0;
}
