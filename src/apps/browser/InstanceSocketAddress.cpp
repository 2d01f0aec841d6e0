/*
 * Builds the address a local socket uses: the plain path when its encoded bytes fit sun_path with
 * a byte to spare for the terminating NUL, otherwise a path through this object's descriptor of
 * the folder.
 */
#include "InstanceSocketAddress.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/un.h>

namespace App::Private {

namespace {

bool fitsASocketAddress(const QString &path)
{
    return size_t(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path);
}

} // namespace

InstanceSocketAddress::InstanceSocketAddress(const QString &folder, const QString &name)
    : m_path(QDir(folder).filePath(name))
{
    if (fitsASocketAddress(m_path)) {
        m_address = m_path;
        return;
    }
    m_folder.reset(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened leaves the address empty, so isValid() turns false.
    if (m_folder.get() < 0)
        return;
    const QString throughFolder = QStringLiteral("/proc/self/fd/%1/%2").arg(m_folder.get()).arg(name);
    if (fitsASocketAddress(throughFolder))
        m_address = throughFolder;
}

} // namespace App::Private
