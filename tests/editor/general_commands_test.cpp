// User-defined frame commands of a general-mode subnet: adding one to a node (its
// values, frame number, tree item and the frame editor on its new frame), the limit
// of 30 commands, and the double click that edits a command's stored frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/logic/general_commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/grid_ctrl.h"
#include "tests/editor/tree_ops_fixture.h"

namespace {

namespace ui = platform::ui;
using treeops::TreeOpsTest;

constexpr unsigned kFrameEditor = 191;
constexpr int kResponseEndCheck = 1069;  // ticking it writes 2, CR, LF into bytes 58..60

class GeneralCommandsTest : public TreeOpsTest {
protected:
    // Subnet s in general mode with node "Node -<address>"; returns the node's number.
    int GeneralNode(int s, const std::string& address)
    {
        view->m_config[s].protocol = view->m_strUserConfig;
        return AddNode(s, address);
    }
    // The frame editor opens under `caption`; OK after ticking the response's frame end,
    // or Cancel. `look` sees the block it was opened on.
    void ExpectEditor(const std::string& caption, bool ok, std::function<void()> look = {})
    {
        host.ExpectDialog(kFrameEditor).Then([=](ui::Dialog& d) {
            EXPECT_EQ(d.Caption(), caption);
            EXPECT_EQ(g_strFrameCaption, caption);
            if (look)
                look();
            if (ok) {
                d.Click(kResponseEndCheck);
                d.Click(ui::IDOK);
            } else {
                d.Click(ui::IDCANCEL);
            }
        });
    }
    // Add Command on the node item of node n of subnet s.
    void AddOn(int s, int n)
    {
        Tree().SelectItem(Child(Subnet(s), static_cast<std::size_t>(n - 1)));
        view->AddGeneralCommand();
    }
    const INSTRUCTION& Command(int s, int k) const { return view->m_config[s].commands[k - 1]; }
    static bool EndsWithCrLf(const USERFRAME& f) { return f[58] == 2 && f[59] == 0x0D && f[60] == 0x0A; }
};

TEST_F(GeneralCommandsTest, AddedCommandHasItsValuesAndOkStoresTheEditedFrame)
{
    GeneralNode(0, "5");
    Refill();
    g_nCmdNumberState = 0;
    ExpectEditor("Node-5Command-1", true, [] { EXPECT_EQ(g_InsFrame, USERFRAME{}); });
    AddOn(0, 1);

    ASSERT_EQ(view->m_config[0].nCommands, 1);
    const INSTRUCTION& c = Command(0, 1);
    EXPECT_EQ(c.nodeIndex, 1);
    EXPECT_EQ(c.slaveAddress, "5");
    EXPECT_EQ(c.functionCode, "101");
    EXPECT_EQ(c.swap, "Full word");
    EXPECT_EQ(c.scanType, "Fast scan");
    EXPECT_EQ(c.startAddress + c.count + c.mapAddress + c.mapBit + c.byteCount, "");
    EXPECT_TRUE(EndsWithCrLf(c.frame));
    const ui::HTREEITEM node = Child(Subnet(0), 0);
    EXPECT_EQ(Items(node), (std::vector<std::string>{"The new command=1"}));
    EXPECT_TRUE(Tree().IsExpanded(node));
    EXPECT_EQ(g_nCmdNumberState, 1);
    EXPECT_TRUE(g_bModified);
}

TEST_F(GeneralCommandsTest, CancelledEditorLeavesTheNewCommandsFrameAllZero)
{
    GeneralNode(1, "-1");  // an address never set shows as -1 in the caption
    Refill();
    ExpectEditor("Node--1Command-1", false);
    AddOn(1, 1);
    ASSERT_EQ(view->m_config[1].nCommands, 1);
    EXPECT_EQ(Command(1, 1).frame, USERFRAME{});
}

TEST_F(GeneralCommandsTest, FrameNumberCountsTheNodesExistingFrames)
{
    const int a = GeneralNode(0, "1");
    const int b = AddNode(0, "2");
    AddCommand(0, a, "101", "");
    AddCommand(0, b, "101", "");  // another node's frame: not counted
    AddCommand(0, a, "103", "");  // "102" was deleted: two frames remain
    Refill();
    ExpectEditor("Node-1Command-3", false);
    AddOn(0, a);
    EXPECT_EQ(Command(0, 4).functionCode, "103");
    EXPECT_EQ(Command(0, 4).nodeIndex, a);
}

TEST_F(GeneralCommandsTest, ThirtiethCommandIsTakenTheThirtyFirstRefused)
{
    const int n = GeneralNode(2, "7");
    for (int k = 0; k < 29; ++k)
        AddCommand(2, n, "3", "");  // commands of any kind count
    Refill();
    ExpectEditor("Node-7Command-1", false);
    AddOn(2, n);
    ASSERT_EQ(view->m_config[2].nCommands, 30);

    g_bModified = false;
    const std::vector<std::string> before = Items(Child(Subnet(2), 0));
    const CONFIG table = view->m_config[2];
    host.ExpectMessageBox("The  command number overflowed! ").Buttons(ui::MB_OK);
    AddOn(2, n);
    EXPECT_EQ(view->m_config[2], table);
    EXPECT_EQ(Items(Child(Subnet(2), 0)), before);
    EXPECT_FALSE(g_bModified);
}

TEST_F(GeneralCommandsTest, DoubleClickEditsTheStoredFrameOnOkOnly)
{
    const int n = GeneralNode(0, "5");
    AddCommand(0, n, "101", "A");
    AddCommand(0, n, "102", "B");
    Refill();
    const ui::HTREEITEM item = Child(Child(Subnet(0), 0), 1);
    ASSERT_EQ(Tree().GetItemText(item), "Command-2");

    // Cancel: the frame stays as stored.
    ExpectEditor("Node-5Command-2", false, [] { EXPECT_EQ(g_InsFrame[0], 'B'); });
    Tree().PersonDoubleClick(item);
    EXPECT_EQ(Command(0, 2).frame[0], 'B');
    EXPECT_FALSE(EndsWithCrLf(Command(0, 2).frame));
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(view->m_grid->GetTextMatrix(0, 0), "Command No.");
    EXPECT_EQ(view->m_grid->GetTextMatrix(0, 1), "2");
    EXPECT_EQ(view->m_grid->GetTextMatrix(1, 0), "");
    EXPECT_EQ(view->m_nCurCmd, 2);
    EXPECT_TRUE(view->m_bCanDeleteCmd);
    EXPECT_FALSE(view->m_bCanAddNode || view->m_bCanAddCmd || view->m_bCanDeleteNode);

    // OK: the edited frame goes into the command, the other command is untouched.
    ExpectEditor("Node-5Command-2", true);
    Tree().PersonDoubleClick(item);
    EXPECT_TRUE(EndsWithCrLf(Command(0, 2).frame));
    EXPECT_FALSE(EndsWithCrLf(Command(0, 1).frame));
    EXPECT_TRUE(g_bModified);
}

TEST_F(GeneralCommandsTest, DoubleClickOnANodeOrSubnetOpensNothing)
{
    GeneralNode(3, "9");
    Refill();
    Tree().PersonDoubleClick(Child(Subnet(3), 0));
    Tree().PersonDoubleClick(Subnet(3));
    EXPECT_EQ(g_nCurSubnet, 3);
    EXPECT_EQ(Tree().GetSelectedItem(), Subnet(3));
}

// A command of a subnet that is not in general mode, or of another family, opens nothing.
struct NoEditorCase {
    int family;
    bool userConfig;
};
class DoubleClickWithoutEditor : public GeneralCommandsTest, public ::testing::WithParamInterface<NoEditorCase> {};

TEST_P(DoubleClickWithoutEditor, OpensNothing)
{
    const int n = AddNode(0, "5");
    AddCommand(0, n, GetParam().userConfig ? "101" : "3", "A");
    if (GetParam().userConfig)
        view->m_config[0].protocol = view->m_strUserConfig;
    Refill();
    g_nFieldbusType = GetParam().family;
    const ui::HTREEITEM node = Child(Subnet(0), 0);
    ASSERT_EQ(Tree().Children(node).size(), 1u);
    Tree().PersonDoubleClick(Tree().Children(node)[0]);
    EXPECT_EQ(Command(0, 1).frame[0], 'A');
    EXPECT_FALSE(g_bModified);
}

INSTANTIATE_TEST_SUITE_P(FamilyAndProtocol, DoubleClickWithoutEditor,
                         ::testing::Values(NoEditorCase{2, false}, NoEditorCase{0, true}, NoEditorCase{1, true},
                                           NoEditorCase{3, true}, NoEditorCase{4, true}));

}  // namespace
