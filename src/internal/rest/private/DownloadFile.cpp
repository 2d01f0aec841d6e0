#include "DownloadFile.h"

#include <utils/Host.h>

#include <QFileInfo>

namespace Rest::Private {

namespace {

// Asks the system at once, before anything else can overwrite its last error.
tl::unexpected<IOError> lastError()
{
    return tl::make_unexpected(Utils::Host::isLastErrorNoDiskSpace() ? IOError::NoDiskSpaceLeft
                                                                     : IOError::Unknown);
}

} // namespace

DownloadFile::DownloadFile(QString path)
    : m_file(std::move(path))
{}

bool DownloadFile::holdsExactly(qint64 offset) const
{
    const QFileInfo info(m_file.fileName());
    return info.exists() && info.isFile() && info.size() == offset;
}

DownloadFile::Result DownloadFile::open(bool append)
{
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered
                                     | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!m_file.open(mode))
        return lastError();
    return {};
}

bool DownloadFile::isOpen() const
{
    return m_file.isOpen();
}

DownloadFile::Result DownloadFile::restart()
{
    if (!m_file.resize(0))
        return lastError();
    return {};
}

DownloadFile::Result DownloadFile::write(const QByteArray &data)
{
    if (m_file.write(data) != data.size())
        return lastError();
    return {};
}

DownloadFile::Result DownloadFile::finish()
{
    if (!m_file.flush())
        return lastError();
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return lastError();
    return {};
}

void DownloadFile::close()
{
    m_file.close();
}

} // namespace Rest::Private
