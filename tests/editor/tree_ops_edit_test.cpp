// Adding and deleting nodes, adding Modbus commands and deleting commands, copying and
// pasting a node: the records and the tree after each, and the limits of 48.
#include "platform/ui/grid_ctrl.h"
#include "tests/editor/tree_ops_fixture.h"

namespace treeops {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kNodeOverflow = "The number of nodes overflow!";
constexpr const char* kCommandOverflow = "The  command number overflowed! ";

TEST_F(TreeOpsTest, RightClickThenAddNodeAppendsANewNode)
{
    AddNode(1, "3");
    Refill();
    RightClickChoose(Subnet(1), 32781);
    EXPECT_EQ(Items(Subnet(1)), (Strings{"Node -3=1", "New Node=2"}));
    EXPECT_EQ(view->m_config[1].nNodes, 2);
    EXPECT_EQ(view->m_config[1].nodes[1], (NODE{"-1", "New Node"}));
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(Tree().GetSelectedItem(), Subnet(1));
    EXPECT_TRUE(Tree().IsExpanded(Subnet(1)));

    // With a node selected, Edit > Add Node appends to its subnet and expands the node.
    const HTREEITEM node = Child(Subnet(1), 0);
    AddCommand(1, 1, "3", "a");
    Tree().InsertItem("03 Read Holding Register", node);
    Tree().PersonClick(node);
    ASSERT_TRUE(frame.ChooseMenuCommand(32771));
    EXPECT_EQ(Items(Subnet(1)).back(), "New Node=3");
    EXPECT_TRUE(Tree().IsExpanded(node));
    EXPECT_EQ(Tree().GetSelectedItem(), node);
}

TEST_F(TreeOpsTest, TheFortyNinthNodeIsRefused)
{
    Tree().PersonClick(Subnet(0));
    for (int n = 0; n < kMaxNodes; ++n)
        view->OnMenuAddNode();
    EXPECT_EQ(view->m_config[0].nNodes, 48);
    g_bModified = false;
    host.ExpectMessageBox(kNodeOverflow).Answer(platform::ui::IDOK);
    view->OnMenuAddNode();
    EXPECT_EQ(view->m_config[0].nNodes, 48);
    EXPECT_EQ(Tree().Children(Subnet(0)).size(), 48u);
    EXPECT_FALSE(g_bModified);
}

TEST_F(TreeOpsTest, DeletingANodeRenumbersTablesAndTree)
{
    // Nodes 1, 2, 3 with commands interleaved: 1, 2, 3, 2, 1.
    for (const char* address : {"1", "2", "3"})
        AddNode(0, address);
    AddCommand(0, 1, "3", "a");
    AddCommand(0, 2, "4", "b");
    AddCommand(0, 3, "16", "c");
    AddCommand(0, 2, "6", "d");
    AddCommand(0, 1, "1", "e");
    Refill();

    RightClickChoose(Child(Subnet(0), 1), 32782);
    EXPECT_EQ(view->m_config[0].nNodes, 2);
    EXPECT_EQ(Starts(0), (Strings{"a", "c", "e"}));
    EXPECT_EQ(Items(Subnet(0)), (Strings{"Node -1=1", "Node -3=2"}));
    EXPECT_EQ(Items(Child(Subnet(0), 0)), (Strings{"03 Read Holding Register=1", "01 Read Coil Status=3"}));
    EXPECT_EQ(Items(Child(Subnet(0), 1)), (Strings{"16 Preset Multiple Registers=2"}));
    EXPECT_EQ(view->m_config[0].commands[1].nodeIndex, 2);
    EXPECT_TRUE(g_bModified);

    // The tree chose the next node; its page reads the renumbered records.
    EXPECT_EQ(Tree().GetSelectedItem(), Child(Subnet(0), 1));
    EXPECT_EQ(view->m_nCurNode, 2);
    EXPECT_EQ(view->m_grid->GetTextMatrix(0, 1), "3");
}

TEST_F(TreeOpsTest, DeletingTheOnlyNodeLeavesTheSubnetEmpty)
{
    AddNode(3, "8");
    AddCommand(3, 1, "3", "a");
    Refill();
    Tree().PersonClick(Child(Subnet(3), 0));
    ASSERT_TRUE(frame.ChooseMenuCommand(32772));
    EXPECT_EQ(view->m_config[3].nNodes, 0);
    EXPECT_EQ(view->m_config[3].nCommands, 0);
    EXPECT_TRUE(Tree().Children(Subnet(3)).empty());
    EXPECT_EQ(Tree().GetSelectedItem(), Subnet(3));
}

TEST_F(TreeOpsTest, DeletingACommandRenumbersTheLaterOnesUnderAnyNode)
{
    AddNode(0, "1");
    AddNode(0, "2");
    AddCommand(0, 1, "3", "a");
    AddCommand(0, 2, "4", "b");
    AddCommand(0, 1, "16", "c");
    AddCommand(0, 1, "3", "d");
    AddCommand(0, 2, "1", "e");
    Refill();
    const HTREEITEM second = Child(Child(Subnet(0), 1), 0);  // command 2, under node 2

    Tree().PersonClick(second);
    ASSERT_TRUE(frame.ChooseMenuCommand(32774));
    EXPECT_EQ(Starts(0), (Strings{"a", "c", "d", "e"}));
    EXPECT_EQ(view->m_config[0].commands[1].frame[0], 'c');
    EXPECT_EQ(Items(Child(Subnet(0), 0)),
              (Strings{"03 Read Holding Register=1", "16 Preset Multiple Registers=2", "03 Read Holding Register=3"}));
    EXPECT_EQ(Items(Child(Subnet(0), 1)), (Strings{"01 Read Coil Status=4"}));
    EXPECT_TRUE(g_bModified);
    // The selection moved onto the old command 5, now 4; its page is command 4's.
    EXPECT_EQ(view->m_nCurCmd, 4);
    EXPECT_EQ(view->m_grid->GetTextMatrix(1, 1), "1");
}

TEST_F(TreeOpsTest, ContextDeleteCommandActsOnTheRightClickedItem)
{
    AddNode(0, "1");
    AddCommand(0, 1, "3", "a");
    AddCommand(0, 1, "4", "b");
    Refill();
    const HTREEITEM node = Child(Subnet(0), 0);
    RightClickChoose(Child(node, 1), 32784);
    EXPECT_EQ(Starts(0), (Strings{"a"}));
    EXPECT_EQ(view->m_hMenuItem, platform::ui::TVI_NULL);
}

TEST_F(TreeOpsTest, AddModbusCommandUsesTheRightClickedNodeAndItsDefaults)
{
    AddNode(0, "7");
    AddNode(0, "9");
    Refill();
    const HTREEITEM first = Child(Subnet(0), 0);
    Tree().PersonClick(Child(Subnet(0), 1));
    RightClickChoose(first, 0);  // dismissed: the right-clicked node stays selected and remembered

    EXPECT_TRUE(view->AddModbusCommand(5));
    EXPECT_EQ(view->m_hMenuItem, platform::ui::TVI_NULL);
    EXPECT_EQ(Items(first), (Strings{"06 Preset Single Register=1"}));
    EXPECT_TRUE(Tree().IsExpanded(first));
    const INSTRUCTION& cmd = view->m_config[0].commands[0];
    EXPECT_EQ(cmd.functionCode, "6");
    EXPECT_EQ(cmd.count, "1");
    EXPECT_EQ(cmd.slaveAddress, "7");
    EXPECT_EQ(cmd.swap, "Non-exchange");
    EXPECT_EQ(cmd.scanType, "Fast scan");
    EXPECT_EQ(view->m_nCurNode, 1);

    // A menu dismissed on one node, then another node selected: the selected node.
    // With the data filter the swap is "Full word".
    RightClickChoose(first, 0);
    Tree().PersonClick(Child(Subnet(0), 1));
    g_bDataFilterMode = true;
    EXPECT_TRUE(view->AddModbusCommand(13));
    EXPECT_EQ(Items(Child(Subnet(0), 1)), (Strings{"16 Preset Multiple Registers=2"}));
    EXPECT_EQ(view->m_config[0].commands[1].swap, "Full word");
    EXPECT_EQ(view->m_config[0].commands[1].count, "");

    // Rows the gateway does not poll, and items that are no node, add nothing.
    EXPECT_TRUE(view->AddModbusCommand(7));
    Tree().PersonClick(Subnet(0));
    EXPECT_TRUE(view->AddModbusCommand(0));
    EXPECT_EQ(view->m_config[0].nCommands, 2);
}

TEST_F(TreeOpsTest, AMenuItemDeletedMeanwhileCountsAsNone)
{
    AddNode(0, "7");
    AddNode(0, "9");
    Refill();
    RightClickChoose(Child(Subnet(0), 0), 0);
    Tree().PersonClick(Child(Subnet(0), 0));
    ASSERT_TRUE(frame.ChooseMenuCommand(32772));  // the remembered node is gone
    ASSERT_EQ(Tree().GetSelectedItem(), Child(Subnet(0), 0));
    EXPECT_TRUE(view->AddModbusCommand(0));
    EXPECT_EQ(Items(Child(Subnet(0), 0)), (Strings{"01 Read Coil Status=1"}));
    EXPECT_EQ(view->m_config[0].commands[0].slaveAddress, "9");
}

TEST_F(TreeOpsTest, TheFortyNinthModbusCommandIsRefused)
{
    AddNode(0, "1");
    for (int k = 0; k < kMaxCommands; ++k)
        AddCommand(0, 1, "3", "x");
    Refill();
    Tree().PersonClick(Child(Subnet(0), 0));
    host.ExpectMessageBox(kCommandOverflow).Answer(platform::ui::IDOK);
    EXPECT_FALSE(view->AddModbusCommand(0));
    EXPECT_EQ(view->m_config[0].nCommands, 48);
    EXPECT_EQ(Tree().Children(Child(Subnet(0), 0)).size(), 48u);
}

TEST_F(TreeOpsTest, PasteCopiesANodeWithItsCommandsIntoAnotherSubnet)
{
    AddNode(0, "12");
    AddNode(0, "4");
    AddCommand(0, 1, "3", "a");
    AddCommand(0, 2, "1", "b");
    AddCommand(0, 1, "102", "c");  // a frame command gets no item outside general mode
    AddCommand(0, 1, "16", "d");
    view->m_config[0].commands[0].mapAddress = "4000";
    AddNode(2, "5");
    Refill();

    RightClickChoose(Child(Subnet(0), 0), 32790);
    g_bModified = false;
    RightClickChoose(Child(Subnet(2), 0), 32791);
    const CONFIG& c = view->m_config[2];
    EXPECT_EQ(c.nNodes, 2);
    EXPECT_EQ(c.nodes[1], (NODE{"-1", "New Node"}));
    ASSERT_EQ(c.nCommands, 3);
    EXPECT_EQ(c.commands[0].startAddress, "a");
    EXPECT_EQ(c.commands[0].mapAddress, "4000");
    EXPECT_EQ(c.commands[0].slaveAddress, "-1");
    EXPECT_EQ(c.commands[0].nodeIndex, 2);
    EXPECT_EQ(c.commands[1].functionCode, "102");
    EXPECT_EQ(c.commands[1].frame[0], 'c');
    const HTREEITEM pasted = Child(Subnet(2), 1);
    EXPECT_EQ(Items(Subnet(2)), (Strings{"Node -5=1", "New Node=2"}));
    EXPECT_EQ(Items(pasted), (Strings{"03 Read Holding Register=1", "16 Preset Multiple Registers=3"}));
    EXPECT_TRUE(Tree().IsExpanded(pasted));
    EXPECT_EQ(Tree().GetSelectedItem(), Child(Subnet(2), 0));
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(view->m_nCurNode, 2);
}

TEST_F(TreeOpsTest, PasteIntoGeneralModeShowsFrameCommandsAndStopsAtThirty)
{
    AddNode(0, "12");
    AddCommand(0, 1, "3", "a");  // kept in the table without an item
    for (int k = 0; k < 19; ++k)
        AddCommand(0, 1, std::to_string(101 + k), "f");
    view->m_config[1].protocol = view->m_strUserConfig;
    AddNode(1, "1");
    for (int k = 0; k < 15; ++k)
        AddCommand(1, 1, std::to_string(101 + k), "g");
    Refill();

    RightClickChoose(Child(Subnet(0), 0), 32790);
    host.ExpectPopupMenu().Choose(32791);
    host.ExpectMessageBox(kCommandOverflow).Answer(platform::ui::IDOK);
    Tree().PersonRightClick(Child(Subnet(1), 0));
    EXPECT_EQ(view->m_config[1].nCommands, 30);
    const Strings items = Items(Child(Subnet(1), 1));
    ASSERT_EQ(items.size(), 14u);  // the first pasted command is the Modbus one
    EXPECT_EQ(items.front(), "Command-1=17");
    EXPECT_EQ(items.back(), "Command-14=30");
}

TEST_F(TreeOpsTest, PasteIntoTheSameSubnetAndIntoAFullOne)
{
    AddNode(0, "12");
    AddCommand(0, 1, "3", "a");
    Refill();
    RightClickChoose(Child(Subnet(0), 0), 32790);
    RightClickChoose(Child(Subnet(0), 0), 32791);
    EXPECT_EQ(Starts(0), (Strings{"a", "a"}));
    EXPECT_EQ(Items(Child(Subnet(0), 1)), (Strings{"03 Read Holding Register=2"}));

    while (view->m_config[0].nNodes < kMaxNodes)
        view->OnMenuAddNode();
    const CONFIG before = view->m_config[0];
    host.ExpectPopupMenu().Choose(32791);
    host.ExpectMessageBox(kNodeOverflow).Answer(platform::ui::IDOK);
    Tree().PersonRightClick(Child(Subnet(0), 0));
    EXPECT_EQ(view->m_config[0], before);
}

}  // namespace
}  // namespace treeops
