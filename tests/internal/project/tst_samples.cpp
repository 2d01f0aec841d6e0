/*
 * Checks the sample-catalogue XML reader. readList loads raw bytes into a pugixml document and
 * hands it to Pr::getSamplesFromXml, while the text overloads Sample::fromXml and
 * SampleSection::fromXml are called directly. Results come back as tl::expected, so each test
 * first checks for a value and then inspects sections, samples or the Pr::Error code. Rows that
 * expect a bad type or element announce the soft-assertion text with Fakes::expectSoftAssertion
 * before the parse call that raises it. Sample equality ignores the type, which lets expected
 * lists be built from bare names.
 */
#include <project/Samples.h>

#include <fakes/base/SoftAssertion.h>

#include <QTest>

#include "EnumName.h"

namespace {

// The result of load_buffer is ignored, so an unparsable or empty buffer leaves an empty document,
// and getSamplesFromXml itself has to report the error. The "empty" row of documentsWithoutSamples
// relies on this.
tl::expected<QVector<Pr::SampleSection>, Pr::Error> readList(const QByteArray &xml)
{
    pugi::xml_document document;
    document.load_buffer(xml.constData(), size_t(xml.size()));
    return Pr::getSamplesFromXml(document);
}

// Only the name is set. Because operator== ignores the type (see equalityIgnoresTheType), these
// compare equal to parsed samples whose other fields are empty.
Pr::Sample sample(const QString &name)
{
    Pr::Sample result;
    result.name = name;
    return result;
}

} // namespace

class tst_Samples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullDocument()
    {
        // The document mixes three cases. The first section has CDATA text and a UTF-8 title. The
        // unknown <other/> element must be skipped. The section with no samples must still be
        // kept, giving two sections in all.
        const auto sections = readList(R"(<?xml version="1.0" encoding="utf-8"?>
<samples>
  <section name="render" title="Rendering ✓" image="img/render.png">
    <description><![CDATA[  Lights &amp; shadows  ]]></description>
    <sample type="cpp" name="lights" path="source/samples/lights">
      <title>Lights</title>
      <description>Dynamic lights</description>
      <project>lights</project>
      <args>-video_app gl</args>
      <command>world_load lights</command>
      <data>data/samples/lights</data>
    </sample>
    <sample type="csharp" name="ui" path="source/csharp/samples/ui"/>
  </section>
  <other/>
  <section name="empty"/>
</samples>)");

        QVERIFY(sections);
        QCOMPARE(sections->size(), 2);
        const Pr::SampleSection &render = sections->at(0);
        QCOMPARE(render.name, "render");
        QCOMPARE(render.title, QString::fromUtf8("Rendering ✓"));
        QCOMPARE(render.imagePath, "img/render.png");
        // CDATA content is kept verbatim: the surrounding blanks are not trimmed and &amp; is not
        // unescaped.
        QCOMPARE(render.description, "  Lights &amp; shadows  ");
        QCOMPARE(render.samples.size(), 2);
        const Pr::Sample &lights = render.samples.at(0);
        QCOMPARE(int(lights.type), int(Pr::Sample::Cpp));
        QCOMPARE(lights.path, "source/samples/lights");
        QCOMPARE(lights.title, "Lights");
        QCOMPARE(lights.description, "Dynamic lights");
        QCOMPARE(lights.project, "lights");
        QCOMPARE(lights.args, "-video_app gl");
        QCOMPARE(lights.command, "world_load lights");
        QCOMPARE(lights.dataPath, "data/samples/lights");
        const Pr::Sample &ui = render.samples.at(1);
        QCOMPARE(int(ui.type), int(Pr::Sample::CSharp));
        // A self-closing sample keeps empty strings for the fields that come from child elements.
        QVERIFY(ui.title.isEmpty() && ui.project.isEmpty() && ui.dataPath.isEmpty());
        QCOMPARE(sections->at(1).name, "empty");
        QVERIFY(sections->at(1).samples.isEmpty());
    }

    // secondType is the attribute text spliced into the middle sample, and kept says whether that
    // sample survives. Only exact lower-case keys pass; other casing, a leading blank or a missing
    // type drops it.
    void badSamplesAreLeftOut_data()
    {
        QTest::addColumn<QString>("secondType");
        QTest::addColumn<bool>("kept");

        QTest::newRow("cpp") << R"(type="cpp")" << true;
        QTest::newRow("script") << R"(type="script")" << true;
        QTest::newRow("CPP") << R"(type="CPP")" << false;
        QTest::newRow("blank") << R"(type=" cpp")" << false;
        QTest::newRow("none") << QString() << false;
    }

    void badSamplesAreLeftOut()
    {
        QFETCH(QString, secondType);
        QFETCH(bool, kept);

        // The sample inside <group> checks that only direct sample children of a section are read;
        // "nested" never appears in the expected list.
        const QString xml = QStringLiteral(R"(<samples><section>
            <sample type="cpp" name="a"/><sample %1 name="b"/><sample type="csharp" name="c"/>
            <group><sample type="cpp" name="nested"/></group>
            </section></samples>)").arg(secondType);
        // A rejected type raises a soft assertion containing "type_re", so the expectation is
        // registered before parsing runs.
        if (!kept)
            Fakes::expectSoftAssertion("type_re");

        const auto sections = readList(xml.toUtf8());
        QVERIFY(sections);
        // Samples a and c survive in every row, so one bad sample does not abort its section. When
        // its type is accepted, b goes in at index 1, between them.
        QVector<Pr::Sample> expected{sample("a"), sample("c")};
        if (kept)
            expected.insert(1, sample("b"));
        QCOMPARE(sections->at(0).samples, expected);
    }

    // Each row lacks a top-level <samples> element: the root has another name, samples sits one
    // level down, or there is no document at all.
    void documentsWithoutSamples_data()
    {
        QTest::addColumn<QByteArray>("xml");

        QTest::newRow("top element sections") << QByteArray("<sections><section/></sections>");
        QTest::newRow("samples nested") << QByteArray("<root><samples/></root>");
        QTest::newRow("empty") << QByteArray();
    }

    void documentsWithoutSamples()
    {
        QFETCH(QByteArray, xml);

        const auto sections = readList(xml);
        // Every row must fail with InvalidFormat rather than yield an empty list.
        QVERIFY(!sections);
        QCOMPARE(int(sections.error()), int(Pr::Error::InvalidFormat));
    }

    void sectionTitleIsAnAttribute()
    {
        // A <title> child is not read for sections, unlike samples, whose title comes from a child
        // element.
        const auto section = Pr::SampleSection::fromXml("<section><title>T</title></section>");
        QVERIFY(section);
        QVERIFY(section->title.isEmpty());
    }

    // error is -1 for success and otherwise the integer value of Pr::Error. assertion is the
    // soft-assertion text to expect, or empty for none.
    void textOverloads_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("assertion");

        QTest::newRow("sample") << QByteArray(R"(<sample type="script" name="s"/>)") << -1 << QByteArray();
        QTest::newRow("unparsable") << QByteArray("<sample") << 2 << QByteArray();
        QTest::newRow("other element") << QByteArray("<section/>") << 2 << QByteArray("!node.empty()");
        QTest::newRow("bad type") << QByteArray(R"(<sample type="Script"/>)") << 1 << QByteArray("type_re");
    }

    void textOverloads()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, error);
        QFETCH(QByteArray, assertion);

        if (!assertion.isEmpty())
            Fakes::expectSoftAssertion(assertion.constData());
        const auto sample = Pr::Sample::fromXml(xml.constData());
        // Folding success into -1 lets one comparison cover both outcomes.
        QCOMPARE(sample ? -1 : int(sample.error()), error);
        if (sample)
            QCOMPARE(int(sample->type), int(Pr::Sample::Script));
    }

    // When the text holds a sample instead of a section, the section overload raises
    // "!node.empty()" and fails with InvalidFormat.
    void sectionFromTextWithoutASection()
    {
        Fakes::expectSoftAssertion("!node.empty()");
        const auto section = Pr::SampleSection::fromXml("<sample type=\"cpp\"/>");
        QCOMPARE(section ? -1 : int(section.error()), int(Pr::Error::InvalidFormat));
    }

    // Changing only the type keeps two samples equal, while dataPath does take part in the
    // comparison.
    void equalityIgnoresTheType()
    {
        Pr::Sample cpp = sample("a");
        Pr::Sample script = cpp;
        script.type = Pr::Sample::Script;
        QVERIFY(cpp == script);
        script.dataPath = QStringLiteral("d");
        QVERIFY(cpp != script);
    }

    // name is the enumerator name from nameOf, or empty when the key matches no type. Matching is
    // exact and case-sensitive, with no trimming.
    void sampleTypeKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("cpp") << "cpp" << "Cpp";
        QTest::newRow("csharp") << "csharp" << "CSharp";
        QTest::newRow("script") << "script" << "Script";
        QTest::newRow("Cpp") << "Cpp" << QString();
        QTest::newRow("blank cpp") << " cpp" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void sampleTypeKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toSampleType(key)), name);
    }
};

QTEST_GUILESS_MAIN(tst_Samples)
#include "tst_samples.moc"
