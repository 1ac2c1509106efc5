// A list box: entries with 32-bit item data, single or multiple selection
// (cs::MultipleSel), sorted insertion with cs::Sorted. Changes by code send nothing;
// a person's selection sends LBN_SELCHANGE.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

inline constexpr int LB_ERR = -1;

class ListBox : public Control {
public:
    using Control::Control;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    void ResetContent();
    std::string GetText(int index) const;
    int FindStringExact(int startAfter, const std::string& text) const;
    std::uint32_t GetItemData(int index) const;
    int SetItemData(int index, std::uint32_t data);

    // Single selection.
    int GetCurSel() const;
    int SetCurSel(int index);
    // Multiple selection.
    bool GetSel(int index) const;
    int SetSel(int index, bool select = true);
    int GetSelCount() const;
    // The entry with the focus rectangle.
    int GetCaretIndex() const { return m_caret; }
    int SetCaretIndex(int index);

    int SetFocusCode() const override { return LBN_SETFOCUS; }
    int KillFocusCode() const override { return LBN_KILLFOCUS; }

    // A person clicks entry `index`: focus, the selection (toggled in a multiple-
    // selection list), the caret, LBN_SELCHANGE.
    bool PersonSelect(int index);
    bool PersonDoubleClick(int index);

protected:
    struct Item {
        std::string text;
        std::uint32_t data = 0;
        bool selected = false;
        int check = 0;  // check list boxes
    };
    std::vector<Item>& MutableItems() { return m_items; }
    const std::vector<Item>& ItemList() const { return m_items; }
    bool ValidIndex(int index) const { return index >= 0 && index < GetCount(); }

private:
    int Insert(int index, const std::string& text);

    std::vector<Item> m_items;
    int m_caret = -1;
};

}  // namespace platform::ui
