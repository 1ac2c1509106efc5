// Push buttons (the default one has cs::DefaultButton), check boxes, radio buttons
// and group boxes. Setting a check by code sends nothing; a person's click toggles
// an auto check box or checks an auto radio button (unchecking the others of its
// group), then sends BN_CLICKED.
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class Button : public Control {
public:
    using Control::Control;

    bool IsPushButton() const { return Kind() == ControlKind::PushButton; }
    bool IsDefault() const { return IsPushButton() && HasStyle(res::cs::DefaultButton); }
    void SetDefault(bool isDefault);

    // 0 unchecked, 1 checked, 2 indeterminate.
    int GetCheck() const { return m_check; }
    void SetCheck(int state);

    bool CanTakeFocus() const override { return Kind() != ControlKind::GroupBox; }
    int SetFocusCode() const override { return BN_SETFOCUS; }
    int KillFocusCode() const override { return BN_KILLFOCUS; }

    // A person's click: focus first (rule 1), then the check change, then BN_CLICKED.
    bool PersonClick();
    bool PersonDoubleClick();

private:
    int m_check = 0;
};

}  // namespace platform::ui
