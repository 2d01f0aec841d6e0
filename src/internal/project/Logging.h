#pragma once

#include <QLoggingCategory>

namespace Pr {

// The category of every project library: registry, tasks, content builders and the starts of the
// engine, the editor and the IDEs.
Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace Pr
