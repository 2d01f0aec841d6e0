#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace Fakes {

// A data folder of its own for the local service, removed with the object, holding package
// archives of chosen contents at "downloads/<kind>/<id>.zip".
class PackageFolder
{
public:
    bool isValid() const;
    QString path() const;

    // The archive's path, its folder made; the file itself is left to the caller.
    QString archivePath(const QString &kind, const QString &id) const;
    // Writes the archive and returns its contents.
    QByteArray addArchive(const QString &kind, const QString &id, const QByteArray &contents);

    // Bytes that no simple pattern predicts, the same for the same size and seed.
    static QByteArray pseudoRandom(int size, quint32 seed = 1);

private:
    QTemporaryDir m_dir;
};

} // namespace Fakes
