/*
 * Decides whether a folder may be removed: the constructor gathers the home folder, the standard
 * config, data, cache and media locations, the file system's own locations and the folders
 * user-dirs.dirs sets, each by cleaned and resolved name; allows refuses any folder whose name
 * equals one of those or lies above one.
 */
#include "FolderRemovalGuard.h"

#include <fs/Utils.h>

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
    // The resolved form catches a link or ".." reaching a protected folder under another name; it
    // is empty when the path does not exist.
    if (!canonical.isEmpty() && canonical != names.first())
        names.append(canonical);
    return names;
}

// The user's own folders that Qt names no location for, as the desktop's user-dirs.dirs sets
// them: lines such as XDG_TEMPLATES_DIR="$HOME/Templates".
QStringList userDirsWithoutLocation(const Fs::IFileSystem &fs)
{
    static const QStringList keys{QStringLiteral("XDG_TEMPLATES_DIR"), QStringLiteral("XDG_PUBLICSHARE_DIR")};
    // The file holds a few short lines.
    constexpr qint64 userDirsReadLimit = 64 * 1024;
    const QString file = Fs::join(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                  QStringLiteral("user-dirs.dirs"));
    const auto bytes = fs.readFile(file, userDirsReadLimit);
    if (!bytes)
        return {};
    QStringList folders;
    for (const QByteArray &raw : bytes->split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || !keys.contains(line.left(equals)))
            continue;
        QString value = line.mid(equals + 1);
        // A quoted value loses its quotes; a lone quote character stays, is not absolute, and is
        // dropped.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        // Only a leading $HOME is expanded, "$HOME/Templates" becoming the home folder plus
        // /Templates; a value with another variable stays relative and is skipped.
        if (value.startsWith(QLatin1String("$HOME")))
            value.replace(0, 5, QDir::homePath());
        if (QDir::isAbsolutePath(value))
            folders.append(value);
    }
    return folders;
}

bool isSameOrAncestor(const QString &folder, const QString &protectedFolder)
{
    // The root is above everything; the added slash keeps /home/al from counting as above
    // /home/alice, while /home is above it and refused.
    return folder == protectedFolder || folder == QLatin1String("/")
           || protectedFolder.startsWith(folder + QLatin1Char('/'));
}

} // namespace

FolderRemovalGuard::FolderRemovalGuard(const Fs::IFileSystem &fs)
{
    const QStringList locations = QStringList{
        QDir::homePath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
        fs.getDataLocation(),
        fs.getCacheLocation(),
        fs.getDocumentsLocation(),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStandardPaths::writableLocation(QStandardPaths::MusicLocation),
        QStandardPaths::writableLocation(QStandardPaths::MoviesLocation),
    } + userDirsWithoutLocation(fs);
    for (const QString &location : locations) {
        // An empty location names nothing to protect, so it is skipped.
        if (!location.isEmpty())
            m_protected += namesOf(location);
    }
}

bool FolderRemovalGuard::allows(const QString &folder) const
{
    // Empty and relative paths are refused rather than compared.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    const QStringList names = namesOf(folder);
    // Refused when either name of the folder, as given or resolved, is a protected folder or above
    // one.
    return std::none_of(names.begin(), names.end(), [this](const QString &name) {
        return std::any_of(m_protected.begin(), m_protected.end(), [&](const QString &kept) {
            return isSameOrAncestor(name, kept);
        });
    });
}

} // namespace Pr::Private
