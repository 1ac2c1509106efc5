// A static text label. With cs::Notify it reports clicks (STN_CLICKED); it never
// takes the focus.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

class StaticText : public PassiveControl {
public:
    using PassiveControl::PassiveControl;

    // A person clicks the label: STN_CLICKED when it has cs::Notify.
    bool PersonClick();
    bool PersonDoubleClick();

    // Texts the label is given later, while its window is open (a line that a running
    // task fills in): the window is laid out with room for each of them on the label's
    // line, as for the text it has when it is shown. Set before the window is shown.
    void SetTextsToFit(std::vector<std::string> texts) { m_textsToFit = std::move(texts); }
    const std::vector<std::string>& TextsToFit() const { return m_textsToFit; }

private:
    std::vector<std::string> m_textsToFit;
};

}  // namespace platform::ui
