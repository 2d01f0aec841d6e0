#pragma once

#include <project/Config.h>
#include <project/PackageRef.h>

#include <tl/optional.hpp>

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace Pr {
class IPackageLookup;
}

// What add-ons and assets alike bring into a project: binaries, data, sources and their other
// files, each recorded under the package's own tag so that a later configure run can take exactly
// that package's files away. Addons.h and Assets.h name the two kinds.
namespace Pr::Private {

class IProjectProcessingTask;

struct PackageKind
{
    // The tag of a package's files is this followed by its id.
    QString tagPrefix;
    // The package an element of the list holds; nothing, after a soft assertion, for anything else.
    std::function<tl::optional<PackageRef>(const QVariant &data)> read;
    // Its install folder; nothing, after a soft assertion, when it is not installed.
    std::function<tl::optional<QString>(const IPackageLookup &provider, const QString &id)> findPath;
};

// One package per name, the highest version, from the elements of the list that are packages.
QVariantList selectUniquePackages(const QVariantList &packages, const PackageKind &kind);
// The binaries folder ("lib", else "bin") into the project's "bin" and the engine plugin the
// package names, for the Config's precision.
void appendPackageBinariesTasks(IProjectProcessingTask &builder, const Config &config,
                                const QVariantList &packages, const IPackageLookup &provider,
                                const PackageKind &kind);
// "data" (without "guids.db"), "source" and every other file of the package but its manifest and
// ".meta" folder.
void appendPackageContentTasks(IProjectProcessingTask &builder, const Config &config,
                               const QVariantList &packages, const IPackageLookup &provider,
                               const PackageKind &kind);

} // namespace Pr::Private
