/*
 * Checks the migration of a project's configuration between SDK internal versions. migrateFromTo
 * runs the 2.17 step, which renames used plugins in the run arguments' -extern_plugin values, and
 * the 2.18 step, which removes one VR template, according to the range it is given. The tests also
 * check the zero-revision template version derived from an SDK version string.
 * appendTemplateMigrationTask copies the installed template's name and version into the config,
 * and appends one template upgrade call to the builder when the project's template differs and the
 * upgrade script exists. Each test gets a fresh temporary folder and fake installed packages, and
 * installTemplate registers the template in those packages.
 */
#include <project/pipelines/Migration.h>

#include <project/SdkLayout.h>

#include <fakes/base/LogCapture.h>
#include <fakes/base/SoftAssertion.h>
#include <fakes/fs/FileTree.h>
#include <fakes/provider/InstalledPackages.h>
#include <fakes/recordingbuilder/RecordingBuilder.h>

#include <utils/Host.h>

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Pr::AppTemplate;

namespace {

// The upgrade script's path relative to the template folder. Its presence decides whether a
// migration call is appended.
const QString SCRIPT = QStringLiteral("utils/upgrade_template/upgrade.brs");
// The installed template version's id. A project carrying this same id needs no template
// migration.
const QByteArray TEMPLATE_ID = "template_first-person1.2.0_3linux";

// Gives a config whose optional run settings exist and hold the given arguments, with plugins
// defaulting to {"A"}.
Pr::Config withRunArguments(const QString &args, const QStringList &plugins = {"A"})
{
    Pr::Config config;
    config.plugins = plugins;
    config.runSettings = Pr::RunSettings();
    config.runSettings->args = args;
    return config;
}

} // namespace

class tst_ProjectConfigMigration : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<Fakes::InstalledPackages> m_packages;

    QString templateFolder() const { return m_tmp->filePath("templates/first-person"); }

    // Creates the template folder with a manifest, plus the upgrade script when asked, and
    // registers it in the fake packages under its folder with version "1.2.0_3" and name
    // "first-person". Both steps must succeed.
    bool installTemplate(bool script)
    {
        Pk::TemplateVersion version;
        version.id = TEMPLATE_ID;
        version.name = "first-person";
        version.version = "1.2.0_3";
        QStringList entries{"manifest"};
        if (script)
            entries << SCRIPT;
        return Fakes::makeTree(templateFolder(), entries)
               && m_packages->templates.insert(templateFolder(), qMakePair(Pk::Template(), version));
    }

    // A project whose host OS config holds an SDK of the given version string at internal version
    // 53, with the given template id and version.
    static Pr::Project projectOn(const QString &sdkVersion, const QByteArray &templateId,
                                 const QString &templateVersion)
    {
        Pr::Project project;
        project.settings.templateId = templateId;
        project.settings.templateVersion = templateVersion;
        Pr::Sdk sdk;
        sdk.id = "old-sdk";
        sdk.version = sdkVersion;
        sdk.internalVersion = 53;
        project.osConfig(Utils::Host::osType()).sdk = sdk;
        return project;
    }

private Q_SLOTS:
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_packages = std::make_unique<Fakes::InstalledPackages>();
    }

    void cleanup()
    {
        m_packages.reset();
        m_tmp.reset();
    }

    void stepping_data()
    {
        // Version 54 holds the 2.17 step, which renames plugins in the arguments, and 55 holds the
        // 2.18 step, which drops VR. A step runs when from < step ≤ to: 53→54 runs only 2.17 and
        // 54→55 only 2.18. A downward or empty range runs nothing, nothing lies above 55, and the
        // full quint16 range runs both.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QVector<AppTemplate>>("templates");

        const QString renamed = "-extern_plugin BrakmorA";
        // The double space shows that the 2.17 step didn't run, since that step collapses the
        // spaces.
        const QString kept = "-extern_plugin  A";
        const QVector<AppTemplate> withoutVr{AppTemplate::Empty};
        const QVector<AppTemplate> withVr{AppTemplate::Empty, AppTemplate::Vr};
        QTest::newRow("53 to 55: both steps") << 53 << 55 << renamed << withoutVr;
        QTest::newRow("53 to 54: 2.17 only") << 53 << 54 << renamed << withVr;
        QTest::newRow("54 to 55: 2.18 only") << 54 << 55 << kept << withoutVr;
        QTest::newRow("55 to 54: nothing") << 55 << 54 << kept << withVr;
        QTest::newRow("54 to 54: nothing") << 54 << 54 << kept << withVr;
        QTest::newRow("55 to 60: no step there") << 55 << 60 << kept << withVr;
        QTest::newRow("the whole range") << 0 << 65535 << renamed << withoutVr;
    }

    void stepping()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, args);
        QFETCH(QVector<AppTemplate>, templates);
        // Starts with a double space and both templates, so each row shows which steps changed
        // what.
        Pr::Config config = withRunArguments("-extern_plugin  A");
        config.appTemplates = {AppTemplate::Empty, AppTemplate::Vr};

        Pr::migrateFromTo(config, quint16(from), quint16(to));

        QCOMPARE(config.runSettings->args, args);
        QCOMPARE(config.appTemplates, templates);
    }

    // The request's own arguments are not the run settings' arguments.
    void runSettingsAbsent()
    {
        Pr::Config config;
        config.plugins = QStringList{"A"};
        config.args = "-extern_plugin A";

        // With no run settings, none are created and the request's own args stay untouched.
        Pr::migrateFromTo(config, 53, 55);

        QVERIFY(!config.runSettings);
        QCOMPARE(config.args, QString("-extern_plugin A"));
    }

    void runArguments_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<QString>("migrated");

        // Only names in the plugin list are renamed, and only in values following a case-exact
        // "-extern_plugin". Every occurrence counts, empty comma parts stay, and a name that
        // already carries the prefix is left alone. Runs of spaces shrink to one and leading
        // spaces go, even when the option has no value.
        QTest::newRow("used plugin renamed, other kept, spaces shrunk")
            << "-extern_plugin  A,B -video_app auto" << QStringList{"A"}
            << "-extern_plugin BrakmorA,B -video_app auto";
        QTest::newRow("ends with the option") << " -console_command   -extern_plugin"
                                              << QStringList{"A"}
                                              << "-console_command -extern_plugin";
        QTest::newRow("option in other case") << "-Extern_plugin A" << QStringList{"A"}
                                              << "-Extern_plugin A";
        QTest::newRow("plugin in other case") << "-extern_plugin A" << QStringList{"a"}
                                              << "-extern_plugin A";
        QTest::newRow("empty parts kept") << "-extern_plugin A,,B," << QStringList{"A", "B"}
                                          << "-extern_plugin BrakmorA,,BrakmorB,";
        QTest::newRow("already prefixed") << "-extern_plugin BrakmorA" << QStringList{"BrakmorA"}
                                          << "-extern_plugin BrakmorA";
        QTest::newRow("only after the option") << "A -extern_plugin A" << QStringList{"A"}
                                               << "A -extern_plugin BrakmorA";
        QTest::newRow("the option twice") << "-extern_plugin A -extern_plugin C,A"
                                          << QStringList{"A", "C"}
                                          << "-extern_plugin BrakmorA -extern_plugin BrakmorC,BrakmorA";
        QTest::newRow("empty") << "" << QStringList{"A"} << "";
    }

    void runArguments()
    {
        QFETCH(QString, args);
        QFETCH(QStringList, plugins);
        QFETCH(QString, migrated);
        Pr::Config config = withRunArguments(args, plugins);

        Pr::migrateTo_2_17(config);

        QCOMPARE(config.runSettings->args, migrated);
        // The plugin list itself is unchanged; only the argument text is migrated.
        QCOMPARE(config.plugins, plugins);
    }

    void vrTemplate_data()
    {
        QTest::addColumn<QVector<AppTemplate>>("templates");
        QTest::addColumn<QVector<AppTemplate>>("migrated");

        using T = AppTemplate;
        // Only the first Vr entry is removed, the rest keep their order, and VrDnc is not Vr.
        QTest::newRow("the first of two") << QVector<T>{T::Empty, T::Vr, T::Vr}
                                          << QVector<T>{T::Empty, T::Vr};
        QTest::newRow("order of the rest kept") << QVector<T>{T::Vr, T::Ig, T::VrDnc}
                                                << QVector<T>{T::Ig, T::VrDnc};
        QTest::newRow("no VR") << QVector<T>{T::Empty, T::VrDnc} << QVector<T>{T::Empty, T::VrDnc};
        QTest::newRow("none") << QVector<T>{} << QVector<T>{};
    }

    void vrTemplate()
    {
        QFETCH(QVector<AppTemplate>, templates);
        QFETCH(QVector<AppTemplate>, migrated);
        Pr::Config config;
        config.appTemplates = templates;

        Pr::migrateTo_2_18(config);

        QCOMPARE(config.appTemplates, migrated);
    }

    void derivedVersion_data()
    {
        QTest::addColumn<QString>("sdkVersion");
        QTest::addColumn<QString>("version");

        // The first three numeric parts are taken, missing ones padded with 0 and any fourth
        // ignored. Text after "-" or "_" is dropped, as are leading zeros and empty parts, and
        // "_1" is appended. For example, "2.18" gives "2.18.0_1".
        QTest::newRow("three parts") << "2.16.1" << "2.16.1_1";
        QTest::newRow("two parts") << "2.18" << "2.18.0_1";
        QTest::newRow("four parts") << "2.17.0.3" << "2.17.0_1";
        QTest::newRow("pre-release") << "2.16.1-rc2" << "2.16.1_1";
        QTest::newRow("build suffix") << "2.16.1_7-x" << "2.16.1_1";
        QTest::newRow("leading zeros") << "02.007.0" << "2.7.0_1";
        QTest::newRow("empty parts dropped") << "2..5." << "2.5.0_1";
        // A non-number, sign or blank within the first three parts, or no parts at all, gives no
        // version.
        QTest::newRow("no digits") << "preview" << "";
        QTest::newRow("a part that is no number") << "2.x.1" << "";
        QTest::newRow("a sign") << "+2.1" << "";
        QTest::newRow("a blank") << "2. 1" << "";
        QTest::newRow("a fourth part that is no number") << "2.1.0.x" << "2.1.0_1";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("dots only") << "..." << "";
        QTest::newRow("pre-release only") << "-rc1" << "";
    }

    void derivedVersion()
    {
        QFETCH(QString, sdkVersion);
        QFETCH(QString, version);

        const tl::optional<QString> derived = Pr::to_zero_revision_template_version(sdkVersion);

        // An empty expected version stands for no derived value.
        QCOMPARE(derived.has_value(), !version.isEmpty());
        if (derived)
            QCOMPARE(*derived, version);
    }

    // fromVersion is the project's own template version if set, otherwise the version derived from
    // the SDK, which is logged as info. If nothing can be derived, a warning is logged and no call
    // is appended.
    void templateMigration_data()
    {
        QTest::addColumn<QString>("sdkVersion");
        QTest::addColumn<QString>("projectTemplateVersion");
        QTest::addColumn<QString>("fromVersion");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("message");

        QTest::newRow("the project's template version")
            << "2.16.1" << "1.0.0_1" << "1.0.0_1" << false << "";
        const QString derived = "Project has no template version, using %1 derived from SDK version";
        QTest::newRow("2.16.1") << "2.16.1" << "" << "2.16.1_1" << false << derived.arg("2.16.1_1");
        QTest::newRow("2.18") << "2.18" << "" << "2.18.0_1" << false << derived.arg("2.18.0_1");
        QTest::newRow("2.17.0.3") << "2.17.0.3" << "" << "2.17.0_1" << false
                                  << derived.arg("2.17.0_1");
        QTest::newRow("2.16.1-rc2") << "2.16.1-rc2" << "" << "2.16.1_1" << false
                                    << derived.arg("2.16.1_1");
        QTest::newRow("no digits")
            << "preview" << "" << "" << true
            << "Can't derive template version from SDK version, skipping template migration: preview";
    }

    void templateMigration()
    {
        QFETCH(QString, sdkVersion);
        QFETCH(QString, projectTemplateVersion);
        QFETCH(QString, fromVersion);
        QFETCH(bool, warning);
        QFETCH(QString, message);
        QVERIFY(installTemplate(true));
        Fakes::RecordingBuilder task(m_tmp->filePath("project"), m_packages->fs);
        Pr::Config config;
        config.templateId = TEMPLATE_ID;
        Pr::Sdk newSdk;
        newSdk.path = m_tmp->filePath("sdks/new");
        // The project's template id differs from the installed one, so the task is not skipped as
        // unchanged.
        const Pr::Project project = projectOn(sdkVersion, "template_first-person1.0.0_1linux",
                                              projectTemplateVersion);
        Fakes::LogCapture log;

        Pr::appendTemplateMigrationTask(task, config, project, newSdk, m_packages->provider);

        // The config takes the installed template's name and version even in the row where nothing
        // is appended.
        QCOMPARE(config.templateName, QString("first-person"));
        QCOMPARE(config.templateVersion, QString("1.2.0_3"));
        // Only messages of the row's level are compared, so an info row also shows that no extra
        // info line was logged.
        QCOMPARE(log.texts(warning ? QtWarningMsg : QtInfoMsg, "Project"),
                 message.isEmpty() ? QStringList() : QStringList{message});
        if (fromVersion.isEmpty()) {
            QCOMPARE(task.calls().size(), 0);
            return;
        }
        // The single upgrade call carries the new SDK's brs path, the script's relative path, the
        // template folder and the starting version.
        QCOMPARE(task.operations(), QStringList{"appendUpgradeTemplateTask"});
        const Fakes::RecordingBuilder::Call &call = task.calls().first();
        QCOMPARE(call.program, Pr::Private::getBrsPath(newSdk));
        QCOMPARE(call.source, SCRIPT);
        QCOMPARE(call.templateFolder, templateFolder());
        QCOMPARE(call.fromVersion, fromVersion);
    }

    void templateUnchanged()
    {
        QVERIFY(installTemplate(true));
        Fakes::RecordingBuilder task(m_tmp->filePath("project"), m_packages->fs);
        Pr::Config config;
        config.templateId = TEMPLATE_ID;
        config.templateName = "stale";
        config.templateVersion = "0.9.0_1";
        Fakes::LogCapture log;

        // The project's template id equals the installed one, so only the config's stale name and
        // version are refreshed, with no call and no log message of any level.
        Pr::appendTemplateMigrationTask(task, config, projectOn("2.16.1", TEMPLATE_ID, ""), {},
                                        m_packages->provider);

        QCOMPARE(config.templateName, QString("first-person"));
        QCOMPARE(config.templateVersion, QString("1.2.0_3"));
        QCOMPARE(task.calls().size(), 0);
        QCOMPARE(log.messages().size(), 0);
    }

    void templateNotInstalled()
    {
        Fakes::RecordingBuilder task(m_tmp->filePath("project"), m_packages->fs);
        Pr::Config config;
        config.templateId = TEMPLATE_ID;
        config.templateName = "kept";
        // With nothing installed, a soft assertion tagged "tmpl" is expected, and the config and
        // builder are left untouched.
        Fakes::expectSoftAssertion("tmpl");

        Pr::appendTemplateMigrationTask(task, config, projectOn("2.16.1", "other", "1.0.0_1"), {},
                                        m_packages->provider);

        QCOMPARE(config.templateName, QString("kept"));
        QCOMPARE(task.calls().size(), 0);
    }

    void scriptMissing()
    {
        // A template without the upgrade script: the version is still copied, no call is appended,
        // and the full script path is logged at info level.
        QVERIFY(installTemplate(false));
        Fakes::RecordingBuilder task(m_tmp->filePath("project"), m_packages->fs);
        Pr::Config config;
        config.templateId = TEMPLATE_ID;
        Fakes::LogCapture log;

        Pr::appendTemplateMigrationTask(task, config, projectOn("2.16.1", "other", "1.0.0_1"), {},
                                        m_packages->provider);

        QCOMPARE(config.templateVersion, QString("1.2.0_3"));
        QCOMPARE(task.calls().size(), 0);
        QCOMPARE(log.texts(QtInfoMsg, "Project"),
                 QStringList{"Template migration script not found, skipping: " + templateFolder()
                             + "/" + SCRIPT});
    }
};

QTEST_GUILESS_MAIN(tst_ProjectConfigMigration)
#include "tst_projectconfigmigration.moc"
