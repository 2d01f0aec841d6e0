#include "AppNamespace.h"

namespace App {

Q_LOGGING_CATEGORY(log_cat, "Browser")

} // namespace App
