// A progress bar: range, position and step. StepIt past the upper end starts over
// from the lower end, as the platform's bar does.
#pragma once

#include "platform/ui/control.h"

namespace platform::ui {

class ProgressBar : public PassiveControl {
public:
    using PassiveControl::PassiveControl;

    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    // Returns the previous position; the new one is kept inside the range.
    int SetPos(int position);
    int GetPos() const { return m_pos; }
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    int m_step = 10;
};

}  // namespace platform::ui
