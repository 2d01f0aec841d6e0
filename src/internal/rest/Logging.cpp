#include "Logging.h"

namespace Rest {

Q_LOGGING_CATEGORY(log_cat, "Rest")

} // namespace Rest
