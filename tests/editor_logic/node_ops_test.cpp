// Adding and removing nodes and commands in a subnet's tables, and the commands a
// pasted node receives.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "editor/logic/node_ops.h"
#include "tests/support/project_fixture.h"

namespace {

class NodeOpsTest : public testsupport::ProjectFixture {
protected:
    // Node `address` named "Node -<address>".
    void Node(int s, const std::string& address)
    {
        CONFIG& c = configs[s];
        c.nodes[c.nNodes++] = {address, "Node -" + address};
    }
    // A command of node `node` whose start address tells it apart.
    void Command(int s, int node, const std::string& code, const std::string& start)
    {
        CONFIG& c = configs[s];
        INSTRUCTION& cmd = c.commands[c.nCommands++];
        cmd.nodeIndex = node;
        cmd.functionCode = code;
        cmd.startAddress = start;
        cmd.slaveAddress = c.nodes[node - 1].address;
        cmd.checkType = "CRC";
        cmd.frame[0] = static_cast<uint8_t>(start.empty() ? 0 : start[0]);
    }
    std::vector<std::string> Starts(int s) const
    {
        std::vector<std::string> starts;
        for (int k = 0; k < configs[s].nCommands; ++k)
            starts.push_back(configs[s].commands[k].startAddress);
        return starts;
    }
    std::vector<int> Owners(int s) const
    {
        std::vector<int> owners;
        for (int k = 0; k < configs[s].nCommands; ++k)
            owners.push_back(configs[s].commands[k].nodeIndex);
        return owners;
    }
};

TEST_F(NodeOpsTest, AppendNodeFillsTheTableToFortyEight)
{
    CONFIG& c = configs[0];
    for (int n = 1; n <= kMaxNodes; ++n)
        ASSERT_EQ(AppendNode(c, "New Node"), n);
    EXPECT_EQ(c.nodes[47], (NODE{"-1", "New Node"}));
    const CONFIG before = c;
    EXPECT_EQ(AppendNode(c, "New Node"), 0);
    EXPECT_EQ(c, before);
}

TEST_F(NodeOpsTest, RemoveNodeTakesItsInterleavedCommandsAndRenumbersTheRest)
{
    Node(0, "1");
    Node(0, "2");
    Node(0, "3");
    Command(0, 1, "3", "a");
    Command(0, 2, "3", "b");
    Command(0, 3, "16", "c");
    Command(0, 2, "101", "d");
    Command(0, 1, "4", "e");

    EXPECT_EQ(RemoveNode(configs[0], 2), (std::vector<int>{1, 0, 2, 0, 3}));
    const CONFIG& c = configs[0];
    EXPECT_EQ(c.nNodes, 2);
    EXPECT_EQ(c.nodes[0].name, "Node -1");
    EXPECT_EQ(c.nodes[1].name, "Node -3");
    EXPECT_EQ(c.nodes[2], NODE{});  // the emptied entry holds nothing of the old node 3
    EXPECT_EQ(Starts(0), (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(Owners(0), (std::vector<int>{1, 2, 1}));
    // Each command keeps its own frame and check type.
    EXPECT_EQ(c.commands[1].frame[0], 'c');
    EXPECT_EQ(c.commands[1].checkType, "CRC");
    EXPECT_EQ(c.commands[3], INSTRUCTION{});
}

TEST_F(NodeOpsTest, RemovingTheOnlyNodeEmptiesBothTables)
{
    Node(1, "7");
    Command(1, 1, "3", "a");
    Command(1, 1, "6", "b");
    EXPECT_EQ(RemoveNode(configs[1], 1), (std::vector<int>{0, 0}));
    EXPECT_EQ(configs[1].nNodes, 0);
    EXPECT_EQ(configs[1].nCommands, 0);
}

TEST_F(NodeOpsTest, RemovalsOutsideTheTablesChangeNothing)
{
    Node(0, "1");
    Command(0, 1, "3", "a");
    configs[2].nNodes = 99;  // a count past the table from a damaged file
    const SubnetConfigs before = configs;
    EXPECT_FALSE(RemoveNode(configs[0], 0));
    EXPECT_FALSE(RemoveNode(configs[0], 2));
    EXPECT_FALSE(RemoveCommand(configs[0], 0));
    EXPECT_FALSE(RemoveCommand(configs[0], 2));
    EXPECT_EQ(configs, before);
    RemoveNode(configs[2], 48);  // the count is read as the full table
    EXPECT_EQ(configs[2].nNodes, 47);
}

TEST_F(NodeOpsTest, RemoveCommandMovesTheLaterOnesDown)
{
    Node(0, "1");
    Node(0, "2");
    for (const char* start : {"a", "b", "c", "d", "e"})
        Command(0, start[0] % 2 ? 1 : 2, "3", start);
    ASSERT_TRUE(RemoveCommand(configs[0], 2));
    EXPECT_EQ(Starts(0), (std::vector<std::string>{"a", "c", "d", "e"}));
    EXPECT_EQ(Owners(0), (std::vector<int>{1, 1, 2, 1}));
    EXPECT_EQ(configs[0].commands[1].frame[0], 'c');
    EXPECT_EQ(configs[0].commands[4], INSTRUCTION{});
}

struct PickerCase {
    int row;
    const char* code;  // nullptr: not accepted
    const char* count;
};

class PickerRowTest : public NodeOpsTest, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(PickerRowTest, RowGivesFunctionCodeAndCount)
{
    const PickerCase& p = GetParam();
    const auto function = PickerRowFunction(p.row);
    if (p.code == nullptr) {
        EXPECT_FALSE(function);
        return;
    }
    ASSERT_TRUE(function);
    Node(0, "9");
    const CommandAddition added = AppendModbusCommand(configs[0], 1, *function, labels.m_strNonExchange, labels);
    ASSERT_EQ(added.result, TableEdit::Added);
    const INSTRUCTION& cmd = configs[0].commands[added.command - 1];
    EXPECT_EQ(cmd.functionCode, p.code);
    EXPECT_EQ(cmd.count, p.count);
}

INSTANTIATE_TEST_SUITE_P(AllRows, PickerRowTest,
                         ::testing::Values(PickerCase{0, "1", ""}, PickerCase{1, "2", ""}, PickerCase{2, "3", ""},
                                           PickerCase{3, "4", ""}, PickerCase{4, "5", "1"}, PickerCase{5, "6", "1"},
                                           PickerCase{6, nullptr, ""}, PickerCase{8, nullptr, ""},
                                           PickerCase{11, nullptr, ""}, PickerCase{12, "15", ""},
                                           PickerCase{13, "16", ""}, PickerCase{-1, nullptr, ""},
                                           PickerCase{14, nullptr, ""}));

TEST_F(NodeOpsTest, NewModbusCommandTakesTheNodesAddressAndDefaults)
{
    Node(0, "5");
    AppendNode(configs[0], "New Node");
    CONFIG& c = configs[0];
    c.commands[0].mapAddress = "stale";  // the slot is written whole, apart from check type and frame
    const CommandAddition first = AppendModbusCommand(c, 1, *PickerRowFunction(2), labels.m_strFullWord, labels);
    const CommandAddition second = AppendModbusCommand(c, 2, *PickerRowFunction(4), labels.m_strNonExchange, labels);
    EXPECT_EQ(first.command, 1);
    EXPECT_EQ(second.command, 2);
    EXPECT_EQ(c.commands[0].slaveAddress, "5");
    EXPECT_EQ(c.commands[0].mapAddress, "");
    EXPECT_EQ(c.commands[0].swap, "Full word");
    EXPECT_EQ(c.commands[0].scanType, "Fast scan");
    EXPECT_EQ(c.commands[0].nodeIndex, 1);
    EXPECT_EQ(c.commands[1].slaveAddress, "-1");
    EXPECT_EQ(c.commands[1].swap, "Non-exchange");
    EXPECT_EQ(c.commands[1].nodeIndex, 2);
    EXPECT_EQ(AppendModbusCommand(c, 3, *PickerRowFunction(0), "", labels).result, TableEdit::Invalid);
}

TEST_F(NodeOpsTest, TheFortyNinthModbusCommandIsRefused)
{
    Node(0, "1");
    for (int k = 1; k <= kMaxCommands; ++k)
        ASSERT_EQ(AppendModbusCommand(configs[0], 1, *PickerRowFunction(0), "", labels).command, k);
    const CONFIG before = configs[0];
    EXPECT_EQ(AppendModbusCommand(configs[0], 1, *PickerRowFunction(0), "", labels).result, TableEdit::Full);
    EXPECT_EQ(configs[0], before);
}

TEST_F(NodeOpsTest, NodeLabelNumberReadsItsDigits)
{
    EXPECT_EQ(NodeLabelNumber("Node -12"), 12);
    EXPECT_EQ(NodeLabelNumber("Node -0"), 0);
    EXPECT_EQ(NodeLabelNumber("New Node"), 0);
    EXPECT_EQ(NodeLabelNumber("Subnet 1"), 1);
    EXPECT_EQ(NodeLabelNumber("N1o2"), 12);
    EXPECT_EQ(NodeLabelNumber("Node -99999999999999999999"), INT_MAX);
}

TEST_F(NodeOpsTest, PasteCopiesTheCommandsOfTheSourceAddress)
{
    // Subnet 0: node 12 with a Modbus and a frame command, node 3 with one command.
    Node(0, "12");
    Node(0, "3");
    Command(0, 1, "3", "a");
    Command(0, 2, "4", "b");
    Command(0, 1, "102", "c");
    configs[0].commands[0].mapAddress = "4000";
    configs[0].commands[0].swap = "Non-exchange";
    AppendNode(configs[0], "New Node");

    const PasteResult r = PasteNodeCommands(configs, 0, 12, 0, 3, labels);
    EXPECT_EQ(r.added, (std::vector<int>{4, 5}));
    EXPECT_FALSE(r.full);
    const CONFIG& c = configs[0];
    ASSERT_EQ(c.nCommands, 5);
    const INSTRUCTION& modbus = c.commands[3];
    EXPECT_EQ(modbus.nodeIndex, 3);
    EXPECT_EQ(modbus.slaveAddress, "-1");
    EXPECT_EQ(modbus.functionCode, "3");
    EXPECT_EQ(modbus.startAddress, "a");
    EXPECT_EQ(modbus.mapAddress, "4000");
    EXPECT_EQ(modbus.swap, "Non-exchange");
    EXPECT_EQ(modbus.checkType, "");     // set when the command is shown
    EXPECT_EQ(modbus.frame, USERFRAME{});  // a Modbus command's frame is not copied
    const INSTRUCTION& frame = c.commands[4];
    EXPECT_EQ(frame.functionCode, "102");
    EXPECT_EQ(frame.startAddress, "");
    EXPECT_EQ(frame.swap, "Full word");
    EXPECT_EQ(frame.scanType, "Fast scan");
    EXPECT_EQ(frame.frame[0], 'c');
}

TEST_F(NodeOpsTest, PasteIntoGeneralModeStopsAtThirtyCommands)
{
    Node(0, "12");
    for (int k = 0; k < 20; ++k)
        Command(0, 1, std::to_string(101 + k), "x");
    configs[1].protocol = labels.m_strUserConfig;
    Node(1, "1");
    for (int k = 0; k < 15; ++k)
        Command(1, 1, std::to_string(101 + k), "y");
    AppendNode(configs[1], "New Node");

    const PasteResult r = PasteNodeCommands(configs, 0, 12, 1, 2, labels);
    EXPECT_TRUE(r.full);
    EXPECT_EQ(r.added.size(), 15u);
    EXPECT_EQ(configs[1].nCommands, 30);
    EXPECT_EQ(configs[1].commands[29].functionCode, "115");
}

TEST_F(NodeOpsTest, PasteOfAnUnknownAddressOrOutsideTheTablesAddsNothing)
{
    Node(0, "12");
    Command(0, 1, "3", "a");
    AppendNode(configs[0], "New Node");
    const SubnetConfigs before = configs;
    EXPECT_TRUE(PasteNodeCommands(configs, 0, 13, 0, 2, labels).added.empty());
    EXPECT_TRUE(PasteNodeCommands(configs, 0, 12, 0, 3, labels).added.empty());
    EXPECT_TRUE(PasteNodeCommands(configs, -1, 12, 0, 2, labels).added.empty());
    EXPECT_TRUE(PasteNodeCommands(configs, 0, 12, 4, 2, labels).added.empty());
    EXPECT_EQ(configs, before);
}

}  // namespace
