/*
 * Pins the time zone first, then returns the launcher's exec() result.
 */
#include "Launcher.h"

#include <base/LocalTimeZone.h>

int main(int argc, char *argv[])
{
    Base::pinLocalTimeZone();
    App::Launcher launcher(argc, argv);
    return launcher.exec();
}
