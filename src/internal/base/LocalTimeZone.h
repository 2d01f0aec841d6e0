#pragma once

#include <QProcessEnvironment>

namespace Base {

// Names the local time zone's file in TZ when TZ is unset, so that local times still come from
// the same file. Without TZ the C library checks that file again at every conversion to local
// time, under a lock of the whole process, and an unpack converts the time of every entry of the
// archive. Changing the environment is not thread-safe: call it first in main(), before any thread
// starts.
void pinLocalTimeZone();

// The environment the program was started in, for the programs it starts: without the TZ that
// pinLocalTimeZone added, so that they follow the system's time zone as they did before.
QProcessEnvironment startEnvironment();

} // namespace Base
