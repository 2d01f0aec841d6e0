/*
 * Declares log_cat, the "Statistics" logging category for statistics code.
 */
#pragma once

#include <QLoggingCategory>

namespace Statistics {

Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace Statistics
