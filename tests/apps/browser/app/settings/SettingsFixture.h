/*
 * Declares a test fixture that builds a settings presenter over the same in-memory configuration
 * that every other member reads and writes.
 */
#pragma once

#include <browser/app/settings/SettingsPresenter.h>
#include <fakes/config/ConfigFile.h>
#include <fakes/fs/FileSystem.h>
#include <package/Registries.h>
#include <project/provider/PackageProvider.h>
#include <settings/Settings.h>

#include <memory>

namespace Fakes {

// A settings presenter over the real typed settings, file system service, registries and package
// provider, all on an in-memory configuration.
struct SettingsFixture
{
    // Members are initialized in declaration order, not in the order of this list. config stays
    // declared first and the six registries before packages, because later members take references
    // to earlier ones. Each registry keeps its installed list under its own config key.
    SettingsFixture()
        : fs(config)
        , settings(config)
        , sdks(fs, config, "sdk/installed")
        , addons(fs, config, "addon/installed")
        , demos(fs, config, "demo/installed")
        , assets(fs, config, "asset/installed")
        , samplesPacks(fs, config, "samples_pack/installed")
        , templates(fs, config, "templates/installed")
        , packages(sdks, addons, demos, assets, samplesPacks, templates)
        , presenter(fs, settings, packages)
    {}

    // Tests write, read or reopen this configuration directly to see what the presenter stored.
    ConfigFile config;
    FileSystem fs;
    Sttgs::Settings settings;
    Pk::SdkRegistry sdks;
    Pk::AddonRegistry addons;
    Pk::DemoRegistry demos;
    Pk::AssetRegistry assets;
    Pk::SamplesPackRegistry samplesPacks;
    Pk::TemplateRegistry templates;
    Pr::PackageProvider packages;
    App::SettingsPresenter presenter;
};

} // namespace Fakes
