/*
 * Runs the QML quick tests named "templatetypes" from the test source directory against four fixed
 * template models. The setup fills the category, template, version and SDK models once, then
 * publishes each model to the engine's root context under a test name, so QML test files can read
 * them as context properties.
 */
#include <browser/app/template/SdkChoiceModels.h>
#include <browser/app/template/models/TemplateModels.h>
#include <package/Sdk.h>

#include <fakes/qml/QuickSetup.h>

#include <QQmlContext>
#include <QQmlEngine>

namespace {

// Only the version varies between records: "2.16" gives the id "sdk-2.16" with the shared name.
Pk::Sdk sdk(const QByteArray &version)
{
    Pk::Sdk record;
    record.id = "sdk-" + version;
    record.version = version;
    record.name = QStringLiteral("Engine SDK");
    return record;
}

// The presenter's lists, filled as it fills them, for the page's types to order.
class TemplateListsSetup : public Fakes::QuickSetup
{
protected:
    void prepareEngine(QQmlEngine &engine) override
    {
        // Filling only while the category model is empty keeps a repeated call from appending
        // every row a second time.
        if (m_categories.rowCount() == 0) {
            for (const char *name : {"audio", "Base", "vehicles"})
                m_categories.append(QString::fromLatin1(name));
            for (const auto &[category, name] : {std::pair{"animation", "walk"},
                                                 std::pair{"Base", "custom"},
                                                 std::pair{"Base", "empty_cpp"}})
                m_templates.append(QString::fromLatin1(category), QString::fromLatin1(name), {}, {},
                                   {}, {}, {}, false);
            for (const char *version : {"1.0_3", "1.0_12", "x"})
                m_versions.append(version, QStringLiteral("walk"), QString::fromLatin1(version), {},
                                  {}, 0, false);
            m_sdks.append(sdk("2.16"), true);
            m_sdks.append(sdk("2.18"), false);
            // The SDKs are appended as 2.16, 2.18 and then 2.17, so append order differs from
            // version order.
            m_sdks.append(sdk("2.17"), true);
        }
        QQmlContext *context = engine.rootContext();
        // The context holds pointers to these members, so the setup object must outlive the
        // engine; main keeps it alive until the tests have run.
        context->setContextProperty(QStringLiteral("testCategories"), &m_categories);
        context->setContextProperty(QStringLiteral("testTemplates"), &m_templates);
        context->setContextProperty(QStringLiteral("testVersions"), &m_versions);
        context->setContextProperty(QStringLiteral("testSdks"), &m_sdks);
    }

private:
    App::Models::CategoryModel m_categories;
    App::Models::TemplateModel m_templates;
    App::Models::VersionModel m_versions;
    App::Models::SdkModel m_sdks;
};

} // namespace

int main(int argc, char **argv)
{
    TemplateListsSetup setup;
    // The test runner's result becomes the process exit code.
    return Fakes::runQuickTests(argc, argv, "templatetypes", QUICK_TEST_SOURCE_DIR, setup);
}
