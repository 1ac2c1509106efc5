#include "platform/ui/edit.h"

#include "platform/ui/text_compare.h"

namespace platform::ui {

void Edit::SetText(const std::string& text)
{
    if (text == Text())
        return;
    Control::SetText(text);
    m_modified = false;
    m_selStart = m_selEnd = 0;
    std::weak_ptr<int> life = LifeToken();
    Notify(EN_UPDATE);
    if (!life.expired())
        Notify(EN_CHANGE);
}

void Edit::SetReadOnly(bool readOnly)
{
    if (readOnly)
        ModifyStyle(0, res::cs::ReadOnly);
    else
        ModifyStyle(res::cs::ReadOnly, 0);
}

void Edit::SetSel(int start, int end)
{
    const int length = Utf8Length(Text());
    if (end < 0 || end > length)
        end = length;
    if (start < 0)
        start = end;  // -1 takes the selection away, the caret at the end
    if (start > length)
        start = length;
    if (start == m_selStart && end == m_selEnd)
        return;
    m_selStart = start;
    m_selEnd = end;
    Changed(Change::Selection);
}

bool Edit::PersonType(const std::string& text)
{
    if (!BeginPersonInput())  // the old control's kill-focus runs to its end first
        return false;
    if (IsReadOnly())
        return false;
    std::string accepted;
    if (HasStyle(res::cs::Number)) {
        for (char c : text)
            if (c >= '0' && c <= '9')
                accepted += c;
    } else {
        accepted = text;
    }
    if (m_limit > 0)
        accepted = Utf8Left(accepted, m_limit);
    if (accepted == Text())
        return true;
    Control::SetText(accepted);
    m_modified = true;
    m_selStart = m_selEnd = Utf8Length(accepted);
    std::weak_ptr<int> life = LifeToken();
    Notify(EN_UPDATE);
    if (!life.expired())
        Notify(EN_CHANGE);
    return true;
}

}  // namespace platform::ui
