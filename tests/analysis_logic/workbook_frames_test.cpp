// The "General Command" sheet of the Modbus-only family: how one user frame becomes
// a row (sections, data units, check codes, lengths beyond their fields) and the frame
// number taken from the function code.
#include "tests/analysis_logic/workbook_fixture.h"

namespace workbook_test {
namespace {

class FramesTest : public WorkbookTest {
protected:
    // The row of a frame that is the only command of subnet 0, in general mode.
    std::vector<CellText> RowFor(const USERFRAME& frame, const CString& functionCode = "101")
    {
        configs = {};
        Subnet(0).protocol = w().general;
        Add(0, FrameCommand("7", functionCode, frame));
        return RowOf(Plan(2), 1, 2);
    }
};

TEST_P(FramesTest, FrameSectionsToCells)
{
    struct Case {
        const char* what;
        USERFRAME frame;
        std::vector<std::pair<int, std::string>> cells;  // from column 4 on
    };
    const std::vector<Case> cases = {
        {"every section off", Frame({}), {{10, ""}, {18, ""}}},
        {"every section full, bytes mode",
         Frame({{4, 8},     {5, 0x01},  {6, 0x03},  {7, 0x10},  {8, 0x20},  {9, 0x30},  {10, 0x40}, {11, 0x50},
                {12, 0xFF}, {13, 0x4B}, {14, 0xFF}, {15, 1},    {16, 0x00}, {17, 0x10}, {19, 8},    {20, 0xA0},
                {21, 0xA1}, {22, 0xA2}, {23, 0xA3}, {24, 0xA4}, {25, 0xA5}, {26, 0xA6}, {27, 0xA7}, {28, 1},
                {29, 3},    {30, 0x0D}, {31, 0x0A}, {32, 0x00}, {33, 1},    {34, 0x7F}, {42, 0x00}, {43, 0x02},
                {44, 1},    {45, 0x01}, {46, 0x00}, {48, 2},    {49, 0xBE}, {50, 0xEF}, {57, 2},    {58, 2},
                {59, 0x0D}, {60, 0x0A}}),
         {{4, "01 03 10 20 30 40 50 ff "},
          {5, "4bff"},
          {6, "0010"},
          {9, "a0 a1 a2 a3 a4 a5 a6 a7 "},
          {10, w().crc},
          {11, "0d 0a 00 "},
          {12, "7f "},
          {13, "0002"},
          {14, "0100"},
          {17, "be ef "},
          {18, w().lrc},
          {19, "0d 0a "}}},
        // Bits: address, count and offset, the bytes-mode count column left alone; a
        // unit other than 1 counts as bits.
        {"bits mode",
         Frame({{13, 0x00}, {14, 0x40}, {15, 2}, {16, 0x00}, {17, 0x10}, {18, 3}, {28, 3}, {42, 0xAB},
                {43, 0xCD}, {44, 0x80}, {45, 0xFF}, {46, 0xFF}, {47, 0xFF}, {57, 0}}),
         {{5, "0040"}, {7, "0010"}, {8, "0003"}, {10, w().sum}, {13, "abcd"}, {15, "ffff"}, {16, "00ff"}, {18, ""}}},
        // A check type the editor never writes is not written at all.
        {"unknown check types", Frame({{28, 7}, {57, 255}}), {}},
        // Lengths from a file or an upload beyond their fields: each list stops at the
        // end of its own field, never in the next one nor past the block.
        {"lengths beyond their fields",
         Frame({{4, 200},   {5, 0x11},  {6, 0x12},  {7, 0x13},  {8, 0x14},  {9, 0x15},  {10, 0x16}, {11, 0x17},
                {12, 0x18}, {13, 0x99}, {19, 9},    {20, 0x21}, {21, 0x22}, {22, 0x23}, {23, 0x24}, {24, 0x25},
                {25, 0x26}, {26, 0x27}, {27, 0x28}, {28, 0x00}, {29, 255},  {30, 0x31}, {31, 0x32}, {32, 0x33},
                {33, 9},    {34, 0x41}, {35, 0x42}, {36, 0x43}, {37, 0x44}, {38, 0x45}, {39, 0x46}, {40, 0x47},
                {41, 0x48}, {42, 0x55}, {48, 12},   {49, 0x51}, {50, 0x52}, {51, 0x53}, {52, 0x54}, {53, 0x55},
                {54, 0x56}, {55, 0x57}, {56, 0x58}, {57, 0x33}, {58, 4},    {59, 0x61}, {60, 0x62}, {61, 0x63},
                {62, 0xCC}}),
         {{4, "11 12 13 14 15 16 17 18 "},
          {9, "21 22 23 24 25 26 27 28 "},
          {10, ""},
          {11, "31 32 33 "},
          {12, "41 42 43 44 45 46 47 48 "},
          {17, "51 52 53 54 55 56 57 58 "},
          {19, "61 62 63 "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CellText> expected = {{1, 2, 1, "1"}, {1, 2, 2, "7"}, {1, 2, 3, "1"}};
        for (const auto& [column, text] : c.cells)
            expected.push_back({1, 2, column, text});
        ExpectCells(RowFor(c.frame), expected);
    }
}

// The frame number is the function code less 100, the code read by its leading
// decimal number; a code without one has no number and leaves the cell empty.
TEST_P(FramesTest, FrameNumberFromTheFunctionCode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"101", "1"},
        {"148", "48"},
        {"100", "0"},
        {" 105", "5"},
        {"+102", "2"},
        {"107 (copy)", "7"},
        {"3", "-97"},
        {"-5", "-105"},
        {"", ""},
        {"abc", ""},
        {"-", ""},
        {"x101", ""},
        {"99999999999999999999", ""},
        {"-9223372036854775808", ""},
        {"-9223372036854775708", "-9223372036854775808"},
        {"9223372036854775807", "9223372036854775707"},
    };
    for (const auto& [code, number] : cases) {
        SCOPED_TRACE(std::string("function code \"") + code + "\"");
        const std::vector<CellText> row = RowFor(Frame({}), code);
        ASSERT_GE(row.size(), 3U);
        EXPECT_EQ(row[2], (CellText{1, 2, 3, number}));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FramesTest, ::testing::Values(kEnglish, kChinese), LanguageName);

}  // namespace
}  // namespace workbook_test
