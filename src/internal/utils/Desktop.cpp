#include "Desktop.h"

#include "Logging.h"
#include "private/DesktopText.h"
#include "private/LibraryPath.h"

#include <base/LocalTimeZone.h>
#include <fs/Utils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace Utils::Host {
namespace {

const QByteArray DEFAULT_BLOCK = QByteArrayLiteral(
    "[Default Applications]\n"
    "x-scheme-handler/brakmorsdk=brakmor_browser.desktop;\n");
const QByteArray ADDED_BLOCK = QByteArrayLiteral(
    "[Added Associations]\n"
    "x-scheme-handler/brakmorsdk=brakmor_browser.desktop;\n");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Existing associations of the user are never edited; ours are appended while any is missing.
void registerSchemeHandler()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    QDir().mkpath(folder);
    const QString path = Fs::join(folder, QStringLiteral("mimeapps.list"));
    const QByteArray content = readAll(path);
    if (content.contains(DEFAULT_BLOCK) && content.contains(ADDED_BLOCK))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write('\n' + DEFAULT_BLOCK + '\n' + ADDED_BLOCK);
}

void writeDesktopEntry()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QDir().mkpath(folder);
    const QString exec = Private::desktopExecProgram(QCoreApplication::applicationFilePath());
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Exec=%1 -- %u\n"
                                         "MimeType=x-scheme-handler/brakmorsdk;\n"
                                         // Required by the format; hidden, since it only opens links.
                                         "Name=Quillory\n"
                                         "NoDisplay=true\n")
                              .arg(exec);
    QSaveFile file(Fs::join(folder, QStringLiteral("brakmor_browser.desktop")));
    if (file.open(QIODevice::WriteOnly) && file.write(entry.toUtf8()) >= 0)
        file.commit();
}

bool liesIn(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The opener and what it starts must not load the libraries that ship with this program.
QProcessEnvironment openerEnvironment()
{
    QProcessEnvironment env = Base::startEnvironment();
    const QString ownFolder = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    QStringList kept;
    for (const QString &dir : Private::libraryPath(env)) {
        const QString canonical = QFileInfo(dir).canonicalFilePath();
        if (!liesIn(canonical, ownFolder))
            kept << canonical;
    }
    Private::setLibraryPath(env, kept);
    return env;
}

} // namespace

void installUrlHandler()
{
    registerSchemeHandler();
    writeDesktopEntry();
}

bool openUrl(const QString &url)
{
    const QString text = QDir::toNativeSeparators(url);
    qCDebug(log_cat).noquote() << "Open URL:" << text;
    const tl::optional<QString> desktopUrl = Private::desktopUrl(text);
    if (!desktopUrl) {
        qCWarning(log_cat).noquote() << "Not opened, neither a web page nor a local path:" << text;
        return false;
    }
    // The opener runs detached and reports nothing back: a missing folder is caught here.
    const QUrl target(*desktopUrl);
    if (target.isLocalFile() && !QFileInfo::exists(target.toLocalFile())) {
        qCWarning(log_cat).noquote() << "Not opened, no such file or folder:" << text;
        return false;
    }
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({*desktopUrl});
    opener.setProcessEnvironment(openerEnvironment());
    if (!opener.startDetached()) {
        qCWarning(log_cat).noquote() << "Not opened, the desktop's opener did not start:" << text;
        return false;
    }
    return true;
}

} // namespace Utils::Host
