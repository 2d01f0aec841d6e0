#include "FolderRemovalGuard.h"

#include "Place.h"
#include "Utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace Fs {

namespace {

// The desktop's user folders with the names they have where user-dirs.dirs names none.
struct UserFolderDefault
{
    const char *key;
    const char *name;
};
constexpr UserFolderDefault USER_FOLDER_DEFAULTS[] = {
    {"XDG_DESKTOP_DIR", "Desktop"}, {"XDG_DOWNLOAD_DIR", "Downloads"}, {"XDG_DOCUMENTS_DIR", "Documents"},
    {"XDG_MUSIC_DIR", "Music"},     {"XDG_PICTURES_DIR", "Pictures"},  {"XDG_VIDEOS_DIR", "Videos"},
};

// HOME, or the account's home in the password database when HOME is empty: Qt then names "/".
QString homeFolder()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return QDir::homePath();
    const passwd *account = ::getpwuid(::geteuid());
    return account && account->pw_dir ? QFile::decodeName(account->pw_dir) : QString();
}

// An XDG base folder: its variable when that holds an absolute path, else its place in the home.
QString xdgBaseFolder(const char *variable, const QString &home, const QString &inHome)
{
    const QString set = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(set))
        return set;
    return home.isEmpty() ? QString() : Fs::join(home, inHome);
}

// The value of a line of user-dirs.dirs, a shell assignment: a quoted text up to its closing
// quote, or a bare word; a comment may follow either.
QString assignedValue(const QString &value)
{
    if (value.startsWith(QLatin1Char('"'))) {
        const int closing = value.indexOf(QLatin1Char('"'), 1);
        return closing < 0 ? QString() : value.mid(1, closing - 1);
    }
    const int end = value.indexOf(QRegularExpression(QStringLiteral("[\\s#]")));
    return end < 0 ? value : value.left(end);
}

// The user's own folders as the desktop's user-dirs.dirs sets them (lines such as
// XDG_DOWNLOAD_DIR="$HOME/Downloads"), and for the usual ones it does not set, their defaults.
QStringList userFolders(const Fs::IFileSystem &fs, const QString &configHome, const QString &home)
{
    // The file holds a few short lines.
    constexpr qint64 userDirsReadLimit = 64 * 1024;
    QHash<QString, QString> named;
    const QByteArray bytes =
        configHome.isEmpty()
            ? QByteArray()
            : fs.readFile(Fs::join(configHome, QStringLiteral("user-dirs.dirs")), userDirsReadLimit).value_or(QByteArray());
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const int equals = line.indexOf(QLatin1Char('='));
        const QString key = line.left(equals);
        if (equals < 0 || !key.startsWith(QLatin1String("XDG_")) || !key.endsWith(QLatin1String("_DIR")))
            continue;
        QString value = assignedValue(line.mid(equals + 1));
        if (value.startsWith(QLatin1String("$HOME")))
            value.replace(0, 5, home);
        named.insert(key, value);
    }
    for (const UserFolderDefault &folder : USER_FOLDER_DEFAULTS) {
        const QString key = QLatin1String(folder.key);
        if (!named.contains(key) && !home.isEmpty())
            named.insert(key, Fs::join(home, QLatin1String(folder.name)));
    }
    return named.values();
}

} // namespace

FolderRemovalGuard::FolderRemovalGuard(const Fs::IFileSystem &fs)
    : FolderRemovalGuard(namedFolders(fs))
{
}

FolderRemovalGuard::FolderRemovalGuard(const QStringList &named)
{
    for (const QString &location : named) {
        // Qt takes a damaged line of user-dirs.dirs as it stands, which names no folder.
        if (QDir::isAbsolutePath(location))
            protect(location);
    }
}

QStringList FolderRemovalGuard::namedFolders(const Fs::IFileSystem &fs)
{
    const QString home = homeFolder();
    const QString configHome = xdgBaseFolder("XDG_CONFIG_HOME", home, QStringLiteral(".config"));
    return QStringList{
        home,
        configHome,
        xdgBaseFolder("XDG_DATA_HOME", home, QStringLiteral(".local/share")),
        xdgBaseFolder("XDG_CACHE_HOME", home, QStringLiteral(".cache")),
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
    } + userFolders(fs, configHome, home);
}

void FolderRemovalGuard::protect(const QString &location)
{
    // The folder and every folder above it, as written and resolved, and by device and inode
    // where they exist: a bind mount names no other path.
    for (const QString &named : {QDir::cleanPath(location), Fs::resolvedPath(location)}) {
        for (QString folder = named;; folder = QFileInfo(folder).path()) {
            m_protected.insert(folder);
            m_protected.insert(Fs::placeKey(folder));
            if (folder == QLatin1String("/"))
                break;
        }
    }
}

bool FolderRemovalGuard::allows(const QString &folder) const
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    return !m_protected.contains(QDir::cleanPath(folder)) && !m_protected.contains(Fs::resolvedPath(folder))
           && !m_protected.contains(Fs::placeKey(folder));
}

} // namespace Fs
