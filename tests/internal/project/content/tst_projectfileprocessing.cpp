#include <project/SdkLayout.h>
#include <project/content/ApplicationSources.h>
#include <project/content/CSharpProjects.h>
#include <project/content/ProjectFiles.h>
#include <project/content/SourceClassifiers.h>
#include <project/processing/ProjectProcessingTask.h>
#include <project/processing/private/FileListTasks.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>
#include <fakes/standins/FakeProgram.h>

#include <fs/Utils.h>

#include <pugixml.hpp>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using Pr::AppApi;
using Pr::Precision;
using Pr::Private::FileList;

namespace {

// Only a guard against a hanging run: a filling ends within milliseconds.
const int END_WAIT_MS = 20000;
const int TOOL_WAIT_MS = 60000;
const quint16 SDK_VERSION = 59;
const QRegularExpression GUID_FORM(QStringLiteral(R"(^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$)"));
// Anything a GUID could have been turned into; the build files' own braces hold other letters.
const QRegularExpression GUID_LIKE(QStringLiteral(R"(\{[0-9A-Fa-f-]+\})"));
const QByteArray GUID_MASK = QByteArrayLiteral("{GUID}");

QString apiKey(AppApi api)
{
    return QString::fromLatin1(QMetaEnum::fromType<AppApi>().valueToKey(int(api)));
}

bool isCSharp(AppApi api)
{
    return api == AppApi::Cs_Dnc || api == AppApi::Cs_Vs;
}

// The files a filling writes, relative to the project root: the build file, and the files beside
// a .NET project.
QStringList filledFiles(const Pr::Config &config)
{
    QStringList files = {Pr::Private::get_proj_rel_filepath(config)};
    if (config.appApi == AppApi::Cs_Dnc) {
        files << ".vscode/launch.json" << ".vscode/tasks.json"
              << Fs::appendExtension(config.name, u"sln") << "Properties/launchSettings.json";
    }
    return files;
}

// The template that a filled file was copied from.
QString templateOf(const Fakes::SdkTree &sdk, const Pr::Config &config, const QString &file)
{
    const QString folder = Pr::Private::getApiDirPath(sdk.sdk(), config.appApi);
    if (file == Pr::Private::get_proj_rel_filepath(config)) {
        switch (config.appApi) {
        case AppApi::Cpp_GnuMake:
            return Fs::join(folder, "Makefile");
        case AppApi::Cpp_QMake:
            return Fs::join(folder, "BrakmorApp.pro");
        case AppApi::Cpp_CMake:
        case AppApi::Cpp_CMake_QtBased:
            return Fs::join(folder, "CMakeLists.txt");
        case AppApi::Cs_Dnc:
            return Fs::join(folder, "main.csproj");
        case AppApi::Cs_Vs:
            return Fs::join(folder, "BrakmorApp.csproj");
        default:
            return Fs::join(folder, "BrakmorApp.vcxproj");
        }
    }
    if (Fs::hasExtension(file, u"sln"))
        return Fs::join(folder, "main.sln");
    return Fs::join(folder, file);
}

// The content with its generated GUID masked; empty, with the reason, when the GUID is missing,
// malformed or not the same everywhere.
QByteArray maskGuid(const QByteArray &content, QString &problem)
{
    const QString text = QString::fromUtf8(content);
    QStringList guids;
    for (auto it = GUID_LIKE.globalMatch(text); it.hasNext();)
        guids << it.next().captured();
    guids.removeDuplicates();
    if (guids.size() != 1 || !GUID_FORM.match(guids.first()).hasMatch()) {
        problem = "GUIDs found: " + guids.join(", ");
        return {};
    }
    QByteArray masked = content;
    return masked.replace(guids.first().toUtf8(), GUID_MASK);
}

// Splits make's reading of a list at the blanks that are not escaped.
QStringList makeWords(const QString &text)
{
    QStringList words;
    QString word;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\\' && i + 1 < text.size() && text.at(i + 1) == ' ') {
            word += ' ';
            ++i;
        } else if (text.at(i) == ' ') {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += text.at(i);
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

struct ToolRun
{
    bool ran = false;
    QString output;
};

// Runs the tool from the executable search path in the folder to its end; its output and errors
// as one text.
ToolRun runTool(const QString &tool, const QStringList &arguments, const QString &folder,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                int waitMs = TOOL_WAIT_MS)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {false, tool + " is not installed"};
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun run;
    run.ran = process.waitForFinished(waitMs) && process.exitStatus() == QProcess::NormalExit
              && process.exitCode() == 0;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The values of the lines of the output that start with the prefix, in order.
QStringList linesAfter(const QString &output, const QString &prefix)
{
    QStringList values;
    for (const QString &line : output.split('\n')) {
        const int at = line.indexOf(prefix);
        if (at >= 0)
            values << line.mid(at + prefix.size());
    }
    return values;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// MSBuild's "%XX" escapes turned back into their characters, as MSBuild reads a value.
QString msBuildValue(const QString &text)
{
    QString value;
    for (int i = 0; i < text.size(); ++i) {
        bool hex = false;
        const int code = i + 2 < text.size() && text.at(i) == '%' ? text.mid(i + 1, 2).toInt(&hex, 16) : 0;
        if (hex) {
            value += QChar(code);
            i += 2;
        } else {
            value += text.at(i);
        }
    }
    return value;
}

// The Include attributes of the project's items of one type, with "/" as separator unless the
// backslashes are to stay as they are written.
QStringList xmlIncludes(const pugi::xml_document &document, const char *itemType, bool backslashSeparates = true)
{
    QStringList includes;
    const QString query = QStringLiteral("/Project/ItemGroup/%1").arg(QLatin1String(itemType));
    for (const pugi::xpath_node &node : document.select_nodes(query.toUtf8().constData())) {
        const QString include = msBuildValue(QString::fromUtf8(node.node().attribute("Include").value()));
        includes << (backslashSeparates ? QString(include).replace('\\', '/') : include);
    }
    return includes;
}

QJsonObject jsonObjectOf(const QString &path)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(Fakes::readFile(path), &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

QString xmlText(const QString &file, const char *query)
{
    pugi::xml_document document;
    if (!document.load_file(file.toUtf8().constData()))
        return "<unreadable>";
    return QString::fromUtf8(document.select_node(query).node().text().get());
}

// Configures a tiny project around the CMake list's folder in the probe folder, which then holds
// the list's world and debug command in "world.txt" and "command.txt" and its application's
// sources in "sources.txt", one a line.
ToolRun configureWithCMake(const QString &listFolder, const QString &probe, const QStringList &options = {})
{
    const QByteArray folder = listFolder.toUtf8();
    const QByteArray lists =
        "cmake_minimum_required(VERSION 3.16)\nproject(probe NONE)\n"
        "add_subdirectory(\"" + folder + "\" app)\n"
        "get_directory_property(world DIRECTORY \"" + folder + "\" DEFINITION BRAKMOR_WORLD)\n"
        "get_directory_property(command DIRECTORY \"" + folder + "\" DEFINITION BRAKMOR_DEBUG_COMMAND)\n"
        "file(WRITE \"${CMAKE_SOURCE_DIR}/world.txt\" \"${world}\")\n"
        "file(WRITE \"${CMAKE_SOURCE_DIR}/command.txt\" \"${command}\")\n"
        "get_target_property(sources brakmor_app SOURCES)\n"
        "file(WRITE \"${CMAKE_SOURCE_DIR}/sources.txt\" \"\")\n"
        // As the target holds them, relative to the list's folder.
        "string(REPLACE \";\" \"\\n\" sources \"${sources}\")\n"
        "file(APPEND \"${CMAKE_SOURCE_DIR}/sources.txt\" \"${sources}\\n\")\n";
    if (!Fakes::writeFile(Fs::join(probe, "CMakeLists.txt"), lists))
        return {false, "no probe project"};
    // The compiler is taken as it is: its checks would only cost time.
    return runTool("cmake", QStringList{"-S", ".", "-B", "out", "-DCMAKE_CXX_COMPILER_FORCED=ON"} + options, probe);
}

// A request for the plain project "Demo1".
Pr::Config requestOf(AppApi api)
{
    Pr::Config config;
    config.name = "Demo1";
    config.appApi = api;
    config.appTemplates = {Pr::AppTemplate::Empty};
    return config;
}

// The debug command of a project without plugins on the test SDK, with that world.
QString debugCommandWith(const QString &world)
{
    return QStringLiteral("-data_path ../ -console_command \"world_load \\\"%1\\\"\"").arg(world);
}

// Whether every build file can list the file: only letters and digits of any script, marks,
// blanks and "_-.+,/@=", which no tool and no shell of a rule takes for anything but text, and
// no word of it (split at "/" and at blanks, as a rule's shell may split it) empty or beginning
// with what a compiler or moc reads as an option or an option file.
bool isPlainName(const QString &file)
{
    static const QRegularExpression plain(QStringLiteral(R"(^[\p{L}\p{N}\p{M} _.+,/@=-]+$)"));
    static const QRegularExpression option(QStringLiteral("(^|[/ ])([-@/ ]|$)"));
    return plain.match(file).hasMatch() && !option.match(file).hasMatch();
}

QStringList plainNames(QStringList files)
{
    files.erase(std::remove_if(files.begin(), files.end(), [](const QString &file) { return !isPlainName(file); }),
                files.end());
    return files;
}

// A name of a demo's or sample's files: each is there as a source, a header declaring a class
// moc reads, a form and a C# source. A hostile one, run by a shell or read as an option file,
// makes a file holding its marker; globbed by a clean rule, it matches the user's own file.
struct HostileName
{
    QByteArray tag;
    QString name;
    QString marker;
    QString ownFile;
    QByteArray ownContent;
    // The names of one group share one qmake project.
    int group = 0;
};

const QString FILE_KINDS[] = {QStringLiteral(".cpp"), QStringLiteral(".h"), QStringLiteral(".ui"),
                              QStringLiteral(".cs")};

const QByteArray MOC_HEADER = QByteArrayLiteral("#include <QObject>\nclass Probe : public QObject\n{\n"
                                                "    Q_OBJECT\n};\n");

QVector<HostileName> hostileNames()
{
    // Each character alone, inside a name and at its start; three characters share a qmake
    // project.
    const std::pair<const char *, QString> characters[] = {
        {"exclamation mark", "!"}, {"double quote", "\""}, {"hash", "#"}, {"dollar", "$"}, {"percent", "%"},
        {"ampersand", "&"}, {"apostrophe", "'"}, {"opening parenthesis", "("}, {"closing parenthesis", ")"},
        {"asterisk", "*"}, {"colon", ":"}, {"semicolon", ";"}, {"less-than sign", "<"},
        {"greater-than sign", ">"}, {"question mark", "?"}, {"opening bracket", "["}, {"backslash", "\\"},
        {"closing bracket", "]"}, {"caret", "^"}, {"backquote", "`"}, {"opening brace", "{"}, {"bar", "|"},
        {"closing brace", "}"}, {"tilde", "~"}, {"no-break space", QStringLiteral("\u00A0")},
        {"line separator", QStringLiteral("\u2028")}, {"combining mark", QStringLiteral("\u0301")},
        {"right-to-left letter", QStringLiteral("\u05E9")}, {"blank", " "}, {"underscore", "_"},
        {"hyphen", "-"}, {"dot", "."}, {"plus", "+"}, {"comma", ","}, {"at sign", "@"}, {"equals sign", "="},
    };
    QVector<HostileName> names;
    int group = 0;
    for (const auto &[tag, character] : characters) {
        names.append({QByteArray(tag), "a" + character + "b", {}, {}, {}, group / 3});
        // The test's own file helpers take a leading colon for a resource; a leading dot hides
        // the file from every list.
        if (character != ":" && character != ".")
            names.append({QByteArray(tag) + " at the start", character + "b", {}, {}, {}, group / 3});
        ++group;
    }
    // Read as moc's option file, the user's "b.h" would have it write its dependencies to the
    // marker.
    for (HostileName &name : names) {
        if (name.name == "@b") {
            name.marker = "PWNED_at";
            name.ownFile = "b.h";
            name.ownContent = "--output-dep-file\n--dep-file-path=PWNED_at\nb.h\n";
        }
    }
    const HostileName more[] = {
        {"ampersand running a command", "b&touch PWNED_amp&", "PWNED_amp", {}, {}, 0},
        {"semicolon running a command", "b;touch PWNED_semi;", "PWNED_semi", {}, {}, 0},
        {"greater-than sign making a file", "b>PWNED_gt", "PWNED_gt", {}, {}, 0},
        {"backquote running a command", "b`touch PWNED_bq`", "PWNED_bq", {}, {}, 0},
        {"bar running a command", "b|touch PWNED_bar|", "PWNED_bar", {}, {}, 0},
        {"asterisk matching an object", "own_star*", {}, "own_star_1.o", {}, 0},
        {"question mark matching an object", "own_q?", {}, "own_qa.o", {}, 0},
        {"blank", "keep own", {}, "own.o", {}, 0},
        {"right-to-left letters", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0633\u0644\u0627\u0645"), {}, {}, {}, 0},
        {"plain marks", "a_b-c.d+e,f@g=h", {}, {}, {}, 0},
        {"file name read as an option", "-specs=x", {}, {}, {}, 0},
        {"folder name read as an option", "-ox/x", {}, {}, {}, 0},
        {"file name read as an option file", "x/@b", {}, {}, {}, 0},
        {"blank before a hyphen", "a -b", {}, {}, {}, 0},
        {"blank before an at sign", "a @b", {}, {}, {}, 0},
        {"blank and comma before a hyphen", "a ,-b", {}, {}, {}, 0},
        {"blank and comma", "a ,b", {}, {}, {}, 0},
        {"comma and blank", "a, b", {}, {}, {}, 0},
        {"two blanks", "a  b", {}, {}, {}, 0},
        {"blank ending a folder", "b /x", {}, {}, {}, 0},
    };
    group = names.last().group + 1;
    for (HostileName name : more) {
        name.group = group++;
        names.append(name);
    }
    return names;
}

// The arguments a compiler or moc reads as an option or as a file of options, naming a file of
// a project.
const QRegularExpression OPTION_NAMING_A_FILE(QStringLiteral(R"(^[-@].*\.(cpp|h|o|ui)$)"));

// A compiler that writes the folder it runs in and its arguments, one a line, to a file of its
// own in the folder "args" beside it, and makes the file it is to write ("-o") empty.
const QByteArray RECORDING_COMPILER = QByteArrayLiteral(
    "#!/bin/sh\n"
    "printf '%s\\n' \"$PWD\" \"$@\" > \"$(mktemp \"$(dirname \"$0\")/args/XXXXXX\")\"\n"
    "out=; previous=\n"
    "for argument; do [ \"$previous\" = -o ] && out=$argument; previous=$argument; done\n"
    "[ -z \"$out\" ] || : > \"$out\"\n");

// The files below the folder whose name holds the marker a hostile name would make.
QStringList markersBelow(const QString &folder)
{
    return Fakes::listTree(folder).filter("PWNED");
}

// One filling of the expected files: golden/<golden>/<API>/ holds each filled file under the
// name of its template.
struct GoldenRow
{
    QString golden;
    AppApi api;
    QString name;
    Precision precision;
    // The files beside the build file (see Fakes::makeTree).
    QStringList entries;
    // The folder the project is made in.
    QString parent;
    QString defaultWorld;
    bool enginePlugin;
};

GoldenRow goldenRow(const QString &golden, AppApi api, const QString &name, Precision precision,
                    const QStringList &entries, const QString &parent = QStringLiteral("projects"),
                    const QString &defaultWorld = {}, bool enginePlugin = false)
{
    return {golden, api, name, precision, entries, parent, defaultWorld, enginePlugin};
}

QVector<GoldenRow> goldenRows()
{
    QVector<GoldenRow> rows;
    for (AppApi api : {AppApi::Cpp_Vs2015, AppApi::Cpp_Vs2013, AppApi::Cpp_Sdl_Vs, AppApi::Cpp_GnuMake,
                       AppApi::Cpp_QMake, AppApi::Cpp_CMake, AppApi::Cpp_CMake_QtBased, AppApi::Cs_Dnc,
                       AppApi::Cs_Vs})
        rows.append(goldenRow("plain", api, "Demo1", Precision::Float, {"main.cpp", "main.h"}));
    for (AppApi api : {AppApi::Cpp_CMake, AppApi::Cpp_GnuMake, AppApi::Cpp_QMake}) {
        rows.append(goldenRow("blanks", api, "a b", Precision::Double,
                              {"x y.cpp", "sub/$weird#.h", "semi;colon.cpp"}));
    }
    for (AppApi api : {AppApi::Cpp_Vs2015, AppApi::Cs_Vs})
        rows.append(goldenRow("markup", api, "Demo1", Precision::Both,
                              {"a&b<c>.cpp", "q\"uote.h", "it's.cs", "semi;colon$(x)@50%*?.cpp", "at@home+1.cpp",
                               "sub/x=y.cs"}));
    rows.append(goldenRow("SDL", AppApi::Cpp_Sdl_Vs, "Demo1", Precision::Float,
                          {"include/App.h", "main.cpp"}));
    rows.append(goldenRow("qmake", AppApi::Cpp_QMake, "Demo1", Precision::Float,
                          {"main.cpp", "render/D3D11Renderer.h", "render/D3D11Renderer.cpp",
                           "render/GLRenderer.h", "form.ui"},
                          "D3D11 tests"));
    rows.append(goldenRow("Qt", AppApi::Cpp_CMake_QtBased, "Demo1", Precision::Float, {"main.cpp"}));
    rows.append(goldenRow("dotnet", AppApi::Cs_Dnc, QStringLiteral("Ünïcode Welt"), Precision::Float,
                          {"Program.cs", "Logic/World.cs"}, "projects", QStringLiteral("my & world"),
                          true));
    for (AppApi api : {AppApi::Cpp_Vs2015, AppApi::Cpp_GnuMake})
        rows.append(goldenRow("empty", api, "Demo1", Precision::Float, {"notes.txt"}));
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(GoldenRow)
Q_DECLARE_METATYPE(HostileName)

// Fills the build files copied from real templates, compares them with the expected files and has
// their build tools read them back.
class tst_ProjectFileProcessing : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_configFile;
    Fakes::FileSystem m_fs{m_configFile};
    std::unique_ptr<Fakes::SdkTree> m_sdk;
    std::unique_ptr<QTemporaryDir> m_projects;

    // The projects of every build tool, each with all the hostile names beside its build file,
    // filled and then read and run by their tools as a user does.
    struct NameRuns
    {
        QTemporaryDir root;
        // Each list as its tool read it, by the list's name.
        QHash<QString, QStringList> lists;
        // The warnings of the fillings.
        QStringList warnings;
        // The trees below the root before and after the tools ran.
        QStringList before;
        QStringList after;
        // The folders of the build files.
        QStringList folders;
        // What kept the projects from being made and filled, if anything.
        QStringList problems;
        // The compiler the rules run, and every argument it was given.
        QTemporaryDir tools;
        QStringList arguments;
        // The tools that could not read their lists, with their output.
        QStringList unread;
    };
    std::unique_ptr<NameRuns> m_nameRuns;

    struct Run
    {
        bool ended = false;
        int failedSteps = 0;
    };

    // The task of a new project that gets only its build file, or of its reconfiguration on the
    // same SDK, run to its end.
    Run fill(const Pr::Config &config, const Pr::Sdk &sdk, bool reconfigure = false)
    {
        auto list = std::make_unique<FileList>();
        // The build file a reconfiguration rewrites was placed by the project's creation.
        if (reconfigure)
            list->add(Pr::Private::get_proj_rel_filepath(config), QStringLiteral("project_sources"));
        Pr::Private::ProjectProcessingTask task(config.path, std::move(list), m_fs, Utils::OsType::Linux, false);
        if (reconfigure) {
            Pr::Project project;
            project.setHostSdk(sdk);
            Pr::Private::appendProjFileTasks(task, config, sdk, project, tl::nullopt, false);
        } else {
            Pr::Private::appendProjFileTask(task, config, sdk);
        }
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();
        Run run;
        run.ended = finished.size() == 1 || finished.wait(END_WAIT_MS);
        run.failedSteps = task.failedSteps();
        return run;
    }

    // The row's project with its files beside the build file, in a folder named after the row
    // unless one is given; false when it could not be made.
    bool makeProject(Pr::Config &config, const QString &parent, const QStringList &entries,
                     QString folder = {})
    {
        if (folder.isEmpty())
            folder = QString(QTest::currentDataTag()).replace('/', '_');
        config.path = QDir(m_projects->filePath(parent)).filePath(folder);
        const QString buildFolder = isCSharp(config.appApi) ? config.path : Fs::join(config.path, "source");
        return QDir().mkpath(config.path) && Fakes::makeTree(buildFolder, entries);
    }

    // The files of one kind below the folder, hidden ones aside, relative to it and sorted.
    static QStringList filesOfKind(const QString &folder, bool (*kind)(QStringView))
    {
        QStringList files;
        for (const QString &entry : Fakes::listTree(folder)) {
            if (!entry.endsWith('/') && !entry.startsWith('.') && !entry.contains("/.") && kind(entry))
                files << entry;
        }
        return sorted(files);
    }

    // Fills the projects of the hostile names once for all rows, with the user's own files beside
    // them, then has each tool read its lists and run its rules. One project of each tool holds
    // them all; qmake gets one project for each, since one name that breaks the syntax of the
    // make file it writes would keep make from running what the others do.
    const NameRuns &nameRuns()
    {
        if (m_nameRuns)
            return *m_nameRuns;
        m_nameRuns = std::make_unique<NameRuns>();
        NameRuns &runs = *m_nameRuns;
        const auto entriesOf = [](const HostileName &name) {
            QStringList entries;
            for (const QString &kind : FILE_KINDS)
                entries << name.name + kind;
            if (!name.ownFile.isEmpty())
                entries << name.ownFile;
            return entries;
        };
        const auto filled = [this, &runs, &entriesOf](AppApi api, const QString &folder,
                                                         const QVector<HostileName> &names) {
            Pr::Config config = requestOf(api);
            config.path = runs.root.filePath(folder);
            const QString buildFile = Fs::join(config.path, Pr::Private::get_proj_rel_filepath(config));
            const QString buildFolder = Fs::getPath(buildFile);
            runs.folders << buildFolder;
            QStringList entries = {"main.cpp"};
            for (const HostileName &name : names)
                entries += entriesOf(name);
            if (!Fakes::makeTree(buildFolder, entries))
                runs.problems << "no project " + folder;
            for (const HostileName &name : names) {
                if (!Fakes::writeFile(Fs::join(buildFolder, name.name + ".h"), MOC_HEADER)
                    || (!name.ownContent.isEmpty()
                        && !Fakes::writeFile(Fs::join(buildFolder, name.ownFile), name.ownContent)))
                    runs.problems << "no project " + folder;
            }
            const Run run = fill(config, m_sdk->sdk());
            if (!run.ended || run.failedSteps != 0)
                runs.problems << "filling failed for " + folder;
            return buildFile;
        };
        const QVector<HostileName> names = hostileNames();
        QHash<AppApi, QString> buildFiles;
        QStringList qmakeProjects;
        {
            const Fakes::LogCapture log;
            for (AppApi api : {AppApi::Cpp_CMake, AppApi::Cpp_GnuMake, AppApi::Cpp_Vs2015, AppApi::Cs_Vs})
                buildFiles[api] = filled(api, apiKey(api), names);
            for (int group = 0; group <= names.last().group; ++group) {
                QVector<HostileName> grouped;
                std::copy_if(names.cbegin(), names.cend(), std::back_inserter(grouped),
                             [group](const HostileName &name) { return name.group == group; });
                qmakeProjects << filled(AppApi::Cpp_QMake, QStringLiteral("qmake/%1").arg(group), grouped);
            }
            runs.warnings = log.texts(QtWarningMsg, "Project").filter("Source file left out of");
        }
        const QString compiler = runs.tools.filePath("c++");
        if (!QDir(runs.tools.path()).mkpath("args") || !Fakes::writeFile(compiler, RECORDING_COMPILER)
            || !QFile::setPermissions(compiler, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
            runs.problems << "no compiler";
        runs.before = Fakes::listTree(runs.root.path());

        // Each make file is written in the project's own folder, as a user runs qmake; whether
        // its rules succeed does not matter, only what they run, remove and hand the compiler
        // and moc.
        QStringList qmakeFolders;
        for (const QString &project : qmakeProjects) {
            qmakeFolders << Fs::getPath(project);
            const ToolRun qmake = runTool("qmake", {project}, qmakeFolders.last());
            if (!qmake.ran)
                runs.unread << "qmake: " + qmake.output;
            runs.lists["qmake HEADERS"] += linesAfter(qmake.output, "MESSAGE: header: ");
            runs.lists["qmake SOURCES"] += linesAfter(qmake.output, "MESSAGE: source: ");
            runs.lists["qmake FORMS"] += linesAfter(qmake.output, "MESSAGE: form: ");
        }
        // Two projects at a time.
        const QString rules =
            "printf '%s\\0' \"$@\" | xargs -0 -P 2 -I {} make -s -k -C {} all clean dist CXX=\"$0\" LINK=\"$0\"";
        runTool("sh", QStringList{"-c", rules, compiler} + qmakeFolders, runs.root.path(),
                QProcessEnvironment::systemEnvironment(), TOOL_WAIT_MS * 4);

        const QString cmakeFolder = Fs::getPath(buildFiles[AppApi::Cpp_CMake]);
        const ToolRun listed = runTool("cmake", {"-P", "CMakeLists.txt"}, cmakeFolder);
        if (!listed.ran)
            runs.unread << "cmake -P: " + listed.output;
        runs.lists["CMake"] = linesAfter(listed.output, "source: ")
                                  .replaceInStrings("\\;", ";")
                                  .replaceInStrings(QDir(cmakeFolder).canonicalPath() + '/', QString());
        for (const QString &generator : {QStringLiteral("Unix Makefiles"), QStringLiteral("Ninja")}) {
            const QString probe = runs.root.filePath(generator);
            const ToolRun configured =
                QDir().mkpath(probe)
                    ? configureWithCMake(cmakeFolder, probe, {"-G", generator, "-DCMAKE_CXX_COMPILER_LAUNCHER=" + compiler})
                    : ToolRun{false, "no folder"};
            if (!configured.ran)
                runs.unread << generator + ": " + configured.output;
            const QString keepGoing = generator == "Ninja" ? "-k0" : "-k";
            runTool("cmake", {"--build", "out", "--parallel", "2", "--", keepGoing}, probe);
            runTool("cmake", {"--build", "out", "--target", "clean"}, probe);
        }

        const QString makeFolder = Fs::getPath(buildFiles[AppApi::Cpp_GnuMake]);
        const ToolRun make = runTool("make", {"-s", "print-sources"}, makeFolder);
        if (!make.ran)
            runs.unread << "make: " + make.output;
        runs.lists["make"] = makeWords(linesAfter(make.output, "sources: ").value(0));
        runTool("make", {"-s", "-k", "run", "CXX=" + compiler}, makeFolder);

        for (AppApi api : {AppApi::Cpp_Vs2015, AppApi::Cs_Vs}) {
            pugi::xml_document document;
            if (!document.load_file(buildFiles[api].toUtf8().constData()))
                runs.problems << "unreadable " + buildFiles[api];
            for (const char *type : {"ClInclude", "ClCompile", "Compile"})
                runs.lists[QStringLiteral("MSBuild ") + type] += xmlIncludes(document, type, false);
        }
        runs.after = Fakes::listTree(runs.root.path());
        const QDir arguments(runs.tools.filePath("args"));
        for (const QString &file : arguments.entryList(QDir::Files))
            runs.arguments += QString::fromUtf8(Fakes::readFile(arguments.filePath(file))).split('\n');
        return runs;
    }

    // The rows of the expected files; only those of the APIs given, when there are any.
    static void rows(const QVector<AppApi> &only = {})
    {
        QTest::addColumn<GoldenRow>("row");
        for (const GoldenRow &row : goldenRows()) {
            if (only.isEmpty() || only.contains(row.api))
                QTest::newRow(qPrintable(row.golden + "/" + apiKey(row.api))) << row;
        }
    }

    // The row's project, filled once.
    bool fillRow(Pr::Config &config)
    {
        QFETCH(GoldenRow, row);
        config.name = row.name;
        config.appApi = row.api;
        config.precision = row.precision;
        config.appTemplates = {Pr::AppTemplate::Empty};
        config.defaultWorld = row.defaultWorld;
        config.enginePlugin = row.enginePlugin;
        config.enginePluginVendor = "Acme";
        config.enginePluginName = "Tools";
        if (!makeProject(config, row.parent, row.entries))
            return false;
        const Run run = fill(config, m_sdk->sdk());
        return run.ended && run.failedSteps == 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Fakes::SdkTree::Description description;
        description.internalVersion = SDK_VERSION;
        m_sdk = std::make_unique<Fakes::SdkTree>(description);
        QVERIFY(m_sdk->isValid());
    }

    void init()
    {
        m_projects = std::make_unique<QTemporaryDir>();
        QVERIFY(m_projects->isValid());
    }

    // Each writer of the program's files leaves a recorded file that the user changed as they left
    // it: its version goes beside it, and the run's later steps write there.
    void writersKeepAFileTheUserChanged_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("placed");

        QTest::newRow("make file") << "fill" << AppApi::Cpp_GnuMake << "source/Makefile"
                                   << QByteArray("NAME = $(PROJECT_NAME)\n") << QByteArray("NAME = Door\n");
        QTest::newRow("CMake list") << "fill" << AppApi::Cpp_CMake << "source/CMakeLists.txt"
                                    << QByteArray("project($(PROJECT_NAME))\n") << QByteArray("project(Door)\n");
        QTest::newRow(".NET file beside the project") << "fill" << AppApi::Cs_Dnc << ".vscode/tasks.json"
                                                      << QByteArray("{\"label\": \"$(PROJECT_NAME)\"}\n")
                                                      << QByteArray("{\"label\": \"Door\"}\n");
        QTest::newRow("C# fix-up") << "fix-up" << AppApi::Cs_Dnc << "Door.csproj"
                                   << QByteArray("<Project><A>it's</A></Project>\n")
                                   << QByteArray("<A>it&apos;s</A>");
        QTest::newRow("XML attribute") << "xml" << AppApi::Cpp_CMake << "data/asset.xml"
                                       << QByteArray("<asset name=\"old\" />\n") << QByteArray("name=\"new\"");
    }

    void writersKeepAFileTheUserChanged()
    {
        QFETCH(QString, writer);
        QFETCH(AppApi, api);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, placed);
        Pr::Config config;
        config.name = "Door";
        config.appApi = api;
        config.appTemplates = {Pr::AppTemplate::Empty};
        config.path = m_projects->filePath("door");
        const QString path = Fs::join(config.path, file);
        QVERIFY(Fakes::writeFile(path, content));
        Pr::Private::ProjectProcessingTask task(config.path, std::make_unique<FileList>(), m_fs,
                                                Utils::OsType::Linux, false);
        FileList &list = *task.registry();
        list.add(file, "project_sources");
        list.setHash(file, Pr::Private::ComputeHashesTask::stampOf(path));
        const QByteArray edited = content + "<!-- the user's line -->\n";
        QVERIFY(Fakes::writeFile(path, edited));
        const QStringList before = Fakes::snapshotTree(config.path);

        if (writer == "fill")
            Pr::Private::appendProjectFileProcessing(task, Pr::Private::get_proj_rel_filepath(config), config,
                                                     m_sdk->sdk());
        else if (writer == "fix-up")
            Pr::Private::appendFixupCsprojTask(task, config);
        else
            task.appendSetXmlAttributeTask(path, "asset/@name", "new");
        QSignalSpy finished(&task, &Pr::AsyncTask::finished);
        task.run();
        QVERIFY(finished.size() == 1 || finished.wait(END_WAIT_MS));
        QCOMPARE(task.failedSteps(), 0);

        QCOMPARE(Fakes::readFile(path), edited);
        const QByteArray beside = Fakes::readFile(path + ".new");
        QVERIFY2(beside.contains(placed) && beside.contains("the user's line"), beside.constData());
        QCOMPARE(list.writtenPath(file), file + ".new");
        QVERIFY(QFile::remove(path + ".new"));
        QStringList after = Fakes::snapshotTree(config.path);
        after.erase(std::remove_if(after.begin(), after.end(),
                                   [](const QString &entry) { return entry.contains(".quillory-written"); }),
                    after.end());
        QCOMPARE(after, before);
    }

    void filledLikeTheExpectedFiles_data() { rows(); }

    // A second filling finds no placeholder left and changes no byte.
    void filledLikeTheExpectedFiles()
    {
        Pr::Config config;
        QVERIFY(fillRow(config));

        const QDir golden(QStringLiteral(GOLDEN_DIR "/") + QTest::currentDataTag());
        QHash<QString, QByteArray> filled;
        for (const QString &file : filledFiles(config)) {
            const QString path = Fs::join(config.path, file);
            filled[file] = Fakes::readFile(path);
            QByteArray content = filled[file];
            if (Fakes::readFile(templateOf(*m_sdk, config, file)).contains("$(PROJECT_GUID)")) {
                QString problem;
                content = maskGuid(content, problem);
                QVERIFY2(problem.isEmpty(), qPrintable(file + ": " + problem));
            }
            const QString expected = golden.filePath(Fs::getFilename(templateOf(*m_sdk, config, file)));
            QVERIFY2(content == Fakes::readFile(expected),
                     qPrintable(QStringLiteral("%1 differs from %2:\n%3")
                                    .arg(path, expected, QString::fromUtf8(content))));
        }

        Pr::Private::FileList list;
        QVERIFY(Pr::Private::processProjectFile(config.path, filledFiles(config).first(), list, config,
                                                m_sdk->sdk(), m_fs));
        for (const QString &file : filledFiles(config))
            QCOMPARE(Fakes::readFile(Fs::join(config.path, file)), filled[file]);
    }

    void xmlProjectsListTheFilesOnDisk_data()
    {
        rows({AppApi::Cpp_Vs2015, AppApi::Cpp_Vs2013, AppApi::Cpp_Sdl_Vs, AppApi::Cs_Dnc, AppApi::Cs_Vs});
    }

    void xmlProjectsListTheFilesOnDisk()
    {
        Pr::Config config;
        QVERIFY(fillRow(config));
        const QString buildFile = Fs::join(config.path, Pr::Private::get_proj_rel_filepath(config));
        const QString folder = Fs::getPath(buildFile);

        const QByteArray content = Fakes::readFile(buildFile);
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(content.constData(), size_t(content.size()));
        QVERIFY2(parsed, parsed.description());
        QCOMPARE(QString::fromUtf8(document.select_node("/Project/PropertyGroup/RootNamespace").node().text().get()),
                 config.name);
        if (isCSharp(config.appApi)) {
            QCOMPARE(xmlIncludes(document, "Compile"), plainNames(filesOfKind(folder, Pr::Private::isCsSourceFile)));
        } else {
            QCOMPARE(xmlIncludes(document, "ClInclude"), plainNames(filesOfKind(folder, Pr::Private::isCppHeaderFile)));
            QCOMPARE(xmlIncludes(document, "ClCompile"), plainNames(filesOfKind(folder, Pr::Private::isCppSourceFile)));
        }
    }

    void cmakeReadsTheSourcesBack_data() { rows({AppApi::Cpp_CMake, AppApi::Cpp_CMake_QtBased}); }

    void cmakeReadsTheSourcesBack()
    {
        Pr::Config config;
        QVERIFY(fillRow(config));
        const QString folder = Fs::join(config.path, "source");

        const ToolRun run = runTool("cmake", {"-P", "CMakeLists.txt"}, folder);

        QVERIFY2(run.ran, qPrintable(run.output));
        QCOMPARE(linesAfter(run.output, "name: "), QStringList{config.name});
        QStringList expected = plainNames(filesOfKind(folder, Pr::Private::isCppFile));
        // The Qt main folder's files as they lie in the SDK, its subfolders included.
        if (config.appApi == AppApi::Cpp_CMake_QtBased) {
            const QString qtMain = Pr::Private::getAppMainPath(m_sdk->sdk(), config.appApi);
            QStringList extra = filesOfKind(qtMain, Pr::Private::isCppFile);
            extra.removeAll("main_qt.cpp");
            QVERIFY(extra.contains("widgets/Panel.cpp"));
            expected += extra;
        }
        // A function's arguments keep a list's escaped separators.
        QCOMPARE(linesAfter(run.output, "source: ").replaceInStrings("\\;", ";"), expected);
        if (config.appApi != AppApi::Cpp_CMake)
            return;

        // A configure finds every source file, or fails.
        const QTemporaryDir probe;
        const ToolRun configured = configureWithCMake(folder, probe.path());
        QVERIFY2(configured.ran, qPrintable(configured.output));
        QStringList sources = QString::fromUtf8(Fakes::readFile(probe.filePath("sources.txt"))).split('\n');
        sources.removeLast();
        QCOMPARE(sources, expected);
    }

    void makeReadsTheSourcesBack_data() { rows({AppApi::Cpp_GnuMake}); }

    void makeReadsTheSourcesBack()
    {
        Pr::Config config;
        QVERIFY(fillRow(config));
        const QString folder = Fs::join(config.path, "source");

        const ToolRun run = runTool("make", {"-s", "print-sources"}, folder);

        QVERIFY2(run.ran, qPrintable(run.output));
        QCOMPARE(makeWords(linesAfter(run.output, "name: ").value(0)), QStringList{config.name});
        QCOMPARE(makeWords(linesAfter(run.output, "sources: ").value(0)),
                 plainNames(filesOfKind(folder, Pr::Private::isCppSourceFile)));
    }

    void qmakeReadsTheListsBack_data() { rows({AppApi::Cpp_QMake}); }

    void qmakeReadsTheListsBack()
    {
        if (QStandardPaths::findExecutable("qmake").isEmpty())
            QSKIP("qmake is not installed");
        Pr::Config config;
        QVERIFY(fillRow(config));
        const QString buildFile = Fs::join(config.path, Pr::Private::get_proj_rel_filepath(config));
        const QString folder = Fs::getPath(buildFile);
        const QTemporaryDir output;

        const ToolRun run = runTool("qmake", {buildFile, "-o", output.filePath("Makefile")}, output.path());

        QVERIFY2(run.ran, qPrintable(run.output));
        QStringList includes = linesAfter(run.output, "MESSAGE: include: ");
        std::transform(includes.begin(), includes.end(), includes.begin(), QDir::cleanPath);
        // Relative to the project file, wherever it lies and the build is made.
        QCOMPARE(includes, QStringList({"AppQt", "../include"}));
        const QRegularExpression notDirect3D("^((?!D3D11).)*$");
        const QStringList headers = plainNames(filesOfKind(folder, Pr::Private::isCppHeaderFile)).filter(notDirect3D);
        const QStringList sources = plainNames(filesOfKind(folder, Pr::Private::isCppSourceFile)).filter(notDirect3D);
        QCOMPARE(linesAfter(run.output, "MESSAGE: header: "), headers);
        QCOMPARE(linesAfter(run.output, "MESSAGE: source: "), sources);
        QCOMPARE(linesAfter(run.output, "MESSAGE: form: "), plainNames(filesOfKind(folder, Pr::Private::isQtFormFile)));
    }

    void hostileWorldNamesStayText_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<QString>("world");
        QTest::addColumn<bool>("kept");

        const struct
        {
            const char *tag;
            QString world;
            bool kept;
        } names[] = {
            {"quote", "a\" b", false},
            {"qmake call", "x$$system(touch PWNED)y", false},
            {"hash", "my#world", true},
            {"make call", "$(shell touch PWNED)", false},
            {"backtick", "`touch PWNED_BT`", false},
            {"command substitution", "$(touch PWNED_MR)", false},
            {"MSBuild property function", "$([System.IO.File]::WriteAllText('PWNED', ''))", false},
            {"line break", "a\nexecute_process(COMMAND touch PWNED)\n#", false},
            {"make rule", "a\nx\t!=\ttouch\tPWNED", false},
            {"bracket closer and a command", "x]=])\nexecute_process(COMMAND touch PWNED)\nset(y [=[", false},
            {"bracket openers", "[=[x", true},
            {"bracket and equals sign at the end", "a]=", false},
            {"quotes and blanks", "it's a 'world' #1", true},
            {"backslash at the end", "a b\\", false},
            {"backslash before a hash", "a\\#b", false},
            {"letters beyond ASCII", QStringLiteral("Wélt 世界"), true},
        };
        for (AppApi api : {AppApi::Cpp_QMake, AppApi::Cpp_CMake, AppApi::Cpp_GnuMake, AppApi::Cpp_Vs2015,
                           AppApi::Cs_Dnc}) {
            for (const auto &name : names)
                QTest::addRow("%s/%s", name.tag, qPrintable(apiKey(api))) << api << name.world << name.kept;
        }
    }

    // A world from a demo, template or project file stands in the build file as text, read back
    // by the file's own tool, and the make file's run rule hands the application the debug
    // command's arguments: the same world, and nothing run. One the build files or the shell
    // cannot hold is the project's name, with a warning.
    void hostileWorldNamesStayText()
    {
        QFETCH(AppApi, api);
        QFETCH(QString, world);
        QFETCH(bool, kept);
        Pr::Config config = requestOf(api);
        config.defaultWorld = world;
        // The make template's run rule names the application by its unquoted path.
        QVERIFY(makeProject(config, "projects", {"main.cpp"}, "world"));
        const Fakes::LogCapture log;

        const Run run = fill(config, m_sdk->sdk());

        QVERIFY(run.ended);
        QCOMPARE(run.failedSteps, 0);
        const QString expected = kept ? world : config.name;
        const QString buildFile = Fs::join(config.path, Pr::Private::get_proj_rel_filepath(config));
        const QTemporaryDir probe;
        QString readWorld;
        QString readCommand;
        if (api == AppApi::Cpp_QMake) {
            if (QStandardPaths::findExecutable("qmake").isEmpty())
                QSKIP("qmake is not installed");
            QVERIFY(Fakes::writeFile(probe.filePath("probe.pro"),
                                     "include(" + buildFile.toUtf8() + ")\n"
                                     "write_file($$OUT_PWD/world.txt, BRAKMOR_WORLD)\n"
                                     "write_file($$OUT_PWD/command.txt, BRAKMOR_DEBUG_COMMAND)\n"));
            const ToolRun tool = runTool("qmake", {"probe.pro", "-o", "Makefile"}, probe.path());
            QVERIFY2(tool.ran, qPrintable(tool.output));
            readWorld = QString::fromUtf8(Fakes::readFile(probe.filePath("world.txt"))).chopped(1);
            readCommand = QString::fromUtf8(Fakes::readFile(probe.filePath("command.txt"))).chopped(1);
        } else if (api == AppApi::Cpp_CMake) {
            const ToolRun tool = configureWithCMake(Fs::getPath(buildFile), probe.path());
            QVERIFY2(tool.ran, qPrintable(tool.output));
            readWorld = QString::fromUtf8(Fakes::readFile(probe.filePath("world.txt")));
            readCommand = QString::fromUtf8(Fakes::readFile(probe.filePath("command.txt")));
        } else if (api == AppApi::Cpp_GnuMake) {
            QVERIFY(Fakes::writeFile(probe.filePath("probe.mk"),
                                     "probe:\n\t$(file >" + probe.filePath("world.txt").toUtf8() + ",$(WORLD))"
                                     "$(file >" + probe.filePath("command.txt").toUtf8() + ",$(DEBUG_ARGS))@:\n"));
            const ToolRun tool = runTool("make", {"-n", "-f", buildFile, "-f", probe.filePath("probe.mk"), "probe"},
                                         probe.path());
            QVERIFY2(tool.ran, qPrintable(tool.output));
            // A blank of a word stays escaped in make's value.
            readWorld = QString::fromUtf8(Fakes::readFile(probe.filePath("world.txt"))).chopped(1).replace("\\ ", " ");
            readCommand = QString::fromUtf8(Fakes::readFile(probe.filePath("command.txt"))).chopped(1);
            // The application is taken as built: only its run is wanted.
            QVERIFY(!Fakes::installFakeProgram(Fs::getPath(buildFile), config.name).isEmpty());
            QVERIFY(QDir().mkpath(Fs::join(config.path, "bin")));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("FAKE_PROGRAM_LOG", probe.filePath("runs.log"));
            const ToolRun started = runTool("make", {"-s", "-o", config.name, "run"}, Fs::getPath(buildFile),
                                            environment);
            QVERIFY2(started.ran, qPrintable(started.output));
            const QVector<Fakes::ProgramRun> runs = Fakes::readProgramRuns(probe.filePath("runs.log"));
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments,
                     QStringList({"-data_path", "../", "-console_command", "world_load \"" + expected + "\""}));
        } else {
            // MSBuild would evaluate a reference in a property.
            const QString raw = xmlText(buildFile, "/Project/PropertyGroup/BrakmorWorld");
            QVERIFY2(!raw.contains('$') && !raw.contains('@'), qPrintable(raw));
            readWorld = msBuildValue(raw);
            if (api == AppApi::Cs_Dnc) {
                const QJsonObject settings = jsonObjectOf(Fs::join(config.path, "Properties/launchSettings.json"));
                readCommand = settings.value("profiles").toObject().value("BrakmorApp").toObject()
                                  .value("commandLineArgs").toString();
                const QJsonObject launch = jsonObjectOf(Fs::join(config.path, ".vscode/launch.json"));
                QCOMPARE(launch.value("configurations").toArray().at(0).toObject().value("args").toArray(),
                         QJsonArray({"-data_path", "../", "-console_command", "world_load \"" + expected + "\""}));
            } else {
                readCommand = msBuildValue(xmlText(buildFile, "/Project/PropertyGroup/LocalDebuggerCommandArguments"));
            }
        }
        QCOMPARE(markersBelow(probe.path()), QStringList{});
        QCOMPARE(markersBelow(m_projects->path()), QStringList{});
        QCOMPARE(readWorld, expected);
        QCOMPARE(readCommand, debugCommandWith(expected));
        const QStringList replaced = log.texts(QtWarningMsg, "Project").filter("replaced by the project name");
        QCOMPARE(replaced.size(), kept ? 0 : 1);
    }

    void hostilePluginNamesStayText_data()
    {
        QTest::addColumn<bool>("reconfigured");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        const struct
        {
            const char *tag;
            const char *vendor;
            const char *name;
            bool kept;
        } plugins[] = {
            {"identifiers", "Acme", "Tools", true},
            {"command substitution in the vendor", "Vx$$(touch PWNED_MR)`touch PWNED_BT`", "Tools", false},
            {"quote in the name", "Acme", "T\" ; touch PWNED; \"", false},
            {"blank and option in the name", "Acme", "T -console_command quit", false},
        };
        for (const auto &plugin : plugins) {
            for (bool reconfigured : {false, true}) {
                QTest::addRow("%s%s", plugin.tag, reconfigured ? "/reconfigured" : "")
                    << reconfigured << QString::fromUtf8(plugin.vendor) << QString::fromUtf8(plugin.name)
                    << plugin.kept;
            }
        }
    }

    // The engine plugin's vendor and name of a stored project reach the make file's run rule, whose
    // shell runs what stands in the debug command's double quotes. One that is not an identifier
    // is left out of the command, with one warning; the application gets the rest as it is.
    void hostilePluginNamesStayText()
    {
        QFETCH(bool, reconfigured);
        QFETCH(QString, vendor);
        QFETCH(QString, name);
        QFETCH(bool, kept);
        Pr::Config config = requestOf(AppApi::Cpp_GnuMake);
        config.enginePlugin = true;
        config.enginePluginVendor = vendor;
        config.enginePluginName = name;
        // The make template's run rule names the application by its unquoted path.
        QVERIFY(makeProject(config, "projects", {"main.cpp"}, "plugin"));
        const QString relative = Pr::Private::get_proj_rel_filepath(config);
        const QString buildFile = Fs::join(config.path, relative);
        if (reconfigured)
            QVERIFY(QFile::copy(templateOf(*m_sdk, config, relative), buildFile));
        const Fakes::LogCapture log;

        const Run run = fill(config, m_sdk->sdk(), reconfigured);

        QVERIFY(run.ended);
        QCOMPARE(run.failedSteps, 0);
        // The application is taken as built: only its run is wanted.
        const QTemporaryDir probe;
        QVERIFY(!Fakes::installFakeProgram(Fs::getPath(buildFile), config.name).isEmpty());
        QVERIFY(QDir().mkpath(Fs::join(config.path, "bin")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FAKE_PROGRAM_LOG", probe.filePath("runs.log"));
        const ToolRun started = runTool("make", {"-s", "-o", config.name, "run"}, Fs::getPath(buildFile), environment);
        QVERIFY2(started.ran, qPrintable(started.output));
        QCOMPARE(markersBelow(m_projects->path()), QStringList{});
        const QVector<Fakes::ProgramRun> runs = Fakes::readProgramRuns(probe.filePath("runs.log"));
        QCOMPARE(runs.size(), 1);
        QStringList expected = {"-data_path", "../", "-console_command", "world_load \"Demo1\""};
        if (kept)
            expected << "-extern_plugin" << vendor + name;
        QCOMPARE(runs.first().arguments, expected);
        const QStringList leftOut = log.texts(QtWarningMsg, "Project").filter("left out of the debug command");
        QCOMPARE(leftOut.size(), kept ? 0 : 1);
    }

    void hostileSourceNamesStayText_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<bool>("reconfigured");
        QTest::addColumn<QString>("world");
        // Without its extension, which is the API's.
        QTest::addColumn<QString>("source");

        // Tag, world, source name.
        const QStringList names[] = {
            {"SDK path placeholder", "rig", "$(SDK_PATH)"},
            {"name and world placeholders", "rig", "$(PROJECT_NAME)$(WORLD_NAME)"},
            {"debug command placeholder", "w#", "$(DEBUG_COMMAND)\nexecute_process(COMMAND touch PWNED)\n#"},
            {"qmake call between line breaks", "rig", "a\nsystem(id>PWNED)\nX=b"},
            {"carriage return", "rig", "a\rb"},
            {"tab", "rig", "a\tb"},
            {"backslash", "rig", "a\\b"},
            {"CMake reference", "rig", "${CMAKE_COMMAND}"},
            // Make turns "$$" into the shell's "$" in a rule.
            {"command substitution in a rule", "rig", "$$(touch$${IFS}PWNED_RULE)"},
        };
        for (AppApi api : {AppApi::Cpp_QMake, AppApi::Cpp_CMake, AppApi::Cpp_GnuMake, AppApi::Cpp_Vs2015,
                           AppApi::Cs_Vs}) {
            const bool msBuild = api == AppApi::Cpp_Vs2015 || api == AppApi::Cs_Vs;
            for (const QStringList &name : names) {
                // MSBuild takes a backslash for the separator it is.
                if (msBuild && name.at(2).contains('\\'))
                    continue;
                for (const char *way : {"", "/reconfigured"}) {
                    QTest::addRow("%s/%s%s", qPrintable(name.at(0)), qPrintable(apiKey(api)), way)
                        << api << (*way != '\0') << name.at(1) << name.at(2);
                }
            }
        }
    }

    // A source file's name is one entry of the build file's list, as its tool reads it, whatever
    // placeholder or tool syntax it holds; nothing runs. A name the tool cannot hold as text is
    // left out of the list, with a warning. A reconfiguration processes a build file that still
    // holds the template's placeholders the same way.
    void hostileSourceNamesStayText()
    {
        QFETCH(AppApi, api);
        QFETCH(bool, reconfigured);
        QFETCH(QString, world);
        QFETCH(QString, source);
        Pr::Config config = requestOf(api);
        config.defaultWorld = world;
        const QString extension = isCSharp(api) ? ".cs" : ".cpp";
        const QString file = source + extension;
        QVERIFY(makeProject(config, "projects", {"main" + extension, file}));
        const QString relative = Pr::Private::get_proj_rel_filepath(config);
        const QString buildFile = Fs::join(config.path, relative);
        // The source's own name may hold the marker.
        const QStringList markers = markersBelow(m_projects->path());
        const Fakes::LogCapture log;

        if (reconfigured) {
            QVERIFY(QFile::copy(templateOf(*m_sdk, config, relative), buildFile));
            // What the CMake list includes beside it.
            if (api == AppApi::Cpp_CMake) {
                const QString included = "cmake/BrakmorCMakeVariables.cmake";
                QVERIFY(QDir().mkpath(Fs::join(Fs::getPath(buildFile), "cmake")));
                QVERIFY(QFile::copy(Fs::join(Pr::Private::getApiDirPath(m_sdk->sdk(), api), included),
                                    Fs::join(Fs::getPath(buildFile), included)));
            }
        }

        const Run run = fill(config, m_sdk->sdk(), reconfigured);

        QVERIFY(run.ended);
        QCOMPARE(run.failedSteps, 0);
        const QString folder = Fs::getPath(buildFile);
        const QTemporaryDir probe;
        QStringList listed;
        if (api == AppApi::Cpp_QMake) {
            if (QStandardPaths::findExecutable("qmake").isEmpty())
                QSKIP("qmake is not installed");
            // A message would show "$(...)" as the environment's value.
            QVERIFY(Fakes::writeFile(probe.filePath("probe.pro"),
                                     "include(" + buildFile.toUtf8() + ")\n"
                                     "write_file($$OUT_PWD/sources.txt, SOURCES)\n"));
            const ToolRun run = runTool("qmake", {"probe.pro", "-o", "Makefile"}, probe.path());
            QVERIFY2(run.ran, qPrintable(run.output));
            listed = QString::fromUtf8(Fakes::readFile(probe.filePath("sources.txt"))).split('\n');
            listed.removeLast();
            // The generated make file's rules name every source; its dist rule runs without a
            // compiler. Whether it succeeds does not matter, only what it runs.
            runTool("make", {"-s", "-k", "dist"}, probe.path());
        } else if (api == AppApi::Cpp_CMake) {
            const ToolRun run = configureWithCMake(folder, probe.path());
            QVERIFY2(run.ran, qPrintable(run.output));
            listed = QString::fromUtf8(Fakes::readFile(probe.filePath("sources.txt"))).split('\n');
            listed.removeLast();
        } else if (api == AppApi::Cpp_GnuMake) {
            const ToolRun run = runTool("make", {"-s", "print-sources"}, folder);
            QVERIFY2(run.ran, qPrintable(run.output));
            listed = makeWords(linesAfter(run.output, "sources: ").value(0));
        } else {
            pugi::xml_document document;
            QVERIFY(document.load_file(buildFile.toUtf8().constData()));
            listed = xmlIncludes(document, isCSharp(api) ? "Compile" : "ClCompile");
        }
        QCOMPARE(markersBelow(probe.path()), QStringList{});
        QCOMPARE(markersBelow(m_projects->path()), markers);
        const bool kept = isPlainName(file);
        QCOMPARE(sorted(listed), sorted(kept ? QStringList{"main" + extension, file} : QStringList{"main" + extension}));
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter("Source file left out of").size(), kept ? 0 : 1);
    }

    void everyListTakesOnlyPlainNames_data()
    {
        QTest::addColumn<HostileName>("name");
        for (const HostileName &name : hostileNames())
            QTest::newRow(name.tag.constData()) << name;
    }

    // A file of a demo or sample reaches a list of a build file only when every character of its
    // name is text to every tool, its rules' shell included: qmake, its make file's build, clean
    // and dist; CMake building with make and with Ninja; the make file's build and run; MSBuild.
    // Any other name is left out of every list, with a warning each; nothing runs and no file
    // of the user's goes.
    void everyListTakesOnlyPlainNames()
    {
        QFETCH(HostileName, name);
        const NameRuns &runs = nameRuns();
        QVERIFY2(runs.problems.isEmpty(), qPrintable(runs.problems.join('\n')));
        const bool plain = isPlainName(name.name);
        const struct
        {
            const char *list;
            const char *tool;
            QStringList kinds;
        } lists[] = {
            {"qmake HEADERS", "qmake", {".h"}},
            {"qmake SOURCES", "qmake", {".cpp"}},
            {"qmake FORMS", "qmake", {".ui"}},
            {"CMake", "CMake", {".cpp", ".h"}},
            {"make", "make", {".cpp"}},
            {"MSBuild ClInclude", "MSBuild", {".h"}},
            {"MSBuild ClCompile", "MSBuild", {".cpp"}},
            {"MSBuild Compile", "MSBuild", {".cs"}},
        };
        QStringList faults;
        for (const auto &list : lists) {
            for (const QString &kind : list.kinds) {
                const QString file = name.name + kind;
                if (runs.lists.value(list.list).contains(file) != plain)
                    faults << QStringLiteral("%1 %2 \"%3\"").arg(list.list, plain ? "lacks" : "holds", file);
                const QString warning = QStringLiteral("\": %1 cannot name \"%2\"").arg(list.tool, file);
                const int warnings = runs.warnings.filter(warning).size();
                if (warnings != (plain ? 0 : 1))
                    faults << QStringLiteral("%1 warnings of %2 on \"%3\"").arg(warnings).arg(list.tool, file);
            }
        }
        if (!name.marker.isEmpty()) {
            const QStringList made = runs.after.filter(name.marker);
            for (const QString &entry : made) {
                if (!runs.before.contains(entry))
                    faults << "made " + entry;
            }
        }
        QStringList own = {name.ownFile};
        for (const QString &kind : FILE_KINDS)
            own << name.name + kind;
        own.removeAll(QString());
        for (const QString &folder : runs.folders) {
            for (const QString &file : own) {
                const QString relative = QDir(runs.root.path()).relativeFilePath(Fs::join(folder, file));
                if (runs.before.contains(relative) && !runs.after.contains(relative))
                    faults << "removed " + relative;
            }
        }
        // A tool that could not read a list it was given holds a fault of the rows it left out.
        if (plain)
            faults += runs.unread;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // No name reaches the compiler or moc as an option or as a file of options: the rules of
    // qmake's make file, of the make file and of CMake's builds hand each name as one file.
    void noToolTakesANameForAnOption()
    {
        const NameRuns &runs = nameRuns();
        QVERIFY2(runs.problems.isEmpty(), qPrintable(runs.problems.join('\n')));
        QVERIFY(runs.arguments.contains("main.cpp"));
        QCOMPARE(runs.arguments.filter(OPTION_NAMING_A_FILE), QStringList{});
    }

    void buildsInAnyFolder_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("folder");

        const struct
        {
            const char *tag;
            QString folder;
        } folders[] = {
            {"ampersand", "R&D"},
            {"semicolons running a command", "R&D;touch PWNED_semi;x"},
            {"apostrophe", "it's"},
            {"double quotes", "say \"hi\""},
            {"blanks", "my  projects"},
            {"dollar", "a$(touch PWNED_dollar)$HOME"},
            {"variable reference", "a${HOME}b"},
            {"backquotes running a command", "a`touch PWNED_bq`b"},
            {"backslash", "a\\b"},
            {"hash", "no#1"},
        };
        for (const auto &folder : folders) {
            for (const char *tool : {"qmake", "make", "CMake with make", "CMake with Ninja"}) {
                // CMake takes a backslash in a path for a separator and keeps folders in lists,
                // where a ";" separates, whatever names them; the rules of its own make files
                // cannot name a folder holding "#".
                const bool withCMake = QByteArray(tool).startsWith("CMake");
                if ((withCMake && (folder.folder.contains('\\') || folder.folder.contains(';')))
                    || (withCMake && !QByteArray(tool).endsWith("Ninja") && folder.folder.contains('#')))
                    continue;
                QTest::addRow("%s/%s", folder.tag, tool) << tool << folder.folder;
            }
        }
    }

    // A project builds wherever it lies, as a user builds it: qmake and make in the build file's
    // folder, the make file, CMake with make and with Ninja in a build folder of their own. The
    // build ends well, nothing runs, and the compiler gets the project's include and library
    // folders.
    void buildsInAnyFolder()
    {
        QFETCH(QString, tool);
        QFETCH(QString, folder);
        const AppApi api = tool == "qmake" ? AppApi::Cpp_QMake
                           : tool == "make" ? AppApi::Cpp_GnuMake
                                            : AppApi::Cpp_CMake;
        if (QStandardPaths::findExecutable(tool == "qmake" ? "qmake" : tool.endsWith("Ninja") ? "ninja" : "make")
                .isEmpty())
            QSKIP("the build tool is not installed");
        Pr::Config config = requestOf(api);
        // Without the SDK's folders in the project, which qmake would name relative to the build
        // folder on its own.
        QVERIFY(makeProject(config, folder, {"main.cpp", "main.h"}, "Demo1"));
        const Run filled = fill(config, m_sdk->sdk());
        QVERIFY(filled.ended && filled.failedSteps == 0);
        const QString buildFolder = Fs::getPath(Fs::join(config.path, Pr::Private::get_proj_rel_filepath(config)));
        const QTemporaryDir tools;
        const QString compiler = tools.filePath("c++");
        QVERIFY(QDir(tools.path()).mkpath("args") && Fakes::writeFile(compiler, RECORDING_COMPILER)
                && QFile::setPermissions(compiler, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        QStringList outputs;
        bool built = false;
        if (api == AppApi::Cpp_CMake) {
            const QString out = m_projects->filePath("out");
            const QString generator = tool.endsWith("Ninja") ? "Ninja" : "Unix Makefiles";
            const ToolRun configured = QDir().mkpath(out)
                                           ? runTool("cmake", {"-S", buildFolder, "-B", out, "-G", generator,
                                                               "-DCMAKE_CXX_COMPILER=" + compiler,
                                                               "-DCMAKE_CXX_COMPILER_FORCED=ON"},
                                                     out)
                                           : ToolRun{false, "no build folder"};
            const ToolRun build = runTool("cmake", {"--build", out}, out);
            built = configured.ran && build.ran;
            outputs << configured.output << build.output;
        } else {
            const ToolRun qmake = api == AppApi::Cpp_QMake ? runTool("qmake", {"Demo1.pro"}, buildFolder)
                                                           : ToolRun{true, {}};
            const ToolRun make = runTool("make", {"CXX=" + compiler, "LINK=" + compiler}, buildFolder);
            built = qmake.ran && make.ran;
            outputs << qmake.output << make.output;
        }

        QVERIFY2(built, qPrintable(outputs.join('\n')));
        // The folder's own name holds the marker's.
        QStringList made = Fakes::listTree(m_projects->path());
        made.erase(std::remove_if(made.begin(), made.end(),
                                  [](const QString &entry) { return !Fs::getFilename(entry).startsWith("PWNED"); }),
                   made.end());
        QCOMPARE(made, QStringList{});
        // Each run's folder, then its arguments.
        QStringList folders;
        const QDir arguments(tools.filePath("args"));
        for (const QString &file : arguments.entryList(QDir::Files)) {
            const QStringList lines = QString::fromUtf8(Fakes::readFile(arguments.filePath(file))).split('\n');
            const QDir ranIn(lines.first());
            for (const QString &argument : lines.mid(1)) {
                if (argument.startsWith("-I") || argument.startsWith("-L"))
                    folders << argument.left(2) + QDir::cleanPath(ranIn.absoluteFilePath(argument.mid(2)));
            }
        }
        const QString project = QDir(config.path).canonicalPath();
        QVERIFY2(folders.contains("-I" + Fs::join(project, "include")), qPrintable(folders.join('\n')));
        QVERIFY2(folders.contains("-L" + Fs::join(project, "bin")), qPrintable(folders.join('\n')));
    }

    void buildFilesStayInTheProject_data()
    {
        QTest::addColumn<AppApi>("api");
        QTest::addColumn<bool>("reconfigure");
        // Relative to the project root, each a link to the same entry of the outside folder.
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("failedSteps");
        QTest::addColumn<int>("refusedFiles");

        // The template's copy goes beside the user's link, as a folder of its own.
        QTest::newRow("source folder") << AppApi::Cpp_CMake << false << "source" << 1 << 1;
        QTest::newRow("source folder, reconfigured") << AppApi::Cpp_CMake << true << "source" << 1 << 1;
        QTest::newRow("make file") << AppApi::Cpp_GnuMake << true << "source/Makefile" << 1 << 1;
        QTest::newRow("qmake project") << AppApi::Cpp_QMake << true << "source/Demo1.pro" << 1 << 1;
        QTest::newRow("C# project") << AppApi::Cs_Dnc << true << "Demo1.csproj" << 1 << 1;
        // Both of its files, in one step.
        QTest::newRow(".vscode") << AppApi::Cs_Dnc << false << ".vscode" << 1 << 2;
        QTest::newRow("Properties") << AppApi::Cs_Dnc << false << "Properties" << 1 << 1;
    }

    // A build file, or a file beside it, reached through a link that leads out of the project is
    // never written: the outside tree stays as it was and each refusal is a failed step.
    void buildFilesStayInTheProject()
    {
        QFETCH(AppApi, api);
        QFETCH(bool, reconfigure);
        QFETCH(QString, link);
        QFETCH(int, failedSteps);
        QFETCH(int, refusedFiles);
        Pr::Config config = requestOf(api);
        config.path = m_projects->filePath("projects/Demo1");
        const QString outside = m_projects->filePath("outside");
        const QStringList placeholders = {"source/CMakeLists.txt", "source/Makefile", "source/Demo1.pro",
                                          "Demo1.csproj", ".vscode/launch.json", ".vscode/tasks.json",
                                          "Properties/launchSettings.json"};
        for (const QString &file : placeholders)
            QVERIFY(Fakes::writeFile(Fs::join(outside, file), "$(PROJECT_NAME) $(WORLD_NAME) $(DEBUG_COMMAND)\n"));
        QVERIFY(Fakes::makeTree(config.path, {link + " -> " + Fs::join(outside, link)}));
        const QStringList before = Fakes::snapshotTree(outside);
        const Fakes::LogCapture log;

        const Run run = fill(config, m_sdk->sdk(), reconfigure);

        QVERIFY(run.ended);
        QCOMPARE(Fakes::snapshotTree(outside), before);
        QCOMPARE(run.failedSteps, failedSteps);
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter("Filling a build file refused").size(),
                 refusedFiles);
    }

    void dotNetFilesReadBack_data() { rows({AppApi::Cs_Dnc}); }

    // The launch configuration has the engine arguments without the engine plugin, the launch
    // profile has the whole debug command.
    void dotNetFilesReadBack()
    {
        Pr::Config config;
        QVERIFY(fillRow(config));

        const QString launchFile = Fs::join(config.path, ".vscode/launch.json");
        const QJsonObject launch = jsonObjectOf(launchFile);
        const QJsonObject configuration = launch.value("configurations").toArray().at(0).toObject();
        QCOMPARE(configuration.value("name").toString(), config.name);
        const QString world = Pr::Private::getStartingWorld(config);
        QVERIFY(!world.isEmpty());
        QCOMPARE(configuration.value("args").toArray(),
                 QJsonArray({"-data_path", "../", "-console_command", "world_load \"" + world + "\""}));
        QVERIFY(!Fakes::readFile(launchFile).contains("-extern_plugin"));
        const QJsonObject tasks = jsonObjectOf(Fs::join(config.path, ".vscode/tasks.json"));
        QCOMPARE(tasks.value("tasks").toArray().at(0).toObject().value("args").toArray().at(1).toString(),
                 "${workspaceFolder}/" + config.name + ".csproj");
        const QJsonObject settings = jsonObjectOf(Fs::join(config.path, "Properties/launchSettings.json"));
        const QString command =
            settings.value("profiles").toObject().value("BrakmorApp").toObject().value("commandLineArgs").toString();
        QCOMPARE(command, Pr::Private::getDebugCommand(config, m_sdk->sdk(),
                                                       Pr::Private::getDebugCommandDefaultPlugins(config)));
        QCOMPARE(command.contains("-extern_plugin \"AcmeTools\""), config.enginePlugin);
    }

    // Up to internal version 46 a .NET project has no solution and no launch profile to fill.
    void dotNetAtVersion46LogsTheMissingFiles()
    {
        Fakes::SdkTree::Description description;
        description.internalVersion = 46;
        const Fakes::SdkTree sdk(description);
        QVERIFY(sdk.isValid());
        Pr::Config config;
        config.name = "Demo1";
        config.appApi = AppApi::Cs_Dnc;
        QVERIFY(makeProject(config, "projects", {"Program.cs"}));
        const Fakes::LogCapture log;

        QVERIFY(fill(config, sdk.sdk()).ended);

        QVERIFY(!Fakes::readFile(Fs::join(config.path, "Demo1.csproj")).contains("$("));
        QVERIFY(!QFileInfo::exists(Fs::join(config.path, "Demo1.sln")));
        QVERIFY(!QFileInfo::exists(Fs::join(config.path, "Properties")));
        const QStringList warnings = log.texts(QtWarningMsg, "Project");
        const QString unopened = QStringLiteral("Can't open file (%1/%2)");
        QVERIFY2(warnings.contains(unopened.arg(config.path, "Demo1.sln")), qPrintable(warnings.join('\n')));
        QVERIFY2(warnings.contains(unopened.arg(config.path, "Properties/launchSettings.json")),
                 qPrintable(warnings.join('\n')));
        const QByteArray launch = Fakes::readFile(Fs::join(config.path, ".vscode/launch.json"));
        QVERIFY2(launch.contains(R"("-engine_config", "../data/Demo1/brakmor.cfg")"), launch.constData());
    }

    // The copy says what is missing, the filling finds no file, and nothing is left beside the
    // project or in it.
    void missingTemplate()
    {
        Fakes::SdkTree::Description description;
        description.internalVersion = SDK_VERSION;
        const Fakes::SdkTree sdk(description);
        QVERIFY(sdk.isValid());
        const QString makefile = Fs::join(Pr::Private::getApiDirPath(sdk.sdk(), AppApi::Cpp_GnuMake), "Makefile");
        QVERIFY(QFile::remove(makefile));
        Pr::Config config;
        config.name = "Demo1";
        config.appApi = AppApi::Cpp_GnuMake;
        config.path = m_projects->filePath("projects/demo");
        QVERIFY(QDir().mkpath(config.path));
        const QStringList before = Fakes::listTree(m_projects->filePath("projects"));
        const Fakes::LogCapture log;

        const Run run = fill(config, sdk.sdk());

        QVERIFY(run.ended);
        QVERIFY(run.failedSteps >= 1);
        QCOMPARE(Fakes::listTree(m_projects->filePath("projects")), before);
        QVERIFY(log.texts(QtWarningMsg, "default").filter("Copying failed").filter(makefile).size() == 1);
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter("Can't open file"),
                 QStringList{QStringLiteral("Can't open file (%1/source/Makefile)").arg(config.path)});
    }
};

QTEST_GUILESS_MAIN(tst_ProjectFileProcessing)
#include "tst_projectfileprocessing.moc"
