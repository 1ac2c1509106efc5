#include "tests/support/simulated_monitor.h"

#include "platform/sys/settings.h"

namespace testsupport {

namespace {

bool OpenOnLoopback(platform::net::UdpSocket& socket)
{
    return socket.Create().Ok() && socket.Bind(platform::net::Endpoint::Loopback(0)).Ok();
}

}  // namespace

SimulatedMonitor::SimulatedMonitor()
{
    if (!OpenOnLoopback(m_socket) || !OpenOnLoopback(m_stranger)) {
        m_socket.Close();
        m_stranger.Close();
        return;
    }
    m_port = m_socket.LocalEndpoint().port;
}

void SimulatedMonitor::PointSettingsHere(platform::Settings& settings, int timeoutMs) const
{
    settings.SetInt("Monitor", "Port", m_port);
    settings.SetInt("Monitor", "LocalPort", 0);
    settings.SetInt("Monitor", "ReceiveTimeoutMs", timeoutMs);
}

std::optional<SimulatedMonitor::Bytes> SimulatedMonitor::Receive(int timeoutMs)
{
    Bytes buffer(2048);
    const platform::net::Datagram datagram = m_socket.ReceiveFrom(buffer, timeoutMs);
    if (!datagram.result.Ok())
        return std::nullopt;
    m_monitor = datagram.from;
    buffer.resize(datagram.result.bytes);
    return buffer;
}

bool SimulatedMonitor::Silent(int timeoutMs)
{
    Bytes buffer(2048);
    return !m_socket.ReceiveFrom(buffer, timeoutMs).result.Ok();
}

bool SimulatedMonitor::Send(const Bytes& datagram)
{
    return m_monitor && m_socket.SendTo(datagram, *m_monitor).Ok();
}

bool SimulatedMonitor::SendFromStranger(const Bytes& datagram)
{
    return m_monitor && m_stranger.SendTo(datagram, *m_monitor).Ok();
}

SimulatedMonitor::Bytes SimulatedMonitor::Record(std::uint8_t port, std::uint8_t status, std::uint8_t slave,
                                                 std::uint16_t start, const Bytes& data, int length)
{
    const int l = length >= 0 ? length : static_cast<int>(data.size()) + 12;
    Bytes d{0,
            0,
            0,
            0x10,
            static_cast<std::uint8_t>(l >> 24),
            static_cast<std::uint8_t>(l >> 16),
            static_cast<std::uint8_t>(l >> 8),
            static_cast<std::uint8_t>(l),
            0,
            0,
            0,
            port,
            0,
            0,
            0,
            status,
            0,
            slave,
            static_cast<std::uint8_t>(start >> 8),
            static_cast<std::uint8_t>(start & 0xFF)};
    for (const std::uint8_t byte : data)
        d.push_back(byte);
    return d;
}

}  // namespace testsupport
