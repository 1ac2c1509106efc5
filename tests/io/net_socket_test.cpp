// The socket layer on loopback: connects with their time-out and cancel, sends that
// finish or report a closed peer without a signal, receives bounded by a time-out in
// all, and UDP datagrams with their sender, their own length and their time-out.
#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

#include "platform/net/cancel_signal.h"
#include "platform/net/tcp_socket.h"
#include "platform/net/udp_socket.h"

namespace {

using namespace platform::net;
using Bytes = std::vector<std::uint8_t>;

// A listener on a free loopback port, and a client connected to it.
struct Connected {
    Connected()
    {
        EXPECT_TRUE(listener.Listen(Endpoint::Loopback(0)).Ok());
        EXPECT_TRUE(client.Create().Ok());
        EXPECT_TRUE(client.Connect(listener.LocalEndpoint(), 2000).Ok());
        EXPECT_TRUE(listener.Accept(server, 2000).Ok());
    }
    TcpListener listener;
    TcpSocket client;
    TcpSocket server;
};

// A loopback port on which nobody listens.
std::uint16_t ClosedPort()
{
    TcpListener listener;
    EXPECT_TRUE(listener.Listen(Endpoint::Loopback(0)).Ok());
    return listener.LocalEndpoint().port;  // closed when the listener goes
}

TEST(NetSocketTest, BytesCrossAConnectionAndReceiveWaitsForTheAmountAsked)
{
    Connected c;
    const Bytes request = {0, 0, 0, 5, 0, 0, 0, 0};
    NetResult sent = c.client.Send(request, true);
    ASSERT_TRUE(sent.Ok());
    EXPECT_EQ(sent.bytes, request.size());

    std::array<std::uint8_t, 16> buffer{};
    NetResult got = c.server.Receive(buffer, request.size(), 2000);
    ASSERT_TRUE(got.Ok());
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 8), request);

    // Two pieces make up one receive of at least 6 bytes.
    std::thread writer([&] {
        c.server.Send(Bytes{1, 2, 3});
        c.server.Send(Bytes{4, 5, 6});
    });
    buffer.fill(0);
    got = c.client.Receive(buffer, 6, 2000);
    writer.join();
    ASSERT_TRUE(got.Ok());
    EXPECT_EQ(got.bytes, 6u);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 6), (Bytes{1, 2, 3, 4, 5, 6}));
}

TEST(NetSocketTest, ReceiveReportsTimeOutAndClosedPeerWithWhatArrived)
{
    Connected c;
    std::array<std::uint8_t, 16> buffer{};
    NetResult got = c.client.Receive(buffer, 4, 30);
    EXPECT_EQ(got.error, NetError::TimedOut);
    EXPECT_EQ(got.bytes, 0u);

    ASSERT_TRUE(c.server.Send(Bytes{9, 8}).Ok());
    c.server.Close();
    got = c.client.Receive(buffer, 4, 2000);
    EXPECT_EQ(got.error, NetError::Closed);
    EXPECT_EQ(got.bytes, 2u);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(buffer[1], 8);
}

TEST(NetSocketTest, SendingToAClosedPeerFailsWithoutASignal)
{
    Connected c;
    c.server.Close();
    // The first bytes may still be taken by the system; the peer's reset ends it.
    NetResult sent;
    const Bytes block(4096, 0x55);
    for (int i = 0; i < 200 && sent.Ok(); ++i)
        sent = c.client.Send(block);
    EXPECT_TRUE(sent.error == NetError::Closed || sent.error == NetError::Reset) << NetErrorName(sent.error);
}

TEST(NetSocketTest, ConnectToAPortNobodyListensOnIsRefused)
{
    TcpSocket socket;
    ASSERT_TRUE(socket.Create().Ok());
    EXPECT_EQ(socket.Connect(Endpoint::Loopback(ClosedPort()), 2000).error, NetError::Refused);
}

TEST(NetSocketTest, APendingConnectEndsAtItsTimeOutOrWhenCancelled)
{
    // A listener whose queue is full drops further connection requests, so a connect
    // to it stays pending.
    TcpListener listener;
    ASSERT_TRUE(listener.Listen(Endpoint::Loopback(0), 0).Ok());
    std::vector<TcpSocket> queued;
    NetResult pending;
    for (int i = 0; i < 8 && pending.Ok(); ++i) {
        queued.emplace_back();
        ASSERT_TRUE(queued.back().Create().Ok());
        pending = queued.back().Connect(listener.LocalEndpoint(), 100);
    }
    ASSERT_EQ(pending.error, NetError::TimedOut);

    CancelSignal cancel;
    ASSERT_TRUE(cancel.IsValid());
    TcpSocket socket;
    ASSERT_TRUE(socket.Create().Ok());
    std::thread canceller([&] { cancel.Raise(); });
    EXPECT_EQ(socket.Connect(listener.LocalEndpoint(), 60000, &cancel).error, NetError::Cancelled);
    canceller.join();
    EXPECT_TRUE(cancel.IsRaised());
    cancel.Reset();
    EXPECT_FALSE(cancel.IsRaised());
}

TEST(NetSocketTest, DatagramsCarryTheirSenderAndAreCutToTheBuffer)
{
    UdpSocket receiver, sender;
    ASSERT_TRUE(receiver.Create().Ok());
    ASSERT_TRUE(receiver.Bind(Endpoint::Loopback(0)).Ok());
    ASSERT_TRUE(sender.Create().Ok());
    ASSERT_TRUE(sender.EnableBroadcast().Ok());
    ASSERT_TRUE(sender.Bind(Endpoint::Loopback(0)).Ok());

    const Bytes big(100, 0x33);
    ASSERT_TRUE(sender.SendTo(big, receiver.LocalEndpoint()).Ok());
    std::array<std::uint8_t, 68> buffer{};
    Datagram d = receiver.ReceiveFrom(buffer, 2000);
    ASSERT_TRUE(d.result.Ok());
    EXPECT_EQ(d.result.bytes, 68u);
    EXPECT_EQ(d.size, 100u);
    EXPECT_TRUE(d.Truncated());
    EXPECT_EQ(d.from, sender.LocalEndpoint());
    EXPECT_EQ(d.from.address, (std::array<std::uint8_t, 4>{127, 0, 0, 1}));

    // Nothing more: the explicit time-out, then the socket's own receive time-out.
    EXPECT_EQ(receiver.ReceiveFrom(buffer, 20).result.error, NetError::TimedOut);
    ASSERT_TRUE(receiver.SetReceiveTimeout(20).Ok());
    EXPECT_EQ(receiver.ReceiveFrom(buffer).result.error, NetError::TimedOut);
}

TEST(NetSocketTest, ATakenPortAndAClosedSocketAreErrorsNotCrashes)
{
    UdpSocket first, second;
    ASSERT_TRUE(first.Create().Ok());
    ASSERT_TRUE(first.Bind(Endpoint::Loopback(0)).Ok());
    ASSERT_TRUE(second.Create().Ok());
    EXPECT_EQ(second.Bind(first.LocalEndpoint()).error, NetError::AddressInUse);

    second.Close();
    std::array<std::uint8_t, 8> buffer{};
    EXPECT_EQ(second.SendTo(buffer, first.LocalEndpoint()).error, NetError::NotOpen);
    EXPECT_EQ(second.ReceiveFrom(buffer).result.error, NetError::NotOpen);
    EXPECT_EQ(second.SetReceiveTimeout(10).error, NetError::NotOpen);
    TcpSocket tcp;
    EXPECT_EQ(tcp.Send(buffer).error, NetError::NotOpen);
    EXPECT_EQ(tcp.Receive(buffer, 1, 10).error, NetError::NotOpen);
    EXPECT_EQ(tcp.Connect(Endpoint::Loopback(1), 10).error, NetError::NotOpen);
}

TEST(NetSocketTest, EndpointsReadAsDottedAddressAndPort)
{
    EXPECT_EQ(Endpoint::Loopback(18801).ToString(), "127.0.0.1:18801");
    EXPECT_EQ(Endpoint::Any(10002).ToString(), "0.0.0.0:10002");
}

}  // namespace
