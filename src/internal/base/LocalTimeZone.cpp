#include "LocalTimeZone.h"

#include <atomic>
#include <cstdlib>

namespace Base {

namespace {

// The file the C library reads when TZ is unset; the leading colon tells it that a file follows.
constexpr char LOCAL_TIME_ZONE_FILE[] = ":/etc/localtime";

std::atomic<bool> pinned{false};

} // namespace

void pinLocalTimeZone()
{
    // A TZ that is set, even empty, is left as it is.
    if (std::getenv("TZ") != nullptr)
        return;
    if (setenv("TZ", LOCAL_TIME_ZONE_FILE, 0) == 0)
        pinned = true;
}

QProcessEnvironment startEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (pinned)
        environment.remove(QStringLiteral("TZ"));
    return environment;
}

} // namespace Base
