#include "tests/support/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace testsupport {

WakePipe::WakePipe()
{
    if (::pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0)
        m_fds[0] = m_fds[1] = -1;
}

WakePipe::~WakePipe()
{
    for (int fd : m_fds)
        if (fd >= 0)
            ::close(fd);
}

void WakePipe::Wake() const
{
    const std::uint8_t one = 1;
    if (m_fds[1] >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(m_fds[1], &one, 1);
    }
}

void WakePipe::Drain() const
{
    std::uint8_t drain[64];
    while (::read(m_fds[0], drain, sizeof drain) > 0) {
    }
}

void WakePipe::StopThread(std::mutex& mutex, bool& stop, std::thread& thread) const
{
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    Wake();
    if (thread.joinable())
        thread.join();
}

}  // namespace testsupport
