#include "platform/ui/list_box.h"

#include "platform/ui/text_compare.h"

namespace platform::ui {

int ListBox::Insert(int index, const std::string& text)
{
    m_items.insert(m_items.begin() + index, Item{text, 0, false, 0});
    if (m_caret >= index)
        ++m_caret;
    Changed(Change::Items);
    return index;
}

int ListBox::AddString(const std::string& text)
{
    return Insert(HasStyle(res::cs::Sorted) ? SortedInsertIndex(m_items, text) : GetCount(), text);
}

int ListBox::InsertString(int index, const std::string& text)
{
    if (index == -1)
        index = GetCount();
    if (index < 0 || index > GetCount())
        return LB_ERR;
    return Insert(index, text);
}

int ListBox::DeleteString(int index)
{
    if (!ValidIndex(index))
        return LB_ERR;
    const bool wasSelected = m_items[static_cast<std::size_t>(index)].selected;
    m_items.erase(m_items.begin() + index);
    if (m_caret == index)
        m_caret = -1;
    else if (m_caret > index)
        --m_caret;
    Changed(Change::Items);
    if (wasSelected)
        Changed(Change::Selection);
    return GetCount();
}

void ListBox::ResetContent()
{
    m_items.clear();
    m_caret = -1;
    Changed(Change::Items);
}

std::string ListBox::GetText(int index) const
{
    return ValidIndex(index) ? m_items[static_cast<std::size_t>(index)].text : std::string();
}

int ListBox::FindStringExact(int startAfter, const std::string& text) const
{
    return FindEntry(m_items, startAfter, text, false);
}

std::uint32_t ListBox::GetItemData(int index) const
{
    return ValidIndex(index) ? m_items[static_cast<std::size_t>(index)].data : 0;
}

int ListBox::SetItemData(int index, std::uint32_t data)
{
    if (!ValidIndex(index))
        return LB_ERR;
    m_items[static_cast<std::size_t>(index)].data = data;
    return 0;
}

int ListBox::GetCurSel() const
{
    if (HasStyle(res::cs::MultipleSel))
        return m_caret;
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[static_cast<std::size_t>(i)].selected)
            return i;
    return LB_ERR;
}

int ListBox::SetCurSel(int index)
{
    bool changed = false;
    for (int i = 0; i < GetCount(); ++i) {
        Item& item = m_items[static_cast<std::size_t>(i)];
        const bool select = i == index;
        changed |= item.selected != select;
        item.selected = select;
    }
    if (ValidIndex(index))
        m_caret = index;
    if (changed)
        Changed(Change::Selection);
    return ValidIndex(index) ? index : LB_ERR;
}

bool ListBox::GetSel(int index) const
{
    return ValidIndex(index) && m_items[static_cast<std::size_t>(index)].selected;
}

int ListBox::SetSel(int index, bool select)
{
    if (index == -1) {  // all entries
        for (Item& item : m_items)
            item.selected = select;
        Changed(Change::Selection);
        return 0;
    }
    if (!ValidIndex(index))
        return LB_ERR;
    if (!HasStyle(res::cs::MultipleSel) && select)
        return SetCurSel(index) == LB_ERR ? LB_ERR : 0;
    Item& item = m_items[static_cast<std::size_t>(index)];
    if (item.selected != select) {
        item.selected = select;
        Changed(Change::Selection);
    }
    return 0;
}

int ListBox::GetSelCount() const
{
    int count = 0;
    for (const Item& item : m_items)
        count += item.selected ? 1 : 0;
    return count;
}

int ListBox::SetCaretIndex(int index)
{
    if (!ValidIndex(index))
        return LB_ERR;
    if (m_caret != index) {
        m_caret = index;
        Changed(Change::Selection);
    }
    return 0;
}

bool ListBox::PersonSelect(int index)
{
    if (!ValidIndex(index) || !BeginPersonInput())
        return false;
    if (!ValidIndex(index))
        return false;
    bool changed = true;
    if (HasStyle(res::cs::MultipleSel)) {
        Item& item = m_items[static_cast<std::size_t>(index)];
        item.selected = !item.selected;
        m_caret = index;
        Changed(Change::Selection);
    } else {
        changed = GetCurSel() != index;
        SetCurSel(index);
    }
    if (changed)
        Notify(LBN_SELCHANGE);
    return true;
}

bool ListBox::PersonDoubleClick(int index)
{
    if (!PersonSelect(index))
        return false;
    Notify(LBN_DBLCLK);
    return true;
}

}  // namespace platform::ui
