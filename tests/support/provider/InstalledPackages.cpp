/*
 * Puts every registry over one in-memory file system and configuration, each under its own key,
 * with the provider reading all six registries.
 */
#include "InstalledPackages.h"

#include <package/Sdk.h>

namespace Fakes {

// Members are built in their declared order, so config exists before fs and both exist before the
// registries and the provider that take them.
InstalledPackages::InstalledPackages()
    : fs(config)
    , sdks(fs, config, QStringLiteral("sdk/installed"))
    , addons(fs, config, QStringLiteral("addon/installed"))
    , demos(fs, config, QStringLiteral("demo/installed"))
    , assets(fs, config, QStringLiteral("asset/installed"))
    , samplesPacks(fs, config, QStringLiteral("samples_pack/installed"))
    , templates(fs, config, QStringLiteral("template/installed"))
    , provider(sdks, addons, demos, assets, samplesPacks, templates)
{
}

InstalledPackages::~InstalledPackages() = default;

bool installSdkFolder(InstalledPackages &packages, const Pr::Sdk &fake)
{
    // The result is true only when the registry accepts the entry at the SDK's path.
    Pk::Sdk sdk;
    sdk.id = fake.id.toLatin1();
    sdk.name = fake.name;
    sdk.version = fake.version.toLatin1();
    sdk.internalVersion = fake.internalVersion;
    sdk.edition = fake.edition;
    sdk.type = fake.type;
    return bool(packages.sdks.insert(fake.path, sdk));
}

} // namespace Fakes
