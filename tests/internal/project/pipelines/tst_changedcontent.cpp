#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>
#include <project/processing/EntryOwner.h>
#include <project/processing/private/AfterSourceCheck.h>

#include <fakes/base/LogCapture.h>
#include <fakes/fs/FileTree.h>
#include <fakes/project/UnreadProjectFile.h>
#include <fakes/sdktree/SdkTree.h>

#include <fs/ContentDigest.h>
#include <fs/Place.h>
#include <fs/Utils.h>

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString PROJECT_FILE = QStringLiteral("demo.project");
// A program of the SDK whose next version differs from it.
const QString EDITOR = QStringLiteral("bin/Editor_x64");

Fakes::SdkTree::Description onVersion(quint16 internalVersion, const QString &version)
{
    Fakes::SdkTree::Description description;
    description.internalVersion = internalVersion;
    description.version = version;
    return description;
}

struct SavedProject
{
    Pr::Project project;
    Pr::Private::FileList files;
};

tl::optional<SavedProject> readProject(const QString &root)
{
    const QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(root + '/' + PROJECT_FILE)).object();
    const auto project = Pr::Project::fromJson(json);
    const auto files = Pr::Project::extractFileList(json);
    if (!project || !files)
        return tl::nullopt;
    return SavedProject{*project, *files};
}

// The recorded regular files of the saved project, the project file left out.
QStringList recordedFiles(const QString &root)
{
    QStringList files;
    const auto saved = readProject(root);
    if (!saved)
        return files;
    for (auto it = saved->files.begin(); it != saved->files.end(); ++it) {
        struct stat status {};
        if (::lstat(QFile::encodeName(root + '/' + it.key()).constData(), &status) == 0 && S_ISREG(status.st_mode))
            files << it.key();
    }
    files.sort();
    return files;
}

bool setModified(const QString &path, const QDateTime &time)
{
    const qint64 ms = time.toMSecsSinceEpoch();
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(ms / 1000), long(ms % 1000) * 1000000}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Has the project file record the files as an earlier program recorded them, changed since: a
// stamp they do not have and no digest, which makes each the user's.
bool recordAsChangedEarlier(const QString &root, const QStringList &files)
{
    auto saved = readProject(root);
    if (!saved)
        return false;
    for (const QString &file : files) {
        saved->files.setHash(file, QStringLiteral("1000"));
        saved->files.setDigest(file, {});
    }
    return Fakes::writeFile(root + '/' + PROJECT_FILE, Pr::Project::toText(saved->project, saved->files));
}

// The tree as a user sees it, but for the project file, whose stamps tell the times.
QStringList withoutProjectFile(const QString &root)
{
    return Fakes::snapshotTree(root).filter(QRegularExpression("^(?!" + PROJECT_FILE + " )"));
}

// The tree of a backup as a user sees it, but for the mark that tells it a backup.
QStringList withoutBackupMark(const QString &root)
{
    return Fakes::snapshotTree(root).filter(QRegularExpression("^(?!\\.quillory-backup )"));
}

// What a user does to a project folder before the program takes it up again: it gives the folder
// the program then works on.
enum class Action { Touch, CopyWithCpR, Edit, SameSizeEditTimeSetBack };

// What stands at a place the program writes or removes when the task comes, as a user leaves it.
enum class Standing {
    ProgramsFileTouched,      // the program's file, every recorded file touched
    ProgramsLinksCopied,      // the program's links, the folder copied with cp -r
    ProgramsFileEdited,       // the program's file, its content changed
    ProgramsLinkRetargeted,   // the program's link, made to lead elsewhere
    ProgramsFileRemoved,      // nothing where the program's file was
    UsersFileWhereNew,        // the user's file where the next SDK brings a header
    UsersLinkInsideWhereNew,  // the user's link into the project where the next SDK brings a folder
    UsersLinkOutsideWhereNew, // the same, the link leading out of the project
    UsersLinkInsideForFolder, // the user's link into the project in place of a recorded folder
    UsersLinkOutsideForFolder,
    // The user's link out of the project in place of the SDK's folder of links, where a link of
    // the same name leads out of the project too.
    UsersLinkOutsideForLinks,
};

// What the program does to the project next.
enum class Run { Configure, Upgrade, KeepData };

// Only the next SDK has them: a header, and a folder of headers.
const QString NEW_HEADER = QStringLiteral("include/zz_new.h");
const QString NEW_FOLDER = QStringLiteral("include/zz_new");
// A folder the program copies whole, and a file of it.
const QString COPIED_FOLDER = QStringLiteral("bin/gdaldata");
const QString COPIED_FOLDER_FILE = QStringLiteral("gcs.csv");
// A link of the SDK, and one in its folder of links.
const QString SDK_LINK = QStringLiteral("include/Brakmor.hpp");
const QString SDK_LINK_IN_FOLDER = QStringLiteral("include/links/Engine.h");
// A file the program writes twice, its copy and then its fill.
const QString LAUNCH_SCRIPT = QStringLiteral("launch_release.sh");
// Where a copy that does not replace writes, on an SDK whose edition has it and not on another.
const QString KEPT_COPY = QStringLiteral("data/.editor2/ferrow/urls.json");

// What stands where a copy that does not replace writes when the task comes.
enum class AtKeptCopy {
    UsersFile,    // the user's file, where the record names none
    UsersLink,    // the user's link into the project, the same
    UsersFolder,  // the user's folder, the same
    Nothing,      // nothing
    ProgramsFile, // the copy of an earlier run, as it placed it
    // The user's file, its content claimed by a journal that came with a copy of another folder
    // of the project.
    UsersFileClaimed,
    // The copy of a killed run, come with the copy of its folder and claimed by its journal: an
    // empty file, the SDK having no source for it.
    ClaimedCopy,
    // The user's file, claimed by such a journal with its very time and size but with the content
    // the copy places.
    UsersFileClaimedByStamp,
    // The user's file, its content claimed by such a journal, where the SDK's source of the copy
    // holds other content.
    UsersFileClaimedOverASource,
};

// A journal of the project as a copy of another folder brings it: the run it names placed the
// content at the path, of the content's size, at 1 s after the epoch; `claimed`, where given, is
// the content it says was placed instead.
QByteArray copiedJournal(const QString &id, const QString &path, const QByteArray &content,
                         const tl::optional<QByteArray> &claimed = tl::nullopt)
{
    return "quillory-journal 3\nproject " + id.toUtf8() + "\nfolder 0:0\nplaced 1 2 " + QByteArray::number(content.size())
        + " 1 0 " + Fs::contentDigest(claimed.value_or(content)) + ' ' + path.toUtf8() + '\n';
}

// The lines of a snapshot at the place or below it.
QStringList linesAt(const QStringList &snapshot, const QString &place)
{
    return snapshot.filter(QRegularExpression("^" + QRegularExpression::escape(place) + "(/| )"));
}

// The snapshot but for the places, below them and beside them as side entries; the build file
// that names the project's own GUID without its content.
QStringList besidePlaces(QStringList snapshot, const QStringList &places)
{
    snapshot.replaceInStrings(QRegularExpression("^(source/CMakeLists\\.txt file [0-7]+) .*"), "\\1");
    for (const QString &place : places) {
        for (const QString &line : linesAt(snapshot, place) + linesAt(snapshot, place + ".new"))
            snapshot.removeAll(line);
        // The folders that hold a user's entry stay with it.
        for (int slash = place.indexOf('/'); slash > 0; slash = place.indexOf('/', slash + 1))
            snapshot.removeAll(place.left(slash) + " folder 755");
    }
    return snapshot;
}

// Whether each kept change begins with one of the texts, and each text begins one of them.
bool keptAsNamed(const QStringList &kept, const QStringList &beginnings)
{
    const auto beginsOne = [](const QStringList &lines, const QString &text) {
        return std::any_of(lines.cbegin(), lines.cend(), [&text](const QString &line) { return line.startsWith(text); });
    };
    return std::all_of(kept.cbegin(), kept.cend(),
                       [&](const QString &line) {
                           return std::any_of(beginnings.cbegin(), beginnings.cend(),
                                              [&line](const QString &text) { return line.startsWith(text); });
                       })
           && std::all_of(beginnings.cbegin(), beginnings.cend(),
                          [&](const QString &text) { return beginsOne(kept, text); });
}

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Standing)
Q_DECLARE_METATYPE(Run)
Q_DECLARE_METATYPE(AtKeptCopy)
Q_DECLARE_METATYPE(Pr::Error)

// A recorded file is the user's change by its content: a file with new times holding what the
// program placed is still the program's, whatever copied, restored or touched it; one whose
// content differs is kept, even where its size stayed and its time was set back.
class tst_ChangedContent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    Fakes::PipelineFixture m_fixture{onVersion(55, QStringLiteral("2.18.0"))};
    Fakes::SdkTree m_newSdk{onVersion(56, QStringLiteral("2.19.1"))};
    // The first SDK's version in an edition without the copy that does not replace.
    Fakes::SdkTree m_tesselSdk{[] {
        Fakes::SdkTree::Description description = onVersion(55, QStringLiteral("2.18.0"));
        description.edition = Pr::Edition::Tessel;
        return description;
    }()};
    int m_projects = 0;

    QString path(const QString &relative) const { return m_tmp.filePath(relative); }

    // A new project made in the folder; its id.
    QString create(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &root,
                   QString id = {})
    {
        if (id.isEmpty())
            id = QStringLiteral("p-%1").arg(++m_projects);
        if (!manager.createNewProjectTask(m_fixture.request(root, id), root + '/' + PROJECT_FILE, tl::nullopt)
            || !seen.waitForEnds()) {
            return {};
        }
        return id;
    }

    // The project in the folder configured on the SDK, as the program takes it up: from its file.
    bool configure(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &root,
                   const QString &sdkId = QStringLiteral("fake-sdk"))
    {
        const auto saved = readProject(root);
        return saved
               && manager.createConfigureProjectTask(Fakes::projectRequest(root, saved->project.id, sdkId), root + '/' + PROJECT_FILE,
                                                     saved->project, saved->files, Pr::MigrationFlags(), false)
               && seen.waitForEnds();
    }

    bool keepData(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &root)
    {
        const auto saved = readProject(root);
        return saved && manager.createRemoveProjectExceptDataTask(saved->project.id, root, saved->project, saved->files)
               && seen.waitForEnds();
    }

    bool backUp(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &root,
                const QString &id, const QString &backup)
    {
        return manager.createBackupProjectTask(id, m_fixture.request(root, id), backup) && seen.waitForEnds();
    }

    // The project created, configured on the first SDK and, for an upgrade's or a removal's
    // sake, left as the program made it; its id.
    QString configured(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &root)
    {
        // One id for every such project: the build files name it.
        const QString id = create(manager, seen, root, QStringLiteral("p-row"));
        return !id.isEmpty() && configure(manager, seen, root) ? id : QString();
    }

    bool runTask(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &root, Run task)
    {
        switch (task) {
        case Run::Configure:
            return configure(manager, seen, root);
        case Run::Upgrade:
            return configure(manager, seen, root, QStringLiteral("fake-sdk-56"));
        case Run::KeepData:
            return keepData(manager, seen, root);
        }
        return false;
    }

    // The tree the task leaves in a project that no one touched: what a row compares against,
    // away from the places the row is about.
    // Made in the row's own folder, as the build files name the project's path.
    QStringList referenceAfter(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, Run task,
                               const QString &root)
    {
        if (!m_references.contains(int(task))) {
            if (configured(manager, seen, root).isEmpty() || !runTask(manager, seen, root, task))
                return {QStringLiteral("no reference")};
            m_references.insert(int(task), withoutProjectFile(root));
            QDir(root).removeRecursively();
        }
        return m_references.value(int(task));
    }

    QMap<int, QStringList> m_references;

    // A new project made in the folder while the hook runs after each check of a place on the
    // run's own threads, which the test thread's checks skip; false when it did not end.
    bool createWithHook(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &root,
                        const QString &id, const std::function<void()> &hook)
    {
        QThread *const testThread = QThread::currentThread();
        Pr::Private::setAfterDestinationCheck([&hook, testThread] {
            if (QThread::currentThread() != testThread)
                hook();
        });
        const auto noHook = qScopeGuard([] { Pr::Private::setAfterDestinationCheck({}); });
        return manager.createNewProjectTask(m_fixture.request(root, id), root + '/' + PROJECT_FILE, tl::nullopt)
               && seen.waitForEnds();
    }

    // A new project made on the edition without the copy that does not replace, nor the folder it
    // goes in; the entries each later run of the manager adds are collected.
    bool createdWithoutTheKeptCopy(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &root,
                                   const QString &id, QStringList &added)
    {
        QObject::connect(&manager, &Pr::IProjectTaskManager::filesAdded,
                         [&added](const QString &, const Pr::ProjectTaskData &, const QStringList &paths) {
                             added += paths;
                         });
        return manager.createNewProjectTask(Fakes::projectRequest(root, id, "fake-sdk-tessel"),
                                            root + '/' + PROJECT_FILE, tl::nullopt)
               && seen.waitForEnds() && !QFileInfo::exists(root + '/' + Fs::getPath(KEPT_COPY));
    }

    // A project made as createdWithoutTheKeptCopy makes it, afresh in a folder of its own named
    // after its id: that folder.
    QString afreshWithoutTheKeptCopy(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &id,
                                     QStringList &added)
    {
        QDir(path(id)).removeRecursively();
        const QString root = path(id + "/demo");
        return createdWithoutTheKeptCopy(manager, seen, root, id, added) ? root : QString();
    }

    // The user's cancel, from a thread of the run, which waits for it.
    static void cancelFromTheRun(Pr::ProjectTaskManager &manager, const QString &id)
    {
        QMetaObject::invokeMethod(&manager, [&manager, id] { manager.cancelTask(id); }, Qt::BlockingQueuedConnection);
    }

    // Each file kept as the user's with its side file, of every run seen.
    static QStringList keptChanges(const Fakes::ManagerSignals &seen)
    {
        QStringList kept;
        for (const QString &line : seen.seen.filter(QRegularExpression("^changesKept ")))
            kept << line.section(' ', 2);
        return kept;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_fixture.installSdk());
        QVERIFY(m_newSdk.isValid());
        QVERIFY(Fakes::writeFile(m_newSdk.filePath(EDITOR), "the editor of 2.19.1"));
        Pr::Sdk newSdk = m_newSdk.sdk();
        newSdk.id = "fake-sdk-56";
        QVERIFY(Fakes::installSdkFolder(m_fixture.packages, newSdk));
        QVERIFY(Fakes::makeTree(m_newSdk.path(), {NEW_HEADER, NEW_FOLDER + "/x.h", NEW_FOLDER + "/y.h"}));
        // The next SDK's link leads elsewhere: an upgrade replaces the program's.
        QVERIFY(QFile::remove(m_newSdk.filePath(SDK_LINK_IN_FOLDER)));
        QVERIFY(Fakes::makeTree(m_newSdk.path(), {SDK_LINK_IN_FOLDER + " -> ../Brakmor.h"}));
        QVERIFY(m_tesselSdk.isValid());
        Pr::Sdk tesselSdk = m_tesselSdk.sdk();
        tesselSdk.id = "fake-sdk-tessel";
        QVERIFY(Fakes::installSdkFolder(m_fixture.packages, tesselSdk));
    }

    void aFileIsTheUsersChangeOnlyByItsContent_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("kept");
        QTest::newRow("every recorded file touched") << Action::Touch << false;
        QTest::newRow("copied with cp -r") << Action::CopyWithCpR << false;
        QTest::newRow("edited") << Action::Edit << true;
        QTest::newRow("same size edited, time set back") << Action::SameSizeEditTimeSetBack << true;
    }

    void aFileIsTheUsersChangeOnlyByItsContent()
    {
        QFETCH(Action, action);
        QFETCH(bool, kept);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        const QString root = path(tag + "/demo");
        QVERIFY(!create(manager, seen, root).isEmpty());
        QVERIFY(configure(manager, seen, root));
        const QStringList configured = withoutProjectFile(root);
        const QStringList recorded = recordedFiles(root);
        QVERIFY(recorded.contains(EDITOR));
        const QString edited = root + '/' + EDITOR;
        const QByteArray programs = Fakes::readFile(edited);

        switch (action) {
        case Action::Touch:
            for (const QString &file : recorded)
                QVERIFY(setModified(root + '/' + file, QDateTime::currentDateTimeUtc().addSecs(60)));
            break;
        case Action::CopyWithCpR:
            QTest::qWait(20);
            QVERIFY(QDir().rename(root, path(tag + "/original")));
            QCOMPARE(QProcess::execute("cp", {"-r", path(tag + "/original"), root}), 0);
            break;
        case Action::Edit:
            QVERIFY(Fakes::writeFile(edited, Fakes::readFile(edited) + " and the user's line"));
            break;
        case Action::SameSizeEditTimeSetBack: {
            QByteArray content = Fakes::readFile(edited);
            content[0] = content.at(0) == 'x' ? 'y' : 'x';
            QVERIFY(Fakes::writeFile(edited, content));
            QVERIFY(setModified(edited, QDateTime::currentDateTimeUtc().addDays(-1)));
            break;
        }
        }
        const QStringList before = Fakes::snapshotTree(root);
        seen.seen.clear();
        QVERIFY(configure(manager, seen, root));

        if (!kept) {
            QCOMPARE(keptChanges(seen), QStringList());
            QCOMPARE(withoutProjectFile(root), configured);
            // Renewed: the next look needs no content read, and sees the program's file.
            const auto saved = readProject(root);
            QVERIFY(saved);
            struct stat status {};
            QVERIFY(::stat(QFile::encodeName(edited).constData(), &status) == 0);
            const qint64 ms = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
            QCOMPARE(saved->files.getHash(EDITOR).value_or(QString()),
                     QString::number(ms) + QString::number(qint64(status.st_size)));
        } else {
            QCOMPARE(keptChanges(seen), QStringList({QStringLiteral("%1=>%1.new").arg(EDITOR)}));
            QCOMPARE(Fakes::snapshotTree(root).filter(QRegularExpression("^" + EDITOR + " ")),
                     before.filter(QRegularExpression("^" + EDITOR + " ")));
            QCOMPARE(Fakes::readFile(edited + ".new"), programs);
        }
    }

    // An entry is the program's only where its kind and content are what the program last placed
    // there: a file by its bytes, a link by its target text, a folder as a folder. Anything else
    // at a place the program writes or removes is the user's: it stays as it is, nothing is
    // written or removed through it, the program's version of a file or link goes beside it, and
    // the run names it as kept.
    void anEntryIsTheProgramsOnlyAsItPlacedIt_data()
    {
        QTest::addColumn<Standing>("standing");
        QTest::addColumn<Run>("task");
        // The places that are the user's after the change, left as they are by the task.
        QTest::addColumn<QStringList>("users");
        // How the kept changes begin: "<place>=><place>.new" for a file or link, the place where
        // a folder stands for it.
        QTest::addColumn<QStringList>("kept");
        const QStringList none;
        const auto keptBeside = [](const QString &place) { return QStringList{place + "=>" + place + ".new"}; };
        const QStringList mylib{QStringLiteral("mylib")};

        QTest::newRow("file touched, configure") << Standing::ProgramsFileTouched << Run::Configure << none << none;
        QTest::newRow("file touched, upgrade") << Standing::ProgramsFileTouched << Run::Upgrade << none << none;
        QTest::newRow("file touched, keep data") << Standing::ProgramsFileTouched << Run::KeepData << none << none;
        QTest::newRow("links copied with cp -r, configure") << Standing::ProgramsLinksCopied << Run::Configure << none << none;
        QTest::newRow("links copied with cp -r, upgrade") << Standing::ProgramsLinksCopied << Run::Upgrade << none << none;
        QTest::newRow("links copied with cp -r, keep data") << Standing::ProgramsLinksCopied << Run::KeepData << none << none;
        QTest::newRow("file edited, upgrade") << Standing::ProgramsFileEdited << Run::Upgrade << QStringList{EDITOR}
                                              << keptBeside(EDITOR);
        QTest::newRow("file edited, keep data") << Standing::ProgramsFileEdited << Run::KeepData << QStringList{EDITOR}
                                                << none;
        QTest::newRow("link retargeted, upgrade") << Standing::ProgramsLinkRetargeted << Run::Upgrade
                                                  << QStringList{SDK_LINK_IN_FOLDER} << keptBeside(SDK_LINK_IN_FOLDER);
        QTest::newRow("link retargeted, keep data") << Standing::ProgramsLinkRetargeted << Run::KeepData
                                                    << QStringList{SDK_LINK_IN_FOLDER} << none;
        QTest::newRow("file removed, configure") << Standing::ProgramsFileRemoved << Run::Configure << none << none;
        QTest::newRow("file removed, keep data") << Standing::ProgramsFileRemoved << Run::KeepData << none << none;
        QTest::newRow("user's file where the SDK brings one, upgrade")
            << Standing::UsersFileWhereNew << Run::Upgrade << QStringList{NEW_HEADER} << keptBeside(NEW_HEADER);
        QTest::newRow("user's file where the SDK brings one, keep data")
            << Standing::UsersFileWhereNew << Run::KeepData << QStringList{NEW_HEADER} << none;
        QTest::newRow("user's link into the project where the SDK brings a folder, upgrade")
            << Standing::UsersLinkInsideWhereNew << Run::Upgrade << QStringList{NEW_FOLDER, "mylib"} << QStringList{NEW_FOLDER};
        QTest::newRow("user's link out of the project where the SDK brings a folder, upgrade")
            << Standing::UsersLinkOutsideWhereNew << Run::Upgrade << QStringList{NEW_FOLDER} << QStringList{NEW_FOLDER};
        for (const auto &[name, task] : {std::pair<const char *, Run>{"configure", Run::Configure},
                                         {"upgrade", Run::Upgrade}, {"keep data", Run::KeepData}}) {
            const QStringList kept = task == Run::KeepData ? none : QStringList{COPIED_FOLDER};
            QTest::addRow("user's link into the project for a recorded folder, %s", name)
                << Standing::UsersLinkInsideForFolder << task << QStringList{COPIED_FOLDER} + mylib << kept;
            QTest::addRow("user's link out of the project for a recorded folder, %s", name)
                << Standing::UsersLinkOutsideForFolder << task << QStringList{COPIED_FOLDER} << kept;
        }
        const QString links = QFileInfo(SDK_LINK_IN_FOLDER).path();
        QTest::newRow("user's link out of the project for the folder of links, configure")
            << Standing::UsersLinkOutsideForLinks << Run::Configure << QStringList{links} << QStringList{links};
        QTest::newRow("user's link out of the project for the folder of links, upgrade")
            << Standing::UsersLinkOutsideForLinks << Run::Upgrade << QStringList{links} << QStringList{links};
    }

    void anEntryIsTheProgramsOnlyAsItPlacedIt()
    {
        QFETCH(Standing, standing);
        QFETCH(Run, task);
        QFETCH(QStringList, users);
        QFETCH(QStringList, kept);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString tag = QStringLiteral("row");
        QDir(path(tag)).removeRecursively();
        const QString root = path(tag + "/demo");
        const QString outside = path(tag + "/outside");
        const QStringList reference = referenceAfter(manager, seen, task, root);
        QVERIFY(!configured(manager, seen, root).isEmpty());
        QVERIFY(Fakes::makeTree(outside, {"mylib/x.h", "mylib/y.h", "mylib/" + COPIED_FOLDER_FILE}));
        QVERIFY(QFileInfo(root + '/' + SDK_LINK).isSymLink());
        QVERIFY(QFileInfo(root + '/' + SDK_LINK_IN_FOLDER).isSymLink());

        // The user's own library, with a copy of a file the program placed in the folder the
        // user's link stands for.
        const auto makeMylib = [&] {
            return Fakes::makeTree(root, {"mylib/x.h", "mylib/y.h"})
                   && QFile::copy(root + '/' + COPIED_FOLDER + '/' + COPIED_FOLDER_FILE,
                                  root + "/mylib/" + COPIED_FOLDER_FILE);
        };
        switch (standing) {
        case Standing::ProgramsFileTouched:
            for (const QString &file : recordedFiles(root))
                QVERIFY(setModified(root + '/' + file, QDateTime::currentDateTimeUtc().addSecs(60)));
            break;
        case Standing::ProgramsLinksCopied:
            QTest::qWait(20);
            QVERIFY(QDir().rename(root, path(tag + "/original")));
            QCOMPARE(QProcess::execute("cp", {"-r", path(tag + "/original"), root}), 0);
            QVERIFY(QFileInfo(root + '/' + SDK_LINK).isSymLink());
            break;
        case Standing::ProgramsFileEdited:
            QVERIFY(Fakes::writeFile(root + '/' + EDITOR, "the user's editor"));
            break;
        case Standing::ProgramsLinkRetargeted:
            QVERIFY(QFile::remove(root + '/' + SDK_LINK_IN_FOLDER));
            QVERIFY(Fakes::makeTree(root, {SDK_LINK_IN_FOLDER + " -> ../../mylib/x.h"}));
            break;
        case Standing::ProgramsFileRemoved:
            QVERIFY(QFile::remove(root + '/' + EDITOR));
            break;
        case Standing::UsersFileWhereNew:
            QVERIFY(Fakes::writeFile(root + '/' + NEW_HEADER, "the user's header"));
            break;
        case Standing::UsersLinkInsideWhereNew:
            QVERIFY(makeMylib());
            QVERIFY(Fakes::makeTree(root, {NEW_FOLDER + " -> ../mylib"}));
            break;
        case Standing::UsersLinkOutsideWhereNew:
            QVERIFY(Fakes::makeTree(root, {NEW_FOLDER + " -> " + outside + "/mylib"}));
            break;
        case Standing::UsersLinkInsideForFolder:
            QVERIFY(makeMylib());
            QVERIFY(QDir(root + '/' + COPIED_FOLDER).removeRecursively());
            QVERIFY(Fakes::makeTree(root, {COPIED_FOLDER + " -> ../mylib"}));
            break;
        case Standing::UsersLinkOutsideForFolder:
            QVERIFY(QFile::copy(root + '/' + COPIED_FOLDER + '/' + COPIED_FOLDER_FILE,
                                outside + "/mylib/" + COPIED_FOLDER_FILE + ".copy"));
            QVERIFY(QDir(root + '/' + COPIED_FOLDER).removeRecursively());
            QVERIFY(Fakes::makeTree(root, {COPIED_FOLDER + " -> " + outside + "/mylib"}));
            break;
        case Standing::UsersLinkOutsideForLinks:
            QVERIFY(Fakes::makeTree(outside, {"mylinks/" + QFileInfo(SDK_LINK_IN_FOLDER).fileName() + " -> /elsewhere/Engine.h"}));
            QVERIFY(QDir(root + '/' + QFileInfo(SDK_LINK_IN_FOLDER).path()).removeRecursively());
            QVERIFY(Fakes::makeTree(root, {QFileInfo(SDK_LINK_IN_FOLDER).path() + " -> " + outside + "/mylinks"}));
            break;
        }
        const QStringList before = Fakes::snapshotTree(root);
        const QStringList outsideBefore = Fakes::snapshotTree(outside);
        seen.seen.clear();
        Fakes::LogCapture log;

        QVERIFY(runTask(manager, seen, root, task));

        // Nothing reached through the user's link is counted as a link of the program's, and the
        // copy beside it ends well.
        if (standing == Standing::UsersLinkOutsideForLinks) {
            const QStringList warnings = log.texts(QtWarningMsg, "Project");
            QCOMPARE(warnings.filter("Link leading out of the project removed"), QStringList());
            QCOMPARE(warnings.filter("project steps failed"), QStringList());
        }

        QCOMPARE(Fakes::snapshotTree(outside), outsideBefore);
        const QStringList after = withoutProjectFile(root);
        for (const QString &place : users) {
            QCOMPARE(linesAt(after, place), linesAt(before, place));
            if (kept.contains(place + "=>" + place + ".new"))
                QVERIFY(!linesAt(after, place + ".new").isEmpty());
        }
        // Away from the user's places, the project is what the task makes of an untouched one.
        QCOMPARE(besidePlaces(after, users), besidePlaces(reference, users));
        QVERIFY2(keptAsNamed(keptChanges(seen), kept), qPrintable("kept: " + keptChanges(seen).join(", ")));
    }

    // A copy that does not replace keeps what stands at its place; what the run did not write
    // there is the user's: recorded as theirs, named as kept, never among the files added, and
    // left by Keep Data. What a journal come with a copy of the folder claims is the program's only
    // where it is what the copy places, and then no journal is left. Made on an edition without the
    // copy, the project is configured onto one with it (the edition switch) or upgraded.
    void aCopyThatDoesNotReplaceTakesNothingOfTheUsers_data()
    {
        QTest::addColumn<AtKeptCopy>("standing");
        QTest::addColumn<Run>("task");
        QTest::addColumn<QString>("kept");
        const QString inPlace = KEPT_COPY + "=>";
        const QString beside = KEPT_COPY + "=>" + KEPT_COPY + ".new";
        for (const auto &[name, task] : {std::pair<const char *, Run>{"edition switch", Run::Configure},
                                         {"upgrade", Run::Upgrade}, {"keep data", Run::KeepData}}) {
            QTest::addRow("user's file, %s", name) << AtKeptCopy::UsersFile << task << inPlace;
            QTest::addRow("user's link, %s", name) << AtKeptCopy::UsersLink << task << beside;
            QTest::addRow("user's folder, %s", name) << AtKeptCopy::UsersFolder << task << beside;
            QTest::addRow("nothing, %s", name) << AtKeptCopy::Nothing << task << QString();
            QTest::addRow("program's copy, %s", name) << AtKeptCopy::ProgramsFile << task << QString();
            QTest::addRow("user's file claimed by a copied journal, %s", name)
                << AtKeptCopy::UsersFileClaimed << task << inPlace;
            QTest::addRow("killed run's copy claimed by its copied journal, %s", name)
                << AtKeptCopy::ClaimedCopy << task << QString();
            QTest::addRow("user's file claimed by a copied journal with its time and size, %s", name)
                << AtKeptCopy::UsersFileClaimedByStamp << task << inPlace;
            QTest::addRow("user's file claimed by a copied journal over a source of other content, %s", name)
                << AtKeptCopy::UsersFileClaimedOverASource << task << inPlace;
        }
    }

    void aCopyThatDoesNotReplaceTakesNothingOfTheUsers()
    {
        QFETCH(AtKeptCopy, standing);
        QFETCH(Run, task);
        QFETCH(QString, kept);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        QStringList added;
        QDir(path("kept-copy")).removeRecursively();
        const QString root = path("kept-copy/demo");
        const QString id = QStringLiteral("p-kept");
        QVERIFY(createdWithoutTheKeptCopy(manager, seen, root, id, added));
        switch (standing) {
        case AtKeptCopy::UsersFile:
            QVERIFY(Fakes::writeFile(root + '/' + KEPT_COPY, "the user's addresses"));
            break;
        case AtKeptCopy::UsersLink:
            QVERIFY(Fakes::makeTree(root, {"mine/urls.json", KEPT_COPY + " -> ../../../mine/urls.json"}));
            break;
        case AtKeptCopy::UsersFolder:
            QVERIFY(Fakes::makeTree(root, {KEPT_COPY + "/notes.txt"}));
            break;
        case AtKeptCopy::Nothing:
            break;
        case AtKeptCopy::ProgramsFile:
            QVERIFY(configure(manager, seen, root));
            QVERIFY(QFileInfo(root + '/' + KEPT_COPY).isFile());
            break;
        case AtKeptCopy::UsersFileClaimedOverASource:
        case AtKeptCopy::UsersFileClaimed:
        case AtKeptCopy::ClaimedCopy: {
            const QByteArray content = standing == AtKeptCopy::ClaimedCopy ? QByteArray() : "the user's addresses";
            QVERIFY(Fakes::writeFile(root + '/' + KEPT_COPY, content));
            QVERIFY(Fakes::writeFile(root + "/.quillory-written", copiedJournal(id, KEPT_COPY, content)));
            break;
        }
        case AtKeptCopy::UsersFileClaimedByStamp: {
            const QByteArray users = "the user's addresses";
            QVERIFY(Fakes::writeFile(root + '/' + KEPT_COPY, users));
            const timespec journalsTime[2] = {{1, 0}, {1, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(root + '/' + KEPT_COPY).constData(), journalsTime, 0), 0);
            QVERIFY(Fakes::writeFile(root + "/.quillory-written", copiedJournal(id, KEPT_COPY, users, QByteArray())));
            break;
        }
        }
        // The other rows' SDKs have no source: the folder it is in goes with it.
        const QStringList sdks = {m_fixture.sdkTree.path(), m_newSdk.path()};
        const QString sourceFolder = KEPT_COPY.section('/', 0, 1);
        const auto noSources = qScopeGuard([&] {
            for (const QString &sdk : sdks)
                QDir(sdk + '/' + sourceFolder).removeRecursively();
        });
        if (standing == AtKeptCopy::UsersFileClaimedOverASource) {
            for (const QString &sdk : sdks)
                QVERIFY(Fakes::writeFile(sdk + '/' + KEPT_COPY, "the SDK's addresses"));
        }
        const QStringList before = Fakes::snapshotTree(root);
        seen.seen.clear();
        added.clear();

        QVERIFY(configure(manager, seen, root, task == Run::Upgrade ? "fake-sdk-56" : "fake-sdk"));
        const QStringList configured = Fakes::snapshotTree(root);
        const auto saved = readProject(root);
        QVERIFY(saved);
        const QString stamp = saved->files.getHash(KEPT_COPY).value_or(QString());
        const QStringList keptByConfigure = keptChanges(seen).join('|').split('|').filter(KEPT_COPY);
        if (task == Run::KeepData)
            QVERIFY(keepData(manager, seen, root));
        const QStringList after = Fakes::snapshotTree(root);

        QCOMPARE(seen.seen.count("taskFinished " + id), task == Run::KeepData ? 2 : 1);
        QCOMPARE(keptByConfigure, kept.isEmpty() ? QStringList() : QStringList{kept});
        QCOMPARE(linesAt(configured, KEPT_COPY + ".new").isEmpty(), !kept.endsWith(".new"));
        if (kept.isEmpty()) {
            QVERIFY(QFileInfo(root + '/' + KEPT_COPY).isFile() == (task != Run::KeepData));
            QVERIFY(!QFileInfo::exists(root + "/.quillory-written"));
            QVERIFY2(std::all_of(stamp.cbegin(), stamp.cend(), [](QChar c) { return c.isDigit(); }) && !stamp.isEmpty(),
                     qPrintable(stamp));
            return;
        }
        // The user's entry stays as it was, and so does what it holds.
        QCOMPARE(linesAt(after, KEPT_COPY), linesAt(before, KEPT_COPY));
        QVERIFY2(!std::all_of(stamp.cbegin(), stamp.cend(), [](QChar c) { return c.isDigit(); }), qPrintable(stamp));
        QVERIFY2(!added.contains(KEPT_COPY), qPrintable(added.join(", ")));
        if (task == Run::KeepData)
            QCOMPARE(linesAt(after, KEPT_COPY + ".new"), QStringList());
    }

    // A folder the user made where a step of the run makes one, or a folder copy places one, is
    // theirs, empty or holding their files: recorded as theirs, never among the entries added,
    // named as kept, still theirs at the next run, and left by Keep Data as it was, though it held
    // the program's files in between.
    void aFolderTheUserMadeBeforeTheRunIsTheirs_data()
    {
        QTest::addColumn<Run>("task");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("holds");
        const QString made = Fs::getPath(KEPT_COPY);
        QTest::newRow("step makes it, edition switch") << Run::Configure << made << QStringList();
        QTest::newRow("step makes it, upgrade") << Run::Upgrade << made << QStringList();
        QTest::newRow("step makes it, holding the user's file") << Run::Configure << made << QStringList{"notes.txt"};
        QTest::newRow("folder copy places it, empty") << Run::Upgrade << NEW_FOLDER << QStringList();
        QTest::newRow("folder copy places it, holding the user's files")
            << Run::Upgrade << NEW_FOLDER << QStringList{"notes.txt", "mine/y.h"};
    }

    void aFolderTheUserMadeBeforeTheRunIsTheirs()
    {
        QFETCH(Run, task);
        QFETCH(QString, folder);
        QFETCH(QStringList, holds);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        QStringList added;
        const QString id = QStringLiteral("p-folder");
        const QString root = afreshWithoutTheKeptCopy(manager, seen, id, added);
        QVERIFY(!root.isEmpty());
        QVERIFY(QDir().mkpath(root + '/' + folder));
        for (const QString &file : holds)
            QVERIFY(Fakes::makeTree(root + '/' + folder, {file}));
        const QStringList before = linesAt(Fakes::snapshotTree(root), folder);
        const QString sdk = task == Run::Upgrade ? "fake-sdk-56" : "fake-sdk";

        for (int run = 0; run < 2; ++run) {
            seen.seen.clear();
            added.clear();
            QVERIFY(configure(manager, seen, root, sdk));
            QCOMPARE(seen.seen.count("taskFinished " + id), 1);
            QVERIFY2(!added.contains(folder), qPrintable(added.join(", ")));
            QVERIFY2(keptChanges(seen).join('|').split('|').contains(folder + "=>"),
                     qPrintable(keptChanges(seen).join(", ")));
            const auto saved = readProject(root);
            QVERIFY(saved);
            QCOMPARE(saved->files.getHash(folder).value_or(QString()), QStringLiteral("user"));
        }
        QVERIFY(keepData(manager, seen, root));
        QCOMPARE(linesAt(Fakes::snapshotTree(root), folder), before);
    }

    // A file of the user's where a step makes a folder stays theirs, a journal come with a copy of
    // another folder of the project claiming its content or not, whatever it holds: the step
    // places no file's content. The folder goes beside it, and Keep Data leaves the file.
    void aFileWhereAFolderIsMadeStaysTheUsersUnderAClaim_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("the user's content") << QByteArray("the user's addresses");
        // What the run places at the copy that does not replace below the folder.
        QTest::newRow("the program's content") << QByteArray();
    }

    void aFileWhereAFolderIsMadeStaysTheUsersUnderAClaim()
    {
        QFETCH(QByteArray, content);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        QStringList added;
        const QString id = QStringLiteral("p-claimed-folder");
        const QString root = afreshWithoutTheKeptCopy(manager, seen, id, added);
        QVERIFY(!root.isEmpty());
        const QString folder = Fs::getPath(KEPT_COPY);
        QVERIFY(Fakes::writeFile(root + '/' + folder, content));
        QVERIFY(Fakes::writeFile(root + "/.quillory-written", copiedJournal(id, folder, content)));
        const QStringList before = linesAt(Fakes::snapshotTree(root), folder);
        seen.seen.clear();

        QVERIFY(configure(manager, seen, root));
        const auto saved = readProject(root);
        QVERIFY(saved);
        QCOMPARE(seen.seen.count("taskFinished " + id), 1);
        QCOMPARE(saved->files.getHash(folder).value_or(QString()), QStringLiteral("user"));
        QVERIFY2(keptChanges(seen).join('|').split('|').contains(folder + "=>" + folder + ".new"),
                 qPrintable(keptChanges(seen).join(", ")));
        QCOMPARE(linesAt(Fakes::snapshotTree(root), folder), before);
        QVERIFY(keepData(manager, seen, root));
        QCOMPARE(linesAt(Fakes::snapshotTree(root), folder), before);
    }

    // A project file an earlier program saved without a list of files stays without one when the
    // registry writes it back, as it does at a load or a change: the next configure takes the
    // program's files as that program placed them, and keeps nothing beside them.
    void aProjectFileWithoutAListStaysSoWhenWrittenBack()
    {
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString root = path("unlisted/demo");
        QVERIFY(!create(manager, seen, root).isEmpty());
        QJsonObject json = QJsonDocument::fromJson(Fakes::readFile(root + '/' + PROJECT_FILE)).object();
        QJsonObject settings = json.value("project_settings").toObject();
        settings.remove("files");
        json.insert("project_settings", settings);
        QVERIFY(Fakes::writeFile(root + '/' + PROJECT_FILE, QJsonDocument(json).toJson()));
        const auto read = readProject(root);
        QVERIFY(read);
        QVERIFY(read->files.isUnlisted());
        QVERIFY(Fakes::writeFile(root + '/' + PROJECT_FILE, Pr::Project::toText(read->project, read->files)));
        QVERIFY(!QJsonDocument::fromJson(Fakes::readFile(root + '/' + PROJECT_FILE))
                     .object()
                     .value("project_settings")
                     .toObject()
                     .contains("files"));
        const QStringList before = withoutProjectFile(root);
        seen.seen.clear();

        QVERIFY(configure(manager, seen, root));

        QCOMPARE(keptChanges(seen), QStringList());
        QCOMPARE(withoutProjectFile(root).filter(QRegularExpression("\\.new[ /]")), QStringList());
        const auto saved = readProject(root);
        QVERIFY(saved);
        QVERIFY(!saved->files.isUnlisted());
        QCOMPARE(saved->files.getHash(EDITOR).value_or(QString()).contains("user"), false);
    }

    // A creation cancelled once it kept a file the user saved meanwhile at a place it writes
    // takes back only what is its own: the user's file stays as the user left it, and the
    // program's version beside it goes with the rest of the run.
    void aCancelledCreationLeavesTheUsersFile_data()
    {
        QTest::addColumn<bool>("beforeItsCopy");
        QTest::newRow("saved before the creation writes the place") << true;
        QTest::newRow("edited once placed, before the second write") << false;
    }

    void aCancelledCreationLeavesTheUsersFile()
    {
        QFETCH(bool, beforeItsCopy);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString root = path(QStringLiteral("cancelled-%1/demo").arg(int(beforeItsCopy)));
        const QString id = QStringLiteral("p-cancelled");
        const QString place = root + '/' + LAUNCH_SCRIPT;
        QMutex mutex;
        QStringList users;
        bool cancelled = false;
        // Between the check of a place and its write.
        QVERIFY(createWithHook(manager, seen, root, id, [&] {
            QMutexLocker locked(&mutex);
            if (users.isEmpty()) {
                const bool placed = QFileInfo(place).isFile();
                if (beforeItsCopy ? !placed && Fakes::writeFile(place, "the user's script\n")
                                  : placed && Fakes::appendFile(place, "the user's line\n")) {
                    users = linesAt(Fakes::snapshotTree(root), LAUNCH_SCRIPT);
                }
            } else if (!cancelled && QFileInfo::exists(place + ".new")) {
                cancelled = true;
                cancelFromTheRun(manager, id);
            }
        }));

        QVERIFY2(cancelled, "no side file came beside the user's; it holds: " + Fakes::readFile(place));
        QCOMPARE(seen.seen.count("taskCancelled " + id), 1);
        QCOMPARE(Fakes::snapshotTree(root), users);
    }

    // A creation cancelled once the user put a link where it made a folder, one it recorded or one
    // on its way, takes back only its own: the link is the user's and stays, and so does what it
    // leads to.
    void aCancelledCreationLeavesTheUsersLinkForItsFolder_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("a recorded folder") << COPIED_FOLDER;
        QTest::newRow("a folder on the way") << QStringLiteral("data/.editor2");
    }

    void aCancelledCreationLeavesTheUsersLinkForItsFolder()
    {
        QFETCH(QString, place);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        const QString root = path("cancelled-link-" + tag + "/demo");
        const QString mine = path("cancelled-link-" + tag + "/mine");
        const QString id = QStringLiteral("p-cancelled-link");
        QMutex mutex;
        QStringList users;
        // Once the creation made the folder, the user moves it away and puts a link to it in its place.
        QVERIFY(createWithHook(manager, seen, root, id, [&] {
            QMutexLocker locked(&mutex);
            const QFileInfo folder(root + '/' + place);
            if (!users.isEmpty() || !folder.isDir() || folder.isSymLink()
                || !QDir().rename(root + '/' + place, mine) || !QFile::link(mine, root + '/' + place)) {
                return;
            }
            users = linesAt(Fakes::snapshotTree(root), place);
            cancelFromTheRun(manager, id);
        }));

        QVERIFY(!users.isEmpty());
        QCOMPARE(seen.seen.count("taskCancelled " + id), 1);
        QCOMPARE(linesAt(Fakes::snapshotTree(root), place), users);
        QVERIFY(QFileInfo(mine).isDir());
    }

    // A creation killed before its end, issued again and cancelled before its task runs, takes
    // back what the killed run placed, as that run's own rollback would: no file or link of it
    // stays, nor its journal.
    void aCreationTakenBackBeforeItRunsTakesBackTheKilledRunsFiles()
    {
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString root = path("killed-creation/demo");
        const QString id = QStringLiteral("p-killed");
        QVERIFY(!create(manager, seen, root, id).isEmpty());
        // What a kill before the save leaves: the marker, no project file, and the journal that
        // names each file and link the run placed as it placed it.
        const auto saved = readProject(root);
        QVERIFY(saved);
        QByteArray journal = "quillory-journal 3\nproject " + id.toUtf8().toPercentEncoding() + "\nfolder "
                             + Fs::placeKey(root).toUtf8().toPercentEncoding() + '\n';
        for (auto it = saved->files.begin(); it != saved->files.end(); ++it) {
            struct stat status {};
            if (::lstat(QFile::encodeName(root + '/' + it.key()).constData(), &status) != 0
                || !(S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)))
                continue;
            journal += "placed " + QByteArray::number(quint64(status.st_dev)) + ' '
                       + QByteArray::number(quint64(status.st_ino)) + ' ' + QByteArray::number(qint64(status.st_size))
                       + ' ' + QByteArray::number(qint64(status.st_mtim.tv_sec)) + ' '
                       + QByteArray::number(qint64(status.st_mtim.tv_nsec)) + " - "
                       + it.key().toUtf8().toPercentEncoding() + '\n';
        }
        QVERIFY(Fakes::writeFile(root + "/.quillory-written", journal));
        QVERIFY(Fakes::writeFile(root + "/.quillory-creating", id.toUtf8() + "\nmade"));
        QVERIFY(QFile::remove(root + '/' + PROJECT_FILE));
        QVERIFY(QFileInfo::exists(root + '/' + EDITOR));
        seen.seen.clear();

        QVERIFY(manager.createNewProjectTask(m_fixture.request(root, id), root + '/' + PROJECT_FILE, tl::nullopt));
        manager.cancelTask(id);

        // Taken back on a thread of its own, the task never started.
        QTRY_COMPARE_WITH_TIMEOUT(
            Fakes::snapshotTree(path("killed-creation")).filter(QRegularExpression(" (file|link) ")), QStringList(),
            60000);
        QVERIFY(seen.waitForEnds());
        QCOMPARE(seen.seen.count("taskFinished " + id), 0);
    }

    // An edit the user saves while an upgrade's script runs, to a file that script is not given,
    // is the user's: the next configure keeps it and writes the program's version beside it.
    void anEditWhileAnUpgradeScriptRunsIsKept_data()
    {
        QTest::addColumn<int>("migration");
        QTest::addColumn<QString>("edited");
        QTest::newRow("content migration, a program") << int(Pr::MigrationFlags::Content) << EDITOR;
        QTest::newRow("source migration, a header") << int(Pr::MigrationFlags::Source) << NEW_HEADER;
    }

    void anEditWhileAnUpgradeScriptRunsIsKept()
    {
        QFETCH(int, migration);
        QFETCH(QString, edited);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString tag = QStringLiteral("script-%1").arg(migration);
        const QString root = path(tag + "/demo");
        QVERIFY(!configured(manager, seen, root).isEmpty());
        // The script says it started, then waits for the user's save.
        const QString started = path(tag + "/started");
        const QString go = path(tag + "/go");
        qputenv("FAKE_BRS_X64_APPEND_TO", QFile::encodeName(started));
        qputenv("FAKE_BRS_X64_WAIT_FOR", QFile::encodeName(go));
        const auto noScriptHold = qScopeGuard([] {
            qunsetenv("FAKE_BRS_X64_APPEND_TO");
            qunsetenv("FAKE_BRS_X64_WAIT_FOR");
        });
        const auto saved = readProject(root);
        QVERIFY(saved);
        QVERIFY(manager.createConfigureProjectTask(Fakes::projectRequest(root, saved->project.id, "fake-sdk-56"),
                                                   root + '/' + PROJECT_FILE, saved->project, saved->files,
                                                   Pr::MigrationFlags(migration), false));
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(started); }, 60000));
        const QByteArray programs = Fakes::readFile(root + '/' + edited);
        QVERIFY(!programs.isEmpty());
        QVERIFY(Fakes::appendFile(root + '/' + edited, "the user's line\n"));
        const QStringList users = linesAt(Fakes::snapshotTree(root), edited);
        QVERIFY(Fakes::writeFile(go, {}));
        QVERIFY(seen.waitForEnds());
        QCOMPARE(seen.seen.count("taskFinished p-row"), 3);
        seen.seen.clear();

        QVERIFY(configure(manager, seen, root, QStringLiteral("fake-sdk-56")));

        QCOMPARE(keptChanges(seen), QStringList({QStringLiteral("%1=>%1.new").arg(edited)}));
        QCOMPARE(linesAt(Fakes::snapshotTree(root), edited), users);
        QCOMPARE(Fakes::readFile(root + '/' + edited + ".new"), programs);
    }

    // A journal of this project that came with a copy of another folder tells what its run placed
    // only at the places the project file records: a file of the user's it names is theirs still.
    void aCopiedJournalClaimsNothingTheRecordDoesNotName()
    {
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString root = path("copied-journal/demo");
        const QString id = create(manager, seen, root);
        QVERIFY(!id.isEmpty());
        const QByteArray note = "the user's note";
        QVERIFY(Fakes::writeFile(root + "/notes.txt", note));
        QVERIFY(Fakes::writeFile(root + "/.quillory-written", copiedJournal(id, QStringLiteral("notes.txt"), note)));
        const QStringList before = linesAt(Fakes::snapshotTree(root), QStringLiteral("notes.txt"));

        QVERIFY(configure(manager, seen, root));
        QCOMPARE(linesAt(Fakes::snapshotTree(root), QStringLiteral("notes.txt")), before);
        QVERIFY(keepData(manager, seen, root));
        QCOMPARE(linesAt(Fakes::snapshotTree(root), QStringLiteral("notes.txt")), before);
    }

    // What the judge names as the user's in a project made by the program: nothing at first, then
    // exactly what the user added or changed; the folders the creation made on its way are its own.
    void theUsersEntriesOfAProjectAreWhatTheyAddedOrChanged()
    {
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString root = path("users-entries/demo");
        QVERIFY(!create(manager, seen, root).isEmpty());
        const QStringList left{PROJECT_FILE, QStringLiteral(".quillory-written")};
        auto saved = readProject(root);
        QVERIFY(saved);
        QCOMPARE(Pr::Private::usersEntries(root, saved->files, left), QStringList());

        QVERIFY(Fakes::writeFile(root + "/notes.txt", "the user's note"));
        QVERIFY(Fakes::makeTree(root, {"mine/a.txt", "mine/b.txt"}));
        QVERIFY(Fakes::appendFile(root + '/' + EDITOR, "the user's line\n"));
        // What a removal of the whole folder meets too: a pipe, a link leading nowhere, a name that
        // is no text.
        QCOMPARE(::mkfifo(QFile::encodeName(root + "/bin/my.pipe").constData(), 0600), 0);
        QVERIFY(QFile::link("/nonexistent/assets", root + "/assets"));
        const int noText = ::open((QFile::encodeName(root) + "/caf\xe9.cpp").constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        QVERIFY(noText >= 0);
        ::close(noText);

        const QStringList users = Pr::Private::usersEntries(root, saved->files, left);
        QCOMPARE(users.size(), 6);
        QCOMPARE(users.filter(QRegularExpression("^(assets|bin/Editor_x64|bin/my.pipe|mine|notes.txt)$")),
                 QStringList({QStringLiteral("assets"), EDITOR, QStringLiteral("bin/my.pipe"), QStringLiteral("mine"),
                              QStringLiteral("notes.txt")}));
    }

    // The upgrade's own backup holds the project as it was, with the times of its copy: Keep Data
    // and an upgrade take it as they take the project itself.
    void theUpgradesBackupIsTheProjectItself()
    {
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString root = path("backup/demo");
        const QString id = create(manager, seen, root);
        QVERIFY(!id.isEmpty());
        QVERIFY(Fakes::makeTree(root, {"notes.txt", "data/mine/level.world"}));
        QVERIFY(backUp(manager, seen, root, id, path("backup/first")));
        QVERIFY(backUp(manager, seen, root, id, path("backup/second")));
        QCOMPARE(withoutBackupMark(path("backup/first")), Fakes::snapshotTree(root));
        seen.seen.clear();

        QVERIFY(keepData(manager, seen, path("backup/first")));
        QVERIFY(keepData(manager, seen, root));
        QCOMPARE(withoutBackupMark(path("backup/first")), Fakes::snapshotTree(root));
        QVERIFY(!QFileInfo::exists(root + '/' + EDITOR));
        QVERIFY(QFileInfo::exists(root + "/data/mine/level.world"));

        QVERIFY(configure(manager, seen, path("backup/second"), "fake-sdk-56"));
        QCOMPARE(keptChanges(seen), QStringList());
        QCOMPARE(Fakes::readFile(path("backup/second/") + EDITOR), QByteArray("the editor of 2.19.1"));
        QCOMPARE(withoutProjectFile(path("backup/second")).filter(QRegularExpression("\\.new( |$)")),
                 QStringList());
    }

    // A project file that does not read as the project's record (another project's copied over
    // it, one cut short, one of a newer program, a text of the user's) would have the run judge
    // every file by a list that is not the project's: the task is refused once started, off the
    // GUI thread, saying why, and the folder stays as it is, the file too.
    void aProjectFileThatDoesNotReadAsTheProjectsChangesNothing_data()
    {
        QTest::addColumn<QString>("standing");
        QTest::addColumn<Run>("task");
        QTest::addColumn<Pr::Error>("error");
        for (const Run task : {Run::Configure, Run::Upgrade}) {
            const char *const name = task == Run::Configure ? "configure" : "upgrade";
            QTest::addRow("%s, another project's", name) << "another" << task << Pr::Error::OtherProject;
            QTest::addRow("%s, cut in half", name) << "half" << task << Pr::Error::InvalidFormat;
            QTest::addRow("%s, a newer version", name) << "newer" << task << Pr::Error::UnsupportedVersion;
            QTest::addRow("%s, not JSON", name) << "text" << task << Pr::Error::InvalidFormat;
        }
    }

    void aProjectFileThatDoesNotReadAsTheProjectsChangesNothing()
    {
        QFETCH(QString, standing);
        QFETCH(Run, task);
        QFETCH(Pr::Error, error);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').remove(',');
        const QString root = path("unread/" + tag + "/demo");
        const QString other = path("unread/" + tag + "/other");
        QVERIFY(!configured(manager, seen, root).isEmpty());
        QVERIFY(!create(manager, seen, other).isEmpty());
        // As the program last read it.
        const auto saved = readProject(root);
        QVERIFY(saved);
        const QString file = root + '/' + PROJECT_FILE;
        const QByteArray bytes =
            Fakes::unreadProjectFile(Fakes::readFile(file), standing, Fakes::readFile(other + '/' + PROJECT_FILE));
        QVERIFY(Fakes::writeFile(file, bytes));
        const QStringList before = Fakes::snapshotTree(root);
        seen.seen.clear();

        const auto started = manager.createConfigureProjectTask(
            Fakes::projectRequest(root, saved->project.id, task == Run::Configure ? "fake-sdk" : "fake-sdk-56"), file,
            saved->project, saved->files, Pr::MigrationFlags(), false);

        QVERIFY(started);
        QVERIFY(seen.waitForEnds());
        const QString id = saved->project.id;
        const QStringList expected{"taskStarted " + id, QStringLiteral("progress %1 0 100").arg(id),
                             QStringLiteral("taskRefused %1 %2").arg(id).arg(int(error)), "taskCancelled " + id};
        QCOMPARE(seen.seen, expected);
        QCOMPARE(Fakes::snapshotTree(root), before);
        QCOMPARE(Fakes::readFile(file), bytes);
    }

    // A project whose record names every file as changed since it was placed (a record of an
    // earlier program, without digests, the files touched since), while each holds just what the
    // run places: no side file goes beside any of them, and they are the program's again.
    void aFileHoldingWhatTheRunPlacesGetsNoSideFile()
    {
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString root = path("identical/demo");
        QVERIFY(!configured(manager, seen, root).isEmpty());
        const QStringList configuredTree = withoutProjectFile(root);
        const QStringList recorded = recordedFiles(root);
        for (const QString &file : recorded)
            QVERIFY(setModified(root + '/' + file, QDateTime::currentDateTimeUtc().addSecs(60)));
        QVERIFY(recordAsChangedEarlier(root, recorded));
        seen.seen.clear();

        QVERIFY(configure(manager, seen, root));

        QCOMPARE(withoutProjectFile(root).filter(QRegularExpression("\\.new[ .]")), QStringList());
        // A copy that does not replace keeps what stands, the user's, as it always does.
        QCOMPARE(keptChanges(seen), QStringList({KEPT_COPY + "=>"}));
        QCOMPARE(withoutProjectFile(root), configuredTree);
        // Taken back: the record stamps the file as it stands.
        const auto written = readProject(root);
        QVERIFY(written);
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(root + '/' + EDITOR).constData(), &status) == 0);
        const qint64 ms = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        QCOMPARE(written->files.getHash(EDITOR).value_or(QString()),
                 QString::number(ms) + QString::number(qint64(status.st_size)));
    }

    // A user's file at a place the run writes, or fills, is compared with what was written only
    // where both have one size: a large one of the user's (a sparse image, say) is not read whole
    // for it.
    void aFileOfAnotherSizeIsNotReadToBeTakenBack_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("copied") << EDITOR;
        QTest::newRow("copied and filled") << LAUNCH_SCRIPT;
    }

    void aFileOfAnotherSizeIsNotReadToBeTakenBack()
    {
        QFETCH(QString, place);
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString root = path("sized/" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + "/demo");
        QVERIFY(!configured(manager, seen, root).isEmpty());
        const QString file = root + '/' + place;
        {
            QFile large(file);
            QVERIFY(large.open(QIODevice::ReadWrite));
            QVERIFY(large.resize(qint64(64) << 20));
        }
        QVERIFY(recordAsChangedEarlier(root, {place}));
        const QString canonical = QFileInfo(file).canonicalFilePath();
        QAtomicInt read;
        Pr::Private::setAfterContentRead([&] {
            const QDir fds(QStringLiteral("/proc/self/fd"));
            for (const QString &fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
                if (QFile::symLinkTarget(fds.filePath(fd)) == canonical)
                    read.storeRelaxed(1);
            }
        });
        const auto noHook = qScopeGuard([] { Pr::Private::setAfterContentRead({}); });
        seen.seen.clear();

        QVERIFY(configure(manager, seen, root));

        QCOMPARE(read.loadRelaxed(), 0);
        QCOMPARE(keptChanges(seen), QStringList({place + "=>" + place + ".new"}));
    }

    // A user's launch script that holds just the filled script but is another name of a file
    // outside the project (a hard link) stays the user's, with the filled script beside it: taken
    // back, the step that makes the script runnable would change the file outside.
    void aFileWithAnotherNameIsNotTakenBack()
    {
        Pr::ProjectTaskManager manager(m_fixture.packages.fs, m_fixture.packages.provider);
        Fakes::ManagerSignals seen(manager);
        const QString root = path("linked/demo");
        QVERIFY(!configured(manager, seen, root).isEmpty());
        const QString script = root + '/' + LAUNCH_SCRIPT;
        const QString elsewhere = path("linked/elsewhere.sh");
        QVERIFY(QFile::copy(script, elsewhere));
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0644) == 0);
        QVERIFY(QFile::remove(script));
        QVERIFY(::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(script).constData()) == 0);
        QVERIFY(recordAsChangedEarlier(root, {LAUNCH_SCRIPT}));
        const QStringList outside = Fakes::snapshotTree(path("linked")).filter(QRegularExpression("^elsewhere"));
        const QByteArray filled = Fakes::readFile(script);
        seen.seen.clear();

        QVERIFY(configure(manager, seen, root));

        QCOMPARE(Fakes::snapshotTree(path("linked")).filter(QRegularExpression("^elsewhere")), outside);
        QCOMPARE(keptChanges(seen), QStringList({LAUNCH_SCRIPT + "=>" + LAUNCH_SCRIPT + ".new"}));
        QCOMPARE(Fakes::readFile(script + ".new"), filled);
        struct stat linked {};
        QVERIFY(::stat(QFile::encodeName(script).constData(), &linked) == 0);
        QCOMPARE(int(linked.st_nlink), 2);
    }
};

QTEST_GUILESS_MAIN(tst_ChangedContent)
#include "tst_changedcontent.moc"
