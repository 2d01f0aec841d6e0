#include "SaveFile.h"

#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

namespace Fs {

SaveFile::SaveFile(QString path)
    : m_path(std::move(path))
{
}

SaveFile::~SaveFile() = default;

bool SaveFile::open()
{
    const QFileInfo entry(m_path);
    if (!entry.isSymLink()) {
        m_saved = std::make_unique<QSaveFile>(m_path);
        return m_saved->open(QIODevice::WriteOnly);
    }
    m_replacing = std::make_unique<QTemporaryFile>(
        entry.absolutePath() + QStringLiteral("/.") + entry.fileName() + QStringLiteral(".XXXXXX"));
    return m_replacing->open()
           && m_replacing->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

QIODevice &SaveFile::device()
{
    if (m_saved)
        return *m_saved;
    return *m_replacing;
}

bool SaveFile::commit()
{
    if (m_saved)
        return m_saved->commit();
    if (!m_replacing || m_replacing->error() != QFileDevice::NoError || !m_replacing->flush()
        || ::fsync(m_replacing->handle()) != 0)
        return false;
    // Renaming over the link replaces the link itself.
    if (std::rename(QFile::encodeName(m_replacing->fileName()).constData(),
                    QFile::encodeName(m_path).constData())
        != 0)
        return false;
    m_replacing->setAutoRemove(false);
    return true;
}

} // namespace Fs
