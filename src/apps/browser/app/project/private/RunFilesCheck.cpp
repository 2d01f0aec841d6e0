#include "RunFilesCheck.h"

#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <project/FileList.h>
#include <project/Project.h>
#include <project/processing/FileListTags.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace App::Private {

QStringList missingRunFiles(const QString &projectFile, const Fs::IFileSystem &fs)
{
    const auto bytes = fs.readFile(projectFile, Pr::Project::FILE_SIZE_LIMIT);
    if (!bytes)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    const auto files = Pr::Project::extractFileList(document.object());
    if (!document.isObject() || !files)
        return {};
    const QString folder = Fs::getPath(projectFile);
    QStringList missing;
    for (const char *tag : {Pr::Private::BINARIES_TAG, Pr::Private::USER_BINARIES_TAG,
                            Pr::Private::TEMPLATE_BINARIES_TAG}) {
        for (const QString &path : files->findByTag(QLatin1String(tag))) {
            if (!fs.isFile(Fs::join(folder, path)))
                missing << path;
        }
    }
    return missing;
}

} // namespace App::Private
