#pragma once

#include <QByteArray>

namespace Fakes {

// The threads of this process whose name begins with `name`, as the system keeps it: the first
// 15 characters.
int threadsNamed(const QByteArray &name);
// All threads of this process, Qt's and the libraries' included.
int processThreads();
// The sockets this process has open, listening ones included.
int openSockets();

} // namespace Fakes
