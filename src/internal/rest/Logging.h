/*
 * Declares the logging category under which the REST code writes its warnings.
 */
#pragma once

#include <QLoggingCategory>

namespace Rest {

Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace Rest
