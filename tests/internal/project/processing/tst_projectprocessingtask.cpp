#include <project/SdkLayout.h>
#include <project/processing/CopyWorkers.h>
#include <project/processing/FileListTags.h>
#include <project/processing/PlacedFiles.h>
#include <project/processing/ProjectProcessingTask.h>
#include <project/processing/FileTimes.h>
#include <project/processing/private/AfterSourceCheck.h>
#include <project/processing/private/FileListTasks.h>
#include <project/processing/private/Links.h>
#include <project/processing/private/RunJournal.h>
#include <project/processing/private/UntaggedRemoval.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/base/UnprivilegedChild.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <fakes/sdktree/SdkTree.h>

#include <fs/Place.h>
#include <tbb/Queue.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#include <unistd.h>

#include <sys/stat.h>

using Pr::Private::FileList;
using Pr::Private::ProjectProcessingTask;
using Utils::OsType;

namespace {

const int END_WAIT_MS = 10000;

// A subtask of a chosen size that counts its runs; a gated one tells the test that it started and
// then waits until the test opens the gate.
class StepTask : public Pr::Task
{
    Q_OBJECT

public:
    struct Gate
    {
        QSemaphore started;
        QSemaphore open;
    };

    StepTask(std::atomic_int &completed, qint64 size = 0, Gate *gate = nullptr)
        : m_completed(completed)
        , m_size(size)
        , m_gate(gate)
    {
    }

    void run() override
    {
        if (m_gate) {
            m_gate->started.release();
            m_gate->open.acquire();
        }
        ++m_completed;
    }

    qint64 diskSpaceUsage() const override { return m_size; }

private:
    std::atomic_int &m_completed;
    qint64 m_size;
    Gate *m_gate;
};

// The progress values a task reported, in order, and how it ended.
struct Observer
{
    explicit Observer(Pr::AsyncTask &task)
        : finished(&task, &Pr::AsyncTask::finished)
        , cancelled(&task, &Pr::AsyncTask::cancelled)
    {
        QObject::connect(&task, &Pr::AsyncTask::progressChanged, [this, &task] { values << task.progress(); });
    }

    bool waitForEnd()
    {
        const auto ended = [this] { return finished.size() + cancelled.size() > 0; };
        return QTest::qWaitFor(ended, END_WAIT_MS) && finished.size() + cancelled.size() == 1;
    }

    QVector<quint32> values;
    QSignalSpy finished;
    QSignalSpy cancelled;
};

QVector<quint32> percents(quint32 from, quint32 to, const QVector<quint32> &except = {})
{
    QVector<quint32> values;
    for (quint32 value = from; value <= to; ++value) {
        if (!except.contains(value))
            values << value;
    }
    return values;
}

// Copies of one source wait for the test once they started, as a slow disk would hold them. The
// copies of the later sources first wait for that one to start, and then at the gate too, so that
// what the other workers copy before the test acts does not depend on how the threads were
// scheduled.
class GatedCopies : public Fakes::FileSystem
{
public:
    GatedCopies(Cf::IConfigFile &config, QString gated, QSet<QString> later, StepTask::Gate &gate)
        : Fakes::FileSystem(config)
        , m_gated(std::move(gated))
        , m_later(std::move(later))
        , m_gate(gate)
    {
    }

    tl::expected<void, Fs::Error> copyFileBelow(int folder, const QString &relative, int destinationFolder,
                                                const QString &name, QByteArray *digest,
                                                Fs::CopiedMode mode) const override
    {
        const QString source = pathBelow(folder, relative);
        if (source == m_gated) {
            m_begun.release();
            m_gate.started.release();
            passGate();
        } else if (m_later.contains(source)) {
            m_begun.acquire();
            m_begun.release();
            passGate();
        }
        return Fakes::FileSystem::copyFileBelow(folder, relative, destinationFolder, name, digest, mode);
    }

private:
    void passGate() const
    {
        m_gate.open.acquire();
        m_gate.open.release();
    }

    QString m_gated;
    QSet<QString> m_later;
    StepTask::Gate &m_gate;
    mutable QSemaphore m_begun;
};

// What happens to a file a run placed while the run goes on.
// ScriptThenAllTouched: rewritten by a script, and once the run ended every file of the project
// touched, as a copy or a restore of the folder does.
enum class Meanwhile { Edit, Touch, Script, ScriptThenEdit, EditThenScript, ScriptThenAllTouched };

} // namespace

Q_DECLARE_METATYPE(Meanwhile)

class tst_ProjectProcessingTask : public QObject
{
    Q_OBJECT

    Fakes::ConfigFile m_config;
    Fakes::FileSystem m_fs{m_config};
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::atomic_int m_completed{0};
    StepTask::Gate m_gate;
    QStringList m_left;

    QString parent() const { return m_tmp->path(); }
    QString root() const { return m_tmp->filePath("p"); }
    QString source(const QString &relative) const { return m_tmp->filePath("src/" + relative); }

    std::unique_ptr<ProjectProcessingTask> makeTask(const Fs::IFileSystem &fs,
                                                    std::unique_ptr<FileList> list = nullptr)
    {
        return std::make_unique<ProjectProcessingTask>(root(), std::move(list), fs, OsType::Linux, true);
    }

    // n subtasks; the gated one (1-based, 0 for none) waits for the test.
    std::unique_ptr<ProjectProcessingTask> makeSteps(int count, int gated)
    {
        auto task = makeTask(m_fs);
        for (int i = 1; i <= count; ++i)
            task->append(std::make_unique<StepTask>(m_completed, 0, i == gated ? &m_gate : nullptr));
        return task;
    }

    // Ends the task's steps as a run's end does, stamping and saving the project, and runs it.
    void stampSaveAndRun(ProjectProcessingTask &task, const Pr::Project &project)
    {
        task.appendComputeHashesTask();
        task.appendSaveProjectFile(project, root() + "/game.project");
        Observer observer(task);
        task.run();
        observer.waitForEnd();
    }

    // Calls one append operation by a short name, as the builders would call it.
    static void appendByName(ProjectProcessingTask &task, const QString &operation, const QString &path,
                             const QString &sourceFolder)
    {
        if (operation == "copyFile")
            task.appendCopyFile(Pr::Private::CopySource(sourceFolder + "/f"), path, "t");
        else if (operation == "copyBinaryFile")
            task.appendCopyBinaryFile(Pr::Private::CopySource(sourceFolder + "/f"), path, "t");
        else if (operation == "copyFileNoReplace")
            task.appendCopyFileNoReplace(Pr::Private::CopySource(sourceFolder + "/f"), path, "t");
        else if (operation == "copyDir")
            task.appendCopyDir(Pr::Private::CopySource(sourceFolder), path, "t", nullptr, true);
        else if (operation == "createDir")
            task.appendCreateDir(path, "t");
        else if (operation == "compress")
            task.appendCompressFileTask("/no/packer", sourceFolder, path, "t", {});
        else if (operation == "rmDir")
            task.appendRmDirTask(path);
        else if (operation == "replaceInFile")
            task.appendReplaceInFile(path, "victim", "changed");
        else if (operation == "setXmlAttribute")
            task.appendSetXmlAttributeTask(path, "a/@b", "changed");
        else
            QFAIL("unknown operation");
    }

private Q_SLOTS:
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(root()));
        m_completed = 0;
        m_gate.started.acquire(m_gate.started.available());
        m_gate.open.acquire(m_gate.open.available());
    }

    // gated: the subtask during which the progress seen so far is compared with atGate.
    void progressInWholePercents_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("gated");
        QTest::addColumn<QVector<quint32>>("atGate");
        QTest::addColumn<QVector<quint32>>("expected");

        QTest::newRow("three") << 3 << 0 << QVector<quint32>() << QVector<quint32>{33, 66, 100};
        QTest::newRow("hundred: 52 after 53, 58 after 59")
            << 100 << 0 << QVector<quint32>() << percents(1, 100, {53, 59});
        QTest::newRow("two hundred: nothing after the first")
            << 200 << 2 << QVector<quint32>() << percents(1, 100);
        QTest::newRow("two hundred: 1 after the second")
            << 200 << 3 << QVector<quint32>{1} << percents(1, 100);
    }

    void progressInWholePercents()
    {
        QFETCH(int, count);
        QFETCH(int, gated);
        QFETCH(QVector<quint32>, atGate);
        QFETCH(QVector<quint32>, expected);

        auto task = makeSteps(count, gated);
        Observer observer(*task);
        task->run();
        if (gated) {
            m_gate.started.acquire();
            // The job posted its progress before the gated subtask began.
            QCoreApplication::processEvents();
            QCOMPARE(observer.values, atGate);
            m_gate.open.release();
        }
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.finished.size(), 1);
        QCOMPARE(observer.values, expected);
        QCOMPARE(task->progress(), 100u);
        QCOMPARE(m_completed.load(), count);
    }

    void noSubtasksFinishWithoutProgress()
    {
        auto task = makeSteps(0, 0);
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.finished.size(), 1);
        QVERIFY(observer.values.isEmpty());
        QCOMPARE(task->progress(), 0u);
        QCOMPARE(task->total(), 100u);
        QCOMPARE(task->failedSteps(), 0);
    }

    // Cancelled during subtask k of n: k completes and nothing later runs.
    void cancelBetweenSubtasks_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("gated");
        QTest::addColumn<quint32>("lastBefore");

        QTest::newRow("during the first") << 3 << 1 << 0u;
        QTest::newRow("during the second") << 3 << 2 << 33u;
        QTest::newRow("during the last: no 100") << 3 << 3 << 66u;
    }

    void cancelBetweenSubtasks()
    {
        QFETCH(int, count);
        QFETCH(int, gated);
        QFETCH(quint32, lastBefore);

        auto task = makeSteps(count, gated);
        Observer observer(*task);
        task->run();
        m_gate.started.acquire();
        task->cancel();
        QCOMPARE(task->progress(), 0u);
        QVERIFY(task->isCancelled());
        m_gate.open.release();

        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.cancelled.size(), 1);
        QCOMPARE(observer.finished.size(), 0);
        QCOMPARE(m_completed.load(), gated);
        for (quint32 value : observer.values)
            QVERIFY2(value <= lastBefore, qPrintable(QString::number(value)));
    }

    void cancelAfterTheLastSubtaskStillCancels()
    {
        auto task = makeSteps(2, 0);
        Observer observer(*task);
        task->run();
        // Waits for the job without handling its end.
        Tbb::Queue::instance()->finish();
        QCOMPARE(m_completed.load(), 2);
        task->cancel();

        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.cancelled.size(), 1);
        QCOMPARE(observer.finished.size(), 0);
    }

    void cancelBeforeRunChangesNothing()
    {
        auto task = makeSteps(1, 0);
        Observer observer(*task);
        task->cancel();
        QVERIFY(!task->isCancelled());
        QVERIFY(observer.values.isEmpty());

        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.finished.size(), 1);
        QCOMPARE(m_completed.load(), 1);
    }

    // A task built not cancellable ignores the cancel: it may be between deletions and copies.
    void cancelOfATaskNotCancellableDoesNothing()
    {
        auto task = std::make_unique<ProjectProcessingTask>(root(), nullptr, m_fs, OsType::Linux, false);
        for (int i = 1; i <= 2; ++i)
            task->append(std::make_unique<StepTask>(m_completed, 0, i == 1 ? &m_gate : nullptr));
        Observer observer(*task);
        task->run();
        m_gate.started.acquire();
        task->cancel();
        QVERIFY(!task->isCancelled());
        m_gate.open.release();

        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.finished.size(), 1);
        QCOMPARE(m_completed.load(), 2);
        QCOMPARE(observer.values, QVector<quint32>({50, 100}));
    }

    // The rollback runs in the job before the end signal, only after a cancel or an unwritten
    // project file, also for a cancel that came after the last subtask.
    void rollback_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("rolledBack");
        QTest::addColumn<bool>("endsCancelled");

        QTest::newRow("finished") << "finish" << false << false;
        QTest::newRow("cancelled during a subtask") << "cancel" << true << true;
        QTest::newRow("cancelled after the last subtask") << "late cancel" << true << true;
        QTest::newRow("project file not written") << "unwritable" << true << false;
    }

    void rollback()
    {
        QFETCH(QString, how);
        QFETCH(bool, rolledBack);
        QFETCH(bool, endsCancelled);

        auto task = makeSteps(2, how == "cancel" ? 1 : 0);
        if (how == "unwritable")
            task->appendSaveProjectFile(Pr::Project{}, m_tmp->filePath("missing/folder/p.project"));
        std::atomic_int rollbacks{0};
        QThread *rollbackThread = nullptr;
        task->setRollback([&] {
            ++rollbacks;
            rollbackThread = QThread::currentThread();
        });
        int rollbacksAtEnd = -1;
        const auto atEnd = [&] { rollbacksAtEnd = rollbacks.load(); };
        QObject::connect(task.get(), &Pr::AsyncTask::finished, atEnd);
        QObject::connect(task.get(), &Pr::AsyncTask::cancelled, atEnd);
        Observer observer(*task);
        task->run();
        if (how == "cancel") {
            m_gate.started.acquire();
            task->cancel();
            m_gate.open.release();
        } else if (how == "late cancel") {
            Tbb::Queue::instance()->finish();
            task->cancel();
        }

        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.cancelled.size(), endsCancelled ? 1 : 0);
        QCOMPARE(rollbacksAtEnd, rolledBack ? 1 : 0);
        if (rolledBack)
            QVERIFY(rollbackThread != QThread::currentThread());
    }

    void runTwiceIsRefused()
    {
        auto task = makeSteps(1, 0);
        Observer observer(*task);
        task->run();
        Fakes::expectSoftAssertion("!job_");
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.finished.size(), 1);
        QCOMPARE(m_completed.load(), 1);
    }

    void diskEstimate_data()
    {
        QTest::addColumn<bool>("askedBeforeRun");
        QTest::addColumn<qint64>("afterRun");
        QTest::newRow("asked before: kept") << true << qint64(35);
        QTest::newRow("asked first after") << false << qint64(0);
    }

    void diskEstimate()
    {
        QFETCH(bool, askedBeforeRun);
        QFETCH(qint64, afterRun);

        auto task = makeTask(m_fs);
        task->append(std::make_unique<StepTask>(m_completed, 10));
        task->append(std::make_unique<StepTask>(m_completed, 20));
        if (askedBeforeRun)
            QCOMPARE(task->diskSpaceUsage(), 30);
        task->append(std::make_unique<StepTask>(m_completed, 5));
        if (askedBeforeRun)
            QCOMPARE(task->diskSpaceUsage(), 35);

        Observer observer(*task);
        task->run();
        QCOMPARE(task->diskSpaceUsage(), afterRun);
        QVERIFY(observer.waitForEnd());
        QCOMPARE(task->diskSpaceUsage(), afterRun);
    }

    void subtasksWorkInTheProject()
    {
        Fakes::SdkTree sdk;
        QVERIFY(sdk.isValid());
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "src/lib.so", "src/dir/a", "src/dir/skip/b",
                                           "p/bin/", "p/keep", "p/conf.txt", "p/pairs.txt", "p/trash/x",
                                           "p/old.txt"}));
        QVERIFY(Fakes::writeFile(root() + "/app.xml", "<a b=\"old\"/>"));
        QVERIFY(Fakes::writeFile(root() + "/conf.txt", "old text"));
        // A filled script stays runnable.
        QVERIFY(QFile::setPermissions(root() + "/conf.txt", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(Fakes::writeFile(root() + "/pairs.txt", "ab"));
        auto list = std::make_unique<FileList>();
        list->add("old.txt", "gone");
        // What the run fills an earlier run placed.
        for (const char *placed : {"conf.txt", "pairs.txt", "app.xml"})
            list->add(placed, "placed before");

        auto task = makeTask(m_fs, std::move(list));
        task->appendCreateDir("made/deep", "created");
        task->appendCopyFile(Pr::Private::CopySource(source("f")), "bin/f", "copied");
        task->appendCopyFileNoReplace(Pr::Private::CopySource(source("f")), "keep", "kept");
        task->appendCopyBinaryFile(Pr::Private::CopySource(source("lib.so")), "bin/lib.so", Pr::Private::BINARIES_TAG);
        task->appendCopyDir(Pr::Private::CopySource(source("dir")), "data", "folder",
                            [](QStringView path) { return !path.endsWith(u"/skip"); }, false);
        task->appendCompressFileTask(Pr::Private::getBrkPath(sdk.sdk()), sdk.filePath("data/core"),
                                     "data/core.brk", Pr::Private::BRAKMOR_DATA_TAG, {});
        task->appendReplaceInFile("conf.txt", "old", "new");
        // In one pass: the "b" put in is not searched again.
        task->appendReplaceInFile("pairs.txt", {{"a", "b"}, {"b", "c"}});
        task->appendRmDirTask("trash");
        task->appendSetXmlAttributeTask(root() + "/app.xml", "a/@b", "new");
        task->appendUpgradeContentTask(Pr::Private::getBrsPath(sdk.sdk()),
                                       Pr::Private::getUpgradeContentScriptsPath(sdk.sdk()));
        task->appendRmTagTask("gone");
        task->appendRmUntaggedTask();
        task->appendComputeHashesTask();
        task->appendSaveProjectFile(Pr::Project(), root() + "/game.project");
        // Recorded by the builders between appends; saved with the rest.
        task->registry()->add("noted", "by hand");

        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.finished.size(), 1);
        QCOMPARE(task->failedSteps(), 0);
        QVERIFY(!task->hasFailed());

        const FileList &files = *task->registry();
        const QVector<QPair<QString, QString>> recorded = {
            {"made/deep", "created"}, {"bin/f", "copied"}, {"keep", "kept"},
            {"bin/lib.so", "binaries"}, {"data/a", "folder"}, {"data", "folder"},
            {"data/core.brk", "brakmor_data"}, {"noted", "by hand"}};
        for (const auto &[path, tag] : recorded) {
            QVERIFY2(files.getTags(path).value_or(QSet<QString>()).contains(tag), qPrintable(path));
            if (tag != "by hand")
                QVERIFY2(files.getOs(path).value().contains(OsType::Linux), qPrintable(path));
        }
        QVERIFY(!files.getTags("data/skip"));
        QVERIFY(!files.getHash("bin/f").value().isEmpty());
        QCOMPARE(Fakes::readFile(root() + "/bin/f"), "src/f");
        QCOMPARE(Fakes::readFile(root() + "/keep"), "p/keep");
        QCOMPARE(Fakes::readFile(root() + "/conf.txt"), "new text");
        QCOMPARE(QFile::permissions(root() + "/conf.txt") & (QFile::ExeOwner | QFile::ReadGroup),
                 QFile::Permissions(QFile::ExeOwner));
        QCOMPARE(Fakes::readFile(root() + "/pairs.txt"), "bc");
        QVERIFY(Fakes::readFile(root() + "/app.xml").contains("b=\"new\""));
        QVERIFY(!QFileInfo::exists(root() + "/trash"));
        QVERIFY(!QFileInfo::exists(root() + "/old.txt"));
        QVERIFY(QFileInfo(root() + "/made/deep").isDir());
        QCOMPARE(task->migrationReport().logs.size(), 1);
        QCOMPARE(task->migrationReport().logs.first().kind, Pr::MigrationLog::Kind::Content);

        const auto saved = Pr::Project::extractFileList(
            QJsonDocument::fromJson(Fakes::readFile(root() + "/game.project")).object());
        QVERIFY(saved && saved->getTags("noted"));
    }

    // A fill of a recorded file that the user changed goes through the same door as a copy: the
    // user's text stays, and the filled version of it goes beside it.
    void aFillOfAFileTheUserChangedGoesBeside()
    {
        QVERIFY(Fakes::makeTree(parent(), {"p/"}));
        QVERIFY(Fakes::writeFile(root() + "/conf.txt", "old text"));
        auto list = std::make_unique<FileList>();
        list->add("conf.txt", "t");
        list->setHash("conf.txt", Pr::Private::ComputeHashesTask::stampOf(root() + "/conf.txt"));
        QVERIFY(Fakes::writeFile(root() + "/conf.txt", "old text and the user's line"));
        const QByteArray before = Fakes::readFile(root() + "/conf.txt");

        auto task = makeTask(m_fs, std::move(list));
        task->appendReplaceInFile("conf.txt", "old", "new");
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());

        QCOMPARE(task->failedSteps(), 0);
        QCOMPARE(Fakes::readFile(root() + "/conf.txt"), before);
        QCOMPARE(Fakes::readFile(root() + "/conf.txt.new"), "new text and the user's line");
        QCOMPARE(task->keptChanges(), (QVector<QPair<QString, QString>>{{"conf.txt", "conf.txt.new"}}));
        QVERIFY(task->registry()->getTags("conf.txt.new").value().contains("t"));
    }

    // The journal a run leaves, made for this project and folder, naming the file with what was left.
    QByteArray journalOf(const QString &projectId, const QString &folder, const QString &path) const
    {
        const auto state = Pr::Private::PlacedState::of(root() + "/" + path);
        if (!state)
            return {};
        return "quillory-journal 2\nproject " + projectId.toUtf8().toPercentEncoding() + "\nfolder "
            + Fs::placeKey(folder).toUtf8().toPercentEncoding() + "\nplaced " + QByteArray::number(state->device)
            + ' ' + QByteArray::number(state->inode) + ' ' + QByteArray::number(state->size) + ' '
            + QByteArray::number(state->modifiedSeconds) + ' ' + QByteArray::number(state->modifiedNanoseconds)
            + ' ' + path.toUtf8() + '\n';
    }

    // A run killed before its save leaves the journal of what it placed: the next run of the
    // project takes a file still as that run left it for the program's and stamps it anew, and one
    // that differs for the user's change. A journal that was not made for this project and this
    // folder, or that is no regular file of a sane size, changes no stamp and says so once; one of
    // an earlier version, paths alone, never lets a file be written over.
    void aJournalLeftBehindTellsTheRunsFilesFromTheUsers_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<bool>("warned");

        QTest::newRow("as the run left it") << "this" << false << true << false;
        QTest::newRow("changed by the user since") << "this" << true << false << false;
        QTest::newRow("another project's") << "other project" << false << false << true;
        QTest::newRow("another folder's") << "other folder" << false << false << true;
        QTest::newRow("a link") << "link" << false << false << false;
        QTest::newRow("another project's, a second name of a file elsewhere") << "hard link" << false << false << true;
        QTest::newRow("too big") << "big" << false << false << true;
        QTest::newRow("paths alone, unchanged") << "paths" << false << false << true;
        QTest::newRow("paths alone, changed by the user") << "paths" << true << false << true;
    }

    void aJournalLeftBehindTellsTheRunsFilesFromTheUsers()
    {
        QFETCH(QString, journal);
        QFETCH(bool, edited);
        QFETCH(bool, runs);
        QFETCH(bool, warned);
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "p/launch.sh", "elsewhere/"}));
        const QString record = root() + "/.quillory-written";
        const QString id = "d1e0a6f0-0000-4000-8000-000000000001";
        if (journal == "this")
            QVERIFY(Fakes::writeFile(record, journalOf(id, root(), "launch.sh")));
        else if (journal == "other project")
            QVERIFY(Fakes::writeFile(record, journalOf("another", root(), "launch.sh")));
        else if (journal == "other folder")
            QVERIFY(Fakes::writeFile(record, journalOf(id, parent() + "/elsewhere", "launch.sh")));
        else if (journal == "link")
            QVERIFY(Fakes::writeFile(parent() + "/elsewhere/j", "launch.sh\n")
                    && QFile::link(parent() + "/elsewhere/j", record));
        else if (journal == "hard link")
            QVERIFY(Fakes::writeFile(parent() + "/elsewhere/j", journalOf("another", root(), "launch.sh"))
                    && ::link(QFile::encodeName(parent() + "/elsewhere/j").constData(),
                              QFile::encodeName(record).constData())
                           == 0);
        else if (journal == "big") {
            QFile big(record);
            QVERIFY(big.open(QIODevice::WriteOnly) && big.write("launch.sh\n") > 0 && big.resize(65 * 1024 * 1024));
        } else
            QVERIFY(Fakes::writeFile(record, "launch.sh\n"));
        if (edited)
            QVERIFY(Fakes::appendFile(root() + "/launch.sh", "echo the user's line\n"));
        const QByteArray before = Fakes::readFile(root() + "/launch.sh");
        const QByteArray elsewhere = Fakes::readFile(parent() + "/elsewhere/j");
        auto list = std::make_unique<FileList>();
        list->add("launch.sh", "t");
        list->setHash("launch.sh", "stale");

        auto task = makeTask(m_fs, std::move(list));
        task->appendCopyFile(Pr::Private::CopySource(source("f")), "launch.sh", "t");
        task->appendComputeHashesTask();
        Pr::Project project;
        project.id = id;
        task->appendSaveProjectFile(project, root() + "/game.project");
        Fakes::LogCapture log;
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());

        QVERIFY(!task->hasFailed());
        if (runs) {
            QCOMPARE(Fakes::readFile(root() + "/launch.sh"), "src/f");
            QCOMPARE(task->keptChanges(), (QVector<QPair<QString, QString>>{}));
        } else {
            QCOMPARE(Fakes::readFile(root() + "/launch.sh"), before);
            QCOMPARE(Fakes::readFile(root() + "/launch.sh.new"), "src/f");
            QCOMPARE(task->keptChanges(), (QVector<QPair<QString, QString>>{{"launch.sh", "launch.sh.new"}}));
        }
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter("not this project's").size(), warned ? 1 : 0);
        QVERIFY(!QFileInfo::exists(record) && !QFileInfo(record).isSymLink());
        if (journal == "link")
            QCOMPARE(Fakes::readFile(parent() + "/elsewhere/j"), "launch.sh\n");
        QCOMPARE(Fakes::readFile(parent() + "/elsewhere/j"), elsewhere);
    }

    // The line that journals the file at the state path as placed at the path, written under the
    // temporary name.
    static QByteArray placedLine(const QString &path, const QString &stateOf, const QString &temporary)
    {
        const auto state = Pr::Private::PlacedState::of(stateOf);
        if (!state)
            return {};
        return "placed " + QByteArray::number(state->device) + ' ' + QByteArray::number(state->inode) + ' '
            + QByteArray::number(state->size) + ' ' + QByteArray::number(state->modifiedSeconds) + ' '
            + QByteArray::number(state->modifiedNanoseconds) + ' ' + path.toUtf8() + ' ' + temporary.toUtf8() + '\n';
    }

    // A journal tells each path by the last write of it that landed: a second one killed before
    // its rename leaves the first, still the program's; a side file beside the user's change is
    // the program's too, and the next run writes the same one.
    void aJournalTellsWhatLandedAndWhatWentBeside_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::newRow("a second write killed before its rename") << false;
        QTest::newRow("a side file beside the user's change") << true;
    }

    void aJournalTellsWhatLandedAndWhatWentBeside()
    {
        QFETCH(bool, beside);
        const QString id = "d1e0a6f0-0000-4000-8000-000000000005";
        const QString unlanded = ".quillory-00000000000000aa";
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "p/launch.sh"}));
        QByteArray journal = "quillory-journal 2\nproject " + id.toUtf8().toPercentEncoding() + "\nfolder "
            + Fs::placeKey(root()).toUtf8().toPercentEncoding() + '\n';
        if (beside) {
            QVERIFY(Fakes::appendFile(root() + "/launch.sh", "echo the user's line\n"));
            QVERIFY(Fakes::writeFile(root() + "/launch.sh.new", "the program's, earlier"));
            journal += placedLine("launch.sh.new", root() + "/launch.sh.new", ".quillory-00000000000000bb");
        } else {
            QVERIFY(Fakes::writeFile(root() + "/" + unlanded, "filled"));
            journal += placedLine("launch.sh", root() + "/launch.sh", ".quillory-00000000000000bb")
                + placedLine("launch.sh", root() + "/" + unlanded, unlanded);
        }
        QVERIFY(Fakes::writeFile(root() + "/.quillory-written", journal));
        const QByteArray before = Fakes::readFile(root() + "/launch.sh");
        auto list = std::make_unique<FileList>();
        list->add("launch.sh", "t");
        list->setHash("launch.sh", "stale");

        auto task = makeTask(m_fs, std::move(list));
        task->appendCopyFile(Pr::Private::CopySource(source("f")), "launch.sh", "t");
        task->appendComputeHashesTask();
        Pr::Project project;
        project.id = id;
        task->appendSaveProjectFile(project, root() + "/game.project");
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());

        QVERIFY(!task->hasFailed());
        if (beside) {
            QCOMPARE(Fakes::readFile(root() + "/launch.sh"), before);
            QCOMPARE(Fakes::readFile(root() + "/launch.sh.new"), "src/f");
            QCOMPARE(task->keptChanges(), (QVector<QPair<QString, QString>>{{"launch.sh", "launch.sh.new"}}));
        } else {
            QCOMPARE(Fakes::readFile(root() + "/launch.sh"), "src/f");
            QCOMPARE(task->keptChanges(), (QVector<QPair<QString, QString>>{}));
        }
        QCOMPARE(Fakes::listTree(root()).filter(QRegularExpression("\\.new\\.|quillory-")), QStringList());
    }

    // A link the run placed is on its journal as a file is, so that a run killed before its save
    // leaves it the program's: the next run writes the same side link beside the user's change, and
    // a removal by the record takes the link that the killed run placed, not one the user put there
    // since. Each ends as the same steps without the killed run; the kill is a save that fails.
    void aJournalKnowsTheLinksTheRunPlaced_data()
    {
        QTest::addColumn<QStringList>("sources");
        // The placed header the user edits before the killed run, and the link they replace after it.
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("relinked");
        QTest::addColumn<bool>("removes");

        const QStringList library{"src1/libX.so.1", "src1/libX.so -> ./libX.so.1", "src2/libX.so.2",
                                  "src2/libX.so -> ./libX.so.2"};
        QTest::newRow("a side link beside the user's change, placed again")
            << QStringList{"src1/zz_tools.h", "src2/zz_tools_v2.h", "src2/zz_tools.h -> ./zz_tools_v2.h"}
            << "zz_tools.h" << "" << false;
        QTest::newRow("the program's link, then removed by the record") << library << "" << "" << true;
        QTest::newRow("a link the user put there since, then removed by the record")
            << library << "" << "libX.so" << true;
    }

    void aJournalKnowsTheLinksTheRunPlaced()
    {
        QFETCH(QStringList, sources);
        QFETCH(QString, edited);
        QFETCH(QString, relinked);
        QFETCH(bool, removes);
        QVERIFY(Fakes::makeTree(parent(), sources + QStringList{"p/", "reference/"}));
        Pr::Project project;
        project.id = "d1e0a6f0-0000-4000-8000-000000000006";
        const auto runIn = [&](const QString &folder, const FileList &record, const QString &from) {
            auto list = std::make_unique<FileList>(record);
            list->purgeTag("t");
            auto task = std::make_unique<ProjectProcessingTask>(folder, std::move(list), m_fs, OsType::Linux, true);
            task->appendRmUntaggedTask();
            if (!from.isEmpty())
                task->appendCopyDir(Pr::Private::CopySource(parent() + "/" + from), "include", "t", nullptr, false);
            task->appendComputeHashesTask();
            task->appendSaveProjectFile(project, folder + "/game.project");
            Observer observer(*task);
            task->run();
            return observer.waitForEnd() ? std::move(task) : nullptr;
        };
        const auto steps = [&](const QString &folder, bool killed) -> std::unique_ptr<ProjectProcessingTask> {
            const auto created = runIn(folder, FileList(), "src1");
            if (!created || created->hasFailed())
                return nullptr;
            const FileList record = *created->registry();
            if (!edited.isEmpty() && !Fakes::appendFile(folder + "/include/" + edited, " and the user's line"))
                return nullptr;
            if (killed) {
                // Its project file cannot be saved: the run ends as a kill before the save leaves it.
                if (!QFile::remove(folder + "/game.project") || !QDir().mkdir(folder + "/game.project"))
                    return nullptr;
                const auto interrupted = runIn(folder, record, "src2");
                if (!interrupted || !interrupted->hasFailed() || !QFileInfo(folder + "/.quillory-written").isFile()
                    || !QDir(folder + "/game.project").removeRecursively())
                    return nullptr;
            }
            if (!relinked.isEmpty()
                && (!QFile::remove(folder + "/include/" + relinked)
                    || !Fakes::makeTree(folder, {"include/" + relinked + " -> ./mine/libX.so"})))
                return nullptr;
            return runIn(folder, record, removes ? QString() : "src2");
        };

        const auto reference = steps(parent() + "/reference", false);
        const auto task = steps(root(), true);

        QVERIFY(reference && task);
        QCOMPARE(task->failedSteps(), 0);
        QCOMPARE(Fakes::snapshotTree(root()).filter(QRegularExpression("^include/|quillory-")),
                 Fakes::snapshotTree(parent() + "/reference").filter(QRegularExpression("^include/|quillory-")));
        QCOMPARE(task->keptChanges(), reference->keptChanges());
    }

    // A configuration whose packer fails keeps the archive on record until a new one lands: the
    // removal of what has no reason left does not take it first.
    void aFailedPackKeepsTheRecordedArchive()
    {
        QVERIFY(Fakes::makeTree(parent(), {"src/core/a", "p/data/core.brk"}));
        const QByteArray before = Fakes::readFile(root() + "/data/core.brk");
        auto list = std::make_unique<FileList>();
        list->addRecursively("data/core.brk", "t");
        list->setHash("data/core.brk", Pr::Private::ComputeHashesTask::stampOf(root() + "/data/core.brk"));
        list->removeTags("data/core.brk");

        auto task = makeTask(m_fs, std::move(list));
        task->appendRmUntaggedTask();
        task->appendCompressFileTask("/no/packer", source("core"), "data/core.brk", "t", {});
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());

        QCOMPARE(task->failedSteps(), 1);
        QCOMPARE(Fakes::readFile(root() + "/data/core.brk"), before);
        QCOMPARE(task->registry()->getTags("data/core.brk").value_or(QSet<QString>()), QSet<QString>{"t"});
    }

    // A journal that does not say it was made for this project and folder names what may be
    // anyone's: nothing it names is added to the record, so the untagged removal of the same run
    // deletes none of the user's links and empty folders.
    void aJournalOfNoKnownFormAddsNothingToRemove_data()
    {
        QTest::addColumn<QByteArray>("firstLine");
        QTest::newRow("paths alone") << QByteArray();
        QTest::newRow("damaged first line") << QByteArray("quillory-journal 2\r\n");
        QTest::newRow("another form") << QByteArray("quillory-journal 3\n");
    }

    void aJournalOfNoKnownFormAddsNothingToRemove()
    {
        QFETCH(QByteArray, firstLine);
        QVERIFY(Fakes::makeTree(parent(), {"p/myempty/", "p/notes.txt", "elsewhere/dir/",
                                           "p/mylink -> elsewhere/dir", "p/mydangling -> nowhere"}));
        QVERIFY(Fakes::writeFile(root() + "/.quillory-written",
                                 firstLine + "myempty\nmylink\nmydangling\nnotes.txt\n"));
        const QStringList before = Fakes::snapshotTree(parent()).filter(QRegularExpression("my|notes|elsewhere"));

        auto list = std::make_unique<FileList>();
        list->add("other", "t");
        auto task = makeTask(m_fs, std::move(list));
        task->appendRmUntaggedTask();
        task->appendComputeHashesTask();
        Pr::Project project;
        project.id = "d1e0a6f0-0000-4000-8000-000000000003";
        task->appendSaveProjectFile(project, root() + "/game.project");
        Fakes::LogCapture log;
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());

        QVERIFY(!task->hasFailed());
        QCOMPARE(Fakes::snapshotTree(parent()).filter(QRegularExpression("my|notes|elsewhere")), before);
        QCOMPARE(log.texts(QtWarningMsg, "Project").filter("not this project's").size(), 1);
    }

    // Anything but a file or a link at the journal's name leaves the run without a journal, and a
    // kill would then leave its files for the user's: the run writes nothing and says so.
    void aJournalNameHeldByAnotherKindStopsTheRun_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::newRow("a folder") << "p/.quillory-written/";
        QTest::newRow("a pipe") << "p/.quillory-written |";
    }

    void aJournalNameHeldByAnotherKindStopsTheRun()
    {
        QFETCH(QString, journal);
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "p/launch.sh", journal}));
        const QStringList before = Fakes::snapshotTree(root());
        auto list = std::make_unique<FileList>();
        list->add("launch.sh", "t");

        auto task = makeTask(m_fs, std::move(list));
        task->appendCopyFile(Pr::Private::CopySource(source("f")), "launch.sh", "t");
        task->appendCopyFile(Pr::Private::CopySource(source("f")), "new.sh", "t");
        Pr::Project project;
        project.id = "d1e0a6f0-0000-4000-8000-000000000004";
        task->appendSaveProjectFile(project, root() + "/game.project");
        Fakes::LogCapture log;
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());

        QVERIFY(task->hasFailed());
        QCOMPARE(task->failedSteps(), 1);
        QCOMPARE(Fakes::snapshotTree(root()), before);
        QCOMPARE(log.texts(QtCriticalMsg, "Project").filter("record of the files written cannot be kept").size(), 1);
    }

    // Anything at a recorded place that is not the program's file is the user's: a pipe, a link or
    // a folder stays, and the program's version goes beside it.
    void anythingButTheProgramsFileAtARecordedPlaceIsKept_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("a pipe") << "p/launch.sh |";
        QTest::newRow("a link to nowhere") << "p/launch.sh -> nowhere";
        QTest::newRow("a folder") << "p/launch.sh/";
    }

    void anythingButTheProgramsFileAtARecordedPlaceIsKept()
    {
        QFETCH(QString, place);
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "p/", place}));
        const QStringList before = Fakes::snapshotTree(root());
        auto list = std::make_unique<FileList>();
        list->add("launch.sh", "t");
        list->setHash("launch.sh", "16000000000005");

        auto task = makeTask(m_fs, std::move(list));
        task->appendCopyFile(Pr::Private::CopySource(source("f")), "launch.sh", "t");
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());

        QCOMPARE(task->failedSteps(), 0);
        QCOMPARE(task->keptChanges(), (QVector<QPair<QString, QString>>{{"launch.sh", "launch.sh.new"}}));
        QCOMPARE(Fakes::snapshotTree(root()).filter(QRegularExpression("^launch\\.sh($|/| )")),
                 before.filter(QRegularExpression("^launch\\.sh($|/| )")));
        QCOMPARE(Fakes::readFile(root() + "/launch.sh.new"), "src/f");
    }

    // A link is placed through the same decision as a file. At a recorded place that holds the
    // user's change (an edited file where the SDK now ships a link, a file where the program had a
    // link, a link where it had a file) the user's entry stays as they left it, the program's
    // version goes beside it (a link for a link) and the change is named; a link of the program's
    // own is placed again, whatever its target now. Two runs as a configure makes them: the tag
    // dropped, the untagged removal, the copy, the stamps.
    void aLinkIsPlacedThroughTheSameDecisionAsAFile_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("kept");

        QTest::newRow("an edited header the next SDK ships as a link")
            << QStringList{"src1/zz_tools.h"} << "append"
            << QStringList{"src2/zz_tools_v2.h", "src2/zz_tools.h -> ./zz_tools_v2.h"}
            << QStringList{"zz_tools.h=src1/zz_tools.h and the user's line", "zz_tools.h.new -> ./zz_tools_v2.h",
                           "zz_tools_v2.h=src2/zz_tools_v2.h"}
            << QStringList{"zz_tools.h"};
        QTest::newRow("a copied link the user replaced by a header")
            << QStringList{"src1/zz_a.h", "src1/zz_l.h -> ./zz_a.h"} << "file"
            << QStringList{"src2/zz_a.h", "src2/zz_l.h -> ./zz_a.h"}
            << QStringList{"zz_a.h=src2/zz_a.h", "zz_l.h=the user's header", "zz_l.h.new -> ./zz_a.h"}
            << QStringList{"zz_l.h"};
        QTest::newRow("a link the user put where the program had a file")
            << QStringList{"src1/zz_u.h"} << "link"
            << QStringList{"src2/zz_u.h", "src2/zz_b.h", "src2/zz_bl.h -> ./zz_b.h"}
            << QStringList{"zz_b.h=src2/zz_b.h", "zz_bl.h -> ./zz_b.h", "zz_u.h -> ../../mine/zz_u.h",
                           "zz_u.h.new=src2/zz_u.h"}
            << QStringList{"zz_u.h"};
        QTest::newRow("the program's link placed again")
            << QStringList{"src1/libX.so.1", "src1/libX.so -> ./libX.so.1"} << ""
            << QStringList{"src2/libX.so.1", "src2/libX.so -> ./libX.so.1"}
            << QStringList{"libX.so -> ./libX.so.1", "libX.so.1=src2/libX.so.1"} << QStringList{};
        QTest::newRow("the program's link leading elsewhere now")
            << QStringList{"src1/libX.so.1", "src1/libX.so -> ./libX.so.1"} << ""
            << QStringList{"src2/libX.so.2", "src2/libX.so -> ./libX.so.2"}
            << QStringList{"libX.so -> ./libX.so.2", "libX.so.2=src2/libX.so.2"} << QStringList{};
    }

    void aLinkIsPlacedThroughTheSameDecisionAsAFile()
    {
        QFETCH(QStringList, first);
        QFETCH(QString, change);
        QFETCH(QStringList, second);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, kept);
        QVERIFY(Fakes::makeTree(parent(), first + second + QStringList{"p/", "mine/zz_u.h"}));
        const QStringList mine = Fakes::snapshotTree(parent() + "/mine");
        const auto configure = [&](std::unique_ptr<FileList> list, const QString &from) {
            list->purgeTag("t");
            auto task = makeTask(m_fs, std::move(list));
            task->appendRmUntaggedTask();
            task->appendCopyDir(Pr::Private::CopySource(parent() + "/" + from), "include", "t", nullptr, false);
            task->appendComputeHashesTask();
            Observer observer(*task);
            task->run();
            return observer.waitForEnd() ? std::move(task) : nullptr;
        };
        const auto created = configure(std::make_unique<FileList>(), "src1");
        QVERIFY(created);
        const QString placed = root() + "/include/" + kept.value(0);
        if (change == "append") {
            QVERIFY(Fakes::appendFile(placed, " and the user's line"));
        } else if (change == "file") {
            QVERIFY(QFile::remove(placed));
            QVERIFY(Fakes::writeFile(placed, "the user's header"));
        } else if (change == "link") {
            QVERIFY(QFile::remove(placed));
            QVERIFY(Fakes::makeTree(root(), {"include/zz_u.h -> ../../mine/zz_u.h"}));
        }

        const auto task = configure(std::make_unique<FileList>(*created->registry()), "src2");

        QVERIFY(task);
        QCOMPARE(task->failedSteps(), 0);
        QStringList shown;
        for (const QString &entry : Fakes::listTree(root() + "/include")) {
            const QString path = root() + "/include/" + entry;
            const tl::optional<QString> target = Pr::Private::readLink(path);
            shown << (target ? entry + " -> " + *target : entry + "=" + Fakes::readFile(path));
        }
        QCOMPARE(shown, expected);
        QVector<QPair<QString, QString>> named;
        for (const QString &file : kept)
            named.append({"include/" + file, "include/" + file + ".new"});
        QCOMPARE(task->keptChanges(), named);
        QCOMPARE(Fakes::snapshotTree(parent() + "/mine"), mine);
    }

    // What comes to stand at the place while the program's version is written is the user's: the
    // rename takes the name beside it instead.
    void aFileWrittenAtThePlaceDuringTheWriteIsKept_data()
    {
        QTest::addColumn<bool>("recorded");
        QTest::newRow("where nothing was") << false;
        QTest::newRow("the program's file") << true;
    }

    void aFileWrittenAtThePlaceDuringTheWriteIsKept()
    {
        QFETCH(bool, recorded);
        QVERIFY(Fakes::makeTree(parent(), {"p/"}));
        const QString place = root() + "/launch.sh";
        FileList list;
        if (recorded) {
            QVERIFY(Fakes::writeFile(place, "program"));
            list.add("launch.sh", "t");
            list.setHash("launch.sh", Pr::Private::ComputeHashesTask::stampOf(place));
        }
        QStringList journaled;
        list.setPlacementJournal([&](FileList::PlacementStage, const QString &path, const QString &) { journaled << path; });
        const auto placed = Pr::Private::placeFile(root(), "launch.sh", list, [&](const QString &temporary) {
            const bool written = Fakes::writeFile(temporary, "new version");
            return written && Fakes::appendFile(place, "the user's line\n");
        });

        QCOMPARE(placed, tl::optional<QString>(QStringLiteral("launch.sh.new")));
        QCOMPARE(Fakes::readFile(place), QByteArray(recorded ? "program" : "") + "the user's line\n");
        QCOMPARE(Fakes::readFile(root() + "/launch.sh.new"), "new version");
        QVERIFY(journaled.contains("launch.sh.new"));
        QCOMPARE(Fakes::snapshotTree(root()).filter("quillory-"), QStringList());

        // The end of the run stamps what it wrote, and a later run removes what lost its reason:
        // the user's file stays theirs through both.
        Pr::Private::recordPlacedFile(list, "launch.sh", *placed, "t", OsType::Linux);
        Pr::Private::ComputeHashesTask(root(), list).run();
        list.purgeTag("t");
        Pr::Private::removeUntagged(root(), list, m_fs);
        QCOMPARE(Fakes::readFile(place), QByteArray(recorded ? "program" : "") + "the user's line\n");
    }

    // A recorded file whose stamp changed is read to tell whether it still holds the program's
    // content: an edit made while it is read is the user's, for the door and for the removal.
    void anEditWhileTheContentIsComparedIsKept_data()
    {
        QTest::addColumn<bool>("removal");
        QTest::newRow("a write over it") << false;
        QTest::newRow("the removal of what lost its reason") << true;
    }

    void anEditWhileTheContentIsComparedIsKept()
    {
        QFETCH(bool, removal);
        QVERIFY(Fakes::makeTree(parent(), {"p/launch.sh"}));
        const QString place = root() + "/launch.sh";
        FileList list;
        list.add("launch.sh", "t");
        Pr::Private::ComputeHashesTask(root(), list).run();
        QVERIFY(!list.getDigest("launch.sh").isEmpty());
        // Copied or touched since: the stamp no longer tells.
        Pr::Private::touchFile(place, QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
        const QByteArray edited = "P/launch.sh";
        bool written = false;
        Pr::Private::setAfterContentRead([&] {
            QFile file(place);
            if (!written)
                written = file.open(QIODevice::ReadWrite) && file.write("P") == 1;
        });
        const auto noHook = qScopeGuard([] { Pr::Private::setAfterContentRead({}); });

        if (removal) {
            list.purgeTag("t");
            Pr::Private::removeUntagged(root(), list, m_fs);
        } else {
            const auto placed = Pr::Private::placeFile(root(), "launch.sh", list, [&](const QString &temporary) {
                return Fakes::writeFile(temporary, "new version");
            });
            QCOMPARE(placed, tl::optional<QString>(QStringLiteral("launch.sh.new")));
        }
        QVERIFY(written);
        QCOMPARE(Fakes::readFile(place), edited);
    }

    // A run whose project file could not be saved leaves its journal; the user then edits a file
    // it wrote, and the next run keeps the edit, writing its version beside it.
    void anEditAfterAnIncompleteRunIsKept()
    {
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "p/game.project/"}));
        Pr::Project project;
        project.id = "d1e0a6f0-0000-4000-8000-000000000002";
        const auto runOnce = [&](std::unique_ptr<FileList> list) {
            auto task = makeTask(m_fs, std::move(list));
            task->appendCopyFile(Pr::Private::CopySource(source("f")), "launch.sh", "t");
            stampSaveAndRun(*task, project);
            return task;
        };
        auto earlier = std::make_unique<FileList>();
        earlier->add("other", "t");
        QVERIFY(runOnce(std::move(earlier))->hasFailed());
        QVERIFY(QFileInfo(root() + "/.quillory-written").isFile());
        QVERIFY(Fakes::appendFile(root() + "/launch.sh", "echo the user's line\n"));
        QVERIFY(QDir(root() + "/game.project").removeRecursively());

        auto list = std::make_unique<FileList>();
        list->add("other", "t");
        const auto task = runOnce(std::move(list));

        QVERIFY(!task->hasFailed());
        QCOMPARE(Fakes::readFile(root() + "/launch.sh"), "src/f" "echo the user's line\n");
        QCOMPARE(Fakes::readFile(root() + "/launch.sh.new"), "src/f");
        QCOMPARE(task->keptChanges(), (QVector<QPair<QString, QString>>{{"launch.sh", "launch.sh.new"}}));
    }

    // A file the user edits after the run placed it, while the run still goes on, is their change:
    // the next run keeps it and writes its version beside it. One only touched still holds what
    // the run wrote, where the run took the digest of that as it wrote it. What the run's own
    // programs (an upgrade script) make of a file it placed is the program's.
    void anEditWhileTheRunGoesOnIsKept_data()
    {
        QTest::addColumn<QString>("placed");
        QTest::addColumn<Meanwhile>("meanwhile");
        QTest::addColumn<bool>("kept");
        QTest::newRow("edited, a file copied alone") << "launch.sh" << Meanwhile::Edit << true;
        QTest::newRow("edited, a small file of a folder") << "data/small" << Meanwhile::Edit << true;
        QTest::newRow("edited, a large file of a folder") << "data/large" << Meanwhile::Edit << true;
        QTest::newRow("touched, a small file of a folder") << "data/small" << Meanwhile::Touch << false;
        // The content script is given the data folder: what changes elsewhere while it runs is
        // not its rewrite.
        QTest::newRow("changed while a script runs, outside the folder it rewrites") << "launch.sh"
                                                                                   << Meanwhile::Script << true;
        QTest::newRow("rewritten by a script, a small file of a folder") << "data/small" << Meanwhile::Script << false;
        QTest::newRow("rewritten by a script, a large file of a folder") << "data/large" << Meanwhile::Script << false;
        QTest::newRow("rewritten by a script, a small file of a folder, all touched after the run")
            << "data/small" << Meanwhile::ScriptThenAllTouched << false;
        QTest::newRow("rewritten by a script, a large file of a folder, all touched after the run")
            << "data/large" << Meanwhile::ScriptThenAllTouched << false;
        QTest::newRow("edited after a script") << "launch.sh" << Meanwhile::ScriptThenEdit << true;
        QTest::newRow("edited before a script that leaves it") << "launch.sh" << Meanwhile::EditThenScript << true;
        QTest::newRow("edited before a script, a large file of a folder") << "data/large" << Meanwhile::EditThenScript
                                                                          << true;
    }

    void anEditWhileTheRunGoesOnIsKept()
    {
        QFETCH(QString, placed);
        QFETCH(Meanwhile, meanwhile);
        QFETCH(bool, kept);
        Fakes::SdkTree sdk;
        QVERIFY(sdk.isValid());
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "src/dir/small", "p/"}));
        QVERIFY(Fakes::writeFile(source("dir/large"), QByteArray(256 * 1024, 'x')));
        Pr::Project project;
        project.id = "d1e0a6f0-0000-4000-8000-000000000003";
        const QString file = root() + "/" + placed;
        // The script rewrites the file, unless it only runs after the user's edit.
        const bool allTouched = meanwhile == Meanwhile::ScriptThenAllTouched;
        const bool script = meanwhile == Meanwhile::Script || meanwhile == Meanwhile::ScriptThenEdit || allTouched;
        bool changed = false;
        const auto runOnce = [&](std::unique_ptr<FileList> list, bool first) {
            auto task = makeTask(m_fs, std::move(list));
            task->appendCopyFile(Pr::Private::CopySource(source("f")), "launch.sh", "t");
            task->appendCopyDir(Pr::Private::CopySource(source("dir")), "data", "t", nullptr, true);
            const auto appendScript = [&] {
                task->appendUpgradeContentTask(Pr::Private::getBrsPath(sdk.sdk()),
                                               Pr::Private::getUpgradeContentScriptsPath(sdk.sdk()));
            };
            if (first && script)
                appendScript();
            if (first && meanwhile != Meanwhile::Script && !allTouched) {
                task->append([&] {
                    if (meanwhile == Meanwhile::Touch)
                        Pr::Private::touchFile(file, QDateTime::currentDateTime().addSecs(60),
                                               QFileDevice::FileModificationTime);
                    changed = meanwhile == Meanwhile::Touch
                                  ? QFileInfo(file).lastModified() > QDateTime::currentDateTime().addSecs(30)
                                  : Fakes::appendFile(file, "the user's line\n");
                });
            }
            if (first && meanwhile == Meanwhile::EditThenScript)
                appendScript();
            stampSaveAndRun(*task, project);
            return task;
        };
        if (script)
            qputenv("FAKE_BRS_X64_APPEND_TO", QFile::encodeName(file));
        const auto noRewrite = qScopeGuard([] { qunsetenv("FAKE_BRS_X64_APPEND_TO"); });
        const auto first = runOnce(std::make_unique<FileList>(), true);
        QVERIFY(!first->hasFailed());
        QVERIFY(changed || meanwhile == Meanwhile::Script || allTouched);
        const QByteArray program = Fakes::readFile(source(placed == "launch.sh" ? "f" : "dir/" + placed.mid(5)));
        const QByteArray left = Fakes::readFile(file);
        QCOMPARE(left.startsWith(program + (script ? "rewritten by brs_x64\n" : "")), true);

        qunsetenv("FAKE_BRS_X64_APPEND_TO");
        if (allTouched) {
            QDirIterator it(root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                Pr::Private::touchFile(it.next(), QDateTime::currentDateTime().addSecs(3600),
                                       QFileDevice::FileModificationTime);
        }
        const auto second = runOnce(std::make_unique<FileList>(*first->registry()), false);
        QVERIFY(!second->hasFailed());
        if (kept) {
            QCOMPARE(Fakes::readFile(file), left);
            QVERIFY(left.endsWith(meanwhile == Meanwhile::Script ? "rewritten by brs_x64\n" : "the user's line\n"));
            QCOMPARE(Fakes::readFile(file + ".new"), program);
            QCOMPARE(second->keptChanges(), (QVector<QPair<QString, QString>>{{placed, placed + ".new"}}));
        } else {
            QCOMPARE(Fakes::readFile(file), program);
            QVERIFY(!QFileInfo::exists(file + ".new"));
            QCOMPARE(second->keptChanges(), (QVector<QPair<QString, QString>>{}));
        }
    }

    // A file the user edits after the run placed it stays theirs also where the run writes it a
    // second time, a copy again or a fill: that write goes beside it, and the next run keeps it.
    void anEditBeforeASecondWriteOfThePathIsKept_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("copied again") << "copy";
        QTest::newRow("filled") << "fill";
    }

    void anEditBeforeASecondWriteOfThePathIsKept()
    {
        QFETCH(QString, second);
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "p/"}));
        Pr::Project project;
        project.id = "d1e0a6f0-0000-4000-8000-000000000005";
        const QString file = root() + "/launch.sh";
        auto first = makeTask(m_fs, std::make_unique<FileList>());
        first->appendCopyFile(Pr::Private::CopySource(source("f")), "launch.sh", "t");
        // On the run's worker: checked once the run ended.
        bool edited = false;
        first->append([&] { edited = Fakes::appendFile(file, "the user's line\n"); });
        if (second == "copy")
            first->appendCopyFile(Pr::Private::CopySource(source("f")), "launch.sh", "t");
        else
            first->appendReplaceInFile("launch.sh", "src", "filled");
        stampSaveAndRun(*first, project);
        QVERIFY(!first->hasFailed());
        QVERIFY(edited);
        QVERIFY(Fakes::readFile(file).endsWith("the user's line\n"));

        auto next = makeTask(m_fs, std::make_unique<FileList>(*first->registry()));
        next->appendCopyFile(Pr::Private::CopySource(source("f")), "launch.sh", "t");
        stampSaveAndRun(*next, project);
        QVERIFY(!next->hasFailed());
        QVERIFY(Fakes::readFile(file).endsWith("the user's line\n"));
        QCOMPARE(Fakes::readFile(file + ".new"), "src/f");
    }

    // What the run's own script made of a file the run placed is the program's also when the run
    // is stopped before its end, as a kill stops it: the next run takes it over as such and
    // writes its version in its place, with nothing kept as the user's.
    void aScriptsRewriteOutlivesAStop()
    {
        Fakes::SdkTree sdk;
        QVERIFY(sdk.isValid());
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "p/data/"}));
        Pr::Project project;
        project.id = "d1e0a6f0-0000-4000-8000-000000000004";
        // In the data folder, which the content script rewrites.
        const QString file = root() + "/data/launch.sh";
        qputenv("FAKE_BRS_X64_APPEND_TO", QFile::encodeName(file));
        const auto noRewrite = qScopeGuard([] { qunsetenv("FAKE_BRS_X64_APPEND_TO"); });
        auto stopped = makeTask(m_fs, std::make_unique<FileList>());
        stopped->appendCopyFile(Pr::Private::CopySource(source("f")), "data/launch.sh", "t");
        stopped->appendUpgradeContentTask(Pr::Private::getBrsPath(sdk.sdk()),
                                          Pr::Private::getUpgradeContentScriptsPath(sdk.sdk()));
        stopped->append([&stopped] { stopped->cancel(); });
        stopped->appendComputeHashesTask();
        stopped->appendSaveProjectFile(project, root() + "/game.project");
        Observer observer(*stopped);
        stopped->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.cancelled.size(), 1);
        QCOMPARE(Fakes::readFile(file), "src/frewritten by brs_x64\n");
        QVERIFY(QFileInfo::exists(root() + "/.quillory-written"));

        qunsetenv("FAKE_BRS_X64_APPEND_TO");
        auto next = makeTask(m_fs, std::make_unique<FileList>());
        next->appendCopyFile(Pr::Private::CopySource(source("f")), "data/launch.sh", "t");
        stampSaveAndRun(*next, project);
        QVERIFY(!next->hasFailed());
        QCOMPARE(Fakes::readFile(file), "src/f");
        QVERIFY(!QFileInfo::exists(file + ".new"));
        QCOMPARE(next->keptChanges(), (QVector<QPair<QString, QString>>{}));
    }

    void actionWithoutCallableIsSkipped()
    {
        auto task = makeTask(m_fs);
        bool ran = false;
        task->append(std::function<void()>());
        task->append([&ran] { ran = true; });
        Observer observer(*task);
        Fakes::expectSoftAssertion("action_");
        task->run();
        QVERIFY(observer.waitForEnd());
        QVERIFY(ran);
        QCOMPARE(observer.values, (QVector<quint32>{50, 100}));
    }

    void saveWithoutPathQueuesNothing()
    {
        auto task = makeTask(m_fs);
        task->append(std::make_unique<StepTask>(m_completed, 7));
        QCOMPARE(task->diskSpaceUsage(), 7);
        Fakes::expectSoftAssertion("!filepath.isEmpty()");
        task->appendSaveProjectFile(Pr::Project(), {});
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.values, QVector<quint32>{100});
    }

    // Names from manifests, metadata and requests never lead a subtask out of the project.
    void destinationsStayInTheProject_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path");

        QTest::newRow("copy to the parent") << "copyFile" << "../x";
        QTest::newRow("absolute folder copy") << "copyDir" << "/abs";
        QTest::newRow("folder out through a folder") << "createDir" << "a/../../x";
        QTest::newRow("world name") << "copyDir" << QString("data/") + "../../w";
        QTest::newRow("archive beside") << "compress" << "../data.brk";
        QTest::newRow("remove the root") << "rmDir" << "";
        QTest::newRow("remove the root by dot") << "rmDir" << ".";
        QTest::newRow("remove beside") << "rmDir" << "../src";
        QTest::newRow("rewrite beside") << "replaceInFile" << "../victim.txt";
        QTest::newRow("xml beside") << "setXmlAttribute" << "victim.xml";
    }

    void destinationsStayInTheProject()
    {
        QFETCH(QString, operation);
        QFETCH(QString, path);

        QVERIFY(Fakes::makeTree(parent(), {"src/f", "src/worlds/w/w.world", "p/a/"}));
        QVERIFY(Fakes::writeFile(parent() + "/victim.txt", "victim"));
        QVERIFY(Fakes::writeFile(parent() + "/victim.xml", "<a b=\"victim\"/>"));
        const QString absolute = operation == "setXmlAttribute" ? parent() + "/" + path : path;
        const QStringList before = Fakes::snapshotTree(parent());

        auto task = makeTask(m_fs);
        task->append(std::make_unique<StepTask>(m_completed, 4));
        QCOMPARE(task->diskSpaceUsage(), 4);
        Fakes::LogCapture log;
        appendByName(*task, operation, absolute, source(operation == "copyDir" ? "worlds/w" : ""));
        QCOMPARE(log.texts(QtWarningMsg, "Project").size(), 1);
        QVERIFY(log.texts(QtWarningMsg, "Project").first().contains('"' + absolute + '"'));
        QCOMPARE(task->diskSpaceUsage(), 4);

        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.values, QVector<quint32>{100});
        QCOMPARE(Fakes::snapshotTree(parent()), before);
        QVERIFY(task->registry()->isEmpty());
    }

    // A link in the project that leads out ("p/data -> ../outside/data") takes no step out of it:
    // the outside stays byte for byte and the step is refused with a warning.
    void linksLeadingOutAreRefused_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path");

        QTest::newRow("copy over a file") << "copyFile" << "data/f";
        QTest::newRow("copy below a folder") << "copyFile" << "data/sub/new";
        QTest::newRow("binary copy") << "copyBinaryFile" << "data/f";
        QTest::newRow("copy, no replace") << "copyFileNoReplace" << "data/new";
        QTest::newRow("folder copy") << "copyDir" << "data/w";
        QTest::newRow("folder copy, link last") << "copyDir" << "data";
        QTest::newRow("folder creation") << "createDir" << "data/new";
        QTest::newRow("replacement") << "replaceInFile" << "data/victim.txt";
        QTest::newRow("removal") << "rmDir" << "data/sub";
        QTest::newRow("archive") << "compress" << "data/data.brk";
        QTest::newRow("link leading out through a link inside") << "createDir" << "inner/new";
    }

    void linksLeadingOutAreRefused()
    {
        QFETCH(QString, operation);
        QFETCH(QString, path);
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "src/worlds/w/w.world", "outside/data/f",
                                           "outside/data/sub/f", "p/data -> ../outside/data",
                                           "p/inner -> ./data"}));
        QVERIFY(Fakes::writeFile(parent() + "/outside/data/victim.txt", "victim"));
        const QStringList outside = Fakes::snapshotTree(parent() + "/outside");

        auto task = makeTask(m_fs);
        // Links the program placed: a link of the user's is not followed at all.
        task->registry()->add("data");
        task->registry()->add("inner");
        Fakes::LogCapture log;
        appendByName(*task, operation, path, source(operation == "copyDir" ? "worlds/w" : ""));
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());

        QCOMPARE(Fakes::snapshotTree(parent() + "/outside"), outside);
        QCOMPARE(Fakes::listTree(root()), (QStringList{"data", "inner"}));
        const QStringList warnings = log.texts(QtWarningMsg, "Project");
        QCOMPARE(warnings.filter("leads out of the project folder").size(), 1);
        QCOMPARE(warnings.filter(" refused: ").size(), 1);
    }

    // A link that stays in the project is followed; one removed is removed itself.
    void linksInsideTheProjectAreFollowed_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("tree");

        QTest::newRow("copy") << "copyFile" << "data/f" << QStringList{"data", "real/", "real/f", "real/old"};
        QTest::newRow("folder creation") << "createDir" << "data/new"
                                         << QStringList{"data", "real/", "real/new/", "real/old"};
        QTest::newRow("folder copy, link last") << "copyDir" << "data"
                                                << QStringList{"data", "real/", "real/f", "real/old"};
        QTest::newRow("removal of the link") << "rmDir" << "data" << QStringList{"real/", "real/old"};
    }

    void linksInsideTheProjectAreFollowed()
    {
        QFETCH(QString, operation);
        QFETCH(QString, path);
        QFETCH(QStringList, tree);
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "p/real/old", "p/data -> ./real"}));

        auto task = makeTask(m_fs);
        // The program's own link: one of the user's is not followed.
        task->registry()->add("data");
        appendByName(*task, operation, path, source(""));
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());

        QCOMPARE(Fakes::listTree(root()), tree);
        QCOMPARE(task->failedSteps(), 0);
    }

    // Custom tasks copy into the root itself.
    void folderCopyIntoTheRoot_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
    }

    void folderCopyIntoTheRoot()
    {
        QFETCH(QString, destination);
        QVERIFY(Fakes::makeTree(parent(), {"src/custom/a", "src/custom/b/c"}));
        auto task = makeTask(m_fs);
        task->appendCopyDir(Pr::Private::CopySource(source("custom")), destination, "custom", nullptr, true);
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(Fakes::listTree(root()), QStringList({"a", "b/", "b/c"}));
        QVERIFY(task->registry()->getTags("b/c"));
    }

    // What a run added names a folder only where the run made it: a folder that the user made
    // before the run and a copy goes into is theirs, and only what the copy places in it is added.
    void aFolderThatStoodIsNotAdded_data()
    {
        QTest::addColumn<QStringList>("standing");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("the user's empty folder, nothing placed")
            << QStringList{"p/source/include/"} << QStringList{"src/inc/"} << QStringList();
        QTest::newRow("the user's folder, a file placed")
            << QStringList{"p/source/include/mine.h"} << QStringList{"src/inc/a.h"}
            << QStringList{"source/include/a.h"};
        QTest::newRow("no folder there") << QStringList() << QStringList{"src/inc/"} << QStringList{"source/include"};
    }

    void aFolderThatStoodIsNotAdded()
    {
        QFETCH(QStringList, standing);
        QFETCH(QStringList, copied);
        QFETCH(QStringList, added);
        QVERIFY(Fakes::makeTree(parent(), standing + copied));
        auto task = makeTask(m_fs);
        task->appendCopyDir(Pr::Private::CopySource(source("inc")), "source/include", "includes", nullptr, false);
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(task->failedSteps(), 0);
        QCOMPARE(task->addedEntries(), added);
    }

    void outcomeCountsFailedSteps()
    {
        QVERIFY(Fakes::makeTree(parent(), {"src/f", "src/g"}));
        Fakes::FileSystem failing(m_config);
        failing.failCopiesOf(source("g"), Fs::Error::WriteFailed);
        auto task = makeTask(failing);
        task->appendCopyFile(Pr::Private::CopySource(source("f")), "f", "t");
        task->appendCopyFile(Pr::Private::CopySource(source("g")), "g", "t");
        task->appendSaveProjectFile(Pr::Project(), root() + "/game.project");

        Fakes::LogCapture log;
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.finished.size(), 1);
        QCOMPARE(task->failedSteps(), 1);
        QVERIFY(!task->hasFailed());
        QVERIFY(log.texts(QtWarningMsg, "Project").contains("1 of 3 project steps failed"));
        QVERIFY(task->registry()->getTags("f"));
        QVERIFY(!task->registry()->getTags("g"));
    }

    // The copies of a task run on several workers at once, with every check of one: a failure
    // counts once, queue order holds where two copies meet (one file under two names through a
    // link inside the project), a link leading out is refused.
    void copiesOnWorkers_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<QStringList>("project");
        QTest::addColumn<QStringList>("copies");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<QStringList>("contents");

        QStringList many;
        QStringList manyContents;
        for (int i = 0; i < 300; ++i) {
            many << QStringLiteral("f%1:d%2/f%1").arg(i).arg(i % 3);
            manyContents << QStringLiteral("d%2/f%1=src/f%1").arg(i).arg(i % 3);
        }
        for (const int workers : {1, 4}) {
            QTest::addRow("many, one failing, %d workers", workers)
                << workers << QStringList{"p/d0/", "p/d1/", "p/d2/"} << (QStringList(many) << "missing:d0/m")
                << 1 << 300 << manyContents;
            QTest::addRow("same destination twice, %d workers", workers)
                << workers << QStringList{} << QStringList{"a:x", "b:x"} << 0 << 1 << QStringList{"x=src/b"};
            // The record knows the first copy under the name it was written by: at the other
            // name stands what the record does not name, which the second copy goes beside.
            QTest::addRow("one file under two names, %d workers", workers)
                << workers << QStringList{"p/real/", "p/alias -> ./real"}
                << QStringList{"a:alias/x", "b:real/x"} << 0 << 4 << QStringList{"real/x=src/a", "real/x.new=src/b"};
            QTest::addRow("link leading out, %d workers", workers)
                << workers << QStringList{"out/x", "p/l -> ../out"}
                << QStringList{"a:l/x", "b:y", "c:l/z"} << 2 << 1 << QStringList{"y=src/b"};
        }
    }

    void copiesOnWorkers()
    {
        QFETCH(int, workers);
        QFETCH(QStringList, project);
        QFETCH(QStringList, copies);
        QFETCH(int, failed);
        QFETCH(int, recorded);
        QFETCH(QStringList, contents);
        QStringList sources;
        for (const QString &copy : copies) {
            if (!copy.startsWith("missing:"))
                sources << "src/" + copy.section(':', 0, 0);
        }
        QVERIFY(Fakes::makeTree(parent(), sources + project));
        const QStringList outside = Fakes::snapshotTree(m_tmp->filePath("out"));
        Pr::Private::setCopyWorkers(workers);
        const auto defaultWorkers = qScopeGuard([] { Pr::Private::setCopyWorkers(0); });
        auto task = makeTask(m_fs);
        // The project's links are the program's own.
        for (const QString &entry : project) {
            if (entry.contains(" -> ./") && entry.startsWith("p/"))
                task->registry()->add(entry.section(" -> ", 0, 0).mid(2));
        }
        for (const QString &copy : copies)
            task->appendCopyFile(Pr::Private::CopySource(source(copy.section(':', 0, 0))), copy.section(':', 1), "t");

        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.finished.size(), 1);
        QCOMPARE(task->failedSteps(), failed);
        QCOMPARE(observer.values.last(), 100u);
        for (const QString &content : contents) {
            const QString file = content.section('=', 0, 0);
            QCOMPARE(Fakes::readFile(root() + "/" + file), content.section('=', 1).toUtf8());
        }
        QCOMPARE(Fakes::snapshotTree(m_tmp->filePath("out")), outside);
        QCOMPARE(task->registry()->size(), recorded);
    }

    // A cancel while several copies are under way lets them end and starts no other: every file
    // there is whole and recorded, so that the undo, which removes what the list records, leaves
    // the project as it was.
    void cancelDuringCopies_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("1 worker") << 1;
        QTest::newRow("4 workers") << 4;
    }

    void cancelDuringCopies()
    {
        QFETCH(int, workers);
        QStringList sources;
        for (int i = 0; i < 40; ++i)
            sources << QStringLiteral("src/f%1").arg(i);
        QVERIFY(Fakes::makeTree(parent(), sources + QStringList{"p/user"}));
        const QStringList before = Fakes::snapshotTree(root());
        Pr::Private::setCopyWorkers(workers);
        const auto defaultWorkers = qScopeGuard([] { Pr::Private::setCopyWorkers(0); });
        QSet<QString> later;
        for (int i = 6; i < 40; ++i)
            later << source(QStringLiteral("f%1").arg(i));
        GatedCopies fs(m_config, source("f5"), later, m_gate);
        auto task = makeTask(fs);
        // A failed check below must not leave a worker waiting at the gate.
        const auto opened = qScopeGuard([this] { m_gate.open.release(); });
        for (int i = 0; i < 40; ++i)
            task->appendCopyFile(Pr::Private::CopySource(source(QStringLiteral("f%1").arg(i))), QStringLiteral("f%1").arg(i), "t");
        QStringList madeAtUndo;
        QStringList recordedAtUndo;
        task->setRollback([&] {
            madeAtUndo = Fakes::listTree(root());
            for (auto it = task->registry()->begin(); it != task->registry()->end(); ++it) {
                recordedAtUndo << it.key();
                QCOMPARE(Fakes::readFile(root() + "/" + it.key()), ("src/" + it.key()).toUtf8());
                QFile::remove(root() + "/" + it.key());
            }
        });

        Observer observer(*task);
        task->run();
        QVERIFY(m_gate.started.tryAcquire(1, END_WAIT_MS));
        task->cancel();
        m_gate.open.release();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.cancelled.size(), 1);
        recordedAtUndo << "user";
        recordedAtUndo.sort();
        QCOMPARE(madeAtUndo, recordedAtUndo);
        QVERIFY(madeAtUndo.contains("f5"));
        QVERIFY(madeAtUndo.size() < 40);
        QCOMPARE(Fakes::snapshotTree(root()), before);
    }

    // Copies of files and folders and folders made, taken together by the workers where they are
    // apart, leave the tree, the record and the failures that the same steps leave one at a time
    // (an action between each two keeps them apart).
    void stepsTakenTogetherLeaveWhatOneAtATimeLeaves_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<QStringList>("steps");

        const QList<QPair<const char *, QStringList>> rows = {
            {"files around a folder made and a tree",
             {"file a bin/a", "file b bin/b", "mkdir bin/plugins", "file c bin/plugins/c", "dir inc include",
              "file d bin/d"}},
            {"a folder made where a file was just copied", {"file a x", "mkdir x", "file b y"}},
            {"a file into a tree copied just before", {"dir inc include", "file a include/h1"}},
            {"a tree into a folder made just before", {"mkdir d", "dir inc d/include", "file a d/a"}},
            {"one destination twice", {"mkdir d", "file a d/x", "file b d/x"}},
            {"a tree over a file copied before it", {"file a include", "dir inc include"}},
            {"a folder made inside a tree copied before it", {"dir inc include", "mkdir include/sub/deeper"}},
            {"one folder made twice", {"mkdir d", "mkdir d", "file a d/a"}},
            {"into a folder not made yet", {"file a e/a", "mkdir e", "dir inc e/include", "file b e/b"}},
            {"a tree read where a file was just copied", {"mkdir x", "file a x/a", "dir p:x y"}},
            {"a file read from a tree copied just before", {"dir inc include", "file p:include/h1 h"}},
            {"trees between files",
             {"file a bin/a", "dir plain bin/plain", "mkdir bin/plugins", "dir plain bin/plugins/plain", "file b bin/b",
              "dir inc include", "file c bin/c"}},
            {"a file into a tree copied just before it", {"dir plain x", "file a x/p1", "file b y"}},
            {"one tree twice", {"dir plain x", "dir plain x"}},
            {"a tree read from a tree copied just before it", {"dir plain x", "dir p:x y"}},
            {"a tree read through a link after a file into where it leads", {"file a real/a", "dir p:alias y"}},
            {"a tree read through a link from a tree just copied", {"dir plain real/t", "dir p:alias/t y"}},
            {"a file read through a link after a file into where it leads", {"file a real/a", "file p:alias/a h"}},
            {"a missing source among them", {"file a a", "file missing b", "dir missing c", "file c d"}},
            {"a tree at a link of the user's", {"file a real/a", "dir inc alias", "file b real/b"}},
            {"a file through a link of the user's into a tree", {"file a alias/h1", "dir inc real"}},
        };
        for (const auto &row : rows) {
            for (const int workers : {1, 4})
                QTest::addRow("%s, %d workers", row.first, workers) << workers << row.second;
        }
    }

    void stepsTakenTogetherLeaveWhatOneAtATimeLeaves()
    {
        QFETCH(int, workers);
        QFETCH(QStringList, steps);
        Pr::Private::setCopyWorkers(workers);
        const auto defaultWorkers = qScopeGuard([] { Pr::Private::setCopyWorkers(0); });
        const QStringList sources = {"src/a", "src/b", "src/c", "src/d", "src/inc/h1", "src/inc/sub/h2",
                                     "src/inc/l -> ./h1", "src/inc/.hidden", "src/plain/p1", "src/plain/s/p2",
                                     "p/bin/", "p/real/", "p/alias -> ./real"};
        // The tree, the record and the failed steps a run of the steps leaves.
        const auto runSteps = [&](bool apart) {
            QVERIFY(Fakes::makeTree(parent(), sources));
            auto task = makeTask(m_fs);
            for (const QString &step : steps) {
                const QStringList words = step.split(' ');
                // "p:" reads from the project.
                const QString from = words[1].startsWith("p:") ? root() + "/" + words[1].mid(2) : source(words[1]);
                if (apart)
                    task->append([] {});
                if (words[0] == "file")
                    task->appendCopyFile(Pr::Private::CopySource(from), words[2], "t");
                else if (words[0] == "dir")
                    task->appendCopyDir(Pr::Private::CopySource(from), words[2], "t", nullptr, false);
                else
                    task->appendCreateDir(words[1], "t");
            }
            Observer observer(*task);
            task->run();
            QVERIFY(observer.waitForEnd());
            QCOMPARE(observer.finished.size(), 1);
            m_left << Fakes::snapshotTree(parent()) << QString::fromUtf8(QJsonDocument(FileList::toJson(*task->registry())).toJson())
                   << QString::number(task->failedSteps());
            QVERIFY(QDir(parent()).removeRecursively() && QDir().mkpath(parent()));
        };
        m_left.clear();
        runSteps(false);
        const QStringList together = m_left;
        m_left.clear();
        runSteps(true);
        QCOMPARE(together, m_left);
    }

    // A cancel while the copies of steps taken together are under way ends those that began, and a
    // folder's copy whose folders were made with all steps before it, whole and recorded: the undo,
    // which removes what the list records, leaves the project as it was. No later step starts.
    void cancelAmongStepsTakenTogether_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("1 worker") << 1;
        QTest::newRow("4 workers") << 4;
    }

    void cancelAmongStepsTakenTogether()
    {
        QFETCH(int, workers);
        QStringList sources = {"src/inc/h1", "src/inc/sub/h2", "src/late"};
        for (int i = 0; i < 8; ++i)
            sources << QStringLiteral("src/f%1").arg(i);
        QVERIFY(Fakes::makeTree(parent(), sources + QStringList{"p/user", "p/bin/"}));
        const QStringList before = Fakes::snapshotTree(root());
        Pr::Private::setCopyWorkers(workers);
        const auto defaultWorkers = qScopeGuard([] { Pr::Private::setCopyWorkers(0); });
        QSet<QString> later{source("inc/h1"), source("inc/sub/h2"), source("late")};
        for (int i = 2; i < 8; ++i)
            later << source(QStringLiteral("f%1").arg(i));
        GatedCopies fs(m_config, source("f1"), later, m_gate);
        auto task = makeTask(fs);
        const auto opened = qScopeGuard([this] { m_gate.open.release(); });
        for (int i = 0; i < 8; ++i)
            task->appendCopyFile(Pr::Private::CopySource(source(QStringLiteral("f%1").arg(i))), QStringLiteral("bin/f%1").arg(i), "t");
        task->appendCreateDir("bin/plugins", "t");
        task->appendCopyDir(Pr::Private::CopySource(source("inc")), "include", "t", nullptr, false);
        task->appendCopyFile(Pr::Private::CopySource(source("late")), "late", "t");
        QStringList madeAtUndo;
        QStringList recordedAtUndo;
        task->setRollback([&] {
            madeAtUndo = Fakes::listTree(root());
            for (auto it = task->registry()->begin(); it != task->registry()->end(); ++it)
                recordedAtUndo << it.key();
            for (const QString &entry : qAsConst(recordedAtUndo)) {
                if (!entry.endsWith('/') && QFileInfo(root() + "/" + entry).isFile()) {
                    QCOMPARE(Fakes::readFile(root() + "/" + entry).isEmpty(), false);
                    QFile::remove(root() + "/" + entry);
                }
            }
            for (const char *folder : {"bin/plugins", "include/sub", "include"})
                QDir(root()).rmdir(folder);
        });

        Observer observer(*task);
        task->run();
        QVERIFY(m_gate.started.tryAcquire(1, END_WAIT_MS));
        task->cancel();
        m_gate.open.release();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.cancelled.size(), 1);
        QStringList made;
        for (const QString &entry : madeAtUndo)
            made << (entry.endsWith('/') ? entry.chopped(1) : entry);
        recordedAtUndo << "user" << "bin";
        made.sort();
        recordedAtUndo.sort();
        QCOMPARE(made, recordedAtUndo);
        QVERIFY(made.contains("include/sub/h2"));
        QVERIFY(made.contains("bin/f7"));
        QVERIFY(!made.contains("late"));
        QCOMPARE(Fakes::snapshotTree(root()), before);
    }

    void unsavedProjectFileFailsTheTask()
    {
        auto task = makeTask(m_fs);
        task->appendCreateDir("a", "t");
        task->appendSaveProjectFile(Pr::Project(), parent() + "/missing/folder/game.project");
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(observer.finished.size(), 1);
        QCOMPARE(task->failedSteps(), 1);
        QVERIFY(task->hasFailed());
        QVERIFY(task->registry()->getTags("a"));
        QVERIFY(!task->migrationReport().failed);
    }

    // A rewrite that does not reach the disk fails its step, and the task says so; a file that is
    // not there is left missing and fails nothing.
    void failedRewritesAreFailedSteps_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("failed");

        QTest::newRow("replacement in a read-only folder") << "replaceInFile" << "read-only" << 1;
        QTest::newRow("XML attribute in a read-only folder") << "setXmlAttribute" << "read-only" << 1;
        QTest::newRow("replacement of a missing file") << "replaceInFile" << "missing" << 0;
        QTest::newRow("XML attribute of a missing file") << "setXmlAttribute" << "missing" << 0;
    }

    void failedRewritesAreFailedSteps()
    {
        // Root writes where its owner may not.
        if (Fakes::runsAsRoot()) {
            QVERIFY(Fakes::passesAsUnprivilegedChild());
            return;
        }
        QFETCH(QString, operation);
        QFETCH(QString, target);
        QFETCH(int, failed);
        const QString file = QStringLiteral("data/a.xml");
        if (target != "missing")
            QVERIFY(Fakes::writeFile(root() + '/' + file, "<a b=\"victim\"/>"));
        const QByteArray data = QFile::encodeName(root() + "/data");
        if (target == "read-only")
            QCOMPARE(::chmod(data.constData(), 0555), 0);
        const auto unlock = qScopeGuard([&data] { ::chmod(data.constData(), 0755); });
        const QStringList before = Fakes::snapshotTree(root());

        auto task = makeTask(m_fs);
        appendByName(*task, operation, operation == "setXmlAttribute" ? root() + '/' + file : file, QString());
        Fakes::LogCapture log;
        Observer observer(*task);
        task->run();
        QVERIFY(observer.waitForEnd());
        QCOMPARE(task->failedSteps(), failed);
        QCOMPARE(Fakes::snapshotTree(root()), before);
        QCOMPARE(log.texts(QtWarningMsg, "Project").contains("1 of 1 project steps failed"), failed == 1);
    }

    // As the task manager does: the receiver of the end deletes the task in its handler.
    void deletedByTheReceiverOfItsEnd()
    {
        auto *task = makeTask(m_fs).release();
        task->appendCreateDir("a", "t");
        task->append([] {});
        bool deleted = false;
        connect(task, &Pr::AsyncTask::finished, this, [&] {
            QVERIFY(task->registry()->getTags("a"));
            delete task;
            deleted = true;
        });
        task->run();
        QTRY_VERIFY_WITH_TIMEOUT(deleted, END_WAIT_MS);
    }

    // The subtasks keep recording when the task is gone before its job has ended.
    void destroyedWhileItsJobRuns()
    {
        auto task = makeTask(m_fs);
        task->append(std::make_unique<StepTask>(m_completed, 0, &m_gate));
        task->appendCreateDir("after", "t");
        task->run();
        m_gate.started.acquire();
        task.reset();
        m_gate.open.release();
        Tbb::Queue::instance()->finish();
        QVERIFY(QFileInfo(root() + "/after").isDir());
    }
};

QTEST_GUILESS_MAIN(tst_ProjectProcessingTask)
#include "tst_projectprocessingtask.moc"
