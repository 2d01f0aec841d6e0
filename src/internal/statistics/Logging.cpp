/*
 * Defines the "Statistics" logging category for statistics warnings.
 */
#include "Logging.h"

namespace Statistics {

Q_LOGGING_CATEGORY(log_cat, "Statistics")

} // namespace Statistics
