// List views in report mode: a table view on the model's rows and columns. Each
// column widens to show its widest text, heading or cell, in the font the list is
// drawn in (see column_fit.h); a text that arrives later is measured when it comes,
// alone, and the columns keep what they have measured while rows are deleted.
#pragma once

#include <QAbstractTableModel>
#include <QTreeView>

#include <vector>

#include "platform/qt/control_widget.h"
#include "platform/ui/report_list.h"

namespace velmora::qt {

class ReportAdapter : public QAbstractTableModel {
public:
    ReportAdapter(platform::ui::ReportList& list, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Reset();
    void RowsChanged();

private:
    platform::ui::ReportList& m_list;
};

class ReportWidget : public ControlWidget {
public:
    ReportWidget(platform::ui::ReportList& list, QWidget* parent, const DialogUnits& units);
    ~ReportWidget() override;

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    class View;
    void SyncSelection();
    // The columns anew: every heading and cell measured, then the widths shared out.
    void MeasureColumns();
    void MeasureMargins();
    // One cell's new text: its column widens when the text needs more than it had.
    void CellChanged(int row, int column);
    // Pixels a cell's text takes with the item's margins and frame.
    int CellNeed(int row, int column) const;
    void LayoutColumns();

    platform::ui::ReportList& m_list;
    QTreeView* m_view;
    ReportAdapter* m_rows = nullptr;
    int m_cellToken = 0;
    std::vector<int> m_need;  // per column: its widest text measured so far
    int m_cellMargins = 0;    // a cell's width beside its text
    int m_checkWidth = 0;     // and a check box's beside it in the first column
    std::uint32_t m_measuredStyle = 0;
    unsigned m_showRequestsDone = 0;  // the model's requests to show a row, scrolled to
};

}  // namespace velmora::qt
