#pragma once

// The main of a program that a test runs as a child and kills: a process group of its own, so that
// a kill takes its child programs along, and the driver run in its event loop once its
// application object exists (the child registers ProgramDriver::postDriver with
// Q_COREAPP_STARTUP_FUNCTION).
#include "ProgramDriver.h"

#include <unistd.h>

namespace ProgramDriver {

template <class Launcher>
int runKillableChild(int argc, char **argv, void (*drive)(Launcher &))
{
    ::setpgid(0, 0);
    Launcher launcher(argc, argv);
    driver() = [&launcher, drive] { drive(launcher); };
    return launcher.exec();
}

} // namespace ProgramDriver
