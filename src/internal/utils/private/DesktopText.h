#pragma once

#include <QString>

#include <tl/optional.hpp>

namespace Utils::Host::Private {

// The program path as the first word of a desktop entry's Exec value, quoted and escaped by the
// desktop-entry rules where it holds a character that they reserve.
QString desktopExecProgram(const QString &program);

// What the desktop opener is given for a text: an http or https URL, or a file URL for an
// absolute local path or file URL; nothing for any other text.
tl::optional<QString> desktopUrl(const QString &text);

} // namespace Utils::Host::Private
