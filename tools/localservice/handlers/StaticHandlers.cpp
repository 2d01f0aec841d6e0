/*
 * Serves files from the static subfolder of the data folder, with a content type chosen by file
 * extension. The path captured after "/static/" is checked by isPlainRelativePath before it is
 * joined to the folder. A path that fails the check, is missing, is not a regular file or cannot
 * be opened answers 404.
 */
#include "StaticHandlers.h"

#include <localservice/DataStore.h>
#include <localservice/Envelope.h>
#include <localservice/Router.h>
#include <localservice/ServiceCodes.h>

#include <httplib.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace LocalService {

namespace {

const QString STATIC_FOLDER = QStringLiteral("static");

// Only plain relative paths: a "." or ".." segment, an empty one or a backslash could name a
// file outside the folder or the same file under a second name.
bool isPlainRelativePath(const QString &path)
{
    // For example, "img/a.png" passes, while "img//a.png", "./a.png", "a/../b" and "a\b" all fail.
    if (path.isEmpty() || path.contains(QLatin1Char('\\')) || path.contains(QChar(0)))
        return false;
    for (const QStringRef &segment : path.splitRef(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

std::string contentTypeOf(const QString &path)
{
    static const QHash<QString, std::string> types{
        {QStringLiteral("html"), "text/html; charset=utf-8"},
        {QStringLiteral("css"), "text/css"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("txt"), "text/plain; charset=utf-8"},
    };
    // The lookup uses the lower-cased suffix, so "A.PNG" is sent as image/png. An unknown or
    // missing extension is sent as application/octet-stream.
    return types.value(QFileInfo(path).suffix().toLower(), "application/octet-stream");
}

void serveStatic(Call &call)
{
    const QString relative = call.captures.value(0);
    const QString path = isPlainRelativePath(relative)
                             ? call.data.filePath(STATIC_FOLDER + QLatin1Char('/') + relative)
                             : QString();
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        Envelope::setHttpError(call.response, 404, Code::Unexpected, QStringLiteral("Not found"));
        return;
    }
    // The whole file is read into memory and sent in one piece; ranges are not supported.
    const QByteArray content = file.readAll();
    call.response.status = 200;
    call.response.set_content(content.constData(), static_cast<std::size_t>(content.size()),
                              contentTypeOf(path).c_str());
}

} // namespace

void registerStaticRoutes(Router &router)
{
    router.get("/static/(.+)", Access::Static, serveStatic);
}

} // namespace LocalService
