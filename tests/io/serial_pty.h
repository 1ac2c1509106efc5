// Pseudo-terminals for the serial port tests: the program opens the terminal side
// by its path, the test plays the peer on the other side.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/serial/serial_port.h"

namespace serial_test {

class PtyPair {
public:
    PtyPair()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        char name[128];
        if (::ptsname_r(m_master, name, sizeof name) == 0)
            m_path = name;
    }
    ~PtyPair()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Ok() const { return m_master >= 0 && !m_path.empty(); }
    const std::string& Path() const { return m_path; }  // the terminal side
    int Peer() const { return m_master; }

    void PeerWrite(const std::vector<std::uint8_t>& bytes) const
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
            ASSERT_GT(n, 0) << "peer write failed, errno " << errno;
            done += static_cast<std::size_t>(n);
        }
    }

    // Reads `count` bytes on the peer side, giving up after five seconds of silence.
    std::vector<std::uint8_t> PeerRead(std::size_t count) const
    {
        std::vector<std::uint8_t> bytes;
        while (bytes.size() < count) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0)
                break;
            std::uint8_t buffer[512];
            const ssize_t n = ::read(m_master, buffer, std::min(sizeof buffer, count - bytes.size()));
            if (n <= 0)
                break;
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
        return bytes;
    }

private:
    int m_master = -1;
    std::string m_path;
};

// Every byte value once, 0x00 to 0xFF.
inline std::vector<std::uint8_t> AllByteValues()
{
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return bytes;
}

// Bytes written by the peer reach the terminal side through the kernel's work queue:
// wait until `count` are queued (or five seconds have passed).
inline std::size_t WaitQueued(const platform::SerialPort& port, std::size_t count)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::size_t queued = port.BytesQueued();
    while (queued < count && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
        queued = port.BytesQueued();
    }
    return queued;
}

// The descriptors this process holds, from /proc/self/fd.
inline std::vector<std::string> OpenDescriptorTargets()
{
    std::vector<std::string> targets;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec))
        targets.push_back(std::filesystem::read_symlink(entry.path(), ec).string());
    return targets;
}

inline bool HoldsDescriptorOf(const std::string& path)
{
    for (const std::string& target : OpenDescriptorTargets())
        if (target == path)
            return true;
    return false;
}

// Runs `body` in a child process that gave up root for the user and group "nobody"
// (65534); returns the child's exit code, or -1 when it did not exit normally.
inline int RunAsNobody(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace serial_test
