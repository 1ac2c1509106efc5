#include "platform/net/tcp_socket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace platform::net {

namespace {

bool SetBlocking(int fd, bool blocking)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return false;
    return ::fcntl(fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

NetResult FromErrno(std::size_t bytes = 0)
{
    const int number = errno;
    return Failure(NetErrorFromErrno(number), number, bytes);
}

}  // namespace

NetResult TcpSocket::Create() { return Open(SOCK_STREAM); }

NetResult TcpSocket::Connect(const Endpoint& remote, int timeoutMs, const CancelSignal* cancel)
{
    if (!IsOpen())
        return Failure(NetError::NotOpen);
    const int cancelFd = cancel && cancel->IsValid() ? cancel->Fd() : -1;
    if (cancel && cancel->IsRaised())
        return Failure(NetError::Cancelled);
    if (!SetBlocking(Fd(), false))
        return FromErrno();
    const sockaddr_in address = ToSockAddr(remote);
    NetResult result;
    if (::connect(Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS) {
            result = FromErrno();
        } else {
            result = WaitFor(Fd(), POLLOUT, timeoutMs, cancelFd);
            if (result.Ok()) {
                int error = 0;
                socklen_t size = sizeof error;
                if (::getsockopt(Fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                    result = FromErrno();
                else if (error != 0)
                    result = Failure(NetErrorFromErrno(error), error);
            }
        }
    }
    if (!SetBlocking(Fd(), true) && result.Ok())
        result = FromErrno();
    return result;
}

NetResult TcpSocket::Send(std::span<const std::uint8_t> data, bool dontRoute)
{
    if (!IsOpen())
        return Failure(NetError::NotOpen);
    const int flags = MSG_NOSIGNAL | (dontRoute ? MSG_DONTROUTE : 0);
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(Fd(), data.data() + sent, data.size() - sent, flags);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return n == 0 ? Failure(NetError::Closed, 0, sent) : FromErrno(sent);
        }
    }
    return {NetError::None, 0, sent};
}

NetResult TcpSocket::Receive(std::span<std::uint8_t> buffer, std::size_t atLeast, int timeoutMs)
{
    if (!IsOpen())
        return Failure(NetError::NotOpen);
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    atLeast = std::min(atLeast, buffer.size());
    std::size_t got = 0;
    do {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        const NetResult ready = WaitFor(Fd(), POLLIN, left > 0 ? static_cast<int>(left) : 0);
        if (!ready.Ok())
            return Failure(ready.error, ready.sysErrno, got);
        const ssize_t n = ::recv(Fd(), buffer.data() + got, buffer.size() - got, 0);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (n == 0)
            return Failure(NetError::Closed, 0, got);
        else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return FromErrno(got);
    } while (got < atLeast || got == 0);
    return {NetError::None, 0, got};
}

NetResult TcpListener::Listen(const Endpoint& local, int backlog)
{
    NetResult result = Open(SOCK_STREAM);
    if (!result.Ok())
        return result;
    const int on = 1;
    ::setsockopt(Fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address = ToSockAddr(local);
    if (::bind(Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(Fd(), backlog) != 0) {
        result = FromErrno();
        Close();
    }
    return result;
}

NetResult TcpListener::Accept(TcpSocket& accepted, int timeoutMs, Endpoint* peer)
{
    if (!IsOpen())
        return Failure(NetError::NotOpen);
    const NetResult ready = WaitFor(Fd(), POLLIN, timeoutMs);
    if (!ready.Ok())
        return ready;
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const int fd = ::accept4(Fd(), reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC);
    if (fd < 0)
        return FromErrno();
    accepted = TcpSocket(fd);
    if (peer)
        *peer = FromSockAddr(address);
    return {};
}

}  // namespace platform::net
