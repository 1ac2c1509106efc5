// The property grid and the grids of the conflict check: a table of text cells with
// background colours, a current cell, a selected cell, row heights and column widths
// in twips (1440 per inch). It offers the operations the program's grids use and
// nothing more:
//  - rows and columns count from 0 and there are no fixed rows: row 0 is an ordinary
//    row that can be clicked;
//  - SetRow/SetCol choose the current cell, which SetText, SetCellBackColor and
//    SetCellAlignment act on; SetTextMatrix/GetTextMatrix reach any cell and leave the
//    current one alone;
//  - Clear empties every cell's text and gives every cell the default colour; the
//    numbers of rows and columns, heights and widths stay;
//  - colour 0 paints a cell in the grid's standard background colour;
//  - when Click or MouseDown arrive, GetRowSel/GetColSel already give the cell that
//    was clicked or pressed.
// Events reach the owner window as notifications of the grid's control number with
// the codes kGridClick, kGridMouseDown and kGridMouseUp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/observer_list.h"

namespace platform::ui {

// Notification codes of the grid's events.
inline constexpr int kGridClick = -600;
inline constexpr int kGridMouseDown = -605;
inline constexpr int kGridMouseUp = -607;

inline constexpr std::uint32_t kGridDefaultBackColor = 0xFFFFFF;
inline constexpr long kGridDefaultRowHeight = 240;  // twips
inline constexpr long kGridDefaultColWidth = 960;   // twips
inline constexpr long kGridDefaultTwipsPerPixel = 15;  // 1440 twips per inch / 96 pixels per inch
inline constexpr short kGridAlignLeftCenter = 1;
inline constexpr short kGridAlignGeneral = 9;

// Mouse buttons of kGridMouseDown / kGridMouseUp.
inline constexpr short kGridLeftButton = 1;
inline constexpr short kGridRightButton = 2;

class CMSFlexGrid : public Control {
public:
    CMSFlexGrid(Window& owner, const res::ControlTemplate& tmpl);

    // --- The operations ---
    void SetRows(long rows);
    void SetCols(long cols);
    long GetRows() const { return m_rows; }
    long GetCols() const { return m_cols; }
    void SetRow(long row);
    void SetCol(long col);
    long GetRow() const { return m_row; }
    long GetCol() const { return m_col; }
    long GetRowSel() const { return m_rowSel; }
    long GetColSel() const { return m_colSel; }
    // On the current cell.
    void SetText(const std::string& text) override;
    std::string GetText() const;
    void SetCellBackColor(std::uint32_t colour);
    std::uint32_t GetCellBackColor() const;
    void SetCellAlignment(short alignment);
    void SetColAlignment(long col, short alignment);
    short GetColAlignment(long col) const;
    long GetColWidth(long col) const;
    void SetColWidth(long col, long width);
    long GetRowHeight(long row) const;
    void SetRowHeight(long row, long height);
    void SetTextMatrix(long row, long col, const std::string& text);
    std::string GetTextMatrix(long row, long col) const;
    void Clear();
    // Position of a row's top and a column's left edge within the control, in twips,
    // counted from the first row and column in view.
    long GetRowPos(long row) const;
    long GetColPos(long col) const;

    // --- What a view draws ---
    std::uint32_t CellBackColor(long row, long col) const;
    // The cell's own alignment, else its column's (-1: none set).
    short CellAlignment(long row, long col) const;
    std::uint32_t DefaultBackColor() const { return m_defaultColour; }
    void SetDefaultBackColor(std::uint32_t colour) { m_defaultColour = colour; }
    long TopRow() const { return m_topRow; }
    long LeftCol() const { return m_leftCol; }
    // The view scrolled: the first row and column in view.
    void SetScrollPosition(long topRow, long leftCol);

    // How the view draws twips: the twips in one pixel across and down (1440 divided
    // by the screen's logical pixels per inch, integer division). Whoever lays a
    // window over a cell converts the cell's twips with these, so it covers the cell
    // as drawn. Set by the view; 15 (96 pixels per inch) until then.
    long TwipsPerPixelX() const { return m_twipsPerPixelX; }
    long TwipsPerPixelY() const { return m_twipsPerPixelY; }
    void SetTwipsPerPixel(long x, long y);
    // A grid whose columns are wider than its window together may be drawn with
    // more twips per pixel across, so that every column shows without scrolling
    // sideways. The widths in twips stay as they are set.
    void SetFitColumnsToWidth(bool fit);
    bool FitColumnsToWidth() const { return m_fitColumns; }

    // --- A person's input ---
    // A click on a cell: focus, the cell becomes current and selected, then Click.
    bool PersonClick(long row, long col);
    // A button pressed or released over a cell. The cell is selected before
    // MouseDown is sent.
    bool PersonMouseDown(long row, long col, short button);
    bool PersonMouseUp(long row, long col, short button);
    // The button of the last MouseDown or MouseUp.
    short LastMouseButton() const { return m_lastButton; }

    // Fine-grained changes for a view on a large grid: a cell's text, colour or
    // alignment (row, col), or the whole layout (-1, -1: rows, columns, sizes, Clear).
    using CellObserver = ObserverList<long, long>::Observer;
    int SubscribeCells(CellObserver observer) { return m_cellObservers.Subscribe(std::move(observer)); }
    void UnsubscribeCells(int token) { m_cellObservers.Unsubscribe(token); }

private:
    struct Cell {
        std::string text;
        std::uint32_t colour = kGridDefaultBackColor;
        short alignment = -1;
    };
    bool Valid(long row, long col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }
    Cell* At(long row, long col);
    const Cell* At(long row, long col) const;
    void Resize(long rows, long cols);
    void CellChanged(long row, long col);
    void LayoutChanged();
    bool Select(long row, long col);

    long m_rows = 2;
    long m_cols = 2;
    std::vector<Cell> m_cells;  // row-major
    std::vector<long> m_rowHeights;
    std::vector<long> m_colWidths;
    std::vector<short> m_colAlignment;
    long m_row = 0, m_col = 0;
    long m_rowSel = 0, m_colSel = 0;
    long m_topRow = 0, m_leftCol = 0;
    short m_lastButton = 0;
    long m_twipsPerPixelX = kGridDefaultTwipsPerPixel;
    long m_twipsPerPixelY = kGridDefaultTwipsPerPixel;
    bool m_fitColumns = false;
    std::uint32_t m_defaultColour = kGridDefaultBackColor;
    ObserverList<long, long> m_cellObservers;
};

}  // namespace platform::ui
