// The block of a user-defined command: the field validators of the frame editor, and
// writing and reading the sections of both directions.
#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

#include "editor/logic/user_frame.h"

namespace {

USERFRAME Filled(uint8_t value)
{
    USERFRAME frame;
    frame.bytes.fill(value);
    return frame;
}

// --- Validators ---------------------------------------------------------------------

using TextCase = std::tuple<const char*, const char*>;  // typed, shown afterwards

class HexWordTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(HexWordTest, PadsShortValuesAndFallsBackOnBadOnes)
{
    const auto [typed, shown] = GetParam();
    EXPECT_EQ(NormaliseHexWord(typed, kDefaultByteCount), shown) << '"' << typed << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, HexWordTest,
                         ::testing::Values(TextCase{"10", "0010"}, TextCase{"", "0000"}, TextCase{"f", "000f"},
                                           TextCase{"F", "000f"}, TextCase{"abc", "0abc"},
                                           TextCase{"00FF", "00FF"},  // four digits stay as typed
                                           TextCase{"beef", "beef"}, TextCase{"00G1", "0010"},
                                           TextCase{"12345", "0010"}, TextCase{"00000", "0010"},
                                           TextCase{" 1", "0010"}, TextCase{"0x1", "0010"},
                                           TextCase{"-1", "0010"}, TextCase{"é", "0010"}));

TEST(HexWordDefaults, EachFieldFallsBackToItsOwnValue)
{
    EXPECT_EQ(NormaliseHexWord("xyz", kDefaultStartAddress), "0000");
    EXPECT_EQ(NormaliseHexWord("xyz", kDefaultByteCount), "0010");
    EXPECT_EQ(NormaliseHexWord("xyz", kDefaultBitCount), "0016");
}

class FrameBytesTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FrameBytesTest, HeaderAndConstantKeepPairsOrBecomeEmpty)
{
    const auto [typed, shown] = GetParam();
    EXPECT_EQ(NormaliseFrameBytes(typed), shown) << '"' << typed << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameBytesTest,
    ::testing::Values(TextCase{"01 03", "01 03"}, TextCase{"01 03 ", "01 03 "}, TextCase{"AB CD", "AB CD"},
                      TextCase{"ff", "ff"}, TextCase{"01 02 03 04 05 06 07 08 ", "01 02 03 04 05 06 07 08 "},
                      TextCase{"01 02 03 04 05 06 07 08", "01 02 03 04 05 06 07 08"},
                      TextCase{"01 02 03 04 05 06 07 08 09", ""},  // 26 characters
                      TextCase{"0102", ""}, TextCase{"01 0", ""}, TextCase{"1", ""}, TextCase{"", ""},
                      TextCase{"01  03", ""}, TextCase{"01 03  ", ""}, TextCase{"0g 01", ""},
                      TextCase{" 01", ""},
                      // a blank where a digit belongs is no zero digit
                      TextCase{"1 ", ""}, TextCase{"01 0 ", ""}, TextCase{"01 3 ", ""}));

class FrameEndTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FrameEndTest, EndFallsBackToCrLfOrEmptiesWhenTooLong)
{
    const auto [typed, shown] = GetParam();
    EXPECT_EQ(NormaliseFrameEnd(typed), shown) << '"' << typed << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, FrameEndTest,
                         ::testing::Values(TextCase{"0d 0a", "0d 0a"}, TextCase{"03", "03"},
                                           TextCase{"0D 0A 0F ", "0D 0A 0F "},  // 9 characters
                                           TextCase{"0d 0a 0d 0a", ""},         // 11 characters
                                           TextCase{"0d 0a 0d ", "0d 0a 0d "}, TextCase{"0d0a 0d 0a", ""},
                                           TextCase{"0d 0a 0d0", "0d 0a"},
                                           TextCase{"0d0a", "0d 0a"}, TextCase{"", "0d 0a"},
                                           TextCase{"x", "0d 0a"}, TextCase{"0d 0", "0d 0a"},
                                           TextCase{"éééé", "0d 0a"}));  // 8 bytes, 4 characters

class BitOffsetTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(BitOffsetTest, OutsideZeroToSevenBecomesZero)
{
    const auto [typed, shown] = GetParam();
    EXPECT_EQ(NormaliseBitOffset(typed), shown) << '"' << typed << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, BitOffsetTest,
                         ::testing::Values(TextCase{"7", "7"}, TextCase{"0", "0"}, TextCase{"8", "0"},
                                           TextCase{"-1", "0"}, TextCase{"99999999999999999999999", "0"},
                                           // the leading number decides, as typed
                                           TextCase{"3x", "3x"}, TextCase{" 5", " 5"}, TextCase{"x", "x"},
                                           TextCase{"", ""}, TextCase{"12", "0"}));

TEST(NumberReaders, HexWordKeepsTheLow16Bits)
{
    EXPECT_EQ(ParseHexWord("00FF"), 0xFFu);
    EXPECT_EQ(ParseHexWord("beef"), 0xBEEFu);
    EXPECT_EQ(ParseHexWord("12345"), 0x2345u);
    EXPECT_EQ(ParseHexWord(" 1f"), 0x1Fu);
    EXPECT_EQ(ParseHexWord("1z2"), 0x1u);
    EXPECT_EQ(ParseHexWord(""), 0u);
    EXPECT_EQ(ParseHexWord("zz"), 0u);
}

TEST(FrameTexts, BytesAndWordsAreLowerCaseHex)
{
    const uint8_t bytes[] = {0x01, 0xAB, 0x0D};
    EXPECT_EQ(FormatFrameBytes(bytes, 3), "01 ab 0d ");
    EXPECT_EQ(FormatFrameBytes(bytes, 0), "");
    EXPECT_EQ(FormatHexWord(0x0BFF), "0bff");
    EXPECT_EQ(FormatHexWord(0), "0000");
    EXPECT_EQ(ParseFrameBytes("AB CD", 8), (std::vector<uint8_t>{0xAB, 0xCD}));
    EXPECT_EQ(ParseFrameBytes("01x02", 8), (std::vector<uint8_t>{0x01, 0x02}));  // position 2 is skipped
    EXPECT_EQ(ParseFrameBytes("0", 8), std::vector<uint8_t>{});
    EXPECT_EQ(ParseFrameBytes("01 02 03 04", 3), (std::vector<uint8_t>{1, 2, 3}));
}

// --- Writing and reading the block ------------------------------------------------

// The sections of one direction as the editor's example fills them.
FrameSide ExampleSide(bool withCheck)
{
    FrameSide side;
    side.headerOn = true;
    side.header = "01 03";
    side.dataOn = true;
    side.startAddress = "0000";
    side.byteCount = "0010";
    side.checkOn = withCheck;
    side.checkIndex = 0;
    return side;
}

TEST(UserFrameBlock, ExampleRequestAndResponse)
{
    USERFRAME frame;
    frame[3] = 0x05;
    WriteFrameSide(frame, FrameDirection::Request, ExampleSide(true));
    WriteFrameSide(frame, FrameDirection::Response, ExampleSide(false));
    FinishUserFrame(frame, 2);

    const std::vector<uint8_t> expected = {
        0x17, 0x3C, 0x02, 0x05,                                // command, length, subnet, sequence kept
        0x02, 0x01, 0x03, 0, 0, 0, 0, 0, 0,                    // 4..12 header
        0x00, 0x00, 0x01, 0x00, 0x10, 0x00,                    // 13..18 data
        0, 0, 0, 0, 0, 0, 0, 0, 0,                             // 19..27 constant
        0x01,                                                  // 28 CRC
        0, 0, 0, 0,                                            // 29..32 end
        0x02, 0x01, 0x03, 0, 0, 0, 0, 0, 0,                    // 33..41
        0x00, 0x00, 0x01, 0x00, 0x10, 0x00,                    // 42..47
        0, 0, 0, 0, 0, 0, 0, 0, 0,                             // 48..56
        0x00,                                                  // 57
        0, 0, 0, 0,                                            // 58..61
    };
    ASSERT_EQ(expected.size(), 62u);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), frame.bytes.begin()));
    EXPECT_EQ(frame[62], std::accumulate(expected.begin(), expected.end(), 0u) & 0xFF);
}

// Byte ranges of each section, request then response.
struct Ranges {
    std::size_t first, count;
};
constexpr Ranges kSections[2][5] = {{{4, 9}, {13, 6}, {19, 9}, {28, 1}, {29, 4}},
                                    {{33, 9}, {42, 6}, {48, 9}, {57, 1}, {58, 4}}};

class SectionOffTest : public ::testing::TestWithParam<std::tuple<FrameDirection, int>> {};

// Each section alone switched off is zeroed over its whole field and nothing else moves.
TEST_P(SectionOffTest, ZeroesItsBytesAndNoOthers)
{
    const auto [direction, section] = GetParam();
    FrameSide side;
    side.headerOn = section != 0;
    side.header = "aa";
    side.dataOn = section != 1;
    side.startAddress = "eeee";
    side.byteCount = "eeee";
    side.constantOn = section != 2;
    side.constant = "bb";
    side.checkOn = section != 3;
    side.checkIndex = 2;
    side.endOn = section != 4;
    side.end = "cc";

    USERFRAME frame = Filled(0xEE);
    WriteFrameSide(frame, direction, side);

    const int d = direction == FrameDirection::Request ? 0 : 1;
    const Ranges off = kSections[d][section];
    for (std::size_t i = off.first; i < off.first + off.count; ++i)
        EXPECT_EQ(frame[i], 0) << "byte " << i;
    const Ranges other = kSections[1 - d][0];
    EXPECT_EQ(frame[other.first], 0xEE);  // the other direction is not touched
    EXPECT_EQ(frame[0], 0xEE);
    EXPECT_EQ(frame[62], 0xEE);
    const FrameSide back = ReadFrameSide(frame, direction);
    const bool on[5] = {back.headerOn, back.dataOn, back.constantOn, back.checkOn, back.endOn};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(on[s], s != section) << "section " << s;
}

INSTANTIATE_TEST_SUITE_P(EverySection, SectionOffTest,
                         ::testing::Combine(::testing::Values(FrameDirection::Request, FrameDirection::Response),
                                            ::testing::Range(0, 5)));

TEST(UserFrameBlock, BytesBeyondALengthKeepWhatTheyHeld)
{
    USERFRAME frame = Filled(0xEE);
    FrameSide side;
    side.headerOn = true;
    side.header = "01 02 ";
    side.constantOn = true;
    side.constant = "";  // a ticked box with an empty field gives length 0
    side.endOn = true;
    side.end = "0d";
    WriteFrameSide(frame, FrameDirection::Response, side);

    EXPECT_EQ(frame[33], 2);
    EXPECT_EQ(frame[34], 0x01);
    EXPECT_EQ(frame[35], 0x02);
    for (std::size_t i = 36; i <= 41; ++i)
        EXPECT_EQ(frame[i], 0xEE) << i;
    EXPECT_EQ(frame[48], 0);
    for (std::size_t i = 49; i <= 56; ++i)
        EXPECT_EQ(frame[i], 0xEE) << i;
    EXPECT_EQ(frame[58], 1);
    EXPECT_EQ(frame[59], 0x0D);
    EXPECT_EQ(frame[60], 0xEE);
    EXPECT_EQ(frame[61], 0xEE);
}

// A text that reached OK without being checked gives no more bytes than the field
// holds; the next field keeps its bytes.
TEST(UserFrameBlock, LongTextsAreCutAtTheirField)
{
    USERFRAME frame = Filled(0x5A);
    FrameSide side;
    side.headerOn = true;
    side.header = "01 02 03 04 05 06 07 08 09 0a 0b";
    side.dataOn = true;
    side.startAddress = "12345";  // low 16 bits
    side.bytesMode = false;
    side.bitCount = "0016";
    side.bitOffset = "300";  // low 8 bits
    side.constantOn = true;
    side.constant = "11 22 33 44 55 66 77 88 99";
    side.checkOn = true;
    side.checkIndex = -1;  // typed into the combo's field: no entry selected
    side.endOn = true;
    side.end = "0d 0a 0d 0a";
    WriteFrameSide(frame, FrameDirection::Request, side);

    EXPECT_EQ(frame[4], 8);
    EXPECT_EQ(frame[12], 0x08);
    EXPECT_EQ(frame[13], 0x23);
    EXPECT_EQ(frame[14], 0x45);
    EXPECT_EQ(frame[15], 2);
    EXPECT_EQ(frame[16], 0x00);
    EXPECT_EQ(frame[17], 0x16);
    EXPECT_EQ(frame[18], 300 & 0xFF);
    EXPECT_EQ(frame[19], 8);
    EXPECT_EQ(frame[27], 0x88);
    EXPECT_EQ(frame[28], 0);
    EXPECT_EQ(frame[29], 3);
    EXPECT_EQ(frame[32], 0x0D);
    EXPECT_EQ(frame[33], 0x5A);  // the response begins untouched
}

class RoundTripTest : public ::testing::TestWithParam<std::tuple<FrameDirection, FrameSide>> {};

TEST_P(RoundTripTest, WrittenSectionsReadBackAsTheEditorShowsThem)
{
    const auto [direction, side] = GetParam();
    USERFRAME frame;
    WriteFrameSide(frame, direction, side);
    EXPECT_EQ(ReadFrameSide(frame, direction), side);
}

FrameSide FullBits()
{
    FrameSide side;
    side.headerOn = true;
    side.header = "01 02 03 04 05 06 07 08 ";
    side.dataOn = true;
    side.startAddress = "4bff";
    side.bytesMode = false;
    side.bitCount = "0016";
    side.bitOffset = "3";
    side.constantOn = true;
    side.constant = "ff ";
    side.checkOn = true;
    side.checkIndex = 2;
    side.endOn = true;
    side.end = "0d 0a 00 ";
    return side;
}

FrameSide BytesMode()
{
    FrameSide side = ExampleSide(true);
    side.header = "01 03 ";
    side.byteCount = "00ff";
    side.checkIndex = 1;
    return side;
}

INSTANTIATE_TEST_SUITE_P(Sides, RoundTripTest,
                         ::testing::Combine(::testing::Values(FrameDirection::Request, FrameDirection::Response),
                                            ::testing::Values(FrameSide{}, FullBits(), BytesMode())));

TEST(UserFrameBlock, BitsModeStoresUnitCountAndOffset)
{
    USERFRAME frame;
    WriteFrameSide(frame, FrameDirection::Response, FullBits());
    EXPECT_EQ(frame[44], 2);
    EXPECT_EQ(frame[45], 0x00);
    EXPECT_EQ(frame[46], 0x16);  // 22 bits
    EXPECT_EQ(frame[47], 3);
    EXPECT_EQ(frame[42], 0x4B);
    EXPECT_EQ(frame[43], 0xFF);
    EXPECT_EQ(frame[57], 3);  // sum check
}

TEST(UserFrameBlock, ZeroedBlockOpensWithEveryDefault)
{
    const FrameSide side = ReadFrameSide(USERFRAME{}, FrameDirection::Request);
    EXPECT_FALSE(side.headerOn || side.dataOn || side.constantOn || side.checkOn || side.endOn);
    EXPECT_EQ(side.header, "");
    EXPECT_EQ(side.startAddress, "0000");
    EXPECT_TRUE(side.bytesMode);
    EXPECT_EQ(side.byteCount, "0010");
    EXPECT_EQ(side.bitCount, "0016");
    EXPECT_EQ(side.bitOffset, "0");
    EXPECT_EQ(side.checkIndex, 0);
    EXPECT_EQ(side.end, "0d 0a");
}

TEST(UserFrameBlock, LengthsBeyondTheirFieldsShowTheFieldOnly)
{
    USERFRAME frame;
    for (std::size_t i = 0; i < frame.bytes.size(); ++i)
        frame[i] = static_cast<uint8_t>(i);
    frame[33] = 200;  // response header length
    frame[44] = 1;    // bytes mode
    frame[48] = 9;    // constant length
    frame[57] = 7;    // check type unknown
    frame[58] = 4;    // end length
    const FrameSide side = ReadFrameSide(frame, FrameDirection::Response);
    EXPECT_EQ(side.header, "22 23 24 25 26 27 28 29 ");
    EXPECT_EQ(side.byteCount, "2d2e");
    EXPECT_EQ(side.constant, "31 32 33 34 35 36 37 38 ");
    EXPECT_TRUE(side.checkOn);
    EXPECT_EQ(side.checkIndex, 6);  // outside the three entries: none is selected
    EXPECT_EQ(side.end, "3b 3c 3d ");
}

TEST(UserFrameBlock, ChecksumIsTheSumOfTheFirst62BytesAndStableOnRepeat)
{
    USERFRAME frame = Filled(0xFF);
    frame[3] = 0x09;
    FinishUserFrame(frame, 3);
    EXPECT_EQ(frame[0], 0x17);
    EXPECT_EQ(frame[1], 60);
    EXPECT_EQ(frame[2], 3);
    EXPECT_EQ(frame[3], 0x09);
    const unsigned sum = 0x17 + 60 + 3 + 0x09 + 58 * 0xFF;
    EXPECT_EQ(frame[62], sum & 0xFF);
    EXPECT_EQ(UserFrameChecksum(frame), frame[62]);
    const USERFRAME once = frame;
    FinishUserFrame(frame, 3);
    EXPECT_EQ(frame, once);
}

}  // namespace
