#pragma once

#include <utils/Desktop.h>
#include <utils/notify/INotifyService.h>

#include <QCoreApplication>
#include <QString>

namespace App {

// Opens a folder, a document or a web page with the desktop's application. A failure is never
// silent: the user is told what could not be opened.
inline bool openOnDesktop(const QString &url, Utils::INotifyService &notify)
{
    if (Utils::Host::openUrl(url))
        return true;
    // In bold, the text is read as styled text, which the escaped path needs.
    notify.error(QCoreApplication::translate("OpenOnDesktop", "Error occurred"),
                 QCoreApplication::translate("OpenOnDesktop", "<b>%1</b> could not be opened.")
                     .arg(url.toHtmlEscaped()));
    return false;
}

} // namespace App
