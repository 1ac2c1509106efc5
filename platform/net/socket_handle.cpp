#include "platform/net/socket_handle.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::net {

SocketHandle::~SocketHandle() { Close(); }

SocketHandle::SocketHandle(SocketHandle&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }

SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

void SocketHandle::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

NetResult SocketHandle::Open(int type)
{
    Close();
    m_fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return Failure(NetErrorFromErrno(errno), errno);
    return {};
}

namespace {
NetResult SetTimeout(int fd, int option, int milliseconds)
{
    if (fd < 0)
        return Failure(NetError::NotOpen);
    timeval tv{};
    if (milliseconds > 0) {
        tv.tv_sec = milliseconds / 1000;
        tv.tv_usec = (milliseconds % 1000) * 1000;
    }
    if (::setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv) != 0)
        return Failure(NetErrorFromErrno(errno), errno);
    return {};
}
}  // namespace

NetResult SocketHandle::SetReceiveTimeout(int milliseconds) { return SetTimeout(m_fd, SO_RCVTIMEO, milliseconds); }

NetResult SocketHandle::SetSendTimeout(int milliseconds) { return SetTimeout(m_fd, SO_SNDTIMEO, milliseconds); }

Endpoint SocketHandle::LocalEndpoint() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return {};
    return FromSockAddr(address);
}

sockaddr_in ToSockAddr(const Endpoint& endpoint)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.port);
    const std::uint32_t host = std::uint32_t{endpoint.address[0]} << 24 | std::uint32_t{endpoint.address[1]} << 16 |
                               std::uint32_t{endpoint.address[2]} << 8 | endpoint.address[3];
    address.sin_addr.s_addr = htonl(host);
    return address;
}

Endpoint FromSockAddr(const sockaddr_in& address)
{
    Endpoint endpoint;
    const std::uint32_t host = ntohl(address.sin_addr.s_addr);
    endpoint.address = {static_cast<std::uint8_t>(host >> 24), static_cast<std::uint8_t>(host >> 16),
                        static_cast<std::uint8_t>(host >> 8), static_cast<std::uint8_t>(host)};
    endpoint.port = ntohs(address.sin_port);
    return endpoint;
}

NetResult WaitFor(int fd, short events, int timeoutMs, int cancelFd)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        pollfd p[2] = {{fd, events, 0}, {cancelFd, POLLIN, 0}};
        const int n = ::poll(p, cancelFd >= 0 ? 2 : 1, wait);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Failure(NetErrorFromErrno(errno), errno);
        }
        if (cancelFd >= 0 && (p[1].revents & POLLIN))
            return Failure(NetError::Cancelled);
        if (n > 0 && p[0].revents)
            return {};
        if (timeoutMs >= 0 && Clock::now() >= end)
            return Failure(NetError::TimedOut);
    }
}

}  // namespace platform::net
