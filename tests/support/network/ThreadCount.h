#pragma once

#include <QByteArray>

namespace Fakes {

// The threads of this process whose name begins with `name`, as the system keeps it: the first
// 15 characters.
int threadsNamed(const QByteArray &name);

} // namespace Fakes
