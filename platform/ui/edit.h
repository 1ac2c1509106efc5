// An edit control: its text, read-only, digits-only (cs::Number), a length limit,
// the selection, and the modified flag. Text set by code or by a person sends
// EN_UPDATE and EN_CHANGE, as the platform does; values are usually taken when the
// edit loses the focus (EN_KILLFOCUS).
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

class Edit : public Control {
public:
    using Control::Control;

    void SetText(const std::string& text) override;

    bool IsReadOnly() const { return HasStyle(res::cs::ReadOnly); }
    void SetReadOnly(bool readOnly = true);
    // Characters (UTF-8 code points); 0: no limit.
    void LimitText(int characters) { m_limit = characters; }
    int GetLimitText() const { return m_limit; }
    bool GetModify() const { return m_modified; }
    void SetModify(bool modified = true) { m_modified = modified; }

    // Selection in characters; (0, -1) selects all.
    void SetSel(int start, int end);
    int SelStart() const { return m_selStart; }
    int SelEnd() const { return m_selEnd; }

    int SetFocusCode() const override { return EN_SETFOCUS; }
    int KillFocusCode() const override { return EN_KILLFOCUS; }
    bool KeepsTextEditingKeys() const override { return true; }

    // A person replaces the whole text by typing `text`: focus (rule 1), then the
    // text as the field accepts it (not when read-only; digits only with cs::Number;
    // cut at the limit), the modified flag, EN_UPDATE, EN_CHANGE.
    bool PersonType(const std::string& text);

private:
    int m_limit = 0;
    bool m_modified = false;
    int m_selStart = 0;
    int m_selEnd = 0;
};

}  // namespace platform::ui
