#include "Logging.h"

namespace Cf {

Q_LOGGING_CATEGORY(log_cat, "Config")

} // namespace Cf
