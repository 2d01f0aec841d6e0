#pragma once

#include <package/Addon.h>
#include <package/Browser.h>
#include <package/Demo.h>
#include <package/Doc.h>
#include <package/Error.h>
#include <package/SamplesPack.h>
#include <package/Sdk.h>
#include <package/Template.h>
#include <package/Tool.h>

#include <QPair>
#include <QString>

#include <pugixml.hpp>

// Readers of the "manifest" file of an installed package folder, one per kind. Each takes the
// parsed document; reading and parsing the file is the caller's.
namespace Pk::Private {

Result<Sdk> toSdk(const pugi::xml_document &doc);
Result<Addon> toAddon(const pugi::xml_document &doc);
Result<Asset> toAsset(const pugi::xml_document &doc);
Result<Demo> toDemo(const pugi::xml_document &doc);
Result<Doc> toDoc(const pugi::xml_document &doc);
Result<Tool> toTool(const pugi::xml_document &doc);
Result<Browser> toBrowser(const pugi::xml_document &doc);
Result<SamplesPack> toSamplesPack(const pugi::xml_document &doc);
Template toTemplate(const pugi::xml_document &doc);
TemplateVersion toTemplateVersion(const pugi::xml_document &doc);
// The template with the one version that the same manifest describes.
Result<QPair<Template, TemplateVersion>> toTemplateData(const pugi::xml_document &doc);

// Loads the manifest itself: ManifestNotFound when the file cannot be read, ManifestParseError
// when it is no well-formed XML document.
Result<SamplesPack> toSamplesPack(const QString &path);

} // namespace Pk::Private
