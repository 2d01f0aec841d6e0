#pragma once

#include <QString>

namespace Updater {

class Seam;

// The whole program: arguments, write access, log, then the installation; the exit code.
int run(int argc, char *argv[], Seam &seam);

// True when a run cut short left its journal in the installation.
bool hasJournal(const QString &installRoot);

// Brings back the installation that a run cut short left, as the next run does before anything
// else, and installs nothing; true when it is whole again, or nothing was left.
bool recoverInstallation(const QString &installRoot);

} // namespace Updater
