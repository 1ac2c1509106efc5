// The grid control drawn by Qt: a table view on a table model that asks the grid
// model for each cell's text, colour and alignment when it paints, so a grid of tens
// of thousands of coloured cells costs no item objects. Clicks, presses and releases
// go to the grid model's entry points, which select the cell before the event.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "platform/qt/control_widget.h"
#include "platform/ui/grid_ctrl.h"

namespace velmora::qt {

// Makes the grid's widget maker known to the widget factory.
void RegisterGridView();

class GridAdapter : public QAbstractTableModel {
public:
    GridAdapter(platform::ui::CMSFlexGrid& grid, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The grid's layout or every cell changed: a reset when the numbers of rows or
    // columns changed, else a repaint of every cell (the view keeps its place).
    void LayoutChanged();
    void CellChanged(int row, int col);

private:
    platform::ui::CMSFlexGrid& m_grid;
    int m_rows = 0;
    int m_cols = 0;
};

class GridWidget : public ControlWidget {
public:
    GridWidget(platform::ui::CMSFlexGrid& grid, QWidget* parent, const DialogUnits& units);
    ~GridWidget() override;

    QTableView* View() const { return m_view; }
    GridAdapter* Adapter() const { return m_cells; }

    // Twips in the widget's pixels, as the grid model's twips per pixel convert them.
    int TwipsToPixelsX(long twips) const;
    int TwipsToPixelsY(long twips) const;

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    class Table;
    void SyncSizes();
    long FittingTwipsPerPixelX(long screenX, long twipsPerPixelY) const;
    void SyncCurrent();
    void Scrolled();

    platform::ui::CMSFlexGrid& m_grid;
    QTableView* m_view;
    GridAdapter* m_cells;
    int m_cellToken = 0;
};

}  // namespace velmora::qt
