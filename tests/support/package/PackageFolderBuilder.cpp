/*
 * Produces package manifests and installed package folders for tests. packageManifest starts from
 * the defaults of a kind, merges the caller's elements over them by name and prints the result as
 * flat XML under a package root. writePackageFolder creates the folder, lays out the requested
 * entries, writes the manifest and then each picture under ".meta/images", giving up at the first
 * failure.
 */
#include "PackageFolderBuilder.h"

#include <fakes/fs/FileTree.h>

#include <QDir>

#include <algorithm>

namespace Fakes {

namespace {

ManifestElements defaultsOf(PackageKind kind)
{
    // Every kind except a samples pack and a template has a "resource" element naming it.
    switch (kind) {
    case PackageKind::Sdk:
        return {{"resource", "sdk"},       {"internal_id", "tier2_bin_pro_linux"},
                {"version", "2.19.0"},     {"edition", "gantry"},
                {"type", "bin_pro"},       {"internal_version", "56"},
                {"os", "linux"}};
    case PackageKind::Addon:
        return {{"resource", "addon"}, {"name", "addon"}, {"version", "2.19.0"}, {"os", "linux"}};
    case PackageKind::Asset:
        return {{"resource", "asset"}, {"name", "asset"}, {"version", "2.19.0"}, {"os", "linux"}};
    case PackageKind::Demo:
        return {{"resource", "demo"}, {"name", "demo"}, {"version", "1.0.0"}, {"os", "linux"}};
    case PackageKind::Doc:
        return {{"resource", "doc"}, {"version", "2.19.0"}, {"release_date", "2024-06-10"}};
    case PackageKind::Tool:
        return {{"resource", "tool"}, {"tool_name", "tool"}, {"version", "1.0.0"}, {"os", "linux"}};
    case PackageKind::Browser:
        return {{"resource", "browser"}, {"os", "linux"}, {"build", "215"}, {"version", "2.1.5"}};
    case PackageKind::SamplesPack:
        return {{"name", "samples"}, {"version", "2.19.0"}, {"os", "cross"}};
    case PackageKind::Template:
        return {{"name", "template"}, {"version", "1.0.0_1"}, {"os", "linux"}};
    }
    // Reached only for a value outside the enum; the manifest then holds just the caller's
    // elements.
    return {};
}

} // namespace

QByteArray packageManifest(PackageKind kind, const ManifestElements &elements)
{
    ManifestElements all = defaultsOf(kind);
    for (const auto &element : elements) {
        // Linear search by element name, comparing against defaults and previously appended
        // elements alike.
        const auto same = std::find_if(all.begin(), all.end(),
                                       [&](const auto &known) { return known.first == element.first; });
        // For an Addon with {"version","3.0"} and {"title","X"}: version is replaced in its fourth
        // position and title is appended last; a second element of the same name then replaces the
        // first.
        if (same == all.end())
            all.append(element);
        else
            same->second = element.second;
    }
    QByteArray text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<package>\n";
    // Names and contents go in unescaped, so content may carry nested elements or malformed XML as
    // given.
    for (const auto &[name, content] : all)
        text += "  <" + name + '>' + content + "</" + name + ">\n";
    return text + "</package>\n";
}

bool writePackageFolder(const QString &folder, const QByteArray &manifest,
                        const QList<QPair<QString, QByteArray>> &images, const QStringList &entries)
{
    // Short-circuits in order: folder, tree entries, manifest; a failure skips every later write.
    bool written = QDir().mkpath(folder) && makeTree(folder, entries)
                   && writeFile(QDir(folder).filePath(QStringLiteral("manifest")), manifest);
    for (const auto &[path, bytes] : images)
        written = written && writeFile(QDir(folder).filePath(QStringLiteral(".meta/images/") + path), bytes);
    if (!written)
        qWarning("cannot write the package folder %s", qPrintable(folder));
    return written;
}

} // namespace Fakes
