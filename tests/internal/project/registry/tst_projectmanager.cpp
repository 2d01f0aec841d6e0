/*
 * Tests that a ProjectManager built around a recording fake registry refuses every operation until
 * its load has finished, moves its state through Loading, Ready and NotReady, and emits added,
 * updated and removed only after a registry call succeeds. RecordingRegistry logs each call it
 * receives as a string in calls, so a test can check both which registry methods the manager
 * reached and in what order. The ids in known decide which of those calls fail with NotFound. Qt's
 * runner calls init before every test slot, so each slot starts with a fresh manager that owns a
 * fresh fake, reached through the raw registry_ pointer.
 */
#include <project/registry/ProjectManager.h>

#include <fakes/base/SoftAssertion.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Records every call; knows the ids in `known` and fails the others with NotFound.
class RecordingRegistry final : public Pr::IRegistry
{
public:
    // Mutable so the const lookup overrides can log too. Lookups and changes add "name id"
    // entries, import adds "import path", and init, publish, deinit and getProjects add bare
    // words.
    mutable QStringList calls;
    // Starts with the single project "p". Import adds "new", while removeById and deinit take ids
    // out, so the set of ids that can be answered follows the calls made.
    QStringList known{QStringLiteral("p")};
    // Counts prepareLoad calls only, so lifecycle can prove that a refused second init never
    // reached the registry.
    int inits = 0;

    // Logs "init" at once but logs "publish" only when the returned load step is run and its
    // result is then called. The manager's two-stage load therefore shows in calls as two separate
    // entries. The cancel flag is ignored.
    Load prepareLoad() override
    {
        calls << "init";
        ++inits;
        return [this](const std::atomic<bool> &) -> Publish { return [this] { calls << "publish"; }; };
    }
    // Clearing known makes every later lookup answer NotFound.
    void deinit() override { calls << "deinit"; known.clear(); }
    tl::expected<Pr::Project, Pr::Error> findById(const QString &id) const override
    {
        return answer("findById", id, Pr::Project());
    }
    tl::expected<Pr::Project, Pr::Error> findByPath(const QString &folder) const override
    {
        return answer("findByPath", folder, Pr::Project());
    }
    tl::expected<QString, Pr::Error> findPath(const QString &id) const override
    {
        return answer("findPath", id, QStringLiteral("/f"));
    }
    tl::expected<QString, Pr::Error> findProjectFilepath(const QString &id) const override
    {
        return answer("findProjectFilepath", id, QStringLiteral("/f/p.project"));
    }
    // Lists every known id with an empty project, so the size of the list follows imports and
    // removals.
    QVector<Pr::IdProjectPair> getProjects() const override
    {
        calls << "getProjects";
        QVector<Pr::IdProjectPair> pairs;
        for (const QString &id : known)
            pairs.append(Pr::IdProjectPair{id, Pr::Project()});
        return pairs;
    }
    tl::expected<QString, Pr::Error> import(const QString &filepath) override
    {
        calls << "import " + filepath;
        // Any path containing "taken" fails with AlreadyExists before known changes. Every other
        // path registers the fixed id "new".
        if (filepath.contains("taken"))
            return tl::make_unexpected(Pr::Error::AlreadyExists);
        known << QStringLiteral("new");
        return QStringLiteral("new");
    }
    tl::expected<void, Pr::Error> update(const QString &id, Pr::Project) override
    {
        return change("update", id);
    }
    tl::expected<bool, Pr::Error> refresh(const QString &id) override
    {
        return change("refresh", id).map([] { return true; });
    }
    tl::expected<void, Pr::Error> removeById(const QString &id) override
    {
        // The call is logged and checked before the id is erased, so removing an unknown id
        // reports NotFound and leaves known as it was.
        const auto result = change("removeById", id);
        known.removeAll(id);
        return result;
    }
    tl::expected<bool, Pr::Error> checkProjectIntegrity(const QString &id) const override
    {
        return answer("checkProjectIntegrity", id, true);
    }
    tl::expected<Pr::Private::FileList, Pr::Error> loadFileList(const QString &id) const override
    {
        return answer("loadFileList", id, Pr::Private::FileList());
    }

private:
    // Shared by the const lookups: it logs the call, then returns the given value for a known id
    // and NotFound for any other.
    template <typename T>
    tl::expected<T, Pr::Error> answer(const char *call, const QString &id, T value) const
    {
        calls << QString::fromLatin1(call) + ' ' + id;
        if (!known.contains(id))
            return tl::make_unexpected(Pr::Error::NotFound);
        return value;
    }
    tl::expected<void, Pr::Error> change(const char *call, const QString &id)
    {
        calls << QString::fromLatin1(call) + ' ' + id;
        if (!known.contains(id))
            return tl::make_unexpected(Pr::Error::NotFound);
        return {};
    }

};

// Each operation, run on the manager, as the error code it gave (-1 for success).
using Operation = std::function<int(Pr::ProjectManager &)>;

// Turns any result that tests as bool and has error() into a comparable int: -1 on success,
// otherwise the error enum cast to int.
template <typename Result>
int codeOf(const Result &result)
{
    return result ? -1 : int(result.error());
}

} // namespace

// Lets QTest data columns hold the std::function type.
Q_DECLARE_METATYPE(Operation)

class tst_ProjectManager : public QObject
{
    Q_OBJECT

private:
    // Not owning. It points into the fake that manager_ owns and stays valid until the next init
    // replaces manager_.
    RecordingRegistry *registry_ = nullptr;
    std::unique_ptr<Pr::ProjectManager> manager_;

    // Needed by tests that reach the registry. init starts the load, and QTRY_COMPARE spins the
    // event loop until the manager reports Ready, failing once its timeout passes.
    void initAndWait()
    {
        QVERIFY(manager_->init());
        QTRY_COMPARE(manager_->getState(), Pr::State::Ready);
    }

private Q_SLOTS:
    void init()
    {
        auto registry = std::make_unique<RecordingRegistry>();
        registry_ = registry.get();
        manager_ = std::make_unique<Pr::ProjectManager>(std::move(registry));
    }

    void operationsBeforeInit_data()
    {
        QTest::addColumn<Operation>("operation");

        // Each row wraps one public operation. The ids and paths are ones the fake would accept,
        // so only the manager's own state check can make them fail.
        QTest::newRow("import") << Operation([](auto &m) { return codeOf(m.import("/x.project")); });
        QTest::newRow("find") << Operation([](auto &m) { return codeOf(m.find("p")); });
        QTest::newRow("findByPath") << Operation([](auto &m) { return codeOf(m.findByPath("/f")); });
        QTest::newRow("findPath") << Operation([](auto &m) { return codeOf(m.findPath("p")); });
        QTest::newRow("findProjectFilepath")
            << Operation([](auto &m) { return codeOf(m.findProjectFilepath("p")); });
        QTest::newRow("projects") << Operation([](auto &m) { return codeOf(m.projects()); });
        QTest::newRow("update") << Operation([](auto &m) { return codeOf(m.update("p", Pr::Project())); });
        QTest::newRow("refresh") << Operation([](auto &m) { return codeOf(m.refresh("p")); });
        QTest::newRow("takeFileChanges") << Operation([](auto &m) { return codeOf(m.takeFileChanges("p")); });
        QTest::newRow("remove") << Operation([](auto &m) { return codeOf(m.remove("p")); });
        QTest::newRow("loadFileList") << Operation([](auto &m) { return codeOf(m.loadFileList("p")); });
    }

    void operationsBeforeInit()
    {
        QFETCH(Operation, operation);

        QSignalSpy added(manager_.get(), &Pr::ProjectManager::added);
        QSignalSpy updated(manager_.get(), &Pr::ProjectManager::updated);
        QSignalSpy removed(manager_.get(), &Pr::ProjectManager::removed);
        // Declares the soft assertion raised by the Ready check, so it counts as expected rather
        // than as a test failure.
        Fakes::expectSoftAssertion("getState() == State::Ready");
        QCOMPARE(operation(*manager_), int(Pr::Error::Unspecified));
        // An empty call log proves the guard returned Unspecified before anything reached the
        // registry.
        QVERIFY(registry_->calls.isEmpty());
        QVERIFY(added.isEmpty() && updated.isEmpty() && removed.isEmpty());
    }

    void integrityBeforeInit()
    {
        Fakes::expectSoftAssertion("getState() == State::Ready");
        // This operation gives an optional rather than an error code, so before init it is only
        // checked for being empty.
        QVERIFY(!manager_->checkProjectIntegrity("p"));
        QVERIFY(registry_->calls.isEmpty());
    }

    void lifecycle()
    {
        QSignalSpy state(manager_.get(), &Pr::ProjectManager::stateChanged);
        QVERIFY(manager_->init());
        QCOMPARE(manager_->getState(), Pr::State::Loading);
        QTRY_COMPARE(manager_->getState(), Pr::State::Ready);
        // Two changes so far: one into Loading and one into Ready.
        QCOMPARE(state.size(), 2);

        Fakes::expectSoftAssertion("(state_ == State::NotReady) || (state_ == State::Error)");
        // A second init while Ready trips the assertion, returns false, emits nothing and does not
        // reach prepareLoad.
        QVERIFY(!manager_->init());
        QCOMPARE(registry_->inits, 1);
        QCOMPARE(state.size(), 2);

        manager_->deinit();
        QCOMPARE(manager_->getState(), Pr::State::NotReady);
        manager_->deinit();
        // Together the two deinits add two state changes, and both of them reach the registry, as
        // the call log shows.
        QCOMPARE(state.size(), 4);
        QCOMPARE(registry_->calls, (QStringList{"init", "publish", "deinit", "deinit"}));
        // init works again after deinit and calls prepareLoad a second time.
        QVERIFY(manager_->init());
        QCOMPARE(registry_->inits, 2);
    }

    void listenersSeeTheChangedRegistry()
    {
        initAndWait();
        QStringList seen;
        // Each listener reads projects() inside the slot, so the recorded size shows whether the
        // registry had already changed when the signal went out.
        auto listen = [&](const char *signal) {
            return [&, signal](const QString &id) {
                seen << QStringLiteral("%1 %2 %3").arg(signal, id).arg(manager_->projects()->size());
            };
        };
        connect(manager_.get(), &Pr::ProjectManager::added, this, listen("added"));
        connect(manager_.get(), &Pr::ProjectManager::updated, this, listen("updated"));
        connect(manager_.get(), &Pr::ProjectManager::removed, this, listen("removed"));

        QCOMPARE(manager_->import("/n/n.project").value(), "new");
        QVERIFY(manager_->update("new", Pr::Project()));
        QVERIFY(manager_->refresh("p"));
        QVERIFY(manager_->remove("new"));
        // The sizes follow the fake: "p" plus "new" gives 2 through the import and both updates,
        // and 1 once "new" is removed. Each signal therefore came after its registry change.
        QCOMPARE(seen, (QStringList{"added new 2", "updated new 2", "updated p 2", "removed new 1"}));
        QCOMPARE(manager_->checkProjectIntegrity("p"), tl::optional<bool>(true));
        QCOMPARE(manager_->findPath("p").value(), "/f");
    }

    void failedCallsEmitNothing()
    {
        initAndWait();
        QSignalSpy added(manager_.get(), &Pr::ProjectManager::added);
        QSignalSpy updated(manager_.get(), &Pr::ProjectManager::updated);
        QSignalSpy removed(manager_.get(), &Pr::ProjectManager::removed);

        // The fake's AlreadyExists comes back as 11, and its NotFound for the unknown id "gone"
        // comes back as 4.
        QCOMPARE(codeOf(manager_->import("/taken/x.project")), 11);
        QCOMPARE(codeOf(manager_->update("gone", Pr::Project())), 4);
        QCOMPARE(codeOf(manager_->refresh("gone")), 4);
        QCOMPARE(codeOf(manager_->remove("gone")), 4);
        QVERIFY(!manager_->checkProjectIntegrity("gone"));
        QVERIFY(added.isEmpty() && updated.isEmpty() && removed.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ProjectManager)
#include "tst_projectmanager.moc"
