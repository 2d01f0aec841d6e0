/*
 * A package suits this machine when its OS tag is the host's or Cross.
 */
#include "CatalogueList.h"

#include <utils/Host.h>

namespace Pk::Private {

bool isForHost(Utils::OsType os)
{
    return os == Utils::Host::osType() || os == Utils::OsType::Cross;
}

} // namespace Pk::Private
