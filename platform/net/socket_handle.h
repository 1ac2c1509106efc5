// The descriptor of one IPv4 socket, closed when the object goes. The common part of
// the TCP and UDP sockets: opening, closing, the send and receive time-outs and the
// local endpoint.
#pragma once

#include "platform/net/net_types.h"

struct sockaddr_in;

namespace platform::net {

class SocketHandle {
public:
    SocketHandle() = default;
    virtual ~SocketHandle();
    SocketHandle(SocketHandle&& other) noexcept;
    SocketHandle& operator=(SocketHandle&& other) noexcept;
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    void Close();

    // SO_RCVTIMEO / SO_SNDTIMEO: a blocking receive or send gives up after this long.
    NetResult SetReceiveTimeout(int milliseconds);
    NetResult SetSendTimeout(int milliseconds);
    // The address and port the socket is bound to (port 0 when it is not bound).
    Endpoint LocalEndpoint() const;

protected:
    // A new socket of `type` (SOCK_STREAM, SOCK_DGRAM) in place of any open one.
    NetResult Open(int type);
    explicit SocketHandle(int fd) : m_fd(fd) {}

private:
    int m_fd = -1;
};

// Time-outs of the calls that wait: milliseconds; a negative value waits without end.
// Poll for `events` on `fd` until one comes, the time-out passes (TimedOut) or, when
// `cancelFd` is not -1, that descriptor becomes readable (Cancelled).
NetResult WaitFor(int fd, short events, int timeoutMs, int cancelFd = -1);

// Between endpoints and the system's IPv4 socket addresses.
sockaddr_in ToSockAddr(const Endpoint& endpoint);
Endpoint FromSockAddr(const sockaddr_in& address);

}  // namespace platform::net
