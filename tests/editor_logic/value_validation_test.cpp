// The rules for typed values, case by case: numbers as the C library reads them,
// canonical texts, dotted addresses, hexadecimal mapping addresses and their ranges,
// count limits, PLC addresses, byte counts and the subnet rows' ranges.
#include <gtest/gtest.h>

#include <climits>

#include "editor/logic/value_validation.h"

namespace {

struct NumberCase {
    const char* text;
    long leading;
    bool canonical;
};

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsAndJudgesTheText)
{
    const NumberCase& k = GetParam();
    EXPECT_EQ(LeadingNumber(k.text), k.leading) << k.text;
    EXPECT_EQ(IsCanonicalDecimal(k.text), k.canonical) << k.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         ::testing::Values(NumberCase{"0", 0, true}, NumberCase{"63", 63, true},
                                           NumberCase{"07", 7, false}, NumberCase{"+7", 7, false},
                                           NumberCase{" 7", 7, false}, NumberCase{"7 ", 7, false},
                                           NumberCase{"500ms", 500, false}, NumberCase{"12a", 12, false},
                                           NumberCase{"", 0, false}, NumberCase{"abc", 0, false},
                                           NumberCase{"-5", -5, false}, NumberCase{"\t-12x", -12, false},
                                           NumberCase{"2147483647", INT_MAX, true},
                                           NumberCase{"2147483648", INT_MAX, false},
                                           NumberCase{"99999999999999999999", INT_MAX, false},
                                           NumberCase{"-99999999999999999999", INT_MIN, false}));

TEST(IpAddressTest, DottedAddresses)
{
    for (const char* good : {"192.168.0.10", "192.168.000.010", "0.0.0.0", "255.255.255.255", "1.2.3.0004"})
        EXPECT_TRUE(IsValidIPAddress(good)) << good;
    for (const char* bad : {"192.168.0", "1.2.3.4.5", "1.2.3.256", "256.1.1.1", "1.2.3.", ".1.2.3", "1..2.3",
                            "1.2.3.4 ", " 1.2.3.4", "1.2.3.-4", "1.+2.3.4", "1234.1.1.1", "", "a.b.c.d",
                            "1.2.3.99999999999999999999"})
        EXPECT_FALSE(IsValidIPAddress(bad)) << bad;
}

TEST(MapAddressTest, OnlyLowerCaseDigitsWithoutLeadingZerosAndAnOptionalH)
{
    EXPECT_EQ(MapAddressDigits("4a"), "4a");
    EXPECT_EQ(MapAddressDigits("4aH"), "4a");
    EXPECT_EQ(MapAddressDigits("0"), "0");
    EXPECT_EQ(MapAddressDigits("4000"), "4000");
    for (const char* refused : {"4A", "0x4a", "004a", "4ah", "4aHH", "", "H", "-1", " 4a", "4a ", "g", "ffffffff"})
        EXPECT_FALSE(MapAddressDigits(refused)) << refused;
}

struct MapRangeCase {
    int family;
    const char* code;
    long value;
    bool inRange;
};

class MapAddressRangeTest : public ::testing::TestWithParam<MapRangeCase> {};

TEST_P(MapAddressRangeTest, BuffersOfTheFamily)
{
    const MapRangeCase& k = GetParam();
    EXPECT_EQ(MapAddressInRange(k.family, k.code, k.value), k.inRange);
}

INSTANTIATE_TEST_SUITE_P(
    Families, MapAddressRangeTest,
    ::testing::Values(MapRangeCase{0, "3", 0x1, false}, MapRangeCase{0, "3", 0x2, true},
                      MapRangeCase{0, "1", 0x9F, true}, MapRangeCase{0, "4", 0xA0, false},
                      MapRangeCase{0, "4", 0x4000, false}, MapRangeCase{0, "16", 0x0, true},
                      MapRangeCase{0, "6", 0x406F, true}, MapRangeCase{0, "6", 0x4070, false},
                      MapRangeCase{1, "3", 0x6F, true}, MapRangeCase{3, "2", 0x70, false},
                      MapRangeCase{4, "15", 0x4000, true}, MapRangeCase{4, "15", 0x3FFF, false},
                      MapRangeCase{2, "3", 0x3FF, true}, MapRangeCase{2, "3", 0x400, false},
                      MapRangeCase{2, "16", 0x4000, true}, MapRangeCase{2, "16", 0x3FFF, false},
                      MapRangeCase{2, "5", 0x43FF, true}, MapRangeCase{2, "5", 0x4400, false},
                      MapRangeCase{2, "101", 0x4000, true}));

TEST(CountLimitTest, BitsAndRegistersPerFamily)
{
    EXPECT_EQ(CountLimit(0, "1"), 400);
    EXPECT_EQ(CountLimit(0, "3"), 36);
    EXPECT_EQ(CountLimit(1, "15"), 400);
    EXPECT_EQ(CountLimit(3, "16"), 56);
    EXPECT_EQ(CountLimit(2, "2"), 2000);
    EXPECT_EQ(CountLimit(2, "4"), 127);
    EXPECT_EQ(CountLimit(2, "7"), 127);  // any other code counts registers
    EXPECT_FALSE(CountLimit(4, "1"));
}

TEST(PlcAddressTest, RangesOfEachFunctionCodeBoundsExcluded)
{
    EXPECT_EQ(PlcToProtocolAddress("3", 40001), 0);
    EXPECT_EQ(PlcToProtocolAddress("16", 49999), 9998);
    EXPECT_FALSE(PlcToProtocolAddress("6", 40000));
    EXPECT_FALSE(PlcToProtocolAddress("3", 50000));
    EXPECT_EQ(PlcToProtocolAddress("5", 5), 4);
    EXPECT_EQ(PlcToProtocolAddress("15", 9999), 9998);
    EXPECT_FALSE(PlcToProtocolAddress("5", 0));
    EXPECT_FALSE(PlcToProtocolAddress("1", 5));  // coils are read as typed
    EXPECT_EQ(PlcToProtocolAddress("2", 10001), 0);
    EXPECT_FALSE(PlcToProtocolAddress("2", 10000));
    EXPECT_EQ(PlcToProtocolAddress("4", 30002), 1);
    EXPECT_FALSE(PlcToProtocolAddress("4", 40001));
}

TEST(ByteCountTest, WriteCommandsOnly)
{
    EXPECT_EQ(ByteCountFor("15", 9), 2);
    EXPECT_EQ(ByteCountFor("15", 8), 1);
    EXPECT_EQ(ByteCountFor("15", 1), 1);
    EXPECT_EQ(ByteCountFor("16", 10), 20);
    EXPECT_EQ(ByteCountFor("16", INT_MAX), 2L * INT_MAX);
    EXPECT_FALSE(ByteCountFor("16", 0));
    EXPECT_FALSE(ByteCountFor("3", 10));
}

TEST(SubnetRangeTest, RowsThatTakeATypedNumber)
{
    struct Row {
        int row;
        long low, high;
        bool restore;
    };
    for (const Row& r : {Row{5, 0, 247, false}, Row{7, 300, 60000, false}, Row{8, 0, 2500, false},
                         Row{10, 200, 2500, false}, Row{11, 1, 255, true}, Row{13, 1, 300, true},
                         Row{14, 1, 111, false}, Row{16, 10, 60000, false}}) {
        const auto range = SubnetRowRange(r.row);
        ASSERT_TRUE(range) << r.row;
        EXPECT_EQ(range->low, r.low) << r.row;
        EXPECT_EQ(range->high, r.high) << r.row;
        EXPECT_EQ(range->restoreWhenOutside, r.restore) << r.row;
    }
    for (int row : {0, 1, 6, 9, 12, 15, 19})
        EXPECT_FALSE(SubnetRowRange(row)) << row;
}

}  // namespace
