#include "FolderRemovalGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace Pr::Private {

namespace {

// The cleaned path and, when it exists, its resolved form.
QStringList namesOf(const QString &path)
{
    QStringList names{QDir::cleanPath(path)};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty() && canonical != names.first())
        names.append(canonical);
    return names;
}

bool isSameOrAncestor(const QString &folder, const QString &protectedFolder)
{
    return folder == protectedFolder || folder == QLatin1String("/")
           || protectedFolder.startsWith(folder + QLatin1Char('/'));
}

} // namespace

FolderRemovalGuard::FolderRemovalGuard(const Fs::IFileSystem &fs)
{
    const QStringList locations{
        QDir::homePath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
        fs.getDataLocation(),
        fs.getCacheLocation(),
        fs.getDocumentsLocation(),
    };
    for (const QString &location : locations) {
        if (!location.isEmpty())
            m_protected += namesOf(location);
    }
}

bool FolderRemovalGuard::allows(const QString &folder) const
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    const QStringList names = namesOf(folder);
    return std::none_of(names.begin(), names.end(), [this](const QString &name) {
        return std::any_of(m_protected.begin(), m_protected.end(), [&](const QString &kept) {
            return isSameOrAncestor(name, kept);
        });
    });
}

} // namespace Pr::Private
