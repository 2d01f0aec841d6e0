/*
 * Keeps package archives in a temporary folder that lives as long as the object, at
 * "downloads/<kind>/<id>.zip". It also makes seeded filler bytes for their contents.
 */
#include "PackageFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace Fakes {

bool PackageFolder::isValid() const
{
    return m_dir.isValid();
}

QString PackageFolder::path() const
{
    return m_dir.path();
}

QString PackageFolder::archivePath(const QString &kind, const QString &id) const
{
    const QString folder = m_dir.filePath(QStringLiteral("downloads/%1").arg(kind));
    // The folder is made here so that a caller can write the file directly.
    QDir().mkpath(folder);
    return QStringLiteral("%1/%2.zip").arg(folder, id);
}

QByteArray PackageFolder::addArchive(const QString &kind, const QString &id, const QByteArray &contents)
{
    QFile file(archivePath(kind, id));
    // An open that fails or a short write gives an empty result, which never equals non-empty
    // expected contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return {};
    return contents;
}

QByteArray PackageFolder::pseudoRandom(int size, quint32 seed)
{
    // A fixed seed gives the same sequence, and `bounded(256)` yields each byte in 0..255.
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

} // namespace Fakes
