#pragma once

#include <QString>

namespace Pk {

struct Addon;
struct Asset;
struct Demo;
struct SamplesPack;
struct Sdk;
struct TemplateVersion;
struct Tool;

// The folder name of an installed package and the base name of its downloaded archive. Names and
// versions come from the catalogue: callers check the result with isSafePathComponent before it
// touches the disk.
QString internalName(const Sdk &sdk);
QString internalName(const Addon &addon);
QString internalName(const Demo &demo);
QString internalName(const Asset &asset);
QString internalName(const SamplesPack &pack);
QString internalName(const TemplateVersion &version);
QString internalName(const Tool &tool);

} // namespace Pk
