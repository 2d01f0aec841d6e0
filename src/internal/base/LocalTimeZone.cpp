#include "LocalTimeZone.h"

#include <cstdlib>

namespace Base {

namespace {

// The file the C library reads when TZ is unset; the leading colon tells it that a file follows.
constexpr char LOCAL_TIME_ZONE_FILE[] = ":/etc/localtime";

} // namespace

void pinLocalTimeZone()
{
    // A TZ that is set, even empty, is left as it is.
    setenv("TZ", LOCAL_TIME_ZONE_FILE, 0);
}

} // namespace Base
