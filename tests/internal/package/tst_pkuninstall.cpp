/*
 * Runs an uninstall task on a real temporary folder through the fake file system service. The
 * tests check the progress reported for each removed item, that a removal the fake refuses ends
 * the task as Failed with one critical log line and the file left in place, and that run is the
 * only control call the task acts on. init gives each test a fresh temporary root, so no package
 * carries over from one test to the next.
 */
#include <package/private/Tasks/UninstallTask.h>

#include <fakes/base/LogCapture.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Pk::Task;
using Pk::Private::UninstallTask;

namespace {

// The limit, in milliseconds, on each wait for finished.
constexpr int WaitLimitMs = 60000;

} // namespace

class tst_PkUninstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void removesWithProgress();
    void failedRemovalEndsFailed();
    void cannotBeStoppedOrPaused();

private:
    QString makePackage();

    std::unique_ptr<QTemporaryDir> m_root;
    Fakes::ConfigFile m_config;
};

void tst_PkUninstall::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
}

// Three files, one of them hidden, and one empty subfolder.
QString tst_PkUninstall::makePackage()
{
    const QString folder = m_root->filePath("sdks/pkg_1");
    // An empty path tells the caller the tree could not be made, which every test checks before
    // going on.
    if (!Fakes::makeTree(folder, {"manifest", "a.txt", ".hidden", "empty/"}))
        return {};
    return folder;
}

void tst_PkUninstall::removesWithProgress()
{
    const QString folder = makePackage();
    QVERIFY(!folder.isEmpty());
    Fakes::FileSystem fs(m_config);
    UninstallTask task("pkg", "Package", folder, fs);
    QVector<QPair<qint64, qint64>> progress;
    connect(&task, &Task::progressChanged, this,
            [&] { progress.append({task.current(), task.total()}); });
    QSignalSpy finished(&task, &Task::finished);

    task.run();
    QCOMPARE(task.state(), Task::State::Running);
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Completed);
    QCOMPARE(task.type(), Task::Type::Uninstall);
    // The tree holds four items below the package folder, the hidden file counting like the rest,
    // and the total is five. Each progressChanged raises current by exactly one.
    QCOMPARE(progress, (QVector<QPair<qint64, qint64>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    QVERIFY(!QFileInfo::exists(folder));
}

void tst_PkUninstall::failedRemovalEndsFailed()
{
    const QString folder = makePackage();
    QVERIFY(!folder.isEmpty());
    Fakes::FileSystem fs(m_config);
    // Marking a.txt read-only in the fake makes the removal fail partway through the tree.
    fs.setReadOnly(folder + "/a.txt");
    Fakes::LogCapture log;
    UninstallTask task("pkg", "Package", folder, fs);
    QSignalSpy finished(&task, &Task::finished);

    task.run();
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Failed);
    QVERIFY(QFileInfo::exists(folder + "/a.txt"));
    // The failure is reported by exactly one critical message in the "Pk" category.
    QCOMPARE(log.texts(QtCriticalMsg, "Pk").size(), 1);
}

void tst_PkUninstall::cannotBeStoppedOrPaused()
{
    const QString folder = makePackage();
    QVERIFY(!folder.isEmpty());
    Fakes::FileSystem fs(m_config);
    UninstallTask task("pkg", "Package", folder, fs);
    QSignalSpy finished(&task, &Task::finished);
    Fakes::LogCapture log;

    task.run();
    // While the task runs, pause, stop, resume and retry change nothing and raise no soft
    // assertion; only the second run asserts.
    task.pause();
    task.stop();
    task.resume();
    task.retry();
    QCOMPARE(task.state(), Task::State::Running);
    QCOMPARE(log.softAsserts().size(), 0);
    task.run();
    QCOMPARE(log.softAsserts().size(), 1);
    QVERIFY(finished.wait(WaitLimitMs));

    QCOMPARE(task.state(), Task::State::Completed);
    // finished arrives once, even though run was called twice.
    QCOMPARE(finished.size(), 1);
}

QTEST_GUILESS_MAIN(tst_PkUninstall)

#include "tst_pkuninstall.moc"
