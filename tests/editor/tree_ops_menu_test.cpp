// The tree's context menu: which items open it and where, the four enabling flags it
// sets, the enabling of Copy Node and Paste Node, and the item a later context command
// acts on.
#include "tests/editor/tree_ops_fixture.h"

namespace treeops {
namespace {

using platform::ui::MenuEntry;
using platform::ui::TVI_NULL;

struct MenuFlags {
    bool addNode, deleteNode, addCmd, deleteCmd, copy, paste;
};

MenuFlags FlagsOf(const MenuEntry& popup)
{
    auto on = [&](unsigned id) {
        for (const MenuEntry& e : popup.entries)
            if (e.command == id)
                return e.enabled;
        ADD_FAILURE() << "no entry " << id;
        return false;
    };
    return {on(32781), on(32782), on(32783), on(32784), on(32790), on(32791)};
}

#define EXPECT_FLAGS(f, an, dn, ac, dc, cp, ps)                                                                \
    do {                                                                                                       \
        EXPECT_EQ((f).addNode, an);                                                                            \
        EXPECT_EQ((f).deleteNode, dn);                                                                         \
        EXPECT_EQ((f).addCmd, ac);                                                                             \
        EXPECT_EQ((f).deleteCmd, dc);                                                                          \
        EXPECT_EQ((f).copy, cp);                                                                               \
        EXPECT_EQ((f).paste, ps);                                                                              \
    } while (0)

TEST_F(TreeOpsTest, MenuOfEachKindOfItemInAModbusMasterSubnet)
{
    AddNode(0, "12");
    AddCommand(0, 1, "3", "a");
    Refill();
    const HTREEITEM node = Child(Subnet(0), 0);
    const HTREEITEM command = Child(node, 0);

    MenuFlags f{};
    host.ExpectPopupMenu().Inspect([&](const MenuEntry& popup) {
        EXPECT_EQ(popup.entries.size(), 6u);
        EXPECT_EQ(popup.entries[0].text, "Add Node");
        EXPECT_EQ(popup.entries[5].text, "Paste Node");
        f = FlagsOf(popup);
    });
    Tree().PersonRightClick(Subnet(0));
    EXPECT_FLAGS(f, true, false, false, false, true, false);  // "Subnet 1" carries a digit
    EXPECT_EQ(Tree().GetSelectedItem(), Subnet(0));
    EXPECT_EQ(view->m_hMenuItem, Subnet(0));

    host.ExpectPopupMenu().Inspect([&](const MenuEntry& popup) { f = FlagsOf(popup); });
    Tree().PersonRightClick(node);
    EXPECT_FLAGS(f, true, true, true, false, true, false);

    host.ExpectPopupMenu().Inspect([&](const MenuEntry& popup) { f = FlagsOf(popup); });
    Tree().PersonRightClick(command);
    EXPECT_FLAGS(f, false, false, false, true, true, false);
    // The flags stay for the Edit menu once the popup is dismissed.
    EXPECT_TRUE(Enabled(32774));
    EXPECT_FALSE(Enabled(32771));
}

TEST_F(TreeOpsTest, TheMenuOpensAtThePointerOrWhereTheMenuKeyAskedForIt)
{
    using platform::ui::Point;
    auto openedAt = [this] { return host.LastPopupPoint(); };
    host.SetCursorPos({321, 123});
    host.ExpectPopupMenu();
    Tree().PersonRightClick(Subnet(0));
    EXPECT_EQ(openedAt(), (Point{321, 123}));

    host.ExpectPopupMenu();
    Tree().PersonMenuKey(Subnet(1), {40, 57});
    EXPECT_EQ(openedAt(), (Point{40, 57}));
    EXPECT_EQ(view->m_hMenuItem, Subnet(1));

    host.SetCursorPos({5, 600});
    host.ExpectPopupMenu();
    Tree().PersonRightClick(Subnet(1));
    EXPECT_EQ(openedAt(), (Point{5, 600}));
}

TEST_F(TreeOpsTest, MenuTextsFollowTheLanguage)
{
    res::SetLanguage(res::Language::Chinese);
    std::vector<std::string> texts;
    host.ExpectPopupMenu().Inspect([&](const MenuEntry& popup) {
        for (const MenuEntry& e : popup.entries)
            texts.push_back(e.text);
    });
    Tree().PersonRightClick(Subnet(0));
    EXPECT_EQ(texts, (std::vector<std::string>{"增加节点", "删除节点", "增加命令", "删除命令", "复制节点", "粘贴节点"}));
}

TEST_F(TreeOpsTest, SubnetsThatAreNotEditedOpenNoMenuAndClearTheFlags)
{
    view->m_config[1].protocol = view->m_strModbusSlave;
    Tree().PersonClick(Subnet(0));
    EXPECT_TRUE(Enabled(32771));
    Tree().PersonClick(Subnet(1));
    view->m_bCanAddNode = view->m_bCanAddCmd = true;  // left by an earlier choice
    Tree().PersonRightClick(Subnet(1));               // no popup expected
    for (unsigned id : {32771u, 32772u, 32773u, 32774u})
        EXPECT_FALSE(Enabled(id)) << id;

    // "User Config" is edited only in family 2.
    g_nFieldbusType = 3;
    view->m_config[0].protocol = view->m_strUserConfig;
    Tree().PersonClick(Subnet(0));
    view->m_bCanAddNode = true;
    Tree().PersonRightClick(Subnet(0));
    EXPECT_FALSE(Enabled(32771));
}

TEST_F(TreeOpsTest, RootsAndEmptySpaceOpenNoMenu)
{
    g_nFieldbusType = 0;
    view->InitTreeRoots();
    const HTREEITEM fieldbus = view->m_hFieldbusItem;
    Tree().PersonClick(view->m_hSubnetItem[0]);
    Tree().PersonRightClick(fieldbus);  // selects it; its page clears the flags
    EXPECT_EQ(Tree().GetSelectedItem(), fieldbus);
    EXPECT_FALSE(Enabled(32771));
    Tree().PersonRightClick(TVI_NULL);
    EXPECT_EQ(Tree().GetSelectedItem(), TVI_NULL);
}

TEST_F(TreeOpsTest, ReceivingOnlySubnetAddsNodesOnlyThroughItsNodes)
{
    view->m_config[2].protocol = view->m_strUserConfig;
    view->m_config[2].general.commMode = view->m_strReceivingOnlyMode;
    AddNode(2, "4");
    Refill();
    MenuFlags f{};
    host.ExpectPopupMenu().Inspect([&](const MenuEntry& popup) { f = FlagsOf(popup); });
    Tree().PersonRightClick(Subnet(2));
    EXPECT_FLAGS(f, false, false, false, false, true, false);
    host.ExpectPopupMenu().Inspect([&](const MenuEntry& popup) { f = FlagsOf(popup); });
    Tree().PersonRightClick(Child(Subnet(2), 0));
    EXPECT_FLAGS(f, true, true, true, false, true, false);
}

TEST_F(TreeOpsTest, FamilyFourSubnetsGetTheMenu)
{
    g_nFieldbusType = 4;
    AddNode(1, "3");
    Refill();
    ASSERT_EQ(Tree().GetItemText(Subnet(1)), "Subnet_2");
    MenuFlags f{};
    host.ExpectPopupMenu().Inspect([&](const MenuEntry& popup) { f = FlagsOf(popup); });
    Tree().PersonRightClick(Child(Subnet(1), 0));
    EXPECT_FLAGS(f, true, true, true, false, true, false);
}

TEST_F(TreeOpsTest, CopyNodeEnablesPasteOnNodesOfAnySubnet)
{
    AddNode(0, "0");
    AddNode(0, "12");
    AddNode(1, "5");
    Refill();
    const HTREEITEM nodeZero = Child(Subnet(0), 0);
    const HTREEITEM nodeTwelve = Child(Subnet(0), 1);
    const HTREEITEM other = Child(Subnet(1), 0);

    RightClickChoose(nodeTwelve, 32790);
    EXPECT_TRUE(view->m_bCopyValid);
    EXPECT_EQ(view->m_nCopyNode, 12);
    EXPECT_EQ(view->m_nCopySubnet, 0);
    Tree().PersonClick(other);
    EXPECT_TRUE(Enabled(32791));
    Tree().PersonClick(Subnet(1));
    EXPECT_FALSE(Enabled(32791));  // its parent is no subnet

    // A node at address 0, and a subnet item, give no usable copy.
    RightClickChoose(nodeZero, 32790);
    EXPECT_FALSE(view->m_bCopyValid);
    RightClickChoose(nodeTwelve, 32790);
    RightClickChoose(Subnet(1), 32790);
    EXPECT_FALSE(view->m_bCopyValid);
    EXPECT_EQ(view->m_nCopyNode, -1);
    EXPECT_EQ(view->m_nCopySubnet, 1);
}

TEST_F(TreeOpsTest, NewNodeCannotBeCopied)
{
    Tree().PersonClick(Subnet(0));
    view->OnMenuAddNode();
    Tree().PersonClick(Child(Subnet(0), 0));
    EXPECT_FALSE(Enabled(32790));
}

}  // namespace
}  // namespace treeops
