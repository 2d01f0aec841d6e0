/*
 * Wraps ::sysconf and QSysInfo::productVersion as the probes' default, replaceable functions.
 */
#include "SystemProbes.h"

#include <QSysInfo>

#include <unistd.h>

namespace Statistics {

long SystemProbes::defaultSysconf(int name)
{
    return ::sysconf(name);
}

QString SystemProbes::defaultProductVersion()
{
    return QSysInfo::productVersion();
}

} // namespace Statistics
