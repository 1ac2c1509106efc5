#include "platform/ui/control.h"

#include "platform/ui/focus_manager.h"
#include "platform/ui/window.h"

namespace platform::ui {

Control::Control(Window& owner, const res::ControlTemplate& tmpl)
    : m_owner(&owner),
      m_kind(tmpl.kind),
      m_id(tmpl.id),
      m_style(tmpl.style),
      m_className(tmpl.className),
      m_text(tmpl.text),
      m_enabled((tmpl.style & res::cs::Disabled) == 0),
      m_visible((tmpl.style & res::cs::Hidden) == 0),
      m_position{tmpl.x, tmpl.y, tmpl.cx, tmpl.cy}
{
}

Control::~Control() { FocusManager::ControlDestroyed(*this); }

void Control::ModifyStyle(std::uint32_t remove, std::uint32_t add)
{
    const std::uint32_t style = (m_style & ~remove) | add;
    if (style == m_style)
        return;
    m_style = style;
    Changed(Change::Style);
}

void Control::SetText(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Changed(Change::Text);
}

void Control::Enable(bool enable)
{
    if (enable == m_enabled)
        return;
    m_enabled = enable;
    Changed(Change::Enabled);
    if (!enable && m_focus)
        FocusManager::ControlDisabled(*this);
}

void Control::Show(bool show)
{
    if (show == m_visible)
        return;
    m_visible = show;
    Changed(Change::Visible);
    if (!show && m_focus)
        FocusManager::ControlHidden(*this);
}

void Control::SetFocus()
{
    if (CanTakeFocus())
        FocusManager::MoveTo(this);
}

void Control::Move(const Rect& position)
{
    if (position == m_position)
        return;
    m_position = position;
    Changed(Change::Geometry);
}

bool Control::BeginPersonInput()
{
    if (!m_enabled || !m_visible || !m_owner->IsEnabled())
        return false;
    if (CanTakeFocus() && !m_focus) {
        std::weak_ptr<int> life = m_life;
        FocusManager::MoveTo(this);  // the old control's kill-focus runs to its end here
        if (life.expired())
            return false;
        if (!m_enabled || !m_visible)
            return false;
    }
    return true;
}

void Control::Notify(int code, long long param, long long param2)
{
    m_owner->Dispatch(Notification{m_id, code, this, param, param2});
}

void Control::Changed(Change what)
{
    m_observers.Notify(*this, what);
    m_owner->ControlChanged(*this, what);
}

}  // namespace platform::ui
