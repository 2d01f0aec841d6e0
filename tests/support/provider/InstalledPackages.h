#pragma once

#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>

#include <package/Registries.h>
#include <project/Sdk.h>
#include <project/provider/PackageProvider.h>

namespace Fakes {

// Empty registries of every package kind over an in-memory configuration, and the package
// provider that reads them. Tests insert the packages they need; folders are real paths.
struct InstalledPackages
{
    InstalledPackages();
    ~InstalledPackages();
    InstalledPackages(const InstalledPackages &) = delete;
    InstalledPackages &operator=(const InstalledPackages &) = delete;

    ConfigFile config;
    FileSystem fs;
    Pk::SdkRegistry sdks;
    Pk::AddonRegistry addons;
    Pk::DemoRegistry demos;
    Pk::AssetRegistry assets;
    Pk::SamplesPackRegistry samplesPacks;
    Pk::TemplateRegistry templates;
    Pr::PackageProvider provider;
};

// An SDK folder, the SDK's path, registered as installed with the SDK's identity.
bool installSdkFolder(InstalledPackages &packages, const Pr::Sdk &sdk);

} // namespace Fakes
