#pragma once

// The filling of a template's text: every pair's search bytes replaced in one pass over the text,
// so that a value put in (a file name holding a placeholder, a name holding another pair's
// search bytes) is never searched again.

#include <project/processing/FileOperations.h>

#include <QByteArray>

namespace Pr::Private {

// The text with each occurrence of a pair's search bytes replaced, from the start on: where the
// search bytes of several pairs begin at one place, the first pair in the list wins. Empty search
// bytes are skipped.
QByteArray replacedInOnePass(const QByteArray &text, const Replacements &pairs);

} // namespace Pr::Private
