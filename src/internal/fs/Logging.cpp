#include "Logging.h"

namespace Fs {

Q_LOGGING_CATEGORY(log_cat, "Fs")

} // namespace Fs
