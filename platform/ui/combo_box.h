// A combo box: a list of entries with 32-bit item data and a selection, either with
// an edit field (cs::DropDown, the user can type) or list-only (cs::DropDownList),
// optionally sorted (cs::Sorted: AddString inserts in order, case-insensitively).
// Filling and selecting by code sends no notification; CBN_SELCHANGE comes only for
// a person's choice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

inline constexpr int CB_ERR = -1;

class ComboBox : public Control {
public:
    ComboBox(Window& owner, const res::ControlTemplate& tmpl);

    bool IsEditable() const { return !HasStyle(res::cs::DropDownList); }
    bool IsSorted() const { return HasStyle(res::cs::Sorted); }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Sorted: at its place; else at the end. Returns the index.
    int AddString(const std::string& text);
    // At `index` (-1: the end), never sorted. Returns the index, CB_ERR when out of range.
    int InsertString(int index, const std::string& text);
    // Returns the remaining count, CB_ERR when out of range.
    int DeleteString(int index);
    void ResetContent();
    // CB_ERR style: empty text for a bad index.
    std::string GetLBText(int index) const;
    // The first entry after `startAfter` (-1: from the top) whose text starts with /
    // equals `text`, case-insensitively; CB_ERR when none.
    int FindString(int startAfter, const std::string& text) const;
    int FindStringExact(int startAfter, const std::string& text) const;
    std::uint32_t GetItemData(int index) const;
    int SetItemData(int index, std::uint32_t data);

    int GetCurSel() const { return m_selection; }
    // By code, no notification. -1 clears the selection. Returns the index or
    // CB_ERR (bad index: the selection is cleared, as the platform does).
    int SetCurSel(int index);
    // Selects the first entry starting with `text` (by code); CB_ERR when none.
    int SelectString(int startAfter, const std::string& text);

    // Editable: the edit field's text. List-only: the selected entry's text, and
    // SetText selects the entry with exactly that text when there is one.
    void SetText(const std::string& text) override;

    bool GetDroppedState() const { return m_dropped; }
    void ShowDropDown(bool show = true);

    int SetFocusCode() const override { return CBN_SETFOCUS; }
    int KillFocusCode() const override { return CBN_KILLFOCUS; }
    // The edit field of an editable combo box.
    bool KeepsTextEditingKeys() const override { return IsEditable(); }

    // --- A person's input ---
    // Opens the list: focus, CBN_DROPDOWN.
    bool PersonDropDown();
    // Picks entry `index` in the list: focus (rule 1), the selection, CBN_SELCHANGE,
    // and CBN_CLOSEUP when the list was open.
    bool PersonChoose(int index);
    // Types into the edit field (editable only): the text replaces the field's text,
    // no entry stays selected, CBN_EDITUPDATE and CBN_EDITCHANGE follow.
    bool PersonType(const std::string& text);

    struct Item {
        std::string text;
        std::uint32_t data = 0;
    };
    const std::vector<Item>& Items() const { return m_items; }

private:
    void SetSelectionQuietly(int index);

    std::vector<Item> m_items;
    int m_selection = -1;
    bool m_dropped = false;
};

}  // namespace platform::ui
