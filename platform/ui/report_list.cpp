#include "platform/ui/report_list.h"

#include <algorithm>

namespace platform::ui {

void ReportList::SetExtendedStyle(std::uint32_t style)
{
    if (style == m_extended)
        return;
    m_extended = style;
    Changed(Change::Style);
}

int ReportList::InsertColumn(int index, const std::string& heading, Align align, int width)
{
    if (index < 0 || index > GetColumnCount())
        index = GetColumnCount();
    m_columns.insert(m_columns.begin() + index, Column{heading, width, align});
    for (Row& row : m_rows)
        if (static_cast<int>(row.texts.size()) > index)
            row.texts.insert(row.texts.begin() + index, std::string());
    m_cellObservers.Notify(-1, -1);
    Changed(Change::Content);
    return index;
}

bool ReportList::DeleteColumn(int index)
{
    if (index < 0 || index >= GetColumnCount())
        return false;
    m_columns.erase(m_columns.begin() + index);
    for (Row& row : m_rows)
        if (static_cast<int>(row.texts.size()) > index)
            row.texts.erase(row.texts.begin() + index);
    m_cellObservers.Notify(-1, -1);
    Changed(Change::Content);
    return true;
}

void ReportList::SetColumnWidth(int index, int width)
{
    if (index < 0 || index >= GetColumnCount())
        return;
    m_columns[static_cast<std::size_t>(index)].width = width;
    m_cellObservers.Notify(-1, -1);
    Changed(Change::Content);
}

int ReportList::InsertItem(int index, const std::string& text)
{
    if (index < 0)
        return -1;
    if (index > GetItemCount())
        index = GetItemCount();
    Row row;
    row.texts.push_back(text);
    m_rows.insert(m_rows.begin() + index, std::move(row));
    if (m_mark >= index)
        ++m_mark;
    Changed(Change::Items);
    m_cellObservers.Notify(index, 0);
    return index;
}

bool ReportList::SetItemText(int row, int column, const std::string& text)
{
    if (!ValidRow(row) || column < 0 || column >= std::max(1, GetColumnCount()))
        return false;
    auto& texts = m_rows[static_cast<std::size_t>(row)].texts;
    if (static_cast<int>(texts.size()) <= column)
        texts.resize(static_cast<std::size_t>(column) + 1);
    if (texts[static_cast<std::size_t>(column)] != text) {
        texts[static_cast<std::size_t>(column)] = text;
        Changed(Change::Items);
        m_cellObservers.Notify(row, column);
    }
    return true;
}

std::string ReportList::GetItemText(int row, int column) const
{
    if (!ValidRow(row) || column < 0)
        return std::string();
    const auto& texts = m_rows[static_cast<std::size_t>(row)].texts;
    return column < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(column)] : std::string();
}

bool ReportList::DeleteItem(int row)
{
    if (!ValidRow(row))
        return false;
    m_rows.erase(m_rows.begin() + row);
    if (m_mark == row)
        m_mark = -1;
    else if (m_mark > row)
        --m_mark;
    Changed(Change::Items);
    return true;
}

void ReportList::DeleteAllItems()
{
    m_rows.clear();
    m_mark = -1;
    m_rowToShow = -1;
    Changed(Change::Items);
}

std::uint32_t ReportList::GetItemData(int row) const
{
    return ValidRow(row) ? m_rows[static_cast<std::size_t>(row)].data : 0;
}

bool ReportList::SetItemData(int row, std::uint32_t data)
{
    if (!ValidRow(row))
        return false;
    m_rows[static_cast<std::size_t>(row)].data = data;
    return true;
}

bool ReportList::IsSelected(int row) const { return ValidRow(row) && m_rows[static_cast<std::size_t>(row)].selected; }

void ReportList::SetSelected(int row, bool selected)
{
    if (!ValidRow(row) || m_rows[static_cast<std::size_t>(row)].selected == selected)
        return;
    m_rows[static_cast<std::size_t>(row)].selected = selected;
    Changed(Change::Selection);
}

int ReportList::GetNextSelected(int after) const
{
    for (int i = after + 1; i < GetItemCount(); ++i)
        if (m_rows[static_cast<std::size_t>(i)].selected)
            return i;
    return -1;
}

bool ReportList::GetCheck(int row) const { return ValidRow(row) && m_rows[static_cast<std::size_t>(row)].checked; }

void ReportList::SetCheck(int row, bool checked)
{
    if (!ValidRow(row) || m_rows[static_cast<std::size_t>(row)].checked == checked)
        return;
    m_rows[static_cast<std::size_t>(row)].checked = checked;
    Changed(Change::Check);
}

void ReportList::EnsureVisible(int row)
{
    if (!ValidRow(row))
        return;
    m_rowToShow = row;
    ++m_showRequests;
    Changed(Change::Content);
}

bool ReportList::PersonSelectRow(int row)
{
    if (!BeginPersonInput() || !ValidRow(row))
        return false;
    bool changed = false;
    for (int i = 0; i < GetItemCount(); ++i) {
        Row& r = m_rows[static_cast<std::size_t>(i)];
        const bool select = i == row;  // a plain click selects the one row
        if (r.selected != select) {
            r.selected = select;
            changed = true;
        }
    }
    m_mark = row;
    if (changed) {
        Changed(Change::Selection);
        Notify(LVN_ITEMCHANGED, row);
    }
    return true;
}

bool ReportList::PersonClick(int row, int column)
{
    if (!PersonSelectRow(row))
        return false;
    Notify(NM_CLICK, row, column);
    return true;
}

bool ReportList::PersonDoubleClick(int row, int column)
{
    if (!PersonSelectRow(row))
        return false;
    Notify(NM_DBLCLK, row, column);
    return true;
}

bool ReportList::PersonRightClick(int row, int column)
{
    if (!PersonSelectRow(row))
        return false;
    Notify(NM_RCLICK, row, column);
    return true;
}

bool ReportList::PersonToggleCheck(int row)
{
    if (!(m_extended & kCheckBoxes) || !BeginPersonInput() || !ValidRow(row))
        return false;
    SetCheck(row, !GetCheck(row));
    Notify(LVN_ITEMCHANGED, row);
    return true;
}

}  // namespace platform::ui
