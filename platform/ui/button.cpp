#include "platform/ui/button.h"

#include "platform/ui/window.h"

namespace platform::ui {

void Button::SetDefault(bool isDefault)
{
    if (isDefault)
        ModifyStyle(0, res::cs::DefaultButton);
    else
        ModifyStyle(res::cs::DefaultButton, 0);
}

void Button::SetCheck(int state)
{
    if (state == m_check)
        return;
    m_check = state;
    Changed(Change::Check);
}

bool Button::PersonClick()
{
    if (Kind() == ControlKind::GroupBox)
        return false;
    if (!BeginPersonInput())  // the old control's kill-focus runs to its end first
        return false;
    if (Kind() == ControlKind::CheckBox) {
        SetCheck(m_check == 0 ? 1 : 0);
    } else if (Kind() == ControlKind::RadioButton) {
        // Uncheck the other radio buttons of the group this one belongs to.
        const auto& controls = Owner().Controls();
        std::size_t self = 0;
        while (self < controls.size() && controls[self].get() != this)
            ++self;
        std::size_t first = self;
        while (first > 0 && !controls[first]->HasStyle(res::cs::Group))
            --first;
        for (std::size_t i = first; i < controls.size(); ++i) {
            if (i > first && controls[i]->HasStyle(res::cs::Group))
                break;
            auto* radio = dynamic_cast<Button*>(controls[i].get());
            if (radio && radio != this && radio->Kind() == ControlKind::RadioButton)
                radio->SetCheck(0);
        }
        SetCheck(1);
    }
    Notify(BN_CLICKED);
    return true;
}

bool Button::PersonDoubleClick()
{
    if (!PersonClick())
        return false;
    Notify(BN_DOUBLECLICKED);
    return true;
}

}  // namespace platform::ui
