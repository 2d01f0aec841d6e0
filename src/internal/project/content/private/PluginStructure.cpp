/*
 * Lists, as copy specs, the files a project takes for one plugin from an SDK or a demo over it,
 * with the layout chosen by the SDK's internal version in makePluginStructure.
 * FolderPluginStructure::getSpecs joins four lists in order: binaries, data, the source, include,
 * lib and docs folders, and the dependencies the metadata names. All but the dependencies are
 * looked up through resolveSrc, which prefers the demo. Binaries are listed file by file through
 * the filter from makeExcludePredicate, which drops the other precision's plugin binaries and
 * wheels. BrkFolderPluginStructure changes only the data list.
 */
#include "PluginStructure.h"

#include <project/SdkLayout.h>
#include <project/sdkmeta/SdkMetaProvider.h>

#include <fs/ConfinedPath.h>
#include <fs/Utils.h>
#include <utils/Host.h>

#include <QFileInfo>
#include <QSet>

namespace Pr::Private {
namespace {

// The generations whose plugin files lie in folders of their own, and those that may pack a
// plugin's data.
constexpr quint16 LAST_SHARED_BIN_VERSION = 53;
constexpr quint16 LAST_UNPACKED_PLUGIN_DATA_VERSION = 58;
const QString PLUGIN_WHEEL_EXT = QStringLiteral("whl");
const QString PLUGIN_DATA_ARCHIVE_EXT = QStringLiteral("brk");

// The destination is the same relative path, so the copy lands at the matching place under the
// project root.
PluginCopySpec specBelow(const QString &root, const QString &relative)
{
    return {CopySource(root, relative), relative};
}

// Whether a link among the listed entries stays in the listed folder, as the folder copies keep
// links. The listing never enters links, so only the entry itself can be one.
bool staysInFolder(const QFileInfo &entry, const QString &folder)
{
    if (!entry.isSymLink())
        return true;
    // The link's path relative to the folder is resolved with its last link followed; the entry
    // stays only when that yields a path.
    return Fs::resolveInsideRoot(folder, Fs::relativeTo(entry.filePath(), folder),
                                 Fs::LastLink::Followed)
        .has_value();
}

// Each condition matches exactly or through its wildcard (Cross, Both, no api). Example: a Cross,
// Float dependency with no api applies to a Float config on any system and never to a Double one.
bool dependencyApplies(const Dependency &dependency, const Config &config)
{
    return (dependency.os == Utils::OsType::Cross || dependency.os == config.os)
           && (dependency.precision == Precision::Both || dependency.precision == config.precision)
           && (!dependency.api || *dependency.api == config.appApi);
}

} // namespace

PluginInfo PluginMetaProvider::getPlugin(quint16 internalVersion, QStringView pluginName) const
{
    return SdkMetaProvider::getPlugin(internalVersion, pluginName.toString());
}

// Only references are kept, so the config, SDK, demo, file system and provider must outlive the
// structure.
FolderPluginStructure::FolderPluginStructure(const Config &config, const Sdk &sdk,
                                             const tl::optional<Demo> &demo,
                                             const Fs::IFileSystem &fs,
                                             const IPluginMetaProvider &metaProvider)
    : m_config(config)
    , m_sdk(sdk)
    , m_demo(demo)
    , m_fs(fs)
    , m_metaProvider(metaProvider)
{
}

QVector<PluginCopySpec> FolderPluginStructure::getSpecs(QStringView pluginName) const
{
    return getBinSpecs(pluginName) + getDataSpecs(pluginName) + getDirSpecs(pluginName)
           + getDependencySpecs(pluginName);
}

CopySource FolderPluginStructure::resolveSrc(const QString &relative) const
{
    // A demo path wins when it holds a folder or a file; otherwise the SDK is chosen even when
    // nothing is there, so callers check the path themselves.
    if (m_demo) {
        const QString path = Fs::join(m_demo->path, relative);
        if (m_fs.isDir(path) || m_fs.isFile(path))
            return CopySource(m_demo->path, relative);
    }
    return CopySource(m_sdk.path, relative);
}

QVector<PluginCopySpec> FolderPluginStructure::getBinSpecs(QStringView pluginName) const
{
    const QString relative = getPluginRelativeBinPath(m_sdk.internalVersion, pluginName);
    const CopySource source = resolveSrc(relative);
    if (!m_fs.isDir(source.path()))
        return {};
    QVector<PluginCopySpec> specs;
    const auto entries = m_fs.getDirsAndFilesRecursive(
        source.path(), makeExcludePredicate(pluginName, m_config.precision, m_sdk.internalVersion));
    for (const QFileInfo &entry : entries) {
        // Folders are skipped because each file gets its own copy.
        if (!entry.isFile() || !staysInFolder(entry, source.path()))
            continue;
        // For relative R and an entry at <source>/x64/a.dll, the destination is R/x64/a.dll, below
        // the same root as the source.
        specs.append(specBelow(source.folder(),
                               Fs::join(relative, Fs::relativeTo(entry.filePath(), source.path()))));
    }
    return specs;
}

QVector<PluginCopySpec> FolderPluginStructure::getDataSpecs(QStringView pluginName) const
{
    const QString relative = getPluginRelativeDataPath(m_sdk.internalVersion, pluginName);
    const CopySource source = resolveSrc(relative);
    if (!m_fs.isDir(source.path()))
        return {};
    return {{source, relative}};
}

QVector<PluginCopySpec> FolderPluginStructure::getDirSpecs(QStringView pluginName) const
{
    QVector<PluginCopySpec> specs;
    for (const QString &relative :
         {getPluginRelativeSourcePath(m_sdk.internalVersion, pluginName),
          getPluginRelativeIncludePath(pluginName), getPluginRelativeLibPath(pluginName),
          getPluginRelativeDocsPath(pluginName)}) {
        // Each folder is resolved on its own, so a demo can supply some and the SDK the rest;
        // missing ones are left out.
        const CopySource source = resolveSrc(relative);
        if (m_fs.isDir(source.path()))
            specs.append({source, relative});
    }
    return specs;
}

QVector<PluginCopySpec> FolderPluginStructure::getDependencySpecs(QStringView pluginName) const
{
    QVector<PluginCopySpec> specs;
    const PluginInfo info = m_metaProvider.getPlugin(m_sdk.internalVersion, pluginName);
    for (const Dependency &dependency : info.dependencies) {
        if (!dependencyApplies(dependency, m_config))
            continue;
        // Dependencies always come from the SDK, never the demo, and one present neither as folder
        // nor as file is skipped.
        const PluginCopySpec spec = specBelow(m_sdk.path, dependency.path);
        if (m_fs.isDir(spec.source.path()) || m_fs.isFile(spec.source.path()))
            specs.append(spec);
    }
    return specs;
}

QVector<PluginCopySpec> BrkFolderPluginStructure::getDataSpecs(QStringView pluginName) const
{
    QVector<PluginCopySpec> specs;
    // The archive is the data folder's path with the "brk" extension; it is added only when it is
    // a file, and the folder copies follow it.
    const QString archive = Fs::appendExtension(
        getPluginRelativeDataPath(sdk().internalVersion, pluginName),
        PLUGIN_DATA_ARCHIVE_EXT);
    const CopySource source = resolveSrc(archive);
    if (fs().isFile(source.path()))
        specs.append({source, archive});
    return specs + FolderPluginStructure::getDataSpecs(pluginName);
}

std::unique_ptr<IPluginStructure> makePluginStructure(const Config &config, const Sdk &sdk,
                                                      const tl::optional<Demo> &demo,
                                                      const Fs::IFileSystem &fs,
                                                      const IPluginMetaProvider &metaProvider)
{
    // The bounds are inclusive: 53 gives the shared-bin layout, 54 to 58 the folder layout, 59 and
    // above the archive one. The shared-bin layout takes no demo or metadata.
    if (sdk.internalVersion <= LAST_SHARED_BIN_VERSION)
        return std::make_unique<SharedBinPluginStructure>(config, sdk, fs);
    if (sdk.internalVersion <= LAST_UNPACKED_PLUGIN_DATA_VERSION)
        return std::make_unique<FolderPluginStructure>(config, sdk, demo, fs, metaProvider);
    return std::make_unique<BrkFolderPluginStructure>(config, sdk, demo, fs, metaProvider);
}

QStringList getBrakmorPluginBinaryNames(QStringView pluginName, Precision precision,
                                        quint16 internalVersion)
{
    const QString base = toBrakmorPluginName(internalVersion, pluginName);
    return toBrakmorBinaryNames(base + QStringLiteral("_plugin"), precision)
           + toBrakmorBinaryNames(base + QStringLiteral("_editorplugin"), precision);
}

QStringList getExludeBrakmorPluginBinaryNames(QStringView pluginName, Precision precision,
                                              quint16 internalVersion)
{
    // Both keeps every binary, so nothing is excluded.
    if (precision == Precision::Both)
        return {};
    const Precision other = precision == Precision::Double ? Precision::Float : Precision::Double;
    QStringList files;
    // Turned into the host's shared-library file names so that they compare with the listed file
    // names.
    for (const QString &name : getBrakmorPluginBinaryNames(pluginName, other, internalVersion))
        files << Utils::Host::toSOName(name, {});
    return files;
}

tl::optional<Precision> tryGetFilePrecision(QStringView fileName)
{
    const auto parts = fileName.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    // At least six dash-separated parts are needed. Example: "pkg-1.0-float-cp-none-any.whl" has
    // six, and its third, "float", gives Float; "pkg-1.0-float.whl" has three and gives nothing.
    if (parts.size() <= 5)
        return tl::nullopt;
    // The test is a case-insensitive substring, float before double, so a part holding both gives
    // Float.
    if (parts[2].contains(QLatin1String("float"), Qt::CaseInsensitive))
        return Precision::Float;
    if (parts[2].contains(QLatin1String("double"), Qt::CaseInsensitive))
        return Precision::Double;
    return tl::nullopt;
}

PathFilter makeExcludePredicate(QStringView pluginName, Precision precision,
                                quint16 internalVersion)
{
    const QStringList names = getExludeBrakmorPluginBinaryNames(pluginName, precision, internalVersion);
    // The excluded names are computed once and captured by value, so the predicate keeps no
    // reference into this call.
    const QSet<QString> excluded(names.cbegin(), names.cend());
    return [excluded, precision](QStringView path) {
        // Only the file name: the folders above it may hold dashes of their own.
        const QString fileName = Fs::getFilename(path);
        // Only wheels are tested for precision; a wheel whose name gives none is judged by the
        // excluded names alone.
        if (Fs::hasExtension(fileName, PLUGIN_WHEEL_EXT)) {
            const tl::optional<Precision> wheel = tryGetFilePrecision(fileName);
            if (wheel && precision != Precision::Both && precision != *wheel)
                return false;
        }
        // Otherwise the entry is kept unless its exact file name is one of the other precision's
        // binaries.
        return !excluded.contains(fileName);
    };
}

} // namespace Pr::Private
