#pragma once

#include <tl/optional.hpp>

#include <QString>

namespace Cr {
class User;
}

namespace Statistics {

// The folder of the user's batches, "<appDataDir>/statistics/<login>", or nothing when no
// statistics are kept for the user: the account does not ask for them, or its login cannot
// name exactly one folder directly below "statistics" (which gets a warning).
tl::optional<QString> storageFolderFor(const Cr::User &user, const QString &appDataDir);

} // namespace Statistics
