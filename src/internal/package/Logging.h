/*
 * Declares log_cat, the category that package code passes to qCWarning and qCInfo.
 */
#pragma once

#include <QLoggingCategory>

namespace Pk {

Q_DECLARE_LOGGING_CATEGORY(log_cat)

} // namespace Pk
