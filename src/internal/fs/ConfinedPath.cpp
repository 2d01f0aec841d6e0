#include "ConfinedPath.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fs {

namespace {

// As many links as the system itself follows in one path.
constexpr int MAX_LINKS = 40;

QList<QByteArray> componentsOf(const QByteArray &path)
{
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    parts.removeAll(QByteArrayLiteral("."));
    return parts;
}

tl::optional<QByteArray> linkTarget(int folder, const QByteArray &name)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
    if (size < 0 || size >= target.size())
        return tl::nullopt;
    target.truncate(int(size));
    return target;
}

bool isInside(const QByteArray &path, const QByteArray &folder)
{
    return path == folder || path.startsWith(folder == "/" ? folder : folder + '/');
}

// A walk from the root down, one component at a time.
class Walk
{
public:
    Walk(int root, QByteArray canonicalRoot, QByteArray givenRoot)
        : m_root(root)
        , m_canonicalRoot(std::move(canonicalRoot))
        , m_givenRoot(std::move(givenRoot))
    {
    }

    bool resolve(QList<QByteArray> pending, LastLink last)
    {
        int links = 0;
        while (!pending.isEmpty()) {
            const QByteArray part = pending.takeFirst();
            if (part == "..") {
                if (!climb())
                    return false;
                continue;
            }
            if (m_missing) {
                m_names.append(part);
                continue;
            }
            struct stat status {};
            if (::fstatat(folder(), part.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                m_names.append(part);
                m_missing = true;
                continue;
            }
            if (S_ISLNK(status.st_mode) && !(pending.isEmpty() && last == LastLink::Kept)) {
                const tl::optional<QByteArray> target = linkTarget(folder(), part);
                if (++links > MAX_LINKS || !target || !follow(*target, pending))
                    return false;
                continue;
            }
            if (S_ISDIR(status.st_mode) && !pending.isEmpty()) {
                // Opened without following: a folder swapped for a link meanwhile is refused.
                Descriptor opened(
                    ::openat(folder(), part.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (opened.get() < 0)
                    return false;
                m_folders.push_back(std::move(opened));
                m_names.append(part);
                continue;
            }
            // The last component, or a file that the rest of the path cannot lie below.
            m_names.append(part);
            m_missing = !pending.isEmpty();
        }
        return true;
    }

    QList<QByteArray> names() const { return m_names; }

    // The last name with the folder it was found in, once the walk found each folder there; the
    // name itself may be missing.
    tl::optional<FoundEntry> found()
    {
        if (m_missing)
            return m_names.size() == int(m_folders.size()) + 1
                       ? tl::make_optional(FoundEntry{reopened(folder()), m_names.last()})
                       : tl::nullopt;
        if (m_names.isEmpty())
            return FoundEntry{reopened(m_root), QByteArrayLiteral(".")};
        // A last name that the walk climbed back to was entered as a folder: its own folder is
        // the one before it.
        const bool entered = m_names.size() == int(m_folders.size());
        const int at = entered ? int(m_folders.size()) - 2 : int(m_folders.size()) - 1;
        return FoundEntry{reopened(at < 0 ? m_root : m_folders[size_t(at)].get()), m_names.last()};
    }

private:
    int folder() const { return m_folders.empty() ? m_root : m_folders.back().get(); }

    static Descriptor reopened(int folder)
    {
        return Descriptor(::openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    }

    bool climb()
    {
        if (m_names.isEmpty())
            return false;
        if (!m_missing)
            m_folders.pop_back();
        m_names.removeLast();
        m_missing = m_names.size() > int(m_folders.size());
        return true;
    }

    // Puts the link's target in front of what is left of the path.
    bool follow(const QByteArray &target, QList<QByteArray> &pending)
    {
        QList<QByteArray> parts;
        if (target.startsWith('/')) {
            const QByteArray cleaned = QFile::encodeName(QDir::cleanPath(QFile::decodeName(target)));
            const QByteArray root = isInside(cleaned, m_canonicalRoot) ? m_canonicalRoot : m_givenRoot;
            if (!isInside(cleaned, root))
                return false;
            m_folders.clear();
            m_names.clear();
            m_missing = false;
            parts = componentsOf(cleaned.mid(root.size()));
        } else {
            parts = componentsOf(target);
        }
        pending = parts + pending;
        return true;
    }

    int m_root;
    QByteArray m_canonicalRoot;
    QByteArray m_givenRoot;
    std::vector<Descriptor> m_folders;
    QList<QByteArray> m_names;
    // Whether the last name is not there (or no folder), so that nothing after it is looked at.
    bool m_missing = false;
};

} // namespace

Descriptor::Descriptor(int fd)
    : m_fd(fd)
{
}

Descriptor::~Descriptor()
{
    reset(-1);
}

Descriptor::Descriptor(Descriptor &&other) noexcept
    : m_fd(other.release())
{
}

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    reset(other.release());
    return *this;
}

void Descriptor::reset(int fd)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}

bool passesThroughLink(int folder, const QByteArray &relative, bool lastToo)
{
    const QList<QByteArray> parts = componentsOf(relative);
    Descriptor held;
    int dir = folder;
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        struct stat info {};
        if (::fstatat(dir, parts.at(i).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        if (S_ISLNK(info.st_mode))
            return !last || lastToo;
        if (last || !S_ISDIR(info.st_mode))
            return false;
        // Opened without following: a folder swapped for a link meanwhile counts as a link.
        held.reset(::openat(dir, parts.at(i).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (held.get() < 0)
            return true;
        dir = held.get();
    }
    return false;
}

tl::optional<QString> resolveInsideRoot(const QString &root, const QString &relative, LastLink last)
{
    const QString base = QDir::cleanPath(root);
    const QByteArray baseName = QFile::encodeName(base);
    const Descriptor rootFolder(::open(baseName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    char canonical[PATH_MAX];
    if (rootFolder.get() < 0 || !::realpath(baseName.constData(), canonical)) {
        // A root that is not there holds no link yet: only ".." can lead out.
        const QString cleaned = QDir::cleanPath(base + QLatin1Char('/') + relative);
        const QString prefix = base == QLatin1String("/") ? base : base + QLatin1Char('/');
        if (cleaned != base && !cleaned.startsWith(prefix))
            return tl::nullopt;
        return cleaned;
    }
    Walk walk(rootFolder.get(), QByteArray(canonical), baseName);
    if (!walk.resolve(componentsOf(QFile::encodeName(relative)), last))
        return tl::nullopt;
    QString path = base;
    for (const QByteArray &name : walk.names()) {
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += QFile::decodeName(name);
    }
    return path;
}

tl::optional<FoundEntry> findInsideRoot(const QString &root, const QString &relative)
{
    const QByteArray baseName = QFile::encodeName(QDir::cleanPath(root));
    const Descriptor rootFolder(::open(baseName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    char canonical[PATH_MAX];
    if (rootFolder.get() < 0 || !::realpath(baseName.constData(), canonical))
        return tl::nullopt;
    Walk walk(rootFolder.get(), QByteArray(canonical), baseName);
    if (!walk.resolve(componentsOf(QFile::encodeName(relative)), LastLink::Followed))
        return tl::nullopt;
    tl::optional<FoundEntry> entry = walk.found();
    if (entry && entry->folder.get() < 0)
        return tl::nullopt;
    return entry;
}

bool staysInsideFolder(int folder, const QString &relative)
{
    // Where the folder is now, for links that name it by an absolute path.
    QByteArray canonical(PATH_MAX, Qt::Uninitialized);
    const QByteArray self = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(folder);
    const ssize_t size = ::readlink(self.constData(), canonical.data(), size_t(canonical.size()));
    if (size <= 0 || size >= canonical.size())
        return false;
    canonical.truncate(int(size));
    Walk walk(folder, canonical, canonical);
    return walk.resolve(componentsOf(QFile::encodeName(relative)), LastLink::Followed);
}

} // namespace Fs
