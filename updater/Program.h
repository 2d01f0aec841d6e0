#pragma once

namespace Updater {

class Seam;

// The whole program: arguments, write access, log, then the installation; the exit code.
int run(int argc, char *argv[], Seam &seam);

} // namespace Updater
