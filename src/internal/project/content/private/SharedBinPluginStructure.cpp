/*
 * Lists a plugin's copies for SDKs whose plugin libraries lie loose in shared folders. getSpecs
 * adds the plugin's binaries, and adds them once more when an editor plugin exists. It then adds
 * the vendor files from the first VENDOR_ROWS row naming the plugin, then Kinect's NuiDatabase
 * folder. Binaries come from the plugin's folder, else the SDK's lib path; each vendor file comes
 * from the first of four places that has it. Every source is a full path within the SDK, and every
 * destination lies under the plugin's relative folder.
 */
#include "PluginStructure.h"

#include <project/PluginRules.h>
#include <project/SdkLayout.h>

#include <fs/Utils.h>
#include <utils/Host.h>

namespace Pr::Private {
namespace {

// The last generation whose DIS connector libraries carry the version in their names.
constexpr quint16 LAST_VERSIONED_KDIS_VERSION = 48;

// With sharedLibrary set, the name is a base that the host turns into its shared-library file
// name; otherwise it is the file name as written.
struct VendorFile
{
    const char *name;
    bool sharedLibrary;
};

// Outside vendors' run-time files per plugin, in the order they are sought.
struct VendorRow
{
    // Several plugin names may share one row.
    std::initializer_list<const char *> plugins;
    Qt::CaseSensitivity comparison;
    std::initializer_list<VendorFile> files;
};

// vendorRow takes the first row with a matching name, and a row's files are copied in the order
// listed.
const VendorRow VENDOR_ROWS[] = {
    {{"Steam"},
     Qt::CaseInsensitive,
     {{"steam_appid.txt", false}, {"steam_api", true}, {"sdkencryptedappticket", true}}},
    {{"LeapMotion"}, Qt::CaseInsensitive, {{"Leap.dll", false}}},
    {{"Kinect"}, Qt::CaseSensitive, {{"Kinect20.Face.dll", false}}},
    {{"AppVive", "Vive", "OpenVR"}, Qt::CaseSensitive, {{"openvr_api", true}}},
    {{"AppVarjo", "Varjo"}, Qt::CaseSensitive, {{"openvr_api", true}, {"VarjoLib", true}}},
    {{"TeslaSuit"}, Qt::CaseInsensitive, {{"teslasuit.api.dll", false}}},
    {{"AppEasyBlend", "EasyBlend"},
     Qt::CaseSensitive,
     {{"mplEasyBlendSDK.dll", false},
      {"mplEasyBlendSDK64.dll", false},
      {"mplEasyBlendSDKDX1164.dll", false}}},
    // Its files depend on the SDK's generation: see dis_files.
    {{"DISConnector"}, Qt::CaseSensitive, {}},
    {{"HLAConnector"},
     Qt::CaseSensitive,
     {{"HLA", true},
      {"FedTime", true},
      {"CERTI", true},
      {"RTI-NG", true},
      {"libHLA.so.3", false},
      {"libFedTime.so.1", false},
      {"libCERTI.so.3", false},
      {"libRTI-NG.so.1", false}}},
    {{"HLAClient"},
     Qt::CaseInsensitive,
     {{"CERTI.dll", false},
      {"RTI-NG.dll", false},
      {"FedTime.dll", false},
      {"HLA.dll", false},
      {"CERTId.dll", false},
      {"RTI-NGd.dll", false},
      {"FedTimed.dll", false},
      {"HLAd.dll", false}}},
    {{"FMOD"},
     Qt::CaseInsensitive,
     {{"fmod.dll", false},
      {"fmodL.dll", false},
      {"fmodstudio.dll", false},
      {"fmodstudioL.dll", false},
      {"fsbank.dll", false},
      {"libfsbvorbis64.dll", false},
      {"opus.dll", false}}},
    {{"Ultraleap"}, Qt::CaseInsensitive, {{"LeapC.dll", false}}},
};

const VendorRow *vendorRow(QStringView pluginName)
{
    for (const VendorRow &row : VENDOR_ROWS) {
        for (const char *plugin : row.plugins) {
            if (pluginName.compare(QLatin1String(plugin), row.comparison) == 0)
                return &row;
        }
    }
    // No row means the plugin needs no vendor files.
    return nullptr;
}

QStringList vendorFiles(const VendorRow &row, quint16 internalVersion)
{
    // DISConnector is known by its row's first name, and its empty file list is replaced here.
    if (QLatin1String(*row.plugins.begin()) == QLatin1String("DISConnector")) {
        // The bound is inclusive: version 48 gets libkdis.so.0 and version 49 gets libkdis.so;
        // these names are used as written.
        if (internalVersion <= LAST_VERSIONED_KDIS_VERSION)
            return {QStringLiteral("libkdis.so.0"), QStringLiteral("libkdisd.so.0")};
        return {QStringLiteral("libkdis.so"), QStringLiteral("libkdisd.so")};
    }
    QStringList files;
    for (const VendorFile &file : row.files) {
        const QString name = QLatin1String(file.name);
        files << (file.sharedLibrary ? Utils::Host::toSOName(name, {}) : name);
    }
    return files;
}

} // namespace

SharedBinPluginStructure::SharedBinPluginStructure(const Config &config, const Sdk &sdk,
                                                   const Fs::IFileSystem &fs)
    : m_config(config)
    , m_sdk(sdk)
    , m_fs(fs)
{
}

QVector<PluginCopySpec> SharedBinPluginStructure::getSpecs(QStringView pluginName) const
{
    QVector<PluginCopySpec> specs;
    // Both library passes and every vendor file land in this one folder.
    const QString relative = getPluginRelativePath(m_sdk.internalVersion, pluginName);
    append_library_specs(specs, pluginName, relative, false);
    // The editor suffix is empty in these generations: the same copies again, which overwrite
    // the first ones with the same files.
    if (hasBrakmorEditorPlugin(pluginName.toString(), m_sdk, m_config.precision))
        append_library_specs(specs, pluginName, relative, true);

    const VendorRow *row = vendorRow(pluginName);
    // Without a row, only the library copies are returned.
    if (!row)
        return specs;
    for (const QString &file : vendorFiles(*row, m_sdk.internalVersion))
        append_extern_spec(specs, pluginName, relative, file);
    // Compared case-sensitively, as its row is.
    if (pluginName == QLatin1String("Kinect")) {
        const QString database = Fs::join(getPluginPath(m_sdk, pluginName), QStringLiteral("NuiDatabase"));
        // The folder is copied only when the plugin folder has it.
        if (m_fs.isDir(database))
            append_binary_spec(specs, database, Fs::join(relative, QStringLiteral("NuiDatabase")));
    }
    return specs;
}

void SharedBinPluginStructure::append_binary_spec(QVector<PluginCopySpec> &specs,
                                                  const QString &source,
                                                  const QString &destination) const
{
    // The source is a full path inside the SDK, passed together with the SDK root.
    specs.append({CopySource::within(m_sdk.path, source), destination});
}

void SharedBinPluginStructure::append_extern_spec(QVector<PluginCopySpec> &specs,
                                                  QStringView pluginName,
                                                  const QString &relativeFolder,
                                                  const QString &file) const
{
    const QString pluginPath = getPluginPath(m_sdk, pluginName);
    const QString libPath = getLibPath(m_sdk);
    const QString x64 = QStringLiteral("x64");
    // Sought in the plugin folder, then the lib path's x64, then the plugin folder's x64, then the
    // lib path.
    for (const QString &candidate : {Fs::join(pluginPath, file), Fs::join({libPath, x64, file}),
                                     Fs::join({pluginPath, x64, file}), Fs::join(libPath, file)}) {
        if (m_fs.isFile(candidate)) {
            // Wherever it is found, the destination is the bare file name in the relative folder,
            // so an x64 subfolder is dropped.
            append_binary_spec(specs, candidate, Fs::join(relativeFolder, file));
            // The first hit ends the search, so a file present in two places is copied once.
            return;
        }
    }
}

void SharedBinPluginStructure::append_library_specs(QVector<PluginCopySpec> &specs,
                                                    QStringView pluginName,
                                                    const QString &relativeFolder,
                                                    bool editor) const
{
    const quint16 version = m_sdk.internalVersion;
    // The base is the plugin's name for this version plus the suffix for the editor flag.
    const QString base = toBrakmorPluginName(version, pluginName) + getPluginSuffix(version, editor);
    const QString pluginPath = getPluginPath(m_sdk, pluginName);
    for (const QString &name : toBrakmorBinaryNames(base, m_config.precision)) {
        const QString file = Utils::Host::toSOName(name, {});
        const QString inBin = Fs::join(pluginPath, file);
        // The plugin folder is used when the file is there; otherwise the copy points at the lib
        // path, and the destination is the same either way.
        append_binary_spec(specs, m_fs.isFile(inBin) ? inBin : Fs::join(getLibPath(m_sdk), file),
                           Fs::join(relativeFolder, file));
    }
}

} // namespace Pr::Private
