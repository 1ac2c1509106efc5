// Bytes as hexadecimal text: the digit pairs the frame editor and the debug monitor
// read, and the text they show.
#include <gtest/gtest.h>

#include <tuple>

#include "project/hex_text.h"

namespace {

// --- HexCharsToByte -----------------------------------------------------------------

using HexCase = std::tuple<char, char, int>;
class HexCharsToByteTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexCharsToByteTest, CountsLowerCaseDigitsOnly)
{
    const auto [high, low, expected] = GetParam();
    EXPECT_EQ(HexCharsToByte(high, low), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HexCharsToByteTest,
                         ::testing::Values(HexCase{'0', '0', 0x00}, HexCase{'0', '9', 0x09}, HexCase{'a', 'b', 0xAB},
                                           HexCase{'f', 'f', 0xFF}, HexCase{'9', 'f', 0x9F},
                                           // upper case, blanks, the terminating zero and
                                           // anything else count 0
                                           HexCase{'A', 'B', 0x00}, HexCase{'F', '1', 0x01}, HexCase{'1', ' ', 0x10},
                                           HexCase{'1', '\0', 0x10}, HexCase{'g', '5', 0x05},
                                           HexCase{'z', 'z', 0x00}, HexCase{' ', 'c', 0x0C}));

}  // namespace
