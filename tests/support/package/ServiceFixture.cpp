/*
 * Provides the shared test fixture and package archive builders. The fixture points its file
 * system's data location at a "data" folder inside its temporary directory. makePackageArchive
 * writes a zip under a unique name in workDir, reads its bytes back and removes the file.
 */
#include "ServiceFixture.h"

#include <fakes/fs/FileTree.h>
#include <fakes/package/ArchiveWriter.h>

#include <QDir>
#include <QUuid>

namespace Fakes {

ServiceFixture::ServiceFixture()
{
    // Only the location is set; the folder itself is not created here.
    fs.setDataLocation(path(QStringLiteral("data")));
}

QString ServiceFixture::dataLocation() const
{
    return path(QStringLiteral("data"));
}

QString ServiceFixture::path(const QString &relative) const
{
    return dir.filePath(relative);
}

QByteArray makePackageArchive(const QString &workDir, const QByteArray &topFolder,
                              const QList<QPair<QByteArray, QByteArray>> &files,
                              const QByteArray &manifest)
{
    // A fresh UUID name keeps calls sharing one workDir from overwriting each other.
    const QString path =
        QDir(workDir).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".zip");
    {
        ArchiveWriter writer(path, ArchiveWriter::Format::Zip);
        writer.addFolder(topFolder + '/');
        writer.addFile(topFolder + "/manifest", manifest);
        for (const auto &file : files)
            writer.addFile(topFolder + '/' + file.first, file.second);
        // An archive that failed to write yields an empty array.
        if (!writer.close())
            return {};
    }
    const QByteArray bytes = readFile(path);
    QFile::remove(path);
    return bytes;
}

QByteArray makeLargePackageArchive(const QString &workDir, int count)
{
    QList<QPair<QByteArray, QByteArray>> files;
    // File 27, for example, is "data/file27" holding 512 'b' bytes, since 27 % 26 is 1.
    for (int i = 0; i < count; ++i)
        files.append({"data/file" + QByteArray::number(i), QByteArray(512, char('a' + i % 26))});
    return makePackageArchive(workDir, "pkg", files);
}

} // namespace Fakes
