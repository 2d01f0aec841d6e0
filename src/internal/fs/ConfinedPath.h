#pragma once

#include <tl/optional.hpp>

#include <QByteArray>
#include <QString>

#include <utility>

// Paths below a folder that a link must not lead out of: the folder a package unpacks into, a
// project folder that a project task writes into.
namespace Fs {

// A file descriptor closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1);
    ~Descriptor();
    Descriptor(Descriptor &&other) noexcept;
    Descriptor &operator=(Descriptor &&other) noexcept;
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    void reset(int fd);
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Whether `relative` (components separated by "/", without "..") passes through a symbolic link
// below the open `folder`: a link as one of its folders, or as the last component too when
// `lastToo`. Components that are not there yet are no link.
bool passesThroughLink(int folder, const QByteArray &relative, bool lastToo);

// What becomes of a link that is the path's last component.
enum class LastLink {
    Kept,     // the link itself is what the caller acts on (replaces or removes)
    Followed, // resolved like the folders before it
};

// The path that `relative` names below the root, each component looked at from the folder before
// it without following links (openat with O_NOFOLLOW). A link on the way is followed only when
// its target lies in the root; no value when one leads out, when ".." climbs above the root, or
// after too many links. Components that are not there yet are taken as written. The result
// starts with the root as given.
tl::optional<QString> resolveInsideRoot(const QString &root, const QString &relative, LastLink last);

// An entry below a root, found as resolveInsideRoot walks (links on the way and at the end
// followed while they stay in it): the folder that holds it, opened on the way, and its name there
// (".", with the root itself, for the root), which may be missing.
struct FoundEntry
{
    Descriptor folder;
    QByteArray name;
};
// No value when the walk refuses the path or a folder on it is not there.
tl::optional<FoundEntry> findInsideRoot(const QString &root, const QString &relative);
// Whether `relative`, its links followed as resolveInsideRoot follows them, stays below the open
// folder.
bool staysInsideFolder(int folder, const QString &relative);

} // namespace Fs
