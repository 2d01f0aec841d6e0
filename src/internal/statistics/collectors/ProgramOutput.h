#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace Statistics {

// Runs the program, found on the executable search path, and returns what it printed on its
// standard output within `timeout`, trimmed and read as UTF-8 up to the first NUL. A program
// still running then is killed. Nothing when it cannot be started.
QString programOutput(const QString &program, const QStringList &arguments,
                      std::chrono::milliseconds timeout);

} // namespace Statistics
