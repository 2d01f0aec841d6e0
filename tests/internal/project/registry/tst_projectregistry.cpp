/*
 * Tests the private Registry against a real temporary folder, a Settings object over a fake config
 * file, and a fake file system that can be told to fail reads or writes. Each test writes project
 * files and list entries, runs the same two-stage load that the manager drives, and then checks
 * several things: which ids loaded, what the stored list holds when read back, what was logged,
 * and that files on disk changed only where a repair is expected. Stored entries are shown with
 * the root replaced by "R", so the expected strings do not depend on the temporary folder.
 */
#include <project/ImportInfo.h>
#include <project/registry/private/Registry.h>

#include <config/Settings.h>
#include <fakes/base/LogCapture.h>
#include <fakes/base/MountNamespace.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fs/Utils.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using Pr::Private::FileList;
using Utils::OsType;

namespace {

// Fills in more than the defaults, including one per-OS setting and a Linux SDK id, so most
// sections survive a round trip through toJson. The name is the field that tests vary to reach the
// registry's name checks.
Pr::Project makeProject(const QString &id, const QString &name)
{
    Pr::Project project;
    project.id = id;
    project.settings.name = name;
    project.settings.precision = Pr::Precision::Double;
    project.settings.binType = Pr::BinType::Dev;
    project.settings.perOs[1] = Pr::PerOsSetting{Pr::AppApi::Cpp_CMake};
    project.settings.samplesPackId = "pack";
    project.osConfig(OsType::Linux).sdk.id = QStringLiteral("sdk_linux");
    return project;
}

// Tags every path "binaries", the tag that the integrity check and the file-list lookups in these
// tests rely on.
FileList binaries(const QStringList &paths)
{
    FileList files;
    for (const QString &path : paths)
        files.add(path, QStringLiteral("binaries"));
    return files;
}

// Serialises through the same toJson the program writes with, so the load reads the format the
// program produces. The file list is empty unless one is given.
QByteArray projectBytes(const Pr::Project &project, const FileList &files = {})
{
    return QJsonDocument(Pr::Project::toJson(project, files)).toJson();
}

// Renders entries as "id=path" separated by spaces, with the root replaced by R. An entry with an
// empty path shows as "id=".
QString entriesText(const QVector<Cf::Project> &entries, const QString &root)
{
    QStringList texts;
    for (const Cf::Project &entry : entries)
        texts << entry.id + '=' + QString(entry.filepath).replace(root, "R");
    return texts.join(' ');
}

} // namespace

class tst_ProjectRegistry : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order: registry_ goes before the fs_, settings_ and config_
    // it refers to, and the temporary folder goes last.
    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<Fakes::ConfigFile> config_;
    std::unique_ptr<Cf::Settings> settings_;
    std::unique_ptr<Fakes::FileSystem> fs_;
    std::unique_ptr<Pr::Private::Registry> registry_;

    QString path(const QString &relative) const { return root_->filePath(relative); }

    // Writes the project file and lists it under the id.
    QString addFile(const QString &id, const QString &relative, const QByteArray &bytes,
                    bool listed = true)
    {
        const QString file = path(relative);
        if (!Fakes::writeFile(file, bytes))
            qFatal("cannot write %s", qPrintable(file));
        // With listed false the file is only written. This is for tests that list entries
        // themselves or import the file.
        if (listed)
            settings_->addProject(Cf::Project{id, file});
        return file;
    }

    QString addProject(const QString &id, const QString &relative, const FileList &files = {})
    {
        return addFile(id, relative, projectBytes(makeProject(id, id), files));
    }

    QString storedEntries()
    {
        // Every read of the stored list first goes through config_->reopen, and the root is then
        // replaced by R in the text.
        config_->reopen();
        return entriesText(settings_->getProjects(), root_->path());
    }

    QStringList loadedIds() const
    {
        QStringList ids;
        for (const Pr::IdProjectPair &pair : registry_->getProjects())
            ids << pair.id;
        return ids;
    }

    // Runs both stages at once. prepareLoad gives the load step, the load step run with an unset
    // cancel flag gives the publish step, and calling that makes the results visible to lookups.
    void load()
    {
        const std::atomic<bool> cancelled{false};
        registry_->prepareLoad()(cancelled)();
    }

private Q_SLOTS:
    void init()
    {
        // Settings and the fake file system both take the same config, and the registry takes both
        // of them by reference, so the order of construction matters.
        root_ = std::make_unique<QTemporaryDir>();
        config_ = std::make_unique<Fakes::ConfigFile>();
        settings_ = std::make_unique<Cf::Settings>(*config_);
        fs_ = std::make_unique<Fakes::FileSystem>(*config_);
        registry_ = std::make_unique<Pr::Private::Registry>(*fs_, *settings_);
    }

    // Entries as "id=path below the root"; "Projects" is a link to "real".
    void spellingsOfOneFolder_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("dropped");

        // Each string in "dropped" is an entry spelling that must draw a "listed twice" warning.
        // The first spelling of a file is kept, under its own id.
        QTest::newRow("one path under one id")
            << QStringList{"a=real/p/p.project", "a=real/p/p.project", "q=real/q/q.project"}
            << QStringList{"a", "q"} << "a=R/real/p/p.project q=R/real/q/q.project"
            << QStringList{"real/p/p.project"};
        QTest::newRow("one path under two ids")
            << QStringList{"a=real/p/p.project", "b=real/p/p.project", "q=real/q/q.project"}
            << QStringList{"a", "q"} << "a=R/real/p/p.project q=R/real/q/q.project"
            << QStringList{"real/p/p.project"};
        QTest::newRow("linked parent after the real path")
            << QStringList{"a=real/p/p.project", "b=Projects/p/p.project", "q=real/q/q.project"}
            << QStringList{"a", "q"} << "a=R/real/p/p.project q=R/real/q/q.project"
            << QStringList{"Projects/p/p.project"};
        // With the link listed first, its spelling is the one kept and stored. The first entry
        // wins, not the resolved path.
        QTest::newRow("linked parent first")
            << QStringList{"b=Projects/p/p.project", "a=real/p/p.project"} << QStringList{"b"}
            << "b=R/Projects/p/p.project" << QStringList{"real/p/p.project"};
        QTest::newRow("five spellings of one file")
            << QStringList{"a=real/p/p.project", "a=Projects/p/p.project", "c=real/../real/p/p.project",
                           "d=real//p/./p.project", "e=Projects/p/../p/p.project"}
            << QStringList{"a"} << "a=R/real/p/p.project"
            << QStringList{"Projects/p/p.project", "real/../real/p/p.project", "real//p/./p.project",
                           "Projects/p/../p/p.project"};
        // Only one project is allowed per folder, so other.project in the same folder, reached
        // through the link, counts as a repeat.
        QTest::newRow("another file of the folder")
            << QStringList{"a=real/p/p.project", "o=Projects/p/other.project"} << QStringList{"a"}
            << "a=R/real/p/p.project" << QStringList{"Projects/p/other.project"};
        // Folders that do not exist stay apart, so m and n are both kept. The dotted spelling k of
        // m's path is still cleaned and dropped as a repeat.
        QTest::newRow("missing folders stay apart")
            << QStringList{"m=gone/p.project", "n=lost/p.project", "a=real/p/p.project", "k=gone/./p.project"}
            << QStringList{"a"} << "m=R/gone/p.project n=R/lost/p.project a=R/real/p/p.project"
            << QStringList{"gone/./p.project"};
    }

    void spellingsOfOneFolder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, loaded);
        QFETCH(QString, stored);
        QFETCH(QStringList, dropped);

        // The files are written unlisted; entries come only from the row, with their ids as given.
        addFile("", "real/p/p.project", projectBytes(makeProject("a", "p")), false);
        addFile("", "real/p/other.project", projectBytes(makeProject("o", "other")), false);
        addFile("", "real/q/q.project", projectBytes(makeProject("q", "q")), false);
        // Projects/p and real/p become one folder through this link.
        QVERIFY(Fakes::makeTree(root_->path(), {"Projects -> real"}));
        for (const QString &entry : entries) {
            const QStringList parts = entry.split('=');
            settings_->addProject(Cf::Project{parts.first(), root_->path() + '/' + parts.last()});
        }
        // The snapshot lets the test prove that the load removed and rewrote nothing on disk.
        const QStringList before = Fakes::snapshotTree(root_->path());

        Fakes::LogCapture log;
        load();
        QCOMPARE(loadedIds(), loaded);
        QCOMPARE(storedEntries(), stored);
        QCOMPARE(Fakes::snapshotTree(root_->path()), before);
        // Only warnings containing "listed twice" are counted. Each dropped spelling must appear
        // in exactly one of them, quoted with its full path.
        const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Project")).filter("listed twice");
        QCOMPARE(warnings.size(), dropped.size());
        for (const QString &spelling : dropped)
            QCOMPARE(warnings.filter('"' + root_->path() + '/' + spelling + '"').size(), 1);
    }

    void entriesThatDoNotLoad()
    {
        // Of the seven entries, only missing has its file deleted outright. It is the one entry
        // that leaves the stored list; the others stay, unloaded.
        addProject("missing", "gone/gone.project");
        QVERIFY(QFile::remove(path("gone/gone.project")));
        // Lists a path whose folder was never made.
        settings_->addProject(Cf::Project{"unmounted", path("nowhere/x.project")});
        const QString unreadable = addProject("unreadable", "u/u.project");
        // The fake fails every read of this file.
        fs_->failReadsOf(unreadable, Fs::Error::ReadFailed);
        QByteArray version4 = projectBytes(makeProject("v4", "v4"));
        // Changes the version string to "4" in the text. The file must come through the load byte
        // for byte.
        version4.replace("\"version\": \"2\"", "\"version\": \"4\"");
        const QString v4 = addFile("v4", "v/v.project", version4);
        settings_->addProject(Cf::Project{"blank", QString()});
        // Listed by a version that took any name; the name would make the program's path.
        const QString outward = addFile("outward", "o/o.project", projectBytes(makeProject("outward", "../../x/evil")));
        addProject("good", "g/g.project");

        Fakes::LogCapture log;
        load();
        // Of seven entries, only good loads.
        QCOMPARE(loadedIds(), QStringList{"good"});
        // blank stays listed as "blank=", and outward stays listed despite its name.
        QCOMPARE(storedEntries(), "unmounted=R/nowhere/x.project unreadable=R/u/u.project "
                                  "v4=R/v/v.project blank= outward=R/o/o.project good=R/g/g.project");
        QCOMPARE(Fakes::readFile(v4), version4);
        const QStringList warnings = log.texts(QtWarningMsg, QStringLiteral("Project"));
        // Four warnings in all. The version, name and read failures are each matched by their
        // path.
        QCOMPARE(warnings.size(), 4);
        QVERIFY(warnings.filter(v4).size() == 1);
        QVERIFY(warnings.filter(outward).size() == 1);
        QVERIFY(warnings.filter(unreadable).size() == 1);
    }

    // A project whose folder was made private cannot be told gone: its entry stays, unloaded, for
    // when the folder opens again.
    void anEntryWhoseFolderCannotBeEnteredStays()
    {
        // Root passes where its owner may not.
        if (Fakes::runsAsRoot()) {
            // As root the mode change would not block the read, so the check is handed to
            // passesAsUnprivilegedChild and this run stops.
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        const QString shut = addProject("private", "p/p.project");
        addProject("good", "g/g.project");
        const QByteArray folder = QFile::encodeName(path("p"));
        // Mode 0 makes the folder impossible to enter, so the file can be neither read nor found
        // missing. The guard restores 0755 on every exit so the folder can be deleted afterwards.
        QCOMPARE(::chmod(folder.constData(), 0), 0);
        const auto open = qScopeGuard([&folder] { ::chmod(folder.constData(), 0755); });

        Fakes::LogCapture log;
        load();
        QCOMPARE(loadedIds(), QStringList{"good"});
        // Unlike a deleted file, this entry stays listed.
        QCOMPARE(storedEntries(), "private=R/p/p.project good=R/g/g.project");
        QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Project")),
                 QStringList{"Project file cannot be read, kept in the list: \"" + shut + "\""});
    }

    // None of these may hold up the start: each is listed unloaded, and the rest loads.
    void specialFilesAreListedUnloaded_data()
    {
        QTest::addColumn<QString>("kind");

        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("100 MiB file") << "large";
    }

    void specialFilesAreListedUnloaded()
    {
        QFETCH(QString, kind);
        const QString special = path("s/s.project");
        QVERIFY(QDir().mkpath(path("s")));
        // Each kind stands where a project file should be. Opening a named pipe to read waits for
        // a writer, reading /dev/zero never ends, and resize gives a file of 100 MiB.
        if (kind == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(special).constData(), 0600), 0);
        } else if (kind == "device") {
            QVERIFY(QFile::link("/dev/zero", special));
        } else {
            QFile file(special);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(100 * 1024 * 1024));
        }
        settings_->addProject(Cf::Project{"special", special});
        addProject("good", "g/g.project");

        Fakes::LogCapture log;
        load();
        QCOMPARE(loadedIds(), QStringList{"good"});
        QCOMPARE(storedEntries(), "special=R/s/s.project good=R/g/g.project");
        // Filtering by the path counts only the warning about the special file.
        QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Project")).filter(special),
                 QStringList{"Project file cannot be read, kept in the list: \"" + special + "\""});
    }

    void repeatedFileIdGetsANewOne()
    {
        addProject("x", "one/one.project");
        // The second file holds id x but is listed as y, so two files claim one id.
        const QString second = addFile("y", "two/two.project", projectBytes(makeProject("x", "two")));

        load();
        QCOMPARE(loadedIds(), (QStringList{"x", "y"}));
        const QString newId = QJsonDocument::fromJson(Fakes::readFile(second)).object().value("id").toString();
        // A 36-character id written into the file in place of x.
        QCOMPARE(newId.size(), 36);
        // The list id y still finds the project, which now carries the new file id, so a listed id
        // and its file's id may differ.
        QCOMPARE(registry_->findById("y")->id, newId);
        QCOMPARE(registry_->findById("x")->id, "x");
    }

    void ideSettingsRepair_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("repaired");

        // {file} and {folder} are replaced with real paths below. The repair turns them into
        // $(File) and $(Folder), in backslash form as well, and fills an empty argument string
        // with $(Folder).
        QTest::newRow("empty") << "" << "$(Folder)";
        QTest::newRow("slashes") << "{file} --root {folder}" << "$(File) --root $(Folder)";
        QTest::newRow("backslashes") << "{bfile} {bfolder}\\x" << "$(File) $(Folder)\\x";
    }

    void ideSettingsRepair()
    {
        QFETCH(QString, args);
        QFETCH(QString, repaired);

        const QString folder = path("ide");
        QString backslashed = folder;
        backslashed.replace('/', '\\');
        const QString ideFile = folder + "/source/CMakeLists.txt";
        args.replace("{file}", ideFile).replace("{folder}", folder);
        args.replace("{bfile}", QString(ideFile).replace('/', '\\')).replace("{bfolder}", backslashed);

        Pr::Project project = makeProject("ide", "ide");
        Pr::IdeSettings ide;
        // The load repairs settings marked with configVersion 0 and writes them back marked 1.
        ide.configVersion = 0;
        ide.tool = Pr::IdeSettings::Custom;
        ide.args = args;
        project.ideSettings = ide;
        const QString file = addFile("ide", "ide/ide.project", projectBytes(project, binaries({"bin/a"})));

        load();
        QCOMPARE(registry_->findById("ide")->ideSettings->args, repaired);
        const auto onDisk = Pr::Project::fromJson(QJsonDocument::fromJson(Fakes::readFile(file)).object());
        QCOMPARE(onDisk->ideSettings->args, repaired);
        QCOMPARE(onDisk->ideSettings->configVersion, 1);
        // The rewrite keeps the file list the file already had.
        QCOMPARE(registry_->loadFileList("ide")->findByTag("binaries"), QStringList{"bin/a"});
    }

    void samplesPackRepair()
    {
        Pr::Project project = makeProject("s", "s");
        project.settings.samplesPackId.clear();
        const QString file = addFile("s", "s/s.project", projectBytes(project));
        // The pack id is rebuilt from the .sample manifest in the folder: resource, name and
        // version joined with nothing between them give samples_packsamples2.19. nested/b.sample
        // holds an empty manifest and does not change this result.
        QVERIFY(Fakes::writeFile(path("s/a.sample"),
                                 "<manifest><resource>samples_pack</resource><name>samples</name>"
                                 "<version>2.19</version></manifest>"));
        QVERIFY(Fakes::writeFile(path("s/nested/b.sample"), "<manifest/>"));

        Pr::Project garbage = makeProject("g", "g");
        garbage.settings.samplesPackId.clear();
        const QByteArray garbageBytes = projectBytes(garbage);
        const QString garbageFile = addFile("g", "g/g.project", garbageBytes);
        // A .sample file that is not XML makes the repair fail. The id stays empty, the file keeps
        // its bytes, and exactly one warning names that sample.
        QVERIFY(Fakes::writeFile(path("g/x.sample"), "not xml <"));

        Fakes::LogCapture log;
        load();
        QCOMPARE(registry_->findById("s")->settings.samplesPackId, "samples_packsamples2.19");
        QVERIFY(Fakes::readFile(file).contains("\"samples_pack\": \"samples_packsamples2.19\""));
        QVERIFY(registry_->findById("g")->settings.samplesPackId.isEmpty());
        QCOMPARE(Fakes::readFile(garbageFile), garbageBytes);
        QCOMPARE(log.texts(QtWarningMsg, QStringLiteral("Project")),
                 QStringList{QStringLiteral("Failed to migrate project: invalid samples pack file \"%1\"")
                                 .arg(path("g/x.sample"))});
    }

    void failedRepairWriteKeepsTheFile()
    {
        // With an empty id, the load gives the project a new id and tries to write it back.
        const QByteArray bytes = projectBytes(makeProject(QString(), "r"));
        const QString file = addFile("r", "r/r.project", bytes);
        // The file is read only, so that write fails; the expected soft assertion is the one
        // raised on a WriteFailed.
        fs_->setReadOnly(file);

        Fakes::expectSoftAssertion("written || written.error() != Error::WriteFailed");
        load();
        QCOMPARE(Fakes::readFile(file), bytes);
        // The file is unchanged, yet the loaded project still carries its new 36-character id in
        // memory.
        QCOMPARE(registry_->findById("r")->id.size(), 36);
    }

    // "linked" is a link to the folder "p", "via" one to the root.
    void importRefusesARegisteredFolder_data()
    {
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("spelling");

        // Every spelling names the folder of the one registered project: by another file, by a
        // dotted path, by the same file, through a link to the folder, through a link above it, or
        // the reverse, registered through the link and imported by the real path.
        QTest::newRow("other file name") << "p/p.project" << "p/other.project";
        QTest::newRow("dotted folder") << "p/p.project" << "p/../p/other.project";
        QTest::newRow("same file") << "p/p.project" << "p/p.project";
        QTest::newRow("linked folder") << "p/p.project" << "linked/p.project";
        QTest::newRow("linked parent") << "p/p.project" << "via/p/other.project";
        QTest::newRow("registered through a link") << "via/p/p.project" << "p/p.project";
    }

    void importRefusesARegisteredFolder()
    {
        QFETCH(QString, registered);
        QFETCH(QString, spelling);

        addFile("", "p/p.project", projectBytes(makeProject("a", "a")), false);
        addFile("", "p/other.project", projectBytes(makeProject("o", "o")), false);
        // via points at the root itself, so via/p is p.
        QVERIFY(Fakes::makeTree(root_->path(), {"linked -> p", "via -> " + root_->path()}));
        settings_->addProject(Cf::Project{"a", path(registered)});
        load();
        const QString entries = storedEntries();
        const QStringList before = Fakes::snapshotTree(root_->path());

        // The import fails with 11 and changes nothing: not the loaded ids, not the stored list,
        // not the tree.
        QCOMPARE(int(registry_->import(path(spelling)).error()), 11);
        QCOMPARE(loadedIds(), QStringList{"a"});
        QCOMPARE(storedEntries(), entries);
        QCOMPARE(Fakes::snapshotTree(root_->path()), before);
        // findByPath, given the folder of any of these spellings, still finds a.
        QCOMPARE(registry_->findByPath(Fs::getPath(path(spelling)))->id, "a");
    }

    void importRegistersTheCleanPath()
    {
        // Written with an empty id, so the import must give it one and write the file.
        const QString file = addFile("", "n/n.project", projectBytes(makeProject(QString(), "n")), false);
        load();

        Fakes::LogCapture log;
        // The dotted path cleans to n/n.project, and that clean path is the one stored.
        const auto id = registry_->import(path("n/./../n/n.project"));
        QVERIFY(id);
        QCOMPARE(id->size(), 36);
        QCOMPARE(QJsonDocument::fromJson(Fakes::readFile(file)).object().value("id").toString(), *id);
        // Writing the user's file is said in the log.
        QCOMPARE(log.texts(QtInfoMsg, QStringLiteral("Project")).filter(QStringLiteral("rewritten")),
                 QStringList{QStringLiteral("Project file %1 rewritten with a new id %2").arg(file, *id)});
        QCOMPARE(storedEntries(), *id + "=R/n/n.project");
        QCOMPARE(registry_->findPath(*id).value(), path("n"));
        QCOMPARE(registry_->findByPath(path("n"))->settings.name, "n");

        // A missing file, a JSON array in place of an object, and a version string the program
        // does not read each give a code of their own: 5, 2 and 3.
        QCOMPARE(int(registry_->import(path("none/x.project")).error()), 5);
        addFile("", "bad/bad.project", "[1]", false);
        QCOMPARE(int(registry_->import(path("bad/bad.project")).error()), 2);
        // Told apart from a damaged file: a newer program may read it.
        addFile("", "v/v.project", R"({"version": "9"})", false);
        QCOMPARE(int(registry_->import(path("v/v.project")).error()), 3);
    }

    // A project file that is a link, kept among the user's files: the project is the file the
    // link leads to, in its own folder, and the link and the user's folder are left as they are.
    void importRegistersTheFileALinkLeadsTo()
    {
        const QString real = addFile("", "real/p/p.project", projectBytes(makeProject("a", "p")), false);
        // mine holds unrelated user files and a link to the real project file.
        QVERIFY(Fakes::makeTree(root_->path(), {"mine/notes.txt", "mine/photos/beach.png",
                                                "mine/p.project -> " + real}));
        load();
        const QStringList before = Fakes::snapshotTree(root_->path());

        const auto id = registry_->import(path("mine/p.project"));

        // The import returns the file's own id a; it does not make a new one.
        QCOMPARE(id.value_or(QString()), "a");
        const QString resolved = QFileInfo(real).canonicalFilePath();
        QCOMPARE(registry_->findProjectFilepath("a").value_or(QString()), resolved);
        QCOMPARE(registry_->findPath("a").value_or(QString()), Fs::getPath(resolved));
        // The link's folder, mine, is not the project's folder.
        QVERIFY(!registry_->findByPath(path("mine")));
        config_->reopen();
        // The stored entry is the canonical path of the real file, not the link.
        QCOMPARE(settings_->getProjects(), (QVector<Cf::Project>{{"a", resolved}}));
        QCOMPARE(Fakes::snapshotTree(root_->path()), before);
    }

    // Earlier versions listed a linked project file as the link: the load lists the file the link
    // leads to, as an import does, and a link that leads nowhere is loaded as it always was.
    void aListedLinkIsTheFileItLeadsTo()
    {
        const QString real = addFile("", "real/p/p.project", projectBytes(makeProject("a", "p")), false);
        addProject("q", "q/q.project");
        // gone.project is a link to a file that does not exist.
        QVERIFY(Fakes::makeTree(root_->path(), {"mine/notes.txt", "mine/photos/beach.png", "mine/p.project -> " + real,
                                                "mine/gone.project -> " + path("gone/g.project")}));
        settings_->addProject(Cf::Project{"a", path("mine/p.project")});
        settings_->addProject(Cf::Project{"g", path("mine/gone.project")});
        const QStringList before = Fakes::snapshotTree(root_->path());

        load();

        // g is handled like a missing file: it does not load, and its entry leaves the stored
        // list.
        QCOMPARE(loadedIds(), (QStringList{"q", "a"}));
        const QString resolved = QFileInfo(real).canonicalFilePath();
        QCOMPARE(registry_->findProjectFilepath("a").value_or(QString()), resolved);
        QCOMPARE(registry_->findPath("a").value_or(QString()), Fs::getPath(resolved));
        QVERIFY(!registry_->findByPath(path("mine")));
        config_->reopen();
        // a's entry is rewritten to the resolved path, in its original place after q.
        QCOMPARE(settings_->getProjects(), (QVector<Cf::Project>{{"q", path("q/q.project")}, {"a", resolved}}));
        QCOMPARE(Fakes::snapshotTree(root_->path()), before);
    }

    // A bind mount shows a registered project's folder at a path that no link names: the folder
    // is still the project's.
    void aBindMountOfARegisteredFolderIsTheSameFolder()
    {
        // Where it is skipped, the links of the other cases stand in.
        QUILLORY_RUN_IN_OWN_MOUNT_NAMESPACE();
        addFile("", "p/p.project", projectBytes(makeProject("a", "a")), false);
        // q/q.project is written but never listed; it is only used to mount a second folder over
        // the same place.
        QVERIFY(Fakes::writeFile(path("q/q.project"), projectBytes(makeProject("b", "b"))));
        QVERIFY(QDir().mkpath(path("mounted")));
        // mounted now shows the contents of p at a path that no link names.
        QVERIFY(Fakes::bindMount(path("p"), path("mounted")));
        settings_->addProject(Cf::Project{"a", path("p/p.project")});
        settings_->addProject(Cf::Project{"m", path("mounted/p.project")});
        load();
        // m lists the same file through the mount and is dropped as a second spelling.
        QCOMPARE(loadedIds(), QStringList{"a"});

        QCOMPARE(int(registry_->import(path("mounted/p.project")).error()), 11);
        QCOMPARE(registry_->findByPath(path("mounted")).value_or(Pr::Project()).id, "a");
        // With q mounted over it, mounted is a different folder. findByPath then finds nothing
        // there, so the answer follows the folder in place when it is called.
        QVERIFY(Fakes::bindMount(path("q"), path("mounted")));
        QVERIFY(!registry_->findByPath(path("mounted")));
    }

    void updateKeepsTheFileList()
    {
        const QString file = addProject("u", "u/u.project", binaries({"bin/a", "bin/b"}));
        load();

        Pr::Project changed = makeProject("u", "renamed");
        // The update changes the settings and keeps both binaries in the file list.
        QVERIFY(registry_->update("u", changed));
        QCOMPARE(registry_->findById("u")->settings.name, "renamed");
        QCOMPARE(registry_->loadFileList("u")->size(), 2);
        QVERIFY(Fakes::readFile(file).contains("renamed"));

        const QByteArray before = Fakes::readFile(file);
        // All writes fail from here on. The update returns 14, and both the file and the loaded
        // project keep "renamed".
        fs_->failWrites(Fs::Error::WriteFailed);
        QCOMPARE(int(registry_->update("u", makeProject("u", "lost")).error()), 14);
        QCOMPARE(Fakes::readFile(file), before);
        QCOMPARE(registry_->findById("u")->settings.name, "renamed");

        // Updating an id that was never loaded trips the assertion and returns 4.
        Fakes::expectSoftAssertion("id2projects_it_.contains(id)");
        QCOMPARE(int(registry_->update("nobody", changed).error()), 4);
    }

    // A project file an earlier program saved without a list of files keeps none when the registry
    // writes it back: the next task takes what stands in the folder as that program left it.
    void updateKeepsAFileWithoutAListSo()
    {
        // Takes "files" out of project_settings, so the file has no list at all.
        QJsonObject json = QJsonDocument::fromJson(projectBytes(makeProject("u", "u"))).object();
        QJsonObject settings = json.value("project_settings").toObject();
        settings.remove("files");
        json.insert("project_settings", settings);
        const QString file = addFile("u", "u/u.project", QJsonDocument(json).toJson());
        load();

        QVERIFY(registry_->update("u", makeProject("u", "renamed")));

        QVERIFY(Fakes::readFile(file).contains("renamed"));
        QVERIFY(!QJsonDocument::fromJson(Fakes::readFile(file)).object().value("project_settings").toObject().contains("files"));
        // isUnlisted tells a file with no list apart from one with an empty list.
        QVERIFY(registry_->loadFileList("u")->isUnlisted());
    }

    // A refresh takes the file in only when it reads whole as this project: a file deleted,
    // caught half written, holding another project, or a name no tool reads as text leaves the
    // entry as it was, in its place.
    void aFailedRefreshLeavesTheEntry_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        const QByteArray whole = projectBytes(makeProject("d", "again"));
        // An empty bytes value means the file is deleted. Each error is named from Pr::Error.
        QTest::newRow("deleted") << QByteArray() << int(Pr::Error::FileNotFound);
        QTest::newRow("half written") << whole.left(whole.size() / 2) << int(Pr::Error::InvalidFormat);
        QTest::newRow("another project") << projectBytes(makeProject("e", "again")) << int(Pr::Error::InvalidFormat);
        // A name with a path leading out of the folder, and a name holding a quote, are both
        // refused as Invalid.
        QTest::newRow("a name leading out") << projectBytes(makeProject("d", "../../x/evil")) << int(Pr::Error::Invalid);
        QTest::newRow("a name with a quote") << projectBytes(makeProject("d", "a'b")) << int(Pr::Error::Invalid);
    }

    void aFailedRefreshLeavesTheEntry()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        const QString file = addProject("d", "d/d.project");
        addProject("e", "e/e.project");
        load();

        QVERIFY(Fakes::writeFile(file, projectBytes(makeProject("d", "rewritten"))));
        // The first refresh after a change reports true, and the next one, with nothing new,
        // reports false. value_or uses the opposite default each time, so an error also fails the
        // check.
        QCOMPARE(registry_->refresh("d").value_or(false), true);
        QCOMPARE(registry_->refresh("d").value_or(true), false);
        QCOMPARE(registry_->findById("d")->settings.name, "rewritten");

        if (bytes.isEmpty())
            QVERIFY(QFile::remove(file));
        else
            QVERIFY(Fakes::writeFile(file, bytes));
        // The failing refresh keeps the old name, the folder, the load order and the stored list.
        QCOMPARE(int(registry_->refresh("d").error()), error);
        QCOMPARE(registry_->findById("d")->settings.name, "rewritten");
        QCOMPARE(registry_->findPath("d").value(), path("d"));
        QCOMPARE(loadedIds(), (QStringList{"d", "e"}));
        QCOMPARE(storedEntries(), "d=R/d/d.project e=R/e/e.project");

        QVERIFY(registry_->removeById("d"));
        // Once removed, d is unknown: refresh trips the assertion and returns NotFound.
        Fakes::expectSoftAssertion("id2projects_it_.contains(id)");
        QCOMPARE(registry_->refresh("d").error(), Pr::Error::NotFound);
    }

    void integrity()
    {
        // empty lists no binaries, and its integrity is false. bins is true only while every
        // listed binary exists.
        addProject("empty", "a/a.project");
        addProject("bins", "b/b.project", binaries({"bin/app", "bin/lib.so"}));
        QVERIFY(Fakes::makeTree(path("b"), {"bin/app", "bin/lib.so"}));
        load();

        QCOMPARE(registry_->checkProjectIntegrity("empty").value(), false);
        QCOMPARE(registry_->checkProjectIntegrity("bins").value(), true);
        QVERIFY(QFile::remove(path("b/bin/lib.so")));
        QCOMPARE(registry_->checkProjectIntegrity("bins").value(), false);
        // An unknown id gives 4.
        QCOMPARE(int(registry_->checkProjectIntegrity("nobody").error()), 4);
    }

    void removal()
    {
        addProject("same", "one/one.project");
        // Two entries share the id same. The later one, two, is the one lookups return.
        addProject("same", "two/two.project");
        addProject("other", "three/three.project");
        load();
        QCOMPARE(registry_->findProjectFilepath("same").value(), path("two/two.project"));

        QCOMPARE(int(registry_->removeById("nobody").error()), 4);
        // Removing same drops only the entry in use. The earlier entry takes over, and two's file
        // stays on disk.
        QVERIFY(registry_->removeById("same"));
        QCOMPARE(storedEntries(), "same=R/one/one.project other=R/three/three.project");
        QCOMPARE(registry_->findProjectFilepath("same").value(), path("one/one.project"));
        QCOMPARE(loadedIds(), (QStringList{"same", "other"}));
        QVERIFY(QFile::exists(path("two/two.project")));

        // deinit empties the loaded set but leaves the stored list as it was.
        registry_->deinit();
        QVERIFY(registry_->getProjects().isEmpty());
        QCOMPARE(storedEntries(), "same=R/one/one.project other=R/three/three.project");
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        Pr::Project full = makeProject("damaged", "damaged");
        full.runSettings = Pr::RunSettings();
        full.ideSettings = Pr::IdeSettings();
        // A project with every optional section and two binaries, serialised, is the base for
        // every row.
        const QByteArray valid = projectBytes(full, binaries({"bin/a", "bin/b"}));
        // Every prefix of the valid bytes, from empty up to one byte short, is a row of its own.
        for (int size = 0; size < valid.size(); ++size)
            QTest::addRow("prefix %d", size) << valid.left(size);

        const QJsonObject object = QJsonDocument::fromJson(valid).object();
        // Copies the base, lets a row change the top-level object and its project_settings, and
        // writes the result as compact JSON.
        auto with = [&](const std::function<void(QJsonObject &, QJsonObject &)> &change) {
            QJsonObject file = object;
            QJsonObject settings = file.value("project_settings").toObject();
            change(file, settings);
            file.insert("project_settings", settings);
            return QJsonDocument(file).toJson(QJsonDocument::Compact);
        };
        using O = QJsonObject;
        QTest::newRow("not an object") << QByteArray("[1, 2]");
        QTest::newRow("version a number") << with([](O &f, O &) { f.insert("version", 2); });
        QTest::newRow("settings an array") << with([](O &f, O &) { f.insert("project_settings", QJsonArray()); });
        QTest::newRow("addons an object") << with([](O &, O &s) { s.insert("addons", O{{"key", "a"}}); });
        QTest::newRow("plugins of numbers") << with([](O &, O &s) { s.insert("plugins", QJsonArray{1, 2.5}); });
        QTest::newRow("files a string") << with([](O &, O &s) { s.insert("files", "bin"); });
        QTest::newRow("os a number") << with([](O &, O &s) {
            s.insert("files", QJsonArray{O{{"file", "a"}, {"os", 1}, {"tags", QJsonArray{"t"}}}});
        });
        // A precision that is a fraction, a bool or a string.
        for (const QJsonValue &precision : {QJsonValue(1.5), QJsonValue(true), QJsonValue("1")}) {
            QTest::addRow("precision %s", qPrintable(QJsonDocument(QJsonArray{precision}).toJson(QJsonDocument::Compact)))
                << with([=](O &, O &s) { s.insert("precision", precision); });
        }
        // internal_version values that are huge, negative, a long digit string, or past 65535.
        for (const QJsonValue &version : {QJsonValue(1e300), QJsonValue(-5), QJsonValue("99999999999"), QJsonValue(70000)}) {
            QTest::addRow("internal_version %s", qPrintable(QJsonDocument(QJsonArray{version}).toJson(QJsonDocument::Compact)))
                << with([=](O &f, O &) {
                       O sdk = f.value("sdk").toObject();
                       sdk.insert("internal_version", version);
                       f.insert("sdk", sdk);
                   });
        }
        QTest::newRow("per_os an array") << with([](O &f, O &s) {
            f.insert("version", "3");
            s.insert("per_os", QJsonArray{1});
        });
        QTest::newRow("1000 os_configs") << with([](O &f, O &) {
            f.insert("version", "3");
            O configs;
            for (int i = 0; i < 1000; ++i)
                configs.insert(QStringLiteral("linux%1").arg(i).left(5 + (i % 2)) + QString::number(i), O{{"sdk", O{{"key", "k"}}}});
            configs.insert("linux", O{{"sdk", O{{"key", "k"}}}});
            f.insert("os_configs", configs);
        });
        // Three rows, each with a list of 200000 well-formed entries.
        for (const char *list : {"addons", "plugins", "files"}) {
            QTest::addRow("200000 %s", list) << with([=](O &, O &s) {
                QJsonArray array;
                for (int i = 0; i < 200000; ++i) {
                    if (QByteArray(list) == "plugins")
                        array.append(QStringLiteral("BrakmorP%1").arg(i));
                    else if (QByteArray(list) == "addons")
                        array.append(O{{"key", QString::number(i)}});
                    else
                        array.append(O{{"file", QStringLiteral("f/%1").arg(i)}, {"tags", QJsonArray{"t"}}});
                }
                s.insert(list, array);
            });
        }
        // Nests 5000 arrays as the whole document.
        QTest::newRow("deep nesting") << QByteArray(5000, '[') + QByteArray(5000, ']');
        // Nests 3000 empty arrays as the first plugins element, by replacing text in the compact
        // output.
        QTest::newRow("deep nesting in settings")
            << with([](O &, O &) {}).replace("\"plugins\":[", "\"plugins\":[" + QByteArray(3000, '[') + QByteArray(3000, ']') + ",");
        // File entries with an absolute path, a path leading up and out, and a drive path, beside
        // bin/ok. Any binaries entry the parse keeps must pass isInsideProject, so ../../x may not
        // come through.
        QTest::newRow("hostile files") << with([](O &, O &s) {
            s.insert("files", QJsonArray{O{{"file", "/etc/passwd"}, {"tags", QJsonArray{"t"}}},
                                         O{{"file", "../../x"}, {"tags", QJsonArray{"binaries"}}},
                                         O{{"file", "C:/x"}, {"tags", QJsonArray{"t"}}},
                                         O{{"file", "bin/ok"}, {"tags", QJsonArray{"binaries"}}}});
        });
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);

        // The static parsers run on the raw bytes first. They only need to return, and any file
        // list they give must keep its binaries inside the project.
        const QJsonObject object = QJsonDocument::fromJson(bytes).object();
        const auto project = Pr::Project::fromJson(object);
        const auto files = Pr::Project::extractFileList(object);
        const auto info = Pr::ImportInfo::fromJson(object);
        if (files) {
            for (const QString &file : files->findByTag("binaries"))
                QVERIFY2(FileList::isInsideProject(file), qPrintable(file));
        }
        Q_UNUSED(project);
        Q_UNUSED(info);

        const QString damaged = addFile("damaged", "d/d.project", bytes);
        addProject("good", "g/g.project");
        load();
        QVERIFY(registry_->findById("good"));
        // Whatever the row holds, the load leaves the file's bytes as they were.
        QCOMPARE(Fakes::readFile(damaged), bytes);
        // If the row loaded at all, its integrity check must also run through.
        if (registry_->findById("damaged"))
            registry_->checkProjectIntegrity("damaged");
        // Loaded or not, the entry stays listed.
        QVERIFY(storedEntries().contains("damaged="));

        // After deinit, the same bytes also go through import. Its result is not checked; the call
        // only has to return.
        registry_->deinit();
        const QString copy = addFile("", "c/c.project", bytes, false);
        registry_->import(copy);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectRegistry)
#include "tst_projectregistry.moc"
