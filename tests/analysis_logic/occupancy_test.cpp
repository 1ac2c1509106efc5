#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/logic/occupancy_maps.h"
#include "project/runtime_state.h"
#include "tests/support/project_fixture.h"

namespace {

struct Maps {
    std::unique_ptr<InMap> in = std::make_unique<InMap>();
    std::unique_ptr<OutMap> out = std::make_unique<OutMap>();

    void InBytes(std::size_t first, std::size_t count, int n = 1)
    {
        for (std::size_t a = first; a < first + count; ++a)
            for (auto& plane : *in)
                plane[a] += n;
    }
    void OutBytes(std::size_t first, std::size_t count, int n = 1)
    {
        for (std::size_t a = first; a < first + count; ++a)
            for (auto& plane : *out)
                plane[a] += n;
    }
};

class OccupancyTest : public testsupport::ProjectFixture {
protected:
    INSTRUCTION& Add(int subnet, const char* function, const char* count, const char* map, const char* bit = "",
                     const CString& swap = "")
    {
        CONFIG& c = configs[static_cast<std::size_t>(subnet)];
        INSTRUCTION& cmd = c.commands[static_cast<std::size_t>(c.nCommands++)];
        cmd.functionCode = function;
        cmd.count = count;
        cmd.mapAddress = map;
        cmd.mapBit = bit;
        if (!swap.empty())
            cmd.swap = swap;
        return cmd;
    }

    void Build()
    {
        CollectCommandFunctions(configs);
        BuildMappingOccupancy(configs, labels);
    }
};

TEST_F(OccupancyTest, ProjectWithoutCommands)
{
    g_pCmdFunc = {1, 2, 3};
    g_nCmdTotal = 3;
    g_arrInMap[0][0] = 5;
    Build();
    EXPECT_EQ(g_nCmdTotal, 0);
    EXPECT_TRUE(g_pCmdFunc.empty());
    const Maps zero;
    EXPECT_EQ(g_arrInMap, *zero.in);
    EXPECT_EQ(g_arrOutMap, *zero.out);
}

TEST_F(OccupancyTest, TableOfCommandsGivesTheWholeExpectedMaps)
{
    Add(0, "1", "4", "0010", "6");
    Add(0, "5", "16", "4000", "0");
    Add(0, "3", "10", "0020", "", labels.m_strFullWord);
    Add(0, "", "10", "0200");  // no function code: takes no part
    Add(1, "4", "10", "0100", "", labels.m_strLowByte);
    Add(1, "16", "3", "4010", "", labels.m_strHighByte);
    Add(1, "2", "1", "0010", "7");
    Add(2, "3", "1", "0005", "", labels.m_strNonExchange);
    Add(2, "6", "1", "0005");
    Add(3, "101", "8", "0300");  // general mode: in the list, uses no bits
    Add(3, "3", "10", "0040", "", labels.m_strHighByte);
    Build();

    EXPECT_EQ(g_pCmdFunc, (std::vector<int>{1, 5, 3, 0, 4, 16, 2, 3, 6, 101, 3}));
    EXPECT_EQ(g_nCmdTotal, 11);

    Maps expected;
    (*expected.in)[6][0x10] = 1;
    (*expected.in)[7][0x10] = 2;  // read twice: a conflict
    (*expected.in)[0][0x11] = 1;
    (*expected.in)[1][0x11] = 1;
    expected.OutBytes(0x4000, 2);
    expected.InBytes(0x20, 20);
    expected.InBytes(0x100, 10);
    expected.OutBytes(0x4010, 6);
    expected.InBytes(0x05, 2);
    expected.OutBytes(0x05, 2);
    expected.InBytes(0x40, 20);  // "High byte" counts two bytes outside data-filter mode
    EXPECT_TRUE(g_arrInMap == *expected.in);
    EXPECT_TRUE(g_arrOutMap == *expected.out);

    EXPECT_EQ(ClassifyInputBit(g_arrInMap, g_arrOutMap, 0x10, 7), OccupancyClass::Conflict);
    EXPECT_EQ(ClassifyInputBit(g_arrInMap, g_arrOutMap, 0x10, 6), OccupancyClass::Input);
    EXPECT_EQ(ClassifyInputBit(g_arrInMap, g_arrOutMap, 0x10, 0), OccupancyClass::Free);
    EXPECT_EQ(ClassifyInputByte(g_arrInMap, g_arrOutMap, 0x10), OccupancyClass::Conflict);
    EXPECT_EQ(ClassifyInputByte(g_arrInMap, g_arrOutMap, 0x05), OccupancyClass::LocalExchange);
    EXPECT_EQ(ClassifyInputByte(g_arrInMap, g_arrOutMap, 0x20), OccupancyClass::Input);
    EXPECT_EQ(ClassifyInputByte(g_arrInMap, g_arrOutMap, 0x34), OccupancyClass::Free);
    EXPECT_EQ(ClassifyOutputByte(g_arrOutMap, 0x0000), OccupancyClass::Output);
    EXPECT_EQ(ClassifyOutputByte(g_arrOutMap, 0x0015), OccupancyClass::Output);
    EXPECT_EQ(ClassifyOutputByte(g_arrOutMap, 0x0016), OccupancyClass::Free);

    // In data-filter mode, and on the RB-275, "High byte" is one byte per register.
    g_bDataFilterMode = true;
    BuildMappingOccupancy(configs, labels);
    EXPECT_EQ(g_arrInMap[0][0x49], 1);
    EXPECT_EQ(g_arrInMap[0][0x4A], 0);
    g_bDataFilterMode = false;
    g_nFieldbusType = 3;
    BuildMappingOccupancy(configs, labels);
    EXPECT_EQ(g_arrInMap[0][0x49], 1);
    EXPECT_EQ(g_arrInMap[0][0x4A], 0);
    // Writing registers take two bytes each whatever the wording.
    EXPECT_EQ(g_arrOutMap[0][0x4015], 1);
}

TEST_F(OccupancyTest, CheckChangesUndoAndRepeatOneCommand)
{
    Add(0, "3", "2", "0010");
    Add(0, "15", "3", "4000", "6");
    Add(0, "15", "1", "4000", "7");
    Build();
    const Maps built;
    *built.in = g_arrInMap;
    *built.out = g_arrOutMap;
    EXPECT_EQ(ClassifyOutputBit(g_arrOutMap, 0, 7), OccupancyClass::Conflict);

    g_pCmdFunc[1] = -g_pCmdFunc[1];
    UpdateMappingOccupancy(configs, labels, 1, g_pCmdFunc[1]);
    EXPECT_EQ(g_nSelCmdFunc, 15);
    EXPECT_EQ(g_nSelCmdStart, 0x4000);
    EXPECT_EQ(g_nSelCmdBit, 6);
    EXPECT_EQ(g_nSelCmdCount, 3);
    EXPECT_EQ(g_arrOutMap[6][0x4000], 0);
    EXPECT_EQ(g_arrOutMap[0][0x4001], 0);
    EXPECT_EQ(ClassifyOutputBit(g_arrOutMap, 0, 7), OccupancyClass::Output);
    EXPECT_EQ(g_arrInMap, *built.in);

    g_pCmdFunc[1] = -g_pCmdFunc[1];
    UpdateMappingOccupancy(configs, labels, 1, g_pCmdFunc[1]);
    EXPECT_TRUE(g_arrOutMap == *built.out);

    UpdateMappingOccupancy(configs, labels, 0, 0);
    EXPECT_EQ(g_nSelCmdFunc, 3);
    EXPECT_EQ(g_nSelCmdStart, 0x10);
    EXPECT_TRUE(g_arrInMap == *built.in);

    // An index past the project changes nothing.
    UpdateMappingOccupancy(configs, labels, 3, 1);
    UpdateMappingOccupancy(configs, labels, -1, 1);
    EXPECT_TRUE(g_arrInMap == *built.in);
    EXPECT_TRUE(g_arrOutMap == *built.out);
}

// The single-bit walk: bit (b + j) mod 8 of byte a + d, d counting the steps j' in
// 1..j at which (b + j') mod 8 is 0.
TEST_F(OccupancyTest, SingleBitWalkForEveryStartBitAndCount)
{
    Maps maps;
    INSTRUCTION cmd;
    cmd.functionCode = "2";
    cmd.mapAddress = "0100";
    for (int b = -9; b <= 17; ++b) {
        for (int n = 0; n <= 40; ++n) {
            cmd.mapBit = std::to_string(b);
            cmd.count = std::to_string(n);
            AddCommandArea(*maps.in, *maps.out, cmd, 1, labels, OccupancyContext{});
            std::array<std::array<int, 8>, 8> expected{};  // bytes 0x100..0x107
            int d = 0;
            for (int j = 0; j < n; ++j) {
                if (j > 0 && ((b + j) % 8 + 8) % 8 == 0)
                    ++d;
                ++expected[static_cast<std::size_t>(d)][static_cast<std::size_t>(((b + j) % 8 + 8) % 8)];
            }
            for (std::size_t a = 0; a < 8; ++a)
                for (std::size_t plane = 0; plane < 8; ++plane)
                    ASSERT_EQ((*maps.in)[plane][0x100 + a], expected[a][plane])
                        << "bit " << b << " count " << n << " byte " << a << " plane " << plane;
            AddCommandArea(*maps.in, *maps.out, cmd, -1, labels, OccupancyContext{});
        }
    }
    const Maps zero;
    EXPECT_TRUE(*maps.in == *zero.in);
}

TEST_F(OccupancyTest, EmptyAddressAndBitCountFromByteZero)
{
    Add(0, "5", "1", "", "");
    Build();
    EXPECT_EQ(g_arrOutMap[0][0], 1);
    EXPECT_EQ(ClassifyInputByte(g_arrInMap, g_arrOutMap, 0), OccupancyClass::LocalExchange);
}

// Values from a file or an upload that lie outside the maps mark only what is inside.
struct OutsideCase {
    const char* name;
    const char* function;
    const char* count;
    const char* map;
    const char* bit;
    std::vector<std::tuple<bool, std::size_t, std::size_t>> marked;  // (output map, byte, plane)
    std::size_t wholeBytesIn;   // bytes 0.. fully marked in the input map
    std::size_t wholeBytesOut;  // bytes 0x7FFF-n+1.. fully marked in the output map
};

TEST_F(OccupancyTest, AreasOutsideTheMapsAreCut)
{
    const OutsideCase cases[] = {
        {"huge count at the last input bit", "1", "99999999999999999999999", "3FFF", "7", {{false, 0x3FFF, 7}}, 0, 0},
        {"huge count at the last output bit", "15", "2147483647", "7FFF", "7", {{true, 0x7FFF, 7}}, 0, 0},
        {"negative bit", "2", "2", "0010", "-1", {{false, 0x10, 7}, {false, 0x11, 0}}, 0, 0},
        {"bit above 7", "2", "1", "0010", "9", {{false, 0x10, 1}}, 0, 0},
        {"negative address", "3", "10", "-10", "", {}, 4, 0},
        {"address past the input map", "4", "5", "4000", "", {}, 0, 0},
        {"address past every map", "16", "5", "FFFFFFFFFFFFFFFFFFFFFF", "", {}, 0, 0},
        {"registers running past the output map", "16", "1000000000000", "7FFE", "", {}, 0, 2},
        {"negative count", "1", "-5", "0010", "0", {}, 0, 0},
        {"huge negative address", "5", "10", "-FFFFFFFFFFFFFFFFFFFF", "0", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configs[0].nCommands = 0;
        Add(0, c.function, c.count, c.map, c.bit);
        Build();
        Maps expected;
        for (const auto& [output, address, plane] : c.marked) {
            if (output)
                (*expected.out)[plane][address] = 1;
            else
                (*expected.in)[plane][address] = 1;
        }
        expected.InBytes(0, c.wholeBytesIn);
        expected.OutBytes(kOutMapBytes - c.wholeBytesOut, c.wholeBytesOut);
        EXPECT_TRUE(g_arrInMap == *expected.in);
        EXPECT_TRUE(g_arrOutMap == *expected.out);
    }
}

TEST_F(OccupancyTest, CommandCountsBeyondTheTablesAreCut)
{
    configs[0].nCommands = 500;
    configs[1].nCommands = -3;
    for (auto& cmd : configs[0].commands) {
        cmd.functionCode = "1";
        cmd.count = "1";
        cmd.mapAddress = "0";
        cmd.mapBit = "0";
    }
    Build();
    EXPECT_EQ(g_nCmdTotal, kMaxCommands);
    EXPECT_EQ(g_arrInMap[0][0], kMaxCommands);
    const auto place = LocateCommand(configs, 47);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->subnet, 0);
    EXPECT_FALSE(LocateCommand(configs, 48));
}

}  // namespace
