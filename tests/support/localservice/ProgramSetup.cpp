/*
 * Prepares this test's home for a run of the whole program against the local service. It sets the
 * application and organization names, so that `QStandardPaths` resolves to the program's folders,
 * and writes the mirror XML. It can store a session and settings in the program's JSON
 * configuration, and can switch off the service's offers. Call `storeSignedInSession` before
 * `hideWelcomeScreen`, since it rewrites the whole configuration file.
 */
#include "ProgramSetup.h"

#include <localservice/ServiceCodes.h>

#include <QCoreApplication>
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

bool writeMirrorConfiguration(const QString &path, const LocalServiceRunner &service,
                              const QStringList &mirrorIds)
{
    QString mirrors;
    for (const QString &id : mirrorIds) {
        // "local" becomes "Local"; an empty id gives an empty name.
        const QString name = id.left(1).toUpper() + id.mid(1);
        mirrors += QStringLiteral("<mirror id=\"%1\" name=\"%2\"><host>%3</host></mirror>")
                       .arg(id, name, service.url().toString());
    }
    return writeWholeFile(path, QStringLiteral("<browser><api>%1</api></browser>").arg(mirrors).toUtf8());
}

QString prepareProgramRun(const LocalServiceRunner &service, const QString &mirrorsPath,
                          const QStringList &mirrorIds)
{
    // The names are set first, before any lookup below, because `programConfigPath` and the data
    // folder depend on them.
    QCoreApplication::setApplicationName(QStringLiteral("browser"));
    QCoreApplication::setOrganizationName(QStringLiteral("brakmor"));
    // A service that did not start makes this return its error string before anything is written.
    if (!service.isRunning())
        return service.errorString();
    if (!writeMirrorConfiguration(mirrorsPath, service, mirrorIds))
        return QStringLiteral("cannot write the mirror configuration %1").arg(mirrorsPath);
    return {};
}

QString programConfigPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("brakmor/browser.json"));
}

bool forgetProgramRuns()
{
    // `remove` fails when the file is absent, so the `exists` check counts absence as success.
    // `removeRecursively` also reports true for a missing folder.
    return (QFile::remove(programConfigPath()) || !QFileInfo::exists(programConfigPath()))
           && QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
}

bool storeSignedInSession(LocalServiceRunner &service, const QString &login)
{
    const QJsonObject session{{"authid", QString::fromLatin1(service.signIn(login))}, {"username", login}};
    // The configuration holds only the session, replacing anything written before.
    return writeWholeFile(programConfigPath(), QJsonDocument(QJsonObject{{"session", session}}).toJson());
}

bool hideWelcomeScreen()
{
    QFile file(programConfigPath());
    // ReadWrite creates a missing file. Its empty content parses to an empty object, so the file
    // then holds only this setting.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QJsonObject config = QJsonDocument::fromJson(file.readAll()).object();
    config.insert(QStringLiteral("browser-settings"), QJsonObject{{"show-welcome-screen", false}});
    const QByteArray bytes = QJsonDocument(config).toJson();
    // Truncating first ensures that a shorter new text leaves no tail of the old one.
    return file.resize(0) && file.write(bytes) == bytes.size();
}

QString prepareSignedInProgramRun(LocalServiceRunner &service, const QString &mirrorsPath, const QString &login)
{
    // This uses the default mirror ids, so only the "local" mirror is configured.
    const QString error = prepareProgramRun(service, mirrorsPath);
    if (!error.isEmpty())
        return error;
    return storeSignedInSession(service, login) ? QString() : QStringLiteral("cannot store the session of ") + login;
}

void refuseNewerOffers(LocalServiceRunner &service)
{
    // Both offer paths answer with a service error instead of staying silent.
    for (const char *offer : {"/sdks/latest", "/latestBrowser"}) {
        service.addSwitch(LocalService::Switch::serviceError(LocalService::Code::Unexpected,
                                                             QStringLiteral("No offer"))
                              .onPath(offer));
    }
}

} // namespace Fakes
