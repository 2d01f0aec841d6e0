/*
 * Builds the name of a package's folder and archive from its catalogue fields, using QString::arg.
 * Most kinds join name, a kind tag and version; an SDK joins edition, OS, version and type, and
 * drops the version when it is a virtual package.
 */
#include "InternalName.h"

#include <package/Addon.h>
#include <package/Demo.h>
#include <package/SamplesPack.h>
#include <package/Sdk.h>
#include <package/Template.h>
#include <package/Tool.h>
#include <project/SdkKeys.h>
#include <utils/OsType.h>

namespace Pk {

QString internalName(const Sdk &sdk)
{
    const QString edition = Pr::toString(sdk.edition);
    const QString os = QString::fromUtf8(Utils::osTypeToString(sdk.osType));
    const QString type = Pr::toString(sdk.type);
    // An editor-only package is the same for every version of its edition.
    if (isVirtualPackage(sdk))
        return QStringLiteral("%1_%2_%3").arg(edition, os, type);
    // For example, edition E, OS string O, version 2.1 and type T give "E_O_2.1_T".
    return QStringLiteral("%1_%2_%3_%4").arg(edition, os, QString::fromUtf8(sdk.version), type);
}

QString internalName(const Addon &addon)
{
    // The markers are %1 and %3: multi-argument arg fills the lowest-numbered markers in order, so
    // the version still lands in %3, and "foo" with version "1.0" gives "foo_addon_1.0".
    return QStringLiteral("%1_addon_%3").arg(addon.name, QString::fromUtf8(addon.version));
}

QString internalName(const Demo &demo)
{
    return QStringLiteral("%1_demo_%3").arg(demo.name, QString::fromUtf8(demo.version));
}

QString internalName(const Asset &asset)
{
    return QStringLiteral("%1_asset_%3").arg(asset.name, QString::fromUtf8(asset.version));
}

QString internalName(const SamplesPack &pack)
{
    return QStringLiteral("%1_sample_%2").arg(pack.name, QString::fromUtf8(pack.version));
}

QString internalName(const TemplateVersion &version)
{
    // A template version's version is already a QString, so it is not converted from UTF-8.
    return QStringLiteral("%1_template_%2").arg(version.name, version.version);
}

QString internalName(const Tool &tool)
{
    return QStringLiteral("%1_tool_%2").arg(tool.name, QString::fromUtf8(tool.version));
}

} // namespace Pk
