// Where the grid's in-place editors lie: over the clicked value cell as the form is
// drawn, whatever the base units of the form's font and the twips the grid draws in
// one pixel.
#include "tests/editor/editing_fixture.h"

namespace editingtest {
namespace {

struct Drawing {
    int baseX, baseY;      // pixels of one dialog base unit
    long twipsX, twipsY;   // twips in one pixel of the grid
};

class EditorPlaceTest : public EditingTest, public ::testing::WithParamInterface<Drawing> {
protected:
    // A rectangle in the form's pixels, as the host draws a control placed in dialog
    // units (position and size each converted on its own).
    struct Pixels {
        long left, top, right, bottom;
    };
    Pixels Drawn(const Rect& r) const
    {
        const long x = view->DialogUnitsToPixelsX(r.x), y = view->DialogUnitsToPixelsY(r.y);
        return {x, y, x + view->DialogUnitsToPixelsX(r.cx), y + view->DialogUnitsToPixelsY(r.cy)};
    }
    // The value cell of `row` as the grid draws it, in the form's pixels.
    Pixels Cell(long row) const
    {
        const CMSFlexGrid& g = Grid();
        const long left = view->DialogUnitsToPixelsX(g.Position().x) + g.GetColPos(1) / g.TwipsPerPixelX();
        const long top = view->DialogUnitsToPixelsY(g.Position().y) + g.GetRowPos(row) / g.TwipsPerPixelY();
        return {left, top, left + g.GetColWidth(1) / g.TwipsPerPixelX(), top + g.GetRowHeight(row) / g.TwipsPerPixelY()};
    }
    // The editor lies one pixel in from the cell's left edge, as wide as the column
    // less 14 pixels and as high as the row: each edge within the rounding of a
    // dialog unit.
    void ExpectOverCell(const Rect& place, long row) const
    {
        const Pixels editor = Drawn(place);
        const Pixels cell = Cell(row);
        const long slack = 1 + (GetParam().baseX + 7) / 8;
        EXPECT_NEAR(editor.left, cell.left + 1, slack);
        EXPECT_NEAR(editor.right, cell.right + 1 - 14, slack);
        EXPECT_NEAR(editor.top, cell.top, slack);
        EXPECT_NEAR(editor.bottom, cell.bottom, slack);
    }
};

TEST_P(EditorPlaceTest, TheListAndTheEditLieOverTheClickedCell)
{
    view->SetDialogBaseUnits(GetParam().baseX, GetParam().baseY);
    Grid().SetTwipsPerPixel(GetParam().twipsX, GetParam().twipsY);
    Select(Subnet(0));

    ClickCell(1);  // the baud rate: a list
    ASSERT_TRUE(Combo().IsVisible());
    ExpectOverCell(Combo().Position(), 1);

    ClickCell(7);  // the response timeout: an edit
    ASSERT_TRUE(EditBox().IsVisible());
    ExpectOverCell(EditBox().Position(), 7);
}

INSTANTIATE_TEST_SUITE_P(FontsAndScreens, EditorPlaceTest,
                         ::testing::Values(Drawing{6, 13, 15, 15},    // 8-point font, 96 dpi
                                           Drawing{7, 16, 15, 15},    // a larger desktop font
                                           Drawing{9, 19, 10, 10},    // 144 dpi
                                           Drawing{8, 17, 21, 15}));  // columns fitted to the width

}  // namespace
}  // namespace editingtest
