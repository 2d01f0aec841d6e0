/*
 * Turns a parsed package manifest into the record of its kind. Each reader wraps the document
 * element in a ManifestNode and copies named child values into fields; ids are made by joining
 * fields such as name, version and os. Add-ons and assets share readAddonFields, which shares
 * readCatalogueFields with demos. toSdk, toDemo and toTool check the "resource" field first and
 * return WrongResource without filling the record; toSdk also fails on an unknown edition or type,
 * while the other readers never fail. Only the path overload of toSamplesPack reads a file, and it
 * passes the parsed document on to the document overload.
 */
#include "Parse.h"

#include <package/private/ManifestNode.h>
#include <package/private/Names.h>
#include <project/SdkKeys.h>

#include <QFile>

namespace Pk::Private {

namespace {

ManifestNode rootOf(const pugi::xml_document &doc)
{
    return ManifestNode(doc.document_element());
}

// The fields that add-on, asset and demo manifests write alike.
template <typename Record>
void readCatalogueFields(const ManifestNode &root, Record &record)
{
    const QByteArray name = root.bytes("name");
    const QByteArray os = root.bytes("os");
    record.version = root.bytes("version");
    // The parts are joined with no separator, so name "core", version "2.1" and os "win" give the
    // id "core2.1win".
    record.id = name + record.version + os;
    record.name = QString::fromUtf8(name);
    record.osType = Utils::osTypeFromString(os);
    // The "image" children of "images" form the gallery; the card picture is a separate
    // "card_image" child of the same node.
    record.images = root.urlList("images", "image");
    record.dependencies = root.commaList("dependency");
    record.title = root.text("title");
    record.description = root.text("description");
    record.features = root.text("features");
    record.requirements = root.text("requirements");
}

template <typename Record>
Record readAddonFields(const pugi::xml_document &doc)
{
    const ManifestNode root = rootOf(doc);
    Record record;
    readCatalogueFields(root, record);
    record.externPlugin = root.bytes("extern_plugin");
    // Empty when "images" has no "card_image"; the thumbnail then is empty too.
    record.cardImage = root.child("images").url("card_image");
    // Add-on manifests carry one picture for the card and the thumbnail.
    record.thumbImage = record.cardImage;
    return record;
}

} // namespace

Result<Sdk> toSdk(const pugi::xml_document &doc)
{
    const ManifestNode root = rootOf(doc);
    Sdk sdk;
    sdk.resource = root.bytes("resource");
    if (sdk.resource != "sdk")
        return tl::make_unexpected(Error::WrongResource);

    const QByteArray editionText = root.bytes("edition");
    const QByteArray typeText = root.bytes("type");
    const auto edition = Pr::toEdition(editionText);
    const auto type = Pr::toSdkType(typeText);
    // Both lookups must succeed, because the optionals are dereferenced below without another
    // check.
    if (!edition || !type)
        return tl::make_unexpected(Error::UnknownEditionOrType);

    sdk.internalId = root.bytes("internal_id");
    sdk.version = root.bytes("version");
    // Unlike the other kinds, the SDK id has a dash between its parts: internal id "x" and version
    // "1.2" give "x-1.2".
    sdk.id = sdk.internalId + '-' + sdk.version;
    sdk.productId = root.firstElementBytes("products");
    sdk.edition = *edition;
    sdk.type = *type;
    // Kept as written, not as the keys read back: installed folders are named after them.
    sdk.editionId = editionText + '-' + typeText;
    // Given the raw texts, so a name can be made for any spelling that the edition and type keys
    // accept.
    sdk.name = computeSdkName(typeText, editionText);
    sdk.samplesMetaPath = root.text("samples_meta_path");
    // The cast keeps only the low 16 bits, so a written 70000 becomes 4464.
    sdk.internalVersion = static_cast<quint16>(root.integer("internal_version"));
    sdk.osType = root.os("os");
    return sdk;
}

Result<Addon> toAddon(const pugi::xml_document &doc)
{
    return readAddonFields<Addon>(doc);
}

Result<Asset> toAsset(const pugi::xml_document &doc)
{
    return readAddonFields<Asset>(doc);
}

Result<Demo> toDemo(const pugi::xml_document &doc)
{
    const ManifestNode root = rootOf(doc);
    const QByteArray resource = root.bytes("resource");
    // Both resource values give a Demo; any other value stops the read before a field is filled.
    if (resource != "demo" && resource != "samples_pack")
        return tl::make_unexpected(Error::WrongResource);

    // Read once for both pictures. Demos, unlike add-ons, carry a thumbnail separate from the
    // card.
    const ManifestNode images = root.child("images");
    Demo demo;
    readCatalogueFields(root, demo);
    demo.api = root.commaList("api");
    demo.plugins = root.commaList("plugins");
    demo.products = root.textList("products", "product");
    demo.envPaths = root.textList("env_paths", "env_path");
    demo.command = root.bytes("command");
    demo.args = root.bytes("args");
    demo.defines = root.bytes("defines");
    demo.startingWorld = root.text("starting_world");
    demo.custom_app = root.bytes("custom_app");
    demo.precision = root.bytes("precision");
    demo.runWorkflow = root.bytes("run_workflow");
    demo.projectTemplate = root.text("project_template");
    demo.cardImage = images.url("card_image");
    demo.thumbImage = images.url("thumb");
    return demo;
}

Result<Doc> toDoc(const pugi::xml_document &doc)
{
    const ManifestNode root = rootOf(doc);
    Doc record;
    record.version = root.bytes("version");
    // There is no resource check and no os part: version "3.0" gives "doc3.0".
    record.id = "doc" + record.version;
    record.releaseDate = root.date("release_date");
    return record;
}

Result<Tool> toTool(const pugi::xml_document &doc)
{
    const ManifestNode root = rootOf(doc);
    if (root.bytes("resource") != "tool")
        return tl::make_unexpected(Error::WrongResource);

    // Tools name themselves in "tool_name", not "name"; the "tool_" prefix keeps their ids apart
    // from the catalogue ids built from name, version and os.
    const QByteArray name = root.bytes("tool_name");
    const QByteArray os = root.bytes("os");
    Tool tool;
    tool.version = root.bytes("version");
    tool.id = "tool_" + name + tool.version + os;
    tool.name = QString::fromUtf8(name);
    tool.osType = Utils::osTypeFromString(os);
    tool.title = root.text("title");
    // Only the description is trimmed; the title is kept as written.
    tool.description = root.trimmedText("description");
    tool.documentationUrl = root.url("documentation_url");
    tool.cardImage = root.child("images").url("card_image");
    tool.timestamp = root.int64("timestamp");
    return tool;
}

Result<Browser> toBrowser(const pugi::xml_document &doc)
{
    const ManifestNode root = rootOf(doc);
    const QByteArray os = root.bytes("os");
    Browser browser;
    browser.build = root.bytes("build");
    // The os comes before the build here, e.g. "linux" and "42" give "linux42".
    browser.id = os + browser.build;
    browser.osType = Utils::osTypeFromString(os);
    browser.version = root.bytes("version");
    browser.browserVersion = root.bytes("browser_version");
    browser.package = root.bytes("package");
    browser.resource = root.bytes("resource");
    browser.releaseDate = root.date("release_date");
    browser.notes = root.text("notes");
    return browser;
}

Result<SamplesPack> toSamplesPack(const pugi::xml_document &doc)
{
    // Newer packs nest their fields in "samples_pack" and give the name for the id as its
    // attribute; older ones keep them at the root.
    const pugi::xml_node root = doc.document_element();
    const pugi::xml_node nested = root.child("samples_pack");
    const ManifestNode base(nested ? nested : root);
    // In the nested form the id uses the attribute, while the name field below still reads a
    // "name" child element of the same node.
    const QByteArray packName = nested ? base.attribute("name") : base.bytes("name");

    SamplesPack pack;
    pack.version = base.bytes("version");
    // The os text counts only in the id: the record's osType is set to Cross whatever the manifest
    // says.
    pack.id = makeSamplesPackId(packName, pack.version, base.bytes("os"));
    pack.dependencies = base.commaList("dependency");
    pack.plugins = base.commaList("plugins");
    pack.title = base.text("title");
    pack.name = base.text("name");
    pack.customApp = base.text("custom_app");
    pack.api = base.text("api");
    pack.binType = base.text("bin_type");
    pack.precision = base.text("precision");
    pack.appTemplates = base.text("project_template");
    pack.description = base.text("description");
    pack.cardImage = base.child("images").url("card_image");
    pack.osType = Utils::OsType::Cross;
    return pack;
}

Result<SamplesPack> toSamplesPack(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and one whose read fails give the same error.
    if (!file.open(QIODevice::ReadOnly))
        return tl::make_unexpected(Error::ManifestNotFound);
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return tl::make_unexpected(Error::ManifestNotFound);

    pugi::xml_document doc;
    // The buffer is passed with its byte count, so it does not need a terminating zero; the parse
    // result converts to false on malformed XML.
    if (!doc.load_buffer(content.constData(), static_cast<size_t>(content.size())))
        return tl::make_unexpected(Error::ManifestParseError);
    return toSamplesPack(doc);
}

Template toTemplate(const pugi::xml_document &doc)
{
    const ManifestNode root = rootOf(doc);
    Template templ;
    templ.name = root.text("name");
    templ.categoryName = root.text("topic");
    templ.title = root.text("title");
    templ.description = root.text("description");
    templ.isEmptyTemplate = root.flag("is_empty_template");
    // Kept as plain text, where the other kinds read the card picture as a URL.
    templ.cardImage = root.child("images").text("card_image");
    templ.images = root.textList("images", "image");
    // Products are kept as bytes, unlike demos, which keep them as text.
    templ.products = root.bytesList("products", "product");
    return templ;
}

TemplateVersion toTemplateVersion(const pugi::xml_document &doc)
{
    const ManifestNode root = rootOf(doc);
    const QByteArray name = root.bytes("name");
    const QByteArray version = root.bytes("version");
    const QByteArray os = root.bytes("os");
    TemplateVersion record;
    record.id = "template_" + name + version + os;
    record.name = QString::fromUtf8(name);
    record.version = QString::fromUtf8(version);
    record.os = Utils::osTypeFromString(os);
    record.dependencies = root.commaList("dependency");
    record.api = root.commaList("api");
    record.binariesType = root.commaList("binary_type");
    record.plugins = root.commaList("plugins");
    record.features = root.trimmedText("features");
    record.customApp = root.text("custom_app");
    record.startingWorld = root.text("starting_world");
    record.precision = root.text("precision");
    record.args = root.bytes("args");
    record.uncompressedSize = root.uint64("uncompressed_size");
    // Set unconditionally: a version read from a manifest is taken as available.
    record.isAvailable = true;
    return record;
}

Result<QPair<Template, TemplateVersion>> toTemplateData(const pugi::xml_document &doc)
{
    Template templ = toTemplate(doc);
    TemplateVersion version = toTemplateVersion(doc);
    // The template gets its own copy of the version, and the same version is also returned beside
    // it.
    templ.versions.append(version);
    // Set explicitly to match the one version appended, rather than derived from the list.
    templ.versionsCount = 1;
    return qMakePair(templ, version);
}

} // namespace Pk::Private
