/*
 * Opens a log file named by the time and installs a Qt message handler, so that every qDebug,
 * qInfo or qWarning line of the process is timestamped into that file and flushed at once.
 */
#include "Log.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>

namespace Updater {

Globals g;

bool init(const Args &args)
{
    const QString name = QStringLiteral("browser_update_%1.txt")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy_hhmmss")));
    g.logFile = std::make_unique<QFile>(QDir(args.logPath).filePath(name));
    // The log folder is made before opening, since open fails when it is missing.
    QDir().mkpath(args.logPath);
    if (!g.logFile->open(QIODevice::WriteOnly | QIODevice::Append)) {
        // Written before the handler is installed, so it goes to Qt's default output.
        qInfo().noquote() << "Can't open" << g.logFile->fileName() << "for writing";
        return false;
    }
    g.logStream.setDevice(g.logFile.get());
    qInstallMessageHandler(messageHandler);
    qInfo().noquote() << "Updater started.";
    qInfo().noquote() << "Privileged: " << (args.privileged ? "true" : "false");
    qInfo().noquote() << "Browser dir:" << args.browserPath;
    qInfo().noquote() << "Update dir:" << args.updatePath;
    qInfo().noquote() << "backup dir:" << args.backupPath;
    qInfo().noquote() << "log dir:" << args.logPath;
    return true;
}

void messageHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // Messages that come before a successful init are dropped.
    if (!g.logFile)
        return;
    g.logStream << '[' << QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss.zzz")) << "] "
                << message << '\n';
    g.logStream.flush();
}

} // namespace Updater
