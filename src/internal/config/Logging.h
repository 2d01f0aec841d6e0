/*
 * Declares the "Config" logging category for this component's messages.
 */
#pragma once

#include <QLoggingCategory>

namespace Cf {

Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace Cf
