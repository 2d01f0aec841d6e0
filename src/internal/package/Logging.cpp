#include "Logging.h"

namespace Pk {

Q_LOGGING_CATEGORY(log_cat, "Pk")

} // namespace Pk
