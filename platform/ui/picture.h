// A picture control showing an icon of res/icons, by name (its text).
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class Picture : public Control {
public:
    using Control::Control;
    bool CanTakeFocus() const override { return false; }
    int SetFocusCode() const override { return kNoNotification; }
    int KillFocusCode() const override { return kNoNotification; }

    const std::string& Icon() const { return Text(); }
    void SetIcon(const std::string& name) { SetText(name); }
};

}  // namespace platform::ui
