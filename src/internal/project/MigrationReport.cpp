/*
 * Equality for migration logs and reports, and their registration as meta types.
 */
#include "MigrationReport.h"

namespace Pr {

bool operator==(const MigrationLog &lhs, const MigrationLog &rhs)
{
    return lhs.kind == rhs.kind && lhs.path == rhs.path;
}

bool operator!=(const MigrationLog &lhs, const MigrationLog &rhs)
{
    return !(lhs == rhs);
}

bool operator==(const MigrationReport &lhs, const MigrationReport &rhs)
{
    return lhs.errors == rhs.errors && lhs.logs == rhs.logs && lhs.failed == rhs.failed;
}

bool operator!=(const MigrationReport &lhs, const MigrationReport &rhs)
{
    return !(lhs == rhs);
}

int registerMigrationMetaTypes()
{
    // Sums the two type ids only to run both registrations in one call; the sum itself carries no
    // meaning.
    return qRegisterMetaType<MigrationLog>() + qRegisterMetaType<MigrationReport>();
}

} // namespace Pr
