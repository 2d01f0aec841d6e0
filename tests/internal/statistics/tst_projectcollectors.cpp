/*
 * Tests the statistics collectors that record project runs, project migrations and demos copied as
 * projects. Events reach them through ProjectEvents signals connected to their slots, or by direct
 * calls. Each collect() hands over what was gathered since the previous collect and leaves nothing
 * behind, so a second collect comes back empty. init gives each test a fresh fake file system and
 * an SdkRegistry with sdk-a 2.18.0 and sdk-b 2.19.0. The collectors use the registry to describe
 * an SDK as product and version, and a soft assertion marks any SDK it lacks. The clock is
 * injected as a lambda returning NOW, so expiry moments are exact. The last test appends on one
 * thread while another collects.
 */
#include <statistics/collectors/projects/ActiveProjectsCollector.h>
#include <statistics/collectors/projects/CopyDemoAsProjectCollector.h>
#include <statistics/collectors/projects/MirgratedProjectsCollector.h>

#include <fakes/base/SoftAssertion.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>

#include <package/Registries.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>

#include <QTest>

#include <atomic>
#include <thread>

using namespace Statistics;

namespace {

// Fixed clock value: active project entries expire at NOW + 86400, and validate keeps only moments
// after NOW.
constexpr qint64 NOW = 1'700'000'000;

// The signals of the project runner and the project page that the collectors listen to.
class ProjectEvents : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    // The parameter lists match appendProject and appendRecord so the signals connect straight to
    // them.
    void projectRunned(Pr::Project project);
    void migrationStarted(Pr::Config config, QString sdk_id_from);
};

Pk::Sdk sdk(const QByteArray &id, const QByteArray &version, quint16 internalVersion = 40)
{
    Pk::Sdk result;
    result.id = id;
    // The product id is derived from the id, so sdkMap can rebuild the expected description.
    // internalVersion 40 is what the template-support callback is expected to receive.
    result.productId = "product-" + id;
    result.version = version;
    result.internalVersion = internalVersion;
    return result;
}

Pr::Project project(const QString &id, const QString &sdkId)
{
    Pr::Project result;
    result.id = id;
    Pr::Sdk projectSdk;
    projectSdk.id = sdkId;
    result.setHostSdk(projectSdk);
    // Template id, name and version, Ig/Vr application templates and Double precision are the
    // values activeProjectEntry expects in the "app" part.
    result.settings.appTemplates = {Pr::AppTemplate::Ig, Pr::AppTemplate::Vr};
    result.settings.precision = Pr::Precision::Double;
    result.settings.templateId = "tpl-1";
    result.settings.templateName = "Empty";
    result.settings.templateVersion = "2.19.0_7";
    return result;
}

Pr::Config migration(const QString &id, const QByteArray &sdkTo)
{
    Pr::Config config;
    config.id = id;
    // The migration target SDK. Empty template, Cpp_CMake API and Float precision appear in the
    // record as "empty", the API's text and "float".
    config.sdkId = sdkTo;
    config.appTemplates = {Pr::AppTemplate::Empty};
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.precision = Pr::Precision::Float;
    return config;
}

QVariantMap sdkMap(const QByteArray &id, const QByteArray &version)
{
    // The shape the collectors give an SDK in their entries: its product id and version.
    return {{"product", "product-" + id}, {"version", version}};
}

} // namespace

class tst_ProjectCollectors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fs = std::make_unique<Fakes::FileSystem>(m_config);
        // The registry is rebuilt for each test, so the "sdk-new" installed by one test does not
        // reach the next.
        m_registry = std::make_unique<Pk::SdkRegistry>(*m_fs, m_config, "sdk/installed");
        QVERIFY(m_registry->insert("/sdks/a", sdk("sdk-a", "2.18.0")));
        QVERIFY(m_registry->insert("/sdks/b", sdk("sdk-b", "2.19.0")));
    }

    void aProjectIsRecordedOncePerRun()
    {
        ActiveProjectsCollector collector(*m_registry, nullptr, [] { return NOW; });
        QObject::connect(&m_events, &ProjectEvents::projectRunned, &collector, &ActiveProjectsCollector::appendProject);
        Q_EMIT m_events.projectRunned(project("p1", "sdk-a")); // the application
        Q_EMIT m_events.projectRunned(project("p1", "sdk-a")); // then the editor
        // Two runs of the same project before a collect give a single entry.
        QCOMPARE(collector.collect().toList().size(), 1);
        Q_EMIT m_events.projectRunned(project("p1", "sdk-a"));
        // A later run of the same project is not recorded again, so the once-per-run memory
        // outlasts collect.
        QCOMPARE(collector.collect(), QVariant(QVariantList()));
    }

    void anUnknownSdkRecordsNothingUntilItIsInstalled()
    {
        ActiveProjectsCollector collector(*m_registry, nullptr, [] { return NOW; });
        QObject::connect(&m_events, &ProjectEvents::projectRunned, &collector, &ActiveProjectsCollector::appendProject);
        // Announced before the emission that triggers it; the text is the asserted expression.
        Fakes::expectSoftAssertion("sdk_registry_.contains(sdk_id)");
        Q_EMIT m_events.projectRunned(project("p1", "sdk-new"));
        QCOMPARE(collector.collect(), QVariant(QVariantList()));

        QVERIFY(m_registry->insert("/sdks/new", sdk("sdk-new", "2.20.0")));
        Q_EMIT m_events.projectRunned(project("p1", "sdk-new"));
        // Once the SDK is installed the same project is recorded, so the rejected run did not mark
        // it as seen.
        QCOMPARE(collector.collect().toList().size(), 1);
    }

    void activeProjectEntry_data()
    {
        QTest::addColumn<bool>("templatesSupported");
        QTest::addColumn<QVariant>("templateValue");
        QTest::newRow("templates supported")
            << true << QVariant(QVariantMap{{"id", QByteArray("tpl-1")}, {"name", "Empty"}, {"version", "2.19.0_7"}});
        QTest::newRow("application templates") << false << QVariant("ig,vr");
    }

    void activeProjectEntry()
    {
        QFETCH(bool, templatesSupported);
        QFETCH(QVariant, templateValue);
        quint16 askedFor = 0;
        // The fourth argument receives the SDK's internal version and says whether templates are
        // supported. If so, the template is reported as id/name/version; otherwise it is the
        // comma-joined application templates "ig,vr".
        ActiveProjectsCollector collector(
            *m_registry, nullptr, [] { return NOW; },
            [&askedFor, templatesSupported](quint16 internalVersion) {
                askedFor = internalVersion;
                return templatesSupported;
            });
        const Pr::Project started = project("p1", "sdk-b");
        collector.appendProject(started);
        const QVariantMap app{{"apiide", Pr::toString(started.settings.getApi())},
                              {"precision", Pr::toString(Pr::Precision::Double)},
                              {"template", templateValue}};
        QCOMPARE(collector.collect(), QVariant(QVariantList{QVariantMap{
                                          {"id", "p1"},
                                          {"sdk", sdkMap("sdk-b", "2.19.0")},
                                          {"app", app},
                                          {"expires_at", NOW + 86400},
                                      }}));
        // The callback was asked about sdk-b's internal version 40, the default set by sdk().
        QCOMPARE(askedFor, quint16(40));
    }

    void validateDropsExpiredEntriesAndStripsTheMoment()
    {
        ActiveProjectsCollector collector(*m_registry, nullptr, [] { return NOW; });
        // Moments are doubles, as they come back from JSON. An entry expiring exactly at NOW is
        // dropped, one at NOW + 1 is kept, and kept entries lose expires_at.
        const QVariantList stored{QVariantMap{{"id", "old"}, {"expires_at", double(NOW)}},
                                  QVariantMap{{"id", "live"}, {"expires_at", double(NOW + 1)}}};
        QCOMPARE(collector.validate(stored), QVariant(QVariantList{QVariantMap{{"id", "live"}}}));
        // Anything that is not a list validates to an empty list.
        QCOMPARE(collector.validate(QVariantMap{{"id", "x"}}), QVariant(QVariantList()));
        QCOMPARE(collector.merge(QVariantList{1, 2}, QVariantList{3}), QVariant(QVariantList{1, 2, 3}));
    }

    void aMigrationIsRecordedOncePerRun()
    {
        MirgratedProjectsCollector collector(*m_registry);
        QObject::connect(&m_events, &ProjectEvents::migrationStarted, &collector,
                         &MirgratedProjectsCollector::appendRecord);
        Q_EMIT m_events.migrationStarted(migration("p1", "sdk-b"), "sdk-a");
        // The migration back to sdk-a is ignored: only the first migration of p1 is reported, from
        // sdk-a 2.18.0 to sdk-b 2.19.0.
        Q_EMIT m_events.migrationStarted(migration("p1", "sdk-a"), "sdk-b");
        QCOMPARE(collector.collect(), QVariant(QVariantList{QVariantMap{
                                          {"id", "p1"},
                                          {"sdk_from", sdkMap("sdk-a", "2.18.0")},
                                          {"sdk_to", sdkMap("sdk-b", "2.19.0")},
                                          {"app", QVariantMap{{"template", "empty"},
                                                              {"apiide", Pr::toString(Pr::AppApi::Cpp_CMake)},
                                                              {"precision", "float"}}},
                                      }}));
    }

    void aMigrationFromAnUninstalledSdkRecordsNothing()
    {
        MirgratedProjectsCollector collector(*m_registry);
        // An unknown SDK on either side raises its soft assertion and records nothing. The later
        // valid record for p1 is still accepted, so rejects do not mark it.
        Fakes::expectSoftAssertion("sdk_registry_.contains(sdk_from_id)");
        collector.appendRecord(migration("p1", "sdk-b"), "sdk-gone");
        Fakes::expectSoftAssertion("sdk_registry_.contains(config.sdkId)");
        collector.appendRecord(migration("p1", "sdk-gone"), "sdk-a");
        QCOMPARE(collector.collect(), QVariant(QVariantList()));
        collector.appendRecord(migration("p1", "sdk-b"), "sdk-a");
        QCOMPARE(collector.collect().toList().size(), 1);
    }

    void demosAreRecordedPerCreation()
    {
        CopyDemoAsProjectCollector collector;
        QCOMPARE(collector.collect(), QVariant(QVariantList()));
        collector.appendDemo("demo-1");
        // Demos are not deduplicated: each creation is its own entry, in order.
        collector.appendDemo("demo-1");
        QCOMPARE(collector.collect(), QVariant(QVariantList{QVariantMap{{"name", "demo-1"}},
                                                            QVariantMap{{"name", "demo-1"}}}));
        QCOMPARE(collector.collect(), QVariant(QVariantList()));
    }

    // Events arrive on this thread while a worker collects; none may be lost or counted twice.
    void eachEventIsCollectedExactlyOnce()
    {
        constexpr int count = 10000;
        CopyDemoAsProjectCollector demos;
        ActiveProjectsCollector active(*m_registry, nullptr, [] { return NOW; });
        std::atomic<bool> done{false};
        QVariantList collectedDemos, collectedProjects;
        std::thread worker([&] {
            // done is read before collecting, so one more collect runs after the main thread has
            // finished appending and drains the rest. Both lists are touched only by the worker
            // until join.
            for (bool last = false; !last;) {
                last = done.load();
                collectedDemos.append(demos.collect().toList());
                collectedProjects.append(active.collect().toList());
            }
        });
        for (int i = 0; i < count; ++i) {
            demos.appendDemo(QString::number(i));
            // Distinct ids keep the once-per-run rule from dropping any project, so exactly count
            // entries are expected.
            active.appendProject(project(QString::number(i), "sdk-a"));
        }
        done = true;
        worker.join();

        QCOMPARE(collectedDemos.size(), count);
        QCOMPARE(collectedProjects.size(), count);
        for (int i = 0; i < count; ++i) {
            // Entries must also arrive in the order they were appended.
            QCOMPARE(collectedDemos.at(i).toMap().value("name").toString(), QString::number(i));
            QCOMPARE(collectedProjects.at(i).toMap().value("id").toString(), QString::number(i));
        }
    }

private:
    // Declared before m_fs and m_registry, which take references to it, so it is built first and
    // destroyed last. The fake file system is given this same configuration in init.
    Fakes::ConfigFile m_config;
    std::unique_ptr<Fakes::FileSystem> m_fs;
    std::unique_ptr<Pk::SdkRegistry> m_registry;
    ProjectEvents m_events;
};

QTEST_GUILESS_MAIN(tst_ProjectCollectors)
#include "tst_projectcollectors.moc"
