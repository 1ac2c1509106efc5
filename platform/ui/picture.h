// A picture control showing an icon of res/icons, by name (its text).
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class Picture : public PassiveControl {
public:
    using PassiveControl::PassiveControl;

    const std::string& Icon() const { return Text(); }
    void SetIcon(const std::string& name) { SetText(name); }
};

}  // namespace platform::ui
