#include "platform/ui/progress_bar.h"

namespace platform::ui {

void ProgressBar::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    if (m_pos < m_lower)
        m_pos = m_lower;
    if (m_pos > m_upper)
        m_pos = m_upper;
    Changed(Change::Value);
}

int ProgressBar::SetPos(int position)
{
    const int old = m_pos;
    if (position < m_lower)
        position = m_lower;
    if (position > m_upper)
        position = m_upper;
    if (position != m_pos) {
        m_pos = position;
        Changed(Change::Value);
    }
    return old;
}

int ProgressBar::OffsetPos(int delta) { return SetPos(m_pos + delta); }

int ProgressBar::SetStep(int step)
{
    const int old = m_step;
    m_step = step;
    return old;
}

int ProgressBar::StepIt()
{
    const int old = m_pos;
    int position = m_pos + m_step;
    const int span = m_upper - m_lower;
    if (span > 0 && (position > m_upper || position < m_lower)) {
        // Past an end the bar starts over from the other end.
        int offset = (position - m_lower) % span;
        if (offset < 0)
            offset += span;
        position = m_lower + offset;
    }
    SetPos(position);
    return old;
}

}  // namespace platform::ui
