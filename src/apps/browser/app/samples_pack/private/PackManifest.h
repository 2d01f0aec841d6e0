#pragma once

#include <package/SamplesPack.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <tl/expected.hpp>

// What the samples pack page takes from a pack's manifest: the pack, its categories and samples,
// and every path derived from them. Manifests come from SDK folders and downloads, so a derived
// path that would leave its folder is left empty rather than followed.
namespace App::SamplesPack {

struct ManifestSample
{
    QString id;
    QString title;
    QString description;
    QString docsLink;
    QStringList tags;
    // Relative to the project; empty when the manifest names no usable folder.
    QString contentPath;
    QString defaultWorld;
    QString runArgs;
    QString editArgs;
    // The folder whose existence means the sample ships its sources; empty when the ids cannot
    // name one.
    QString sourcesFolder;
};

struct ManifestCategory
{
    QString id;
    QString name;
    // An absolute path inside the pack folder, or empty.
    QString thumbnail;
    QVector<ManifestSample> samples;
};

struct PackManifest
{
    QByteArray name;
    QByteArray version;
    QByteArray os;
    QByteArray id;
    QString title;
    QString description;
    // Only an http or https address with a host; empty otherwise.
    QString repository;
    // An absolute path inside the pack folder, or empty.
    QString cardImage;
    // Document order; a category id given again is read once.
    QVector<ManifestCategory> categories;
    // What the bounds on categories and samples left out, one line each for the log.
    QStringList leftOut;
    // The pack as the package registry reads it: what a project made from it takes.
    Pk::SamplesPack record;
};

enum class ManifestError {
    BadXml,
    BadPack,
};

// Reads a manifest held in bytes; folder is the absolute folder that holds the pack.
tl::expected<PackManifest, ManifestError> readPackManifest(const QByteArray &bytes,
                                                           const QString &folder);

// The warning for a manifest at path that gave no pack.
QString manifestWarning(ManifestError error, const QString &path);

} // namespace App::SamplesPack
