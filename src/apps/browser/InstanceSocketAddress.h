#pragma once

#include <fs/ConfinedPath.h>

#include <QString>

namespace App::Private {

// Where the instances of one user meet: a local socket in a folder. A socket address holds a path
// of 107 bytes at most, and the user's folders may lie deeper than that (below a long temporary
// folder, as a sandboxed session's home may). A longer path is reached through this process's
// descriptor of the folder, "/proc/self/fd/N/<name>", open as long as this object: the socket
// stays in its folder however deep that lies.
class InstanceSocketAddress
{
public:
    InstanceSocketAddress(const QString &folder, const QString &name);

    // False where the folder of a long path cannot be opened.
    bool isValid() const { return !m_address.isEmpty(); }
    // What a local server listens on and a local socket connects to.
    QString address() const { return m_address; }
    // The socket's own path, for messages.
    QString path() const { return m_path; }

private:
    QString m_path;
    Fs::Descriptor m_folder;
    QString m_address;
};

} // namespace App::Private
