// The tree's Qt view: it mirrors the model item by item and hands clicks and keys to
// the model, which reports the selection change and the right click (with the place
// of the menu when a key asked for it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/tree_view.h"
#include "platform/ui/focus_manager.h"
#include "tests/qt/qt_test_support.h"
#include "tests/qt/view_test_input.h"
#include "platform/ui/window.h"

namespace {

using namespace platform::ui;
using velmora::qt::TreeWidget;

class TreeViewTest : public ::testing::Test {
protected:
    TreeViewTest()
    {
        FocusManager::Reset();
        window.Show();
        res::ControlTemplate tmpl{res::ControlKind::Tree, 1000, "", 0, 0, 155, 316,
                                  res::cs::TabStop | res::cs::HasButtons | res::cs::LinesAtRoot, {}};
        tree = &static_cast<TreeCtrl&>(window.AddControl(std::make_unique<TreeCtrl>(window, tmpl)));
        subnet = tree->InsertItem("Subnet 1");
        node = tree->InsertItem("Node -1", subnet);
        container.resize(400, 600);
        widget = std::make_unique<TreeWidget>(*tree, &container, velmora::qt::DialogUnits(6, 13));
        widget->SyncAll();
        container.show();
        window.MapNotify(1000, TVN_SELCHANGED,
                         [&](const Notification& n) { selected.push_back(static_cast<HTREEITEM>(n.param)); });
    }
    ~TreeViewTest() override
    {
        widget.reset();
        FocusManager::Reset();
    }

    bool appReady = (velmora::qt::testing::EnsureApplication(), true);  // before any widget
    Window window;
    TreeCtrl* tree = nullptr;
    HTREEITEM subnet = TVI_NULL, node = TVI_NULL;
    QWidget container;
    std::unique_ptr<TreeWidget> widget;
    std::vector<HTREEITEM> selected;
};

TEST_F(TreeViewTest, MirrorsItemsInTheirOrder)
{
    QTreeWidget* view = widget->View();
    ASSERT_EQ(view->topLevelItemCount(), 1);
    EXPECT_EQ(view->topLevelItem(0)->text(0), QStringLiteral("Subnet 1"));
    const HTREEITEM first = tree->InsertItem("Node -0", subnet, TVI_FIRST);
    const HTREEITEM command = tree->InsertItem("03 Read Holding Register", node);
    QTreeWidgetItem* parent = widget->ItemOf(subnet);
    ASSERT_EQ(parent->childCount(), 2);
    EXPECT_EQ(parent->child(0), widget->ItemOf(first));
    EXPECT_EQ(widget->ItemOf(command)->parent(), widget->ItemOf(node));
    tree->SetItemText(node, "Node -5");
    EXPECT_EQ(widget->ItemOf(node)->text(0), QStringLiteral("Node -5"));
    tree->Expand(node, TreeExpand::Expand);
    EXPECT_TRUE(widget->ItemOf(node)->isExpanded());
    tree->DeleteItem(node);
    EXPECT_EQ(widget->ItemOf(command), nullptr);
    EXPECT_EQ(parent->childCount(), 1);
    tree->DeleteAllItems();
    EXPECT_EQ(view->topLevelItemCount(), 0);
}

TEST_F(TreeViewTest, ClicksAndKeysSelectThroughTheModel)
{
    tree->Expand(subnet, TreeExpand::Expand);
    QTreeWidget* view = widget->View();
    const QRect rect = view->visualItemRect(widget->ItemOf(node));
    velmora::qt::testing::ClickAt(view->viewport(), rect.center());
    EXPECT_EQ(tree->GetSelectedItem(), node);
    EXPECT_EQ(view->currentItem(), widget->ItemOf(node));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(view, &up);
    EXPECT_EQ(tree->GetSelectedItem(), subnet);
    EXPECT_EQ(selected, (std::vector<HTREEITEM>{node, subnet}));

    // Selection by code shows in the view.
    tree->SelectItem(node);
    EXPECT_EQ(view->currentItem(), widget->ItemOf(node));

    // Left and Right: close an open item, else go to the parent; open a closed item,
    // else go to the first child.
    auto press = [view](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    press(Qt::Key_Left);
    EXPECT_EQ(tree->GetSelectedItem(), subnet);
    press(Qt::Key_Left);
    EXPECT_FALSE(tree->IsExpanded(subnet));
    EXPECT_FALSE(widget->ItemOf(subnet)->isExpanded());
    press(Qt::Key_Right);
    EXPECT_TRUE(widget->ItemOf(subnet)->isExpanded());
    EXPECT_EQ(tree->GetSelectedItem(), subnet);
    press(Qt::Key_Right);
    EXPECT_EQ(tree->GetSelectedItem(), node);
    EXPECT_EQ(view->currentItem(), widget->ItemOf(node));
}

TEST_F(TreeViewTest, TheMenuKeyAsksForTheMenuBelowTheSelectedItemAndTheMouseAtThePointer)
{
    std::vector<HTREEITEM> rightClicks;
    window.MapNotify(1000, NM_RCLICK,
                     [&](const Notification& n) { rightClicks.push_back(static_cast<HTREEITEM>(n.param)); });
    tree->Expand(subnet, TreeExpand::Expand);
    tree->SelectItem(node);
    QTreeWidget* view = widget->View();
    const QPoint below = view->viewport()->mapToGlobal(view->visualItemRect(widget->ItemOf(node)).bottomLeft());
    const std::pair<int, Qt::KeyboardModifier> keys[] = {{Qt::Key_Menu, Qt::NoModifier},
                                                          {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [code, modifier] : keys) {
        QKeyEvent key(QEvent::KeyPress, code, modifier);
        QApplication::sendEvent(view, &key);
        ASSERT_TRUE(tree->KeyboardMenuPoint());
        EXPECT_EQ(*tree->KeyboardMenuPoint(), (Point{below.x(), below.y()}));
    }

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(view->visualItemRect(widget->ItemOf(subnet)).center()),
                      QPointF(), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    EXPECT_FALSE(tree->KeyboardMenuPoint());
    EXPECT_EQ(rightClicks, (std::vector<HTREEITEM>{node, node, subnet}));
    EXPECT_EQ(tree->GetSelectedItem(), node);  // the right click itself selects nothing
}

TEST_F(TreeViewTest, KeypadKeysOpenAndCloseTheSelectedItem)
{
    const HTREEITEM command = tree->InsertItem("03 Read Holding Register", node);
    const HTREEITEM other = tree->InsertItem("Subnet 2");
    tree->InsertItem("Node -7", other);
    tree->SelectItem(subnet);
    tree->Expand(subnet, TreeExpand::Collapse);
    selected.clear();
    QTreeWidget* view = widget->View();
    auto press = [view](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(view, &event);
    };
    press(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_TRUE(tree->IsExpanded(subnet));
    EXPECT_TRUE(tree->IsExpanded(node));
    EXPECT_TRUE(widget->ItemOf(node)->isExpanded());
    EXPECT_FALSE(tree->IsExpanded(other));
    EXPECT_TRUE(view->visualItemRect(widget->ItemOf(command)).isValid());  // shown
    press(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_FALSE(tree->IsExpanded(subnet));
    EXPECT_FALSE(widget->ItemOf(subnet)->isExpanded());
    EXPECT_TRUE(tree->IsExpanded(node));  // only the selected item closes
    press(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_TRUE(tree->IsExpanded(subnet));
    EXPECT_EQ(tree->GetSelectedItem(), subnet);
    // The same characters from the main keyboard leave the tree as it is.
    press(Qt::Key_Minus, Qt::NoModifier);
    EXPECT_TRUE(tree->IsExpanded(subnet));
    EXPECT_TRUE(selected.empty());  // no key moved the selection
}

}  // namespace
