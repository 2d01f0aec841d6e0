#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace Fakes {

// Runs this test program again for the current test function and data row, through `launcher`
// with its arguments (the program and the function follow them), in the environment. Whether the
// child passed; its output is logged, with `who` naming the child, when it did not.
bool passesAsRerun(const QString &launcher, const QStringList &arguments, const QProcessEnvironment &environment,
                   const QString &who, int timeoutMs);

} // namespace Fakes
