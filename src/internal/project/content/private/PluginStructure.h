#pragma once

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Sdk.h>
#include <project/processing/FileOperations.h>
#include <project/sdkmeta/SdkMetaRecords.h>

#include <fs/IFileSystem.h>

#include <tl/optional.hpp>

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <memory>

// Where a plugin's files lie in an SDK of each generation, and where they go in a project.
namespace Pr::Private {

// One copy: a source, file or folder (the driver looks which when it queues it), that stays in
// the SDK or demo it is copied from, and a destination relative to the project root.
struct PluginCopySpec
{
    CopySource source;
    QString destination;
};

class IPluginStructure
{
public:
    virtual ~IPluginStructure() = default;
    // The plugin's copies in copy order; the name is one path component.
    virtual QVector<PluginCopySpec> getSpecs(QStringView pluginName) const = 0;
};

// What the built-in metadata says of a plugin.
class IPluginMetaProvider
{
public:
    virtual ~IPluginMetaProvider() = default;
    // An empty description, without dependencies, for a plugin the metadata does not know.
    virtual PluginInfo getPlugin(quint16 internalVersion, QStringView pluginName) const = 0;
};

class PluginMetaProvider : public IPluginMetaProvider
{
public:
    PluginInfo getPlugin(quint16 internalVersion, QStringView pluginName) const override;
};

// One folder per plugin and kind: bin/plugins/Brakmor/<name>, data/plugins/Brakmor/<name>, ...
// A demo's folder of a kind replaces the SDK's as a whole.
class FolderPluginStructure : public IPluginStructure
{
public:
    FolderPluginStructure(const Config &config, const Sdk &sdk, const tl::optional<Demo> &demo,
                          const Fs::IFileSystem &fs, const IPluginMetaProvider &metaProvider);

    QVector<PluginCopySpec> getSpecs(QStringView pluginName) const override;

protected:
    virtual QVector<PluginCopySpec> getDataSpecs(QStringView pluginName) const;
    // In the demo when the demo has something there, else in the SDK.
    CopySource resolveSrc(const QString &relative) const;
    const Fs::IFileSystem &fs() const { return m_fs; }
    const Sdk &sdk() const { return m_sdk; }

private:
    QVector<PluginCopySpec> getBinSpecs(QStringView pluginName) const;
    QVector<PluginCopySpec> getDirSpecs(QStringView pluginName) const;
    QVector<PluginCopySpec> getDependencySpecs(QStringView pluginName) const;

    const Config &m_config;
    const Sdk &m_sdk;
    const tl::optional<Demo> &m_demo;
    const Fs::IFileSystem &m_fs;
    const IPluginMetaProvider &m_metaProvider;
};

// As the folder layout, with the plugin's packed data archive data/plugins/Brakmor/<name>.brk
// before its data folder.
class BrkFolderPluginStructure : public FolderPluginStructure
{
public:
    using FolderPluginStructure::FolderPluginStructure;

protected:
    QVector<PluginCopySpec> getDataSpecs(QStringView pluginName) const override;
};

// Up to internal version 53: the plugins' libraries lie loose in the SDK's "bin" or "lib", with
// the outside vendors' run-time files some plugins need beside them.
class SharedBinPluginStructure : public IPluginStructure
{
public:
    SharedBinPluginStructure(const Config &config, const Sdk &sdk, const Fs::IFileSystem &fs);

    QVector<PluginCopySpec> getSpecs(QStringView pluginName) const override;

private:
    void append_binary_spec(QVector<PluginCopySpec> &specs, const QString &source,
                            const QString &destination) const;
    // The vendor file from the first of the four places that has it; nothing when none has.
    void append_extern_spec(QVector<PluginCopySpec> &specs, QStringView pluginName,
                            const QString &relativeFolder, const QString &file) const;
    void append_library_specs(QVector<PluginCopySpec> &specs, QStringView pluginName,
                              const QString &relativeFolder, bool editor) const;

    const Config &m_config;
    const Sdk &m_sdk;
    const Fs::IFileSystem &m_fs;
};

// The layout of the SDK's generation.
std::unique_ptr<IPluginStructure> makePluginStructure(const Config &config, const Sdk &sdk,
                                                      const tl::optional<Demo> &demo,
                                                      const Fs::IFileSystem &fs,
                                                      const IPluginMetaProvider &metaProvider);

// The engine plugin's release and debug names, then the editor plugin's.
QStringList getBrakmorPluginBinaryNames(QStringView pluginName, Precision precision,
                                        quint16 internalVersion);
// The shared-library file names of the other precision's binaries; none for Both.
QStringList getExludeBrakmorPluginBinaryNames(QStringView pluginName, Precision precision,
                                              quint16 internalVersion);
// The precision a wheel's file name gives in its third dash-separated part, if any.
tl::optional<Precision> tryGetFilePrecision(QStringView fileName);
// Keeps an entry (true) unless it is a wheel of the other precision or one of the other
// precision's binaries.
PathFilter makeExcludePredicate(QStringView pluginName, Precision precision,
                                quint16 internalVersion);

} // namespace Pr::Private
