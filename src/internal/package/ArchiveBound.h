#pragma once

#include <rest/ArchiveBound.h>

namespace Pk {

using ArchiveBound = Rest::ArchiveBound;

} // namespace Pk
