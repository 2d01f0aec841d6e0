// The project list loads on a worker while the session goes on: what the session asks meanwhile.

#include <project/registry/ProjectManager.h>

#include <config/Settings.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <fakes/fs/FileTree.h>
#include <tbb/Queue.h>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <mutex>

namespace {

// Reads of project files wait until the test opens the gate.
class GatedFileSystem final : public Fakes::FileSystem
{
public:
    using Fakes::FileSystem::FileSystem;

    // Opens the gate for good and wakes every reader. Nothing closes it again, so a test opens it
    // only after it has seen what it needs.
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

    // Whether a reader is held at the gate.
    bool readerWaiting() const
    {
        std::lock_guard lock(m_mutex);
        // Lets the test wait until a loader is held at a .project read before it fires a session
        // event.
        return m_waiting > 0;
    }

    // sessionEventsDuringALoad compares this count with the number of files each scenario should
    // read.
    int projectReads() const
    {
        std::lock_guard lock(m_mutex);
        return m_reads;
    }

    tl::expected<QByteArray, Fs::Error> readFile(const QString &path, qint64 maxSize) const override
    {
        // Only paths ending in .project are held at the gate; every other read passes straight
        // through.
        if (path.endsWith(QLatin1String(".project"))) {
            std::unique_lock lock(m_mutex);
            ++m_waiting;
            // The predicate checks m_open again on each wake, so spurious wakeups are ignored and
            // a gate opened before the read lets it through at once.
            m_changed.wait(lock, [this] { return m_open; });
            --m_waiting;
            // Counted only after passing the gate, so a read that is still held is not included.
            ++m_reads;
        }
        return Fakes::FileSystem::readFile(path, maxSize);
    }

private:
    // Marked mutable so that the const readFile override and the const queries can lock and update
    // the counters.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_open = false;
    mutable int m_waiting = 0;
    mutable int m_reads = 0;
};

// Session actions that sessionEventsDuringALoad fires while a load is held at the gate.
enum class Event {
    SignOut,
    SignOutAndNewSession,
    Import,
    Removal,
    SecondInit,
};

// Maps each state to the text stored in m_states, so expected sequences can be written as string
// lists. Any other value gives an empty string.
QString stateText(Pr::State state)
{
    switch (state) {
    case Pr::State::NotReady:
        return QStringLiteral("not ready");
    case Pr::State::Ready:
        return QStringLiteral("ready");
    case Pr::State::Error:
        return QStringLiteral("error");
    case Pr::State::Loading:
        return QStringLiteral("loading");
    }
    return {};
}

} // namespace

// Registers Event so that it can be a QTest data column.
Q_DECLARE_METATYPE(Event)

class tst_ProjectLoad : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<Fakes::ConfigFile> m_config;
    std::unique_ptr<Cf::Settings> m_settings;
    std::unique_ptr<GatedFileSystem> m_fs;
    std::unique_ptr<Pr::ProjectManager> m_manager;
    // Text of each state reported by stateChanged since init, in order.
    QStringList m_states;

    // Writes a minimal project file at <id>/<id>.project under the root, lists it in the settings
    // under the same id, and returns the file path.
    QString addProject(const QString &id)
    {
        Pr::Project project;
        project.id = id;
        project.settings.name = id;
        project.settings.samplesPackId = "pack";
        const QString file = m_root->filePath(id + '/' + id + ".project");
        const QByteArray bytes = QJsonDocument(Pr::Project::toJson(project, {})).toJson();
        if (!Fakes::writeFile(file, bytes))
            qFatal("cannot write %s", qPrintable(file));
        m_settings->addProject(Cf::Project{id, file});
        return file;
    }

    // The ids listed in the settings, which refused calls must leave unchanged.
    QStringList storedIds() const
    {
        QStringList ids;
        for (const Cf::Project &entry : m_settings->getProjects())
            ids << entry.id;
        return ids;
    }

    QStringList loadedIds() const
    {
        QStringList ids;
        // When the project list is unavailable, it counts as empty.
        for (const Pr::IdProjectPair &pair : m_manager->projects().value_or(QVector<Pr::IdProjectPair>()))
            ids << pair.id;
        return ids;
    }

    // Lets every reading run to its end and delivers what it sent to this thread.
    bool finishReading()
    {
        // Opens the gate first; otherwise the held reader never finishes and the queue never goes
        // idle.
        m_fs->open();
        // Fails if Tbb::Queue does not report idle within qWaitFor's default timeout.
        if (!QTest::qWaitFor([] { return Tbb::Queue::instance()->isIdle(); }))
            return false;
        // Delivers events the worker posted to this thread, which would otherwise arrive only in a
        // later turn of the event loop.
        QCoreApplication::sendPostedEvents();
        return true;
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        m_config = std::make_unique<Fakes::ConfigFile>();
        m_settings = std::make_unique<Cf::Settings>(*m_config);
        m_fs = std::make_unique<GatedFileSystem>(*m_config);
        m_manager = Pr::ProjectManager::create(*m_fs, *m_settings);
        m_states.clear();
        // Connected right after create and before any init, so every state change in the test is
        // recorded.
        connect(m_manager.get(), &Pr::ProjectManager::stateChanged, this,
                [this] { m_states << stateText(m_manager->getState()); });
    }

    void cleanup()
    {
        // Opens the gate before destroying the manager, so a reader held there can finish instead
        // of blocking teardown.
        m_fs->open();
        m_manager.reset();
    }

    void sessionEventsDuringALoad_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("loaded");
        // A load that is dropped stops after the file it was reading.
        QTest::addColumn<int>("reads");

        const QStringList both{"a", "b"};
        // A sign-out during the load drops it after the current file: one read, and the state goes
        // back to not ready.
        QTest::newRow("sign-out") << Event::SignOut << QStringList{"loading", "not ready"} << QStringList() << 1;
        // The new session starts a fresh load that reads both files, so there are three reads in
        // all.
        QTest::newRow("sign-out and a new session")
            << Event::SignOutAndNewSession << QStringList{"loading", "not ready", "loading", "ready"} << both << 3;
        // Import, removal and a second init are refused while loading, and the held load then
        // finishes both files.
        QTest::newRow("import") << Event::Import << QStringList{"loading", "ready"} << both << 2;
        QTest::newRow("removal") << Event::Removal << QStringList{"loading", "ready"} << both << 2;
        QTest::newRow("second init") << Event::SecondInit << QStringList{"loading", "ready"} << both << 2;
    }

    void sessionEventsDuringALoad()
    {
        QFETCH(Event, event);
        QFETCH(QStringList, states);
        QFETCH(QStringList, loaded);
        QFETCH(int, reads);

        addProject("a");
        addProject("b");
        QTemporaryDir other;
        const QString imported = other.filePath("c/c.project");
        Pr::Project importedProject;
        importedProject.settings.name = QStringLiteral("c");
        QVERIFY(Fakes::writeFile(imported, QJsonDocument(Pr::Project::toJson(importedProject, {})).toJson()));

        // Waits until the loader is held at its first .project read, so the event arrives in the
        // middle of the load.
        QVERIFY(m_manager->init());
        QVERIFY(QTest::qWaitFor([this] { return m_fs->readerWaiting(); }));
        QSignalSpy added(m_manager.get(), &Pr::ProjectManager::added);
        QSignalSpy removed(m_manager.get(), &Pr::ProjectManager::removed);

        // Nothing that needs the list gets a part of it.
        QCOMPARE(int(m_manager->projects().error()), int(Pr::Error::Unspecified));
        // A lookup by id is refused as well, even for an id that is listed.
        QCOMPARE(int(m_manager->find("a").error()), int(Pr::Error::Unspecified));
        switch (event) {
        case Event::SignOut:
            m_manager->deinit();
            break;
        case Event::SignOutAndNewSession:
            m_manager->deinit();
            QVERIFY(m_manager->init());
            break;
        case Event::Import:
            QCOMPARE(int(m_manager->import(imported).error()), int(Pr::Error::Unspecified));
            break;
        case Event::Removal:
            QCOMPARE(int(m_manager->remove("a").error()), int(Pr::Error::Unspecified));
            break;
        case Event::SecondInit:
            // A second init while loading trips a soft assertion on the state. Declaring it as
            // expected keeps it from failing the test.
            Fakes::expectSoftAssertion("(state_ == State::NotReady) || (state_ == State::Error)");
            QVERIFY(!m_manager->init());
            break;
        }
        QVERIFY(finishReading());

        QCOMPARE(m_states, states);
        QCOMPARE(m_fs->projectReads(), reads);
        QCOMPARE(storedIds(), (QStringList{"a", "b"}));
        // No refused import or removal emitted added or removed.
        QVERIFY(added.isEmpty() && removed.isEmpty());
        // After a plain sign-out the state is not ready, so the checks on the loaded list do not
        // apply.
        if (m_manager->getState() != Pr::State::Ready)
            return;
        QCOMPARE(loadedIds(), loaded);
        // What was refused can be asked again now.
        QVERIFY(m_manager->remove("a"));
        // The imported project gets a new id, which comes after "b" once "a" has been removed.
        const auto id = m_manager->import(imported);
        QVERIFY(id);
        QCOMPARE(storedIds(), (QStringList{"b", *id}));
    }
};

QTEST_GUILESS_MAIN(tst_ProjectLoad)
#include "tst_projectload.moc"
