#pragma once

#include <QString>

namespace Fakes {

// The folder of the stand-in "xdg-open", to put first on PATH. It writes "argc=N", one
// "arg=<argument>" line per argument and "LD_LIBRARY_PATH=<value>" (or "LD_LIBRARY_PATH unset")
// to the file that XDG_OPEN_RECORD names, which is complete once it exists, and succeeds.
QString xdgOpenFolder();

} // namespace Fakes
