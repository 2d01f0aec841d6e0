/*
 * Turns a manifest's bytes into a PackManifest. readPackManifest first refuses NUL-bearing input
 * and unparsable XML. It then checks the name, version and os parts that build the pack id, and
 * fills titles, links and paths. Finally it hands the samples_pack element to readCategories,
 * which builds the categories first and then attaches each sample to its category through an
 * id-to-index table. Each path taken from the manifest passes through confined or insideFolder, so
 * a path that would climb out of its folder ends up empty. manifestWarning turns the two error
 * kinds into log text.
 */
#include "PackManifest.h"

#include <fs/Utils.h>
#include <package/Parse.h>
#include <package/PathComponent.h>
#include <package/private/ManifestNode.h>
#include <package/private/Names.h>

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <pugixml.hpp>

namespace App::SamplesPack {
namespace {

using Pk::Private::ManifestNode;

// The caps readCategories applies; entries beyond them are counted into leftOut rather than read.
constexpr int MAX_PACK_CATEGORIES = 1000;
constexpr int MAX_PACK_SAMPLES = 10000;

// pugixml ends every value at a NUL, so a NUL in the bytes or as a character reference would cut
// a name short unseen; such a manifest is refused as a whole.
bool holdsNul(const QByteArray &bytes)
{
    // Built once and shared by every call. fromLatin1 maps each byte to one character, so the
    // pattern sees the raw bytes whatever encoding the manifest uses.
    static const QRegularExpression NUL_REFERENCE(QStringLiteral("&#(0+|[xX]0+);"));
    return bytes.contains('\0') || NUL_REFERENCE.match(QString::fromLatin1(bytes)).hasMatch();
}

// The version and OS texts may be missing; the name may not.
bool isSafeIdPart(const QByteArray &text)
{
    // An empty part is let through here without being put to isSafePathComponent.
    return text.isEmpty() || Pk::isSafePathComponent(text);
}

// A relative path that stays inside its folder after cleaning, or empty.
QString confined(const QString &relative)
{
    return Fs::staysBelow(relative) ? relative : QString();
}

// Joins a confined relative path onto folder and cleans the result. For example, folder "/p" and
// "img/a.png" give "/p/img/a.png". An empty or refused relative path gives empty, never folder
// itself.
QString insideFolder(const QString &folder, const QString &relative)
{
    const QString kept = confined(relative);
    return kept.isEmpty() ? QString() : QDir::cleanPath(folder + QLatin1Char('/') + kept);
}

QString webAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return web && !url.host().isEmpty() ? text : QString();
}

// A missing attribute reads as empty, since pugixml's value() gives an empty string for it.
QString attributeText(pugi::xml_node node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// With pack "p", category "c", sample "s" and folder "/sdk/pk", the defaults are contentPath
// "data/p/c/s", defaultWorld "data/p/c/s/s.world" and sourcesFolder "/sdk/pk/source/c/s".
ManifestSample readSample(pugi::xml_node element, const QString &packName,
                          const QString &categoryId, const QString &folder)
{
    const ManifestNode node(element);
    ManifestSample sample;
    sample.id = attributeText(element, "id");
    sample.title = attributeText(element, "title");
    sample.description = node.text("sdk_desc");
    sample.docsLink = node.text("link_docs");
    sample.tags = node.textList("tags", "tag");

    const bool idsAreComponents =
        Pk::isSafePathComponent(categoryId) && Pk::isSafePathComponent(sample.id);
    // An explicit content element wins even when confined refuses it, so an escaping path leaves
    // contentPath empty instead of falling back to the default.
    if (element.child("content"))
        sample.contentPath = confined(node.text("content"));
    else if (idsAreComponents)
        sample.contentPath = QStringList{QStringLiteral("data"), packName, categoryId, sample.id}
                                 .join(QLatin1Char('/'));

    // The default world needs both a content path and an id that is a safe component.
    if (element.child("world_name"))
        sample.defaultWorld = node.text("world_name");
    else if (!sample.contentPath.isEmpty() && Pk::isSafePathComponent(sample.id))
        sample.defaultWorld = sample.contentPath + QLatin1Char('/') + sample.id
                            + QLatin1String(".world");

    // The dash is always added, so a missing exec element gives just "-".
    sample.runArgs = QLatin1Char('-') + node.text("exec");
    sample.editArgs = QLatin1Char('-') + node.text("edit");
    // sourcesFolder stays empty unless both ids are safe components.
    if (idsAreComponents)
        sample.sourcesFolder =
            QDir::cleanPath(folder + QLatin1String("/source/") + categoryId + QLatin1Char('/')
                            + sample.id);
    return sample;
}

// Samples find their category by id in one pass. A category id given again is read once and the
// numbers of categories and samples are bounded, so that a few KB of manifest cannot make millions
// of rows on the GUI thread.
void readCategories(pugi::xml_node pack, const QString &packName, const QString &folder,
                    PackManifest &manifest)
{
    // Holds only the categories that were kept. A sample naming a repeated id therefore joins the
    // first category with that id.
    QHash<QString, int> indexOfId;
    int repeatedIds = 0;
    int pastCategories = 0;
    for (pugi::xml_node element : pack.child("categories").children("category")) {
        ManifestCategory category;
        category.id = attributeText(element, "id");
        // The repeat check runs before the cap check, so a repeat is counted as repeated even once
        // the cap is reached.
        if (indexOfId.contains(category.id)) {
            ++repeatedIds;
            continue;
        }
        if (manifest.categories.size() == MAX_PACK_CATEGORIES) {
            ++pastCategories;
            continue;
        }
        category.name = attributeText(element, "name");
        category.thumbnail = insideFolder(folder, attributeText(element, "img"));
        // The size taken before append is the index the category is about to get.
        indexOfId.insert(category.id, manifest.categories.size());
        manifest.categories.append(std::move(category));
    }

    int samples = 0;
    int pastSamples = 0;
    for (pugi::xml_node element : pack.child("samples").children("sample")) {
        const auto index = indexOfId.constFind(attributeText(element, "category_id"));
        // Samples naming an unknown category, including one dropped by the cap, are skipped
        // without a count in leftOut.
        if (index == indexOfId.cend())
            continue;
        // Only samples that found their category count toward the cap.
        if (samples == MAX_PACK_SAMPLES) {
            ++pastSamples;
            continue;
        }
        ++samples;
        // The categories vector no longer grows at this point, so the reference stays valid for
        // the append below.
        ManifestCategory &category = manifest.categories[*index];
        category.samples.append(readSample(element, packName, category.id, folder));
    }

    // Each kind of loss adds a single line, however many entries it covers.
    if (repeatedIds > 0)
        manifest.leftOut << QStringLiteral("Samples pack categories whose id came before left out: %1")
                                .arg(repeatedIds);
    if (pastCategories > 0)
        manifest.leftOut << QStringLiteral("Samples pack categories past the first %1 left out: %2")
                                .arg(MAX_PACK_CATEGORIES)
                                .arg(pastCategories);
    if (pastSamples > 0)
        manifest.leftOut << QStringLiteral("Samples pack samples past the first %1 left out: %2")
                                .arg(MAX_PACK_SAMPLES)
                                .arg(pastSamples);
}

} // namespace

tl::expected<PackManifest, ManifestError> readPackManifest(const QByteArray &bytes,
                                                           const QString &folder)
{
    // A NUL gives BadPack, not BadXml, and the parser is never run.
    if (holdsNul(bytes))
        return tl::make_unexpected(ManifestError::BadPack);
    pugi::xml_document document;
    if (!document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())))
        return tl::make_unexpected(ManifestError::BadXml);

    const pugi::xml_node pack = document.child("meta").child("samples_pack");
    const ManifestNode node(pack);
    PackManifest manifest;
    manifest.name = node.attribute("name");
    manifest.version = node.bytes("version");
    manifest.os = node.bytes("os");
    // The id parts become folder names and the internal id is split at its first "/".
    if (!Pk::isSafePathComponent(manifest.name) || !isSafeIdPart(manifest.version)
        || !isSafeIdPart(manifest.os))
        return tl::make_unexpected(ManifestError::BadPack);

    // Built only after all three parts passed the checks above.
    manifest.id = Pk::Private::makeSamplesPackId(manifest.name, manifest.version, manifest.os);
    manifest.title = node.text("title");
    manifest.description = node.text("description");
    manifest.repository = webAddress(node.text("git_repo"));
    manifest.cardImage = insideFolder(folder, node.child("images").text("card_image"));
    readCategories(pack, QString::fromUtf8(manifest.name), folder, manifest);
    // When toSamplesPack yields nothing, record keeps its default and the manifest is still
    // returned.
    if (auto record = Pk::Private::toSamplesPack(document))
        manifest.record = std::move(*record);
    return manifest;
}

// BadPack breaks out to the line after the switch, which also answers any value outside the enum.
QString manifestWarning(ManifestError error, const QString &path)
{
    switch (error) {
    case ManifestError::BadXml:
        return QStringLiteral("Couldn't import samples: bad xml scheme (%1)").arg(path);
    case ManifestError::BadPack:
        break;
    }
    return QStringLiteral("Couldn't import samples: bad samples pack (%1)").arg(path);
}

} // namespace App::SamplesPack
