#pragma once

#include <package/Addon.h>
#include <package/Browser.h>
#include <package/Demo.h>
#include <package/Doc.h>
#include <package/LatestSdk.h>
#include <package/SamplesPack.h>
#include <package/Sdk.h>
#include <package/Template.h>
#include <package/Tool.h>
#include <rest/records/CatalogueRecords.h>
#include <rest/records/TemplateRecords.h>

#include <QString>

#include <utility>

// Package records from the web service's catalogue: the counterparts of the manifest readers.
// They never fail: a value that cannot be read leaves its field at the default, and what is fit to
// be offered is decided afterwards. The pair holds the package id (the catalogue key) and the
// record.
namespace Pk::Private {

Sdk toSdk(const std::pair<QString, Rest::Sdk> &entry);
Addon toAddon(const std::pair<QString, Rest::Addon> &entry);
Asset toAsset(const std::pair<QString, Rest::Asset> &entry);
Demo toDemo(const std::pair<QString, Rest::Demo> &entry);
Doc toDoc(const std::pair<QString, Rest::Doc> &entry);
SamplesPack toSamplesPack(const std::pair<QString, Rest::SamplePack> &entry);
Tool toTool(const std::pair<QString, Rest::Tool> &entry);
Browser toBrowser(const Rest::Browser &browser);
LatestSdk toLatestSdk(const Rest::LatestSdk &latest);
Template toTemplate(const Rest::Template &templ);
// `templateName` is the name of the template the version belongs to.
TemplateVersion toTemplateVersion(const Rest::TemplateVersion &version, QString templateName);

} // namespace Pk::Private
