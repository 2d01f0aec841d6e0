#pragma once

#include <QString>

namespace Utils::Host {

// Registers this program with the desktop as the handler of "brakmorsdk" links: the entries of
// the per-user "mimeapps.list" are added once, the desktop entry is rewritten at every call so
// that it names the program that ran last.
void installUrlHandler();

// Opens a web page (http or https) or a local file or folder (an absolute path or a file URL)
// with the desktop's default application, detached. Any other text is refused with a warning.
// The opener does not inherit the library folders of this program. False when nothing was
// started: a refused text, a local path that does not exist, or no opener to start.
bool openUrl(const QString &url);

} // namespace Utils::Host
