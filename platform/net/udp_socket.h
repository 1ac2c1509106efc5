// A UDP socket: bound to a local port, broadcast allowed on request, datagrams sent
// without flags (MSG_NOSIGNAL aside) and received with a time-out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/net/socket_handle.h"

namespace platform::net {

// One datagram received: its sender, and its whole size, which may be more than the
// buffer took (the rest is cut off).
struct Datagram {
    NetResult result;        // bytes: what the buffer took
    Endpoint from;
    std::size_t size = 0;    // the datagram's own length

    bool Truncated() const { return size > result.bytes; }
};

class UdpSocket : public SocketHandle {
public:
    NetResult Create();
    // SO_BROADCAST on.
    NetResult EnableBroadcast();
    // Binds to `local` (address 0.0.0.0: every interface; port 0: any free port).
    NetResult Bind(const Endpoint& local);

    // Sends `data` as one datagram to `to`.
    NetResult SendTo(std::span<const std::uint8_t> data, const Endpoint& to);
    // Receives one datagram into `buffer`. With timeoutMs below 0 the wait is bounded
    // by the receive time-out of the socket alone (TimedOut when it passes); else by
    // timeoutMs too.
    Datagram ReceiveFrom(std::span<std::uint8_t> buffer, int timeoutMs = -1);
};

}  // namespace platform::net
