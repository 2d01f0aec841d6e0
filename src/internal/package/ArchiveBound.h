#pragma once

#include <QtGlobal>

namespace Pk {

// How large a package's archive may grow while it downloads. The size that the package's
// catalogue record declares is the bound; a record that declares none gets the bound that its
// install sets, and such a download has no size of its own to wait for room for.
struct ArchiveBound
{
    // Negative: none known.
    qint64 bytes = -1;
    // The catalogue record declares `bytes`.
    bool declared = false;
};

} // namespace Pk
