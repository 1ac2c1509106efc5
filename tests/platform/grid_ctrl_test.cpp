// The grid control model: what the program's grids rely on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/focus_manager.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/window.h"

namespace {

using namespace platform::ui;

class GridCtrlTest : public ::testing::Test {
protected:
    GridCtrlTest()
    {
        FocusManager::Reset();
        res::ControlTemplate tmpl{res::ControlKind::Grid, 1003, "", 0, 0, 100, 100, res::cs::TabStop, {}};
        grid = &static_cast<CMSFlexGrid&>(window.AddControl(std::make_unique<CMSFlexGrid>(window, tmpl)));
        grid->SetRows(24);
        grid->SetCols(2);
    }
    ~GridCtrlTest() override { FocusManager::Reset(); }

    Window window;
    CMSFlexGrid* grid = nullptr;
};

TEST_F(GridCtrlTest, CurrentCellAndAnyCell)
{
    grid->SetRow(3);
    grid->SetCol(1);
    grid->SetText("current");
    grid->SetCellBackColor(0xC8C8C8);
    grid->SetTextMatrix(0, 0, "row 0 is an ordinary row");
    EXPECT_EQ(grid->GetRow(), 3);  // addressing any cell leaves the current one
    EXPECT_EQ(grid->GetCol(), 1);
    EXPECT_EQ(grid->GetTextMatrix(3, 1), "current");
    EXPECT_EQ(grid->GetText(), "current");
    EXPECT_EQ(grid->CellBackColor(3, 1), 0xC8C8C8u);
    EXPECT_EQ(grid->CellBackColor(3, 0), kGridDefaultBackColor);
    EXPECT_EQ(grid->GetTextMatrix(0, 0), "row 0 is an ordinary row");
    // Out of range: nothing happens and nothing is read past the table.
    grid->SetTextMatrix(24, 0, "x");
    grid->SetRow(-1);
    EXPECT_EQ(grid->GetRow(), 3);
    EXPECT_EQ(grid->GetTextMatrix(99, 99), "");
}

TEST_F(GridCtrlTest, ClearKeepsShapeAndWidthsAndGivesBackTheDefaultColour)
{
    grid->SetColWidth(0, 4500);
    grid->SetColWidth(1, 3000);
    grid->SetTextMatrix(5, 1, "x");
    grid->SetRow(5);
    grid->SetCol(1);
    grid->SetCellBackColor(0);  // the grid's standard background
    EXPECT_EQ(grid->CellBackColor(5, 1), 0u);
    grid->Clear();
    EXPECT_EQ(grid->GetRows(), 24);
    EXPECT_EQ(grid->GetCols(), 2);
    EXPECT_EQ(grid->GetColWidth(0), 4500);
    EXPECT_EQ(grid->GetColWidth(1), 3000);
    EXPECT_EQ(grid->GetTextMatrix(5, 1), "");
    EXPECT_EQ(grid->CellBackColor(5, 1), kGridDefaultBackColor);
}

TEST_F(GridCtrlTest, ResizeKeepsTheCellsThatStay)
{
    grid->SetTextMatrix(1, 1, "kept");
    grid->SetTextMatrix(23, 1, "dropped");
    grid->SetRows(10);
    grid->SetCols(3);
    EXPECT_EQ(grid->GetTextMatrix(1, 1), "kept");
    grid->SetRows(24);
    EXPECT_EQ(grid->GetTextMatrix(23, 1), "");
    EXPECT_EQ(grid->GetColWidth(2), kGridDefaultColWidth);
}

TEST_F(GridCtrlTest, PositionsAndSizesInTwips)
{
    grid->SetColWidth(0, 4500);
    EXPECT_EQ(grid->GetColPos(0), 0);
    EXPECT_EQ(grid->GetColPos(1), 4500);
    EXPECT_EQ(grid->GetRowPos(3), 3 * kGridDefaultRowHeight);
    EXPECT_EQ(grid->GetRowHeight(3), kGridDefaultRowHeight);
    grid->SetScrollPosition(2, 0);  // the view scrolled two rows down
    EXPECT_EQ(grid->GetRowPos(3), kGridDefaultRowHeight);

    // Twips per pixel: 96 pixels per inch until a view says how it draws.
    EXPECT_EQ(grid->TwipsPerPixelX(), 15);
    EXPECT_EQ(grid->TwipsPerPixelY(), 15);
    grid->SetTwipsPerPixel(22, 0);
    EXPECT_EQ(grid->TwipsPerPixelX(), 22);
    EXPECT_EQ(grid->TwipsPerPixelY(), 1);  // never a division by zero
    EXPECT_FALSE(grid->FitColumnsToWidth());
}

TEST_F(GridCtrlTest, TheSelectedCellIsSetWhenClickAndMouseDownArrive)
{
    window.Show();
    std::vector<std::tuple<int, long, long, long, long>> seen;
    auto record = [&](const Notification& n) {
        seen.emplace_back(n.code, grid->GetRowSel(), grid->GetColSel(), grid->GetRow(), grid->GetCol());
    };
    window.MapNotify(1003, kGridClick, record);
    window.MapNotify(1003, kGridMouseDown, record);
    window.MapNotify(1003, kGridMouseUp, record);

    EXPECT_TRUE(grid->PersonMouseDown(4, 1, kGridRightButton));
    EXPECT_EQ(grid->LastMouseButton(), kGridRightButton);
    EXPECT_TRUE(grid->PersonMouseUp(4, 1, kGridRightButton));
    EXPECT_TRUE(grid->PersonClick(7, 0));
    EXPECT_TRUE(grid->HasFocus());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_tuple(kGridMouseDown, 4L, 1L, 4L, 1L));
    EXPECT_EQ(seen[1], std::make_tuple(kGridMouseUp, 4L, 1L, 4L, 1L));
    EXPECT_EQ(seen[2], std::make_tuple(kGridClick, 7L, 0L, 7L, 0L));

    EXPECT_FALSE(grid->PersonClick(24, 0));
    grid->Enable(false);
    EXPECT_FALSE(grid->PersonClick(1, 1));
}

TEST_F(GridCtrlTest, ObserversLearnOfEachCellAndOfLayoutChanges)
{
    std::vector<std::pair<long, long>> changes;
    grid->SubscribeCells([&](long r, long c) { changes.emplace_back(r, c); });
    grid->SetTextMatrix(2, 1, "a");
    grid->SetTextMatrix(2, 1, "a");  // unchanged: no report
    grid->SetRow(2);
    grid->SetCol(0);
    grid->SetCellBackColor(0xC8C8C8);
    grid->Clear();
    const std::vector<std::pair<long, long>> expected{{2, 1}, {2, 0}, {-1, -1}};
    EXPECT_EQ(changes, expected);
}

}  // namespace
