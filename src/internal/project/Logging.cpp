#include "Logging.h"

namespace Pr {

Q_LOGGING_CATEGORY(log_cat, "Project")

} // namespace Pr
