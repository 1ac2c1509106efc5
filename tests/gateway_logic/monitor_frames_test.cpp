// The debug monitor's frames, and the gateway's records read from what arrived: every
// record of a known status becomes list and file texts, a short one with 0 where it
// ended; one of an unknown status is none; nothing is read past the buffer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gateway/logic/monitor_frames.h"
#include "res/string_table.h"

namespace {

using Bytes = std::vector<uint8_t>;

class MonitorFramesTest : public ::testing::Test {
protected:
    void SetUp() override { res::SetLanguage(res::Language::English); }
};

TEST_F(MonitorFramesTest, ControlFramesHaveTheirFixedBytes)
{
    const auto start = MakeMonitorStart();
    const auto stop = MakeMonitorStop();
    const auto ack = MakeMonitorAck();
    EXPECT_EQ(Bytes(start.begin(), start.end()),
              (Bytes{0, 0, 0, 0x0E, 0, 0, 0, 8, 0xEA, 0xEA, 0xEA, 0xEA, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(stop.begin(), stop.end()),
              (Bytes{0, 0, 0, 0x0E, 0, 0, 0, 8, 0xF0, 0xF0, 0xF0, 0xF0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(ack.begin(), ack.end()), (Bytes{0, 0, 0, 0x10, 0, 0, 0, 4, 0, 0, 0, 0}));
}

TEST_F(MonitorFramesTest, WriteFramesCarryAddressAndDataAndNeverMoreThanOneFrame)
{
    const Bytes data{0, 1, 2, 3};
    EXPECT_EQ(MakeMonitorWriteUdp(0x4000, data),
              (Bytes{0, 0, 0, 0x10, 0, 0, 0, 0x0A, 0, 0, 0, 1, 0x40, 0, 0, 1, 2, 3}));
    EXPECT_EQ(MakeMonitorWriteSerial(0x4000, data), (Bytes{1, 0x40, 0, 4, 0, 1, 2, 3}));

    const Bytes big(400, 0x55);
    EXPECT_EQ(MakeMonitorWriteUdp(0x406F, big).size(), kMonitorUdpBufferSize);
    const Bytes serial = MakeMonitorWriteSerial(0x406F, big);
    EXPECT_EQ(serial.size(), kMonitorSerialBufferSize);
    EXPECT_EQ(serial[3], kMonitorSerialMaxWriteBytes);
}

// A UDP record: head, port, status, unused byte, slave, start, data.
Bytes UdpRecord(uint8_t port, uint8_t status, uint8_t slave, uint16_t start, const Bytes& data, int length = -1)
{
    Bytes d{0, 0, 0, 0x10, 0, 0, 0, static_cast<uint8_t>(length >= 0 ? length : int(data.size()) + 12),
            0, 0, 0, port, 0, 0, 0, status, 0, slave, static_cast<uint8_t>(start >> 8),
            static_cast<uint8_t>(start & 0xFF)};
    d.insert(d.end(), data.begin(), data.end());
    return d;
}

Bytes Cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

struct UdpCase {
    const char* name;
    Bytes datagram;
    // list texts: index, state, slave, start, data; empty: no record (dropped)
    std::vector<std::string> row;
    std::string block;
};

class UdpRecordTest : public MonitorFramesTest, public ::testing::WithParamInterface<UdpCase> {};

TEST_P(UdpRecordTest, ReadsWhatArrivedAndZeroWhereItEnded)
{
    const UdpCase& c = GetParam();
    const std::optional<MonitorRecord> record = ParseUdpMonitorRecord(c.datagram);
    ASSERT_EQ(record.has_value(), !c.row.empty());
    if (!record)
        return;
    const MonitorRecordTexts t = FormatMonitorRecord(*record, MonitorTransport::Udp);
    EXPECT_EQ((std::vector<std::string>{t.index, t.state, t.slave, t.start, t.data}), c.row);
    EXPECT_EQ(FormatMonitorBlock(t, MonitorBlockForm::Udp), c.block);
}

INSTANTIATE_TEST_SUITE_P(
    Records, UdpRecordTest,
    ::testing::Values(
        UdpCase{"correct", UdpRecord(1, 0, 17, 0x1234, {0xAB, 0x01, 0xff}),
                {"2", "The correct response", "17", "4660", "ab 01 ff "},
                "Serial index\t2\nState\t\tThe correct response\nSlaves Address\t17\n"
                "The starting address\t4660\nThe data / exception code\tab 01 ff \n\n"},
        UdpCase{"exception shows its code as a number", UdpRecord(0, 1, 3, 0, {0, 0, 0, 2}, 16),
                {"1", "The abnormal response", "3", "0", "2"},
                "Serial index\t1\nState\t\tThe abnormal response\nSlaves Address\t3\n"
                "The starting address\t0\nThe data / exception code\t2\n\n"},
        UdpCase{"timeout leaves the values empty", UdpRecord(3, 3, 9, 100, {}),
                {"4", "Response timeout", "", "", ""},
                "Serial index\t\nState\t\tResponse timeout\nSlaves Address\t\n"
                "The starting address\t\nThe data / exception code\t\n\n"},
        UdpCase{"timeout needs no more than its status", Cut(UdpRecord(0, 3, 0, 0, {}), 16),
                {"1", "Response timeout", "", "", ""},
                "Serial index\t\nState\t\tResponse timeout\nSlaves Address\t\n"
                "The starting address\t\nThe data / exception code\t\n\n"},
        UdpCase{"length of 12 or less has no data", UdpRecord(0, 2, 1, 65535, {7, 7}, 12),
                {"1", "Response error", "1", "65535", ""},
                "Serial index\t1\nState\t\tResponse error\nSlaves Address\t1\n"
                "The starting address\t65535\nThe data / exception code\t\n\n"},
        UdpCase{"length below 12 has no data", UdpRecord(0, 0, 1, 1, {}, 3),
                {"1", "The correct response", "1", "1", ""},
                "Serial index\t1\nState\t\tThe correct response\nSlaves Address\t1\n"
                "The starting address\t1\nThe data / exception code\t\n\n"},
        UdpCase{"only the low byte of the length counts",
                [] { Bytes d = UdpRecord(0, 0, 1, 1, {5}); d[6] = 0x7F; return d; }(),
                {"1", "The correct response", "1", "1", "05 "},
                "Serial index\t1\nState\t\tThe correct response\nSlaves Address\t1\n"
                "The starting address\t1\nThe data / exception code\t05 \n\n"},
        UdpCase{"data bytes that did not arrive read 00", UdpRecord(0, 0, 1, 1, {1, 2, 3}, 17),
                {"1", "The correct response", "1", "1", "01 02 03 00 00 "},
                "Serial index\t1\nState\t\tThe correct response\nSlaves Address\t1\n"
                "The starting address\t1\nThe data / exception code\t01 02 03 00 00 \n\n"},
        UdpCase{"an exception without its code reads 0", UdpRecord(0, 1, 1, 1, {0, 0}, 16),
                {"1", "The abnormal response", "1", "1", "0"},
                "Serial index\t1\nState\t\tThe abnormal response\nSlaves Address\t1\n"
                "The starting address\t1\nThe data / exception code\t0\n\n"},
        UdpCase{"sixteen bytes: the fields behind the status read 0", Cut(UdpRecord(2, 0, 9, 9, {}), 16),
                {"3", "The correct response", "0", "0", ""},
                "Serial index\t3\nState\t\tThe correct response\nSlaves Address\t0\n"
                "The starting address\t0\nThe data / exception code\t\n\n"},
        UdpCase{"four bytes: a status of 0", Bytes{0, 0, 0, 0x10},
                {"1", "The correct response", "0", "0", ""},
                "Serial index\t1\nState\t\tThe correct response\nSlaves Address\t0\n"
                "The starting address\t0\nThe data / exception code\t\n\n"},
        UdpCase{"unknown status", UdpRecord(0, 4, 1, 1, {}), {}, ""},
        UdpCase{"status 0xFF is no UDP status", UdpRecord(0, 0xFF, 1, 1, {}), {}, ""}),
    [](const ::testing::TestParamInfo<UdpCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(MonitorFramesTest, AUdpDatagramIsReadNoFurtherThanItsBuffer)
{
    // 243 data bytes claimed, more sent than the buffer holds: the data are the 243
    // bytes the buffer has behind the head.
    const std::optional<MonitorRecord> big = ParseUdpMonitorRecord(UdpRecord(0, 0, 1, 1, Bytes(400, 0xCC), 255));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->data, Bytes(243, 0xCC));
}

struct SerialCase {
    const char* name;
    Bytes bytes;
    std::vector<std::string> row;  // state, slave, start, data; empty: no record (dropped)
    std::string polledBlock;
};

class SerialRecordTest : public MonitorFramesTest, public ::testing::WithParamInterface<SerialCase> {};

TEST_P(SerialRecordTest, ReadsWhatArrivedAndZeroWhereItEnded)
{
    const SerialCase& c = GetParam();
    const std::optional<MonitorRecord> record = ParseSerialMonitorRecord(c.bytes);
    ASSERT_EQ(record.has_value(), !c.row.empty());
    if (!record)
        return;
    const MonitorRecordTexts t = FormatMonitorRecord(*record, MonitorTransport::Serial);
    EXPECT_EQ(t.index, "");
    EXPECT_EQ((std::vector<std::string>{t.state, t.slave, t.start, t.data}), c.row);
    if (record->status != MonitorStatus::AckOnly) {
        EXPECT_EQ(FormatMonitorBlock(t, MonitorBlockForm::SerialPolled), c.polledBlock);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, SerialRecordTest,
    ::testing::Values(
        SerialCase{"correct", {0, 5, 0x00, 0x10, 2, 0x0A, 0xF0},
                   {"The correct response", "5", "16", "0a f0 "},
                   "State\t\tThe correct response\nSlaves Address\t\t5\nThe starting address\t\t16\n"
                   "The data / exception code\t0a f0 \n\n"},
        SerialCase{"exception shows its text", {1, 5, 0, 1, 1, 2},
                   {"The abnormal response", "5", "1", "02 (illegal data address)"},
                   "State\t\tThe abnormal response\nSlaves Address\t\t5\nThe starting address\t\t1\n"
                   "The data / exception code\t02 (illegal data address)\n\n"},
        SerialCase{"exception 8", {1, 5, 0, 1, 1, 8},
                   {"The abnormal response", "5", "1", "08 (memory parity error)"},
                   "State\t\tThe abnormal response\nSlaves Address\t\t5\nThe starting address\t\t1\n"
                   "The data / exception code\t08 (memory parity error)\n\n"},
        SerialCase{"any other exception is an illegal function", {1, 5, 0, 1, 1, 9},
                   {"The abnormal response", "5", "1", "01 (illegal function code)"},
                   "State\t\tThe abnormal response\nSlaves Address\t\t5\nThe starting address\t\t1\n"
                   "The data / exception code\t01 (illegal function code)\n\n"},
        SerialCase{"timeout says the node has no response", {3, 7, 0, 2},
                   {"Response timeout", "7", "2", "The node has no response"},
                   "State\t\tResponse timeout\nSlaves Address\t\t7\nThe starting address\t\t2\n"
                   "The data / exception code\t\n\n"},
        SerialCase{"acknowledge only", {0xFF}, {"", "", "", ""}, ""},
        SerialCase{"no data", {2, 1, 0, 0, 0}, {"Response error", "1", "0", ""},
                   "State\t\tResponse error\nSlaves Address\t\t1\nThe starting address\t\t0\n"
                   "The data / exception code\t\n\n"},
        SerialCase{"fewer data bytes than counted read 00", {0, 1, 0, 0, 3, 9, 9},
                   {"The correct response", "1", "0", "09 09 00 "},
                   "State\t\tThe correct response\nSlaves Address\t\t1\nThe starting address\t\t0\n"
                   "The data / exception code\t09 09 00 \n\n"},
        SerialCase{"an exception without its code reads code 0", {1, 1, 0, 0, 1},
                   {"The abnormal response", "1", "0", "01 (illegal function code)"},
                   "State\t\tThe abnormal response\nSlaves Address\t\t1\nThe starting address\t\t0\n"
                   "The data / exception code\t01 (illegal function code)\n\n"},
        SerialCase{"only the status", {0}, {"The correct response", "0", "0", ""},
                   "State\t\tThe correct response\nSlaves Address\t\t0\nThe starting address\t\t0\n"
                   "The data / exception code\t\n\n"},
        SerialCase{"unknown status", {4, 1, 0, 0, 0}, {}, ""},
        SerialCase{"an unknown status of a single byte", {0x80}, {}, ""}),
    [](const ::testing::TestParamInfo<SerialCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(MonitorFramesTest, TheDataOfASerialRecordEndWithTheBuffer)
{
    // A full buffer: 195 data bytes behind the head, whatever the count claims.
    for (const uint8_t count : {uint8_t{195}, uint8_t{255}}) {
        Bytes d{0, 1, 0, 0, count};
        d.resize(kMonitorSerialBufferSize + 50, 0x11);
        const std::optional<MonitorRecord> record = ParseSerialMonitorRecord(d);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->data, Bytes(195, 0x11)) << int(count);
    }
    // A count past what arrived: the bytes behind it read 00, up to the buffer's end.
    const std::optional<MonitorRecord> cut = ParseSerialMonitorRecord(Bytes{0, 1, 0, 0, 250, 0x22});
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->data.size(), 195u);
    EXPECT_EQ(cut->data[0], 0x22);
    EXPECT_EQ(cut->data[194], 0x00);
}

TEST_F(MonitorFramesTest, ASerialRecordAnsweredByAWriteHasOneTabBeforeItsValues)
{
    const std::optional<MonitorRecord> record = ParseSerialMonitorRecord(Bytes{0, 5, 0, 16, 1, 0xAA});
    ASSERT_TRUE(record);
    EXPECT_EQ(FormatMonitorBlock(FormatMonitorRecord(*record, MonitorTransport::Serial),
                                 MonitorBlockForm::SerialWrite),
              "State\t\tThe correct response\nSlaves Address\t5\nThe starting address\t16\n"
              "The data / exception code\taa \n\n");
}

TEST_F(MonitorFramesTest, HeadingsFollowTheRunningLanguage)
{
    res::SetLanguage(res::Language::Chinese);
    const std::optional<MonitorRecord> record = ParseSerialMonitorRecord(Bytes{3, 1, 0, 0});
    ASSERT_TRUE(record);
    const std::string block = FormatMonitorBlock(FormatMonitorRecord(*record, MonitorTransport::Serial),
                                                 MonitorBlockForm::SerialPolled);
    EXPECT_EQ(block.rfind(res::LoadString(297), 0), 0u);
    EXPECT_NE(block.find(res::LoadString(312)), std::string::npos);
    res::SetLanguage(res::Language::English);
}

struct InputCase {
    const char* address;
    const char* data;
    unsigned message;
    uint16_t value;
    Bytes bytes;
};

class WriteInputTest : public MonitorFramesTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(WriteInputTest, ChecksInOrderAndConverts)
{
    const InputCase& c = GetParam();
    const MonitorWriteInput input = ParseMonitorWriteInput(c.address, c.data, kMonitorUdpMaxWriteBytes);
    EXPECT_EQ(input.message, c.message);
    if (c.message == 0) {
        EXPECT_EQ(input.address, c.value);
        EXPECT_EQ(input.data, c.bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WriteInputTest,
    ::testing::Values(InputCase{"4000", "00 01 02 03", 0, 0x4000, {0, 1, 2, 3}},
                      InputCase{"406f", "ab", 0, 0x406F, {0xAB}},
                      InputCase{"406F", "AB", 0, 0x406F, {0xAB}},
                      InputCase{"40 0", "00 1", 0, 0x4000, {0}},
                      InputCase{"4000", "AB CD", 0, 0x4000, {0xAB, 0xCD}},
                      InputCase{"4000", "a", 0, 0x4000, {}},
                      InputCase{"4000", "0a b", 0, 0x4000, {0x0A}},
                      InputCase{"4000", "0a b ", 0, 0x4000, {0x0A, 0xB0}},
                      InputCase{"", "00", 305, 0, {}},
                      InputCase{"4000", "", 305, 0, {}},
                      InputCase{"40g0", "00", 306, 0, {}},
                      InputCase{"4000", "0x", 306, 0, {}},
                      InputCase{"40000", "0z", 306, 0, {}},  // the characters first
                      InputCase{"4000", "0001", 307, 0, {}},
                      InputCase{"4000", "00  01", 307, 0, {}},
                      InputCase{"4000 ", "00", 307, 0, {}},
                      InputCase{"400", "00", 307, 0, {}},
                      InputCase{"4070", "00", 308, 0, {}},
                      InputCase{"3fff", "00", 308, 0, {}},
                      InputCase{"406f", "00 01", 308, 0, {}}));  // the second byte would pass the area

TEST_F(MonitorFramesTest, DataLongerThanOneFrameIsRefused)
{
    std::string data;
    for (int i = 0; i < 5; ++i)
        data += "11 ";
    EXPECT_EQ(ParseMonitorWriteInput("4000", data, 4).message, 307u);
    EXPECT_EQ(ParseMonitorWriteInput("4000", data, 5).message, 0u);
    EXPECT_EQ(ParseMonitorWriteInput("4000", data, 5).data.size(), 5u);
}

}  // namespace
