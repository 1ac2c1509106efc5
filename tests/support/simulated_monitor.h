// The gateway's side of the debug monitor over UDP, for tests on loopback: a socket on
// 127.0.0.1 at a free port that receives what the monitor sends (MonitorStart,
// acknowledgements, writes, MonitorStop) and sends it records. The monitor's address
// is learnt from the first datagram it sends. A second socket sends from another port,
// as a stranger on the network would.
//
//     SimulatedMonitor gateway;
//     gateway.PointSettingsHere(platform::Settings::Instance());   // and g_strTargetIP
//     ... the monitor opens and sends MonitorStart ...
//     ASSERT_EQ(gateway.Receive(), start);
//     gateway.Send(SimulatedMonitor::Record(0, 0, 1, 0x10, {0xAB}));
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/udp_socket.h"

namespace platform {
class Settings;
}

namespace testsupport {

class SimulatedMonitor {
public:
    using Bytes = std::vector<std::uint8_t>;

    SimulatedMonitor();
    SimulatedMonitor(const SimulatedMonitor&) = delete;
    SimulatedMonitor& operator=(const SimulatedMonitor&) = delete;

    bool Ok() const { return m_socket.IsOpen() && m_stranger.IsOpen(); }
    std::uint16_t Port() const { return m_port; }
    // The monitor's settings: this gateway's port, any free local port, and a
    // receive time-out of `timeoutMs`.
    void PointSettingsHere(platform::Settings& settings, int timeoutMs = 200) const;

    // The next datagram the monitor sent, waiting at most `timeoutMs`.
    std::optional<Bytes> Receive(int timeoutMs = 5000);
    // Nothing arrives within `timeoutMs`.
    bool Silent(int timeoutMs = 50);
    // Sends to the monitor (the sender of the last datagram received).
    bool Send(const Bytes& datagram);
    // Sends to the monitor from another port of this host.
    bool SendFromStranger(const Bytes& datagram);

    // A record: head (command 16, length word `length`, by default 12 + the data),
    // serial port, status, slave address, start address, data.
    static Bytes Record(std::uint8_t port, std::uint8_t status, std::uint8_t slave, std::uint16_t start,
                        const Bytes& data, int length = -1);

private:
    platform::net::UdpSocket m_socket;
    platform::net::UdpSocket m_stranger;
    std::uint16_t m_port = 0;
    std::optional<platform::net::Endpoint> m_monitor;
};

}  // namespace testsupport
