/*
 * Answers questions about an installed SDK's abilities. Most answers compare its internal version
 * with the fixed thresholds below, and two compare its version text with 2.18.1. Template and
 * build-system questions test whether the matching SDK folder exists, using paths from SdkLayout.
 * No state is kept between calls, so each answer depends only on its arguments and on the disk at
 * call time.
 */
#include "SdkRules.h"

#include "AppApiKeys.h"
#include "SdkLayout.h"

#include <fs/Utils.h>
#include <utils/Version.h>

#include <QFileInfo>

namespace Pr {

namespace {

// LAST_ constants are inclusive upper bounds and FIRST_ constants inclusive lower bounds: internal
// version 56 still supports DirectX 11 and defaults to Vulkan, while 57 has no DirectX 11.
constexpr quint16 LAST_DIRECTX11_VERSION = 56;
constexpr quint16 FIRST_VS2015_VERSION = 44;
constexpr quint16 LAST_DOTNET_FRAMEWORK_VERSION = 48;
constexpr quint16 FIRST_MODERN_VIDEO_VERSION = 53;
// At 53 modern video apps are both allowed and experimental; from 54 on they are allowed and no
// longer experimental.
constexpr quint16 LAST_EXPERIMENTAL_VIDEO_VERSION = 53;
constexpr quint16 FIRST_DEFAULT_VULKAN_VERSION = 56;
constexpr quint16 FIRST_TESSEL_DOUBLE_VERSION = 53;
constexpr quint16 FIRST_REVEL_DOUBLE_VERSION = 58;
constexpr quint16 FIRST_PLUGIN_FOLDER_VERSION = 54;
constexpr quint16 FIRST_IG_VR_VERSION = 54;
constexpr quint16 FIRST_ALWAYS_INCLUDES_VERSION = 58;

// Templates and IDE folders count only as folders, whatever else may carry their names.
bool isFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

} // namespace

bool supportsOpenGL(const QString &version, Edition)
{
    // versionCompare gives no order for version text it cannot compare, and that counts as
    // supported. Exactly 2.18.1 gives order 0, so it is true here and also passes the version test
    // of supportsCMakeQtBased.
    const auto order = Utils::versionCompare(version, QStringLiteral("2.18.1"),
                                             Utils::VersionCompareMode::WithSuffix);
    return !order || *order <= 0;
}

bool supportsDirectX11(quint16 internalVersion)
{
    return internalVersion <= LAST_DIRECTX11_VERSION;
}

bool supportsVs2015(const Sdk &sdk)
{
    return sdk.internalVersion >= FIRST_VS2015_VERSION;
}

bool supportsDotNetCore(const Sdk &sdk)
{
    // Shares the Visual Studio 2015 threshold, so from 44 to 48 an SDK supports both .NET Core and
    // .NET Framework.
    return sdk.internalVersion >= FIRST_VS2015_VERSION;
}

bool supportsDotNetFramework(const Sdk &sdk)
{
    return sdk.internalVersion <= LAST_DOTNET_FRAMEWORK_VERSION;
}

bool hasDoublePrecision(Edition edition, quint16 internalVersion)
{
    // Tessel has double precision from 53 and Revel from 58; the other three editions always have
    // it. A value outside the switch falls through to false.
    switch (edition) {
    case Edition::Tessel:
        return internalVersion >= FIRST_TESSEL_DOUBLE_VERSION;
    case Edition::Revel:
        return internalVersion >= FIRST_REVEL_DOUBLE_VERSION;
    case Edition::Gantry:
    case Edition::Orrery:
    case Edition::Cairn:
        return true;
    }
    return false;
}

bool allowsModernVideoApps(quint16 internalVersion)
{
    return internalVersion >= FIRST_MODERN_VIDEO_VERSION;
}

bool areModernVideoAppsExperimental(quint16 internalVersion)
{
    return internalVersion <= LAST_EXPERIMENTAL_VIDEO_VERSION;
}

VideoApp getDefaultVideoApp(const Sdk &sdk)
{
    return sdk.internalVersion >= FIRST_DEFAULT_VULKAN_VERSION ? VideoApp::Vulkan
                                                               : VideoApp::OpenGL;
}

bool isEditionCompatibleForUpgrade(Edition edition, SdkType type, Edition targetEdition)
{
    if (edition == targetEdition)
        return true;
    // Apart from keeping the same edition, the only upgrade allowed is a BinPro Tessel SDK to
    // Revel.
    return edition == Edition::Tessel && type == SdkType::BinPro && targetEdition == Edition::Revel;
}

bool isCppOnlyDemo(QStringView id)
{
    return id == QLatin1String("vr_sample");
}

bool needAddingIncludes(const Config &config, const Sdk &sdk)
{
    // From 58 on includes are always added; earlier only for a C++ API or when either plugin is
    // requested.
    return sdk.internalVersion >= FIRST_ALWAYS_INCLUDES_VERSION || isCppApi(config.appApi)
           || config.editorPlugin || config.enginePlugin;
}

bool needAddingLibFolder(const Config &, const Sdk &)
{
    return false;
}

QString formPluginDirectory(const QString &name, const QString &root, quint16 internalVersion)
{
    // Before 54 the bare name is returned: "Foo" stays "Foo" at 53 and is joined under root at 54.
    if (internalVersion < FIRST_PLUGIN_FOLDER_VERSION)
        return name;
    return Fs::join(root, name);
}

AppApi getPluginApiForProjectApi(AppApi)
{
    return AppApi::Cpp_CMake;
}

bool supportsCMakeQtBased(const Sdk &sdk)
{
    const auto order = Utils::versionCompare(sdk.version, QStringLiteral("2.18.1"),
                                             Utils::VersionCompareMode::WithSuffix);
    // Unlike supportsOpenGL, version text that cannot be compared gives false here. The QMake
    // API's main folder must also exist.
    return order && *order >= 0 && isFolder(Private::getAppMainPath(sdk, AppApi::Cpp_QMake));
}

bool hasAppTemplate(const Sdk &sdk, AppTemplate appTemplate)
{
    if (appTemplate == AppTemplate::IgVr) {
        // The combined template has no folder of its own to test, so it recurses into the Vr and
        // Ig checks, each of which takes the folder test below.
        return sdk.internalVersion >= FIRST_IG_VR_VERSION && hasAppTemplate(sdk, AppTemplate::Vr)
               && hasAppTemplate(sdk, AppTemplate::Ig);
    }
    return isFolder(Fs::join(Private::getAppTemplatesPath(sdk),
                             Private::getAppTemplateRelDirPath(appTemplate)));
}

bool hasApi(const Sdk &sdk, AppApi api)
{
    return isFolder(Private::getApiDirPath(sdk, api));
}

} // namespace Pr
