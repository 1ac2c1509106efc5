#include "platform/qt/grid_view.h"

#include <algorithm>

#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include "platform/qt/dialog_units.h"
#include "platform/qt/widget_makers.h"

namespace velmora::qt {

using platform::ui::Change;
using platform::ui::CMSFlexGrid;

namespace {

constexpr char kGridFontFace[] = "MS Sans Serif";
constexpr int kGridFontPoints = 8;

// 0x00BBGGRR; 0 is the grid's standard background (the palette's).
QVariant CellBrush(std::uint32_t colour)
{
    if (colour == 0)
        return {};
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

}  // namespace

GridAdapter::GridAdapter(CMSFlexGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_rows(static_cast<int>(grid.GetRows())),
      m_cols(static_cast<int>(grid.GetCols()))
{
}

int GridAdapter::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int GridAdapter::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_cols; }

QVariant GridAdapter::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const long row = index.row(), col = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return ToQt(m_grid.GetTextMatrix(row, col));
    case Qt::BackgroundRole:
        return CellBrush(m_grid.CellBackColor(row, col));
    case Qt::ForegroundRole:
        // Cells are painted in their own colours, so the text keeps a dark pen.
        return m_grid.CellBackColor(row, col) == 0 ? QVariant() : QColor(Qt::black);
    case Qt::TextAlignmentRole:
        // 1 left and vertically centred; the general alignment and the default
        // likewise show text on the left.
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags GridAdapter::flags(const QModelIndex& index) const
{
    return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
}

void GridAdapter::LayoutChanged()
{
    const int rows = static_cast<int>(m_grid.GetRows());
    const int cols = static_cast<int>(m_grid.GetCols());
    if (rows == m_rows && cols == m_cols) {
        if (rows > 0 && cols > 0)
            emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
        return;
    }
    beginResetModel();
    m_rows = rows;
    m_cols = cols;
    endResetModel();
}

void GridAdapter::CellChanged(int row, int col)
{
    if (row < m_rows && col < m_cols) {
        const QModelIndex at = index(row, col);
        emit dataChanged(at, at);
    }
}

// The table: a person's clicks go to the grid model.
class GridWidget::Table : public QTableView {
public:
    Table(GridWidget& owner, QWidget* parent) : QTableView(parent), m_owner(owner) {}

protected:
    static short Button(Qt::MouseButton button)
    {
        switch (button) {
        case Qt::LeftButton: return platform::ui::kGridLeftButton;
        case Qt::RightButton: return platform::ui::kGridRightButton;
        case Qt::MiddleButton: return 4;
        default: return 0;
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        CMSFlexGrid& grid = m_owner.m_grid;
        if (!index.isValid()) {
            m_owner.Input([&grid] { grid.SetFocus(); });
            return;
        }
        m_pressed = index;
        const int row = index.row(), col = index.column();
        const short button = Button(event->button());
        m_owner.Input([&grid, row, col, button] { grid.PersonMouseDown(row, col, button); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        const QModelIndex pressed = m_pressed;
        m_pressed = QModelIndex();
        if (!pressed.isValid())
            return;
        CMSFlexGrid& grid = m_owner.m_grid;
        const int row = pressed.row(), col = pressed.column();
        const short button = Button(event->button());
        m_owner.Input([&grid, row, col, button] { grid.PersonMouseUp(row, col, button); });
        if (event->button() == Qt::LeftButton && index == pressed)
            m_owner.Input([&grid, row, col] { grid.PersonClick(row, col); });
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Space and Enter act on the current cell as a click does, so the grid can be
        // worked without a mouse; arrows move the current cell in the view.
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            const QModelIndex index = currentIndex();
            if (index.isValid()) {
                CMSFlexGrid& grid = m_owner.m_grid;
                const int row = index.row(), col = index.column();
                m_owner.Input([&grid, row, col] { grid.PersonClick(row, col); });
                return;
            }
        }
        QTableView::keyPressEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        if (m_owner.m_grid.FitColumnsToWidth())
            m_owner.SyncSizes();
    }
    void scrollContentsBy(int dx, int dy) override
    {
        QTableView::scrollContentsBy(dx, dy);
        m_owner.Scrolled();
    }

private:
    GridWidget& m_owner;
    QPersistentModelIndex m_pressed;
};

GridWidget::GridWidget(CMSFlexGrid& grid, QWidget* parent, const DialogUnits& units)
    : ControlWidget(grid, new Table(*this, parent), units), m_grid(grid), m_view(static_cast<QTableView*>(Widget()))
{
    // The grid control draws in a font of its own, the desktop's 8-point dialog font,
    // whatever the font of the window around it: its column widths are made for it.
    m_view->setFont(DialogFont("MS Sans Serif", 8));
    m_cells = new GridAdapter(grid, m_view);
    m_view->setModel(m_cells);
    m_view->horizontalHeader()->hide();
    m_view->verticalHeader()->hide();
    m_view->setShowGrid(true);
    m_view->setWordWrap(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No cell is ever drawn selected: a selected cell is painted in the highlight
    // instead of its own colour, and a cell's colour is what the grid shows. The
    // current cell carries the focus frame.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setFocusPolicy(Qt::StrongFocus);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setMinimumSectionSize(1);
    m_view->horizontalHeader()->setMinimumSectionSize(1);
    // The grid control draws in its own 8-point font, not in the font of the dialog
    // around it (a dialog in a larger font would cut the cells' texts short).
    m_view->setFont(DialogFont(kGridFontFace, kGridFontPoints));
    m_cellToken = grid.SubscribeCells([this](long row, long col) {
        if (!Alive())
            return;
        if (row < 0) {
            m_cells->LayoutChanged();
            SyncSizes();
            SyncCurrent();
        } else {
            m_cells->CellChanged(static_cast<int>(row), static_cast<int>(col));
        }
    });
    SyncSizes();
}

GridWidget::~GridWidget()
{
    if (Alive())
        m_grid.UnsubscribeCells(m_cellToken);
}

int GridWidget::TwipsToPixelsX(long twips) const
{
    return static_cast<int>(twips / m_grid.TwipsPerPixelX());
}

int GridWidget::TwipsToPixelsY(long twips) const
{
    return static_cast<int>(twips / m_grid.TwipsPerPixelY());
}

// The twips in one pixel across: the screen's, or more when the grid fits its columns
// to its width and they would not all show. The rows' height decides whether a
// vertical scroll bar takes its part of the width.
long GridWidget::FittingTwipsPerPixelX(long screenX, long twipsPerPixelY) const
{
    if (!m_grid.FitColumnsToWidth())
        return screenX;
    const int frame = 2 * m_view->frameWidth();
    long rowsHeight = 0;
    for (long r = 0; r < m_grid.GetRows(); ++r)
        rowsHeight += m_grid.GetRowHeight(r) / twipsPerPixelY;
    int available = m_view->width() - frame;
    if (rowsHeight > m_view->height() - frame)
        available -= m_view->verticalScrollBar()->sizeHint().width();
    auto columnsWidth = [this](long twipsPerPixel) {
        long width = 0;
        for (long c = 0; c < m_grid.GetCols(); ++c)
            width += m_grid.GetColWidth(c) / twipsPerPixel;
        return width;
    };
    // Never narrower than half the screen's size.
    long twipsPerPixel = screenX;
    while (columnsWidth(twipsPerPixel) > available && twipsPerPixel < 2 * screenX)
        ++twipsPerPixel;
    return twipsPerPixel;
}

void GridWidget::SyncSizes()
{
    const long screenY = std::max(1, 1440 / std::max(1, m_view->logicalDpiY()));
    const long screenX = std::max(1, 1440 / std::max(1, m_view->logicalDpiX()));
    m_grid.SetTwipsPerPixel(FittingTwipsPerPixelX(screenX, screenY), screenY);
    const long rows = m_grid.GetRows(), cols = m_grid.GetCols();
    for (long c = 0; c < cols; ++c)
        m_view->setColumnWidth(static_cast<int>(c), TwipsToPixelsX(m_grid.GetColWidth(c)));
    // Rows of one height (the usual case) are set as the header's default size.
    const long height = rows > 0 ? m_grid.GetRowHeight(0) : platform::ui::kGridDefaultRowHeight;
    m_view->verticalHeader()->setDefaultSectionSize(TwipsToPixelsY(height));
    for (long r = 1; r < rows; ++r)
        if (m_grid.GetRowHeight(r) != height)
            m_view->setRowHeight(static_cast<int>(r), TwipsToPixelsY(m_grid.GetRowHeight(r)));
}

void GridWidget::SyncCurrent()
{
    const QModelIndex current = m_cells->index(static_cast<int>(m_grid.GetRowSel()), static_cast<int>(m_grid.GetColSel()));
    if (current.isValid() && m_view->currentIndex() != current)
        m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void GridWidget::Scrolled()
{
    if (Syncing())
        return;
    const int top = m_view->rowAt(0);
    const int left = m_view->columnAt(0);
    m_grid.SetScrollPosition(std::max(0, top), std::max(0, left));
}

void GridWidget::SyncContent(Change what)
{
    switch (what) {
    case Change::Selection:
        SyncCurrent();
        break;
    default:
        break;  // cells and layout arrive through the cell observer
    }
}

void RegisterGridView()
{
    RegisterWidgetMaker(res::ControlKind::Grid,
                        [](platform::ui::Control& control, QWidget* parent,
                           const DialogUnits& units) -> std::unique_ptr<ControlWidget> {
                            auto* grid = dynamic_cast<CMSFlexGrid*>(&control);
                            if (!grid)
                                return nullptr;
                            return std::make_unique<GridWidget>(*grid, parent, units);
                        });
}

}  // namespace velmora::qt
