// List views in report mode: a table view on the model's rows and columns.
#pragma once

#include <QAbstractTableModel>
#include <QTreeView>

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

protected:
    void SyncContent(platform::ui::Change what) override;

private:
    class View;
    void SyncSelection();
    void SyncColumns();

    platform::ui::ReportList& m_list;
    QTreeView* m_view;
    ReportAdapter* m_rows;
};

}  // namespace velmora::qt
