/*
 * Gives the version and build number texts their values from macros defined at build time.
 */
#include "base/Version.h"

namespace Base::Version {

const char text[] = QUILLORY_VERSION_TEXT;
const char buildNumber[] = QUILLORY_BUILD_NUMBER_TEXT;

} // namespace Base::Version
