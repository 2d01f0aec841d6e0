/*
 * Chooses a user's batch folder under "statistics". It refuses users who do not ask for
 * statistics, and logins that would not name exactly one folder below that root.
 */
#include "StorageFolder.h"

#include "Logging.h"

#include <fs/Utils.h>
#include <package/PathComponent.h>
#include <session/User.h>

#include <QDir>

namespace Statistics {

tl::optional<QString> storageFolderFor(const Cr::User &user, const QString &appDataDir)
{
    if (!user.isGetStatisticOnline)
        return tl::nullopt;
    const QString root = QDir::cleanPath(Fs::join(appDataDir, QStringLiteral("statistics")));
    const QString folder = QDir::cleanPath(Fs::join(root, user.login));
    // Cleaning collapses "..", so a login such as ".." would otherwise lead out of root.
    if (!Pk::isSafePathComponent(user.login) || Fs::getPath(folder) != root) {
        qCWarning(log_cat) << "No statistics for a login that cannot name a folder:" << user.login;
        return tl::nullopt;
    }
    return folder;
}

} // namespace Statistics
