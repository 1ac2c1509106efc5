// Packets of the TCP configuration protocol: the exact bytes of the read request and
// the restart packet, the head reader, and the checks of the two answers.
#include <gtest/gtest.h>

#include <vector>

#include "gateway/logic/ethernet_image.h"
#include "gateway/logic/ethernet_packet.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Reply(uint32_t command, std::size_t size)
{
    Bytes bytes(size, 0);
    if (size >= 4)
        WriteBigEndian32(bytes.data(), command);
    return bytes;
}

TEST(EthernetPacketTest, RequestsHaveTheirExactBytes)
{
    const auto read = MakeReadConfigRequest();
    EXPECT_EQ(Bytes(read.begin(), read.end()), (Bytes{0, 0, 0, 5, 0, 0, 0, 0}));
    const auto restart = MakeRestartPacket();
    EXPECT_EQ(Bytes(restart.begin(), restart.end()),
              (Bytes{0, 0, 0, 0x0A, 0, 0, 0, 8, 'H', 'a', 'l', 'v', 'o', 'r', 'n', 'e'}));
    const Bytes payload = {1, 2, 3};
    EXPECT_EQ(MakeEthernetPacket(0x01020304, payload), (Bytes{1, 2, 3, 4, 0, 0, 0, 3, 1, 2, 3}));
}

TEST(EthernetPacketTest, TheHeadIsReadOnlyWhenItIsThere)
{
    const Bytes head = {0, 0, 0, 6, 0, 0, 4, 0xF0};
    const auto read = ReadPacketHead(head);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->command, 6u);
    EXPECT_EQ(read->length, 1264u);
    EXPECT_FALSE(ReadPacketHead(std::span<const uint8_t>(head.data(), 7)));
    EXPECT_EQ(ReadPacketCommand(std::span<const uint8_t>(head.data(), 4)), 6u);
    EXPECT_FALSE(ReadPacketCommand(std::span<const uint8_t>(head.data(), 3)));
    EXPECT_FALSE(ReadPacketCommand({}));
}

struct ReplyCase {
    const char* name;
    uint32_t command;
    std::size_t size;
    ReplyCheck write;
    ReplyCheck read;
};

class EthernetReplyCheckTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(EthernetReplyCheckTest, AnswersAreCheckedForCommandAndLength)
{
    const ReplyCase& c = GetParam();
    const Bytes reply = Reply(c.command, c.size);
    EXPECT_EQ(CheckWriteReply(reply), c.write);
    EXPECT_EQ(CheckReadReply(reply), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, EthernetReplyCheckTest,
    ::testing::Values(
        ReplyCase{"Nothing", 0, 0, ReplyCheck::WrongCommand, ReplyCheck::WrongCommand},
        ReplyCase{"ThreeBytes", 6, 3, ReplyCheck::WrongCommand, ReplyCheck::WrongCommand},
        ReplyCase{"WriteWordOnly", 6, 4, ReplyCheck::Accepted, ReplyCheck::WrongCommand},
        ReplyCase{"WriteAnswer", 6, 16, ReplyCheck::Accepted, ReplyCheck::WrongCommand},
        ReplyCase{"ReadHeadOnly", 5, 8, ReplyCheck::WrongCommand, ReplyCheck::Short},
        ReplyCase{"ReadOneByteShort", 5, kEthernetImageSize - 1, ReplyCheck::WrongCommand, ReplyCheck::Short},
        ReplyCase{"ReadWholeImage", 5, kEthernetImageSize, ReplyCheck::WrongCommand, ReplyCheck::Accepted},
        ReplyCase{"ReadWholeBuffer", 5, kReadReplyBufferSize, ReplyCheck::WrongCommand, ReplyCheck::Accepted},
        ReplyCase{"OtherCommand", 0x05000000, kEthernetImageSize, ReplyCheck::WrongCommand,
                  ReplyCheck::WrongCommand}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
