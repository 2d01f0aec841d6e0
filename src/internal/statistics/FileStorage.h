#pragma once

#include "IStorage.h"

namespace Fs {
class IFileSystem;
}

namespace Statistics {

// Batches as files of one folder: "statistics.<ext>" is the current batch and
// "statistics_<n>.<ext>" the older ones, numbered by age from the newest (1). Making the storage
// renumbers every batch file of the folder, the current one included, so that each run starts
// with an empty current batch and the data of earlier runs can be sent.
class FileStorage final : public IStorage
{
public:
    // `fs` must outlive the storage. The folder is created when missing.
    FileStorage(Fs::IFileSystem &fs, QString dir, QString ext);

    QString getCurrentId() const override;
    QByteArray loadCurrent() override;
    void saveCurrent(const QByteArray &data) override;
    QVector<QString> getIds() const override;
    QByteArray load(const QString &id) override;
    bool remove(const QString &id) override;

private:
    // The current batch's name for a negative index, else that of batch `index`.
    QString make_filename(int index) const;
    void rotate_old_files();
    QString path(const QString &id) const;

    Fs::IFileSystem &m_fs;
    const QString m_dir;
    const QString m_ext;
    QVector<QString> m_ids;
};

} // namespace Statistics
