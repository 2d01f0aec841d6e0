#include "RunFilesCheck.h"

#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <project/FileList.h>
#include <project/Project.h>
#include <project/processing/FileListTags.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace App::Private {
namespace {

// The folders that hold recorded paths: folders the run made, whose files are named themselves.
QSet<QString> recordedHolders(const QSet<QString> &recorded)
{
    QSet<QString> holders;
    for (const QString &path : recorded) {
        for (int slash = path.indexOf(QLatin1Char('/')); slash > 0; slash = path.indexOf(QLatin1Char('/'), slash + 1))
            holders.insert(path.left(slash));
    }
    return holders;
}

// The name beside a recorded file, "<file>.new" or "<file>.new.<n>", where a run wrote the
// program's version of a file that the user had changed: the user's file runs the project, and
// the side file is theirs to take or leave.
bool isSideFile(const QString &path, const QSet<QString> &recorded)
{
    static const QRegularExpression side(QStringLiteral("^(.+)\\.new(\\.[0-9]+)?$"));
    const QRegularExpressionMatch match = side.match(path);
    return match.hasMatch() && recorded.contains(match.captured(1));
}

} // namespace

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
    QSet<QString> recorded;
    for (auto it = files->begin(); it != files->end(); ++it)
        recorded.insert(it.key());
    const QSet<QString> holders = recordedHolders(recorded);
    // Only the files that the engine and the application are made of: their folders and the
    // program's versions beside the user's files are no part of the SDK's layout.
    QStringList missing;
    for (const char *tag : {Pr::Private::BINARIES_TAG, Pr::Private::USER_BINARIES_TAG,
                            Pr::Private::TEMPLATE_BINARIES_TAG}) {
        for (const QString &path : files->findByTag(QLatin1String(tag))) {
            if (!holders.contains(path) && !isSideFile(path, recorded) && !fs.isFile(Fs::join(folder, path)))
                missing << path;
        }
    }
    return missing;
}

} // namespace App::Private
