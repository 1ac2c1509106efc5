#include "platform/ui/grid_ctrl.h"

#include <algorithm>

#include "platform/ui/window.h"

namespace platform::ui {

namespace {

const bool kRegistered = [] {
    RegisterControlFactory(ControlKind::Grid, [](Window& owner, const res::ControlTemplate& tmpl) {
        return std::unique_ptr<Control>(std::make_unique<CMSFlexGrid>(owner, tmpl));
    });
    return true;
}();

}  // namespace

CMSFlexGrid::CMSFlexGrid(Window& owner, const res::ControlTemplate& tmpl) : Control(owner, tmpl)
{
    (void)kRegistered;
    m_rowHeights.assign(m_rows, kGridDefaultRowHeight);
    m_colWidths.assign(m_cols, kGridDefaultColWidth);
    m_colAlignment.assign(m_cols, -1);
    m_cells.assign(m_rows * m_cols, Cell{});
}

CMSFlexGrid::Cell* CMSFlexGrid::At(long row, long col)
{
    return Valid(row, col) ? &m_cells[row * m_cols + col] : nullptr;
}

const CMSFlexGrid::Cell* CMSFlexGrid::At(long row, long col) const
{
    return Valid(row, col) ? &m_cells[row * m_cols + col] : nullptr;
}

void CMSFlexGrid::CellChanged(long row, long col)
{
    m_cellObservers.Notify(row, col);
}

void CMSFlexGrid::LayoutChanged()
{
    m_cellObservers.Notify(-1, -1);
    Changed(Change::Items);
}

void CMSFlexGrid::Resize(long rows, long cols)
{
    rows = std::max(0L, rows);
    cols = std::max(0L, cols);
    if (rows == m_rows && cols == m_cols)
        return;
    std::vector<Cell> cells(rows * cols, Cell{"", m_defaultColour, -1});
    for (long r = 0; r < std::min(rows, m_rows); ++r)
        for (long c = 0; c < std::min(cols, m_cols); ++c)
            cells[r * cols + c] = std::move(m_cells[r * m_cols + c]);
    m_cells = std::move(cells);
    m_rows = rows;
    m_cols = cols;
    m_rowHeights.resize(rows, kGridDefaultRowHeight);
    m_colWidths.resize(cols, kGridDefaultColWidth);
    m_colAlignment.resize(cols, -1);
    m_row = std::clamp(m_row, 0L, std::max(0L, rows - 1));
    m_col = std::clamp(m_col, 0L, std::max(0L, cols - 1));
    m_rowSel = std::clamp(m_rowSel, 0L, std::max(0L, rows - 1));
    m_colSel = std::clamp(m_colSel, 0L, std::max(0L, cols - 1));
    m_topRow = std::clamp(m_topRow, 0L, std::max(0L, rows - 1));
    m_leftCol = std::clamp(m_leftCol, 0L, std::max(0L, cols - 1));
    LayoutChanged();
}

void CMSFlexGrid::SetRows(long rows)
{
    Resize(rows, m_cols);
}

void CMSFlexGrid::SetCols(long cols)
{
    Resize(m_rows, cols);
}

void CMSFlexGrid::SetRow(long row)
{
    if (row >= 0 && row < m_rows)
        m_row = row;
}

void CMSFlexGrid::SetCol(long col)
{
    if (col >= 0 && col < m_cols)
        m_col = col;
}

void CMSFlexGrid::SetText(const std::string& text)
{
    SetTextMatrix(m_row, m_col, text);
}

std::string CMSFlexGrid::GetText() const
{
    return GetTextMatrix(m_row, m_col);
}

void CMSFlexGrid::SetCellBackColor(std::uint32_t colour)
{
    if (Cell* cell = At(m_row, m_col); cell && cell->colour != colour) {
        cell->colour = colour;
        CellChanged(m_row, m_col);
    }
}

std::uint32_t CMSFlexGrid::GetCellBackColor() const
{
    return CellBackColor(m_row, m_col);
}

void CMSFlexGrid::SetCellAlignment(short alignment)
{
    if (Cell* cell = At(m_row, m_col); cell && cell->alignment != alignment) {
        cell->alignment = alignment;
        CellChanged(m_row, m_col);
    }
}

void CMSFlexGrid::SetColAlignment(long col, short alignment)
{
    if (col < 0 || col >= m_cols || m_colAlignment[col] == alignment)
        return;
    m_colAlignment[col] = alignment;
    LayoutChanged();
}

short CMSFlexGrid::GetColAlignment(long col) const
{
    return col >= 0 && col < m_cols ? m_colAlignment[col] : -1;
}

long CMSFlexGrid::GetColWidth(long col) const
{
    return col >= 0 && col < m_cols ? m_colWidths[col] : 0;
}

void CMSFlexGrid::SetColWidth(long col, long width)
{
    if (col < 0 || col >= m_cols || width < 0 || m_colWidths[col] == width)
        return;
    m_colWidths[col] = width;
    LayoutChanged();
}

long CMSFlexGrid::GetRowHeight(long row) const
{
    return row >= 0 && row < m_rows ? m_rowHeights[row] : 0;
}

void CMSFlexGrid::SetRowHeight(long row, long height)
{
    if (row < 0 || row >= m_rows || height < 0 || m_rowHeights[row] == height)
        return;
    m_rowHeights[row] = height;
    LayoutChanged();
}

void CMSFlexGrid::SetTextMatrix(long row, long col, const std::string& text)
{
    if (Cell* cell = At(row, col); cell && cell->text != text) {
        cell->text = text;
        CellChanged(row, col);
    }
}

std::string CMSFlexGrid::GetTextMatrix(long row, long col) const
{
    const Cell* cell = At(row, col);
    return cell ? cell->text : std::string();
}

void CMSFlexGrid::Clear()
{
    for (Cell& cell : m_cells)
        cell = Cell{"", m_defaultColour, -1};
    LayoutChanged();
}

long CMSFlexGrid::GetRowPos(long row) const
{
    if (row < 0 || row >= m_rows)
        return 0;
    long pos = 0;
    for (long r = std::min(row, m_topRow); r < std::max(row, m_topRow); ++r)
        pos += m_rowHeights[r];
    return row >= m_topRow ? pos : -pos;
}

long CMSFlexGrid::GetColPos(long col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    long pos = 0;
    for (long c = std::min(col, m_leftCol); c < std::max(col, m_leftCol); ++c)
        pos += m_colWidths[c];
    return col >= m_leftCol ? pos : -pos;
}

std::uint32_t CMSFlexGrid::CellBackColor(long row, long col) const
{
    const Cell* cell = At(row, col);
    return cell ? cell->colour : m_defaultColour;
}

short CMSFlexGrid::CellAlignment(long row, long col) const
{
    const Cell* cell = At(row, col);
    if (!cell)
        return -1;
    return cell->alignment >= 0 ? cell->alignment : m_colAlignment[col];
}

void CMSFlexGrid::SetScrollPosition(long topRow, long leftCol)
{
    m_topRow = std::clamp(topRow, 0L, std::max(0L, m_rows - 1));
    m_leftCol = std::clamp(leftCol, 0L, std::max(0L, m_cols - 1));
}

void CMSFlexGrid::SetTwipsPerPixel(long x, long y)
{
    m_twipsPerPixelX = std::max(1L, x);
    m_twipsPerPixelY = std::max(1L, y);
}

void CMSFlexGrid::SetFitColumnsToWidth(bool fit)
{
    if (fit == m_fitColumns)
        return;
    m_fitColumns = fit;
    LayoutChanged();
}

bool CMSFlexGrid::Select(long row, long col)
{
    if (!Valid(row, col) || !BeginPersonInput())
        return false;
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    Changed(Change::Selection);
    return true;
}

bool CMSFlexGrid::PersonClick(long row, long col)
{
    if (!Select(row, col))
        return false;
    Notify(kGridClick, row, col);
    return true;
}

bool CMSFlexGrid::PersonMouseDown(long row, long col, short button)
{
    if (!Select(row, col))
        return false;
    m_lastButton = button;
    Notify(kGridMouseDown, row, col);
    return true;
}

bool CMSFlexGrid::PersonMouseUp(long row, long col, short button)
{
    if (!Valid(row, col))
        return false;
    m_lastButton = button;
    Notify(kGridMouseUp, row, col);
    return true;
}

}  // namespace platform::ui
