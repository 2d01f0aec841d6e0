/*
 * Converts the web service's catalogue records, whose values all arrive as text, into the package
 * types. Each converter copies the texts and narrows ids, versions and other keys to Latin-1 byte
 * arrays. Numbers, dates, addresses, comma lists and OS tags are read through small helpers that
 * fall back to a default instead of failing. Add-ons and assets share one template because they
 * share AddonFields. A template converts each of its versions in turn and hands each one the
 * template's name.
 */
#include "Catalogue.h"

#include <package/private/Names.h>
#include <project/SdkKeys.h>

#include <QDate>
#include <QUrl>

namespace Pk::Private {

namespace {

// Anything that is not plain decimal digits reads as 0.
quint64 decimal(const QString &text)
{
    // Conversion fails on text that is not a number and on a value past 64 bits, so "12a", "" and
    // an overflowing figure all give 0.
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    return ok ? value : 0;
}

// An empty or malformed date gives an invalid QDate, not an error.
QDate isoDate(const QString &text)
{
    return QDate::fromString(text, Qt::ISODate);
}

QUrl url(const QString &text)
{
    // TolerantMode repairs common mistakes instead of rejecting the text; an empty text gives an
    // empty QUrl.
    return QUrl(text, QUrl::TolerantMode);
}

// An empty entry stays in place as an empty address, so positions match the service's list.
QVector<QUrl> urlList(const QStringList &texts)
{
    QVector<QUrl> urls;
    urls.reserve(texts.size());
    for (const QString &text : texts)
        urls.append(url(text));
    return urls;
}

QStringList commaList(const QString &text)
{
    // SkipEmptyParts drops empty items, so "a,,b," gives [a, b] and an empty text gives an empty
    // list; spaces around items are kept.
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

Utils::OsType osTag(const QString &text)
{
    return Utils::osTypeFromString(text.toLatin1());
}

// Record is Addon or Asset and Source is the matching Rest record, which must have every field
// read here; the catalogue key becomes the id.
template <typename Record, typename Source>
Record toAddonFields(const std::pair<QString, Source> &entry)
{
    const Source &source = entry.second;
    Record record;
    record.id = entry.first.toLatin1();
    record.title = source.title;
    record.name = source.name;
    record.version = source.version.toLatin1();
    record.dependencies = commaList(source.dependency);
    record.description = source.description;
    record.features = source.features;
    record.requirements = source.requirements;
    record.externPlugin = source.externPlugin.toLatin1();
    record.cardImage = url(source.cardImage);
    record.thumbImage = url(source.thumb);
    record.images = urlList(source.images);
    record.uncompressedSize = decimal(source.uncompressedSize);
    record.size = decimal(source.size);
    record.osType = osTag(source.os);
    return record;
}

} // namespace

Sdk toSdk(const std::pair<QString, Rest::Sdk> &entry)
{
    const Rest::Sdk &source = entry.second;
    // Both texts are kept raw: the display name and editionId are built from them, and edition and
    // type are parsed from them.
    const QByteArray editionText = source.edition.toLatin1();
    const QByteArray typeText = source.type.toLatin1();

    Sdk sdk;
    sdk.id = entry.first.toLatin1();
    sdk.internalId = source.internalId.toLatin1();
    // Only the first product is kept; with no products, productId stays empty.
    if (!source.products.isEmpty())
        sdk.productId = source.products.first().toLatin1();
    // The name helper insists on both texts; a record that lacks one simply has no display name.
    if (!typeText.isEmpty() && !editionText.isEmpty())
        sdk.name = computeSdkName(typeText, editionText);
    // Unlike a manifest, the catalogue may list editions and types this build does not know yet:
    // they are still shown, under the defaults.
    sdk.edition = Pr::toEdition(editionText).value_or(Pr::DEFAULT_EDITION);
    sdk.type = Pr::toSdkType(typeText).value_or(Pr::DEFAULT_SDKTYPE);
    sdk.resource = source.resource.toLatin1();
    sdk.version = source.version.toLatin1();
    // As received, blanks and capitals included: installed SDKs are matched by it.
    sdk.editionId = editionText + '-' + typeText;
    sdk.samplesMetaPath = source.samplesMetaPath;
    sdk.uncompressed_size = decimal(source.uncompressedSize);
    sdk.size = decimal(source.size);
    bool ok = false;
    // toUShort fails above 65535 as well as on non-digits, so "70000" gives version 0.
    const ushort internalVersion = source.internalVersion.toUShort(&ok);
    sdk.internalVersion = ok ? internalVersion : 0;
    sdk.osType = osTag(source.os);
    return sdk;
}

Addon toAddon(const std::pair<QString, Rest::Addon> &entry)
{
    return toAddonFields<Addon>(entry);
}

Asset toAsset(const std::pair<QString, Rest::Asset> &entry)
{
    return toAddonFields<Asset>(entry);
}

// products, envPaths and api are not filled from the catalogue and stay empty.
Demo toDemo(const std::pair<QString, Rest::Demo> &entry)
{
    const Rest::Demo &source = entry.second;
    Demo demo;
    demo.id = entry.first.toLatin1();
    demo.title = source.title;
    demo.name = source.name;
    demo.version = source.version.toLatin1();
    demo.description = source.description;
    demo.features = source.features;
    demo.requirements = source.requirements;
    demo.command = source.command.toLatin1();
    demo.args = source.args.toLatin1();
    demo.defines = source.defines.toLatin1();
    demo.startingWorld = QString::fromUtf8(source.startingWorld.toLatin1());
    demo.custom_app = source.customApp.toLatin1();
    demo.precision = source.precision.toLatin1();
    demo.runWorkflow = source.runWorkflow.toLatin1();
    demo.projectTemplate = source.projectTemplate;
    demo.cardImage = url(source.cardImage);
    demo.thumbImage = url(source.thumb);
    // Demos take both their dependency and plugin lists from comma-separated text, with empty
    // items dropped.
    demo.dependencies = commaList(source.dependency);
    demo.plugins = commaList(source.plugins);
    demo.images = urlList(source.images);
    demo.uncompressedSize = decimal(source.uncompressedSize);
    demo.size = decimal(source.size);
    demo.osType = osTag(source.os);
    return demo;
}

// Documentation records carry no OS tag and no title; only the id, date, version and sizes are
// read.
Doc toDoc(const std::pair<QString, Rest::Doc> &entry)
{
    const Rest::Doc &source = entry.second;
    Doc doc;
    doc.id = entry.first.toLatin1();
    doc.releaseDate = isoDate(source.releaseDate);
    doc.version = source.version.toLatin1();
    doc.uncompressedSize = decimal(source.uncompressedSize);
    doc.size = decimal(source.size);
    return doc;
}

// Sample packs read the same fields as add-ons, except features, requirements, the extern plugin,
// thumb and images.
SamplesPack toSamplesPack(const std::pair<QString, Rest::SamplePack> &entry)
{
    const Rest::SamplePack &source = entry.second;
    SamplesPack pack;
    pack.id = entry.first.toLatin1();
    pack.title = source.title;
    pack.name = source.name;
    pack.version = source.version.toLatin1();
    pack.dependencies = commaList(source.dependency);
    pack.description = source.description;
    pack.cardImage = url(source.cardImage);
    pack.uncompressedSize = decimal(source.uncompressedSize);
    pack.size = decimal(source.size);
    pack.osType = osTag(source.os);
    return pack;
}

// Tools take their name from toolName and trim the description; the timestamp is copied as the
// service sent it.
Tool toTool(const std::pair<QString, Rest::Tool> &entry)
{
    const Rest::Tool &source = entry.second;
    Tool tool;
    tool.id = entry.first.toLatin1();
    tool.title = source.title;
    tool.name = source.toolName;
    tool.version = source.version.toLatin1();
    tool.description = source.description.trimmed();
    tool.documentationUrl = url(source.documentationUrl);
    tool.cardImage = url(source.cardImage);
    tool.timestamp = source.timestamp;
    tool.uncompressedSize = decimal(source.uncompressedSize);
    tool.size = decimal(source.size);
    tool.osType = osTag(source.os);
    return tool;
}

// Browser records come without a catalogue key, so the id is the record's own internalId.
Browser toBrowser(const Rest::Browser &source)
{
    Browser browser;
    browser.id = source.internalId.toLatin1();
    browser.name = source.name;
    browser.browserVersion = source.browserVersion.toLatin1();
    browser.build = source.build.toLatin1();
    browser.osType = osTag(source.os);
    browser.package = source.package.toLatin1();
    browser.version = source.version.toLatin1();
    browser.resource = source.resource.toLatin1();
    browser.releaseDate = isoDate(source.releaseDate);
    browser.uncompressedSize = decimal(source.uncompressedSize);
    browser.size = decimal(source.size);
    browser.notes = source.notes;
    return browser;
}

LatestSdk toLatestSdk(const Rest::LatestSdk &source)
{
    LatestSdk latest;
    latest.version = source.version.toLatin1();
    latest.available = source.available;
    latest.devlogUrl = url(source.devlogUrl);
    return latest;
}

// cardImage, images and products are copied without conversion, unlike the URL fields of the other
// records.
Template toTemplate(const Rest::Template &source)
{
    Template templ;
    templ.name = source.name;
    templ.categoryName = source.category;
    templ.title = source.title;
    templ.description = source.description;
    templ.cardImage = source.cardImage;
    templ.images = source.images;
    templ.products = source.products;
    // Versions keep the service's order.
    templ.versions.reserve(source.versions.size());
    for (const Rest::TemplateVersion &version : source.versions)
        templ.versions.append(toTemplateVersion(version, source.name));
    templ.versionsCount = source.versionsCount;
    templ.isEmptyTemplate = source.isEmptyTemplate;
    return templ;
}

// Fields, sizes included, are copied as they are, without the decimal fallback; only os is
// converted.
TemplateVersion toTemplateVersion(const Rest::TemplateVersion &source, QString templateName)
{
    TemplateVersion version;
    version.id = source.id;
    version.name = std::move(templateName);
    version.version = source.version;
    version.os = osTag(source.os);
    version.dependencies = source.dependency;
    version.features = source.features;
    version.customApp = source.customApp;
    version.startingWorld = source.startingWorld;
    version.api = source.api;
    version.precision = source.precision;
    version.binariesType = source.binariesType;
    version.plugins = source.plugins;
    version.uncompressedSize = source.uncompressedSize;
    version.size = source.size;
    version.isAvailable = source.isAvailable;
    return version;
}

} // namespace Pk::Private
