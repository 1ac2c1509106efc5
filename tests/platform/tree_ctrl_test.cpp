// The tree control model: items, order, handles and the selection notification.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/focus_manager.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui/window.h"

namespace {

using namespace platform::ui;

class TreeCtrlTest : public ::testing::Test {
protected:
    TreeCtrlTest()
    {
        FocusManager::Reset();
        res::ControlTemplate tmpl{res::ControlKind::Tree, 1000, "", 0, 0, 100, 100, res::cs::TabStop, {}};
        tree = &static_cast<TreeCtrl&>(window.AddControl(std::make_unique<TreeCtrl>(window, tmpl)));
        window.Show();
        window.MapNotify(1000, TVN_SELCHANGED, [&](const Notification& n) {
            selections.emplace_back(static_cast<HTREEITEM>(n.param), static_cast<HTREEITEM>(n.param2));
        });
    }
    ~TreeCtrlTest() override { FocusManager::Reset(); }

    Window window;
    TreeCtrl* tree = nullptr;
    std::vector<std::pair<HTREEITEM, HTREEITEM>> selections;
};

TEST_F(TreeCtrlTest, ItemsKeepTheirOrderTextAndData)
{
    const HTREEITEM a = tree->InsertItem("Subnet 1");
    const HTREEITEM b = tree->InsertItem("Subnet 2");
    const HTREEITEM n1 = tree->InsertItem("Node -1", a);
    const HTREEITEM n0 = tree->InsertItem("Node -0", a, TVI_FIRST);
    const HTREEITEM n2 = tree->InsertItem("Node -2", a, n1);
    tree->SetItemData(n1, 7);
    EXPECT_EQ(tree->GetRootItem(), a);
    EXPECT_EQ(tree->GetNextSiblingItem(a), b);
    EXPECT_EQ(tree->GetChildItem(a), n0);
    EXPECT_EQ(tree->Children(a), (std::vector<HTREEITEM>{n0, n1, n2}));
    EXPECT_EQ(tree->GetPrevSiblingItem(n1), n0);
    EXPECT_EQ(tree->GetParentItem(n2), a);
    EXPECT_EQ(tree->GetParentItem(a), TVI_ROOT);
    EXPECT_EQ(tree->GetItemData(n1), 7u);
    EXPECT_EQ(tree->GetItemText(n2), "Node -2");
    EXPECT_EQ(tree->InsertItem("x", b, n1), TVI_NULL);  // n1 is no child of b
    EXPECT_EQ(tree->InsertItem("x", 9999), TVI_NULL);
}

TEST_F(TreeCtrlTest, HandlesAreNeverReused)
{
    const HTREEITEM a = tree->InsertItem("A");
    tree->DeleteAllItems();
    const HTREEITEM b = tree->InsertItem("B");
    EXPECT_NE(a, b);
    EXPECT_FALSE(tree->Exists(a));
    EXPECT_EQ(tree->GetItemText(a), "");
    EXPECT_EQ(tree->GetItemData(a), 0u);
    EXPECT_FALSE(tree->SetItemText(a, "x"));
}

TEST_F(TreeCtrlTest, SelectionByCodeAndByPersonIsReported)
{
    const HTREEITEM a = tree->InsertItem("A");
    const HTREEITEM c = tree->InsertItem("C", a);
    EXPECT_TRUE(tree->SelectItem(c));
    EXPECT_TRUE(tree->IsExpanded(a));  // the parent opens to show the selection
    EXPECT_TRUE(tree->SelectItem(c));  // unchanged: no second report
    EXPECT_TRUE(tree->PersonClick(a));
    EXPECT_TRUE(tree->HasFocus());
    const std::vector<std::pair<HTREEITEM, HTREEITEM>> expected{{c, TVI_NULL}, {a, c}};
    EXPECT_EQ(selections, expected);
    EXPECT_FALSE(tree->SelectItem(12345));
}

TEST_F(TreeCtrlTest, DeletingTheSelectedBranchMovesTheSelection)
{
    const HTREEITEM a = tree->InsertItem("A");
    const HTREEITEM n1 = tree->InsertItem("N1", a);
    const HTREEITEM n2 = tree->InsertItem("N2", a);
    const HTREEITEM c = tree->InsertItem("C", n2);
    tree->SelectItem(c);
    selections.clear();
    EXPECT_TRUE(tree->DeleteItem(n2));
    EXPECT_FALSE(tree->Exists(c));
    EXPECT_EQ(tree->GetSelectedItem(), n1);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].first, n1);
    tree->DeleteAllItems();
    EXPECT_EQ(tree->GetSelectedItem(), TVI_NULL);
    EXPECT_EQ(tree->GetCount(), 0u);
}

TEST_F(TreeCtrlTest, RightAndDoubleClickReportTheItemUnderThePointer)
{
    const HTREEITEM a = tree->InsertItem("A");
    const HTREEITEM b = tree->InsertItem("B", a);
    tree->SelectItem(a);
    std::vector<int> codes;
    window.MapNotify(1000, NM_RCLICK, [&](const Notification&) { codes.push_back(NM_RCLICK); });
    window.MapNotify(1000, NM_DBLCLK, [&](const Notification&) { codes.push_back(NM_DBLCLK); });
    EXPECT_TRUE(tree->PersonRightClick(b));
    EXPECT_EQ(tree->ItemAtCursor(), b);
    EXPECT_EQ(tree->GetSelectedItem(), a);  // a right click leaves the selection
    tree->Expand(a, TreeExpand::Collapse);
    EXPECT_TRUE(tree->PersonDoubleClick(a));
    EXPECT_TRUE(tree->IsExpanded(a));  // the tree's own double-click behaviour
    EXPECT_EQ(codes, (std::vector<int>{NM_RCLICK, NM_DBLCLK}));
}

TEST_F(TreeCtrlTest, ExpandAllOpensTheWholeBranchBelowTheItemOnly)
{
    const HTREEITEM a = tree->InsertItem("Subnet 1");
    const HTREEITEM n1 = tree->InsertItem("Node -1", a);
    const HTREEITEM c1 = tree->InsertItem("01 Read Coil Status", n1);
    const HTREEITEM n2 = tree->InsertItem("Node -2", a);
    const HTREEITEM b = tree->InsertItem("Subnet 2");
    const HTREEITEM n3 = tree->InsertItem("Node -3", b);
    tree->InsertItem("02 Read Input Status", n3);
    EXPECT_TRUE(tree->PersonExpandAll(a));
    EXPECT_TRUE(tree->IsExpanded(a));
    EXPECT_TRUE(tree->IsExpanded(n1));
    EXPECT_FALSE(tree->IsExpanded(n2));  // no children: nothing to open
    EXPECT_FALSE(tree->IsExpanded(c1));
    EXPECT_FALSE(tree->IsExpanded(b));   // a sibling branch stays as it was
    EXPECT_FALSE(tree->IsExpanded(n3));
    EXPECT_TRUE(selections.empty());     // the selection does not move
    EXPECT_FALSE(tree->PersonExpandAll(12345));
    tree->Enable(false);
    EXPECT_FALSE(tree->PersonExpandAll(b));
    EXPECT_FALSE(tree->IsExpanded(b));
}

}  // namespace
