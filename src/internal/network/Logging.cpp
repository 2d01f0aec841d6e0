#include "Logging.h"

namespace Net {

Q_LOGGING_CATEGORY(log_cat, "Net")

} // namespace Net
