#include "tests/support/simulated_gateway.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "gateway/logic/serial_frame.h"
#include "tests/support/stop_thread.h"

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// While the line's other side is closed the peer only reports a hang-up; it is looked
// at again after this pause.
constexpr auto kHangUpPause = std::chrono::milliseconds(5);

void WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return;  // the line is gone: the bytes are lost, as on a cut wire
    }
}

}  // namespace

SimulatedGateway::SimulatedGateway(int peerFd) : m_peer(peerFd)
{
    m_thread = std::thread([this] { Run(); });
}

SimulatedGateway::~SimulatedGateway()
{
    Stop();
}

void SimulatedGateway::Stop()
{
    StopThread(m_mutex, m_stop, m_wake, m_thread);
}

void SimulatedGateway::Answer(std::uint8_t command, Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_answers[command] = std::move(reply);
}

void SimulatedGateway::AnswerOnce(std::uint8_t command, Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_once[command].push_back(std::move(reply));
}

void SimulatedGateway::Ignore(std::uint8_t command)
{
    std::lock_guard lock(m_mutex);
    m_answers.erase(command);
    m_once.erase(command);
}

void SimulatedGateway::AcknowledgeWrites()
{
    for (std::uint8_t command : {kCmdWriteSubnetParams, kCmdWriteCommand, kCmdClearCommands, kCmdEraseUserFrames,
                                 kCmdWriteUserFrame})
        Answer(command, Now(MakeAcknowledgement(command)));
}

void SimulatedGateway::Send(Bytes bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_due.push_back({Clock::now(), std::move(bytes)});
    }
    m_wake.Raise();
}

SimulatedGateway::Reply SimulatedGateway::Split(const Bytes& bytes, std::initializer_list<std::size_t> cuts, Ms gap)
{
    Reply reply;
    std::size_t from = 0;
    Ms at(0);
    for (std::size_t cut : cuts) {
        cut = std::clamp(cut, from, bytes.size());
        reply.push_back({at, Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(cut))});
        from = cut;
        at += gap;
    }
    reply.push_back({at, Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end())});
    return reply;
}

std::vector<SimulatedGateway::Bytes> SimulatedGateway::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

bool SimulatedGateway::WaitForRequests(std::size_t count, Ms limit) const
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, limit, [&] { return m_requests.size() >= count; });
}

std::size_t SimulatedGateway::BadRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_bad;
}

void SimulatedGateway::Schedule(const Reply& reply, Clock::time_point from)
{
    for (const Piece& piece : reply)
        m_due.push_back({from + piece.after, piece.bytes});
}

// Takes every whole frame off the front of the received bytes (lock held).
void SimulatedGateway::TakeFrames(Clock::time_point now)
{
    for (;;) {
        const std::size_t size = AnnouncedFrameSize(m_input.data(), m_input.size());
        if (size == 0 || m_input.size() < size)
            return;
        Bytes frame(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(size));
        m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(size));
        m_requests.push_back(frame);
        m_arrived.notify_all();
        if (frame.back() != FrameSum(frame.data(), size - 1)) {
            ++m_bad;
            continue;
        }
        const std::uint8_t command = frame[0];
        if (auto once = m_once.find(command); once != m_once.end() && !once->second.empty()) {
            Schedule(once->second.front(), now);
            once->second.pop_front();
        } else if (auto answer = m_answers.find(command); answer != m_answers.end()) {
            Schedule(answer->second, now);
        }
    }
}

void SimulatedGateway::Run()
{
    bool hungUp = false;
    for (;;) {
        int timeout = -1;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
            const auto now = Clock::now();
            // Send what is due, in the order it was due.
            std::stable_sort(m_due.begin(), m_due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
            std::size_t sent = 0;
            while (sent < m_due.size() && m_due[sent].at <= now)
                WriteAll(m_peer, m_due[sent++].bytes);
            m_due.erase(m_due.begin(), m_due.begin() + static_cast<std::ptrdiff_t>(sent));
            if (!m_due.empty()) {
                const auto wait = std::chrono::ceil<std::chrono::milliseconds>(m_due.front().at - now);
                timeout = static_cast<int>(std::max<std::int64_t>(wait.count(), 0));
            }
            if (hungUp && (timeout < 0 || timeout > kHangUpPause.count()))
                timeout = static_cast<int>(kHangUpPause.count());
        }

        pollfd fds[2] = {{m_wake.Fd(), POLLIN, 0}, {hungUp ? -1 : m_peer, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        hungUp = false;
        if (ready < 0)
            continue;
        if (fds[0].revents & POLLIN)
            m_wake.Reset();
        if (fds[1].revents & POLLIN) {
            std::uint8_t bytes[512];
            const ssize_t n = ::read(m_peer, bytes, sizeof bytes);
            if (n > 0) {
                std::lock_guard lock(m_mutex);
                m_input.insert(m_input.end(), bytes, bytes + n);
                TakeFrames(Clock::now());
                continue;
            }
            hungUp = n == 0 || errno != EINTR;
        }
        if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))
            hungUp = true;
    }
}

}  // namespace testsupport
