#include "ManagerSignals.h"
#include "PipelineFixture.h"

#include <project/pipelines/ProjectTaskManager.h>

#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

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

} // namespace

Q_DECLARE_METATYPE(Action)

// A recorded file is the user's change by its content: a file with new times holding what the
// program placed is still the program's, whatever copied, restored or touched it; one whose
// content differs is kept, even where its size stayed and its time was set back.
class tst_ChangedContent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    Fakes::PipelineFixture m_fixture{onVersion(55, QStringLiteral("2.18.0"))};
    Fakes::SdkTree m_newSdk{onVersion(56, QStringLiteral("2.19.1"))};
    int m_projects = 0;

    QString path(const QString &relative) const { return m_tmp.filePath(relative); }

    // A new project made in the folder; its id.
    QString create(Pr::ProjectTaskManager &manager, Fakes::ManagerSignals &seen, const QString &root)
    {
        const QString id = QStringLiteral("p-%1").arg(++m_projects);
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
};

QTEST_GUILESS_MAIN(tst_ChangedContent)
#include "tst_changedcontent.moc"
