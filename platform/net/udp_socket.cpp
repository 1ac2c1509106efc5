#include "platform/net/udp_socket.h"

#include <algorithm>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace platform::net {

namespace {
NetResult FromErrno()
{
    const int number = errno;
    return Failure(NetErrorFromErrno(number), number);
}
}  // namespace

NetResult UdpSocket::Create() { return Open(SOCK_DGRAM); }

NetResult UdpSocket::EnableBroadcast()
{
    if (!IsOpen())
        return Failure(NetError::NotOpen);
    const int on = 1;
    if (::setsockopt(Fd(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        return FromErrno();
    return {};
}

NetResult UdpSocket::Bind(const Endpoint& local)
{
    if (!IsOpen())
        return Failure(NetError::NotOpen);
    const sockaddr_in address = ToSockAddr(local);
    if (::bind(Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return FromErrno();
    return {};
}

NetResult UdpSocket::SendTo(std::span<const std::uint8_t> data, const Endpoint& to)
{
    if (!IsOpen())
        return Failure(NetError::NotOpen);
    const sockaddr_in address = ToSockAddr(to);
    for (;;) {
        const ssize_t n = ::sendto(Fd(), data.data(), data.size(), MSG_NOSIGNAL,
                                   reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (n >= 0)
            return {NetError::None, 0, static_cast<std::size_t>(n)};
        if (errno != EINTR)
            return FromErrno();
    }
}

Datagram UdpSocket::ReceiveFrom(std::span<std::uint8_t> buffer, int timeoutMs)
{
    Datagram datagram;
    if (!IsOpen()) {
        datagram.result = Failure(NetError::NotOpen);
        return datagram;
    }
    if (timeoutMs >= 0) {
        datagram.result = WaitFor(Fd(), POLLIN, timeoutMs);
        if (!datagram.result.Ok())
            return datagram;
    }
    for (;;) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // MSG_TRUNC: the datagram's own length comes back even when the buffer is shorter.
        const ssize_t n = ::recvfrom(Fd(), buffer.data(), buffer.size(), MSG_TRUNC,
                                     reinterpret_cast<sockaddr*>(&address), &size);
        if (n >= 0) {
            datagram.size = static_cast<std::size_t>(n);
            datagram.result = {NetError::None, 0, std::min(datagram.size, buffer.size())};
            datagram.from = FromSockAddr(address);
            return datagram;
        }
        if (errno != EINTR) {
            datagram.result = FromErrno();
            return datagram;
        }
    }
}

}  // namespace platform::net
