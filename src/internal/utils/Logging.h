/*
 * Declares the Utils logging category defined in Logging.cpp.
 */
#pragma once

#include <QLoggingCategory>

namespace Utils {

Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace Utils
