// An EtherNet/IP gateway on loopback, for tests of the device search and the TCP
// transfers: a thread with a TCP listener (the configuration port) and a UDP socket
// (the search port), both on 127.0.0.1 at free ports.
//
// TCP: the packets of each connection are taken apart by their head (command, length)
// and recorded; a packet whose command has a reply set gets it, in pieces at given
// times after the packet arrived, and the connection may be closed after it. A
// command without a reply gets none. UDP: every datagram is recorded; a search query
// (command 3) is answered with the datagrams set, in order, each from the search port
// or, for hostile tests, from another port.
//
//     SimulatedEthernetGateway gateway;
//     gateway.PointSettingsHere(platform::Settings::Instance());
//     gateway.AnswerPacket(6, SimulatedEthernetGateway::Now(ack));
//     gateway.AnswerSearch({{reply1}, {reply2}});
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/cancel_signal.h"
#include "platform/net/tcp_socket.h"
#include "platform/net/udp_socket.h"

namespace platform {
class Settings;
}

namespace testsupport {

class SimulatedEthernetGateway {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Ms = std::chrono::milliseconds;
    struct Piece {
        Ms after;  // after the request arrived whole
        Bytes bytes;
    };
    struct Reply {
        std::vector<Piece> pieces;
        bool closeAfter = false;  // the gateway closes the connection after the last piece
    };
    struct SearchAnswer {
        Bytes bytes;
        bool fromOtherPort = false;
    };
    struct Connection {
        Bytes received;             // every byte the program sent on it
        bool closedByProgram = false;
    };

    SimulatedEthernetGateway();
    ~SimulatedEthernetGateway();
    SimulatedEthernetGateway(const SimulatedEthernetGateway&) = delete;
    SimulatedEthernetGateway& operator=(const SimulatedEthernetGateway&) = delete;

    std::uint16_t ConfigPort() const { return m_configPort; }
    std::uint16_t SearchPort() const { return m_searchPort; }
    // [Ethernet] of `settings`: broadcast to 127.0.0.1, the two ports of this gateway,
    // and any free local port for the search.
    void PointSettingsHere(platform::Settings& settings) const;

    // --- TCP ---
    static Reply Now(Bytes bytes, bool closeAfter = false) { return {{{Ms(0), std::move(bytes)}}, closeAfter}; }
    // `bytes` cut at `cut`: the first part at once, the rest `gap` later.
    static Reply Split(const Bytes& bytes, std::size_t cut, Ms gap);
    static Reply CloseWithoutReply() { return {{}, true}; }
    void AnswerPacket(std::uint32_t command, Reply reply);
    // The whole packets received, on every connection, in order.
    std::vector<Bytes> Packets() const;
    bool WaitForPackets(std::size_t count, Ms limit = Ms(5000)) const;
    std::vector<Connection> Connections() const;
    // Waits until `count` connections have been closed by the program.
    bool WaitForClosedConnections(std::size_t count, Ms limit = Ms(5000)) const;

    // --- UDP ---
    void AnswerSearch(std::vector<SearchAnswer> answers);
    // Every datagram received on the search port.
    std::vector<Bytes> Datagrams() const;
    bool WaitForDatagrams(std::size_t count, Ms limit = Ms(5000)) const;
    // Sends `bytes` to `to` now, unasked, from the search port.
    void SendDatagram(Bytes bytes, const platform::net::Endpoint& to);

    void Stop();

private:
    struct Due {
        std::chrono::steady_clock::time_point at;
        std::size_t connection;
        Bytes bytes;
        bool close;
    };
    struct Link {
        platform::net::TcpSocket socket;
        Bytes input;  // bytes of a packet not yet whole
        std::size_t index = 0;  // into m_connections
    };
    void Run();
    void AcceptConnection();
    void ReadConnection(Link& link);
    void ReadSearch();
    void SendDue(std::chrono::steady_clock::time_point now);

    platform::net::TcpListener m_listener;
    platform::net::UdpSocket m_udp;
    platform::net::UdpSocket m_otherUdp;
    std::uint16_t m_configPort = 0;
    std::uint16_t m_searchPort = 0;
    mutable platform::net::CancelSignal m_wake;  // wakes the thread out of poll()

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::uint32_t, Reply> m_answers;
    std::vector<SearchAnswer> m_searchAnswers;
    std::vector<Bytes> m_packets;
    std::vector<Bytes> m_datagrams;
    std::vector<Connection> m_connections;
    std::vector<Due> m_due;
    std::vector<std::pair<Bytes, platform::net::Endpoint>> m_toSend;
    bool m_stop = false;

    std::vector<std::unique_ptr<Link>> m_links;  // thread only
    std::thread m_thread;
};

}  // namespace testsupport
