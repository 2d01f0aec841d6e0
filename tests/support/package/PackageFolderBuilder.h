#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Fakes {

enum class PackageKind { Sdk, Addon, Asset, Demo, Doc, Tool, Browser, SamplesPack, Template };

// Child elements of a manifest in order: name and content. The content is written as given, so
// it may hold child elements of its own ("<card_image>card.png</card_image>" for "images").
using ManifestElements = QList<QPair<QByteArray, QByteArray>>;

// The manifest of a package of the kind that the package readers accept, with a name, a version
// and an OS (an SDK: Gantry Pro 2.19.0 for Linux, internal version 56). Each of `elements`
// replaces the default element of its name or is added after them. A samples pack keeps its
// fields at the root, as older packs did.
QByteArray packageManifest(PackageKind kind, const ManifestElements &elements = {});

// A package folder as an installation leaves it: the manifest, each picture (path below
// ".meta/images" and bytes) and `entries` (below the folder, as `makeTree` takes them). False, with a warning, when something cannot be written.
bool writePackageFolder(const QString &folder, const QByteArray &manifest,
                        const QList<QPair<QString, QByteArray>> &images = {},
                        const QStringList &entries = {});

} // namespace Fakes
