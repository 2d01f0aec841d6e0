#pragma once

#include <package/Addon.h>
#include <package/Browser.h>
#include <package/Demo.h>
#include <package/Doc.h>
#include <package/SamplesPack.h>
#include <package/Sdk.h>
#include <package/Template.h>
#include <package/Tool.h>

// Whether a catalogue record may be offered for installation. Its id becomes a configuration key
// and its package folder is named after its id or its name and version; a record whose values
// cannot each stand as one path component would reach outside the package folders, so it is
// refused, with a warning naming the value.
namespace Pk::Private {

bool isOfferable(const Sdk &sdk);
bool isOfferable(const Addon &addon);
bool isOfferable(const Asset &asset);
bool isOfferable(const Demo &demo);
bool isOfferable(const Doc &doc);
bool isOfferable(const SamplesPack &pack);
bool isOfferable(const Tool &tool);
bool isOfferable(const Browser &browser);
// Only the template's own name: its versions are checked one by one.
bool isOfferable(const Template &templ);
bool isOfferable(const TemplateVersion &version);

} // namespace Pk::Private
