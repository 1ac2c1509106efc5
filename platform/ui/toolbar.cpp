#include "platform/ui/toolbar.h"

namespace platform::ui {

void Toolbar::Assign(const res::ToolbarTemplate& tmpl)
{
    m_buttons.clear();
    for (const res::ToolbarButton& b : tmpl.buttons) {
        ToolbarButtonState state;
        state.command = b.command;
        state.icon = b.icon;
        if (!b.IsSeparator())
            state.tooltip = res::CommandTooltip(b.command);
        m_buttons.push_back(std::move(state));
    }
    m_observers.Notify(*this);
}

void Toolbar::Show(bool show)
{
    if (show == m_visible)
        return;
    m_visible = show;
    m_observers.Notify(*this);
}

const ToolbarButtonState* Toolbar::Find(unsigned command) const
{
    for (const ToolbarButtonState& b : m_buttons)
        if (!b.IsSeparator() && b.command == command)
            return &b;
    return nullptr;
}

void Toolbar::Update(const CommandChain& chain)
{
    bool changed = false;
    for (ToolbarButtonState& b : m_buttons) {
        if (b.IsSeparator())
            continue;
        const CommandState state = QueryCommand(chain, b.command);
        if (b.enabled != state.enabled) {
            b.enabled = state.enabled;
            changed = true;
        }
        if (state.checked && b.checked != *state.checked) {
            b.checked = *state.checked;
            changed = true;
        }
    }
    if (changed)
        m_observers.Notify(*this);
}

}  // namespace platform::ui
