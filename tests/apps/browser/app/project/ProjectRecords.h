/*
 * Builds fixed Pr::Sdk, Pr::Project and Pr::Config values whose strings are made from a version or
 * an id, so a test can tell records apart by those alone. project() uses sdk() for its default
 * Linux SDK, and its status argument picks which OS slots receive that SDK and whether the Linux
 * slot is marked up to date.
 */
#pragma once

#include <project/Config.h>
#include <project/Project.h>
#include <project/Sdk.h>

#include <QString>

// Small project values for the project page's model tests.
namespace ProjectRecords {

inline Pr::Sdk sdk(const QString &version, Pr::Edition edition = Pr::Edition::Gantry,
                   Pr::SdkType type = Pr::SdkType::Bin, quint16 internalVersion = 56)
{
    Pr::Sdk sdk;
    // The id and path come from the version: "2.19.1" gives id "sdk-2.19.1" and path
    // "/sdks/2.19.1". The name is "SDK" for every value, so two results differ only in version,
    // edition, type and internalVersion.
    sdk.id = QStringLiteral("sdk-%1").arg(version);
    sdk.name = QStringLiteral("SDK");
    sdk.version = version;
    sdk.path = QStringLiteral("/sdks/%1").arg(version);
    sdk.internalVersion = internalVersion;
    sdk.edition = edition;
    sdk.type = type;
    return sdk;
}

// A Linux project on the SDK; status 1 and 3 give it a Windows SDK too, status 2 only that one.
inline Pr::Project project(const QString &id, const Pr::Sdk &linuxSdk = sdk(QStringLiteral("2.19.1")),
                           Pr::CrossOsStatus status = Pr::CrossOsStatus::SingleOs)
{
    Pr::Project project;
    project.id = id;
    project.settings.name = QStringLiteral("name-%1").arg(id);
    project.settings.displayName = QStringLiteral("Display %1").arg(id);
    project.settings.defaultWorld = QStringLiteral("world");
    project.settings.precision = Pr::Precision::Double;
    project.settings.binType = Pr::BinType::Dev;
    // The app API goes only into slot 1 of perOs, whatever the status.
    project.settings.perOs[1] = Pr::PerOsSetting{Pr::AppApi::Cpp_CMake};
    if (status != Pr::CrossOsStatus::OtherOs)
        project.osConfig(Utils::OsType::Linux).sdk = linuxSdk;
    if (status != Pr::CrossOsStatus::SingleOs)
        project.osConfig(Utils::OsType::Win).sdk = linuxSdk;
    // Only CrossOsNeedsUpgrade leaves the Linux slot not up to date. The flag is set even for
    // OtherOs, where that slot has no SDK.
    project.osConfig(Utils::OsType::Linux).upToDate = status != Pr::CrossOsStatus::CrossOsNeedsUpgrade;
    return project;
}

inline Pr::Config config(const QString &id)
{
    Pr::Config config;
    config.id = id;
    config.name = QStringLiteral("name-%1").arg(id);
    config.displayName = QStringLiteral("Display %1").arg(id);
    // GNU Make and Float differ from project()'s CMake and Double.
    config.appApi = Pr::AppApi::Cpp_GnuMake;
    config.precision = Pr::Precision::Float;
    return config;
}

} // namespace ProjectRecords
