/*
 * Tests readPackManifest, which turns the bytes of a samples pack manifest and the folder they
 * were read from into either a manifest value or an error. The cases cover the pack id's version
 * rule, texts and pictures resolved under that folder, sample values derived when absent, caps on
 * categories and samples with notes of what was left out, rejection of hostile names and paths,
 * and the warning texts. The helpers build manifests from raw fragments: pack wraps children in
 * meta and samples_pack, withSample adds one category holding one sample, repeated makes many
 * copies of an element, and onlySample picks out the single sample. The last two cases check
 * Pk::Private::toSamplesPack, which reads a parsed document into a registry record.
 */
#include <browser/app/samples_pack/private/PackManifest.h>

#include <package/Parse.h>

#include <QTest>

#include <pugixml.hpp>

using namespace App::SamplesPack;

namespace {

// The folder the manifest counts as read from; relative pictures and sources come back under it,
// so "img/card.png" is expected as "/sdk/samples_meta/img/card.png".
const QString FOLDER = QStringLiteral("/sdk/samples_meta");

// The name and the children are pasted in unescaped, so hostile names such as "../x" reach the
// parser exactly as written.
QByteArray pack(const QByteArray &name, const QByteArray &children)
{
    return "<meta><samples_pack name=\"" + name + "\">" + children + "</samples_pack></meta>";
}

// The sample's category_id is the category's own id, so the sample lands in that one category; the
// defaults render and fog give derived paths such as "data/basic/render/fog".
QByteArray withSample(const QByteArray &sampleChildren, const QByteArray &categoryId = "render",
                      const QByteArray &sampleId = "fog")
{
    return pack("basic", "<categories><category id=\"" + categoryId
                             + "\" name=\"Render\" img=\"render.png\"/></categories>"
                               "<samples><sample category_id=\""
                             + categoryId + "\" id=\"" + sampleId + "\" title=\"Fog\">"
                             + sampleChildren + "</sample></samples>");
}

// The element made count times, "%1" in it numbered from 0.
QByteArray repeated(const char *element, int count)
{
    QByteArray bytes;
    // Each copy replaces "%1" with its index, so a count of 3 over "c%1" gives c0, c1 and c2.
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(element).replace("%1", QByteArray::number(i));
    return bytes;
}

// Gives a default ManifestSample unless the manifest parsed to exactly one category holding
// exactly one sample, so the callers' comparisons fail rather than index into an empty list.
ManifestSample onlySample(const QByteArray &bytes)
{
    const auto manifest = readPackManifest(bytes, FOLDER);
    if (!manifest || manifest->categories.size() != 1
        || manifest->categories.first().samples.size() != 1)
        return {};
    return manifest->categories.first().samples.first();
}

} // namespace

class tst_PackManifest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From 2.21 on an underscore follows "samples_pack"; "2.20.1" gives
    // "samples_packbasic2.20.1linux" and "2.21" gives "samples_pack_basic2.21linux". Empty and
    // malformed versions are expected to take the newer form.
    void packIdsFollowTheVersionRule_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("id");
        QTest::newRow("before 2.21") << QByteArray("2.20.1") << QByteArray("samples_packbasic2.20.1linux");
        QTest::newRow("2.21") << QByteArray("2.21") << QByteArray("samples_pack_basic2.21linux");
        QTest::newRow("2.21.0.1") << QByteArray("2.21.0.1") << QByteArray("samples_pack_basic2.21.0.1linux");
        QTest::newRow("empty") << QByteArray() << QByteArray("samples_pack_basiclinux");
        QTest::newRow("malformed") << QByteArray("abc") << QByteArray("samples_pack_basicabclinux");
    }

    void packIdsFollowTheVersionRule()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, id);
        // The id joins the pack's name attribute, the version element and the os element.
        const auto manifest =
            readPackManifest(pack("basic", "<version>" + version + "</version><os>linux</os>"), FOLDER);
        QVERIFY(manifest);
        QCOMPARE(manifest->id, id);
        // The version is kept as written, including the empty and the malformed ones.
        QCOMPARE(manifest->version, version);
    }

    void packTextsAndPathsAreRead()
    {
        // "./render.png" is expected normalised to FOLDER + "/render.png"; a category with no img
        // gets an empty thumbnail, and one with no samples gets an empty list.
        const auto manifest = readPackManifest(
            pack("basic", "<title>Basics</title><description>About</description>"
                          "<git_repo>https://example.org/r</git_repo>"
                          "<images><card_image>img/card.png</card_image></images>"
                          "<categories><category id=\"render\" name=\"Render\" img=\"./render.png\"/>"
                          "<category id=\"empty\" name=\"Empty\"/></categories>"),
            FOLDER);
        QVERIFY(manifest);
        QCOMPARE(manifest->title, QStringLiteral("Basics"));
        QCOMPARE(manifest->description, QStringLiteral("About"));
        QCOMPARE(manifest->repository, QStringLiteral("https://example.org/r"));
        QCOMPARE(manifest->cardImage, FOLDER + QStringLiteral("/img/card.png"));
        QCOMPARE(manifest->categories.size(), 2);
        QCOMPARE(manifest->categories.at(0).thumbnail, FOLDER + QStringLiteral("/render.png"));
        QCOMPARE(manifest->categories.at(1).thumbnail, QString());
        QVERIFY(manifest->categories.at(1).samples.isEmpty());
    }

    void derivedValuesOfASample()
    {
        // With no content, world, exec or edit given, the content path is "data/" + pack + "/" +
        // category + "/" + sample, the world is that path + "/" + sample + ".world", both argument
        // strings are a bare "-", and the sources lie under FOLDER + "/source". sdk_desc becomes
        // the description, and tags keep document order.
        const ManifestSample sample = onlySample(withSample(
            "<sdk_desc>Thick</sdk_desc><link_docs>https://d</link_docs>"
            "<tags><tag>b</tag><tag>a</tag></tags>"));
        QCOMPARE(sample.title, QStringLiteral("Fog"));
        QCOMPARE(sample.description, QStringLiteral("Thick"));
        QCOMPARE(sample.docsLink, QStringLiteral("https://d"));
        QCOMPARE(sample.tags, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
        QCOMPARE(sample.contentPath, QStringLiteral("data/basic/render/fog"));
        QCOMPARE(sample.defaultWorld, QStringLiteral("data/basic/render/fog/fog.world"));
        QCOMPARE(sample.runArgs, QStringLiteral("-"));
        QCOMPARE(sample.editArgs, QStringLiteral("-"));
        QCOMPARE(sample.sourcesFolder, FOLDER + QStringLiteral("/source/render/fog"));
    }

    void givenValuesOfASample()
    {
        // Given values are taken as written: the world is not joined onto the content path, and
        // the exec and edit texts are prefixed with "-".
        const ManifestSample sample = onlySample(withSample(
            "<content>data/mine</content><world_name>w.world</world_name>"
            "<exec>console_command foo</exec><edit>x</edit>"));
        QCOMPARE(sample.contentPath, QStringLiteral("data/mine"));
        QCOMPARE(sample.defaultWorld, QStringLiteral("w.world"));
        QCOMPARE(sample.runArgs, QStringLiteral("-console_command foo"));
        QCOMPARE(sample.editArgs, QStringLiteral("-x"));
    }

    void samplesOfNoCategoryAreShownNowhere()
    {
        // Category ids match case-sensitively, so the sample in "A" belongs to no category and is
        // dropped while "t" is kept in "a".
        const auto manifest = readPackManifest(
            pack("basic", "<categories><category id=\"a\"/></categories>"
                          "<samples><sample category_id=\"A\" id=\"s\"/>"
                          "<sample category_id=\"a\" id=\"t\"/></samples>"),
            FOLDER);
        QVERIFY(manifest);
        QCOMPARE(manifest->categories.first().samples.size(), 1);
        QCOMPARE(manifest->categories.first().samples.first().id, QStringLiteral("t"));
    }

    // Each category used to take every sample of its id, so that repeated ids multiplied the rows.
    void categoriesAndSamplesAreBounded_data()
    {
        // The columns are the manifest's children, the expected sample count of each category in
        // order, and the expected leftOut notes.
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<QVector<int>>("perCategory");
        QTest::addColumn<QStringList>("notes");
        // Samples go to their own category in document order, so a holds 1 and b holds 2. In the
        // 150-copy row the repeated ids merge into the first category, which takes all 150 samples
        // and notes 149 categories left out.
        QTest::newRow("distinct ids")
            << QByteArray("<categories><category id=\"a\"/><category id=\"b\"/></categories><samples>"
                          "<sample category_id=\"b\" id=\"1\"/><sample category_id=\"a\" id=\"2\"/>"
                          "<sample category_id=\"b\" id=\"3\"/></samples>")
            << QVector<int>{1, 2} << QStringList();
        // About 8 KB that made 22,500 sample rows.
        QTest::newRow("one id 150 times")
            << "<categories>" + repeated("<category id=\"c\"/>", 150) + "</categories><samples>"
                   + repeated("<sample category_id=\"c\" id=\"s%1\"/>", 150) + "</samples>"
            << QVector<int>{150}
            << QStringList{"Samples pack categories whose id came before left out: 149"};
        // Categories are capped at 1000, each empty here, with a note counting the one left out.
        QTest::newRow("1,001 categories")
            << "<categories>" + repeated("<category id=\"c%1\"/>", 1001) + "</categories>"
            << QVector<int>(1000, 0)
            << QStringList{"Samples pack categories past the first 1000 left out: 1"};
        // Samples are capped at 10000, with a note counting the 2 left out.
        QTest::newRow("10,002 samples")
            << "<categories><category id=\"c\"/></categories><samples>"
                   + repeated("<sample category_id=\"c\" id=\"s%1\"/>", 10002) + "</samples>"
            << QVector<int>{10000}
            << QStringList{"Samples pack samples past the first 10000 left out: 2"};
    }

    void categoriesAndSamplesAreBounded()
    {
        QFETCH(QByteArray, children);
        QFETCH(QVector<int>, perCategory);
        QFETCH(QStringList, notes);
        // A title placed before the children checks that the caps leave the rest of the pack read.
        const auto manifest = readPackManifest(pack("basic", "<title>Kept</title>" + children), FOLDER);
        QVERIFY(manifest);
        QVector<int> counts;
        for (const ManifestCategory &category : manifest->categories)
            counts << category.samples.size();
        QCOMPARE(counts, perCategory);
        // leftOut holds one text per cap that was hit, and is empty when nothing was dropped.
        QCOMPARE(manifest->leftOut, notes);
        QCOMPARE(manifest->title, QStringLiteral("Kept"));
    }

    void aRepeatedCategoryKeepsItsFirstName()
    {
        // A repeated category id keeps the first occurrence's name and place; the later copy adds
        // no category, so two remain and "First" holds the sample.
        const auto manifest = readPackManifest(
            pack("basic", "<categories><category id=\"c\" name=\"First\"/><category id=\"d\"/>"
                          "<category id=\"c\" name=\"Second\"/></categories>"
                          "<samples><sample category_id=\"c\" id=\"s\"/></samples>"),
            FOLDER);
        QVERIFY(manifest);
        QCOMPARE(manifest->categories.size(), 2);
        QCOMPARE(manifest->categories.first().name, QStringLiteral("First"));
        QCOMPARE(manifest->categories.first().samples.size(), 1);
    }

    // Names that are not one path component (leaving, with a slash or backslash, or empty), a
    // missing samples_pack, and an os or version carrying NUL or control characters or equal to
    // ".." all give BadPack; truncated XML gives BadXml.
    void hostilePacksGiveNoRow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        const int badPack = int(ManifestError::BadPack);
        QTest::newRow("name leaves") << pack("../x", "") << badPack;
        QTest::newRow("name with slash") << pack("a/b", "") << badPack;
        QTest::newRow("name with backslash") << pack("a\\b", "") << badPack;
        QTest::newRow("empty name") << pack("", "") << badPack;
        QTest::newRow("no samples_pack") << QByteArray("<meta/>") << badPack;
        QTest::newRow("os with NUL reference") << pack("a", "<os>li&#0;nux</os>") << badPack;
        // The explicit length 15 keeps the NUL byte inside the array instead of ending the literal
        // there.
        QTest::newRow("os with NUL byte") << pack("a", QByteArray("<os>li\0nux</os>", 15)) << badPack;
        QTest::newRow("version with control") << pack("a", "<version>1&#1;</version>") << badPack;
        QTest::newRow("version dot dot") << pack("a", "<version>..</version>") << badPack;
        QTest::newRow("not xml") << QByteArray("<meta><samples_pack") << int(ManifestError::BadXml);
    }

    void hostilePacksGiveNoRow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        // On failure the result tests false and error() gives the reason.
        const auto manifest = readPackManifest(bytes, FOLDER);
        QVERIFY(!manifest);
        QCOMPARE(int(manifest.error()), error);
    }

    void warningsNameTheManifest()
    {
        // The warning names the manifest's path in parentheses after the reason's text.
        QCOMPARE(manifestWarning(ManifestError::BadPack, QStringLiteral("/s/a.sample")),
                 QStringLiteral("Couldn't import samples: bad samples pack (/s/a.sample)"));
        QCOMPARE(manifestWarning(ManifestError::BadXml, QStringLiteral("/s/a.sample")),
                 QStringLiteral("Couldn't import samples: bad xml scheme (/s/a.sample)"));
    }

    // Paths that leave the folder, even after first entering a subfolder, and absolute paths are
    // dropped to empty for both the card image and the category thumbnail, while the pack itself
    // is still read.
    void picturesOutsideThePackFolderAreDropped_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("up") << QByteArray("../../etc/x.png");
        QTest::newRow("up after a folder") << QByteArray("img/../../x.png");
        QTest::newRow("absolute") << QByteArray("/etc/x.png");
    }

    void picturesOutsideThePackFolderAreDropped()
    {
        QFETCH(QByteArray, path);
        const auto manifest = readPackManifest(
            pack("a", "<images><card_image>" + path + "</card_image></images>"
                      "<categories><category id=\"c\" img=\"" + path + "\"/></categories>"),
            FOLDER);
        QVERIFY(manifest);
        QCOMPARE(manifest->cardImage, QString());
        QCOMPARE(manifest->categories.first().thumbnail, QString());
    }

    void contentOutsideTheProjectIsDropped_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("up") << QByteArray("../../x");
        QTest::newRow("absolute") << QByteArray("/x");
    }

    // Content leaving the project or given as absolute empties both the content path and the
    // world, but the sample is kept under its id.
    void contentOutsideTheProjectIsDropped()
    {
        QFETCH(QByteArray, content);
        const ManifestSample sample = onlySample(withSample("<content>" + content + "</content>"));
        QCOMPARE(sample.id, QStringLiteral("fog"));
        QCOMPARE(sample.contentPath, QString());
        QCOMPARE(sample.defaultWorld, QString());
    }

    void idsThatAreNoPathComponentGiveNoPaths_data()
    {
        QTest::addColumn<QByteArray>("categoryId");
        QTest::addColumn<QByteArray>("sampleId");
        QTest::newRow("category with slash") << QByteArray("a/b") << QByteArray("fog");
        QTest::newRow("sample leaves") << QByteArray("render") << QByteArray("..");
    }

    // An id that is not a single path component keeps the sample but empties every path derived
    // from it.
    void idsThatAreNoPathComponentGiveNoPaths()
    {
        QFETCH(QByteArray, categoryId);
        QFETCH(QByteArray, sampleId);
        const ManifestSample sample = onlySample(withSample("", categoryId, sampleId));
        QCOMPARE(sample.id, QString::fromUtf8(sampleId));
        QCOMPARE(sample.sourcesFolder, QString());
        QCOMPARE(sample.contentPath, QString());
        QCOMPARE(sample.defaultWorld, QString());
    }

    void repositoryIsOnlyAWebAddress_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("kept");
        QTest::newRow("file") << QByteArray("file:///etc") << QString();
        QTest::newRow("script") << QByteArray("javascript:x") << QString();
        QTest::newRow("ftp") << QByteArray("ftp://h") << QString();
        QTest::newRow("no host") << QByteArray("https://") << QString();
        QTest::newRow("https") << QByteArray("https://example.org/r")
                               << QStringLiteral("https://example.org/r");
        QTest::newRow("http") << QByteArray("http://h/r") << QStringLiteral("http://h/r");
    }

    void repositoryIsOnlyAWebAddress()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, kept);
        const auto manifest = readPackManifest(pack("a", "<git_repo>" + address + "</git_repo>"), FOLDER);
        QVERIFY(manifest);
        QCOMPARE(manifest->repository, kept);
    }

    // The folder import reads the same format into the registry's record.
    void recordSplitsDependencies()
    {
        // The dependency text is split on commas, trimmed, and empty pieces are dropped: "a, b,,c
        // " gives a, b and c.
        pugi::xml_document document;
        QVERIFY(document.load_string(
            "<meta><samples_pack name=\"n\"><dependency>a, b,,c </dependency></samples_pack></meta>"));
        const auto record = Pk::Private::toSamplesPack(document);
        QVERIFY(record);
        QCOMPARE(record->dependencies,
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    }

    void recordWithoutSamplesPackReadsTheRoot()
    {
        pugi::xml_document document;
        // With no samples_pack element the fields come from the root's children; 2.19 is before
        // 2.21, so the id has no underscore.
        QVERIFY(document.load_string(
            "<manifest><name>basic</name><version>2.19</version><os>linux</os>"
            "<title>T</title></manifest>"));
        const auto record = Pk::Private::toSamplesPack(document);
        QVERIFY(record);
        QCOMPARE(record->id, QByteArray("samples_packbasic2.19linux"));
        QCOMPARE(record->name, QStringLiteral("basic"));
        QCOMPARE(record->title, QStringLiteral("T"));
    }
};

QTEST_GUILESS_MAIN(tst_PackManifest)
#include "tst_packmanifest.moc"
