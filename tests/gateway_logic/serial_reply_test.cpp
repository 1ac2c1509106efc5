#include <gtest/gtest.h>

#include "gateway/logic/serial_reply.h"
#include "gateway_fixture.h"

namespace {

Bytes WithLastByte(Bytes bytes, int change)
{
    bytes.back() = static_cast<uint8_t>(bytes.back() + change);
    return bytes;
}

Bytes Record(uint8_t index, uint8_t slave)
{
    return {index, slave, 3, 0x00, 0x10, 0x00, 0x02, 0x40, 0x10, 0, 1, 2};
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const Bytes kInfo = Frame(0x01, {3, 1, 2, 3, 4, 5, 6, 7});
const Bytes kShortParams = Frame(0x04, {1, 0, 5, 0, 0, 0, 0, 0, 0x01, 0x2C, 0, 3, 0, 0x0A});

class SerialReplyTest : public GatewayTest {
protected:
    void SetUp() override
    {
        GatewayTest::SetUp();
        // A recognisable state, so a refused reply is seen to change nothing.
        g_arrGatewayInfo.fill(0xEE);
        for (auto& slot : g_arrUpSubnetParams)
            slot.fill(0xEE);
        g_arrUpCmdCount.fill(7);
        for (auto& subnet : g_arrUpCommands)
            for (auto& record : subnet)
                record.fill(0xEE);
    }
    bool TablesUntouched() const
    {
        for (auto b : g_arrGatewayInfo)
            if (b != 0xEE)
                return false;
        for (const auto& slot : g_arrUpSubnetParams)
            for (auto b : slot)
                if (b != 0xEE)
                    return false;
        for (auto c : g_arrUpCmdCount)
            if (c != 7)
                return false;
        for (const auto& subnet : g_arrUpCommands)
            for (const auto& record : subnet)
                for (auto b : record)
                    if (b != 0xEE)
                        return false;
        return true;
    }
};

struct DownloadCase {
    const char* name;
    Bytes reply;
    uint8_t expected;
};

TEST_F(SerialReplyTest, DownloadRepliesAreJudgedByTheirOwnCommandByte)
{
    const DownloadCase cases[] = {
        {"ack 03", Hex("03 00 03"), 0x03},
        {"ack 10", Hex("10 00 10"), 0x10},
        {"ack 14", Hex("14 00 14"), 0x14},
        {"ack 21", Hex("21 00 21"), 0x21},
        {"ack 30", Hex("30 00 30"), 0x30},
        {"negative 83", Frame(0x83, {0x12, 0x34}), 0x83},
        {"negative 90", Frame(0x90, {0, 0}), 0x90},
        {"negative 83 wrong sum", WithLastByte(Frame(0x83, {0x12, 0x34}), 1), 0},
        {"negative 84 is no download reply", Frame(0x84, {0, 0}), 0},
        {"ack with wrong echo", Hex("14 00 15"), 0},
        {"ack with length", Hex("03 01 03"), 0},
        {"ack of an upload request", Hex("04 00 04"), 0},
        {"info length 7", Frame(0x01, {3, 1, 2, 3, 4, 5, 6}), 0},
        {"info sum off by one", WithLastByte(kInfo, 1), 0},
        {"info cut short", Bytes(kInfo.begin(), kInfo.end() - 1), 0},
        {"two bytes", Hex("03 00"), 0},
        {"nothing", Bytes{}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseDownloadReply(c.reply.data(), c.reply.size()), c.expected);
        EXPECT_TRUE(TablesUntouched());
    }
}

TEST_F(SerialReplyTest, GatewayInformationIsStored)
{
    EXPECT_EQ(ParseDownloadReply(kInfo.data(), kInfo.size()), 0x01);
    EXPECT_EQ(ToHex(g_arrGatewayInfo), "03 01 02 03 04 05 06 07");
    g_arrGatewayInfo.fill(0);
    EXPECT_EQ(ParseUploadReply(kInfo.data(), kInfo.size(), 0, false), 0x01);
    EXPECT_EQ(g_arrGatewayInfo[0], 3);
}

struct UploadCase {
    const char* name;
    Bytes reply;
    int wire;
    bool longForm;
};

TEST_F(SerialReplyTest, RefusedUploadRepliesStoreNothing)
{
    Bytes longParams(26, 0);
    longParams[0] = 0x04;
    longParams[1] = 0x17;
    longParams[2] = 1;
    longParams[25] = FrameSum(longParams.data(), 25);

    const UploadCase cases[] = {
        {"short 04 of another subnet", kShortParams, 2, false},
        {"short 04 with a wrong sum", WithLastByte(kShortParams, 1), 1, false},
        {"short 04 with length 0x0F", Frame(0x04, Bytes(15, 1)), 1, false},
        {"short 04 while the long form is asked", kShortParams, 1, true},
        {"long 04 cut short", Bytes(longParams.begin(), longParams.end() - 1), 1, true},
        {"04 for wire subnet 4", Frame(0x04, {4, 0, 5, 0, 0, 0, 0, 0, 1, 0x2C, 0, 3, 0, 10}), 4, false},
        {"15 with count 0x0100", Frame(0x15, {1, 0x01, 0x00}), 1, false},
        {"15 with count 49", Frame(0x15, {1, 0x00, 49}), 1, false},
        {"15 of another subnet", Frame(0x15, {2, 0, 5}), 1, false},
        {"16 with command index 60", Frame(0x16, Concat({{1}, Record(0, 1), Record(60, 2)})), 1, false},
        {"16 with index 48", Frame(0x16, Concat({{1}, Record(48, 2)})), 1, false},
        {"16 with a length of no whole record", Frame(0x16, Concat({{1}, Bytes(11, 0)})), 1, false},
        {"16 longer than what arrived", [] {
             Bytes reply = Frame(0x16, Concat({{1}, Record(0, 1)}));
             reply.pop_back();
             reply.pop_back();
             return reply;
         }(),
         1, false},
        {"16 of another subnet", Frame(0x16, Concat({{2}, Record(0, 1)})), 1, false},
        {"16 with 21 records", [] {
             Bytes data{1};
             for (uint8_t r = 0; r < 21; ++r) {
                 const Bytes rec = Record(r, 1);
                 data.insert(data.end(), rec.begin(), rec.end());
             }
             return Frame(0x16, data);
         }(),
         1, false},
        {"16 with a wrong sum", WithLastByte(Frame(0x16, Concat({{1}, Record(0, 1)})), 1), 1, false},
        {"negative reply to 04", Frame(0x84, {0, 0}), 1, false},
        {"unknown command", Hex("55 00 55"), 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseUploadReply(c.reply.data(), c.reply.size(), c.wire, c.longForm), 0);
        EXPECT_TRUE(TablesUntouched());
    }
}

TEST_F(SerialReplyTest, AcceptedUploadRepliesFillTheirTables)
{
    EXPECT_EQ(ParseUploadReply(kShortParams.data(), kShortParams.size(), 1, false), 0x04);
    EXPECT_EQ(ToHex(g_arrUpSubnetParams[1]), "00 05 00 00 00 00 00 01 2C 00 03 00 0A EE EE EE EE EE EE EE EE EE");

    // The long form is known by its size and sum, whatever its length byte says.
    Bytes longParams(26, 0);
    longParams[0] = 0x04;
    longParams[1] = 0x33;
    longParams[2] = 3;
    for (int i = 3; i < 25; ++i)
        longParams[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i - 3);
    longParams[25] = FrameSum(longParams.data(), 25);
    EXPECT_EQ(ParseUploadReply(longParams.data(), longParams.size(), 3, true), 0x04);
    EXPECT_EQ(g_arrUpSubnetParams[3][21], 21);

    const Bytes count = Hex("15 03 01 00 1E 37");
    EXPECT_EQ(ParseUploadReply(count.data(), count.size(), 1, false), 0x15);
    EXPECT_EQ(g_arrUpCmdCount[1], 30u);

    const Bytes empty = Frame(0x16, {2});
    EXPECT_EQ(ParseUploadReply(empty.data(), empty.size(), 2, false), 0x16);
    EXPECT_EQ(g_arrUpCommands[2][0][0], 0xEE);

    const Bytes block = Frame(0x16, Concat({{2}, Record(5, 9), Record(47, 8)}));
    ASSERT_EQ(block[1], 25);
    EXPECT_EQ(ParseUploadReply(block.data(), block.size(), 2, false), 0x16);
    EXPECT_EQ(ToHex(g_arrUpCommands[2][5]), "09 03 00 10 00 02 40 10 00 01 02");
    EXPECT_EQ(g_arrUpCommands[2][47][0], 8);
    EXPECT_EQ(g_arrUpCommands[2][6][0], 0xEE);

    const Bytes negative = Frame(0x95, {1, 2});
    EXPECT_EQ(ParseUploadReply(negative.data(), negative.size(), 1, false), 0x95);
}

TEST_F(SerialReplyTest, UserFrameReplies)
{
    EXPECT_EQ(ParseUserFrameCountReply(Hex("19 03 02 00 05 00").data(), 6, 2), 5);
    EXPECT_EQ(ParseUserFrameCountReply(Hex("19 03 02 00 1E 00").data(), 6, 2), 30);
    EXPECT_EQ(ParseUserFrameCountReply(Hex("19 03 02 00 1F 00").data(), 6, 2), -1);
    EXPECT_EQ(ParseUserFrameCountReply(Hex("19 03 01 00 05 00").data(), 6, 2), -1);
    EXPECT_EQ(ParseUserFrameCountReply(Hex("19 03 02 00 05").data(), 5, 2), -1);

    Bytes frame(63, 0x11);
    frame[0] = 0x1A;
    frame[1] = 0x3C;
    frame[2] = 3;
    USERFRAME stored;
    EXPECT_FALSE(ParseUserFrameReply(frame.data(), 62, 3, stored));
    EXPECT_FALSE(ParseUserFrameReply(frame.data(), 63, 2, stored));
    EXPECT_EQ(stored, USERFRAME{});
    EXPECT_TRUE(ParseUserFrameReply(frame.data(), 63, 3, stored));
    EXPECT_EQ(stored.bytes[62], 0x11);
}

TEST(SerialFrameTest, FramesAreTakenApartOnlyWhenWhole)
{
    EXPECT_EQ(ToHex(MakeAcknowledgement(0x03)), "03 00 03");
    EXPECT_EQ(ToHex(MakeNegativeReply(0x03, 0x12, 0x34)), "83 02 12 34 CB");
    const Bytes info = Frame(0x15, {1, 0, 0x1E});
    EXPECT_EQ(ToHex(info), "15 03 01 00 1E 37");
    const auto frame = SerialFrame::Decode(info.data(), info.size());
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (SerialFrame{0x15, {1, 0, 0x1E}}));
    EXPECT_EQ(frame->Encode(), info);
    EXPECT_FALSE(SerialFrame::Decode(info.data(), info.size() - 1));
    EXPECT_FALSE(SerialFrame::Decode(WithLastByte(info, 1).data(), info.size()));
    EXPECT_FALSE(SerialFrame::Decode(info.data(), 1));
}

TEST(UserFrameTest, StampedFrameIsAWholeRequest18)
{
    USERFRAME frame;
    frame[0] = 0x1A;
    frame[10] = 0x40;
    frame[62] = 0x99;
    StampUserFrame(frame, 3, 1);
    EXPECT_EQ(ToHex(std::span(frame.bytes).first(4)), "18 3C 03 01");
    EXPECT_EQ(frame[62], 0x98);  // 18 + 3C + 03 + 01 + 40
    EXPECT_TRUE(IsAcknowledgement(Hex("18 00 18").data(), 3, 0x18));
}

}  // namespace
