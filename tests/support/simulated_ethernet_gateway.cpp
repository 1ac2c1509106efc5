#include "tests/support/simulated_ethernet_gateway.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "gateway/logic/ethernet_packet.h"
#include "platform/sys/settings.h"
#include "tests/support/stop_thread.h"

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;
using platform::net::Endpoint;

// A head announcing more than this is no packet of the protocol: what has arrived is
// recorded as it stands.
constexpr std::uint32_t kLongestPacket = 65536;

}  // namespace

SimulatedEthernetGateway::SimulatedEthernetGateway()
{
    if (m_listener.Listen(Endpoint::Loopback(0)).Ok())
        m_configPort = m_listener.LocalEndpoint().port;
    if (m_udp.Create().Ok() && m_udp.Bind(Endpoint::Loopback(0)).Ok())
        m_searchPort = m_udp.LocalEndpoint().port;
    if (m_otherUdp.Create().Ok())
        m_otherUdp.Bind(Endpoint::Loopback(0));
    m_thread = std::thread([this] { Run(); });
}

SimulatedEthernetGateway::~SimulatedEthernetGateway()
{
    Stop();
}

void SimulatedEthernetGateway::Stop()
{
    StopThread(m_mutex, m_stop, m_wake, m_thread);
}

void SimulatedEthernetGateway::PointSettingsHere(platform::Settings& settings) const
{
    settings.SetString("Ethernet", "BroadcastAddress", "127.0.0.1");
    settings.SetInt("Ethernet", "ConfigPort", m_configPort);
    settings.SetInt("Ethernet", "SearchPort", m_searchPort);
    settings.SetInt("Ethernet", "SearchLocalPort", 0);
}

SimulatedEthernetGateway::Reply SimulatedEthernetGateway::Split(const Bytes& bytes, std::size_t cut, Ms gap)
{
    cut = std::min(cut, bytes.size());
    const auto at = bytes.begin() + static_cast<std::ptrdiff_t>(cut);
    return {{{Ms(0), Bytes(bytes.begin(), at)}, {gap, Bytes(at, bytes.end())}}, false};
}

void SimulatedEthernetGateway::AnswerPacket(std::uint32_t command, Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_answers[command] = std::move(reply);
}

std::vector<SimulatedEthernetGateway::Bytes> SimulatedEthernetGateway::Packets() const
{
    std::lock_guard lock(m_mutex);
    return m_packets;
}

bool SimulatedEthernetGateway::WaitForPackets(std::size_t count, Ms limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_packets.size() >= count; });
}

std::vector<SimulatedEthernetGateway::Connection> SimulatedEthernetGateway::Connections() const
{
    std::lock_guard lock(m_mutex);
    return m_connections;
}

bool SimulatedEthernetGateway::WaitForClosedConnections(std::size_t count, Ms limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] {
        return static_cast<std::size_t>(std::count_if(m_connections.begin(), m_connections.end(),
                                                      [](const Connection& c) { return c.closedByProgram; })) >=
               count;
    });
}

void SimulatedEthernetGateway::AnswerSearch(std::vector<SearchAnswer> answers)
{
    std::lock_guard lock(m_mutex);
    m_searchAnswers = std::move(answers);
}

std::vector<SimulatedEthernetGateway::Bytes> SimulatedEthernetGateway::Datagrams() const
{
    std::lock_guard lock(m_mutex);
    return m_datagrams;
}

bool SimulatedEthernetGateway::WaitForDatagrams(std::size_t count, Ms limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_datagrams.size() >= count; });
}

void SimulatedEthernetGateway::SendDatagram(Bytes bytes, const Endpoint& to)
{
    {
        std::lock_guard lock(m_mutex);
        m_toSend.emplace_back(std::move(bytes), to);
    }
    m_wake.Raise();
}

void SimulatedEthernetGateway::Run()
{
    for (;;) {
        int wait = -1;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
            if (!m_due.empty()) {
                const auto next = std::min_element(m_due.begin(), m_due.end(),
                                                   [](const Due& a, const Due& b) { return a.at < b.at; })->at;
                const auto left = std::chrono::ceil<Ms>(next - Clock::now()).count();
                wait = left > 0 ? static_cast<int>(left) : 0;
            }
        }
        std::vector<pollfd> fds = {{m_wake.Fd(), POLLIN, 0}, {m_listener.Fd(), POLLIN, 0}, {m_udp.Fd(), POLLIN, 0}};
        for (const auto& link : m_links)
            fds.push_back({link->socket.Fd(), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), wait) < 0 && errno != EINTR)
            return;
        if (fds[0].revents)
            m_wake.Reset();
        std::vector<Link*> readable;
        for (std::size_t i = 0; i + 3 < fds.size(); ++i)
            if (fds[3 + i].revents)
                readable.push_back(m_links[i].get());
        if (fds[1].revents)
            AcceptConnection();
        if (fds[2].revents)
            ReadSearch();
        for (Link* link : readable)
            ReadConnection(*link);
        std::erase_if(m_links, [](const auto& link) { return !link->socket.IsOpen(); });
        SendDue(Clock::now());
    }
}

void SimulatedEthernetGateway::AcceptConnection()
{
    auto link = std::make_unique<Link>();
    if (!m_listener.Accept(link->socket, 0).Ok())
        return;
    {
        std::lock_guard lock(m_mutex);
        link->index = m_connections.size();
        m_connections.push_back({});
    }
    m_links.push_back(std::move(link));
    m_changed.notify_all();
}

void SimulatedEthernetGateway::ReadConnection(Link& link)
{
    std::array<std::uint8_t, 4096> buffer;
    const ssize_t n = ::recv(link.socket.Fd(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    std::lock_guard lock(m_mutex);
    Connection& connection = m_connections[link.index];
    if (n <= 0) {
        connection.closedByProgram = true;
        link.socket.Close();
        m_changed.notify_all();
        return;
    }
    connection.received.insert(connection.received.end(), buffer.begin(), buffer.begin() + n);
    link.input.insert(link.input.end(), buffer.begin(), buffer.begin() + n);
    for (;;) {
        const std::optional<PacketHead> head = ReadPacketHead(link.input);
        if (!head)
            break;
        std::size_t size = kPacketHeadSize + head->length;
        if (head->length > kLongestPacket)
            size = link.input.size();
        else if (link.input.size() < size)
            break;
        Bytes packet(link.input.begin(), link.input.begin() + static_cast<std::ptrdiff_t>(size));
        link.input.erase(link.input.begin(), link.input.begin() + static_cast<std::ptrdiff_t>(size));
        const auto answer = m_answers.find(head->command);
        if (answer != m_answers.end()) {
            const Reply& reply = answer->second;
            const auto now = Clock::now();
            for (std::size_t i = 0; i < reply.pieces.size(); ++i)
                m_due.push_back({now + reply.pieces[i].after, link.index, reply.pieces[i].bytes,
                                 reply.closeAfter && i + 1 == reply.pieces.size()});
            if (reply.pieces.empty() && reply.closeAfter)
                m_due.push_back({now, link.index, {}, true});
        }
        m_packets.push_back(std::move(packet));
    }
    m_changed.notify_all();
}

void SimulatedEthernetGateway::ReadSearch()
{
    std::array<std::uint8_t, 2048> buffer;
    const platform::net::Datagram datagram = m_udp.ReceiveFrom(buffer, 0);
    if (!datagram.result.Ok())
        return;
    const Bytes bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(datagram.result.bytes));
    std::vector<SearchAnswer> answers;
    {
        std::lock_guard lock(m_mutex);
        m_datagrams.push_back(bytes);
        if (ReadPacketCommand(bytes) == kPacketSearch)
            answers = m_searchAnswers;
    }
    for (const SearchAnswer& answer : answers)
        (answer.fromOtherPort ? m_otherUdp : m_udp).SendTo(answer.bytes, datagram.from);
    m_changed.notify_all();
}

void SimulatedEthernetGateway::SendDue(Clock::time_point now)
{
    std::vector<Due> due;
    std::vector<std::pair<Bytes, Endpoint>> datagrams;
    {
        std::lock_guard lock(m_mutex);
        // In the order they were set, so the pieces of one reply keep their order.
        auto split = std::stable_partition(m_due.begin(), m_due.end(), [&](const Due& d) { return d.at <= now; });
        due.assign(std::make_move_iterator(m_due.begin()), std::make_move_iterator(split));
        m_due.erase(m_due.begin(), split);
        datagrams.swap(m_toSend);
    }
    for (const auto& [bytes, to] : datagrams)
        m_udp.SendTo(bytes, to);
    for (const Due& d : due) {
        auto link = std::find_if(m_links.begin(), m_links.end(), [&](const auto& l) { return l->index == d.connection; });
        if (link == m_links.end())
            continue;
        if (!d.bytes.empty())
            (*link)->socket.Send(d.bytes);
        if (d.close)
            (*link)->socket.Close();
    }
    std::erase_if(m_links, [](const auto& link) { return !link->socket.IsOpen(); });
}

}  // namespace testsupport
