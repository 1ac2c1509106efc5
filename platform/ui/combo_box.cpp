#include "platform/ui/combo_box.h"

#include "platform/ui/text_compare.h"

namespace platform::ui {

ComboBox::ComboBox(Window& owner, const res::ControlTemplate& tmpl) : Control(owner, tmpl)
{
    // A combo box shows no text of its own until an entry is chosen or typed.
    Control::SetText(std::string());
}

int ComboBox::AddString(const std::string& text)
{
    return InsertString(IsSorted() ? SortedInsertIndex(m_items, text) : GetCount(), text);
}

int ComboBox::InsertString(int index, const std::string& text)
{
    if (index == -1)
        index = GetCount();
    if (index < 0 || index > GetCount())
        return CB_ERR;
    m_items.insert(m_items.begin() + index, Item{text, 0});
    if (m_selection >= index)
        ++m_selection;  // the selected entry stays selected
    Changed(Change::Items);
    return index;
}

int ComboBox::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return CB_ERR;
    m_items.erase(m_items.begin() + index);
    if (m_selection == index) {
        m_selection = -1;
        if (!IsEditable())
            Control::SetText(std::string());
        Changed(Change::Selection);
    } else if (m_selection > index) {
        --m_selection;
    }
    Changed(Change::Items);
    return GetCount();
}

void ComboBox::ResetContent()
{
    m_items.clear();
    const bool hadSelection = m_selection != -1;
    m_selection = -1;
    Control::SetText(std::string());
    Changed(Change::Items);
    if (hadSelection)
        Changed(Change::Selection);
}

std::string ComboBox::GetLBText(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<std::size_t>(index)].text : std::string();
}

int ComboBox::FindString(int startAfter, const std::string& text) const
{
    return FindEntry(m_items, startAfter, text, true);
}

int ComboBox::FindStringExact(int startAfter, const std::string& text) const
{
    return FindEntry(m_items, startAfter, text, false);
}

std::uint32_t ComboBox::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<std::size_t>(index)].data : 0;
}

int ComboBox::SetItemData(int index, std::uint32_t data)
{
    if (index < 0 || index >= GetCount())
        return CB_ERR;
    m_items[static_cast<std::size_t>(index)].data = data;
    return 0;
}

int ComboBox::SetCurSel(int index)
{
    if (index < 0 || index >= GetCount()) {
        SetSelectionQuietly(-1);
        return CB_ERR;
    }
    SetSelectionQuietly(index);
    return index;
}

int ComboBox::SelectString(int startAfter, const std::string& text)
{
    const int index = FindString(startAfter, text);
    if (index != CB_ERR)
        SetSelectionQuietly(index);
    return index;
}

void ComboBox::SetText(const std::string& text)
{
    if (IsEditable()) {
        Control::SetText(text);
        return;
    }
    const int index = FindStringExact(-1, text);
    if (index != CB_ERR)
        SetSelectionQuietly(index);
}

void ComboBox::ShowDropDown(bool show)
{
    if (show == m_dropped)
        return;
    m_dropped = show;
    Changed(Change::Content);
}

void ComboBox::SetSelectionQuietly(int index)
{
    const bool changed = index != m_selection;
    m_selection = index;
    Control::SetText(GetLBText(index));
    if (changed)
        Changed(Change::Selection);
}

bool ComboBox::PersonDropDown()
{
    if (!BeginPersonInput())
        return false;
    if (!m_dropped) {
        Notify(CBN_DROPDOWN);  // the handler may fill the list before it opens
        ShowDropDown(true);
    }
    return true;
}

bool ComboBox::PersonChoose(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    std::weak_ptr<int> life = LifeToken();
    if (!BeginPersonInput())  // the old control's kill-focus runs to its end first
        return false;
    if (index >= GetCount())
        return false;  // the kill-focus handler emptied the list
    const bool wasDropped = m_dropped;
    SetSelectionQuietly(index);
    Notify(CBN_SELCHANGE);
    if (wasDropped && !life.expired()) {
        ShowDropDown(false);
        Notify(CBN_CLOSEUP);
    }
    return true;
}

bool ComboBox::PersonType(const std::string& text)
{
    if (!IsEditable())
        return false;
    if (!BeginPersonInput())
        return false;
    Control::SetText(text);
    if (m_selection != -1) {
        m_selection = -1;
        Changed(Change::Selection);
    }
    std::weak_ptr<int> life = LifeToken();
    Notify(CBN_EDITUPDATE);
    if (!life.expired())
        Notify(CBN_EDITCHANGE);
    return true;
}

}  // namespace platform::ui
