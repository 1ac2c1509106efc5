// A list view in report mode: columns with headings and widths, rows of texts with
// 32-bit item data, selection, and check boxes when the extended style asks for
// them. Changes by code send nothing; a person's click sends LVN_ITEMCHANGED (when
// the selection changes) and NM_CLICK with the row in param and the column in param2.
// Besides the control's changes, a view may follow the cells one by one (SubscribeCells),
// so that it measures only the texts that are new.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

class ReportList : public Control {
public:
    enum class Align { Left, Right, Center };
    struct Column {
        std::string heading;
        int width = 0;  // pixels
        Align align = Align::Left;
    };
    // Extended styles.
    static constexpr std::uint32_t kGridLines = 1u << 0;
    static constexpr std::uint32_t kFullRowSelect = 1u << 1;
    static constexpr std::uint32_t kCheckBoxes = 1u << 2;

    using Control::Control;

    std::uint32_t GetExtendedStyle() const { return m_extended; }
    void SetExtendedStyle(std::uint32_t style);

    int InsertColumn(int index, const std::string& heading, Align align = Align::Left, int width = 80);
    bool DeleteColumn(int index);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const Column& GetColumn(int index) const { return m_columns.at(static_cast<std::size_t>(index)); }
    void SetColumnWidth(int index, int width);

    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    // Returns the index of the new row (-1 when out of range).
    int InsertItem(int index, const std::string& text);
    bool SetItemText(int row, int column, const std::string& text);
    std::string GetItemText(int row, int column) const;
    bool DeleteItem(int row);
    void DeleteAllItems();
    std::uint32_t GetItemData(int row) const;
    bool SetItemData(int row, std::uint32_t data);

    bool IsSelected(int row) const;
    void SetSelected(int row, bool selected);
    // The first selected row after `after` (-1: from the top), -1 when none.
    int GetNextSelected(int after = -1) const;
    int GetSelectionMark() const { return m_mark; }
    void SetSelectionMark(int row) { m_mark = row; }
    bool GetCheck(int row) const;
    void SetCheck(int row, bool checked);
    // Asks the view to scroll `row` into view, as little as it takes (the model does
    // not know how many rows the view shows).
    void EnsureVisible(int row);
    // The row last asked to be in view (-1: none), and how many times one was asked,
    // so that a view scrolls once for each request.
    int GetRowToShow() const { return m_rowToShow; }
    unsigned GetShowRequests() const { return m_showRequests; }

    // --- A person's input ---
    bool PersonClick(int row, int column = 0);
    bool PersonDoubleClick(int row, int column = 0);
    bool PersonRightClick(int row, int column = 0);
    // A click on the row's check box: toggles it, LVN_ITEMCHANGED.
    bool PersonToggleCheck(int row);

    // Fine-grained changes for a view that fits its columns to their texts: a cell's
    // new text (row, column), the first column of a row just inserted among them; or
    // the columns themselves (-1, -1: one inserted or deleted, a width set), sent
    // before the control's own change. Deleted rows send nothing here.
    using CellObserver = ObserverList<int, int>::Observer;
    int SubscribeCells(CellObserver observer) { return m_cellObservers.Subscribe(std::move(observer)); }
    void UnsubscribeCells(int token) { m_cellObservers.Unsubscribe(token); }

private:
    struct Row {
        std::vector<std::string> texts;
        std::uint32_t data = 0;
        bool selected = false;
        bool checked = false;
    };
    bool ValidRow(int row) const { return row >= 0 && row < GetItemCount(); }
    bool PersonSelectRow(int row);

    std::uint32_t m_extended = 0;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    int m_mark = -1;
    int m_rowToShow = -1;
    unsigned m_showRequests = 0;
    ObserverList<int, int> m_cellObservers;
};

}  // namespace platform::ui
