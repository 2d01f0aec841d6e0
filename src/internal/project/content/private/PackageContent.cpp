/*
 * Queues copy tasks on a project-processing task for each installed package: its binaries into
 * "bin" and its data, source and remaining top-level files into the project. Each task is tagged
 * with the kind's tag prefix plus the package id. forEachInstalled reads every list entry through
 * the PackageKind and skips entries that do not read or whose folder is not found. Filters are
 * PathFilter predicates: true copies the entry, false leaves it out. selectUniquePackages narrows
 * a list to one entry per package name beforehand.
 */
#include "PackageContent.h"

#include <project/SdkLayout.h>
#include <project/processing/IProjectProcessingTask.h>

#include <project/Logging.h>

#include <fs/Utils.h>
#include <package/PathComponent.h>
#include <utils/Host.h>
#include <utils/Version.h>

#include <QDir>

#include <memory>

namespace Pr::Private {

namespace {

// Of the sample content, the first-person game part needs the .NET template's code.
const QString SAMPLE_CONTENT_NAME = QStringLiteral("docs_sample_content");
// These are plain-text prefixes, so "data" also leaves out "database.txt" and "source" leaves out
// "sources/...".
const QStringList NOT_REMAINING = {"manifest", "source", "data", ".meta"};

// The name of the folder that directly holds the entry.
QString containingFolderName(QStringView path)
{
    // "a/b/c.dll" gives "b".
    return Fs::getFilename(Fs::getPath(path));
}

// True when the entry's path below the folder begins with one of the prefixes, as plain text.
PathFilter leavingOutPrefixes(const QString &folder, QStringList prefixes)
{
    // The folder is captured as a QDir and the prefixes by move, since the filter outlives this
    // call.
    return [dir = QDir(folder), prefixes = std::move(prefixes)](QStringView path) {
        const QString relative = dir.relativeFilePath(path.toString());
        for (const QString &prefix : prefixes) {
            if (relative.startsWith(prefix))
                return false;
        }
        return true;
    };
}

PathFilter makeCustomFilter(const Config &config, const PackageRef &package, const QString &folder)
{
    // For any API other than Cs_Dnc, the sample package's entries below "data" whose path starts
    // with "fps" are dropped; every other package keeps everything.
    if (config.appApi != AppApi::Cs_Dnc && package.name == SAMPLE_CONTENT_NAME)
        return leavingOutPrefixes(Fs::join(folder, "data"), {QStringLiteral("fps")});
    return [](QStringView) { return true; };
}

// The engine plugin's libraries lie at the top of the install folder. The names of the binaries
// folder's debug symbols, documentation and plugin builds go on the skip list, which is compared
// with folder names only: the files themselves are still copied.
void appendPluginTasks(IProjectProcessingTask &builder, const Config &config,
                       const PackageRef &package, const QString &folder, const QString &source,
                       const QString &tag, QStringList &skipList)
{
    // A refused name copies no plugin libraries and adds no skip names, but the binaries folder is
    // still copied.
    if (!Pk::isSafePathComponent(package.extern_plugin)) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("The engine plugin \"%1\" of the package %2 is not a plain file name: "
                              "its libraries were not copied")
                   .arg(package.extern_plugin, package.id);
        return;
    }
    for (const QString &name : toBrakmorBinaryNames(package.extern_plugin, config.precision)) {
        // Each precision-specific binary name is turned into a file name by Utils::Host::toSOName,
        // then copied from the package's top folder into "bin".
        const QString file = Utils::Host::toSOName(name, {});
        builder.appendCopyBinaryFile(CopySource(folder, file), Fs::join("bin", file), tag);
    }
    const QString pluginPrefix = package.extern_plugin + '_';
    for (const QString &path : Fs::getFiles(source)) {
        const QString name = Fs::getFilename(path);
        // For a plugin "Foo", names such as "Foo_tools" go on the list.
        if (Fs::hasExtension(name, u"pdb") || Fs::hasExtension(name, u"xml")
            || name.startsWith(pluginPrefix)) {
            skipList << name;
        }
    }
}

void appendBinariesTasks(IProjectProcessingTask &builder, const Config &config,
                         const PackageRef &package, const QString &folder, const QString &tag)
{
    // "lib" is preferred; with neither "lib" nor "bin" the package copies no binaries, plugin
    // libraries included.
    QString source = Fs::join(folder, "lib");
    if (!isDirExists(source))
        source = Fs::join(folder, "bin");
    if (!isDirExists(source))
        return;
    QStringList skipList;
    const QString floatFolder = Fs::join(source, "float");
    // Float precision with a "float" folder copies from that folder instead. Otherwise any "float"
    // subfolder is skipped.
    if (config.precision == Precision::Float && isDirExists(floatFolder))
        source = floatFolder;
    else
        skipList << QStringLiteral("float");
    if (!package.extern_plugin.isEmpty())
        appendPluginTasks(builder, config, package, folder, source, tag, skipList);
    // The skip list is captured by copy because the local list ends with this call.
    builder.appendCopyDir(CopySource::within(folder, source), "bin", tag,
                          [skipList](QStringView path) {
                              return !skipList.contains(containingFolderName(path));
                          },
                          false);
}

void appendDataTasks(IProjectProcessingTask &builder, const QString &folder, PathFilter custom,
                     const QString &tag)
{
    if (!isDirExists(Fs::join(folder, "data")))
        return;
    builder.appendCopyDir(CopySource(folder, "data"), "data", tag,
                          [custom = std::move(custom)](QStringView path) {
                              // "guids.db" is left out at any depth before the custom filter is
                              // asked.
                              return Fs::getFilename(path) != QLatin1String("guids.db") && custom(path);
                          },
                          false);
}

void appendCopyOther(IProjectProcessingTask &builder, const QString &folder, const QString &tag)
{
    // Copies the package's top folder into the project's, except for the prefixed entries; data
    // and source get their own tasks.
    builder.appendCopyDir(CopySource(folder, "."),
                          ".", tag, leavingOutPrefixes(folder, NOT_REMAINING), false);
}

// Calls the action with each package of the list that is installed, its folder and its tag.
void forEachInstalled(const QVariantList &packages, const IPackageLookup &provider,
                      const PackageKind &kind,
                      const std::function<void(const PackageRef &, const QString &, const QString &)> &action)
{
    for (const QVariant &data : packages) {
        const tl::optional<PackageRef> package = kind.read(data);
        if (!package)
            continue;
        const tl::optional<QString> folder = kind.findPath(provider, package->id);
        if (!folder)
            continue;
        action(*package, *folder, kind.tagPrefix + package->id);
    }
}

} // namespace

QVariantList selectUniquePackages(const QVariantList &packages, const PackageKind &kind)
{
    QStringList names;
    QHash<QString, std::pair<QString, QVariant>> byName;
    for (const QVariant &data : packages) {
        const tl::optional<PackageRef> package = kind.read(data);
        if (!package)
            continue;
        // Names are recorded in first-seen order, which fixes the output order.
        const auto found = byName.find(package->name);
        if (found == byName.end()) {
            names << package->name;
            byName.insert(package->name, {package->version, data});
            continue;
        }
        // The kept entry is replaced only when comparing the kept version with the new one gives a
        // negative result. An equal or incomparable version (no result) keeps the earlier entry.
        const tl::optional<qint8> order = Utils::versionCompare(found->first, package->version,
                                                                Utils::VersionCompareMode::WithSuffix);
        if (order && *order < 0)
            *found = {package->version, data};
    }
    QVariantList unique;
    for (const QString &name : names)
        unique << byName.value(name).second;
    return unique;
}

void appendPackageBinariesTasks(IProjectProcessingTask &builder, const Config &config,
                                const QVariantList &packages, const IPackageLookup &provider,
                                const PackageKind &kind)
{
    forEachInstalled(packages, provider, kind,
                     [&](const PackageRef &package, const QString &folder, const QString &tag) {
                         appendBinariesTasks(builder, config, package, folder, tag);
                     });
}

void appendPackageContentTasks(IProjectProcessingTask &builder, const Config &config,
                               const QVariantList &packages, const IPackageLookup &provider,
                               const PackageKind &kind)
{
    // Per package, the data task comes first, then source when that folder exists, then the
    // remaining files.
    forEachInstalled(packages, provider, kind,
                     [&](const PackageRef &package, const QString &folder, const QString &tag) {
                         appendDataTasks(builder, folder,
                                         makeCustomFilter(config, package, folder), tag);
                         const QString source = Fs::join(folder, "source");
                         if (isDirExists(source))
                             builder.appendCopyDir(CopySource(folder, "source"),
                                                   "source", tag, [](QStringView) { return true; }, false);
                         appendCopyOther(builder, folder, tag);
                     });
}

} // namespace Pr::Private
