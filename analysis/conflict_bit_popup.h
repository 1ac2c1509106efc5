// CDBitShow: the small borderless popup of the Conflict Detection dialog, shown while
// the left button is held on a byte cell of one of its grids. Its one grid row shows
// the byte's 8 bits (bit 0 leftmost), each in the colour of the bit's class. The
// byte comes from g_nBitShowRow, g_nBitShowCol and g_bBitShowInput.
#pragma once

#include <memory>

#include "platform/ui/dialog.h"
#include "platform/ui/geometry.h"

namespace platform::ui {
class CMSFlexGrid;
}

// The byte cell the dialog hands to the popup: grid row and column (1..16), and
// whether it is a cell of the input grid (true) or of the output grid.
extern int g_nBitShowRow;
extern int g_nBitShowCol;
extern bool g_bBitShowInput;

inline constexpr unsigned IDD_BIT_SHOW = 147;
inline constexpr int IDC_BIT_GRID = 1008;
// The popup's size on the screen, in pixels.
inline constexpr int kBitShowWidth = 165;
inline constexpr int kBitShowHeight = 23;

class CDBitShow : public platform::ui::Dialog {
public:
    explicit CDBitShow(platform::ui::Window* parent = nullptr);
    ~CDBitShow() override;

    platform::ui::CMSFlexGrid* m_grid = nullptr;

    // Where the popup stands on the screen, in pixels: its top left corner at
    // `corner`, 165 x 23 pixels.
    void PlaceAt(platform::ui::Point corner);
    // Places the popup at `corner`, makes its window and shows it. The grid then
    // covers the whole popup, with its 8 cells fitted to its width: the popup is
    // sized in pixels, and the grid's template size in the popup's dialog units
    // would leave it narrower than its cells (scrolled, the last bits cut off).
    void ShowAt(platform::ui::Point corner);
    const platform::ui::Rect& ScreenRect() const { return m_screenRect; }

    // The byte the popup shows (0x0000..0x7FFF), -1 when the cell is not a byte cell.
    static long ShownByte();

protected:
    std::unique_ptr<platform::ui::Control> CreateControl(const res::ControlTemplate& tmpl) override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    platform::ui::Rect m_screenRect;
};
