// The main view drawn by the Qt backend: a person clicks through the tree and the grid
// view shows each page with its texts and colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>

#include "editor/velmora_view.h"
#include "platform/qt/control_surface.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/tree_view.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/grid_ctrl.h"
#include "project/runtime_state.h"
#include "tests/qt/qt_test_support.h"
#include "tests/qt/view_surface.h"
#include "tests/qt/view_test_input.h"
#include "tests/support/scripted_host.h"

namespace {

using namespace platform::ui;

class MainViewQtTest : public ::testing::Test, protected velmora::qt::testing::ViewSurface {
protected:
    MainViewQtTest() : ViewSurface(false) {}

    QString Cell(int row, int col) const
    {
        auto* model = GridView().View()->model();
        return model->data(model->index(row, col), Qt::DisplayRole).toString();
    }
    QColor Colour(int row, int col) const
    {
        auto* model = GridView().View()->model();
        return model->data(model->index(row, col), Qt::BackgroundRole).value<QColor>();
    }
};

TEST_F(MainViewQtTest, ClickingThroughTheTreeShowsEachPage)
{
    ASSERT_NE(surface->Find(editor::IDC_TREE), nullptr);
    ASSERT_NE(surface->Find(editor::IDC_GRID), nullptr);
    EXPECT_EQ(TreeView().View()->topLevelItemCount(), 4);

    ClickItem(view->m_hSubnetItem[1]);
    EXPECT_EQ(g_nCurSubnet, 1);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Protocols Select"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("Modbus Master"));
    EXPECT_EQ(Cell(12, 1), QStringLiteral("Poll mode"));
    EXPECT_EQ(Colour(12, 1), QColor(200, 200, 200));
    EXPECT_EQ(Colour(1, 1), QColor(255, 255, 255));

    // A loaded project: node and command items, their pages.
    CONFIG& c = view->m_config[1];
    c.nNodes = 1;
    c.nodes[0] = {"5", "Node -5"};
    c.nCommands = 1;
    c.commands[0].nodeIndex = 1;
    c.commands[0].functionCode = "6";
    c.commands[0].mapAddress = "12";
    view->FillTree();
    const HTREEITEM node = view->m_tree->GetChildItem(view->m_hSubnetItem[1]);
    view->m_tree->Expand(view->m_hSubnetItem[1], TreeExpand::Expand);
    ClickItem(node);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Slaves Address (0 ~ 247)"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("5"));
    EXPECT_EQ(Cell(1, 0), QString());

    view->m_tree->Expand(node, TreeExpand::Expand);
    ClickItem(view->m_tree->GetChildItem(node));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("6"));
    EXPECT_EQ(Cell(4, 1), QStringLiteral("12H"));
    EXPECT_EQ(Colour(3, 1), QColor(200, 200, 200));  // one register for code 6
    EXPECT_EQ(Colour(2, 1), QColor(255, 255, 255));
}

TEST_F(MainViewQtTest, BothColumnsShowAndTheModelMapsCellsAsDrawn)
{
    QTableView* table = GridView().View();
    QApplication::processEvents();
    const CMSFlexGrid& grid = *view->m_grid;
    EXPECT_EQ(grid.GetColWidth(1), 4500);  // the widths in twips stay
    const int right = table->columnViewportPosition(1) + table->columnWidth(1);
    EXPECT_LE(right, table->viewport()->width());
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    // What an editor laid over a cell computes from the model is where the view drew it.
    EXPECT_EQ(table->columnViewportPosition(1), grid.GetColPos(1) / grid.TwipsPerPixelX());
    EXPECT_EQ(table->columnWidth(1), grid.GetColWidth(1) / grid.TwipsPerPixelX());
    EXPECT_EQ(table->rowViewportPosition(3), grid.GetRowPos(3) / grid.TwipsPerPixelY());
    EXPECT_EQ(table->rowHeight(3), grid.GetRowHeight(3) / grid.TwipsPerPixelY());
}

TEST_F(MainViewQtTest, KeysWorkTheTreeAndTheGrid)
{
    QTreeWidget* tree = TreeView().View();
    ClickItem(view->m_hSubnetItem[0]);
    auto press = [](QWidget* widget, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    press(tree, Qt::Key_Down);
    EXPECT_EQ(view->m_tree->GetSelectedItem(), view->m_hSubnetItem[1]);
    EXPECT_EQ(g_nCurSubnet, 1);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("Modbus Master"));

    // Tab goes from the tree to the grid and back.
    press(tree, Qt::Key_Tab);
    EXPECT_TRUE(view->m_grid->HasFocus());
    press(GridView().View(), Qt::Key_Tab);
    EXPECT_TRUE(view->m_tree->HasFocus());

    QTableView* table = GridView().View();
    std::vector<std::pair<long, long>> clicks;
    view->MapNotify(editor::IDC_GRID, kGridClick, [&](const Notification&) {
        clicks.emplace_back(view->m_grid->GetRowSel(), view->m_grid->GetColSel());
    });
    velmora::qt::testing::ClickAt(table->viewport(), table->visualRect(table->model()->index(1, 1)).center());
    press(table, Qt::Key_Down);
    press(table, Qt::Key_Space);
    press(table, Qt::Key_Down);
    press(table, Qt::Key_Return);
    EXPECT_EQ(clicks, (std::vector<std::pair<long, long>>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(MainViewQtTest, TheInPlaceEditorsStartHidden)
{
    EXPECT_FALSE(surface->WidgetOf(editor::IDC_EDIT)->isVisible());
    EXPECT_FALSE(surface->WidgetOf(editor::IDC_COMBO)->isVisible());
    EXPECT_TRUE(surface->WidgetOf(editor::IDC_HELP_TEXT)->isVisible());
}

TEST_F(MainViewQtTest, TheInPlaceEditorsCoverTheClickedCellInTheFormsFont)
{
    // A dialog font wider and taller than the 8-point one of the usual desktop.
    // The view is laid out anew in it (the widgets of the first layout go with it).
    surface.reset();
    qDeleteAll(container.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    surface = std::make_unique<velmora::qt::ControlSurface>(*view, &container, velmora::qt::DialogUnits(8, 17));
    QApplication::processEvents();
    EXPECT_EQ(view->DialogBaseUnitX(), 8);
    EXPECT_EQ(view->DialogBaseUnitY(), 17);
    ClickItem(view->m_hSubnetItem[0]);
    QTableView* table = GridView().View();
    // The cell as drawn, in the view's pixels; an editor lies one pixel in from its
    // left edge, as wide as the column less 14 pixels and as high as the row.
    auto cellRect = [&](int row) {
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        return QRect(table->viewport()->mapTo(&container, cell.topLeft()), cell.size());
    };
    auto expectOver = [&](QWidget* editor, int row, bool rowHigh) {
        const QRect cell = cellRect(row);
        const QRect place = editor->geometry();
        EXPECT_NEAR(place.left(), cell.left() + 1, 2) << "row " << row;
        EXPECT_NEAR(place.right(), cell.right() + 1 - 14, 2) << "row " << row;
        EXPECT_NEAR(place.top(), cell.top(), 2) << "row " << row;
        if (rowHigh) {
            EXPECT_NEAR(place.bottom(), cell.bottom(), 2) << "row " << row;
        }
    };

    velmora::qt::testing::ClickAt(table->viewport(), table->visualRect(table->model()->index(1, 1)).center());
    QWidget* combo = surface->WidgetOf(editor::IDC_COMBO);
    ASSERT_TRUE(combo->isVisible());
    expectOver(combo, 1, false);  // a drop-down list is as high as its own field

    velmora::qt::testing::ClickAt(table->viewport(), table->visualRect(table->model()->index(7, 1)).center());
    QWidget* edit = surface->WidgetOf(editor::IDC_EDIT);
    ASSERT_TRUE(edit->isVisible());
    expectOver(edit, 7, true);
}

}  // namespace
