#pragma once

// What an installed SDK offers a project, by its internal version, version text and edition.

#include <project/Config.h>
#include <project/Enums.h>
#include <project/Sdk.h>

#include <QString>
#include <QStringView>

namespace Pr {

// The edition plays no part; a version text that is no version counts as old enough.
bool supportsOpenGL(const QString &version, Edition edition);
bool supportsDirectX11(quint16 internalVersion);
bool supportsVs2015(const Sdk &sdk);
bool supportsDotNetCore(const Sdk &sdk);
bool supportsDotNetFramework(const Sdk &sdk);
bool hasDoublePrecision(Edition edition, quint16 internalVersion);
// Whether DirectX 12 and Vulkan may be passed to an engine start at all.
bool allowsModernVideoApps(quint16 internalVersion);
// Whether DirectX 12 and Vulkan are still labelled as experimental.
bool areModernVideoAppsExperimental(quint16 internalVersion);
VideoApp getDefaultVideoApp(const Sdk &sdk);
bool isEditionCompatibleForUpgrade(Edition edition, SdkType type, Edition targetEdition);
bool isCppOnlyDemo(QStringView id);
bool needAddingIncludes(const Config &config, const Sdk &sdk);
bool needAddingLibFolder(const Config &config, const Sdk &sdk);
// The folder of a plugin: from the releases that keep plugins in folders of their own, under root.
QString formPluginDirectory(const QString &name, const QString &root, quint16 internalVersion);
// Plugins are built with CMake whatever the project uses.
AppApi getPluginApiForProjectApi(AppApi api);
// The release is 2.18.1 or later and ships the Qt application's main sources.
bool supportsCMakeQtBased(const Sdk &sdk);
// The template's folder exists; the combined IG + VR template needs both and a release that
// combines them.
bool hasAppTemplate(const Sdk &sdk, AppTemplate appTemplate);
// The SDK's folder for the build system exists.
bool hasApi(const Sdk &sdk, AppApi api);

} // namespace Pr
