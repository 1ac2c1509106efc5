// A static text label. With cs::Notify it reports clicks (STN_CLICKED); it never
// takes the focus.
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class StaticText : public PassiveControl {
public:
    using PassiveControl::PassiveControl;

    // A person clicks the label: STN_CLICKED when it has cs::Notify.
    bool PersonClick();
    bool PersonDoubleClick();
};

}  // namespace platform::ui
