// A TCP connection: connect with a time-out that another thread can cut short, sends
// that finish (never raising SIGPIPE), and receives bounded by a time-out in all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/net/cancel_signal.h"
#include "platform/net/socket_handle.h"

namespace platform::net {

class TcpSocket : public SocketHandle {
public:
    TcpSocket() = default;

    // A new, unconnected socket (the open one, if any, is closed first).
    NetResult Create();
    // Connects to `remote`; gives up after `timeoutMs` (TimedOut), or at once when
    // `cancel` is raised (Cancelled). The socket stays blocking for the calls after.
    NetResult Connect(const Endpoint& remote, int timeoutMs, const CancelSignal* cancel = nullptr);

    // Sends every byte of `data`; bytes tells how many left. MSG_NOSIGNAL always (a
    // closed peer gives Closed, not a signal); MSG_DONTROUTE when `dontRoute` is set.
    // Each blocked send is bounded by the send time-out (TimedOut).
    NetResult Send(std::span<const std::uint8_t> data, bool dontRoute = false);
    // Receives into `buffer` until at least `atLeast` bytes are there (never more than
    // the buffer holds), the peer closes (Closed), an error, or `timeoutMs` has passed
    // in all (TimedOut). bytes is what arrived, also on failure.
    NetResult Receive(std::span<std::uint8_t> buffer, std::size_t atLeast, int timeoutMs);

private:
    friend class TcpListener;
    explicit TcpSocket(int fd) : SocketHandle(fd) {}
};

// A listening TCP socket (the tests' simulated gateways).
class TcpListener : public SocketHandle {
public:
    // Binds to `local` (port 0: any free port; SO_REUSEADDR) and listens.
    NetResult Listen(const Endpoint& local, int backlog = 8);
    // Waits up to `timeoutMs` for a connection; `accepted` is open on success.
    NetResult Accept(TcpSocket& accepted, int timeoutMs, Endpoint* peer = nullptr);
};

}  // namespace platform::net
