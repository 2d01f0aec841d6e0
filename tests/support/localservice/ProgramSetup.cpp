#include "ProgramSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace Fakes {
namespace {

bool writeWholeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

bool writeMirrorConfiguration(const QString &path, const LocalServiceRunner &service)
{
    return writeWholeFile(path, QStringLiteral("<browser><api><mirror id=\"local\" name=\"Local\"><host>%1</host>"
                                               "</mirror></api></browser>")
                                    .arg(service.url().toString())
                                    .toUtf8());
}

QString programConfigPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("brakmor/browser.json"));
}

bool storeSignedInSession(LocalServiceRunner &service, const QString &login)
{
    const QJsonObject session{{"authid", QString::fromLatin1(service.signIn(login))}, {"username", login}};
    return writeWholeFile(programConfigPath(), QJsonDocument(QJsonObject{{"session", session}}).toJson());
}

} // namespace Fakes
