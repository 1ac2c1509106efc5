#include <gtest/gtest.h>

#include "gateway/logic/serial_reply.h"
#include "gateway_fixture.h"

namespace {

class ExchangeTest : public GatewayTest {
protected:
    ExchangeResult Run(ExchangeStep step, const Bytes& request, std::span<uint8_t> buffer, const ReplyJudge& judge,
                       std::size_t fixedSize = 0)
    {
        return RunExchange(link, clock, step, request, buffer, judge, fixedSize);
    }

    VirtualClock clock;
    ScriptedLink link{clock};
};

TEST_F(ExchangeTest, TimeOutsFollowEachStepsWaits)
{
    struct Case {
        ExchangeStep step;
        uint64_t givesUpAt;  // virtual milliseconds after the request
        ExchangeStatus status;
    };
    const Case cases[] = {
        {ExchangeStep::Download01, 350, ExchangeStatus::NoReply},
        {ExchangeStep::Download03, 350, ExchangeStatus::NoReply},
        {ExchangeStep::Download14, 350, ExchangeStatus::NoReply},
        // The user-defined-frame steps read what is there and let the reply test fail.
        {ExchangeStep::Download18, 350, ExchangeStatus::WrongReply},
        {ExchangeStep::Upload01, 350, ExchangeStatus::NoReply},
        {ExchangeStep::Upload04, 400, ExchangeStatus::NoReply},
        {ExchangeStep::Upload16, 1100, ExchangeStatus::NoReply},
        {ExchangeStep::Upload19, 500, ExchangeStatus::WrongReply},
        {ExchangeStep::Upload1A, 400, ExchangeStatus::WrongReply},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        clock.now = 0;
        link.Silence();
        const auto result = Run(c.step, Hex("03 00 03"), g_arrRxBuffer, ExpectAcknowledgement(0x03));
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(clock.now, c.givesUpAt);
    }
}

TEST_F(ExchangeTest, ReplyCompleteAtTheFirstLookIsAcceptedAtOnce)
{
    link.Answer(Hex("03 00 03"));
    const auto result = Run(ExchangeStep::Download03, Hex("03 0E 00"), g_arrRxBuffer, ExpectDownloadReply(0x03));
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);
    EXPECT_EQ(result.received, 3u);
    EXPECT_EQ(clock.now, 0u);
    ASSERT_EQ(link.writes.size(), 1u);
    EXPECT_EQ(ToHex(link.writes[0]), "03 0E 00");
}

TEST_F(ExchangeTest, ReplySplitOverSeveralReadsIsJoined)
{
    const Bytes info = Frame(0x01, {3, 0, 0, 0, 0, 0, 0, 0});
    link.Script({{0, Bytes(info.begin(), info.begin() + 2)},
                 {60, Bytes(info.begin() + 2, info.begin() + 7)},
                 {170, Bytes(info.begin() + 7, info.end())}});
    const auto result = Run(ExchangeStep::Download01, Frame(0x01, {}), g_arrRxBuffer,
                            ExpectDownloadReply(0x01));
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);
    EXPECT_EQ(result.received, 11u);
    EXPECT_EQ(g_arrGatewayInfo[0], 3);
    EXPECT_GE(link.reads, 3);
    EXPECT_EQ(clock.now, 200u);
}

TEST_F(ExchangeTest, LongParameterReplyWaitsForAllItsBytes)
{
    Bytes reply(26, 0);
    reply[0] = 0x04;
    reply[1] = 0x0E;  // a length byte the long form does not test
    reply[2] = 1;
    reply[24] = 9;
    reply[25] = FrameSum(reply.data(), 25);
    link.Script({{0, Bytes(reply.begin(), reply.begin() + 17)}, {150, Bytes(reply.begin() + 17, reply.end())}});
    const auto result = Run(ExchangeStep::Upload04, Hex("04 01 01 06"), g_arrRxBuffer,
                            ExpectUploadReply(0x04, 1, true), kLongSubnetFrameSize);
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);
    EXPECT_EQ(g_arrUpSubnetParams[1][21], 9);
}

TEST_F(ExchangeTest, PartialReplyAtTheLimitGetsOneMoreInterval)
{
    link.Script({{0, Hex("03 00")}, {380, Hex("03")}});
    const auto result = Run(ExchangeStep::Download03, Hex("03"), g_arrRxBuffer, ExpectDownloadReply(0x03));
    EXPECT_EQ(result.status, ExchangeStatus::Accepted);
    EXPECT_EQ(clock.now, 400u);
}

// Hostile or faulty replies: each fails its step and leaves the reply tables as they were.
struct HostileCase {
    const char* name;
    ExchangeStep step;
    ScriptedLink::Reply reply;
    Bytes stale;
    int wire;
    uint8_t command;
    std::size_t bufferSize;
    ExchangeStatus status;
};

TEST_F(ExchangeTest, HostileRepliesFailTheStepAndChangeNothing)
{
    const Bytes info = Frame(0x01, {3, 0, 0, 0, 0, 0, 0, 0});
    Bytes wrongSum = info;
    ++wrongSum.back();
    Bytes wrongLength = Frame(0x01, {3, 0, 0, 0, 0, 0, 0});
    const Bytes params = Frame(0x04, {2, 0, 5, 0, 0, 0, 0, 0, 1, 0x2C, 0, 3, 0, 10});
    Bytes index60{1, 60, 1, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    const Bytes block60 = Frame(0x16, index60);
    Bytes flood = Frame(0x16, {1});
    flood.resize(600, 0x16);
    const Bytes ack = Hex("03 00 03");

    const HostileCase cases[] = {
        {"wrong length", ExchangeStep::Upload01, {{0, wrongLength}}, {}, 0, 0x01, kRxBufferSize,
         ExchangeStatus::WrongReply},
        {"wrong sum", ExchangeStep::Upload01, {{0, wrongSum}}, {}, 0, 0x01, kRxBufferSize,
         ExchangeStatus::WrongReply},
        {"wrong subnet", ExchangeStep::Upload04, {{0, params}}, {}, 1, 0x04, kRxBufferSize,
         ExchangeStatus::WrongReply},
        {"command index 60", ExchangeStep::Upload16, {{0, block60}}, {}, 1, 0x16, kRxBlockBufferSize,
         ExchangeStatus::WrongReply},
        {"count 0x0100", ExchangeStep::Upload15, {{0, Frame(0x15, {1, 0x01, 0x00})}}, {}, 1, 0x15,
         kRxBufferSize, ExchangeStatus::WrongReply},
        {"600 queued bytes", ExchangeStep::Upload16, {{0, flood}}, {}, 1, 0x16, kRxBlockBufferSize,
         ExchangeStatus::WrongReply},
        {"split reply whose end never comes", ExchangeStep::Upload01,
         {{0, Bytes(info.begin(), info.begin() + 4)}, {100, Bytes(info.begin() + 4, info.end() - 1)}}, {}, 0, 0x01,
         kRxBufferSize, ExchangeStatus::WrongReply},
        {"length past the buffer", ExchangeStep::Upload01, {{0, Hex("01 FF 00 00")}}, {}, 0, 0x01, kRxBufferSize,
         ExchangeStatus::WrongReply},
        {"stale bytes of an earlier exchange", ExchangeStep::Upload01, {}, info, 0, 0x01, kRxBufferSize,
         ExchangeStatus::NoReply},
        {"stale acknowledgement", ExchangeStep::Download03, {}, ack, 0, 0x03, kRxBufferSize,
         ExchangeStatus::NoReply},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearUploadTables();
        link.LeaveStale(c.stale);
        link.Script(c.reply);
        Bytes buffer(c.bufferSize, 0xAA);
        const ReplyJudge judge = c.step == ExchangeStep::Download03 ? ExpectDownloadReply(c.command)
                                                                    : ExpectUploadReply(c.command, c.wire, false);
        const auto result = Run(c.step, Hex("00"), buffer, judge);
        EXPECT_EQ(result.status, c.status);
        EXPECT_LE(result.received, c.bufferSize);
        EXPECT_EQ(g_arrGatewayInfo, (std::array<uint8_t, kGatewayInfoSize>{}));
        EXPECT_EQ(g_arrUpSubnetParams, SubnetParamSlots{});
        EXPECT_EQ(g_arrUpCmdCount, (std::array<uint32_t, kWireSubnetCount>{}));
        EXPECT_EQ(g_arrUpCommands, UploadedCommands{});
        // Nothing of this exchange stays behind for the next one.
        EXPECT_EQ(link.QueuedBytes(), 0u);
    }
}

TEST_F(ExchangeTest, EachUserFrameReplyIsJudgedOnItsOwnBytes)
{
    link.Answer(Hex("18 00 18"));
    std::array<uint8_t, kRxFrameBufferSize> buffer{};
    EXPECT_EQ(Run(ExchangeStep::Download18, Bytes(63, 0x18), buffer, ExpectAcknowledgement(0x18)).status,
              ExchangeStatus::Accepted);
    // The next frame gets no reply: the previous acknowledgement does not count for it.
    link.Silence();
    EXPECT_EQ(Run(ExchangeStep::Download18, Bytes(63, 0x18), buffer, ExpectAcknowledgement(0x18)).status,
              ExchangeStatus::WrongReply);
    EXPECT_EQ(buffer[0], 0);
}

}  // namespace
