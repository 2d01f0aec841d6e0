/*
 * Declares the logging category under which the Fs code writes its warnings.
 */
#pragma once

#include <QLoggingCategory>

namespace Fs {

Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace Fs
