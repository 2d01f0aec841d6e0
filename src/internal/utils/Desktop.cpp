#include "Desktop.h"

#include "Logging.h"
#include "private/DesktopText.h"
#include "private/LibraryPath.h"

#include <base/LocalTimeZone.h>
#include <fs/RegularFile.h>
#include <fs/SaveFile.h>
#include <fs/Utils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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

// A list of associations is a few kilobytes.
const qint64 MIMEAPPS_SIZE_LIMIT = 1024 * 1024;

// Written in one step, in the folder it was opened in: the desktop reads it at any time, and
// whatever holds its name (a link, a pipe) is replaced, never written through.
void replaceFile(const QString &path, const QByteArray &content)
{
    Fs::SaveFile file(path);
    if (!file.open() || file.device().write(content) != content.size() || !file.commit())
        qCWarning(log_cat).noquote() << "Cannot write" << path;
}

// Existing associations of the user are never edited; ours are added while any is missing. A
// link of that name is the user's (a shared configuration): neither written through nor replaced.
void registerSchemeHandler()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    QDir().mkpath(folder);
    const QString path = Fs::join(folder, QStringLiteral("mimeapps.list"));
    const auto content = Fs::readRegularFile(path, MIMEAPPS_SIZE_LIMIT, Fs::LinkAtEnd::Refuse);
    if (!content && content.error() != Fs::Error::SourceNotFound) {
        qCWarning(log_cat).noquote() << "Links are not opened by this program:" << path
                                     << "is no regular file of a few kilobytes, so it is left as it is";
        return;
    }
    const QByteArray old = content.value_or(QByteArray());
    if (old.contains(DEFAULT_BLOCK) && old.contains(ADDED_BLOCK))
        return;
    replaceFile(path, old + '\n' + DEFAULT_BLOCK + '\n' + ADDED_BLOCK);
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
    replaceFile(Fs::join(folder, QStringLiteral("brakmor_browser.desktop")), entry.toUtf8());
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
