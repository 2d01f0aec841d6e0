#pragma once

// Where things lie inside an installed engine SDK and a project, and how the engine names its
// binaries and plugins. The one place that knows these layouts: every builder, the run options and
// the project rules take their paths and names from here. Nothing here touches the disk except the
// two existence tests and the demo binaries folder. SDK paths are absolute, project paths relative
// to the project folder.

#include <project/Config.h>
#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Sdk.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Pr::Private {

// SDK folders.
QString getBinPath(const Sdk &sdk);
QString getLibPath(const Sdk &sdk);
QString getUtilsPath(const Sdk &sdk);
QString getDataPath(const Sdk &sdk);
QString getIncludePath(const Sdk &sdk);
QString getExternPath(const Sdk &sdk);
QString getAppFeaturesPath(const Sdk &sdk);
// "utils/project"; empty after a soft assertion when the SDK has no path.
QString getAppTemplatesPath(const Sdk &sdk);
// Scripts of the content and of the source migration.
QString getUpgradeContentScriptsPath(const Sdk &sdk);
QString getUpgradeSourceScriptsPath(const Sdk &sdk);

// The SDK's archive packer and its script interpreter.
QString getBrkPath(const Sdk &sdk);
QString getBrsPath(const Sdk &sdk);
// The "development" folder below the SDK's "bin" for development builds, else "bin" itself.
QString getEngineBinPath(const Sdk &sdk, const Config &config);
// The demo's "bin"; with floatFolder set, for SDKs up to internal version 53, its "float" entry
// when there is one.
QString getBinPath(const Demo &demo, quint16 internalVersion, bool floatFolder);

// Application template and IDE folders. A value outside their tables gives a soft assertion and
// an empty path.
QString getAppTemplateRelDirPath(AppTemplate appTemplate);
QString getApiDirPath(const Sdk &sdk, AppApi api);
QString getEmptyTemplateLogicPath(const Sdk &sdk, AppApi api);
QString getAppMainPath(const Sdk &sdk, AppApi api);

// Plugin folders, relative to an SDK or a project. From internal version 54 on every plugin's
// binaries lie in a folder of their own.
QString getPluginRelativeBinPath(quint16 internalVersion, QStringView pluginName);
QString getPluginRelativePath(quint16 internalVersion, QStringView pluginName);
QString getPluginRelativeDataPath(quint16 internalVersion, QStringView pluginName);
QString getPluginRelativeSourcePath(quint16 internalVersion, QStringView pluginName);
QString getPluginRelativeIncludePath(QStringView pluginName);
QString getPluginRelativeLibPath(QStringView pluginName);
QString getPluginRelativeDocsPath(QStringView pluginName);
QString getPluginPath(const Sdk &sdk, QStringView pluginName);
// "editor" or "editor_debug" below "bin" up to internal version 53; empty from 54 on.
QString getEditorPluginSubdir(const Sdk &sdk, bool debug);
// Empty up to internal version 53; "_editorplugin" or "_plugin" from 54 on.
QString getPluginSuffix(quint16 internalVersion, bool editor);
// From internal version 54 on a plugin's files carry the "Brakmor" prefix (letter case counts).
QString toBrakmorPluginName(quint16 internalVersion, QStringView pluginName);
// The folder holding an application template's own build of a plugin; the SDK's plugin folder
// when the template has none.
QString getPluginTemplatePath(const Sdk &sdk, AppTemplate appTemplate, QStringView pluginName);

// Engine binary names, without the system's library or executable decoration: base name,
// "_double" for double precision, "_x64", "d" for the debug build.
QString toBrakmorBinaryName(QStringView baseName, Precision precision, bool debug);
// The release name, then the debug name.
QStringList toBrakmorBinaryNames(QStringView baseName, Precision precision);
QByteArray getPrecisionSuffix(const Config &config);
// The editor plugins every project of the SDK gets.
QStringList getEditorPlugins(const Sdk &sdk);

// A fresh random identifier of 20 to 40 lower-case hexadecimal digits; not a digest of anything.
QByteArray generateRandomSha1();
// The identifier with "guid://" in front, unless it has it already or is empty.
QByteArray guidToFileSystemString(const QByteArray &id);
// Whether anything, file or folder, exists at the path; a relative path counts from the working
// folder. False for an empty path.
bool isFileExists(const QString &path);
bool isDirExists(const QString &path);

} // namespace Pr::Private
