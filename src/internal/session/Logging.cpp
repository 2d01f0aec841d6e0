#include "Logging.h"

namespace Cr {

Q_LOGGING_CATEGORY(log_cat, "Browser")

} // namespace Cr
