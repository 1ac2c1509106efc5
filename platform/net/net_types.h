// What the socket layer hands back: IPv4 endpoints and errors as values. Nothing in
// platform/net throws; every call says how it went in a NetResult.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::net {

// An IPv4 address with a port. The address bytes stand in network order: a.b.c.d is
// {a, b, c, d}.
struct Endpoint {
    std::array<std::uint8_t, 4> address{};
    std::uint16_t port = 0;

    static Endpoint Any(std::uint16_t port) { return {{0, 0, 0, 0}, port}; }
    static Endpoint Loopback(std::uint16_t port) { return {{127, 0, 0, 1}, port}; }
    // "a.b.c.d:port"
    std::string ToString() const;
    bool operator==(const Endpoint&) const = default;
};

enum class NetError {
    None,
    TimedOut,      // the time-out passed before the call could finish
    Refused,       // nobody listens at the far end
    Unreachable,   // no route to the network or host
    Closed,        // the peer closed the connection, or the socket is no longer connected
    Reset,         // the peer reset the connection
    Cancelled,     // the caller's cancel signal was raised
    AddressInUse,  // the local port is taken
    NotOpen,       // the socket is not open
    Other,
};

const char* NetErrorName(NetError error);

struct NetResult {
    NetError error = NetError::None;
    int sysErrno = 0;       // the system's error number, 0 if none
    std::size_t bytes = 0;  // bytes sent or received, also when the call failed part-way

    bool Ok() const { return error == NetError::None; }
};

// The error of a system error number.
NetError NetErrorFromErrno(int number);
inline NetResult Failure(NetError error, int number = 0, std::size_t bytes = 0) { return {error, number, bytes}; }

}  // namespace platform::net
