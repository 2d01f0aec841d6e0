#pragma once

#include "ScreenFacts.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace Statistics {

// Where the system collectors read the machine from. The defaults read this machine; tests give
// their own.
struct SystemProbes
{
    QString cpuinfoPath = QStringLiteral("/proc/cpuinfo");
    // How long a started program ("sh", "lspci", "uname") may run before it is killed.
    std::chrono::milliseconds processTimeout{30000};
    // sysconf(3) of one name; -1 when the system cannot tell.
    std::function<long(int)> sysconf = defaultSysconf;
    std::function<QString()> productVersion = defaultProductVersion;
    // Copied on the GUI thread by whoever starts a collection; never captured, it holds no screen.
    std::shared_ptr<ScreenFacts> screens = std::make_shared<ScreenFacts>();

    static long defaultSysconf(int name);
    static QString defaultProductVersion();
};

} // namespace Statistics
