/*
 * Linux probes that read /proc/self: threads are the entries under task, and a descriptor counts
 * as a socket when its link target begins with "socket:".
 */
#include "ThreadCount.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <unistd.h>

namespace Fakes {

int threadsNamed(const QByteArray &name)
{
    // The kernel keeps at most 15 characters of a thread name, so the wanted name is cut the same
    // way before comparing.
    const QByteArray kept = name.left(15);
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith(kept))
            ++count;
    }
    return count;
}

int processThreads()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

int openSockets()
{
    int count = 0;
    DIR *descriptors = ::opendir("/proc/self/fd");
    if (!descriptors)
        return -1;
    while (const dirent *entry = ::readdir(descriptors)) {
        char target[64] = {};
        const QByteArray path = QByteArray("/proc/self/fd/") + entry->d_name;
        // readlink writes no terminator; the zeroed buffer and the size less one leave one in
        // place.
        if (::readlink(path.constData(), target, sizeof(target) - 1) > 0 && QByteArray(target).startsWith("socket:"))
            ++count;
    }
    ::closedir(descriptors);
    return count;
}

} // namespace Fakes
