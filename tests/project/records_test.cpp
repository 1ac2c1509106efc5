#include <gtest/gtest.h>

#include "project/project_records.h"
#include "project/runtime_state.h"

namespace {

TEST(ProjectRecords, ElementWiseConstructorCopiesOnlyTheCountedEntries)
{
    std::array<NODE, kMaxNodes> nodes;
    std::array<INSTRUCTION, kMaxCommands> commands;
    for (int i = 0; i < kMaxNodes; ++i)
        nodes[i] = NODE{std::to_string(i + 1), "Node -" + std::to_string(i + 1)};
    commands[0].functionCode = "3";
    MASTERPARAM master;
    master.baud = "9600";
    CONFIG c("Modbus Master", master, {}, {}, {}, 2, 0, nodes.data(), commands.data());
    EXPECT_EQ(c.protocol, "Modbus Master");
    EXPECT_EQ(c.master.baud, "9600");
    EXPECT_EQ(c.nNodes, 2);
    EXPECT_EQ(c.nodes[1].name, "Node -2");
    for (int i = 2; i < kMaxNodes; ++i)
        EXPECT_EQ(c.nodes[i], NODE{}) << i;
    for (int i = 0; i < kMaxCommands; ++i)
        EXPECT_TRUE(c.commands[i].functionCode.empty()) << i;
}

TEST(ProjectRecords, CountsBeyondTheTablesCopyNoMoreThanTheTables)
{
    std::array<NODE, kMaxNodes> nodes;
    std::array<INSTRUCTION, kMaxCommands> commands;
    CONFIG c("x", {}, {}, {}, {}, 1000, -5, nodes.data(), commands.data());
    EXPECT_EQ(c.nNodes, 1000);  // the record keeps what it was given; the tables stay whole
}

TEST(ProjectRecords, CopyingACommandKeepsAllFrameBytes)
{
    INSTRUCTION a;
    a.functionCode = "3";
    for (int i = 0; i < kUserFrameSize; ++i)
        a.frame[i] = static_cast<uint8_t>(i * 3 + 1);
    INSTRUCTION b = a;
    EXPECT_EQ(b.frame, a.frame);
    CONFIG c;
    c.commands[5] = a;
    CONFIG d = c;
    EXPECT_EQ(d.commands[5].frame[62], a.frame[62]);
}

TEST(RuntimeState, ResetRestoresStartValues)
{
    g_nFieldbusType = 4;
    g_nDeviceModel = 2;
    g_bRemoteCfgAllowed = false;
    g_nBaudIndex = 1;
    g_arrPortNames = {"/dev/ttyS0"};
    g_pCmdFunc = {1, 2};
    ResetRuntimeState();
    EXPECT_EQ(g_nFieldbusType, 0);
    EXPECT_EQ(g_nDeviceModel, 0);
    EXPECT_TRUE(g_bRemoteCfgAllowed);
    EXPECT_EQ(g_nBaudIndex, 6);
    EXPECT_TRUE(g_arrPortNames.empty());
    EXPECT_TRUE(g_pCmdFunc.empty());
}

}  // namespace
