/*
 * Tests BuildKeys conversions between the project enums (precision, binary type, application
 * template, feature) and their text keys and display strings. Each parse case feeds a key to a
 * Pr::to… parser and compares the enumerator name from nameOf. An empty expected name marks a key
 * that no enumerator accepts. Each text case checks toString and toDisplayString for one value;
 * out-of-range values expect empty text. For AppTemplate they also expect a debug-level soft
 * assertion from BuildKeys.cpp, which expectSoftAssertion registers with QTest before the call.
 * The translation case installs a one-entry translator only around the two display calls.
 */
#include <project/BuildKeys.h>

#include <QTranslator>
#include <QTest>
#include <QRegularExpression>

#include "EnumName.h"

using Pr::AppTemplate;
using Pr::BinType;
using Pr::Feature;
using Pr::Precision;

namespace {

// Must run before the call that asserts, because QTest only swallows messages it was told about in
// advance. If no matching message arrives, QTest fails the test. The pattern matches the whole
// message but accepts any path prefix and any line number, so moving the assertion inside
// BuildKeys.cpp does not break these cases.
void expectSoftAssertion()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                         R"(^SOFT ASSERT: "false" in file .*BuildKeys\.cpp, line \d+$)")));
}

// Answers only for the context and text it was made for.
class OneTextTranslator : public QTranslator
{
public:
    // Only the pointers for context and source are kept, so both strings must outlive the
    // translator; the test passes string literals.
    OneTextTranslator(const char *context, const char *source, QString translation)
        : m_context(context), m_source(source), m_translation(std::move(translation))
    {}

    // Ignores the disambiguation and plural count. For any other context or text it returns a null
    // QString, which lets Qt fall back to the source text, so every other display string stays as
    // written.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, m_context) == 0 && qstrcmp(source, m_source) == 0 ? m_translation
                                                                                   : QString();
    }

    // A plain QTranslator with no file loaded reports itself empty; this override reports it as
    // holding texts even though nothing is loaded.
    bool isEmpty() const override { return false; }

private:
    // Not owned; see the constructor.
    const char *m_context;
    const char *m_source;
    QString m_translation;
};

} // namespace

// Each slot ending in _data fills a table, and QTest runs the slot of the same name without the
// suffix once per row, reading the columns with QFETCH.
class tst_BuildKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toPrecisionFromText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("float") << "float" << "Float";
        QTest::newRow("DOUBLE") << "DOUBLE" << "Double";
        // Precision keys ignore case and surrounding whitespace: "Both " and "\tboth" both give
        // Both.
        QTest::newRow("Both followed by a blank") << "Both " << "Both";
        QTest::newRow("both after a tab") << "\tboth" << "Both";
        // Matching is on the whole trimmed word, so a longer word that starts with a key is
        // refused.
        QTest::newRow("plural") << "doubles" << QString();
        // The text overload does not read digits as a number; only the int overload does.
        QTest::newRow("number as text") << "1" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toPrecisionFromText()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        // For example "DOUBLE" parses to Precision::Double, and nameOf turns that into "Double"
        // for comparison with the row.
        QCOMPARE(nameOf(Pr::toPrecision(key)), name);
    }

    void toPrecisionFromNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");

        QTest::newRow("0") << 0 << "Float";
        QTest::newRow("1") << 1 << "Double";
        // The numeric form accepts only 0 and 1, even though Both has a text key.
        QTest::newRow("2 is not read as Both") << 2 << QString();
        QTest::newRow("3") << 3 << QString();
        QTest::newRow("-1") << -1 << QString();
    }

    void toPrecisionFromNumber()
    {
        QFETCH(int, number);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toPrecision(number)), name);
    }

    void precisionTexts_data()
    {
        QTest::addColumn<Precision>("precision");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("display");

        QTest::newRow("float") << Precision::Float << "float" << "Float";
        QTest::newRow("double") << Precision::Double << "double" << "Double";
        QTest::newRow("both") << Precision::Both << "both" << "Both";
        // An out-of-range Precision gives empty key and display with no soft assertion, unlike
        // AppTemplate below.
        QTest::newRow("unknown") << Precision(3) << QString() << QString();
    }

    void precisionTexts()
    {
        QFETCH(Precision, precision);
        QFETCH(QString, key);
        QFETCH(QString, display);

        QCOMPARE(Pr::toString(precision), key);
        QCOMPARE(Pr::toDisplayString(precision), display);
    }

    void toBinType_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("release") << "release" << "Release";
        // The key is the word "development", trimmed and matched case-insensitively, and it maps
        // to the enumerator Dev.
        QTest::newRow("Development between blanks") << " Development " << "Dev";
        QTest::newRow("DEVELOPMENT") << "DEVELOPMENT" << "Dev";
        // The enumerator name "dev" is not a key, so parsing refuses it.
        QTest::newRow("enumerator name") << "dev" << QString();
        QTest::newRow("display text with a suffix") << "Release build" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toBinType()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toBinType(key)), name);
    }

    void binTypeTexts_data()
    {
        QTest::addColumn<BinType>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("display");

        QTest::newRow("release") << BinType::Release << "release" << "Release";
        // Key and display differ only in case.
        QTest::newRow("dev") << BinType::Dev << "development" << "Development";
        QTest::newRow("unknown") << BinType(2) << QString() << QString();
    }

    void binTypeTexts()
    {
        QFETCH(BinType, type);
        QFETCH(QString, key);
        QFETCH(QString, display);

        QCOMPARE(Pr::toString(type), key);
        QCOMPARE(Pr::toDisplayString(type), display);
    }

    void toAppTemplate_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("empty") << "empty" << "Empty";
        // Case is ignored and the hyphen is part of the key, so "EMPTY-DNC" gives EmptyDnc.
        QTest::newRow("EMPTY-DNC") << "EMPTY-DNC" << "EmptyDnc";
        QTest::newRow("ig between blanks") << " ig " << "Ig";
        QTest::newRow("vr") << "vr" << "Vr";
        QTest::newRow("Vr-Dnc") << "Vr-Dnc" << "VrDnc";
        // IgVr has no key (see appTemplateTexts), so no spelling of the pair parses, hyphenated,
        // listed or as display text.
        QTest::newRow("ig and vr joined by a hyphen") << "ig-vr" << QString();
        QTest::newRow("a list") << "ig,vr" << QString();
        QTest::newRow("display text of IgVr") << "IG + VR" << QString();
        QTest::newRow("no text") << QString() << QString();
    }

    void toAppTemplate()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toAppTemplate(key)), name);
    }

    void appTemplateTexts_data()
    {
        QTest::addColumn<AppTemplate>("appTemplate");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("keyAsserts");
        QTest::addColumn<bool>("displayAsserts");

        QTest::newRow("empty") << AppTemplate::Empty << "empty" << "Empty" << false << false;
        // EmptyDnc shares the display text "Empty" with Empty, and VrDnc shares "VR" with Vr, so
        // display strings cannot be turned back into templates.
        QTest::newRow("empty-dnc") << AppTemplate::EmptyDnc << "empty-dnc" << "Empty" << false
                                   << false;
        QTest::newRow("ig") << AppTemplate::Ig << "ig" << "IG" << false << false;
        QTest::newRow("vr") << AppTemplate::Vr << "vr" << "VR" << false << false;
        QTest::newRow("vr-dnc") << AppTemplate::VrDnc << "vr-dnc" << "VR" << false << false;
        // toString(IgVr) soft-asserts and returns empty, while its display text exists.
        QTest::newRow("ig + vr has no key") << AppTemplate::IgVr << QString() << "IG + VR" << true
                                            << false;
        // Out of range, so both calls soft-assert and return empty.
        QTest::newRow("unknown") << AppTemplate(6) << QString() << QString() << true << true;
    }

    void appTemplateTexts()
    {
        QFETCH(AppTemplate, appTemplate);
        QFETCH(QString, key);
        QFETCH(QString, display);
        QFETCH(bool, keyAsserts);
        QFETCH(bool, displayAsserts);

        // Each expectation is registered just before its own call, so a stray assertion from the
        // other call is not absorbed.
        if (keyAsserts)
            expectSoftAssertion();
        QCOMPARE(Pr::toString(appTemplate), key);
        if (displayAsserts)
            expectSoftAssertion();
        QCOMPARE(Pr::toDisplayString(appTemplate), display);
    }

    void appTemplateListKey_data()
    {
        QTest::addColumn<QVector<AppTemplate>>("appTemplates");
        QTest::addColumn<QString>("key");

        QTest::newRow("none") << QVector<AppTemplate>() << QString();
        QTest::newRow("one") << QVector<AppTemplate>{AppTemplate::Ig} << "ig";
        QTest::newRow("ig and vr") << QVector<AppTemplate>{AppTemplate::Ig, AppTemplate::Vr}
                                   << "ig,vr";
        // The list key joins the single keys with commas and no spaces, in vector order without
        // sorting.
        QTest::newRow("kept in order")
            << QVector<AppTemplate>{AppTemplate::VrDnc, AppTemplate::Empty, AppTemplate::EmptyDnc}
            << "vr-dnc,empty,empty-dnc";
    }

    void appTemplateListKey()
    {
        QFETCH(QVector<AppTemplate>, appTemplates);
        QFETCH(QString, key);

        QCOMPARE(Pr::toString(appTemplates), key);
    }

    void appTemplateDisplayIsTranslated()
    {
        // The context "AppTemplate" is what toDisplayString must pass for the lookup to hit.
        OneTextTranslator translator("AppTemplate", "IG + VR", QStringLiteral("IG und VR"));
        // installTranslator returns false when it cannot add the translator, for example without
        // an application object.
        QVERIFY(QCoreApplication::installTranslator(&translator));

        const QString translated = Pr::toDisplayString(AppTemplate::IgVr);
        const QString untouched = Pr::toDisplayString(AppTemplate::Ig);
        // Both results are taken while the translator is installed, and it is removed before any
        // QCOMPARE can return early from the slot.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(translated, QStringLiteral("IG und VR"));
        // Ig's display text is not the one the translator answers for, so it comes back unchanged.
        QCOMPARE(untouched, QStringLiteral("IG"));
    }

    void toFeature_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("component_system") << "component_system" << "ComponentSystem";
        QTest::newRow("build_tool") << "build_tool" << "BuildTool";
        // Keys need not match enumerator names: "rt_generator" maps to RuntimesGenerator.
        QTest::newRow("rt_generator") << "rt_generator" << "RuntimesGenerator";
        QTest::newRow("ferrow_distributed") << "ferrow_distributed" << "FerrowDistributed";
        QTest::newRow("editor_plugin") << "editor_plugin" << "EditorPlugin";
        QTest::newRow("engine_plugin") << "engine_plugin" << "EnginePlugin";
        QTest::newRow("ai_docs") << "ai_docs" << "AiDocs";
        // Unlike precision, feature keys must match exactly: capitals and a leading blank are
        // refused.
        QTest::newRow("capitals") << "FERROW_DISTRIBUTED" << QString();
        QTest::newRow("leading blank") << " ai_docs" << QString();
        QTest::newRow("enumerator name") << "RuntimesGenerator" << QString();
        QTest::newRow("none") << "none" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toFeature()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toFeature(key)), name);
    }

    void featureKey_data()
    {
        QTest::addColumn<Feature>("feature");
        QTest::addColumn<QString>("key");

        QTest::newRow("component_system") << Feature::ComponentSystem << "component_system";
        QTest::newRow("build_tool") << Feature::BuildTool << "build_tool";
        QTest::newRow("rt_generator") << Feature::RuntimesGenerator << "rt_generator";
        QTest::newRow("ferrow_distributed") << Feature::FerrowDistributed << "ferrow_distributed";
        QTest::newRow("editor_plugin") << Feature::EditorPlugin << "editor_plugin";
        QTest::newRow("engine_plugin") << Feature::EnginePlugin << "engine_plugin";
        QTest::newRow("ai_docs") << Feature::AiDocs << "ai_docs";
        QTest::newRow("none") << Feature::None << QString();
        // A value combining two flags, and one outside the shown flags, both give no key, as does
        // None.
        QTest::newRow("two flags") << Feature(3) << QString();
        QTest::newRow("unknown flag") << Feature(128) << QString();
    }

    void featureKey()
    {
        QFETCH(Feature, feature);
        QFETCH(QString, key);

        QCOMPARE(Pr::toString(feature), key);
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which installTranslator needs.
QTEST_GUILESS_MAIN(tst_BuildKeys)
#include "tst_buildkeys.moc"
