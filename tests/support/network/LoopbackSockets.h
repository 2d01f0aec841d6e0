#pragma once

#include <QtGlobal>

#include <mutex>
#include <thread>
#include <vector>

namespace Fakes {

// A socket listening on a free loopback port, which goes to `port`; -1 when none could be had.
int listenOnLoopback(quint16 &port, int backlog);
// A socket connected to a loopback port; -1 when nothing listens there.
int connectToLoopback(quint16 port);
// Stops a server with a thread per connection: the listener takes no more, every socket that
// `lock` guards in `sockets` is shut down so that the threads waiting on them return, then the
// acceptor and each thread are joined and the listener is closed.
void stopServing(int listener, std::thread &acceptor, std::mutex &lock, const std::vector<int> &sockets,
                 std::vector<std::thread> &threads);

} // namespace Fakes
