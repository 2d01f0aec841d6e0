#include "InstalledPackages.h"

namespace Fakes {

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

} // namespace Fakes
