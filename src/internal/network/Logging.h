/*
 * Declares the module's logging category, defined once in Logging.cpp.
 */
#pragma once

#include <QLoggingCategory>

namespace Net {

Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace Net
