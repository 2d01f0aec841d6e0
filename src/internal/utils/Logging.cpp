#include "Logging.h"

namespace Utils {

Q_LOGGING_CATEGORY(log_cat, "Utils")

} // namespace Utils
