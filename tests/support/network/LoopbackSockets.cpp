/*
 * Plain POSIX socket helpers shared by the loopback test servers: a listener on a port the system
 * picks, a client connection to a loopback port, and teardown for a server with a thread per
 * connection. Each socket is made with close-on-exec, and each failure path closes what it opened
 * and returns -1.
 */
#include "LoopbackSockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Fakes {

namespace {

sockaddr_in loopbackAddress(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

} // namespace

int listenOnLoopback(quint16 &port, int backlog)
{
    port = 0;
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 makes the system pick a free port; getsockname then reads back the one it chose,
    // which goes to `port`.
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof(address);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || ::listen(listener, backlog) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (listener >= 0)
            ::close(listener);
        return -1;
    }
    port = ntohs(address.sin_port);
    return listener;
}

int connectToLoopback(quint16 port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopbackAddress(port);
    if (socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0)
        return socket;
    if (socket >= 0)
        ::close(socket);
    return -1;
}

void stopServing(int listener, std::thread &acceptor, std::mutex &lock, const std::vector<int> &sockets,
                 std::vector<std::thread> &threads)
{
    // Shutting the listener down makes the acceptor's blocked accept fail, so its join returns; it
    // is joined first so no thread is added to `threads` while they are joined.
    if (listener >= 0)
        ::shutdown(listener, SHUT_RDWR);
    if (acceptor.joinable())
        acceptor.join();
    {
        const std::lock_guard<std::mutex> held(lock);
        for (const int socket : sockets)
            ::shutdown(socket, SHUT_RDWR);
    }
    for (std::thread &thread : threads)
        thread.join();
    if (listener >= 0)
        ::close(listener);
}

} // namespace Fakes
