#pragma once

#include "OsType.h"

#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Utils::Host {

// The system this build runs on.
OsType osType();

// "libNAME.so", or "libNAME.so.VERSION" when a version is given.
QString toSOName(QStringView name, QStringView version);

// The file name of an executable: on this system the name itself.
QString toExecName(QStringView name);

// The cores this process may run on, which an affinity mask or a container makes fewer than the
// machine's; at least 1.
int availableCores();

// Whether a system error (an errno value) says the disk has no room for this user: full, or the
// user's quota spent. Either clears once room is made.
bool isNoDiskSpace(int error);

// Puts the folders in front of the library search path of a program to be started. Empty entries
// are dropped, since the loader reads them as the working folder; when none remain the variable
// is removed.
void appendEnvRPath(QProcessEnvironment &env, QStringList dirs);

// The size of the primary screen in device-independent pixels. Read on the GUI thread, which
// records it and follows later changes; other threads get the recorded size, invalid until the
// GUI thread has asked once.
QSize screenResolution();

} // namespace Utils::Host
