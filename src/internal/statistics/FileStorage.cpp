#include "FileStorage.h"

#include "Logging.h"

#include <fs/IFileSystem.h>
#include <fs/Utils.h>

namespace Statistics {

namespace {

// Batches are written here and kept small; a larger file is not one of them.
constexpr qint64 BATCH_SIZE_LIMIT = 16 * 1024 * 1024;

} // namespace

FileStorage::FileStorage(Fs::IFileSystem &fs, QString dir, QString ext)
    : m_fs(fs)
    , m_dir(std::move(dir))
    , m_ext(std::move(ext))
{
    if (!m_fs.isDir(m_dir))
        m_fs.mkDir(m_dir);
    m_ids.append(make_filename(-1));
    if (m_fs.isDir(m_dir))
        rotate_old_files();
}

QString FileStorage::getCurrentId() const
{
    return make_filename(-1);
}

QByteArray FileStorage::loadCurrent()
{
    return load(getCurrentId());
}

void FileStorage::saveCurrent(const QByteArray &data)
{
    const QString file = path(getCurrentId());
    if (!m_fs.writeFile(file, data))
        qCWarning(log_cat) << "Statistics batch not written:" << file;
}

QVector<QString> FileStorage::getIds() const
{
    return m_ids;
}

QByteArray FileStorage::load(const QString &id)
{
    return m_fs.readFile(path(id), BATCH_SIZE_LIMIT).value_or(QByteArray());
}

bool FileStorage::remove(const QString &id)
{
    return m_fs.removeFile(path(id));
}

QString FileStorage::make_filename(int index) const
{
    if (index < 0)
        return QStringLiteral("statistics.%1").arg(m_ext);
    return QStringLiteral("statistics_%1.%2").arg(index).arg(m_ext);
}

// Renaming from the oldest file to the newest frees each target name before it is needed, as
// long as the numbers already follow the files' ages.
void FileStorage::rotate_old_files()
{
    const QStringList files = m_fs.getFiles(m_dir, {QStringLiteral("*.%1").arg(m_ext)}, Fs::SortFlag::Time);
    for (int k = files.size(); k >= 1; --k) {
        const QString target = make_filename(k);
        m_ids.append(target);
        const QString &name = files.at(k - 1);
        if (name != target)
            m_fs.rename(path(name), path(target));
    }
}

QString FileStorage::path(const QString &id) const
{
    return Fs::join(m_dir, id);
}

} // namespace Statistics
