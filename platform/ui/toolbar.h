// The main window's toolbar: buttons with command, icon, tooltip and state, and
// separators. The state comes from the update handlers on idle.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/command_route.h"
#include "platform/ui/observer_list.h"
#include "res/toolbar_template.h"

namespace platform::ui {

struct ToolbarButtonState {
    unsigned command = 0;  // 0: separator
    std::string icon;
    std::string tooltip;
    bool enabled = true;
    bool checked = false;
    bool IsSeparator() const { return command == 0; }
};

class Toolbar {
public:
    Toolbar() = default;
    // Tooltips from the strings of the commands ("prompt\ntooltip").
    explicit Toolbar(const res::ToolbarTemplate& tmpl) { Assign(tmpl); }
    void Assign(const res::ToolbarTemplate& tmpl);

    bool Visible() const { return m_visible; }
    void Show(bool show);
    const std::vector<ToolbarButtonState>& Buttons() const { return m_buttons; }
    const ToolbarButtonState* Find(unsigned command) const;
    void Update(const CommandChain& chain);

    using Observer = ObserverList<Toolbar&>::Observer;
    int Subscribe(Observer observer) { return m_observers.Subscribe(std::move(observer)); }
    void Unsubscribe(int token) { m_observers.Unsubscribe(token); }

private:
    std::vector<ToolbarButtonState> m_buttons;
    bool m_visible = true;
    ObserverList<Toolbar&> m_observers;
};

}  // namespace platform::ui
