/*
 * Declares the logging category that the session code writes its messages through.
 */
#pragma once

#include <QLoggingCategory>

namespace Cr {

Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace Cr
