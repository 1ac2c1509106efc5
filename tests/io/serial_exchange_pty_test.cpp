// Exchanges of the serial configuration protocol over a real port: the engine on
// platform::SerialPort through SerialPortLink and the steady clock, against a
// simulated gateway on the other side of a pseudo-terminal. The waits are the
// protocol's own (50 to 350 ms per exchange).
#include <gtest/gtest.h>

#include <span>

#include "gateway/logic/request_frames.h"
#include "gateway/logic/serial_exchange.h"
#include "gateway/logic/serial_frame.h"
#include "gateway/logic/serial_reply.h"
#include "gateway/serial_port_link.h"
#include "platform/serial/serial_port.h"
#include "tests/io/serial_pty.h"
#include "tests/support/project_fixture.h"
#include "tests/support/simulated_gateway.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::SimulatedGateway;
using namespace std::chrono_literals;

Bytes CommandRecordBytes(std::uint8_t index, std::uint8_t slave)
{
    return {index, slave, 3, 0x00, 0x10, 0x00, 0x02, 0x40, 0x10, 0, 1, 2};
}

class SerialExchangePtyTest : public testsupport::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        ASSERT_TRUE(pty.Ok());
        ASSERT_TRUE(port.Open(pty.Path()));
    }

    ExchangeResult Run(ExchangeStep step, std::span<const std::uint8_t> request, std::span<std::uint8_t> buffer,
                       const ReplyJudge& judge)
    {
        return RunExchange(link, clock, step, request, buffer, judge);
    }

    serial_test::PtyPair pty;
    platform::SerialPort port;
    SerialPortLink link{port};
    SteadyExchangeClock clock;
    SimulatedGateway gateway{pty.Peer()};
};

TEST_F(SerialExchangePtyTest, RepliesWholeSplitAndLateAreAccepted)
{
    const Bytes info = MakeSerialFrame(kCmdReadInfo, Bytes{3, 1, 2, 3, 4, 5, 6, 7});
    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(info));
    gateway.Answer(kCmdWriteSubnetParams,
                   SimulatedGateway::Split(MakeAcknowledgement(kCmdWriteSubnetParams), {1, 2}, 60ms));
    const Bytes block = MakeSerialFrame(kCmdReadCommandBlock, [] {
        Bytes data{2};
        for (const Bytes& record : {CommandRecordBytes(5, 9), CommandRecordBytes(47, 8)})
            data.insert(data.end(), record.begin(), record.end());
        return data;
    }());
    gateway.Answer(kCmdReadCommandBlock, SimulatedGateway::After(150ms, block));

    // Gateway information, the whole reply at once.
    BuildFieldbusParamFrame();
    auto result = Run(ExchangeStep::Download01, g_arrReadInfoFrame, g_arrRxBuffer, ExpectDownloadReply(kCmdReadInfo));
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);
    EXPECT_EQ(result.received, info.size());
    EXPECT_EQ(g_arrGatewayInfo, (std::array<std::uint8_t, 8>{3, 1, 2, 3, 4, 5, 6, 7}));

    // The first subnet's parameters; the acknowledgement comes in three parts.
    BuildSubnetFrames(configs, 0, labels);
    const std::span<const std::uint8_t> params(g_arrSubnetParamsFrame.data(), SubnetParamsFrameSize());
    result = Run(ExchangeStep::Download03, params, g_arrRxBuffer, ExpectDownloadReply(kCmdWriteSubnetParams));
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);
    EXPECT_EQ(result.received, 3u);

    // A block of two commands, 150 ms after the request.
    const auto request16 = MakeReadCommandBlockFrame(2, 0);
    result = Run(ExchangeStep::Upload16, request16, g_arrRxBlockBuffer,
                 ExpectUploadReply(kCmdReadCommandBlock, 2, false));
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);
    EXPECT_EQ(result.received, block.size());
    EXPECT_EQ(g_arrUpCommands[2][5][0], 9);
    EXPECT_EQ(g_arrUpCommands[2][47][0], 8);

    // The gateway received every request byte for byte.
    ASSERT_TRUE(gateway.WaitForRequests(3));
    const auto requests = gateway.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], Bytes({0x01, 0x00, 0x01}));
    EXPECT_EQ(requests[1], Bytes(params.begin(), params.end()));
    EXPECT_EQ(requests[2], Bytes(request16.begin(), request16.end()));
    EXPECT_EQ(gateway.BadRequests(), 0u);
}

TEST_F(SerialExchangePtyTest, SilenceNegativeReplyAndGarbageFailTheStep)
{
    gateway.Answer(kCmdWriteSubnetParams, SimulatedGateway::Now(MakeAcknowledgement(kCmdWriteSubnetParams)));
    gateway.AnswerOnce(kCmdWriteSubnetParams, SimulatedGateway::Now(MakeNegativeReply(kCmdWriteSubnetParams, 1, 2)));
    gateway.Answer(kCmdReadSubnetParams, SimulatedGateway::Now(Bytes(40, 0xA5)));
    BuildSubnetFrames(configs, 0, labels);
    const std::span<const std::uint8_t> params(g_arrSubnetParamsFrame.data(), SubnetParamsFrameSize());

    auto result = Run(ExchangeStep::Download03, params, g_arrRxBuffer, ExpectDownloadReply(kCmdWriteSubnetParams));
    EXPECT_EQ(result.status, ExchangeStatus::WrongReply);
    EXPECT_EQ(result.received, 5u);

    // A request spoilt on the line gets no reply: the step gives up once more than
    // 300 ms have passed.
    Bytes spoilt(params.begin(), params.end());
    ++spoilt.back();
    const std::uint64_t start = clock.NowMs();
    result = Run(ExchangeStep::Download03, spoilt, g_arrRxBuffer, ExpectDownloadReply(kCmdWriteSubnetParams));
    EXPECT_EQ(result.status, ExchangeStatus::NoReply);
    EXPECT_GT(clock.NowMs() - start, 300u);
    EXPECT_EQ(gateway.BadRequests(), 1u);

    // Garbage whose length byte announces more than the buffer holds.
    result = Run(ExchangeStep::Upload04, g_arrReadParamsFrame, g_arrRxBuffer,
                 ExpectUploadReply(kCmdReadSubnetParams, 0, false));
    EXPECT_EQ(result.status, ExchangeStatus::WrongReply);
    EXPECT_EQ(g_arrUpSubnetParams[0], (std::array<std::uint8_t, kLongParamCount>{}));

    ASSERT_TRUE(gateway.WaitForRequests(3));
}

TEST_F(SerialExchangePtyTest, BytesLeftInThePortAreNotTakenForTheReply)
{
    const Bytes info = MakeSerialFrame(kCmdReadInfo, Bytes{3, 0, 0, 0, 0, 0, 0, 0});
    gateway.Answer(kCmdReadInfo, SimulatedGateway::Now(info));
    // A stray acknowledgement the PC never asked for is waiting when the request goes out.
    gateway.Send(MakeAcknowledgement(kCmdWriteCommand));
    ASSERT_EQ(serial_test::WaitQueued(port, 3), 3u);

    BuildFieldbusParamFrame();
    const auto result =
        Run(ExchangeStep::Upload01, g_arrReadInfoFrame, g_arrRxBuffer, ExpectUploadReply(kCmdReadInfo, 0, false));
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);
    EXPECT_EQ(result.received, info.size());
    EXPECT_EQ(g_arrRxBuffer[0], kCmdReadInfo);
}

TEST_F(SerialExchangePtyTest, UserDefinedFramesGoOutWholeAndComeBackWhole)
{
    gateway.AcknowledgeWrites();
    USERFRAME sent;
    sent[4] = 2;
    sent[5] = 0x01;
    sent[6] = 0x03;
    StampUserFrame(sent, 1, 0);

    USERFRAME stored = sent;
    stored[0] = kCmdReadUserFrame;
    stored[62] = FrameSum(stored.bytes.data(), 62);
    gateway.Answer(kCmdReadUserFrame, SimulatedGateway::Split(Bytes(stored.bytes.begin(), stored.bytes.end()),
                                                              {20, 40}, 30ms));

    std::array<std::uint8_t, kRxFrameBufferSize> buffer{};
    auto result = Run(ExchangeStep::Download18, sent.bytes, buffer, ExpectAcknowledgement(kCmdWriteUserFrame));
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);

    const auto request1A = MakeReadUserFrameFrame(1, 0);
    result = Run(ExchangeStep::Upload1A, request1A, buffer, [](const std::uint8_t* reply, std::size_t size) {
        USERFRAME frame;
        return ParseUserFrameReply(reply, size, 1, frame);
    });
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);
    EXPECT_EQ(result.received, static_cast<std::size_t>(kUserFrameSize));
    USERFRAME received;
    ASSERT_TRUE(ParseUserFrameReply(buffer.data(), result.received, 1, received));
    EXPECT_EQ(received, stored);

    ASSERT_TRUE(gateway.WaitForRequests(2));
    EXPECT_EQ(gateway.Requests()[0], Bytes(sent.bytes.begin(), sent.bytes.end()));
}

}  // namespace
