#pragma once

#include <QtGlobal>

namespace Rest {

// How large a package's archive may grow while it downloads. The size that the package's
// catalogue record declares is the bound, and the archive is whole only at that size; a record
// that declares none gets the bound that its install sets, and such a download has no size of its
// own to wait for room for, nor to end at.
struct ArchiveBound
{
    // Implicit: a bound that no record declares.
    ArchiveBound(qint64 bytes = -1, bool declared = false)
        : bytes(bytes)
        , declared(declared)
    {}

    // Negative: none known.
    qint64 bytes;
    // The catalogue record declares `bytes`.
    bool declared;
};

} // namespace Rest
